/*
 * Ties the alarm listener to the store that marks the map's items. An alarm passes from the
 * receiver through CEMapAlarm's signals into CEMapStreamAlarm, starts and finishes on separate
 * connections.
 */
#include "ElectronicMap/CEMapAlarms.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "ElectronicMap/CEMapAlarm.h"
#include "ElectronicMap/CEMapAlarmReceiver.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "ResourceModel/EmapModel.h"

CEMapAlarms::CEMapAlarms(Kelo7310::CAlarmMgr* manager, EmapModel* model)
    : m_pManager(manager), m_pModel(model), m_pAlarm(new CEMapAlarm), m_pStore(new CEMapStreamAlarm) {
    // Both connections are made here, before Listen can register the receiver, so the first alarms
    // replayed already reach the store.
    QObject::connect(m_pAlarm, &CEMapAlarm::SendAlarmSignal, m_pStore, &CEMapStreamAlarm::ProcessAlarm);
    QObject::connect(m_pAlarm, &CEMapAlarm::SendCleanAlarmSignal, m_pStore, &CEMapStreamAlarm::OnCleanHotspotAlarm);
}

CEMapAlarms::~CEMapAlarms() {
    delete m_pStore;
    m_pStore = nullptr;
    delete m_pAlarm;
    m_pAlarm = nullptr;
}

CEMapAlarmReceiver* CEMapAlarms::Receiver() const { return m_pAlarm->GetReceiver(); }

void CEMapAlarms::Listen() {
    if (m_pManager != nullptr) {
        m_pManager->RegisterListener(m_pAlarm->GetReceiver());
    }
}

void CEMapAlarms::ClearHotRegionAlarm(unsigned int mapKey) {
    if (m_pModel == nullptr) {
        return;
    }
    // A key with no group behind it gives an empty handle, and the call then changes nothing.
    Kelo7310::CHandle<Kelo7310::CGroup> group = m_pModel->GetGroupByMapLSH(mapKey);
    if (!group.Empty()) {
        m_pStore->ClearAlarm(group);
    }
}
