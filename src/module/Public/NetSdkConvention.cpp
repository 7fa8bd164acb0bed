#include "Public/NetSdkConvention.h"

#include "Log/logmodule.h"
#include "Zul.h"

namespace Kelo7310 {

DWORD KeepNetSdkError(CBaseErrorCode& holder, ErrorMgrMainModule mainModule, const std::string& failure) {
    // The number first: the message call must not be what the number reports.
    const DWORD error = NET_DVR_GetLastError();
    LONG number = static_cast<LONG>(error);
    const char* message = NET_DVR_GetErrorMsg(&number);
    holder.SetLastErrorCode(mainModule, CErrorMgr::EMS_NETSDK, error);
    KELO_LOG(ERR, "%s, error code: %d, error message: '%s'", failure.c_str(), static_cast<int>(error),
             message != nullptr ? message : "");
    return error;
}

NET_DVR_TIME NetSdkTimeFromLocal(std::time_t value) {
    NET_DVR_TIME time{};
    std::tm parts{};
    if (localtime_r(&value, &parts) == nullptr) {
        return time;
    }
    time.dwYear = static_cast<DWORD>(parts.tm_year + 1900);
    time.dwMonth = static_cast<DWORD>(parts.tm_mon + 1);
    time.dwDay = static_cast<DWORD>(parts.tm_mday);
    time.dwHour = static_cast<DWORD>(parts.tm_hour);
    time.dwMinute = static_cast<DWORD>(parts.tm_min);
    time.dwSecond = static_cast<DWORD>(parts.tm_sec);
    return time;
}

std::time_t NetSdkTimeToLocal(const NET_DVR_TIME& time) {
    if (time.dwYear < 1900 || time.dwYear > 9999 || time.dwMonth < 1 || time.dwMonth > 12 || time.dwDay < 1 ||
        time.dwDay > 31 || time.dwHour > 23 || time.dwMinute > 59 || time.dwSecond > 60) {
        return static_cast<std::time_t>(-1);
    }
    std::tm parts{};
    parts.tm_year = static_cast<int>(time.dwYear) - 1900;
    parts.tm_mon = static_cast<int>(time.dwMonth) - 1;
    parts.tm_mday = static_cast<int>(time.dwDay);
    parts.tm_hour = static_cast<int>(time.dwHour);
    parts.tm_min = static_cast<int>(time.dwMinute);
    parts.tm_sec = static_cast<int>(time.dwSecond);
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

NET_DVR_TIME NetSdkTimeNow() { return NetSdkTimeFromLocal(static_cast<std::time_t>(ZUL_GetWallTime() / 1000)); }

NetSdkFindEnd NetSdkFindLoop(const std::function<LONG()>& next, const std::function<void()>& take,
                             const std::function<bool()>& cancelled) {
    for (;;) {
        if (cancelled && cancelled()) {
            return NetSdkFindCancelled;
        }
        const LONG answer = next();
        if (answer == NET_DVR_FILE_SUCCESS) {
            take();
        } else if (answer == NET_DVR_ISFINDING) {
            ZUL_Sleep(10);
        } else if (answer == NET_DVR_FILE_EXCEPTION) {
            return NetSdkFindFailed;
        } else {
            return NetSdkFindDone;
        }
    }
}

}  // namespace Kelo7310
