#!/usr/bin/env bash
# Runs a program of the build's program folder from a folder of its own, so
# that what it and the library write beside the executable (settings,
# capability cache, logs) never lands in the shared folder that every test
# process copies its start state from.
#
# Usage: RunInOwnFolder.sh <program> [arguments...]. The folder's plain files
# are copied, its programs, libraries and folders linked, the program itself
# copied (its own folder is where the executable lies, links resolved), and
# "../Resources" linked beside it as in the build tree. Removed afterwards.
set -euo pipefail
program=$1
shift
# Under the sanitized test build the program's leaks are checked as every
# run that draws on a display checks them (scripts/displayleaks.sh): the
# leaks that system libraries make and never free are passed over
# (tests/lsan.supp), any other ends the command with 1.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/displayleaks.sh
. "$here/../../scripts/displayleaks.sh"
display_leak_check "$program" || exit 1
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
"${display_run[@]}" "$root/bin/$(basename "$program")" "$@" || status=$?
exit "$status"
