#!/usr/bin/env bash
# The installed program as a screen-reader user meets it, under a private X server with
# the accessibility bus: what the tree says of the window and its controls, a
# calculation typed on the keyboard with the buttons pressed through the Action
# interface and the entry read through the Text interface, and an error box read out.
#   accessibility_session.sh <install prefix> <form table> <artifact folder>
set -euo pipefail

prefix=$1
here=$(dirname "$0")
. "$here/x_session.sh" "$2" "$3"
. "$here/accessibility_bus.sh"

# 1. A private X server, a window manager and the buses.
start_x_session
start_accessibility_bus

# 2. The installed program.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
"$prefix/bin/dentaku" >"$artifacts/accessibility.log" 2>&1 &
pids+=($!)
title=dentaku
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
  fail "no window captioned Form1"
wait_until frame_on_bus || fail "the window is not on the accessibility bus"

step "3"
# 3. The tree: a frame named by its caption, each control named and described for what
#    it does.
atspi tree >"$artifacts/accessibility_tree.txt" || fail "the tree could not be read"
for control in "${!spoken[@]}"; do
  role="push button"  # atspi.py's words for the role numbers
  [ "$control" = Edit1 ] && role=text
  line="$role|${spoken[$control]}|${described[$control]}"
  grep -qxF "$line" "$artifacts/accessibility_tree.txt" || fail "the tree lacks $control: $line"
done

step "4"
# 4. 12 + 5 = 17: typed on the keyboard, pressed and read through the bus.
wait_until active_is "$main" || fail "the main window did not become active"
expect_reading 0 "first activation"
enter 12 && press + && enter 5 && press = && expect_reading 17 "12 + 5 ="

step "5"
# 5. An entry that is no number: the alert reads the message. A press on the blocked
#    window meanwhile starts no second command.
press クリア && enter abc && press +
wait_until alert_reads "'abc' は浮動小数点数ではありません." || fail "abc: no alert"
press +
[ "$(atspi tree | grep -c '^alert|')" -eq 1 ] || fail "a press under the alert opened another"
dismiss_alert "'abc' は浮動小数点数ではありません." "abc"
expect_reading abc "after the alert"

step "6"
# 6. While an alert is up the window and its controls are unavailable, as they are for
#    input, and a listener is told so as it opens; available again, and told so, once
#    it has closed.
timeout 60 "$ATSPI_PYTHON" "$atspi_tool" "$title" listen >"$work/told.txt" 2>"$work/listen.log" &
pids+=($!)
# The program tells a listener only once it knows of it; a focus moved there is told.
focus_told() {
  xdotool key Tab shift+Tab  # from the entry to "+" and back
  grep -qxF "object:state-changed:focused|text|${spoken[Edit1]}|1" "$work/told.txt"
}
wait_until focus_told || fail "a listener is told nothing"
# Each of the window and its controls, available (1) or not (0): told since line $2,
# or as it reports itself now.
told_all() {  # <1 or 0> <from line>
  local control role told
  told=$(tail -n +"$2" "$work/told.txt")
  grep -qxF "object:state-changed:enabled|frame|Form1|$1" <<<"$told" || return 1
  for control in "${!spoken[@]}"; do
    role="push button"
    [ "$control" = Edit1 ] && role=text
    grep -qxF "object:state-changed:enabled|$role|${spoken[$control]}|$1" <<<"$told" || return 1
  done
}
all_unavailable() {
  local listed control
  listed=$(atspi unavailable) || return 1
  grep -qxF "frame|Form1" <<<"$listed" || return 1
  for control in "${!spoken[@]}"; do grep -q "|${spoken[$control]}\$" <<<"$listed" || return 1; done
}
none_unavailable() { [ -z "$(atspi unavailable)" ]; }
none_unavailable || fail "unavailable before any alert: $(atspi unavailable)"
type_in xyz && press +
wait_until alert_reads "'xyz' は浮動小数点数ではありません." || fail "xyz: no alert"
wait_until told_all 0 1 || fail "not told that the window and its controls are unavailable"
all_unavailable || fail "under the alert only these are unavailable: $(atspi unavailable)"
seen=$(wc -l <"$work/told.txt")
dismiss_alert "'xyz' は浮動小数点数ではありません." "xyz"
wait_until told_all 1 $((seen + 1)) || fail "not told that the window is available again"
none_unavailable || fail "unavailable after the alert: $(atspi unavailable)"
echo "PASS"
