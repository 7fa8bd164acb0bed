#!/usr/bin/env python3
"""The translation catalogues of the program and of the library, made from
their sources with lupdate, and the check that every translatable text of
the sources stands in its catalogue.

    translations.py [--root DIR]           rewrites the catalogues
    translations.py [--root DIR] --check   names every text a catalogue lacks

The program's catalogue is resources/translations/Kelo-7310_en.ts; the
library's are resources/translations/ostrelle_*.ts, one per language, all
with the same texts. A rewrite keeps every translation a catalogue holds for
a text that is still used, drops those of texts no source uses any more, and
adds the new texts: finished with the text itself in an English catalogue,
unfinished and empty in the others. Contexts and their texts are sorted and
no source lines are kept, so a rewrite depends on the sources and the old
translations alone: two branches that add texts merge, and a rewrite after
the merge gives the same file whichever way the merge went.

What lupdate reads is a copy of the sources, per binary, with the binary's
namespace switch resolved (src/module/Public/GuiVariant.h): a class that
both binaries build is translated under the name that binary gives it. The
copy also spells out the texts of the one-line helpers that translate their
argument in a fixed context (`QString X(const char* t) { return
QCoreApplication::translate("C", t); }`), so a text handed to such a helper
counts as a text of that context. Lines stay where they are, so the check
names the file and line of a missing text.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

PROGRAM_CATALOGUE = "resources/translations/Kelo-7310_en.ts"
LIBRARY_PATTERN = re.compile(r"^ostrelle_[A-Za-z_]+\.ts$")
SOURCE_SUFFIXES = (".cpp", ".h", ".ui", ".c")
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
LITERALS = LITERAL + r"(?:\s*" + LITERAL + r")*"
HELPER = re.compile(
    r"QString\s+(?:\w+::)?(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*(?:const\s*)?\{\s*"
    r"return\s+QCoreApplication::translate\(\s*(" + LITERAL + r"|\w+)\s*,\s*\2\s*\)\s*;\s*\}")
LAMBDA = re.compile(
    r"(?:const\s+)?auto\s+(\w+)\s*=\s*\[\]\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*"
    r"return\s+QCoreApplication::translate\(\s*(" + LITERAL + r"|\w+)\s*,\s*\2\s*\)\s*;\s*\}")
CONSTANT = r"\b{}\b\s*(?:\[\s*\])?\s*=\s*(" + LITERAL + r")"
MARK_PROGRAM_ONLY = "static_assert(!kKeloLibraryBuild"
MARK_LIBRARY_ONLY = "static_assert(kKeloLibraryBuild"


def read(path):
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        return f.read()


def listed_files(root, folders):
    """The source files below the folders: git's tracked and new ones in a
    checkout, every file elsewhere; sorted, relative to root."""
    found = []
    try:
        top = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                             text=True).stdout.strip()
        checkout = os.path.realpath(top) == os.path.realpath(root)
    except (OSError, subprocess.CalledProcessError):
        checkout = False
    if checkout:
        out = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "--"]
                             + folders, check=True, capture_output=True, text=True).stdout
        found = [line for line in out.splitlines() if line]
    else:
        for folder in folders:
            for here, dirs, files in os.walk(os.path.join(root, folder)):
                dirs.sort()
                for name in files:
                    found.append(os.path.relpath(os.path.join(here, name), root))
    return sorted({f for f in found if f.endswith(SOURCE_SUFFIXES) and os.path.isfile(os.path.join(root, f))})


def drop_marked(root, files, mark):
    """Leaves out every file pair (folder and stem) one of whose files holds
    the mark, as the build does."""
    marked = set()
    for f in files:
        if f.endswith((".h", ".cpp")) and mark in read(os.path.join(root, f)):
            marked.add(os.path.splitext(f)[0])
    return [f for f in files if os.path.splitext(f)[0] not in marked]


def shared_sources(root):
    """The program's sources that the library builds too, as its build file
    lists them, with the headers beside them."""
    build = os.path.join(root, "remoteconfig", "CMakeLists.txt")
    if not os.path.isfile(build):
        return []
    text = read(build)
    block = re.search(r"set\(KELO_SHARED_SOURCES(.*?)\)", text, re.S)
    if not block:
        return []
    files = []
    for path in re.findall(r'"\$\{PROJECT_SOURCE_DIR\}/([^"]+)"', block.group(1)):
        for candidate in (path, os.path.splitext(path)[0] + ".h"):
            if os.path.isfile(os.path.join(root, candidate)):
                files.append(candidate)
    return files


def program_files(root):
    files = [f for f in listed_files(root, ["src"]) if not f.startswith("src/tools/")]
    files += drop_marked(root, listed_files(root, ["remoteconfig/capability"]), MARK_LIBRARY_ONLY)
    return sorted(set(files))


def library_files(root):
    files = listed_files(root, ["remoteconfig"])
    files += shared_sources(root)
    widgets = [f for f in listed_files(root, ["src/ui/Public"]) if f.count("/") >= 4]
    files += drop_marked(root, widgets, MARK_PROGRAM_ONLY)
    return sorted(set(files))


PROGRAM_NAMES = [
    (re.compile(r"\bKELO_WIDGET_NS_BEGIN\b"), ""),
    (re.compile(r"\bKELO_WIDGET_NS_END\b"), ""),
    (re.compile(r"\bKELO_CORE_NS\b"), "Kelo7310"),
    (re.compile(r"\bKELO_GUI_NS\b"), "qKelo7310"),
    (re.compile(r"\bKELO_VARIANT_NAME\(\s*(\w+)\s*,\s*(\w+)\s*\)"), r"\1"),
]
LIBRARY_NAMES = [
    (re.compile(r"\bKELO_WIDGET_NS_BEGIN\b"), "namespace YKConfig {"),
    (re.compile(r"\bKELO_WIDGET_NS_END\b"), "}"),
    (re.compile(r"\bKELO_CORE_NS\b"), "YKConfig"),
    (re.compile(r"\bKELO_GUI_NS\b"), "YKConfig"),
    (re.compile(r"\bKELO_VARIANT_NAME\(\s*(\w+)\s*,\s*(\w+)\s*\)"), r"\2"),
]


def spell_out_helpers(text):
    """Turns the calls of the file's one-line translating helpers with a
    literal into calls of the translation itself, keeping every line break."""
    helpers = {}
    for pattern in (HELPER, LAMBDA):
        for name, _, context in pattern.findall(text):
            if not context.startswith('"'):
                constant = re.search(CONSTANT.format(re.escape(context)), text)
                if not constant:
                    continue
                context = constant.group(1)
            helpers[name] = context
    for name, context in helpers.items():
        call = re.compile(r"(?<![\w.>:])" + re.escape(name) + r"\(\s*(" + LITERALS + r")\s*\)")
        text = call.sub(lambda m: "QCoreApplication::translate(" + context + ", " + m.group(1) + ")", text)
    return text


WIDGET_CLASS = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?[:{]")
MARKED_CONTEXT = re.compile(r'\b(QT_TRANSLATE_NOOP3?|QT_TRANSLATE_N_NOOP3?|QCoreApplication::translate)\(\s*"(\w+)"')


def widget_classes(root, files):
    """The classes of the widget library, which the library's build puts in
    its namespace (KELO_WIDGET_NS_BEGIN)."""
    classes = set()
    for f in files:
        if f.startswith("src/ui/Public/") and f.endswith(".h"):
            text = read(os.path.join(root, f))
            if "KELO_WIDGET_NS_BEGIN" in text:
                classes.update(WIDGET_CLASS.findall(text))
    return classes


def lay_copy(root, files, names, into):
    # A text marked for a widget class by its bare name is translated under
    # the name the binary gives the class, as tr() does.
    renamed = widget_classes(root, files) if names is LIBRARY_NAMES else set()
    for f in files:
        target = os.path.join(into, f)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if f.endswith(".ui"):
            shutil.copyfile(os.path.join(root, f), target)
            continue
        text = read(os.path.join(root, f))
        for pattern, replacement in names:
            text = pattern.sub(replacement, text)
        if renamed:
            text = MARKED_CONTEXT.sub(
                lambda m: '%s("YKConfig::%s"' % (m.group(1), m.group(2)) if m.group(2) in renamed else m.group(0), text)
        text = spell_out_helpers(text)
        with open(target, "w", encoding="utf-8", errors="surrogateescape") as out:
            out.write(text)


def extract(root, files, names, work):
    """lupdate over a copy of the files: {(context, source, comment):
    [(file, line)...]} plus which keys are numerus forms."""
    copy = os.path.join(work, "tree")
    shutil.rmtree(copy, ignore_errors=True)
    lay_copy(root, files, names, copy)
    listing = os.path.join(work, "files.lst")
    with open(listing, "w", encoding="utf-8") as out:
        out.write("\n".join(os.path.join(copy, f) for f in files) + "\n")
    ts_dir = os.path.join(copy, "resources", "translations")
    os.makedirs(ts_dir, exist_ok=True)
    ts = os.path.join(ts_dir, "extract.ts")
    includes = []
    for folder in ("src", "src/ui", "src/module", "remoteconfig", "remoteconfig/base", "remoteconfig/pagekit",
                   "remoteconfig/frame", "remoteconfig/windowkit", "remoteconfig/pages", "remoteconfig/capability",
                   "remoteconfig/alarmhost"):
        if os.path.isdir(os.path.join(copy, folder)):
            includes += ["-I", os.path.join(copy, folder)]
    lupdate = os.environ.get("KELO_LUPDATE", "lupdate")
    try:
        result = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "absolute"] + includes
                                + ["@" + listing, "-ts", ts], capture_output=True, text=True)
    except FileNotFoundError:
        raise SystemExit("translations.py: %s not found (Debian's qttools5-dev-tools, which scripts/deps.sh "
                         "installs)" % lupdate)
    if result.returncode != 0 or not os.path.isfile(ts):
        sys.stderr.write(result.stdout + result.stderr)
        raise SystemExit("translations.py: lupdate failed")
    texts = {}
    numerus = set()
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            places = texts.setdefault(key, [])
            for location in message.iter("location"):
                place = os.path.normpath(os.path.join(ts_dir, location.get("filename", "")))
                places.append((os.path.relpath(place, copy), int(location.get("line", "0") or 0)))
            if message.get("numerus") == "yes":
                numerus.add(key)
    return texts, numerus


def read_catalogue(path):
    """The catalogue's language and its translations by key."""
    root = ET.parse(path).getroot()
    known = {}
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            translation = message.find("translation")
            if translation is not None and translation.get("type") not in ("obsolete", "vanished"):
                known[key] = translation
    return root.get("language", ""), root.get("sourcelanguage"), known


def english(language):
    return language == "en" or language.startswith("en_")


def translation_xml(translation, key, numerus, language):
    if translation is not None:
        kind = translation.get("type")
        forms = translation.findall("numerusform")
        attribute = ' type="%s"' % kind if kind else ""
        if forms:
            body = "".join("\n            <numerusform>%s</numerusform>" % escape(f.text or "") for f in forms)
            return "<translation%s>%s\n        </translation>" % (attribute, body)
        return "<translation%s>%s</translation>" % (attribute, escape(translation.text or ""))
    if english(language):
        if key in numerus:
            return ("<translation>\n            <numerusform>%s</numerusform>\n        </translation>"
                    % escape(key[1]))
        return "<translation>%s</translation>" % escape(key[1])
    return '<translation type="unfinished"></translation>'


def write_catalogue(path, texts, numerus, language, source_language, known):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>"]
    attributes = ' version="2.1" language="%s"' % language
    if source_language:
        attributes += ' sourcelanguage="%s"' % source_language
    lines.append("<TS%s>" % attributes)
    contexts = {}
    for key in texts:
        contexts.setdefault(key[0], []).append(key)
    for name in sorted(contexts):
        lines += ["<context>", "    <name>%s</name>" % escape(name)]
        for key in sorted(contexts[name], key=lambda k: (k[1], k[2])):
            lines.append('    <message numerus="yes">' if key in numerus else "    <message>")
            lines.append("        <source>%s</source>" % escape(key[1]))
            if key[2]:
                lines.append("        <comment>%s</comment>" % escape(key[2]))
            lines.append("        " + translation_xml(known.get(key), key, numerus, language))
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    text = "\n".join(lines) + "\n"
    if not os.path.isfile(path) or read(path) != text:
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        return True
    return False


def catalogues(root):
    folder = os.path.join(root, "resources", "translations")
    library = sorted(os.path.join(folder, n) for n in os.listdir(folder) if LIBRARY_PATTERN.match(n)) \
        if os.path.isdir(folder) else []
    return [("program", os.path.join(root, PROGRAM_CATALOGUE), program_files, PROGRAM_NAMES, [])] + \
        ([("library", library[0], library_files, LIBRARY_NAMES, library[1:])] if library else [])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--check", action="store_true", help="name the texts a catalogue lacks, change nothing")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    missing = 0
    with tempfile.TemporaryDirectory(prefix="kelo-translations-") as work:
        for binary, first, list_files, names, others in catalogues(root):
            texts, numerus = extract(root, list_files(root), names, os.path.join(work, binary))
            if args.check:
                lacking = {}
                for path in [first] + others:
                    known = read_catalogue(path)[2] if os.path.isfile(path) else {}
                    for key in texts:
                        if key not in known:
                            lacking.setdefault(key, []).append(os.path.relpath(path, root))
                for key in sorted(lacking):
                    where = lacking[key][0]
                    if len(lacking[key]) > 1:
                        where += " and %d more" % (len(lacking[key]) - 1)
                    for place, line in texts[key] or [("?", 0)]:
                        print('%s:%d: "%s" (context %s) is missing from %s' % (place, line, key[1], key[0], where))
                    missing += 1
                continue
            for path in [first] + others:
                relative = os.path.relpath(path, root)
                language, source_language, known = read_catalogue(path) if os.path.isfile(path) else (
                    os.path.splitext(os.path.basename(path))[0].split("_", 1)[-1], None, {})
                if write_catalogue(path, texts, numerus, language, source_language, known):
                    print("translations.py: wrote %s (%d texts)" % (relative, len(texts)))
    if args.check:
        if missing:
            print("translations.py: %d texts are missing from their catalogues; scripts/translations.sh adds them"
                  % missing, file=sys.stderr)
            return 1
        print("translations.py: every translatable text stands in its catalogue")
    return 0


if __name__ == "__main__":
    sys.exit(main())
