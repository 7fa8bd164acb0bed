/*
 * Calls two kelotest set-up functions, one on each side of InitGoogleTest, before running the
 * tests.
 */
#include <gtest/gtest.h>

#include "SkippedRunMarker.h"
#include "ThreadsLeftAtTestExit.h"

int main(int argc, char** argv) {
    kelotest::FailTestAtExitOnThreadsLeft();
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    return RUN_ALL_TESTS();
}
