/*
 * Formats a device time field by field, padded with zeros: year 2024, month 3, day 5 begins the
 * text with "2024-03-05".
 */
#include "Public/DeviceLog/DeviceTimeText.h"

namespace KELO_GUI_NS {

QString DeviceTimeText(const NET_DVR_TIME& time) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(time.dwYear),
                             static_cast<int>(time.dwMonth), static_cast<int>(time.dwDay),
                             static_cast<int>(time.dwHour), static_cast<int>(time.dwMinute),
                             static_cast<int>(time.dwSecond));
}

}  // namespace KELO_GUI_NS
