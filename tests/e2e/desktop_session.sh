#!/usr/bin/env bash
# Drives the installed program under a private X server and window manager as a person
# would: real key and mouse events, results read back through the clipboard.
#   desktop_session.sh <install prefix> <artifact folder>
set -euo pipefail

prefix=$1
artifacts=$2
mkdir -p "$artifacts"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

step() { echo "[$SECONDS s] $*"; }
fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/failure.png" 2>/dev/null || true
  exit 1
}

# Runs the command until it succeeds, giving up after 20 s.
wait_until() {
  local deadline=$((SECONDS + 20))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# 1. A private X server on a free display, and a window manager on it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until grep -q . "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_until xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_until wm_ready || fail "openbox did not take the screen"

# 2. The installed program; its title follows from the executable's name.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
"$prefix/bin/dentaku" >"$artifacts/dentaku.log" 2>&1 &
app=$!
pids+=("$app")
title=dentaku
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
  fail "no window captioned Form1"
active_is() { [ "$(xdotool getactivewindow)" = "$1" ]; }
wait_until active_is "$main" || fail "the main window did not become active"

# The controls' centres in the client area.
declare -A at=(
  [entry]="112 34" [+]="64 84" [-]="161 84" [*]="64 140" [÷]="161 140" [=]="64 196"
  [clear]="161 196"
)
click() { xdotool mousemove --window "$main" ${at[$1]} click 1; }
# Types over the whole entry.
enter() {
  click entry
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$1"
}
entry_is() {
  click entry
  xdotool key --clearmodifiers ctrl+a ctrl+c
  [ "$(xclip -o -selection clipboard)" = "$1" ]
}
expect_entry() { wait_until entry_is "$1" || fail "$2: entry is not '$1'"; }
box_window() { xdotool search --onlyvisible --name "^$title\$" | head -n 1 | grep .; }
box_is_gone() { ! box_window; }
dismiss_box() {  # <key> <what>
  local box
  box=$(wait_until box_window && box_window) || fail "$2: no box captioned $title"
  wait_until active_is "$box" || fail "$2: the box is not active"
  xdotool key --clearmodifiers "$1"
  wait_until box_is_gone || fail "$2: $1 did not close the box"
  wait_until active_is "$main" || fail "$2: the main window did not get the activation back"
}

step "3"
# 3. The first activation put "0" there; a calculation by mouse and keyboard.
expect_entry 0 "first activation"
enter 12 && click + && enter 5 && click = && expect_entry 17 "12 + 5 ="
click '*' && enter 3 && click = && expect_entry 51 "17 * 3 ="
click clear && enter 0.1 && click + && enter 0 && click = &&
  expect_entry 0.100000001490116 "0.1 + 0 ="
import -frame -window "$main" "$artifacts/screenshot.png" || fail "no screenshot"

step "4"
# 4. An entry that is no number: the error box, dismissed with Enter; a click on the
#    window meanwhile does nothing, and the entry keeps its text.
click clear && enter abc && click +
wait_until box_window || fail "abc: no error box"
click clear
dismiss_box Return "abc"
expect_entry abc "after the error box"

step "5"
# 5. A zero divisor: the notice, dismissed with Esc and with Alt+F4; the command then
#    goes on and shows the unchanged running result.
click clear && enter 5 && click ÷ && enter 0 && click =
dismiss_box Escape "5 ÷ 0 with Esc"
expect_entry 5 "after the notice"
enter 0 && click ÷ && enter 0 && click =
dismiss_box alt+F4 "5 ÷ 0 with Alt+F4"
expect_entry 5 "after the notice closed by Alt+F4"

step "6"
# 6. A pasted entry of 1 MiB: the error box appears, and the program still answers.
click clear
head -c 1048576 /dev/zero | tr '\0' 9 | xclip -selection clipboard
click entry && xdotool key --clearmodifiers ctrl+a ctrl+v
click +
wait_until box_window && import -window root "$artifacts/error_box_1mib.png"
dismiss_box Return "1 MiB entry"
click clear && enter 2 && click + && enter 2 && click = && expect_entry 4 "2 + 2 after 1 MiB"

step "7"
# 7. Closing the window ends the program with exit code 0.
wait_until active_is "$main" || fail "the main window is not active before closing"
xdotool key --clearmodifiers alt+F4
status=0
timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end"
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS"
