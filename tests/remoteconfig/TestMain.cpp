#include <gtest/gtest.h>

#include "SkippedRunMarker.h"
#include "ThreadsLeftAtTestExit.h"

#include <QFile>

#include <memory>

#include "CYKRemApplication.h"
#include "ConfigFileManager.h"
#include "GetCurExeDir.h"
#include "LibraryTestFolder.h"
#include "ProcessFolder.h"
#include "Public/CSingleton.h"
#include "Public/KeloUtility.h"
#include "ScheduleDateBase.h"
#include "widgets/SteppedWidgetTimers.h"

namespace kelotest {

namespace {
std::string g_runFolder;
}  // namespace

const std::string& LibraryRunFolder() { return g_runFolder; }

}  // namespace kelotest

int main(int argc, char** argv) {
    kelotest::FailTestAtExitOnThreadsLeft();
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
    // are opened here, over copies, before any test can. The process's
    // folder stays the library's executable folder for its whole life, so
    // that its capability cache, settings and logs are its own.
    kelotest::g_runFolder = kelotest::ProcessFolder();
    const QString settings = QString::fromStdString(kelotest::g_runFolder + "YMRemConfig.xml");
    QFile::remove(settings);
    QFile::copy(QStringLiteral(KELO_SHIPPED_SETTINGS), settings);
    YKConfig::SetCurExeDir(kelotest::g_runFolder);
    Kelo7310::SetCurExeDir(kelotest::g_runFolder);
    // A child run sets up the process (its codec) before it opens the
    // settings, and changes none of them.
    if (qEnvironmentVariableIsEmpty("KELO_TEST_CHILD")) {
        YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance();
    }
    YKConfig::CSingleton<YKConfig::ScheduleDateBase>::Instance();
    return RUN_ALL_TESTS();
}
