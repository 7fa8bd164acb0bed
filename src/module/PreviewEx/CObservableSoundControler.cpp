#include "PreviewEx/CObservableSoundControler.h"

namespace Kelo7310 {

void CObservableSoundControler::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
