#ifndef KELO_TESTS_SUPPORT_LOGCAPTURE_H
#define KELO_TESTS_SUPPORT_LOGCAPTURE_H

#include <cstddef>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Log/logmodule.h"
#include "TestDir.h"

namespace kelotest {

// Collects the program's file log while it lives.
class LogCapture {
public:
    LogCapture() {
        StartLogService();
        EXPECT_EQ(EnableTarget(LOG_TO_FILE, m_dir.Path().c_str(), 0, 0), 0);
    }
    ~LogCapture() { Stop(); }
    std::string Text() {
        Stop();
        std::string text;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
            text += kelotest::ReadFileBytes(entry.path().string());
        }
        return text;
    }
    static std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t count = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++count;
        }
        return count;
    }

private:
    void Stop() {
        if (m_on) {
            DisableTarget(LOG_TO_FILE);
            m_on = false;
        }
    }
    kelotest::TestDir m_dir;
    bool m_on = true;
};

}  // namespace kelotest

#endif
