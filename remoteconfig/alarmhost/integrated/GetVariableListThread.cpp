#include "GetVariableListThread.h"

#include <cstring>

#include "LogSDKLastError.h"
#include "Zul.h"

namespace YKConfig {

namespace {

constexpr unsigned int kVariableBusyPollMs = 3;

}  // namespace

GetVariableListThread::GetVariableListThread(QObject* parent) : CCountedThread(parent) {}

GetVariableListThread::~GetVariableListThread() {
    wait();
    if (m_lSession >= 0) {
        NET_DVR_StopRemoteConfig(m_lSession);
        m_lSession = -1;
    }
}

bool GetVariableListThread::Init(int userId, const NET_DVR_INPUT_INFO& input) {
    if (userId < 0) {
        return false;
    }
    m_lUserID = userId;
    m_bStop = false;
    std::memcpy(&m_struCondition, &input, sizeof(m_struCondition));
    m_lSession = NET_DVR_StartRemoteConfig(m_lUserID, NET_DVR_GET_ALARMHOST_VARIABLE_LIST, &m_struCondition,
                                           sizeof(m_struCondition), nullptr, nullptr);
    if (m_lSession < 0) {
        LogSDKLastError("NET_DVR_StartRemoteConfig", -1);
        return false;
    }
    return true;
}

void GetVariableListThread::GetResult(QList<NET_DVR_ALARM_VARIABLE_CFG>& list) {
    std::lock_guard<std::mutex> lock(m_resultMutex);
    list = m_listResult;
}

void GetVariableListThread::run() {
    const CountedRun counted(*this);
    if (m_struCondition.dwSize != sizeof(m_struCondition) || m_lUserID < 0 || m_lSession < 0) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        m_listResult.clear();
    }
    for (;;) {
        NET_DVR_ALARM_VARIABLE_CFG record;
        std::memset(&record, 0, sizeof(record));
        const LONG status = NET_DVR_GetNextRemoteConfig(m_lSession, &record, sizeof(record));
        if (m_bStop) {
            NET_DVR_StopRemoteConfig(m_lSession);
            m_lSession = -1;
            return;
        }
        if (status == NET_SDK_GET_NEXT_STATUS_NEED_WAIT) {
            ZUL_Sleep(kVariableBusyPollMs);
            continue;
        }
        if (status != NET_SDK_GET_NEXT_STATUS_SUCCESS) {
            break;
        }
        std::lock_guard<std::mutex> lock(m_resultMutex);
        m_listResult.append(record);
    }
    emit SignalGetVaribleListFinish();
    NET_DVR_StopRemoteConfig(m_lSession);
    emit SignalFinish();
    m_lSession = -1;
}

}  // namespace YKConfig
