#!/usr/bin/env bash
# Runs the start-up benchmark for the Windows program under wine: the stripped
# dentaku.exe against the yardstick bare_window.exe built with the same kit, both
# stripped, on a private X server without a window manager; one wine server serves
# every run, so that none pays for starting it.
#   bench/startup/run-wine.sh [runs]     (after scripts/test-windows has made the prefix)
set -euo pipefail
runs=${1:-15}
cd "$(dirname "$0")/../.."
windows=build/windows

cmake --preset release >/dev/null
cmake --build --preset release --target startup_bench
bash scripts/build-windows >/dev/null
cmake -B "$windows" -DDENTAKU_BUILD_BENCH=ON >/dev/null
cmake --build "$windows" --target bare_window

work=$(mktemp -d)
x86_64-w64-mingw32-strip -o "$work/bare_window.exe" "$windows/bench/startup/bare_window.exe"
cp "$windows/dentaku.exe" "$work/dentaku.exe"
# The benchmark spawns a program without arguments: a launcher for each.
for name in dentaku bare_window; do
  printf '#!/bin/sh\nexec /usr/lib/wine/wine64 %s\n' "$work/$name.exe" >"$work/$name"
  chmod +x "$work/$name"
done
ls -l "$work"/*.exe

export WINEPREFIX=$PWD/$windows/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ja_JP.UTF-8
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap '/usr/lib/wine/wineserver -k; kill $xvfb; rm -rf "$work"' EXIT
until grep -q . "$work/display"; do sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
/usr/lib/wine/wineserver -p
# A first start brings up wine's own services before anything is measured.
timeout 10 /usr/lib/wine/wine64 "$work/bare_window.exe" || true
build/release/bench/startup/startup_bench "$runs" "$work/dentaku" "$work/bare_window"
