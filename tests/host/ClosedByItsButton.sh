#!/usr/bin/env bash
# A library window opened by a command, as a user meets it: on a virtual
# display of its own with a window manager, the window must come up drawn
# with its page tree filled (the device's capabilities are read by then, so
# the window takes a close), and a click on the close button of its title
# bar must end the command, by itself, with 0.
#
# With --every-page <pages>, every item of the page tree is visited in turn
# by the keys a user presses before the close, each page drawn before the
# next key: no page may leave the window unanswered. The tree must hold the
# pages given, no fewer and no more: the walk's own count proves nothing, as
# a step that ends early or passes over a group still counts what it saw.
# Each page's picture is left in <picture>.pages/, numbered in the tree's
# order.
#
# Usage: ClosedByItsButton.sh [--every-page <pages>] <picture.png> <command...>
# The window's picture, as it was when last looked at, is left at the path
# given. Nothing is timed but a hang: the test gives up when a step has not
# come 60 s after the one before (the start, each page of a walk, the close).
set -euo pipefail

every_page=
if [ "$1" = --every-page ]; then
    every_page=${2:-}
    if ! [[ "$every_page" =~ ^[1-9][0-9]*$ ]]; then
        echo "FAILED: --every-page takes the number of pages the window's tree holds"
        exit 2
    fi
    shift 2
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
StartWindowManager "$work"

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

# The tree as a walk sees it: the selected item's band and digests of the
# band and of the tree around it (PageTreeShown.py --selection; the walk,
# which knows its count, needs none of the lines below the band). The last
# look's picture is at the path given, the one before it beside it, so that
# a step that hangs can leave both.
band_left='' band_right='' selected_top='' selected_bottom='' band='' tree=''
LookAtTree() {
    band_left='' band_right='' selected_top='' selected_bottom='' band='' tree=''
    if ! xwd -silent -id "$window" >"$work/window.xwd" 2>/dev/null; then
        echo "no picture: the window cannot be read" >"$work/state.txt"
        return 1
    fi
    if [ -e "$picture" ]; then
        cp -f "$picture" "$work/earlier.png"
    fi
    python3 "$here/PageTreeShown.py" --selection "$work/window.xwd" "$picture" >"$work/state.txt" &&
        read -r band_left selected_top band_right selected_bottom _ band tree <"$work/state.txt"
}
# Where the selection stands: the band's rows and the tree around them. The
# band's own pixels are left out, as its shade tells the focus, not the
# item: a look may meet the band of one item drawn flat or framed, as the
# tree had the focus in its active window when it was last painted or not.
Place() {
    echo "$selected_top $selected_bottom $tree"
}
State() {
    if [ -n "$tree" ]; then
        echo "the band at $selected_top-$selected_bottom (band $band, tree around it $tree)"
    else
        cat "$work/state.txt"
    fi
}
# What a key is judged against, from the look before it to the step's end:
# the selection's place and its state, and the picture.
before='' before_state=''
BeforeKey() {
    before=$(Place)
    before_state=$(State)
    cp "$picture" "$work/before.png"
}
StepDone() {
    before='' before_state=''
    deadline=$((SECONDS + 60))
}
# A step that hangs after a key leaves the picture before the key and the
# last two looks after it among the pages' pictures, and tells both states.
HangsAfterKey() {
    local what=$1 name
    name=$(printf %02d "$pages")
    cp "$work/before.png" "$pictures/$name.before.png"
    if [ -e "$work/earlier.png" ]; then
        cp "$work/earlier.png" "$pictures/$name.after-1.png"
    fi
    if [ -e "$picture" ]; then
        cp "$picture" "$pictures/$name.after-2.png"
    fi
    Fail "hangs: $what: before the key $before_state; seen $(State) (pictures in $pictures/$name.*.png)"
}
# Looks until two looks in a row see the tree alike and, given the place
# before a key, with the selection in another place: the tree fits its
# column to the names and may take a scroll bar a moment after a page is
# shown, and the next click must meet the tree as it stands. At the bound,
# a window whose last look shows the selection where it stood before the
# key found the tree's end; any other picture fails the step as a hang.
LookUntilSteady() {
    local what=$1 other=${2:-} seen=''
    until LookAtTree && [ "$(Place)" = "$seen" ] && { [ -z "$other" ] || [ "$(Place)" != "$other" ]; }; do
        HostEnded && Fail "the command ended during the walk through its pages"
        if [ "$SECONDS" -ge "$deadline" ]; then
            if [ -n "$other" ] && [ -n "$tree" ] && [ "$(Place)" = "$other" ]; then
                Fail "$what changed nothing: the tree shows $pages pages, $every_page expected"
            fi
            if [ -n "$before" ]; then
                HangsAfterKey "$what"
            fi
            Fail "hangs: $what: $(State)"
        fi
        seen=''
        if [ -n "$tree" ]; then
            seen=$(Place)
        fi
        sleep 0.2
    done
}
# A page may take the focus when it is shown: before each key the selected
# item is clicked (that changes nothing) so that the key goes to the tree.
# The pointer then leaves the window so that no row under it is
# highlighted.
FocusTree() {
    xdotool mousemove --window "$window" "$(((band_left + band_right) / 2))" \
        "$(((selected_top + selected_bottom) / 2))" click 1 mousemove 0 0
    LookUntilSteady "the tree does not take the focus on page $pages"
}
if [ -n "$every_page" ]; then
    LookUntilSteady "no item of the page tree is selected"
    # Each page's picture as the walk left it, the last one where it hangs.
    pictures=${picture%.png}.pages
    rm -rf "$pictures"
    mkdir -p "$pictures"
    # The window opens on its first page. A group's heading selects its
    # first page, so each Down must show the next page, on another row or
    # with the tree scrolled under it: a Down that leaves the band as it was
    # found the tree's end before the count. The page the tree selected is
    # shown by then, in the handler of the key itself.
    pages=1
    while [ "$pages" -lt "$every_page" ]; do
        cp "$picture" "$pictures/$(printf %02d "$pages").png"
        FocusTree
        BeforeKey
        xdotool key Down
        LookUntilSteady "Down on page $pages" "$before"
        pages=$((pages + 1))
        StepDone
    done
    cp "$picture" "$pictures/$(printf %02d "$pages").png"
    # The last page: one more Down finds nothing below it.
    FocusTree
    BeforeKey
    xdotool key Down
    LookUntilSteady "the window does not answer Down on its last page"
    if [ "$(Place)" != "$before" ]; then
        cp "$picture" "$pictures/$(printf %02d "$((pages + 1))").png"
        Fail "Down on page $pages selected another: the tree shows more than $pages pages, $every_page expected"
    fi
    StepDone
    echo "walked: $pages pages of the tree drawn in turn, as many as expected"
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
