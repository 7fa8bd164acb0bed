#ifndef KELO_MODULE_PLAYBACK_PLAYBACKREMOTE_COBSERVABLEPLAYBACKREMOTE_H
#define KELO_MODULE_PLAYBACK_PLAYBACKREMOTE_COBSERVABLEPLAYBACKREMOTE_H

#include <atomic>
#include <cstdint>
#include <mutex>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The remote playback of a window as a subject: while observers are told
// they read the state, the value (-1 when the state has none) and the data
// (the id of the notifying thread); outside a notification 0, -1 and null.
class CObservablePlaybackRemote : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StatePlayStart = 1,
        StateFileChanged = 2,  // another file, or a new position
        StatePlayStop = 5,
        StatePlayEnd = 6,
        StatePlayException = 7,
        StatePause = 8,
        StateResume = 9,
        StateFast = 10,
        StateSlow = 11,
        StateFrame = 12,
        StateNormal = 13,
        StateClipStart = 14,
        StateClipStop = 15,
        StateClipFile = 16,
        StateClipFailed = 17,
        StateSoundOpened = 18,
        StateSoundClosed = 19,
        StateVolumeChanged = 20,
        StateDownloadStart = 21,
        StateDownloadStop = 22,
        StateDownloadFinished = 23,
        StateDownloadException = 24,  // the value is the kept file's record key, or -1
        StateDownloadFileStart = 25,
        StateDownloadFileFinished = 26,
        StateFilesCleared = 28,
    };
    static constexpr unsigned kNoValue = static_cast<unsigned>(-1);

    ~CObservablePlaybackRemote() override = default;

    StateType GetState() const { return m_state.Get(); }
    unsigned GetValue() const { return m_value.Get(); }
    void* GetData() const { return m_pData.load(std::memory_order_acquire); }

    virtual void NotifyObservers(StateType state, void* data);
    void NotifyObservers(StateType state, unsigned value, void* data);

private:
    // A relayed report may lead an observer to make another one.
    std::recursive_mutex m_mutexNotify;
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<unsigned> m_value{kNoValue};
    std::atomic<void*> m_pData{nullptr};
};

}  // namespace Kelo7310

#endif
