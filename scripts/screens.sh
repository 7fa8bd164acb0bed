#!/usr/bin/env bash
# Builds the window pictures tool (in the test build) and pictures windows of
# the program on a demo installation of simulated devices under a virtual
# display: one PNG per window in <folder> (default build/screens).
#   scripts/screens.sh [folder] [window...]     no window names: all of them
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KELO_TEST_BUILD_DIR:-$root/build/test}"
jobs="${KELO_JOBS:-$(nproc)}"
out="${1:-$root/build/screens}"
shift || true

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DKELO_SANITIZE=ON -DKELO_TESTS=ON -DKELO_BENCH=ON
fi
cmake --build "$build" -j "$jobs" --target KeloScreens KeloLibraryScreens

export ASAN_OPTIONS="detect_leaks=0"
export QT_QPA_PLATFORM=xcb
mkdir -p "$out"
# The library's stand-alone dialogs and widgets are pictured by their own
# tool; the names it lists go to it, every other name to the program's.
library_names="$(ASAN_OPTIONS=detect_leaks=0 "$build/bin/KeloLibraryScreens" --list)"
program=()
library=()
for name in "$@"; do
  if grep -qx -- "$name" <<<"$library_names"; then library+=("$name"); else program+=("$name"); fi
done
if [ $# -eq 0 ] || [ ${#program[@]} -gt 0 ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/KeloScreens" "$out" "${program[@]}"
fi
if [ $# -eq 0 ] || [ ${#library[@]} -gt 0 ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/KeloLibraryScreens" "$out" "${library[@]}"
fi
