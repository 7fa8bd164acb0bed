#include "DBFilesFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "Public/CDBExportThread.h"
#include "Public/CDBImportThread.h"
#include "Public/CUpdateNeySysThread.h"
#include "Public/DerUzeProcess.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QString>
#include <QVector>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char kThreadTestStaged[] = "maintain/DerUze.db";
const char kThreadTestStagedResource[] = "maintain/ResourceSys_Back.db";

// The first value of a query; -1 when there is no file or no row.
int ThreadTestQueryInt(const std::string& path, const std::string& sql) {
    if (!kelotest::FileExists(path)) {
        return -1;
    }
    Kelo7310::CSQLite3Conn conn;
    conn.Open(path);
    int value = -1;
    {
        Kelo7310::CSQLite3Recordset rs;
        conn.Execute(sql, rs);
        if (rs.IsAttached() && !rs.m_bEOF) {
            value = rs.GetInt(0);
        }
    }
    conn.Close();
    return value;
}

class DBMaintenanceThreadTest : public kelotest::DBFilesFixture {
protected:
    void SetUp() override {
        DBFilesFixture::SetUp();
        Kelo7310::CBaseProcess::ResetSharedConnections();
        MakeConfigDB("maintain/DerUze.db.benchmark", kCurrentVersion, 3);
    }
    void TearDown() override {
        Kelo7310::CBaseProcess::ResetSharedConnections();
        DBFilesFixture::TearDown();
    }

    QString Text(const std::string& name) const { return QString::fromStdString(Path(name)); }
    // The built database tool behind the double that records the arguments.
    void UseRealTool() { WriteTool(std::string("exec '") + KELO_DERUZEAPP_PATH + "' \"$@\""); }
    void MakeResourceDB(const std::string& name, int mark) {
        RunSql(Path(name),
               "CREATE TABLE TMatrix (v INTEGER); INSERT INTO TMatrix VALUES (" + std::to_string(mark) + ");");
    }
    bool ToolRan() const { return kelotest::FileExists(ToolArgs()); }
};

TEST_F(DBMaintenanceThreadTest, ImportsThatFindNoDatabase) {
    using Make = std::function<std::unique_ptr<CDBImportThread>()>;
    const QString package = Text("pkg.zip");
    const struct {
        const char* name;
        Make make;
        const char* tool;
        QString error;
        bool toolRuns;
    } cases[] = {
        {"empty list", [] { return std::make_unique<CDBImportThread>(QVector<QString>()); }, "exit 1",
         QStringLiteral("No imported database. "), false},
        {"upper-case extension", [this] { return std::make_unique<CDBImportThread>(Text("pkg.ZIP")); }, "exit 1",
         QStringLiteral("Invalid parameters: ") + Text("pkg.ZIP"), false},
        // The folder is there when the tool runs; hidden files are not taken.
        {"no database inside", [&] { return std::make_unique<CDBImportThread>(package); },
         "[ -d \"$3\" ] || exit 7\necho x > \"$3/readme.txt\"\necho x > \"$3/.hidden.db\"\nexit 1",
         QStringLiteral("No files can be imported."), true},
        {"tool fails", [&] { return std::make_unique<CDBImportThread>(package); },
         "mkdir -p \"$3\" && echo x > \"$3/half.db\"\nexit 5",
         QStringLiteral("Failed to import the database, failed to decompress database files. Error Code: 5"), true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(ToolArgs());
        WriteTool(row.tool);
        std::unique_ptr<CDBImportThread> thread = row.make();
        EXPECT_FALSE(thread->Process());
        EXPECT_FALSE(thread->m_bResult);
        EXPECT_EQ(row.error, thread->m_strError);
        EXPECT_EQ(row.toolRuns, ToolRan());
        if (row.toolRuns) {
            const std::vector<std::string> args = RecordedToolArgs();
            ASSERT_EQ(3u, args.size());
            EXPECT_EQ("-decompress", args[0]);
            EXPECT_EQ(Path("pkg.zip"), args[1]);
            EXPECT_EQ(0u, args[2].rfind(Path("pkg.zip."), 0)) << args[2];
        }
        // The unpacking folder goes with the run.
        EXPECT_TRUE(FilesStartingWith("", "pkg.zip.").empty());
        EXPECT_FALSE(kelotest::FileExists(Path(kThreadTestStaged)));
    }
}

TEST_F(DBMaintenanceThreadTest, OnlyTheFirstDatabaseOfEachKindIsImported) {
    MakeConfigDB("first.db", kCurrentVersion, 11);
    MakeConfigDB("second.db", kCurrentVersion, 22);
    MakeResourceDB("res1.db", 1);
    MakeResourceDB("res2.db", 2);
    WriteTool("exit 1");
    CDBImportThread thread(QVector<QString>{Text("first.db"), Text("res1.db"), Text("second.db"), Text("res2.db")});
    EXPECT_TRUE(thread.Process());
    EXPECT_TRUE(thread.m_bResult);
    EXPECT_TRUE(thread.m_strError.isEmpty()) << thread.m_strError.toStdString();
    EXPECT_EQ(11, MarkerOf(kThreadTestStaged));
    EXPECT_EQ(1, ThreadTestQueryInt(Path(kThreadTestStagedResource), "SELECT v FROM TMatrix"));
}

TEST_F(DBMaintenanceThreadTest, OnlyALowerCaseMdbGoesToTheConverter) {
    // A configuration database named ".MDB" is recognised by its content and
    // copied; the ".mdb" after it is passed over, so the tool never runs.
    MakeConfigDB("old.MDB", kCurrentVersion, 44);
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("other.mdb"), "other client"));
    WriteTool("exit 1");
    CDBImportThread upper(QVector<QString>{Text("old.MDB"), Text("other.mdb")});
    EXPECT_TRUE(upper.Process());
    EXPECT_EQ(44, MarkerOf(kThreadTestStaged));
    EXPECT_FALSE(ToolRan());

    // A ".mdb" first is converted by the tool and blocks the database after it.
    std::filesystem::remove(Path(kThreadTestStaged));
    MakeConfigDB("current.db", kCurrentVersion, 55);
    CDBImportThread lower(QVector<QString>{Text("other.mdb"), Text("current.db")});
    EXPECT_TRUE(lower.Process()) << lower.m_strError.toStdString();
    const std::vector<std::string> args = RecordedToolArgs();
    ASSERT_EQ(3u, args.size());
    EXPECT_EQ("-fromvz", args[0]);
    EXPECT_EQ(Path("other.mdb"), args[1]);
    EXPECT_EQ(3, MarkerOf(kThreadTestStaged));  // the benchmark copy the tool was given
}

TEST_F(DBMaintenanceThreadTest, EveryFailureOfAListIsReported) {
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("notes.txt"), "no database"));
    MakeConfigDB("newer.db", kNewerVersion, 66);
    QString importText;
    ASSERT_FALSE(DerUzeProcess::Import(importText, Text("newer.db")));
    ASSERT_FALSE(importText.isEmpty());

    // The failed configuration database still blocks the one after it.
    MakeConfigDB("current.db", kCurrentVersion, 77);
    CDBImportThread thread(QVector<QString>{Text("notes.txt"), Text("newer.db"), Text("current.db")});
    EXPECT_FALSE(thread.Process());
    EXPECT_FALSE(thread.m_bResult);
    EXPECT_EQ(QStringLiteral("Unrecognized database: ") + Text("notes.txt") + QStringLiteral(". ") + importText,
              thread.m_strError);
    EXPECT_FALSE(kelotest::FileExists(Path(kThreadTestStaged)));
}

TEST_F(DBMaintenanceThreadTest, ExportFailures) {
    const QString target = Text("config.zip");
    const struct {
        const char* name;
        std::function<void()> prepare;
        QString exportTo;
        QRegularExpression error;
    } cases[] = {
        {"no live database", [] {}, target,
         QRegularExpression(QRegularExpression::escape("Failed to export the database, database file does not "
                                                       "exist. " +
                                                       Text("DerUze.db")) +
                            "$")},
        {"no folder for the copy", [this] { MakeConfigDB("DerUze.db", kCurrentVersion, 1); },
         Text("no such/config.zip"),
         QRegularExpression("^" +
                            QRegularExpression::escape("Failed to export the database, can not operate dir. " +
                                                       Text("no such/config.zip")) +
                            "[0-9]+/$")},
        {"tool fails", [this] { MakeConfigDB("DerUze.db", kCurrentVersion, 1); }, target,
         QRegularExpression("^" +
                            QRegularExpression::escape("Failed to export the database, failed to compress "
                                                       "database files. Error code: 2") +
                            "$")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Kelo7310::CBaseProcess::ResetSharedConnections();
        std::filesystem::remove(Path("DerUze.db"));
        std::filesystem::remove(ToolArgs());
        row.prepare();
        // The copy it is handed is a whole database.
        WriteTool("cp \"$2\" '" + Path("seen.db") + "'\nexit 2");
        CDBExportThread thread(row.exportTo);
        EXPECT_FALSE(thread.Process());
        EXPECT_FALSE(thread.m_bResult);
        EXPECT_TRUE(row.error.match(thread.m_strError).hasMatch()) << thread.m_strError.toStdString();
        // No folder for the copy is left behind, nor a package.
        EXPECT_TRUE(FilesStartingWith("", "config.zip").empty());
    }
    // The last row ran the tool on a copy beside the target.
    const std::vector<std::string> args = RecordedToolArgs();
    ASSERT_EQ(3u, args.size());
    EXPECT_EQ("-compress", args[0]);
    EXPECT_EQ(0u, args[1].rfind(Path("config.zip."), 0)) << args[1];
    EXPECT_EQ("/DerUze.db", args[1].substr(args[1].size() - 10));
    EXPECT_EQ(Path("config.zip"), args[2]);
    EXPECT_EQ(kCurrentVersion, VersionOf("seen.db"));
}

TEST_F(DBMaintenanceThreadTest, AnExistingTargetThatCannotBeRemovedIsLeftAlone) {
    std::filesystem::create_directories(Path("config.zip"));
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("config.zip/keep.txt"), "kept"));
    MakeConfigDB("DerUze.db", kCurrentVersion, 1);
    WriteTool("exit 1");
    CDBExportThread thread(Text("config.zip"));
    EXPECT_FALSE(thread.Process());
    EXPECT_EQ(QStringLiteral("Failed to export the database, can not operate file. ") + Text("config.zip"),
              thread.m_strError);
    EXPECT_EQ("kept", kelotest::ReadFileBytes(Path("config.zip/keep.txt")));
    EXPECT_FALSE(ToolRan());
}

TEST_F(DBMaintenanceThreadTest, AnExportedPackageImportsBack) {
    UseRealTool();
    MakeConfigDB("DerUze.db", kCurrentVersion, 1);
    // Written through the program's own connection, as the running client does.
    ASSERT_TRUE(
        Kelo7310::CBaseProcess::Execute("UPDATE TCfg_SystemParam SET TVWallCycleTime = 88 WHERE ConfigType = 0"));
    ASSERT_TRUE(kelotest::WriteFileBytes(Path("config.zip"), "an older export"));

    CDBExportThread exporter(Text("config.zip"));
    ASSERT_TRUE(exporter.Process()) << exporter.m_strError.toStdString();
    EXPECT_TRUE(exporter.m_strError.isEmpty());
    EXPECT_TRUE(FilesStartingWith("", "config.zip.").empty());

    CDBImportThread importer(Text("config.zip"));
    ASSERT_TRUE(importer.Process()) << importer.m_strError.toStdString();
    EXPECT_EQ(88, MarkerOf(kThreadTestStaged));
    EXPECT_EQ("-decompress", RecordedToolArgs().at(0));
    EXPECT_TRUE(FilesStartingWith("", "config.zip.").empty());
}

TEST_F(DBMaintenanceThreadTest, ARunSignalsItsEndAfterTheResultIsSet) {
    UseRealTool();
    MakeConfigDB("DerUze.db", kOlderVersion, 9);
    RunSql(Path("DerUze.db"), "INSERT INTO TInfo_Device (LSH, Name) VALUES (5, 'lobby');");
    CUpdateNeySysThread upgrade;
    EXPECT_FALSE(upgrade.m_bResult);
    EXPECT_TRUE(upgrade.m_strError.isEmpty());
    QSignalSpy stopped(&upgrade, &CBaseProcessThread::SignalStopThread);
    upgrade.start();
    ASSERT_TRUE(upgrade.wait(60000));
    EXPECT_EQ(1, stopped.count());
    EXPECT_TRUE(upgrade.m_bResult) << upgrade.m_strError.toStdString();
    EXPECT_EQ(kCurrentVersion, VersionOf("DerUze.db"));
    EXPECT_EQ(5, ThreadTestQueryInt(Path("DerUze.db"), "SELECT LSH FROM TInfo_Device WHERE Name = 'lobby'"));

    MakeConfigDB("DerUze.db", kOlderVersion, 9);
    WriteTool("exit 3");
    CUpdateNeySysThread failing;
    EXPECT_FALSE(failing.Process());
    EXPECT_FALSE(failing.m_bResult);
    EXPECT_TRUE(failing.m_strError.endsWith(QStringLiteral("3"))) << failing.m_strError.toStdString();
    EXPECT_EQ(kOlderVersion, VersionOf("DerUze.db"));
}

}  // namespace
