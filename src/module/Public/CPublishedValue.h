#ifndef KELO_MODULE_PUBLIC_CPUBLISHEDVALUE_H
#define KELO_MODULE_PUBLIC_CPUBLISHEDVALUE_H

#include <atomic>
#include <type_traits>

namespace Kelo7310 {

// A value that a typed subject shows its observers only while it notifies
// them (the notification's state, a handle list, a thread id ...). Outside a
// notification it reads as its "none" value. Reads are atomic, so an observer
// on another thread never sees half a value.
//
// A typed subject publishes with a Scope around the base notification; the
// scope puts the none value back also when an observer's failure is thrown:
//
//     void CObservableDevice::NotifyObservers(StateType state)
//     {
//         CPublishedValue<StateType>::Scope published(m_state, state);
//         CObservable::NotifyObservers();
//     }
//
// Subjects that serialise their notifications take their mutex before the
// scopes; a subject that keeps its last extras calls Set without a scope.
template <class T>
class CPublishedValue {
    static_assert(std::is_trivially_copyable<T>::value, "published values are plain values");

public:
    explicit CPublishedValue(T none = T()) : m_none(none), m_value(none) {}
    // A copy of a subject is not notifying: its slot starts at none, and
    // assigning subjects leaves a slot as it is.
    CPublishedValue(const CPublishedValue& other) : m_none(other.m_none), m_value(other.m_none) {}
    CPublishedValue& operator=(const CPublishedValue& /*other*/) { return *this; }

    T Get() const { return m_value.load(std::memory_order_acquire); }
    operator T() const { return Get(); }

    void Set(T value) { m_value.store(value, std::memory_order_release); }
    void Reset() { Set(m_none); }
    T None() const { return m_none; }

    // Publishes a value for the lifetime of the scope.
    class Scope {
    public:
        Scope(CPublishedValue& slot, T value) : m_slot(slot) { m_slot.Set(value); }
        ~Scope() { m_slot.Reset(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CPublishedValue& m_slot;
    };

private:
    T m_none;
    std::atomic<T> m_value;
};

}  // namespace Kelo7310

#endif
