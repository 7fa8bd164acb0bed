/*
 * Tests a four-part version number in three forms: the integer a database stores, dotted text, and
 * the value read from a SQLite file. The value tests need no database and compare through one
 * helper that prints both versions when they differ. The file tests build databases in a test
 * folder, edit them with SQL over a short-lived connection and then let the parser open the file
 * itself. The parser reports through its return value and a shared last-error text, which the
 * fixture clears before a test starts.
 */
#include <climits>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CDerUzeParser.h"
#include "InfoMgr/DataProcess/CDerUzeVersion.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"

namespace {

using Kelo7310::CDerUzeParser;
using Kelo7310::CDerUzeVersion;

::testing::AssertionResult DerUzeVersionIs(const CDerUzeVersion& version, unsigned major, unsigned minor,
                                           unsigned revision, unsigned build) {
    // The parts must fit 16 bits, since the casts would drop the higher ones; the largest in these
    // tables is 9999. Building the expected value from its parts keeps the check apart from the
    // integer and text forms under test.
    const CDerUzeVersion expected(static_cast<std::uint16_t>(major), static_cast<std::uint16_t>(minor),
                                  static_cast<std::uint16_t>(revision), static_cast<std::uint16_t>(build));
    if (version == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << version.ToString() << " instead of " << expected.ToString();
}

TEST(DerUzeVersionTest, DecodesTheStoredIntegerByItsTwoLayouts) {
    // The last six digits hold revision and build, the two before them the minor, and what is left
    // is the major. 2147483647 thus splits into 21, 47, 483 and 647, while 200010005 has minor 00
    // and its last six digits split as 01 and 0005. Values below zero decode to the empty version
    // instead of negative parts.
    const struct {
        int value;
        unsigned major, minor, revision, build;
    } rows[] = {
        {201000001, 2, 1, 0, 1},  // minor set: three digits each for revision and build
        {200010005, 2, 0, 1, 5},  // minor zero: two digits of revision, four of build
        {100000000, 1, 0, 0, 0},
        {100020000, 1, 0, 2, 0},  // the shipped schema's version
        {299999999, 2, 99, 999, 999},
        {209999999, 2, 9, 999, 999},
        {200999999, 2, 0, 99, 9999},
        {INT_MAX, 21, 47, 483, 647},  // no range check: the largest value gives major 21
        {0, 0, 0, 0, 0},
        {-5, 0, 0, 0, 0},
        {INT_MIN, 0, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_TRUE(DerUzeVersionIs(CDerUzeVersion(row.value), row.major, row.minor, row.revision, row.build));
    }
    EXPECT_FALSE(CDerUzeVersion(0).IsValid());
    EXPECT_TRUE(CDerUzeVersion(1).IsValid());
}

TEST(DerUzeVersionTest, ParsesDottedTextWithinTheStoredRanges) {
    const struct {
        const char* text;
        unsigned major, minor, revision, build;
    } rows[] = {
        {"4.0.1.5", 4, 0, 1, 5},
        {"2.0.99.9999", 2, 0, 99, 9999},
        {"20.99.999.999", 20, 99, 999, 999},
        {"2.1.0.1.7", 2, 1, 0, 1},   // pieces after the fourth are ignored
        {"2..1.0.1", 2, 1, 0, 1},    // empty pieces are skipped
        {" 2 x.1.0.1", 2, 1, 0, 1},  // a piece is its first word
        {"21.0.0.0", 0, 0, 0, 0},
        {"2.100.0.0", 0, 0, 0, 0},
        {"2.1.1000.0", 0, 0, 0, 0},
        {"2.0.100.0", 0, 0, 0, 0},
        {"2.1.0.1000", 0, 0, 0, 0},
        {"2.0.1.10000", 0, 0, 0, 0},
        {"2.1.0", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"a.b.c.d", 0, 0, 0, 0},  // no number reads as 0 in every part
        // Overflow and signs are refused, not read as 0 or wrapped.
        {"2.1.70000.0", 0, 0, 0, 0},
        {"2.1.-1.0", 0, 0, 0, 0},
        {"2.1.0.65537", 0, 0, 0, 0},
        {"+2.1.0.0", 0, 0, 0, 0},
        {"2.1.0.99999999999999999999999", 0, 0, 0, 0},
        {"-0.1.0.0", 0, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_TRUE(
            DerUzeVersionIs(CDerUzeVersion(std::string(row.text)), row.major, row.minor, row.revision, row.build));
    }
}

TEST(DerUzeVersionTest, OrdersPartByPartMajorFirst) {
    // A large lower part must not outweigh a higher one: 2.0.9.9999 stays below 2.1.0.0. The last
    // pair puts the empty version below the smallest valid one.
    const struct {
        const char* lower;
        const char* higher;
    } rows[] = {
        {"2.1.0.1", "2.1.1.0"}, {"2.0.9.9999", "2.1.0.0"}, {"2.99.999.999", "3.0.0.0"},
        {"1.0.2.0", "1.0.2.1"}, {"0.0.0.0", "0.0.0.1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.lower) + " < " + row.higher);
        const CDerUzeVersion lower{std::string(row.lower)};
        const CDerUzeVersion higher{std::string(row.higher)};
        EXPECT_TRUE(lower < higher);
        EXPECT_TRUE(higher > lower);
        EXPECT_FALSE(higher < lower);
        EXPECT_FALSE(lower == higher);
        EXPECT_TRUE(lower != higher);
        EXPECT_TRUE(lower <= higher && higher >= lower);
    }
    // The text and the integer 201000001 must meet in the same four parts, so versions from either
    // source can be compared directly.
    const CDerUzeVersion same{std::string("2.1.0.1")};
    EXPECT_TRUE(same == CDerUzeVersion(201000001));
    EXPECT_FALSE(same < CDerUzeVersion(201000001));
    EXPECT_TRUE(same <= CDerUzeVersion(201000001) && same >= CDerUzeVersion(201000001));
}

// Version reads of files: fixture databases built from the shipped script,
// then edited.
// How many of this process's file descriptors are open on the file.
int DerUzeOpenDescriptorsOn(const std::string& path) {
    // The links under /proc/self/fd show resolved absolute paths, so the path is resolved as well
    // before the texts are compared. The file has to exist, since canonical throws otherwise.
    const std::string target = std::filesystem::canonical(path).string();
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor can be gone by the time its link is read; the error code turns that into a
        // count of zero instead of an exception.
        std::error_code ec;
        const auto link = std::filesystem::read_symlink(entry.path(), ec);
        count += (!ec && link.string() == target) ? 1 : 0;
    }
    return count;
}

class DerUzeParserTest : public ::testing::Test {
protected:
    // The message is static and outlives a test, so text left by an earlier one could satisfy or
    // break a check in the next.
    void SetUp() override { CDerUzeParser::m_strLastErrorMsg.clear(); }

    std::string SchemaDB(const std::string& name) {
        const std::string path = m_dir.File(name);
        kelotest::CreateDatabaseFromScript(path);
        return path;
    }
    // Edits over a connection of its own and closes it before returning, so a later descriptor
    // count sees only what the parser left open. A failed close ends this helper alone; the
    // calling test runs on.
    static void Run(const std::string& path, const std::string& sql) {
        Kelo7310::CSQLite3Conn conn;
        conn.Open(path);
        conn.Execute(sql);
        ASSERT_TRUE(conn.Close());
    }

    kelotest::TestDir m_dir;
};

TEST_F(DerUzeParserTest, ReadsTheDefaultRowsVersion) {
    const std::string path = SchemaDB("DerUze.db");
    EXPECT_TRUE(DerUzeVersionIs(CDerUzeParser::GetVersion(path), 1, 0, 2, 0));

    // The customised row never carries the version that counts.
    Run(path,
        "UPDATE TCfg_SystemParam SET DatabaseVersion = 201000001 WHERE ConfigType = 0;"
        "INSERT INTO TCfg_SystemParam (ConfigType, DatabaseVersion) VALUES (1, 999000000);");
    // Had the row with ConfigType 1 been used, its 999000000 would have come out as 9.99.0.0.
    EXPECT_TRUE(DerUzeVersionIs(CDerUzeParser::GetVersion(path), 2, 1, 0, 1));
    EXPECT_TRUE(CDerUzeParser::m_strLastErrorMsg.empty());

    // The read's connection is closed again, not left open on the file.
    EXPECT_EQ(0, DerUzeOpenDescriptorsOn(path));
}

TEST_F(DerUzeParserTest, FilesWithoutAVersionReadAsNone) {
    const std::string noRow = SchemaDB("norow.db");
    Run(noRow, "DELETE FROM TCfg_SystemParam WHERE ConfigType = 0;");
    EXPECT_FALSE(CDerUzeParser::GetVersion(noRow).IsValid());
    EXPECT_EQ("no datas in TCfg_SystemParam table.", CDerUzeParser::m_strLastErrorMsg);

    const std::string nullVersion = SchemaDB("null.db");
    // The row is still there and only its value is gone, unlike the deleted row above.
    Run(nullVersion, "UPDATE TCfg_SystemParam SET DatabaseVersion = NULL;");
    EXPECT_FALSE(CDerUzeParser::GetVersion(nullVersion).IsValid());

    const std::string noTable = m_dir.File("notable.db");
    // The file is a sound database without the table, so SQLite's own error text, which names the
    // missing table, has to reach the message.
    Run(noTable, "CREATE TABLE Other (a INTEGER);");
    EXPECT_FALSE(CDerUzeParser::GetVersion(noTable).IsValid());
    EXPECT_NE(std::string::npos, CDerUzeParser::m_strLastErrorMsg.find("TCfg_SystemParam"))
        << CDerUzeParser::m_strLastErrorMsg;
    // A failed query must release the file just as a successful read does.
    EXPECT_EQ(0, DerUzeOpenDescriptorsOn(noTable));

    const std::string text = m_dir.File("text.db");
    // SQLite does not look into a file until a statement needs it, so this one opens and fails
    // only when it is queried.
    ASSERT_TRUE(kelotest::WriteFileBytes(text, std::string(4096, 'x')));
    // The missing table above left a message that would satisfy the check below.
    CDerUzeParser::m_strLastErrorMsg.clear();
    EXPECT_FALSE(CDerUzeParser::GetVersion(text).IsValid());
    EXPECT_FALSE(CDerUzeParser::m_strLastErrorMsg.empty());
    EXPECT_EQ(std::string(4096, 'x'), kelotest::ReadFileBytes(text));  // a foreign file is left as it was
}

// Only an integer from 0 to the largest 32-bit value is a stored version;
// anything else must not pass as the oldest layout or wrap into another.
TEST_F(DerUzeParserTest, StoredVersionsThatAreNoNumberAreRefused) {
    const std::string path = SchemaDB("DerUze.db");
    // 4395000000 is the wrapping case: cut to 32 bits it becomes 100032704, which would pass as
    // version 1.0.3.2704. 201000001.5 has no exact integer, so the column keeps it as a real
    // number.
    const struct {
        const char* value;
        bool valid;
    } rows[] = {
        {"NULL", false},        {"'old'", false},      {"-5", false}, {"4395000000", false},
        {"201000001.5", false}, {"'201000001'", true},  // the column's integer affinity stores it as a number
        {"2147483647", true},   {"201000001", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        Run(path, std::string("UPDATE TCfg_SystemParam SET DatabaseVersion = ") + row.value + " WHERE ConfigType = 0;");
        // The rows share one database and one message, so the text of a refused value must go
        // before the next is read.
        CDerUzeParser::m_strLastErrorMsg.clear();
        EXPECT_EQ(row.valid, CDerUzeParser::GetVersion(path).IsValid());
        EXPECT_EQ(row.valid, CDerUzeParser::m_strLastErrorMsg.empty()) << CDerUzeParser::m_strLastErrorMsg;
    }
}

TEST_F(DerUzeParserTest, AMissingFileReadsAsNoneAndIsCreatedEmpty) {
    // SQLite creates a missing file on opening but writes its header only with the first change,
    // hence a file of zero bytes.
    const std::string missing = m_dir.File("missing.db");
    EXPECT_FALSE(CDerUzeParser::GetVersion(missing).IsValid());
    EXPECT_TRUE(kelotest::FileExists(missing));
    EXPECT_TRUE(kelotest::ReadFileBytes(missing).empty());

    // Where the folder does not exist either, the open itself fails.
    EXPECT_FALSE(CDerUzeParser::GetVersion(m_dir.File("no/such/folder.db")).IsValid());
    EXPECT_FALSE(CDerUzeParser::m_strLastErrorMsg.empty());
}

TEST_F(DerUzeParserTest, ConnectionFormLeavesSQLiteErrorsToTheCaller) {
    // A connection that was never opened gives no rows and no exception, so it ends in the same
    // message as an emptied table.
    Kelo7310::CSQLite3Conn closed;
    EXPECT_FALSE(CDerUzeParser::GetVersion(closed).IsValid());
    EXPECT_EQ("no datas in TCfg_SystemParam table.", CDerUzeParser::m_strLastErrorMsg);

    const std::string noTable = m_dir.File("notable.db");
    Run(noTable, "CREATE TABLE Other (a INTEGER);");
    // Here the caller owns the open connection and the missing table comes out as an exception;
    // the form that takes a path turns the same failure into a message and an invalid version.
    Kelo7310::CSQLite3Conn conn;
    conn.Open(noTable);
    EXPECT_THROW(CDerUzeParser::GetVersion(conn), Kelo7310::CSQlite3Error);
}

}  // namespace
