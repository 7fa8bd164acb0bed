/*
 * Passes simulated-time calls on to the ZUL clock functions and keeps no time of its own.
 */
#include "CSimClock.h"

#include "Zul.h"

namespace kelosim {

int64_t CSimClock::Now() { return ZUL_GetWallTime(); }

void CSimClock::Set(int64_t msSinceEpoch) { ZUL_Clock_SetManual(msSinceEpoch); }

void CSimClock::Advance(int64_t milliseconds) {
    if (milliseconds >= 0) {
        // The step is unsigned here, so negative ones take the other branch.
        ZUL_Clock_Advance(static_cast<uint64_t>(milliseconds));
    } else {
        ZUL_Clock_SetWallTime(ZUL_GetWallTime() + milliseconds);
    }
}

void CSimClock::UseRealTime() { ZUL_Clock_UseReal(); }

}  // namespace kelosim
