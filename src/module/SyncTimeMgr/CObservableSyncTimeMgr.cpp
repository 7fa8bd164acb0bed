#include "SyncTimeMgr/CObservableSyncTimeMgr.h"

namespace Kelo7310 {

void CObservableSyncTimeMgr::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
