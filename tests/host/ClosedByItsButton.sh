#!/usr/bin/env bash
# A library window opened by a command, as a user meets it: on a virtual
# display of its own with a window manager, the window must come up drawn
# with its page tree filled (the device's capabilities are read by then, so
# the window takes a close), and a click on the close button of its title
# bar must end the command, by itself, with 0.
#
# Usage: ClosedByItsButton.sh <picture.png> <command...>
# The window's picture, as it was when last looked at, is left at the path
# given. Nothing is timed but a hang: the test gives up 60 s after its start.
set -euo pipefail

picture=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xwd xwininfo xprop python3 setsid; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAILED: $tool is missing; scripts/deps.sh installs it"
        exit 1
    fi
done
mkdir -p "$(dirname "$picture")"
rm -f "$picture"

# shellcheck source=VirtualDisplay.sh
. "$here/VirtualDisplay.sh"
OpenCheckWork kelo-close-button
host=

deadline=$((SECONDS + 60))
Fail() {
    echo "FAILED: $1"
    # What the display server and the window manager said, for a start that
    # never came.
    for log in xvfb wm host; do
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
HostEnded() {
    [ -n "$host" ] && ! kill -0 "$host" 2>/dev/null
}

StartVirtualDisplay "$work"
export QT_QPA_PLATFORM=xcb

# The title bar and its close button are the window manager's.
setsid openbox >"$work/wm.log" 2>&1 &
wm=$!
groups+=("$wm")
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    kill -0 "$wm" 2>/dev/null || Fail "the window manager ended before it took the display"
    Guard "the window manager does not start"
    sleep 0.1
done

setsid "$@" >"$work/host.log" 2>&1 &
host=$!
groups+=("$host")

# The library's own application names its windows' class after itself.
window=
until [ -n "$window" ]; do
    HostEnded && Fail "the command ended before its window was shown"
    Guard "no window is shown"
    sleep 0.1
    window=$(xdotool search --onlyvisible --class '^Ostrelle\.dll$' 2>/dev/null | head -n 1 || true)
done

until xwd -silent -id "$window" >"$work/window.xwd" 2>/dev/null &&
    python3 "$here/PageTreeShown.py" "$work/window.xwd" "$picture" >"$work/tree.txt"; do
    HostEnded && Fail "the command ended before its window was drawn"
    Guard "the window is not drawn with its page tree: $(cat "$work/tree.txt" 2>/dev/null)"
    sleep 0.2
done
echo "drawn: $(cat "$work/tree.txt")"

# The close button stands at the right end of the title bar, as high as the
# bar above the window; its place is taken anew at every press.
PressClose() {
    local geometry extents left right top bottom x y width
    geometry=$(xwininfo -id "$window" 2>/dev/null) || return 0
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
    width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p') || return 0
    IFS=', ' read -r left right top bottom <<<"$extents"
    [ -n "$x" ] && [ -n "$width" ] && [ -n "${top:-}" ] || return 0
    xdotool mousemove --sync "$((x + width + right - 2 - top / 2))" "$((y - top / 2))" click 1 || true
}

PressClose
presses=1
pressed=$SECONDS
until HostEnded; do
    Guard "the command did not end after its window's close button was pressed"
    # The tree is filled the moment the capabilities are read, a hair before
    # the window counts them as read; a close pressed in between is ignored,
    # and a user presses again.
    if [ $((SECONDS - pressed)) -ge 2 ]; then
        PressClose
        presses=$((presses + 1))
        pressed=$SECONDS
    fi
    sleep 0.1
done
status=0
wait "$host" || status=$?
host=
if [ "$status" -ne 0 ]; then
    Fail "the command ended with $status after its window's close button was pressed"
fi
echo "closed by its button (pressed $presses times); the command ended with 0"
