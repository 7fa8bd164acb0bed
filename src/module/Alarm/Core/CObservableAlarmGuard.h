#ifndef KELO_MODULE_ALARM_CORE_COBSERVABLEALARMGUARD_H
#define KELO_MODULE_ALARM_CORE_COBSERVABLEALARMGUARD_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// An arming guard as a subject: the state is published for the duration of
// one notification.
class CObservableAlarmGuard : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateArmed = 1,     // the alarm channel was opened
        StateDisarmed = 2,  // the alarm channel was closed
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
