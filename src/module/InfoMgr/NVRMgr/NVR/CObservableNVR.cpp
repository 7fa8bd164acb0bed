#include "InfoMgr/NVRMgr/NVR/CObservableNVR.h"

namespace Kelo7310 {

void CObservableNVR::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
