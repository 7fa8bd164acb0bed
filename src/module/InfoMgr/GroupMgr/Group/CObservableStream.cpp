#include "InfoMgr/GroupMgr/Group/CObservableStream.h"

namespace Kelo7310 {

void CObservableStream::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
