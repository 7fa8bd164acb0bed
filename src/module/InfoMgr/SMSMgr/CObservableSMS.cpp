#include "InfoMgr/SMSMgr/CObservableSMS.h"

namespace Kelo7310 {

void CObservableSMS::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
