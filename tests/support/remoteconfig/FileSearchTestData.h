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

#include <QDateTime>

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

}  // namespace filesearchdata
}  // namespace ykremwindow

#endif
