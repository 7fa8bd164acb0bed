#ifndef KELO_MODULE_PLAYBACK_COBSERVABLEPLAYBACKLOCAL_H
#define KELO_MODULE_PLAYBACK_COBSERVABLEPLAYBACKLOCAL_H

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The local file player as a subject: observers read the state while they
// are told, StateNone otherwise.
class CObservablePlaybackLocal : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateStarted = 1,
        StateStopped = 2,
        StatePaused = 3,
        StateResumed = 4,
        StateFrame = 5,
        StateFast = 6,
        StateSlow = 7,
        StateNormal = 8,
        StateVolumeChanged = 9,
        StateSoundOpened = 10,
        StateSoundClosed = 11,
        StateFileEnd = 12,  // told on a player-library thread
    };

    ~CObservablePlaybackLocal() override = default;

    StateType GetState() const { return m_state.Get(); }

    virtual void NotifyObservers(StateType state);

private:
    CPublishedValue<StateType> m_state{StateNone};
};

}  // namespace Kelo7310

#endif
