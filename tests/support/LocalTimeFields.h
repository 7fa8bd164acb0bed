#ifndef KELO_TESTS_SUPPORT_LOCALTIMEFIELDS_H
#define KELO_TESTS_SUPPORT_LOCALTIMEFIELDS_H

#include <cstdint>
#include <ctime>

namespace kelotest {

// A moment as the device libraries pass it: local date and time in the
// fields dwYear (with century), dwMonth (1-12), dwDay, dwHour, dwMinute and
// dwSecond of any of their time blocks.
template <class Fields>
Fields ToLocalFields(time_t t) {
    struct tm local {};
    localtime_r(&t, &local);
    Fields out{};
    out.dwYear = static_cast<decltype(out.dwYear)>(local.tm_year + 1900);
    out.dwMonth = static_cast<decltype(out.dwMonth)>(local.tm_mon + 1);
    out.dwDay = static_cast<decltype(out.dwDay)>(local.tm_mday);
    out.dwHour = static_cast<decltype(out.dwHour)>(local.tm_hour);
    out.dwMinute = static_cast<decltype(out.dwMinute)>(local.tm_min);
    out.dwSecond = static_cast<decltype(out.dwSecond)>(local.tm_sec);
    return out;
}

template <class Fields>
time_t FromLocalFields(const Fields& t) {
    struct tm local {};
    local.tm_year = static_cast<int>(t.dwYear) - 1900;
    local.tm_mon = static_cast<int>(t.dwMonth) - 1;
    local.tm_mday = static_cast<int>(t.dwDay);
    local.tm_hour = static_cast<int>(t.dwHour);
    local.tm_min = static_cast<int>(t.dwMinute);
    local.tm_sec = static_cast<int>(t.dwSecond);
    local.tm_isdst = -1;
    return mktime(&local);
}

// Seconds since 1970 of a local date and clock time.
inline time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    struct tm local {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return mktime(&local);
}

}  // namespace kelotest

#endif
