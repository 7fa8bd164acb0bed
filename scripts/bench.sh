#!/usr/bin/env bash
# Builds the release benchmarks and runs every one of them, each benchmark
# family in a process of its own (a family sets up the program's singletons
# and its site for itself, and one left behind by another must not decide
# its figures), then prints one table of each figure against the target in
# bench/targets.tsv. Exits non-zero when a run failed or a target was missed.
#
#   scripts/bench.sh [regex of benchmark families] [-- extra benchmark flags]
#
# The build is KELO_BENCH_BUILD_DIR or build/bench. The windows of the live
# grid and the playback page are real only under a display: those families
# run under a virtual one of their own (xvfb-run), the others offscreen. Run
# it on a quiet machine: the ratios compare runs of the same process list.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KELO_BENCH_BUILD_DIR:-$root/build/bench}"
jobs="${KELO_JOBS:-$(nproc)}"
pattern="${1:-.}"
shift || true
[ "${1:-}" = "--" ] && shift
extra=("$@")

# Families that need real windows, and the screen they need.
display_families='^(BM_LiveGrid|BM_LiveGridAt25Fps|BM_PlaybackScrub)$'
screen="-screen 0 1600x1200x24"

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/deps.sh" || exit 1
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKELO_TESTS=ON -DKELO_BENCH=ON || exit 1
fi
cmake --build "$build" -j "$jobs" --target kelo_bench ostrelle_bench || exit 1

out="$build/bench-results"
rm -rf "$out"
mkdir -p "$out"
status=0
results=()
for exe in "$build/bin/kelo_bench" "$build/bin/ostrelle_bench"; do
  [ -x "$exe" ] || continue
  mapfile -t families < <("$exe" --benchmark_list_tests 2>/dev/null | cut -d/ -f1 | awk '!seen[$0]++')
  for fam in "${families[@]}"; do
    grep -Eq -- "$pattern" <<<"$fam" || continue
    json="$out/$fam.json"
    log="$out/$fam.log"
    cmd=("$exe" "--benchmark_filter=^$fam(/|\$)" "--benchmark_out=$json" "--benchmark_out_format=json" "${extra[@]}")
    echo "== $fam" >&2
    if grep -Eq -- "$display_families" <<<"$fam"; then
      QT_QPA_PLATFORM=xcb xvfb-run -a -s "$screen" "${cmd[@]}" >"$log" 2>&1
    else
      "${cmd[@]}" >"$log" 2>&1
    fi
    rc=$?
    if [ $rc -ne 0 ] || [ ! -s "$json" ]; then
      echo "$fam: the benchmark process ended with $rc; its output is in $log" >&2
      tail -n 5 "$log" >&2
      status=1
    fi
    [ -s "$json" ] && results+=("$json")
  done
done

if [ ${#results[@]} -eq 0 ]; then
  echo "no benchmark matched '$pattern'" >&2
  exit 1
fi
every=()
[ "$pattern" = "." ] && every=(--all)
python3 "$root/scripts/benchtable.py" "${every[@]}" "$root/bench/targets.tsv" "${results[@]}" || status=1
exit $status
