/*
 * Drives LogService objects of its own and judges them by the files left in a temporary folder and
 * by a few public fields. The LogFile tests call InputDataToFile on the test's own thread, so
 * rotation, numbering, links and folders are checked without the queue. The LogRing tests go
 * through PushData and the writer thread, and where they read the file they do so after
 * ServiceStop(true) has waited for that thread. Queued lines are derived entirely from a number,
 * so a test can rebuild the text it expects instead of storing it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Log/logmodule.h"
#include "TestDir.h"

namespace {

// Every file of a folder with its content.
std::map<std::string, std::string> LogFileTestFolder(const kelotest::TestDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        files[name] = kelotest::ReadFileBytes(dir.File(name));
    }
    return files;
}

// A queued line as WriteLog hands it over: text, CR LF and a zero, the length
// counting all three.
std::string LogFileTestLine(int id, size_t length) {
    // Built once and shared by all calls. The loop ends at 424 alphabets, 11024 letters, enough
    // for a 10000-byte line that starts at the highest offset, 25.
    static const std::string letters = [] {
        std::string text;
        while (text.size() < 11000) {
            text += "abcdefghijklmnopqrstuvwxyz";
        }
        return text;
    }();
    std::string line = std::to_string(id) + ":";
    // The 3 stands for CR, LF and the zero. Id 27 with length 20 gives "27:", 14 letters from "b"
    // on and CR LF: 19 characters, 20 with the zero. The length must leave room for the number and
    // colon, or the unsigned subtraction wraps round. Shifting the start by the id makes
    // neighbouring lines differ in every letter, so mixed-up bytes show.
    line += letters.substr(static_cast<size_t>(id) % 26, length - 3 - line.size());
    line += "\r\n";
    return line;  // c_str() adds the zero
}

// Returns the result of PushData unchanged, so callers can tell a full ring (-4) from success. The
// + 1 counts the zero that c_str() supplies.
int LogFileTestPush(LogService& service, const std::string& line) {
    return service.PushData(line.c_str(), static_cast<unsigned int>(line.size()) + 1);
}

}  // namespace

// A closed file loses the _W of its name, while the one written last keeps it even after
// StopWriteFile. The size check comes before the write: with a maximum of 10, a second line of 8
// would make 16 and opens file 2, but in file 3 the final 2 bytes make exactly 10 and stay.
TEST(LogFile, RotatesWhenTheNextLineWouldPassTheMaximum) {
    struct Case {
        const char* name;
        unsigned int maxSize;
        std::vector<size_t> lines;
        std::map<std::string, size_t> expected;  // file name -> size
    };
    // In the first case the 100 bytes go into an empty file although the maximum is 64: a line is
    // not split, and an empty file is not rotated away.
    const Case cases[] = {
        {"first line larger than the maximum stays whole",
         64,
         {100, 10},
         {{"ClientLog_1.log", 100}, {"ClientLog_2_W.log", 10}}},
        {"a file may reach exactly the maximum", 20, {10, 10, 1}, {{"ClientLog_1.log", 20}, {"ClientLog_2_W.log", 1}}},
        {"one byte over rotates", 20, {10, 11}, {{"ClientLog_1.log", 10}, {"ClientLog_2_W.log", 11}}},
        {"several rotations",
         10,
         {8, 8, 8, 2},
         {{"ClientLog_1.log", 8}, {"ClientLog_2.log", 8}, {"ClientLog_3_W.log", 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kelotest::TestDir dir;
        LogService service;
        ASSERT_EQ(service.StartWriteFile(dir.Path().c_str(), c.maxSize), 0);
        char fill = 'A';
        for (size_t size : c.lines) {
            // Each line has its own letter, but only sizes are compared below; the content matters
            // in the tests that follow.
            const std::string bytes(size, fill++);
            EXPECT_EQ(service.InputDataToFile(bytes.data(), static_cast<unsigned int>(size)), 0);
        }
        service.StopWriteFile();
        std::map<std::string, size_t> sizes;
        for (const auto& file : LogFileTestFolder(dir)) {
            sizes[file.first] = file.second.size();
        }
        EXPECT_EQ(sizes, c.expected);
    }
}

// The maximum of 10 bytes makes the second 7-byte line rotate, since 7 + 7 is 14. Closing number
// 100 must replace the old ClientLog_100.log, and the stale working file must not leak its text
// into the new one.
TEST(LogFile, NumbersWrapAfterOneHundredOnlyWhenAsked) {
    struct Case {
        bool wrap;
        std::map<std::string, std::string> expected;
    };
    // With wrapping, number 1 follows 100 and the old ClientLog_1.log disappears as its number is
    // taken again, while number 2 is left alone. Without wrapping, 101 follows and the old file 1
    // survives.
    const Case cases[] = {
        {true, {{"ClientLog_100.log", "new-100"}, {"ClientLog_1_W.log", "next-01"}, {"ClientLog_2.log", "old-002"}}},
        {false,
         {{"ClientLog_1.log", "old-001"},
          {"ClientLog_100.log", "new-100"},
          {"ClientLog_101_W.log", "next-01"},
          {"ClientLog_2.log", "old-002"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrap);
        kelotest::TestDir dir;
        // What an earlier run left behind.
        ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("ClientLog_1.log"), "old-001"));
        ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("ClientLog_2.log"), "old-002"));
        ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("ClientLog_100.log"), "old-100"));
        ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("ClientLog_100_W.log"), "stale working file"));

        LogService service;
        ASSERT_EQ(service.SwitchFileService(true, dir.Path().c_str(), 10, c.wrap), 0);
        // The index is one less than the number in the file name. Setting it before the first line
        // spares the test a hundred rotations.
        service.m_nFileIndex = 99;  // the file being written is number 100
        ASSERT_EQ(service.InputDataToFile("new-100", 7), 0);
        ASSERT_EQ(service.InputDataToFile("next-01", 7), 0);
        service.StopWriteFile();
        EXPECT_EQ(LogFileTestFolder(dir), c.expected);
        // Index 0 means number 1 and index 100 means number 101, the working files left by the two
        // cases.
        EXPECT_EQ(service.m_nFileIndex, c.wrap ? 0u : 100u);
    }
}

// A failed open costs the line at hand, not the file target: the target stays on, the handle stays
// -1, and the next line tries to open again.
TEST(LogFile, UnopenableFileLosesTheLineAndTriesAgain) {
    kelotest::TestDir dir;
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("blocker"), "a file where the folder should be"));
    LogService service;
    // The start succeeds although the path is a plain file; the trouble shows only when a line has
    // to be written.
    ASSERT_EQ(service.StartWriteFile(dir.File("blocker").c_str(), 0), 0);
    EXPECT_TRUE(service.m_bFileOn);
    EXPECT_EQ(service.InputDataToFile("lost\r\n", 6), -8);
    EXPECT_TRUE(service.m_bFileOn);
    EXPECT_EQ(service.m_hFile, -1);

    ASSERT_TRUE(std::filesystem::remove(dir.File("blocker")));
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("blocker")));
    EXPECT_EQ(service.InputDataToFile("kept\r\n", 6), 0);
    service.StopWriteFile();
    // Only the second line is there: the lost one is not kept back and written later.
    EXPECT_EQ(kelotest::ReadFileBytes(dir.File("blocker/ClientLog_1_W.log")), "kept\r\n");
}

// A log folder may be one others can write to: what stands in place of a
// log file is replaced, never written through, and the file is the owner's.
TEST(LogFile, FilesAreOwnerOnlyAndNeverWrittenThroughALink) {
    const struct {
        const char* name;
        bool symbolic;
    } cases[] = {{"symbolic link", true}, {"hard link", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kelotest::TestDir dir;
        ASSERT_TRUE(std::filesystem::create_directory(dir.File("log")));
        ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("victim"), "keep me"));
        const std::string working = dir.File("log/ClientLog_1_W.log");
        // Either link makes the working name lead to the victim's content, so opening it in place
        // and truncating would destroy "keep me".
        ASSERT_EQ(c.symbolic ? symlink(dir.File("victim").c_str(), working.c_str())
                             : link(dir.File("victim").c_str(), working.c_str()),
                  0);

        LogService service;
        ASSERT_EQ(service.StartWriteFile(dir.File("log").c_str(), 0), 0);
        ASSERT_EQ(service.InputDataToFile("line\r\n", 6), 0);
        service.StopWriteFile();

        EXPECT_EQ(kelotest::ReadFileBytes(dir.File("victim")), "keep me");
        struct stat info {};
        // lstat looks at the name itself. With stat, a symbolic link still in place would be
        // followed and pass as a regular file.
        ASSERT_EQ(lstat(working.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        // One link shows that the file is a new one and no longer shares its data with the victim,
        // which is what the hard link case turns on.
        EXPECT_EQ(info.st_nlink, 1u);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(kelotest::ReadFileBytes(working), "line\r\n");
    }
}

TEST(LogFile, WithoutAFolderTheLogsGoToTheUsersHome) {
    kelotest::TestDir home;
    const char* previous = getenv("HOME");
    // Copied before setenv, which may invalidate the text that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("HOME", home.Path().c_str(), 1);
    LogService service;
    // The checks up to the restore are EXPECT, not ASSERT: an early return would leave HOME
    // pointing at the test's folder for the tests that run later in this process.
    EXPECT_EQ(service.StartWriteFile(nullptr, 0), 0);
    EXPECT_EQ(std::string(service.m_szFolder), home.Path() + "sdklog/");
    EXPECT_TRUE(std::filesystem::is_directory(home.File("sdklog")));
    service.StopWriteFile();
    // A HOME that was not set is removed again rather than set to an empty text, which is a
    // different state for programs that read it.
    if (previous) {
        setenv("HOME", saved.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

// Switching off resets the wrap flag to true, whatever was asked when switching on, and makes
// further input a no-op that still returns 0. The file is not renamed to its closed form.
TEST(LogFile, SwitchingTheFileTargetOffKeepsTheWorkingName) {
    kelotest::TestDir dir;
    LogService service;
    ASSERT_EQ(service.SwitchFileService(true, dir.Path().c_str(), 0, false), 0);
    EXPECT_FALSE(service.m_bWrapNumbers);
    ASSERT_EQ(service.InputDataToFile("one\r\n", 5), 0);
    EXPECT_EQ(service.SwitchFileService(false, nullptr, 0, false), 0);
    EXPECT_TRUE(service.m_bWrapNumbers);
    EXPECT_FALSE(service.m_bFileOn);
    EXPECT_EQ(service.InputDataToFile("ignored\r\n", 9), 0);  // target off: nothing happens
    EXPECT_EQ(LogFileTestFolder(dir), (std::map<std::string, std::string>{{"ClientLog_1_W.log", "one\r\n"}}));

    // The number lives on across off and on: the same working file is opened
    // again and starts empty.
    ASSERT_EQ(service.SwitchFileService(true, dir.Path().c_str(), 0, false), 0);
    ASSERT_EQ(service.InputDataToFile("two\r\n", 5), 0);
    service.StopWriteFile();
    EXPECT_EQ(LogFileTestFolder(dir), (std::map<std::string, std::string>{{"ClientLog_1_W.log", "two\r\n"}}));
}

// Checks the queue at its limit and across its wrap. The total stays far below the 64 MiB maximum:
// fewer than 1000 lines plus 500, each under 10000 bytes in the file, so everything lands in file
// 1 and can be compared as one text.
TEST(LogRing, FullRingDropsLinesUntilTheWriterCatchesUp) {
    kelotest::TestDir dir;
    LogService service;
    ASSERT_EQ(service.StartWriteFile(dir.Path().c_str(), 64u * 1024u * 1024u), 0);
    ASSERT_EQ(service.ServiceStart(), 0);

    // Hold the file so the writer stalls on its first line and frees nothing.
    service.m_fileMutex.Lock();
    const size_t lineSize = 10000;
    int accepted = 0;
    int result = 0;
    while ((result = LogFileTestPush(service, LogFileTestLine(accepted, lineSize))) == 0) {
        ++accepted;
        // Ends the loop should the ring never report that it is full. It also keeps the numbers
        // below 1500 later on, so the id 9999 of the small line stays unique.
        ASSERT_LT(accepted, 1000);
    }
    EXPECT_EQ(result, -4);
    // A line takes exactly its length in the ring, zero included, so the whole-number quotient is
    // the count that fits. What is left over must still hold the 100-byte line pushed next.
    EXPECT_EQ(accepted, static_cast<int>(LogService::kRingSize / lineSize));
    EXPECT_EQ(LogFileTestPush(service, LogFileTestLine(9999, 100)), 0) << "small lines still fit at the end";
    service.m_fileMutex.Unlock();

    // Once the writer has made room, lines are taken again, around the ring.
    const int more = 500;
    for (int i = 0; i < more;) {
        const int r = LogFileTestPush(service, LogFileTestLine(accepted + i, lineSize));
        // The index is not advanced on a full ring, so the same line is offered again after a
        // pause. That keeps the order strict and the expected text exact.
        if (r == -4) {
            ZUL_Sleep(1);
            continue;
        }
        ASSERT_EQ(r, 0);
        ++i;
    }
    // Waits until the writer has finished, without which the file could be read half written. From
    // here on PushData refuses with -2.
    ASSERT_EQ(service.ServiceStop(true), 0);
    EXPECT_EQ(service.PushData("late\r\n", 7), -2);

    const std::string text = kelotest::ReadFileBytes(dir.File("ClientLog_1_W.log"));
    std::string expected;
    for (int i = 0; i < accepted; ++i) {
        expected += LogFileTestLine(i, lineSize);
    }
    expected += LogFileTestLine(9999, 100);
    for (int i = 0; i < more; ++i) {
        expected += LogFileTestLine(accepted + i, lineSize);
    }
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected) << "a line was lost, repeated or overwritten in the ring";
}

// Order between threads is left open; each line must arrive unbroken and exactly once. The line
// length follows from the id, from 20 to 692 bytes, so lines of many sizes meet in the ring and
// the reader can still rebuild each one.
TEST(LogRing, ConcurrentWritersKeepEveryLineWhole) {
    kelotest::TestDir dir;
    LogService service;
    ASSERT_EQ(service.StartWriteFile(dir.Path().c_str(), 256u * 1024u * 1024u), 0);
    ASSERT_EQ(service.ServiceStart(), 0);
    const int threads = 4;
    const int perThread = 3000;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        // The thread number is captured by value because the loop changes it while threads start.
        // Ids run from t * 3000 to t * 3000 + 2999, so no two threads share one.
        writers.emplace_back([&service, t] {
            for (int i = 0; i < perThread;) {
                const int id = t * perThread + i;
                if (LogFileTestPush(service, LogFileTestLine(id, 20 + static_cast<size_t>(id % 97) * 7)) == 0) {
                    ++i;
                } else {
                    ZUL_Sleep(1);
                }
            }
        });
    }
    for (std::thread& w : writers) {
        w.join();
    }
    ASSERT_EQ(service.ServiceStop(true), 0);

    const std::string text = kelotest::ReadFileBytes(dir.File("ClientLog_1_W.log"));
    std::vector<bool> seen(static_cast<size_t>(threads * perThread), false);
    std::string::size_type start = 0;
    int lines = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(start, end + 2 - start);
        // stoi stops at the colon, so the id is read without cutting the line. The range checks
        // must come before the id is used as an index.
        const int id = std::stoi(line);
        ASSERT_GE(id, 0);
        ASSERT_LT(id, threads * perThread);
        EXPECT_EQ(line, LogFileTestLine(id, 20 + static_cast<size_t>(id % 97) * 7));
        EXPECT_FALSE(seen[static_cast<size_t>(id)]);
        seen[static_cast<size_t>(id)] = true;
        ++lines;
        start = end + 2;
    }
    // With no id seen twice and 12000 lines counted, none can be missing.
    EXPECT_EQ(lines, threads * perThread);
}

TEST(LogRing, TearingDownAfterAStopWithoutWaitingIsSafe) {
    kelotest::TestDir dir;
    // On the heap so that the test can choose the moment of destruction, right after the stop.
    auto* service = new LogService();
    ASSERT_EQ(service->StartWriteFile(dir.Path().c_str(), 0), 0);
    ASSERT_EQ(service->ServiceStart(), 0);
    for (int i = 0; i < 2000; ++i) {
        // The result is ignored on purpose of the scenario: a full ring may refuse some lines, and
        // all that matters is that the writer is busy.
        LogFileTestPush(*service, LogFileTestLine(i, 500));
    }
    // What process exit does: stop without waiting, then destroy. The writer
    // may still be reading the ring; destruction must not pull it away.
    EXPECT_EQ(service->ServiceStop(false), 0);
    EXPECT_FALSE(service->m_bRunning);
    // A stop without waiting leaves the ring allocated, since the writer may still be using it.
    // The waiting stop at the end of this test frees it and clears the thread handle.
    EXPECT_NE(service->m_pRing, nullptr);
    delete service;

    // A stop without waiting followed by a fresh start reuses the service.
    LogService again;
    ASSERT_EQ(again.StartWriteFile(dir.Path().c_str(), 0), 0);
    ASSERT_EQ(again.ServiceStart(), 0);
    ASSERT_EQ(LogFileTestPush(again, LogFileTestLine(1, 50)), 0);
    again.ServiceStop(false);
    ASSERT_EQ(again.ServiceStart(), 0);
    // Here the file target is started after the service, the reverse of the first round; a line
    // must be accepted in either order.
    ASSERT_EQ(again.StartWriteFile(dir.Path().c_str(), 0), 0);
    ASSERT_EQ(LogFileTestPush(again, LogFileTestLine(2, 50)), 0);
    again.ServiceStop(true);
    EXPECT_EQ(again.m_hThread, ZUL_INVALID_THREAD);
    EXPECT_EQ(again.m_pRing, nullptr);
}
