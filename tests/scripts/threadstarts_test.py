#!/usr/bin/env python3
"""The thread start check of threadstarts.py names, with file and line, a
thread made past the counted starts in every form the check knows, on a
copy of a real site put back on the raw call as well as on small sources,
and passes the counted starts, the doors it allows and what only mentions a
thread. An allowance that outlived its site fails."""
import os
import re
import sys
import textwrap
import unittest

from scantree import scan_tree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
SCRIPT = os.path.join(ROOT, "scripts", "threadstarts.py")


def check(files, *folders):
    return scan_tree(SCRIPT, files, *folders)


def source(text):
    return textwrap.dedent(text).lstrip("\n")


class RealSiteTest(unittest.TestCase):
    """The playback search, whose uncounted thread let the clock step past
    the time an instant playback starts from, put back on the raw call."""

    SITE = "src/ui/playback/CPlayBackSearch.cpp"

    def test_the_playback_search_on_the_raw_call_is_named_and_the_tree_form_passes(self):
        with open(os.path.join(ROOT, self.SITE), encoding="utf-8") as f:
            counted = f.read()
        call = re.search(r"ZUL_Thread_CreateCounted\(\s*\"CPlayBackSearch\",\s*ZUL_WORKER_PROGRAM,\s*", counted)
        self.assertIsNotNone(call, "the search's counted start moved; follow it here")
        raw = counted[:call.start()] + "ZUL_Thread_Create(" + counted[call.end():]
        raw = raw.replace("&CPlayBackSearch::SearchThread, this, 0);", "&CPlayBackSearch::SearchThread, this, 0, 0, 0);")
        line = counted.count("\n", 0, call.start()) + 1

        rc, out = check({self.SITE: counted}, "src/ui/playback")
        self.assertEqual((rc, out.strip()), (0, "every thread starts through a counted start"))
        rc, out = check({self.SITE: raw}, "src/ui/playback")
        self.assertEqual(rc, 1, out)
        self.assertIn("%s:%d: a runtime thread made uncounted (not a counted start)" % (self.SITE, line), out)
        self.assertIn("1 thread start(s) outside the counted starts", out)


class FormTest(unittest.TestCase):
    def test_each_raw_form_is_named_at_its_line(self):
        cases = [
            # (what, the source, the line named, the words of the report)
            ("a plain std::thread in the program", """
                void Start() {
                    std::thread worker([] { Work(); });
                    worker.detach();
                }""", 2, "a std::thread made"),
            ("a temporary std::thread", """
                void Start() {
                    m_thread =
                        std::thread(&Poll, this);
                }""", 3, "a std::thread made"),
            ("a std::thread given a function", """
                void Start() { std::thread t(Poll, this); t.join(); }""", 1, "a std::thread made"),
            ("a thread made in place in a container", """
                void StartAll(int n) {
                    std::vector<std::thread> pool;
                    for (int i = 0; i < n; ++i) {
                        pool.emplace_back([i] { Work(i); });
                    }
                }""", 4, "a std::thread made in place in `pool`"),
            ("a raw QThread subclass", """
                #include <QThread>

                class CRowFeeder : public QObject, public QThread {
                    void run() override {}
                };""", 3, "`CRowFeeder` derives from QThread"),
            ("a QThread subclass on one line of its own", """
                class CFeeder final
                    : public QThread {};""", 1, "`CFeeder` derives from QThread"),
            ("a bare QThread", """
                void Move(QObject* o) { auto* t = new QThread; o->moveToThread(t); t->start(); }""", 1,
             "a bare QThread made"),
            ("a bare QThread held by value", """
                class CHolder {
                    QThread m_thread;
                };""", 2, "a bare QThread made"),
            ("QThread::create", """
                void Start() { QThread::create([] {})->start(); }""", 1, "a QThread::create call"),
            ("std::async", """
                auto f = std::async(std::launch::async, Work);""", 1, "a std::async call"),
            ("std::jthread", """
                std::jthread m_worker;""", 1, "a std::jthread"),
            ("pthread_create", """
                void Start() { pthread_t t; pthread_create(&t, nullptr, Proc, nullptr); }""", 1,
             "a pthread_create call"),
            ("QtConcurrent", """
                void Start() { QtConcurrent::run(Work); }""", 1, "a QtConcurrent run"),
            ("a Qt pool", """
                void Start(QRunnable* r) { QThreadPool::globalInstance()->start(r); }""", 1, "a Qt thread pool"),
        ]
        for what, text, line, words in cases:
            with self.subTest(what):
                rc, out = check({"src/app/Site.cpp": source(text)}, "src/app")
                self.assertEqual(rc, 1, out)
                self.assertIn("src/app/Site.cpp:%d: %s (not a counted start)" % (line, words), out)
                self.assertIn("1 thread start(s)", out)

    def test_the_counted_starts_and_mere_mentions_pass(self):
        cases = [
            ("the counted runtime start", """
                m_hThread = ZUL_Thread_CreateCounted("search", ZUL_WORKER_PROGRAM, &Proc, this, 0);"""),
            ("the counted Qt thread", """
                class CSearch : public CCountedThread {
                    void run() override { const CountedRun counted(*this); }
                };"""),
            ("the simulated world's start", """
                m_thread = kelomedia::StartWorkerThread(worker, [this] { Run(); });
                pool.push_back(kelomedia::StartWorkerThread(worker, [] {}));"""),
            ("mentions in comments and strings", """
                // not std::thread t(Work), nor ZUL_Thread_Create(proc), nor : public QThread {
                /* std::async(Work); pthread_create(&t, 0, P, 0); */
                const char* text = "std::thread(Work) QtConcurrent::run";"""),
            ("threads only held, handed over, joined or asked about", """
                class CHolder {
                    std::thread m_thread;
                    std::vector<std::thread> m_pool;
                    void Keep(std::thread thread) { m_pool.emplace_back(std::move(thread)); }
                    std::thread Take() { std::thread taken(std::move(m_thread)); return taken; }
                    void Join() { for (std::thread& t : m_pool) { t.join(); } }
                    std::thread::id Id() const { return std::this_thread::get_id(); }
                    unsigned Cores() const { return std::thread::hardware_concurrency(); }
                };
                std::thread StartThread(std::function<void()> call);"""),
            ("a QThread only pointed at or asked", """
                QThread* ControlDisplayThread() const { return m_pControlDisplayThread; }
                QThread* m_pControlDisplayThread = QThread::currentThread();
                void Pause() { QThread::msleep(20); connect(t, &QThread::finished, this, &X::Done); }"""),
        ]
        for what, text in cases:
            with self.subTest(what):
                rc, out = check({"src/app/Site.cpp": source(text)}, "src/app")
                self.assertEqual((rc, out.strip()), (0, "every thread starts through a counted start"))

    def test_a_member_container_declared_in_the_own_header_is_followed_into_the_source(self):
        header = source("""
            class CJobs {
                std::vector<std::thread> m_reporters;
            };""")
        body = source("""
            void CJobs::Report() {
                m_reporters.emplace_back([this] { Work(); });
            }""")
        rc, out = check({"platform/sim/CJobs.h": header, "platform/sim/CJobs.cpp": body}, "platform/sim")
        self.assertEqual(rc, 1, out)
        self.assertIn("platform/sim/CJobs.cpp:2: a std::thread made in place in `m_reporters`", out)


class AllowedTest(unittest.TestCase):
    DOOR = source("""
        std::thread StartWorkerThread(WorkerActivityPtr worker, std::function<void()> body) {
            return std::thread([worker = std::move(worker), body = std::move(body)] {
                worker->Enter();
                body();
            });
        }""")

    def test_the_door_passes_in_its_own_file_only(self):
        rc, out = check({"platform/media/WorkerThread.cpp": self.DOOR}, "platform/media")
        self.assertEqual((rc, out.strip()), (0, "every thread starts through a counted start"))
        rc, out = check({"platform/media/CPump.cpp": self.DOOR}, "platform/media")
        self.assertEqual(rc, 1, out)
        self.assertIn("platform/media/CPump.cpp:2: a std::thread made (not a counted start)", out)

    def test_an_allowance_whose_site_is_gone_fails(self):
        counted = self.DOOR.replace("return std::thread(", "return Counted(")
        rc, out = check({"platform/media/WorkerThread.cpp": counted}, "platform/media")
        self.assertEqual(rc, 1, out)
        self.assertIn("platform/media/WorkerThread.cpp: allowed a std::thread", out)
        self.assertIn("but makes none", out)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:])
