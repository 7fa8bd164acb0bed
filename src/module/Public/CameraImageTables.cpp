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

// ---- the other settings: power-line frequency, mirror, local output,
// scene mode and the capture modes by frequency ----

const std::vector<CameraOption>& CameraPowerLineOptions() {
    // 60 Hz first: the devices list it so, and the row order follows.
    static const std::vector<CameraOption> table = {
        {kCameraPowerLineNtsc, "NTSC(60HZ)", false},
        {kCameraPowerLinePal, "PAL(50HZ)", false},
    };
    return table;
}

const std::vector<CameraOption>& CameraMirrorOptions() {
    static const std::vector<CameraOption> table = {
        {0, "OFF", true},
        {1, "Left-Right", true},
        {2, "Up-Down", true},
        {3, "Center", true},
    };
    return table;
}

const std::vector<CameraOption>& CameraLocalOutputOptions() {
    static const std::vector<CameraOption> table = {
        {0, "OFF", true},
        {1, "ON", true},
        {2, "HDMI Disable", false},
        {11, "Scale", true},
        {12, "Crop", true},
        {20, "HDMI 720P50", false},
        {21, "HDMI 720P60", false},
        {22, "HDMI 1080I60", false},
        {23, "HDMI 1080I50", false},
        {24, "HDMI 1080P24", false},
        {25, "HDMI 1080P25", false},
        {26, "HDMI 1080P30", false},
        {27, "HDMI 1080P50", false},
        {28, "HDMI 1080P60", false},
        {40, "SDI_720P50", false},
        {41, "SDI_720P60", false},
        {42, "SDI_1080I60", false},
        {43, "SDI_1080I50", false},
        {44, "SDI_1080P24", false},
        {45, "SDI_1080P25", false},
        {46, "SDI_1080P30", false},
        {47, "SDI_1080P50", false},
        {48, "SDI_1080P60", false},
    };
    return table;
}

const std::vector<CameraOption>& CameraSceneModeOptions() {
    static const std::vector<CameraOption> table = {
        {0, "Outdoor", true},
        {1, "Indoor", true},
        {2, "Default", true},
        {3, "Dim Light", true},
    };
    return table;
}

const CameraOption* CameraFindOption(const std::vector<CameraOption>& table, int value) {
    for (const CameraOption& option : table) {
        if (option.value == value) {
            return &option;
        }
    }
    return nullptr;
}

std::vector<CameraOption> CameraOptionRows(const std::vector<CameraOption>& table, const std::vector<int>& values) {
    std::vector<CameraOption> rows;
    for (int value : values) {
        if (const CameraOption* option = CameraFindOption(table, value)) {
            rows.push_back(*option);
        }
    }
    return rows;
}

int CameraCaptureModeOffset(int powerLine) {
    // The set's bytes 182 (60 Hz) and 183 (50 Hz).
    constexpr int kCameraCaptureModeNtscOffset = 182;
    constexpr int kCameraCaptureModePalOffset = 183;
    switch (powerLine) {
        case kCameraPowerLineNtsc:
            return kCameraCaptureModeNtscOffset;
        case kCameraPowerLinePal:
            return kCameraCaptureModePalOffset;
        default:
            return -1;
    }
}

// ---- end of the other settings ----

}  // namespace KELO_CORE_NS
