// The real console: a 640 x 480 SDL window on the main thread, the game on a thread of its own.
#pragma once

#include <functional>

#include "console/console.h"

namespace console {

// Opens the window, runs `program` on a game thread with a Console over the window and returns
// the exit status once the program has ended (0 for a closed window or Break).
int run_in_window(const std::function<void(Console&)>& program);

}  // namespace console
