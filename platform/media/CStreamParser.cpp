#include "CStreamParser.h"

#include <cstring>

namespace kelomedia {

void CStreamParser::Append(const uint8_t* data, size_t length) {
    // Moving what is kept to the front costs as much as the buffer holds. A
    // player's buffer holds many frames and takes a block for each frame it
    // shows, so moving at every block copied the whole buffer per frame:
    // only once the part handed out is as large as the rest, or the block
    // would not fit the room made, does each byte move about once.
    const size_t handedOut = m_haveLast ? m_lastStart : m_read;
    if (handedOut * 2 >= m_buffer.size() || m_buffer.size() + length > m_buffer.capacity()) {
        Compact();
    }
    if (length > 0) {
        m_buffer.insert(m_buffer.end(), data, data + length);
    }
}

void CStreamParser::Reset() {
    m_buffer.clear();
    m_read = 0;
    m_lastStart = 0;
    m_haveLast = false;
}

const uint8_t* CStreamParser::Tail() const { return m_haveLast ? m_buffer.data() + m_lastStart : nullptr; }

size_t CStreamParser::TailSize() const { return m_haveLast ? m_buffer.size() - m_lastStart : 0; }

void CStreamParser::Compact() {
    // Keep the last unit: its tail may still be asked for.
    const size_t keep = m_haveLast ? m_lastStart : m_read;
    if (keep == 0) {
        return;
    }
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(keep));
    m_read -= keep;
    if (m_haveLast) {
        m_lastStart = 0;
    }
}

bool CStreamParser::Next(SUnit* unit) {
    if (m_haveLast && m_lastStart > (1u << 20) && m_lastStart * 2 > m_buffer.size()) {
        Compact();
    }
    const uint8_t* base = m_buffer.data();
    const size_t end = m_buffer.size();
    while (end - m_read >= 4) {
        const uint8_t* p = base + m_read;
        const size_t avail = end - m_read;
        if (p[0] == 0x00 && p[1] == 0x00 && p[2] == 0x01 && p[3] == 0xC7) {
            if (avail < kPacketHeaderSize) {
                return false;
            }
            SPacketInfo info;
            if (ParsePacketHeader(p, avail, &info)) {
                const size_t total = kPacketHeaderSize + info.length;
                if (avail < total) {
                    return false;
                }
                unit->kind = UnitPacket;
                unit->packet = info;
                unit->data = p;
                unit->size = total;
                unit->payload = p + kPacketHeaderSize;
                m_lastStart = m_read;
                m_haveLast = true;
                m_read += total;
                return true;
            }
        } else if (p[0] == 'K' && p[1] == 'M' && p[2] == 'J' && p[3] == 'S') {
            if (avail < kStreamHeaderSize) {
                return false;
            }
            SStreamInfo info;
            if (ParseStreamHeader(p, avail, &info)) {
                unit->kind = UnitHeader;
                unit->header = info;
                unit->data = p;
                unit->size = kStreamHeaderSize;
                unit->payload = nullptr;
                m_lastStart = m_read;
                m_haveLast = true;
                m_read += kStreamHeaderSize;
                return true;
            }
        }
        // Not a boundary: move on to the next byte that could start one.
        size_t step = 1;
        while (step < avail && p[step] != 0x00 && p[step] != 'K') {
            ++step;
        }
        m_read += step;
        m_skipped += step;
    }
    return false;
}

}  // namespace kelomedia
