#!/usr/bin/env bash
# Checks the format (.clang-format) of every tracked C and C++ file, and of
# new ones not yet added: a merge of a branch made before a file was
# formatted cannot bring its old layout back unnoticed. A table laid out by
# hand stays between "// clang-format off" and "// clang-format on".
# `clang-format -i FILE` formats one. Exits 1 when a file is not formatted,
# naming it. KELO_FORMAT_JOBS sets how many files are checked at once
# (the cores by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "formatcheck.sh: not a git checkout, no list of files to check" >&2
  exit 0
fi
# Files deleted in the work tree but still in the index are not there to
# check.
mapfile -t files < <(
  { git ls-files --cached -- '*.cpp' '*.h' '*.c'
    git ls-files --others --exclude-standard -- '*.cpp' '*.h' '*.c'; } | sort -u |
    while IFS= read -r file; do [ -f "$file" ] && printf '%s\n' "$file"; done)
jobs="${KELO_FORMAT_JOBS:-$(nproc)}"
# One clang-format process per batch, batches in parallel: its start costs
# more than checking a file does. It names each file it would change in its
# warnings; a batch it could not check at all (a file it cannot read, a
# broken .clang-format) counts whole as unformatted, so no failure passes
# unseen. The names are sorted so the report is stable.
mapfile -t unformatted < <(
  printf '%s\0' "${files[@]}" |
    xargs -0 -r -n 64 -P "$jobs" sh -c \
      'out=$(clang-format --dry-run "$@" 2>&1 >/dev/null) || { printf "%s\n" "$@"; exit 0; }
       printf "%s\n" "$out" | sed -n "s/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: warning: code should be clang-formatted.*/\1/p"' sh |
    sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "formatcheck.sh: not formatted (clang-format -i FILE, from $root):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "formatcheck.sh: the ${#files[@]} C and C++ files are formatted"
