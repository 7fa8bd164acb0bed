#!/usr/bin/env python3
"""Writes the window-division layouts into resources/template/Default.xml.

Each division is a square grid: its large cells are named here, every other
cell of the grid is a single-cell window. Window ids run over the windows in
row-major order of their top-left cell; spacer cells follow. Run it again
after changing a division and commit the XML file with this script.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "template", "Default.xml")

# name: (grid size, [(id, row, column, rows, columns), ...])
SQUARE = {
    "1x1-1": (1, []),
    "2x2-4": (2, []),
    "3x3-6": (3, [(0, 0, 0, 2, 2)]),
    "3x3-9": (3, []),
    "4x4-8": (4, [(0, 0, 0, 3, 3)]),
    "4x4-16": (4, []),
    "4x4-10": (4, [(0, 0, 0, 2, 2), (1, 0, 2, 2, 2)]),
    "4x4-13": (4, [(5, 1, 1, 2, 2)]),
    "5x5-10": (5, [(0, 0, 0, 4, 4)]),
    "5x5-13": (5, [(0, 0, 0, 2, 2), (1, 0, 2, 2, 2), (4, 2, 0, 2, 2), (5, 2, 2, 2, 2)]),
    "5x5-14": (5, [(0, 0, 0, 3, 3), (1, 0, 3, 2, 2)]),
    "5x5-17": (5, [(0, 0, 0, 3, 3)]),
    "5x5-19": (5, [(0, 0, 0, 2, 2), (1, 0, 2, 2, 2)]),
    "5x5-22": (5, [(0, 0, 0, 2, 2)]),
    "5x5-25": (5, []),
    "7x7-32": (7, [(0, 0, 0, 2, 2), (1, 0, 2, 2, 2), (8, 2, 0, 2, 2), (9, 2, 2, 3, 3)]),
    "8x8-64": (8, []),
}

ORDER = ["1x1-1", "2x2-2", "2x2-3", "2x2-4", "3x3-6", "3x3-9", "4x4-8", "4x4-16", "4x4-10", "4x4-13", "5x5-10",
         "5x5-13", "5x5-14", "5x5-17", "5x5-19", "5x5-22", "5x5-25", "7x7-32", "8x8-64"]


def square(name):
    size, large = SQUARE[name]
    covered = set()
    cells = []
    for _id, row, column, rows, columns in large:
        cells.append((row, column, rows, columns))
        covered.update((r, c) for r in range(row, row + rows) for c in range(column, column + columns))
    cells += [(r, c, 1, 1) for r in range(size) for c in range(size) if (r, c) not in covered]
    cells.sort()
    items = [("", i, r, c, rs, cs) for i, (r, c, rs, cs) in enumerate(cells)]
    for wanted, row, column, _rows, _columns in large:
        assert items[wanted][2:4] == (row, column), (name, wanted)
    stretch = "0" if size == 1 else ",".join(["1"] * size)
    windows = int(name.split("-")[1])
    assert windows == len(items), name
    return size, windows, stretch, stretch, items


def special(name):
    if name == "2x2-2":
        items = [("", 0, 1, 0, 1, 1), ("", 1, 1, 1, 1, 1),
                 ("QSpacerItem", 2, 0, 0, 1, 1), ("QSpacerItem", 3, 2, 0, 1, 1)]
        return 3, 2, "1,2,1", "1,1", items
    items = [("", 0, 0, 1, 1, 2), ("", 1, 1, 0, 1, 2), ("", 2, 1, 2, 1, 2),
             ("QSpacerItem", 3, 0, 0, 1, 1), ("QSpacerItem", 4, 0, 3, 1, 1)]
    return 2, 3, "1,1", "1,1,1,1", items


def main():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<Config>"]
    for name in ORDER:
        kind, windows, rows, columns, items = square(name) if name in SQUARE else special(name)
        lines += ["    <ElementConfig>",
                  "        <Name>%s</Name>" % name,
                  "        <Type>%d</Type>" % kind,
                  "        <WndSize>%d</WndSize>" % windows,
                  "        <rowstretch>%s</rowstretch>" % rows,
                  "        <columnstretch>%s</columnstretch>" % columns,
                  "        <ElementItems>"]
        for cell_name, cell_id, row, column, row_span, column_span in items:
            lines.append('            <Element name="%s" id="%d" row="%d" column="%d" rowSpan="%d" columnSpan="%d"/>'
                         % (cell_name, cell_id, row, column, row_span, column_span))
        lines += ["        </ElementItems>", "    </ElementConfig>"]
    lines.append("</Config>")
    with open(OUT, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
