#include <gtest/gtest.h>

#include "AlarmEvent/CAlarmDataBackup.h"

namespace {

// An alarm's keys with the detail varied.
struct BackupKey {
    int type = 3;
    int source = 0;
    unsigned device = 7;
    unsigned channel = 9;
    long time = 1773144000;
    QString detail = QStringLiteral("Lobby");
};

void Backup(CAlarmDataBackup& backup, const BackupKey& k, const QString& notation) {
    backup.BackupAlarmData(k.type, k.source, k.device, k.channel, k.time, k.detail, notation);
}
QString Find(CAlarmDataBackup& backup, const BackupKey& k) {
    return backup.FindAlarmComment(k.type, k.source, k.device, k.channel, k.time, k.detail);
}

TEST(AlarmDataBackup, ASecondNotationReplacesTheFirst) {
    CAlarmDataBackup backup;
    Backup(backup, {}, "first");
    Backup(backup, {}, "second");
    EXPECT_EQ(1, backup.Count());
    EXPECT_EQ("second", Find(backup, {}));
}

TEST(AlarmDataBackup, AnEmptyNotationRemovesTheEntryOrChangesNothing) {
    CAlarmDataBackup backup;
    Backup(backup, {}, "");
    EXPECT_EQ(0, backup.Count());
    Backup(backup, {}, "noted");
    Backup(backup, {}, "");
    EXPECT_EQ(0, backup.Count());
    EXPECT_EQ("", Find(backup, {}));
}

TEST(AlarmDataBackup, EveryKeyTellsAlarmsApart) {
    CAlarmDataBackup backup;
    Backup(backup, {}, "base");
    BackupKey other;
    other.detail = "Gate";
    Backup(backup, other, "other detail");
    EXPECT_EQ(2, backup.Count());
    // Each key differs in one value only.
    const BackupKey changed[] = {{4}, {3, 1}, {3, 0, 8}, {3, 0, 7, 10}, {3, 0, 7, 9, 1773144001}};
    for (const BackupKey& k : changed) {
        EXPECT_EQ("", Find(backup, k));
    }
    EXPECT_EQ("other detail", Find(backup, other));
    EXPECT_EQ("base", Find(backup, {}));
}

TEST(AlarmDataBackup, FindHandsTheNotationOutOnceAndRemoveForgetsIt) {
    CAlarmDataBackup backup;
    Backup(backup, {}, "noted");
    EXPECT_EQ("noted", Find(backup, {}));
    EXPECT_EQ("", Find(backup, {}));
    EXPECT_EQ(0, backup.Count());

    Backup(backup, {}, "noted");
    BackupKey absent;
    absent.detail = "Gate";
    backup.RemoveBackup(absent.type, absent.source, absent.device, absent.channel, absent.time, absent.detail);
    EXPECT_EQ(1, backup.Count());
    const BackupKey k;
    backup.RemoveBackup(k.type, k.source, k.device, k.channel, k.time, k.detail);
    EXPECT_EQ(0, backup.Count());
}

}  // namespace
