# Sourced by the end-to-end scripts: a private work folder that goes with the session,
# a private X server with a window manager, and the moves a person makes on the
# calculator's window (clicks by caption, typing, reading the entry back through the
# clipboard, dismissing a box).
#   . x_session.sh <form table> <artifact folder>
# The caller sets `main` to the main window's id and `title` to the boxes' caption.

form_table=$1
artifacts=$2
mkdir -p "$artifacts"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# The session's own runtime folder, where its buses and display sockets live.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

step() { echo "[$SECONDS s] $*"; }
# The screen as a picture; a session on another display server defines its own.
snapshot() { [ -n "${DISPLAY:-}" ] && import -window root "$1"; }
fail() {
  echo "FAIL: $*" >&2
  snapshot "$artifacts/failure.png" 2>/dev/null || true
  cp "$work"/*.log "$artifacts/" 2>/dev/null || true  # the X server's and openbox's word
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

# A private X server on a free display, and openbox on it. Without -noreset the server
# resets whenever its last client leaves, and a client connecting meanwhile (openbox
# after the first xprop) is turned away.
start_x_session() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_until grep -q . "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_until xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  wait_until wm_ready || fail "openbox did not take the screen"
}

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
# Whether a window with its frame is centred on the screen, within 2 px.
centred_on_screen() {
  local width height x y screen_width screen_height
  read -r width height x y < <(outer_geometry "$1") || return 1
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  local dx=$((2 * x + width - screen_width)) dy=$((2 * y + height - screen_height))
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
dismiss_box() {  # <key> <what>
  local box
  box=$(wait_until box_window && box_window) || fail "$2: no box captioned $title"
  wait_until active_is "$box" || fail "$2: the box is not active"
  xdotool key --clearmodifiers "$1"
  wait_until box_is_gone || fail "$2: $1 did not close the box"
  wait_until active_is "$main" || fail "$2: the main window did not get the activation back"
}
