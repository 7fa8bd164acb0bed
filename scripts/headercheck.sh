#!/usr/bin/env bash
# Compiles headers on their own (kelo_header_check, cmake/KeloHeaderCheck.cmake)
# in the configured build given as the first argument (build/test by default).
#
# By default only the headers the change can reach: those whose own text or
# whose includes, followed through the tree, name a file changed since the
# branch left main (on main itself: by its last commit), as
# scripts/formatcheck.sh finds them, or not yet added. With no base to
# compare with it checks every header, and so does KELO_HEADER_CHECK=all:
# run it so after changing the check itself or the flags every target
# builds with, which no header's includes show. Every header costs
# about a second of compilation, nearly all of it reading Qt's headers:
# some 1,900 of them are half an hour of processor time, a quarter of an
# hour on two cores, too much for every run; the compiler cache keeps the
# ones whose headers did not change.
#
# It fails, naming them, when a header does not compile alone, when a header
# of the tree belongs to no check (headercheck/unchecked.txt), or when the
# build has no header check at all. Prints how many headers it checked.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KELO_TEST_BUILD_DIR:-$root/build/test}}"
jobs="${KELO_JOBS:-$(nproc)}"
check_dir="$build/headercheck"

if [ ! -f "$check_dir/unchecked.txt" ] || ! grep -q 'kelo_header_check' "$build/build.ninja" 2>/dev/null; then
  echo "headercheck.sh: $build has no header check; configure it first (cmake -S $root -B $build)" >&2
  exit 1
fi
if [ -s "$check_dir/unchecked.txt" ]; then
  echo "headercheck.sh: these headers belong to no target and no kelo_header_check_context folder:" >&2
  sed 's/^/  /' "$check_dir/unchecked.txt" >&2
  exit 1
fi

# Every unit: headercheck/<target>/<header>.cpp, whose object ninja names
# CMakeFiles/<target>_header_check.dir/headercheck/<target>/<header>.cpp.o.
mapfile -t units < <(cd "$check_dir" && find . -name '*.h.cpp' -printf '%P\n' | sort)
if [ ${#units[@]} -eq 0 ]; then
  echo "headercheck.sh: $check_dir lists no header to check" >&2
  exit 1
fi

mode="${KELO_HEADER_CHECK:-changed}"
base=""
if [ "$mode" != "all" ] && git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  head=$(git -C "$root" rev-parse HEAD)
  base=$(git -C "$root" merge-base HEAD "${KELO_FORMAT_BASE:-main}" 2>/dev/null || true)
  if [ -z "$base" ] || [ "$base" = "$head" ]; then
    base=$(git -C "$root" rev-parse --verify -q HEAD~1 || true)
  fi
fi
changed_file=$(mktemp)
trap 'rm -f "$changed_file"' EXIT
if [ -n "$base" ]; then
  { git -C "$root" diff --name-only "$base"; git -C "$root" ls-files --others --exclude-standard; } | sort -u >"$changed_file"
else
  mode=all
fi

selected=()
if [ "$mode" = "all" ]; then
  selected=("${units[@]}")
  reason="every header"
else
  # The headers whose include closure names a changed file, by file name: a
  # name two folders share reaches both, which only checks more.
  mapfile -t selected < <(cd "$root" && python3 - "$changed_file" "${units[@]}" <<'EOF'
import os, re, subprocess, sys
sys.setrecursionlimit(20000)
changed = [line.strip() for line in open(sys.argv[1]) if line.strip()]
units = sys.argv[2:]
include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
tracked = subprocess.run(['git', 'ls-files', '*.h', '*.hpp', '*.ui'], capture_output=True, text=True,
                         check=True).stdout.split()
tracked += [c for c in changed if c.endswith(('.h', '.hpp', '.ui')) and os.path.exists(c)]
by_name = {}
for path in tracked:
    by_name.setdefault(os.path.basename(path), set()).add(path)
def names_of(path):
    try:
        text = open(path, encoding='utf-8', errors='replace').read()
    except OSError:
        return set()
    names = set()
    for target in include.findall(text):
        name = os.path.basename(target)
        # A form's generated header comes from its .ui file.
        if name.startswith('ui_') and name.endswith('.h'):
            names.add(name[3:-2] + '.ui')
        names.add(name)
    return names
changed_names = {os.path.basename(c) for c in changed}
reached = {}
def reaches(path, stack=()):
    if path in reached:
        return reached[path]
    if path in stack:
        return False
    result = os.path.basename(path) in changed_names
    if not result:
        for name in names_of(path):
            if name in changed_names or any(reaches(p, stack + (path,)) for p in by_name.get(name, ())):
                result = True
                break
    reached[path] = result
    return result
for unit in units:
    header = unit.split('/', 1)[1][:-len('.cpp')]
    # A header the change removed keeps its check until the build is
    # configured again: there is nothing left to compile.
    if not os.path.exists(header):
        continue
    if reaches(header):
        print(unit)
EOF
  )
  reason="those that the files changed since $(git -C "$root" rev-parse --short "$base") reach ($(wc -l <"$changed_file") files; KELO_HEADER_CHECK=all for every header)"
fi

echo "headercheck.sh: ${#selected[@]} of ${#units[@]} header checks, $reason"
if [ ${#selected[@]} -eq 0 ]; then
  exit 0
fi
if [ "$mode" = "all" ]; then
  cmake --build "$build" -j "$jobs" --target kelo_header_check -- -k 0
else
  objects=()
  for unit in "${selected[@]}"; do
    objects+=("CMakeFiles/${unit%%/*}_header_check.dir/headercheck/$unit.o")
  done
  # ninja takes the objects themselves as targets.
  (cd "$build" && ninja -j "$jobs" -k 0 "${objects[@]}")
fi
