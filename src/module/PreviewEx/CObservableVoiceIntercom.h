#ifndef KELO_MODULE_PREVIEWEX_COBSERVABLEVOICEINTERCOM_H
#define KELO_MODULE_PREVIEWEX_COBSERVABLEVOICEINTERCOM_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The device voice talk as a subject: observers read the state while it
// notifies them; between notifications it is StateNone.
class CObservableVoiceIntercom : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateStart = 1,      // a talk started
        StateStop = 2,       // the talk stopped
        StateException = 3,  // the talk was ended by a failure the SDK reported
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    virtual void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
