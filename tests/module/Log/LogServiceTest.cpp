/*
 * Tests the free logging functions that share one process-wide LogService: results of WriteLog,
 * order and completeness of the file, level threshold, cutting of long lines and folder handling.
 * A test switches a target on, logs, then stops or shuts down the service, which empties the
 * queue, and only then reads the file. Because the service outlives each test, the fixture resets
 * targets, running state and level on both sides of it. The last test calls the prefix formatter
 * directly and needs no service.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Log/logmodule.h"
#include "TestDir.h"

// The free functions share one process-wide service; every test starts it
// from a clean state and leaves it that way for the next.
class LogServiceGlobal : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // The order matters: targets go off first, then the stop waits for the writer, and the start
    // lifts the stopped state, in which WriteLog would answer -2 even with a target on. The start
    // alone creates no thread; the first test sees the service not running after it.
    static void Reset() {
        DisableTarget(LOG_TO_STDOUT);
        DisableTarget(LOG_TO_DEBUG);
        DisableTarget(LOG_TO_FILE);
        StopLogService(true);
        StartLogService();
        AdjustLogLevel(INF);
    }
};

namespace {

// The content of the one log file that a test's folder holds.
std::string LogServiceTestOnlyFile(const kelotest::TestDir& dir, std::string* name = nullptr) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        files.push_back(entry.path().filename().string());
    }
    // EXPECT is used because ASSERT needs a void function. An empty folder therefore needs its own
    // return before front() is called.
    EXPECT_EQ(files.size(), 1u);
    if (files.empty()) {
        return std::string();
    }
    if (name) {
        *name = files.front();
    }
    return kelotest::ReadFileBytes(dir.File(files.front()));
}

// Splits at CR LF and drops the separators. "a", CR LF, "b", CR LF gives two lines with the start
// at 6, the size of the text; anything left after the last CR LF is reported as a failure.
std::vector<std::string> LogServiceTestSplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find("\r\n", start);
        if (end == std::string::npos) {
            EXPECT_EQ(start, text.size()) << "text after the last CR LF";
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

const char* const kLogServiceTestNoText = nullptr;

}  // namespace

// Walks one service through its states in sequence, so each step relies on the one before. The
// results also pin the order of the checks: a line above the level gives -3 though no target is
// on, and a stopped service without a target gives -5 before it gives -2.
TEST_F(LogServiceGlobal, WriteLogResults) {
    kelotest::TestDir dir;
    LogService& service = GetLogService();

    EXPECT_EQ(WriteLog(INF, nullptr, 1, "x"), -6);
    EXPECT_EQ(WriteLog(INF, __FILE__, __LINE__, kLogServiceTestNoText), -6);

    EXPECT_EQ(WriteLog(INF, __FILE__, __LINE__, "no target"), -5);
    EXPECT_FALSE(service.m_bRunning);
    EXPECT_EQ(service.m_hThread, ZUL_INVALID_THREAD);

    // Both levels lie above ERR, so they are refused by the threshold, and no target has been
    // switched on yet.
    AdjustLogLevel(ERR);
    EXPECT_EQ(WriteLog(DBG, __FILE__, __LINE__, "above"), -3);
    EXPECT_EQ(WriteLog(INF, __FILE__, __LINE__, "above"), -3);
    AdjustLogLevel(INF);

    ASSERT_EQ(EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0), 0);
    EXPECT_EQ(WriteLog(INF, __FILE__, __LINE__, "queued"), 0);
    EXPECT_TRUE(service.m_bRunning);

    EXPECT_EQ(StopLogService(true), 0);
    EXPECT_FALSE(service.m_bRunning);
    EXPECT_FALSE(service.m_bFileOn);  // stopping switched the file target off
    // The waiting stop has released the ring, so nothing may touch it until the service is started
    // again.
    EXPECT_EQ(service.m_pRing, nullptr);
    EXPECT_EQ(WriteLog(INF, __FILE__, __LINE__, "no target"), -5);

    ASSERT_EQ(EnableTarget(LOG_TO_DEBUG, nullptr, 0, 0), 0);
    // An enabled target does not revive a stopped service. Only StartLogService does, after which
    // the next line finds the writer running.
    EXPECT_EQ(WriteLog(INF, __FILE__, __LINE__, "stopped for good"), -2);
    EXPECT_FALSE(service.m_bRunning);

    EXPECT_EQ(StartLogService(), 0);
    EXPECT_EQ(WriteLog(INF, __FILE__, __LINE__, "running again"), 0);
    EXPECT_TRUE(service.m_bRunning);

    // 3 and -1 lie outside the valid targets on either side.
    EXPECT_EQ(EnableTarget(static_cast<log_services>(3), nullptr, 0, 0), -6);
    EXPECT_EQ(DisableTarget(static_cast<log_services>(-1)), -6);
    EXPECT_TRUE(service.m_bRunning);  // a bad target changes nothing

    // Switching the last target off stops the writer.
    EXPECT_EQ(DisableTarget(LOG_TO_DEBUG), 0);
    EXPECT_FALSE(service.m_bRunning);
    EXPECT_EQ(service.m_hThread, ZUL_INVALID_THREAD);
}

TEST_F(LogServiceGlobal, LinesReachTheFileInOrderAndStopDrainsTheQueue) {
    kelotest::TestDir dir;
    ASSERT_EQ(EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0), 0);
    ASSERT_EQ(WriteLog(DISABLE, __FILE__, __LINE__, "[tq][Test]first %s", "line"), 0);
    const int count = 5000;
    for (int i = 0; i < count; ++i) {
        // Every call must return 0, so a full ring would fail the test here rather than appear
        // later as a missing line.
        ASSERT_EQ(KELO_LOG(ERR, "line %05d", i), 0);
    }
    StopLogService(true);  // waits until the writer has emptied the queue

    std::string name;
    const std::vector<std::string> lines = LogServiceTestSplitLines(LogServiceTestOnlyFile(dir, &name));
    EXPECT_EQ(name, "ClientLog_1_W.log");
    ASSERT_EQ(lines.size(), static_cast<size_t>(count + 1));
    const std::regex first(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\]\[DISABLE\] \[tq\]\[Test\]first line)");
    EXPECT_TRUE(std::regex_match(lines[0], first)) << lines[0];
    for (int i = 0; i < count; ++i) {
        char expected[32];
        snprintf(expected, sizeof(expected), "][ERR] line %05d", i);
        // The first 24 characters are the opening bracket, 10 for the date, a space and 12 for the
        // time with milliseconds. Cutting them off leaves text that does not depend on the clock.
        ASSERT_EQ(lines[static_cast<size_t>(i) + 1].substr(24), expected);
    }
}

// The program's end, and switching the file target off as the last target:
// whatever was queued before reaches the file, however full the queue is.
TEST_F(LogServiceGlobal, LinesLoggedRightBeforeTheEndReachTheFile) {
    const struct {
        const char* name;
        void (*end)();
        bool clockHeldStill;  // the writer must not depend on the clock moving
    } cases[] = {
        {"the program's shutdown", [] { ShutdownLogService(); }, false},
        {"file target switched off, then the service stopped",
         [] {
             DisableTarget(LOG_TO_FILE);
             StopLogService(true);
         },
         false},
        {"the program's shutdown, clock held still", [] { ShutdownLogService(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kelotest::TestDir dir;
        if (c.clockHeldStill) {
            // Freezes the clock at the present time, from before the first line until after the
            // end. A writer that waited for time to pass would then not finish.
            ZUL_Clock_SetManual(ZUL_GetWallTime());
        }
        // The end of the previous case left the service stopped, so each round has to start it
        // anew.
        StartLogService();
        ASSERT_EQ(EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0), 0);
        // Each of these lines takes 45 bytes in the queue with its zero, about 900,000 in all. The
        // file stays below the default maximum of 2097152 bytes, so there is no rotation and one
        // file holds everything.
        const int burst = 20000;
        for (int i = 0; i < burst; ++i) {
            ASSERT_EQ(KELO_LOG(INF, "burst %05d", i), 0);
        }
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(KELO_LOG(ERR, "last %d", i), 0);
        }
        c.end();
        // Only after the end has run, so that the queue is emptied while the clock still stands.
        ZUL_Clock_UseReal();

        const std::vector<std::string> lines = LogServiceTestSplitLines(LogServiceTestOnlyFile(dir));
        // The count comes first: it proves that nothing of the burst was dropped and keeps the
        // indexes below in range.
        ASSERT_EQ(lines.size(), static_cast<size_t>(burst + 5));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lines[static_cast<size_t>(burst + i)].substr(24), "][ERR] last " + std::to_string(i));
        }
    }
}

// A line passes when its level is not above the threshold. DISABLE counts as 0, so it passes at 0
// and 3, and only a negative threshold silences it; ERR needs at least 1.
TEST_F(LogServiceGlobal, LevelZeroIsWrittenUnlessTheThresholdIsNegative) {
    const struct {
        int threshold;
        int expected;
    } cases[] = {{0, 0}, {3, 0}, {-1, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        kelotest::TestDir dir;
        // Needed in each round because the round before ended with a stop.
        StartLogService();
        AdjustLogLevel(static_cast<log_level>(c.threshold));
        ASSERT_EQ(EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0), 0);
        EXPECT_EQ(WriteLog(DISABLE, __FILE__, __LINE__, "zero"), c.expected);
        EXPECT_EQ(WriteLog(ERR, __FILE__, __LINE__, "one"), c.threshold >= 1 ? 0 : -3);
        StopLogService(true);
        const std::string text = kelotest::ReadFileBytes(dir.File("ClientLog_1_W.log"));
        EXPECT_EQ(text.find("[DISABLE] zero\r\n") != std::string::npos, c.expected == 0);
    }
}

TEST_F(LogServiceGlobal, LongMessageIsCutAndStillEndsWithCrLf) {
    kelotest::TestDir dir;
    ASSERT_EQ(EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0), 0);
    const std::string longText(20000, 'x');
    ASSERT_EQ(WriteLog(INF, __FILE__, __LINE__, "%s", longText.c_str()), 0);
    ASSERT_EQ(WriteLog(INF, __FILE__, __LINE__, "after"), 0);
    StopLogService(true);

    const std::string text = LogServiceTestOnlyFile(dir);
    const std::string::size_type firstEnd = text.find("\r\n");
    // 10237 characters, CR LF and the zero make 10240 bytes. The prefix takes 31 of them, so 10206
    // of the 20000 letters survive, and the line end is kept rather than cut.
    ASSERT_EQ(firstEnd, 10237u);
    const std::string prefix = "][INF] ";
    const std::string::size_type body = text.find(prefix) + prefix.size();
    EXPECT_EQ(text.substr(body, firstEnd - body), std::string(firstEnd - body, 'x'));
    // Skips the CR LF and the 24 characters up to the milliseconds: the next line must begin
    // directly after the cut one.
    EXPECT_EQ(text.substr(firstEnd + 2 + 24), "][INF] after\r\n");
}

// Backslashes become slashes and a closing slash is added if there is none. Between the two chdir
// calls the checks are EXPECT, since an early return would leave the process in a folder that the
// test removes.
TEST_F(LogServiceGlobal, FolderTextIsNormalised) {
    kelotest::TestDir dir;
    // The texts are relative: work inside the test folder.
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(dir.Path().c_str()), 0);

    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"C:\\logs", "C:/logs/"},
        {"a\\b\\", "a/b/"},
        {"plain", "plain/"},
        {"done/", "done/"},
    };
    LogService& service = GetLogService();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(EnableTarget(LOG_TO_FILE, c.folder, 0, 0), 0);
        EXPECT_TRUE(service.m_bFileOn);
        EXPECT_STREQ(service.m_szFolder, c.expected);
        // A size of 0 selects the default of 2 MiB, and a wrap argument of 0 leaves numbering
        // without wrap.
        EXPECT_EQ(service.m_nMaxFileSize, 2097152u);
        EXPECT_FALSE(service.m_bWrapNumbers);
    }
    EXPECT_TRUE(std::filesystem::is_directory("plain"));

    EXPECT_EQ(EnableTarget(LOG_TO_FILE, "sized", 4096, 1), 0);
    EXPECT_EQ(service.m_nMaxFileSize, 4096u);
    EXPECT_TRUE(service.m_bWrapNumbers);

    // Too long a folder text is refused, quietly: the target stays as it was.
    const std::string tooLong(300, 'a');
    // The result is 0 even though the folder is refused, so callers can't learn of the refusal
    // from it. The size of 100 must not be taken over either.
    EXPECT_EQ(EnableTarget(LOG_TO_FILE, tooLong.c_str(), 100, 0), 0);
    EXPECT_TRUE(service.m_bFileOn);
    EXPECT_STREQ(service.m_szFolder, "sized/");
    EXPECT_EQ(service.m_nMaxFileSize, 4096u);

    // 256 characters plus the added slash are still accepted. No line is written here, so only the
    // stored text is checked.
    const std::string longest(256, 'b');
    EXPECT_EQ(EnableTarget(LOG_TO_FILE, longest.c_str(), 0, 0), 0);
    EXPECT_EQ(std::string(service.m_szFolder), longest + "/");

    // Switching off clears folder and size and sets the wrap flag back to true. A refused folder
    // then leaves the target off, as it was.
    EXPECT_EQ(DisableTarget(LOG_TO_FILE), 0);
    EXPECT_FALSE(service.m_bFileOn);
    EXPECT_STREQ(service.m_szFolder, "");
    EXPECT_EQ(service.m_nMaxFileSize, 0u);
    EXPECT_TRUE(service.m_bWrapNumbers);
    EXPECT_EQ(EnableTarget(LOG_TO_FILE, tooLong.c_str(), 0, 0), 0);
    EXPECT_FALSE(service.m_bFileOn);

    ASSERT_EQ(chdir(previous), 0);
}

TEST(LogFormat, PrefixCarriesTimeAndLevelText) {
    const struct {
        log_level level;
        const char* text;
    } cases[] = {{DISABLE, "DISABLE"}, {ERR, "ERR"}, {DBG, "DBG"}, {INF, "INF"}};
    for (const auto& c : cases) {
        char buffer[64];
        const int n = FormatTimeAndName(buffer, sizeof(buffer), c.level, nullptr, 0);
        const std::string prefix(buffer);
        EXPECT_EQ(n, static_cast<int>(prefix.size()));
        EXPECT_TRUE(std::regex_match(
            prefix, std::regex(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\]\[)" + std::string(c.text) + R"(\] )")))
            << prefix;
    }
    char small[8];
    // As with snprintf, the result is the full length, 24 characters up to the milliseconds plus 7
    // for "][INF] ", although only 7 fit beside the zero. A caller must compare it with the buffer
    // size before using it as an offset.
    EXPECT_EQ(FormatTimeAndName(small, sizeof(small), INF, __FILE__, __LINE__), 31);
    EXPECT_EQ(std::string(small).size(), 7u);  // cut, still terminated
}
