// The window's own key repeat, on a clock the test sets.
#include "console/window_repeat.h"

#include <gtest/gtest.h>

#include <chrono>

namespace console {
namespace {

using namespace std::chrono_literals;

TEST(WindowRepeat, RepeatAfterHalfASecondThenEvery30Milliseconds) {
  const auto t0 = KeyRepeat::Clock::time_point{} + 1h;
  KeyRepeat repeat;
  EXPECT_FALSE(repeat.next_due());
  repeat.press(7, Key::character('6'), t0);
  EXPECT_FALSE(repeat.take_due(t0 + 499ms));
  EXPECT_EQ(repeat.take_due(t0 + 500ms), Key::character('6'));
  EXPECT_FALSE(repeat.take_due(t0 + 529ms));
  EXPECT_EQ(repeat.take_due(t0 + 530ms), Key::character('6'));
  EXPECT_EQ(repeat.next_due(), t0 + 560ms);
  // A late caller gets one repeat, not a burst, and the rate goes on from then.
  EXPECT_EQ(repeat.take_due(t0 + 700ms), Key::character('6'));
  EXPECT_FALSE(repeat.take_due(t0 + 729ms));
  EXPECT_EQ(repeat.take_due(t0 + 730ms), Key::character('6'));

  // A new key takes over; the old key's release then changes nothing.
  repeat.press(8, Key::character('8'), t0 + 800ms);
  repeat.release(7);
  EXPECT_EQ(repeat.take_due(t0 + 1300ms), Key::character('8'));
  repeat.release(8);
  EXPECT_FALSE(repeat.take_due(t0 + 2s));
  EXPECT_FALSE(repeat.next_due());

  repeat.press(8, Key::character('8'), t0);
  repeat.stop();
  EXPECT_FALSE(repeat.take_due(t0 + 2s));
}

}  // namespace
}  // namespace console
