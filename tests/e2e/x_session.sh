# shellcheck shell=bash
# A virtual X server with a window manager, and the program in it, for the end-to-end tests and the
# window benchmark. Sourced; the caller sets `set -euo pipefail`. Everything started here is
# stopped by its own process id when the script exits.

x_pids=()
darvik_pid=
window=
box=
x_work=

fail() {
  echo "FAILED: $*" >&2
  [ -n "$x_work" ] && echo "screens and logs kept in $x_work" >&2
  exit 1
}

stop_x_session() {
  local status=$?
  if [ -n "$darvik_pid" ]; then kill "$darvik_pid" 2>/dev/null || true; fi
  local i
  for ((i = ${#x_pids[@]} - 1; i >= 0; i--)); do kill "${x_pids[$i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  # Keep what a failed run saw; tidy up after a good one.
  [ "$status" -eq 0 ] && [ -n "$x_work" ] && rm -rf "$x_work"
  exit "$status"
}

need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup"
  done
}

start_x_session() {  # work_dir screen_size
  x_work=$1
  need Xvfb openbox xdotool xwininfo wmctrl import convert compare
  trap stop_x_session EXIT
  # Xvfb picks a free display itself and tells its number on a pipe.
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 "${2}x24" -nolisten tcp -noreset \
    >"$x_work/xvfb.log" 2>&1 &
  x_pids+=($!)
  local number=
  read -r -t 20 number <&"$display_fd" || fail "Xvfb did not start: $(cat "$x_work/xvfb.log")"
  exec {display_fd}<&-
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY
  openbox --sm-disable >"$x_work/openbox.log" 2>&1 &
  x_pids+=($!)
  local _
  for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "openbox did not start"
}

screen_size() {  # prints "width height" of the X screen
  xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'
}

window_size() {
  xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}

start_darvik() {  # program [arguments]
  "$@" >"$x_work/darvik.log" 2>&1 &
  darvik_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Untitled$' | head -n 1) ||
    fail "no window titled Untitled appeared"
  [ "$(window_size)" = 640x480 ] || fail "the window is $(window_size), not 640x480"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
}

wait_for_window_size() {  # WIDTHxHEIGHT
  local _
  for _ in $(seq 100); do
    [ "$(window_size)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the window stayed $(window_size), not $1"
}

# The error box cannot be found by xdotool's search; the window tree lists it.
wait_for_box() {  # title
  local _
  for _ in $(seq 100); do
    box=$(xwininfo -root -tree | grep -F "\"$1\":" | awk '{print $1}' | head -n 1) || true
    [ -n "$box" ] && return 0
    sleep 0.1
  done
  fail "no box titled $1 appeared"
}

wait_for_no_box() {  # title
  local _
  for _ in $(seq 100); do
    xwininfo -root -tree | grep -qF "\"$1\":" || return 0
    sleep 0.1
  done
  fail "a box titled $1 is still up"
}

# The X server goes away under the program.
stop_x_server() {
  kill "${x_pids[0]}"
  wait "${x_pids[0]}" 2>/dev/null || true
}

expect_exit() {  # status [seconds]
  local _ status
  for _ in $(seq $((${2:-10} * 10))); do
    kill -0 "$darvik_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$darvik_pid" 2>/dev/null && fail "darvik did not end"
  status=0
  wait "$darvik_pid" || status=$?
  darvik_pid=
  [ "$status" = "$1" ] || fail "darvik ended with status $status, not $1: $(cat "$x_work/darvik.log")"
  echo "ok: exit status $status"
}

# The program's standard output and error hold exactly this one line.
expect_log() {  # line
  printf '%s\n' "$1" | diff - "$x_work/darvik.log" >&2 || fail "darvik did not say only: $1"
  echo "ok: $1"
}
