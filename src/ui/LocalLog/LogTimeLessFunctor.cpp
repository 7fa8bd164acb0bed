/*
 * Compares two device times by turning each into seconds since the epoch with mktime.
 */
#include "LocalLog/LogTimeLessFunctor.h"

namespace qKelo7310 {

time_t LogTimeLessFunctor::ToSeconds(const NET_DVR_TIME& time) {
    std::tm civil{};
    // The C library counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    civil.tm_year = static_cast<int>(time.dwYear) - 1900;
    civil.tm_mon = static_cast<int>(time.dwMonth) - 1;
    civil.tm_mday = static_cast<int>(time.dwDay);
    civil.tm_hour = static_cast<int>(time.dwHour);
    civil.tm_min = static_cast<int>(time.dwMinute);
    civil.tm_sec = static_cast<int>(time.dwSecond);
    civil.tm_isdst = -1;
    return std::mktime(&civil);
}

bool LogTimeLessFunctor::operator()(const NET_DVR_TIME& left, const NET_DVR_TIME& right) const {
    return ToSeconds(left) < ToSeconds(right);
}

}  // namespace qKelo7310
