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
# The yardstick in a tree of its own, so that the program's tree keeps its options.
kit=$(bash scripts/windows-kit | tail -n 1)
cmake -S . -B build/windows-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DDENTAKU_BUILD_BENCH=ON -DCMAKE_TOOLCHAIN_FILE="$kit/lib/cmake/Qt6/qt.toolchain.cmake" >/dev/null
cmake --build build/windows-bench --target bare_window

. tests/e2e/x_server.sh build/windows-bench/artifacts
x86_64-w64-mingw32-strip -o "$work/bare_window.exe" build/windows-bench/bench/startup/bare_window.exe
cp "$windows/dentaku.exe" "$work/dentaku.exe"
# The benchmark spawns a program without arguments: a launcher for each.
for name in dentaku bare_window; do
  printf '#!/bin/sh\nexec /usr/lib/wine/wine64 %s\n' "$work/$name.exe" >"$work/$name"
  chmod +x "$work/$name"
done
ls -l "$work"/*.exe

export WINEPREFIX=$PWD/$windows/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ja_JP.UTF-8
start_x_server
trap '/usr/lib/wine/wineserver -k; cleanup' EXIT
/usr/lib/wine/wineserver -p
# A first start brings up wine's own services before anything is measured.
timeout 10 /usr/lib/wine/wine64 "$work/bare_window.exe" || true
build/release/bench/startup/startup_bench "$runs" "$work/dentaku" "$work/bare_window"
