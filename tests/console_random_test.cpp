// The 24-bit random source: its draws from the unseeded state, seeding from a time of day, and
// rolls floor(random x n) computed exactly. The expected states are worked out here from the
// generator's formula, not by asking the code under test.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "console/random_source.h"
#include "tests/console_support.h"

namespace {

using console::Console;
using console::HeadlessRun;
using console::Number;
using console_test::halt;

constexpr std::uint64_t kModulus = 1u << 24;

std::uint32_t next_state(std::uint32_t s) {
  return static_cast<std::uint32_t>((std::uint64_t{s} * 16598013u + 12820163u) % kModulus);
}

// Seeding keeps the low byte of the state and takes the rest from the upper 32 bits of the seed
// as a double.
std::uint32_t seeded_state(Number seed, std::uint32_t s) {
  const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(seed));
  const auto h = static_cast<std::uint32_t>(bits >> 32);
  return ((h ^ (h >> 16)) & 0xFFFFu) * 256u + s % 256u;
}

Number value_of(std::uint32_t s) {
  return static_cast<Number>(s) / static_cast<Number>(kModulus);
}

TEST(ConsoleRandom, TheFirstDrawsFromTheUnseededStatePrintAsKnown) {
  std::vector<Number> drawn;
  HeadlessRun run("");
  run.play([&](Console& con) {
    con.screen_mode();
    for (int i = 0; i < 3; ++i) {
      drawn.push_back(con.random());
      con.print(drawn.back());
    }
    halt(con);
  });
  EXPECT_EQ(run.row_text(1), " .7055475");
  EXPECT_EQ(run.row_text(2), " .533424");
  EXPECT_EQ(run.row_text(3), " .5795186");
  std::uint32_t s = console::RandomSource::kUnseeded;
  EXPECT_EQ(s, 327680u);
  ASSERT_EQ(drawn.size(), 3u);
  for (Number value : drawn) {
    s = next_state(s);
    EXPECT_EQ(value, value_of(s));
  }
}

TEST(ConsoleRandom, SeedingFollowsTheFormula) {
  const Number seeds[] = {0.0f, 1000.0f, 43210.5f, 86399.9f, -1.0f, 0.1f, 1e30f};
  for (int draws_before : {0, 3}) {
    for (Number seed : seeds) {
      SCOPED_TRACE(std::to_string(seed) + " after " + std::to_string(draws_before) + " draws");
      console::RandomSource source;
      std::uint32_t s = console::RandomSource::kUnseeded;
      for (int i = 0; i < draws_before; ++i) {
        source.next();
        s = next_state(s);
      }
      source.seed(seed);
      s = seeded_state(seed, s);
      EXPECT_EQ(source.state(), s);
      for (int i = 0; i < 5; ++i) {
        s = next_state(s);
        EXPECT_EQ(source.next(), value_of(s)) << "draw " << i + 1;
      }
    }
  }
}

TEST(ConsoleRandom, TheGameSeedsFromTheClock) {
  Number seed = -1;
  std::vector<Number> drawn;
  HeadlessRun run("", 43210.5);
  run.play([&](Console& con) {
    seed = con.time_of_day();
    con.seed_random(seed);
    for (int i = 0; i < 4; ++i) drawn.push_back(con.random());
  });
  std::uint32_t s = seeded_state(seed, console::RandomSource::kUnseeded);
  ASSERT_EQ(drawn.size(), 4u);
  for (Number value : drawn) {
    s = next_state(s);
    EXPECT_EQ(value, value_of(s));
  }
}

TEST(ConsoleRandom, RollsAreTheFloorOfTheExactProduct) {
  // 16777215: the product s x (2^24 - 1) / 2^24 lies just below s, which single precision
  // would round up to.
  const int sizes[] = {1, 2, 3, 6, 60, 100, 1000000, 16777215};
  for (int n : sizes) {
    SCOPED_TRACE(n);
    std::vector<Number> rolled;
    HeadlessRun run("");
    run.play([&](Console& con) {
      con.seed_random(1000.0f);
      for (int i = 0; i < 20; ++i) rolled.push_back(con.roll(n));
    });
    std::uint32_t s = seeded_state(1000.0f, console::RandomSource::kUnseeded);
    ASSERT_EQ(rolled.size(), 20u);
    for (Number value : rolled) {
      s = next_state(s);
      EXPECT_EQ(value,
                static_cast<Number>(std::uint64_t{s} * static_cast<std::uint64_t>(n) / kModulus));
    }
  }
  console::RandomSource source;
  std::uint32_t s = console::RandomSource::kUnseeded;
  for (int i = 0; i < 5; ++i) {
    s = next_state(s);
    EXPECT_EQ(source.roll(2147483647), static_cast<long long>(s) * 128 - 1);
  }
}

// The battle's flight rolls with a bound that is a sum of hit points: 0, negative, or any
// single-precision value. Each is checked against floor(s x p / (q x 2^24)) in whole numbers.
TEST(ConsoleRandom, RollsTakeBoundsOfSinglePrecisionOfEitherSign) {
  struct Bound {
    long long p, q;  // the bound p / q
  };
  const Bound bounds[] = {{-4, 1}, {-1, 1},  {0, 1}, {1, 1},  {25, 1},
                          {40, 1}, {-75, 1}, {5, 2}, {-5, 2}, {16777215, 1}};
  for (const Bound& b : bounds) {
    const Number bound = static_cast<Number>(b.p) / static_cast<Number>(b.q);
    SCOPED_TRACE(std::to_string(bound));
    std::vector<Number> rolled;
    HeadlessRun run("");
    run.play([&](Console& con) {
      con.seed_random(1000.0f);
      for (int i = 0; i < 50; ++i) rolled.push_back(con.roll(bound));
    });
    std::uint32_t s = seeded_state(1000.0f, console::RandomSource::kUnseeded);
    ASSERT_EQ(rolled.size(), 50u);
    for (Number value : rolled) {
      s = next_state(s);
      const long long top = static_cast<long long>(s) * b.p;
      const long long below = b.q * static_cast<long long>(kModulus);
      long long expected = top / below;
      if (top % below != 0 && top < 0) --expected;  // round down, not towards 0
      EXPECT_EQ(value, static_cast<Number>(expected));
      if (b.p < 0) {
        EXPECT_LT(value, 0);  // no state of this run is 0
      }
    }
  }
}

}  // namespace
