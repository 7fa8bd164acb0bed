#include "InfoMgr/DeviceMgr/Device/CObservableDevice.h"

namespace Kelo7310 {

void CObservableDevice::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
