#!/usr/bin/env bash
# Runs one test executable's matching tests in many processes at once, each
# repeating them, to shake out races before they reach a busy CI machine.
#
#   scripts/stress.sh <gtest filter> [processes] [repetitions] [executable...]
#
# Without executables, every test_* executable of the build is searched for the
# filter. The build is KELO_TEST_BUILD_DIR or build/test. Each process runs with
# the environment ctest gives the tests; a failing process's output is kept in
# build/test/stress/ and the command exits non-zero.
#
# With KELO_STRESS_SHARDS=n an executable's processes split its matching tests
# into n shards, process i running shard i modulo n: a whole executable then
# runs in a few minutes at many processes, each test procs/n times at once
# (set n to procs to run each test once per repetition).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${KELO_TEST_BUILD_DIR:-$root/build/test}")"  # the processes run inside it
filter="${1:?usage: scripts/stress.sh <gtest filter> [processes] [repetitions] [executable...]}"
procs="${2:-$(( $(nproc) * 2 ))}"
reps="${3:-5}"
shards="${KELO_STRESS_SHARDS:-1}"
shift $(( $# < 3 ? $# : 3 ))

exes=()
# The processes run in the build folder: executables given are taken from here.
for exe in "$@"; do
  exes+=("$(realpath "$exe")")
done
if [ ${#exes[@]} -eq 0 ]; then
  for exe in "$build"/bin/test_*; do
    [ -x "$exe" ] || continue
    # grep reads the whole list: one that stopped at the first match would
    # end a long list with a broken pipe, which pipefail takes for no match.
    if "$exe" --gtest_list_tests --gtest_filter="$filter" 2>/dev/null | grep '^  ' >/dev/null; then
      exes+=("$exe")
    fi
  done
fi
if [ ${#exes[@]} -eq 0 ]; then
  echo "stress: no test matches '$filter' in $build/bin" >&2
  exit 2
fi

out="$build/stress"
rm -rf "$out"
mkdir -p "$out" "$build/testtmp"
export QT_QPA_PLATFORM=offscreen
export KELO_TEST_TMP="$build/testtmp"
export TZ="${TZ:-:/etc/localtime}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
export TSAN_OPTIONS="suppressions=$root/tests/tsan.supp"

cd "$build"
pids=()
for exe in "${exes[@]}"; do
  for i in $(seq 1 "$procs"); do
    log="$out/$(basename "$exe").$i.log"
    GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX=$(( (i - 1) % shards )) \
      timeout 1800 "$exe" --gtest_filter="$filter" --gtest_repeat="$reps" >"$log" 2>&1 &
    pids+=("$!:$log")
  done
done

failed=0
for entry in "${pids[@]}"; do
  pid="${entry%%:*}"
  log="${entry#*:}"
  wait "$pid"
  rc=$?
  if [ "$rc" -eq 0 ]; then
    rm -f "$log"
  else
    failed=$((failed + 1))
    if [ "$rc" -eq 124 ]; then
      # timeout's code: the process hung; the last test it started is the one.
      echo "stress: hung: $log ($(grep -E '^\[ RUN      \]' "$log" | tail -1))"
    else
      echo "stress: failed: $log"
    fi
    grep -E '^\[  FAILED  \]|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error' "$log" | sort -u | head -5
  fi
done
total=${#pids[@]}
sharding=""
[ "$shards" -gt 1 ] && sharding=", $shards shards"
echo "stress: $((total - failed)) of $total processes passed ($reps repetitions each$sharding, filter '$filter')"
[ "$failed" -eq 0 ]
