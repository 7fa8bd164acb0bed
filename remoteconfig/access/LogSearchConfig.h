#ifndef YK_CONFIG_ACCESS_LOGSEARCHCONFIG_H
#define YK_CONFIG_ACCESS_LOGSEARCHCONFIG_H

#include <atomic>

#include "AbsOperationConfig.h"
#include "DeviceLog.h"
#include "ISearchSdkCalls.h"

namespace YKConfig {

// The device log search of every family of device: the caller names the
// kind of device once (m_iDevKind), then starts, fetches and closes; each
// entry comes back as a tagDEVICE_LOG. The search handle belongs to the
// caller. No lock: a page's search thread runs one search at a time and
// the kind is written only while no search runs. Its SDK calls go through
// the calls a page handed it, the library's until one did.
class LogSearchConfig : public AbsOperationConfig {
public:
    // Kinds of device.
    enum EDeviceKind {
        kRecorder = 0,       // logged in directly
        kMatrixEncoder = 1,  // reached through a matrix: the matrix user id
        kAlarmHost = 2,
        kMatrixPanel = 3,        // a matrix's main control panel
        kRecorderAlso = 4,       // as kRecorder
        kMatrixEncoderAlso = 5,  // as kMatrixEncoder
    };
    // The name the log pages know the kinds by.
    using LogDeviceType = EDeviceKind;

    // The kind of device the next search is for; 0 until written.
    int32_t m_iDevKind = kRecorder;

    // Not owned: the services that own them outlive the searches a page
    // starts through them. Null: the library's again.
    void SetSdkCalls(ISearchSdkCalls* calls) { m_calls.store(calls); }
    ISearchSdkCalls& SdkCalls() const;

    void SetMatrixUserID(int id) { m_lMatrixUserID = id; }
    int GetMatrixUserID() const { return m_lMatrixUserID; }
    void SetSlotNum(int slot) { m_iSlotNum = slot; }
    int GetSlotNum() const { return m_iSlotNum; }

    // ---- by kind ----
    // The search handle, or -1: a kind without a search, or an alarm host
    // asked for smart information only, give -1 without asking anyone.
    LONG FindDeviceLog(int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* source, NET_DVR_TIME* start,
                       NET_DVR_TIME* end, int smartOnly);
    // 1000 an entry delivered, 1002 ask again, -1 failed, anything else
    // the end; 0 for a kind without a search.
    LONG FindNextDeviceLog(int handle, tagDEVICE_LOG* log);
    bool FindDeviceLogClose(int handle);

    // ---- per family; a start or fetch without its login records the
    // SDK's last error and gives -1 ----
    LONG FindDvrLog(int mode, unsigned major, unsigned minor, NET_DVR_TIME* start, NET_DVR_TIME* end, int smartOnly);
    LONG FindEncoderLog(int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* source, NET_DVR_TIME* start,
                        NET_DVR_TIME* end);
    LONG FindMatrixLog(int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* source, NET_DVR_TIME* start,
                       NET_DVR_TIME* end);
    LONG FindAlarmHostLog(int mode, unsigned major, unsigned minor, NET_DVR_TIME* start, NET_DVR_TIME* end);
    LONG FindNextLog(int handle, tagDEVICE_LOG* log);
    LONG FindNextEncoderLog(int handle, tagDEVICE_LOG* log);
    LONG FindNextMatrixLog(int handle, tagDEVICE_LOG* log);
    LONG FindNextAlarmHostLog(int handle, tagDEVICE_LOG* log);
    bool FindLogClose(int handle);
    bool FindEncoderLogClose(int handle);
    bool FindMatrixLogClose(int handle);
    bool FindAlarmHostClose(int handle);

    // ---- the conversions: the target zeroed, then filled; the info length
    // never claims more than the bytes copied ----
    static void DvrLogToDeviceLog(tagDEVICE_LOG& log, const NET_DVR_LOG_V30& entry);
    static void MatrixLogToDeviceLog(tagDEVICE_LOG& log, const NET_DVR_LOG_MATRIX& entry);
    static void AlarmHostLogToDeviceLog(tagDEVICE_LOG& log, const NET_DVR_ALARMHOST_LOG_RET& entry);
    // The alarm host's search condition, zeroed and filled.
    static NET_DVR_ALARMHOST_SEARCH_LOG_PARAM AlarmHostLogCondition(unsigned major, unsigned minor,
                                                                    const NET_DVR_TIME* start, const NET_DVR_TIME* end);

private:
    // The start, fetch and close of the matrix families, which differ only
    // in the login they use.
    LONG FindMatrixFamilyLog(int32_t login, int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* source,
                             NET_DVR_TIME* start, NET_DVR_TIME* end);
    bool CloseLog(int32_t login, int handle);

    // The error of the call that just failed, as the thread's error.
    void RecordCallError() const;

    int32_t m_lMatrixUserID = -1;
    int32_t m_iSlotNum = -1;
    std::atomic<ISearchSdkCalls*> m_calls{nullptr};
};

}  // namespace YKConfig

#endif
