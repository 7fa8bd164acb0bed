#include "PreviewEx/Private/RealStream/CObservableCRealStream.h"

namespace Kelo7310 {

void CObservableCRealStream::NotifyObservers(StateType state, uint64_t threadId, int subModule, unsigned int code) {
    std::lock_guard<std::recursive_mutex> lock(m_mutexNotify);
    CPublishedValue<StateType>::Scope published(m_state, state);
    CPublishedValue<uint64_t>::Scope thread(m_threadId, threadId);
    CPublishedValue<int>::Scope sub(m_subModule, subModule);
    CPublishedValue<unsigned int>::Scope number(m_errorCode, code);
    CObservable::NotifyObservers();
}

}  // namespace Kelo7310
