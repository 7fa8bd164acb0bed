#ifndef KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_COBSERVABLECHANNEL_H
#define KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_COBSERVABLECHANNEL_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

// A channel as a subject, with the last error of its reads from the device.
class CObservableChannel : public CObservable, public CBaseErrorCode {
public:
    enum StateType : int {
        StateNone = 0,
        StateEnable = 1,       // the channel is online
        StateDisable = 2,      // the channel is offline (also when an online channel is destroyed)
        StatePreDelete = 3,    // about to be deleted; its handles are emptied next
        StateNVRAssigned = 4,  // a storage server was assigned
        StateNVRRemoved = 5,   // the storage server was unassigned or deleted
        StateNVRLogout = 6,    // the storage server logged out
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    virtual void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
