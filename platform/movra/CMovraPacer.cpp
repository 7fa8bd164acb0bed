#include "CMovraPacer.h"

#include <cmath>

namespace movra {

uint64_t CMovraPacer::Due(int64_t mediaMs, uint64_t now, bool live, bool backlog) {
    if (!m_anchorValid) {
        m_anchorValid = true;
        m_anchorTick = now;
        m_anchorMedia = mediaMs;
        return now;
    }
    const int64_t media = mediaMs - m_anchorMedia;
    bool rebase = media < 0;
    // The media time scaled by the speed, to the next whole tick.
    const uint64_t scaled =
        rebase ? 0 : static_cast<uint64_t>(std::ceil(std::ldexp(static_cast<double>(media), -m_speed)));
    const uint64_t due = m_anchorTick + scaled;
    if (live) {
        // Live: keep the delay short. Catch up on a backlog, follow jumps.
        rebase = rebase || due > now + 1000 || due + 300 < now || backlog;
    } else {
        rebase = rebase || due > now + 10000 || due + 1000 < now;
    }
    if (rebase) {
        m_anchorTick = now;
        m_anchorMedia = mediaMs;
        return now;
    }
    return due;
}

bool CMovraPacer::Faster() {
    if (m_speed >= kMaxSpeed) {
        return false;
    }
    ++m_speed;
    m_anchorValid = false;
    return true;
}

bool CMovraPacer::Slower() {
    if (m_speed <= -kMaxSpeed) {
        return false;
    }
    --m_speed;
    m_anchorValid = false;
    return true;
}

void CMovraPacer::Reset() {
    m_speed = 0;
    m_anchorValid = false;
}

}  // namespace movra
