#include "CMovraPacer.h"

#include <cmath>

namespace movra {

CMovraPacer::Clock::time_point CMovraPacer::Due(int64_t mediaMs, Clock::time_point now, bool live, bool backlog) {
    if (!m_anchorValid) {
        m_anchorValid = true;
        m_anchorWall = now;
        m_anchorMedia = mediaMs;
        return now;
    }
    const int64_t media = mediaMs - m_anchorMedia;
    const double factor = std::ldexp(1.0, m_speed);
    const auto due =
        m_anchorWall + std::chrono::microseconds(static_cast<int64_t>(static_cast<double>(media) * 1000.0 / factor));
    bool rebase = media < 0;
    if (live) {
        // Live: keep the delay short. Catch up on a backlog, follow jumps.
        rebase = rebase || due > now + std::chrono::seconds(1) || due < now - std::chrono::milliseconds(300) || backlog;
    } else {
        rebase = rebase || due > now + std::chrono::seconds(10) || due < now - std::chrono::seconds(1);
    }
    if (rebase) {
        m_anchorWall = now;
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
