#include "Playback/CObservablePlaybackLocal.h"

namespace Kelo7310 {

void CObservablePlaybackLocal::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
