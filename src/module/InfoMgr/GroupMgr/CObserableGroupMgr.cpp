#include "InfoMgr/GroupMgr/CObserableGroupMgr.h"

#include "Zul.h"

namespace Kelo7310 {

void CObserableGroupMgr::NotifyObservers(StateType state) {
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    CPublishedValue<StateType>::Scope published(m_state, state);
    CPublishedValue<uint64_t>::Scope thread(m_notifyThreadId, ZUL_Thread_GetSelfId());
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
