#ifndef KELOMEDIA_CSTREAMPARSER_H
#define KELOMEDIA_CSTREAMPARSER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "StreamFormat.h"

namespace kelomedia {

// Cuts stream data that arrives in blocks of any size into stream headers and
// packets. Bytes that belong to neither (the cut-off start of a file tail, a
// damaged block) are skipped until the next sound boundary.
class CStreamParser {
public:
    enum EUnitKind { UnitHeader, UnitPacket };

    struct SUnit {
        EUnitKind kind = UnitPacket;
        SStreamInfo header;             // UnitHeader
        SPacketInfo packet;             // UnitPacket
        const uint8_t* data = nullptr;  // the whole unit, header included
        size_t size = 0;
        const uint8_t* payload = nullptr;  // UnitPacket: the payload
    };

    // Pointers handed out by Next stay valid until the next Append, Next or
    // Reset.
    void Append(const uint8_t* data, size_t length);
    bool Next(SUnit* unit);
    void Reset();
    // Room for `bytes` taken in and not yet handed out, made once: a buffer
    // that grows by doubling while it is full would copy what it holds and
    // leave the old block behind in the allocator.
    void Reserve(size_t bytes) { m_buffer.reserve(bytes); }

    // Bytes taken in and not yet handed out as units.
    size_t Pending() const { return m_buffer.size() - m_read; }
    // The data from the start of the last unit handed out to the end of what
    // was taken in; empty before the first unit.
    const uint8_t* Tail() const;
    size_t TailSize() const;
    size_t SkippedBytes() const { return m_skipped; }

private:
    void Compact();

    std::vector<uint8_t> m_buffer;
    size_t m_read = 0;       // first byte not yet handed out
    size_t m_lastStart = 0;  // start of the last unit handed out
    bool m_haveLast = false;
    size_t m_skipped = 0;
};

}  // namespace kelomedia

#endif
