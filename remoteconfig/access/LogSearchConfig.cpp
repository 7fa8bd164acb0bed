#include "LogSearchConfig.h"

#include <algorithm>
#include <cstring>

namespace YKConfig {

namespace {

// What a start passes on; each family takes the part it knows.
struct SLogQuery {
    int mode;
    unsigned major;
    unsigned minor;
    tagVEDIOPLATLOG* source;
    NET_DVR_TIME* start;
    NET_DVR_TIME* end;
    int smartOnly;
};

// One kind of device: how it starts, fetches and closes a search.
struct SLogKindRow {
    int kind;
    LONG (*start)(LogSearchConfig& self, const SLogQuery& query);
    LONG (LogSearchConfig::*fetch)(int handle, tagDEVICE_LOG* log);
    bool (LogSearchConfig::*close)(int handle);
};

LONG StartRecorder(LogSearchConfig& self, const SLogQuery& q) {
    return self.FindDvrLog(q.mode, q.major, q.minor, q.start, q.end, q.smartOnly);
}

LONG StartMatrixEncoder(LogSearchConfig& self, const SLogQuery& q) {
    return self.FindEncoderLog(q.mode, q.major, q.minor, q.source, q.start, q.end);
}

// An alarm host keeps no smart information: such a search is not made.
LONG StartAlarmHost(LogSearchConfig& self, const SLogQuery& q) {
    return q.smartOnly != 0 ? -1 : self.FindAlarmHostLog(q.mode, q.major, q.minor, q.start, q.end);
}

LONG StartMatrixPanel(LogSearchConfig& self, const SLogQuery& q) {
    return self.FindMatrixLog(q.mode, q.major, q.minor, q.source, q.start, q.end);
}

const SLogKindRow kLogKinds[] = {
    {LogSearchConfig::kRecorder, StartRecorder, &LogSearchConfig::FindNextLog, &LogSearchConfig::FindLogClose},
    {LogSearchConfig::kMatrixEncoder, StartMatrixEncoder, &LogSearchConfig::FindNextEncoderLog,
     &LogSearchConfig::FindEncoderLogClose},
    {LogSearchConfig::kAlarmHost, StartAlarmHost, &LogSearchConfig::FindNextAlarmHostLog,
     &LogSearchConfig::FindAlarmHostClose},
    {LogSearchConfig::kMatrixPanel, StartMatrixPanel, &LogSearchConfig::FindNextMatrixLog,
     &LogSearchConfig::FindMatrixLogClose},
    {LogSearchConfig::kRecorderAlso, StartRecorder, &LogSearchConfig::FindNextLog, &LogSearchConfig::FindLogClose},
    {LogSearchConfig::kMatrixEncoderAlso, StartMatrixEncoder, &LogSearchConfig::FindNextEncoderLog,
     &LogSearchConfig::FindEncoderLogClose},
};

const SLogKindRow* FindLogKind(int kind) {
    for (const SLogKindRow& row : kLogKinds) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

// The fields the recorder and matrix entries share; the info is copied by
// the caller, who knows how much of it the family carries.
template <class Entry>
void RecorderFamilyToDeviceLog(tagDEVICE_LOG& log, const Entry& entry, size_t infoBytes) {
    std::memset(&log, 0, sizeof(log));
    log.strLogTime = entry.strLogTime;
    log.dwMajorType = entry.dwMajorType;
    log.dwMinorType = entry.dwMinorType;
    std::memcpy(log.sNetUser, entry.sNetUser, sizeof(entry.sNetUser));
    std::memcpy(log.sPanelUser, entry.sPanelUser, sizeof(entry.sPanelUser));
    log.struRemoteHostAddr = entry.struRemoteHostAddr;
    log.dwParaType = entry.dwParaType;
    log.dwChannel = entry.dwChannel;
    // A device may claim more than its field holds; the pages read as far
    // as the length says, so it must not pass the bytes that were copied.
    const DWORD claimed = entry.dwInfoLen;
    log.dwInfoLen = std::min<DWORD>(claimed, static_cast<DWORD>(infoBytes));
    std::memcpy(log.sInfo, entry.sInfo, infoBytes);
}

void RecordCallError(ISearchSdkCalls& calls) {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(calls.LastError()));
}

// A fetch of one family: its SDK record zeroed, asked for and converted
// into the caller's record whatever the answer, but for a failure.
template <class Entry>
LONG FetchLog(ISearchSdkCalls& calls, int32_t login, int handle, tagDEVICE_LOG* log,
              LONG (ISearchSdkCalls::*next)(LONG, Entry*), void (*convert)(tagDEVICE_LOG&, const Entry&)) {
    if (login < 0) {
        RecordCallError(calls);
        return -1;
    }
    Entry entry;
    std::memset(&entry, 0, sizeof(entry));
    const LONG status = (calls.*next)(handle, &entry);
    if (status == -1) {
        RecordCallError(calls);
        return -1;
    }
    if (status == NET_DVR_FILE_EXCEPTION) {
        // The device ended the search on a failure: its reason is the one
        // the caller reports.
        RecordCallError(calls);
    }
    if (log != nullptr) {
        convert(*log, entry);
    }
    return status;
}

}  // namespace

ISearchSdkCalls& LogSearchConfig::SdkCalls() const {
    ISearchSdkCalls* calls = m_calls.load();
    return calls != nullptr ? *calls : ISearchSdkCalls::LibraryCalls();
}

void LogSearchConfig::RecordCallError() const { YKConfig::RecordCallError(SdkCalls()); }

// ---- by kind ----

LONG LogSearchConfig::FindDeviceLog(int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* source,
                                    NET_DVR_TIME* start, NET_DVR_TIME* end, int smartOnly) {
    const SLogKindRow* row = FindLogKind(m_iDevKind);
    if (row == nullptr) {
        return -1;
    }
    return row->start(*this, SLogQuery{mode, major, minor, source, start, end, smartOnly});
}

LONG LogSearchConfig::FindNextDeviceLog(int handle, tagDEVICE_LOG* log) {
    const SLogKindRow* row = FindLogKind(m_iDevKind);
    return row != nullptr ? (this->*row->fetch)(handle, log) : 0;
}

bool LogSearchConfig::FindDeviceLogClose(int handle) {
    const SLogKindRow* row = FindLogKind(m_iDevKind);
    return row != nullptr && (this->*row->close)(handle);
}

// ---- starts ----

LONG LogSearchConfig::FindDvrLog(int mode, unsigned major, unsigned minor, NET_DVR_TIME* start, NET_DVR_TIME* end,
                                 int smartOnly) {
    const LONG handle =
        m_lUserID < 0 ? -1 : SdkCalls().FindDvrLog(m_lUserID, mode, major, minor, start, end, smartOnly);
    if (handle == -1) {
        RecordCallError();
    }
    return handle;
}

LONG LogSearchConfig::FindMatrixFamilyLog(int32_t login, int mode, unsigned major, unsigned minor,
                                          tagVEDIOPLATLOG* source, NET_DVR_TIME* start, NET_DVR_TIME* end) {
    const LONG handle = login < 0 ? -1 : SdkCalls().FindMatrixLog(login, mode, major, minor, source, start, end);
    if (handle == -1) {
        RecordCallError();
    }
    return handle;
}

LONG LogSearchConfig::FindEncoderLog(int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* source,
                                     NET_DVR_TIME* start, NET_DVR_TIME* end) {
    return FindMatrixFamilyLog(m_lMatrixUserID, mode, major, minor, source, start, end);
}

LONG LogSearchConfig::FindMatrixLog(int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* source,
                                    NET_DVR_TIME* start, NET_DVR_TIME* end) {
    return FindMatrixFamilyLog(m_lUserID, mode, major, minor, source, start, end);
}

LONG LogSearchConfig::FindAlarmHostLog(int mode, unsigned major, unsigned minor, NET_DVR_TIME* start,
                                       NET_DVR_TIME* end) {
    LONG handle = -1;
    if (m_lUserID >= 0) {
        NET_DVR_ALARMHOST_SEARCH_LOG_PARAM condition = AlarmHostLogCondition(major, minor, start, end);
        handle = SdkCalls().FindAlarmHostLog(m_lUserID, mode, &condition);
    }
    if (handle == -1) {
        RecordCallError();
    }
    return handle;
}

// ---- fetches ----

LONG LogSearchConfig::FindNextLog(int handle, tagDEVICE_LOG* log) {
    return FetchLog(SdkCalls(), m_lUserID, handle, log, &ISearchSdkCalls::FindNextDvrLog, DvrLogToDeviceLog);
}

LONG LogSearchConfig::FindNextEncoderLog(int handle, tagDEVICE_LOG* log) {
    return FetchLog(SdkCalls(), m_lMatrixUserID, handle, log, &ISearchSdkCalls::FindNextMatrixLog,
                    MatrixLogToDeviceLog);
}

LONG LogSearchConfig::FindNextMatrixLog(int handle, tagDEVICE_LOG* log) {
    return FetchLog(SdkCalls(), m_lUserID, handle, log, &ISearchSdkCalls::FindNextMatrixLog, MatrixLogToDeviceLog);
}

LONG LogSearchConfig::FindNextAlarmHostLog(int handle, tagDEVICE_LOG* log) {
    return FetchLog(SdkCalls(), m_lUserID, handle, log, &ISearchSdkCalls::FindNextAlarmHostLog,
                    AlarmHostLogToDeviceLog);
}

// ---- closes: a missing login is recorded, a refused close is not ----

bool LogSearchConfig::CloseLog(int32_t login, int handle) {
    if (login < 0) {
        RecordCallError();
        return false;
    }
    return SdkCalls().FindLogClose(handle);
}

bool LogSearchConfig::FindLogClose(int handle) { return CloseLog(m_lUserID, handle); }

bool LogSearchConfig::FindEncoderLogClose(int handle) { return CloseLog(m_lMatrixUserID, handle); }

bool LogSearchConfig::FindMatrixLogClose(int handle) { return CloseLog(m_lUserID, handle); }

bool LogSearchConfig::FindAlarmHostClose(int handle) {
    if (m_lUserID < 0) {
        RecordCallError();
        return false;
    }
    return SdkCalls().FindAlarmHostLogClose(handle);
}

// ---- conversions ----

void LogSearchConfig::DvrLogToDeviceLog(tagDEVICE_LOG& log, const NET_DVR_LOG_V30& entry) {
    RecorderFamilyToDeviceLog(log, entry, sizeof(entry.sInfo));
}

void LogSearchConfig::MatrixLogToDeviceLog(tagDEVICE_LOG& log, const NET_DVR_LOG_MATRIX& entry) {
    RecorderFamilyToDeviceLog(log, entry, sizeof(entry.sInfo));
}

void LogSearchConfig::AlarmHostLogToDeviceLog(tagDEVICE_LOG& log, const NET_DVR_ALARMHOST_LOG_RET& entry) {
    std::memset(&log, 0, sizeof(log));
    log.strLogTime = entry.struLogTime;
    log.dwMajorType = entry.wMajorType;
    log.dwMinorType = entry.wMinorType;
    std::memcpy(log.sNetUser, entry.sUserName, sizeof(entry.sUserName));
    log.struRemoteHostAddr = entry.struIPAddr;
    log.dwParaType = kAlarmHostLogParameter;
    log.dwChannel = entry.wParam;
    const DWORD claimed = entry.dwInfoLen;
    log.dwInfoLen = std::min<DWORD>(claimed, sizeof(entry.sInfo));
    std::memcpy(log.sInfo, entry.sInfo, sizeof(entry.sInfo));
}

NET_DVR_ALARMHOST_SEARCH_LOG_PARAM LogSearchConfig::AlarmHostLogCondition(unsigned major, unsigned minor,
                                                                          const NET_DVR_TIME* start,
                                                                          const NET_DVR_TIME* end) {
    NET_DVR_ALARMHOST_SEARCH_LOG_PARAM condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.wMajorType = static_cast<WORD>(major);
    condition.wMinorType = static_cast<WORD>(minor);
    if (start != nullptr) {
        condition.struStartTime = *start;
    }
    if (end != nullptr) {
        condition.struEndTime = *end;
    }
    return condition;
}

}  // namespace YKConfig
