/*
 * Follows a resource database from the check of its schema, through staging by Import, to its move
 * into the live place by PrepareOnStartup. Import copies the chosen file to the staged path and
 * leaves the live one alone; the next startup checks the staged file by way of a separate copy and
 * then replaces the live file or deletes the staged one. The tests work on real files below the
 * fixture's root and mostly compare them byte for byte, which shows both that the right file
 * arrived and that nothing else was touched.
 */
#include "DBFilesFixture.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "Public/ResourceProcess.h"

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using TransportResource::ResourceProcess;

// These names are relative to the fixture's root and go through Path() before use.
const char kResourceTestLive[] = "ResourceSys.db";
const char kResourceTestStaged[] = "maintain/ResourceSys_Back.db";
const char kResourceTestCheck[] = "maintain/ResourceSys_Temp.db";

class ResourceProcessTest : public kelotest::DBFilesFixture {
protected:
    // The marker makes two databases differ in their bytes, so a comparison tells which one is in
    // place. It is pasted into the SQL as it stands and must hold no apostrophe.
    void MakeResourceDB(const std::string& name, const std::string& marker) {
        RunSql(Path(name), "CREATE TABLE TMatrix (Name TEXT); INSERT INTO TMatrix VALUES ('" + marker + "');");
    }
};

TEST_F(ResourceProcessTest, RecognisesTheMatrixObjectByItsExactName) {
    // The type of the object does not matter: a table, index, view or trigger called TMatrix will
    // do. The name must match in case and in full, so "tmatrix", "TMatrix2" and "XTMatrix" do not
    // count.
    const struct {
        const char* name;
        const char* schema;  // nullptr: the file is written as bytes below
        bool isDB;
    } rows[] = {
        {"table.db", "CREATE TABLE TMatrix (a);", true},
        {"index.db", "CREATE TABLE Other (a); CREATE INDEX TMatrix ON Other (a);", true},
        {"view.db", "CREATE TABLE Other (a); CREATE VIEW TMatrix AS SELECT a FROM Other;", true},
        {"trigger.db", "CREATE TABLE Other (a); CREATE TRIGGER TMatrix AFTER INSERT ON Other BEGIN SELECT 1; END;",
         true},
        {"lower.db", "CREATE TABLE tmatrix (a);", false},
        {"longer.db", "CREATE TABLE TMatrix2 (a); CREATE TABLE XTMatrix (a);", false},
        {"config.db", "CREATE TABLE TCfg_SystemParam (a);", false},
        {"empty.db", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RunSql(Path(row.name), row.schema);
        EXPECT_EQ(row.isDB, ResourceProcess::IsDB(Path(row.name)));
        EXPECT_EQ(row.isDB, ResourceProcess::IsDB(QString::fromStdString(Path(row.name))));
    }
    // The second check reads the file back, because a failed recognition must not alter a file
    // that belongs to the user.
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("text.db"), std::string(2000, 't')));
    EXPECT_FALSE(ResourceProcess::IsDB(Path("text.db")));
    EXPECT_EQ(std::string(2000, 't'), kelotest::ReadFileBytes(Path("text.db")));

    RunSql(Path("\xE8\xB5\x84\xE6\xBA\x90.db"), "CREATE TABLE TMatrix (a);");
    // Root() is put in front without a separator, so it has to end with one. The name is not ASCII
    // and must survive the way from QString to the file system.
    EXPECT_TRUE(ResourceProcess::IsDB(
        QString::fromUtf8("\xE8\xB5\x84\xE6\xBA\x90.db").prepend(QString::fromStdString(Root()))));

    // SQLite by default creates a database that it is asked to open, so the check must not leave a
    // new file behind.
    EXPECT_FALSE(ResourceProcess::IsDB(Path("missing.db")));
    EXPECT_FALSE(kelotest::FileExists(Path("missing.db")));
}

TEST_F(ResourceProcessTest, NothingStagedChangesNothing) {
    MakeResourceDB(kResourceTestLive, "live");
    const std::string before = kelotest::ReadFileBytes(Path(kResourceTestLive));
    EXPECT_FALSE(ResourceProcess::IsNeedToReplace());
    // The preset text shows that a startup with nothing to do does not even clear the error.
    QString error = QStringLiteral("untouched");
    EXPECT_TRUE(ResourceProcess::PrepareOnStartup(error));
    EXPECT_EQ("untouched", error.toStdString());
    EXPECT_TRUE(FilesStartingWith("maintain", "").empty());  // no file made
    EXPECT_EQ(before, kelotest::ReadFileBytes(Path(kResourceTestLive)));
}

TEST_F(ResourceProcessTest, AStagedFileThatFailsTheCheckIsDeleted) {
    MakeResourceDB(kResourceTestLive, "live");
    const std::string before = kelotest::ReadFileBytes(Path(kResourceTestLive));
    // A row sets either schema or bytes; the other stays null and decides below how the file is
    // made.
    const struct {
        const char* name;
        const char* schema;
        const char* bytes;
    } rows[] = {
        {"configuration database", "CREATE TABLE TCfg_SystemParam (a);", nullptr},
        {"table in other case", "CREATE TABLE tmatrix (a);", nullptr},
        {"no SQLite database", nullptr, "just some text that is no database at all"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this, a file left by the row before would receive the next schema as well.
        // Removing a missing file is no error.
        std::filesystem::remove(Path(kResourceTestStaged));
        if (row.schema != nullptr) {
            RunSql(Path(kResourceTestStaged), row.schema);
        } else {
            ASSERT_TRUE(kelotest::WriteFileBytes(Path(kResourceTestStaged), row.bytes));
        }
        QString error;
        // A rejected file still counts as a successful startup; the live database simply stays in
        // use.
        EXPECT_TRUE(ResourceProcess::PrepareOnStartup(error));
        EXPECT_FALSE(kelotest::FileExists(Path(kResourceTestStaged)));
        EXPECT_EQ(before, kelotest::ReadFileBytes(Path(kResourceTestLive)));
    }
}

TEST_F(ResourceProcessTest, AStagedResourceDatabaseTakesTheLivePlace) {
    MakeResourceDB(kResourceTestLive, "live");
    // A journal belongs to the database it was written for. Left beside the new live file, it
    // could be taken for that file's own.
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("ResourceSys.db-journal"), "stale"));
    MakeResourceDB("chosen.db", "imported");
    const std::string chosen = kelotest::ReadFileBytes(Path("chosen.db"));

    QString error;
    ASSERT_TRUE(ResourceProcess::Import(error, QString::fromStdString(Path("chosen.db"))));
    EXPECT_EQ(chosen, kelotest::ReadFileBytes(Path(kResourceTestStaged)));
    EXPECT_NE(chosen, kelotest::ReadFileBytes(Path(kResourceTestLive)));  // only staged while running

    EXPECT_TRUE(ResourceProcess::PrepareOnStartup(error));
    EXPECT_EQ(chosen, kelotest::ReadFileBytes(Path(kResourceTestLive)));
    EXPECT_FALSE(kelotest::FileExists(Path(kResourceTestStaged)));
    EXPECT_TRUE(kelotest::FileExists(Path(kResourceTestCheck)));  // the check copy stays
    EXPECT_FALSE(kelotest::FileExists(Path("ResourceSys.db-journal")));
}

TEST_F(ResourceProcessTest, AJournalLeftBesideTheCheckCopyDoesNotSpoilTheCheck) {
    // A hot journal of another database, as a check interrupted while a
    // journal was open would leave it: opened with the check copy, SQLite
    // would play its pages into the copy.
    RunSql(Path("other.db"), "CREATE TABLE Other (a); INSERT INTO Other VALUES (1);");
    {
        Kelo7310::CSQLite3Conn conn;
        conn.Open(Path("other.db"));
        // The 50 blobs of 5000 bytes, about 250 kB, far exceed a cache of one page. SQLite must
        // therefore write changed pages to the database before the commit, which leaves a journal
        // with real content to roll back.
        conn.Execute(
            "PRAGMA cache_size = 1; BEGIN; CREATE TABLE Big (b);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)"
            " INSERT INTO Big SELECT zeroblob(5000) FROM n;");
        // The copy is taken inside the open transaction, since the ROLLBACK deletes the journal.
        std::filesystem::copy_file(Path("other.db-journal"), Path(std::string(kResourceTestCheck) + "-journal"));
        conn.Execute("ROLLBACK;");
    }
    MakeResourceDB(kResourceTestLive, "live");
    MakeResourceDB(kResourceTestStaged, "staged");
    const std::string staged = kelotest::ReadFileBytes(Path(kResourceTestStaged));

    QString error;
    EXPECT_TRUE(ResourceProcess::PrepareOnStartup(error)) << error.toStdString();
    // Comparing inside EXPECT_TRUE keeps the raw database bytes out of a failure message.
    EXPECT_TRUE(staged == kelotest::ReadFileBytes(Path(kResourceTestLive))) << "the staged file was not put in place";
    EXPECT_FALSE(kelotest::FileExists(Path(std::string(kResourceTestCheck) + "-journal")));
}

TEST_F(ResourceProcessTest, FailedCopiesReportTheirText) {
    // An import that cannot read its file also drops what was staged before.
    MakeResourceDB(kResourceTestStaged, "earlier");
    QString error;
    EXPECT_FALSE(ResourceProcess::Import(error, QString::fromStdString(Path("missing.db"))));
    EXPECT_EQ("Failed to import database, unable to copy database.", error.toStdString());
    EXPECT_FALSE(kelotest::FileExists(Path(kResourceTestStaged)));

    // A replacement that cannot write the live path keeps the staged file.
    MakeResourceDB(kResourceTestStaged, "staged");
    // A directory that is not empty now stands at the live path, so no file can be copied there.
    std::filesystem::create_directories(Path(std::string(kResourceTestLive) + "/inside"));
    // Unlike a rejected file, a failed copy makes the startup report false. The staged file stays,
    // so a later start can try again.
    EXPECT_FALSE(ResourceProcess::PrepareOnStartup(error));
    EXPECT_EQ("Failed to replace database, unable to copy database.", error.toStdString());
    EXPECT_TRUE(kelotest::FileExists(Path(kResourceTestStaged)));
}

}  // namespace
