/*
 * Checks how the external database tool is run and how a database file is moved away or removed
 * together with its SQLite companions. The tool tests put a shell script in the tool's place with
 * WriteTool, call RunDBTool and compare the returned code and the arguments the script recorded.
 * The file tests use plain bytes, since moving and removing go by name and not by content. The
 * client configuration is shared by the whole process, so the tool fixture clears it after a test.
 */
#include "Public/ClientConfigMgr.h"
#include "DBFilesFixture.h"
#include "Public/CSingleton.h"
#include "Public/DBProcess.h"
#include "Zul.h"

#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class DBToolRunnerTest : public kelotest::DBFilesFixture {
protected:
    // One test loads a configuration that names another tool. The singleton outlives the fixture,
    // so without this a later test could look for OtherTool.
    void TearDown() override {
        Kelo7310::CSingleton<ClientConfigMgr>::Instance()->Clear();
        kelotest::DBFilesFixture::TearDown();
    }
};

// 0 stands for a tool that exited with 0 as well as for one ended by a signal, so a caller cannot
// tell these apart. The callers take exit code 1 as success, not 0.
TEST_F(DBToolRunnerTest, ReturnsTheToolsExitCode) {
    const struct {
        const char* body;
        int code;
    } rows[] = {
        {"exit 1", 1},
        {"exit 0", 0},
        {"exit 2", 2},
        {"echo noise; echo more noise >&2; exit 77", 77},
        {"kill -SEGV $$", 0},      // a crash is no success
        {"read line; exit 5", 5},  // its input is closed at once: nothing to wait for
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        WriteTool(row.body);
        EXPECT_EQ(row.code, qKelo7310::RunDBTool(QStringList() << QStringLiteral("-compress")));
    }
}

TEST_F(DBToolRunnerTest, HandsEveryArgumentOverVerbatim) {
    WriteTool("exit 1");
    const QStringList arguments = {QStringLiteral("-update"),
                                   QStringLiteral("a path/with blanks.db"),
                                   QStringLiteral("it's \"quoted\""),
                                   QStringLiteral("$(touch injected); `x`"),
                                   QStringLiteral("semi;colon && more"),
                                   QString::fromUtf8("\xE4\xB8\xAD.db")};
    ASSERT_EQ(1, qKelo7310::RunDBTool(arguments));
    std::vector<std::string> expected;
    for (const QString& argument : arguments) {
        expected.push_back(argument.toStdString());
    }
    EXPECT_EQ(expected, RecordedToolArgs());
    // A shell between the caller and the tool would have run touch on the fourth argument.
    EXPECT_FALSE(kelotest::FileExists(Path("injected")));
}

TEST_F(DBToolRunnerTest, AMissingToolGivesZero) {
    EXPECT_EQ(0, qKelo7310::RunDBTool(QStringList() << QStringLiteral("-compress")));
    // Present but not executable.
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("DerUzeApp"), "#!/bin/sh\nexit 1\n"));
    EXPECT_EQ(0, qKelo7310::RunDBTool(QStringList() << QStringLiteral("-compress")));
}

TEST_F(DBToolRunnerTest, AToolPastItsTimeIsKilled) {
    // The tool tells its process id through a pipe, then sleeps for an hour.
    const std::string pipe = Path("pid");
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    // exec puts sleep in the shell's place under the same process id, so the id written to the
    // pipe is the one that has to die.
    WriteTool("echo $$ > '" + pipe + "'\nexec sleep 3600");
    // The limit runs on the program's clock: an hour of it passes in a step.
    qKelo7310::SetExternalProgramTimeout(3600 * 1000);
    // Set before the run starts, so that its limit counts from the frozen time and the later step
    // of 3600 * 1000 reaches it.
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    int result = -1;
    std::thread runner([&] { result = qKelo7310::RunDBTool(QStringList() << QStringLiteral("-compress")); });
    pid_t pid = 0;
    {
        std::ifstream from(pipe);  // opens once the tool runs
        from >> pid;
    }
    const bool running = pid > 0 && ::kill(pid, 0) == 0;
    ZUL_Clock_Advance(3600 * 1000);
    runner.join();
    ZUL_Clock_UseReal();
    // Asserted after the join: returning early with the thread still joinable would end the whole
    // test program.
    ASSERT_TRUE(running) << "the tool did not run";
    EXPECT_EQ(0, result);
    // Killed and reaped by the time the run returned.
    EXPECT_EQ(-1, ::kill(pid, 0));
    // A killed child that nobody had waited for would still have its id, and kill would succeed.
    EXPECT_EQ(ESRCH, errno);
}

TEST_F(DBToolRunnerTest, TheToolNameComesFromTheClientConfiguration) {
    EXPECT_EQ(QString::fromStdString(Path("DerUzeApp")), qKelo7310::GetDBToolPath());

    ASSERT_TRUE(kelotest::WriteFileBytes(
        Path("Setup.xml"),
        "<?xml version=\"1.0\"?>\n<Setup><DBToolName><Value>OtherTool</Value></DBToolName></Setup>\n"));
    ClientConfigMgr* config = Kelo7310::CSingleton<ClientConfigMgr>::Instance();
    config->Clear();
    ASSERT_TRUE(config->LoadConfigXml(QString::fromStdString(Path("Setup.xml"))));
    EXPECT_EQ(QString::fromStdString(Path("OtherTool")), qKelo7310::GetDBToolPath());
}

using DBFileAsideTest = kelotest::DBFilesFixture;

TEST_F(DBFileAsideTest, MovesTheFileWithItsCompanionsToAFreeName) {
    const struct {
        const char* suffix;
        const char* bytes;
    } companions[] = {{"-journal", "journal"}, {"-wal", "wal"}, {"-shm", "shm"}};
    std::vector<std::string> moved;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(kelotest::WriteFileBytes(Path("DerUze.db"), "main " + std::to_string(round)));
        for (const auto& companion : companions) {
            ASSERT_TRUE(kelotest::WriteFileBytes(Path(std::string("DerUze.db") + companion.suffix), companion.bytes));
        }
        const std::string target = qKelo7310::SetDBFileAside(Path("DerUze.db"), "unreadable");
        ASSERT_FALSE(target.empty());
        EXPECT_EQ(0u, target.find(Path("DerUze.db.unreadable-")));
        EXPECT_EQ("main " + std::to_string(round), kelotest::ReadFileBytes(target));
        for (const auto& companion : companions) {
            // The suffix goes behind the new name, so SQLite still finds the journal or WAL that
            // belongs to the moved file.
            EXPECT_EQ(companion.bytes, kelotest::ReadFileBytes(target + companion.suffix));
            EXPECT_FALSE(kelotest::FileExists(Path(std::string("DerUze.db") + companion.suffix)));
        }
        EXPECT_FALSE(kelotest::FileExists(Path("DerUze.db")));
        moved.push_back(target);
    }
    // Set aside within the same second, each keeps its own name.
    EXPECT_NE(moved[0], moved[1]);
    EXPECT_NE(moved[1], moved[2]);
    EXPECT_NE(moved[0], moved[2]);

    // An empty string is the sign that nothing was moved.
    EXPECT_TRUE(qKelo7310::SetDBFileAside(Path("missing.db"), "unreadable").empty());
}

TEST_F(DBFileAsideTest, RemoveTakesTheCompanionsAlong) {
    for (const char* name : {"x.db", "x.db-journal", "x.db-wal", "x.db-shm", "x.db-other"}) {
        ASSERT_TRUE(kelotest::WriteFileBytes(Path(name), "bytes"));
    }
    qKelo7310::RemoveDBFile(Path("x.db"));
    // x.db-other begins like the others but has none of the three SQLite suffixes, so it stays.
    EXPECT_EQ(std::vector<std::string>{"x.db-other"}, FilesStartingWith("", "x.db"));
}

}  // namespace
