#ifndef KELO_MODULE_PREVIEWEX_PREVIEW_COBSERVABLEPREVIEW_H
#define KELO_MODULE_PREVIEWEX_PREVIEW_COBSERVABLEPREVIEW_H

#include <cstdint>
#include <mutex>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// A live-view object as a subject. Notifications come from the GUI or cycle
// thread, the stream's watchdog and the recorder's library thread; the UI
// hands them on as queued signals.
class CObservablePreview : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StatePreviewStarted = 1,
        StatePreviewStopped = 2,
        StateRecordStarted = 3,
        StateRecordStopped = 4,
        StateRecordFileFinished = 5,  // its clip record is in the object
        StateRecordException = 6,
        StateStreamConnected = 7,
        StateStreamConnectFailed = 8,  // the error pair holds (4, sub module, code)
        StateSoundOpened = 9,
        StateSoundClosed = 10,
        StateVolumeChanged = 11,
    };

    ~CObservablePreview() override = default;

    StateType GetState() const { return m_state.Get(); }
    uint64_t GetNotifyThreadId() const { return m_threadId.Get(); }

    virtual void NotifyObservers(StateType state, uint64_t threadId);

private:
    std::recursive_mutex m_mutexNotify;
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<uint64_t> m_threadId{0};
};

}  // namespace Kelo7310

#endif
