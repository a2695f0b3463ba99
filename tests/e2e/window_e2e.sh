#!/usr/bin/env bash
# Plays the real program in a real window under a virtual X server, as a person would: finds the
# window, presses keys, takes screenshots and compares them pixel for pixel with what
# darvik-replay --ppm draws for the same keys, then ends the program and checks its exit status.
#
#   window_e2e.sh RUN DARVIK DARVIK_REPLAY [X_PROBE [HELD_CLOCK]]
#
# RUN is one of:
#   first_screens  the village, the status screen after "0", a walk, the Pause key, full screen
#                  and back, then the window closed by the window manager
#   break          Ctrl+Pause, and in a second run Ctrl+Scroll Lock, end the program
#   key_repeat     a held key repeats
#   error_report   the hero walks off the top of the screen: the error box, its title in full,
#                  Alt+Enter typed in it (full screen and back, the box still up), on top of the
#                  window after a click in it, in a window and in full screen; Yes, No, the box
#                  closed from its title bar, and the window closed while the box is up
#   window_gone    the window killed, the window destroyed by another program (X_PROBE), the X
#                  server gone: each ends the program at once with status 1 and one line
#   west_crossing  40 steps from the forest into the eastern area and back, every picture the
#                  window shows read (X_PROBE): each is one that darvik-replay shows at a settled
#                  moment, with the hero drawn; the game's clock is held (HELD_CLOCK, the library
#                  tests/e2e/held_clock.cpp)
set -euo pipefail

run=$1
darvik=$2
replay=$3
probe=${4:-}
held_clock=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/darvik-e2e-$run.XXXXXX")
start_x_session "$work" 1920x1200

# --- Screens.

# The replay's clock, which seeds its rolls: the game's when it is held (start_darvik_at).
replay_time=0

# The replay's picture of SCRIPT, with the hero's cell (ROW COLUMN) blacked out. The replay stops
# at a key poll, between the erase and the draw of the hero, so it shows his cell erased; the
# window never shows that moment.
expect_screen() {  # name script [hero_row hero_column]
  local name=$1 script=$2
  printf '%s\n' "$script" | "$replay" --time "$replay_time" --colours \
    --ppm "$work/$name.expected.ppm" >"$work/$name.replay.txt"
  cp "$work/$name.expected.ppm" "$work/$name.compare.ppm"
  if [ $# -ge 4 ]; then
    local row=$3 column=$4
    # Check the replay shows the erased hero where this script thinks he stands.
    local glyph colour
    glyph=$(sed -n "${row}p" "$work/$name.replay.txt" | LC_ALL=C.UTF-8 grep -o . | sed -n "${column}p")
    colour=$(sed -n "$((30 + row))p" "$work/$name.replay.txt" | cut -c"$column")
    if [ "$glyph" != "¥" ] || [ "$colour" != 0 ]; then
      fail "$name: the replay has no erased hero at row $row, column $column"
    fi
    convert "$work/$name.expected.ppm" -fill black -draw "$(cell_rectangle "$row" "$column")" \
      "$work/$name.compare.ppm"
  fi
}

cell_rectangle() {  # row column [scale] [x0] [y0]: ImageMagick's rectangle over that cell
  local row=$1 column=$2 scale=${3:-1} x0=${4:-0} y0=${5:-0}
  local x=$((x0 + (column - 1) * 8 * scale)) y=$((y0 + (row - 1) * 16 * scale))
  echo "rectangle $x,$y $((x + 8 * scale - 1)),$((y + 16 * scale - 1))"
}

differing_pixels() {  # a b
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Waits until the window shows screen NAME (the hero's cell aside, when given), and then that the
# hero's cell shows his glyph as the status line draws it (row 21, column 12: white on black).
check_screen() {  # name [hero_row hero_column]
  local name=$1 shot="$work/$1.window.ppm" diff=unknown hero=unknown
  for _ in $(seq 100); do
    [ -n "$boxes_aside" ] && move_boxes_aside
    [ -n "$nudge" ] && press "$nudge"
    import -window "$window" "ppm:$shot"
    if [ $# -ge 3 ]; then
      convert "$shot" -fill black -draw "$(cell_rectangle "$2" "$3")" "$work/$name.masked.ppm"
      diff=$(differing_pixels "$work/$name.masked.ppm" "$work/$name.compare.ppm")
      convert "$shot" -crop "8x16+$(((${3} - 1) * 8))+$(((${2} - 1) * 16))" +repage \
        "$work/$name.hero.ppm"
      convert "$work/$name.expected.ppm" -crop 8x16+88+320 +repage "$work/$name.glyph.ppm"
      hero=$(differing_pixels "$work/$name.hero.ppm" "$work/$name.glyph.ppm")
    else
      diff=$(differing_pixels "$shot" "$work/$name.compare.ppm")
      hero=0
    fi
    [ "$diff" = 0 ] && [ "$hero" = 0 ] && { echo "ok: $name"; return 0; }
    sleep 0.1
  done
  fail "$name: the window differs from the replay in $diff pixels (hero's cell: $hero)"
}

check_fullscreen() {  # name hero_row hero_column: the picture twice the size, centred, black bars
  local name=$1 row=$2 column=$3
  local width height
  read -r width height < <(screen_size)
  local scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
  local x0=$(((width - 640 * scale) / 2)) y0=$(((height - 480 * scale) / 2))
  convert -size "${width}x${height}" xc:black \( "$work/$name.compare.ppm" -sample "$((scale * 100))%" \) \
    -geometry "+$x0+$y0" -composite "$work/$name.fullscreen.expected.ppm"
  local shot="$work/$name.fullscreen.window.ppm" diff=unknown
  for _ in $(seq 100); do
    import -window "$window" "ppm:$shot"
    convert "$shot" -fill black -draw "$(cell_rectangle "$row" "$column" "$scale" "$x0" "$y0")" \
      "$work/$name.fullscreen.masked.ppm"
    diff=$(differing_pixels "$work/$name.fullscreen.masked.ppm" \
      "$work/$name.fullscreen.expected.ppm")
    [ "$diff" = 0 ] && { echo "ok: $name in full screen, ${scale}x"; return 0; }
    sleep 0.1
  done
  fail "$name: full screen differs from the replay scaled ${scale}x in $diff pixels"
}

press() {  # xdotool key names, one press each, as a person types
  xdotool key --delay 40 "$@"
}

# While this is set, check_screen presses it before each look: Shift ends the game's pauses and
# enters nothing.
nudge=

# --- The error box.

# Error boxes open over the game window, as its dialogs; while this is set, check_screen moves
# every box aside first, so the window is in sight.
boxes_aside=
move_boxes_aside() {
  local id
  for id in $(xwininfo -root -tree | grep -F '"Unhandled Error #5":' | awk '{print $1}'); do
    xdotool windowmove "$id" 700 0 2>/dev/null || true
  done
}

# A window's client area and its window manager's title bar above it, on the root window:
# "x y width height title_height".
frame_geometry() {  # window
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Relative upper-left X:/ {rx = $4} /Relative upper-left Y:/ {ry = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h, ry, rx}'
}

# The title bar of WINDOW as the screen shows it.
grab_title_bar() {  # window file
  local x y w h title border
  read -r x y w h title border < <(frame_geometry "$1")
  import -window root -crop "$((w + 2 * border))x${title}+$((x - border))+$((y - title))" \
    +repage "$2"
}

# The pixels of TITLE as the window manager writes it in an active title bar with room to
# spare: a wide window of that title, its text cut out of its title bar.
reference_title() {  # title file
  xmessage -title "$1" -geometry 600x60+40+40 "reference" &
  local pid=$! reference= _
  for _ in $(seq 100); do
    reference=$(xwininfo -root -tree | grep -F "\"$1\": (\"xmessage\"" | awk '{print $1}') || true
    [ -n "$reference" ] && break
    sleep 0.1
  done
  [ -n "$reference" ] || fail "no reference window titled $1"
  xdotool windowactivate --sync "$reference" >/dev/null 2>&1 || true
  sleep 0.3
  grab_title_bar "$reference" "$work/title.bar.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  # The middle of the bar, clear of its icon and buttons; the text is its white pixels.
  local text
  text=$(convert "$work/title.bar.png" -crop 400x100+100+0 +repage -fuzz 10% -fill black \
    +opaque white -format '%@' info:)
  [[ $text =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+ ]] || fail "no title text in the reference window"
  convert "$work/title.bar.png" -crop "${BASH_REMATCH[1]}x100+$((100 + BASH_REMATCH[2]))+0" \
    +repage "$2"
}

check_title_in_full() {  # window reference
  grab_title_bar "$1" "$work/box.title.png"
  compare -metric AE -subimage-search "$work/box.title.png" "$2" null: 2>&1 | grep -q '^0 @' ||
    fail "the box's title bar does not show its whole title"
  echo "ok: the title reads in full"
}

# The box's own pixels, on the root window: what the screen shows where the box stands.
grab_box() {  # file
  local x y w h _
  read -r x y w h _ < <(frame_geometry "$box")
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$1"
}

# The box is still up, on top of the game window, and unanswered: the game has said nothing.
check_box_is_up() {  # box what
  sleep 0.5
  xwininfo -root -tree | grep -F "$1 \"Unhandled Error #5\":" >/dev/null || fail "$2: the box went away"
  [ "$(xprop -id "$1" WM_TRANSIENT_FOR | awk '{print $NF}')" = "$(printf '0x%x' "$window")" ] ||
    fail "$2: the box is no longer the game window's dialog"
  [ ! -s "$x_work/darvik.log" ] || fail "$2: darvik said: $(cat "$x_work/darvik.log")"
  kill -0 "$darvik_pid" 2>/dev/null || fail "$2: darvik ended"
  echo "ok: $2: the box is still up"
}

# The window manager gives the new box the focus, and gives it back to the box after each switch
# of the game window: a key typed then is typed in the box.
wait_for_focus_on_box() {
  local _ focus=
  for _ in $(seq 50); do
    focus=$(xdotool getwindowfocus)
    [ "$focus" = "$((box))" ] && return 0
    sleep 0.1
  done
  fail "the focus is on $(printf '0x%x' "$focus"), not on the box $box"
}

# A click in the game window, clear of the box, must leave the box on top.
check_box_stays_on_top() {  # name
  [ "$(xprop -id "$box" WM_TRANSIENT_FOR | awk '{print $NF}')" = "$(printf '0x%x' "$window")" ] ||
    fail "$1: the box is not the game window's dialog"
  grab_box "$work/$1.box.png"
  xdotool mousemove --window "$window" 20 20 click 1
  sleep 0.5
  grab_box "$work/$1.box.after_click.png"
  local diff
  diff=$(differing_pixels "$work/$1.box.png" "$work/$1.box.after_click.png")
  [ "$diff" = 0 ] || fail "$1: after a click in the window, $diff pixels of the box are covered"
  echo "ok: $1: the box stays on top after a click in the window"
}

# --- Every picture shown.

# Starts the game with its clock held at SECONDS since midnight (HELD_CLOCK), for a run that plays
# as darvik-replay --time does: the clock seeds the rolls. LD_PRELOAD takes a sanitizer's runtime
# out of its first place, which it checks unless told not to.
start_darvik_at() {  # seconds program
  [ -f "$held_clock" ] || fail "no held clock library given"
  start_darvik env TZ=UTC LD_PRELOAD="$held_clock" DARVIK_HELD_CLOCK="$1" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$2"
}

# The picture STOP (the replay's, the hero erased on ROW COLUMN) with the hero drawn on each cell
# a settled moment can show him on: that one (a pass that found no key), or one step away (the
# key's move, drawn before the next pass draws the picture again).
settled_pictures() {  # stop row column
  local stop=$1 row=$2 column=$3 r c
  convert "$work/$stop.expected.ppm" -crop 8x16+88+320 +repage "$work/$stop.glyph.ppm"
  for cell in "$row $column" "$((row - 1)) $column" "$((row + 1)) $column" \
    "$row $((column - 1))" "$row $((column + 1))"; do
    read -r r c <<<"$cell"
    ((r >= 1 && r <= 30 && c >= 1 && c <= 80)) || continue
    convert "$work/$stop.expected.ppm" "$work/$stop.glyph.ppm" \
      -geometry "+$(((c - 1) * 8))+$(((r - 1) * 16))" -composite "$work/settled.$stop.$r.$c.ppm"
  done
}

# --- The runs.

case $run in
  first_screens)
    start_darvik "$darvik"
    expect_screen village "none" 15 20
    check_screen village 15 20

    press 0
    expect_screen status "0"
    check_screen status

    # Shift alone ends the status screen's key wait and enters nothing. The keypad's digits walk
    # too (xdotool turns Num Lock on for them).
    press Shift_L 6 6 KP_6 8 8 4
    expect_screen walk "0 Shift 6 6 6 8 8 4 none" 13 22
    check_screen walk 13 22

    # Pause holds the game until the next key, which is swallowed: of these two "2"s one walks.
    press Pause 2 2
    expect_screen pause "0 Shift 6 6 6 8 8 4 2 none" 14 22
    check_screen pause 14 22

    press alt+Return
    wait_for_window_size "$(screen_size | tr ' ' x)"
    check_fullscreen pause 14 22
    press alt+Return
    wait_for_window_size 640x480
    check_screen pause 14 22

    wmctrl -c Untitled
    expect_exit 0
    ;;
  break)
    for keys in ctrl+Pause ctrl+Scroll_Lock; do
      start_darvik "$darvik"
      expect_screen village "none" 15 20
      check_screen village 15 20
      press 6 "$keys"
      expect_exit 0
      echo "ok: $keys"
    done
    ;;
  key_repeat)
    start_darvik "$darvik"
    expect_screen village "none" 15 20
    check_screen village 15 20
    # "6" held for 0.8 s: the press, then repeats from 500 ms every 30 ms, about 11 of them. The
    # count depends on timing, so any walk of 3 to 40 steps will do; which one is told by the
    # replays, and the window must then match that replay exactly.
    xdotool keydown 6
    sleep 0.8
    xdotool keyup 6
    sleep 0.5
    import -window "$window" "ppm:$work/held.window.ppm"
    walked=
    keys=(6 6)
    for steps in $(seq 3 40); do
      keys+=(6)
      expect_screen "held_$steps" "${keys[*]} none" 15 $((20 + steps))
      convert "$work/held.window.ppm" -fill black -draw "$(cell_rectangle 15 $((20 + steps)))" \
        "$work/held.masked.ppm"
      if [ "$(differing_pixels "$work/held.masked.ppm" "$work/held_$steps.compare.ppm")" = 0 ]; then
        walked=$steps
        break
      fi
    done
    [ -n "$walked" ] || fail "holding 6 did not walk 3 to 40 steps"
    check_screen "held_$walked" 15 $((20 + walked))
    echo "ok: a held 6 walked $walked steps"
    wmctrl -c Untitled
    expect_exit 0
    ;;
  error_report)
    up=(8 8 8 8 8 8 8 8 8 8 8 8 8 8 8)
    reference_title "Unhandled Error #5" "$work/title.text.png"
    # The window opens in the middle of the screen, where a box that is no dialog of its own would
    # open too.
    start_darvik "$darvik"
    expect_screen village "none" 15 20
    check_screen village 15 20
    # Fourteen steps up reach row 1; after the fifteenth the hero is drawn on row 0: refused.
    press "${up[@]}"
    wait_for_box "Unhandled Error #5"
    check_title_in_full "$box" "$work/title.text.png"
    # Alt+Enter, typed where the window manager put the focus, switches the game window to full
    # screen and back; the box stays up above it, its question open.
    wait_for_focus_on_box
    press alt+Return
    wait_for_window_size "$(screen_size | tr ' ' x)"
    check_box_is_up "$box" "Alt+Enter"
    wait_for_focus_on_box
    press alt+Return
    wait_for_window_size 640x480
    check_box_is_up "$box" "Alt+Enter twice"
    # The box opens over the window; moved aside, it leaves the window in sight, which must show
    # the screen as the failing step left it while the box is up.
    boxes_aside=1
    expect_screen box "${up[*]}"
    check_screen box
    # Enter is Yes: the game goes on, the next pass redraws the map, and its erase on row 0 is
    # refused in turn (the new box may get the old one's window id: watch the screen instead).
    wait_for_focus_on_box
    press Return
    expect_screen second_box "${up[*]} Yes"
    check_screen second_box
    boxes_aside=
    wait_for_box "Unhandled Error #5"
    check_box_stays_on_top window
    # Escape is No: the program ends.
    xdotool windowactivate --sync "$box" key Escape
    expect_exit 0
    printf '%s\n' "${up[*]} Yes No" | "$replay" | tail -3 >"$work/events.txt"
    printf 'error 5 line 325 Yes\nerror 5 line 318 No\nexit 0\n' | diff - "$work/events.txt" ||
      fail "the replay does not answer the two reports as the window did"

    # In full screen the box stays on top too; closing it from its title bar is a No.
    start_darvik "$darvik"
    check_screen village 15 20
    press alt+Return
    wait_for_window_size "$(screen_size | tr ' ' x)"
    press "${up[@]}"
    wait_for_box "Unhandled Error #5"
    check_box_stays_on_top fullscreen
    wmctrl -c "Unhandled Error #5"
    expect_exit 0
    wait_for_no_box "Unhandled Error #5"

    # Closing the window while the box is up ends the program, and the box goes with it.
    start_darvik "$darvik"
    check_screen village 15 20
    press "${up[@]}"
    wait_for_box "Unhandled Error #5"
    wmctrl -c Untitled
    expect_exit 0
    wait_for_no_box "Unhandled Error #5"
    ;;
  window_gone)
    [ -x "$probe" ] || fail "no x_probe given"
    start_darvik "$darvik"
    expect_screen village "none" 15 20
    check_screen village 15 20
    xkill -id "$window" >/dev/null
    expect_exit 1 3
    expect_log "darvik: the connection to the display was lost"

    start_darvik "$darvik"
    check_screen village 15 20
    "$probe" destroy "$window"
    expect_exit 1 3
    expect_log "darvik: the window was destroyed from outside"

    start_darvik "$darvik"
    check_screen village 15 20
    stop_x_server
    expect_exit 1 3
    expect_log "darvik: the connection to the display was lost"
    ;;
  west_crossing)
    [ -x "$probe" ] || fail "no x_probe given"
    # At this time of day the rolls of the whole road start no fight but the ambush.
    time=2935
    start_darvik_at "$time" "$darvik"
    replay_time=$time
    expect_screen village "none" 15 20
    check_screen village 15 20
    # Up to the elder, who speaks; Shift ends his wait for a key and brings the ambush.
    moves=(8 8 8 8 8 8 8 8 8 6 6 6 6 6 6 6 6)
    press "${moves[@]}"
    road="none ${moves[*]}"
    expect_screen elder "$road wait wait wait"
    check_screen elder
    road+=" wait wait wait Shift"
    press Shift
    expect_screen ambush "$road"
    check_screen ambush
    # MAGIC does nothing: the enemies strike until the hero falls, and the elder heals him.
    road+=" 3 Enter 3 Enter 3 Enter 3 Enter 3 Enter"
    press 3 Return 3 Return 3 Return 3 Return 3 Return
    nudge=Shift
    expect_screen healed "$road none" 6 28
    check_screen healed 6 28
    nudge=
    # Out of the gate, and east along row 11 to the forest's last column.
    press 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2
    road+=" none 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2"
    expect_screen forest "$road none" 11 10
    check_screen forest 11 10
    east=()
    for _ in $(seq 30); do east+=(6); done
    press "${east[@]}"
    road+=" ${east[*]}"
    expect_screen edge "$road none" 11 40
    check_screen edge 11 40

    mkdir "$work/frames"
    "$probe" frames "$window" "$work/frames" >"$work/frames.shown" &
    probe_pid=$!
    sleep 0.5
    for _ in $(seq 40); do
      press 6
      sleep 0.1
      press 4
      sleep 0.1
    done
    sleep 0.5
    kill -TERM "$probe_pid"
    wait "$probe_pid" || fail "x_probe could not read the window"

    # What the replay shows at each key poll on the way: the forest and the eastern area in turn.
    script="$road"
    settled_pictures edge 11 40
    for crossing in $(seq 40); do
      expect_screen "east_$crossing" "$script 6 none" 11 1
      expect_screen "west_$crossing" "$script 6 4 none" 11 40
      script+=" 6 4"
    done
    grep -qx 'stopped at key poll' "$work/west_40.replay.txt" ||
      fail "the replay of the crossings does not end at a key poll: a fight came"
    for crossing in $(seq 40); do
      for side in east west; do
        # Most steps show the first step's pictures again: only new ones are added.
        [ "$crossing" -gt 1 ] &&
          cmp -s "$work/${side}_$crossing.expected.ppm" "$work/${side}_1.expected.ppm" && continue
        column=40
        [ "$side" = east ] && column=1
        settled_pictures "${side}_$crossing" 11 "$column"
      done
    done

    # Every picture the window showed is one of them; which side it shows, for the count.
    declare -A side_of
    frames=("$work"/frames/frame-*.ppm)
    for frame in "${frames[@]}"; do
      number=${frame##*/frame-}
      number=${number%.ppm}
      for settled in "$work"/settled.*.ppm; do
        if [ "$(differing_pixels "$frame" "$settled")" = 0 ]; then
          side_of[$number]=${settled#"$work"/settled.}
          side_of[$number]=${side_of[$number]%%_*}
          break
        fi
      done
      [ -n "${side_of[$number]:-}" ] ||
        fail "the window showed a picture that the replay never shows settled: $frame"
    done
    west=0
    previous=
    while read -r number; do
      [ "$previous" = east ] && [ "${side_of[$number]}" = west ] && west=$((west + 1))
      previous=${side_of[$number]}
    done <"$work/frames.shown"
    [ "$west" -ge 40 ] || fail "the window showed $west of the 40 steps west"
    echo "ok: ${#frames[@]} pictures over 40 steps west, each one the replay shows"

    check_screen west_40 11 40
    wmctrl -c Untitled
    expect_exit 0
    ;;
  *)
    fail "unknown run: $run"
    ;;
esac

echo "passed: $run"
