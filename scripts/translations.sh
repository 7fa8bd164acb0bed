#!/usr/bin/env bash
# Rewrites the program's and the library's translation catalogues
# (resources/translations/) from their sources with lupdate: every
# translatable text of the sources stands in its catalogue afterwards, the
# translations of texts still used are kept and those of vanished texts go.
# The result depends on the sources and the old translations alone, so it is
# safe to run again after a merge. `scripts/translations.sh --check` changes
# nothing and names every text a catalogue lacks, with its file and line
# (scripts/test.sh runs it). Details: scripts/translations.py.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 "$root/scripts/translations.py" --root "$root" "$@"
