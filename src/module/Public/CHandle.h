#ifndef KELO_MODULE_PUBLIC_CHANDLE_H
#define KELO_MODULE_PUBLIC_CHANDLE_H

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
// A dereference is not a claim on the object: another thread may delete it
// while a call through the pointer still runs. A worker that uses an object
// the GUI may remove meanwhile holds a pin (Pin()) for as long as it uses it;
// the owner's CRelinkableHandle::ClearAndDelete empties the link at once and
// deletes only when the pins of other threads are released.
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

        // The target, held for this thread until Unpin(); null (and nothing
        // held) when the link is empty. Taken under the link's mutex, so an
        // owner that empties the link afterwards sees the pin.
        T* TryPin() {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bEmpty || m_pTarget == nullptr) {
                return nullptr;
            }
            m_pinners.push_back(std::this_thread::get_id());
            return m_pTarget;
        }

        // Releases one pin of this thread.
        void Unpin() {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto found = std::find(m_pinners.begin(), m_pinners.end(), std::this_thread::get_id());
                if (found != m_pinners.end()) {
                    m_pinners.erase(found);
                }
            }
            m_unpinned.notify_all();
        }

        // Waits until no other thread holds a pin. This thread's own pins do
        // not count: it would wait for itself.
        void WaitForOtherPins() {
            const std::thread::id self = std::this_thread::get_id();
            std::unique_lock<std::mutex> lock(m_mutex);
            m_unpinned.wait(lock, [&] {
                return std::all_of(m_pinners.begin(), m_pinners.end(),
                                   [&](const std::thread::id& pinner) { return pinner == self; });
            });
        }

    private:
        bool m_bEmpty = true;
        mutable std::mutex m_mutex;
        T* m_pTarget = nullptr;
        bool m_bObserve = false;
        std::vector<std::thread::id> m_pinners;  // one entry per pin held
        std::condition_variable m_unpinned;
    };

    // Keeps the object alive for the thread that took it: while it lives,
    // the owner's ClearAndDelete empties the link but waits before deleting.
    // Released on the thread that took it. Hold it only around work that
    // never waits for the thread deleting the object.
    class CPin {
    public:
        CPin() = default;
        CPin(const CPin&) = delete;
        CPin& operator=(const CPin&) = delete;
        CPin(CPin&& other) noexcept : m_link(std::move(other.m_link)), m_pTarget(other.m_pTarget) {
            other.m_pTarget = nullptr;
        }
        CPin& operator=(CPin&&) = delete;
        ~CPin() {
            if (m_pTarget != nullptr) {
                m_link->Unpin();
            }
        }

        // False when the handle was empty when the pin was asked for.
        explicit operator bool() const { return m_pTarget != nullptr; }
        T* operator->() const { return m_pTarget; }

    private:
        friend class CHandle;
        CPin(std::shared_ptr<CLink> link, T* target) : m_link(std::move(link)), m_pTarget(target) {}

        std::shared_ptr<CLink> m_link;
        T* m_pTarget = nullptr;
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

    // Holds the object for this thread (see CPin); an empty pin when the
    // handle is empty.
    CPin Pin() const {
        std::shared_ptr<CLink> link = SharedLink();
        T* target = link->TryPin();
        return CPin(std::move(link), target);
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
