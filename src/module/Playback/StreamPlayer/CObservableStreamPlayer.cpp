#include "Playback/StreamPlayer/CObservableStreamPlayer.h"

#include "Zul.h"

namespace Kelo7310 {

void CObservableStreamPlayer::NotifyObservers(StateType state) {
    std::lock_guard<std::recursive_mutex> lock(m_mutexNotify);
    CPublishedValue<StateType>::Scope published(m_state, state);
    CPublishedValue<uint64_t>::Scope thread(m_threadId, ZUL_Thread_GetSelfId());
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
