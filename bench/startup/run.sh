#!/usr/bin/env bash
# Runs the start-up benchmark under a private X server without a window manager.
#   bench/startup/run.sh [build folder] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tests/e2e/x_server.sh" "$build/bench/startup/artifacts"
start_x_server
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
  "$build/bench/startup/startup_bench" "$runs" "$build/app/dentaku" \
  "$build/bench/startup/bare_window"
