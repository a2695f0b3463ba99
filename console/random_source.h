// The 24-bit linear congruential random source and its seeding from the time of day.
#pragma once

#include <cstdint>

namespace console {

class RandomSource {
 public:
  static constexpr std::uint32_t kUnseeded = 327680;

  // Mixes the upper 32 bits of the seed, taken as a double, into the state.
  void seed(float x);
  // The next value in [0, 1): state / 2^24.
  float next();
  // floor(next() x n), exact: the state has 24 bits, so the product needs no rounding. A bound of
  // 0 rolls 0, a negative one n to -1 (and 0 when the state is 0).
  long long roll(int n);
  // The same for a bound of single precision, whatever its sign: the 24 bits of the state times
  // the 24 of the bound's mantissa fit a double exactly.
  double roll(float bound);
  std::uint32_t state() const { return state_; }

 private:
  void step();
  std::uint32_t state_ = kUnseeded;
};

}  // namespace console
