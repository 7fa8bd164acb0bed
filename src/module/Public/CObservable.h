#ifndef KELO_MODULE_PUBLIC_COBSERVABLE_H
#define KELO_MODULE_PUBLIC_COBSERVABLE_H

#include <list>
#include <shared_mutex>

namespace Kelo7310 {

class CObserver;

// The subject of the core's observer pattern. Registrations are two-sided
// (see CObserver), so whichever side is destroyed first leaves the other.
//
// Lock order: an observer's lock before a subject's lock. An Update() must not
// register with, unregister from, copy or destroy the subject that is
// notifying it: that subject's lock is held shared for the whole walk.
class CObservable {
public:
    CObservable() = default;
    // A copy starts with no observers.
    CObservable(const CObservable& other);
    // Keeps this subject's observers and tells them that it changed.
    CObservable& operator=(const CObservable& other);
    virtual ~CObservable();

    // Calls Update() of every observer on this thread, the most recently
    // registered first. An observer that throws does not stop the others;
    // once all have run, one CError of first-level code 1 is thrown instead.
    void NotifyObservers();

    // One side of a registration; only CObserver calls these.
    void RegisterObserver(CObserver* observer);
    void UnregisterObserver(CObserver* observer);

    bool IsRegisterObserver(CObserver* observer) const;

private:
    std::list<CObserver*> m_listObservers;  // most recent first, repeats allowed
    mutable std::shared_mutex m_lock;
};

}  // namespace Kelo7310

#endif
