#!/usr/bin/env bash
# A library window opened by a command, as a user meets it: on a virtual
# display of its own with a window manager, the window must come up drawn
# with its page tree filled (the device's capabilities are read by then, so
# the window takes a close), and a click on the close button of its title
# bar must end the command, by itself, with 0.
#
# With --every-page, every item of the page tree is visited in turn by the
# keys a user presses before the close, each page drawn before the next key:
# no page may leave the window unanswered. Each page's picture is left in
# <picture>.pages/, numbered in the tree's order.
#
# Usage: ClosedByItsButton.sh [--every-page] <picture.png> <command...>
# The window's picture, as it was when last looked at, is left at the path
# given. Nothing is timed but a hang: the test gives up when a step has not
# come 60 s after the one before (the start, each page of a walk, the close).
set -euo pipefail

every_page=
if [ "$1" = --every-page ]; then
    every_page=1
    shift
fi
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

# The tree as a walk sees it: the selected item's band, the lines below it
# and digests of the item and the tree (PageTreeShown.py --selection).
band_left='' band_right='' selected_top='' selected_bottom='' below='' item='' tree=''
LookAtTree() {
    xwd -silent -id "$window" >"$work/window.xwd" 2>/dev/null &&
        python3 "$here/PageTreeShown.py" --selection "$work/window.xwd" "$picture" >"$work/state.txt" &&
        read -r band_left selected_top band_right selected_bottom below item tree <"$work/state.txt"
}
# A key for the tree: a page may take the focus when it is shown, so the
# selected item is clicked first (that changes nothing), and the pointer
# leaves the window so that no row under it is highlighted.
PressInTree() {
    xdotool mousemove --window "$window" "$(((band_left + band_right) / 2))" \
        "$(((selected_top + selected_bottom) / 2))" click 1 \
        mousemove 0 0 key "$1"
}
# Presses the key and waits until the tree shows another item selected (on
# another row, or the tree scrolled under it) and stays so for two looks in
# a row: the tree fits its column to the names and may take a scroll bar a
# moment later, and the next click must meet the tree as it stands. The
# page the tree selected is shown by then, in the handler of the key itself.
StepInTree() {
    local before="$selected_top $item" seen=
    PressInTree "$1"
    until LookAtTree && [ "$selected_top $item" != "$before" ] && [ "$tree" = "$seen" ]; do
        HostEnded && Fail "the command ended during the walk through its pages"
        Guard "the window does not answer $1 on page $pages ($2): $(cat "$work/state.txt" 2>/dev/null)"
        [ "$selected_top $item" != "$before" ] && seen=$tree
        sleep 0.2
    done
    deadline=$((SECONDS + 60))
}
if [ -n "$every_page" ]; then
    seen=
    until LookAtTree && [ "$tree" = "$seen" ]; do
        Guard "no item of the page tree is selected: $(cat "$work/state.txt" 2>/dev/null)"
        seen=$tree
        sleep 0.2
    done
    # Each page's picture as the walk left it, the last one where it hangs.
    pictures=${picture%.png}.pages
    rm -rf "$pictures"
    mkdir -p "$pictures"
    pages=1
    first=$item
    # The last item: End reaches the last row, a group whose first page it
    # selects and opens, and then the last page of that group.
    while [ "$below" -gt 0 ]; do
        StepInTree End "looking for the last"
    done
    last=$item
    if [ "$item" != "$first" ]; then
        StepInTree Home "going back to the first"
    fi
    # A group's heading selects its first page, so each Down shows the next.
    while [ "$item" != "$last" ] || [ "$below" -gt 0 ]; do
        cp "$picture" "$pictures/$(printf %02d "$pages").png"
        pages=$((pages + 1))
        StepInTree Down "after $((pages - 1)) drawn"
    done
    cp "$picture" "$pictures/$(printf %02d "$pages").png"
    echo "walked: $pages pages of the tree drawn in turn"
fi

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
