#ifndef KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_COBSERVABLEALARMIN_H
#define KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_COBSERVABLEALARMIN_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// An alarm input as a subject.
class CObservableAlarmIn : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateChannelNos = 1,  // the channel numbers the input records changed
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    virtual void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
