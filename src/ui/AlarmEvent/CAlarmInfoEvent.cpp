#include "AlarmEvent/CAlarmInfoEvent.h"

#include "Alarm/Core/CAlarmInfo.h"

CAlarmInfoEvent::CAlarmInfoEvent(QEvent::Type type, Kelo7310::CAlarmInfo* duplicate)
    : QEvent(type), m_pAlarm(duplicate) {}

CAlarmInfoEvent::~CAlarmInfoEvent() {
    Kelo7310::CAlarmInfo::Destruct(m_pAlarm);
    m_pAlarm = nullptr;
}
