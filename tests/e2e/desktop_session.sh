#!/usr/bin/env bash
# Drives the installed program under a private X server and window manager as a person
# would: real key and mouse events, results read back through the clipboard.
#   desktop_session.sh <install prefix> <form table> <artifact folder>
set -euo pipefail

prefix=$1
. "$(dirname "$0")/x_session.sh" "$2" "$3"

# 1. A private X server and a window manager.
start_x_session

# 2. The installed program; its title follows from the executable's name.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
"$prefix/bin/dentaku" >"$artifacts/dentaku.log" 2>&1 &
app=$!
pids+=("$app")
title=dentaku
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
  fail "no window captioned Form1"
wait_until active_is "$main" || fail "the main window did not become active"

step "3"
# 3. The first activation put "0" there; a calculation by mouse and keyboard.
expect_entry 0 "first activation"
enter 12 && click + && enter 5 && click = && expect_entry 17 "12 + 5 ="
click '*' && enter 3 && click = && expect_entry 51 "17 * 3 ="
click クリア && enter 0.1 && click + && enter 0 && click = &&
  expect_entry 0.100000001490116 "0.1 + 0 ="
import -frame -window "$main" "$artifacts/screenshot.png" || fail "no screenshot"

step "4"
# 4. An entry that is no number: the error box, dismissed with Enter; a click on the
#    window meanwhile does nothing, and the entry keeps its text.
click クリア && enter abc && click +
wait_until box_window || fail "abc: no error box"
click クリア
dismiss_box Return "abc"
expect_entry abc "after the error box"

step "5"
# 5. A zero divisor: the notice, dismissed with Esc and with Alt+F4; the command then
#    goes on and shows the unchanged running result.
click クリア && enter 5 && click ÷ && enter 0 && click =
dismiss_box Escape "5 ÷ 0 with Esc"
expect_entry 5 "after the notice"
enter 0 && click ÷ && enter 0 && click =
dismiss_box alt+F4 "5 ÷ 0 with Alt+F4"
expect_entry 5 "after the notice closed by Alt+F4"

step "6"
# 6. A pasted entry of 1 MiB: the error box appears, and the program still answers.
click クリア
head -c 1048576 /dev/zero | tr '\0' 9 | xclip -selection clipboard
click Edit1 && xdotool key --clearmodifiers ctrl+a ctrl+v
click +
wait_until box_window && import -window root "$artifacts/error_box_1mib.png"
dismiss_box Return "1 MiB entry"
click クリア && enter 2 && click + && enter 2 && click = && expect_entry 4 "2 + 2 after 1 MiB"

step "7"
# 7. Closing the window ends the program with exit code 0.
wait_until active_is "$main" || fail "the main window is not active before closing"
xdotool key --clearmodifiers alt+F4
status=0
timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end"
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS"
