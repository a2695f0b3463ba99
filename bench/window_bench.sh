#!/usr/bin/env bash
# Measures the real window under a virtual X server, from outside as a player's screen sees it:
#   start to first frame  launch of darvik until its window shows a picture (median of 5 starts)
#   idle CPU              of the whole process, all threads, over 10 s of no key
#   key to present        a key sent through the X server until the hero's move is on the screen,
#                         median and worst of 100 presses
#   peak memory           the process's peak resident set (and the error box helper's)
#
#   bench/window_bench.sh [BUILD_DIR]     (default: build; needs darvik and x_probe there)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
darvik=$build/darvik
probe=$build/x_probe
[ -x "$darvik" ] || { echo "no $darvik: build the darvik target" >&2; exit 1; }
[ -x "$probe" ] || { echo "no $probe: build the x_probe target (needs libx11-dev, libxtst-dev)" >&2; exit 1; }

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x_session.sh
source "$root/tests/e2e/x_session.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/darvik-bench.XXXXXX")
start_x_session "$work" 1024x768

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() {  # utime + stime of the process, all its threads
  awk '{print $14 + $15}' "/proc/$1/stat"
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

start_watched
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
sleep 2  # past the start, in the village's idle passes

before=$(cpu_ticks "$darvik_pid")
sleep 10
after=$(cpu_ticks "$darvik_pid")
idle_cpu=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" \
  'BEGIN {printf "%.2f", t / hz / 10 * 100}')

read -r latency_median latency_worst < <("$probe" latency "$window" 100)

peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$darvik_pid/status")
helper_pid=$(pgrep -P "$darvik_pid" | head -n 1 || true)
helper_kb=
[ -n "$helper_pid" ] && helper_kb=$(awk '/VmHWM/ {print $2}' "/proc/$helper_pid/status")
threads=$(awk '/^Threads:/ {print $2}' "/proc/$darvik_pid/status")
close_darvik

cat <<EOF
start to first frame:  median ${start_median} ms, worst ${start_worst} ms (5 starts)
idle CPU over 10 s:    ${idle_cpu} % of one core (whole process, ${threads} threads)
key to present:        median ${latency_median} ms, worst ${latency_worst} ms (100 presses)
peak memory:           $((peak_kb / 1024)) MiB resident (${peak_kb} kB)${helper_kb:+; error box helper ${helper_kb} kB}
EOF
