#!/usr/bin/env python3
"""Whether a picture of a configuration window shows its page tree filled.

Usage: PageTreeShown.py [--selection] <window.xwd> <picture.png>

Reads the window's dump (as xwd writes it), leaves it as a PNG at the path
given, and exits 0 when the page tree, the white box nearest the window's
left edge, holds at least three lines of dark text on white. A window that
was never drawn has no white box; while the window reads the device's
capabilities its tree is disabled and its items grey, so they are not
counted either.

With --selection it prints instead where the selected item stands, for a
walk through the tree by keys (see tree_state), and exits 0 when an item is
selected.
"""

import struct
import sys
import zlib

LEAST_ITEMS = 3
WHITE = 250  # every channel at least this
DARK = 120  # every channel below this
COLOURED = 60  # the spread of a pixel's channels on the selection's colour


def read_xwd(path):
    """Width, height and the rows as (red, green, blue) byte strings."""
    with open(path, "rb") as file:
        data = file.read()
    if len(data) < 100:
        raise ValueError("no window dump")
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = header[7], header[11], header[12], header[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError("%d bits a pixel" % bits_per_pixel)
    step = bits_per_pixel // 8
    start = header_size + colours * 12
    if len(data) < start + bytes_per_line * height:
        raise ValueError("the dump is cut short")
    # The channels' places in a pixel, lowest byte first or last.
    places = (2, 1, 0) if byte_order == 0 else (step - 3, step - 2, step - 1)
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line : start + y * bytes_per_line + width * step]
        rows.append(tuple(line[place::step] for place in places))
    return width, height, rows


def write_png(path, width, height, rows):
    raw = bytearray()
    for red, green, blue in rows:
        pixels = bytearray(width * 3)
        pixels[0::3], pixels[1::3], pixels[2::3] = red, green, blue
        raw += b"\0" + pixels

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        file.write(chunk(b"IDAT", zlib.compress(bytes(raw))))
        file.write(chunk(b"IEND", b""))


def masks(rows, wanted):
    """Per row, one byte a pixel, 1 where every channel passes `wanted`:
    the pixels are tested by the byte strings' own translation, for a look
    that a walk takes several times a second."""
    table = bytes(1 if wanted(value) else 0 for value in range(256))
    result = []
    for red, green, blue in rows:
        size = len(red)
        both = (
            int.from_bytes(red.translate(table), "little")
            & int.from_bytes(green.translate(table), "little")
            & int.from_bytes(blue.translate(table), "little")
        )
        result.append(both.to_bytes(size, "little"))
    return result


def tree_box(width, height, white):
    """The columns of the white box nearest the left edge, or None."""
    # The box's columns: white over much of the window's height.
    left = None
    for x in range(width // 2):
        tall = sum(row[x] for row in white) >= 0.4 * height
        if tall and left is None:
            left = x
        elif not tall and left is not None:
            return left, x - 1
    return None if left is None else (left, width // 2 - 1)


def tree_lines(white, dark, box):
    """The rows (top, bottom) of each line of dark text in the box."""
    left, right = box
    lines = []
    for y, (white_row, dark_row) in enumerate(zip(white, dark)):
        band_white = white_row[left : right + 1].count(1)
        band_dark = dark_row[left : right + 1].count(1)
        # A text row of the tree: some dark pixels on a mostly white row (the
        # selected item is light text on colour and is not counted).
        if band_dark >= 3 and band_white >= 0.5 * (right + 1 - left):
            if lines and lines[-1][1] == y - 1:
                lines[-1] = (lines[-1][0], y)
            else:
                lines.append((y, y))
    return lines


def is_coloured(pixel):
    return max(pixel) - min(pixel) >= COLOURED


def selected_item(rows, white, box):
    """The selected item's band, (left, top, right, bottom), or None: rows
    of the box that are mostly of one strong colour (an item's icon is too
    small to count), as wide as the tree's viewport."""
    left, right = box
    band = None
    for y, (red, green, blue) in enumerate(rows):
        if white[y][left : right + 1].count(1) >= 0.5 * (right + 1 - left):
            continue
        coloured = sum(map(is_coloured, zip(red[left : right + 1], green[left : right + 1], blue[left : right + 1])))
        if coloured >= 0.5 * (right + 1 - left):
            if band is None:
                band = (y, y)
            elif band[1] == y - 1:
                band = (band[0], y)
    if band is None:
        return None
    # Its top row holds no text: the band runs unbroken from the tree's
    # edge to the end of its viewport (not over a scroll bar).
    red, green, blue = rows[band[0]]
    start = left
    while start <= right and not is_coloured((red[start], green[start], blue[start])):
        start += 1
    end = start
    while end + 1 < len(red) and is_coloured((red[end + 1], green[end + 1], blue[end + 1])):
        end += 1
    return start, band[0], end, band[1]


def tree_items(width, height, rows):
    """The lines of dark text in the white box nearest the left edge."""
    white = masks(rows, lambda value: value >= WHITE)
    box = tree_box(width, height, white)
    return 0 if box is None else len(tree_lines(white, masks(rows, lambda value: value < DARK), box))


def digest(rows, left, right):
    body = b"".join(channel[left : right + 1] for row in rows for channel in row)
    return "%08x" % (zlib.crc32(body) & 0xFFFFFFFF)


def tree_state(width, height, rows):
    """One line for a walk through the tree by keys: the selected item's
    band (left, top, right, bottom), how many lines of the tree stand below
    it, a digest of the whole band (its indentation, icon and name: two
    items that start alike differ there) and one of the tree around it (the
    band's columns over the window's height, the band's rows left out);
    None while no item is selected in a drawn tree.

    The band's own pixels name no item alone: the selection is drawn flat
    while the tree lacks the focus or its window is not the active one, and
    framed in a gradient while it has both, and a walk's look may meet
    either. The tree around the band is drawn alike in both, and tells the
    item the band stands on by its place: an item selected on another row
    moves the band, a scroll that brings another item to the band's row
    moves every row around it."""
    white = masks(rows, lambda value: value >= WHITE)
    box = tree_box(width, height, white)
    band = None if box is None else selected_item(rows, white, box)
    if band is None:
        return None
    left, top, right, bottom = band
    dark = masks(rows, lambda value: value < DARK)
    below = sum(1 for line_top, _ in tree_lines(white, dark, (left, right)) if line_top > bottom)
    return "%d %d %d %d %d %s %s" % (
        left,
        top,
        right,
        bottom,
        below,
        digest(rows[top : bottom + 1], left, right),
        digest(rows[:top] + rows[bottom + 1 :], left, right),
    )


def main():
    arguments = sys.argv[1:]
    selection = arguments[:1] == ["--selection"]
    if selection:
        arguments = arguments[1:]
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        width, height, rows = read_xwd(arguments[0])
    except (OSError, ValueError) as error:
        print("no picture: %s" % error)
        return 1
    write_png(arguments[1], width, height, rows)
    if selection:
        state = tree_state(width, height, rows)
        print(state if state is not None else "no item selected in the page tree")
        return 0 if state is not None else 1
    items = tree_items(width, height, rows)
    print("%d items in the page tree of the %d by %d window" % (items, width, height))
    return 0 if items >= LEAST_ITEMS else 1


if __name__ == "__main__":
    sys.exit(main())
