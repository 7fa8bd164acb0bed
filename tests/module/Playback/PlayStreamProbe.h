#ifndef KELO_TESTS_MODULE_PLAYBACK_PLAYSTREAMPROBE_H
#define KELO_TESTS_MODULE_PLAYBACK_PLAYSTREAMPROBE_H

#include <string>

#include "Playback/Private/PlayStream/CPlayStream.h"
#include "Zul.h"

namespace Kelo7310 {

// Puts a request for the next shown frame to a decoder's display callback,
// as a snapshot does, so a test sees what the decoder shows; and tells how
// many offers of data are under way.
class CPlayStreamProbe {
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

    // Calls of InputStreamData that have begun and not yet returned.
    static int OffersUnderWay(CPlayStream& stream) {
        std::lock_guard<std::mutex> lock(stream.m_mutexInput);
        return stream.m_iInputCalls;
    }
};

}  // namespace Kelo7310

#endif
