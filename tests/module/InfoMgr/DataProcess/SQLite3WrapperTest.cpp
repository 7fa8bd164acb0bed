#include "FixedTimeZone.h"
#include "LocalTimeFields.h"
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "TestDir.h"

namespace {

using Kelo7310::CSQLite3Conn;
using Kelo7310::CSQlite3Error;
using Kelo7310::CSQLite3Recordset;

// A connection on a fresh file with one small table of every storage class.
class SQLite3WrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn.Open(dir.File("wrapper.db"));
        conn.Execute(
            "CREATE TABLE T (Id INTEGER, Name TEXT, Big INTEGER, Ratio REAL, Stamp TEXT, Clock TEXT);"
            "INSERT INTO T VALUES (1, 'one', 5368709120, 1.5, '2021-03-04 05:06:07', '08:30:00');"
            "INSERT INTO T VALUES (2, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO T VALUES (3, 'three', 0, 0, '2021-3-4 5:06:07', '8:30:00');"
            "INSERT INTO T VALUES (4, 'four', 0, 0, '0000-00-00 00:00:00', '00:00:00');");
    }

    kelotest::TestDir dir;
    CSQLite3Conn conn;
};

TEST_F(SQLite3WrapperTest, FirstRowIsCurrentAfterExecuteAndRowsEndWithEOF) {
    CSQLite3Recordset rs;
    ASSERT_TRUE(conn.Execute("SELECT Id FROM T ORDER BY Id", rs));
    std::vector<int> ids;
    for (; !rs.m_bEOF; rs.Next()) {
        ids.push_back(rs.GetInt(0));
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(rs.Next()) << "the rows stay ended";
    EXPECT_TRUE(rs.m_bEOF);

    // First() runs the query again from its first row.
    EXPECT_TRUE(rs.First());
    EXPECT_EQ(rs.GetInt(0), 1);

    CSQLite3Recordset none;
    ASSERT_TRUE(conn.Execute("SELECT Id FROM T WHERE Id > 100", none));
    EXPECT_TRUE(none.IsAttached());
    EXPECT_TRUE(none.m_bEOF);
}

TEST_F(SQLite3WrapperTest, NullValuesReadAsEmptyTextAndZero) {
    CSQLite3Recordset rs;
    ASSERT_TRUE(conn.Execute("SELECT * FROM T WHERE Id = 2", rs));
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(rs.GetFieldType(1), SQLITE_NULL);
    EXPECT_EQ(rs.GetString(1), "");
    EXPECT_EQ(rs.GetInt(2), 0);
    EXPECT_EQ(rs.GetInt64("Big"), 0);
    EXPECT_EQ(rs.GetDouble(3), 0.0);
    EXPECT_EQ(rs.GetDateTime(4), 0);
    EXPECT_EQ(rs.GetTime("Clock"), 0);
}

TEST_F(SQLite3WrapperTest, ValuesByIndexAndByName) {
    CSQLite3Recordset rs;
    ASSERT_TRUE(conn.Execute("SELECT * FROM T WHERE Id = 1", rs));
    EXPECT_EQ(rs.GetString("Name"), "one");
    EXPECT_EQ(rs.GetInt64(2), 5368709120LL);
    EXPECT_DOUBLE_EQ(rs.GetDouble("Ratio"), 1.5);
    EXPECT_EQ(rs.GetFieldType(0), SQLITE_INTEGER);
    EXPECT_EQ(rs.GetFieldType(3), SQLITE_FLOAT);
    EXPECT_EQ(rs.GetFieldType(1), SQLITE3_TEXT);
    EXPECT_EQ(rs.GetFieldIndex("Stamp"), 4);
    EXPECT_EQ(rs.GetFieldIndex("stamp"), -1) << "names compare byte for byte";
    EXPECT_EQ(rs.GetFieldIndex(""), -1);
    EXPECT_EQ(rs.GetFieldName(5), "Clock");

    std::vector<std::string> names(9, "x");
    ASSERT_TRUE(rs.GetFieldNames(names));
    EXPECT_EQ(names, (std::vector<std::string>{"Id", "Name", "Big", "Ratio", "Stamp", "Clock"}));
}

TEST_F(SQLite3WrapperTest, BadIndexOrNameThrows) {
    CSQLite3Recordset rs;
    ASSERT_TRUE(conn.Execute("SELECT * FROM T WHERE Id = 1", rs));
    EXPECT_THROW(rs.GetInt(-1), std::out_of_range);
    EXPECT_THROW(rs.GetInt(rs.m_nColumns), std::out_of_range);
    EXPECT_THROW(rs.GetString(6), std::out_of_range);
    EXPECT_THROW(rs.GetInt("NoSuchColumn"), std::invalid_argument);
    EXPECT_THROW(rs.GetDateTime(""), std::invalid_argument);

    CSQLite3Recordset detached;
    EXPECT_THROW(detached.GetInt(0), std::out_of_range);
    EXPECT_THROW(detached.GetString("Id"), std::invalid_argument);
    std::vector<std::string> untouched{"keep"};
    EXPECT_FALSE(detached.GetFieldNames(untouched));
    EXPECT_EQ(untouched, std::vector<std::string>{"keep"});
    EXPECT_FALSE(detached.First());
    EXPECT_FALSE(detached.Next());
}

TEST_F(SQLite3WrapperTest, TimeReaders) {
    struct Case {
        int id;
        std::time_t dateTime;
        std::time_t timeOfDay;
    };
    const Case cases[] = {
        {1, kelotest::LocalTime(2021, 3, 4, 5, 6, 7), kelotest::LocalTime(1970, 1, 4, 8, 30, 0)},
        // Without leading zeros the texts have the wrong length.
        {3, 0, 0},
        // No representable time.
        {4, -1, kelotest::LocalTime(1970, 1, 4, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        CSQLite3Recordset rs;
        ASSERT_TRUE(conn.Execute("SELECT Stamp, Clock FROM T WHERE Id = " + std::to_string(c.id), rs));
        EXPECT_EQ(rs.GetDateTime(0), c.dateTime) << "row " << c.id;
        EXPECT_EQ(rs.GetTime("Clock"), c.timeOfDay) << "row " << c.id;
    }

    // A written time reads back as itself.
    const std::time_t now = kelotest::LocalTime(2030, 12, 31, 23, 59, 58);
    conn.Execute("INSERT INTO T (Id, Stamp, Clock) VALUES (9, '" + Kelo7310::FormatDateTimeText(now) + "', '" +
                 Kelo7310::FormatTimeOfDayText(now) + "')");
    CSQLite3Recordset rs;
    ASSERT_TRUE(conn.Execute("SELECT Stamp, Clock FROM T WHERE Id = 9", rs));
    EXPECT_EQ(rs.GetDateTime(0), now);
    EXPECT_EQ(Kelo7310::FormatTimeOfDayText(rs.GetTime(1)), "23:59:58");
    EXPECT_EQ(Kelo7310::FormatDateTimeText(-5), "0000-00-00 00:00:00");
    EXPECT_EQ(Kelo7310::FormatTimeOfDayText(-5), "00:00:00");
}

// Rows of one hour are counted from the hour's start; across the hours a
// zone's offset changes in, every row must still read as mktime reads it.
TEST_F(SQLite3WrapperTest, DateTimesReadAsMktimeAcrossZoneChanges) {
    struct Zone {
        const char* rule;
        int year, month, day;  // a day with a change
    };
    const Zone zones[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2021, 3, 28},   // spring forward at 02:00
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2021, 10, 31},  // fall back at 03:00
        // A half-hour shift in the middle of an hour.
        {"AAA-10:30BBB-11,M10.1.0/2:30,M4.1.0/2:30", 2021, 10, 3},
        {"AAA-10:30BBB-11,M10.1.0/2:30,M4.1.0/2:30", 2021, 4, 4},
        {"UTC0", 2021, 6, 1},
    };
    for (const Zone& zone : zones) {
        const kelotest::FixedTimeZone fixed(zone.rule);
        conn.Execute("DELETE FROM T");
        std::vector<std::string> texts;
        for (int minute = 0; minute < 24 * 60; minute += 7) {
            char text[32];
            std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", zone.year, zone.month, zone.day,
                          minute / 60, minute % 60, minute % 60);
            texts.push_back(text);
            conn.Execute("INSERT INTO T (Id, Stamp) VALUES (" + std::to_string(texts.size()) + ", '" + text + "')");
        }
        CSQLite3Recordset rs;
        ASSERT_TRUE(conn.Execute("SELECT Stamp FROM T ORDER BY Id", rs));
        for (const std::string& text : texts) {
            ASSERT_FALSE(rs.m_bEOF);
            std::tm parts{};
            std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                        &parts.tm_hour, &parts.tm_min, &parts.tm_sec);
            parts.tm_year -= 1900;
            parts.tm_mon -= 1;
            parts.tm_isdst = -1;
            EXPECT_EQ(std::mktime(&parts), rs.GetDateTime(0)) << zone.rule << " " << text;
            rs.Next();
        }
    }
}

TEST_F(SQLite3WrapperTest, EmptyStatementPreparesNothing) {
    for (const char* text : {"", "   ", "  -- a comment only\n"}) {
        CSQLite3Recordset rs;
        EXPECT_TRUE(conn.Execute(text, rs)) << '"' << text << '"';
        EXPECT_FALSE(rs.IsAttached());
        EXPECT_TRUE(rs.m_bEOF);
        EXPECT_TRUE(conn.Execute(text));
        EXPECT_TRUE(conn.Execute(text, {}));
    }
}

TEST_F(SQLite3WrapperTest, FailuresThrowWithTheSQLiteCode) {
    try {
        conn.Execute("SELEKT 1");
        FAIL() << "no error";
    } catch (const CSQlite3Error& e) {
        EXPECT_EQ(e.GetCode(), SQLITE_ERROR);
        EXPECT_NE(std::string(e.what()).find("syntax error"), std::string::npos);
    }
    CSQLite3Recordset rs;
    EXPECT_THROW(conn.Execute("SELECT * FROM NoSuchTable", rs), CSQlite3Error);
    EXPECT_FALSE(rs.IsAttached());

    conn.Execute("CREATE TABLE U (K INTEGER UNIQUE)");
    conn.Execute("INSERT INTO U VALUES (?)", {1});
    try {
        conn.Execute("INSERT INTO U VALUES (?)", {1});
        FAIL() << "no error";
    } catch (const CSQlite3Error& e) {
        EXPECT_EQ(e.GetCode(), SQLITE_CONSTRAINT_UNIQUE) << "extended codes are on";
    }
    // A statement whose values do not match its parameters never runs.
    EXPECT_THROW(conn.Execute("INSERT INTO U VALUES (?)", {1, 2}), CSQlite3Error);
    CSQLite3Recordset unbound;
    EXPECT_THROW(conn.Execute("SELECT * FROM U WHERE K = ?", unbound), CSQlite3Error);
}

TEST_F(SQLite3WrapperTest, BoundValuesKeepTheirForm) {
    conn.Execute("CREATE TABLE V (A, B, C, D, E, F)");
    conn.Execute("INSERT INTO V VALUES (?, ?, ?, ?, ?, ?)",
                 {static_cast<unsigned int>(-1), static_cast<unsigned short>(65535), 5368709120ULL, true,
                  std::string("it's ''quoted''"), Kelo7310::CSQLite3Value()});
    CSQLite3Recordset rs;
    ASSERT_TRUE(conn.Execute("SELECT A, B, C, D, E, typeof(F) FROM V", rs));
    EXPECT_EQ(rs.GetInt(0), -1) << "a key held unsigned is stored signed";
    EXPECT_EQ(rs.GetInt(1), 65535);
    EXPECT_EQ(rs.GetInt64(2), 5368709120LL);
    EXPECT_EQ(rs.GetInt(3), 1);
    EXPECT_EQ(rs.GetString(4), "it's ''quoted''");
    EXPECT_EQ(rs.GetString(5), "null");
}

// A text run again keeps its prepared statement: each run must see only its
// own values, a failed run must leave it usable, and kept statements must
// never keep the file locked or stop the connection from closing.
TEST_F(SQLite3WrapperTest, StatementsRunAgainSeeOnlyTheirOwnValues) {
    conn.Execute("CREATE TABLE K (A INTEGER PRIMARY KEY, B TEXT NOT NULL)");
    const std::string insert = "INSERT INTO K (A, B) VALUES (?, ?)";
    ASSERT_TRUE(conn.Execute(insert, {1, std::string("one")}));
    EXPECT_THROW(conn.Execute(insert, {1, std::string("again")}), CSQlite3Error) << "same key";
    EXPECT_THROW(conn.Execute(insert, {2, Kelo7310::CSQLite3Value()}), CSQlite3Error) << "null name";
    EXPECT_THROW(conn.Execute(insert, {3}), CSQlite3Error) << "a value short";
    ASSERT_TRUE(conn.Execute(insert, {2, std::string("two")}));
    CSQLite3Recordset rs;
    ASSERT_TRUE(conn.Execute("SELECT group_concat(A || B, ',') FROM K", rs));
    EXPECT_EQ(rs.GetString(0), "1one,2two");
    rs.Detach();

    // Another connection can write: nothing kept holds a lock.
    CSQLite3Conn other;
    other.Open(dir.File("wrapper.db"));
    EXPECT_TRUE(other.Execute("INSERT INTO K (A, B) VALUES (?, ?)", {3, std::string("three")}));
    EXPECT_TRUE(other.Close());

    // A changed table is seen by the kept statement.
    conn.Execute("ALTER TABLE K ADD COLUMN C INTEGER DEFAULT 7");
    ASSERT_TRUE(conn.Execute(insert, {4, std::string("four")}));
    ASSERT_TRUE(conn.Execute("SELECT count(*) FROM K WHERE C = 7", rs));
    EXPECT_EQ(rs.GetInt(0), 4);
    rs.Detach();

    // Many different texts: the cache is dropped and filled anew.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(conn.Execute("UPDATE K SET C = ? WHERE A = " + std::to_string(i % 4 + 1), {i}));
    }
    EXPECT_TRUE(conn.Close());
}

TEST_F(SQLite3WrapperTest, OpenCloseAndClosedConnection) {
    EXPECT_TRUE(conn.Close());
    EXPECT_TRUE(conn.Close()) << "closing a closed connection";
    CSQLite3Recordset rs;
    EXPECT_FALSE(conn.Execute("SELECT 1"));
    EXPECT_FALSE(conn.Execute("SELECT 1", rs));
    EXPECT_FALSE(conn.Execute("SELECT ?", {1}));

    // Open on an open connection switches files.
    conn.Open(dir.File("wrapper.db"));
    conn.Open(dir.File("other.db"));
    ASSERT_TRUE(conn.Execute("SELECT count(*) FROM sqlite_master", rs));
    EXPECT_EQ(rs.GetInt(0), 0);
    rs.Detach();

    // A connection with a statement still attached refuses to close.
    CSQLite3Recordset pending;
    conn.Execute("SELECT 1", pending);
    EXPECT_FALSE(conn.Close());
    pending.Detach();
    EXPECT_TRUE(conn.Close());

    CSQLite3Conn bad;
    EXPECT_THROW(bad.Open(dir.File("no/such/folder/x.db")), CSQlite3Error);
    EXPECT_FALSE(bad.IsOpen());
}

TEST_F(SQLite3WrapperTest, BackupCopiesTheWholeDatabaseOverTheTarget) {
    // A target with other content is replaced, not merged.
    {
        CSQLite3Conn old;
        old.Open(dir.File("copy.db"));
        old.Execute("CREATE TABLE Stale (X INTEGER); INSERT INTO Stale VALUES (9);");
    }
    ASSERT_TRUE(conn.BackupTo(dir.File("copy.db")));

    CSQLite3Conn copy;
    copy.Open(dir.File("copy.db"));
    CSQLite3Recordset rs;
    ASSERT_TRUE(copy.Execute("SELECT group_concat(name) FROM sqlite_master", rs));
    EXPECT_EQ(rs.GetString(0), "T");
    rs.Detach();
    ASSERT_TRUE(copy.Execute("SELECT count(*), max(Big) FROM T", rs));
    EXPECT_EQ(rs.GetInt(0), 4);
    EXPECT_EQ(rs.GetInt64(1), 5368709120LL);
    rs.Detach();

    EXPECT_THROW(conn.BackupTo(dir.File("no/such/folder/copy.db")), CSQlite3Error);
    EXPECT_TRUE(conn.Close());
    EXPECT_FALSE(conn.BackupTo(dir.File("copy2.db"))) << "no connection, no copy";
}

}  // namespace
