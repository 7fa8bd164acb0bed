#ifndef KELO_MODULE_INFOMGR_GROUPMGR_GROUP_COBSERVABLESTREAM_H
#define KELO_MODULE_INFOMGR_GROUPMGR_GROUP_COBSERVABLESTREAM_H

#include "Public/CBaseErrorCode.h"
#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// A camera of a group as a subject: observers read the state while it
// notifies them; between notifications it is StateNone.
class CObservableStream : public CObservable, public CBaseErrorCode {
public:
    enum StateType : int {
        StateNone = 0,
        StateEnable = 1,         // its channel came online
        StateDisable = 2,        // its channel went offline, or an online camera goes
        StatePreDelete = 3,      // the camera or its channel is about to be deleted
        StateRenamed = 4,        // renamed
        StateNVRAssigned = 5,    // its channel got a storage server
        StateNVRRemoved = 6,     // its channel lost its storage server
        StateNVRLogout = 7,      // its channel's storage server logged out
        StateSMSBound = 8,       // bound to a stream media server
        StateSMSUnbound = 9,     // the binding ended (unbound, replaced, server deleted)
        StateStreamType = 10,    // main or sub stream changed
        StateProtocolType = 11,  // transport protocol changed
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    virtual void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
