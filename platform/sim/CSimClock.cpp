#include "CSimClock.h"

#include <chrono>

namespace kelosim {

namespace {
int64_t SimClockRealNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

int64_t CSimClock::Now() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frozen ? m_frozenMs : SimClockRealNow();
}

void CSimClock::Set(int64_t msSinceEpoch) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frozen = true;
    m_frozenMs = msSinceEpoch;
}

void CSimClock::Advance(int64_t milliseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_frozen) {
        m_frozen = true;
        m_frozenMs = SimClockRealNow();
    }
    m_frozenMs += milliseconds;
}

void CSimClock::UseRealTime() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frozen = false;
}

}  // namespace kelosim
