#ifndef KELO_TESTS_SUPPORT_LOGCAPTURE_H
#define KELO_TESTS_SUPPORT_LOGCAPTURE_H

#include <cstddef>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Log/logmodule.h"
#include "LogEncoding.h"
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
    // The log as its files hold it.
    std::string Bytes() {
        Stop();
        std::string bytes;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
            bytes += kelotest::ReadFileBytes(entry.path().string());
        }
        return bytes;
    }
    // The log read in its one code page, for comparing with the texts as the
    // sources write them; a line that is not GBK fails the test.
    // A fixture that captures a whole test reads it again at its end; a
    // faulty line is reported once.
    std::string Text() {
        const std::string bytes = Bytes();
        if (!m_checked) {
            m_checked = true;
            for (const std::string& fault : LogLinesNotGbk(bytes)) {
                ADD_FAILURE() << "log line not in GBK, " << fault;
            }
        }
        return LogTextFromGbk(bytes);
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
    bool m_checked = false;
};

}  // namespace kelotest

#endif
