#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace ykmaintenancesteps
