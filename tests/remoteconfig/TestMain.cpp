#include <gtest/gtest.h>

#include "SkippedRunMarker.h"

#include <QFile>

#include <memory>

#include "CYKRemApplication.h"
#include "ConfigFileManager.h"
#include "GetCurExeDir.h"
#include "LibraryTestFolder.h"
#include "Public/CSingleton.h"
#include "ScheduleDateBase.h"
#include "TestDir.h"
#include "widgets/SteppedWidgetTimers.h"

// Qt's offscreen platform keeps its screen objects until after the leak check
// runs. The test runs switch leak checks off through their environment; the
// test discovery at build time gets no such environment, hence the default.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace kelotest {

namespace {
std::string g_runFolder;
}  // namespace

const std::string& LibraryRunFolder() { return g_runFolder; }

}  // namespace kelotest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    YKConfig::InstallWidgetTimerStepping();
    // Test discovery runs the binary without the test environment; the tests
    // never need a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The library's tests run the way a host without Qt runs the library: on
    // the library's own application object. A child asked to leave it out
    // lets the library make its own at the first initialisation.
    std::unique_ptr<YKConfig::CYKRemApplication> app;
    if (qEnvironmentVariableIsEmpty("KELO_TEST_LIBRARY_APP")) {
        app = std::make_unique<YKConfig::CYKRemApplication>(argc, argv);
    }
    // The library opens its settings and templates once per process; they
    // are opened here, over copies, before any test can.
    kelotest::TestDir runFolder;
    kelotest::g_runFolder = runFolder.Path();
    QFile::copy(QStringLiteral(KELO_SHIPPED_SETTINGS), QString::fromStdString(runFolder.File("YMRemConfig.xml")));
    YKConfig::SetCurExeDir(runFolder.Path());
    // A child run sets up the process (its codec) before it opens the
    // settings, and changes none of them.
    if (qEnvironmentVariableIsEmpty("KELO_TEST_CHILD")) {
        YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance();
    }
    YKConfig::CSingleton<YKConfig::ScheduleDateBase>::Instance();
    YKConfig::SetCurExeDir(std::string());
    return RUN_ALL_TESTS();
}
