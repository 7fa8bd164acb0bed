#include "DBFilesFixture.h"
#include "Public/DBProcess.h"
#include "Public/DerUzeProcess.h"

#include <QDir>
#include <QString>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char kDerUzeTestLive[] = "DerUze.db";
const char kDerUzeTestStaged[] = "maintain/DerUze.db";
const char kDerUzeTestBenchmark[] = "maintain/DerUze.db.benchmark";
const std::string kDerUzeTestGarbage(3000, 'g');

enum class DerUzeTestFile {
    None,
    Current,
    Older,
    Newer,
    Garbage,
    Empty,
    NoVersionRow,
};

class DerUzeProcessTest : public kelotest::DBFilesFixture {
protected:
    void Put(const std::string& name, DerUzeTestFile kind, int marker) {
        switch (kind) {
            case DerUzeTestFile::None:
                break;
            case DerUzeTestFile::Current:
                MakeConfigDB(name, kCurrentVersion, marker);
                break;
            case DerUzeTestFile::Older:
                MakeConfigDB(name, kOlderVersion, marker);
                break;
            case DerUzeTestFile::Newer:
                MakeConfigDB(name, kNewerVersion, marker);
                break;
            case DerUzeTestFile::Garbage:
                ASSERT_TRUE(kelotest::WriteFileBytes(Path(name), kDerUzeTestGarbage));
                break;
            case DerUzeTestFile::Empty:
                ASSERT_TRUE(kelotest::WriteFileBytes(Path(name), std::string()));
                break;
            case DerUzeTestFile::NoVersionRow:
                MakeConfigDB(name, kCurrentVersion, marker);
                RunSql(Path(name), "DELETE FROM TCfg_SystemParam WHERE ConfigType = 0;");
                break;
        }
    }

    std::vector<std::string> SetAside() const { return FilesStartingWith("", "DerUze.db.unreadable-"); }
    QString AppText(const std::string& name) const { return QString::fromStdString(Path(name)); }
};

// The start-up's decision over the three files. Markers tell the files
// apart afterwards: 1 the live database, 2 the staged one, 3 the benchmark.
TEST_F(DerUzeProcessTest, StartupDecisionTable) {
    using F = DerUzeTestFile;
    const char* const noBenchmark = "Failed to copy benchmark database, benchmark database is not existed.";
    const struct {
        const char* name;
        F live, staged, benchmark;
        DerUzeProcess::StartupResult result;
        int liveMarker;  // -1: no live database afterwards
        bool stagedStays, benchmarkStays;
        size_t setAside;
        const char* error;
    } rows[] = {
        {"no live file: benchmark copied", F::None, F::None, F::Current, DerUzeProcess::StartupReady, 3, false, true, 0,
         nullptr},
        {"no live file, no benchmark", F::None, F::None, F::None, DerUzeProcess::StartupFailed, -1, false, false, 0,
         noBenchmark},
        {"garbage live moved aside", F::Garbage, F::None, F::Current, DerUzeProcess::StartupReady, 3, false, true, 1,
         nullptr},
        {"empty live removed", F::Empty, F::None, F::Current, DerUzeProcess::StartupReady, 3, false, true, 0, nullptr},
        {"live without version row moved aside", F::NoVersionRow, F::None, F::Current, DerUzeProcess::StartupReady, 3,
         false, true, 1, nullptr},
        {"staged equal version replaces", F::Current, F::Current, F::Current, DerUzeProcess::StartupReady, 2, false,
         true, 0, nullptr},
        {"staged older version stays", F::Current, F::Older, F::Current, DerUzeProcess::StartupReady, 1, true, true, 0,
         nullptr},
        {"staged newer version stays", F::Current, F::Newer, F::Current, DerUzeProcess::StartupReady, 1, true, true, 0,
         nullptr},
        {"staged garbage deleted", F::Current, F::Garbage, F::Current, DerUzeProcess::StartupReady, 1, false, true, 0,
         nullptr},
        {"older live asks for the upgrade", F::Older, F::None, F::Current, DerUzeProcess::StartupUpgrade, 1, false,
         true, 0, nullptr},
        {"older live, staged equal: replaced, no upgrade", F::Older, F::Current, F::Current,
         DerUzeProcess::StartupReady, 2, false, true, 0, nullptr},
        {"newer live kept", F::Newer, F::None, F::Current, DerUzeProcess::StartupReady, 1, false, true, 0, nullptr},
        {"bad benchmark deleted, live kept", F::Current, F::None, F::Garbage, DerUzeProcess::StartupReady, 1, false,
         false, 0, nullptr},
        {"no live file, staged equal installed", F::None, F::Current, F::Current, DerUzeProcess::StartupReady, 2, false,
         true, 0, nullptr},
        {"no live file, staged older: benchmark", F::None, F::Older, F::Current, DerUzeProcess::StartupReady, 3, true,
         true, 0, nullptr},
        {"garbage live, staged newer: benchmark", F::Garbage, F::Newer, F::Current, DerUzeProcess::StartupReady, 3,
         true, true, 1, nullptr},
        {"garbage live, staged garbage: benchmark", F::Garbage, F::Garbage, F::Current, DerUzeProcess::StartupReady, 3,
         false, true, 1, nullptr},
        {"garbage live, no benchmark", F::Garbage, F::None, F::None, DerUzeProcess::StartupFailed, -1, false, false, 1,
         noBenchmark},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Path("maintain"));
        Put(kDerUzeTestLive, row.live, 1);
        Put(kDerUzeTestStaged, row.staged, 2);
        Put(kDerUzeTestBenchmark, row.benchmark, 3);

        QString error = QStringLiteral("untouched");
        EXPECT_EQ(row.result, DerUzeProcess::PrepareOnStartup(error));
        EXPECT_EQ(row.error ? std::string(row.error) : std::string("untouched"), error.toStdString());

        EXPECT_EQ(row.liveMarker, MarkerOf(kDerUzeTestLive));
        if (row.liveMarker == -1) {
            EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestLive)));
        } else if (row.liveMarker != 1) {
            EXPECT_EQ(0600, ModeOf(kDerUzeTestLive));  // copied in: the owner's only
        }
        EXPECT_EQ(row.stagedStays, kelotest::FileExists(Path(kDerUzeTestStaged)));
        EXPECT_EQ(row.benchmarkStays, kelotest::FileExists(Path(kDerUzeTestBenchmark)));
        const std::vector<std::string> aside = SetAside();
        ASSERT_EQ(row.setAside, aside.size());
        if (row.live == F::Garbage && !aside.empty()) {
            EXPECT_EQ(kDerUzeTestGarbage, kelotest::ReadFileBytes(Path(aside[0])));  // set aside, never lost
        }
    }
}

TEST_F(DerUzeProcessTest, AReplacedLiveDatabaseLosesTheOldFilesCompanions) {
    // They would be played into the new file at its next open.
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 1);
    Put(kDerUzeTestStaged, DerUzeTestFile::Current, 2);
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("DerUze.db-wal"), "stale"));
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("DerUze.db-journal"), "stale"));
    QString error;
    ASSERT_TRUE(DerUzeProcess::Replace(error));
    EXPECT_FALSE(kelotest::FileExists(Path("DerUze.db-wal")));
    EXPECT_FALSE(kelotest::FileExists(Path("DerUze.db-journal")));
    EXPECT_EQ(2, MarkerOf(kDerUzeTestLive));
}

TEST_F(DerUzeProcessTest, EveryCopyOverTheLiveDatabaseDropsTheOldCompanions) {
    WriteTool("exit 1");
    const struct {
        const char* name;
        bool (*copy)(QString&);
    } rows[] = {
        {"Replace", &DerUzeProcess::Replace},
        {"CopyBenchmarkDB", &DerUzeProcess::CopyBenchmarkDB},
        {"UpdateDB", &DerUzeProcess::UpdateDB},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Put(kDerUzeTestLive, DerUzeTestFile::Older, 1);
        Put(kDerUzeTestStaged, DerUzeTestFile::Current, 2);
        Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            ASSERT_TRUE(kelotest::WriteFileBytes(Path(std::string(kDerUzeTestLive) + suffix), "stale"));
        }
        QString error;
        ASSERT_TRUE(row.copy(error)) << error.toStdString();
        EXPECT_EQ(std::vector<std::string>{kDerUzeTestLive}, FilesStartingWith("", kDerUzeTestLive));
        EXPECT_EQ(kCurrentVersion, VersionOf(kDerUzeTestLive));
    }
}

TEST_F(DerUzeProcessTest, ReplaceAndBenchmarkCopyReportTheirCopyFailures) {
    QString error;
    EXPECT_FALSE(DerUzeProcess::Replace(error));  // nothing staged
    EXPECT_EQ("Failed to replace database, unable to copy database.", error.toStdString());

    // A benchmark that is readable but cannot be copied over the live path.
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    std::filesystem::create_directories(Path(std::string(kDerUzeTestLive) + "/inside"));
    EXPECT_FALSE(DerUzeProcess::CopyBenchmarkDB(error));
    EXPECT_EQ("Failed to copy benchmark database, unable to copy database.", error.toStdString());
}

TEST_F(DerUzeProcessTest, IsDBOnlyLooksAtTheFile) {
    Put("config.db", DerUzeTestFile::Current, 1);
    Put("norow.db", DerUzeTestFile::NoVersionRow, 1);
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("notes.txt"), "plain text\n"));
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("image.png"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
    std::filesystem::create_directories(Path("folder.db"));

    const struct {
        const char* name;
        bool isDB;
    } rows[] = {
        {"config.db", true},  {"norow.db", false},  {"notes.txt", false},
        {"image.png", false}, {"folder.db", false}, {"missing.db", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool isFile = std::filesystem::is_regular_file(Path(row.name));
        const std::string before = isFile ? kelotest::ReadFileBytes(Path(row.name)) : std::string();
        EXPECT_EQ(row.isDB, DerUzeProcess::IsDB(AppText(row.name)));
        if (isFile) {
            EXPECT_EQ(before, kelotest::ReadFileBytes(Path(row.name)));
        }
    }
    EXPECT_FALSE(kelotest::FileExists(Path("missing.db")));  // no empty file made in its place
}

TEST_F(DerUzeProcessTest, ImportOfTheBenchmarksVersionCopiesWithoutTheTool) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 1);
    Put("chosen.db", DerUzeTestFile::Current, 5);
    WriteTool("exit 1");

    QString error = QStringLiteral("untouched");
    ASSERT_TRUE(DerUzeProcess::Import(error, AppText("chosen.db")));
    EXPECT_EQ("untouched", error.toStdString());
    EXPECT_EQ(kelotest::ReadFileBytes(Path("chosen.db")), kelotest::ReadFileBytes(Path(kDerUzeTestStaged)));
    EXPECT_FALSE(kelotest::FileExists(ToolArgs()));
    EXPECT_EQ(1, MarkerOf(kDerUzeTestLive));  // the live database waits for the next start
}

TEST_F(DerUzeProcessTest, ImportOfAnOlderDatabaseConvertsIntoTheStagedFile) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 1);
    Put("old one.db", DerUzeTestFile::Older, 5);
    // The double carries the source's marker into the target, as the real
    // tool carries the data.
    WriteTool(
        "sqlite3 \"$4\" \"UPDATE TCfg_SystemParam SET TVWallCycleTime = 55 WHERE ConfigType = 0;\" || exit 9\n"
        "exit 1");

    QString error;
    ASSERT_TRUE(DerUzeProcess::Import(error, AppText("old one.db"))) << error.toStdString();
    const std::vector<std::string> expected = {"-update", "-level=1", Path("old one.db"), Path(kDerUzeTestStaged)};
    EXPECT_EQ(expected, RecordedToolArgs());
    EXPECT_EQ(55, MarkerOf(kDerUzeTestStaged));
    EXPECT_EQ(kOlderVersion, VersionOf("old one.db"));  // the source is not changed

    // The next start makes it the live database.
    EXPECT_EQ(DerUzeProcess::StartupReady, DerUzeProcess::PrepareOnStartup(error));
    EXPECT_EQ(55, MarkerOf(kDerUzeTestLive));
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
}

TEST_F(DerUzeProcessTest, ImportFailuresLeaveNoStagedFile) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    Put("older.db", DerUzeTestFile::Older, 5);
    Put("newer.db", DerUzeTestFile::Newer, 5);
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("notes.txt"), "plain text\n"));
    const std::string notValid =
        "Failed to import database, the database version is NOT valid. The database pathe: " + Path("notes.txt") + ".";

    const struct {
        const char* name;
        const char* file;
        const char* tool;  // nullptr: no tool at all
        std::string error;
        bool toolRan;
    } rows[] = {
        {"conversion exits with 2", "older.db", "exit 2", "Failed to import database, error code: 2", true},
        {"tool crashes", "older.db", "kill -SEGV $$", "Failed to import database, error code: 0", true},
        {"tool missing", "older.db", nullptr, "Failed to import database, error code: 0", false},
        {"newer version", "newer.db", "exit 1",
         "Failed to import database, the database version is higher than the benchmark database.", false},
        {"text file", "notes.txt", "exit 1", notValid, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Path("DerUzeApp"));
        std::filesystem::remove(ToolArgs());
        if (row.tool != nullptr) {
            WriteTool(row.tool);
        }
        QString error;
        EXPECT_FALSE(DerUzeProcess::Import(error, AppText(row.file)));
        EXPECT_EQ(row.error, error.toStdString());
        EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
        EXPECT_EQ(row.toolRan, kelotest::FileExists(ToolArgs()));
    }
}

TEST_F(DerUzeProcessTest, AToolHangingPastItsTimeIsStoppedAndFails) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    Put("older.db", DerUzeTestFile::Older, 5);
    WriteTool("exec sleep 20");
    qKelo7310::SetExternalProgramTimeout(300);

    const auto start = std::chrono::steady_clock::now();
    QString error;
    EXPECT_FALSE(DerUzeProcess::Import(error, AppText("older.db")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ("Failed to import database, error code: 0", error.toStdString());
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
}

TEST_F(DerUzeProcessTest, ImportMDBRestsOnlyOnTheToolsExitCode) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("other client.mdb"), "not even sqlite"));

    WriteTool("exit 3");
    QString error;
    EXPECT_FALSE(DerUzeProcess::ImportMDB(error, AppText("other client.mdb")));
    EXPECT_EQ("Failed to import database, error code: 3", error.toStdString());
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));

    WriteTool("exit 1");
    EXPECT_TRUE(DerUzeProcess::ImportMDB(error, AppText("other client.mdb")));
    const std::vector<std::string> expected = {"-fromvz", Path("other client.mdb"), Path(kDerUzeTestStaged)};
    EXPECT_EQ(expected, RecordedToolArgs());
    EXPECT_EQ(3, MarkerOf(kDerUzeTestStaged));  // a fresh copy of the benchmark for the tool to fill
}

TEST_F(DerUzeProcessTest, UpdateDBReplacesTheLiveDatabaseOnlyWithAConvertedOne) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    Put(kDerUzeTestLive, DerUzeTestFile::Older, 1);
    const std::string liveBefore = kelotest::ReadFileBytes(Path(kDerUzeTestLive));

    const struct {
        const char* name;
        const char* tool;
        std::string error;
    } failures[] = {
        {"tool missing", nullptr, "Failed to upgrade database, error code: 0"},
        {"tool fails", "exit 4", "Failed to upgrade database, error code: 4"},
        {"tool reports success but leaves no database", "printf garbage > \"$4\"; exit 1",
         "Failed to upgrade database, the database version is NOT valid."},
    };
    for (const auto& row : failures) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Path("DerUzeApp"));
        if (row.tool != nullptr) {
            WriteTool(row.tool);
        }
        QString error;
        EXPECT_FALSE(DerUzeProcess::UpdateDB(error));
        EXPECT_EQ(row.error, error.toStdString());
        EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));
        EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
    }

    WriteTool(
        "sqlite3 \"$4\" \"UPDATE TCfg_SystemParam SET TVWallCycleTime = 11 WHERE ConfigType = 0;\" || exit 9\n"
        "exit 1");
    QString error;
    ASSERT_TRUE(DerUzeProcess::UpdateDB(error)) << error.toStdString();
    const std::vector<std::string> expected = {"-update", "-level=1", Path(kDerUzeTestLive), Path(kDerUzeTestStaged)};
    EXPECT_EQ(expected, RecordedToolArgs());
    EXPECT_EQ(11, MarkerOf(kDerUzeTestLive));
    EXPECT_EQ(kCurrentVersion, VersionOf(kDerUzeTestLive));
    EXPECT_EQ(0600, ModeOf(kDerUzeTestLive));
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));

    // A live database that is not older is left alone, with no text.
    error = QStringLiteral("untouched");
    EXPECT_FALSE(DerUzeProcess::UpdateDB(error));
    EXPECT_EQ("untouched", error.toStdString());
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
}

// A soft file-size limit for this process, as a full disk would impose on
// writes; the tool double lifts it for itself.
class DerUzeFileSizeLimit {
public:
    explicit DerUzeFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DerUzeFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_saved;
    void (*m_oldHandler)(int);
};

TEST_F(DerUzeProcessTest, UpdateDBWhoseFinalCopyFailsKeepsTheLiveDatabase) {
    // Small files fit under the limit; the tool makes the converted file
    // grow beyond it, so only the final copy runs out of room.
    MakeSmallConfigDB(kDerUzeTestBenchmark, kCurrentVersion, 3);
    MakeSmallConfigDB(kDerUzeTestLive, kOlderVersion, 1);
    const std::string liveBefore = kelotest::ReadFileBytes(Path(kDerUzeTestLive));
    WriteTool(
        "ulimit -f unlimited\n"
        "sqlite3 \"$4\" \"CREATE TABLE Big (b BLOB); INSERT INTO Big VALUES (zeroblob(400000));\" || exit 9\n"
        "exit 1");

    QString error;
    bool updated = true;
    {
        DerUzeFileSizeLimit limit(64 * 1024);
        updated = DerUzeProcess::UpdateDB(error);
    }
    EXPECT_FALSE(updated);
    EXPECT_EQ("Failed to upgrade database, unable to copy database.", error.toStdString());
    EXPECT_FALSE(RecordedToolArgs().empty());  // the conversion ran; the final copy failed
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
    EXPECT_EQ(std::vector<std::string>{kDerUzeTestLive}, FilesStartingWith("", kDerUzeTestLive));
}

class DerUzeRepairTest : public DerUzeProcessTest {
protected:
    void TearDown() override {
        if (!m_savedPath.isNull()) {
            qputenv("PATH", m_savedPath);
        }
        DerUzeProcessTest::TearDown();
    }
    void HideShell() {
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(Path("no-programs-here")));
    }

    // Overwrites the start of one page in the middle of the file, as a
    // damaged disk would.
    void DamagePage(const std::string& name, int page) {
        std::string bytes = kelotest::ReadFileBytes(Path(name));
        ASSERT_GT(bytes.size(), static_cast<size_t>((page + 1) * 4096));
        for (int i = 0; i < 40; ++i) {
            bytes[static_cast<size_t>(page * 4096 + i)] = '\xAB';
        }
        ASSERT_TRUE(kelotest::WriteFileBytes(Path(name), bytes));
    }

    QByteArray m_savedPath;
};

TEST_F(DerUzeRepairTest, RebuildsIntoTheRepairFileAndTheNextStartPutsItInPlace) {
    if (qKelo7310::FindSQLiteShell().isEmpty()) {
        GTEST_SKIP() << "no sqlite3 shell";
    }
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 42);
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    const std::string liveBefore = kelotest::ReadFileBytes(Path(kDerUzeTestLive));

    QString error;
    ASSERT_TRUE(DerUzeProcess::RepairDBDiskImage(error)) << error.toStdString();
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));  // not changed by the repair
    EXPECT_EQ(42, MarkerOf(DerUzeProcess::strRepairDBName));
    EXPECT_EQ(0600, ModeOf(DerUzeProcess::strRepairDBName));
    EXPECT_FALSE(kelotest::FileExists(Path(DerUzeProcess::strRepairScript)));
    EXPECT_TRUE(DerUzeProcess::IsRepairedDBWaiting());

    // A second repair starts over from no rebuilt file.
    ASSERT_TRUE(DerUzeProcess::RepairDBDiskImage(error)) << error.toStdString();
    EXPECT_EQ(42, MarkerOf(DerUzeProcess::strRepairDBName));

    EXPECT_EQ(DerUzeProcess::StartupReady, DerUzeProcess::PrepareOnStartup(error));
    EXPECT_EQ(42, MarkerOf(kDerUzeTestLive));
    EXPECT_EQ(0600, ModeOf(kDerUzeTestLive));
    EXPECT_FALSE(DerUzeProcess::IsRepairedDBWaiting());
    const std::vector<std::string> damaged = FilesStartingWith("", "DerUze.db.damaged-");
    ASSERT_EQ(1u, damaged.size());
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(damaged[0])));
}

TEST_F(DerUzeRepairTest, ARebuildThatLostTheDataIsNeverOffered) {
    if (qKelo7310::FindSQLiteShell().isEmpty()) {
        GTEST_SKIP() << "no sqlite3 shell";
    }
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 42);
    DamagePage(kDerUzeTestLive, 5);
    const std::string liveBefore = kelotest::ReadFileBytes(Path(kDerUzeTestLive));

    QString error;
    EXPECT_FALSE(DerUzeProcess::RepairDBDiskImage(error));
    EXPECT_EQ("Failed to repair database, the repaired database is NOT valid.", error.toStdString());
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));
    EXPECT_FALSE(kelotest::FileExists(Path(DerUzeProcess::strRepairDBName)));
    EXPECT_FALSE(kelotest::FileExists(Path(DerUzeProcess::strRepairScript)));

    // A rebuilt file that fails its check at the next start is dropped and
    // the live database stays.
    ASSERT_TRUE(kelotest::WriteFileBytes(Path(DerUzeProcess::strRepairDBName), kDerUzeTestGarbage));
    error.clear();
    EXPECT_TRUE(DerUzeProcess::ApplyRepairedDB(error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(DerUzeProcess::IsRepairedDBWaiting());
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));
}

TEST_F(DerUzeRepairTest, WithoutTheShellNothingIsCreated) {
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 42);
    HideShell();
    const std::vector<std::string> before = FilesStartingWith("", "");

    QString error;
    EXPECT_FALSE(DerUzeProcess::RepairDBDiskImage(error));
    EXPECT_EQ("Requires the application to repair a database.", error.toStdString());
    EXPECT_EQ(before, FilesStartingWith("", ""));
}

}  // namespace
