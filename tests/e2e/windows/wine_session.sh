#!/usr/bin/env bash
# Drives the Windows program under wine as a person would, on the desktop and wine
# prefix that scripts/test-windows provides (DISPLAY, WINEPREFIX): the moves of every X
# session (x_session.sh), Qt's Japanese context menu, the windows' frames and owner as
# Win32 reports them, minimising and restoring the program, the faces wine draws with,
# the title of a renamed copy, a comma locale, a change of the decimal symbol while the
# program runs, and the show states it can be started with.
#   wine_session.sh <dentaku.exe> <end-to-end build folder> <artifact folder>
set -euo pipefail

exe=$1
e2e=$2
wine=/usr/lib/wine/wine64
if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  echo "FAIL: DISPLAY and WINEPREFIX must be set" >&2
  exit 1
fi
# The form's controls, written by the Windows build of the Linux sessions' table.
"$wine" "$e2e/e2e_form_table.exe" | tr -d '\r' >"$e2e/form_table.txt"
. "$(dirname "$0")/../x_session.sh" "$e2e/form_table.txt" "$3"
tools=$e2e/windows
cp "$exe" "$work/dentaku.exe"
cp "$exe" "$work/SAMPLE.EXE"
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# What Win32 itself reports (win32_facts.exe), not the window manager's frames: one line
# per top-level window of a caption, "<window> name=value ...".
facts() { "$wine" "$tools/win32_facts.exe" "$@" 2>/dev/null | tr -d '\r'; }
fact() { [[ " $1 " =~ \ $2=([^ ]*)\  ]] && echo "${BASH_REMATCH[1]}"; }  # <line> <name>
unowned=owner=0000000000000000
shown_form() { facts windows Form1 | grep ' visible=1 ' | head -n 1 | grep .; }
form_is_foreground() { [[ $(shown_form) == *" foreground=1 "* ]]; }
# The application window carries the title as its text and has no owner; a box of the
# same caption has one.
program_window() { facts windows "$title" | grep " $unowned " | head -n 1 | grep .; }
shown_box() { facts windows "$title" | grep ' visible=1 ' | grep -v " $unowned " | head -n 1 | grep .; }
program_minimised() { [[ $(program_window) == *" iconic=1 "* ]] && ! shown_form; }
# The application window's X window is the program's one window of no size (wine maps
# it at 1x1), named by the title as a box is.
sized_windows() {  # <xdotool search arguments...>; those larger than 1x1
  local window
  for window in $(xdotool search "$@" 2>/dev/null); do
    xwininfo -id "$window" 2>/dev/null | grep -qE '^ *Width: 1$' || echo "$window"
  done
}
program_x_window() {
  local window
  for window in $(xdotool search --name "^$title\$" 2>/dev/null); do
    xwininfo -id "$window" 2>/dev/null | grep -qE '^ *Width: 1$' && echo "$window" && return
  done
  return 1
}
box_window() { sized_windows --onlyvisible --name "^$title\$" | head -n 1 | grep .; }
# Restores the minimised program as a taskbar would: by activating its window.
restore_program() {  # <what>
  local window
  window=$(program_x_window) || fail "$1: no X window for the application window"
  xdotool windowactivate "$window"
  find_main_window "$1" --onlyvisible
  wait_until active_is "$main" || fail "$1: the main window is not active after the restore"
}

# A window captioned Form1, any or only a shown one. Wine's windows come and go (its
# helpers, a program that has just ended): a search that meets one being destroyed
# fails, and is tried again.
main_window() { xdotool search "$@" --name '^Form1$' 2>/dev/null | head -n 1 | grep .; }
no_main_window() { ! main_window; }
find_main_window() {  # <what> [search options]; sets main
  main=$(wait_until main_window "${@:2}" && main_window "${@:2}") ||
    fail "$1: no window captioned Form1"
}

# Runs a command under wine in the locale given, in the background, its output added to
# the log given; app is its process.
launch() {  # <locale> <log> <wine arguments...>
  LC_ALL=$1 "$wine" "${@:3}" >>"$2" 2>&1 &
  app=$!
  pids+=("$app")
}
# Starts a copy of the program so and waits for its window to be active and for the "0"
# of its first activation; sets main. A click that comes before may be lost, and the
# activation that a later one brings writes its "0" over what was typed meanwhile.
start_under_wine() {  # <locale> <log> <program>
  launch "$@"
  find_main_window "$3" --onlyvisible
  wait_until active_is "$main" || fail "$3: the main window did not become active"
  expect_entry 0 "$3: first activation"
}
log=$artifacts/wine.log

# Closes the main window with Alt+F4 and expects the program to end with code 0. Where
# the session activates the window, X has it active before Windows does, and keys that
# come meanwhile reach no window of the program.
close_and_expect_exit_0() {
  wait_until active_is "$main" || fail "the main window is not active before closing"
  wait_until form_is_foreground || fail "Form1 is not Windows' foreground window: $(shown_form)"
  xdotool key --clearmodifiers alt+F4
  expect_exit_0
}
expect_exit_0() {
  local status=0
  timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end"
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
  # Its windows may outlive it briefly; the next start must not find them.
  wait_until no_main_window || fail "a window captioned Form1 is left after the end"
}
# Both boxes (checked where the session meets them below): a fixed dialog frame with a
# close box only (WS_SYSMENU; no WS_THICKFRAME, WS_MINIMIZEBOX or WS_MAXIMIZEBOX). The
# form owns them, so that the activation goes straight back to it.
box_frame_is_fixed() {  # <what>
  local box form style
  box=$(wait_until shown_box && shown_box) || fail "$1: Win32 shows no box captioned $title"
  form=$(shown_form) || fail "$1: Win32 shows no Form1"
  style=$((16#$(fact "$box" style)))
  (( (style & 0x80000) && (style & 0x70000) == 0 )) || fail "$1: the box's style: $box"
  [ "$(fact "$box" owner)" = "${form%% *}" ] || fail "$1: the box's owner is not Form1"
}
# Where Win32 has the box, not openbox's frame. Qt centres a box by its visible frame:
# from Windows 10 the resize borders at a frame's left, right and bottom are invisible,
# and Qt 6.8 takes them off even where wine draws them (4 px here), so under wine the
# box lies up to 2 px below the centre.
box_geometry() { fact "$(shown_box)" rect; }
box_is_centred() {
  local x y width height dx dy
  IFS=, read -r x y width height < <(box_geometry) || return 1
  read -r dx dy < <(off_centre "$width" "$height" "$x" "$y")
  [ "${dx#-}" -le 1 ] && [ "$dy" -ge -1 ] && [ "$dy" -le 5 ]
}
# The calculation a b with the operator op gives the result shown.
calculation_gives() {  # <a> <op> <b> <result> <what>
  click クリア && enter "$1" && click "$2" && enter "$3" && click = && expect_entry "$4" "$5"
}

step "Japanese desktop"
title=dentaku
start_under_wine ja_JP.UTF-8 "$log" "$work/dentaku.exe"
calculator_moves
# Qt's own texts come from the translation compiled into the program: the menu, a popup
# of the program's own beside its form, is kept as a picture.
program_windows() { sized_windows --onlyvisible --pid "$app" | wc -l; }
menu_is_up() { [ "$(program_windows)" -eq 2 ]; }
menu_is_gone() { [ "$(program_windows)" -eq 1 ]; }
wait_until menu_is_gone || fail "the program shows more than its form"
xdotool mousemove --window "$main" ${at[Edit1]} click 3
wait_until menu_is_up || fail "no context menu on the entry"
import -window root "$artifacts/context_menu.png" || fail "no screenshot of the context menu"
xdotool key --clearmodifiers Escape
wait_until menu_is_gone || fail "Escape did not close the context menu"

step "the form as Win32 reports it"
# The form's outer rectangle is the designed one, whatever frame Windows draws (Windows
# 10 and 11 count invisible resize borders into it).
form=$(shown_form) || fail "Win32 shows no Form1"
[ "$(fact "$form" rect)" = 192,114,232,267 ] || fail "Form1 as Win32 reports it: $form"
# The form is owned by the application window: shown, unowned and no tool window (so it
# carries the taskbar button), of no size at the centre of the screen, its text the title.
program=$(program_window) || fail "no window of the text $title without an owner"
[ "$(fact "$form" owner)" = "${program%% *}" ] || fail "Form1's owner is not $program"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
[ "$(fact "$program" rect)" = "$((screen_width / 2)),$((screen_height / 2)),0,0" ] &&
  [ "$(fact "$program" visible)" = 1 ] && (( (16#$(fact "$program" exstyle) & 0x80) == 0 )) ||
  fail "the application window as Win32 reports it: $program"

step "minimise and restore"
# The title bar's minimise minimises the program: Windows hides the owned form with the
# application window, and restoring that shows it again, active, its entry as it was.
click クリア && enter 42
xdotool windowminimize "$main"
wait_until program_minimised || fail "minimised: $(program_window); $(facts windows Form1)"
restore_program "restored"
expect_entry 42 "after the restore"
close_and_expect_exit_0

step "the faces wine chose for the window"
# Wine's font trace names the face it picks for each font that Qt asks for; those of the
# window (12 pixels) and of the buttons (21 pixels, bold) go to fonts.txt.
WINEDEBUG=-all,+font start_under_wine ja_JP.UTF-8 "$work/font.log" "$work/dentaku.exe"
close_and_expect_exit_0
awk '/font_SelectFont L"[^"]*", h=-(12|21),/ {
       match($0, /L"[^"]*", h=-[0-9]+, it=[0-9]+, weight=[0-9]+/)
       asked = substr($0, RSTART, RLENGTH)
       next
     }
     asked != "" && /select_font Chosen:/ { sub(/.*Chosen: /, ""); print asked " -> " $0 }
     /font_SelectFont L/ { asked = "" }' "$work/font.log" | sort -u >"$artifacts/fonts.txt"
cat "$artifacts/fonts.txt"
# Each request lands on a proportional face with the captions' Japanese glyphs, as
# "ＭＳ Ｐゴシック" is: wine has no such face, and a plain request for it lands on the
# fixed-pitch IPAGothic, one Qt makes without a stand-in on Latin faces. GDI is asked
# the same again for the face's pitch and glyphs. "MS Shell Dlg" is Windows' own dialog
# font, which wine's substitutes decide.
heights=""
while read -r line; do
  [[ $line =~ ^L\"([^\"]*)\",\ h=-([0-9]+),\ it=0,\ weight=([0-9]+)\ -\> ]] ||
    fail "fonts.txt: $line"
  [ "${BASH_REMATCH[1]}" = "MS Shell Dlg" ] && continue
  # wine's trace writes every character past ASCII as \ and four hex digits.
  asked=$(printf "${BASH_REMATCH[1]//\\/\\u}")
  face=$(LC_ALL=C.UTF-8 facts face "$asked" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}")
  [[ $face == *" pitch=variable japanese=1" ]] || fail "the window's font: $line: $face"
  heights+=" ${BASH_REMATCH[2]}"
done <"$artifacts/fonts.txt"
[[ "$heights " == *" 12 "* && "$heights " == *" 21 "* ]] ||
  fail "fonts.txt lacks the window's font of 12 pixels or the buttons' of 21"

step "renamed copy, closed from the taskbar"
title=Sample
start_under_wine C.UTF-8 "$log" "$work/SAMPLE.EXE"
click クリア && enter 5 && click ÷ && enter 0 && click =
box_frame_is_fixed "the notice"
dismiss_box Return "SAMPLE.EXE: notice captioned Sample"
# The taskbar's button is the application window's, labelled with the title; its Close
# closes the main window and so ends the program.
"$wine" "$tools/close_from_taskbar.exe" Sample || fail "no taskbar window labelled Sample"
expect_exit_0
title=dentaku

step "comma locale"
start_under_wine de_DE.UTF-8 "$log" "$work/dentaku.exe"
calculation_gives 1,5 + 0,1 1,60000002384186 "1,5 + 0,1 in a comma locale"
click クリア && enter 0.1 && click +
box_frame_is_fixed "the error box"
dismiss_box Return "0.1 in a comma locale"
close_and_expect_exit_0

step "decimal symbol changed while the program runs"
restore_symbol() { "$wine" "$tools/change_decimal_symbol.exe" . >/dev/null 2>&1 || true; }
trap 'restore_symbol; cleanup' EXIT
WINEDEBUG=-all,+nls start_under_wine C.UTF-8 "$work/nls.log" "$work/dentaku.exe"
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
close_and_expect_exit_0
start_under_wine C.UTF-8 "$log" "$work/dentaku.exe"
calculation_gives 1,5 + 0,1 1,60000002384186 "1,5 + 0,1 after a restart with the new symbol"
close_and_expect_exit_0
restore_symbol

step "start show states"
# Windows' show commands: SW_HIDE, SW_SHOWMINNOACTIVE, SW_SHOWNORMAL. Only
# SW_SHOWMINNOACTIVE keeps its meaning: the program starts minimised, and its window
# shows once it is restored. The others show the window normally.
window_state() { xprop -id "$main" WM_STATE _NET_WM_STATE 2>/dev/null | tr '\n' ' '; }
shows_normally() {
  local state
  state=$(window_state)
  [[ $state == *"window state: Normal"* && $state != *MAXIMIZED* && $state != *HIDDEN* ]]
}
shows_maximised() { [[ $(window_state) == *MAXIMIZED_VERT*MAXIMIZED_HORZ* ]]; }
for command in 0 7 1; do
  launch C.UTF-8 "$log" "$tools/start_with_show_state.exe" "$command" \
    "$(windows_path "$work/dentaku.exe")"
  if [ "$command" = 7 ]; then
    wait_until program_minimised ||
      fail "show command 7: $(program_window); $(facts windows Form1)"
    restore_program "show command 7"
  else
    find_main_window "show command $command"
    wait_until shows_normally || fail "show command $command: $(window_state)"
    xdotool windowactivate --sync "$main"
  fi
  close_and_expect_exit_0
done
launch C.UTF-8 "$log" start /max /wait /unix "$work/dentaku.exe"
find_main_window "start /max" --onlyvisible
wait_until shows_maximised || fail "start /max: $(window_state)"
close_and_expect_exit_0
echo "PASS"
