#ifndef KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_COBSERVABLEDEVICE_H
#define KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_COBSERVABLEDEVICE_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// A device as a subject: observers read the state while it notifies them;
// between notifications it is StateNone.
class CObservableDevice : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateLogin = 1,            // login succeeded
        StateLoginFailed = 2,      // login failed; the last error says why
        StatePreLogout = 3,        // about to log out (every Logout, also when not logged in)
        StateLogout = 4,           // a login was ended
        StateChannelsAdded = 5,    // channels were added
        StateChannelsRemoved = 6,  // channels were removed
        StateRefreshed = 7,        // channel online states or alarm inputs changed
        StateAlarmInRenamed = 8,   // an alarm input was renamed
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    virtual void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
