#include "PreviewEx/CObservableStreamVoiceIntercom.h"

namespace Kelo7310 {

void CObservableStreamVoiceIntercom::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
