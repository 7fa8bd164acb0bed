// What every test of the test build stands on: the environment ctest hands
// each test process, and the leak check that environment turns on, which
// must see a leak of our own code wherever Qt calls it from.
#include "ChildTestRun.h"
#include "TestDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

// The sanitizer's report of a child run, from the files its log_path
// option names (<path>.<pid>).
QString SanitizerReport(const kelotest::TestDir& dir) {
    QString report;
    for (const QString& file : QDir(QString::fromStdString(dir.Path())).entryList({QStringLiteral("sanitizer.*")})) {
        QFile reportFile(QString::fromStdString(dir.Path()) + file);
        if (reportFile.open(QIODevice::ReadOnly)) {
            report += QString::fromUtf8(reportFile.readAll());
        }
    }
    return report;
}

// Runs the current test again in a child whose leak check is on, with the
// list of the system libraries' own leaks, and writes its report into `dir`
// (SanitizerReport); `asanOptions` adds to the sanitizer's options. The
// child's exit code.
int RunLeakCheckedChild(const kelotest::TestDir& dir, const std::string& asanOptions = std::string()) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return kelotest::RunThisTestProgram(
        test->test_suite_name() + std::string(".") + test->name(),
        {"ASAN_OPTIONS=detect_leaks=1:abort_on_error=0" + asanOptions + ":log_path=" + dir.File("sanitizer"),
         "LSAN_OPTIONS=suppressions=" KELO_SOURCE_ROOT "/tests/lsan.supp:print_suppressions=0"});
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The value the last `name=` of a sanitizer's option list gives, as the
// sanitizer reads it (a later setting wins); empty when none does.
std::string OptionValue(const std::string& options, const std::string& name) {
    std::string value;
    std::string::size_type start = 0;
    while (start <= options.size()) {
        std::string::size_type end = options.find_first_of(": ,", start);
        if (end == std::string::npos) {
            end = options.size();
        }
        const std::string option = options.substr(start, end - start);
        if (option.compare(0, name.size() + 1, name + "=") == 0) {
            value = option.substr(name.size() + 1);
        }
        start = end + 1;
    }
    return value;
}

// A lost variable fails here rather than as a test that quietly runs in the
// shared temporary folder, on another time-zone path or without its leak
// check.
TEST(TestEnvironmentTest, CtestHandsEveryTestItsFolderZoneAndLeakCheck) {
    const std::string folder = Variable("KELO_TEST_TMP");
    ASSERT_FALSE(folder.empty()) << "KELO_TEST_TMP is not set";
    kelotest::TestDir dir;
    EXPECT_EQ(0u, dir.Path().rfind(folder, 0)) << dir.Path() << " is not below " << folder;
    EXPECT_FALSE(Variable("TZ").empty()) << "TZ is not set";
    if (!kLeakChecked) {
        return;
    }
    EXPECT_EQ("1", OptionValue(Variable("ASAN_OPTIONS"), "detect_leaks"))
        << "ASAN_OPTIONS=" << Variable("ASAN_OPTIONS");
    const std::string list = OptionValue(Variable("LSAN_OPTIONS"), "suppressions");
    EXPECT_FALSE(list.empty()) << "LSAN_OPTIONS=" << Variable("LSAN_OPTIONS");
    EXPECT_EQ(QFileInfo(QStringLiteral(KELO_SOURCE_ROOT "/tests/lsan.supp")).canonicalFilePath().toStdString(),
              QFileInfo(QString::fromStdString(list)).canonicalFilePath().toStdString())
        << "LSAN_OPTIONS=" << Variable("LSAN_OPTIONS");
}

// Leaks a block at each paint, as a fault in one of our paint handlers
// would.
class CLeakingPaintWidget : public QWidget {
public:
    explicit CLeakingPaintWidget(bool leaks) : m_leaks(leaks) {}

    bool Painted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), Qt::darkCyan);
        if (m_leaks) {
            // Kept nowhere: only the sink's last value survives, and that
            // is overwritten at once.
            s_sink = new std::vector<int>(32, 7);
            s_sink = nullptr;
        }
        m_painted = true;
    }

private:
    static std::vector<int>* volatile s_sink;
    bool m_leaks;
    bool m_painted = false;
};

std::vector<int>* volatile CLeakingPaintWidget::s_sink = nullptr;

struct SLeakCase {
    const char* name;
    bool leaks;
    // The unwind at each allocation: the quick one every run takes, or the
    // full one a run by hand may ask for, which reaches the offscreen
    // platform's frames beneath every event it delivers.
    bool fullUnwind;
};

void PrintTo(const SLeakCase& leakCase, std::ostream* out) { *out << leakCase.name; }

class PaintLeakCheckTest : public ::testing::TestWithParam<SLeakCase> {};

// The leak list passes over the offscreen platform's own set-up and nothing
// that the platform's events lead to: a leak in a paint handler, reached
// through the platform's event dispatch, fails the process under either
// unwind, and a widget that paints without leaking leaves it clean.
TEST_P(PaintLeakCheckTest, ALeakInAPaintHandlerIsReportedThePlatformsSetUpIsNot) {
    if (!kLeakChecked) {
        GTEST_SKIP() << "no leak check in this build";
    }
    const SLeakCase& leakCase = GetParam();
    if (!qEnvironmentVariableIsEmpty("KELO_TEST_CHILD")) {
        CLeakingPaintWidget widget(leakCase.leaks);
        widget.resize(120, 80);
        widget.show();
        // The platform delivers the expose and the paint it asks for as
        // events; a bounded number of passes, never a wait.
        for (int pass = 0; pass < 100 && !widget.Painted(); ++pass) {
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(widget.Painted());
        return;
    }
    kelotest::TestDir dir;
    const int exitCode =
        RunLeakCheckedChild(dir, std::string(":fast_unwind_on_malloc=") + (leakCase.fullUnwind ? "0" : "1"));
    const QString report = SanitizerReport(dir);
    if (leakCase.leaks) {
        EXPECT_NE(0, exitCode) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("LeakSanitizer: detected memory leaks"))) << report.toStdString();
        // The leaked block's stack names the handler (with the class, where
        // the build's debug information keeps it) and this file.
        EXPECT_TRUE(report.contains(QStringLiteral("paintEvent")) &&
                    report.contains(QStringLiteral("TestEnvironmentTest.cpp")))
            << report.toStdString();
    } else {
        EXPECT_EQ(0, exitCode) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("LeakSanitizer"))) << report.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Unwinds, PaintLeakCheckTest,
                         ::testing::Values(SLeakCase{"LeakQuickUnwind", true, false},
                                           SLeakCase{"LeakFullUnwind", true, true},
                                           SLeakCase{"CleanQuickUnwind", false, false},
                                           SLeakCase{"CleanFullUnwind", false, true}),
                         [](const ::testing::TestParamInfo<SLeakCase>& info) { return info.param.name; });

// Blocks of the size the module's block has, kept reachable from here while
// the next one's place is sought, so that none is a leak.
void* g_steppedBlocks[1 << 16];

// A loaded module's thread-local block that the C library placed 16 bytes
// into a page, still held by the main thread as the process ends, leaves the
// leak check at the end able to run: the sanitizer's guess of such a block's
// bounds had read the allocator's own header before it, and the check's
// tracer died on the range that gave.
TEST(LeakCheckEndTest, ALoadedModulesThreadLocalBlockSixteenBytesIntoAPageLetsTheCheckRun) {
    if (!kLeakChecked) {
        GTEST_SKIP() << "no leak check in this build";
    }
    if (!qEnvironmentVariableIsEmpty("KELO_TEST_CHILD")) {
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/libkelo_dynamic_tls.so");
        void* module = dlopen(path.toUtf8().constData(), RTLD_NOW);
        ASSERT_NE(nullptr, module) << dlerror();
        auto* variableOfThread = reinterpret_cast<long* (*)()>(dlsym(module, "kelo_dynamic_tls_variable"));
        ASSERT_NE(nullptr, variableOfThread) << dlerror();
        // The block is allocated at the variable's first use in the thread,
        // as a plain block of the variable's size. Blocks of one size come
        // from the thread's cache one after the other at a fixed step, so
        // the next one's place follows from the last two.
        constexpr std::uintptr_t kPage = 4096;
        constexpr std::uintptr_t kIntoThePage = 16;
        std::uintptr_t last = 0;
        bool placed = false;
        for (void*& block : g_steppedBlocks) {
            block = std::malloc(sizeof(long));
            const auto at = reinterpret_cast<std::uintptr_t>(block);
            if (last != 0 && at > last && (at + (at - last)) % kPage == kIntoThePage) {
                placed = true;
                break;
            }
            last = at;
        }
        ASSERT_TRUE(placed) << "no step of the allocator leads 16 bytes into a page";
        long* variable = variableOfThread();
        *variable = 1;
        ASSERT_EQ(kIntoThePage, reinterpret_cast<std::uintptr_t>(variable) % kPage)
            << "the block did not land where the next block of its size was due";
        // The check runs as this process ends, the block still held.
        return;
    }
    kelotest::TestDir dir;
    const int exitCode = RunLeakCheckedChild(dir);
    const QString report = SanitizerReport(dir);
    EXPECT_EQ(0, exitCode) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("LeakSanitizer"))) << report.toStdString();
}

}  // namespace
