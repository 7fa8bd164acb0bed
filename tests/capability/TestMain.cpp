#include <gtest/gtest.h>

#include "SkippedRunMarker.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    return RUN_ALL_TESTS();
}
