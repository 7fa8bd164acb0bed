#!/bin/sh
# Runs a program of the build's program folder from a folder of its own, so
# that what it and the library write beside the executable (settings,
# capability cache, logs) never lands in the shared folder that every test
# process copies its start state from.
#
# Usage: RunInOwnFolder.sh <program> [arguments...]. The folder's plain files
# are copied, its programs, libraries and folders linked, the program itself
# copied (its own folder is where the executable lies, links resolved), and
# "../Resources" linked beside it as in the build tree. Removed afterwards.
set -eu
program=$1
shift
# Under the sanitized test build, the leaks that system libraries make and
# never free are passed over (tests/lsan.supp). Those libraries keep no frame
# pointers, so each allocation's stack is taken by a full unwind, which
# reaches the frames that name them (it doubles the host's time); options
# the caller gives come after ours, so theirs win.
here=$(cd "$(dirname "$0")" && pwd)
LSAN_OPTIONS="suppressions=$here/../lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS ASAN_OPTIONS
shipped=$(cd "$(dirname "$program")" && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/kelo-own-folder.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir "$root/bin"
for entry in "$shipped"/* "$shipped"/.[!.]*; do
    [ -e "$entry" ] || continue
    name=$(basename "$entry")
    case "$name" in
        # What an earlier run wrote beside the executable is not offered.
        Abilities|ChannelPicture|File|Log|log|PictureCache|DerUze.db) continue ;;
    esac
    if [ -f "$entry" ] && [ ! -x "$entry" ]; then
        cp "$entry" "$root/bin/$name"
    else
        ln -s "$entry" "$root/bin/$name"
    fi
done
rm -f "$root/bin/$(basename "$program")"
cp "$program" "$root/bin/"
if [ -d "$shipped/../Resources" ]; then
    ln -s "$shipped/../Resources" "$root/Resources"
fi
status=0
"$root/bin/$(basename "$program")" "$@" || status=$?
exit "$status"
