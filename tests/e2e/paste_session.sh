#!/usr/bin/env bash
# Pastes into the installed program as a person would, under a private X server and
# window manager: a copied cell with its line break, a 16 MiB clipboard, the X selection.
#   paste_session.sh <install prefix> <form table> <artifact folder>
set -euo pipefail

prefix=$1
. "$(dirname "$0")/x_session.sh" "$2" "$3"
start_x_session
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
title=dentaku
start_program "$prefix/bin/dentaku"
paste_over() { click Edit1 && xdotool key --clearmodifiers ctrl+a ctrl+v; }

step "1"
# 1. A spreadsheet cell or a terminal line comes with its line break: the field takes
#    the line, and the calculation goes on with it.
expect_entry 0 "first activation"
printf '12\n' | xclip -selection clipboard
paste_over && click + && enter 5 && click = && expect_entry 17 "pasted 12 and LF, + 5 ="

step "2"
# 2. A 16 MiB paste: "+" brings the error box, Enter dismisses it, and the calculator
#    works on as before.
head -c 16777216 /dev/zero | tr '\0' 9 | xclip -selection clipboard
click クリア && paste_over && click +
dismiss_box Return "16 MiB entry"
click クリア && enter 2 && click + && enter 3 && click = && expect_entry 5 "2 + 3 after 16 MiB"

step "3"
# 3. The X selection: a double click offers the word to other programs, and a middle
#    click pastes what another program selected, up to its line break.
primary_is() { [ "$(xclip -o -selection primary)" = "$1" ]; }
enter 12345 && xdotool mousemove --window "$main" ${at[Edit1]} click --repeat 2 1
wait_until primary_is 12345 || fail "a double click did not offer the word as the X selection"
printf '7\n8' | xclip -selection primary
xdotool mousemove --window "$main" ${at[Edit1]} click 2
expect_entry 123457 "middle click on the entry"
echo "PASS"
