#ifndef KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_COBSERVABLECREALSTREAM_H
#define KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_COBSERVABLECREALSTREAM_H

#include <cstdint>
#include <mutex>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// A shared real-time stream as a subject (and its wrapper, which passes the
// stream's notifications on). The state, the notifying thread and the
// error pair are readable only while observers are told, 0 otherwise.
class CObservableCRealStream : public CObservable {
public:
    enum StateType : int {
        StateNone = 0,
        StateConnected = 1,
        StateConnectFailed = 2,  // with the library's sub module and error code
    };

    ~CObservableCRealStream() override = default;

    StateType GetState() const { return m_state.Get(); }
    uint64_t GetNotifyThreadId() const { return m_threadId.Get(); }
    int GetNotifySubModule() const { return m_subModule.Get(); }
    unsigned int GetNotifyErrorCode() const { return m_errorCode.Get(); }

    virtual void NotifyObservers(StateType state, uint64_t threadId, int subModule, unsigned int code);

private:
    std::recursive_mutex m_mutexNotify;
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<uint64_t> m_threadId{0};
    CPublishedValue<int> m_subModule{0};
    CPublishedValue<unsigned int> m_errorCode{0};
};

}  // namespace Kelo7310

#endif
