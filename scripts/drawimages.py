#!/usr/bin/env python3
"""Draws the widget library's pictures into resources/images.

The pictures are the project's own: simple shapes rendered here with 4x4
supersampling and written as PNG with the standard library alone. Run it
again after changing a picture and commit the PNG files with this script.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")
SAMPLES = 4


def hex_rgba(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def in_round_rect(x, y, left, top, right, bottom, radius):
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def near_segment(x, y, ax, ay, bx, by, half_width):
    dx, dy = bx - ax, by - ay
    t = ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= half_width * half_width


def render(width, height, layers):
    """layers: list of (inside(x, y), colour(x, y)) painted in order."""
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = (0.0, 0.0, 0.0, 0.0)
                    for inside, paint in layers:
                        if inside(x, y):
                            top = paint(x, y)
                            a = top[3] / 255.0
                            out_a = a + colour[3] / 255.0 * (1 - a)
                            if out_a <= 0:
                                colour = (0.0, 0.0, 0.0, 0.0)
                                continue
                            rgb = [
                                (top[i] * a + colour[i] * colour[3] / 255.0 * (1 - a)) / out_a for i in range(3)
                            ]
                            colour = (rgb[0], rgb[1], rgb[2], out_a * 255.0)
                    for i in range(3):
                        acc[i] += colour[i] * colour[3]
                    acc[3] += colour[3]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if acc[3] > 0:
                rgb = [acc[i] / acc[3] for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row += bytes([int(round(rgb[0])), int(round(rgb[1])), int(round(rgb[2])), int(round(alpha))])
        rows.append(bytes(row))
    return rows


def write_png(path, width, height, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def lzw_encode(indices, min_code_size):
    """GIF's variable-width LZW over palette indices, as packed bytes."""
    clear, stop = 1 << min_code_size, (1 << min_code_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    width, next_code = min_code_size + 1, stop + 1
    bits, nbits, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    word = b""
    for index in indices:
        candidate = word + bytes([index])
        if candidate in table:
            word = candidate
            continue
        emit(table[word])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            width, next_code = min_code_size + 1, stop + 1
        word = bytes([index])
    if word:
        emit(table[word])
    emit(stop)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(name, width, height, palette, frames, delay_cs):
    """An endlessly looping animated GIF; palette index 0 is transparent."""
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    size_bits = max(1, (len(palette) - 1).bit_length())
    colours = palette + [(0, 0, 0)] * ((1 << size_bits) - len(palette))
    data = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | (size_bits - 1), 0, 0)
    data += b"".join(bytes(colour) for colour in colours)
    data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for indices in frames:
        data += b"\x21\xf9\x04" + struct.pack("<BHBB", 0x09, delay_cs, 0, 0)
        data += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        code_size = max(2, size_bits)
        packed = lzw_encode(indices, code_size)
        data += bytes([code_size])
        for start in range(0, len(packed), 255):
            block = packed[start:start + 255]
            data += bytes([len(block)]) + block
        data += b"\x00"
    data += b"\x3b"
    with open(path, "wb") as out:
        out.write(data)


def spinner_frames(size, count, dots, shades):
    """A ring of dots, the brightest one a step further round each frame."""
    frames = []
    centre, ring, radius = size / 2.0, size * 0.34, size * 0.09
    for frame in range(count):
        indices = []
        for py in range(size):
            for px in range(size):
                index = 0
                for dot in range(dots):
                    angle = 2 * math.pi * dot / dots - math.pi / 2
                    dx = centre + ring * math.cos(angle) - (px + 0.5)
                    dy = centre + ring * math.sin(angle) - (py + 0.5)
                    if dx * dx + dy * dy <= radius * radius:
                        age = (frame - dot) % dots
                        index = 1 + min(age, shades - 1)
                indices.append(index)
        frames.append(indices)
    return frames


def draw(name, width, height, layers):
    write_png(os.path.join(ROOT, name), width, height, render(width, height, layers))


def framed_round_rect(width, height, radius, border, top_fill, bottom_fill):
    """A rounded rectangle with a 1-pixel border and a vertical gradient."""
    return [
        (lambda x, y: in_round_rect(x, y, 0, 0, width, height, radius), lambda x, y: border),
        (
            lambda x, y: in_round_rect(x, y, 1, 1, width - 1, height - 1, radius - 1),
            lambda x, y: mix(top_fill, bottom_fill, y / height),
        ),
    ]


def cross(cx, cy, half, half_width, colour):
    return [
        (lambda x, y: near_segment(x, y, cx - half, cy - half, cx + half, cy + half, half_width), lambda x, y: colour),
        (lambda x, y: near_segment(x, y, cx - half, cy + half, cx + half, cy - half, half_width), lambda x, y: colour),
    ]


def outline_rect(left, top, right, bottom, thickness, colour):
    def inside(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        return x < left + thickness or x > right - thickness or y < top + thickness or y > bottom - thickness

    return [(inside, lambda x, y: colour)]


def magnifier(cx, cy, radius, thickness, colour):
    def ring(x, y):
        d = math.hypot(x - cx, y - cy)
        return radius - thickness / 2 <= d <= radius + thickness / 2

    hx = cx + radius * 0.72
    hy = cy + radius * 0.72
    return [
        (ring, lambda x, y: colour),
        (lambda x, y: near_segment(x, y, hx, hy, hx + radius * 0.9, hy + radius * 0.9, thickness * 0.7),
         lambda x, y: colour),
    ]


def arrow(cx, cy, half, pointing_left, colour):
    """A filled triangle pointing left or right."""
    def inside(x, y):
        dx = (cx - x) if pointing_left else (x - cx)
        return abs(y - cy) <= half * (1 - (dx + half * 0.6) / (half * 1.6)) and -half * 0.6 <= dx <= half
    return [(inside, lambda x, y: colour)]


def time_line_pictures():
    """The time lines: groove caps and bar, step and zoom buttons, backdrop."""
    white = hex_rgba("#ffffff")
    groove_top, groove_bottom = hex_rgba("#1b1b1b"), hex_rgba("#3a3a3a")
    groove = lambda x, y: mix(groove_top, groove_bottom, y / 11.0)
    draw("public/Timeslider/slider-left-bar.png", 6, 11,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 12, 11, 5), groove)])
    draw("public/Timeslider/slider-bar.png", 4, 11, [(lambda x, y: True, groove)])
    draw("public/Timeslider/slider-right-bar.png", 6, 11,
         [(lambda x, y: in_round_rect(x, y, -6, 0, 6, 11, 5), groove)])
    draw("public/Timeslider/timeslider_Background.png", 8, 64,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#2c2c2e"), hex_rgba("#161617"), y / 64.0))])
    step_face = framed_round_rect(19, 19, 3, hex_rgba("#5a5a5a"), hex_rgba("#4a4a4c"), hex_rgba("#2e2e30"))
    draw("public/Timeslider/move-left.png", 19, 19, step_face + arrow(9.5, 9.5, 5, True, white))
    draw("public/Timeslider/move-right.png", 19, 19, step_face + arrow(9.5, 9.5, 5, False, white))
    plus = [(lambda x, y: 12.2 <= x <= 13.8 and 8 <= y <= 15, lambda x, y: white),
            (lambda x, y: 12.2 <= y <= 13.8 and 9.5 <= x <= 16.5, lambda x, y: white)]
    minus = [(lambda x, y: 12.2 <= y <= 13.8 and 9.5 <= x <= 16.5, lambda x, y: white)]
    draw("public/Timeslider/zoomin.png", 32, 26, magnifier(13, 11.5, 6, 1.8, white) + plus)
    draw("public/Timeslider/zoomout.png", 32, 26, magnifier(13, 11.5, 6, 1.8, white) + minus)
    draw("public/Timeslider/zoom_hover.png", 32, 26,
         framed_round_rect(32, 26, 4, hex_rgba("#6a6a6a"), hex_rgba("#505052"), hex_rgba("#38383a")))
    draw("public/Timeslider/zoom_in.png", 32, 26,
         framed_round_rect(32, 26, 4, hex_rgba("#6a6a6a"), hex_rgba("#2a2a2c"), hex_rgba("#404042")))
    multi_face = framed_round_rect(19, 19, 3, hex_rgba("#4f4f52"), hex_rgba("#3a3a3d"), hex_rgba("#242426"))
    draw("public/Timeslider/MultiMoveLeft.png", 19, 19, multi_face + arrow(9.5, 9.5, 5, True, white))
    draw("public/Timeslider/MultiMoveRight.png", 19, 19, multi_face + arrow(9.5, 9.5, 5, False, white))
    draw("public/Timeslider/MultiZoomin.png", 19, 19,
         multi_face + [(lambda x, y: 8.7 <= x <= 10.3 and 5 <= y <= 14, lambda x, y: white),
                       (lambda x, y: 8.7 <= y <= 10.3 and 5 <= x <= 14, lambda x, y: white)])
    draw("public/Timeslider/MultiZoomout.png", 19, 19,
         multi_face + [(lambda x, y: 8.7 <= y <= 10.3 and 5 <= x <= 14, lambda x, y: white)])
    # The row menu of the multi-row line: three bars on a small dark face.
    draw("public/Timeslider/Menu.png", 14, 12,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 14, 12, 2), lambda x, y: hex_rgba("#3c3c3f"))]
         + [(lambda x, y, top=top: 3 <= x <= 11 and top <= y <= top + 1.4, lambda x, y: hex_rgba("#d8d8d8"))
            for top in (2.5, 5.3, 8.1)])
    # A tag: a pennant on a pole, its foot standing on the tag's band.
    tag_orange = hex_rgba("#f0a030")
    draw("public/Timeslider/Tag.png", 16, 18,
         [(lambda x, y: 2 <= x <= 3.6 and 1 <= y <= 18, lambda x, y: hex_rgba("#d0d0d0")),
          (lambda x, y: x >= 3.6 and 1.5 <= y <= 10.5 and x <= 14 - 10.5 * abs(y - 6) / 4.5 * 0.5,
           lambda x, y: mix(tag_orange, hex_rgba("#c87010"), y / 10.0))])


def check_boxes(suffix, border, fill):
    """The three check boxes (off, on, partly on) with a border and a face."""
    box = [(lambda x, y: in_round_rect(x, y, 1, 1, 15, 15, 2), lambda x, y: hex_rgba(border)),
           (lambda x, y: in_round_rect(x, y, 2, 2, 14, 14, 1), lambda x, y: hex_rgba(fill))]
    draw("public/CheckBox/uncheckbox%s.png" % suffix, 16, 16, box)
    draw("public/CheckBox/checkbox%s.png" % suffix, 16, 16,
         box + [(lambda x, y: near_segment(x, y, 4.5, 8, 7, 10.5, 1.1) or near_segment(x, y, 7, 10.5, 11.5, 5, 1.1),
                 lambda x, y: hex_rgba("#2f7fc0"))])
    draw("public/CheckBox/PartiallyCheckBox%s.png" % suffix, 16, 16,
         box + [(lambda x, y: 5 <= x <= 11 and 5 <= y <= 11, lambda x, y: hex_rgba("#2f7fc0"))])


def table_pictures():
    """Tables and trees: the header's check boxes, the side-panel tree's
    group header, selection and arrows, and the time grids' cells."""
    white = hex_rgba("#ffffff")
    check_boxes("", "#6b7a89", "#ffffff")
    draw("public/TreeView/TreeNormal.png", 16, 24,
         framed_round_rect(16, 24, 2, hex_rgba("#3c4650"), hex_rgba("#55606b"), hex_rgba("#3b444d")))
    draw("public/TreeView/TreeSelect.png", 16, 24,
         framed_round_rect(16, 24, 2, hex_rgba("#2f7fc0"), hex_rgba("#4c9ad8"), hex_rgba("#2a74b3")))
    down = lambda x, y: abs(x - 6) <= (9 - y) * 1.2 and 4 <= y <= 9
    up = lambda x, y: abs(x - 6) <= (y - 3) * 1.2 and 3 <= y <= 8
    draw("public/TreeView/TreeArrowDown.png", 12, 12, [(down, lambda x, y: white)])
    draw("public/TreeView/TreeArrowUp.png", 12, 12, [(up, lambda x, y: white)])
    draw("public/TreeView/TreeArrowHover.png", 12, 12,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 12, 12, 3), lambda x, y: hex_rgba("#8cc4f0", 120))])
    draw("public/Calendar/TimeSelectBg.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 16, 16, 3), lambda x, y: hex_rgba("#7a7976")),
          (lambda x, y: in_round_rect(x, y, 1, 1, 15, 15, 2), lambda x, y: hex_rgba("#efefed"))])
    draw("public/Calendar/TimeSelectHover.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 16, 16, 2), lambda x, y: hex_rgba("#8cc4f0"))])


def schedule_cursor_pictures():
    """Cursor pictures of the schedule rows: a pen tip beside the segment colour."""
    for name, colour in (("Continuous", "#6779fe"), ("Event", "#c5712b"), ("Command", "#8def29"),
                         ("Motion", "#f3ba70"), ("OtherEvent", "#9bbeff"), ("Alarm", "#bb3f48"),
                         ("EventCommand", "#f5967d"), ("IPCOtherEvent", "#aa6ffe")):
        draw("public/Schedule/%s.png" % name, 16, 16,
             [(lambda x, y: near_segment(x, y, 1, 8, 7, 8, 1.1), lambda x, y: hex_rgba("#202020")),
              (lambda x, y: in_round_rect(x, y, 6, 3, 15, 13, 2), lambda x, y, c=hex_rgba(colour): c)])


SEVEN_SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def seven_segment_text(text, left, top, width=4.0, height=7.0, gap=2.0):
    """The segments (ax, ay, bx, by) of a number drawn with seven-segment digits."""
    lines = []
    for index, digit in enumerate(text):
        x0 = left + index * (width + gap)
        x1, ym, y1 = x0 + width, top + height / 2.0, top + height
        ends = {"a": (x0, top, x1, top), "b": (x1, top, x1, ym), "c": (x1, ym, x1, y1), "d": (x0, y1, x1, y1),
                "e": (x0, ym, x0, y1), "f": (x0, top, x0, ym), "g": (x0, ym, x1, ym)}
        lines += [ends[s] for s in SEVEN_SEGMENTS[digit]]
    return lines


def schedule_week_pictures():
    """The week of the schedule editor: its frame, a day row with its hour
    scale, the row's ground (one hour a tile) and the tool buttons."""
    draw("public/Schedule/ScheduleFrameBackground.png", 16, 16,
         framed_round_rect(16, 16, 3, hex_rgba("#8c9aa8"), hex_rgba("#f7f8fa"), hex_rgba("#eceff2")))
    # The row: the scale over the 576 pixels of the day, which start 10
    # pixels in and 26 down (the row's layout margins); 24 pixels an hour.
    ink = hex_rgba("#4a5561")
    labels = []
    for hour in range(0, 25, 2):
        text = str(hour)
        width = len(text) * 6 - 2
        labels.append((10 + hour * 24 - width / 2.0, seven_segment_text(text, 10 + hour * 24 - width / 2.0, 11)))

    def on_tick(x, y):
        if not 21 <= y <= 26:
            return False
        hour = round((x - 10) / 24.0)
        if hour < 0 or hour > 24:
            return False
        length = 5 if hour % 2 == 0 else 3
        return y >= 26 - length and abs(x - (10 + hour * 24)) <= 0.5

    def on_label(x, y):
        if not 10 <= y <= 19:
            return False
        index = int(round((x - 10) / 48.0))
        if index < 0 or index >= len(labels):
            return False
        return any(near_segment(x, y, ax, ay, bx, by, 0.55) for ax, ay, bx, by in labels[index][1])

    draw("public/Schedule/ScheduleBackground.png", 635, 44,
         [(lambda x, y: True, lambda x, y: hex_rgba("#f7f8fa")),
          (lambda x, y: 9 <= x <= 587 and 25 <= y <= 41, lambda x, y: hex_rgba("#9aa6b2")),
          (on_tick, lambda x, y: ink), (on_label, lambda x, y: ink)])
    draw("public/Schedule/ScheduleBackgroundScene.png", 24, 14,
         [(lambda x, y: True, lambda x, y: hex_rgba("#ffffff")),
          (lambda x, y: x < 1, lambda x, y: hex_rgba("#c9d0d7")),
          (lambda x, y: 11.5 <= x < 12.5 and (int(y) % 4) < 2, lambda x, y: hex_rgba("#e1e5ea"))])
    tool = hex_rgba("#3d5a78")
    # Remove: a segment struck out; Delete All: a red cross; Copy to: two
    # sheets.
    draw("public/Schedule/Remove.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 1, 5, 15, 11, 1), lambda x, y: hex_rgba("#6779fe")),
          (lambda x, y: 3 <= x <= 13 and 7.4 <= y <= 8.6, lambda x, y: tool)])
    draw("button/Remove.png", 20, 20, cross(10, 10, 5, 1.4, hex_rgba("#c0392b")))
    draw("public/Schedule/Copy.png", 16, 16,
         outline_rect(1, 1, 10, 11, 1.3, tool)
         + [(lambda x, y: in_round_rect(x, y, 5, 5, 15, 15, 1), lambda x, y: tool),
            (lambda x, y: in_round_rect(x, y, 6.3, 6.3, 13.7, 13.7, 0.5), lambda x, y: hex_rgba("#ffffff"))])


# Strokes of the splash screen's lettering on a 4 x 6 grid.
GLYPHS = {
    "K": [(0, 0, 0, 6), (4, 0, 0.4, 3.6), (1.4, 2.6, 4, 6)],
    "E": [(0, 0, 0, 6), (0, 0, 4, 0), (0, 3, 3, 3), (0, 6, 4, 6)],
    "L": [(0, 0, 0, 6), (0, 6, 4, 6)],
    "O": [(0, 0, 4, 0), (4, 0, 4, 6), (4, 6, 0, 6), (0, 6, 0, 0)],
    "-": [(0.6, 3, 3.4, 3)],
    "7": [(0, 0, 4, 0), (4, 0, 1.5, 6)],
    "3": [(0, 0, 4, 0), (4, 0, 4, 6), (4, 6, 0, 6), (1.2, 3, 4, 3)],
    "1": [(2, 0, 2, 6), (0.8, 1.2, 2, 0), (0.8, 6, 3.2, 6)],
    "0": [(0, 0, 4, 0), (4, 0, 4, 6), (4, 6, 0, 6), (0, 6, 0, 0), (4, 0, 0, 6)],
}


def lettering(text, left, top, scale, half_width, colour):
    """One layer drawing the text in strokes, each glyph 4 x 6 grid units."""
    strokes = []
    x = left
    for char in text:
        for ax, ay, bx, by in GLYPHS[char]:
            strokes.append((x + ax * scale, top + ay * scale, x + bx * scale, top + by * scale))
        x += 6 * scale
    right, bottom = x, top + 6 * scale

    def inside(px, py):
        if px < left - half_width or px > right or py < top - half_width or py > bottom + half_width:
            return False
        return any(near_segment(px, py, ax, ay, bx, by, half_width) for ax, ay, bx, by in strokes)

    return [(inside, lambda px, py: colour)]


def picture_group_pictures():
    # Grouped picture panel: the framed ground of its group box (stretched
    # from 2-pixel borders) and the title's information button.
    draw("public/TreeView/tree_bg.png", 12, 12,
         framed_round_rect(12, 12, 2, hex_rgba("#aab4be"), hex_rgba("#fbfcfd"), hex_rgba("#eef1f4")))
    blue = hex_rgba("#3d8fd6")
    white = hex_rgba("#ffffff")
    draw("Import/Status.png", 24, 24,
         [(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 100, lambda x, y: blue),
          (lambda x, y: (x - 12) ** 2 + (y - 7) ** 2 <= 2.6, lambda x, y: white),
          (lambda x, y: 10.8 <= x <= 13.2 and 10 <= y <= 18, lambda x, y: white)])


def frame_pictures():
    """The application frame: splash screens, progress bars, sliders and the
    pictures of the application style sheet."""
    global SAMPLES
    white = hex_rgba("#ffffff")
    accent_top, accent_bottom = hex_rgba("#4c9ad8"), hex_rgba("#2a74b3")
    edge = hex_rgba("#6b7a89")

    # Splash screens: a dark sky over a light band that carries the message
    # (y 235 and below); the branded edition adds the product lettering, the
    # Chinese ones a red accent.
    SAMPLES = 2
    for name, accent, branded in (("Loading_bg_English", "#3d8fd6", False),
                                  ("Loading_bg_English_Tav", "#3d8fd6", True),
                                  ("Loading_bg_Chinese", "#c8372d", False),
                                  ("Loading_bg_Chinese_Tav", "#c8372d", True)):
        ring = hex_rgba(accent)
        layers = [(lambda x, y: True, lambda x, y: mix(hex_rgba("#16212c"), hex_rgba("#2c4866"), y / 225.0)),
                  (lambda x, y: y >= 225, lambda x, y: mix(hex_rgba("#f3f6f9"), hex_rgba("#dfe6ed"), (y - 225) / 135.0)),
                  (lambda x, y: 222 <= y < 226, lambda x, y, c=ring: c),
                  (lambda x, y: (x - 110) ** 2 + (y - 112) ** 2 <= 62 ** 2, lambda x, y: hex_rgba("#0d141b")),
                  (lambda x, y: 46 ** 2 <= (x - 110) ** 2 + (y - 112) ** 2 <= 56 ** 2, lambda x, y, c=ring: c),
                  (lambda x, y: (x - 110) ** 2 + (y - 112) ** 2 <= 30 ** 2,
                   lambda x, y: mix(hex_rgba("#3a5f86"), hex_rgba("#0b1118"), ((x - 96) ** 2 + (y - 98) ** 2) / 1600.0)),
                  (lambda x, y: (x - 100) ** 2 + (y - 102) ** 2 <= 7 ** 2, lambda x, y: hex_rgba("#ffffff", 200))]
        if branded:
            layers += lettering("KELO-7310", 200, 86, 6, 2.6, white)
        else:
            layers += lettering("7310", 200, 86, 6, 2.6, white)
        draw("%s.png" % name, 540, 360, layers)
    SAMPLES = 4

    # Progress bars: a groove and a chunk in three pieces, 14 pixels high.
    groove = lambda l, r: [(lambda x, y: in_round_rect(x, y, l, 1, r, 13, 3), lambda x, y: edge),
                           (lambda x, y: in_round_rect(x, y, l + 1, 2, r - 1, 12, 2),
                            lambda x, y: mix(hex_rgba("#e4e8ec"), hex_rgba("#f8f9fa"), y / 14.0))]
    chunk = lambda l, r: [(lambda x, y: in_round_rect(x, y, l + 1, 2, r - 1, 12, 2),
                           lambda x, y: mix(accent_top, accent_bottom, y / 14.0))]
    draw("public/ProgressBar/ProgressBarLeft.png", 5, 14, groove(0, 12))
    draw("public/ProgressBar/ProgressBar.png", 4, 14, groove(-8, 12))
    draw("public/ProgressBar/ProgressBarRight.png", 5, 14, groove(-8, 5))
    draw("public/ProgressBar/ProgressBarLeftChunk.png", 5, 14, chunk(0, 12))
    draw("public/ProgressBar/ProgressBarChunk.png", 4, 14, chunk(-8, 12))
    draw("public/ProgressBar/ProgressBarRightChunk.png", 5, 14, chunk(-8, 5))

    # Sliders: the groove (4 pixels high) right and left of the handle, and
    # the handle.
    draw("public/Slider/RightSlider.png", 8, 4,
         [(lambda x, y: True, lambda x, y: hex_rgba("#9aa6b2")), (lambda x, y: 1 <= y <= 3, lambda x, y: hex_rgba("#c9d1d9"))])
    draw("public/Slider/LeftSlider.png", 8, 4, [(lambda x, y: True, lambda x, y: mix(accent_top, accent_bottom, y / 4.0))])
    draw("public/Slider/RadiobtnOff.png", 13, 10,
         [(lambda x, y: in_round_rect(x, y, 0.5, 0.5, 12.5, 9.5, 4), lambda x, y: hex_rgba("#4a5a6a")),
          (lambda x, y: in_round_rect(x, y, 1.5, 1.5, 11.5, 8.5, 3),
           lambda x, y: mix(hex_rgba("#ffffff"), hex_rgba("#cfd7df"), y / 10.0))])

    # Style sheet: pressed push button and the line edits (3-pixel borders).
    draw("button/button_press.png", 32, 24,
         framed_round_rect(32, 24, 4, hex_rgba("#245f91"), hex_rgba("#b6d9f6"), hex_rgba("#e8f3fd")))
    for name, border, fill in (("LineEdit", "#8c9aa8", "#ffffff"), ("LineEditHover", "#2f7fc0", "#ffffff"),
                               ("LineEditDisable", "#b8bec4", "#eceeef")):
        draw("public/lineEdit/%s.png" % name, 16, 16,
             [(lambda x, y: in_round_rect(x, y, 0, 0, 16, 16, 3), lambda x, y, c=hex_rgba(border): c),
              (lambda x, y: in_round_rect(x, y, 1, 1, 15, 15, 2), lambda x, y, c=hex_rgba(fill): c)])
    for name, border, fill in (("ComboBox", "#8c9aa8", "#ffffff"), ("ComboBoxHover", "#2f7fc0", "#ffffff"),
                               ("ComboBoxOpen", "#245f91", "#e8f3fd"), ("ComboBoxDisable", "#b8bec4", "#eceeef")):
        draw("public/ComboBox/%s.png" % name, 16, 16,
             [(lambda x, y: in_round_rect(x, y, 0, 0, 16, 16, 3), lambda x, y, c=hex_rgba(border): c),
              (lambda x, y: in_round_rect(x, y, 1, 1, 15, 15, 2), lambda x, y, c=hex_rgba(fill): c)])

    # Arrows: scroll bars, combo boxes and spin boxes in their states.
    states = (("", "#5b6b7b"), ("Hover", "#2f7fc0"), ("Press", "#245f91"), ("Disable", "#b8bec4"))
    shapes = {
        "Up": lambda x, y, c: abs(x - c) <= (y - c + 2.5) * 1.1 and c - 2.5 <= y <= c + 2,
        "Down": lambda x, y, c: abs(x - c) <= (c + 2.5 - y) * 1.1 and c - 2 <= y <= c + 2.5,
        "Left": lambda x, y, c: abs(y - c) <= (x - c + 2.5) * 1.1 and c - 2.5 <= x <= c + 2,
        "Right": lambda x, y, c: abs(y - c) <= (c + 2.5 - x) * 1.1 and c - 2 <= x <= c + 2.5,
    }
    for direction, shape in shapes.items():
        for suffix, colour in states:
            draw("public/ScrollBar/Arrow%s%s.png" % (direction, suffix), 10, 10,
                 [(lambda x, y, s=shape: s(x, y, 5), lambda x, y, c=hex_rgba(colour): c)])
    for suffix, colour in states:
        draw("public/ComboBox/DownArrow%s.png" % suffix, 10, 10,
             [(lambda x, y: shapes["Down"](x, y, 5), lambda x, y, c=hex_rgba(colour): c)])
        for direction in ("Up", "Down"):
            draw("public/SpinBox/%s%s.png" % (direction, suffix), 14, 9,
                 [(lambda x, y: in_round_rect(x, y, 0, 0, 14, 9, 2), lambda x, y: hex_rgba("#eef1f4")),
                  (lambda x, y, d=direction: shapes[d](x - 2.5, y, 4.5), lambda x, y, c=hex_rgba(colour): c)])
    for name, top, bottom in (("Handle", "#c3ccd5", "#a9b4bf"), ("HandleHover", "#8cc4f0", "#5ea7e2"),
                              ("HandlePress", "#4c9ad8", "#2a74b3")):
        draw("public/ScrollBar/V%s.png" % name, 10, 20,
             [(lambda x, y: in_round_rect(x, y, 1, 0, 9, 20, 3), lambda x, y, t=hex_rgba(top), b=hex_rgba(bottom): mix(t, b, x / 10.0))])
        draw("public/ScrollBar/H%s.png" % name, 20, 10,
             [(lambda x, y: in_round_rect(x, y, 0, 1, 20, 9, 3), lambda x, y, t=hex_rgba(top), b=hex_rgba(bottom): mix(t, b, y / 10.0))])

    # Check boxes under the mouse or with focus, radio buttons and tree
    # branches.
    check_boxes("_hover", "#2f7fc0", "#eef6fd")
    for name, ring, dot in (("RadioOff", "#6b7a89", None), ("RadioOn", "#6b7a89", "#2f7fc0"),
                            ("RadioOffHover", "#2f7fc0", None), ("RadioOnHover", "#2f7fc0", "#2f7fc0")):
        layers = [(lambda x, y: (x - 7) ** 2 + (y - 7) ** 2 <= 6.5 ** 2, lambda x, y, c=hex_rgba(ring): c),
                  (lambda x, y: (x - 7) ** 2 + (y - 7) ** 2 <= 5.5 ** 2, lambda x, y: white)]
        if dot:
            layers.append((lambda x, y: (x - 7) ** 2 + (y - 7) ** 2 <= 3 ** 2, lambda x, y, c=hex_rgba(dot): c))
        draw("public/RadioButton/%s.png" % name, 14, 14, layers)
    draw("public/TreeView/BranchClosed.png", 9, 9, [(lambda x, y: shapes["Right"](x, y, 4.5), lambda x, y: edge)])
    draw("public/TreeView/BranchOpen.png", 9, 9, [(lambda x, y: shapes["Down"](x, y, 4.5), lambda x, y: edge)])

    # Title-bar buttons: lock, minimise, restore and maximise, each with a
    # hover face.
    glyphs = {
        "lock": outline_rect(6, 9, 14, 16, 1.3, white)
                + [(lambda x, y: near_segment(x, y, 7.5, 9, 7.5, 6, 1) or near_segment(x, y, 12.5, 9, 12.5, 6, 1)
                    or near_segment(x, y, 7.5, 6, 12.5, 6, 1) and y < 6.5, lambda x, y: white)],
        "minimize": [(lambda x, y: 5 <= x <= 15 and 13.4 <= y <= 15, lambda x, y: white)],
        "normal": outline_rect(6, 4, 16, 12, 1.2, white) + outline_rect(3, 8, 13, 16, 1.3, white),
        "maximize": outline_rect(4, 4, 16, 16, 1.3, white),
    }
    for name, glyph in glyphs.items():
        draw("title/%s.png" % name, 20, 20, glyph)
        draw("title/%s_hover.png" % name, 20, 20,
             [(lambda x, y: in_round_rect(x, y, 1, 1, 19, 19, 3), lambda x, y: hex_rgba("#4c9ad8"))] + glyph)


def menu_pictures():
    """The main menu's entry icons (16 x 16, dark on the light menu) and the
    title bar's ground."""
    title_top, title_bottom = hex_rgba("#416f9b"), hex_rgba("#2b5177")
    draw("title/title_bg.png", 8, 30, [(lambda x, y: True, lambda x, y: mix(title_top, title_bottom, y / 30.0))])
    ink = hex_rgba("#2b5177")
    white = hex_rgba("#ffffff")
    accent = hex_rgba("#3d8fd6")
    red = hex_rgba("#c8372d")
    line = lambda ax, ay, bx, by, w=0.8, c=ink: (lambda x, y: near_segment(x, y, ax, ay, bx, by, w), lambda x, y: c)
    icons = {
        "SnapShot": outline_rect(2, 5, 14, 13, 1.2, ink) + [(lambda x, y: (x - 8) ** 2 + (y - 9) ** 2 <= 5, lambda x, y: accent),
                                                          line(5, 5, 6.5, 3.5), line(6.5, 3.5, 9.5, 3.5), line(9.5, 3.5, 11, 5)],
        "Video": outline_rect(2, 4, 11, 12, 1.2, ink) + [(lambda x, y: 11 <= x <= 14 and abs(y - 8) <= (x - 10) * 1.2,
                                                         lambda x, y: accent)],
        "Log": outline_rect(3, 2, 13, 14, 1.2, ink) + [line(5, 5.5, 11, 5.5, 0.6), line(5, 8, 11, 8, 0.6),
                                                      line(5, 10.5, 9, 10.5, 0.6)],
        "Exit": outline_rect(2, 2, 10, 14, 1.2, ink) + [line(7, 8, 14, 8, 0.9, red), line(14, 8, 11.5, 5.5, 0.9, red),
                                                       line(14, 8, 11.5, 10.5, 0.9, red)],
        "LockUser": outline_rect(4, 7, 12, 14, 1.2, ink) + [line(5.5, 7, 5.5, 4.5), line(10.5, 7, 10.5, 4.5),
                                                           line(5.5, 4, 10.5, 4), (lambda x, y: 7.5 <= x <= 8.5 and 9.5 <= y <= 12,
                                                                                  lambda x, y: accent)],
        "SwitchUser": [(lambda x, y: (x - 6) ** 2 + (y - 5) ** 2 <= 6, lambda x, y: ink),
                       (lambda x, y: (x - 6) ** 2 + (y - 13) ** 2 <= 14 and y <= 14, lambda x, y: ink),
                       line(10, 6, 14, 6, 0.7, accent), line(14, 6, 12.5, 4.5, 0.7, accent),
                       line(10, 10, 14, 10, 0.7, accent), line(10, 10, 11.5, 11.5, 0.7, accent)],
        "ImportSql": [(lambda x, y: 3 <= x <= 13 and 9 <= y <= 14, lambda x, y: ink),
                      line(8, 1.5, 8, 8, 0.9, accent), line(8, 8, 5.5, 5.5, 0.9, accent), line(8, 8, 10.5, 5.5, 0.9, accent)],
        "ExportSql": [(lambda x, y: 3 <= x <= 13 and 9 <= y <= 14, lambda x, y: ink),
                      line(8, 8, 8, 1.5, 0.9, accent), line(8, 1.5, 5.5, 4, 0.9, accent), line(8, 1.5, 10.5, 4, 0.9, accent)],
        "Guide": [(lambda x, y: 2.5 ** 2 <= (x - 8) ** 2 + (y - 8) ** 2 <= 6 ** 2, lambda x, y: ink),
                  line(8, 8, 11, 5, 0.9, red), line(8, 8, 5, 11, 0.9, accent)],
        "Help": [(lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 6.5 ** 2, lambda x, y: accent),
                 line(6, 5.5, 7, 4, 0.7, white), line(7, 4, 9, 4, 0.7, white), line(9, 4, 10, 5.5, 0.7, white),
                 line(10, 5.5, 8, 7.5, 0.7, white), line(8, 7.5, 8, 9.5, 0.7, white),
                 (lambda x, y: (x - 8) ** 2 + (y - 11.8) ** 2 <= 0.9, lambda x, y: white)],
        "About": [(lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 6.5 ** 2, lambda x, y: ink),
                  (lambda x, y: 7.2 <= x <= 8.8 and 7 <= y <= 12, lambda x, y: hex_rgba("#ffffff")),
                  (lambda x, y: (x - 8) ** 2 + (y - 4.8) ** 2 <= 1.1, lambda x, y: hex_rgba("#ffffff"))],
        "Broadcast": [(lambda x, y: 2 <= x <= 5 and 6 <= y <= 10, lambda x, y: ink),
                      (lambda x, y: 5 <= x <= 8 and abs(y - 8) <= (x - 5) * 1.3 + 2, lambda x, y: ink),
                      (lambda x, y: 3.5 ** 2 <= (x - 8) ** 2 + (y - 8) ** 2 <= 4.3 ** 2 and x > 10, lambda x, y: accent),
                      (lambda x, y: 5.5 ** 2 <= (x - 8) ** 2 + (y - 8) ** 2 <= 6.3 ** 2 and x > 11, lambda x, y: accent)],
    }
    for name, layers in icons.items():
        draw("MenuBar/%s.png" % name, 16, 16, layers)


# Page glyphs on a unit square (u, v in 0..1), white on the page's tile.


def _disc(u, v, cu, cv, r):
    return (u - cu) ** 2 + (v - cv) ** 2 <= r * r


def _box(u, v, l, t, r, b):
    return l <= u <= r and t <= v <= b


def _frame(u, v, l, t, r, b, w):
    return _box(u, v, l, t, r, b) and not _box(u, v, l + w, t + w, r - w, b - w)


PAGE_GLYPHS = {
    # A grid of four panes.
    "panel": lambda u, v: any(_box(u, v, l, t, l + 0.26, t + 0.26) for l in (0.2, 0.54) for t in (0.2, 0.54)),
    # A monitor on its stand.
    "view": lambda u, v: _frame(u, v, 0.16, 0.2, 0.84, 0.66, 0.07) or _box(u, v, 0.46, 0.66, 0.54, 0.78)
    or _box(u, v, 0.32, 0.76, 0.68, 0.82),
    # A map pin.
    "map": lambda u, v: (_disc(u, v, 0.5, 0.4, 0.2) and not _disc(u, v, 0.5, 0.4, 0.08))
    or (abs(u - 0.5) <= (0.82 - v) * 0.5 and 0.5 <= v <= 0.82),
    # A magnifier.
    "search": lambda u, v: (_disc(u, v, 0.44, 0.42, 0.22) and not _disc(u, v, 0.44, 0.42, 0.14))
    or near_segment(u, v, 0.6, 0.58, 0.8, 0.8, 0.06),
    # A play triangle.
    "play": lambda u, v: 0.3 <= u <= 0.76 and abs(v - 0.5) <= (0.76 - u) * 0.62,
    # A camera with its lens.
    "camera": lambda u, v: (_box(u, v, 0.14, 0.34, 0.66, 0.7) and not _disc(u, v, 0.4, 0.52, 0.1))
    or (0.66 <= u <= 0.86 and abs(v - 0.52) <= (u - 0.6) * 0.8),
    # A page of text.
    "log": lambda u, v: _frame(u, v, 0.24, 0.16, 0.76, 0.84, 0.06)
    or any(_box(u, v, 0.34, t, 0.66, t + 0.05) for t in (0.32, 0.46, 0.6)),
    # A person.
    "user": lambda u, v: _disc(u, v, 0.5, 0.34, 0.14) or (_disc(u, v, 0.5, 0.86, 0.3) and v <= 0.8),
    # A recorder with its lights.
    "dvr": lambda u, v: (_box(u, v, 0.12, 0.36, 0.88, 0.66) and not _disc(u, v, 0.72, 0.51, 0.05)
                         and not _disc(u, v, 0.58, 0.51, 0.05)),
    # Stacked disks.
    "nvr": lambda u, v: any(_box(u, v, 0.18, t, 0.82, t + 0.16) for t in (0.22, 0.44, 0.66)),
    # Waves of a stream.
    "stream": lambda u, v: any(abs(math.hypot(u - 0.2, v - 0.8) - r) <= 0.05 and u >= 0.2 and v <= 0.8
                               for r in (0.22, 0.4, 0.58)) or _disc(u, v, 0.22, 0.78, 0.07),
    # A gear.
    "config": lambda u, v: (_disc(u, v, 0.5, 0.5, 0.26) and not _disc(u, v, 0.5, 0.5, 0.1))
    or any(near_segment(u, v, 0.5 + 0.2 * math.cos(a), 0.5 + 0.2 * math.sin(a),
                        0.5 + 0.34 * math.cos(a), 0.5 + 0.34 * math.sin(a), 0.06)
           for a in [k * math.pi / 4 for k in range(8)]),
    # Three sliders.
    "options": lambda u, v: any(_box(u, v, 0.18, t - 0.025, 0.82, t + 0.025) or _disc(u, v, k, t, 0.08)
                                for t, k in ((0.3, 0.35), (0.5, 0.65), (0.7, 0.45))),
    # A warning sign.
    "alarm": lambda u, v: (0.18 <= v <= 0.82 and abs(u - 0.5) <= (v - 0.18) * 0.55
                           and not (_box(u, v, 0.47, 0.4, 0.53, 0.64) or _disc(u, v, 0.5, 0.72, 0.04))),
}


def page_tile(width, height, glyph, top, bottom, radius):
    size = min(width, height) * 0.86
    left, upper = (width - size) / 2.0, (height - size) / 2.0
    return [(lambda x, y: in_round_rect(x, y, left, upper, left + size, upper + size, radius),
             lambda x, y: mix(top, bottom, (y - upper) / size)),
            (lambda x, y: PAGE_GLYPHS[glyph]((x - left) / size, (y - upper) / size), lambda x, y: hex_rgba("#ffffff"))]


def page_pictures():
    """The control panel's icons, the tab icons and the tab bar's own pictures."""
    pages = (
        # item icon, hover icon, tab icon, glyph, colour
        ("Control-Panel.png", None, "ico_Control-Panel.png", "panel", "#5d6d7e"),
        ("Main-View.png", "Main-View_hover.png", "ico_Main-View.png", "view", "#2f7fc0"),
        ("Map-View.png", "Map-View_hover.png", "ico_Map-View.png", "map", "#3a9a5b"),
        ("Event-Search.png", "Event-Search_hover.png", "ico_Event-Search.png", "search", "#c0762f"),
        ("PlayBack.png", "PlayBackHover.png", "PlayBackTab.png", "play", "#7a4fb5"),
        ("Stream-Import.png", "Stream-Import_hover.png", "ico_Stream-Import.png", "camera", "#2b8e8e"),
        ("Local-log-search.png", "Local-log-search_hover.png", "ico_Local-log-search.png", "log", "#8a6d3b"),
        ("User-Management.png", "User-Management_hover.png", "ico_User-Management.png", "user", "#b5485d"),
        ("DVR-Management.png", "DVR-Management_hover.png", "ico_DVR-Management.png", "dvr", "#3f5f9f"),
        ("NVR-Management.png", "NVR-Management_hover.png", "ico_NVR-Management.png", "nvr", "#4f7f3f"),
        ("Streaming-Media-Servers.png", None, "ico_Stream-media-servers.png", "stream", "#9f5f2f"),
        ("Stream-Config.png", "Stream-Config_hover.png", "ico_Stream-Config.png", "config", "#4b6b8b"),
        ("System-Option.png", "System-Option_hover.png", "ico_System-Option.png", "options", "#6b6b6b"),
        ("AlarmEvent.png", None, "ico_AlarmEvent.png", "alarm", "#c03a2f"),
    )
    white = hex_rgba("#ffffff")
    for item, hover, tab, glyph, colour in pages:
        base = hex_rgba(colour)
        dark = mix(base, hex_rgba("#000000"), 0.3)
        light = mix(base, white, 0.3)
        draw("ControlPanel/%s" % item, 80, 70, page_tile(80, 70, glyph, base, dark, 10))
        if hover:
            draw("ControlPanel/%s" % hover, 80, 70, page_tile(80, 70, glyph, light, base, 10))
        draw("Tab/%s" % tab, 32, 32, page_tile(32, 32, glyph, light, base, 5))

    bar_top, bar_bottom = hex_rgba("#3b4652"), hex_rgba("#222a32")
    draw("Tab/tab_bg.png", 4, 42, [(lambda x, y: True, lambda x, y: mix(bar_top, bar_bottom, y / 42.0))])
    draw("Tab/TabSelect.png", 8, 39,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#4c9ad8"), hex_rgba("#2a6ea8"), y / 39.0))])
    draw("Tab/TabUnselect.png", 8, 39,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#56616d"), hex_rgba("#39424c"), y / 39.0))])
    draw("Tab/DetailBtn.png", 13, 13,
         [(lambda x, y: 3 <= y <= 10 and abs(x - 6.5) <= (10 - y) * 0.8, lambda x, y: white)])
    draw("Tab/TabClose.png", 20, 20, cross(10, 10, 4, 0.9, white))
    draw("Tab/TabCloseHover.png", 20, 20,
         [(lambda x, y: in_round_rect(x, y, 1, 1, 19, 19, 3), lambda x, y: hex_rgba("#d2413a"))]
         + cross(10, 10, 4, 0.9, white))
    # The About window's picture: an eye.
    draw("title/Eye.png", 48, 48,
         [(lambda x, y: abs(y - 24) <= 14 * math.sqrt(max(0.0, 1 - ((x - 24) / 21.0) ** 2)),
           lambda x, y: hex_rgba("#2f7fc0")),
          (lambda x, y: abs(y - 24) <= 11 * math.sqrt(max(0.0, 1 - ((x - 24) / 18.0) ** 2)), lambda x, y: white),
          (lambda x, y: (x - 24) ** 2 + (y - 24) ** 2 <= 9 ** 2, lambda x, y: hex_rgba("#2a5177")),
          (lambda x, y: (x - 24) ** 2 + (y - 24) ** 2 <= 4 ** 2, lambda x, y: hex_rgba("#10202e")),
          (lambda x, y: (x - 21) ** 2 + (y - 21) ** 2 <= 2 ** 2, lambda x, y: white)])


def bell(colour, clapper):
    """A bell: a dome on a flaring body, a rim and the clapper below it."""
    def body(x, y):
        if 2.5 <= y <= 11.5:
            half = 3.2 + (y - 2.5) * 0.33
            return abs(x - 8) <= half and ((y >= 5.5) or (x - 8) ** 2 + (y - 5.5) ** 2 <= 3.4 ** 2 + 2)
        return False
    return [
        (lambda x, y: (x - 8) ** 2 + (y - 2) ** 2 <= 1.3 ** 2, lambda x, y: colour),
        (body, lambda x, y: colour),
        (lambda x, y: in_round_rect(x, y, 1.5, 11, 14.5, 13, 1), lambda x, y: colour),
        (lambda x, y: (x - 8) ** 2 + (y - 14.3) ** 2 <= 1.5 ** 2, lambda x, y: clapper),
    ]


def status_pictures():
    """The arming state icons and the status panel's ground."""
    draw("AlarmEvent/Alarm.png", 16, 16, bell(hex_rgba("#d8382e"), hex_rgba("#8e1b14")))
    draw("AlarmEvent/AlarmClean.png", 16, 16, bell(hex_rgba("#9aa1a8"), hex_rgba("#5f666d")))
    # Sliced 15 pixels from each edge by the panel's border image.
    draw("Tab/StatusBk.png", 40, 36,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 40, 36, 5), lambda x, y: hex_rgba("#101214")),
          (lambda x, y: in_round_rect(x, y, 1, 1, 39, 35, 4),
           lambda x, y: mix(hex_rgba("#3b4248"), hex_rgba("#1d2125"), y / 36.0))])


def resource_tree_pictures():
    """The group tree: a folder for a group, a camera (online and offline)."""
    def camera(body, lens):
        return [
            (lambda x, y: in_round_rect(x, y, 1, 5, 11, 12, 2), lambda x, y: body),
            (lambda x, y: near_segment(x, y, 11, 8.5, 15, 6, 1.0) or near_segment(x, y, 11, 8.5, 15, 11, 1.0)
             or (14 <= x <= 15 and 6 <= y <= 11), lambda x, y: body),
            (lambda x, y: (x - 6) ** 2 + (y - 8.5) ** 2 <= 4.5, lambda x, y: lens),
            (lambda x, y: near_segment(x, y, 6, 12, 6, 15, 0.9) or near_segment(x, y, 3, 15, 9, 15, 0.9),
             lambda x, y: body),
        ]
    draw("public/TreeView/camera.png", 16, 16, camera(hex_rgba("#3d8fd6"), hex_rgba("#ffffff")))
    draw("public/TreeView/camera_dis.png", 16, 16, camera(hex_rgba("#8d949c"), hex_rgba("#d6d9dc")))
    # A camera shown in a live-view window, and one recorded there.
    draw("public/TreeView/camera_playing.png", 16, 16, camera(hex_rgba("#3fae49"), hex_rgba("#ffffff")))
    draw("public/TreeView/camera_recording.png", 16, 16, camera(hex_rgba("#d64541"), hex_rgba("#ffffff")))
    draw("Import/GroupList/group.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 1, 3, 8, 7, 1), lambda x, y: hex_rgba("#c98f2b")),
          (lambda x, y: in_round_rect(x, y, 1, 5, 15, 14, 1.5),
           lambda x, y: mix(hex_rgba("#f3c45a"), hex_rgba("#dc9f30"), y / 16.0))])


def emap_pictures():
    """The e-map tree: a folded map for a map node, a pin for a placed camera."""
    paper, fold, ink = hex_rgba("#e9dfb8"), hex_rgba("#cbbd8a"), hex_rgba("#4c8a3c")
    draw("eMap/map.png", 16, 16,
         [(lambda x, y: 1 <= x <= 15 and 3 <= y <= 13, lambda x, y: paper if int(x) % 5 != 0 else fold),
          (lambda x, y: near_segment(x, y, 2, 10, 7, 6, 0.9) or near_segment(x, y, 7, 6, 14, 9, 0.9),
           lambda x, y: ink)]
         + outline_rect(1, 3, 15, 13, 0.8, hex_rgba("#8a7a45")))
    red, white = hex_rgba("#d8382e"), hex_rgba("#ffffff")
    draw("eMap/mark.png", 16, 16,
         [(lambda x, y: (x - 8) ** 2 + (y - 6) ** 2 <= 4.6 ** 2
           or (abs(x - 8) <= (15 - y) * 0.45 and 6 <= y <= 15), lambda x, y: red),
          (lambda x, y: (x - 8) ** 2 + (y - 6) ** 2 <= 1.8 ** 2, lambda x, y: white)])


def emap_page_pictures():
    """The e-map page: the default camera of a hot spot, the add-camera and
    back-to-parent buttons, the mode buttons' faces, the pan pad and zoom
    buttons, and the navigation view's fold handle."""
    white = hex_rgba("#ffffff")
    body, lens, rim = hex_rgba("#3f6f9f"), hex_rgba("#1c2b3a"), hex_rgba("#dfe8f1")

    def camera(ox, oy, scale):
        return [(lambda x, y: in_round_rect(x, y, ox + 2 * scale, oy + 6 * scale, ox + 17 * scale, oy + 17 * scale,
                                            2 * scale), lambda x, y: body),
                (lambda x, y: abs(y - (oy + 11.5 * scale)) <= (x - (ox + 16 * scale)) * 0.8
                 and x <= ox + 22 * scale, lambda x, y: body),
                (lambda x, y: (x - (ox + 9.5 * scale)) ** 2 + (y - (oy + 11.5 * scale)) ** 2 <= (3.4 * scale) ** 2,
                 lambda x, y: rim),
                (lambda x, y: (x - (ox + 9.5 * scale)) ** 2 + (y - (oy + 11.5 * scale)) ** 2 <= (2.0 * scale) ** 2,
                 lambda x, y: lens)]
    draw("eMap/camera.png", 24, 24, camera(0, 0, 1.0))
    draw("eMap/add_camera.png", 32, 32,
         camera(1, 3, 1.1) + [(lambda x, y: (x - 25) ** 2 + (y - 24) ** 2 <= 6.5 ** 2, lambda x, y: hex_rgba("#3fae49"))]
         + cross(25, 24, 4, 0.9, white))
    # Back to the parent map: a bent arrow over a folded map.
    paper, ink = hex_rgba("#e9dfb8"), hex_rgba("#2f7fc0")
    draw("eMap/map_back to.png", 32, 32,
         [(lambda x, y: 6 <= x <= 29 and 11 <= y <= 29, lambda x, y: paper)]
         + outline_rect(6, 11, 29, 29, 1.0, hex_rgba("#8a7a45"))
         + [(lambda x, y: near_segment(x, y, 24, 20, 24, 6, 1.5) or near_segment(x, y, 24, 6, 8, 6, 1.5)
             or near_segment(x, y, 3, 6, 8, 1.5, 1.5) or near_segment(x, y, 3, 6, 8, 10.5, 1.5),
             lambda x, y: ink)])
    # Mode buttons: border images in three looks.
    for name, border, top, bottom in (("Button", "#2b3a48", "#5d7286", "#3d4f60"),
                                      ("ButtonSelected", "#16466f", "#3c92d6", "#1f6aa8"),
                                      ("ButtonDisabled", "#7d858c", "#b9bfc4", "#a4abb1")):
        draw("eMap/%s.png" % name, 90, 28,
             framed_round_rect(90, 28, 4, hex_rgba(border), hex_rgba(top), hex_rgba(bottom)))
    # Pan pad and zoom: round dark keys with a white mark.
    key = hex_rgba("#4a5a6a")

    def pad(marks):
        return [(lambda x, y: (x - 11.5) ** 2 + (y - 12) ** 2 <= 11 ** 2, lambda x, y: key)] + marks
    draw("eMap/OperateButton/left.png", 23, 24,
         pad([(lambda x, y: x >= 7 and abs(y - 12) <= (x - 7) * 0.9 and x <= 14, lambda x, y: white)]))
    draw("eMap/OperateButton/right.png", 23, 24,
         pad([(lambda x, y: x <= 16 and abs(y - 12) <= (16 - x) * 0.9 and x >= 9, lambda x, y: white)]))
    draw("eMap/OperateButton/middle.png", 23, 24,
         pad([(lambda x, y: (x - 11.5) ** 2 + (y - 12) ** 2 <= 3 ** 2, lambda x, y: white)]))
    draw("eMap/OperateButton/enlarge.png", 23, 24,
         pad([(lambda x, y: near_segment(x, y, 6.5, 12, 16.5, 12, 1.1) or near_segment(x, y, 11.5, 7, 11.5, 17, 1.1),
               lambda x, y: white)]))
    draw("eMap/OperateButton/decrease.png", 23, 24,
         pad([(lambda x, y: near_segment(x, y, 6.5, 12, 16.5, 12, 1.1), lambda x, y: white)]))
    # The navigation view's handle: a tab with an arrow to fold or unfold it.
    tab = hex_rgba("#3c3c3c")
    draw("eMap/HideNavigation.png", 16, 40,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 18, 40, 3), lambda x, y: tab),
          (lambda x, y: x <= 11 and abs(y - 20) <= (11 - x) * 0.9 and x >= 5, lambda x, y: white)])
    draw("eMap/ShowNavigation.png", 16, 40,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 18, 40, 3), lambda x, y: tab),
          (lambda x, y: x >= 5 and abs(y - 20) <= (x - 5) * 0.9 and x <= 11, lambda x, y: white)])


def config_tree_pictures():
    """The page tree's marks: a group (a folder with a gear) and a page."""
    white = hex_rgba("#ffffff")
    blue = hex_rgba("#2f7fc0")
    draw("public/TreeView/Remote-configuration.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 1, 4, 15, 14, 1.5), lambda x, y: blue),
          (lambda x, y: in_round_rect(x, y, 1, 2, 7, 6, 1), lambda x, y: blue),
          (lambda x, y: (x - 8) ** 2 + (y - 9) ** 2 <= 3.2 ** 2, lambda x, y: white),
          (lambda x, y: (x - 8) ** 2 + (y - 9) ** 2 <= 1.3 ** 2, lambda x, y: blue)])
    draw("public/TreeView/configuration.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 3, 1, 13, 15, 1), lambda x, y: hex_rgba("#6b7a89")),
          (lambda x, y: in_round_rect(x, y, 4, 2, 12, 14, 0.5), lambda x, y: white),
          (lambda x, y: 6 <= x <= 10 and (4.5 <= y <= 5.5 or 7.5 <= y <= 8.5 or 10.5 <= y <= 11.5),
           lambda x, y: blue)])


def live_view_pictures():
    """The live view: tree nodes, the camera menu's marks, the division
    selector's grids, the play area's ground and the start/stop button."""
    import layouttemplate
    white, blue = hex_rgba("#ffffff"), hex_rgba("#3d8fd6")
    film = hex_rgba("#58a6dc")
    draw("public/TreeView/localClip.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 1, 3, 15, 13, 1.5), lambda x, y: film),
          (lambda x, y: (2.5 <= x <= 4 or 12 <= x <= 13.5) and int(y) % 3 == 1 and 4 <= y <= 12,
           lambda x, y: hex_rgba("#1d3a52")),
          (lambda x, y: x >= 6.5 and abs(y - 8) <= (10.5 - x) * 0.75 and x <= 10.5, lambda x, y: white)])
    draw("public/TreeView/clip_snapshot.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 1, 4, 15, 14, 2), lambda x, y: film),
          (lambda x, y: in_round_rect(x, y, 5, 2, 11, 5, 1), lambda x, y: film),
          (lambda x, y: (x - 8) ** 2 + (y - 9) ** 2 <= 3.4 ** 2, lambda x, y: white),
          (lambda x, y: (x - 8) ** 2 + (y - 9) ** 2 <= 1.8 ** 2, lambda x, y: film)])
    draw("MainView/Preview/StreamState.png", 16, 16,
         [(lambda x, y, k=k: 2 + 4 * k <= x <= 4.5 + 4 * k and 13 - 3 * k <= y <= 14, lambda x, y: blue)
          for k in range(4)])
    draw("MainView/Preview/stream_configure.png", 16, 16,
         [(lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 6.5 ** 2
           and (math.cos(6 * math.atan2(y - 8, x - 8)) > -0.3 or (x - 8) ** 2 + (y - 8) ** 2 <= 5 ** 2),
           lambda x, y: blue),
          (lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 2.2 ** 2, lambda x, y: white)])
    draw("MainView/Preview/Synchronization.png", 16, 16,
         [(lambda x, y: 5.2 ** 2 <= (x - 8) ** 2 + (y - 8) ** 2 <= 6.6 ** 2, lambda x, y: blue),
          (lambda x, y: near_segment(x, y, 8, 8, 8, 4, 0.8) or near_segment(x, y, 8, 8, 11, 9.5, 0.8),
           lambda x, y: blue)])

    # The selector: each division's grid in small, large cells as they are.
    ground, cell = hex_rgba("#2a2f34"), mix(hex_rgba("#6f8aa4"), hex_rgba("#4a6580"), 0.3)
    for name, (size, _large) in layouttemplate.SQUARE.items():
        _kind, _windows, _rows, _columns, items = layouttemplate.square(name)
        left, top, side = 6.0, 2.0, 28.0
        unit = side / size
        rects = [(left + c * unit + 0.6, top + r * unit + 0.6, left + (c + cs) * unit - 0.6,
                  top + (r + rs) * unit - 0.6) for _n, _i, r, c, rs, cs in items]
        draw("MainView/CutWnd/Cut_%s.png" % name.replace("x%d-" % size, "_"), 40, 32,
             [(lambda x, y: left <= x <= left + side and top <= y <= top + side, lambda x, y: ground),
              (lambda x, y, rects=rects: any(a <= x <= c and b <= y <= d for a, b, c, d in rects),
               lambda x, y: cell)])
    # The strip between the tree and the play area, and the ground of the
    # play-state bar under the windows.
    draw("MainView/frame_gap.png", 8, 8,
         [(lambda x, y: True, lambda x, y: hex_rgba("#1b1f23"))])
    draw("MainView/MainView_State_Background.png", 8, 28,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#3a4149"), hex_rgba("#22272c"), y / 28.0))])
    draw("MainView/PlayArea_Background.png", 64, 64,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#2b3036"), hex_rgba("#15181b"), y / 64.0))])
    # Start: a play mark on green; stop: a square on red.
    for name, face, mark in (
            ("StartViewing", "#3fae49", lambda x, y: x >= 9 and abs(y - 12) <= (17 - x) * 0.75 and x <= 17),
            ("StopViewing", "#d2413a", lambda x, y: in_round_rect(x, y, 8, 8, 16, 16, 1))):
        draw("MainView/ButtonIcon/%s.png" % name, 24, 24,
             [(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 11 ** 2, lambda x, y, c=hex_rgba(face): c),
              (mark, lambda x, y: white)])


def player_pictures():
    """The file players' buttons (a face with a white glyph, lighter under the
    pointer), their slider, the zoom cursor and the tool bar's pieces."""
    white = hex_rgba("#ffffff")
    glyphs = {
        "Play": lambda x, y: 14 <= x <= 22 and abs(y - 12) <= (22 - x) * 0.7,
        "Pause": lambda x, y: (13 <= x <= 15.5 or 19.5 <= x <= 22) and 7 <= y <= 17,
        "Stop": lambda x, y: 13 <= x <= 22 and 7.5 <= y <= 16.5,
        "SlowlyForward": lambda x, y: (12 <= x <= 14 and 7 <= y <= 17)
        or (16 <= x <= 23 and abs(y - 12) <= (23 - x) * 0.7),
        "NextForward": lambda x, y: (11 <= x <= 17 and abs(y - 12) <= (17 - x) * 0.8)
        or (17 <= x <= 23 and abs(y - 12) <= (23 - x) * 0.8),
        "Frame": lambda x, y: (12 <= x <= 19 and abs(y - 12) <= (19 - x) * 0.7) or (20.5 <= x <= 22.5 and 7 <= y <= 17),
        "Zoom": lambda x, y: 3.5 ** 2 <= (x - 16) ** 2 + (y - 11) ** 2 <= 5 ** 2 or near_segment(x, y, 19.5, 14.5, 23, 18, 1.2),
        "Snapshot": lambda x, y: (in_round_rect(x, y, 10, 8, 25, 18, 1.5)
                                  and not (x - 17.5) ** 2 + (y - 13) ** 2 <= 2.5 ** 2)
        or in_round_rect(x, y, 14, 6, 20, 8.5, 0.5),
        "Video": lambda x, y: in_round_rect(x, y, 10, 8, 21, 17, 1.5) or (21 <= x <= 25 and abs(y - 12.5) <= (x - 20) * 0.9),
        "Sound": lambda x, y: (11 <= x <= 14 and 10 <= y <= 15) or (14 <= x <= 18 and abs(y - 12.5) <= (x - 14) * 1.2 + 2.5)
        or (3.5 ** 2 <= (x - 18) ** 2 + (y - 12.5) ** 2 <= 4.7 ** 2 and x >= 20),
        "SoundClose": lambda x, y: (11 <= x <= 14 and 10 <= y <= 15)
        or (14 <= x <= 18 and abs(y - 12.5) <= (x - 14) * 1.2 + 2.5)
        or near_segment(x, y, 20, 9.5, 25, 15.5, 0.9) or near_segment(x, y, 20, 15.5, 25, 9.5, 0.9),
    }
    for name, glyph in glyphs.items():
        for suffix, face in (("", "#4b545d"), ("Hover", "#2f7fc0")):
            draw("Player/%s%s.png" % (name, suffix), 35, 24,
                 [(lambda x, y: in_round_rect(x, y, 1, 1, 34, 23, 3), lambda x, y, c=hex_rgba(face): c),
                  (glyph, lambda x, y: white)])
    draw("Player/CifHover.png", 20, 20, outline_rect(3, 4, 17, 16, 1.3, hex_rgba("#8cc4f0")))
    draw("Player/4cifHover.png", 20, 20,
         outline_rect(2, 3, 18, 17, 1.3, hex_rgba("#8cc4f0")) + outline_rect(6, 7, 14, 13, 1.1, hex_rgba("#8cc4f0")))
    draw("Player/Scrobar.png", 40, 6,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 40, 6, 3), lambda x, y: hex_rgba("#2b3036"))])
    for name, face in (("Thumb", "#e9edf1"), ("ThumbDown", "#8cc4f0")):
        draw("Player/%s.png" % name, 10, 12,
             [(lambda x, y: in_round_rect(x, y, 0, 0, 10, 12, 3), lambda x, y: hex_rgba("#3a4651")),
              (lambda x, y: in_round_rect(x, y, 1, 1, 9, 11, 2), lambda x, y, c=hex_rgba(face): c)])
    # The zoom cursor: a magnifier whose lens centre is the hot spot (11, 11).
    draw("cursor/EZoom.png", 24, 24,
         [(lambda x, y: 5.5 ** 2 <= (x - 11) ** 2 + (y - 11) ** 2 <= 7.5 ** 2 or near_segment(x, y, 16, 16, 22, 22, 1.6),
           lambda x, y: hex_rgba("#1a1a1a")),
          (lambda x, y: 6 ** 2 <= (x - 11) ** 2 + (y - 11) ** 2 <= 7 ** 2, lambda x, y: white),
          (lambda x, y: near_segment(x, y, 8, 11, 14, 11, 0.7) or near_segment(x, y, 11, 8, 11, 14, 0.7),
           lambda x, y: white)])
    draw("MainView/Preview/eZoom.png", 16, 16,
         [(lambda x, y: 3.5 ** 2 <= (x - 7) ** 2 + (y - 7) ** 2 <= 5 ** 2 or near_segment(x, y, 10.5, 10.5, 14.5, 14.5, 1.3),
           lambda x, y: hex_rgba("#3d8fd6"))])
    draw("MainView/Preview/bottom_background.png", 16, 28,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#3a4148"), hex_rgba("#1c2126"), y / 28.0))])
    draw("MainView/Preview/hover.png", 25, 25,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 25, 25, 3), lambda x, y: hex_rgba("#8cc4f0", 90))])
    draw("MainView/ButtonIcon/cycle_ctrl.png", 10, 24,
         [(lambda x, y: abs(x - 5) <= (y - 8) * 0.6 and 8 <= y <= 15, lambda x, y: hex_rgba("#c9d1d9"))])


def busy_cell_pictures():
    """A picture cell's busy sign: eight dots going round, frame k leading
    with dot k, the ones behind it fading."""
    lead, tail = hex_rgba("#f2f6fa"), hex_rgba("#f2f6fa", 40)
    for frame in range(1, 9):
        layers = [(lambda x, y: (x - 22) ** 2 + (y - 22) ** 2 <= 20 ** 2, lambda x, y: hex_rgba("#1c232a", 150))]
        for dot in range(8):
            angle = 2 * math.pi * dot / 8.0 - math.pi / 2
            cx, cy = 22 + 12 * math.cos(angle), 22 + 12 * math.sin(angle)
            age = (frame - 1 - dot) % 8
            colour = mix(lead, tail, age / 7.0)
            layers.append((lambda x, y, cx=cx, cy=cy: (x - cx) ** 2 + (y - cy) ** 2 <= 3.2 ** 2,
                           lambda x, y, c=colour: c))
        draw("Import/Animation%d.png" % frame, 44, 44, layers)


def alarm_panel_pictures():
    """The alarm panel's header bar, its buttons and the pop-up's video ground."""
    white = hex_rgba("#ffffff")
    draw("MainView/AlarmInfo.png", 8, 30,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#4a535d"), hex_rgba("#262c32"), y / 30.0))])
    draw("AlarmEvent/AlarmPreview.png", 16, 16,
         bell(hex_rgba("#d8382e"), hex_rgba("#8e1b14"))
         + [(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 4 ** 2, lambda x, y: hex_rgba("#3fae49")),
            (lambda x, y: x >= 10.6 and abs(y - 12) <= (14.2 - x) * 0.7 and x <= 14.2, lambda x, y: white)])
    paper, ink = hex_rgba("#f4f6f8"), hex_rgba("#2f7fc0")
    draw("AlarmEvent/Email.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 1, 3, 15, 13, 1.2), lambda x, y: ink),
          (lambda x, y: in_round_rect(x, y, 2, 4, 14, 12, 0.6), lambda x, y: paper),
          (lambda x, y: near_segment(x, y, 2.5, 4.5, 8, 9, 0.7) or near_segment(x, y, 13.5, 4.5, 8, 9, 0.7),
           lambda x, y: ink)])

    def pin(colour, upright):
        # A drawing pin: head, collar and needle, upright when pinned and
        # lying when released.
        def turn(x, y):
            return (x, y) if upright else (y, 20 - x)
        return [
            (lambda x, y: (lambda u, v: in_round_rect(u, v, 6, 2, 14, 6, 1.5))(*turn(x, y)), lambda x, y: colour),
            (lambda x, y: (lambda u, v: 8 <= u <= 12 and 6 <= v <= 11)(*turn(x, y)), lambda x, y: colour),
            (lambda x, y: (lambda u, v: in_round_rect(u, v, 4.5, 10.5, 15.5, 12.5, 1))(*turn(x, y)),
             lambda x, y: colour),
            (lambda x, y: (lambda u, v: near_segment(u, v, 10, 12.5, 10, 18, 0.7))(*turn(x, y)),
             lambda x, y: colour),
        ]
    for name, colour, upright in (("ding", "#d6dbe0", True), ("ding_hover", "#ffffff", True),
                                  ("ding_release", "#d6dbe0", False), ("ding_release_hover", "#ffffff", False)):
        draw("AlarmEvent/%s.png" % name, 20, 20, pin(hex_rgba(colour), upright))

    # Show raises the list (an arrow up), hide lowers it (an arrow down).
    for name, colour, up in (("show", "#d6dbe0", True), ("ShowOn", "#ffffff", True),
                             ("hide", "#d6dbe0", False), ("HideOn", "#ffffff", False)):
        tip, base = (5.5, 13.5) if up else (13.5, 5.5)
        draw("AlarmEvent/%s.png" % name, 20, 20,
             [(lambda x, y, t=tip, b=base: near_segment(x, y, 4, b, 10, t, 1.2) or near_segment(x, y, 16, b, 10, t, 1.2),
               lambda x, y, c=hex_rgba(colour): c)])

    def speaker(colour, waves):
        layers = [(lambda x, y: 2 <= x <= 5 and 6 <= y <= 10, lambda x, y: colour),
                  (lambda x, y: 5 <= x <= 9 and abs(y - 8) <= 2 + (x - 5) * 1.2, lambda x, y: colour)]
        if waves:
            layers += [(lambda x, y, r=r: abs(math.hypot(x - 8, y - 8) - r) <= 0.6 and x >= 10.5, lambda x, y: colour)
                       for r in (3.5, 6)]
        else:
            layers += cross(12.5, 8, 2.2, 0.7, hex_rgba("#d2413a"))
        return layers
    draw("public/Volume/OpenSound.png", 16, 16, speaker(white, True))
    draw("public/Volume/CloseSound.png", 16, 16, speaker(hex_rgba("#c9d1d9"), False))
    draw("title/full-screen_hover.png", 20, 20,
         [(lambda x, y: in_round_rect(x, y, 1, 1, 19, 19, 3), lambda x, y: hex_rgba("#2f7fc0"))]
         + outline_rect(4, 5, 16, 15, 1.3, white))
    ground_top, ground_bottom, lens = hex_rgba("#2b3036"), hex_rgba("#15181b"), hex_rgba("#3a4048")
    draw("MainView/PlayBack/play_background.png", 64, 64,
         [(lambda x, y: True, lambda x, y: mix(ground_top, ground_bottom, y / 64.0)),
          (lambda x, y: in_round_rect(x, y, 18, 24, 40, 40, 3), lambda x, y: lens),
          (lambda x, y: x >= 40 and abs(y - 32) <= (x - 40) * 0.6 + 2 and x <= 47, lambda x, y: lens)])


def ptz_pictures():
    """The PTZ panel: eight arrows and the auto-pan dot, lens marks, the
    function row, and the buttons of its preset, pattern and patrol tabs."""
    white = hex_rgba("#ffffff")
    blue = hex_rgba("#58a6dc")
    grey = hex_rgba("#8a949e")
    amber = hex_rgba("#f2c14e")

    def pointing(dx, dy):
        """A filled arrow head from the centre towards (dx, dy)."""
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length

        def inside(x, y):
            rx, ry = x - 14, y - 14
            along = rx * ux + ry * uy
            across = abs(-rx * uy + ry * ux)
            return -6 <= along <= 7 and across <= (7 - along) * 0.75

        return [(lambda x, y: in_round_rect(x, y, 1, 1, 27, 27, 5), lambda x, y: hex_rgba("#2d353d")),
                (inside, lambda x, y: white)]

    for name, dx, dy in (("Ptz_UpLeft", -1, -1), ("PTZ_Up", 0, -1), ("Ptz_UpRight", 1, -1), ("Ptz_Left", -1, 0),
                         ("Ptz_Right", 1, 0), ("Ptz_DownLeft", -1, 1), ("PTZ_Down", 0, 1),
                         ("Ptz_DownRight", 1, 1)):
        draw("MainView/PTZ/%s.png" % name, 28, 28, pointing(dx, dy))
    draw("MainView/PTZ/middle.png", 28, 28,
         [(lambda x, y: in_round_rect(x, y, 1, 1, 27, 27, 5), lambda x, y: hex_rgba("#2d353d")),
          (lambda x, y: 16 <= (x - 14) ** 2 + (y - 14) ** 2 <= 36, lambda x, y: white),
          (lambda x, y: (x - 14) ** 2 + (y - 14) ** 2 <= 4, lambda x, y: white)])
    draw("MainView/PTZ/add.png", 20, 20,
         [(lambda x, y: near_segment(x, y, 5, 10, 15, 10, 1.3) or near_segment(x, y, 10, 5, 10, 15, 1.3),
           lambda x, y: white)])
    draw("MainView/PTZ/subtract.png", 20, 20, [(lambda x, y: near_segment(x, y, 5, 10, 15, 10, 1.3),
                                                lambda x, y: white)])
    # Row marks: zoom (a magnifier), focus (a target), iris (a ring of blades).
    draw("MainView/PTZ/focus_distance.png", 20, 20, magnifier(8.5, 8.5, 5, 1.6, blue))
    draw("MainView/PTZ/foucus_point.png", 20, 20,
         [(lambda x, y: 30 <= (x - 10) ** 2 + (y - 10) ** 2 <= 49, lambda x, y: blue),
          (lambda x, y: (x - 10) ** 2 + (y - 10) ** 2 <= 5, lambda x, y: blue)])
    draw("MainView/PTZ/aperture.png", 20, 20,
         [(lambda x, y: 36 <= (x - 10) ** 2 + (y - 10) ** 2 <= 56, lambda x, y: blue)]
         + [(lambda x, y, a=a: near_segment(x, y, 10 + 6.5 * math.cos(a), 10 + 6.5 * math.sin(a),
                                            10 + 2 * math.cos(a + 1.6), 10 + 2 * math.sin(a + 1.6), 0.8),
             lambda x, y: blue) for a in [i * math.pi / 3 for i in range(6)]])
    draw("MainView/PTZ/Onekeyfocus.png", 24, 20,
         outline_rect(3, 2, 21, 18, 1.4, white)
         + [(lambda x, y: (x - 12) ** 2 + (y - 10) ** 2 <= 6, lambda x, y: amber)])
    draw("MainView/PTZ/location.png", 24, 20,
         outline_rect(4, 3, 20, 17, 1.4, white)
         + [(lambda x, y: near_segment(x, y, 12, 6, 12, 14, 0.8) or near_segment(x, y, 8, 10, 16, 10, 0.8),
             lambda x, y: white)])
    bulb = [(lambda x, y: (x - 12) ** 2 + (y - 8) ** 2 <= 25, lambda x, y: amber),
            (lambda x, y: 9.5 <= x <= 14.5 and 12 <= y <= 17, lambda x, y: grey)]
    draw("MainView/PTZ/light.png", 24, 20, bulb)
    draw("MainView/PTZ/LightFalse.png", 24, 20,
         [(lambda x, y: (x - 12) ** 2 + (y - 8) ** 2 <= 25, lambda x, y: hex_rgba("#5a636b")),
          (lambda x, y: 9.5 <= x <= 14.5 and 12 <= y <= 17, lambda x, y: grey)])
    for name, angle in (("WiperLeft", 2.4), ("rain_brush", 0.7)):
        draw("MainView/PTZ/%s.png" % name, 24, 20,
             [(lambda x, y: 36 <= (x - 12) ** 2 + (y - 17) ** 2 <= 49 and y <= 17, lambda x, y: grey),
              (lambda x, y, a=angle: near_segment(x, y, 12, 17, 12 + 9 * math.cos(a), 17 - 9 * math.sin(a), 1.1),
               lambda x, y: white)])
    draw("MainView/PTZ/stateback.png", 24, 20,
         [(lambda x, y: 20 <= (x - 12) ** 2 + (y - 10) ** 2 <= 36 and not (x > 12 and y < 10), lambda x, y: white),
          (lambda x, y: near_segment(x, y, 12, 4, 16, 4, 1.0) or near_segment(x, y, 16, 4, 14, 1.5, 1.0),
           lambda x, y: white)])
    draw("MainView/ButtonIcon/snapshot_save.png", 20, 20,
         outline_rect(3, 3, 17, 17, 1.4, white) + [(lambda x, y: 6 <= x <= 14 and 3 <= y <= 8, lambda x, y: white)])
    draw("eMap/edit.png", 20, 20,
         [(lambda x, y: near_segment(x, y, 5, 15, 15, 5, 1.8), lambda x, y: white),
          (lambda x, y: near_segment(x, y, 3.5, 16.5, 5, 15, 1.0), lambda x, y: amber)])
    draw("eMap/delete.png", 20, 20, cross(10, 10, 5, 1.4, white))
    draw("button/tool_btn_add.png", 20, 20,
         [(lambda x, y: near_segment(x, y, 5, 10, 15, 10, 1.4) or near_segment(x, y, 10, 5, 10, 15, 1.4),
           lambda x, y: hex_rgba("#2e8b57"))])


def user_option_pictures():
    """The user page's buttons, the option pages' list icons and the sound
    rows' play button."""
    green = hex_rgba("#2e9b4f")
    blue = hex_rgba("#2f7fc0")
    ink = hex_rgba("#3d5a78")
    white = hex_rgba("#ffffff")
    draw("button/Modify.png", 20, 20,
         [(lambda x, y: near_segment(x, y, 5, 15, 15, 5, 2.0), lambda x, y: hex_rgba("#d89a2b")),
          (lambda x, y: near_segment(x, y, 3.5, 16.5, 5, 15, 1.2), lambda x, y: ink)])
    # General: a gear; Image: a framed hill; File: a folder; Alarm: a bell;
    # Email: an envelope.
    def gear(x, y):
        d = math.hypot(x - 12, y - 12)
        teeth = (math.atan2(y - 12, x - 12) * 8 / math.pi) % 2 < 1
        return (d <= 9 and teeth) or (d <= 7.5 and d >= 3)
    draw("SystemOption/General.png", 24, 24, [(gear, lambda x, y: ink)])
    draw("SystemOption/Image.png", 24, 24,
         outline_rect(2, 4, 22, 20, 1.6, ink)
         + [(lambda x, y: 4 <= x <= 20 and y >= 18 - 6 * (1 - abs(x - 11) / 7.0) and y <= 18.4, lambda x, y: green),
            (lambda x, y: (x - 16) ** 2 + (y - 8.5) ** 2 <= 3, lambda x, y: hex_rgba("#e5b53b"))])
    draw("SystemOption/File.png", 24, 24,
         [(lambda x, y: in_round_rect(x, y, 2, 5, 11, 9, 1), lambda x, y: hex_rgba("#c9912c")),
          (lambda x, y: in_round_rect(x, y, 2, 7, 22, 20, 1.5), lambda x, y: hex_rgba("#e5b53b"))])
    draw("SystemOption/Alarm.png", 24, 24,
         [(lambda x, y: bell_point(x * 16 / 24.0, y * 16 / 24.0), lambda x, y: hex_rgba("#d8382e"))])
    draw("SystemOption/Email.png", 24, 24,
         [(lambda x, y: in_round_rect(x, y, 2, 5, 22, 19, 1.5), lambda x, y: blue),
          (lambda x, y: in_round_rect(x, y, 3.4, 6.4, 20.6, 17.6, 0.5), lambda x, y: white),
          (lambda x, y: near_segment(x, y, 3.5, 6.5, 12, 13, 1.0) or near_segment(x, y, 20.5, 6.5, 12, 13, 1.0),
           lambda x, y: blue)])
    draw("MainView/ButtonIcon/broadcast.png", 20, 20,
         [(lambda x, y: in_round_rect(x, y, 3, 7, 8, 13, 0.5), lambda x, y: ink),
          (lambda x, y: 8 <= x <= 13 and abs(y - 10) <= 3 + (x - 8) * 0.9, lambda x, y: ink),
          (lambda x, y: 2.2 <= math.hypot(x - 13, y - 10) - 2.6 <= 3.4 and x > 14.5, lambda x, y: ink)])


def bell_point(x, y):
    """Whether a point of a 16-pixel square lies on the bell's shape."""
    return any(inside(x, y) for inside, _ in bell((0, 0, 0, 255), (0, 0, 0, 255)))


def playback_page_pictures():
    """The remote playback page: its play bar and the windows' play buttons,
    the synchronous, tag and smart-search glyphs, the big sound icons and the
    bottom bar's ground."""
    white, blue, grey = hex_rgba("#ffffff"), hex_rgba("#3d8fd6"), hex_rgba("#c9d1d9")
    yellow, red = hex_rgba("#ffef0b"), hex_rgba("#d2413a")
    glyphs = {
        "play": lambda x, y: 14 <= x <= 22 and abs(y - 11) <= (22 - x) * 0.7,
        "pause": lambda x, y: (13 <= x <= 15.5 or 19.5 <= x <= 22) and 6 <= y <= 16,
        "stop": lambda x, y: 13 <= x <= 22 and 6.5 <= y <= 15.5,
        "playslowly": lambda x, y: (11 <= x <= 17 and abs(y - 11) <= (x - 11) * 0.8)
        or (17 <= x <= 23 and abs(y - 11) <= (x - 17) * 0.8),
        "playfastly": lambda x, y: (12 <= x <= 18 and abs(y - 11) <= (18 - x) * 0.8)
        or (18 <= x <= 24 and abs(y - 11) <= (24 - x) * 0.8),
        "forwardplay": lambda x, y: (12 <= x <= 19 and abs(y - 11) <= (19 - x) * 0.7)
        or (20.5 <= x <= 22.5 and 6 <= y <= 16),
    }
    for name, glyph in glyphs.items():
        draw("MainView/PlayBack/%s.png" % name, 36, 22, [(glyph, lambda x, y: white)])
    for name, top, bottom in (("playbar_normal", "#4b545d", "#2f363d"), ("playbar_hover", "#4a88bd", "#2f6a9e")):
        draw("MainView/PlayBack/%s.png" % name, 36, 22,
             [(lambda x, y: in_round_rect(x, y, 0.5, 0.5, 35.5, 21.5, 3),
               lambda x, y, t=hex_rgba(top), b=hex_rgba(bottom): mix(t, b, y / 22.0))])
    draw("MainView/MainView_Bottom_Background.png", 16, 56,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#3a4148"), hex_rgba("#1c2126"), y / 56.0))])
    draw("Playback/PlaybackSynchronize.png", 40, 32,
         [(lambda x, y: 8 ** 2 <= (x - 20) ** 2 + (y - 16) ** 2 <= 10 ** 2, lambda x, y: blue),
          (lambda x, y: near_segment(x, y, 20, 16, 20, 9, 1.2) or near_segment(x, y, 20, 16, 25, 19, 1.2),
           lambda x, y: white)])
    small = {
        "DynamicPainter": ([(lambda x, y: near_segment(x, y, 5, 17, 16, 6, 1.8), lambda x, y: blue),
                            (lambda x, y: near_segment(x, y, 4, 18, 5.5, 16.5, 1.2), lambda x, y: white)]),
        "DynamicFullScreen": outline_rect(4, 5, 18, 17, 1.3, blue),
        "DynamicClearScreen": outline_rect(4, 5, 18, 17, 1.1, grey)
        + [(lambda x, y: near_segment(x, y, 7, 8, 15, 14, 1.1) or near_segment(x, y, 7, 14, 15, 8, 1.1),
            lambda x, y: red)],
        "DynamicAnalysis": [(lambda x, y: 3.5 ** 2 <= (x - 10) ** 2 + (y - 10) ** 2 <= 5 ** 2
                             or near_segment(x, y, 13.5, 13.5, 18, 18, 1.4), lambda x, y: blue)],
        "DynamicPre": [(lambda x, y: 6 <= x <= 16 and abs(y - 11) <= (x - 6) * 0.6, lambda x, y: white)],
        "DynamicNext": [(lambda x, y: 6 <= x <= 16 and abs(y - 11) <= (16 - x) * 0.6, lambda x, y: white)],
        "CloseDynamicAnalysis": [(lambda x, y: near_segment(x, y, 6, 6, 16, 16, 1.3)
                                  or near_segment(x, y, 6, 16, 16, 6, 1.3), lambda x, y: white)],
        "ShowTagToolBar": [(lambda x, y: (4 <= x <= 14 and 5 <= y <= 17 and x - 4 <= 10) and not (
            x > 10 and abs(y - 11) < (x - 10)), lambda x, y: yellow)],
        "SwitchDynamicAnalysis": [(lambda x, y: in_round_rect(x, y, 3, 5, 19, 17, 1.5), lambda x, y: blue),
                                  (lambda x, y: near_segment(x, y, 6, 14, 10, 9, 1) or near_segment(x, y, 10, 9, 13, 12, 1)
                                   or near_segment(x, y, 13, 12, 17, 7, 1), lambda x, y: white)],
        "See": [(lambda x, y: ((x - 11) / 8.0) ** 2 + ((y - 11) / 5.0) ** 2 <= 1, lambda x, y: grey),
                (lambda x, y: (x - 11) ** 2 + (y - 11) ** 2 <= 3 ** 2, lambda x, y: blue)],
    }
    for name, layers in small.items():
        draw("Playback/%s.png" % name, 22, 22, layers)
    tag = lambda x, y: (3 <= x <= 13 and 5 <= y <= 17) and not (x > 9 and abs(y - 11) < (x - 9))
    draw("MainView/Preview/QuickAddTag.png", 22, 22,
         [(tag, lambda x, y: yellow),
          (lambda x, y: near_segment(x, y, 16, 13, 16, 19, 1) or near_segment(x, y, 13, 16, 19, 16, 1),
           lambda x, y: white)])
    draw("MainView/Preview/CustomAddTag.png", 22, 22,
         [(tag, lambda x, y: yellow), (lambda x, y: near_segment(x, y, 13, 19, 19, 13, 1.1), lambda x, y: white)])

    def speaker(colour, waves):
        layers = [(lambda x, y: (9 <= x <= 14 and 15 <= y <= 25) or (14 <= x <= 20 and abs(y - 20) <= (x - 14) * 1.3 + 5
                                                                      and x <= 20), lambda x, y: colour)]
        if waves:
            layers += [(lambda x, y, r=r: abs(math.hypot(x - 20, y - 20) - r) <= 1 and x >= 23, lambda x, y: colour)
                       for r in (5, 9)]
        else:
            layers += [(lambda x, y: near_segment(x, y, 24, 16, 31, 24, 1.2) or near_segment(x, y, 24, 24, 31, 16, 1.2),
                        lambda x, y: red)]
        return layers
    draw("public/Volume/BigOpenSound.png", 40, 40, speaker(white, True))
    draw("public/Volume/BigCloseSound.png", 40, 40, speaker(grey, False))


def playback_tag_pictures():
    """The tag edit dialog's row buttons: rename, delete and play from the
    tag."""
    blue, red, green = hex_rgba("#3d8fd6"), hex_rgba("#d2413a"), hex_rgba("#3aa655")
    draw("Playback/Edit.png", 22, 22,
         [(lambda x, y: near_segment(x, y, 6, 16, 15, 7, 1.8), lambda x, y: blue),
          (lambda x, y: near_segment(x, y, 4, 18, 5.5, 16.5, 1.0) or near_segment(x, y, 4, 19, 18, 19, 0.7),
           lambda x, y: blue)])
    draw("Playback/Delete.png", 22, 22, cross(11, 11, 5.5, 1.4, red))
    draw("MainView/Preview/playback.png", 22, 22,
         [(lambda x, y: 3.2 ** 2 <= (x - 11) ** 2 + (y - 11) ** 2 <= 8 ** 2, lambda x, y: green),
          (lambda x, y: 9 <= x <= 14.5 and abs(y - 11) <= (14.5 - x) * 0.7, lambda x, y: green)])


def local_log_pictures():
    """The log search's button and the snapshot mark of its link cells."""
    ink = hex_rgba("#2b5177")
    accent = hex_rgba("#3d8fd6")
    # A magnifier.
    draw("DeviceConfig/search.png", 20, 20,
         [(lambda x, y: 4.2 ** 2 <= (x - 8) ** 2 + (y - 8) ** 2 <= 6 ** 2, lambda x, y: ink),
          (lambda x, y: near_segment(x, y, 12.5, 12.5, 17, 17, 1.4), lambda x, y: ink),
          (lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 < 4.2 ** 2, lambda x, y: hex_rgba("#d6e8f7"))])


def strength_bar_pictures():
    """The three bars of a password's strength: grey when unlit, then red,
    yellow and green as the password grows stronger. Solid bars; the
    library's pictures ":/images/MenuBar/<Colour>.png" are these same files
    under a second name (images.qrc)."""
    for name, colour in (("grey", "#cccccc"), ("red", "#ff6060"), ("yellow", "#ffc149"), ("green", "#98c76b")):
        draw("public/lineEdit/%s.png" % name, 70, 4,
             [(lambda x, y: True, lambda x, y, c=hex_rgba(colour): c)])


def event_window_pictures():
    """The event play window's bar and menu: download, capture, record and full screen."""
    white = hex_rgba("#ffffff")
    grey = hex_rgba("#c9d1d9")
    red = hex_rgba("#e5484d")
    # Download: an arrow onto a tray.
    draw("MainView/Preview/DownLoad.png", 16, 16,
         [(lambda x, y: near_segment(x, y, 8, 2, 8, 10, 1.1), lambda x, y: white),
          (lambda x, y: near_segment(x, y, 4, 7, 8, 11, 1.1) or near_segment(x, y, 12, 7, 8, 11, 1.1),
           lambda x, y: white),
          (lambda x, y: near_segment(x, y, 2.5, 14, 13.5, 14, 1.0) or near_segment(x, y, 2.5, 11, 2.5, 14, 1.0)
           or near_segment(x, y, 13.5, 11, 13.5, 14, 1.0), lambda x, y: grey)])
    # Capture: a camera body with its lens.
    draw("MainView/Preview/snapshot.png", 16, 16,
         [(lambda x, y: in_round_rect(x, y, 1.5, 4.5, 14.5, 13.5, 1.5), lambda x, y: white),
          (lambda x, y: in_round_rect(x, y, 5, 2.5, 10, 5, 0.8), lambda x, y: white),
          (lambda x, y: (x - 8) ** 2 + (y - 9) ** 2 <= 7.5, lambda x, y: hex_rgba("#3a4048")),
          (lambda x, y: (x - 8) ** 2 + (y - 9) ** 2 <= 2.5, lambda x, y: grey)])
    # Record: a ring, filled red while recording.
    draw("MainView/Preview/record.png", 16, 16,
         [(lambda x, y: 20 <= (x - 8) ** 2 + (y - 8) ** 2 <= 42, lambda x, y: white),
          (lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 9, lambda x, y: white)])
    draw("MainView/Preview/Recording.png", 16, 16,
         [(lambda x, y: 20 <= (x - 8) ** 2 + (y - 8) ** 2 <= 42, lambda x, y: white),
          (lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 12, lambda x, y: red)])
    # Full screen: four corners pointing out.
    corners = []
    for cx, cy, dx, dy in ((2, 2, 1, 1), (14, 2, -1, 1), (2, 14, 1, -1), (14, 14, -1, -1)):
        corners.append((lambda x, y, cx=cx, cy=cy, dx=dx, dy=dy:
                        near_segment(x, y, cx, cy, cx + 4 * dx, cy, 0.9)
                        or near_segment(x, y, cx, cy, cx, cy + 4 * dy, 0.9), lambda x, y: hex_rgba("#58a6dc")))
    draw("MenuBar/FullScreen.png", 16, 16, corners)


def emap_popup_pictures():
    """The e-map pop-up's talk and PTZ buttons, and the cursors of mouse PTZ
    (an arrow per direction, a ring for auto pan) and 3D positioning, each
    with its hot spot at the centre."""
    white = hex_rgba("#ffffff")
    green = hex_rgba("#3fae49")
    ink = hex_rgba("#1a1a1a")

    def microphone(colour):
        return [(lambda x, y: in_round_rect(x, y, 5.5, 1.5, 10.5, 10, 2.5), lambda x, y: colour),
                (lambda x, y: 4.5 ** 2 <= (x - 8) ** 2 + (y - 7.5) ** 2 <= 5.6 ** 2 and y >= 7.5,
                 lambda x, y: colour),
                (lambda x, y: near_segment(x, y, 8, 13, 8, 14.5, 0.8) or near_segment(x, y, 5, 14.5, 11, 14.5, 0.8),
                 lambda x, y: colour)]
    draw("MainView/Preview/speech.png", 16, 16, microphone(white))
    draw("MainView/Preview/Talking.png", 16, 16, microphone(green))
    # PTZ: four arrow heads round a dot.
    heads = []
    for ax, ay, bx, by, cx, cy in ((8, 1, 5, 4.5, 11, 4.5), (8, 15, 5, 11.5, 11, 11.5),
                                   (1, 8, 4.5, 5, 4.5, 11), (15, 8, 11.5, 5, 11.5, 11)):
        heads.append((lambda x, y, a=(ax, ay), b=(bx, by), c=(cx, cy):
                      near_segment(x, y, a[0], a[1], b[0], b[1], 0.9)
                      or near_segment(x, y, a[0], a[1], c[0], c[1], 0.9), lambda x, y: white))
    draw("MainView/Preview/PTZ.png", 16, 16,
         heads + [(lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 4, lambda x, y: white)])

    # Direction cursors: a dark-rimmed white arrow from the centre outwards.
    def arrow(dx, dy):
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        tip = (12 + 9 * ux, 12 + 9 * uy)
        tail = (12 - 5 * ux, 12 - 5 * uy)
        left = (tip[0] - 5 * ux - 4 * uy, tip[1] - 5 * uy + 4 * ux)
        right = (tip[0] - 5 * ux + 4 * uy, tip[1] - 5 * uy - 4 * ux)

        def shape(x, y, width):
            return (near_segment(x, y, tail[0], tail[1], tip[0], tip[1], width)
                    or near_segment(x, y, tip[0], tip[1], left[0], left[1], width)
                    or near_segment(x, y, tip[0], tip[1], right[0], right[1], width))
        return [(lambda x, y: shape(x, y, 2.4), lambda x, y: ink),
                (lambda x, y: shape(x, y, 1.2), lambda x, y: white)]
    for name, dx, dy in (("PTZ_Up", 0, -1), ("Ptz_Down", 0, 1), ("Ptz_Left", -1, 0), ("Ptz_Right", 1, 0),
                         ("Ptz_UpLeft", -1, -1), ("Ptz_UpRight", 1, -1), ("Ptz_DownLeft", -1, 1),
                         ("Ptz_DownRight", 1, 1)):
        draw("cursor/%s.png" % name, 24, 24, arrow(dx, dy))
    draw("cursor/Ptz_Auto.png", 24, 24,
         [(lambda x, y: 5 ** 2 <= (x - 12) ** 2 + (y - 12) ** 2 <= 9 ** 2, lambda x, y: ink),
          (lambda x, y: 6 ** 2 <= (x - 12) ** 2 + (y - 12) ** 2 <= 8 ** 2, lambda x, y: white),
          (lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 2.2 ** 2, lambda x, y: white)])
    # 3D positioning: a cross hair in a corner frame, centred on (14, 14).
    draw("cursor/3DPosition.png", 28, 28,
         [(lambda x, y: near_segment(x, y, 14, 3, 14, 25, 1.8) or near_segment(x, y, 3, 14, 25, 14, 1.8),
           lambda x, y: ink),
          (lambda x, y: near_segment(x, y, 14, 3, 14, 25, 0.7) or near_segment(x, y, 3, 14, 25, 14, 0.7),
           lambda x, y: white),
          (lambda x, y: 5 ** 2 <= (x - 14) ** 2 + (y - 14) ** 2 <= 6.5 ** 2, lambda x, y: ink),
          (lambda x, y: 5.4 ** 2 <= (x - 14) ** 2 + (y - 14) ** 2 <= 6.1 ** 2, lambda x, y: white)])


def device_list_pictures():
    """The device list page's configuration button: a spanner."""
    ink = hex_rgba("#3d5a78")

    def spanner(x, y):
        head = 9 <= (x - 14) ** 2 + (y - 6) ** 2 <= 25 and not (x > 13 and y < 7 and abs(x - 14 - (6 - y)) < 2.2)
        return head or near_segment(x, y, 11, 9, 4, 16, 1.6)
    draw("button/config.png", 20, 20, [(spanner, lambda x, y: ink)])


def fisheye_menu_pictures():
    """The window menus' "Fisheye Expansion" entry: a round picture cut into views."""
    ink = hex_rgba("#3d5a78")
    draw("Fish/FishEyeExpansion.png", 16, 16,
         [(lambda x, y: 5.2 ** 2 <= (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 6.6 ** 2, lambda x, y: ink),
          (lambda x, y: (x - 7.5) ** 2 + (y - 7.5) ** 2 < 5.2 ** 2 and (abs(x - 7.5) < 0.6 or abs(y - 7.5) < 0.6),
           lambda x, y: ink)])


def event_search_pictures():
    """The event search's play bar: pause, single frame, full screen and the gap between groups."""
    white = hex_rgba("#ffffff")
    # Pause: two bars on amber; single frame: a play mark against a bar on blue.
    for name, face, mark in (
            ("PauseViewing", "#d99a2b", lambda x, y: (8 <= x <= 10.5 or 13.5 <= x <= 16) and 7 <= y <= 17),
            ("StepPlay", "#3a7fc1", lambda x, y: (7 <= x <= 9 and 7 <= y <= 17)
             or (x >= 11 and abs(y - 12) <= (18 - x) * 0.75 and x <= 18))):
        draw("MainView/ButtonIcon/%s.png" % name, 24, 24,
             [(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 11 ** 2, lambda x, y, c=hex_rgba(face): c),
              (mark, lambda x, y: white)])
    corners = []
    for cx, cy, dx, dy in ((5, 5, 1, 1), (19, 5, -1, 1), (5, 19, 1, -1), (19, 19, -1, -1)):
        corners.append((lambda x, y, cx=cx, cy=cy, dx=dx, dy=dy:
                        near_segment(x, y, cx, cy, cx + 5 * dx, cy, 1.2)
                        or near_segment(x, y, cx, cy, cx, cy + 5 * dy, 1.2), lambda x, y: white))
    draw("MainView/ButtonIcon/FullScreen.png", 24, 24,
         [(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 11 ** 2, lambda x, y: hex_rgba("#4f5a66"))] + corners)
    # The gap: a dark groove with a light edge.
    # The live grid's bottom bar: white marks on the same grey disc as the
    # full-screen key, the recording key's dot in red.
    disc = (lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 11 ** 2, lambda x, y: hex_rgba("#4f5a66"))
    red = hex_rgba("#e0443a")
    bar_marks = {
        "ButtonIcon/snapshot": [
            (lambda x, y: in_round_rect(x, y, 5, 8, 19, 17, 1.5), lambda x, y: white),
            (lambda x, y: in_round_rect(x, y, 9, 6, 15, 9, 1), lambda x, y: white),
            (lambda x, y: (x - 12) ** 2 + (y - 12.5) ** 2 <= 2.6 ** 2, lambda x, y: hex_rgba("#4f5a66"))],
        "ButtonIcon/snapshot_remove": cross(12, 12, 5, 1.4, white),
        "ButtonIcon/snapshot_email": [
            (lambda x, y: in_round_rect(x, y, 5, 7, 19, 17, 1), lambda x, y: white),
            (lambda x, y: near_segment(x, y, 6, 8, 12, 13, 0.8) or near_segment(x, y, 18, 8, 12, 13, 0.8),
             lambda x, y: hex_rgba("#4f5a66"))],
        "ButtonIcon/LocalRecord": [(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 5 ** 2, lambda x, y: red)],
        "ButtonIcon/cycle": [
            (lambda x, y: 4.2 ** 2 <= (x - 12) ** 2 + (y - 12) ** 2 <= 5.8 ** 2 and not (x > 12 and y < 12),
             lambda x, y: white),
            (lambda x, y: y <= 9 and abs(x - 14.5) <= (9 - y) * 0.9 and y >= 4.5, lambda x, y: white)],
        "ButtonIcon/cycle_pre": [
            (lambda x, y: x <= 15 and abs(y - 12) <= (x - 8) * 0.75 and x >= 8, lambda x, y: white)],
        "ButtonIcon/cycle_next": [
            (lambda x, y: x >= 9 and abs(y - 12) <= (16 - x) * 0.75 and x <= 16, lambda x, y: white)],
        "CutWnd/more-screen": [
            (lambda x, y: any(in_round_rect(x, y, l, t, l + 5, t + 5, 0.8) for l in (6.5, 12.5) for t in (6.5, 12.5)),
             lambda x, y: white)],
    }
    for name, marks in bar_marks.items():
        draw("MainView/%s.png" % name, 24, 24, [disc] + marks)
    draw("MainView/MainView_gap.png", 5, 51,
         [(lambda x, y: x < 2, lambda x, y: hex_rgba("#15181b")),
          (lambda x, y: 2 <= x < 3, lambda x, y: hex_rgba("#5a636d"))])


def import_tree_pictures():
    """The device title bar's small buttons: modify (a pencil) and refresh (a circling arrow)."""
    ink = hex_rgba("#3d5a78")
    draw("button/ModifySmall.png", 16, 16,
         [(lambda x, y: near_segment(x, y, 4, 12, 11.5, 4.5, 1.6), lambda x, y: ink),
          (lambda x, y: near_segment(x, y, 2.5, 13.5, 3.5, 12.5, 1.0), lambda x, y: ink),
          (lambda x, y: near_segment(x, y, 3, 14.5, 14, 14.5, 0.6), lambda x, y: ink)])

    def circling(x, y):
        r2 = (x - 8) ** 2 + (y - 8) ** 2
        return 4.2 ** 2 <= r2 <= 5.8 ** 2 and not (x > 8 and y < 6.5)

    def head(x, y):
        return x >= 8.5 and x <= 13.5 and y >= 1 and y <= 6 and (x - 8.5) >= (y - 1) * 0.2 and y - 1 <= (13.5 - x)
    draw("button/Fresh.png", 16, 16, [(circling, lambda x, y: ink), (head, lambda x, y: ink)])
# Strokes of the wizard's step numbers on a 4 x 6 grid.
STEP_DIGITS = {
    1: [(2, 0, 2, 6), (0.8, 1.2, 2, 0)],
    2: [(0, 0.6, 1.2, 0), (1.2, 0, 3, 0), (3, 0, 4, 1.2), (4, 1.2, 4, 2.2), (4, 2.2, 0, 6), (0, 6, 4, 6)],
    3: [(0, 0, 4, 0), (4, 0, 1.6, 2.6), (1.6, 2.6, 4, 3.6), (4, 3.6, 3, 6), (3, 6, 0, 6)],
    4: [(3, 0, 3, 6), (3, 0, 0, 4), (0, 4, 4, 4)],
}


def guide_pictures():
    """The add-device wizard: header band, numbered steps (reached and
    pending), arrows between them and the caption icons of the steps."""
    band_top, band_bottom = hex_rgba("#34495e"), hex_rgba("#1f2b38")
    draw("Guide/GuideBg.png", 64, 100,
         [(lambda x, y: True, lambda x, y: mix(band_top, band_bottom, y / 100.0)),
          (lambda x, y: y >= 98, lambda x, y: hex_rgba("#e6dc63"))])
    white = hex_rgba("#ffffff")
    for number, name in ((1, "GuideFir"), (2, "GuideSec"), (3, "GuideThr"), (4, "GuideFor")):
        strokes = [(7 + ax * 2, 5 + ay * 2, 7 + bx * 2, 5 + by * 2) for ax, ay, bx, by in STEP_DIGITS[number]]
        digit = (lambda x, y, st=strokes: any(near_segment(x, y, *seg, 0.9) for seg in st))
        for suffix, face, ink in (("", "#e6dc63", "#1f2b38"), ("Dis", "#4a5663", "#8a96a3")):
            if number == 1 and suffix:
                continue
            draw("Guide/%s%s.png" % (name, suffix), 22, 22,
                 [(lambda x, y: (x - 11) ** 2 + (y - 11) ** 2 <= 10.5 ** 2, lambda x, y, c=hex_rgba(face): c),
                  (digit, lambda x, y, c=hex_rgba(ink): c)])
    for suffix, colour in (("", "#e6dc63"), ("Dis", "#4a5663")):
        draw("Guide/GuideArrow%s.png" % suffix, 22, 22,
             [(lambda x, y: near_segment(x, y, 3, 11, 17, 11, 1.3)
               or near_segment(x, y, 12, 6, 18, 11, 1.3) or near_segment(x, y, 12, 16, 18, 11, 1.3),
               lambda x, y, c=hex_rgba(colour): c)])
    gold = hex_rgba("#e6dc63")
    light = hex_rgba("#bcbcbc")
    disc = [(lambda x, y: (x - 30) ** 2 + (y - 26.5) ** 2 <= 24 ** 2, lambda x, y: hex_rgba("#2c3e50")),
            (lambda x, y: 22.5 ** 2 <= (x - 30) ** 2 + (y - 26.5) ** 2 <= 24 ** 2, lambda x, y: gold)]
    # A recorder box with its lamps.
    draw("Guide/GuideDevice.png", 60, 53, disc + [
        (lambda x, y: in_round_rect(x, y, 15, 19, 45, 34, 2), lambda x, y: light),
        (lambda x, y: (x - 20) ** 2 + (y - 26.5) ** 2 <= 2.2 ** 2 or (x - 26) ** 2 + (y - 26.5) ** 2 <= 2.2 ** 2,
         lambda x, y: hex_rgba("#4caf50"))])
    # Three stacked folders.
    draw("Guide/GuideGroup.png", 60, 53, disc + [
        (lambda x, y, d=d: in_round_rect(x, y, 16 + d, 16 + d, 38 + d, 30 + d, 1.5)
         or in_round_rect(x, y, 16 + d, 13 + d, 25 + d, 18 + d, 1),
         lambda x, y, d=d: mix(light, hex_rgba("#8a96a3"), d / 6.0)) for d in (6, 3, 0)])
    # A camera with an arrow into a folder.
    draw("Guide/GuideImport.png", 60, 53, disc + [
        (lambda x, y: in_round_rect(x, y, 14, 17, 30, 27, 2) or (30 <= x <= 35 and abs(y - 22) <= (x - 30) * 0.8),
         lambda x, y: light),
        (lambda x, y: in_round_rect(x, y, 30, 30, 46, 40, 1.5), lambda x, y: light),
        (lambda x, y: near_segment(x, y, 22, 29, 22, 35, 1.3) or near_segment(x, y, 22, 35, 28, 35, 1.3)
         or near_segment(x, y, 25, 32, 28, 35, 1.3) or near_segment(x, y, 25, 38, 28, 35, 1.3),
         lambda x, y: gold)])
    # A tick.
    draw("Guide/GuideSuccess.png", 60, 53, disc + [
        (lambda x, y: near_segment(x, y, 18, 27, 26, 35, 2.4) or near_segment(x, y, 26, 35, 42, 18, 2.4),
         lambda x, y: hex_rgba("#4caf50"))])


def import_page_pictures():
    """The camera import page: expand and fold buttons in three states, the
    separator between tool buttons and the page's grey ground."""
    for state, face, ink in (("", "#eef1f4", "#3d5a78"), ("_hover", "#dceaf7", "#2f7fc0"),
                             ("_down", "#b6d9f6", "#1f5f99")):
        ground = [(lambda x, y: in_round_rect(x, y, 0, 0, 22, 22, 4), lambda x, y: hex_rgba("#8c9aa8")),
                  (lambda x, y, c=hex_rgba(face): in_round_rect(x, y, 1, 1, 21, 21, 3), lambda x, y, c=hex_rgba(face): c)]
        line = hex_rgba(ink)
        # Expand: chevrons pointing apart; fold: pointing together.
        draw("Import/Expand%s.png" % state, 22, 22, ground + [
            (lambda x, y: near_segment(x, y, 7, 9, 11, 5, 1.1) or near_segment(x, y, 11, 5, 15, 9, 1.1)
             or near_segment(x, y, 7, 13, 11, 17, 1.1) or near_segment(x, y, 11, 17, 15, 13, 1.1),
             lambda x, y, c=line: c)])
        draw("Import/Fold%s.png" % state, 22, 22, ground + [
            (lambda x, y: near_segment(x, y, 7, 5, 11, 9, 1.1) or near_segment(x, y, 11, 9, 15, 5, 1.1)
             or near_segment(x, y, 7, 17, 11, 13, 1.1) or near_segment(x, y, 11, 13, 15, 17, 1.1),
             lambda x, y, c=line: c)])
    draw("button/tool_btn_gap.png", 2, 24,
         [(lambda x, y: x < 1 and 2 <= y <= 22, lambda x, y: hex_rgba("#9aa4ae")),
          (lambda x, y: x >= 1 and 2 <= y <= 22, lambda x, y: hex_rgba("#ffffff"))])
    draw("public/background_gray.png", 16, 16, [(lambda x, y: True, lambda x, y: hex_rgba("#e2e2e2"))])


def nvr_config_pictures():
    """The storage server configuration window: its navigation rows and their ten page icons."""
    white = hex_rgba("#ffffff")
    # Row faces: plain, hovered and selected, each a rounded strip whose
    # 4-10-5-8 (or 4-10-5-10) border slices stretch over the row.
    for name, top, bottom, edge in (("config_Button_default", "#d8d8d8", "#c4c4c4", "#b0b0b0"),
                                    ("config_Button_hover", "#e6eef6", "#cddbea", "#8fa9c4"),
                                    ("config_Button", "#f4f4f4", "#dde6ee", "#5f8fbf")):
        draw("button/%s.png" % name, 40, 27,
             framed_round_rect(40, 27, 4, hex_rgba(edge), hex_rgba(top), hex_rgba(bottom)))

    def disc(colour):
        return (lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 11 ** 2, lambda x, y, c=hex_rgba(colour): c)

    marks = {
        # Status: an "i".
        "Status": ("#3a7fc1", lambda x, y: (abs(x - 12) <= 1.4 and 10 <= y <= 18) or (x - 12) ** 2 + (y - 6.5) ** 2 <= 2.2),
        # General: a slider row.
        "General": ("#5b7f3a", lambda x, y: (abs(y - 8) <= 0.8 or abs(y - 16) <= 0.8) and 6 <= x <= 18
                    or (x - 9) ** 2 + (y - 8) ** 2 <= 4 or (x - 15) ** 2 + (y - 16) ** 2 <= 4),
        # Channels: a camera body with its lens.
        "Channel": ("#4f5a66", lambda x, y: in_round_rect(x, y, 5, 8, 16, 16, 1.5)
                    or (16 <= x <= 19 and abs(y - 12) <= (x - 15) * 0.9)),
        # Schedule: a calendar sheet.
        "Other": ("#c1743a", lambda x, y: in_round_rect(x, y, 6, 7, 18, 18, 1.5) and not (7.5 <= x <= 16.5 and 10 <= y <= 16.5)
                  or (7.5 <= x <= 16.5 and 10 <= y <= 16.5 and (int(x) % 3 == 0 or int(y) % 3 == 0))),
        # Network: three linked nodes.
        "Network": ("#2f8f8a", lambda x, y: (x - 12) ** 2 + (y - 7) ** 2 <= 5 or (x - 7) ** 2 + (y - 16) ** 2 <= 5
                    or (x - 17) ** 2 + (y - 16) ** 2 <= 5 or near_segment(x, y, 12, 7, 7, 16, 0.8)
                    or near_segment(x, y, 12, 7, 17, 16, 0.8)),
        # User: head and shoulders.
        "User": ("#7a5aa6", lambda x, y: (x - 12) ** 2 + (y - 9) ** 2 <= 10
                 or ((x - 12) ** 2 / 36 + (y - 19) ** 2 / 25 <= 1 and y <= 18)),
        # HDD: a drive with its light.
        "HDD": ("#5a6b7a", lambda x, y: in_round_rect(x, y, 5, 8, 19, 16, 1.5) and not ((x - 16) ** 2 + (y - 12) ** 2 <= 1.5)),
        # Exception: an exclamation mark.
        "Exception": ("#c23b3b", lambda x, y: (abs(x - 12) <= 1.4 and 5 <= y <= 14) or (x - 12) ** 2 + (y - 17.5) ** 2 <= 2.2),
        # Files: a page with a folded corner.
        "File": ("#3a7fc1", lambda x, y: 7 <= x <= 17 and 5 <= y <= 19 and not (x > 13 and y < 5 + (x - 13))),
        # Log: lines of text.
        "Log": ("#5b7f3a", lambda x, y: 7 <= x <= 17 and any(abs(y - row) <= 0.8 for row in (8, 12, 16))),
    }
    for name, (face, mark) in marks.items():
        draw("DeviceConfig/devic-config/%s.png" % name, 24, 24, [disc(face), (mark, lambda x, y: white)])


def nvr_channel_pictures():
    """The storage server's digital channel: an IP camera on a tile."""
    white = hex_rgba("#ffffff")
    top, bottom = hex_rgba("#4c9ad8"), hex_rgba("#2a74b3")
    draw("DeviceConfig/Digital_Channel.png", 48, 48,
         [(lambda x, y: in_round_rect(x, y, 3, 3, 45, 45, 7), lambda x, y: mix(top, bottom, y / 48.0)),
          # Camera body, lens and the mount under it.
          (lambda x, y: in_round_rect(x, y, 9, 14, 33, 28, 3), lambda x, y: white),
          (lambda x, y: near_segment(x, y, 33, 21, 40, 16, 1.6) or near_segment(x, y, 33, 21, 40, 26, 1.6)
           or (38.5 <= x <= 40.5 and 16 <= y <= 26), lambda x, y: white),
          (lambda x, y: (x - 16) ** 2 + (y - 21) ** 2 <= 3.2 ** 2, lambda x, y: bottom),
          (lambda x, y: (abs(x - 21) <= 1.5 and 28 <= y <= 34) or (in_round_rect(x, y, 14, 33, 28, 37, 1.5)),
           lambda x, y: white)])


def camera_image_pictures():
    """The camera image page: its sixteen list icons and the two area buttons
    of its backlight preview."""

    def ring(cx, cy, outer, inner):
        return lambda x, y: inner ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= outer ** 2

    def dot(cx, cy, r):
        return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    marks = {
        # Video parameters: three sliders.
        "VideoParameters": ("#3a7fc1", lambda x, y: (abs(y - 4) <= 0.7 or abs(y - 8) <= 0.7 or abs(y - 12) <= 0.7)
                            and 2 <= x <= 14 or dot(5, 4, 1.8)(x, y) or dot(10, 8, 1.8)(x, y) or dot(7, 12, 1.8)(x, y)),
        # White balance: a disc half filled.
        "WhiteBalance": ("#7a8a99", lambda x, y: ring(8, 8, 6.5, 5.2)(x, y) or (dot(8, 8, 5.3)(x, y) and x <= 8)),
        # Exposure: a sun.
        "Exposure": ("#d08a1e", lambda x, y: dot(8, 8, 3.2)(x, y) or any(
            near_segment(x, y, 8 + 4.5 * dx, 8 + 4.5 * dy, 8 + 6.5 * dx, 8 + 6.5 * dy, 0.7)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))),
        # WDR: a dark and a bright half.
        "WDR": ("#4f5a66", lambda x, y: in_round_rect(x, y, 2, 3, 14, 13, 1.5) and not (8.6 <= x <= 12.6 and 4.4 <= y <= 11.6)),
        # Day/night: a crescent.
        "DayNight": ("#5a4fb0", lambda x, y: dot(8, 8, 6)(x, y) and not dot(11, 6, 5)(x, y)),
        # Gamma: a curve.
        "GammaCorrection": ("#2f8f8a", lambda x, y: any(
            near_segment(x, y, a[0], a[1], b[0], b[1], 0.8) for a, b in
            (((2, 14), (5, 8)), ((5, 8), (9, 4.5)), ((9, 4.5), (14, 2.5)))) or (abs(x - 2) <= 0.6 and 2 <= y <= 14)
                            or (abs(y - 14) <= 0.6 and 2 <= x <= 14)),
        # Noise reduction: a grain thinning out.
        "NoiseRemove": ("#6b7b3a", lambda x, y: any(dot(cx, cy, r)(x, y) for cx, cy, r in
                        ((3, 4, 1.2), (7, 3, 1.2), (11, 5, 1.2), (4, 9, 1.0), (9, 9, 1.0), (13, 10, 0.8), (6, 13, 0.8), (12, 14, 0.6)))),
        # Backlight: a figure before a light.
        "BackLight": ("#c1743a", lambda x, y: ring(8, 8, 7, 5.8)(x, y) or dot(8, 6, 2)(x, y)
                      or in_round_rect(x, y, 4.5, 9, 11.5, 13, 2)),
        # Low light: a small moon over a line.
        "LowLight": ("#40608f", lambda x, y: (dot(7, 7, 4.5)(x, y) and not dot(9.5, 5.5, 3.8)(x, y))
                     or (abs(y - 14) <= 0.7 and 2 <= x <= 14)),
        # Focus: corners round a centre.
        "Focus": ("#3a7fc1", lambda x, y: dot(8, 8, 1.6)(x, y) or any(
            (abs(x - cx) <= 0.7 and min(cy, cy + dy) <= y <= max(cy, cy + dy)) or
            (abs(y - cy) <= 0.7 and min(cx, cx + dx) <= x <= max(cx, cx + dx))
            for cx, cy, dx, dy in ((2, 2, 4, 4), (14, 2, -4, 4), (2, 14, 4, -4), (14, 14, -4, -4)))),
        # Infrared: rings spreading from a point.
        "Infrared": ("#b03a3a", lambda x, y: dot(3, 13, 1.6)(x, y) or (x >= 3 and y <= 13 and (
            ring(3, 13, 6, 4.8)(x, y) or ring(3, 13, 10, 8.8)(x, y)))),
        # Auto exposure: an "A" under a bar.
        "AutoExposure": ("#d08a1e", lambda x, y: near_segment(x, y, 4, 14, 8, 4, 0.8) or near_segment(x, y, 12, 14, 8, 4, 0.8)
                         or (abs(y - 10.5) <= 0.6 and 5.5 <= x <= 10.5) or (abs(y - 2) <= 0.6 and 3 <= x <= 13)),
        # Dehaze: haze lines thinning.
        "defog": ("#7a8a99", lambda x, y: (abs(y - 4) <= 0.8 and 2 <= x <= 14) or (abs(y - 8) <= 0.8 and 3 <= x <= 12)
                  or (abs(y - 12) <= 0.8 and 4 <= x <= 10)),
        # Park action: a house.
        "PTZ_home": ("#5b7f3a", lambda x, y: (abs(x - 8) <= (y - 1.5) * 1.1 and 1.5 <= y <= 8)
                     or (3.5 <= x <= 12.5 and 8 <= y <= 14 and not (6.8 <= x <= 9.2 and 10 <= y <= 14))),
        # Stabilisation: a frame held in a frame.
        "EIS": ("#4f5a66", lambda x, y: (in_round_rect(x, y, 1.5, 2.5, 14.5, 13.5, 1.5)
                                          and not in_round_rect(x, y, 2.7, 3.7, 13.3, 12.3, 1)) or in_round_rect(x, y, 5, 6, 11, 10, 1)),
        # Other: three dots.
        "Other": ("#606a74", lambda x, y: dot(3.5, 8, 1.6)(x, y) or dot(8, 8, 1.6)(x, y) or dot(12.5, 8, 1.6)(x, y)),
    }
    for name, (colour, inside) in marks.items():
        draw("StreamConfig/CCD/%s.png" % name, 16, 16, [(inside, lambda x, y, c=hex_rgba(colour): c)])

    # The area buttons: a rectangle drawn over the whole picture, and a cross.
    face = framed_round_rect(25, 25, 3, hex_rgba("#8f9aa5"), hex_rgba("#f4f6f8"), hex_rgba("#d9dee3"))
    blue = hex_rgba("#3a7fc1")
    draw("StreamConfig/Draw/Draw.png", 25, 25, face + outline_rect(6, 7, 19, 18, 1.4, blue))
    draw("StreamConfig/Draw/Delete.png", 25, 25, face + cross(12.5, 12.5, 5.5, 1.2, hex_rgba("#b03a3a")))


def camera_settings_pictures():
    """The camera settings view: its eleven page buttons, the ground of its
    left column and the face of the selected page button."""
    white = hex_rgba("#ffffff")

    def ring(u, v, cu, cv, outer, inner):
        return inner * inner <= (u - cu) ** 2 + (v - cv) ** 2 <= outer * outer

    glyphs = {
        # Picture settings: a sun over a hill.
        "Picture": lambda u, v: _disc(u, v, 0.36, 0.34, 0.1) or (0.2 <= u <= 0.8 and 0.52 <= v <= 0.78
                                                                  and v >= 0.78 - (0.3 - abs(u - 0.58)) * 0.9)
        or _frame(u, v, 0.14, 0.16, 0.86, 0.84, 0.05),
        # Resolution and quality: a screen with three bars of rising height.
        "Resolution-Quality": lambda u, v: _frame(u, v, 0.14, 0.18, 0.86, 0.82, 0.05)
        or any(_box(u, v, l, 0.7 - h, l + 0.12, 0.7) for l, h in ((0.26, 0.16), (0.44, 0.28), (0.62, 0.4))),
        # Schedule: a clock.
        "Schedule": lambda u, v: ring(u, v, 0.5, 0.5, 0.34, 0.27) or near_segment(u, v, 0.5, 0.5, 0.5, 0.3, 0.04)
        or near_segment(u, v, 0.5, 0.5, 0.66, 0.58, 0.04),
        # Display: a letter on a screen.
        "OSD": lambda u, v: _frame(u, v, 0.14, 0.18, 0.86, 0.82, 0.05) or near_segment(u, v, 0.5, 0.3, 0.36, 0.7, 0.05)
        or near_segment(u, v, 0.5, 0.3, 0.64, 0.7, 0.05) or _box(u, v, 0.41, 0.53, 0.59, 0.58),
        # Motion: a ball with its trail.
        "Motion": lambda u, v: _disc(u, v, 0.64, 0.5, 0.16)
        or any(_box(u, v, 0.14 + k * 0.02, t, 0.44, t + 0.05) for k, t in ((0, 0.36), (4, 0.475), (0, 0.59))),
        # Tampering: a lens with a hand-held card over it.
        "Cover": lambda u, v: (ring(u, v, 0.42, 0.5, 0.26, 0.18) or _disc(u, v, 0.42, 0.5, 0.08))
        or _box(u, v, 0.54, 0.2, 0.84, 0.8),
        # Video loss: a screen struck through.
        "Video-loss": lambda u, v: _frame(u, v, 0.14, 0.18, 0.86, 0.82, 0.05)
        or near_segment(u, v, 0.2, 0.76, 0.8, 0.24, 0.05),
        # PTZ: four arrow heads round a dot.
        "PTZ": lambda u, v: _disc(u, v, 0.5, 0.5, 0.08)
        or (0.14 <= v <= 0.3 and abs(u - 0.5) <= (v - 0.14) * 0.9) or (0.7 <= v <= 0.86 and abs(u - 0.5) <= (0.86 - v) * 0.9)
        or (0.14 <= u <= 0.3 and abs(v - 0.5) <= (u - 0.14) * 0.9) or (0.7 <= u <= 0.86 and abs(v - 0.5) <= (0.86 - u) * 0.9),
        # Connection: two links of a chain.
        "Connection": lambda u, v: ring(u, v, 0.38, 0.5, 0.2, 0.13) or ring(u, v, 0.62, 0.5, 0.2, 0.13),
        # Privacy: a shield.
        "Privacy": lambda u, v: (0.18 <= v <= 0.5 and abs(u - 0.5) <= 0.3)
        or (0.5 <= v <= 0.84 and abs(u - 0.5) <= 0.3 * (0.84 - v) / 0.34),
        # Host device: a recorder with its lights.
        "Host-Device": PAGE_GLYPHS["dvr"],
    }
    colours = {"Picture": "#2f7fc0", "Resolution-Quality": "#3a9a5b", "Schedule": "#c0762f", "OSD": "#7a4fb5",
               "Motion": "#2b8e8e", "Cover": "#8a6d3b", "Video-loss": "#b5485d", "PTZ": "#3f5f9f",
               "Connection": "#4f7f3f", "Privacy": "#9f5f2f", "Host-Device": "#4b6b8b"}
    for name, glyph in glyphs.items():
        base = hex_rgba(colours[name])
        size = 50 * 0.86
        left = (50 - size) / 2.0
        draw("StreamConfig/Setting/%s.png" % name, 50, 50,
             [(lambda x, y: in_round_rect(x, y, left, left, left + size, left + size, 8),
               lambda x, y, b=base: mix(mix(b, white, 0.3), b, (y - left) / size)),
              (lambda x, y, g=glyph: g((x - left) / size, (y - left) / size), lambda x, y: white)])
    # The column's ground, repeated across and down by its style sheet.
    draw("StreamConfig/Setting/btnArea_Background.png", 4, 768,
         [(lambda x, y: True, lambda x, y: mix(hex_rgba("#eceef0"), hex_rgba("#d4d8dc"), y / 768.0))])
    # The selected page button: a soft blue face behind its icon and text.
    draw("StreamConfig/Setting/btn_selected_background.png", 66, 90,
         [(lambda x, y: in_round_rect(x, y, 0.5, 0.5, 65.5, 89.5, 6), lambda x, y: hex_rgba("#5b8fc7", 220)),
          (lambda x, y: in_round_rect(x, y, 1.5, 1.5, 64.5, 88.5, 5),
           lambda x, y: mix(hex_rgba("#d7e8f8", 235), hex_rgba("#a9cbee", 235), y / 90.0))])


def main():
    white = hex_rgba("#ffffff")
    # Push buttons: 4-pixel slices of a rounded, gently shaded face.
    draw("button/button.png", 32, 24,
         framed_round_rect(32, 24, 4, hex_rgba("#5b6b7b"), hex_rgba("#f6f8fa"), hex_rgba("#d3dae1")))
    draw("button/button_hover.png", 32, 24,
         framed_round_rect(32, 24, 4, hex_rgba("#2f7fc0"), hex_rgba("#e8f3fd"), hex_rgba("#b6d9f6")))
    draw("button/button_disable.png", 32, 24,
         framed_round_rect(32, 24, 4, hex_rgba("#a3abb3"), hex_rgba("#e4e6e8"), hex_rgba("#d6d9dc")))

    # Line edits: the clear button and the search field's frame and button.
    draw("public/lineEdit/EditClear.png", 16, 16,
         [(lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 49, lambda x, y: hex_rgba("#8d949c"))]
         + cross(8, 8, 3, 0.8, white))
    for name, border, fill in (("SearchEdit", "#8c9aa8", "#ffffff"), ("SearchEditHover", "#2f7fc0", "#ffffff"),
                               ("SearchEditDisable", "#b8bec4", "#eceeef")):
        draw("public/lineEdit/%s.png" % name, 24, 23,
             [(lambda x, y: in_round_rect(x, y, 0, 0, 26, 23, 3), lambda x, y, c=hex_rgba(border): c),
              (lambda x, y: in_round_rect(x, y, 2, 2, 26, 21, 1), lambda x, y, c=hex_rgba(fill): c)])
    for name, top, bottom in (("Search", "#6f8aa4", "#4a6580"), ("SearchHover", "#4c9ad8", "#2a74b3")):
        draw("public/lineEdit/%s.png" % name, 23, 23,
             [(lambda x, y: in_round_rect(x, y, -4, 0, 23, 23, 3),
               lambda x, y, t=hex_rgba(top), b=hex_rgba(bottom): mix(t, b, y / 23.0))]
             + magnifier(10, 10, 4.5, 1.8, white))

    # Dialog frames: a title band over a light body (with and without the
    # bottom bar of buttons).
    title_top, title_bottom = hex_rgba("#416f9b"), hex_rgba("#2b5177")
    edge = hex_rgba("#31404f")
    body = hex_rgba("#f1f3f5")
    bar = hex_rgba("#e2e6ea")
    draw("Dialog/dialog_bg.png", 128, 128,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 128, 128, 6), lambda x, y: edge),
          (lambda x, y: in_round_rect(x, y, 1, 1, 127, 127, 5),
           lambda x, y: mix(title_top, title_bottom, y / 32.0) if y < 32 else (bar if y > 88 else body))])
    draw("Dialog/dialog_bg2.png", 64, 64,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 64, 64, 6), lambda x, y: edge),
          (lambda x, y: in_round_rect(x, y, 1, 1, 63, 63, 5),
           lambda x, y: mix(title_top, title_bottom, y / 32.0) if y < 32 else body)])

    # Title buttons.
    draw("title/close.png", 20, 20, cross(10, 10, 4, 0.9, white))
    draw("title/close_hover.png", 20, 20,
         [(lambda x, y: in_round_rect(x, y, 1, 1, 19, 19, 3), lambda x, y: hex_rgba("#d2413a"))]
         + cross(10, 10, 4, 0.9, white))
    draw("title/full-screen.png", 20, 20, outline_rect(4, 5, 16, 15, 1.3, white))
    draw("title/back.png", 20, 20, outline_rect(6, 4, 16, 12, 1.2, white) + outline_rect(3, 8, 13, 16, 1.3, white))
    draw("Player/Cif.png", 20, 20, outline_rect(3, 4, 17, 16, 1.3, white))

    # Message boxes: a round blue badge with an "i".
    draw("Dialog/Info.png", 40, 40,
         [(lambda x, y: (x - 20) ** 2 + (y - 20) ** 2 <= 18 ** 2, lambda x, y: mix(title_top, title_bottom, y / 40.0)),
          (lambda x, y: (x - 20) ** 2 + (y - 11.5) ** 2 <= 2.6 ** 2, lambda x, y: white),
          (lambda x, y: 17.6 <= x <= 22.4 and 16 <= y <= 30, lambda x, y: white)])

    # Calendar: navigation arrows, the header and day cells of the month
    # grid, and the desk-calendar badge.
    light = hex_rgba("#f2f2f2")
    draw("public/Calendar/CalendarPre.png", 16, 16,
         [(lambda x, y: x >= 5 and abs(y - 8) <= (x - 5) * 0.8 and x <= 11, lambda x, y: light)])
    draw("public/Calendar/CalendarNext.png", 16, 16,
         [(lambda x, y: x <= 11 and abs(y - 8) <= (11 - x) * 0.8 and x >= 5, lambda x, y: light)])
    head_top, head_bottom = hex_rgba("#8a8986"), hex_rgba("#6e6d6a")
    for name, left, right in (("WeekLeft", 0, 27), ("WeekMiddle", -2, 27), ("WeekRight", -2, 25)):
        draw("public/Calendar/%s.png" % name, 25, 24,
             [(lambda x, y, l=left, r=right: in_round_rect(x, y, l, 0, r, 24, 2),
               lambda x, y: mix(head_top, head_bottom, y / 24.0)),
              (lambda x, y: y >= 23, lambda x, y: hex_rgba("#5a5956"))])
    draw("public/Calendar/CalendarNormal.png", 25, 24,
         [(lambda x, y: in_round_rect(x, y, 0.5, 0.5, 24.5, 23.5, 2), lambda x, y: hex_rgba("#c9c9c7")),
          (lambda x, y: in_round_rect(x, y, 1.5, 1.5, 23.5, 22.5, 1.5),
           lambda x, y: mix(hex_rgba("#f4f4f2"), hex_rgba("#e3e3e0"), y / 24.0))])
    draw("public/Calendar/CalendarHover.png", 25, 24,
         [(lambda x, y: in_round_rect(x, y, 0.5, 0.5, 24.5, 23.5, 2), lambda x, y: hex_rgba("#2f7fc0", 200)),
          (lambda x, y: in_round_rect(x, y, 2, 2, 23, 22, 1.5), lambda x, y: hex_rgba("#d8eafa", 170))])
    draw("public/Calendar/CalendarFocus.png", 25, 24,
         [(lambda x, y: in_round_rect(x, y, 0.5, 0.5, 24.5, 23.5, 2),
           lambda x, y: mix(hex_rgba("#4c9ad8"), hex_rgba("#2a74b3"), y / 24.0))])
    paper_top, paper_bottom = hex_rgba("#fbfbf7"), hex_rgba("#e4e3dc")
    draw("public/calendar-background.png", 100, 50,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 100, 50, 3), lambda x, y: hex_rgba("#343334")),
          (lambda x, y: in_round_rect(x, y, 2, 6, 98, 48, 2),
           lambda x, y: mix(paper_top, paper_bottom, (y - 6) / 42.0)),
          (lambda x, y: y < 10 and 2 <= x <= 98, lambda x, y: hex_rgba("#7d9a3a")),
          (lambda x, y: 63 <= x <= 64 and 10 <= y <= 46, lambda x, y: hex_rgba("#c3c1b7"))]
         + [(lambda x, y, cx=cx: (x - cx) ** 2 + (y - 6) ** 2 <= 4, lambda x, y: hex_rgba("#2a2a2a"))
            for cx in (18, 40, 62, 84)])

    # Busy dialogs: eight dots going round, the lead dot darkest.
    shades = 6
    palette = [(255, 255, 255)]
    for step in range(shades):
        t = step / float(shades - 1)
        palette.append(tuple(int(round(a + (b - a) * t)) for a, b in zip((43, 81, 119), (200, 211, 222))))
    write_gif("Loading.gif", 40, 40, palette, spinner_frames(40, 8, 8, shades), 10)
    draw("Player/4cif.png", 20, 20,
         outline_rect(3, 4, 17, 16, 1.3, white)
         + [(lambda x, y: 9.4 <= x <= 10.6 and 4 <= y <= 16, lambda x, y: white),
            (lambda x, y: 9.4 <= y <= 10.6 and 3 <= x <= 17, lambda x, y: white)])
    time_line_pictures()
    table_pictures()
    schedule_cursor_pictures()
    schedule_week_pictures()

    # Snapshot notice: the stand-in for a picture file that is missing, a
    # film frame on the notice's dark ground.
    grey = hex_rgba("#9aa4ae")
    draw("Import/importStream.png", 64, 48,
         [(lambda x, y: in_round_rect(x, y, 6, 6, 58, 42, 4), lambda x, y: hex_rgba("#2a3138")),
          (lambda x, y: in_round_rect(x, y, 14, 12, 50, 36, 2), lambda x, y: mix(title_top, title_bottom, y / 48.0))]
         + outline_rect(6, 6, 58, 42, 1.5, grey)
         + [(lambda x, y, k=k: 8.5 <= x <= 11.5 and 9 + 7 * k <= y <= 12 + 7 * k, lambda x, y: grey)
            for k in range(5)]
         + [(lambda x, y, k=k: 52.5 <= x <= 55.5 and 9 + 7 * k <= y <= 12 + 7 * k, lambda x, y: grey)
            for k in range(5)])

    # Volume pop-up: a dark panel (3-pixel slices), a groove and its thumb.
    draw("public/Volume/VolumeBg.png", 27, 128,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 27, 128, 3), lambda x, y: hex_rgba("#59636d")),
          (lambda x, y: in_round_rect(x, y, 1, 1, 26, 127, 2), lambda x, y: hex_rgba("#262c32"))])
    draw("public/Volume/VolumeGroove.png", 6, 24,
         [(lambda x, y: in_round_rect(x, y, 1, 0, 5, 24, 2), lambda x, y: hex_rgba("#0f1215")),
          (lambda x, y: in_round_rect(x, y, 2, 1, 4, 23, 1), lambda x, y: hex_rgba("#3d8fd6"))])
    for name, top, bottom in (("VolumeThumb", "#e9edf1", "#b5bfc9"), ("VolumeThumbPress", "#cfe6fa", "#5ea7e2")):
        draw("public/Volume/%s.png" % name, 16, 19,
             [(lambda x, y: in_round_rect(x, y, 1, 4, 15, 15, 3), lambda x, y: hex_rgba("#3a4651")),
              (lambda x, y: in_round_rect(x, y, 2, 5, 14, 14, 2),
               lambda x, y, t=hex_rgba(top), b=hex_rgba(bottom): mix(t, b, (y - 5) / 9.0))])

    # Control panel: the glow behind a selected icon.
    draw("ControlPanel/ListView-hover.png", 48, 48,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 48, 48, 8), lambda x, y: hex_rgba("#2f7fc0", 150)),
          (lambda x, y: in_round_rect(x, y, 2, 2, 46, 46, 6), lambda x, y: hex_rgba("#8cc4f0", 110))])

    # Photo strip: its ground in three pieces and the two scroll buttons.
    strip_top, strip_bottom = hex_rgba("#3a434c"), hex_rgba("#1f252b")
    draw("public/PhotoBrowser/PhotoBrowser_bg_left.png", 6, 42,
         [(lambda x, y: in_round_rect(x, y, 0, 0, 12, 42, 4), lambda x, y: mix(strip_top, strip_bottom, y / 42.0))])
    draw("public/PhotoBrowser/PhotoBrowser_bg_right.png", 6, 42,
         [(lambda x, y: in_round_rect(x, y, -6, 0, 6, 42, 4), lambda x, y: mix(strip_top, strip_bottom, y / 42.0))])
    draw("public/PhotoBrowser/PhotoBrowser_bg_mid.png", 4, 42,
         [(lambda x, y: True, lambda x, y: mix(strip_top, strip_bottom, y / 42.0))])
    for side, tip, back in (("left", 10, 17), ("right", 17, 10)):
        for suffix, colour in (("", "#c9d1d9"), ("_hover", "#ffffff")):
            draw("public/PhotoBrowser/Photo-%s-btn%s.png" % (side, suffix), 27, 42,
                 [(lambda x, y: in_round_rect(x, y, 2, 4, 25, 38, 3),
                   lambda x, y, h=suffix: hex_rgba("#4a88bd" if h else "#333b43"))]
                 + [(lambda x, y, t=tip, b=back: near_segment(x, y, b, 14, t, 21, 1.3),
                     lambda x, y, c=hex_rgba(colour): c),
                    (lambda x, y, t=tip, b=back: near_segment(x, y, t, 21, b, 28, 1.3),
                     lambda x, y, c=hex_rgba(colour): c)])

    # Photo strip caption: a small camera.
    draw("MainView/Preview/Switchcamera.png", 30, 20,
         [(lambda x, y: in_round_rect(x, y, 2, 5, 21, 17, 2), lambda x, y: hex_rgba("#58a6dc")),
          (lambda x, y: near_segment(x, y, 21, 11, 28, 6, 1.2) or near_segment(x, y, 21, 11, 28, 16, 1.2)
           or (27 <= x <= 28.5 and 6 <= y <= 16), lambda x, y: hex_rgba("#58a6dc")),
          (lambda x, y: (x - 8) ** 2 + (y - 11) ** 2 <= 6.5, lambda x, y: white)])
    frame_pictures()
    page_pictures()
    status_pictures()
    resource_tree_pictures()
    emap_pictures()
    config_tree_pictures()
    live_view_pictures()
    menu_pictures()
    player_pictures()
    busy_cell_pictures()
    alarm_panel_pictures()
    picture_group_pictures()
    ptz_pictures()
    user_option_pictures()
    playback_page_pictures()
    playback_tag_pictures()
    local_log_pictures()
    strength_bar_pictures()
    event_window_pictures()
    emap_popup_pictures()
    emap_page_pictures()
    device_list_pictures()
    fisheye_menu_pictures()
    event_search_pictures()
    import_tree_pictures()
    nvr_config_pictures()
    nvr_channel_pictures()
    guide_pictures()
    import_page_pictures()
    camera_image_pictures()
    camera_settings_pictures()


if __name__ == "__main__":
    main()
