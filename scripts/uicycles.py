#!/usr/bin/env python3
"""Prints the include circles between the folders of src/ui or of the library.

Reads every quoted #include of the sources and headers below src/ui, resolves
it as the compiler does (beside the including file first, then below the
src/ui include root), and builds the graph of first-level folders: folder A
points to folder B when a file of A includes a file of B (files at the root of
src/ui form the folder "."). Every strongly connected group of two or more
folders is printed with one include line per edge. Exit status 1 when there
is a circle.

  scripts/uicycles.py [--files] [--window=FOLDER/CLASS ...] [src/ui]
  scripts/uicycles.py --library [--files] [--pages] [remoteconfig]
  --files    also print the circles of more than two classes (a class is its
             header and source together), within folders as across them
  --library  the library's tree with its include roots (LIBRARY_ROOTS); a
             page area (pages/network, ...) counts as a folder of its own
  --pages    with --library: print how many classes the circles of classes
             hold and how many of them are pages, and fail when any is
  --window   a window whose parts must not circle back to it: print whether
             the class stands in a circle of classes (two or more), and fail
             when it does; may be given more than once
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# The include roots of the library's objects (remoteconfig/CMakeLists.txt),
# below remoteconfig/, in the compiler's order.
LIBRARY_ROOTS = ('include', 'base', 'pagekit', 'frame', 'windowkit', 'capability', 'capability/device', 'access',
                 'alarmhost', 'pages', '.')
# Folders of the library holding pages (one folder per area below them).
PAGE_FOLDERS = ('pages', 'alarmhost')


def folder_of(rel, library=False):
    parts = rel.split('/')
    if len(parts) == 1:
        return '.'
    if library and parts[0] in PAGE_FOLDERS and len(parts) > 2:
        return parts[0] + '/' + parts[1]
    return parts[0]


def is_page(cls):
    parts = cls.split('/')
    return parts[0] in PAGE_FOLDERS and len(parts) > 2


def scan(root, roots=('.',)):
    files = {}
    for base, _dirs, names in os.walk(root):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                full = os.path.join(base, name)
                files[os.path.relpath(full, root)] = full
    edges = {}
    for rel, full in files.items():
        with open(full, encoding='utf-8', errors='replace') as f:
            text = f.read()
        here = os.path.dirname(rel)
        targets = set()
        for inc in INCLUDE.findall(text):
            cands = [os.path.normpath(os.path.join(here, inc))] + [os.path.normpath(os.path.join(r, inc)) for r in roots]
            for cand in cands:
                if cand in files:
                    if cand != rel:
                        targets.add(cand)
                    break
        edges[rel] = targets
    return edges


def strongly_connected(nodes, succ):
    # Tarjan, iterative, so deep include chains do not hit the recursion limit.
    index, low, on, stack, out, counter = {}, {}, set(), [], [], [0]
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(succ.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for nxt in it:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter[0]
                    counter[0] += 1
                    stack.append(nxt)
                    on.add(nxt)
                    work.append((nxt, iter(sorted(succ.get(nxt, ())))))
                    advanced = True
                    break
                if nxt in on:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    top = stack.pop()
                    on.discard(top)
                    group.append(top)
                    if top == node:
                        break
                out.append(sorted(group))
    return out


def main(argv):
    windows = [a.split('=', 1)[1] for a in argv if a.startswith('--window=')]
    show_files = '--files' in argv
    library = '--library' in argv
    pages = library and '--pages' in argv
    args = [a for a in argv if not a.startswith('--')]
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, '..', 'remoteconfig') if library else os.path.join(here, '..', 'src', 'ui')
    root = args[0] if args else default
    edges = scan(root, LIBRARY_ROOTS if library else ('.',))
    folder_succ, witness = {}, {}
    for src, targets in edges.items():
        for dst in targets:
            a, b = folder_of(src, library), folder_of(dst, library)
            if a != b:
                folder_succ.setdefault(a, set()).add(b)
                witness.setdefault((a, b), (src, dst))
    folders = {folder_of(f, library) for f in edges}
    circles = [g for g in strongly_connected(folders, folder_succ) if len(g) > 1]
    for group in circles:
        print('folder circle: ' + ' '.join(group))
        for a in group:
            for b in sorted(folder_succ.get(a, ())):
                if b in group:
                    src, dst = witness[(a, b)]
                    print(f'  {a} -> {b}: {src} includes {dst}')
    knotted_pages = []
    knotted_windows = []
    if show_files or pages or windows:
        classes = {}
        for src, targets in edges.items():
            a = os.path.splitext(src)[0]
            classes.setdefault(a, set()).update(os.path.splitext(d)[0] for d in targets)
            classes[a].discard(a)
        knotted = 0
        for window in windows:
            if window not in classes:
                print(f'window {window}: no such class')
                knotted_windows.append(window)
        for group in strongly_connected(set(classes), classes):
            for window in windows:
                if window in group and len(group) > 1:
                    knotted_windows.append(window)
                    print(f'window {window} in a class circle of {len(group)}: ' + ' '.join(group))
            if len(group) > 2:
                knotted += len(group)
                knotted_pages += [c for c in group if is_page(c)]
                if show_files:
                    print(f'class circle of {len(group)}: ' + ' '.join(group))
        if pages:
            print(f'{knotted} classes in circles of classes, {len(knotted_pages)} of them pages')
            for cls in sorted(knotted_pages):
                print(f'  page in a circle: {cls}')
    for window in windows:
        if window not in knotted_windows:
            print(f'window {window}: no class circle with its parts')
    if not circles:
        print(f'no circle between the {len(folders)} folders of {os.path.normpath(root)}')
    if knotted_windows:
        return 1
    if pages:
        return 1 if circles or knotted_pages else 0
    return 1 if circles else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
