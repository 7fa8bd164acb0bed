#include "Playback/PlaybackRemote/CObservablePlaybackRemote.h"

namespace Kelo7310 {

void CObservablePlaybackRemote::NotifyObservers(StateType state, void* data) { NotifyObservers(state, kNoValue, data); }

void CObservablePlaybackRemote::NotifyObservers(StateType state, unsigned value, void* data) {
    std::lock_guard<std::recursive_mutex> lock(m_mutexNotify);
    CPublishedValue<StateType>::Scope published(m_state, state);
    CPublishedValue<unsigned>::Scope publishedValue(m_value, value);
    m_pData.store(data, std::memory_order_release);
    try {
        CObservable::NotifyObservers();
    } catch (...) {
        m_pData.store(nullptr, std::memory_order_release);
        throw;
    }
    m_pData.store(nullptr, std::memory_order_release);
}

}  // namespace Kelo7310
