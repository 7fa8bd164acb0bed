#ifndef KELO_MODULE_INFOMGR_SMSMGR_COBSERVABLESMS_H
#define KELO_MODULE_INFOMGR_SMSMGR_COBSERVABLESMS_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// A stream media server as a subject: its observers read the state while it
// notifies them; between notifications the state is StateNone.
class CObservableSMS : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateAddressChanged = 1,  // name, address or port
        StateProtocolChanged = 2,
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
