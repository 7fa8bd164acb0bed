/*
 * Notifies under a shared lock and edits the list under an exclusive one, so several threads may
 * notify at once while registrations wait. CObserver holds the matching list and calls in here
 * with its own lock taken. For that reason the destructor goes through the observer and does not
 * edit its list directly.
 */
#include "Public/CObservable.h"

#include <algorithm>
#include <mutex>

#include "Log/LogText.h"
#include "Public/CError.h"
#include "Public/LockOrderHint.h"
#include "Public/CObserver.h"

namespace Kelo7310 {

CObservable::CObservable(const CObservable& /*other*/) {}

CObservable& CObservable::operator=(const CObservable& other) {
    if (this != &other) {
        NotifyObservers();
    }
    return *this;
}

CObservable::~CObservable() {
    // Each UnregisterWith removes one registration from both sides, so the
    // list shrinks on every pass (or another thread emptied it already).
    for (;;) {
        CObserver* observer = nullptr;
        {
            std::shared_lock<std::shared_mutex> lock(m_lock);
            if (m_listObservers.empty()) {
                break;
            }
            observer = m_listObservers.front();
        }
        // Called with m_lock released: the observer takes its own lock and then calls back into
        // UnregisterObserver, which needs m_lock exclusively and would block on a shared hold by
        // this thread.
        observer->UnregisterWith(this);
    }
    ForgetLockOrder(m_lock);
}

void CObservable::NotifyObservers() {
    bool failed = false;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (CObserver* observer : m_listObservers) {
            try {
                observer->Update();
            } catch (...) {
                // The caught exception is dropped; its type and text do not reach the caller.
                failed = true;
            }
        }
    }
    if (failed) {
        throw CError(1, LogText("可观察者通知的时候发生的未知错误"), 0);
    }
}

void CObservable::RegisterObserver(CObserver* observer) {
    if (observer == nullptr) {
        return;
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_listObservers.push_front(observer);
}

void CObservable::UnregisterObserver(CObserver* observer) {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    // The first hit is the newest entry, so an observer registered twice keeps its older
    // registration.
    auto it = std::find(m_listObservers.begin(), m_listObservers.end(), observer);
    if (it != m_listObservers.end()) {
        m_listObservers.erase(it);
    }
}

bool CObservable::IsRegisterObserver(CObserver* observer) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return std::find(m_listObservers.begin(), m_listObservers.end(), observer) != m_listObservers.end();
}

}  // namespace Kelo7310
