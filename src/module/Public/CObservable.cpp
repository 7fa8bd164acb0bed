#include "Public/CObservable.h"

#include <algorithm>
#include <mutex>

#include "Public/CError.h"
#include "Public/LockOrderHint.h"
#include "Public/CObserver.h"

namespace Kelo7310 {

namespace {
// "An unknown error occurred while the subject notified its observers", kept
// in the GB2312 code page like the other messages of the core.
const char kObservableNotifyFailedText[] =
    "\xBF\xC9\xB9\xDB\xB2\xEC\xD5\xDF\xCD\xA8\xD6\xAA\xB5\xC4\xCA\xB1\xBA\xF2"
    "\xB7\xA2\xC9\xFA\xB5\xC4\xCE\xB4\xD6\xAA\xB4\xED\xCE\xF3";
}  // namespace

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
                failed = true;
            }
        }
    }
    if (failed) {
        throw CError(1, kObservableNotifyFailedText, 0);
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
