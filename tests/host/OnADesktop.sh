#!/usr/bin/env bash
# Runs a command as on a user's desktop: on a virtual display of its own
# with a window manager, which frames and places the windows, and the
# toolkit's X11 platform. For what the offscreen platform cannot show: where
# a window stands once the window manager has placed it.
#
# Usage: OnADesktop.sh <command...>. Ends with the command's status. Its
# leaks are checked as every run that draws on a display checks them
# (scripts/displayleaks.sh). Only the start is timed, against a hang: the
# display and the window manager must be up 60 s after the start.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xprop xwininfo setsid; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAILED: $tool is missing; scripts/deps.sh installs it"
        exit 1
    fi
done

# shellcheck source=VirtualDisplay.sh
. "$here/VirtualDisplay.sh"
# shellcheck source=../../scripts/displayleaks.sh
. "$here/../../scripts/displayleaks.sh"
display_leak_check "$1" || exit 1
OpenCheckWork kelo-desktop

deadline=$((SECONDS + 60))
Fail() {
    echo "FAILED: $1"
    for log in xvfb wm; do
        if [ -s "$work/$log.log" ]; then
            echo "--- $log:"
            cat "$work/$log.log"
        fi
    done
    exit 1
}
Guard() {
    if [ "$SECONDS" -ge "$deadline" ]; then
        Fail "hangs: $1"
    fi
}

StartVirtualDisplay "$work"
StartWindowManager "$work"
export QT_QPA_PLATFORM=xcb
status=0
"${display_run[@]}" "$@" || status=$?
exit "$status"
