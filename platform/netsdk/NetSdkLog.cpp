#include "xrnetsdk/NetSdkLog.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "CNetSdkCall.h"
#include "CSimDeviceLog.h"
#include "NetSdkTime.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace {

kelosim::CSimDeviceLog& DeviceLogs() { return kelosim::CSimDeviceLog::Instance(); }

std::string LogQueryDetail(LONG mode, DWORD major, DWORD minor) {
    return "mode=" + std::to_string(mode) + " major=" + std::to_string(major) + " minor=" + std::to_string(minor);
}

// The query of a start call; 0 or the error of a bad mode or time.
DWORD LogQuery(LONG mode, DWORD major, DWORD minor, const NET_DVR_TIME* start, const NET_DVR_TIME* stop,
               kelosim::CSimDeviceLog::SQuery* query) {
    if (mode < NET_DVR_LOG_MODE_ALL || mode > NET_DVR_LOG_MODE_TYPE_TIME) {
        return NET_DVR_PARAMETER_ERROR;
    }
    query->mode = mode;
    query->major = major;
    query->minor = minor;
    const bool byTime = mode == NET_DVR_LOG_MODE_TIME || mode == NET_DVR_LOG_MODE_TYPE_TIME;
    if (byTime && !NetSdkSpanToLocal(start, stop, &query->from, &query->to)) {
        return NET_DVR_TIME_INPUT_ERROR;
    }
    return 0;
}

LONG LogStart(CNetSdkCall& call, LONG login, DWORD error, const kelosim::CSimDeviceLog::SQuery& query) {
    int32_t handle = -1;
    if (error == 0) {
        error = DeviceLogs().Open(login, query, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

// The next entry into `record` (zeroed first when one is delivered);
// the status, or -1 for an unknown handle.
template <class Fill>
LONG LogNext(const char* function, LONG handle, void* record, Fill fill) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    LONG refused = -1;
    if (!call.BeginNext(record, &refused)) {
        return refused;
    }
    simctl::DeviceLogEntry entry;
    const int status = DeviceLogs().Next(handle, &entry);
    if (status < 0) {
        call.Finish(NET_DVR_PARAMETER_ERROR);
        return -1;
    }
    if (status == NET_DVR_FILE_SUCCESS) {
        fill(entry);
    }
    call.Finish(0);
    return status;
}

BOOL LogClose(const char* function, LONG handle) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin();
    if (error == 0 && !DeviceLogs().Close(handle)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    return call.Finish(error);
}

void PutLogText(void* field, size_t width, const std::string& text) {
    kelosim::PutText(static_cast<uint8_t*>(field), 0, width, text);
}

void PutLogAddress(NET_DVR_IPADDR* address, const std::string& text) {
    if (text.find(':') != std::string::npos) {
        PutLogText(address->sIpV6, sizeof(address->sIpV6), text);
    } else {
        PutLogText(address->sIpV4, sizeof(address->sIpV4), text);
    }
}

DWORD LogInfoLength(const simctl::DeviceLogEntry& entry) {
    return entry.infoLength < 0 ? static_cast<DWORD>(entry.info.size()) : static_cast<DWORD>(entry.infoLength);
}

// The recorder and matrix entries share every field up to the info.
template <class Record>
void FillRecorderLog(const simctl::DeviceLogEntry& entry, Record* log) {
    std::memset(log, 0, sizeof(*log));
    NetSdkLocalToTime(static_cast<time_t>(entry.time), &log->strLogTime);
    log->dwMajorType = entry.major;
    log->dwMinorType = entry.minor;
    PutLogText(log->sPanelUser, sizeof(log->sPanelUser), entry.panelUser);
    PutLogText(log->sNetUser, sizeof(log->sNetUser), entry.netUser);
    PutLogAddress(&log->struRemoteHostAddr, entry.address);
    log->dwParaType = entry.parameter;
    log->dwChannel = entry.channel;
    log->dwInfoLen = LogInfoLength(entry);
    PutLogText(log->sInfo, sizeof(log->sInfo), entry.info);
    if constexpr (std::is_same_v<Record, NET_DVR_LOG_MATRIX>) {
        log->dwAlarmInPort = entry.alarmIn;
        log->dwAlarmOutPort = entry.alarmOut;
    }
}

}  // namespace

extern "C" {

LONG NET_DVR_FindDVRLog_V30(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                            LPNET_DVR_TIME lpStartTime, LPNET_DVR_TIME lpStopTime, BOOL bOnlySmart) {
    CNetSdkCall call("NET_DVR_FindDVRLog_V30", lUserID,
                     LogQueryDetail(lSelectMode, dwMajorType, dwMinorType) + " smart=" + std::to_string(bOnlySmart));
    DWORD error = call.Begin();
    kelosim::CSimDeviceLog::SQuery query;
    if (error == 0) {
        error = LogQuery(lSelectMode, dwMajorType, dwMinorType, lpStartTime, lpStopTime, &query);
    }
    query.smartOnly = bOnlySmart != 0;
    return LogStart(call, lUserID, error, query);
}

LONG NET_DVR_FindNextLog_V30(LONG lLogHandle, LPNET_DVR_LOG_V30 lpLogData) {
    return LogNext("NET_DVR_FindNextLog_V30", lLogHandle, lpLogData,
                   [lpLogData](const simctl::DeviceLogEntry& entry) { FillRecorderLog(entry, lpLogData); });
}

BOOL NET_DVR_FindLogClose_V30(LONG lLogHandle) { return LogClose("NET_DVR_FindLogClose_V30", lLogHandle); }

LONG NET_DVR_FindDVRLog_Matrix(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                               LPVEDIOPLATLOG lpVedioPlatLog, LPNET_DVR_TIME lpStartTime, LPNET_DVR_TIME lpStopTime) {
    const int board = lpVedioPlatLog != nullptr ? lpVedioPlatLog->byDevSequence : -1;
    CNetSdkCall call("NET_DVR_FindDVRLog_Matrix", lUserID,
                     LogQueryDetail(lSelectMode, dwMajorType, dwMinorType) + " board=" + std::to_string(board));
    DWORD error = call.Begin();
    kelosim::CSimDeviceLog::SQuery query;
    if (error == 0 && lpVedioPlatLog == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = LogQuery(lSelectMode, dwMajorType, dwMinorType, lpStartTime, lpStopTime, &query);
    }
    query.board = board;
    return LogStart(call, lUserID, error, query);
}

LONG NET_DVR_FindNextLog_MATRIX(LONG lLogHandle, LPNET_DVR_LOG_MATRIX lpLogData) {
    return LogNext("NET_DVR_FindNextLog_MATRIX", lLogHandle, lpLogData,
                   [lpLogData](const simctl::DeviceLogEntry& entry) { FillRecorderLog(entry, lpLogData); });
}

LONG NET_DVR_FindAlarmHostLog(LONG lUserID, LONG lSelectMode, LPNET_DVR_ALARMHOST_SEARCH_LOG_PARAM lpSearchParam) {
    CNetSdkCall call("NET_DVR_FindAlarmHostLog", lUserID,
                     lpSearchParam != nullptr
                         ? LogQueryDetail(lSelectMode, lpSearchParam->wMajorType, lpSearchParam->wMinorType)
                         : std::string("condition missing"));
    DWORD error = call.Begin();
    kelosim::CSimDeviceLog::SQuery query;
    if (error == 0 && lpSearchParam == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = LogQuery(lSelectMode, lpSearchParam->wMajorType, lpSearchParam->wMinorType,
                         &lpSearchParam->struStartTime, &lpSearchParam->struEndTime, &query);
    }
    return LogStart(call, lUserID, error, query);
}

LONG NET_DVR_FindNextAlarmHostLog(LONG lFindHandle, LPNET_DVR_ALARMHOST_LOG_RET lpLogData) {
    return LogNext("NET_DVR_FindNextAlarmHostLog", lFindHandle, lpLogData,
                   [lpLogData](const simctl::DeviceLogEntry& entry) {
                       std::memset(lpLogData, 0, sizeof(*lpLogData));
                       NetSdkLocalToTime(static_cast<time_t>(entry.time), &lpLogData->struLogTime);
                       PutLogText(lpLogData->sUserName, sizeof(lpLogData->sUserName),
                                  entry.netUser.empty() ? entry.panelUser : entry.netUser);
                       PutLogAddress(&lpLogData->struIPAddr, entry.address);
                       lpLogData->wMajorType = static_cast<WORD>(entry.major);
                       lpLogData->wMinorType = static_cast<WORD>(entry.minor);
                       lpLogData->wParam = static_cast<WORD>(entry.channel);
                       lpLogData->dwInfoLen = LogInfoLength(entry);
                       PutLogText(lpLogData->sInfo, sizeof(lpLogData->sInfo), entry.info);
                   });
}

BOOL NET_DVR_FindAlarmHostLogClose(LONG lFindHandle) { return LogClose("NET_DVR_FindAlarmHostLogClose", lFindHandle); }

}  // extern "C"
