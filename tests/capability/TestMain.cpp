/*
 * Runs the GoogleTest suite, with the exit-time thread check set up before anything else.
 */
#include <gtest/gtest.h>

#include "SkippedRunMarker.h"
#include "ThreadsLeftAtExit.h"

int main(int argc, char** argv) {
    kelotest::FailAtExitOnThreadsLeft();
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    return RUN_ALL_TESTS();
}
