#include "PreviewEx/CObservableRecord.h"

namespace Kelo7310 {

void CObservableRecord::NotifyObservers(StateType state) {
    ZUL_AutoLock lock(m_notifyMutex);
    CPublishedValue<StateType>::Scope publishedState(m_state, state);
    CPublishedValue<uint64_t>::Scope publishedThread(m_threadId, ZUL_Thread_GetSelfId());
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
