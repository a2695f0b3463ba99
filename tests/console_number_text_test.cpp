// Numbers as the screen shows them: 7 significant digits after a blank or "-", no 0 before the
// point, the E form past the seventh place, and one blank behind a printed number.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "console/number_text.h"
#include "tests/console_support.h"

namespace {

using console::Console;
using console::HeadlessRun;
using console::Number;
using console_test::halt;

struct TextCase {
  Number value;
  const char* text;
};

const TextCase kCases[] = {
    {0.0f, " 0"},
    {5.0f, " 5"},
    {-3.0f, "-3"},
    {0.5f, " .5"},
    {-0.5f, "-.5"},
    {1.5f, " 1.5"},
    {0.1f, " .1"},
    {100.0f, " 100"},
    {123.456f, " 123.456"},
    {1.0f / 3.0f, " .3333333"},
    {2.0f / 3.0f, " .6666667"},
    {123456.75f, " 123456.8"},  // rounded to 7 digits
    {1234567.25f, " 1234567"},
    {1234567.0f, " 1234567"},
    {-1234567.0f, "-1234567"},
    {1000000.0f, " 1000000"},
    {9999999.0f, " 9999999"},
    {10000000.0f, " 1E+07"},  // the first digit's power is 7
    {-10000000.0f, "-1E+07"},
    {12345678.0f, " 1.234568E+07"},
    {1e20f, " 1E+20"},
    {3.4e38f, " 3.4E+38"},
    {0.1234567f, " .1234567"},       // last digit in the seventh place
    {0.01234567f, " 1.234567E-02"},  // ... in the eighth
    {0.0012345f, " .0012345"},
    {0.09999999f, " 9.999999E-02"},
    {0.00001f, " .00001"},
    {0.0000012f, " .0000012"},
    {0.00000123f, " 1.23E-06"},
    {0.000001234567f, " 1.234567E-06"},
    {0.0000001f, " .0000001"},
    {-0.0000001f, "-.0000001"},
    {0.00000015f, " 1.5E-07"},
    {0.00000005f, " 5E-08"},
    {0.00000001f, " 1E-08"},
    {1e-30f, " 1E-30"},
};

TEST(ConsoleNumberText, PrintedNumbersAreTheTextAndOneBlank) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    HeadlessRun run("");
    run.play([&](Console& con) {
      con.screen_mode();
      con.print(c.value, "|");
      con.print_open("[", c.value, "]");
      halt(con);
    });
    EXPECT_EQ(run.row_text(1), std::string(c.text) + " |");
    std::string bracketed = "[";  // appended: g++ 12 misreads "[" + ... as an overlapping copy
    bracketed += c.text;
    bracketed += " ]";
    EXPECT_EQ(run.row_text(2), bracketed);
    EXPECT_EQ(console::number_text(c.value), c.text);
    EXPECT_EQ(console::printed_number(c.value), std::string(c.text) + " ");
  }
}

}  // namespace
