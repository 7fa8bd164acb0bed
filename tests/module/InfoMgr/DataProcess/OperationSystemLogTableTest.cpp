#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSystemLogDataProcess.h"
#include "Public/CError.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CError;
using Kelo7310::COperationLogDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CSystemLogDataProcess;
using Kelo7310::tagOperationLog;
using Kelo7310::tagSystemLog;

const unsigned kLogTestNone = 0xFFFFFFFFu;
const long kLogT0 = 1700000000;
const long kLogHour = 3600;

tagOperationLog::LogCategories LogTestCategory(int value) { return static_cast<tagOperationLog::LogCategories>(value); }

tagOperationLog LogTestOperation(const char* content, unsigned group, unsigned stream, int type, unsigned user,
                                 long time) {
    tagOperationLog rec;
    rec.GroupLSH = group;
    rec.StreamLSH = stream;
    rec.enumLogType = static_cast<tagOperationLog::LogType>(type);
    rec.CurrentUserLSH = user;
    rec.HappenTime = time;
    std::snprintf(rec.Content, sizeof(rec.Content), "%s", content);
    return rec;
}

template <class Record>
std::vector<std::string> LogTestContents(const std::vector<Record>& rows) {
    std::vector<std::string> names;
    for (const Record& row : rows) {
        names.push_back(row.Content);
    }
    std::sort(names.begin(), names.end());
    return names;
}

int LogTestCount(const char* table) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute(std::string("SELECT COUNT(*) FROM ") + table, rs);
    return rs.GetInt(0);
}

std::vector<unsigned> LogTestUsers(unsigned count) {
    std::vector<unsigned> users;
    for (unsigned i = 0; i < count; ++i) {
        users.push_back(1000 + i);
    }
    users.push_back(100);
    return users;
}

class OperationLogTableTest : public kelotest::DBFixture {
protected:
    void InsertSearchRows() {
        COperationLogDataProcess::InsertInto(LogTestOperation("p1", 2, 5, 300, 100, kLogT0));
        COperationLogDataProcess::InsertInto(LogTestOperation("p2", 2, 6, 200, 100, kLogT0 + kLogHour));
        COperationLogDataProcess::InsertInto(LogTestOperation("p3", 3, 5, 300, 100, kLogT0 + 2 * kLogHour));
        COperationLogDataProcess::InsertInto(
            LogTestOperation("n1", kLogTestNone, kLogTestNone, 300, 100, kLogT0 + kLogHour));
        COperationLogDataProcess::InsertInto(LogTestOperation("u", 2, 5, 300, 101, kLogT0));
        COperationLogDataProcess::InsertInto(
            LogTestOperation("d", kLogTestNone, kLogTestNone, 4, 100, kLogT0 + 3 * kLogHour));
    }
};

using SystemLogTableTest = kelotest::DBFixture;

TEST(OperationLogCategoryTest, CategoriesMapToTheirTypes) {
    struct Case {
        int category;
        std::size_t count;
        int first, last;
    };
    const std::vector<Case> cases = {
        {0, 35, 0, 34},      {1, 6, 100, 105},     {2, 7, 200, 206},    {3, 1, 300, 300},    {4, 2, 400, 401},
        {5, 1, 500, 500},    {6, 10, 600, 609},    {8, 7, 800, 806},    {9, 1, 900, 900},    {10, 2, 1000, 1001},
        {11, 4, 1100, 1103}, {12, 18, 1200, 1217}, {13, 1, 1300, 1300}, {14, 1, 1400, 1400}, {15, 9, 1500, 1508},
        {16, 2, 1600, 1601}, {17, 19, 1700, 1718}, {18, 1, 1800, 1800}, {19, 3, 1900, 1902}, {20, 1, 2000, 2000},
        {21, 8, 2100, 2107},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        const std::vector<int> types = COperationLogDataProcess::MappingOperatorLogType(LogTestCategory(c.category));
        ASSERT_EQ(c.count, types.size());
        EXPECT_EQ(c.first, types.front());
        EXPECT_EQ(c.last, types.back());
        EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
        EXPECT_EQ(static_cast<int>(c.count), c.last - c.first + 1);
    }
    EXPECT_TRUE(COperationLogDataProcess::MappingOperatorLogType(tagOperationLog::AllCategories).empty());
}

TEST_F(OperationLogTableTest, UnknownCategoryRaisesCError2BeforeAnyStatement) {
    // Any statement would now fail with CError 3.
    CBaseProcess::Execute("DROP TABLE TLog_Operation;");
    const std::string message =
        "\xCE\xB4\xD6\xAA\xB5\xC4\xB2\xD9\xD7\xF7\xC8\xD5\xD6\xBE\xB7\xD6\xC0\xE0\xC0\xE0\xD0\xCD";
    for (int category : {7, 22, -2}) {
        SCOPED_TRACE(category);
        std::vector<tagOperationLog> rows;
        try {
            COperationLogDataProcess::Select(rows, LogTestCategory(category), {100}, kLogTestNone, kLogTestNone, 0,
                                             kLogT0, 10000);
            ADD_FAILURE() << "no error";
        } catch (const CError& e) {
            EXPECT_EQ(2, e.GetFirstLevelCode());
            EXPECT_EQ(0, e.GetSecondLevelCode());
            EXPECT_EQ(message, e.GetMessage());
        }
        try {
            COperationLogDataProcess::SelectWithoutGroup(rows, LogTestCategory(category), {100}, 0, kLogT0, 10000);
            ADD_FAILURE() << "no error";
        } catch (const CError& e) {
            EXPECT_EQ(2, e.GetFirstLevelCode());
        }
    }
}

TEST_F(OperationLogTableTest, SelectFilters) {
    InsertSearchRows();
    const long end = kLogT0 + 3 * kLogHour;
    const std::vector<unsigned> users = {100, 101};
    struct Case {
        const char* name;
        int category;
        std::vector<unsigned> users;
        unsigned group, stream;
        long begin, end;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"everything", -1, users, kLogTestNone, kLogTestNone, kLogT0, end, {"d", "n1", "p1", "p2", "p3", "u"}},
        {"category 3 is type 300 alone", 3, users, kLogTestNone, kLogTestNone, kLogT0, end, {"n1", "p1", "p3", "u"}},
        {"category 0", 0, users, kLogTestNone, kLogTestNone, kLogT0, end, {"d"}},
        {"camera without group filters nothing",
         -1,
         users,
         kLogTestNone,
         5,
         kLogT0,
         end,
         {"d", "n1", "p1", "p2", "p3", "u"}},
        {"group only", -1, users, 2, kLogTestNone, kLogT0, end, {"p1", "p2", "u"}},
        {"group and camera", -1, users, 2, 5, kLogT0, end, {"p1", "u"}},
        {"one user", -1, {101}, kLogTestNone, kLogTestNone, kLogT0, end, {"u"}},
        {"no user", -1, {}, kLogTestNone, kLogTestNone, kLogT0, end, {}},
        {"both ends included",
         -1,
         users,
         kLogTestNone,
         kLogTestNone,
         kLogT0 + kLogHour,
         kLogT0 + 2 * kLogHour,
         {"n1", "p2", "p3"}},
        {"negative end", -1, users, kLogTestNone, kLogTestNone, kLogT0, -1, {}},
        {"negative begin", -1, users, kLogTestNone, kLogTestNone, -1, kLogT0, {"p1", "u"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tagOperationLog> rows(2);
        COperationLogDataProcess::Select(rows, LogTestCategory(c.category), c.users, c.group, c.stream, c.begin, c.end,
                                         10000);
        EXPECT_EQ(c.expected, LogTestContents(rows));
    }

    std::vector<tagOperationLog> rows;
    COperationLogDataProcess::Select(rows, tagOperationLog::AllCategories, users, kLogTestNone, kLogTestNone, kLogT0,
                                     end, 4);
    EXPECT_EQ(4u, rows.size());
}

TEST_F(OperationLogTableTest, SelectWithoutGroupNeverReturnsGroupedRows) {
    InsertSearchRows();
    const long end = kLogT0 + 3 * kLogHour;
    std::vector<tagOperationLog> rows(2);
    COperationLogDataProcess::SelectWithoutGroup(rows, tagOperationLog::AllCategories, {100, 101}, kLogT0, end, 10000);
    EXPECT_EQ((std::vector<std::string>{"d", "n1"}), LogTestContents(rows));
    COperationLogDataProcess::SelectWithoutGroup(rows, tagOperationLog::PTZ, {100, 101}, kLogT0, end, 10000);
    EXPECT_EQ((std::vector<std::string>{"n1"}), LogTestContents(rows));
    COperationLogDataProcess::SelectWithoutGroup(rows, tagOperationLog::AllCategories, {}, kLogT0, end, 10000);
    EXPECT_TRUE(rows.empty());
    COperationLogDataProcess::SelectWithoutGroup(rows, tagOperationLog::AllCategories, {100}, kLogT0, end, 1);
    EXPECT_EQ(1u, rows.size());
}

TEST_F(OperationLogTableTest, RowRoundTripAndDeletes) {
    tagOperationLog rec = LogTestOperation("", 2, 5, 1503, 100, kLogT0);
    const std::string content = "'" + std::string(254, 'x') + "'";
    std::snprintf(rec.Content, sizeof(rec.Content), "%s", content.c_str());
    rec.DeviceLSH = 7;
    rec.IsSnapshot = true;
    rec.SnapShotFileLSH = 11;
    rec.IsClip = false;
    COperationLogDataProcess::InsertInto(rec);
    // A flag stored as any non-zero number reads as set.
    CBaseProcess::Execute("UPDATE TLog_Operation SET IsClip = 5;");

    std::vector<tagOperationLog> rows;
    COperationLogDataProcess::Select(rows, tagOperationLog::EmapManage, {100}, 2, 5, kLogT0, kLogT0, 10);
    ASSERT_EQ(1u, rows.size());
    EXPECT_NE(kLogTestNone, rows[0].LSH);
    EXPECT_EQ(7u, rows[0].DeviceLSH);
    EXPECT_EQ(2u, rows[0].GroupLSH);
    EXPECT_EQ(5u, rows[0].StreamLSH);
    EXPECT_EQ(kLogT0, rows[0].HappenTime);
    EXPECT_EQ(tagOperationLog::AddHotSpot, rows[0].enumLogType);
    EXPECT_EQ(content, rows[0].Content);
    EXPECT_EQ(100u, rows[0].CurrentUserLSH);
    EXPECT_TRUE(rows[0].IsSnapshot);
    EXPECT_EQ(11u, rows[0].SnapShotFileLSH);
    EXPECT_TRUE(rows[0].IsClip);
    EXPECT_EQ(kLogTestNone, rows[0].ClipFileLSH);

    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT IsSnapshot FROM TLog_Operation", rs);
    EXPECT_EQ(1, rs.GetInt(0));

    COperationLogDataProcess::InsertInto(LogTestOperation("later", 2, 5, 1503, 100, kLogT0 + kLogHour));
    COperationLogDataProcess::DeleteBefor(-1);
    EXPECT_EQ(2, LogTestCount("TLog_Operation"));
    COperationLogDataProcess::DeleteBefor(kLogT0 + kLogHour);
    EXPECT_EQ(1, LogTestCount("TLog_Operation"));
    COperationLogDataProcess::DeleteAll();
    EXPECT_EQ(0, LogTestCount("TLog_Operation"));
}

TEST_F(SystemLogTableTest, SelectFiltersWithoutRowLimit) {
    const struct {
        tagSystemLog::LogType type;
        unsigned user;
        long time;
        const char* content;
    } rows[] = {
        {tagSystemLog::UserLogin, 100, kLogT0, "login"},
        {tagSystemLog::UserLogout, 100, kLogT0 + kLogHour, "logout"},
        {tagSystemLog::Lock, 100, kLogT0 + 2 * kLogHour, "it's locked"},
        {tagSystemLog::UnLock, 100, kLogT0 + 3 * kLogHour, "unlock"},
        {tagSystemLog::UserLogin, 101, kLogT0 + 3 * kLogHour, "other"},
    };
    for (const auto& row : rows) {
        tagSystemLog rec;
        rec.enumLogType = row.type;
        rec.CurrentUserLSH = row.user;
        rec.HappenTime = row.time;
        std::snprintf(rec.Content, sizeof(rec.Content), "%s", row.content);
        CSystemLogDataProcess::InsertInto(rec);
    }
    const long end = kLogT0 + 3 * kLogHour;
    struct Case {
        const char* name;
        tagSystemLog::LogType type;
        std::vector<unsigned> users;
        long begin, end;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"any type", tagSystemLog::AllSystemLog, {100}, kLogT0, end, {"it's locked", "login", "logout", "unlock"}},
        {"one type", tagSystemLog::Lock, {100, 101}, kLogT0, end, {"it's locked"}},
        {"users", tagSystemLog::UserLogin, {100, 101}, kLogT0, end, {"login", "other"}},
        {"no user", tagSystemLog::AllSystemLog, {}, kLogT0, end, {}},
        {"range",
         tagSystemLog::AllSystemLog,
         {100},
         kLogT0 + kLogHour,
         kLogT0 + 2 * kLogHour,
         {"it's locked", "logout"}},
        {"negative end", tagSystemLog::AllSystemLog, {100}, kLogT0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tagSystemLog> found(1);
        CSystemLogDataProcess::Select(found, c.type, c.users, c.begin, c.end);
        EXPECT_EQ(c.expected, LogTestContents(found));
    }

    std::vector<tagSystemLog> found;
    CSystemLogDataProcess::Select(found, tagSystemLog::Lock, {100}, kLogT0, end);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(kLogT0 + 2 * kLogHour, found[0].HappenTime);
    EXPECT_EQ(100u, found[0].CurrentUserLSH);
    EXPECT_NE(kLogTestNone, found[0].LSH);

    // More rows than the other searches' limit of 10000 all come back.
    CBaseProcess::Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10500) "
        "INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH) "
        "SELECT '2000-01-01 00:00:00', 0, 'bulk', 200 FROM n;");
    CSystemLogDataProcess::Select(found, tagSystemLog::AllSystemLog, {200}, 0, end);
    EXPECT_EQ(10500u, found.size());

    CSystemLogDataProcess::DeleteBefor(-1);
    EXPECT_EQ(10505, LogTestCount("TLog_System"));
    CSystemLogDataProcess::DeleteBefor(kLogT0);
    EXPECT_EQ(5, LogTestCount("TLog_System"));
    CSystemLogDataProcess::DeleteAll();
    EXPECT_EQ(0, LogTestCount("TLog_System"));
}

// User keys compare with their unsigned value: a list entry "none" finds no
// row stored with -1, in both operation searches and the system log search.
TEST_F(OperationLogTableTest, UserNoneFindsNoRowStoredWithMinusOne) {
    InsertSearchRows();
    COperationLogDataProcess::InsertInto(LogTestOperation("grouped", 2, 5, 300, kLogTestNone, kLogT0));
    COperationLogDataProcess::InsertInto(
        LogTestOperation("ungrouped", kLogTestNone, kLogTestNone, 300, kLogTestNone, kLogT0));
    tagSystemLog login;
    login.HappenTime = kLogT0;
    login.CurrentUserLSH = kLogTestNone;
    std::snprintf(login.Content, sizeof(login.Content), "%s", "login");
    CSystemLogDataProcess::InsertInto(login);
    const long end = kLogT0 + 3 * kLogHour;
    const std::vector<unsigned> none = {kLogTestNone};

    std::vector<tagOperationLog> rows;
    COperationLogDataProcess::Select(rows, tagOperationLog::AllCategories, none, kLogTestNone, kLogTestNone, kLogT0,
                                     end, 10000);
    EXPECT_TRUE(rows.empty());
    COperationLogDataProcess::Select(rows, tagOperationLog::AllCategories, none, 2, 5, kLogT0, end, 10000);
    EXPECT_TRUE(rows.empty());
    COperationLogDataProcess::SelectWithoutGroup(rows, tagOperationLog::AllCategories, none, kLogT0, end, 10000);
    EXPECT_TRUE(rows.empty());
    COperationLogDataProcess::SelectWithoutGroup(rows, tagOperationLog::AllCategories, {101, kLogTestNone}, kLogT0, end,
                                                 10000);
    EXPECT_TRUE(rows.empty()) << "user 101 has only a grouped row";
    COperationLogDataProcess::Select(rows, tagOperationLog::AllCategories, {101, kLogTestNone}, 2, 5, kLogT0, end,
                                     10000);
    EXPECT_EQ(std::vector<std::string>{"u"}, LogTestContents(rows));

    std::vector<tagSystemLog> events;
    CSystemLogDataProcess::Select(events, tagSystemLog::AllSystemLog, none, kLogT0, end);
    EXPECT_TRUE(events.empty());
}

TEST_F(OperationLogTableTest, SearchesOverThousandsOfUsers) {
    InsertSearchRows();
    tagSystemLog login;
    login.CurrentUserLSH = 100;
    login.HappenTime = kLogT0;
    CSystemLogDataProcess::InsertInto(login);
    const std::vector<unsigned> users = LogTestUsers(1500);

    std::vector<tagOperationLog> operations;
    COperationLogDataProcess::Select(operations, tagOperationLog::PTZ, users, 2, kLogTestNone, kLogT0,
                                     kLogT0 + 3 * kLogHour, 10000);
    EXPECT_EQ((std::vector<std::string>{"p1"}), LogTestContents(operations));
    COperationLogDataProcess::SelectWithoutGroup(operations, tagOperationLog::AllCategories, users, kLogT0,
                                                 kLogT0 + 3 * kLogHour, 10000);
    EXPECT_EQ((std::vector<std::string>{"d", "n1"}), LogTestContents(operations));
    std::vector<tagSystemLog> events;
    CSystemLogDataProcess::Select(events, tagSystemLog::AllSystemLog, users, kLogT0, kLogT0);
    EXPECT_EQ(1u, events.size());
}

}  // namespace
