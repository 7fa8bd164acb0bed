/*
 * Runs the site builder as a separate process and judges it by its exit code, its messages and the
 * files it leaves behind. RunSiteBuilder waits for the process and returns a SiteRun; only then
 * does Query open the finished database, read-only and once for each value. Each test works in a
 * folder under its own TestDir.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "ProcessFolder.h"
#include "TestDir.h"

namespace {

// The exit code stays -1 unless the builder ended normally, so a failed start, a crash or a
// timeout matches no expected code.
struct SiteRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

SiteRun RunSiteBuilder(const QStringList& arguments, const QByteArray& input = QByteArray()) {
    QProcess builder;
    builder.start(QString::fromStdString(kelotest::ProcessFolderProgram(KELO_SITE_PATH)), arguments);
    builder.write(input);
    // Lets a builder that reads standard input reach its end after the given bytes. With the
    // default empty input it finds the end at once instead of waiting until the timeout.
    builder.closeWriteChannel();
    SiteRun run;
    // Waits up to 240000 ms, four minutes. exitCode() has a meaning only after a normal exit,
    // hence the second condition.
    if (builder.waitForFinished(240000) && builder.exitStatus() == QProcess::NormalExit) {
        run.exitCode = builder.exitCode();
    }
    // Read even after a failure, so that the test can show what the builder said.
    run.output = QString::fromUtf8(builder.readAllStandardOutput());
    run.errors = QString::fromUtf8(builder.readAllStandardError());
    return run;
}

// One number or text of the site's database.
std::string Query(const std::string& database, const std::string& sql) {
    sqlite3* db = nullptr;
    // Covers a failed open, a failed statement and an empty result alike; a NULL in the row reads
    // "<null>" instead.
    std::string value = "<none>";
    // Read-only mode does not create a missing file, so a query cannot bring the database into
    // being.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // The text belongs to the statement and is gone after sqlite3_finalize, so it is
            // copied here.
            value = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(statement);
    }
    // Also needed after a failed open, because SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return value;
}

// Builds one large site and checks its database and files, then builds a smaller one into the same
// folder. Three devices with 70 channels each make the 210 cameras of the summary line.
TEST(KeloSiteTest, AGeneratedSiteHasEveryRecorderLoggedInWithAGroupOfItsCameras) {
    kelotest::TestDir dir;
    const QString folder = QString::fromStdString(dir.File("site"));
    // 70 channels: the 64 analog ones and 6 IP channels.
    const SiteRun run = RunSiteBuilder(
        {folder, "--devices", "3", "--channels", "70", "--super-user", "chief", "--auto-login"}, "Chief-Pass9\n");
    ASSERT_EQ(0, run.exitCode) << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains("3 devices (3 logged in), 3 groups, 210 cameras")) << run.output.toStdString();

    const std::string db = dir.File("site/DerUze.db");
    EXPECT_EQ("3", Query(db, "SELECT COUNT(*) FROM TInfo_Device"));
    // The inner SELECT sorts by LSH before the names are joined into one text.
    EXPECT_EQ("rec0,rec1,rec2",
              Query(db, "SELECT group_concat(Name) FROM (SELECT Name FROM TInfo_Group ORDER BY LSH)"));
    EXPECT_EQ("70", Query(db,
                          "SELECT COUNT(*) FROM TInfo_Stream s JOIN TInfo_Group g ON s.GroupLSH = g.LSH "
                          "WHERE g.Name = 'rec1'"));
    EXPECT_EQ("chief", Query(db, "SELECT Name FROM TInfo_User"));
    const std::string stored = Query(db, "SELECT Password FROM TInfo_User");
    EXPECT_EQ(std::string::npos, stored.find("Chief-Pass9")) << "the password is stored hashed";
    // Reads the flag from the row with the highest ConfigType.
    EXPECT_EQ("1", Query(db, "SELECT IsAutoLogin FROM TCfg_SystemParam ORDER BY ConfigType DESC LIMIT 1"));
    EXPECT_EQ(std::string::npos, Query(db, "SELECT group_concat(UserPwd) FROM TInfo_Device").find("Site12345"))
        << "device passwords are sealed";

    QFile world(folder + "/Scenario.json");
    ASSERT_TRUE(world.open(QIODevice::ReadOnly));
    const QJsonArray devices = QJsonDocument::fromJson(world.readAll()).object()["devices"].toArray();
    EXPECT_EQ(3, devices.size());
    EXPECT_TRUE(QFile::exists(folder + "/secrets.key"));

    // The same folder again starts from nothing.
    const SiteRun again = RunSiteBuilder({folder, "--devices", "1", "--channels", "2"});
    ASSERT_EQ(0, again.exitCode) << again.errors.toStdString();
    // The first site had three devices and the user chief, so counts of 1 and 0 show that nothing
    // of it was kept.
    EXPECT_EQ("1", Query(db, "SELECT COUNT(*) FROM TInfo_Device"));
    EXPECT_EQ("0", Query(db, "SELECT COUNT(*) FROM TInfo_User"));
}

TEST(KeloSiteTest, TheDemoHasAFloorPlanWithItsCamerasAndRegionsToTwoOtherMaps) {
    kelotest::TestDir dir;
    const QString folder = QString::fromStdString(dir.File("demo"));
    const SiteRun run = RunSiteBuilder({folder, "--demo"});
    ASSERT_EQ(0, run.exitCode) << run.errors.toStdString();
    // A newcomer's first look: the one device that cannot be logged in is the
    // camera the demo leaves for activation, and it is not named a failure.
    EXPECT_FALSE(run.errors.contains("KeloSite:")) << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains("New Camera: added; it waits for activation")) << run.output.toStdString();
    const std::string db = dir.File("demo/DerUze.db");
    EXPECT_EQ("0", Query(db, "SELECT COUNT(*) FROM TInfo_Device WHERE Name IN ('Alarm Panel', 'Matrix VP3')"))
        << "the program's login refuses devices that do not encode";
    EXPECT_EQ("1", Query(db, "SELECT COUNT(*) FROM TInfo_Device WHERE Name = 'New Camera'"));
    EXPECT_EQ("Floor plan,Lobby,Gate",
              Query(db, "SELECT group_concat(Name) FROM (SELECT Name FROM TInfo_Emap ORDER BY LSH)"));
    // A bracketed subquery that yields the map's key, appended to the queries below wherever they
    // need it.
    const std::string first = "(SELECT LSH FROM TInfo_Emap WHERE Name = 'Floor plan')";
    // Compares two counts instead of naming a number, so the check still holds when the demo's
    // first group gets more or fewer cameras.
    EXPECT_EQ(Query(db,
                    "SELECT COUNT(*) FROM TInfo_Stream WHERE GroupLSH = (SELECT GroupLSH FROM TInfo_Emap WHERE "
                    "Name = 'Floor plan')"),
              Query(db, "SELECT COUNT(*) FROM TInfo_HotSpot WHERE EmapLSH = " + first))
        << "every camera of the first group is a hot spot";
    // A zone names two maps: LocationEMapLSH is the one it lies on, AssociatedEMapLSH the one it
    // leads to. The join takes the name of the latter.
    EXPECT_EQ("Lobby,Gate", Query(db,
                                  "SELECT group_concat(m.Name) FROM TInfo_HotZone z JOIN TInfo_Emap m ON "
                                  "m.LSH = z.AssociatedEMapLSH WHERE z.LocationEMapLSH = " +
                                      first));
    for (const char* picture : {"floor-plan.png", "lobby.png", "gate.png"}) {
        // rfind with position 0 looks only at the start, so the result is 0 exactly when the file
        // begins with the PNG signature.
        EXPECT_EQ(0u, kelotest::ReadFileBytes(dir.File("demo/Maps/") + picture).rfind("\x89PNG", 0)) << picture;
    }
}

// Code 2 goes with arguments that cannot be used, including a user without a password; code 1 goes
// with well-formed requests whose content cannot be built, such as 0 channels or a bad scenario.
TEST(KeloSiteTest, RefusesWhatItCannotBuild) {
    kelotest::TestDir dir;
    const QString folder = QString::fromStdString(dir.File("site"));
    const QString broken = QString::fromStdString(dir.File("broken.json"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Well-formed JSON whose device has nothing but an id, so the refusal comes from the content
    // and not from parsing.
    file.write("{ \"devices\": [ { \"id\": \"x\" } ] }");
    file.close();
    struct Case {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{}, 2},
        {{folder, "--devices", "many"}, 2},
        {{folder, "--frobnicate"}, 2},
        {{folder, "--devices", "2", "--channels", "0"}, 1},
        {{folder, "--scenario", broken}, 1},
        {{folder, "--scenario", folder + "/missing.json"}, 1},
        {{folder, "--super-user", "chief"}, 2},  // no password on standard input
    };
    // All rows share one folder, so the single check after the loop covers each of them.
    for (const Case& c : cases) {
        const SiteRun run = RunSiteBuilder(c.arguments);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(run.errors.isEmpty()) << c.arguments.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder + "/DerUze.db")) << "nothing is made for a refused request";
}

}  // namespace
