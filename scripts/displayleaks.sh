# shellcheck shell=bash
# Sourced by everything that draws the program's or the library's windows on
# a display (screens.sh, widgetsheet.sh, tests/host/RunInOwnFolder.sh): the
# leak check as the test runs have it, with what the display adds.
#   display_leak_check <executable>
# exports the sanitizer options and sets the array display_run, the command
# prefix that runs the executable (and the processes it starts) on the
# display. Options the caller exported come after ours, so theirs win. An
# executable built without the sanitizer is checked for nothing and run as
# it is. Returns 1, saying which, when a library that must be preloaded is
# not at its path; KELO_GL_DRIVER names the software GL driver where it lies
# elsewhere.
#
# Qt loads Mesa's software driver for the video windows' GL surfaces, and the
# driver keeps a one-time set-up that only its own globals point to. Mesa
# unloads the driver before the check runs, so that set-up then looks leaked,
# under a stack with no module to name it by. Preloaded, the driver stays
# mapped to the process's end and the check finds the set-up still held; the
# sanitizer's runtime has to come first among preloaded libraries. Without
# the preload every picture that made a GL surface would fail on that
# nameless leak, so a missing library stops the run instead.
#
# Each allocation's stack is taken by the quick unwind: the driver's shader
# compiler registers unwind tables, and the first full unwind after that
# makes the unwinder allocate under its own lock, whose allocation then
# unwinds again and waits on that lock for good: a window froze at its first
# page with a live picture.
# tests/lsan.supp names its entries by frames that this unwind reaches.
display_leak_check() {
  local list
  list="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/lsan.supp"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$list:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  display_run=(env)
  local runtime driver
  runtime="$(ldd "$1" | awk '/libasan\.so/ { print ($3 == "not" ? $1 " (not found)" : $3) }')"
  if [ -z "$runtime" ]; then
    return 0
  fi
  driver="${KELO_GL_DRIVER:-/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so}"
  if [ ! -f "$runtime" ]; then
    echo "displayleaks.sh: the sanitizer runtime $runtime that $1 needs is missing;" \
      "it must be preloaded for the leak check" >&2
    return 1
  fi
  if [ ! -f "$driver" ]; then
    echo "displayleaks.sh: the software GL driver is missing at $driver; it must be preloaded" \
      "for the leak check (scripts/deps.sh installs it with libgl1-mesa-dri; KELO_GL_DRIVER names another path)" >&2
    return 1
  fi
  display_run=(env "LD_PRELOAD=$runtime $driver")
}
