#include "ProcessFolder.h"
#include "Public/CPasswordHash.h"
#include "Public/KeloUtility.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "SkippedRunMarker.h"
#include "ThreadsLeftAtTestExit.h"

int main(int argc, char** argv) {
    kelotest::FailTestAtExitOnThreadsLeft();
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    QCoreApplication app(argc, argv);
    // What the core writes beside its executable goes to this process's own
    // folder; a child given an installation folder keeps that one.
    if (qEnvironmentVariableIsEmpty("KELO7310_HOME")) {
        Kelo7310::SetCurExeDir(kelotest::ProcessFolder());
    }
    // The fixtures create users on throw-away databases by the thousand; at
    // the login cost their hashing was a third of the suite's time.
    Kelo7310::CPasswordHash::SetCost({1, 8});
    return RUN_ALL_TESTS();
}
