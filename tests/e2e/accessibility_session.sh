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
echo "PASS"
