/*
 * Imports one client database file into another with CDBApp and checks what arrives, what the
 * target keeps and which error is reported. Each test gets its own source and target, both copied
 * from a template built once from the schema script, and changes them with plain SQL. The version
 * stamped into a file steers the import: equal versions copy rows as they are, an older source is
 * migrated, a newer one is refused. The helpers open a file, run their SQL and close it again, so
 * no connection of theirs is open while CDBApp works.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CDBApp.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "Public/CErrorMgr.h"

namespace {

using Kelo7310::CDBApp;

// The version stamped on both files unless a test says otherwise. Tests pick a lower number for
// the source to bring on the migrations, or a higher one to have it refused.
const int kDBAppTestCurrent = 100020000;

uint64_t DBAppTestCode(unsigned int code) {
    // Adds the database and client parts to a bare code, so that the tests name only the last part
    // and still compare the full value of GetLastErrorCode.
    return Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_DATABASE, Kelo7310::CErrorMgr::EMS_CLIENT,
                                                code);
}

// The shipped schema, run once; every database of a test is a copy.
const std::string& DBAppTestTemplate() {
    // Must be declared before the path, whose initialiser writes the template into it. Both are
    // function statics, so the folder object lasts until the program ends and every test can copy
    // from it.
    static kelotest::TestDir s_dir;
    static const std::string s_path = [] {
        const std::string path = s_dir.File("template.db");
        kelotest::CreateDatabaseFromScript(path);
        return path;
    }();
    return s_path;
}

void DBAppTestRun(const std::string& path, const std::string& sql) {
    Kelo7310::CSQLite3Conn conn;
    conn.Open(path);
    conn.Execute(sql);
    // A failed assertion here only leaves this helper; the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(conn.Close());
}

// The rows of a query, each as its values joined by "|"; NULL shows as
// "NULL", so that it is never mistaken for an empty text.
std::vector<std::string> DBAppTestRows(const std::string& path, const std::string& sql) {
    std::vector<std::string> rows;
    Kelo7310::CSQLite3Conn conn;
    conn.Open(path);
    {
        // The inner scope ends the recordset, and with it its statement, before Close. SQLite
        // refuses to close a connection that still has unfinished statements.
        Kelo7310::CSQLite3Recordset rs;
        conn.Execute(sql, rs);
        while (rs.IsAttached() && !rs.m_bEOF) {
            std::string row;
            for (int i = 0; i < rs.GetFieldCount(); ++i) {
                // 5 is SQLite's type code for NULL. A row holding 7 and NULL becomes "7|NULL".
                row += (i == 0 ? "" : "|") + (rs.GetFieldType(i) == 5 ? std::string("NULL") : rs.GetString(i));
            }
            rows.push_back(row);
            rs.Next();
        }
    }
    conn.Close();
    return rows;
}

std::string DBAppTestOne(const std::string& path, const std::string& sql) {
    // Returns the first row only, so queries that can match several rows need a condition or an
    // order to give a definite answer.
    const std::vector<std::string> rows = DBAppTestRows(path, sql);
    return rows.empty() ? std::string("<no row>") : rows.front();
}

class DBAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDB(Source(), kDBAppTestCurrent);
        MakeDB(Target(), kDBAppTestCurrent);
    }

    std::string Source() const { return m_dir.File("source.db"); }
    std::string Target() const { return m_dir.File("target.db"); }
    std::string Path(const std::string& name) const { return m_dir.File(name); }

    void MakeDB(const std::string& path, int version) {
        // Overwriting lets a test call this again in a loop and start each case from a fresh file.
        std::filesystem::copy_file(DBAppTestTemplate(), path, std::filesystem::copy_options::overwrite_existing);
        SetVersion(path, version);
    }
    static void SetVersion(const std::string& path, int version) {
        // An UPDATE, so it relies on the default row, ConfigType 0, being there; once a test has
        // deleted that row, this would change nothing.
        DBAppTestRun(
            path, "UPDATE TCfg_SystemParam SET DatabaseVersion = " + std::to_string(version) + " WHERE ConfigType = 0");
    }

    kelotest::TestDir m_dir;
};

TEST_F(DBAppTest, VersionsAreReadAndCompared) {
    CDBApp app;
    EXPECT_EQ(kDBAppTestCurrent, app.GetDBVersion(Source()));
    EXPECT_TRUE(app.Compare(Source(), Target()));
    SetVersion(Target(), 100010000);
    EXPECT_FALSE(app.Compare(Source(), Target()));
    // Different versions are an answer, not a failure, so Compare returns false without setting an
    // error.
    EXPECT_EQ(0u, app.GetLastErrorCode());

    DBAppTestRun(Target(), "DELETE FROM TCfg_SystemParam WHERE ConfigType = 0");
    EXPECT_EQ(-1, app.GetDBVersion(Target()));
    EXPECT_EQ("no datas in TCfg_SystemParam table.", app.m_strError);
    EXPECT_EQ(DBAppTestCode(0x10004), app.GetLastErrorCode());

    // A version read never leaves an empty database where no file was.
    CDBApp missing;
    // Uses a new CDBApp so that the error checked here cannot be left over from the calls above.
    // The same missing file gives 0x10004 when its version is read and 0x10003 when it is
    // compared.
    EXPECT_EQ(-1, missing.GetDBVersion(Path("missing.db")));
    EXPECT_EQ(DBAppTestCode(0x10004), missing.GetLastErrorCode());
    EXPECT_FALSE(missing.Compare(Source(), Path("missing.db")));
    EXPECT_EQ(DBAppTestCode(0x10003), missing.GetLastErrorCode());
    EXPECT_FALSE(kelotest::FileExists(Path("missing.db")));
}

TEST_F(DBAppTest, ANewerSourceIsRefusedBeforeAnythingIsWritten) {
    SetVersion(Source(), 100030000);
    DBAppTestRun(Target(), "INSERT INTO TInfo_Device (Name) VALUES ('kept')");
    CDBApp app;
    EXPECT_FALSE(app.ImportData(Source(), Target(), 1));
    // Compared character for character, so any change to the wording in CDBApp has to be made here
    // too.
    EXPECT_EQ(
        "The version of source DB  is higher than tagert DB.Source DB version: 100030000, target DB version: "
        "100020000",
        app.m_strError);
    EXPECT_EQ(DBAppTestCode(0x10002), app.GetLastErrorCode());
    EXPECT_EQ("kept", DBAppTestOne(Target(), "SELECT Name FROM TInfo_Device"));
}

TEST_F(DBAppTest, FilesWithoutAVersionAreNotImported) {
    DBAppTestRun(Target(), "INSERT INTO TInfo_Device (Name) VALUES ('kept')");
    // Has a table of a known name but no TCfg_SystemParam, so the import must stop at the missing
    // version and not go by the table names.
    DBAppTestRun(Path("foreign.db"), "CREATE TABLE TInfo_Device (LSH INTEGER, Name TEXT)");
    const struct {
        std::string source;
        std::string target;
    } cases[] = {
        {Path("foreign.db"), Target()},
        {Path("missing.db"), Target()},
        {Source(), Path("missing.db")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.source + " -> " + row.target);
        CDBApp app;
        EXPECT_FALSE(app.ImportData(row.source, row.target, 0));
        EXPECT_EQ(DBAppTestCode(0x10002), app.GetLastErrorCode());
        EXPECT_FALSE(app.m_strError.empty());
        EXPECT_EQ("kept", DBAppTestOne(Target(), "SELECT Name FROM TInfo_Device"));
    }
    // Opening a path with SQLite normally creates the file. The missing one was used both as
    // source and as target, and neither use may leave it behind.
    EXPECT_FALSE(kelotest::FileExists(Path("missing.db")));
}

TEST_F(DBAppTest, LevelOneKeepsTheTargetsAlarmAndSystemLogs) {
    // Log type 15 is one that a migration would turn into 100, so finding 15 in the target shows
    // that no renumbering took place.
    DBAppTestRun(Source(),
                 "INSERT INTO TLog_Alarm (Content) VALUES ('source alarm');"
                 "INSERT INTO TLog_System (Content) VALUES ('source system');"
                 "INSERT INTO TLog_Operation (Content, LogType) VALUES ('source operation', 15);");
    // Of the levels tried, only 1 protects the two logs; 0 and 7 both replace them. The operation
    // log comes from the source at each of these levels.
    const struct {
        unsigned int level;
        const char* alarm;
        const char* system;
    } cases[] = {
        {1, "target alarm", "target system"},
        {0, "source alarm", "source system"},
        {7, "source alarm", "source system"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        // The previous case has already imported into the target, so it is built anew.
        MakeDB(Target(), kDBAppTestCurrent);
        DBAppTestRun(Target(),
                     "INSERT INTO TLog_Alarm (Content) VALUES ('target alarm');"
                     "INSERT INTO TLog_System (Content) VALUES ('target system');"
                     "INSERT INTO TLog_Operation (Content) VALUES ('target operation');");
        CDBApp app;
        ASSERT_TRUE(app.ImportData(Source(), Target(), row.level)) << app.m_strError;
        // The whole list of rows is compared, so rows added beside the old ones would fail as
        // surely as wrong ones.
        EXPECT_EQ(std::vector<std::string>{row.alarm}, DBAppTestRows(Target(), "SELECT Content FROM TLog_Alarm"));
        EXPECT_EQ(std::vector<std::string>{row.system}, DBAppTestRows(Target(), "SELECT Content FROM TLog_System"));
        // Equal versions: the operation log is replaced, not renumbered.
        EXPECT_EQ(std::vector<std::string>{"source operation|15"},
                  DBAppTestRows(Target(), "SELECT Content, LogType FROM TLog_Operation"));
    }
}

TEST_F(DBAppTest, RowsArriveWithTheirOwnTypesAndValues) {
    // 64-bit sizes, NULLs, an exact REAL, a blob and an apostrophe; rights
    // of two users of several kinds.
    DBAppTestRun(Source(),
                 "INSERT INTO TInfo_Device (LSH, Name, Address, Identifier, Port) "
                 "VALUES (7, 'O''Brien''s NVR', NULL, X'00FF10', 8000);"
                 "INSERT INTO TInfo_Emap (LSH, Name, Scale) VALUES (3, 'map', 0.1234567890123);"
                 "INSERT INTO TInfo_ClipFile (LSH, FileName, FileSize) VALUES (1, 'big.mp4', 5000000000), "
                 "(2, 'none.mp4', NULL);"
                 "INSERT INTO TInfo_SnapshotFile (LSH, FileName, FileSize) VALUES (1, 'big.jpg', 4294967297);"
                 "INSERT INTO TInfo_User (LSH, Name, Type) VALUES (1, 'admin', 0), (2, 'guard', 2);"
                 "INSERT INTO TInfo_UserPermission (LSH, UserLSH, PermissionType, StreamLSH, DeviceLSH) VALUES "
                 "(1, 1, 101, -1, 7), (2, 1, 5, -1, -1), (3, 2, 101, -1, 7), (4, 2, 12, 9, -1);"
                 "INSERT INTO TCfg_SystemParam (ConfigType, DatabaseVersion, NetworkPerformance, SyncTime) "
                 "VALUES (1, NULL, 2, '01:02:03');");
    // Rows that must disappear, since the import replaces the contents of these tables instead of
    // adding to them.
    DBAppTestRun(Target(),
                 "INSERT INTO TInfo_Device (Name) VALUES ('replaced');"
                 "INSERT INTO TInfo_ClipFile (FileName) VALUES ('replaced');");
    CDBApp app;
    ASSERT_TRUE(app.ImportData(Source(), Target(), 1)) << app.m_strError;

    EXPECT_EQ(std::vector<std::string>{"7|O'Brien's NVR|NULL|blob|8000"},
              DBAppTestRows(Target(), "SELECT LSH, Name, Address, typeof(Identifier), Port FROM TInfo_Device"));
    // The blob begins with a zero byte and would look empty if read as C text, so SQLite itself
    // compares it, and the query above asks only for its type.
    EXPECT_EQ("1", DBAppTestOne(Target(), "SELECT Identifier = X'00FF10' FROM TInfo_Device"));
    // Compared as a number inside SQLite. A value that had passed through text with six decimals
    // would be 0.123457 and no longer equal.
    EXPECT_EQ("1", DBAppTestOne(Target(), "SELECT Scale = 0.1234567890123 FROM TInfo_Emap WHERE LSH = 3"));
    // typeof tells an integer from a text of the same digits, and a true NULL from an empty text
    // or a 0.
    EXPECT_EQ((std::vector<std::string>{"1|integer|5000000000", "2|null|NULL"}),
              DBAppTestRows(Target(), "SELECT LSH, typeof(FileSize), FileSize FROM TInfo_ClipFile ORDER BY LSH"));
    // This is 2 to the power of 32 plus 1; cut to 32 bits it would arrive as 1.
    EXPECT_EQ("4294967297", DBAppTestOne(Target(), "SELECT FileSize FROM TInfo_SnapshotFile"));
    EXPECT_EQ((std::vector<std::string>{"1|1|101|-1|7", "2|1|5|-1|-1", "3|2|101|-1|7", "4|2|12|9|-1"}),
              DBAppTestRows(Target(),
                            "SELECT LSH, UserLSH, PermissionType, StreamLSH, DeviceLSH "
                            "FROM TInfo_UserPermission ORDER BY LSH"));
    // The customised options come over untouched; the default row, with the
    // target's version, stays the target's own.
    EXPECT_EQ((std::vector<std::string>{"0|100020000|1|00:00:00", "1|NULL|2|01:02:03"}),
              DBAppTestRows(Target(),
                            "SELECT ConfigType, DatabaseVersion, NetworkPerformance, SyncTime "
                            "FROM TCfg_SystemParam ORDER BY ConfigType"));
}

TEST_F(DBAppTest, NamesFromTheSourceAreNeverRunAsSQL) {
    // Inside a quoted identifier a double quote is written twice, so the table's real name has a
    // single quote mark, followed by text that would end a statement. Pasted into SQL without
    // doubling, the name would close early and the DROP TABLE behind it would run.
    const std::string odd = "CREATE TABLE \"we\"\"ird'); DROP TABLE TInfo_User; --\" (\"co\"\"l\" TEXT);";
    DBAppTestRun(Source(), odd +
                               "INSERT INTO \"we\"\"ird'); DROP TABLE TInfo_User; --\" VALUES ('odd');"
                               "CREATE TABLE \"x); DELETE FROM TInfo_Device; --\" (a);"
                               "INSERT INTO \"x); DELETE FROM TInfo_Device; --\" VALUES (1);"
                               "INSERT INTO TInfo_User (Name) VALUES ('admin');");
    // The target needs the same table for its row to be copied. The second odd table is left out
    // here on purpose.
    DBAppTestRun(Target(), odd);
    CDBApp app;
    ASSERT_TRUE(app.ImportData(Source(), Target(), 0)) << app.m_strError;
    EXPECT_EQ("odd", DBAppTestOne(Target(), "SELECT * FROM \"we\"\"ird'); DROP TABLE TInfo_User; --\""));
    // The imported row can be read only if the table named in the DROP still exists.
    EXPECT_EQ("admin", DBAppTestOne(Target(), "SELECT Name FROM TInfo_User"));
    // A table that only the source knows is not carried over.
    EXPECT_EQ("0", DBAppTestOne(Target(), "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'x)%'"));
}

TEST_F(DBAppTest, AColumnTheTargetLacksFailsTheImport) {
    // The source's row has a value for which the target has no column. The import has to fail and
    // name that column, not leave the value out silently.
    DBAppTestRun(Source(),
                 "ALTER TABLE TInfo_Device ADD COLUMN Extra TEXT;"
                 "INSERT INTO TInfo_Device (Name, Extra) VALUES ('dev', 'x');");
    CDBApp app;
    EXPECT_FALSE(app.ImportData(Source(), Target(), 0));
    EXPECT_EQ(DBAppTestCode(0x10002), app.GetLastErrorCode());
    EXPECT_NE(std::string::npos, app.m_strError.find("Extra")) << app.m_strError;
}

TEST_F(DBAppTest, AFailedTableStepLeavesTheTargetsRowsOfThatStep) {
    DBAppTestRun(Source(),
                 "ALTER TABLE TInfo_ClipFile ADD COLUMN Extra TEXT;"
                 "INSERT INTO TInfo_ClipFile (FileName, Extra) VALUES ('source clip', 'x');");
    // The step removes the target's rows before it copies the source's, so this clip is already
    // deleted when the copy fails on the extra column.
    DBAppTestRun(Target(), "INSERT INTO TInfo_ClipFile (FileName) VALUES ('target clip');");
    CDBApp app;
    EXPECT_FALSE(app.ImportData(Source(), Target(), 1));
    // The step's delete was rolled back, not committed by closing.
    EXPECT_EQ(std::vector<std::string>{"target clip"}, DBAppTestRows(Target(), "SELECT FileName FROM TInfo_ClipFile"));
}

TEST_F(DBAppTest, OperationLogTypesAreRenumberedFromTheOlderLayout) {
    // Below the target's version, which is what brings on the renumbering.
    SetVersion(Source(), 100010000);
    // Many of the pairs are the two ends of a run that moves as a block: 21 becomes 200 and 27
    // becomes 206, both 179 higher. Types 44, 49 and 97 keep their number. The new numbers start
    // at 100, above every old one listed, so a converted type cannot be taken for an old one.
    const struct {
        int from;
        int to;
    } cases[] = {
        {14, 14},   {15, 100},  {20, 105},  {21, 200},  {27, 206},  {28, 300},  {29, 400},  {31, 500},  {41, 609},
        {42, 700},  {43, 800},  {44, 44},   {49, 49},   {50, 900},  {52, 1001}, {53, 1100}, {57, 1200}, {72, 1215},
        {73, 1300}, {74, 1400}, {80, 1505}, {81, 1600}, {92, 1709}, {93, 1800}, {94, 1900}, {96, 1902}, {97, 97},
    };
    for (const auto& row : cases) {
        // The old number is also kept as the content, which the import leaves alone, so each row
        // can still be found after its type has changed.
        DBAppTestRun(Source(), "INSERT INTO TLog_Operation (Content, LogType) VALUES ('" + std::to_string(row.from) +
                                   "', " + std::to_string(row.from) + ")");
    }
    CDBApp app;
    ASSERT_TRUE(app.ImportData(Source(), Target(), 1)) << app.m_strError;
    for (const auto& row : cases) {
        EXPECT_EQ(std::to_string(row.to),
                  DBAppTestOne(Target(),
                               "SELECT LogType FROM TLog_Operation WHERE Content = '" + std::to_string(row.from) + "'"))
            << "from " << row.from;
    }
}

TEST_F(DBAppTest, OptionsAndFileSizesOfTheOlderLayoutAreReset) {
    // One below the target's version: the smallest possible difference already counts as an older
    // layout.
    SetVersion(Source(), 100019999);
    DBAppTestRun(Source(),
                 "INSERT INTO TCfg_SystemParam (ConfigType, NetworkPerformance, PlayPerformance, "
                 "DisplayScale, IsAutoSyncTime, SyncTime, TVWallCycleTime) VALUES (1, 3, 3, 2, 1, "
                 "'12:30:00', 45);"
                 "INSERT INTO TInfo_ClipFile (FileName, FileSize) VALUES ('a', NULL), ('b', 5000000000);"
                 "INSERT INTO TInfo_SnapshotFile (FileName, FileSize) VALUES ('c', NULL);");
    CDBApp app;
    ASSERT_TRUE(app.ImportData(Source(), Target(), 1)) << app.m_strError;
    // The five options before the last go back to 0 or 00:00:00, while the cycle time of 45 comes
    // over as it was.
    EXPECT_EQ("0|0|0|0|00:00:00|45",
              DBAppTestOne(Target(),
                           "SELECT NetworkPerformance, PlayPerformance, DisplayScale, IsAutoSyncTime, "
                           "SyncTime, TVWallCycleTime FROM TCfg_SystemParam WHERE ConfigType = 1"));
    // A NULL size becomes 0 in a migration, whereas between equal versions it stays NULL. Sizes
    // that are present keep their full 64 bits.
    EXPECT_EQ((std::vector<std::string>{"a|0", "b|5000000000"}),
              DBAppTestRows(Target(), "SELECT FileName, FileSize FROM TInfo_ClipFile ORDER BY FileName"));
    EXPECT_EQ("c|0", DBAppTestOne(Target(), "SELECT FileName, FileSize FROM TInfo_SnapshotFile"));
}

TEST_F(DBAppTest, CameraRightsBecomeOneDeviceRightPerUserAndDevice) {
    SetVersion(Source(), 100010000);
    // Device 1 has cameras (streams) 11 and 12, device 2 has camera 13.
    DBAppTestRun(Source(),
                 "INSERT INTO TInfo_Device (LSH, Name) VALUES (1, 'd1'), (2, 'd2');"
                 "INSERT INTO TInfo_Channel (LSH, DeviceLSH) VALUES (21, 1), (22, 1), (23, 2);"
                 "INSERT INTO TInfo_Stream (LSH, ChannelLSH) VALUES (11, 21), (12, 22), (13, 23);"
                 "INSERT INTO TInfo_UserPermission (LSH, UserLSH, PermissionType, StreamLSH, DeviceLSH) VALUES "
                 "(1, 1, 11, 11, -1),"    // user 1, camera of device 1
                 "(2, 1, 11, 12, -1),"    // user 1, another camera of device 1: a duplicate once migrated
                 "(3, 1, 11, 13, -1),"    // user 1, device 2
                 "(4, 1, 5, -1, -1),"     // user 1, a right of another kind
                 "(5, 1, 12, 11, -1),"    // user 1, another per-camera right
                 "(6, 2, 11, 12, -1),"    // user 2, device 1: another user's right stays
                 "(7, 2, 101, -1, 2),"    // user 2, device 2 already
                 "(8, 2, 11, 13, -1);");  // user 2, device 2 again: the later row goes
    CDBApp app;
    ASSERT_TRUE(app.ImportData(Source(), Target(), 1)) << app.m_strError;
    // Row 1 leads from stream 11 over channel 21 to device 1, and its type 11 turns into 101. Row
    // 2 ends at the same user and device and is dropped, as is row 8, which repeats row 7. Row 5
    // keeps type 12, so only type 11 is converted. The surviving rows keep their keys.
    EXPECT_EQ((std::vector<std::string>{"1|1|101|1", "3|1|101|2", "4|1|5|-1", "5|1|12|-1", "6|2|101|1", "7|2|101|2"}),
              DBAppTestRows(Target(),
                            "SELECT LSH, UserLSH, PermissionType, DeviceLSH FROM TInfo_UserPermission "
                            "ORDER BY LSH"));
}

TEST_F(DBAppTest, SchedulesOfTheSameLayoutAreCopiedWhole) {
    // No migration between equal versions: both schedule tables become the
    // source's, whatever the target had.
    DBAppTestRun(Source(),
                 "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo > 2;"
                 "INSERT INTO TCfg_RecordingTime (LSH, BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                 "VALUES (9000, '01:00:00', '02:00:00', 2, 3), (9001, '03:00:00', '04:00:00', 0, 12);");
    // Belongs to a schedule of the target's own and must be gone afterwards.
    DBAppTestRun(Target(),
                 "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                 "VALUES ('05:00:00', '06:00:00', 0, 100);");
    CDBApp app;
    ASSERT_TRUE(app.ImportData(Source(), Target(), 1)) << app.m_strError;
    // SELECT * compares every column, keys included, so the periods 9000 and 9001 must arrive
    // under those very numbers.
    for (const char* sql :
         {"SELECT * FROM TCfg_RecordSchedule ORDER BY LSH", "SELECT * FROM TCfg_RecordingTime ORDER BY LSH"}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(DBAppTestRows(Source(), sql), DBAppTestRows(Target(), sql));
    }
    // Two templates are left in the source, with eight day rows each.
    EXPECT_EQ("16", DBAppTestOne(Target(), "SELECT COUNT(*) FROM TCfg_RecordSchedule"));
}

TEST_F(DBAppTest, RecordSchedulesOfTheOldestLayoutMoveTemplateByTemplate) {
    SetVersion(Source(), 100009999);
    // Day rows have the key 8 * (template - 1) + day + 1 in both files.
    auto day = [](int templateNo, int dayOfWeek) { return std::to_string(8 * (templateNo - 1) + dayOfWeek + 1); };
    DBAppTestRun(Source(),
                 "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                 "VALUES ('10:00:00', '11:00:00', 1, " +
                     day(4, 2) +
                     "), "
                     "('08:00:00', '09:00:00', 0, " +
                     day(4, 2) +
                     "), "
                     "('01:00:00', '02:00:00', 0, " +
                     day(14, 0) +
                     "), "
                     "('03:00:00', '04:00:00', 0, " +
                     day(12, 0) + ");");
    // Day 5 of template 4 has the key 8 * 3 + 5 + 1 = 30. The source has periods only for day 2 of
    // that template, key 27, yet this one must go too: a moved template replaces all its days, not
    // just those with new periods.
    DBAppTestRun(Target(),
                 "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                 "VALUES ('20:00:00', '21:00:00', 0, " +
                     day(4, 5) + ");");
    // Read before the import as the state to compare with. The range runs over the eight day rows
    // of template 12, keys 89 to 96.
    const std::vector<std::string> template12 = DBAppTestRows(
        Target(), "SELECT BeginTime, EndTime, RecordType FROM TCfg_RecordingTime WHERE RecordScheduleLSH BETWEEN " +
                      day(12, 0) + " AND " + day(12, 7) + " ORDER BY LSH");

    CDBApp app;
    ASSERT_TRUE(app.ImportData(Source(), Target(), 1)) << app.m_strError;
    // The source holds the 10:00 period under the lower key, but here the 08:00 period comes
    // first, so the migration gives out new keys and does not copy the old ones.
    EXPECT_EQ((std::vector<std::string>{"08:00:00|09:00:00|0|" + day(4, 2), "10:00:00|11:00:00|1|" + day(4, 2)}),
              DBAppTestRows(Target(),
                            "SELECT BeginTime, EndTime, RecordType, RecordScheduleLSH FROM "
                            "TCfg_RecordingTime WHERE RecordScheduleLSH BETWEEN " +
                                day(4, 0) + " AND " + day(4, 7) + " ORDER BY LSH"));
    // A motion template records on motion, whatever the old row said.
    EXPECT_EQ("01:00:00|02:00:00|3", DBAppTestOne(Target(),
                                                  "SELECT BeginTime, EndTime, RecordType FROM TCfg_RecordingTime WHERE "
                                                  "RecordScheduleLSH = " +
                                                      day(14, 0)));
    // A fixed template keeps the target's periods.
    EXPECT_EQ(template12, DBAppTestRows(Target(),
                                        "SELECT BeginTime, EndTime, RecordType FROM TCfg_RecordingTime "
                                        "WHERE RecordScheduleLSH BETWEEN " +
                                            day(12, 0) + " AND " + day(12, 7) + " ORDER BY LSH"));
}

TEST_F(DBAppTest, AnUnexpectedTemplateCountLeavesTheSchedulesButNotTheImport) {
    // Old enough for the schedules to be migrated, but with the templates above 12 deleted the
    // source no longer has the expected number of them.
    SetVersion(Source(), 100000000);
    DBAppTestRun(Source(),
                 "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo > 12;"
                 "INSERT INTO TInfo_Device (Name) VALUES ('dev');");
    DBAppTestRun(Target(),
                 "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                 "VALUES ('20:00:00', '21:00:00', 0, 29);");
    const std::string times =
        "SELECT BeginTime, EndTime, RecordType, RecordScheduleLSH FROM TCfg_RecordingTime "
        "ORDER BY LSH";
    const std::vector<std::string> before = DBAppTestRows(Target(), times);

    CDBApp app;
    Kelo7310::CSQLite3Conn source;
    Kelo7310::CSQLite3Conn target;
    source.Open(Source());
    target.Open(Target());
    // Called directly because only here does the refusal show: ImportData below treats the same
    // refusal as no reason to fail and still brings over the device.
    EXPECT_FALSE(app.ImportRecordSchedule(source, target, 100000000, kDBAppTestCurrent));
    // Both connections are closed before the helper opens the target again, so the comparison sees
    // the state left in the file.
    source.Close();
    target.Close();
    EXPECT_EQ(before, DBAppTestRows(Target(), times));

    ASSERT_TRUE(app.ImportData(Source(), Target(), 1)) << app.m_strError;
    EXPECT_EQ(before, DBAppTestRows(Target(), times));
    EXPECT_EQ("dev", DBAppTestOne(Target(), "SELECT Name FROM TInfo_Device"));
}

TEST_F(DBAppTest, DefaultFoldersAreSetOnTheDefaultRow) {
    // A customised row next to the default one; the change of folders must not reach it.
    DBAppTestRun(Target(), "INSERT INTO TCfg_SystemParam (ConfigType, VideoFile) VALUES (1, '/mine/')");
    CDBApp app;
    // The folder is given with its closing slash, and the subfolder names are simply appended:
    // "/Sh'are/" becomes "/Sh'are/video/". The apostrophe would end the text early if the folder
    // were pasted into the statement unescaped.
    ASSERT_TRUE(app.ChangeDefaultSysPath(Target(), "/Sh'are/")) << app.m_strError;
    EXPECT_EQ((std::vector<std::string>{"0|/Sh'are/video/|/Sh'are/capture/|/Sh'are/config/", "1|/mine/|NULL|NULL"}),
              DBAppTestRows(Target(),
                            "SELECT ConfigType, VideoFile, CaptureFile, DeviceConfigFile "
                            "FROM TCfg_SystemParam ORDER BY ConfigType"));

    CDBApp missing;
    EXPECT_FALSE(missing.ChangeDefaultSysPath(Path("missing.db"), "/Share/"));
    EXPECT_EQ(DBAppTestCode(0x10003), missing.GetLastErrorCode());
    EXPECT_FALSE(kelotest::FileExists(Path("missing.db")));
}

}  // namespace
