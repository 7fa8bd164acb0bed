#include "common/CAlarmOutCopyToThread.h"

#include "CDevConfigUnify.h"
#include "common/CCopyToRules.h"

namespace YKConfig {

namespace {

constexpr int kTriggerCopyConfigId = 12290;
constexpr int kTriggerEventCopyConfigId = 12301;

}  // namespace

CAlarmOutCopyToThread::CAlarmOutCopyToThread(QObject* parent) : CCopyToBaseThread(parent) {
    m_source.dwSize = sizeof(m_source);
    m_sourceEvents.dwSize = sizeof(m_sourceEvents);
}

bool CAlarmOutCopyToThread::StartCopy() {
    if (m_pHub == nullptr || m_pHub->GetConfig(kTriggerCopyConfigId, m_iSource, &m_source, 0) == 0) {
        return false;
    }
    const AlarmTriggerEventConfig& events = m_pHub->GetAlarmHostAbility().TriggerEventConfig;
    m_bEvents = events.overallEventTriggerAlarmoutOn || events.overallEventTriggerAlarmoutOff ||
                events.subsystemEventTriggerAlarmoutOn || events.subsystemEventTriggerAlarmoutOff;
    if (m_bEvents && m_pHub->GetConfig(kTriggerEventCopyConfigId, m_iSource, &m_sourceEvents, 0) == 0) {
        return false;
    }
    start(QThread::InheritPriority);
    return true;
}

bool CAlarmOutCopyToThread::Copy(int target, int source) {
    if (target == source) {
        return true;
    }
    NET_DVR_ALARMOUT_PARAM record{};
    if (m_pHub->GetConfig(kTriggerCopyConfigId, target, &record, 0) == 0) {
        return false;
    }
    CCopyToRules::CopyTrigger(m_source, record);
    m_pHub->SetConfig(kTriggerCopyConfigId, target, &record);
    if (m_pHub->UpdateToDevice(kTriggerCopyConfigId, target) == 0) {
        return false;
    }
    if (!m_bEvents) {
        return true;
    }
    m_pHub->SetConfig(kTriggerEventCopyConfigId, target, &m_sourceEvents);
    return m_pHub->UpdateToDevice(kTriggerEventCopyConfigId, target) != 0;
}

}  // namespace YKConfig
