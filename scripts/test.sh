#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. The benchmarks are built
# too, so they keep compiling, but not run here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

build="${KELO_TEST_BUILD_DIR:-$root/build/test}"
jobs="${KELO_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DKELO_SANITIZE=ON -DKELO_TESTS=ON -DKELO_BENCH=ON
cmake --build "$build" -j "$jobs"
rm -rf "$build/testtmp"
mkdir -p "$build/testtmp"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 300
