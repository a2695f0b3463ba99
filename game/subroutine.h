// The two routines that passes call and that return, run_battle and show_status_screen, mark
// their calls, so that a check can see that one never runs inside the other.
#pragma once

namespace game {

namespace detail {
inline thread_local int subroutine_depth = 0;
}  // namespace detail

// Held for the length of a run_battle or show_status_screen call.
class SubroutineCall {
 public:
  SubroutineCall() { ++detail::subroutine_depth; }
  ~SubroutineCall() { --detail::subroutine_depth; }
  SubroutineCall(const SubroutineCall&) = delete;
  SubroutineCall& operator=(const SubroutineCall&) = delete;
};

// How many of those calls are open now: 0 on a map, 1 inside one.
inline int subroutine_depth() {
  return detail::subroutine_depth;
}

}  // namespace game
