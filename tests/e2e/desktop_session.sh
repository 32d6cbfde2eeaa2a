#!/usr/bin/env bash
# Drives the installed program under a private X server and window manager as a person
# would: real key and mouse events, results read back through the clipboard.
#   desktop_session.sh <install prefix> <form table> <artifact folder>
set -euo pipefail

prefix=$1
. "$(dirname "$0")/x_session.sh" "$2" "$3"

# Waits for the program to end and checks that it ended with exit code 0.
expect_clean_exit() {
  local status=0
  timeout 20 tail --pid="$app" -f /dev/null || fail "$1: the program did not end"
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit code $status"
}
box_is_centred() { centred_on_screen "$(box_window)"; }

# 1. A private X server and a window manager.
start_x_session

# 2. A renamed copy of the installed program: the title, and so both boxes' caption,
#    follows from the executable's name.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
: >"$artifacts/dentaku.log"
cp "$prefix/bin/dentaku" "$work/SAMPLE.EXE"
title=Sample
start_program "$work/SAMPLE.EXE"
# The outer size and place are the form's, frame and title bar included.
window_is_placed() { [ "$(outer_geometry "$main")" = "232 267 192 114" ]; }
wait_until window_is_placed || fail "Form1 with its frame is $(outer_geometry "$main"), not 232x267 at 192,114"

step "3"
# 3. The first activation put "0" there; a calculation by mouse and keyboard.
expect_entry 0 "first activation"
enter 12 && click + && enter 5 && click = && expect_entry 17 "12 + 5 ="
click '*' && enter 3 && click = && expect_entry 51 "17 * 3 ="
click クリア && enter 0.1 && click + && enter 0 && click = &&
  expect_entry 0.100000001490116 "0.1 + 0 ="
import -frame -window "$main" "$artifacts/screenshot.png" || fail "no screenshot"

step "4"
# 4. An entry that is no number: the error box, centred with its frame and dismissed
#    with Enter; a click on the window meanwhile does nothing, and the entry keeps its
#    text.
click クリア && enter abc && click +
wait_until box_window || fail "abc: no error box"
wait_until box_is_centred || fail "the error box is not centred: $(outer_geometry "$(box_window)")"
import -window root "$artifacts/error_box.png"
click クリア
dismiss_box Return "abc"
expect_entry abc "after the error box"

step "5"
# 5. A zero divisor: the notice, centred, dismissed with Esc and with Alt+F4; the
#    command then goes on and shows the unchanged running result.
click クリア && enter 5 && click ÷ && enter 0 && click =
wait_until box_window || fail "5 ÷ 0: no notice"
wait_until box_is_centred || fail "the notice is not centred: $(outer_geometry "$(box_window)")"
import -window root "$artifacts/notice_box.png"
dismiss_box Escape "5 ÷ 0 with Esc"
expect_entry 5 "after the notice"
enter 0 && click ÷ && enter 0 && click =
dismiss_box alt+F4 "5 ÷ 0 with Alt+F4"
expect_entry 5 "after the notice closed by Alt+F4"

step "6"
# 6. Held keys. Space held on "+" is one click however long it is held: 5 + then 1 =
#    gives 6 (a second click would have added the 5 again).
click クリア && enter 5 && xdotool key Tab && hold_key space
enter 1 && click = && expect_entry 6 "Space held on +, then 1 ="
# Held to dismiss the notice, neither key clicks the "÷" behind it, which would divide
# the shown 5 by itself.
for key in Return space; do
  click クリア && enter 5 && click ÷ && enter 0 && click ÷
  box=$(wait_until box_window && box_window) || fail "$key held: no notice"
  wait_until active_is "$box" || fail "$key held: the notice is not active"
  hold_key "$key"
  wait_until box_is_gone || fail "$key held: the notice stayed"
  expect_entry 5 "$key held on the notice"
done

step "7"
# 7. A pasted entry of 1 MiB: the error box appears, and the program still answers.
click クリア
head -c 1048576 /dev/zero | tr '\0' 9 | xclip -selection clipboard
click Edit1 && xdotool key --clearmodifiers ctrl+a ctrl+v
click +
wait_until box_window && import -window root "$artifacts/error_box_1mib.png"
dismiss_box Return "1 MiB entry"
click クリア && enter 2 && click + && enter 2 && click = && expect_entry 4 "2 + 2 after 1 MiB"

step "8"
# 8. Closing the window ends the program with exit code 0.
wait_until active_is "$main" || fail "the main window is not active before closing"
xdotool key --clearmodifiers alt+F4
expect_clean_exit "Alt+F4"

step "9"
# 9. Started through a link, the program takes the link's name; log-out (SIGTERM) ends
#    it as a closed window does.
ln -s SAMPLE.EXE "$work/Link.bin"
start_program "$work/Link.bin"
icon_name=$(xprop -id "$main" _NET_WM_ICON_NAME | sed -n 's/.* = "\(.*\)"$/\1/p')
[ "$icon_name" = Link ] || fail "started as Link.bin, the title is '$icon_name', not Link"
kill -TERM "$app"
expect_clean_exit "SIGTERM with the window up"

step "10"
# 10. SIGTERM while a box is open closes the box with the program, exit code 0.
start_program "$work/SAMPLE.EXE"
enter abc && click +
wait_until box_window || fail "abc: no error box before SIGTERM"
kill -TERM "$app"
expect_clean_exit "SIGTERM with the error box open"
box_is_gone || fail "the error box outlived the program"
echo "PASS"
