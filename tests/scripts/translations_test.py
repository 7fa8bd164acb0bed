#!/usr/bin/env python3
"""The translation catalogues' check and rewrite (scripts/translations.sh)
on a small tree of their own: a program page, a library page with a rules
helper that translates in the page's context, and a widget class both
binaries build."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "translations.py")

PROGRAM_PAGE_H = """#include <QWidget>
class CClockPage : public QWidget {
    Q_OBJECT
public:
    void Fill();
};
"""
PROGRAM_PAGE_CPP = """#include "Pages/CClockPage.h"
void CClockPage::Fill() {
    setWindowTitle(tr("Clock"));
}
"""
LIBRARY_PAGE_H = """#include <QWidget>
namespace YKConfig {
class CTimePage : public QWidget {
    Q_OBJECT
public:
    void Fill();
};
}  // namespace YKConfig
"""
LIBRARY_PAGE_CPP = """#include "system/CTimePage.h"
namespace YKConfig {
void CTimePage::Fill() {
    setWindowTitle(tr("Time"));
}
}  // namespace YKConfig
"""
LIBRARY_RULES_CPP = """#include <QCoreApplication>
namespace YKConfig {
namespace {
QString TimeText(const char* text) { return QCoreApplication::translate("YKConfig::CTimePage", text); }
}  // namespace
QString BiasText() { return TimeText("30min."); }
}  // namespace YKConfig
"""
SHARED_H = """#include "Public/GuiVariant.h"
#include <QWidget>
KELO_WIDGET_NS_BEGIN
class CSharedBox : public QWidget {
    Q_OBJECT
public:
    void Fill();
};
KELO_WIDGET_NS_END
"""
SHARED_CPP = """#include "Public/Box/CSharedBox.h"
KELO_WIDGET_NS_BEGIN
void CSharedBox::Fill() {
    setWindowTitle(tr("Shared"));
}
KELO_WIDGET_NS_END
"""
SHARED_RULES_CPP = """#include "Public/GuiVariant.h"
#include <QtGlobal>
KELO_WIDGET_NS_BEGIN
const char* const kWide = QT_TRANSLATE_NOOP("CSharedBox", "Wide");
KELO_WIDGET_NS_END
"""
GERMAN = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>YKConfig::CTimePage</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Weg</translation>
    </message>
</context>
</TS>
"""
EMPTY = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="%s">
</TS>
"""


class TranslationCheckTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="kelo-translationcheck-")
        self.write("src/ui/Pages/CClockPage.h", PROGRAM_PAGE_H)
        self.write("src/ui/Pages/CClockPage.cpp", PROGRAM_PAGE_CPP)
        self.write("src/ui/Public/Box/CSharedBox.h", SHARED_H)
        self.write("src/ui/Public/Box/CSharedBox.cpp", SHARED_CPP)
        self.write("src/ui/Public/Box/CSharedBoxRules.cpp", SHARED_RULES_CPP)
        self.write("remoteconfig/pages/system/CTimePage.h", LIBRARY_PAGE_H)
        self.write("remoteconfig/pages/system/CTimePage.cpp", LIBRARY_PAGE_CPP)
        self.write("remoteconfig/pages/system/TimeRules.cpp", LIBRARY_RULES_CPP)
        self.write("resources/translations/Kelo-7310_en.ts", EMPTY % "en_US")
        self.write("resources/translations/ostrelle_en.ts", EMPTY % "en_US")
        self.write("resources/translations/ostrelle_de.ts", GERMAN)

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)

    def read(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            return f.read()

    def run_script(self, *args):
        return subprocess.run([sys.executable, SCRIPT, "--root", self.root] + list(args), capture_output=True,
                              text=True)

    def test_a_rewrite_holds_every_text_and_the_check_passes_on_it(self):
        self.assertEqual(1, self.run_script("--check").returncode, "the empty catalogues lack the texts")
        rewrite = self.run_script()
        self.assertEqual(0, rewrite.returncode, rewrite.stderr)
        check = self.run_script("--check")
        self.assertEqual(0, check.returncode, check.stdout + check.stderr)

        program = self.read("resources/translations/Kelo-7310_en.ts")
        library = self.read("resources/translations/ostrelle_en.ts")
        german = self.read("resources/translations/ostrelle_de.ts")
        # Each binary's name for the shared class; the helper's text in the
        # page's context; English catalogues translate a text as itself.
        expected = [
            (program, "<name>CClockPage</name>"),
            (program, "<name>CSharedBox</name>"),
            (library, "<name>YKConfig::CSharedBox</name>"),
            (library, "<name>YKConfig::CTimePage</name>"),
            (library, "<source>30min.</source>\n        <translation>30min.</translation>"),
            (german, "<source>Time</source>\n        <translation>Zeit</translation>"),
            (german, '<source>30min.</source>\n        <translation type="unfinished"></translation>'),
        ]
        for text, part in expected:
            self.assertIn(part, text)
        self.assertNotIn("CTimePage", program, "the library's page is not the program's")
        # A text marked for the shared class by its bare name belongs to the
        # class as each binary names it.
        self.assertIn("<source>Wide</source>", program)
        self.assertIn("<source>Wide</source>", library)
        self.assertNotIn("<name>CSharedBox</name>", library)
        self.assertNotIn("Gone", german, "a text no source uses goes")
        self.assertEqual(german.count("<source>Time</source>"), 1)

        # Run again on the same sources: nothing changes.
        again = self.run_script()
        self.assertEqual("", again.stdout)
        self.assertEqual(german, self.read("resources/translations/ostrelle_de.ts"))

    def test_the_check_names_each_missing_text_and_its_file(self):
        self.assertEqual(0, self.run_script().returncode)
        cases = [
            ("a new text of a program page", "src/ui/Pages/CClockPage.cpp", PROGRAM_PAGE_CPP,
             'tr("Clock")', 'tr("Alarm Clock")', "src/ui/Pages/CClockPage.cpp:3:", '"Alarm Clock"',
             "Kelo-7310_en.ts"),
            ("a new text handed to a rules helper", "remoteconfig/pages/system/TimeRules.cpp", LIBRARY_RULES_CPP,
             'TimeText("30min.")', 'TimeText("60min.")', "remoteconfig/pages/system/TimeRules.cpp:6:",
             '"60min." (context YKConfig::CTimePage)', "ostrelle_de.ts"),
            ("a text moved to another context", "remoteconfig/pages/system/TimeRules.cpp", LIBRARY_RULES_CPP,
             '"YKConfig::CTimePage", text', '"CTimePage", text', "remoteconfig/pages/system/TimeRules.cpp:6:",
             '"30min." (context CTimePage)', "ostrelle_de.ts"),
            ("a new text of a shared widget", "src/ui/Public/Box/CSharedBox.cpp", SHARED_CPP, 'tr("Shared")',
             'tr("Shared Box")', "src/ui/Public/Box/CSharedBox.cpp:4:", '"Shared Box" (context YKConfig::CSharedBox)',
             "ostrelle_de.ts"),
        ]
        for what, path, original, old, new, place, text, catalogue in cases:
            with self.subTest(what):
                self.write(path, original.replace(old, new))
                try:
                    check = self.run_script("--check")
                    self.assertEqual(1, check.returncode, check.stdout)
                    line = [l for l in check.stdout.splitlines() if text in l]
                    self.assertTrue(line, check.stdout)
                    self.assertTrue(line[0].startswith(place), line[0])
                    self.assertIn(catalogue, check.stdout)
                finally:
                    self.write(path, original)
                self.assertEqual(0, self.run_script("--check").returncode)


if __name__ == "__main__":
    unittest.main()
