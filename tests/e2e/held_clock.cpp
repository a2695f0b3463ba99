// Holds the wall clock of a program that preloads it at DARVIK_HELD_CLOCK seconds since the epoch,
// so that the game, which seeds its rolls from the time of day, plays as darvik-replay --time
// does with that time of day:
//
//   TZ=UTC DARVIK_HELD_CLOCK=2935 LD_PRELOAD=libdarvik_held_clock.so darvik
//
// Only the wall clock stands still; the steady clock that the window's waits use runs on.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
  using ClockGettime = int (*)(clockid_t, timespec*);
  static const ClockGettime next =
      reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
  static const char* const held = std::getenv("DARVIK_HELD_CLOCK");
  if (held && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) {
    time->tv_sec = std::atol(held);
    time->tv_nsec = 0;
    return 0;
  }
  return next(clock, time);
}
