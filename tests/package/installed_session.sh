#!/usr/bin/env bash
# The installed package's program as its user starts it, by its desktop entry's command,
# under a private X server and openbox: 12 + 5 typed and clicked comes to 17, read back
# through the clipboard; Alt+F4 ends it with exit code 0.
#   installed_session.sh <form table> <artifact folder>
set -euo pipefail
. "$(dirname "$0")/../e2e/x_session.sh" "$1" "$2"

entry=/usr/share/applications/dentaku.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$command" ] || fail "$entry has no Exec line"
start_x_session
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
title=Dentaku
: >"$artifacts/dentaku.log"
start_program "$command"
expect_entry 0 "first activation"
enter 12 && click + && enter 5 && click = && expect_entry 17 "12 + 5 ="
import -frame -window "$main" "$artifacts/screenshot.png" || fail "no screenshot"
xdotool key --clearmodifiers alt+F4
timeout 20 tail --pid="$app" -f /dev/null || fail "Alt+F4: the program did not end"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "Alt+F4: exit code $status"
echo "PASS: $command computes 12 + 5 = 17"
