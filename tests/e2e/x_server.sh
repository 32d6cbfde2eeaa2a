# Sourced by the end-to-end scripts and the Windows tests' run: a private work folder
# that goes with the session, the steps' reports, and a private X server with a window
# manager.
#   . x_server.sh <artifact folder>

artifacts=$1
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

# A private X server on a free display. Without -noreset the server resets whenever its
# last client leaves, and a client connecting meanwhile (openbox after the first xprop)
# is turned away.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_until grep -q . "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
}
# The same with openbox on it.
start_x_session() {
  start_x_server
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_until xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  wait_until wm_ready || fail "openbox did not take the screen"
}
