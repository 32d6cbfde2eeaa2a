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
# 3. A person's moves at the calculator (x_session.sh): a calculation, both boxes centred
#    and dismissed every way, held keys, a pasted MiB.
calculator_moves

step "4"
# 4. Closing the window ends the program with exit code 0.
wait_until active_is "$main" || fail "the main window is not active before closing"
xdotool key --clearmodifiers alt+F4
expect_clean_exit "Alt+F4"

step "5"
# 5. Started through a link, the program takes the link's name; log-out (SIGTERM) ends
#    it as a closed window does.
ln -s SAMPLE.EXE "$work/Link.bin"
start_program "$work/Link.bin"
icon_name=$(xprop -id "$main" _NET_WM_ICON_NAME | sed -n 's/.* = "\(.*\)"$/\1/p')
[ "$icon_name" = Link ] || fail "started as Link.bin, the title is '$icon_name', not Link"
kill -TERM "$app"
expect_clean_exit "SIGTERM with the window up"

step "6"
# 6. SIGTERM while a box is open closes the box with the program, exit code 0.
start_program "$work/SAMPLE.EXE"
enter abc && click +
wait_until box_window || fail "abc: no error box before SIGTERM"
kill -TERM "$app"
expect_clean_exit "SIGTERM with the error box open"
box_is_gone || fail "the error box outlived the program"
echo "PASS"
