#include <gtest/gtest.h>

#include "SkippedRunMarker.h"
#include "ThreadsLeftAtTestExit.h"

// The font library under Qt's offscreen platform keeps its caches until
// after the leak check runs (the cut-text check lays out widgets). The test
// runs check leaks, passing over those through tests/lsan.supp, which their
// environment names; the test discovery at build time gets no such
// environment, hence the default.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    kelotest::FailTestAtExitOnThreadsLeft();
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    return RUN_ALL_TESTS();
}
