#!/usr/bin/env python3
"""Draws the fisheye window's pictures: the mounting and expansion-mode
buttons (48 x 48 BMP, plain and "select"), its add button, and the sound,
tool bar, separator and fold pictures it shares the folders of.

Uses the shapes and the PNG writer of drawimages.py. Run it again after
changing a picture and commit the files with this script.
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawimages as di  # noqa: E402

FISH = os.path.join(di.ROOT, "Fish")
SIZE = 48


def write_bmp(path, width, height, rows, background):
    """24-bit BMP, the picture laid over `background`."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for x in range(width):
            r, g, b, a = row[4 * x:4 * x + 4]
            t = a / 255.0
            line += bytes(int(round(c * t + bg * (1 - t))) for c, bg in ((b, background[2]), (g, background[1]),
                                                                           (r, background[0])))
        line += b"\x00" * (stride - width * 3)
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + pixels)


def disc(cx, cy, r, colour):
    return [(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, lambda x, y: colour)]


def ring(cx, cy, r, width, colour):
    return [(lambda x, y: r - width <= math.hypot(x - cx, y - cy) <= r, lambda x, y: colour)]


def box(left, top, right, bottom, colour):
    return [(lambda x, y: left <= x <= right and top <= y <= bottom, lambda x, y: colour)]


def band(left, top, right, bottom, colour, curve):
    """A panorama strip whose edges bow down by `curve` pixels."""
    mid = (left + right) / 2.0
    half = (right - left) / 2.0

    def inside(x, y):
        if not left <= x <= right:
            return False
        bow = curve * (1 - ((x - mid) / half) ** 2)
        return top + bow <= y <= bottom + bow

    return [(inside, lambda x, y: colour)]


def boxes(left, top, right, bottom, columns, rows, count, colour, gap=2):
    w = (right - left - gap * (columns - 1)) / float(columns)
    h = (bottom - top - gap * (rows - 1)) / float(rows)
    layers = []
    for n in range(count):
        c, r = n % columns, n // columns
        x = left + c * (w + gap)
        y = top + r * (h + gap)
        layers += box(x, y, x + w, y + h, colour)
    return layers


def mode_layers(kind, fg, accent):
    """The pictogram of one expansion layout."""
    if kind == "fisheye":
        return ring(24, 24, 17, 4, fg) + disc(24, 24, 8, accent)
    if kind == "180":
        return band(6, 14, 42, 26, fg, 6)
    if kind == "360":
        return band(6, 8, 42, 18, fg, 4) + band(6, 26, 42, 36, accent, 4)
    if kind.startswith("360+"):
        ptz = int(kind[4:])
        layers = band(5, 5, 43, 15, fg, 3)
        columns = 1 if ptz == 1 else 3 if ptz >= 6 else 3
        rows = 1 if ptz <= 3 else 2 if ptz == 6 else 3
        if ptz == 8:
            return band(5, 5, 19, 15, fg, 2) + boxes(5, 5, 43, 43, 3, 3, 9, accent)[2:]
        return layers + boxes(5, 22, 43, 43, columns, rows, ptz, accent)
    if kind.startswith("float"):
        ptz = int(kind[5:])
        columns = 1 if ptz == 2 else 2
        return boxes(5, 5, 43, 43, columns, ptz // columns, ptz, fg) + ring(24, 24, 9, 3, accent)
    if kind == "fisheye+3":
        return ring(14, 14, 10, 3, accent) + boxes(5, 5, 43, 43, 2, 2, 4, fg)[1:]
    if kind == "fisheye+8":
        return ring(11, 11, 7, 2, accent) + boxes(5, 5, 43, 43, 3, 3, 9, fg)[1:]
    if kind == "wall":
        return band(4, 16, 44, 32, fg, 0)
    if kind == "wall+3":
        return band(5, 5, 43, 21, fg, 0) + boxes(5, 25, 43, 43, 3, 1, 3, accent)
    if kind == "wall+8":
        return band(5, 5, 19, 15, fg, 0) + boxes(5, 5, 43, 43, 3, 3, 9, accent)[2:]
    raise ValueError(kind)


def mount_layers(kind, fg, accent):
    """A dome camera on a ceiling, on a wall or on a table."""
    if kind == "Ceiling":
        return box(6, 8, 42, 11, fg) + [(lambda x, y: y >= 11 and (x - 24) ** 2 + (y - 11) ** 2 <= 144,
                                         lambda x, y: accent)]
    if kind == "Well":
        return box(8, 6, 11, 42, fg) + [(lambda x, y: x >= 11 and (x - 11) ** 2 + (y - 24) ** 2 <= 144,
                                         lambda x, y: accent)]
    return box(6, 37, 42, 40, fg) + [(lambda x, y: y <= 37 and (x - 24) ** 2 + (y - 37) ** 2 <= 144,
                                      lambda x, y: accent)]


MODES = [
    ("FishEye", "FishEyeselect", "fisheye"),
    ("180Panorama", "180select", "180"),
    ("360Panorama", "360select", "360"),
    ("360PTZ", "360PTZselect", "360+1"),
    ("3603PTZ", "3603PTZselect", "360+3"),
    ("3606PTZ", "3606PTZselect", "360+6"),
    ("3608PTZ", "3608PTZselect", "360+8"),
    ("2PTZ", "2PTZselect", "float2"),
    ("4PTZ", "4PTZselect", "float4"),
    ("FishEye3PTZ", "FishEye3PTZselect", "fisheye+3"),
    ("FishEye8ptz", "FishEye8ptzselect", "fisheye+8"),
    ("WellPanorama", "WellPanoramaselect", "wall"),
    ("Panorama3ptz", "Panorama3ptzselect", "wall+3"),
    ("WellPanorama8PTZ", "WellPanorama8PTZselect", "wall+8"),
]

PLAIN = ((0x3c, 0x3f, 0x42), di.hex_rgba("#b9c2ca"), di.hex_rgba("#7fa8c4"))
SELECT = ((0x2f, 0x5d, 0x86), di.hex_rgba("#ffffff"), di.hex_rgba("#ffd35a"))


def fish_button(name, layers_of):
    for suffix_name, (background, fg, accent) in ((name[0], PLAIN), (name[1], SELECT)):
        frame = box(0, 0, SIZE, SIZE, di.hex_rgba("#%02x%02x%02x" % background))
        layers = frame + layers_of(fg, accent)
        write_bmp(os.path.join(FISH, suffix_name + ".bmp"), SIZE, SIZE, di.render(SIZE, SIZE, layers), background)


def main():
    for plain, select, kind in MODES:
        fish_button((plain, select), lambda fg, accent, k=kind: mode_layers(k, fg, accent))
    for plain in ("Ceiling", "Well", "Table"):
        fish_button((plain, plain + "select"), lambda fg, accent, k=plain: mount_layers(k, fg, accent))
    green = di.hex_rgba("#3fae49")
    di.draw("Fish/Add.png", 20, 20, disc(10, 10, 9, green) + box(5, 9, 15, 11, di.hex_rgba("#ffffff"))
            + box(9, 5, 11, 15, di.hex_rgba("#ffffff")))

    white = di.hex_rgba("#e8edf1")
    speaker = box(7, 12, 12, 20, white) + [(lambda x, y: 12 <= x <= 18 and abs(y - 16) <= 4 + (x - 12) * 1.2,
                                             lambda x, y: white)]
    di.draw("public/Button/OpenVolume.png", 32, 32,
            speaker + [(lambda x, y: x >= 20 and (x - 16) ** 2 + (y - 16) ** 2 <= 81 and
                        (x - 16) ** 2 + (y - 16) ** 2 >= 53, lambda x, y: white),
                       (lambda x, y: x >= 22 and 121 <= (x - 16) ** 2 + (y - 16) ** 2 <= 169, lambda x, y: white)])
    di.draw("public/Button/CloseVolume.png", 32, 32, speaker + di.cross(24, 16, 4, 1.0, di.hex_rgba("#e25b4b")))
    di.draw("public/Button/ToolBtnBg.png", 16, 34,
            [(lambda x, y: True, lambda x, y: di.mix(di.hex_rgba("#4a4d50"), di.hex_rgba("#2b2d2f"), y / 34.0))]
            + box(0, 0, 16, 1, di.hex_rgba("#5d6166")))
    grey = di.hex_rgba("#9aa3ab")
    di.draw("public/separate/SepBg.png", 10, 39,
            [(lambda x, y: True, lambda x, y: di.mix(di.hex_rgba("#3b3e41"), di.hex_rgba("#2e3033"), x / 10.0))])
    di.draw("public/separate/SepHide.png", 10, 39, di.arrow(5, 19.5, 4, True, grey))
    di.draw("public/separate/SepShow.png", 10, 39, di.arrow(5, 19.5, 4, False, grey))
    for name, up in (("up", True), ("down", False)):
        def chevron(x, y, up=up):
            dy = (10 - y) if up else (y - 6)
            return abs(x - 8) <= dy + 1 and 0 <= dy <= 5 and abs(x - 8) >= dy - 2.2
        di.draw("eMap/OperateButton/%s.png" % name, 16, 16, [(chevron, lambda x, y: grey)])


if __name__ == "__main__":
    main()
