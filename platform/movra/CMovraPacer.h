#ifndef MOVRA_CMOVRAPACER_H
#define MOVRA_CMOVRAPACER_H

#include <chrono>
#include <cstdint>

namespace movra {

// When each frame of a port is due: frames keep the distance of their media
// times, scaled by the speed (2^steps), from an anchor that is set again
// whenever the pace breaks (a jump, a backlog, a change of speed or pause).
// Not locked: the port's mutex guards it.
class CMovraPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMaxSpeed = 4;

    // A frame of `mediaMs` is due at the returned time. `live` keeps the
    // delay of a live stream short; `backlog` says its buffer fills up.
    Clock::time_point Due(int64_t mediaMs, Clock::time_point now, bool live, bool backlog);
    // The next frame sets a new anchor.
    void Rebase() { m_anchorValid = false; }
    bool Faster();  // false at the fastest speed
    bool Slower();  // false at the slowest speed
    void Reset();   // normal speed, no anchor

private:
    int m_speed = 0;
    bool m_anchorValid = false;
    Clock::time_point m_anchorWall;
    int64_t m_anchorMedia = 0;
};

}  // namespace movra

#endif
