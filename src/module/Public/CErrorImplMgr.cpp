#include "Public/CErrorImplMgr.h"

#include <algorithm>

#include "Public/CErrorImpl.h"

namespace Kelo7310 {

bool CErrorImplMgr::AddErrorImpl(CErrorImpl* receiver) {
    if (receiver == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (std::find(m_listReceivers.begin(), m_listReceivers.end(), receiver) != m_listReceivers.end()) {
        return false;
    }
    m_listReceivers.push_front(receiver);
    // An earlier removal request must not take the new registration away.
    std::lock_guard<std::mutex> pendingLock(m_pendingMutex);
    m_vecPendingRemovals.erase(std::remove(m_vecPendingRemovals.begin(), m_vecPendingRemovals.end(), receiver),
                               m_vecPendingRemovals.end());
    return true;
}

void CErrorImplMgr::DelErrorImpl(CErrorImpl* receiver) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_listReceivers.remove(receiver);
}

void CErrorImplMgr::DelErrorImplAsyn(CErrorImpl* receiver) {
    if (receiver == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    if (std::find(m_vecPendingRemovals.begin(), m_vecPendingRemovals.end(), receiver) == m_vecPendingRemovals.end()) {
        m_vecPendingRemovals.push_back(receiver);
    }
}

bool CErrorImplMgr::IsPendingRemoval(CErrorImpl* receiver) {
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    return std::find(m_vecPendingRemovals.begin(), m_vecPendingRemovals.end(), receiver) != m_vecPendingRemovals.end();
}

bool CErrorImplMgr::Send(const CError* error) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    {
        std::lock_guard<std::mutex> pendingLock(m_pendingMutex);
        for (CErrorImpl* receiver : m_vecPendingRemovals) {
            m_listReceivers.remove(receiver);
        }
        m_vecPendingRemovals.clear();
    }

    // Walk a copy: a receiver that changes the registry from inside Receive
    // must not invalidate the walk, and one it removed is not offered the
    // error any more.
    const std::vector<CErrorImpl*> receivers(m_listReceivers.begin(), m_listReceivers.end());
    bool handled = false;
    for (CErrorImpl* receiver : receivers) {
        if (IsPendingRemoval(receiver) ||
            std::find(m_listReceivers.begin(), m_listReceivers.end(), receiver) == m_listReceivers.end()) {
            continue;
        }
        if (receiver->Receive(error)) {
            handled = true;
        }
    }
    return handled;
}

}  // namespace Kelo7310
