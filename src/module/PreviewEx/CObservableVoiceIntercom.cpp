#include "PreviewEx/CObservableVoiceIntercom.h"

namespace Kelo7310 {

void CObservableVoiceIntercom::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
