// What the tests of the files pages (the device window's and the file
// search window's record and picture searches) set up and read alike: the
// day the held clock shows, the recordings and pictures a simulated
// recorder holds on that day, and what the pages' searches asked of it.
#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_FILESEARCHTESTDATA_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_FILESEARCHTESTDATA_H

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Public/Table/CTableView.h"
#include "record/CRemoteBackup.h"
#include "sim/AdvanceClock.h"

#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimSearchControl.h"

namespace ykremwindow {
namespace filesearchdata {

// The held clock's time: the pages' default range is this day.
inline QDateTime Noon() { return QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0)); }

// `count` one-minute recordings from 01:00, every third locked.
inline std::vector<simctl::SearchRecord> Recordings(int count, uint32_t size = 1048576) {
    std::vector<simctl::SearchRecord> records;
    const time_t first = QDateTime(Noon().date(), QTime(1, 0, 0)).toSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        simctl::SearchRecord record;
        record.begin = first + 60 * i;
        record.end = record.begin + 59;
        record.fileName = "ch33_" + std::to_string(100000 + i);
        record.size = size;
        record.locked = i % 3 == 0;
        records.push_back(record);
    }
    return records;
}

// `count` pictures a second apart from 02:00.
inline std::vector<simctl::DevicePicture> Pictures(int count, uint8_t type = 6, size_t bytes = 1500) {
    std::vector<simctl::DevicePicture> pictures;
    const int64_t first = QDateTime(Noon().date(), QTime(2, 0, 0)).toSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        simctl::DevicePicture picture;
        picture.name = "ch33_pic_" + std::to_string(100000 + i);
        picture.time = first + i;
        picture.data.assign(bytes, 0x5A);
        picture.type = type;
        pictures.push_back(picture);
    }
    return pictures;
}

// The details of every call of `function` the simulated devices logged.
inline std::vector<std::string> Details(const char* function) {
    std::vector<std::string> details;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function) {
            details.push_back(call.detail);
        }
    }
    return details;
}

// Ticks the rows, counted from 1.
inline void Tick(YKConfig::CTableView& table, const std::vector<int>& rows) {
    for (const int row : rows) {
        table.SetCheckState(row - 1, 0, true);
    }
}

// What the backup dialog shows as it comes up: the space it needs.
inline std::string BackupShown(YKConfig::CRemoteBackup& backup) {
    return "backup " + backup.findChild<QLabel*>(QStringLiteral("m_plabelRequireSpaceValue"))->text().toStdString();
}

// Starts the backup on the first disk, runs it to its end and returns the
// lines it reported.
inline std::vector<std::string> RunBackup(YKConfig::CRemoteBackup& backup) {
    backup.findChild<QPushButton*>(QStringLiteral("m_pStartBtn"))->click();
    auto* lines = backup.findChild<QListWidget*>(QStringLiteral("m_listErrInfo"));
    EXPECT_TRUE(kelotest::AdvanceClockUntil(
        [&] {
            QCoreApplication::processEvents();
            return !backup.IsRunning() && lines->count() > 0 &&
                   lines->item(lines->count() - 1)->text() == QLatin1String("Backup ends");
        },
        500, 30 * 60 * 1000));
    std::vector<std::string> reported;
    for (int i = 0; i < lines->count(); ++i) {
        reported.push_back(lines->item(i)->text().toStdString());
    }
    return reported;
}

}  // namespace filesearchdata
}  // namespace ykremwindow

#endif
