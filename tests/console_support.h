// What the console tests share.
#pragma once

#include "console/console.h"

namespace console_test {

// Ends a program by polling an empty script, so nothing the run adds at a normal return can
// change the screen under test.
[[noreturn]] inline void halt(console::Console& con) {
  for (;;) (void)con.key_poll();
}

}  // namespace console_test
