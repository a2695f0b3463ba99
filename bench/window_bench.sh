#!/usr/bin/env bash
# Measures the real window under a virtual X server, from outside as a player's screen sees it:
#   start to first frame  launch of darvik until its window shows a picture (median of 5 starts)
#   idle                  over 10 s of no key in the village: CPU of the whole process (all its
#                         threads) and its wakeups (context switches), beside a plain SDL program
#                         that only waits for events (bench/sdl_idle.cpp); and the same over 10 s
#                         with the error box up, waiting for its answer (and the box's helper)
#   key to present        a key sent through the X server until the hero's move is on the screen,
#                         median and worst of 100 presses, and the CPU each press costs
#   peak memory           the process's peak resident set (and the error box helper's)
#
#   bench/window_bench.sh [BUILD_DIR]   (default: build; needs darvik, x_probe and bench/sdl_idle)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
darvik=$build/darvik
probe=$build/x_probe
yardstick=$build/bench/sdl_idle
for tool in "$darvik" "$probe" "$yardstick"; do
  [ -x "$tool" ] || { echo "no $tool: build it (x_probe needs libx11-dev, libxtst-dev)" >&2; exit 1; }
done

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x_session.sh
source "$root/tests/e2e/x_session.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/darvik-bench.XXXXXX")
start_x_session "$work" 1024x768

idle_seconds=10

# Nanoseconds on a CPU and context switches, summed over every thread of the process.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {print ns + 0}'
}
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches:/ {n += $2} END {print n + 0}'
}

# Prints "CPU_PERCENT WAKEUPS_PER_SECOND" of process PID over the idle time.
measure_idle() {  # pid
  local cpu0 sw0 cpu1 sw1
  cpu0=$(cpu_ns "$1")
  sw0=$(switches "$1")
  sleep "$idle_seconds"
  cpu1=$(cpu_ns "$1")
  sw1=$(switches "$1")
  awk -v c=$((cpu1 - cpu0)) -v s=$((sw1 - sw0)) -v t="$idle_seconds" \
    'BEGIN {printf "%.3f %.1f\n", c / (t * 1e9) * 100, s / t}'
}

# Starts darvik with the probe already watching; sets darvik_pid, window and started_ms.
start_watched() {
  "$probe" first-frame 20 >"$work/probe.out" &
  local probe_pid=$!
  sleep 0.3  # the probe is connected and looking
  local launched=$EPOCHREALTIME
  "$darvik" >"$work/darvik.log" 2>&1 &
  darvik_pid=$!
  wait "$probe_pid" || fail "no first frame"
  local seen
  read -r seen window <"$work/probe.out"
  started_ms=$(awk -v seen="$seen" -v launched="${launched/./}" \
    'BEGIN {printf "%.1f", (seen - launched) / 1000}')
}

close_darvik() {
  wmctrl -c Untitled
  expect_exit 0 >/dev/null
}

starts=()
for _ in 1 2 3 4 5; do
  start_watched
  starts+=("$started_ms")
  close_darvik
done
read -r start_median start_worst < <(printf '%s\n' "${starts[@]}" | sort -n |
  awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)], v[NR]}')

# The yardstick first, alone on the server.
"$yardstick" >"$work/sdl_idle.log" 2>&1 &
yardstick_pid=$!
sleep 2
read -r yardstick_cpu yardstick_wakeups < <(measure_idle "$yardstick_pid")
kill "$yardstick_pid"
wait "$yardstick_pid" 2>/dev/null || true

start_watched
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
sleep 2  # past the start, in the village's idle passes
read -r idle_cpu idle_wakeups < <(measure_idle "$darvik_pid")

cpu_before=$(cpu_ns "$darvik_pid")
read -r latency_median latency_worst < <("$probe" latency "$window" 100)
key_cpu_us=$(awk -v c=$(($(cpu_ns "$darvik_pid") - cpu_before)) 'BEGIN {printf "%.0f", c / 100 / 1000}')

peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$darvik_pid/status")
helper_pid=$(pgrep -P "$darvik_pid" | head -n 1 || true)
helper_kb=
[ -n "$helper_pid" ] && helper_kb=$(awk '/VmHWM/ {print $2}' "/proc/$helper_pid/status")
threads=$(awk '/^Threads:/ {print $2}' "/proc/$darvik_pid/status")

# The hero is back on his first cell: fifteen steps up take him off the top, and the box comes.
xdotool key --delay 40 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8
wait_for_box "Unhandled Error #5"
sleep 2  # the box drawn, the game waiting for its answer
box_threads=$(awk '/^Threads:/ {print $2}' "/proc/$darvik_pid/status")
measure_idle "$helper_pid" >"$work/helper.idle" &
read -r box_cpu box_wakeups < <(measure_idle "$darvik_pid")
wait $!
read -r helper_cpu helper_wakeups <"$work/helper.idle"
close_darvik

cat <<EOF
start to first frame:  median ${start_median} ms, worst ${start_worst} ms (5 starts)
idle over ${idle_seconds} s:          ${idle_cpu} % of one core, ${idle_wakeups} wakeups a second (whole process, ${threads} threads)
  a plain SDL program: ${yardstick_cpu} % of one core, ${yardstick_wakeups} wakeups a second
  the error box up:    ${box_cpu} % of one core, ${box_wakeups} wakeups a second (whole process, ${box_threads} threads)
  the box's helper:    ${helper_cpu} % of one core, ${helper_wakeups} wakeups a second
key to present:        median ${latency_median} ms, worst ${latency_worst} ms (100 presses)
CPU per key press:     ${key_cpu_us} us, the step and its frame (whole process)
peak memory:           $((peak_kb / 1024)) MiB resident (${peak_kb} kB)${helper_kb:+; error box helper ${helper_kb} kB}
EOF
