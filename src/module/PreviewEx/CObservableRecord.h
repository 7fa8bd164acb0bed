#ifndef KELO_MODULE_PREVIEWEX_COBSERVABLERECORD_H
#define KELO_MODULE_PREVIEWEX_COBSERVABLERECORD_H

#include <cstdint>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"
#include "Zul.h"

namespace Kelo7310 {

// The local recorder as a subject. Its notifications come from the GUI
// thread (start, stop) and from the storage library's thread (file closed,
// disk full); an observer of several subjects finds this one by comparing
// the published thread id with its own thread's.
class CObservableRecord : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateStart = 1,       // recording started
        StateStop = 2,        // recording stopped
        StateFileClosed = 3,  // a record file was closed; its path is kept
        StateDiskFull = 4,
    };

    StateType GetState() const { return m_state.Get(); }
    uint64_t GetThreadId() const { return m_threadId.Get(); }

    // One notification at a time, so that state and thread id read together
    // belong to the same one.
    virtual void NotifyObservers(StateType state);

private:
    ZUL_Mutex m_notifyMutex;
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<uint64_t> m_threadId{0};
};

}  // namespace Kelo7310

#endif
