# Sourced by the scripts that draw the program's windows under a virtual
# display (screens.sh, widgetsheet.sh): the leak check as the test runs have
# it, with what the display adds.
#   display_leak_check <sanitized executable>
# exports the sanitizer options and sets the array display_run, the command
# prefix that runs a drawing tool (and the processes it starts) on the display.
#
# Qt loads Mesa's software driver for the video windows' GL surfaces, and the
# driver keeps a one-time set-up that only its own globals point to. Mesa
# unloads the driver before the check runs, so that set-up then looks leaked,
# under a stack with no module to name it by. Preloaded, the driver stays
# mapped to the process's end and the check finds the set-up still held; the
# sanitizer's runtime has to come first among preloaded libraries.
display_leak_check() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  display_run=(env)
  local runtime driver
  runtime="$(ldd "$1" | awk '/libasan\.so/ { print $3 }')"
  driver="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
  if [ -n "$runtime" ] && [ -f "$driver" ]; then
    display_run=(env "LD_PRELOAD=$runtime $driver")
  fi
}
