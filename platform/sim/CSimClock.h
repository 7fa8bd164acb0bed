#ifndef KELOSIM_CSIMCLOCK_H
#define KELOSIM_CSIMCLOCK_H

#include <cstdint>
#include <mutex>

namespace kelosim {

// The simulated time source: the real clock until a time is set, then a
// frozen time that only moves when advanced. Device clocks are offsets
// from it, so recordings and time stamps can later follow it too.
class CSimClock {
public:
    int64_t Now();  // ms since the epoch
    void Set(int64_t msSinceEpoch);
    void Advance(int64_t milliseconds);
    void UseRealTime();

private:
    std::mutex m_mutex;
    bool m_frozen = false;
    int64_t m_frozenMs = 0;
};

}  // namespace kelosim

#endif
