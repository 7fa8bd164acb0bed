#!/usr/bin/env bash
# Builds the window pictures tools and the library's host (in the test build)
# and pictures windows of the program and of the library on a demo
# installation of simulated devices under a virtual display: one PNG per
# window in <folder> (default build/screens), each window made by a process
# of its own. Exits 0 only when every picture was made; the last line counts
# those made and failed.
#   scripts/screens.sh [folder] [window...]     no window names: all of them
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KELO_TEST_BUILD_DIR:-$root/build/test}"
jobs="${KELO_JOBS:-$(nproc)}"
out="${1:-$root/build/screens}"
shift || true

# The test build as scripts/test.sh makes it, line tables included, so that
# neither script compiles the other's build again.
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DKELO_SANITIZE=ON -DKELO_TESTS=ON -DKELO_BENCH=ON \
    -DKELO_DEBUG_INFO="${KELO_DEBUG_INFO:-lines}"
fi
# The library's host too, so that the README's host command runs in the
# test build this makes.
cmake --build "$build" -j "$jobs" --target KeloScreens KeloLibraryScreens OstrelleDlopenHost

# Every picture process is checked for leaks, as in the readability tests.
source "$root/scripts/displayleaks.sh"
display_leak_check "$build/bin/KeloScreens" || exit 1
export QT_QPA_PLATFORM=xcb
# No session bus under the virtual display: without an address the bus
# library forks a launcher from the running picture process, which can
# hang there; an address that cannot be reached fails at once.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/kelo-screens-bus"
mkdir -p "$out"
# The library's stand-alone dialogs and widgets are pictured by their own
# tool; the names it lists go to it, every other name to the program's.
library_names="$("$build/bin/KeloLibraryScreens" --list)"
program=()
library=()
for name in "$@"; do
  if grep -qx -- "$name" <<<"$library_names"; then library+=("$name"); else program+=("$name"); fi
done

# Each tool pictures every window in a process of its own and closes with
# "<tool>: N made, M failed"; a failing tool does not keep the other from
# running, and the counts of both close the run.
made=0
failed=0
status=0
run_tool() {
  local log
  log="$(mktemp)"
  set +e
  xvfb-run -a -s "-screen 0 1280x1024x24" "${display_run[@]}" "$@" | tee "$log"
  local code=${PIPESTATUS[0]}
  set -e
  local counts
  counts="$(grep -E '^[A-Za-z]+: [0-9]+ made, [0-9]+ failed$' "$log" | tail -n 1 || true)"
  rm -f "$log"
  if [ -z "$counts" ]; then
    echo "screens.sh: $(basename "$2") gave no count (exit $code)" >&2
    failed=$((failed + 1))
    status=1
    return
  fi
  made=$((made + $(sed -E 's/.*: ([0-9]+) made.*/\1/' <<<"$counts")))
  failed=$((failed + $(sed -E 's/.*, ([0-9]+) failed$/\1/' <<<"$counts")))
  if [ "$code" -ne 0 ]; then status=1; fi
}
if [ $# -eq 0 ] || [ ${#program[@]} -gt 0 ]; then
  run_tool "$build/bin/KeloScreens" "$out" "${program[@]}"
fi
if [ $# -eq 0 ] || [ ${#library[@]} -gt 0 ]; then
  run_tool "$build/bin/KeloLibraryScreens" "$out" "${library[@]}"
fi
# Texts a picture shows cut (its widget gives them less room than they
# need at the program's font), buttons its window shows only by scrolling
# and controls no scrolling brings into view are listed beside it in
# <window>.cut.txt.
cut_files=("$out"/*.cut.txt)
cut_count=0
out_count=0
unreachable_count=0
listed=0
if [ -e "${cut_files[0]}" ]; then
  listed=${#cut_files[@]}
  cut_count="$(cat "${cut_files[@]}" | grep -cvE '" (out of view|unreachable), ' || true)"
  out_count="$(cat "${cut_files[@]}" | grep -c '" out of view, ' || true)"
  unreachable_count="$(cat "${cut_files[@]}" | grep -c '" unreachable, ' || true)"
fi
echo "screens: $cut_count cut texts, $out_count buttons out of view, $unreachable_count controls out of reach" \
  "in $listed pictures (<window>.cut.txt)"
echo "screens: $made made, $failed failed (in $out)"
exit "$status"
