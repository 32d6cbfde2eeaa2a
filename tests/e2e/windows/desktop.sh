# Sourced by the Windows program's session and its test run: a private X server with a
# window manager, and the moves of a person at the calculator's window (real key and
# mouse events, results read back through the clipboard). It makes a scratch folder
# work; when the shell exits, end_session ends the processes of the array pids and
# removes work. The caller sets artifacts (a folder for screenshots), and main (the
# window) and title (the boxes' caption) before it uses the window's moves.

work=$(mktemp -d)
pids=()
end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap end_session EXIT

step() { echo "[$SECONDS s] $*"; }
fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/failure.png" 2>/dev/null || true
  exit 1
}

# Runs the command until it succeeds, giving up after 20 s.
wait_until() {
  local deadline=$((SECONDS + 20))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# A private X server on a free display and openbox on it; exports DISPLAY. Without
# -noreset the server resets when its last client leaves and turns openbox away.
start_x_session() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_until grep -q . "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wm_ready() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *'window id'* ]]; }
  wait_until wm_ready || fail "openbox did not take the screen: $(tail -n 5 "$work/openbox.log")"
}

# A window captioned Form1, any or only a shown one. A search that meets a window being
# destroyed fails, and is tried again.
main_window() { xdotool search "$@" --name '^Form1$' 2>/dev/null | head -n 1 | grep .; }
no_main_window() { ! main_window; }
# The main window once it is shown and active.
find_main_window() {
  main=$(wait_until main_window --onlyvisible && main_window --onlyvisible) ||
    fail "no window captioned Form1"
  wait_until active_is "$main" || fail "the main window did not become active"
}
active_is() { [ "$(xdotool getactivewindow)" = "$1" ]; }

# The controls' centres in the client area.
declare -A at=(
  [Edit1]="112 34" [+]="64 84" [-]="161 84" [*]="64 140" [÷]="161 140" [=]="64 196"
  [クリア]="161 196"
)
click() { xdotool mousemove --window "$main" ${at[$1]} click 1; }
# Types over the whole entry.
enter() {
  click Edit1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$1"
}
entry_is() {
  click Edit1
  xdotool key --clearmodifiers ctrl+a ctrl+c
  [ "$(xclip -o -selection clipboard)" = "$1" ]
}
expect_entry() { wait_until entry_is "$1" || fail "$2: entry is not '$1'"; }
box_window() { xdotool search --onlyvisible --name "^$title\$" | head -n 1 | grep .; }
box_is_gone() { ! box_window; }
dismiss_box() {  # <key> <what>
  local box
  box=$(wait_until box_window && box_window) || fail "$2: no box captioned $title"
  wait_until active_is "$box" || fail "$2: the box is not active"
  xdotool key --clearmodifiers "$1"
  wait_until box_is_gone || fail "$2: $1 did not close the box"
  wait_until active_is "$main" || fail "$2: the main window did not get the activation back"
}

# The calculation, the error box and the division notice, as a person meets them.
calculator_session() {
  step "calculation"
  # The first activation put "0" there; a calculation by mouse and keyboard.
  expect_entry 0 "first activation"
  enter 12 && click + && enter 5 && click = && expect_entry 17 "12 + 5 ="
  click '*' && enter 3 && click = && expect_entry 51 "17 * 3 ="
  click クリア && enter 0.1 && click + && enter 0 && click = &&
    expect_entry 0.100000001490116 "0.1 + 0 ="
  import -frame -window "$main" "$artifacts/screenshot.png" || fail "no screenshot"

  step "error box"
  # An entry that is no number: the error box, dismissed with Enter; a click on the
  # window meanwhile does nothing, and the entry keeps its text.
  click クリア && enter abc && click +
  wait_until box_window || fail "abc: no error box"
  import -window root "$artifacts/error_box.png" 2>/dev/null || true
  click クリア
  dismiss_box Return "abc"
  expect_entry abc "after the error box"

  step "division notice"
  # A zero divisor: the notice, dismissed with Esc and with Alt+F4; the command then
  # goes on and shows the unchanged running result.
  click クリア && enter 5 && click ÷ && enter 0 && click =
  wait_until box_window || fail "5 ÷ 0: no notice"
  import -window root "$artifacts/notice_box.png" 2>/dev/null || true
  dismiss_box Escape "5 ÷ 0 with Esc"
  expect_entry 5 "after the notice"
  enter 0 && click ÷ && enter 0 && click =
  dismiss_box alt+F4 "5 ÷ 0 with Alt+F4"
  expect_entry 5 "after the notice closed by Alt+F4"

  step "1 MiB entry"
  # A pasted entry of 1 MiB: the error box appears, and the program still answers.
  click クリア
  head -c 1048576 /dev/zero | tr '\0' 9 | xclip -selection clipboard
  click Edit1 && xdotool key --clearmodifiers ctrl+a ctrl+v
  click +
  wait_until box_window && import -window root "$artifacts/error_box_1mib.png"
  dismiss_box Return "1 MiB entry"
  click クリア && enter 2 && click + && enter 2 && click = && expect_entry 4 "2 + 2 after 1 MiB"
}

# Closes the main window with Alt+F4 and expects the process <pid> to end with code 0.
close_and_expect_exit_0() {
  wait_until active_is "$main" || fail "the main window is not active before closing"
  xdotool key --clearmodifiers alt+F4
  local status=0
  timeout 20 tail --pid="$1" -f /dev/null || fail "the program did not end"
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
  # Its windows may outlive it briefly; the next start must not find them.
  wait_until no_main_window || fail "a window captioned Form1 is left after the end"
}

