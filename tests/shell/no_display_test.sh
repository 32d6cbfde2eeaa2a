#!/usr/bin/env bash
# Without a reachable display the program says so in one line on standard error and
# ends with exit code 1: no abort, no core dump, no box.
#   no_display_test.sh <program>
set -uo pipefail
program=$1
ulimit -c 0

# A display number that no server listens on, in the file system or the abstract space.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || grep -q "/tmp/.X11-unix/X$free_display\$" /proc/net/unix; do
  free_display=$((free_display + 1))
done

failures=0
check() {  # <what> <env arguments...>
  local what=$1 status=0 err
  shift
  err=$(env "$@" "$program" 2>&1 >/dev/null) || status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL: $what: exit code $status, not 1"
    failures=$((failures + 1))
  fi
  if [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ "$err" != "dentaku: cannot open the display"* ]]; then
    printf 'FAIL: %s: standard error is not one line about the display:\n%s\n' "$what" "$err"
    failures=$((failures + 1))
  fi
}

check "DISPLAY unset" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
check "no server on :$free_display" DISPLAY=":$free_display" QT_QPA_PLATFORM=xcb
check "unknown platform" QT_QPA_PLATFORM=no-such-platform

[ "$failures" -eq 0 ] && echo PASS
exit "$failures"
