#ifndef MOVRA_CMOVRAPACER_H
#define MOVRA_CMOVRAPACER_H

#include <cstdint>

namespace movra {

// When each frame of a port is due: frames keep the distance of their media
// times, scaled by the speed (2^steps), from an anchor that is set again
// whenever the pace breaks (a jump, a backlog, a change of speed or pause).
// Times are ticks of the portable runtime's clock (ZUL_GetTimeTick64). Not
// locked: the port's mutex guards it.
class CMovraPacer {
public:
    static constexpr int kMaxSpeed = 4;

    // A frame of `mediaMs` is due at the returned time. `live` keeps the
    // delay of a live stream short; `backlog` says its buffer fills up.
    uint64_t Due(int64_t mediaMs, uint64_t now, bool live, bool backlog);
    // The next frame sets a new anchor.
    void Rebase() { m_anchorValid = false; }
    bool Faster();  // false at the fastest speed
    bool Slower();  // false at the slowest speed
    void Reset();   // normal speed, no anchor

private:
    int m_speed = 0;
    bool m_anchorValid = false;
    uint64_t m_anchorTick = 0;
    int64_t m_anchorMedia = 0;
};

}  // namespace movra

#endif
