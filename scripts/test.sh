#!/usr/bin/env bash
# Installs what is missing, checks the format of every C and C++ file and
# that the translation catalogues hold every translatable text, builds the
# tests with AddressSanitizer and UndefinedBehaviorSanitizer (warnings are
# errors there), compiles every
# header on its own, and runs every test. The benchmarks are built too, so
# they keep compiling, but not run here. Beside the build, the capability
# reader's fuzz target (a clang build of its own) runs KELO_FUZZ_RUNS
# (36,000) inputs, about a minute of one core.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

# The format of every C and C++ file (scripts/formatcheck.sh) and the
# translation catalogues (every translatable text of the sources stands in
# its catalogue; scripts/translations.sh adds what is missing); a fault
# there fails the run at its end, after the tests.
format_failed=0
"$root/scripts/formatcheck.sh" || format_failed=1
translations_failed=0
"$root/scripts/translations.sh" --check || translations_failed=1

build="${KELO_TEST_BUILD_DIR:-$root/build/test}"
jobs="${KELO_JOBS:-$(nproc)}"
# A cold sanitized build with its fuzz build takes about 6 GB, and the
# compiler cache grows beside it. When the disk fills, the compiler's and
# the archiver's own messages hide the cause among the build's output: say
# it plainly first, and stop before hours of work end the same way.
mkdir -p "$build"
free_kb=$(df -Pk "$build" | awk 'NR == 2 { print $4 }')
need_kb=$(( ${KELO_TEST_MIN_FREE_GB:-6} * 1024 * 1024 ))
if [ -n "$free_kb" ] && [ ! -f "$build/build.ninja" ] && [ "$free_kb" -lt "$need_kb" ]; then
  echo "test.sh: only $((free_kb / 1024 / 1024)) GB free under $build; a build from scratch needs about ${KELO_TEST_MIN_FREE_GB:-6} GB (set KELO_TEST_MIN_FREE_GB to change the bound)." >&2
  exit 1
fi
# Line tables are all the sanitizer reports need (KELO_DEBUG_INFO=full for
# a build to step through).
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DKELO_SANITIZE=ON -DKELO_TESTS=ON -DKELO_BENCH=ON \
  -DKELO_DEBUG_INFO="${KELO_DEBUG_INFO:-lines}"
# The capability reader's fuzz target, a clang build of its own, is built
# and run beside the sanitized build: run alone after it, the fuzzer kept
# one core busy for its minute and left the other idle. It runs a number of
# inputs rather than for a time, so that sharing the cores costs it none of
# its work. New inputs the fuzzer finds go to a scratch corpus; the
# committed one is only read. A failing input is left as
# build/fuzz/crash-* (or leak-*, timeout-*): add it to fuzz/corpus, where
# the tests replay it. Its output follows the header check's.
fuzz_build="${KELO_FUZZ_BUILD_DIR:-$root/build/fuzz}"
mkdir -p "$fuzz_build"
fuzz_log="$fuzz_build/fuzz.log"
# The main build sizes its pool of unity batches (cmake/KeloTargets.cmake)
# from the memory present, which it cannot share with another build: the
# fuzz build's batches take two jobs at most beside it, which is all two
# cores gave it anyway.
fuzz_jobs=$(( jobs < 2 ? jobs : 2 ))
(
  set -e
  cmake -S "$root/fuzz" -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$fuzz_build" -j "$fuzz_jobs"
  mkdir -p "$fuzz_build/corpus"
  exec "$fuzz_build/capability_fuzz" -runs="${KELO_FUZZ_RUNS:-36000}" -max_len=65536 -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$fuzz_build/" \
    "$fuzz_build/corpus" "$root/fuzz/corpus"
) >"$fuzz_log" 2>&1 &
fuzz_pid=$!
# A build that fails ends the run at once: the fuzzer goes with it.
trap 'kill "$fuzz_pid" 2>/dev/null || true' EXIT
cmake --build "$build" -j "$jobs"

# Every header compiles on its own (cmake/KeloHeaderCheck.cmake): those the
# change reaches, or all with KELO_HEADER_CHECK=all (scripts/headercheck.sh);
# every failing one is named, and the run fails at its end, after the tests.
header_failed=0
"$root/scripts/headercheck.sh" "$build" || header_failed=1

fuzz_rc=0
wait "$fuzz_pid" || fuzz_rc=$?
trap - EXIT
cat "$fuzz_log"
if [ "$fuzz_rc" -ne 0 ]; then
  echo "test.sh: the fuzz build or the fuzzer failed (its output above; a failing input is left in $fuzz_build)." >&2
  exit "$fuzz_rc"
fi

# The tests come last, so that their summary closes the output. A test
# process waits for part of its life (its files synced to disk, its threads
# handing work to each other, a look at a library thread's work every few
# milliseconds), and with as many processes as cores the cores stood idle a
# fifth of the time; with one more, still a tenth once the waits stopped
# spinning: two processes more than cores keep them busy, unless
# KELO_TEST_JOBS says otherwise.
test_jobs="${KELO_TEST_JOBS:-$((jobs + 2))}"
rm -rf "$build/testtmp"
mkdir -p "$build/testtmp"
# ctest starts the longest tests first when it knows how long each took; a
# fresh build knows none and runs them in their listed order, so that on two
# cores a test of a minute listed near the end keeps one core busy alone at
# the end. Times of an earlier whole run (tests/ctest-costs.txt, in ctest's
# own format) stand in until this build has its own.
costs="$build/Testing/Temporary/CTestCostData.txt"
if [ ! -s "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp "$root/tests/ctest-costs.txt" "$costs"
fi
cd "$build"
set +e
ctest --output-on-failure -j "$test_jobs" --timeout 300 2>&1 | tee "$build/ctest.log"
rc=${PIPESTATUS[0]}
set -e
# One plain closing line, whatever ctest prints after its own summary.
total=$(sed -nE 's/.*tests failed out of ([0-9]+).*/\1/p' "$build/ctest.log" | tail -1)
failed=$(sed -nE 's/.* ([0-9]+) tests failed out of.*/\1/p' "$build/ctest.log" | tail -1)
skipped=$(grep -c '(Skipped)$' "$build/ctest.log" || true)
if [ -n "$total" ] && [ -n "$failed" ]; then
  echo "ctest: $((total - failed - skipped)) passed, $failed failed, $skipped skipped"
fi
if [ "$header_failed" -ne 0 ]; then
  echo "test.sh: the header check failed (scripts/headercheck.sh above: the FAILED lines, or the headers it names)." >&2
  [ "$rc" -ne 0 ] || rc=1
fi
if [ "$format_failed" -ne 0 ]; then
  echo "test.sh: files are not formatted (listed before the build)." >&2
  [ "$rc" -ne 0 ] || rc=1
fi
if [ "$translations_failed" -ne 0 ]; then
  echo "test.sh: translatable texts are missing from their catalogues (listed before the build; scripts/translations.sh adds them)." >&2
  [ "$rc" -ne 0 ] || rc=1
fi
exit "$rc"
