#include "InfoMgr/DeviceMgr/Device/CObservableChannel.h"

namespace Kelo7310 {

void CObservableChannel::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
