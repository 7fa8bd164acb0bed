# shellcheck shell=bash
# Sourced by the host checks that need a display of their own.
#
# OpenCheckWork <name>: makes the check's work folder "work" and an empty
# "groups"; when the check exits, every process group in "groups" is killed
# and waited for, and the folder removed.
#
# StartVirtualDisplay <work folder>: starts a virtual display server in a
# process group of its own, adds that group to the caller's "groups" (which
# its exit trap kills), waits for the server through the caller's Guard, and
# exports DISPLAY. The server's output goes to <work folder>/xvfb.log.
#
# StartWindowManager <work folder>: starts the window manager on that
# display in a process group of its own (added to "groups") and waits until
# it has taken the display; its output goes to <work folder>/wm.log. The
# caller's Fail is called when it ends before, its Guard while it waits.
#
# The server picks a free display itself and names it once it takes
# connections, so parallel runs never race for one. It never resets: by
# default it starts afresh each time its last client leaves, and drops every
# client still connecting then. The checks poll the display with short-lived
# tools while the window manager connects, so a poll that ended at the wrong
# moment took the window manager with it, on a busy machine now and then.
OpenCheckWork() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    groups=()
    trap CloseCheckWork EXIT
}
CloseCheckWork() {
    for group in "${groups[@]}"; do
        kill -- "-$group" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}

StartVirtualDisplay() {
    local work=$1
    setsid Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    groups+=("$!")
    # The number is written before its line's end, so the line is waited for.
    until [ "$(wc -l 2>/dev/null <"$work/display" || echo 0)" -ge 1 ]; do
        Guard "the virtual display does not start"
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
}

StartWindowManager() {
    local work=$1 wm
    setsid openbox >"$work/wm.log" 2>&1 &
    wm=$!
    groups+=("$wm")
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        kill -0 "$wm" 2>/dev/null || Fail "the window manager ended before it took the display"
        Guard "the window manager does not start"
        sleep 0.1
    done
}
