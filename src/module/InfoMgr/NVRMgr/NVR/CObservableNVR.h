#ifndef KELO_MODULE_INFOMGR_NVRMGR_NVR_COBSERVABLENVR_H
#define KELO_MODULE_INFOMGR_NVRMGR_NVR_COBSERVABLENVR_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// A storage server as a subject: its observers read the state while it
// notifies them; between notifications the state is StateNone.
class CObservableNVR : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateLogin = 1,      // logged in
        StatePreLogout = 2,  // about to log out (every Logout, also when not logged in)
        StateLogout = 3,     // a login was ended
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
