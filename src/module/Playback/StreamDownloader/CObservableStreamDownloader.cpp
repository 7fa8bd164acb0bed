#include "Playback/StreamDownloader/CObservableStreamDownloader.h"

#include "Zul.h"

namespace Kelo7310 {

void CObservableStreamDownloader::NotifyObservers(StateType state) { NotifyObservers(state, kNoValue); }

void CObservableStreamDownloader::NotifyObservers(StateType state, unsigned value) {
    std::lock_guard<std::recursive_mutex> lock(m_mutexNotify);
    CPublishedValue<StateType>::Scope published(m_state, state);
    CPublishedValue<unsigned>::Scope publishedValue(m_value, value);
    CPublishedValue<uint64_t>::Scope thread(m_threadId, ZUL_Thread_GetSelfId());
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
