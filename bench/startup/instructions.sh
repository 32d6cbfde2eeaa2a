#!/usr/bin/env bash
# Counts the instructions that the program and the bare window run from exec to the end
# of their first paint (the first flush of a window to the screen), under callgrind, on a
# private X server without a window manager. Counts, unlike times, do not depend on what
# else the machine is doing.
#   bench/startup/instructions.sh [build folder]
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tests/e2e/x_server.sh" "$build/bench/startup/artifacts"
start_x_server
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

# Callgrind writes a profile each time a flush returns; the first holds the count from
# exec to the end of the first paint, and the program is ended there.
first_paint_instructions() {  # <program>
  local out="$work/callgrind.$(basename "$1")"
  valgrind --tool=callgrind --callgrind-out-file="$out" --dump-after='QBackingStore::flush*' \
    "$1" >"$work/valgrind.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  profile_written() { grep -q '^totals:' "$out.1"; }
  wait_until profile_written || fail "$1 painted nothing under callgrind"
  kill "$pid" && wait "$pid" || true
  sed -n 's/^totals: //p' "$out.1"
}

program=$(first_paint_instructions "$build/app/dentaku")
yardstick=$(first_paint_instructions "$build/bench/startup/bare_window")
printf '%-12s %16s\n' "" "instructions"
printf '%-12s %16d\n' program "$program" yardstick "$yardstick"
awk -v p="$program" -v y="$yardstick" 'BEGIN { printf "%-12s %16.3f\n", "ratio", p / y }'
