# Sourced by the end-to-end scripts: x_server.sh's private work folder and X server,
# and the moves a person makes on the calculator's window (clicks by caption, typing,
# reading the entry back through the clipboard, dismissing a box).
#   . x_session.sh <form table> <artifact folder>
# The caller sets `main` to the main window's id and `title` to the boxes' caption.

form_table=$1
. "$(dirname "${BASH_SOURCE[0]}")/x_server.sh" "$2"

# The controls' centres in the client area, by caption; the entry by its name.
declare -A at=()
while IFS='|' read -r name caption x y _; do
  at[${caption:-$name}]="$x $y"
done <"$form_table"
[ -n "${at[Edit1]:-}" ] || fail "no Edit1 in $form_table"

active_is() { [ "$(xdotool getactivewindow)" = "$1" ]; }
# Starts the program and waits for its main window to be active; sets app and main.
start_program() {
  "$1" >>"$artifacts/dentaku.log" 2>&1 &
  app=$!
  pids+=("$app")
  main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "$1: no window captioned Form1"
  wait_until active_is "$main" || fail "$1: the main window did not become active"
}
# A window's outer geometry, the window manager's frame included: "W H X Y".
outer_geometry() {
  local extents left right top bottom x y width height
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] || return 1
  IFS=, read -r left right top bottom <<<"$extents"
  read -r x y width height < <(xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x, y, w, h }')
  [ -n "$height" ] || return 1
  echo "$((width + left + right)) $((height + top + bottom)) $((x - left)) $((y - top))"
}
# How far a rectangle's centre lies right of and below the screen's, in half pixels.
off_centre() {  # <width> <height> <x> <y>
  local screen_width screen_height
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  echo "$((2 * $3 + $1 - screen_width)) $((2 * $4 + $2 - screen_height))"
}
# Whether a window with its frame is centred on the screen, within 2 px.
centred_on_screen() {  # <window>
  local width height x y dx dy
  read -r width height x y < <(outer_geometry "$1") || return 1
  read -r dx dy < <(off_centre "$width" "$height" "$x" "$y")
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
}
# Holds a key down for a second, as a person leaning on it would.
hold_key() {
  xdotool keydown "$1"
  sleep 1
  xdotool keyup "$1"
}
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
# Enter and Esc close a box at their press and come up once the main window has the
# activation back: under wine a release that comes while the closing box hands it on
# reaches no window, and Qt takes the key's next press for a repeat. Space closes it at
# its release; Alt+F4 closes it at its press but comes up at once, since F4 repeating on
# the main window would close that too.
dismiss_box() {  # <key> <what> [seconds held, a moment if none]
  local box failure="" late=false
  [[ $1 == Return || $1 == Escape ]] && late=true
  box=$(wait_until box_window && box_window) || fail "$2: no box captioned $title"
  wait_until active_is "$box" || fail "$2: the box is not active"
  xdotool keydown "$1" sleep "${3:-0.05}"
  $late || xdotool keyup "$1"
  wait_until box_is_gone || failure="$1 did not close the box"
  [ -n "$failure" ] || wait_until active_is "$main" ||
    failure="the main window did not get the activation back"
  ! $late || xdotool keyup "$1"
  [ -z "$failure" ] || fail "$2: $failure"
}
box_is_centred() { centred_on_screen "$(box_window)"; }
box_geometry() { outer_geometry "$(box_window)"; }

# A person's moves at the calculator, the same on every X desktop, from the "0" that the
# first activation put into the entry.
calculator_moves() {
  step "calculation"
  # 1. The first activation put "0" there; a calculation by mouse and keyboard.
  expect_entry 0 "first activation"
  enter 12 && click + && enter 5 && click = && expect_entry 17 "12 + 5 ="
  click '*' && enter 3 && click = && expect_entry 51 "17 * 3 ="
  click クリア && enter 0.1 && click + && enter 0 && click = &&
    expect_entry 0.100000001490116 "0.1 + 0 ="
  import -frame -window "$main" "$artifacts/screenshot.png" || fail "no screenshot"

  step "error box"
  # 2. An entry that is no number: the error box, centred with its frame and dismissed
  #    with Enter; a click on the window meanwhile does nothing, and the entry keeps its
  #    text.
  click クリア && enter abc && click +
  wait_until box_window || fail "abc: no error box"
  wait_until box_is_centred || fail "the error box is not centred: $(box_geometry)"
  import -window root "$artifacts/error_box.png"
  click クリア
  dismiss_box Return "abc"
  expect_entry abc "after the error box"

  step "division notice"
  # 3. A zero divisor: the notice, centred, dismissed with Esc and with Alt+F4; the
  #    command then goes on and shows the unchanged running result.
  click クリア && enter 5 && click ÷ && enter 0 && click =
  wait_until box_window || fail "5 ÷ 0: no notice"
  wait_until box_is_centred || fail "the notice is not centred: $(box_geometry)"
  import -window root "$artifacts/notice_box.png"
  dismiss_box Escape "5 ÷ 0 with Esc"
  expect_entry 5 "after the notice"
  enter 0 && click ÷ && enter 0 && click =
  dismiss_box alt+F4 "5 ÷ 0 with Alt+F4"
  expect_entry 5 "after the notice closed by Alt+F4"

  step "held keys"
  # 4. Held keys. Space held on "+" is one click however long it is held: 5 + then 1 =
  #    gives 6 (a second click would have added the 5 again).
  click クリア && enter 5 && xdotool key Tab && hold_key space
  enter 1 && click = && expect_entry 6 "Space held on +, then 1 ="
  # Held to dismiss the notice, neither key clicks the "÷" behind it, which would divide
  # the shown 5 by itself.
  for key in Return space; do
    click クリア && enter 5 && click ÷ && enter 0 && click ÷
    dismiss_box "$key" "$key held on the notice" 1
    expect_entry 5 "$key held on the notice"
  done

  step "1 MiB entry"
  # 5. A pasted entry of 1 MiB: the error box appears, and the program still answers.
  click クリア
  head -c 1048576 /dev/zero | tr '\0' 9 | xclip -selection clipboard
  click Edit1 && xdotool key --clearmodifiers ctrl+a ctrl+v
  click +
  wait_until box_window && import -window root "$artifacts/error_box_1mib.png"
  dismiss_box Return "1 MiB entry"
  click クリア && enter 2 && click + && enter 2 && click = && expect_entry 4 "2 + 2 after 1 MiB"
}
