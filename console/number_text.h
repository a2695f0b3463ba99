// How a single-precision number is written on the screen.
#pragma once

#include <string>

namespace console {

// 7 significant digits after a blank (or "-"): "0" is " 0", 0.5 is " .5", 10000000 is " 1E+07".
std::string number_text(float value);
// The number as a print item: its text and one blank.
std::string printed_number(float value);

}  // namespace console
