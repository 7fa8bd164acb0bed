#include "NetSdkTime.h"

#include <cstring>

#include "CSimMedia.h"

bool NetSdkTimeToLocal(const NET_DVR_TIME* t, time_t* out) {
    return t != nullptr &&
           kelosim::CSimMedia::LocalTimeOf(t->dwYear, t->dwMonth, t->dwDay, t->dwHour, t->dwMinute, t->dwSecond, out);
}

bool NetSdkSpanToLocal(const NET_DVR_TIME* start, const NET_DVR_TIME* stop, time_t* from, time_t* to) {
    return NetSdkTimeToLocal(start, from) && NetSdkTimeToLocal(stop, to);
}

void NetSdkLocalToTime(time_t value, NET_DVR_TIME* t) {
    struct tm local;
    std::memset(t, 0, sizeof(*t));
    if (value < 0 || !localtime_r(&value, &local)) {
        return;
    }
    t->dwYear = static_cast<DWORD>(local.tm_year + 1900);
    t->dwMonth = static_cast<DWORD>(local.tm_mon + 1);
    t->dwDay = static_cast<DWORD>(local.tm_mday);
    t->dwHour = static_cast<DWORD>(local.tm_hour);
    t->dwMinute = static_cast<DWORD>(local.tm_min);
    t->dwSecond = static_cast<DWORD>(local.tm_sec);
}
