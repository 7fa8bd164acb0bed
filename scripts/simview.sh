#!/usr/bin/env bash
# Plays cameras of the simulated installation into windows under a virtual
# display and saves a screenshot: scripts/simview.sh [output.png] [seconds]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

build="${KELO_SIMVIEW_BUILD_DIR:-$root/build/simview}"
output="$(realpath -m "${1:-$build/simview.png}")"
seconds="${2:-4}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELO_TESTS=OFF -DKELO_BENCH=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target kelo_simview

exe="$build/bin/kelo_simview"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$exe" --output "$output" --seconds "$seconds"
fi
exec "$exe" --output "$output" --seconds "$seconds"
