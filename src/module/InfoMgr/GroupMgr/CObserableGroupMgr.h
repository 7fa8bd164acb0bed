#ifndef KELO_MODULE_INFOMGR_GROUPMGR_COBSERABLEGROUPMGR_H
#define KELO_MODULE_INFOMGR_GROUPMGR_COBSERABLEGROUPMGR_H

#include <cstdint>
#include <mutex>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The group manager as a subject. Its notifications are serialised; during
// one, the state and the notifying thread's id are published (0 otherwise),
// so that an observer of groups too tells the manager's notice apart.
class CObserableGroupMgr : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateOrderChanged = 1,  // group order, memory only
    };

    StateType GetNotifyState() const { return m_state.Get(); }
    uint64_t GetNotifyThreadId() const { return m_notifyThreadId.Get(); }

protected:
    void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<uint64_t> m_notifyThreadId{0};
    std::mutex m_notifyMutex;
};

}  // namespace Kelo7310

#endif
