/*
 * Runs statements through the shared database connection and checks errors, generated keys,
 * transactions and locking between threads. A failed statement has two outcomes: a registered
 * receiver takes the error and Execute returns false, or nobody takes it and CError is thrown, so
 * the presence of a receiver decides which form a test expects. Results are mostly read back with
 * a separate query instead of being taken from the return value. The threaded tests fix the order
 * of events through promises and the counters of the statement lock, not by sleeping.
 */
#include <atomic>
#include <cstdio>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <pthread.h>
#include <sqlite3.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CChannelDataProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "Public/CError.h"
#include "Public/CErrorImpl.h"
#include "Public/CErrorImplMgr.h"
#include "Public/KeloUtility.h"
#include "Log/logmodule.h"
#include "Public/StringResource.h"
#include "TestDir.h"
#include "Zul.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CDBTransaction;
using Kelo7310::CError;
using Kelo7310::CSQLite3Recordset;

// Takes every error while registered, as the application object does.
class BaseProcessReceiver : public Kelo7310::CErrorImpl {
public:
    // The manager is a singleton that outlives this object, while a receiver is a local of one
    // test. The destructor therefore has to take it out again; left registered, it would go on
    // swallowing the errors that other tests expect to be thrown.
    BaseProcessReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this); }
    ~BaseProcessReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this); }
    // Returning true marks the error as taken, which is what turns a throw into a false result of
    // Execute. Only the codes of the last error are kept, so a test that causes several checks
    // them in between.
    bool Receive(const CError* error) override {
        firstLevel = error->GetFirstLevelCode();
        secondLevel = error->GetSecondLevelCode();
        ++count;
        return true;
    }
    int firstLevel = 0;
    int secondLevel = 0;
    int count = 0;
};

// Gives -1 when there is no row at all, which cannot be confused with a count of 0: SELECT
// COUNT(*) yields one row even for an empty table.
int BaseProcessCount(const std::string& sql) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute(sql, rs);
    return rs.m_bEOF ? -1 : rs.GetInt(0);
}

using BaseProcessTest = kelotest::DBFixture;

TEST_F(BaseProcessTest, FailedStatementThrowsCErrorWithoutReceiver) {
    try {
        CBaseProcess::Execute("INSERT INTO NoSuchTable VALUES (1)");
        FAIL() << "no error";
    } catch (const CError& e) {
        EXPECT_EQ(e.GetFirstLevelCode(), 3);
        // SQLite reports an unknown table with its general error code, so only the message can
        // show which table was meant.
        EXPECT_EQ(e.GetSecondLevelCode(), SQLITE_ERROR);
        EXPECT_NE(e.GetMessage().find("NoSuchTable"), std::string::npos);
    }
    CSQLite3Recordset rs;
    EXPECT_THROW(CBaseProcess::Execute("SELEKT", rs), CError);
    EXPECT_FALSE(rs.IsAttached());
}

TEST_F(BaseProcessTest, ReceiverTakesTheErrorAndExecuteReturnsFalse) {
    BaseProcessReceiver receiver;
    CSQLite3Recordset rs;
    EXPECT_FALSE(CBaseProcess::Execute("SELEKT 1", rs));
    EXPECT_TRUE(rs.m_bEOF);
    EXPECT_EQ(receiver.count, 1);
    EXPECT_EQ(receiver.firstLevel, 3);
    EXPECT_EQ(receiver.secondLevel, SQLITE_ERROR);

    CBaseProcess::Execute("CREATE TABLE U (K INTEGER UNIQUE)");
    EXPECT_TRUE(CBaseProcess::Execute("INSERT INTO U VALUES (?)", {7}));
    EXPECT_FALSE(CBaseProcess::Execute("INSERT INTO U VALUES (?)", {7}));
    // This is an extended result code, 19 | (8 << 8) = 2067. A connection that handed out primary
    // codes only would give 19, SQLITE_CONSTRAINT, and the kind of constraint would be lost.
    EXPECT_EQ(receiver.secondLevel, SQLITE_CONSTRAINT_UNIQUE);

    // An insert whose error was taken hands out no key, least of all another
    // row's.
    Kelo7310::tagChannelData existing;
    // A successful insert comes first so that SQLite's last insert rowid on this connection is a
    // real key. If the refused insert below read that value regardless, it would show up as
    // existing.LSH.
    Kelo7310::CChannelDataProcess::InsertInto(existing);
    ASSERT_GT(existing.LSH, 0);
    CBaseProcess::Execute("CREATE TRIGGER Refuse BEFORE INSERT ON TInfo_Channel BEGIN SELECT RAISE(ABORT, 'no'); END");
    Kelo7310::tagChannelData refused;
    // A recognisable value that must survive the call. The receiver is still registered, so
    // InsertInto returns normally after the trigger's abort and the record can be examined.
    refused.LSH = 12345;
    Kelo7310::CChannelDataProcess::InsertInto(refused);
    EXPECT_EQ(refused.LSH, 12345);
}

TEST(BaseProcessOpenTest, FailedOpenThrowsOnceThenStatementsReturnFalse) {
    kelotest::TestDir dir;
    const std::string oldAppPath = Kelo7310::g_struStrResource.strAppPath;
    // A connection still open from an earlier test would be used again, and the open in the
    // missing folder would never be tried. This is also why the test does without the database
    // fixture.
    CBaseProcess::ResetSharedConnections();
    // A folder that does not exist: the file cannot be created.
    Kelo7310::g_struStrResource.strAppPath = dir.File("missing/");
    try {
        CBaseProcess::GetSQLite3Conn();
        ADD_FAILURE() << "no error";
    } catch (const CError& e) {
        EXPECT_EQ(e.GetFirstLevelCode(), 3);
        EXPECT_EQ(e.GetSecondLevelCode(), SQLITE_CANTOPEN);
    }
    EXPECT_FALSE(CBaseProcess::IsConnectDB());
    CSQLite3Recordset rs;
    // The same kind of text throws in the first test, where no receiver is registered either. Here
    // the failed open has already been reported, so statements just return false and the syntax is
    // never judged.
    EXPECT_FALSE(CBaseProcess::Execute("SELEKT nonsense"));
    EXPECT_FALSE(CBaseProcess::Execute("SELECT 1", rs));
    EXPECT_TRUE(rs.m_bEOF);
    // Forgets the failed open before the old folder is put back, so that the next user of the
    // shared connection opens it afresh.
    CBaseProcess::ResetSharedConnections();
    Kelo7310::g_struStrResource.strAppPath = oldAppPath;
}

TEST_F(BaseProcessTest, DatabaseLivesInTheApplicationFolder) {
    EXPECT_EQ(CBaseProcess::GetDBFolder(), Database().Folder());
    EXPECT_TRUE(CBaseProcess::IsConnectDB());
    // Without the application folder text the executable's folder is used.
    Kelo7310::g_struStrResource.strAppPath.clear();
    EXPECT_EQ(CBaseProcess::GetDBFolder(), Database().Folder());
}

TEST_F(BaseProcessTest, ConcurrentInsertsEachGetTheirOwnKey) {
    const int threads = 8;
    const int perThread = 25;
    std::vector<std::future<std::vector<std::pair<int, std::string>>>> results;
    for (int t = 0; t < threads; ++t) {
        // The loop variable t is captured by value because the loop changes it while the threads
        // run. The insert and the reading of its key have to be one step: if another thread's
        // insert came between them, rec.LSH would be the key of that other row.
        results.push_back(std::async(std::launch::async, [t] {
            std::vector<std::pair<int, std::string>> mine;
            for (int i = 0; i < perThread; ++i) {
                Kelo7310::tagChannelData rec;
                // Thread 3 names its eighth row "t3-7". Each name occurs once, so reading a row
                // back by its key shows whether the key really belongs to the record it was given
                // to.
                const std::string name = "t" + std::to_string(t) + "-" + std::to_string(i);
                std::snprintf(rec.Name, sizeof(rec.Name), "%s", name.c_str());
                rec.DeviceLSH = t;
                Kelo7310::CChannelDataProcess::InsertInto(rec);
                mine.emplace_back(rec.LSH, name);
            }
            return mine;
        }));
    }
    std::set<int> keys;
    for (auto& result : results) {
        for (const auto& entry : result.get()) {
            Kelo7310::tagChannelData back;
            ASSERT_TRUE(Kelo7310::CChannelDataProcess::SelectByLSH(back, static_cast<unsigned int>(entry.first)));
            EXPECT_EQ(back.Name, entry.second) << "key " << entry.first << " names another thread's row";
            keys.insert(entry.first);
        }
    }
    // 8 threads with 25 rows each must give 200 different keys; a key handed out twice would
    // collapse in the set and make it smaller.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(threads * perThread));
}

TEST_F(BaseProcessTest, DeletedHighestKeyIsNotReused) {
    Kelo7310::tagChannelData first;
    Kelo7310::tagChannelData second;
    Kelo7310::CChannelDataProcess::InsertInto(first);
    Kelo7310::CChannelDataProcess::InsertInto(second);
    // Makes sure that the row deleted next holds the highest key. A plain INTEGER PRIMARY KEY
    // takes the highest existing key plus one, so it would give the deleted key to the third row.
    ASSERT_GT(second.LSH, first.LSH);
    Kelo7310::CChannelDataProcess::DeleteByLSH(static_cast<unsigned int>(second.LSH));
    Kelo7310::tagChannelData third;
    Kelo7310::CChannelDataProcess::InsertInto(third);
    EXPECT_GT(third.LSH, second.LSH);
}

TEST_F(BaseProcessTest, TransactionCommitsOrRollsBack) {
    {
        CDBTransaction transaction;
        EXPECT_TRUE(transaction.IsBegun());
        CBaseProcess::Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (1)");
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(BaseProcessCount("SELECT COUNT(*) FROM TInfo_TVWall"), 1);

    // Leaving the scope without Commit (an exception on the way) rolls back.
    try {
        CDBTransaction transaction;
        CBaseProcess::Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (2)");
        throw std::runtime_error("abandon");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(BaseProcessCount("SELECT COUNT(*) FROM TInfo_TVWall"), 1);

    // An inner guard joins the outer one; when it gives up, everything goes.
    {
        CDBTransaction outer;
        CBaseProcess::Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (3)");
        {
            CDBTransaction inner;
            CBaseProcess::Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (4)");
        }
        // The inner guard was destroyed without Commit, so the outer Commit has to refuse, and
        // rows 3 and 4 both vanish. The count stays at 1.
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(BaseProcessCount("SELECT COUNT(*) FROM TInfo_TVWall"), 1);

    {
        CDBTransaction outer;
        {
            CDBTransaction inner;
            CBaseProcess::Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (5)");
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    // Row 5 joins row 1; the rows with 2, 3 and 4 were all rolled back.
    EXPECT_EQ(BaseProcessCount("SELECT COUNT(*) FROM TInfo_TVWall"), 2);
}

TEST_F(BaseProcessTest, FailedCommitRollsBackAndReportsIt) {
    CBaseProcess::Execute(
        "CREATE TABLE Parent (Id INTEGER PRIMARY KEY);"
        "CREATE TABLE Child (P INTEGER REFERENCES Parent(Id) DEFERRABLE INITIALLY DEFERRED);"
        "PRAGMA foreign_keys = ON;");
    {
        CDBTransaction transaction;
        CBaseProcess::Execute("INSERT INTO Child VALUES (42)");
        EXPECT_FALSE(transaction.Commit()) << "the deferred constraint fails the commit";
    }
    EXPECT_EQ(BaseProcessCount("SELECT COUNT(*) FROM Child"), 0);
    // The connection is back in autocommit mode.
    EXPECT_NE(sqlite3_get_autocommit(CBaseProcess::GetSQLite3Conn()->GetHandle()), 0);
}

TEST_F(BaseProcessTest, OtherThreadsWaitForAnOpenTransaction) {
    std::atomic<bool> otherDone{false};
    // Declared outside the block because its result is fetched only after the guard is gone.
    // Waiting for the other thread while this one still held the lock would never end.
    std::future<void> other;
    {
        CDBTransaction transaction;
        CBaseProcess::Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (1)");
        other = std::async(std::launch::async, [&] {
            CBaseProcess::Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (2)");
            otherDone = true;
        });
        // Ends when the other thread queues for the lock, or when its insert has gone through.
        // Without the second condition a lock that failed to hold it back would leave this loop
        // spinning instead of failing the check below.
        while (CDBTransaction::StatementLock().Waiting() == 0 && !otherDone) {
            std::this_thread::yield();
        }
        EXPECT_FALSE(otherDone) << "another thread's row ran inside this transaction";
        transaction.Rollback();
    }
    other.get();
    // Only this thread's row went with the rollback.
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT CurOutputCfg FROM TInfo_TVWall", rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(rs.GetInt(0), 2);
    rs.Next();
    EXPECT_TRUE(rs.m_bEOF);
}

// A statement kept waiting by a transaction says, once it has waited a few
// seconds on the program's clock, which thread holds the lock; it goes on as
// soon as the lock is free.
TEST_F(BaseProcessTest, LongWaitForTheTransactionLockNamesTheHolder) {
    // Stops the program's clock at the present time so that seconds can pass by a call. The
    // destructor returns to the real clock on every way out of the block, a failed assertion
    // included.
    struct ClockHeldStill {
        ClockHeldStill() { ZUL_Clock_SetManual(ZUL_GetWallTime()); }
        ~ClockHeldStill() { ZUL_Clock_UseReal(); }
    };
    const uint64_t reportAfter = CDBTransaction::CStatementLock::kReportAfterMs;
    const struct {
        const char* name;
        bool holderIsGuiThread;
        const char* expected;
    } cases[] = {
        {"a worker holds it", false, "held for 5000 ms by thread "},
        {"the GUI thread holds it", true, ", the GUI thread"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kelotest::TestDir logDir;
        StartLogService();
        ASSERT_EQ(EnableTarget(LOG_TO_FILE, logDir.Path().c_str(), 0, 0), 0);
        CDBTransaction::CStatementLock& lock = CDBTransaction::StatementLock();
        // The lock is shared by both cases and its counter keeps growing, so the test watches for
        // a change from this value and not for a fixed number.
        const int longWaits = lock.LongWaits();
        {
            ClockHeldStill clock;
            std::promise<void> opened;
            std::promise<void> release;
            std::thread holder;
            std::unique_ptr<CDBTransaction> transaction;
            if (c.holderIsGuiThread) {
                transaction.reset(new CDBTransaction());
            } else {
                holder = std::thread([&] {
                    pthread_setname_np(pthread_self(), "txn-holder");
                    CDBTransaction held;
                    opened.set_value();
                    release.get_future().wait();
                    held.Commit();
                });
                // The holder sets this promise only after its guard is built. Starting the other
                // statement earlier could let it take the lock first, and then nothing would wait.
                opened.get_future().wait();
            }
            auto other = std::async(std::launch::async, [] {
                return CBaseProcess::Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (3)");
            });
            // The statement must already be waiting when the clock moves. If it began to wait
            // after the advance, its waiting time would be counted from the later moment and the
            // report would not come due.
            while (lock.Waiting() == 0) {
                std::this_thread::yield();
            }
            ZUL_Clock_Advance(reportAfter);
            // Keeps the lock held until the long wait has been reported; released earlier, the
            // statement could go on without a report.
            while (lock.LongWaits() == longWaits) {
                std::this_thread::yield();
            }
            if (transaction) {
                transaction->Commit();
                transaction.reset();
            } else {
                release.set_value();
                holder.join();
            }
            // Fetched while the clock is still held, so the waiting statement finishes with
            // exactly 5000 ms on it, the figure the log is searched for.
            EXPECT_TRUE(other.get());
        }
        DisableTarget(LOG_TO_FILE);  // the lines queued so far are in the file

        const std::string log = kelotest::ReadFileBytes(logDir.File("ClientLog_1_W.log"));
        EXPECT_NE(log.find("a statement has waited 5000 ms for the database lock"), std::string::npos) << log;
        EXPECT_NE(log.find(c.expected), std::string::npos) << log;
        // Compares two truth values: the thread name must appear when the worker holds the lock
        // and must be absent when the GUI thread does.
        EXPECT_EQ(log.find("(txn-holder)") != std::string::npos, !c.holderIsGuiThread) << log;
        EXPECT_NE(log.find("got the database lock after 5000 ms"), std::string::npos) << log;
    }
}

}  // namespace
