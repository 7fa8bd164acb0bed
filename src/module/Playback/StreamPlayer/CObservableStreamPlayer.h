#ifndef KELO_MODULE_PLAYBACK_STREAMPLAYER_COBSERVABLESTREAMPLAYER_H
#define KELO_MODULE_PLAYBACK_STREAMPLAYER_COBSERVABLESTREAMPLAYER_H

#include <cstdint>
#include <mutex>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// A stream player as a subject: observers read the state and the reporting
// thread while they are told, 0 otherwise. Reports are serialised.
class CObservableStreamPlayer : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StatePlayStart = 1,
        StateFileChanged = 2,  // another file, or a new position
        StatePlayStop = 5,
        StatePlayEnd = 6,        // the last file was played to its end
        StatePlayException = 7,  // stopped by an error
        StatePause = 8,
        StateResume = 9,
        StateFast = 10,
        StateSlow = 11,
        StateFrame = 12,
        StateNormal = 13,
        StateClipStart = 14,
        StateClipStop = 15,
        StateClipFile = 16,  // the record is the player's last clip
        StateClipFailed = 17,
        StateFirstDataTimeout = 18,
        StateSoundOpened = 19,
        StateSoundClosed = 20,
        StateVolumeChanged = 21,
    };

    ~CObservableStreamPlayer() override = default;

    StateType GetState() const { return m_state.Get(); }
    uint64_t GetNotifyThreadId() const { return m_threadId.Get(); }
    virtual void NotifyObservers(StateType state);

private:
    // An observer may make the player report again from inside its Update.
    std::recursive_mutex m_mutexNotify;
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<uint64_t> m_threadId{0};
};

}  // namespace Kelo7310

#endif
