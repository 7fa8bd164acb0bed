/*
 * Ties a state and its thread id to one notification; the recursive lock lets an observer trigger
 * another from inside it.
 */
#include "PreviewEx/Preview/CObservablePreview.h"

namespace Kelo7310 {

void CObservablePreview::NotifyObservers(StateType state, uint64_t threadId) {
    std::lock_guard<std::recursive_mutex> lock(m_mutexNotify);
    CPublishedValue<StateType>::Scope published(m_state, state);
    CPublishedValue<uint64_t>::Scope thread(m_threadId, threadId);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
