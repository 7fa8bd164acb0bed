#ifndef KELO_MODULE_PLAYBACK_STREAMDOWNLOADER_COBSERVABLESTREAMDOWNLOADER_H
#define KELO_MODULE_PLAYBACK_STREAMDOWNLOADER_COBSERVABLESTREAMDOWNLOADER_H

#include <cstdint>
#include <mutex>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// A downloader as a subject: observers read the state, the value and the
// reporting thread while they are told (0, -1 and 0 otherwise). Reports are
// serialised.
class CObservableStreamDownloader : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateStart = 1,
        StateStop = 2,       // stopped on request
        StateFinished = 3,   // every file was downloaded
        StateException = 4,  // the value is the key of the kept file's record, or -1
        StateFileStart = 5,  // download by file only
        StateFileFinished = 6,
    };
    static constexpr unsigned kNoValue = static_cast<unsigned>(-1);

    ~CObservableStreamDownloader() override = default;

    StateType GetState() const { return m_state.Get(); }
    unsigned GetValue() const { return m_value.Get(); }
    uint64_t GetNotifyThreadId() const { return m_threadId.Get(); }
    void NotifyObservers(StateType state);
    void NotifyObservers(StateType state, unsigned value);

private:
    // An observer may make the downloader report again from inside its Update.
    std::recursive_mutex m_mutexNotify;
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<unsigned> m_value{kNoValue};
    CPublishedValue<uint64_t> m_threadId{0};
};

}  // namespace Kelo7310

#endif
