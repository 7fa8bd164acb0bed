#!/usr/bin/env python3
"""The window check of uicycles.py fails when a part includes its window back,
directly or through another part, and passes once the part reports upwards
only; a window that names no class fails too, so that a renamed window cannot
drop out of the check unnoticed. The library's folder check fails on any
include circle between the library's folders, a page area counting as a
folder of its own, and names an include of each step."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "uicycles.py")


def tree(root, files):
    for rel, includes in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("".join(f'#include "{inc}"\n' for inc in includes))


def check(files, *windows, library=False):
    with tempfile.TemporaryDirectory() as tmp:
        tree(tmp, files)
        args = [f"--window={w}" for w in windows] + (["--library"] if library else [])
        p = subprocess.run([sys.executable, SCRIPT, *args, tmp], capture_output=True, text=True)
    return p.returncode, p.stdout


# A window that includes its two parts; the second part reads the first.
BASE = {
    "view/CWindow.h": [],
    "view/CWindow.cpp": ["view/CWindow.h", "view/CPartA.h", "view/CPartB.h"],
    "view/CPartA.h": [],
    "view/CPartA.cpp": ["view/CPartA.h"],
    "view/CPartB.h": [],
    "view/CPartB.cpp": ["view/CPartB.h", "view/CPartA.h"],
    "view/CSelf.h": [],
    "view/CSelf.cpp": ["view/CSelf.h"],
}


class WindowCheckTest(unittest.TestCase):
    def test_parts_that_report_upwards_pass(self):
        rc, out = check(BASE, "view/CWindow")
        self.assertEqual(rc, 0, out)
        self.assertIn("window view/CWindow: no class circle with its parts", out)

    def test_a_part_that_includes_its_window_fails_naming_the_circle(self):
        cases = [
            # (what a part includes back, the circle's size)
            ({"view/CPartA.cpp": ["view/CPartA.h", "view/CWindow.h"]}, 3),
            ({"view/CPartB.h": ["view/CWindow.h"]}, 2),
            ({"view/CPartA.h": ["view/CWindow.h"], "view/CPartB.cpp": ["view/CPartB.h"]}, 2),
        ]
        for change, size in cases:
            with self.subTest(change=change):
                rc, out = check({**BASE, **change}, "view/CWindow")
                self.assertEqual(rc, 1, out)
                self.assertIn(f"window view/CWindow in a class circle of {size}: ", out)

    def test_each_named_window_is_checked(self):
        knotted = {**BASE, "view/CSelf.cpp": ["view/CSelf.h", "view/CPartA.h"], "view/CPartA.h": ["view/CSelf.h"]}
        rc, out = check(knotted, "view/CWindow", "view/CSelf")
        self.assertEqual(rc, 1, out)
        self.assertIn("window view/CWindow: no class circle with its parts", out)
        self.assertIn("window view/CSelf in a class circle of 2: view/CPartA view/CSelf", out)

    def test_a_window_that_names_no_class_fails(self):
        rc, out = check(BASE, "view/CGone")
        self.assertEqual(rc, 1, out)
        self.assertIn("window view/CGone: no such class", out)


# A library in floors, each naming what is below it by its include root:
# a page of one area, a page of another reading the first one's rules, the
# kit, the hub, a window over the pages and the roof that opens the window.
LIBRARY = {
    "base/Singleton.h": [],
    "access/CHub.h": ["Singleton.h"],
    "pagekit/CRecordPage.h": ["CHub.h"],
    "pagekit/CRecordPage.cpp": ["CRecordPage.h"],
    "pages/event/CMotionPage.h": ["CRecordPage.h"],
    "pages/event/CMotionPage.cpp": ["event/CMotionPage.h", "event/MotionRules.h"],
    "pages/event/MotionRules.h": [],
    "pages/alarm/CAlarmPage.h": ["CRecordPage.h"],
    "pages/alarm/CAlarmPage.cpp": ["alarm/CAlarmPage.h", "event/MotionRules.h"],
    "windowkit/Window/CMainWindow.h": [],
    "frame/CDeviceConfig.h": ["Window/CMainWindow.h"],
    "frame/CDeviceConfig.cpp": ["CDeviceConfig.h", "event/CMotionPage.h", "alarm/CAlarmPage.h"],
    "frame/YKRemShowConfig.cpp": ["CDeviceConfig.h"],
}


class LibraryFolderCheckTest(unittest.TestCase):
    def test_floors_that_include_downwards_pass(self):
        rc, out = check(LIBRARY, library=True)
        self.assertEqual(rc, 0, out)
        self.assertIn("no circle between the 7 folders", out)

    def test_an_include_upwards_fails_naming_the_circle_and_its_includes(self):
        cases = [
            # (the include upwards, the folders of the circle, an edge it names)
            ({"pagekit/CRecordPage.cpp": ["CRecordPage.h", "CDeviceConfig.h"]},
             "frame pagekit pages/alarm pages/event",
             "pagekit -> frame: pagekit/CRecordPage.cpp includes frame/CDeviceConfig.h"),
            ({"pages/event/MotionRules.h": ["alarm/CAlarmPage.h"]}, "pages/alarm pages/event",
             "pages/event -> pages/alarm: pages/event/MotionRules.h includes pages/alarm/CAlarmPage.h"),
            ({"base/Singleton.h": ["CHub.h"]}, "access base",
             "base -> access: base/Singleton.h includes access/CHub.h"),
            ({"windowkit/Window/CMainWindow.h": ["CDeviceConfig.h"]}, "frame windowkit",
             "windowkit -> frame: windowkit/Window/CMainWindow.h includes frame/CDeviceConfig.h"),
        ]
        for change, folders, edge in cases:
            with self.subTest(change=change):
                rc, out = check({**LIBRARY, **change}, library=True)
                self.assertEqual(rc, 1, out)
                self.assertIn(f"folder circle: {folders}\n", out)
                self.assertIn(edge, out)


if __name__ == "__main__":
    unittest.main()
