#!/usr/bin/env python3
"""Whether a picture of a configuration window shows its page tree filled.

Usage: PageTreeShown.py <window.xwd> <picture.png>

Reads the window's dump (as xwd writes it), leaves it as a PNG at the path
given, and exits 0 when the page tree, the white box nearest the window's
left edge, holds at least three lines of dark text on white. A window that
was never drawn has no white box; while the window reads the device's
capabilities its tree is disabled and its items grey, so they are not
counted either.
"""

import struct
import sys
import zlib

LEAST_ITEMS = 3
WHITE = 250  # every channel at least this
DARK = 120  # every channel below this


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


def tree_items(width, height, rows):
    """The lines of dark text in the white box nearest the left edge."""
    white_rows = []
    dark_rows = []
    for red, green, blue in rows:
        white_rows.append([min(p) >= WHITE for p in zip(red, green, blue)])
        dark_rows.append([max(p) < DARK for p in zip(red, green, blue)])
    # The box's columns: white over much of the window's height.
    tall = [sum(row[x] for row in white_rows) >= 0.4 * height for x in range(width // 2)]
    if True not in tall:
        return 0
    left = tall.index(True)
    right = left
    while right + 1 < len(tall) and tall[right + 1]:
        right += 1
    lines = 0
    in_line = False
    for white, dark in zip(white_rows, dark_rows):
        band_white = sum(white[left : right + 1])
        band_dark = sum(dark[left : right + 1])
        # A text row of the tree: some dark pixels on a mostly white row (the
        # selected item is light text on colour and is not counted).
        text = band_dark >= 3 and band_white >= 0.5 * (right + 1 - left)
        if text and not in_line:
            lines += 1
        in_line = text
    return lines


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        width, height, rows = read_xwd(sys.argv[1])
    except (OSError, ValueError) as error:
        print("no picture: %s" % error)
        return 1
    write_png(sys.argv[2], width, height, rows)
    items = tree_items(width, height, rows)
    print("%d items in the page tree of the %d by %d window" % (items, width, height))
    return 0 if items >= LEAST_ITEMS else 1


if __name__ == "__main__":
    sys.exit(main())
