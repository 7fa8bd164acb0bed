#include "common/CAlarmInCopyToThread.h"

#include "CDevConfigUnify.h"
#include "common/CCopyToRules.h"

namespace YKConfig {

namespace {

constexpr int kZoneCopyConfigId = 12289;

}  // namespace

CAlarmInCopyToThread::CAlarmInCopyToThread(QObject* parent) : CCopyToBaseThread(parent) {
    m_source.dwSize = sizeof(m_source);
}

bool CAlarmInCopyToThread::StartCopy() {
    if (m_pHub == nullptr || m_pHub->GetConfig(kZoneCopyConfigId, m_iSource, &m_source, 0) == 0) {
        return false;
    }
    start(QThread::InheritPriority);
    return true;
}

bool CAlarmInCopyToThread::Copy(int target, int source) {
    if (target == source) {
        return true;
    }
    NET_DVR_ALARMIN_PARAM record{};
    if (m_pHub->GetConfig(kZoneCopyConfigId, target, &record, 0) == 0) {
        return false;
    }
    CCopyToRules::CopyZone(m_source, record);
    m_pHub->SetConfig(kZoneCopyConfigId, target, &record);
    if (m_pHub->Changed(kZoneCopyConfigId, target) == 0) {
        return true;
    }
    return m_pHub->UpdateToDevice(kZoneCopyConfigId, target) != 0;
}

}  // namespace YKConfig
