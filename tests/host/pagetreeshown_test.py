#!/usr/bin/env python3
"""A walk's look at the page tree names the selected item by where it
stands, however its band is shaded: the same item drawn flat or framed in
the focus's gradient stands alike, and another item, on another row or
brought to the band's row by a scroll, stands elsewhere."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import PageTreeShown  # noqa: E402

WIDTH, HEIGHT = 400, 300
ROW = 19
TREE = (5, 150)  # the tree's columns; the window's grey stands around it
ROWS = 13  # the items the tree shows at once
GREY, WHITE, DARK, LIGHT = (240, 240, 240), (255, 255, 255), (30, 30, 30), (255, 255, 255)
FLAT = (48, 140, 198)
# The focus's frame: a darker outline round a fill a shade lighter.
OUTLINE, FILL = (43, 124, 176), (49, 145, 204)


def window(first, selected, framed=False):
    """The window's rows as a walk reads them: the tree scrolled to show
    items from `first`, item `selected` in the band (flat or framed), each
    item's name a dark stroke of its own indentation and length."""
    pixels = [[GREY] * WIDTH for _ in range(HEIGHT)]
    left, right = TREE
    for y in range(ROWS * ROW):
        pixels[y][left : right + 1] = [WHITE] * (right + 1 - left)
    for row in range(ROWS):
        item = first + row
        top = row * ROW
        if item == selected:
            for y in range(top, top + ROW):
                edge = framed and y in (top, top + ROW - 1)
                colour = OUTLINE if edge else FILL if framed else FLAT
                pixels[y][left : right + 1] = [colour] * (right + 1 - left)
        start = left + 12 + (item % 3) * 16
        end = start + 30 + (item * 7) % 50
        for y in range(top + 6, top + 13):
            for x in range(start, end, 2):
                pixels[y][x] = LIGHT if item == selected else DARK
    return [tuple(bytes(pixel[channel] for pixel in line) for channel in range(3)) for line in pixels]


def state(first, selected, framed=False):
    line = PageTreeShown.tree_state(WIDTH, HEIGHT, window(first, selected, framed))
    left, top, right, bottom, below, band, around = line.split()
    return {"place": (int(top), int(bottom), around), "band": band, "below": int(below), "columns": (left, right)}


class SelectedPlaceTest(unittest.TestCase):
    def test_one_item_stands_alike_in_either_shade(self):
        for first, selected in ((0, 0), (0, 5), (4, 16)):
            flat, framed = state(first, selected), state(first, selected, framed=True)
            # The shade is read, and differs ...
            self.assertNotEqual(flat["band"], framed["band"], (first, selected))
            # ... but not where the item stands.
            self.assertEqual(flat["place"], framed["place"], (first, selected))
            self.assertEqual(flat["below"], framed["below"], (first, selected))

    def test_another_item_stands_elsewhere(self):
        cases = [
            # (what, first shown and selected before, after)
            ("the next row", (0, 5), (0, 6)),
            ("the row above", (0, 5), (0, 4)),
            ("scrolled to the band's row", (3, 15), (4, 16)),
            ("scrolled to the last row", (7, 19), (8, 20)),
        ]
        for what, before, after in cases:
            for framed_before, framed_after in ((False, False), (True, True), (True, False), (False, True)):
                self.assertNotEqual(
                    state(*before, framed=framed_before)["place"],
                    state(*after, framed=framed_after)["place"],
                    (what, framed_before, framed_after),
                )

    def test_a_scroll_keeps_the_band_on_its_row(self):
        # The case above that only the tree around the band tells.
        before, after = state(3, 15, framed=True), state(4, 16, framed=True)
        self.assertEqual(before["place"][:2], after["place"][:2])
        self.assertEqual(before["columns"], after["columns"])


if __name__ == "__main__":
    unittest.main()
