#include "QuilfileSDK.h"

#include <cstring>
#include <ctime>
#include <string>

#include "CSimMedia.h"

namespace {

thread_local int t_quilLastError = 0;

bool QuilLocalTime(const QUIL_FILE_TIME* t, time_t* out) {
    if (!t || t->dwYear < 1970 || t->dwYear > 2100 || t->dwMonth < 1 || t->dwMonth > 12 || t->dwDay < 1 ||
        t->dwDay > 31 || t->dwHour > 23 || t->dwMinute > 59 || t->dwSecond > 59) {
        return false;
    }
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    local.tm_year = static_cast<int>(t->dwYear) - 1900;
    local.tm_mon = static_cast<int>(t->dwMonth) - 1;
    local.tm_mday = static_cast<int>(t->dwDay);
    local.tm_hour = static_cast<int>(t->dwHour);
    local.tm_min = static_cast<int>(t->dwMinute);
    local.tm_sec = static_cast<int>(t->dwSecond);
    local.tm_isdst = -1;
    *out = mktime(&local);
    return *out >= 0;
}

std::string QuilFolderKey(const char* folder) {
    std::string key = folder;
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

}  // namespace

extern "C" {

int QUIL_FILE_GetStreamByTimeEx(const QUIL_FILE_SOURCE* pSource, const QUIL_FILE_TIME* pBegin,
                                const QUIL_FILE_TIME* pEnd, int nDiskNo, int nBlockKB, QUIL_FILE_DATA_CALLBACK fnData,
                                void* pUser) {
    (void)nBlockKB;
    time_t from = 0, to = 0;
    if (!pSource || !pSource->szLocalPath || !fnData || !QuilLocalTime(pBegin, &from) ||
        !QuilLocalTime(pEnd, &to)) {
        t_quilLastError = QUIL_FILE_ERR_PARAMETER;
        return -1;
    }
    auto sink = [fnData, pUser](int32_t handle, uint32_t type, const uint8_t* data, uint32_t length) {
        fnData(handle, type, const_cast<unsigned char*>(data), length, pUser);
    };
    int32_t handle = -1;
    const uint32_t error = kelosim::CSimMedia::Instance().StartShareStream(QuilFolderKey(pSource->szLocalPath), from,
                                                                           to, nDiskNo, sink, &handle);
    if (error != 0) {
        t_quilLastError = static_cast<int>(error);
        return -1;
    }
    return handle;
}

int QUIL_FILE_GetPos(int nHandle) {
    const int position = kelosim::CSimMedia::Instance().SharePos(nHandle);
    if (position < 0) {
        t_quilLastError = QUIL_FILE_ERR_PARAMETER;
        return 200;
    }
    return position;
}

int QUIL_FILE_Stop(int nHandle) {
    if (kelosim::CSimMedia::Instance().StopShareStream(nHandle) != 0) {
        t_quilLastError = QUIL_FILE_ERR_PARAMETER;
        return -1;
    }
    return 0;
}

int QUIL_FILE_GetLastError(void) {
    return t_quilLastError;
}

}  // extern "C"
