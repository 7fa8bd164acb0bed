#pragma once

#include <gtest/gtest.h>

#include <cstdio>

namespace kelotest {

// ctest reports a run as skipped when its output carries this marker. It is
// printed only when every test of the run skipped itself and none failed: the
// summary line "[  PASSED  ] 0 tests." that ctest matched before appears in a
// run whose every test failed too, which then counted as skipped, not failed.
inline constexpr const char* kSkippedRunMarker = "[ KELO ALL SKIPPED ]";

class SkippedRunMarker : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        if (unit.skipped_test_count() > 0 && unit.successful_test_count() == 0 && unit.failed_test_count() == 0) {
            std::printf("%s every test of this run was skipped\n", kSkippedRunMarker);
            std::fflush(stdout);
        }
    }

    // After InitGoogleTest; the listener list owns the marker.
    static void Install() { ::testing::UnitTest::GetInstance()->listeners().Append(new SkippedRunMarker); }
};

}  // namespace kelotest
