#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "DBFixture.h"
#include "LocalTimeFields.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CSingleton.h"
#include "Zul.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CLocalLogMgr;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::tagALarmLog;
using Kelo7310::tagOperationLog;
using Kelo7310::tagSystemLog;

const unsigned kLogNone = 0xFFFFFFFFu;
const unsigned kLogUser = 1;

long LogTestLocal(int year, int month, int day, int hour, int minute, int second) {
    return static_cast<long>(kelotest::LocalTime(year, month, day, hour, minute, second));
}

std::vector<std::string> LogTestColumn(const std::string& sql) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute(sql, rs);
    std::vector<std::string> values;
    for (; !rs.m_bEOF; rs.Next()) {
        values.push_back(rs.GetString(0));
    }
    return values;
}

// A command whose statement fails, as a broken row or a full disk would.
class LogTestFailingCmd : public Kelo7310::CLocalLogCmd {
public:
    void Execute() override { CBaseProcess::Execute("INSERT INTO TLog_NoSuchTable VALUES (1);"); }
};

// The writer is not started unless a test starts it: passes are run
// directly, the clock stands still.
class LocalLogMgrTest : public kelotest::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        m_now = LogTestLocal(2026, 3, 10, 12, 0, 0);
        ZUL_Clock_SetManual(static_cast<uint64_t>(m_now) * 1000);
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
    }
    void TearDown() override {
        Mgr()->UninitLocalLogMgr();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        ZUL_Clock_UseReal();
        DBFixture::TearDown();
    }
    static CLocalLogMgr* Mgr() { return Kelo7310::CSingleton<CLocalLogMgr>::Instance(); }

    long m_now = 0;
};

int LogTestCountCommit(void* commits) {
    ++*static_cast<int*>(commits);
    return 0;  // let it commit
}

TEST_F(LocalLogMgrTest, LogsOfOneSecondAreWrittenInQueueOrderAndCut) {
    sqlite3* db = CBaseProcess::GetSQLite3Conn()->GetHandle();
    int commits = 0;
    sqlite3_commit_hook(db, LogTestCountCommit, &commits);
    Mgr()->AddSystemLog(m_now, tagSystemLog::UserLogin, "first", kLogUser);
    Mgr()->AddSystemLog(m_now, tagSystemLog::UserLogout, std::string(300, 'x'), kLogUser);
    Mgr()->AddSystemLog(m_now, tagSystemLog::Lock, "third", kLogUser);
    EXPECT_TRUE(LogTestColumn("SELECT Content FROM TLog_System").empty());  // nothing before the pass
    Mgr()->ExecuteCmd();
    sqlite3_commit_hook(db, nullptr, nullptr);
    EXPECT_EQ(1, commits) << "the second's logs go in one transaction";
    EXPECT_EQ((std::vector<std::string>{"first", std::string(256, 'x'), "third"}),
              LogTestColumn("SELECT Content FROM TLog_System ORDER BY LSH"));
}

TEST_F(LocalLogMgrTest, ALogQueuedJustBeforeShutDownIsWritten) {
    Mgr()->InitLocalLogMgr();
    Mgr()->AddOperationLog(3, kLogNone, kLogNone, m_now, tagOperationLog::LogType(201), "late", kLogUser, false,
                           kLogNone, false, kLogNone);
    Mgr()->UninitLocalLogMgr();
    EXPECT_EQ(std::vector<std::string>{"late"}, LogTestColumn("SELECT Content FROM TLog_Operation"));
}

TEST_F(LocalLogMgrTest, ACommentFindsOnlyAnAlarmQueuedBeforeIt) {
    const auto type = tagALarmLog::LogType(3);
    Mgr()->AddAlarmLog(1, 2, kLogNone, kLogNone, m_now, type, "motion", "ch 2", kLogUser);
    Mgr()->SetAlarmLogComment("seen", 1, 2, kLogNone, kLogNone, m_now, type, "ch 2", kLogUser);
    Mgr()->SetAlarmLogComment("too early", 1, 4, kLogNone, kLogNone, m_now, type, "ch 4", kLogUser);
    Mgr()->AddAlarmLog(1, 4, kLogNone, kLogNone, m_now, type, "motion", "ch 4", kLogUser);
    Mgr()->ExecuteCmd();
    EXPECT_EQ((std::vector<std::string>{"seen", ""}), LogTestColumn("SELECT Comment FROM TLog_Alarm ORDER BY LSH"));
}

TEST_F(LocalLogMgrTest, AFailingCommandIsDroppedAndTheRestIsWritten) {
    Mgr()->AddSystemLog(m_now, tagSystemLog::UserLogin, "before", kLogUser);
    Mgr()->AddLogCmd(new LogTestFailingCmd);
    Mgr()->AddSystemLog(m_now, tagSystemLog::UserLogin, "after", kLogUser);
    Mgr()->ExecuteCmd();
    EXPECT_EQ((std::vector<std::string>{"before", "after"}),
              LogTestColumn("SELECT Content FROM TLog_System ORDER BY LSH"));

    // The queue is free and the next batch is written, by the writer thread
    // as well.
    Mgr()->InitLocalLogMgr();
    Mgr()->AddSystemLog(m_now, tagSystemLog::UserLogout, "next", kLogUser);
    Mgr()->UninitLocalLogMgr();
    EXPECT_EQ(3u, LogTestColumn("SELECT Content FROM TLog_System").size());
}

TEST_F(LocalLogMgrTest, ExpiryKeepsTheDayRetentionDaysBackAtAnyTimeOfDay) {
    Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetLogRetentionTime(7);
    const long kept = LogTestLocal(2026, 3, 3, 0, 0, 0);
    const long gone = LogTestLocal(2026, 3, 2, 23, 59, 59);
    for (const long at : {LogTestLocal(2026, 3, 10, 0, 0, 1), LogTestLocal(2026, 3, 10, 12, 0, 0),
                          LogTestLocal(2026, 3, 10, 23, 59, 59)}) {
        SCOPED_TRACE(at);
        Mgr()->DeleteAll();
        ZUL_Clock_SetManual(static_cast<uint64_t>(at) * 1000);
        Mgr()->AddSystemLog(kept, tagSystemLog::UserLogin, "kept", kLogUser);
        Mgr()->AddSystemLog(gone, tagSystemLog::UserLogin, "gone", kLogUser);
        Mgr()->AddAlarmLog(1, kLogNone, kLogNone, kLogNone, gone, tagALarmLog::LogType(0), "gone", "", kLogUser);
        Mgr()->AddOperationLog(1, kLogNone, kLogNone, gone, tagOperationLog::LogType(201), "gone", kLogUser, false,
                               kLogNone, false, kLogNone);
        Mgr()->ExecuteCmd();
        CLocalLogMgr::ClearExpiredLog();
        EXPECT_EQ(std::vector<std::string>{"kept"}, LogTestColumn("SELECT Content FROM TLog_System"));
        EXPECT_TRUE(LogTestColumn("SELECT Content FROM TLog_Alarm").empty());
        EXPECT_TRUE(LogTestColumn("SELECT Content FROM TLog_Operation").empty());
    }
}

TEST_F(LocalLogMgrTest, OperationLogsOfAGroupComeBeforeThoseWithoutGroup) {
    const auto type = tagOperationLog::LogType(201);
    Mgr()->AddOperationLog(1, kLogNone, kLogNone, m_now, type, "no group 1", kLogUser, false, kLogNone, false,
                           kLogNone);
    Mgr()->AddOperationLog(1, 5, 50, m_now, type, "group 5", kLogUser, false, kLogNone, false, kLogNone);
    Mgr()->AddOperationLog(1, 6, 60, m_now, type, "group 6", kLogUser, false, kLogNone, false, kLogNone);
    Mgr()->AddOperationLog(1, kLogNone, kLogNone, m_now, type, "no group 2", kLogUser, false, kLogNone, false,
                           kLogNone);
    Mgr()->ExecuteCmd();
    std::vector<tagOperationLog> rows;
    Mgr()->FindOperationLogs(rows, tagOperationLog::LogCategories(-1), {kLogUser}, 5, kLogNone, m_now - 10, m_now + 10,
                             10000);
    std::vector<std::string> contents;
    for (const tagOperationLog& row : rows) {
        contents.push_back(row.Content);
    }
    EXPECT_EQ((std::vector<std::string>{"group 5", "no group 1", "no group 2"}), contents);
    Mgr()->FindOperationLogs(rows, tagOperationLog::LogCategories(-1), {kLogUser}, kLogNone, kLogNone, m_now - 10,
                             m_now + 10, 10000);
    EXPECT_EQ(4u, rows.size());
}

}  // namespace
