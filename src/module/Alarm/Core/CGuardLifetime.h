#ifndef KELO_MODULE_ALARM_CORE_CGUARDLIFETIME_H
#define KELO_MODULE_ALARM_CORE_CGUARDLIFETIME_H

namespace Kelo7310 {

// Keeps the calls into an arming guard apart from its deletion. A login
// worker may hold a guard it found a moment before the guard is disarmed,
// and a notification may be on its way into it: every call enters here
// first, and a guard being deleted waits for the calls in progress before
// it closes its channel. A call that comes after the guard was retired is
// refused without touching the guard. Guards are known by address only.
class CGuardLifetime {
public:
    CGuardLifetime() = delete;

    static void Add(const void* guard);
    // False for a guard that is retired or unknown: the caller leaves it alone.
    static bool Enter(const void* guard);
    static void Leave(const void* guard);
    // Refuses new calls, then waits for the calls of other threads to
    // return; the calling thread's own calls in progress are not waited for.
    static void Retire(const void* guard);

    // One call, entered for the lifetime of the object.
    class CCall {
    public:
        explicit CCall(const void* guard) : m_guard(guard), m_entered(Enter(guard)) {}
        ~CCall() {
            if (m_entered) {
                Leave(m_guard);
            }
        }
        CCall(const CCall&) = delete;
        CCall& operator=(const CCall&) = delete;
        explicit operator bool() const { return m_entered; }

    private:
        const void* m_guard;
        bool m_entered;
    };
};

}  // namespace Kelo7310

#endif
