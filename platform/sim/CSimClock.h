#ifndef KELOSIM_CSIMCLOCK_H
#define KELOSIM_CSIMCLOCK_H

#include <cstdint>

namespace kelosim {

// The simulated time: a view of the portable runtime's one clock, so that
// setting or stepping it here moves the program, the stand-ins and every
// timed wait together. Device clocks are offsets from it.
class CSimClock {
public:
    int64_t Now();  // ms since the epoch
    // Freezes the clock at that time; from then on it moves only when told.
    void Set(int64_t msSinceEpoch);
    // Moves wall time and the tick together; a negative step moves the wall
    // time back alone (the tick never runs backwards).
    void Advance(int64_t milliseconds);
    void UseRealTime();
};

}  // namespace kelosim

#endif
