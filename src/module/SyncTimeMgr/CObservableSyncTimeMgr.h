#ifndef KELO_MODULE_SYNCTIMEMGR_COBSERVABLESYNCTIMEMGR_H
#define KELO_MODULE_SYNCTIMEMGR_COBSERVABLESYNCTIMEMGR_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The device clock synchroniser as a subject: its observers read the state
// while it notifies them; between notifications the state is StateNone.
class CObservableSyncTimeMgr : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateSynchronized = 1,  // a synchronisation ran; its lists hold the result
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
