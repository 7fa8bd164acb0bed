#include "InfoMgr/DeviceMgr/Device/CObservableAlarmIn.h"

namespace Kelo7310 {

void CObservableAlarmIn::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
