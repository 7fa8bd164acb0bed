#ifndef KELO_TESTS_MODULE_PLAYBACK_PLAYERTESTHELPERS_H
#define KELO_TESTS_MODULE_PLAYBACK_PLAYERTESTHELPERS_H

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "CJpegCodec.h"
#include "CameraMarker.h"
#include "LocalTimeFields.h"
#include "Public/CErrorMgr.h"
#include "TestDir.h"
#include "simctl/SimControl.h"

namespace kelotest {

// The first frame's device time of the streams the player tests make.
constexpr int64_t kPlayerTestStartMs = 1700000000000LL;

// Last errors of the playback module: the player's own, or the library's.
inline uint64_t PlaybackClientError(unsigned code) {
    return Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_CLIENT,
                                                code);
}
inline uint64_t PlaybackPlayerError(unsigned code) {
    return Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_PLAYER,
                                                code);
}

// The camera identity in the strip of a JPEG file's picture; 0 when the
// file is no picture or shows no strip.
inline uint32_t CameraInJpegFile(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    kelomedia::CJpegCodec codec;
    std::vector<uint8_t> yv12;
    int width = 0;
    int height = 0;
    uint32_t id = 0;
    if (bytes.empty() ||
        !codec.DecodeToYv12(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &yv12, &width, &height) ||
        !kelomedia::ReadCameraMarker(yv12.data(), width, height, width, &id)) {
        return 0;
    }
    return id;
}

// The details of the logged calls of one function, oldest first.
inline std::vector<std::string> LoggedDetails(const std::string& function) {
    std::vector<std::string> details;
    for (const simctl::CallRecord& record : simctl::CallLog()) {
        if (record.function == function) {
            details.push_back(record.detail);
        }
    }
    return details;
}

}  // namespace kelotest

#endif
