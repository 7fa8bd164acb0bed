#ifndef KELO_TESTS_MODULE_PLAYBACK_PLAYERTESTHELPERS_H
#define KELO_TESTS_MODULE_PLAYBACK_PLAYERTESTHELPERS_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>

#include <gtest/gtest.h>

#include "CJpegCodec.h"
#include "CameraMarker.h"
#include "LocalTimeFields.h"
#include "sim/AdvanceClock.h"
#include "sim/ClockStepping.h"
#include "sim/MediaTestStreams.h"
#include "Public/CErrorMgr.h"
#include "TestDir.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimSearchControl.h"

namespace kelotest {

// The first frame's device time of the streams the player tests make.
constexpr int64_t kPlayerTestStartMs = 1700000000000LL;

// A camera ("cam", serial SN-CAM-41, one channel) and a storage server
// ("store") whose IP channel 33 records it, both logged in. Call it through
// ASSERT_NO_FATAL_FAILURE.
inline void LogInCameraAndStorageServer(LONG& cam, LONG& store) {
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(
        R"({"devices": [
            {"id": "cam", "address": "192.0.2.41", "password": "Cam12345", "serial": "SN-CAM-41",
             "deviceType": 31, "analogChannels": 1},
            {"id": "store", "address": "192.0.2.50", "password": "Store123", "deviceType": 202,
             "ipChannels": 2, "firstIpChannel": 33, "channels": [{"number": 33, "camera": "cam"}]}]})",
        &error))
        << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info{};
    cam = NET_DVR_Login_V30("192.0.2.41", 8000, "admin", "Cam12345", &info);
    store = NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Store123", &info);
    ASSERT_GE(cam, 0);
    ASSERT_GE(store, 0);
}

// Last errors of the playback module: the player's own, or the library's.
inline uint64_t PlaybackClientError(unsigned code) {
    return KELO_CORE_NS::CErrorMgr::CreateErrorCode(KELO_CORE_NS::CErrorMgr::EMM_PLAYBACK,
                                                    KELO_CORE_NS::CErrorMgr::EMS_CLIENT, code);
}
inline uint64_t PlaybackPlayerError(unsigned code) {
    return KELO_CORE_NS::CErrorMgr::CreateErrorCode(KELO_CORE_NS::CErrorMgr::EMM_PLAYBACK,
                                                    KELO_CORE_NS::CErrorMgr::EMS_PLAYER, code);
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

// A recording of a channel from begin to end, 1000 bytes a second.
inline simctl::SearchRecord PlaybackRecording(time_t begin, time_t end) {
    simctl::SearchRecord r;
    r.begin = begin;
    r.end = end;
    r.fileName = "ch01_" + std::to_string(begin);
    r.size = static_cast<uint32_t>(end - begin) * 1000;
    return r;
}

// The names of a folder's entries, sorted, without "." and "..".
inline std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kelotest

#endif
