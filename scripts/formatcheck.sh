#!/usr/bin/env bash
# Checks the format (.clang-format) of the C and C++ files changed since the
# branch left main (or the base given as the first argument, or
# KELO_FORMAT_BASE), on main itself of those the last commit changed, and of
# new files not yet added. Only those: the files no change touched keep the
# layout they have until one does, and then the whole file is formatted
# (clang-format -i FILE). A table laid out by hand stays between
# "// clang-format off" and "// clang-format on". Exits 1 when a file is not
# formatted, naming it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "formatcheck.sh: not a git checkout, nothing to compare" >&2
  exit 0
fi
head=$(git rev-parse HEAD)
base=$(git merge-base HEAD "${1:-${KELO_FORMAT_BASE:-main}}" 2>/dev/null || true)
if [ -z "$base" ] || [ "$base" = "$head" ]; then
  base=$(git rev-parse --verify -q HEAD~1 || true)
fi
mapfile -t changed < <(
  { if [ -n "$base" ]; then git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h' '*.c'; fi
    git ls-files --others --exclude-standard -- '*.cpp' '*.h' '*.c'; } | sort -u)
unformatted=()
for file in "${changed[@]}"; do
  if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "formatcheck.sh: not formatted (clang-format -i FILE, from $root):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "formatcheck.sh: the ${#changed[@]} changed C and C++ files are formatted"
