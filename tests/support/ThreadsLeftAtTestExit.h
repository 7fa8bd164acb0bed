#ifndef KELO_TESTS_SUPPORT_THREADSLEFTATTESTEXIT_H
#define KELO_TESTS_SUPPORT_THREADSLEFTATTESTEXIT_H

#include <gtest/gtest.h>

#include "ThreadsLeftAtExit.h"

namespace kelotest {

// A test main's check of its end: every thread but the main one counts. A
// death test's child ends as its statement makes it, threads and all: that
// end is what the test looks at, and it is left alone.
inline void FailTestAtExitOnThreadsLeft() {
    FailAtExitOnThreadsLeft(EThreadsCounted::kEvery, [] { return !GTEST_FLAG_GET(internal_run_death_test).empty(); });
}

}  // namespace kelotest

#endif
