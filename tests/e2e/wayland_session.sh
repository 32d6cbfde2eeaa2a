#!/usr/bin/env bash
# The installed program on a real Wayland compositor: weston's headless back end, with
# QT_QPA_PLATFORM=wayland. Headless weston has no seat, so no key or pointer reaches a
# window; the session works the calculator as an assistive tool does, over the
# accessibility bus, which goes around the display server. Each box must be the form's
# transient child, as the program's own log of its Wayland requests shows.
#   wayland_session.sh <install prefix> <form table> <artifact folder>
set -euo pipefail

prefix=$1
here=$(dirname "$0")
. "$here/x_session.sh" "$2" "$3"
. "$here/accessibility_bus.sh"

# The compositor's picture of its screen; its debug option lets the screenshooter in.
snapshot() {
  mkdir -p "$work/shots"
  (cd "$work/shots" && timeout 10 weston-screenshooter) && mv "$work"/shots/*.png "$1"
}

# 1. weston, headless, drawing into memory so that it can take a picture; and the buses.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --no-config \
  --idle-time=0 --debug --socket=wayland-e2e --log="$artifacts/weston.log" 2>/dev/null &
pids+=($!)
wait_until test -S "$XDG_RUNTIME_DIR/wayland-e2e" || fail "weston did not start"
export WAYLAND_DISPLAY=wayland-e2e
start_accessibility_bus

# 2. The installed program, logging the Wayland requests it makes.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=wayland
protocol="$artifacts/wayland.log"
WAYLAND_DEBUG=client "$prefix/bin/dentaku" >"$protocol" 2>&1 &
pids+=($!)
title=dentaku
wait_until frame_on_bus || fail "the window is not on the accessibility bus"

# The caption of every box whose toplevel had another parent than the form's; the
# client asks get_toplevel, then set_parent, then set_title.
unattached_boxes() {
  awk -v form=Form1 '
    function toplevel(from) {
      if (!match(substr($0, from), /xdg_toplevel@[0-9]+/)) return ""
      return substr($0, from + RSTART - 1, RLENGTH)
    }
    /-> xdg_surface@[0-9]+\.get_toplevel\(/ { parent[toplevel(1)] = "" }
    /-> xdg_toplevel@[0-9]+\.set_parent\(/ { parent[toplevel(1)] = toplevel(index($0, "(")) }
    /-> xdg_toplevel@[0-9]+\.set_title\(/ {
      id = toplevel(1)
      match($0, /"[^"]*"/)
      caption = substr($0, RSTART + 1, RLENGTH - 2)
      if (caption == form) form_id = id
      else if (form_id == "" || parent[id] != form_id) print caption
    }' "$protocol"
}
expect_attached() {
  grep -q "set_title(\"$title\")" "$protocol" || fail "$1: the log shows no box"
  [ -z "$(unattached_boxes)" ] || fail "$1: a box is no transient child of the form"
}

step "3"
# 3. Nothing activates the window without a seat: the first press does, and the entry
#    shows "0". Then 12 + 5 = 17.
press クリア && expect_reading 0 "first activation"
type_in 12 && press + && type_in 5 && press = && expect_reading 17 "12 + 5 ="

step "4"
# 4. An entry that is no number: the error box, attached to the form.
press クリア && type_in abc && press +
wait_until alert_reads "'abc' は浮動小数点数ではありません." || fail "abc: no error box"
snapshot "$artifacts/wayland_error_box.png" || fail "no picture of the error box"
expect_attached "abc"
dismiss_alert "'abc' は浮動小数点数ではありません." "abc"
expect_reading abc "after the error box"

step "5"
# 5. A zero divisor: the notice, and the command goes on after it.
press クリア && type_in 5 && press ÷ && type_in 0 && press =
dismiss_alert "0で割れません。" "5 ÷ 0"
expect_attached "5 ÷ 0"
expect_reading 5 "after the notice"
echo "PASS"
