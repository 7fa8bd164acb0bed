#ifndef KELO_TESTS_MODULE_PLAYBACK_PLAYSTREAMPROBE_H
#define KELO_TESTS_MODULE_PLAYBACK_PLAYSTREAMPROBE_H

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>

#include "Playback/Private/PlayStream/CPlayStream.h"
#include "Playback/Private/StorageStream/CStorageStream.h"
#include "StreamFormat.h"
#include "Zul.h"

namespace Kelo7310 {

// Puts a request for the next shown frame to a decoder's display callback,
// as a snapshot does, so a test sees what the decoder shows; and tells how
// many offers of data are under way.
class CPlayStreamProbe {
    // The writer's file and count, reached the one way a derived class may
    // name them.
    struct StorageAccess : CStorageStream {
        static int CStorageStream::*File() { return &StorageAccess::m_iFile; }
        static unsigned CStorageStream::*Written() { return &StorageAccess::m_dwWritten; }
    };

public:
    // Asks the display callback for the next shown frame as JPEG at `path`.
    static bool Arm(CPlayStream& stream, const std::string& path) {
        std::lock_guard<std::mutex> lock(stream.m_mutexSnapshot);
        if (ZUL_SemCreate(&stream.m_hSnapshotSem, 0) != 0) {
            return false;
        }
        stream.m_strSnapshotPath = path;
        stream.m_bSnapshotSucceeded = false;
        stream.m_bSnapshotWaiting = true;
        return true;
    }
    // The request is still waiting for a frame.
    static bool Waiting(CPlayStream& stream) {
        std::lock_guard<std::mutex> lock(stream.m_mutexSnapshot);
        return stream.m_bSnapshotWaiting;
    }
    // Withdraws the request: whether a frame was written.
    static bool Disarm(CPlayStream& stream) {
        std::lock_guard<std::mutex> lock(stream.m_mutexSnapshot);
        stream.m_bSnapshotWaiting = false;
        ZUL_SemDestroy(&stream.m_hSnapshotSem);
        return stream.m_bSnapshotSucceeded;
    }

    // Grows the clip being recorded by `bytes` of private packets (overlay
    // data no player shows) whose payloads stay holes in the file: a clip
    // reaches the real split size in moments and takes no disk space for
    // it. False when no clip is being recorded.
    static bool GrowClip(CPlayStream& stream, uint64_t bytes) {
        std::lock_guard<std::mutex> lock(stream.m_mutexClip);
        const int file = stream.m_storage.*StorageAccess::File();
        if (!stream.m_bClipping || file < 0) {
            return false;
        }
        while (bytes >= kelomedia::kPacketHeaderSize) {
            const uint64_t whole = std::min<uint64_t>(bytes, kelomedia::kMaxPayload);
            kelomedia::SPacketInfo info;
            info.type = kelomedia::FramePrivate;
            info.length = static_cast<uint32_t>(whole - kelomedia::kPacketHeaderSize);
            uint8_t header[kelomedia::kPacketHeaderSize];
            kelomedia::WritePacketHeader(info, header);
            unsigned done = 0;
            if (ZUL_WriteFile(file, header, sizeof(header), &done) != 0 || done != sizeof(header) ||
                ZUL_FileSeek(file, info.length, ZUL_SEEK_CUR) < 0) {
                return false;
            }
            stream.m_dwClipSize += static_cast<unsigned>(whole);
            stream.m_storage.*StorageAccess::Written() += static_cast<unsigned>(whole);
            bytes -= whole;
        }
        return bytes == 0;
    }

    // A file closed at a key frame is being finished by the data thread.
    static bool Splitting(CPlayStream& stream) {
        std::lock_guard<std::mutex> lock(stream.m_mutexClip);
        return stream.m_bClipSplitting;
    }

    // Calls of InputStreamData that have begun and not yet returned.
    static int OffersUnderWay(CPlayStream& stream) {
        std::lock_guard<std::mutex> lock(stream.m_mutexInput);
        return stream.m_iInputCalls;
    }
};

}  // namespace Kelo7310

#endif
