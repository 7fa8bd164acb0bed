#ifndef KELO_TESTS_MODULE_PLAYBACK_PLAYSTREAMPROBE_H
#define KELO_TESTS_MODULE_PLAYBACK_PLAYSTREAMPROBE_H

#include <string>

#include "Playback/Private/PlayStream/CPlayStream.h"
#include "Zul.h"

namespace Kelo7310 {

// Puts a request for the next shown frame to a decoder's display callback,
// as a snapshot does, so a test sees what the decoder shows.
class CPlayStreamProbe {
public:
    // The frame shown next, written as JPEG to `path`; false when none came
    // within the time or it could not be written. The request is withdrawn
    // either way.
    static bool GrabFrame(CPlayStream& stream, const std::string& path, unsigned timeoutMs,
                          bool* stillWaiting = nullptr) {
        ZUL_SEM sem = nullptr;
        if (ZUL_SemCreate(&sem, 0) != 0) {
            return false;
        }
        {
            std::lock_guard<std::mutex> lock(stream.m_mutexSnapshot);
            stream.m_hSnapshotSem = sem;
            stream.m_strSnapshotPath = path;
            stream.m_bSnapshotSucceeded = false;
            stream.m_bSnapshotWaiting = true;
        }
        ZUL_SemTimedWait(&sem, timeoutMs);
        bool written = false;
        {
            std::lock_guard<std::mutex> lock(stream.m_mutexSnapshot);
            if (stillWaiting != nullptr) {
                *stillWaiting = stream.m_bSnapshotWaiting;
            }
            written = stream.m_bSnapshotSucceeded;
            stream.m_bSnapshotWaiting = false;
            stream.m_hSnapshotSem = nullptr;
            ZUL_SemDestroy(&sem);
        }
        return written;
    }

    // Calls of InputStreamData that have begun and not yet returned.
    static int OffersUnderWay(CPlayStream& stream) {
        std::lock_guard<std::mutex> lock(stream.m_mutexInput);
        return stream.m_iInputCalls;
    }
};

}  // namespace Kelo7310

#endif
