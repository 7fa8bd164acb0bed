#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "system/MaintenanceSteps.h"

namespace ykmaintenancesteps {
namespace {

using YKConfig::MaintenanceRules;
using YKConfig::MaintenanceSteps;
using Room = MaintenanceSteps::EExportRoom;

bool WriteFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("old", 3) == 3;
}

// An export clears its target before anything is sent: a file the chooser
// already offered for replacing goes without a second question, one it
// never saw (the name completed with ".bin") only when the operator agrees,
// and a declined export leaves the file as it was.
TEST(YKConfigMaintenanceSteps, AnExportMakesRoomOnlyForAFileTheOperatorMayLose) {
    const struct {
        const char* name;
        bool exists;
        bool appended;
        bool agrees;
        Room room;
        bool asked;
        bool fileLeft;
    } cases[] = {
        {"no file", false, true, false, Room::Free, false, false},
        {"offered by the chooser", true, false, false, Room::Free, false, false},
        {"completed name, agreed", true, true, true, Room::Free, true, false},
        {"completed name, declined", true, true, false, Room::Declined, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        MaintenanceRules::ExportName target;
        target.path = folder.filePath(QStringLiteral("config.bin"));
        target.appended = c.appended;
        if (c.exists) {
            ASSERT_TRUE(WriteFile(target.path));
        }
        bool asked = false;
        QString named;
        const Room room = MaintenanceSteps::MakeExportRoom(target, [&](const QString& path) {
            asked = true;
            named = path;
            return c.agrees;
        });
        EXPECT_EQ(c.room, room);
        EXPECT_EQ(c.asked, asked);
        if (asked) {
            EXPECT_TRUE(named.endsWith(QStringLiteral("config.bin"))) << named.toStdString();
        }
        EXPECT_EQ(c.fileLeft, QFileInfo::exists(target.path));
    }
}

// A name that is a folder cannot be removed: the export is told so rather
// than sent over it.
TEST(YKConfigMaintenanceSteps, ATargetThatCannotBeRemovedStopsTheExport) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("config.bin")));
    MaintenanceRules::ExportName target;
    target.path = folder.filePath(QStringLiteral("config.bin"));
    target.appended = false;
    EXPECT_EQ(Room::NotRemoved, MaintenanceSteps::MakeExportRoom(target, [](const QString&) { return true; }));
    EXPECT_TRUE(QFileInfo(target.path).isDir());
}

// The whole way to an export's path: a name too long for the device
// library is refused before the disk is touched, so an old file of a
// completed name survives; a declined or failed removal sends nothing; a
// free name comes back completed with ".bin" in the device code page.
TEST(YKConfigMaintenanceSteps, AnExportPathIsGivenOnlyOnceItFitsAndHasRoom) {
    const struct {
        const char* name;
        bool longPath;
        bool oldFile;
        bool oldIsFolder;
        bool agrees;
        bool pathGiven;
        bool tooLongTold;
        bool askedToReplace;
        bool notRemovedTold;
        bool oldLeft;
    } cases[] = {
        {"free name", false, false, false, false, true, false, false, false, false},
        {"old file replaced", false, true, false, true, true, false, true, false, false},
        {"old file kept", false, true, false, false, false, false, true, false, true},
        {"old folder stays", false, true, true, true, false, false, true, true, true},
        {"too long, old file untouched", true, true, false, true, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // A long path of short names, each of which the file system holds.
        QString place = folder.path();
        if (c.longPath) {
            for (int level = 0; level < 3; ++level) {
                place += QLatin1Char('/') + QString(100, QLatin1Char('d'));
            }
            ASSERT_TRUE(QDir().mkpath(place));
        }
        const QString chosen = place + QStringLiteral("/config");
        const QString written = chosen + QStringLiteral(".bin");
        if (c.oldFile) {
            if (c.oldIsFolder) {
                ASSERT_TRUE(QDir(place).mkdir(QStringLiteral("config.bin")));
            } else {
                ASSERT_TRUE(WriteFile(written));
            }
        }
        bool tooLong = false;
        bool asked = false;
        bool notRemoved = false;
        MaintenanceSteps::SExportHooks hooks;
        hooks.tooLong = [&] { tooLong = true; };
        hooks.replace = [&](const QString&) {
            asked = true;
            return c.agrees;
        };
        hooks.notRemoved = [&] { notRemoved = true; };
        const std::optional<std::string> path = MaintenanceSteps::ExportPath(chosen, hooks);
        EXPECT_EQ(c.pathGiven, path.has_value());
        if (path) {
            EXPECT_EQ(written.toStdString(), *path);
        }
        EXPECT_EQ(c.tooLongTold, tooLong);
        EXPECT_EQ(c.askedToReplace, asked);
        EXPECT_EQ(c.notRemovedTold, notRemoved);
        EXPECT_EQ(c.oldLeft, QFileInfo::exists(written));
    }
}

// A taken import is told by the device's reboot answer: a later reboot
// only said, a reboot now said before the window ends, anything else
// (no answer in the capability) left silent.
TEST(YKConfigMaintenanceSteps, ATakenImportIsToldByTheDevicesRebootAnswer) {
    const struct {
        int answer;
        std::vector<std::string> told;
    } cases[] = {
        {0, {}}, {1, {"now", "ended"}}, {2, {"later"}}, {3, {}}, {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<std::string> told;
        MaintenanceSteps::SImportAnswer answer;
        answer.afterReboot = QStringLiteral("later");
        answer.rebooting = QStringLiteral("now");
        answer.inform = [&](const QString& text) { told.push_back(text.toStdString()); };
        answer.rebooted = [&] { told.push_back("ended"); };
        MaintenanceSteps::TellImported(c.answer, answer);
        EXPECT_EQ(c.told, told);
    }
}

}  // namespace
}  // namespace ykmaintenancesteps
