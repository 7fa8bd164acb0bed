#ifndef KELO_MODULE_PUBLIC_LOCKORDERHINT_H
#define KELO_MODULE_PUBLIC_LOCKORDERHINT_H

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace Kelo7310 {

// The standard mutexes are statically initialised on this platform and never
// tell ThreadSanitizer that they are gone. A lock later born at the same
// address (a stack slot reused by the next observer or handle) inherits the
// old one's lock order, and the deadlock detector reports cycles that never
// existed. Objects whose locks take part in a lock order call this from their
// destructor, while the lock is free.
template <class Mutex>
inline void ForgetLockOrder(Mutex& mutex) {
#if defined(__SANITIZE_THREAD__)
    __tsan_mutex_destroy(static_cast<void*>(&mutex), 0);
#else
    (void)mutex;
#endif
}

}  // namespace Kelo7310

#endif
