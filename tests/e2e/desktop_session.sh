#!/usr/bin/env bash
# Drives the installed program under a private X server and window manager as a person
# would: real key and mouse events, results read back through the clipboard.
#   desktop_session.sh <install prefix> <form table> <artifact folder> <e2e_bar_thickness>
set -euo pipefail

prefix=$1
bar_thickness=$4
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
#    and dismissed every way, held keys, a pasted MiB; then boxes opened every way and
#    closed by one Enter each.
calculator_moves
step "boxes opened by Enter, Space and a click"
# A box closes at the first Enter pressed while it is up, however it was opened, and
# that Enter clicks nothing behind it: the notice of 5 ÷ 0, opened twice in a row on "÷"
# by each way (a click of "÷" behind it would divide the shown 5 by itself).
for opener in Return space click; do
  for round in 1 2; do
    click クリア && enter 5 && click ÷ && enter 0
    if [ "$opener" = click ]; then
      click ÷
    else
      xdotool key Tab Tab Tab Tab "$opener"  # from the entry to "÷"
    fi
    dismiss_box Return "notice $round opened by $opener"
    expect_entry 5 "after notice $round opened by $opener"
  done
done
# An Enter that closed the notice at its press and is released while the bare desktop
# has the keyboard for a moment reaches no window of the program; the next Enter on "÷"
# opens the notice again all the same.
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
click クリア && enter 5 && click ÷ && enter 0 && click ÷
box=$(wait_until box_window && box_window) || fail "no notice to close with a held Enter"
wait_until active_is "$box" || fail "the notice is not active"
xdotool keydown Return
wait_until box_is_gone || fail "Enter pressed did not close the notice"
wait_until active_is "$main" || fail "the main window did not get the activation back"
xdotool mousemove 1000 760 windowfocus "$root" keyup Return windowactivate --sync "$main"
enter 0 && xdotool key Tab Tab Tab Tab Return  # from the entry to "÷"
dismiss_box Return "the notice after an Enter released on the desktop"
expect_entry 5 "after the notice"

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

step "7"
# 7. The captions keep their bold at other densities: started at 1.5x (QT_SCALE_FACTOR)
#    and at 2x (Xft.dpi 192 in the X resources), the bars of "=" are those at 1x scaled,
#    within a tenth (glyphs that Qt scaled up came out a seventh to a fifth thinner).
equals_bars() {  # <scale>: the bars of "=" in a screenshot of the window at that scale
  local shot="$artifacts/captions_${1}x.png" stretch
  import -window "$main" "$shot" || return 1
  stretch=$(awk -v k="$1" -v centre="${at[=]}" 'BEGIN {
    split(centre, c, " "); w = int(60 * k); h = int(30 * k)
    printf "%d %d %d %d", c[1] * k - w / 2, c[2] * k - h / 2, w, h }')
  # shellcheck disable=SC2086 # the stretch is four numbers
  "$bar_thickness" "$shot" $stretch
}
bars_at_scale() {  # <scale> <expected>
  local bars
  bars=$(equals_bars "$1") || return 1
  awk -v k="$1" -v got="$bars" -v want="$2" 'BEGIN {
    d = got - want; exit !(want > 0 && (d < 0 ? -d : d) <= want / 10) }'
}
start_program "$work/SAMPLE.EXE"
wait_until equals_bars 1 || fail "no caption '=' at 1x"
bars_1x=$(equals_bars 1)
kill -TERM "$app" && expect_clean_exit "SIGTERM at 1x"
QT_SCALE_FACTOR=1.5 start_program "$work/SAMPLE.EXE"
want=$(awk -v t="$bars_1x" 'BEGIN { print 1.5 * t }')
wait_until bars_at_scale 1.5 "$want" ||
  fail "at 1.5x the bars of '=' are $(equals_bars 1.5) px, not ${bars_1x} px scaled ($want)"
kill -TERM "$app" && expect_clean_exit "SIGTERM at 1.5x"
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
start_program "$work/SAMPLE.EXE"
want=$(awk -v t="$bars_1x" 'BEGIN { print 2 * t }')
wait_until bars_at_scale 2 "$want" ||
  fail "at Xft.dpi 192 the bars of '=' are $(equals_bars 2) px, not ${bars_1x} px scaled ($want)"
kill -TERM "$app" && expect_clean_exit "SIGTERM at 2x"
xprop -root -remove RESOURCE_MANAGER
echo "PASS"
