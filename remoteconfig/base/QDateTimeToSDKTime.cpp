#include "QDateTimeToSDKTime.h"

namespace YKConfig {

void QDateTimeToSDKTime(const QDateTime& dateTime, NET_DVR_TIME& time) {
    const QDate date = dateTime.date();
    const QTime clock = dateTime.time();
    time.dwYear = static_cast<DWORD>(date.year());
    time.dwMonth = static_cast<DWORD>(date.month());
    time.dwDay = static_cast<DWORD>(date.day());
    time.dwHour = static_cast<DWORD>(clock.hour());
    time.dwMinute = static_cast<DWORD>(clock.minute());
    time.dwSecond = static_cast<DWORD>(clock.second());
}

}  // namespace YKConfig
