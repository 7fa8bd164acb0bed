/*
 * Writes one trigger's record, and where needed its event record, to other triggers. StartCopy
 * reads the sources and settles m_bEvents before the thread starts, so Copy can read these members
 * without a lock. For each target Copy sends the trigger record first and the events only after
 * that succeeded.
 */
#include "common/CAlarmOutCopyToThread.h"

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "common/CCopyToRules.h"

namespace YKConfig {

CAlarmOutCopyToThread::CAlarmOutCopyToThread(QObject* parent) : CCopyToBaseThread(parent) {
    m_source.dwSize = sizeof(m_source);
    m_sourceEvents.dwSize = sizeof(m_sourceEvents);
}

bool CAlarmOutCopyToThread::StartCopy() {
    if (m_pHub == nullptr) {
        return false;
    }
    CRecordSlot<TriggerConfig> source(m_pHub, m_iSource);
    if (!source.Read().ok()) {
        return false;
    }
    m_source = source.Get();
    const AlarmTriggerEventConfig& events = m_pHub->GetAlarmHostAbility().TriggerEventConfig;
    // One of the four flags is enough to copy the event record; with none set it is neither read
    // nor sent.
    m_bEvents = events.overallEventTriggerAlarmoutOn || events.overallEventTriggerAlarmoutOff ||
                events.subsystemEventTriggerAlarmoutOn || events.subsystemEventTriggerAlarmoutOff;
    if (m_bEvents) {
        CRecordSlot<EventTrigTriggerOut> sourceEvents(m_pHub, m_iSource);
        // Failing before start() means that no target is touched when only half of the source
        // could be read.
        if (!sourceEvents.Read().ok()) {
            return false;
        }
        m_sourceEvents = sourceEvents.Get();
    }
    start(QThread::InheritPriority);
    return true;
}

bool CAlarmOutCopyToThread::Copy(int target, int source) {
    if (target == source) {
        return true;
    }
    CRecordSlot<TriggerConfig> slot(m_pHub, target);
    if (!slot.Read().ok()) {
        return false;
    }
    NET_DVR_ALARMOUT_PARAM record = slot.Get();
    CCopyToRules::CopyTrigger(m_source, record);
    slot.Put(record);
    // Every target is sent, whether or not it already held the settings.
    if (slot.Send(true).state != ESlotSend::Sent) {
        return false;
    }
    if (!m_bEvents) {
        return true;
    }
    // The target's events are replaced whole by the source's, unread.
    CRecordSlot<EventTrigTriggerOut> events(m_pHub, target);
    events.Put(m_sourceEvents);
    // False here reports the target as failed although its trigger settings were already sent.
    return events.SendCommand().ok();
}

}  // namespace YKConfig
