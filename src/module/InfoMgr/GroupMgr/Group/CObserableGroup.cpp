#include "InfoMgr/GroupMgr/Group/CObserableGroup.h"

#include "InfoMgr/GroupMgr/Group/CStream.h"

namespace Kelo7310 {

std::vector<CHandle<CStream>> CObserableGroup::GetNotifyStreams() const {
    const std::vector<CHandle<CStream>>* streams = m_pStreams.Get();
    return streams != nullptr ? *streams : std::vector<CHandle<CStream>>();
}

void CObserableGroup::NotifyObservers(StateType state) {
    CPublishedValue<StateType>::Scope published(m_state, state);
    CObservable::NotifyObservers();
}

void CObserableGroup::NotifyObservers(StateType state, const std::vector<CHandle<CStream>>& streams) {
    CPublishedValue<const std::vector<CHandle<CStream>>*>::Scope list(m_pStreams, &streams);
    NotifyObservers(state);
}

}  // namespace Kelo7310
