#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CViewStoregeManager.h"
#include "Frame/CPageTable.h"
#include "ProcessFolder.h"
#include "Public/CPasswordHash.h"
#include "Public/CProgramProvider.h"
#include "Public/KeloUtility.h"
#include "ResourceModel/CModelManager.h"
#include "TestDir.h"
#include "widgets/SteppedWidgetTimers.h"

#include <QApplication>
#include <QTextCodec>
#include <gtest/gtest.h>

#include "SkippedRunMarker.h"
#include "ThreadsLeftAtTestExit.h"

int main(int argc, char** argv) {
    kelotest::FailTestAtExitOnThreadsLeft();
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    InstallWidgetTimerStepping();
    // Test discovery runs the binary without the test environment; the tests
    // never need a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Settings and keys that the user interface keeps in the user's
    // configuration folder land in a test folder, never in the real home.
    kelotest::TestDir configHome;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome.Path()));
    // What the program writes beside its executable goes to this process's
    // own folder; a child given an installation folder keeps that one.
    if (qEnvironmentVariableIsEmpty("KELO7310_HOME")) {
        Kelo7310::SetCurExeDir(kelotest::ProcessFolder());
    }
    // As the program does at start: UTF-8 is the locale's codec, whatever the
    // environment of the test run says.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // The fixtures create users on throw-away databases by the thousand; at
    // the login cost their hashing was a third of the suite's time.
    Kelo7310::CPasswordHash::SetCost({1, 8});
    // A child that runs the program's entry makes its own application object.
    if (!qEnvironmentVariableIsEmpty("KELO_ENTRY_CHILD")) {
        return RUN_ALL_TESTS();
    }
    CProgramProvider::Install();
    CPageTable::Install();
    CBusinessInterfaceMgr::SetEventRowAdder(&CModelManager::AddEventRow);
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // As the program's shutdown does: the pages a suite left open close while
    // the application and the singletons their panels unregister from still
    // live. Left to the static destruction at exit, a page made after the PTZ
    // registry outlived it and its PTZ panel called into the destroyed one.
    Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    return result;
}
