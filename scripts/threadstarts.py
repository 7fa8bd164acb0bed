#!/usr/bin/env python3
"""Every thread of the program, the library and the stand-ins is made through
a counted start, so that a test holding the clock waits for it instead of
stepping past its work: `ZUL_Thread_CreateCounted` for a runtime thread,
`CCountedThread` for a Qt thread, and `kelomedia::StartWorkerThread` for a
thread of the simulated world and the stand-ins.

    threadstarts.py ROOT [FOLDER...]

scans the C and C++ files below ROOT/FOLDER (src, remoteconfig and platform
when no folder is named), comments and string literals left out, and names,
with file and line, every thread made past those doors: a call of
`ZUL_Thread_Create`, a `std::thread` constructed with something to run (a
temporary, a variable given a callable, an emplace into a container of
threads), any `std::jthread`, `std::async`, `pthread_create`,
`QThread::create`, `QtConcurrent` or `QThreadPool`, a class with `QThread`
among its bases, and a bare `QThread` made (`new`, a `make_unique` /
`make_shared`, a variable). A `std::thread` handed over (`std::move`), a
function returning one and a default-made one (no thread yet) pass.

ALLOWED below names the doors themselves and the few other sites, by file
and form, each with why it counts anyway; an entry that no longer matches
anything fails too, so the list cannot outlive what it excuses. Ends with 1
when anything was named."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recordcounts import arguments, blank_comments_and_strings, closing, source_files  # noqa: E402

FOLDERS = ["src", "remoteconfig", "platform"]
SUFFIXES = (".cpp", ".c", ".h", ".hpp", ".cc")

# (form, pattern, what the report says); the match's start is the line named.
SIMPLE_FORMS = [
    ("ZUL_Thread_Create", re.compile(r"\bZUL_Thread_Create\s*\("), "a runtime thread made uncounted"),
    ("std::jthread", re.compile(r"\bstd\s*::\s*jthread\b"), "a std::jthread"),
    ("std::async", re.compile(r"\bstd\s*::\s*async\s*\("), "a std::async call"),
    ("pthread_create", re.compile(r"\bpthread_create\s*\("), "a pthread_create call"),
    ("QThread::create", re.compile(r"\bQThread\s*::\s*create\s*\("), "a QThread::create call"),
    ("QtConcurrent", re.compile(r"\bQtConcurrent\b"), "a QtConcurrent run"),
    ("QThreadPool", re.compile(r"\bQThreadPool\b"), "a Qt thread pool"),
    ("QThread", re.compile(r"\bnew\s+QThread\b(?!\s*::)|\bmake_(?:unique|shared)\s*<\s*QThread\s*>"
                           r"|\bQThread\s+\w+\s*[;({=]"), "a bare QThread made"),
]
STD_THREAD_TEMPORARY = re.compile(r"\bstd\s*::\s*thread\s*[({]")
STD_THREAD_VARIABLE = re.compile(r"\bstd\s*::\s*thread\s+(\w+)\s*([({])")
THREAD_CONTAINER = re.compile(r"<\s*std\s*::\s*thread\s*>\s*&?\s*(\w+)")
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?:(?!:)([^{;()]*)\{")
QTHREAD_BASE = re.compile(r"(?:^|,)\s*(?:(?:public|protected|private|virtual)\s+)*(?:::)?QThread\s*(?:,|$)")
# A parameter as a declaration writes it: a type, then a name.
PARAMETER = re.compile(r"^(?:const\s+)?[\w:]+(?:\s*<.*>)?[\s&*]+\w+(?:\s*=.*)?$", re.S)

ALLOWED = {
    ("platform/zul/ZulThread.cpp", "pthread_create"):
        "the runtime's own thread start, behind both of its creates; the counted one hands it the worker",
    ("platform/zul/ZulThread.cpp", "ZUL_Thread_Create"):
        "the definition of the runtime's uncounted create, kept for callers outside the program",
    ("platform/include/Zul.h", "ZUL_Thread_Create"):
        "the declaration of the runtime's uncounted create",
    ("src/ui/Public/Base/CCountedThread.h", "QThread subclass"):
        "the counted Qt thread itself: its start makes the worker, its run's CountedRun enters it",
    ("platform/media/WorkerThread.cpp", "std::thread"):
        "the simulated world's start: it enters the caller's busy worker before the body runs",
}


def line_of(text, at):
    return text.count("\n", 0, at) + 1


def constructs(text, match):
    """Whether `std::thread name(...)` makes a thread rather than declares a
    function returning one."""
    if match.group(2) == "(":
        args, _ = arguments(text, match.end(2) - 1)
    else:
        args = [text[match.end(2):closing(text, match.end(2) - 1, "{", "}")]]
    first = args[0].strip() if args else ""
    if not first:
        return False
    if re.match(r"std\s*::\s*move\s*\(", first):
        return False
    return not PARAMETER.match(first)


def thread_containers(code):
    return set(m.group(1) for m in THREAD_CONTAINER.finditer(code))


def scan_text(text, header=""):
    """(line, form, what) of every thread made past the doors; `header` is
    the text of the file's own header, where its members are declared."""
    code = blank_comments_and_strings(text)
    found = []
    for form, pattern, what in SIMPLE_FORMS:
        for m in pattern.finditer(code):
            found.append((line_of(code, m.start()), form, what))
    for m in STD_THREAD_TEMPORARY.finditer(code):
        found.append((line_of(code, m.start()), "std::thread", "a std::thread made"))
    for m in STD_THREAD_VARIABLE.finditer(code):
        if constructs(code, m):
            found.append((line_of(code, m.start()), "std::thread", "a std::thread made"))
    for name in sorted(thread_containers(code) | thread_containers(blank_comments_and_strings(header))):
        for m in re.finditer(r"\b%s\s*(?:\.|->)\s*emplace\w*\s*\(" % re.escape(name), code):
            args, _ = arguments(code, m.end() - 1)
            handed_over = args and re.match(r"std\s*::\s*move\s*\(", args[-1])
            if not handed_over:
                found.append((line_of(code, m.start()), "std::thread", "a std::thread made in place in `%s`" % name))
    for m in CLASS_HEAD.finditer(code):
        if QTHREAD_BASE.search(" ".join(m.group(2).split())):
            found.append((line_of(code, m.start()), "QThread subclass",
                          "`%s` derives from QThread" % m.group(1)))
    return sorted(set(found))


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root = os.path.abspath(argv[1])
    folders = argv[2:] or FOLDERS
    failures = []
    used = set()
    for path, rel in source_files(root, folders, SUFFIXES):
        header = os.path.splitext(path)[0] + ".h"
        own = read(header) if header != path and os.path.exists(header) else ""
        for line, form, what in scan_text(read(path), own):
            if (rel, form) in ALLOWED:
                used.add((rel, form))
                continue
            failures.append("%s:%d: %s (not a counted start)" % (rel, line, what))
    for rel, form in sorted(ALLOWED):
        if not any(rel.startswith(f.rstrip("/") + "/") for f in folders):
            continue
        if (rel, form) not in used:
            failures.append("%s: allowed a %s (%s) but makes none" % (rel, form, ALLOWED[(rel, form)]))
    for line in failures:
        print(line)
    if failures:
        print("%d thread start(s) outside the counted starts" % len(failures))
        return 1
    print("every thread starts through a counted start")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
