#include "console/random_source.h"

#include <bit>
#include <cmath>

namespace console {

namespace {
constexpr std::uint32_t kMask = 0xFFFFFF;  // 24 bits
constexpr std::uint32_t kMultiplier = 16598013;
constexpr std::uint32_t kIncrement = 12820163;
}  // namespace

void RandomSource::seed(float x) {
  const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(x));
  const auto h = static_cast<std::uint32_t>(bits >> 32);
  state_ = ((h ^ (h >> 16)) & 0xFFFF) * 256 + (state_ % 256);
}

void RandomSource::step() {
  state_ = static_cast<std::uint32_t>(
      (static_cast<std::uint64_t>(state_) * kMultiplier + kIncrement) & kMask);
}

float RandomSource::next() {
  step();
  return static_cast<float>(state_) / 16777216.0f;  // exact: the state has 24 bits
}

long long RandomSource::roll(int n) {
  step();
  // floor(state / 2^24 * n); the shift of a negative product rounds down too.
  return (static_cast<long long>(state_) * n) >> 24;
}

double RandomSource::roll(float bound) {
  step();
  return std::floor(static_cast<double>(state_) * static_cast<double>(bound) / 16777216.0);
}

}  // namespace console
