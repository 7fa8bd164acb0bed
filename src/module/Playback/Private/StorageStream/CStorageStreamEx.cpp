/*
 * Writes a download as a new file or continues an existing one. On resuming, the end of the file
 * is parsed for its last time stamp, and the parser stays open. While it is open, incoming blocks
 * go to it instead of the file, until a packet reaches that stamp; then the parser's tail is
 * written and the parser closed. From there on blocks go straight to the file.
 */
#include "Playback/Private/StorageStream/CStorageStreamEx.h"

#include <cerrno>
#include <memory>

#include "Dastrel.h"
#include "Log/logmodule.h"
#include "Playback/Private/StorageStream/CStorageException.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

constexpr unsigned kStreamHeadSize = 40;

// Header and private packets neither set the resume stamp nor end the skipping.
bool SkippedKind(unsigned kind) { return kind == DASTREL_PACKET_HEADER || kind == DASTREL_PACKET_PRIVATE; }

}  // namespace

CStorageStreamEx::~CStorageStreamEx() { CloseParser(); }

void CStorageStreamEx::CloseParser() {
    if (m_iParser >= 0) {
        DastrelClose(m_iParser);
        m_iParser = -1;
    }
}

bool CStorageStreamEx::StartStorage(const std::string& path, bool resume) {
    if (!resume) {
        // The base StartStorage calls its own non-virtual StopStorage, which knows nothing of the
        // parser, so it is closed here.
        CloseParser();
        return CStorageStream::StartStorage(path);
    }
    StopStorage(std::string());
    m_dwLastTimeStamp = 0;
    const int file = ZUL_OpenFile(path.c_str(), ZUL_FILE_READ | ZUL_FILE_WRITE | ZUL_FILE_CREATE | ZUL_FILE_APPEND,
                                  ZUL_FILE_ATTR_NORMAL);
    if (file < 0) {
        return FailOpen("failed to open", path);
    }
    // PrepareResume reads through m_iFile, so it is set early and each failure below must close
    // and clear it.
    m_iFile = file;
    const int64_t size = ZUL_FileSeek(file, 0, ZUL_SEEK_END);
    if (size < 0) {
        ZUL_CloseFile(file);
        m_iFile = -1;
        return FailOpen("failed to read the size of", path);
    }
    // An empty or newly created file has nothing to skip and gets no parser.
    if (size != 0 && !PrepareResume(path, size)) {
        ZUL_CloseFile(file);
        m_iFile = -1;
        return false;
    }
    m_strPath = path;
    // The bytes already present count as written, so GetWrittenSize covers the resumed part as
    // well.
    m_dwWritten = static_cast<unsigned>(size);
    return true;
}

bool CStorageStreamEx::PrepareResume(const std::string& path, int64_t size) {
    unsigned char header[kStreamHeadSize] = {};
    unsigned done = 0;
    // A header that cannot be read in full, as in a 20-byte file, does not fail the start: without
    // a parser InputData appends the whole stream.
    if (ZUL_FileSeek(m_iFile, 0, ZUL_SEEK_SET) != 0 || ZUL_ReadFile(m_iFile, header, kStreamHeadSize, &done) != 0 ||
        done != kStreamHeadSize) {
        KELO_LOG(ERR, "[tq][CStorageStreamEx::StartStorage]failed to read the header of '%s'", path.c_str());
        return true;
    }
    m_iParser = DastrelGetSafeHandle();
    if (m_iParser < 0) {
        KELO_LOG(ERR, "[tq][CStorageStreamEx::StartStorage]Filed to DastrelGetSafeHandle");
        return false;
    }
    if (DastrelOpenStreamEx(m_iParser, header, kStreamHeadSize) != DASTREL_OK) {
        KELO_LOG(ERR, "[tq][CStorageStreamEx::StartStorage]failed to DastrelOpenStreamEx");
    }
    std::unique_ptr<unsigned char[]> tail(new unsigned char[kResumeTailSize]());
    // A file of 3000000 bytes is read from 1951424, one of 500000 bytes from 0.
    const int64_t from = size > kResumeTailSize ? size - kResumeTailSize : 0;
    if (ZUL_FileSeek(m_iFile, from, ZUL_SEEK_SET) != from ||
        ZUL_ReadFile(m_iFile, tail.get(), kResumeTailSize, &done) != 0) {
        KELO_LOG(ERR, "[tq][CStorageStreamEx::StartStorage]failed to read the end of '%s'", path.c_str());
    }
    DastrelInputData(m_iParser, tail.get(), kResumeTailSize);
    DASTREL_PACKET packet{};
    while (DastrelGetPacketEx(m_iParser, &packet) == DASTREL_OK) {
        if (!SkippedKind(packet.dwPacketType)) {
            // Each accepted packet overwrites the stamp, so the last one wins. If none is found it
            // stays 0, and no incoming packet is then too old.
            m_dwLastTimeStamp = packet.dwTimeStamp;
        }
    }
    return true;
}

unsigned CStorageStreamEx::InputData(const unsigned char* data, unsigned length) {
    if (m_iParser < 0) {
        // The base reports 0 or -1; here that becomes the byte count or 0. A failed write still
        // throws.
        return CStorageStream::InputData(data, length) == 0 ? length : 0;
    }
    if (m_iFile < 0) {
        return 0;
    }
    DastrelInputData(m_iParser, data, length);
    DASTREL_PACKET packet{};
    while (DastrelGetPacketEx(m_iParser, &packet) == DASTREL_OK) {
        // An equal stamp ends the skipping: with a last stamp of 5000, a packet at 4960 is passed
        // over and one at 5000 accepted.
        if (SkippedKind(packet.dwPacketType) || packet.dwTimeStamp < m_dwLastTimeStamp) {
            continue;
        }
        unsigned char* tail = nullptr;
        unsigned tailSize = 0;
        if (DastrelGetTail(m_iParser, &tail, &tailSize) == DASTREL_OK && tail != nullptr) {
            // The tail is written before the parser that supplied it is closed. If no tail is
            // available, the loop tries the next packet.
            WriteAll(tail, tailSize);
            CloseParser();
            return tailSize;
        }
    }
    return 0;
}

void CStorageStreamEx::StopStorage(const std::string& target) {
    // Closed first, so skipping has ended even if the rename throws.
    CloseParser();
    CStorageStream::StopStorage(target);
}

}  // namespace Kelo7310
