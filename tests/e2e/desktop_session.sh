#!/usr/bin/env bash
# Drives the installed program under a private X server and window manager as a person
# would: real key and mouse events, results read back through the clipboard.
#   desktop_session.sh <install prefix> <artifact folder>
set -euo pipefail
source "$(dirname "$0")/session.sh"

prefix=$1
artifacts=$2
mkdir -p "$artifacts"

start_private_desktop "$work"

# The installed program; its title follows from the executable's name.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
"$prefix/bin/dentaku" >"$artifacts/dentaku.log" 2>&1 &
app=$!
pids+=("$app")
title=dentaku
find_main_window

calculator_session

step "closing"
close_and_expect_exit_0 "$app"
echo "PASS"
