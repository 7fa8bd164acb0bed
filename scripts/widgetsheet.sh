#!/usr/bin/env bash
# Builds the widget sheet (one executable per variant, in the test build) and
# draws its pages under a virtual display: one PNG per page and variant in
# <folder>/program and <folder>/library (default build/widgetsheet).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KELO_TEST_BUILD_DIR:-$root/build/test}"
jobs="${KELO_JOBS:-$(nproc)}"
out="${1:-$root/build/widgetsheet}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DKELO_SANITIZE=ON -DKELO_TESTS=ON -DKELO_BENCH=ON
fi
cmake --build "$build" -j "$jobs" --target WidgetSheet WidgetSheetYK

source "$root/scripts/displayleaks.sh"
display_leak_check "$build/bin/WidgetSheet" || exit 1
export QT_QPA_PLATFORM=xcb
rm -rf "$out/program" "$out/library"
xvfb-run -a -s "-screen 0 1280x1024x24" "${display_run[@]}" "$build/bin/WidgetSheet" "$out/program"
xvfb-run -a -s "-screen 0 1280x1024x24" "${display_run[@]}" "$build/bin/WidgetSheetYK" "$out/library"
