/*
 * Keeps an observer's subject list in step with the observer lists of those subjects. Registering
 * and unregistering hold this object's lock while the subject takes its own, which sets the order
 * observer first, subject second. Copying repeats the source's list entry by entry, duplicates
 * included.
 */
#include "Public/CObserver.h"

#include <algorithm>
#include <mutex>

#include "Public/CObservable.h"
#include "Public/LockOrderHint.h"

namespace Kelo7310 {

CObserver::CObserver(const CObserver& other) {
    {
        std::shared_lock<std::shared_mutex> lock(other.m_lock);
        m_listSubjects = other.m_listSubjects;
    }
    for (CObservable* subject : m_listSubjects) {
        subject->RegisterObserver(this);
    }
}

CObserver& CObserver::operator=(const CObserver& other) {
    // Without this return, the shared lock on other.m_lock below would be requested by a thread
    // that already holds the same mutex exclusively.
    if (this == &other) {
        return *this;
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    for (CObservable* subject : m_listSubjects) {
        subject->UnregisterObserver(this);
    }
    {
        std::shared_lock<std::shared_mutex> otherLock(other.m_lock);
        m_listSubjects = other.m_listSubjects;
    }
    for (CObservable* subject : m_listSubjects) {
        subject->RegisterObserver(this);
    }
    return *this;
}

CObserver::~CObserver() {
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        // A subject listed twice is left twice, one removal per entry.
        for (CObservable* subject : m_listSubjects) {
            subject->UnregisterObserver(this);
        }
        m_listSubjects.clear();
    }
    ForgetLockOrder(m_lock);
}

void CObserver::RegisterWith(CObservable* subject) {
    if (subject == nullptr) {
        return;
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_listSubjects.push_front(subject);
    subject->RegisterObserver(this);
}

void CObserver::UnregisterWith(CObservable* subject) {
    if (subject == nullptr) {
        return;
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    auto it = std::find(m_listSubjects.begin(), m_listSubjects.end(), subject);
    if (it == m_listSubjects.end()) {
        // Not an error: a subject being destroyed may ask for a registration that another thread
        // has just removed.
        return;
    }
    subject->UnregisterObserver(this);
    m_listSubjects.erase(it);
}

}  // namespace Kelo7310
