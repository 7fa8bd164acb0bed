/*
 * Passes a state to the observers under a recursive lock, so an observer may notify again from the
 * same thread.
 */
#include "Playback/Private/RemoteStream/CObservableRemoteStream.h"

namespace Kelo7310 {

void CObservableRemoteStream::NotifyObservers(StateType state) {
    std::lock_guard<std::recursive_mutex> lock(m_mutexNotify);
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
