#include "CMovraFile.h"

#include <algorithm>
#include <cstring>

#include "Movra.h"

namespace movra {

namespace {

// Reads the file in large blocks and hands out its bytes by absolute offset.
class CMovraFileScanner {
public:
    explicit CMovraFileScanner(std::FILE* file) : m_file(file) {}

    // Up to `want` bytes from `offset`; fewer at the end of the file.
    size_t Peek(uint64_t offset, size_t want, const uint8_t** data) {
        if (offset < m_start || offset + want > m_start + m_block.size()) {
            m_start = offset;
            m_block.resize(std::max<size_t>(want, 1u << 20));
            if (fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) != 0) {
                m_block.clear();
            } else {
                m_block.resize(std::fread(m_block.data(), 1, m_block.size(), m_file));
            }
        }
        const size_t at = static_cast<size_t>(offset - m_start);
        *data = m_block.data() + at;
        return at < m_block.size() ? std::min(want, m_block.size() - at) : 0;
    }

private:
    std::FILE* m_file;
    uint64_t m_start = 0;
    std::vector<uint8_t> m_block;
};

}  // namespace

CMovraFile::~CMovraFile() {
    if (m_file) {
        std::fclose(m_file);
    }
}

unsigned CMovraFile::Open(const std::string& path) {
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file) {
        return MOVRA4_ERR_OPEN_FILE;
    }
    CMovraFileScanner scanner(m_file);
    const uint8_t* data = nullptr;
    if (scanner.Peek(0, kelomedia::kStreamHeaderSize, &data) < kelomedia::kStreamHeaderSize ||
        !kelomedia::ParseStreamHeader(data, kelomedia::kStreamHeaderSize, &m_info)) {
        return MOVRA4_ERR_HEADER;
    }
    const int64_t period = m_info.fps > 0 ? 1000 / m_info.fps : 40;
    uint64_t offset = kelomedia::kStreamHeaderSize;
    bool haveLast = false;
    uint32_t lastStamp = 0;
    int64_t media = 0;
    for (;;) {
        const size_t got = scanner.Peek(offset, kelomedia::kPacketHeaderSize, &data);
        if (got < kelomedia::kPacketHeaderSize) {
            break;
        }
        kelomedia::SPacketInfo packet;
        if (!kelomedia::ParsePacketHeader(data, got, &packet)) {
            const size_t full = scanner.Peek(offset, kelomedia::kStreamHeaderSize, &data);
            if (kelomedia::ParseStreamHeader(data, full, nullptr)) {
                offset += kelomedia::kStreamHeaderSize;  // a header repeated inside the file
            } else {
                ++offset;  // damaged: look for the next packet
            }
            continue;
        }
        const uint64_t payload = offset + kelomedia::kPacketHeaderSize;
        const uint8_t* probe = nullptr;
        if (packet.length > 0 && scanner.Peek(payload + packet.length - 1, 1, &probe) < 1) {
            break;  // cut short: the file ends inside this packet
        }
        if (packet.type == kelomedia::FrameKey || packet.type == kelomedia::FrameP) {
            if (haveLast) {
                const int64_t delta = static_cast<int64_t>(packet.timestamp) - static_cast<int64_t>(lastStamp);
                // Time stamps start again at each recording piece.
                media += delta > 0 && delta < 5000 ? delta : period;
            }
            haveLast = true;
            lastStamp = packet.timestamp;
            SEntry e;
            e.offset = payload;
            e.length = packet.length;
            e.type = packet.type;
            e.stamp = packet.timestamp;
            e.osd = packet.osd;
            e.mediaMs = media;
            m_frames.push_back(e);
        }
        offset = payload + packet.length;
    }
    return 0;
}

int64_t CMovraFile::DurationMs() const {
    if (m_frames.empty()) {
        return 0;
    }
    const int64_t period = m_info.fps > 0 ? 1000 / m_info.fps : 40;
    return m_frames.back().mediaMs + period;
}

size_t CMovraFile::IndexForPosition(float fraction) const {
    if (m_frames.empty()) {
        return 0;
    }
    fraction = std::min(1.0f, std::max(0.0f, fraction));
    const int64_t target = static_cast<int64_t>(static_cast<double>(fraction) * static_cast<double>(DurationMs()));
    size_t i = static_cast<size_t>(std::upper_bound(m_frames.begin(), m_frames.end(), target,
                                                    [](int64_t t, const SEntry& e) { return t < e.mediaMs; }) -
                                   m_frames.begin());
    i = i == 0 ? 0 : i - 1;
    while (i > 0 && m_frames[i].type != kelomedia::FrameKey) {
        --i;
    }
    return i;
}

bool CMovraFile::ReadPayload(const SEntry& entry, std::vector<uint8_t>* payload) {
    std::lock_guard<std::mutex> lock(m_readMutex);
    payload->resize(entry.length);
    return fseeko(m_file, static_cast<off_t>(entry.offset), SEEK_SET) == 0 &&
           std::fread(payload->data(), 1, entry.length, m_file) == entry.length;
}

}  // namespace movra
