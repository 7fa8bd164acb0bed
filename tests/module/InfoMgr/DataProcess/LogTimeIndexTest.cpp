#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDBApp.h"
#include "InfoMgr/DataProcess/CDerUzeParser.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace {

using Kelo7310::CSQLite3Conn;
using Kelo7310::CSQLite3Recordset;

// Name and statement of every index, by name.
std::vector<std::string> LogIndexes(CSQLite3Conn& conn) {
    std::vector<std::string> indexes;
    CSQLite3Recordset rs;
    conn.Execute("SELECT name || ': ' || sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name",
                 rs);
    for (; !rs.m_bEOF; rs.Next()) {
        indexes.push_back(rs.GetString(0));
    }
    return indexes;
}

const std::vector<std::string>& ShippedLogIndexes() {
    static const std::vector<std::string> indexes = {
        "IX_TLog_Alarm_HappenTime: CREATE INDEX IX_TLog_Alarm_HappenTime ON TLog_Alarm (HappenTime)",
        "IX_TLog_Operation_HappenTime: CREATE INDEX IX_TLog_Operation_HappenTime ON TLog_Operation (HappenTime)",
        "IX_TLog_System_HappenTime: CREATE INDEX IX_TLog_System_HappenTime ON TLog_System (HappenTime)",
    };
    return indexes;
}

class LogTimeIndexTest : public kelotest::DBFixture {};

TEST_F(LogTimeIndexTest, TheShippedSchemaHasThem) {
    EXPECT_EQ(ShippedLogIndexes(), LogIndexes(*Kelo7310::CBaseProcess::GetSQLite3Conn()));
}

TEST_F(LogTimeIndexTest, AnOlderDatabaseGetsThemWhenOpenedAndStaysValid) {
    const std::string path = Database().DBPath();
    std::vector<std::string> tablesBefore;
    Kelo7310::CBaseProcess::ResetSharedConnections();
    {
        CSQLite3Conn old;
        old.Open(path);
        old.Execute(
            "DROP INDEX IX_TLog_Alarm_HappenTime; DROP INDEX IX_TLog_Operation_HappenTime; "
            "DROP INDEX IX_TLog_System_HappenTime;");
        ASSERT_TRUE(LogIndexes(old).empty());
        Kelo7310::CDBApp().GetTableNames(tablesBefore, old);
        ASSERT_TRUE(old.Close());
    }
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Kelo7310::CBaseProcess::ResetSharedConnections();
        CSQLite3Conn& shared = *Kelo7310::CBaseProcess::GetSQLite3Conn();
        EXPECT_EQ(ShippedLogIndexes(), LogIndexes(shared));
    }
    Kelo7310::CBaseProcess::ResetSharedConnections();

    CSQLite3Conn conn;
    conn.Open(path);
    CSQLite3Recordset check;
    conn.Execute("PRAGMA integrity_check", check);
    EXPECT_EQ("ok", check.GetString(0));
    check.Detach();
    EXPECT_TRUE(Kelo7310::CDerUzeParser::GetVersion(conn).IsValid());
    std::vector<std::string> tablesAfter;
    Kelo7310::CDBApp().GetTableNames(tablesAfter, conn);
    EXPECT_EQ(tablesBefore, tablesAfter) << "no table added or changed";
    EXPECT_EQ(100020000, Kelo7310::CDBApp().GetDBVersion(conn));
    conn.Close();
}

TEST_F(LogTimeIndexTest, ADatabaseWithoutLogTablesStillOpens) {
    Kelo7310::CBaseProcess::ResetSharedConnections();
    {
        CSQLite3Conn conn;
        conn.Open(Database().DBPath());
        conn.Execute("DROP TABLE TLog_Alarm;");
        conn.Close();
    }
    Kelo7310::CBaseProcess::ResetSharedConnections();
    EXPECT_TRUE(Kelo7310::CBaseProcess::IsConnectDB());
    std::vector<std::string> expected(ShippedLogIndexes().begin() + 1, ShippedLogIndexes().end());
    EXPECT_EQ(expected, LogIndexes(*Kelo7310::CBaseProcess::GetSQLite3Conn()));
}

}  // namespace
