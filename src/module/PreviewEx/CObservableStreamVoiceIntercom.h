#ifndef KELO_MODULE_PREVIEWEX_COBSERVABLESTREAMVOICEINTERCOM_H
#define KELO_MODULE_PREVIEWEX_COBSERVABLESTREAMVOICEINTERCOM_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The voice talk of a camera stream as a subject, with the states of the
// device talk: observers read the state while it notifies them; between
// notifications it is StateNone. A talk ended by an exception is followed
// by a second StateStop: observers accept repeated stops.
class CObservableStreamVoiceIntercom : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateStart = 1,
        StateStop = 2,
        StateException = 3,
    };

    StateType GetState() const { return m_state.Get(); }

protected:
    virtual void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
