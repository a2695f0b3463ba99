// The 24-bit random source against known values, worked out by hand from its definition: the draws
// from the unseeded state, seeding from a time of day, and rolls floor(random x n) computed
// exactly.
#include <gtest/gtest.h>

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
using console::RandomSource;
using console_test::halt;

TEST(ConsoleRandom, TheFirstDrawsFromTheUnseededState) {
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
  // Each value is the state over 2^24, exactly.
  EXPECT_EQ(drawn, (std::vector<Number>{11837123 / 16777216.0f, 8949370 / 16777216.0f,
                                        9722709 / 16777216.0f}));

  RandomSource source;
  EXPECT_EQ(source.state(), 327680u);
  for (std::uint32_t state : {11837123u, 8949370u, 9722709u, 4858052u, 5065847u}) {
    source.next();
    EXPECT_EQ(source.state(), state);
  }
}

TEST(ConsoleRandom, SeedingKeepsTheLowByteAndMixesTheSeedsUpperBits) {
  struct Case {
    Number seed;
    int draws_before;     // from the unseeded state, whose low byte is 0; after three it is 0x55
    std::uint32_t state;  // after seeding
    std::uint32_t next;   // after one more draw
  };
  const Case cases[] = {
      {0.0f, 0, 0x000000, 12820163},     {1000.0f, 0, 0x008F00, 12448195},
      {43210.5f, 0, 0x59B500, 13270979}, {86399.9f, 0, 0x570B00, 11173315},
      {-1.0f, 0, 0xBFF000, 4443843},     {0.1f, 0, 0xA62000, 5324483},
      {1e30f, 0, 0x787000, 1724099},     {0.0f, 3, 0x000055, 14365124},
      {1000.0f, 3, 0x008F55, 13993156},  {-1.0f, 3, 0xBFF055, 5988804},
      {1e30f, 3, 0x787055, 3269060},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seed) + " after " + std::to_string(c.draws_before) + " draws");
    RandomSource source;
    for (int i = 0; i < c.draws_before; ++i) source.next();
    source.seed(c.seed);
    EXPECT_EQ(source.state(), c.state);
    EXPECT_EQ(source.next(), static_cast<Number>(c.next) / 16777216.0f);
  }
}

TEST(ConsoleRandom, TheGameSeedsFromTheClock) {
  // 43210.5 s is 786431.1 ticks of 1/18.2 s: the clock says 786431 ticks.
  Number seed = -1;
  std::vector<std::uint32_t> states;
  HeadlessRun run("", 43210.5);
  run.play([&](Console& con) {
    seed = con.time_of_day();
    con.seed_random(seed);
    for (int i = 0; i < 4; ++i)
      states.push_back(static_cast<std::uint32_t>(con.random() * 16777216));
  });
  EXPECT_EQ(seed, 43210.49609375f);
  EXPECT_EQ(states, (std::vector<std::uint32_t>{14590147, 9603194, 14576981, 3402436}));
}

// After seeding with 1000 the states run 12448195, 7902586, 10503765, 9592772, 3182455, 15240286.
// `Bound` is a whole number (the encounter rolls) or a single-precision one (the flight's).
template <class Bound>
std::vector<Number> rolls_after_seed_1000(Bound bound) {
  std::vector<Number> rolled;
  HeadlessRun run("");
  run.play([&](Console& con) {
    con.seed_random(1000.0f);
    for (int i = 0; i < 6; ++i) rolled.push_back(con.roll(bound));
  });
  return rolled;
}

TEST(ConsoleRandom, RollsAreTheFloorOfTheExactProduct) {
  struct Case {
    int n;
    std::vector<Number> rolls;
  };
  const Case cases[] = {
      {1, {0, 0, 0, 0, 0, 0}},
      {2, {1, 0, 1, 1, 0, 1}},
      {3, {2, 1, 1, 1, 0, 2}},
      {6, {4, 2, 3, 3, 1, 5}},
      {60, {44, 28, 37, 34, 11, 54}},
      {100, {74, 47, 62, 57, 18, 90}},
      {1000000, {741970, 471030, 626073, 571773, 189689, 908391}},
      // s x (2^24 - 1) / 2^24 lies just below s, which single precision would round up to.
      {16777215, {12448194, 7902585, 10503764, 9592771, 3182454, 15240285}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(rolls_after_seed_1000(c.n), c.rolls);
  }
  // The widest bound, from the unseeded state: s x 128 - 1, beyond single precision.
  RandomSource source;
  for (long long roll : {1515151743LL, 1145519359LL, 1244506751LL, 621830655LL, 648428415LL}) {
    EXPECT_EQ(source.roll(2147483647), roll);
  }
}

// The battle's flight rolls with a bound that is a sum of hit points: 0, negative, or any
// single-precision value; a roll rounds down, not towards 0.
TEST(ConsoleRandom, RollsTakeBoundsOfSinglePrecisionOfEitherSign) {
  struct Case {
    Number bound;
    std::vector<Number> rolls;
  };
  const Case cases[] = {
      {-4, {-3, -2, -3, -3, -1, -4}},
      {-1, {-1, -1, -1, -1, -1, -1}},
      {0, {0, 0, 0, 0, 0, 0}},
      {1, {0, 0, 0, 0, 0, 0}},
      {25, {18, 11, 15, 14, 4, 22}},
      {40, {29, 18, 25, 22, 7, 36}},
      {-75, {-56, -36, -47, -43, -15, -69}},
      {2.5f, {1, 1, 1, 1, 0, 2}},
      {-2.5f, {-2, -2, -2, -2, -1, -3}},
      {16777215, {12448194, 7902585, 10503764, 9592771, 3182454, 15240285}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bound));
    EXPECT_EQ(rolls_after_seed_1000(c.bound), c.rolls);
  }
}

}  // namespace
