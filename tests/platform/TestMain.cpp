#include <QCoreApplication>
#include <gtest/gtest.h>

#include "SkippedRunMarker.h"
#include "ThreadsLeftAtTestExit.h"

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    kelotest::FailTestAtExitOnThreadsLeft();
    // Without TZ the C library looks the zone up again on every local-time
    // conversion, freeing and copying its name under a lock of its own that
    // ThreadSanitizer cannot see (the devices convert on their threads).
    // Naming the system's zone keeps it looked up once.
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
