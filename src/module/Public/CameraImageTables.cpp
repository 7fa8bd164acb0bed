#include "Public/CameraImageTables.h"

namespace KELO_CORE_NS {

namespace {

const char* const kCameraCaptureModes[kCameraCaptureModeCount] = {
    "close",           "640*480@25fps",    "640*480@30ps",     "704*576@25fps",     "704*480@30fps",
    "1280*720@25fps",  "1280*720@30fps",   "1280*720@50fps",   "1280*720@60fps",    "1280*960@15fps",
    "1280*960@25fps",  "1280*960@30fps",   "1280*1024@25fps",  "1280*1024@30fps",   "1600*900@15fps",
    "1600*1200@15fps", "1920*1080@15fps",  "1920*1080@25fps",  "1920*1080@30fps",   "1920*1080@50fps",
    "1920*1080@60fps", "2048*1536@15fps",  "2048*1536@20fps",  "2048*1536@24fps",   "2048*1536@25fps",
    "2048*1536@30fps", "2560*2048@25fps",  "2560*2048@30fps",  "2560*1920@7.5fps",  "3072*2048@25fps",
    "3072*2048@30fps", "2048*1536@12.5fps", "2560*1920@6.25fps", "1600*1200@25fps", "1600*1200@30fps",
    "1600*1200@12.5fps", "1600*900@12.5fps", "1280*960@12.5fps", "800*600@25fps",   "800*600@30fps",
};

// The middle of the devices' 0-100 scales.
constexpr int kCameraMiddleLevel = 50;

}  // namespace

int CameraCaptureModeNumber(const std::string& name) {
    for (int number = 0; number < kCameraCaptureModeCount; ++number) {
        if (name == kCameraCaptureModes[number]) {
            return number;
        }
    }
    return -1;
}

std::string CameraCaptureModeName(int number) {
    return number >= 0 && number < kCameraCaptureModeCount ? kCameraCaptureModes[number] : std::string();
}

int CameraDefaultLevel(bool hasDefault, int capabilityDefault) {
    return hasDefault ? capabilityDefault : kCameraMiddleLevel;
}

}  // namespace KELO_CORE_NS
