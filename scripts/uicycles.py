#!/usr/bin/env python3
"""Prints the include circles between the folders of src/ui.

Reads every quoted #include of the sources and headers below src/ui, resolves
it as the compiler does (beside the including file first, then below the
src/ui include root), and builds the graph of first-level folders: folder A
points to folder B when a file of A includes a file of B (files at the root of
src/ui form the folder "."). Every strongly connected group of two or more
folders is printed with one include line per edge. Exit status 1 when there
is a circle.

  scripts/uicycles.py [--files] [src/ui]
  --files  also print the circles of more than two classes (a class is its
           header and source together), within folders as across them
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(rel):
    return rel.split('/', 1)[0] if '/' in rel else '.'


def scan(root):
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
            for cand in (os.path.normpath(os.path.join(here, inc)), os.path.normpath(inc)):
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
    show_files = '--files' in argv
    args = [a for a in argv if not a.startswith('--')]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src', 'ui')
    edges = scan(root)
    folder_succ, witness = {}, {}
    for src, targets in edges.items():
        for dst in targets:
            a, b = folder_of(src), folder_of(dst)
            if a != b:
                folder_succ.setdefault(a, set()).add(b)
                witness.setdefault((a, b), (src, dst))
    folders = {folder_of(f) for f in edges}
    circles = [g for g in strongly_connected(folders, folder_succ) if len(g) > 1]
    for group in circles:
        print('folder circle: ' + ' '.join(group))
        for a in group:
            for b in sorted(folder_succ.get(a, ())):
                if b in group:
                    src, dst = witness[(a, b)]
                    print(f'  {a} -> {b}: {src} includes {dst}')
    if show_files:
        classes = {}
        for src, targets in edges.items():
            a = os.path.splitext(src)[0]
            classes.setdefault(a, set()).update(os.path.splitext(d)[0] for d in targets)
            classes[a].discard(a)
        for group in strongly_connected(set(classes), classes):
            if len(group) > 2:
                print(f'class circle of {len(group)}: ' + ' '.join(group))
    if not circles:
        print(f'no circle between the {len(folders)} folders of {os.path.normpath(root)}')
    return 1 if circles else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
