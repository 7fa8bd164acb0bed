#ifndef KELO_MODULE_PREVIEWEX_COBSERVABLESOUNDCONTROLER_H
#define KELO_MODULE_PREVIEWEX_COBSERVABLESOUNDCONTROLER_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The sound arbiter as a subject: the former holder and volume widgets read
// the state while it notifies them; between notifications it is StateNone.
class CObservableSoundControler : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateVolumeChanged = 1,
        StateSoundOpened = 2,  // a holder took the sound
        StateSoundClosed = 3,
    };

    ~CObservableSoundControler() override = default;

    StateType GetState() const { return m_state.Get(); }

    virtual void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
