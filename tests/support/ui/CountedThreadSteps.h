#ifndef KELO_TESTS_SUPPORT_UI_COUNTEDTHREADSTEPS_H
#define KELO_TESTS_SUPPORT_UI_COUNTEDTHREADSTEPS_H

#include <cstdint>

#include "Public/Base/CCountedThread.h"
#include "sim/AdvanceClock.h"

namespace kelotest {

// Advances the clock until a counted thread is through its work, then waits
// for the thread itself, whose last steps no longer wait on the clock: the
// clock stops where the work ended, however long the thread then takes to
// finish in real time. True once it finished. For the program's counted
// threads and the library's alike (each build has the class in its own
// namespace).
template <class Counted>
bool AdvanceClockUntilEnded(Counted& thread, int64_t stepMs = 40) {
    if (!AdvanceClockUntil([&thread] { return !thread.IsCounted(); }, stepMs)) {
        return false;
    }
    return thread.wait(kWorkerHangGuardMs);
}

}  // namespace kelotest

#endif
