#!/usr/bin/env bash
# Drives the Windows program under wine as a person would, on the desktop and wine
# prefix that scripts/test-windows provides (DISPLAY, WINEPREFIX): the calculation and
# both boxes, the title of a renamed copy, a comma locale, a change of the decimal
# symbol while the program runs, and the show states it can be started with.
#   wine_session.sh <dentaku.exe> <folder of this session's tools> <artifact folder>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

exe=$1
tools=$2
artifacts=$3
wine=/usr/lib/wine/wine64
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || fail "DISPLAY and WINEPREFIX must be set"
mkdir -p "$artifacts"
cp "$exe" "$work/dentaku.exe"
cp "$exe" "$work/SAMPLE.EXE"
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# Runs a command under wine in the locale given, in the background; app is its process.
launch() {  # <locale> <wine arguments...>
  LC_ALL=$1 "$wine" "${@:2}" >>"$artifacts/wine.log" 2>&1 &
  app=$!
  pids+=("$app")
}
# Starts a copy of the program in the locale given and waits for its active window.
start_program() {  # <locale> <program>
  launch "$1" "$2"
  find_main_window
}
# The calculation a b with the operator op gives the result shown.
calculation_gives() {  # <a> <op> <b> <result> <what>
  click クリア && enter "$1" && click "$2" && enter "$3" && click = && expect_entry "$4" "$5"
}

step "Japanese desktop"
title=dentaku
start_program ja_JP.UTF-8 "$work/dentaku.exe"
calculator_session
# Qt's own texts come from the translation compiled into the program.
xdotool mousemove --window "$main" ${at[Edit1]} click 3
sleep 0.5
import -window root "$artifacts/context_menu.png" || fail "no screenshot of the context menu"
xdotool key --clearmodifiers Escape
close_and_expect_exit_0 "$app"

step "the faces wine chose for the window"
# Wine's font trace names the face it picks for each font that Qt asks for; those of the
# window (12 pixels) and of the buttons (21 pixels, bold) go to fonts.txt.
LC_ALL=ja_JP.UTF-8 WINEDEBUG=-all,+font "$wine" "$work/dentaku.exe" 2>"$work/font.log" &
app=$!
pids+=("$app")
find_main_window
close_and_expect_exit_0 "$app"
awk '/font_SelectFont L"[^"]*", h=-(12|21),/ {
       match($0, /L"[^"]*", h=-[0-9]+, it=[0-9]+, weight=[0-9]+/)
       asked = substr($0, RSTART, RLENGTH)
       next
     }
     asked != "" && /select_font Chosen:/ { sub(/.*Chosen: /, ""); print asked " -> " $0 }
     /font_SelectFont L/ { asked = "" }' "$work/font.log" | sort -u >"$artifacts/fonts.txt"
cat "$artifacts/fonts.txt"

step "renamed copy"
title=Sample
start_program C.UTF-8 "$work/SAMPLE.EXE"
click クリア && enter 5 && click ÷ && enter 0 && click =
dismiss_box Return "SAMPLE.EXE: notice captioned Sample"
close_and_expect_exit_0 "$app"
title=dentaku

step "comma locale"
start_program de_DE.UTF-8 "$work/dentaku.exe"
calculation_gives 1,5 + 0,1 1,60000002384186 "1,5 + 0,1 in a comma locale"
click クリア && enter 0.1 && click +
dismiss_box Return "0.1 in a comma locale"
close_and_expect_exit_0 "$app"

step "decimal symbol changed while the program runs"
restore_symbol() { "$wine" "$tools/change_decimal_symbol.exe" . >/dev/null 2>&1 || true; }
trap 'restore_symbol; end_session' EXIT
LC_ALL=C.UTF-8 WINEDEBUG=-all,+nls "$wine" "$work/dentaku.exe" 2>"$work/nls.log" &
app=$!
pids+=("$app")
find_main_window
calculation_gives 1.5 + 0.1 1.60000002384186 "1.5 + 0.1 before the change"
before=$(stat -c %s "$work/nls.log")
"$wine" "$tools/change_decimal_symbol.exe" , || fail "the decimal symbol could not be changed"
# The program takes the thread locale anew and asks for its decimal symbol (0xe).
reread() { tail -c +"$before" "$work/nls.log" | grep -aqE 'GetLocaleInfoA lcid=0x[0-9a-f]+ lctype=0xe '; }
wait_until reread || fail "the program did not read the decimal symbol again"
# With the new symbol 1.5 is no number; with the old one it is taken as before.
click クリア && enter 1.5 && click +
box_or_taken() { box_window || entry_is 1.5; }
wait_until box_or_taken || fail "1.5 + after the change: neither a box nor 1.5"
if box_window >/dev/null; then
  dismiss_box Return "1.5 after the change"
  calculation_gives 1,5 + 0,1 1,60000002384186 "1,5 + 0,1 after the change"
  echo "the running program follows the new symbol"
else
  enter 0.1 && click = && expect_entry 1.60000002384186 "1.5 + 0.1 after the change"
  echo "the running program keeps '.': wine answers from what the process read first"
fi
close_and_expect_exit_0 "$app"
start_program C.UTF-8 "$work/dentaku.exe"
calculation_gives 1,5 + 0,1 1,60000002384186 "1,5 + 0,1 after a restart with the new symbol"
close_and_expect_exit_0 "$app"
restore_symbol

step "start show states"
# Windows' show commands: SW_HIDE, SW_SHOWMINNOACTIVE, SW_SHOWNORMAL. Only
# SW_SHOWMINNOACTIVE keeps its meaning, the others show the window normally.
window_state() { xprop -id "$main" WM_STATE _NET_WM_STATE 2>/dev/null | tr '\n' ' '; }
shows_normally() {
  local state
  state=$(window_state)
  [[ $state == *"window state: Normal"* && $state != *MAXIMIZED* && $state != *HIDDEN* ]]
}
shows_minimised() { [[ $(window_state) == *"window state: Iconic"* ]]; }
shows_maximised() { [[ $(window_state) == *MAXIMIZED_VERT*MAXIMIZED_HORZ* ]]; }
for command in 0:normally 7:minimised 1:normally; do
  launch C.UTF-8 "$tools/start_with_show_state.exe" "${command%%:*}" "$(windows_path "$work/dentaku.exe")"
  main=$(wait_until main_window && main_window) ||
    fail "show command ${command%%:*}: no window captioned Form1"
  wait_until "shows_${command#*:}" || fail "show command ${command%%:*}: $(window_state)"
  xdotool windowactivate --sync "$main"
  close_and_expect_exit_0 "$app"
done
launch C.UTF-8 start /max /wait /unix "$work/dentaku.exe"
find_main_window
wait_until shows_maximised || fail "start /max: $(window_state)"
close_and_expect_exit_0 "$app"
echo "PASS"
