#ifndef KELO_MODULE_PLAYBACK_PRIVATE_REMOTESTREAM_COBSERVABLEREMOTESTREAM_H
#define KELO_MODULE_PLAYBACK_PRIVATE_REMOTESTREAM_COBSERVABLEREMOTESTREAM_H

#include <mutex>

#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

// The observable part of a remote stream; the stream itself raises no
// notification, its owners may.
class CObservableRemoteStream : public CObservable {
public:
    using StateType = int;

    ~CObservableRemoteStream() override = default;

    StateType GetState() const { return m_state.Get(); }
    virtual void NotifyObservers(StateType state);

private:
    std::recursive_mutex m_mutexNotify;
    CPublishedValue<StateType> m_state{0};
};

}  // namespace Kelo7310

#endif
