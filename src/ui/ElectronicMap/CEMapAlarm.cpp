#include "ElectronicMap/CEMapAlarm.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "ElectronicMap/CEMapAlarmReceiver.h"
#include "Public/CSingleton.h"

CEMapAlarm::CEMapAlarm() {
    qRegisterMetaType<tagEmapAlarmInfo>("EMAP_AlARM_INFO");
    qRegisterMetaType<tagEmapAlarmInfo>();
    m_pReceiver = new CEMapAlarmReceiver;
    // Queued even on the GUI thread: the alarm manager replays the active
    // alarms from inside RegisterListener, under the alarm centre's lock,
    // and the store must not run there.
    m_alarmConnection =
        connect(m_pReceiver, &CEMapAlarmReceiver::AlarmSignal, this, &CEMapAlarm::ProcessAlarm, Qt::QueuedConnection);
    m_cleanConnection = connect(m_pReceiver, &CEMapAlarmReceiver::ClearAlarmSignal, this, &CEMapAlarm::OnCleanAlarm,
                                Qt::QueuedConnection);
}

CEMapAlarm::~CEMapAlarm() {
    Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->UnregisterListener(m_pReceiver);
    disconnect(m_alarmConnection);
    disconnect(m_cleanConnection);
    delete m_pReceiver;
}

void CEMapAlarm::ProcessAlarm(EMAP_AlARM_INFO info) { emit SendAlarmSignal(info); }

void CEMapAlarm::OnCleanAlarm(EMAP_AlARM_INFO info) { emit SendCleanAlarmSignal(info); }
