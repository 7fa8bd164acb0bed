#ifndef KELO_MODULE_PLAYBACK_PRIVATE_PLAYSTREAM_COBSERVABLEPLAYSTREAM_H
#define KELO_MODULE_PLAYBACK_PRIVATE_PLAYSTREAM_COBSERVABLEPLAYSTREAM_H

#include <cstdint>
#include <mutex>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The decoder as a subject. Its notifications come from the owner's thread,
// the data thread (clips) and the sound controller's caller, so they are
// serialised; observers read the state and the notifying thread's id while
// they are told, both 0 otherwise.
class CObservablePlayStream : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateClipFinished = 1,   // a clip file was finished and its record is ready
        StateClipFailed = 2,     // clipping failed or was abandoned
        StateSoundOpened = 3,    // this decoder took the sound
        StateSoundClosed = 4,    // this decoder lost the sound
        StateVolumeChanged = 5,  // the volume was changed through this decoder
    };

    ~CObservablePlayStream() override = default;

    StateType GetState() const { return m_state.Get(); }
    uint64_t GetNotifyThreadId() const { return m_threadId.Get(); }

    virtual void NotifyObservers(StateType state);

private:
    // Recursive: an observer may make the decoder notify again from its
    // Update (giving the sound back, for one).
    std::recursive_mutex m_mutexNotify;
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<uint64_t> m_threadId{0};
};

}  // namespace Kelo7310

#endif
