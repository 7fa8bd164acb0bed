/*
 * Turns fed stream bytes or a recorded file into a sequence of picture frames, each with a media
 * time in milliseconds. A successful open sets the kind that the other calls branch on, and
 * another open is refused until Close. Stream bytes enter the parser through Input and leave as
 * units in TakeNext, while a file is walked by index.
 */
#include "CMovraSource.h"

#include <algorithm>
#include <cstring>

namespace movra {

namespace {

constexpr size_t kSourceMinBuffer = 64u * 1024u;
constexpr size_t kSourceMaxBuffer = 256u * 1024u * 1024u;
// Limits only the memory reserved up front: a 100 MiB capacity reserves 16 MiB plus 256 KiB, yet
// Input still checks against 100 MiB.
constexpr size_t kSourceReserveSlack = 256u * 1024u;
constexpr size_t kSourceReserveMax = 16u * 1024u * 1024u;

}  // namespace

unsigned CMovraSource::NotA(EKind wanted) const {
    if (m_kind == wanted) {
        return 0;
    }
    return m_kind == None ? MOVRA4_ERR_ORDER : MOVRA4_ERR_MODE;
}

unsigned CMovraSource::OpenStream(const unsigned char* header, unsigned length, unsigned bufferSize) {
    if (m_kind != None) {
        return MOVRA4_ERR_ORDER;
    }
    // Parsed into a local, so a bad header leaves the source closed and its old info untouched.
    kelomedia::SStreamInfo info;
    if (!kelomedia::ParseStreamHeader(header, length, &info)) {
        return MOVRA4_ERR_HEADER;
    }
    std::memcpy(m_header, header, kelomedia::kStreamHeaderSize);
    m_info = info;
    m_bufferCapacity = std::min(std::max<size_t>(bufferSize, kSourceMinBuffer), kSourceMaxBuffer);
    m_parser.Reset();
    // The frame taken last stays in the parser beside a full buffer.
    m_parser.Reserve(std::min(m_bufferCapacity, kSourceReserveMax) + kSourceReserveSlack);
    m_heldBytes = 0;
    m_waitKey = true;
    m_haveStreamStamp = false;
    m_streamMedia = 0;
    m_kind = Stream;
    return 0;
}

unsigned CMovraSource::Input(const unsigned char* data, unsigned length) {
    if (const unsigned error = NotA(Stream)) {
        return error;
    }
    // A frame taken but not released still counts. With a capacity of 65536 and 60000 held, a
    // block of 6000 is refused whole, so the caller can offer it again.
    const size_t held = m_parser.Pending() + m_heldBytes;
    // An empty buffer takes any block, so a block larger than the buffer
    // still gets through.
    if (held > 0 && held + length > m_bufferCapacity) {
        return MOVRA4_ERR_BUFFER_FULL;
    }
    m_parser.Append(data, length);
    return 0;
}

void CMovraSource::ResetBuffer() {
    m_parser.Reset();
    m_heldBytes = 0;
    m_waitKey = true;
}

unsigned CMovraSource::BufferRemain() const {
    return m_kind == Stream ? static_cast<unsigned>(m_parser.Pending() + m_heldBytes) : 0;
}

unsigned CMovraSource::OpenFile(const std::string& path) {
    if (m_kind != None) {
        return MOVRA4_ERR_ORDER;
    }
    auto file = std::make_shared<CMovraFile>();
    const unsigned error = file->Open(path);
    if (error != 0) {
        return error;
    }
    m_file = file;
    m_info = file->Info();
    kelomedia::BuildStreamHeader(m_info, m_header);
    m_fileNext = 0;
    m_kind = File;
    return 0;
}

void CMovraSource::Seek(float position) { m_fileNext = m_file->IndexForPosition(position); }

void CMovraSource::Close() {
    m_kind = None;
    m_parser.Reset();
    m_heldBytes = 0;
    m_file.reset();
}

// Forgets the last stamp, so time spent stopped adds nothing to the media time; buffered bytes and
// the file position stay.
void CMovraSource::Restart() {
    m_waitKey = true;
    m_haveStreamStamp = false;
}

bool CMovraSource::TakeNext(SFrame* job) {
    if (m_kind == Stream) {
        kelomedia::CStreamParser::SUnit unit;
        while (m_parser.Next(&unit)) {
            if (unit.kind == kelomedia::CStreamParser::UnitHeader) {
                // A repeated identical header changes nothing, so playing goes on without waiting
                // for a key frame.
                if (std::memcmp(unit.data, m_header, kelomedia::kStreamHeaderSize) != 0) {
                    // Another stream now: start again at its first key frame.
                    std::memcpy(m_header, unit.data, kelomedia::kStreamHeaderSize);
                    m_info = unit.header;
                    m_waitKey = true;
                }
                continue;
            }
            const uint8_t type = unit.packet.type;
            if (type != kelomedia::FrameKey && type != kelomedia::FrameP) {
                continue;  // sound and private data are not pictures
            }
            if (m_waitKey && type != kelomedia::FrameKey) {
                continue;
            }
            m_waitKey = false;
            job->type = type;
            job->stamp = unit.packet.timestamp;
            job->osd = unit.packet.osd;
            job->payload.assign(unit.payload, unit.payload + unit.packet.length);
            job->fromFile = false;
            job->lastOfFile = false;
            // 25 fps gives 40 ms; an unknown rate also falls back to 40.
            const int64_t period = m_info.fps > 0 ? 1000 / m_info.fps : 40;
            if (m_haveStreamStamp) {
                // Widened to signed 64 bits so that a stamp running backwards gives a negative
                // delta. Stamps 1000 then 1040 add 40 ms; a step back or a jump of 5000 or more
                // adds one period, so media time never runs backwards.
                const int64_t delta =
                    static_cast<int64_t>(unit.packet.timestamp) - static_cast<int64_t>(m_lastStreamStamp);
                m_streamMedia += delta >= 0 && delta < 5000 ? delta : period;
            }
            m_haveStreamStamp = true;
            m_lastStreamStamp = unit.packet.timestamp;
            job->mediaMs = m_streamMedia;
            // Keeps the frame counted in Input and BufferRemain until ReleaseHeld.
            m_heldBytes = unit.size;
            return true;
        }
        return false;
    }
    if (m_kind == File && m_file) {
        const auto& frames = m_file->Frames();
        if (m_fileNext >= frames.size()) {
            return false;
        }
        // Only the index entry is handed over; payload is left as it was.
        job->entry = frames[m_fileNext];
        job->fromFile = true;
        job->type = job->entry.type;
        job->stamp = job->entry.stamp;
        job->osd = job->entry.osd;
        job->mediaMs = job->entry.mediaMs;
        job->lastOfFile = m_fileNext + 1 == frames.size();
        ++m_fileNext;
        return true;
    }
    return false;
}

}  // namespace movra
