#ifndef KELO_MODULE_PUBLIC_CHANDLE_H
#define KELO_MODULE_PUBLIC_CHANDLE_H

#include <functional>
#include <memory>
#include <mutex>

#include "Public/CGeneralHandleException.h"
#include "Public/LockOrderHint.h"
#include "Public/CObservable.h"
#include "Public/CObserver.h"

namespace Kelo7310 {

// A shared reference to a managed object. Every copy shares one link; when the
// owner removes the object it clears the link (CRelinkableHandle::Clear) before
// deleting it, and every copy anywhere at once reads as empty and throws on
// dereference instead of reaching freed memory.
//
// The link is also an observer of its object and a subject of its own: whoever
// watches a handle registers with GetObservable() and gets the object's
// notifications (while the object's published state is still set) plus one
// when the link is cleared. In Update() such an observer asks Empty() first.
//
// Lock order: a handle's mutex before its link's mutex. The link's mutex is
// never held while observers run.
template <class T>
class CHandle {
public:
    class CLink : public CObservable, public CObserver {
    public:
        CLink(T* object, bool observe) { LinkTo(object, observe); }

        ~CLink() override {
            // Leave the target before this object's own parts go: a
            // notification of the target may be running on another thread and
            // would otherwise call Update() on a half-destroyed link.
            T* target = nullptr;
            bool observe = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                target = m_pTarget;
                observe = m_bObserve;
            }
            if (target != nullptr && observe) {
                UnregisterWith(target);
            }
            ForgetLockOrder(m_mutex);
        }

        CLink(const CLink&) = delete;
        CLink& operator=(const CLink&) = delete;

        // Points the link at another object (or none). Notifies the link's
        // observers unless target and observe flag are already as asked.
        void LinkTo(T* object, bool observe) {
            T* oldTarget = nullptr;
            bool oldObserve = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                oldTarget = m_pTarget;
                oldObserve = m_bObserve;
            }
            if (object == oldTarget && observe == oldObserve) {
                return;
            }
            if (oldTarget != nullptr && oldObserve) {
                UnregisterWith(oldTarget);
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_pTarget = object;
                m_bObserve = observe;
                if (object != nullptr) {
                    m_bEmpty = false;
                }
            }
            if (object != nullptr && observe) {
                RegisterWith(object);
            }
            NotifyObservers();
        }

        // Relays the target's notification to the link's observers.
        void Update() override { NotifyObservers(); }

        void MarkEmpty() {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bEmpty = true;
        }

        // The target, or null when the link is empty.
        T* Current() const {
            std::lock_guard<std::mutex> lock(m_mutex);
            return (m_bEmpty || m_pTarget == nullptr) ? nullptr : m_pTarget;
        }

    private:
        bool m_bEmpty = true;
        mutable std::mutex m_mutex;
        T* m_pTarget = nullptr;
        bool m_bObserve = false;
    };

    CHandle() : m_link(std::make_shared<CLink>(nullptr, false)) {}

    // A new link to the object; owners pass observe = true so that watchers of
    // the handle hear the object.
    CHandle(T* object, bool observe) : m_link(std::make_shared<CLink>(object, observe)) {}

    CHandle(const CHandle& other) : m_link(other.SharedLink()) {}

    CHandle& operator=(const CHandle& other) {
        if (this == &other) {
            return *this;
        }
        std::shared_ptr<CLink> link = other.SharedLink();
        std::shared_ptr<CLink> old;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            if (m_link == link) {
                return *this;
            }
            old = std::move(m_link);
            m_link = std::move(link);
        }
        // The old link may be destroyed here, outside the handle's mutex.
        return *this;
    }

    ~CHandle() { ForgetLockOrder(m_mutex); }

    // The object; throws CGeneralHandleException<T> when the handle is empty.
    // The pointer was current when it was read; the object is used after the
    // locks have been released.
    T* operator->() const { return CurrentLink(); }

    T* CurrentLink() const {
        T* target = nullptr;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            target = m_link->Current();
        }
        if (target == nullptr) {
            throw CGeneralHandleException<T>("empty Handle cannot be dereferenced");
        }
        return target;
    }

    bool Empty() const {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return m_link->Current() == nullptr;
    }

    // The subject to register with to watch the object through this handle.
    CObservable* GetObservable() const {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return m_link.get();
    }

    // Handles are equal when they share one link, whatever its target.
    bool operator==(const CHandle& other) const { return LinkIdentity() == other.LinkIdentity(); }
    bool operator!=(const CHandle& other) const { return !(*this == other); }
    // Orders by the identity of the shared link (key order of maps of handles).
    bool operator<(const CHandle& other) const {
        return std::less<const CLink*>()(LinkIdentity(), other.LinkIdentity());
    }

protected:
    std::shared_ptr<CLink> SharedLink() const {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return m_link;
    }

    const CLink* LinkIdentity() const {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return m_link.get();
    }

    std::shared_ptr<CLink> m_link;
    // Guards m_link. Recursive: an observer running under Clear() may ask this
    // same handle object whether it is empty.
    mutable std::recursive_mutex m_mutex;
};

}  // namespace Kelo7310

#endif
