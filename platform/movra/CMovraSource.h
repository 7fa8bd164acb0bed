#ifndef MOVRA_CMOVRASOURCE_H
#define MOVRA_CMOVRASOURCE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMovraFile.h"
#include "CStreamParser.h"
#include "Movra.h"
#include "StreamFormat.h"

namespace movra {

// What a port plays: a stream fed block by block into a bounded buffer, or
// a recorded file read frame by frame. It hands out the picture frames in
// order, a stream's from its first key frame on. Not locked: the port's
// mutex guards it. Operations return 0 or a MOVRA4_ERR_* number.
class CMovraSource {
public:
    enum EKind { None, Stream, File };

    struct SFrame {
        uint8_t type = 0;
        uint32_t stamp = 0;
        uint32_t osd = kelomedia::kOsdUnknown;
        int64_t mediaMs = 0;
        std::vector<uint8_t> payload;  // stream frames
        bool fromFile = false;
        CMovraFile::SEntry entry;  // file frames
        bool lastOfFile = false;
    };

    EKind Kind() const { return m_kind; }
    const kelomedia::SStreamInfo& Info() const { return m_info; }
    // The error of an operation that needs the other kind of source.
    unsigned NotA(EKind wanted) const;

    void SetOpenMode(unsigned mode) { m_openMode = mode; }
    // A real-time stream: its delay is kept short.
    bool Live() const { return m_kind == Stream && m_openMode == MOVRA4_STREAM_REALTIME; }
    bool Backlogged() const { return m_parser.Pending() > m_bufferCapacity / 2; }

    unsigned OpenStream(const unsigned char* header, unsigned length, unsigned bufferSize);
    unsigned Input(const unsigned char* data, unsigned length);
    // Drops what a stream has buffered; it goes on at its next key frame.
    void ResetBuffer();
    unsigned BufferRemain() const;

    unsigned OpenFile(const std::string& path);
    const std::shared_ptr<CMovraFile>& FileOpened() const { return m_file; }
    void Seek(float position);

    void Close();
    // The next frame to show; false when none is there yet (or any more).
    bool TakeNext(SFrame* frame);
    // The frame taken last is gone from the buffer (shown or dropped).
    void ReleaseHeld() { m_heldBytes = 0; }
    // A new playing: a stream starts again at a key frame.
    void Restart();

private:
    EKind m_kind = None;
    unsigned m_openMode = MOVRA4_STREAM_REALTIME;
    uint8_t m_header[kelomedia::kStreamHeaderSize] = {};
    kelomedia::SStreamInfo m_info;
    kelomedia::CStreamParser m_parser;
    size_t m_bufferCapacity = 0;
    size_t m_heldBytes = 0;  // a frame taken from the buffer and not yet shown
    bool m_waitKey = true;
    int64_t m_streamMedia = 0;
    bool m_haveStreamStamp = false;
    uint32_t m_lastStreamStamp = 0;
    std::shared_ptr<CMovraFile> m_file;
    size_t m_fileNext = 0;
};

}  // namespace movra

#endif
