#ifndef KELO_MODULE_INFOMGR_GROUPMGR_GROUP_COBSERABLEGROUP_H
#define KELO_MODULE_INFOMGR_GROUPMGR_GROUP_COBSERABLEGROUP_H

#include <vector>

#include "Public/CHandle.h"
#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

class CStream;

// A camera group as a subject: observers read the state, and for added
// cameras their list, while it notifies them; between notifications the
// state is StateNone and the list is empty.
class CObserableGroup : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateStreamsAdded = 1,    // rows inserted; the list holds the new cameras
        StateStreamsRemoved = 2,  // handles emptied (and rows deleted, unless released)
        StateRenamed = 3,
        StateOrderChanged = 4,  // camera order, memory only
    };

    StateType GetState() const { return m_state.Get(); }
    std::vector<CHandle<CStream>> GetNotifyStreams() const;

protected:
    void NotifyObservers(StateType state);
    void NotifyObservers(StateType state, const std::vector<CHandle<CStream>>& streams);

private:
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<const std::vector<CHandle<CStream>>*> m_pStreams{nullptr};
};

}  // namespace Kelo7310

#endif
