#include "InfoMgr/EmapMgr/Emap/CObservableEmap.h"

#include "InfoMgr/EmapMgr/Emap/CHotSpot.h"
#include "InfoMgr/EmapMgr/Emap/CHotZone.h"

namespace Kelo7310 {

CHandle<CHotSpot> CObservableEmap::GetNotifyHotSpot() const {
    const CHandle<CHotSpot>* hotSpot = m_pNotifyHotSpot.Get();
    return hotSpot != nullptr ? *hotSpot : CHandle<CHotSpot>();
}

CHandle<CHotZone> CObservableEmap::GetNotifyHotZone() const {
    const CHandle<CHotZone>* hotZone = m_pNotifyHotZone.Get();
    return hotZone != nullptr ? *hotZone : CHandle<CHotZone>();
}

void CObservableEmap::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

void CObservableEmap::NotifyObservers(StateType state, const CHandle<CHotSpot>& hotSpot) {
    CPublishedValue<const CHandle<CHotSpot>*>::Scope published(m_pNotifyHotSpot, &hotSpot);
    NotifyObservers(state);
}

void CObservableEmap::NotifyObservers(StateType state, const CHandle<CHotZone>& hotZone) {
    CPublishedValue<const CHandle<CHotZone>*>::Scope published(m_pNotifyHotZone, &hotZone);
    NotifyObservers(state);
}

}  // namespace Kelo7310
