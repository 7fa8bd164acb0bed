/*
 * Runs the three debug output calls under different values of ZUL_DEBUG_OUTPUT and compares what
 * reaches stderr: only "1" lets text through.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "Zul.h"

namespace {

std::string ZulDebugTestCapture() {
    ::testing::internal::CaptureStderr();
    ZUL_OutputDebug("a%d", 1);
    ZUL_Debug("b%s", "x");
    ZUL_OutputDebugString("c");
    // Null text must neither crash nor print, so the full capture is "a1", "bx" and "c" joined:
    // "a1bxc".
    ZUL_OutputDebug(nullptr);
    ZUL_OutputDebugString(nullptr);
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(ZulDebug, ChannelSpeaksOnlyWhenAskedFor) {
    const char* before = getenv("ZUL_DEBUG_OUTPUT");
    // Copied because setenv and unsetenv may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";

    const struct {
        const char* value;  // null: unset
        const char* expected;
    } cases[] = {{nullptr, ""}, {"0", ""}, {"yes", ""}, {"1", "a1bxc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value) {
            setenv("ZUL_DEBUG_OUTPUT", c.value, 1);
        } else {
            unsetenv("ZUL_DEBUG_OUTPUT");
        }
        EXPECT_EQ(ZulDebugTestCapture(), c.expected);
    }

    if (before) {
        setenv("ZUL_DEBUG_OUTPUT", saved.c_str(), 1);
    } else {
        unsetenv("ZUL_DEBUG_OUTPUT");
    }
}
