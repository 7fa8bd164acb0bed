/*
 * Drives the start-up, import, upgrade and repair of the configuration database against real
 * SQLite files. Put writes the live, staged and benchmark files in a chosen state, each with a
 * marker number, a DerUzeProcess call runs, and the marker found afterwards tells which file ended
 * up where. Imports leave their result in the staged file and repairs in a rebuilt file; the next
 * start puts either in place of the live one. Shell scripts stand in for the conversion tool, and
 * a manually stepped clock lets timeouts run out without real waiting.
 */
#include "DBFilesFixture.h"
#include "FileOverride.h"
#include "Public/DBProcess.h"
#include "Public/DerUzeProcess.h"

#include <QDir>
#include <QString>

#include "Zul.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Paths below the fixture's folder. The staged file is what an import leaves for the next start,
// and the benchmark is the fresh database that is copied when there is no usable live one.
const char kDerUzeTestLive[] = "DerUze.db";
const char kDerUzeTestStaged[] = "maintain/DerUze.db";
const char kDerUzeTestBenchmark[] = "maintain/DerUze.db.benchmark";
// Not empty on purpose: an empty live file is removed, while one with unreadable content is set
// aside.
const std::string kDerUzeTestGarbage(3000, 'g');

// The states in which Put can create a file. A row of the decision table picks one for each of the
// three paths.
enum class DerUzeTestFile {
    None,
    Current,
    Older,
    Newer,
    Garbage,
    Empty,
    // A sound SQLite file whose table lacks the row with ConfigType 0, so no version can be read
    // from it.
    NoVersionRow,
    TruncatedTail,    // a current database without its last pages
    TruncatedHalf,    // a current database cut to its first half, schema and version gone
    DamagedPage,      // a current database with one page of filler rows overwritten
    LockedExclusive,  // a current database another connection writes under BEGIN EXCLUSIVE
    LockedImmediate,  // the same under BEGIN IMMEDIATE, which still lets readers in
    Folder,           // a folder where the file should be
};

// Rows of a table that the damage does not touch: they must survive a repair.
const int kDerUzeTestKeptRows = 50;

// m_holder and m_savedPath remember what a helper changed. A test that stops at a failed ASSERT
// before undoing it is cleaned up in TearDown, so the next test finds neither an open writer nor a
// hidden PATH.
class DerUzeProcessTest : public kelotest::DBFilesFixture {
protected:
    void TearDown() override {
        // Still set when a test ended before CommitHeldWrite. Closing the connection rolls its
        // open transaction back.
        if (m_holder != nullptr) {
            sqlite3_close(m_holder);
        }
        // Null means that PATH is as it was: ShowShell clears the value after putting it back.
        if (!m_savedPath.isNull()) {
            qputenv("PATH", m_savedPath);
        }
        ZUL_Clock_UseReal();
        kelotest::DBFilesFixture::TearDown();
    }

    // Creates one file in the given state. The marker is the TVWallCycleTime value that MarkerOf
    // reads back; None, Garbage, Empty and Folder have no use for it. A failed ASSERT in here
    // leaves Put, not the calling test, which goes on with the failure recorded.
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
            case DerUzeTestFile::TruncatedTail:
            case DerUzeTestFile::TruncatedHalf: {
                MakeConfigDB(name, kCurrentVersion, marker);
                const std::string bytes = kelotest::ReadFileBytes(Path(name));
                // Pages are 4096 bytes. A database of 40960 bytes keeps 28672 as TruncatedTail and
                // 20480 as TruncatedHalf. The sizes are unsigned, so the database has to be larger
                // than three pages, or the subtraction wraps round and nothing is cut off.
                const size_t kept = kind == DerUzeTestFile::TruncatedTail ? bytes.size() - 3 * 4096 : bytes.size() / 2;
                ASSERT_TRUE(kelotest::WriteFileBytes(Path(name), bytes.substr(0, kept)));
                break;
            }
            case DerUzeTestFile::DamagedPage:
                MakeConfigDB(name, kCurrentVersion, marker);
                PutDamagedPage(name);
                break;
            case DerUzeTestFile::LockedExclusive:
            case DerUzeTestFile::LockedImmediate:
                MakeConfigDB(name, kCurrentVersion, marker);
                // The transaction stays open in m_holder after Put returns. There is one such
                // member, so one locked file at a time.
                HoldWriteLock(name, kind == DerUzeTestFile::LockedExclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
                break;
            case DerUzeTestFile::Folder:
                // The inner folder keeps the path from being empty, so a plain remove of it fails.
                std::filesystem::create_directories(Path(name) + "/inside");
                break;
        }
    }

    // A table of filler rows spread over many pages and a small one beside
    // it; the first leaf page of the filler is overwritten, as a damaged
    // disk would.
    void PutDamagedPage(const std::string& name) {
        // 2000 rows of 40 hex characters are at least 80000 bytes, so Filler needs about twenty
        // leaf pages or more. Losing one of them costs around a hundred rows and leaves far more
        // than the 1000 that the decision table asks for. Kept lives on pages of its own and
        // should come through whole.
        RunSql(Path(name),
               "CREATE TABLE Filler (Bytes TEXT); CREATE TABLE Kept (Number INTEGER);"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
               "INSERT INTO Filler SELECT hex(randomblob(20)) FROM n;"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(kDerUzeTestKeptRows) + ") INSERT INTO Kept SELECT i FROM n;");
        // Counted from 0, so this is the fourth leaf page of Filler in page order.
        DamagePageOf(name, "Filler", 3);
    }

    // Overwrites the start of a leaf page of the table (the `nth`, counted
    // from 0), as a damaged disk would.
    void DamagePageOf(const std::string& name, const std::string& table, int nth) {
        // dbstat is SQLite's virtual table that tells which page belongs to which table. Where it
        // is not built in, or the table has too few leaf pages, ReadInt gives -1 and the check
        // below stops here. Page 1 is refused too, since it holds the file header and the schema.
        const int page =
            ReadInt(Path(name), "SELECT pageno FROM dbstat WHERE name = '" + table +
                                    "' AND pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET " + std::to_string(nth));
        ASSERT_GT(page, 1);
        std::string bytes = kelotest::ReadFileBytes(Path(name));
        // SQLite counts pages from 1: page 5 starts at 4 * 4096 = 16384.
        const size_t offset = static_cast<size_t>(page - 1) * 4096;
        ASSERT_GE(bytes.size(), offset + 4096);
        // A leaf page begins with an 8-byte header, followed by the offsets of its rows. 40 bytes
        // wipe out the header and the first offsets, so SQLite rejects this page while the rest of
        // the file stays intact.
        for (size_t i = 0; i < 40; ++i) {
            bytes[offset + i] = '\xAB';
        }
        ASSERT_TRUE(kelotest::WriteFileBytes(Path(name), bytes));
    }

    // Another writer, as a second instance or the database tool would be:
    // its transaction stays open until CommitHeldWrite.
    void HoldWriteLock(const std::string& name, const std::string& begin) {
        ASSERT_EQ(SQLITE_OK, sqlite3_open(Path(name).c_str(), &m_holder));
        // 77 is not a marker that the decision table gives to any file, so finding it later proves
        // that this writer's commit arrived. The UPDATE makes it a writer with a change pending,
        // not just a holder of the lock.
        const std::string sql = begin + "; UPDATE TCfg_SystemParam SET TVWallCycleTime = 77 WHERE ConfigType = 0;";
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(m_holder, sql.c_str(), nullptr, nullptr, nullptr))
            << sqlite3_errmsg(m_holder);
    }
    void CommitHeldWrite() {
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(m_holder, "COMMIT", nullptr, nullptr, nullptr)) << sqlite3_errmsg(m_holder);
        sqlite3_close(m_holder);
        // Without this TearDown would close the same connection a second time.
        m_holder = nullptr;
    }

    // Gives the first column of the first row, or -1 when the file cannot be opened, the statement
    // does not compile or there is no row. It opens read-only, so asking about a missing file does
    // not create it.
    static int ReadInt(const std::string& path, const std::string& sql) {
        sqlite3* db = nullptr;
        int value = -1;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW) {
                value = sqlite3_column_int(stmt, 0);
            }
            sqlite3_finalize(stmt);
        }
        // SQLite hands out a connection even when opening fails, and it has to be closed as well.
        // Both this call and sqlite3_finalize accept null.
        sqlite3_close(db);
        return value;
    }

    // Points PATH at a folder without programs, so the search for the sqlite3 shell comes back
    // empty. Calling it twice without ShowShell in between would save the hidden PATH as the real
    // one.
    void HideShell() {
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(Path("no-programs-here")));
    }
    // Does nothing when PATH is not hidden, so the table loop can call it after each row.
    void ShowShell() {
        if (!m_savedPath.isNull()) {
            qputenv("PATH", m_savedPath);
            m_savedPath.clear();
        }
    }

    // The start-up on a thread of its own while this one steps the manual
    // clock, so a busy wait runs out without anyone sleeping. Gives the
    // clock time the start-up took.
    // `asUser`: the start-up thread is held to the files' modes even as root.
    DerUzeProcess::StartupResult StartupOnSteppedClock(QString& error, uint64_t& waited, bool asUser = false) {
        // The clock has to be manual before the start time is read and the thread begins, or
        // waited would mix two time scales.
        ZUL_Clock_SetManual(1700000000000LL);
        const uint64_t start = ZUL_GetTimeTick64();
        std::atomic<bool> done{false};
        // The value that remains when the thread returns before it calls the start-up.
        DerUzeProcess::StartupResult result = DerUzeProcess::StartupFailed;
        std::thread startup([&] {
            if (asUser && !kelotest::DropFileOverride(false)) {
                error = QStringLiteral("could not give up the file override");
                // Needed on this path too: the loop below ends on nothing else.
                done = true;
                return;
            }
            result = DerUzeProcess::PrepareOnStartup(error);
            done = true;
        });
        // A busy wait of 10000 is over after some 200 turns of 50. The clock also moves while the
        // start-up does real work, so waited can be larger than the wait itself and serves as a
        // lower bound.
        while (!done.load()) {
            ZUL_Clock_Advance(50);
            std::this_thread::yield();
        }
        // The thread writes result and error without a lock, so they are read after the join. The
        // elapsed time has to be taken before the clock goes back to real time.
        startup.join();
        waited = ZUL_GetTimeTick64() - start;
        ZUL_Clock_UseReal();
        return result;
    }

    // Files the start-up moved aside: "DerUze.db.<why>-<time>".
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        // The dot at the end of the prefix leaves out the live file and its -journal, -wal and
        // -shm. A companion moved along with a set-aside file would be listed too, as its name
        // begins with that file's new name.
        for (const std::string& name : FilesStartingWith("", "DerUze.db.")) {
            if (name.find("unreadable-") != std::string::npos || name.find("damaged-") != std::string::npos) {
                names.push_back(name);
            }
        }
        return names;
    }
    QString AppText(const std::string& name) const { return QString::fromStdString(Path(name)); }

    // The other writer, owned by the fixture from HoldWriteLock until CommitHeldWrite or TearDown
    // closes it.
    sqlite3* m_holder = nullptr;
    // PATH from before HideShell, null while nothing is hidden.
    QByteArray m_savedPath;
};

// The start-up's decision over the three files. Markers tell the files
// apart afterwards: 1 the live database, 2 the staged one, 3 the benchmark.
TEST_F(DerUzeProcessTest, StartupDecisionTable) {
    if (qKelo7310::FindSQLiteShell().isEmpty()) {
        GTEST_SKIP() << "no sqlite3 shell: the repair rows need it";
    }
    using F = DerUzeTestFile;
    using R = DerUzeProcess::StartupResult;
    // The beginnings of the expected messages. File names follow in most of them and are compared
    // separately below.
    const char* const noBenchmark = "Failed to copy benchmark database, benchmark database is not existed.";
    const char* const inUse = "Failed to open database, database in use by another program: ";
    const char* const unreadable = "Failed to open database, database unreadable: ";
    const char* const replaced =
        "The database could not be read and has been replaced. The unreadable file is kept as: ";
    const char* const repaired = "The database was damaged and has been repaired. The damaged file is kept as: ";
    const char* const setAsideNoBenchmark =
        "The database could not be read and has been set aside. The unreadable file is kept as: ";
    // A row reads from left to right as before and after. With a garbage live file, nothing staged
    // and a current benchmark, the garbage is moved aside (setAside 1), the benchmark is copied in
    // (liveMarker 3) and the result is StartupReplaced. stagedStays is false when the staged file
    // was installed or deleted and also when there was none to begin with.
    const struct {
        const char* name;
        F live, staged, benchmark;
        bool shell;  // the sqlite3 shell that the repair runs is there
        R result;
        int liveMarker;  // -1: no live database afterwards
        bool stagedStays, benchmarkStays;
        size_t setAside;
        const char* error;  // the text starts so; nullptr: untouched
    } rows[] = {
        {"no live file: benchmark copied", F::None, F::None, F::Current, true, R::StartupReady, 3, false, true, 0,
         nullptr},
        {"no live file, no benchmark", F::None, F::None, F::None, true, R::StartupFailed, -1, false, false, 0,
         noBenchmark},
        {"garbage live moved aside", F::Garbage, F::None, F::Current, true, R::StartupReplaced, 3, false, true, 1,
         replaced},
        {"empty live removed", F::Empty, F::None, F::Current, true, R::StartupReady, 3, false, true, 0, nullptr},
        {"live without version row moved aside", F::NoVersionRow, F::None, F::Current, true, R::StartupReplaced, 3,
         false, true, 1, replaced},
        {"staged equal version replaces", F::Current, F::Current, F::Current, true, R::StartupReady, 2, false, true, 0,
         nullptr},
        {"staged older version stays", F::Current, F::Older, F::Current, true, R::StartupReady, 1, true, true, 0,
         nullptr},
        {"staged newer version stays", F::Current, F::Newer, F::Current, true, R::StartupReady, 1, true, true, 0,
         nullptr},
        {"staged garbage deleted", F::Current, F::Garbage, F::Current, true, R::StartupReady, 1, false, true, 0,
         nullptr},
        {"older live asks for the upgrade", F::Older, F::None, F::Current, true, R::StartupUpgrade, 1, false, true, 0,
         nullptr},
        {"older live, staged equal: replaced, no upgrade", F::Older, F::Current, F::Current, true, R::StartupReady, 2,
         false, true, 0, nullptr},
        {"newer live kept", F::Newer, F::None, F::Current, true, R::StartupReady, 1, false, true, 0, nullptr},
        {"bad benchmark deleted, live kept", F::Current, F::None, F::Garbage, true, R::StartupReady, 1, false, false, 0,
         nullptr},
        {"no live file, staged equal installed", F::None, F::Current, F::Current, true, R::StartupReady, 2, false, true,
         0, nullptr},
        {"no live file, staged older: benchmark", F::None, F::Older, F::Current, true, R::StartupReady, 3, true, true,
         0, nullptr},
        {"garbage live, staged newer: benchmark", F::Garbage, F::Newer, F::Current, true, R::StartupReplaced, 3, true,
         true, 1, replaced},
        {"garbage live, staged garbage: benchmark", F::Garbage, F::Garbage, F::Current, true, R::StartupReplaced, 3,
         false, true, 1, replaced},
        // Both facts: where the unreadable file went, and that there was no
        // benchmark to start from, and where it was looked for.
        {"garbage live, no benchmark", F::Garbage, F::None, F::None, true, R::StartupFailed, -1, false, false, 1,
         setAsideNoBenchmark},
        // Another writer holds the live file: waited for, then left to it.
        {"live locked exclusively by another writer", F::LockedExclusive, F::Current, F::Current, true,
         R::StartupFailed, 1, true, true, 0, inUse},
        {"live locked for writing by another writer", F::LockedImmediate, F::None, F::Newer, true, R::StartupFailed, 1,
         false, true, 0, inUse},
        {"live is a folder", F::Folder, F::Current, F::Current, true, R::StartupFailed, -1, true, true, 0, unreadable},
        // Damaged files are repaired first; the notice names the kept file.
        {"damaged page repaired", F::DamagedPage, F::None, F::Current, true, R::StartupRepaired, 1, false, true, 1,
         repaired},
        {"damaged page, no shell: benchmark", F::DamagedPage, F::None, F::Current, false, R::StartupReplaced, 3, false,
         true, 1, replaced},
        {"live without its last pages repaired", F::TruncatedTail, F::None, F::Current, true, R::StartupRepaired, 1,
         false, true, 1, repaired},
        {"live cut in half: repair fails, benchmark", F::TruncatedHalf, F::None, F::Current, true, R::StartupReplaced,
         3, false, true, 1, replaced},
    };
    // The order of the checks for a row matters: PATH is put back first, and a held lock is
    // released before the live file is read.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each row from an empty folder, so no file set aside or rebuilt in an earlier row
        // is counted again.
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Path("maintain"));
        Put(kDerUzeTestLive, row.live, 1);
        Put(kDerUzeTestStaged, row.staged, 2);
        Put(kDerUzeTestBenchmark, row.benchmark, 3);
        const bool locked = row.live == F::LockedExclusive || row.live == F::LockedImmediate;
        // Zeroed because stat fails in the rows without a live file. The inode is compared in the
        // locked rows, where the file exists.
        struct stat liveBefore = {};
        ::stat(Path(kDerUzeTestLive).c_str(), &liveBefore);
        if (!row.shell) {
            HideShell();
        }

        // A text that the program does not produce, so a row with a null error shows that the
        // start-up left the string alone and did not just clear it.
        QString error = QStringLiteral("untouched");
        uint64_t waited = 0;
        EXPECT_EQ(row.result, StartupOnSteppedClock(error, waited));
        ShowShell();
        if (row.error == nullptr) {
            EXPECT_EQ("untouched", error.toStdString());
        } else {
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(row.error))) << error.toStdString();
        }
        if (locked) {
            // Waited out the busy timeout; the file stayed where the other
            // writer has it, and its commit lands in the live database.
            EXPECT_GE(waited, 10000u);
            struct stat liveAfter = {};
            ASSERT_EQ(0, ::stat(Path(kDerUzeTestLive).c_str(), &liveAfter));
            // The same inode means that the path still names the file the writer has open. Had the
            // start-up moved it away and copied another in, the commit below would go to the moved
            // file.
            EXPECT_EQ(liveBefore.st_ino, liveAfter.st_ino);
            // Comes before the marker is read, since an exclusive transaction keeps other readers
            // out. The marker is then the writer's 77 and not the 1 of the row.
            CommitHeldWrite();
            EXPECT_EQ(77, MarkerOf(kDerUzeTestLive));
        } else {
            EXPECT_EQ(row.liveMarker, MarkerOf(kDerUzeTestLive));
        }
        // Tested before the -1 case, because a folder has no marker either but must still be there
        // afterwards. The system's own reason has to appear in the message.
        if (row.live == F::Folder) {
            EXPECT_TRUE(std::filesystem::is_directory(Path(kDerUzeTestLive)));
            EXPECT_NE(-1, error.indexOf(QString::fromLocal8Bit(std::strerror(EISDIR)))) << error.toStdString();
        } else if (row.liveMarker == -1) {
            EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestLive)));
        } else if (row.liveMarker != 1 || row.result == R::StartupRepaired) {
            EXPECT_EQ(0600, ModeOf(kDerUzeTestLive));  // copied in: the owner's only
        }
        if (row.result == R::StartupRepaired && row.live == F::DamagedPage) {
            // Kept was not touched by the damage, so the count must be exact. Filler lost the rows
            // of the overwritten page, so for it a lower limit is all that can be asked.
            EXPECT_EQ(kDerUzeTestKeptRows, ReadInt(Path(kDerUzeTestLive), "SELECT COUNT(*) FROM Kept"));
            EXPECT_GT(ReadInt(Path(kDerUzeTestLive), "SELECT COUNT(*) FROM Filler"), 1000);
        }
        EXPECT_EQ(row.stagedStays, kelotest::FileExists(Path(kDerUzeTestStaged)));
        EXPECT_EQ(row.benchmarkStays, kelotest::FileExists(Path(kDerUzeTestBenchmark)));
        // Also holds in the repaired rows: the rebuilt file was put in place in the same start,
        // and none is left for the next one.
        EXPECT_FALSE(DerUzeProcess::IsRepairedDBWaiting());
        const std::vector<std::string> aside = SetAside();
        ASSERT_EQ(row.setAside, aside.size());
        if (!aside.empty()) {
            EXPECT_EQ(0600, ModeOf(aside[0]));  // as private as the live database
            // Compares pointers, which works because the rows hold the very constants declared
            // above.
            if (row.error == setAsideNoBenchmark) {
                const QStringList lines = error.split(QLatin1Char('\n'));
                // One line each for the kept file, the missing benchmark and the path where the
                // benchmark was looked for.
                ASSERT_EQ(3, lines.size()) << error.toStdString();
                EXPECT_TRUE(lines[0].endsWith(AppText(aside[0]))) << error.toStdString();
                EXPECT_EQ(QString::fromUtf8(noBenchmark), lines[1]);
                EXPECT_TRUE(lines[2].endsWith(AppText(kDerUzeTestBenchmark))) << error.toStdString();
            } else if (row.error != nullptr && row.error != noBenchmark) {
                EXPECT_TRUE(error.endsWith(AppText(aside[0]))) << error.toStdString();  // names the kept file
            }
        }
        if (row.live == F::Garbage && !aside.empty()) {
            EXPECT_EQ(kDerUzeTestGarbage, kelotest::ReadFileBytes(Path(aside[0])));  // set aside, never lost
        }
    }
}

// As a user who may not read the live file (as root, the start-up's thread
// gives up reading past file modes): the start-up stops at once and moves
// nothing.
TEST_F(DerUzeProcessTest, StartupStopsAtOnceOnALiveFileItMayNotRead) {
    // The file itself is sound, so the mode set below is the one thing that stops the start-up.
    // The benchmark is there to be copied, and must not be.
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 1);
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    ASSERT_EQ(0, ::chmod(Path(kDerUzeTestLive).c_str(), 0));
    QString error;
    uint64_t waited = 0;
    EXPECT_EQ(DerUzeProcess::StartupFailed, StartupOnSteppedClock(error, waited, true));
    ::chmod(Path(kDerUzeTestLive).c_str(), 0600);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Failed to open database, database unreadable: ")))
        << error.toStdString();
    EXPECT_NE(-1, error.indexOf(QString::fromLocal8Bit(std::strerror(EACCES)))) << error.toStdString();
    // Read after the mode has been put back, since an ordinary user could not open the file before
    // that.
    EXPECT_EQ(1, MarkerOf(kDerUzeTestLive));
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(DerUzeProcessTest, AReplacedLiveDatabaseLosesTheOldFilesCompanions) {
    // They would be played into the new file at its next open.
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 1);
    Put(kDerUzeTestStaged, DerUzeTestFile::Current, 2);
    // The content does not matter, as the test asks whether the files are gone and not whether
    // SQLite would accept them.
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("DerUze.db-wal"), "stale"));
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("DerUze.db-journal"), "stale"));
    QString error;
    ASSERT_TRUE(DerUzeProcess::Replace(error));
    EXPECT_FALSE(kelotest::FileExists(Path("DerUze.db-wal")));
    EXPECT_FALSE(kelotest::FileExists(Path("DerUze.db-journal")));
    EXPECT_EQ(2, MarkerOf(kDerUzeTestLive));
}

TEST_F(DerUzeProcessTest, EveryCopyOverTheLiveDatabaseDropsTheOldCompanions) {
    // The tool reports success without converting anything. UpdateDB still ends with the current
    // version, because the target handed to the tool starts as a copy of the benchmark.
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
        // Written anew for each row, as the previous one changed the live file and may have used
        // up the staged one. The live file is older because UpdateDB does nothing for one that is
        // not.
        Put(kDerUzeTestLive, DerUzeTestFile::Older, 1);
        Put(kDerUzeTestStaged, DerUzeTestFile::Current, 2);
        Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            ASSERT_TRUE(kelotest::WriteFileBytes(Path(std::string(kDerUzeTestLive) + suffix), "stale"));
        }
        QString error;
        ASSERT_TRUE(row.copy(error)) << error.toStdString();
        // The prefix also covers set-aside files, so the one name in the list shows that nothing
        // was moved aside either.
        EXPECT_EQ(std::vector<std::string>{kDerUzeTestLive}, FilesStartingWith("", kDerUzeTestLive));
        EXPECT_EQ(kCurrentVersion, VersionOf(kDerUzeTestLive));
    }
}

TEST_F(DerUzeProcessTest, ReplaceAndBenchmarkCopyReportTheirCopyFailures) {
    QString error;
    // With no staged file, Replace reports the same text as for any copy that fails.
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
    // A file that SQLite can open is not enough: without the version row it does not count as a
    // configuration database.
    Put("norow.db", DerUzeTestFile::NoVersionRow, 1);
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("notes.txt"), "plain text\n"));
    // The length is given because the literal contains zero bytes. Without it the string would end
    // after the first 8 of its 16 bytes.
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
        // The folder and the missing file have no content to compare, so the byte check covers the
        // regular files.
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
    // Equal bytes show a plain copy of the chosen file, not a conversion into a copy of the
    // benchmark.
    EXPECT_EQ(kelotest::ReadFileBytes(Path("chosen.db")), kelotest::ReadFileBytes(Path(kDerUzeTestStaged)));
    // The script writes its arguments to this file, so its absence means that the tool was not
    // started.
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
    // The script's $4 is the last of these, the staged path. Its UPDATE needs the table to exist
    // there already, so the staged file has to be a database before the tool runs; otherwise the
    // script ends with 9.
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
        // A string and not a plain pointer, since notValid is put together at run time from the
        // fixture's path.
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
        // The tool goes so that the row without one really has none, and the record of arguments
        // goes so that toolRan speaks for this row alone.
        std::filesystem::remove(Path("DerUzeApp"));
        std::filesystem::remove(ToolArgs());
        if (row.tool != nullptr) {
            WriteTool(row.tool);
        }
        QString error;
        EXPECT_FALSE(DerUzeProcess::Import(error, AppText(row.file)));
        EXPECT_EQ(row.error, error.toStdString());
        EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
        // The version checks come before the conversion: a newer database or a text file is turned
        // away without starting the tool, although the script would have reported success.
        EXPECT_EQ(row.toolRan, kelotest::FileExists(ToolArgs()));
    }
}

TEST_F(DerUzeProcessTest, AToolHangingPastItsTimeIsStoppedAndFails) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    Put("older.db", DerUzeTestFile::Older, 5);
    // exec leaves a single process, so stopping the tool stops the sleep as well and no child of a
    // shell lives on.
    WriteTool("exec sleep 20");
    qKelo7310::SetExternalProgramTimeout(300);

    // The tool's time runs on the program's clock: stepping it past the
    // timeout stops the tool without waiting for it.
    ZUL_Clock_SetManual(1700000000000LL);
    const uint64_t start = ZUL_GetTimeTick64();
    QString error;
    std::atomic<bool> done{false};
    // Starts as true, so the false expected below has to come from Import itself.
    bool imported = true;
    std::thread importer([&] {
        imported = DerUzeProcess::Import(error, AppText("older.db"));
        done = true;
    });
    // Three steps of 100 use up the limit of 300. The loop goes on until Import returns, since
    // file work before and after the run takes real time that cannot be predicted in steps.
    while (!done.load()) {
        ZUL_Clock_Advance(100);
        std::this_thread::yield();
    }
    importer.join();
    // Read on the stepped clock, before it follows the system again.
    EXPECT_GE(ZUL_GetTimeTick64(), start + 300);
    ZUL_Clock_UseReal();
    EXPECT_FALSE(imported);
    EXPECT_EQ("Failed to import database, error code: 0", error.toStdString());
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
}

TEST_F(DerUzeProcessTest, ImportMDBRestsOnlyOnTheToolsExitCode) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    // Import would refuse this file for want of a version. ImportMDB passes it to the tool
    // unchecked.
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("other client.mdb"), "not even sqlite"));

    WriteTool("exit 3");
    QString error;
    EXPECT_FALSE(DerUzeProcess::ImportMDB(error, AppText("other client.mdb")));
    EXPECT_EQ("Failed to import database, error code: 3", error.toStdString());
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));

    WriteTool("exit 1");
    EXPECT_TRUE(DerUzeProcess::ImportMDB(error, AppText("other client.mdb")));
    // The target is the third argument here, not the fourth as with -update, because there is no
    // level.
    const std::vector<std::string> expected = {"-fromvz", Path("other client.mdb"), Path(kDerUzeTestStaged)};
    EXPECT_EQ(expected, RecordedToolArgs());
    EXPECT_EQ(3, MarkerOf(kDerUzeTestStaged));  // a fresh copy of the benchmark for the tool to fill
}

TEST_F(DerUzeProcessTest, UpdateDBReplacesTheLiveDatabaseOnlyWithAConvertedOne) {
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    Put(kDerUzeTestLive, DerUzeTestFile::Older, 1);
    // Taken before the failing runs, each of which has to leave the live file with exactly these
    // bytes.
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
    // None of the failures changes the live file, so the older database written once at the top
    // serves all three rows and the successful run after them.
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
    // The live database is the source and the staged file the target. The result is copied over
    // the live one after it has passed its version check, and then the staged file is removed.
    const std::vector<std::string> expected = {"-update", "-level=1", Path(kDerUzeTestLive), Path(kDerUzeTestStaged)};
    EXPECT_EQ(expected, RecordedToolArgs());
    EXPECT_EQ(11, MarkerOf(kDerUzeTestLive));
    EXPECT_EQ(kCurrentVersion, VersionOf(kDerUzeTestLive));
    EXPECT_EQ(0600, ModeOf(kDerUzeTestLive));
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));

    // A live database that is not older is left alone, with no text.
    error = QStringLiteral("untouched");
    // The run above made the live database current. false therefore means a failure or that there
    // was nothing to do, and the text tells the two apart.
    EXPECT_FALSE(DerUzeProcess::UpdateDB(error));
    EXPECT_EQ("untouched", error.toStdString());
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
}

// A soft file-size limit for this process, as a full disk would impose on
// writes; the tool double lifts it for itself.
class DerUzeFileSizeLimit {
public:
    // Lowers the limit for the whole process, and programs started meanwhile inherit it. It should
    // be held for as short a time as possible, since writes to files by other threads are cut off
    // too.
    explicit DerUzeFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with EFBIG, an error the code under test can handle.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_saved;
        // The hard limit stays as it is, so the destructor and the tool's ulimit can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler. The other way round, a write between the two calls
    // could still end the process.
    ~DerUzeFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Holds both the soft and the hard limit, as setrlimit takes them together.
    struct rlimit m_saved;
    void (*m_oldHandler)(int);
};

TEST_F(DerUzeProcessTest, UpdateDBWhoseFinalCopyFailsKeepsTheLiveDatabase) {
    // Small files fit under the limit; the tool makes the converted file
    // grow beyond it, so only the final copy runs out of room.
    MakeSmallConfigDB(kDerUzeTestBenchmark, kCurrentVersion, 3);
    MakeSmallConfigDB(kDerUzeTestLive, kOlderVersion, 1);
    const std::string liveBefore = kelotest::ReadFileBytes(Path(kDerUzeTestLive));
    // The script inherits the lowered limit and lifts it first. Without that, sqlite3 could not
    // store the blob of 400000 bytes and the script would end with 9, so the conversion would fail
    // instead of the copy.
    WriteTool(
        "ulimit -f unlimited\n"
        "sqlite3 \"$4\" \"CREATE TABLE Big (b BLOB); INSERT INTO Big VALUES (zeroblob(400000));\" || exit 9\n"
        "exit 1");

    QString error;
    bool updated = true;
    {
        // 65536 bytes have to hold the benchmark copy that starts the conversion, while the
        // converted file of over 400000 cannot fit. The inner scope lifts the limit before the
        // checks below.
        DerUzeFileSizeLimit limit(64 * 1024);
        updated = DerUzeProcess::UpdateDB(error);
    }
    EXPECT_FALSE(updated);
    EXPECT_EQ("Failed to upgrade database, unable to copy database.", error.toStdString());
    EXPECT_FALSE(RecordedToolArgs().empty());  // the conversion ran; the final copy failed
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));
    EXPECT_FALSE(kelotest::FileExists(Path(kDerUzeTestStaged)));
    // No half-written copy may stay behind under a name that begins like the live file's.
    EXPECT_EQ(std::vector<std::string>{kDerUzeTestLive}, FilesStartingWith("", kDerUzeTestLive));
}

// Gives the repair tests a suite name of their own and takes the fixture over unchanged.
class DerUzeRepairTest : public DerUzeProcessTest {};

TEST_F(DerUzeRepairTest, RebuildsIntoTheRepairFileAndTheNextStartPutsItInPlace) {
    if (qKelo7310::FindSQLiteShell().isEmpty()) {
        GTEST_SKIP() << "no sqlite3 shell";
    }
    // 42 differs from the benchmark's 3, so finding it in the rebuilt file proves that the content
    // came from the live database.
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 42);
    Put(kDerUzeTestBenchmark, DerUzeTestFile::Current, 3);
    const std::string liveBefore = kelotest::ReadFileBytes(Path(kDerUzeTestLive));

    QString error;
    ASSERT_TRUE(DerUzeProcess::RepairDBDiskImage(error)) << error.toStdString();
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));  // not changed by the repair
    EXPECT_EQ(42, MarkerOf(DerUzeProcess::strRepairDBName));
    EXPECT_EQ(0600, ModeOf(DerUzeProcess::strRepairDBName));
    // The script is a working file of the repair and must not outlast it.
    EXPECT_FALSE(kelotest::FileExists(Path(DerUzeProcess::strRepairScript)));
    EXPECT_TRUE(DerUzeProcess::IsRepairedDBWaiting());

    // A second repair starts over from no rebuilt file.
    ASSERT_TRUE(DerUzeProcess::RepairDBDiskImage(error)) << error.toStdString();
    // The marker is still readable, so the file left by the first repair did not get in the way of
    // the second.
    EXPECT_EQ(42, MarkerOf(DerUzeProcess::strRepairDBName));

    EXPECT_EQ(DerUzeProcess::StartupReady, DerUzeProcess::PrepareOnStartup(error));
    EXPECT_EQ(42, MarkerOf(kDerUzeTestLive));
    EXPECT_EQ(0600, ModeOf(kDerUzeTestLive));
    EXPECT_FALSE(DerUzeProcess::IsRepairedDBWaiting());
    // The live file gives way to its rebuilt version but is kept under the damaged- name, with its
    // bytes unchanged.
    const std::vector<std::string> damaged = FilesStartingWith("", "DerUze.db.damaged-");
    ASSERT_EQ(1u, damaged.size());
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(damaged[0])));
}

TEST_F(DerUzeRepairTest, ARebuildThatLostTheVersionIsNeverOffered) {
    if (qKelo7310::FindSQLiteShell().isEmpty()) {
        GTEST_SKIP() << "no sqlite3 shell";
    }
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 42);
    // Hits the first leaf page of the table that holds the version row, so a rebuild can succeed
    // as such and still have no version.
    DamagePageOf(kDerUzeTestLive, "TCfg_SystemParam", 0);
    const std::string liveBefore = kelotest::ReadFileBytes(Path(kDerUzeTestLive));

    QString error;
    EXPECT_FALSE(DerUzeProcess::RepairDBDiskImage(error));
    EXPECT_EQ("Failed to repair database, the repaired database is NOT valid.", error.toStdString());
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));
    // The rejected rebuild has to be deleted, or the next start would find it waiting.
    EXPECT_FALSE(kelotest::FileExists(Path(DerUzeProcess::strRepairDBName)));
    EXPECT_FALSE(kelotest::FileExists(Path(DerUzeProcess::strRepairScript)));

    // A rebuilt file that fails its check at the next start is dropped and
    // the live database stays.
    ASSERT_TRUE(kelotest::WriteFileBytes(Path(DerUzeProcess::strRepairDBName), kDerUzeTestGarbage));
    // Removes the text of the failed repair, so that the emptiness checked below speaks for
    // ApplyRepairedDB alone.
    error.clear();
    // Gives true although nothing was put in place: dropping a bad rebuilt file is no reason to
    // stop the start-up.
    EXPECT_TRUE(DerUzeProcess::ApplyRepairedDB(error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(DerUzeProcess::IsRepairedDBWaiting());
    EXPECT_EQ(liveBefore, kelotest::ReadFileBytes(Path(kDerUzeTestLive)));
}

TEST_F(DerUzeRepairTest, WithoutTheShellNothingIsCreated) {
    Put(kDerUzeTestLive, DerUzeTestFile::Current, 42);
    HideShell();
    // An empty prefix matches all names, so comparing the two lists catches a new file of whatever
    // name as well as a lost one.
    const std::vector<std::string> before = FilesStartingWith("", "");

    QString error;
    EXPECT_FALSE(DerUzeProcess::RepairDBDiskImage(error));
    EXPECT_EQ("Requires the application to repair a database.", error.toStdString());
    EXPECT_EQ(before, FilesStartingWith("", ""));
}

}  // namespace
