#ifndef KELO_MODULE_PUBLIC_COBSERVER_H
#define KELO_MODULE_PUBLIC_COBSERVER_H

#include <list>
#include <shared_mutex>

namespace Kelo7310 {

class CObservable;

// The observer side of the core's observer pattern. An observer stands n times
// in a subject's list exactly when the subject stands n times in the
// observer's list.
//
// A derived class whose Update() uses its own members leaves its subjects in
// its own destructor, before those members go; the base destructor runs too
// late to keep a notification away from a half-destroyed object.
class CObserver {
public:
    CObserver() = default;
    // The copy is registered with every subject of the source.
    CObserver(const CObserver& other);
    // Leaves every own subject, then registers with those of the source.
    CObserver& operator=(const CObserver& other);
    virtual ~CObserver();

    // Runs on the notifying thread.
    virtual void Update() = 0;

    // A null subject is ignored; registering twice means being updated twice.
    void RegisterWith(CObservable* subject);
    // Removes one registration; a null or unknown subject is ignored.
    void UnregisterWith(CObservable* subject);

private:
    std::list<CObservable*> m_listSubjects;  // most recent first
    mutable std::shared_mutex m_lock;
};

}  // namespace Kelo7310

#endif
