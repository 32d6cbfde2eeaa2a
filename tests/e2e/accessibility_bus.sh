# Sourced after x_session.sh by the sessions that work the calculator as an assistive
# tool does: a private session bus with the accessibility bus, started as a desktop
# starts them with assistive technologies on, and the tool's moves (tests/e2e/atspi.py):
# pressing buttons, typing into and reading the entry, reading and dismissing a box.
# ATSPI_PYTHON names a Python with pyatspi, ATSPI_BUS_LAUNCHER the accessibility bus's
# launcher. The caller sets `title`, the program's name on the bus and the boxes' caption.

atspi_tool="$(dirname "${BASH_SOURCE[0]}")/atspi.py"

# What a screen reader says of each control, by caption; the entry by its name.
declare -A spoken=() described=()
while IFS='|' read -r name caption x y accessible_name accessible_description; do
  spoken[${caption:-$name}]=$accessible_name
  described[${caption:-$name}]=$accessible_description
done <"$form_table"

a11y_bus() {  # <method> [arguments...]
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"
}

start_accessibility_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/session_bus" 2>"$work/dbus.log" &
  pids+=($!)
  wait_until grep -q . "$work/session_bus" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session_bus")
  export DBUS_SESSION_BUS_ADDRESS
  "$ATSPI_BUS_LAUNCHER" --launch-immediately >"$work/at-spi.log" 2>&1 &
  pids+=($!)
  wait_until a11y_bus org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
  # The desktop's switch for assistive technologies, which toolkits read at start-up.
  a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "assistive technologies could not be switched on"
}

atspi() { timeout 10 "$ATSPI_PYTHON" "$atspi_tool" "$title" "$@"; }

# The program's window is on the bus once its frame is.
frame_on_bus() { atspi tree | grep -qxF 'frame|Form1|'; }
press() { atspi press "${spoken[$1]}" || fail "no press on $1"; }
type_in() { atspi type "${spoken[Edit1]}" "$1" || fail "the entry took no text"; }
entry_reads() { [ "$(atspi text "${spoken[Edit1]}")" = "$1" ]; }
expect_reading() { wait_until entry_reads "$1" || fail "$2: the entry does not read '$1'"; }
alert_reads() { [ "$(atspi alert "$title")" = "$1" ]; }
alert_is_gone() { ! atspi alert "$title"; }
dismiss_alert() {  # <text> <what>
  wait_until alert_reads "$1" || fail "$2: no alert $title reading '$1'"
  atspi dismiss "$title" || fail "$2: the alert's button could not be pressed"
  wait_until alert_is_gone || fail "$2: the alert stayed"
}
