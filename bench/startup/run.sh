#!/usr/bin/env bash
# Runs the start-up benchmark under a private X server without a window manager.
#   bench/startup/run.sh [build folder] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
until grep -q . "$work/display"; do sleep 0.05; done
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" DISPLAY=":$(head -n 1 "$work/display")" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
  "$build/bench/startup/startup_bench" "$runs" "$build/app/dentaku" \
  "$build/bench/startup/bare_window"
