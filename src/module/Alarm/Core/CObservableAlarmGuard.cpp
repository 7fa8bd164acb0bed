#include "Alarm/Core/CObservableAlarmGuard.h"

namespace Kelo7310 {

void CObservableAlarmGuard::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
