#ifndef KELO_MODULE_PUBLIC_CERRORIMPLMGR_H
#define KELO_MODULE_PUBLIC_CERRORIMPLMGR_H

#include <list>
#include <mutex>
#include <vector>

#include "Public/CSingleton.h"

namespace Kelo7310 {

class CError;
class CErrorImpl;

// The registry of error receivers, reached through
// CSingleton<CErrorImplMgr>::Instance(). The database layer offers it the
// error of every failed statement and the worker-thread base every error that
// ended a worker.
class CErrorImplMgr {
public:
    CErrorImplMgr() = default;
    CErrorImplMgr(const CErrorImplMgr&) = delete;
    CErrorImplMgr& operator=(const CErrorImplMgr&) = delete;

    // Adds the receiver in front of the others; false for null or a receiver
    // already registered.
    bool AddErrorImpl(CErrorImpl* receiver);

    // Removes the receiver at once. Waits while an error is being offered on
    // another thread, so a receiver may call it from its destructor.
    void DelErrorImpl(CErrorImpl* receiver);

    // Marks the receiver for removal without waiting: callable from inside
    // Receive and from any thread while Send runs. The receiver gets no error
    // from then on.
    void DelErrorImplAsyn(CErrorImpl* receiver);

    // Offers the error to every receiver, also after one of them took it.
    // True when at least one receiver returned true.
    bool Send(const CError* error);

private:
    bool IsPendingRemoval(CErrorImpl* receiver);

    std::list<CErrorImpl*> m_listReceivers;  // most recently added first
    // Recursive so that a receiver that changes the registry from inside
    // Receive does not dead-lock its own thread.
    std::recursive_mutex m_mutex;
    std::vector<CErrorImpl*> m_vecPendingRemovals;
    std::mutex m_pendingMutex;  // taken after m_mutex, never before
};

}  // namespace Kelo7310

#endif
