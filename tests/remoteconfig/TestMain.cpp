#include <gtest/gtest.h>

#include "CYKRemApplication.h"

// Qt's offscreen platform keeps its screen objects until after the leak check
// runs. The test runs switch leak checks off through their environment; the
// test discovery at build time gets no such environment, hence the default.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the binary without the test environment; the tests
    // never need a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The library's tests run the way a host without Qt runs the library: on
    // the library's own application object.
    YKConfig::CYKRemApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
