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


// ---- WDR, backlight, day/night filter, gamma and noise reduction ----

namespace {

const char* CameraTextOf(const CameraOptionRow* rows, size_t count, int value) {
    for (size_t i = 0; i < count; ++i) {
        if (rows[i].first == value) {
            return rows[i].second;
        }
    }
    return nullptr;
}

const CameraOptionRow kCameraWdrModes[] = {{0, "OFF"}, {1, "ON"}, {2, "Auto Mode"}};
const CameraOptionRow kCameraBacklightModes[] = {{0, "OFF"},   {1, "Up"},     {2, "Down"},  {3, "Left"},
                                                 {4, "Right"}, {5, "Middle"}, {6, "Custom"}, {10, "ON"},
                                                 {11, "Auto"}, {12, "Multi-Zone BLC"}};
const CameraOptionRow kCameraFilterTypes[] = {
    {0, "Day"}, {1, "Night"}, {2, "Automatic"}, {3, "Schedule"}, {4, "Alarm trigger"}};
const CameraOptionRow kCameraGammaRows[] = {{1, "Enable"}, {0, "Disable"}};
const CameraOptionRow kCameraNoiseModes[] = {{2, "Expert Mode"}, {1, "Normal Mode"}, {0, "OFF"}};
const CameraOptionRow kCameraNoiseLevels[] = {{2, "High"}, {1, "Middle"}, {0, "Low"}};

const char* CameraNoiseModeText(int value) {
    return CameraTextOf(kCameraNoiseModes, sizeof(kCameraNoiseModes) / sizeof(kCameraNoiseModes[0]), value);
}

}  // namespace

const char* CameraWdrModeText(int value) {
    return CameraTextOf(kCameraWdrModes, sizeof(kCameraWdrModes) / sizeof(kCameraWdrModes[0]), value);
}

const char* CameraBacklightModeText(int value) {
    return CameraTextOf(kCameraBacklightModes, sizeof(kCameraBacklightModes) / sizeof(kCameraBacklightModes[0]),
                        value);
}

const char* CameraDayNightFilterTypeText(int value) {
    return CameraTextOf(kCameraFilterTypes, sizeof(kCameraFilterTypes) / sizeof(kCameraFilterTypes[0]), value);
}

const char* CameraGammaCorrectionText(int value) {
    return CameraTextOf(kCameraGammaRows, sizeof(kCameraGammaRows) / sizeof(kCameraGammaRows[0]), value);
}

const char* CameraNoiseReductionLevelText(int value) {
    return CameraTextOf(kCameraNoiseLevels, sizeof(kCameraNoiseLevels) / sizeof(kCameraNoiseLevels[0]), value);
}

std::vector<CameraOptionRow> CameraOptionRows(const std::vector<int>& listed, const char* (*text)(int)) {
    std::vector<CameraOptionRow> rows;
    for (int value : listed) {
        if (const char* shown = text(value)) {
            rows.emplace_back(value, shown);
        }
    }
    return rows;
}

std::vector<CameraOptionRow> CameraNoiseReductionModeRows(const std::vector<int>& listed) {
    if (listed.size() == 2) {
        return {{0, "OFF"}, {1, "ON"}};
    }
    return CameraOptionRows(listed, &CameraNoiseModeText);
}

bool CameraWdrLevelsWritable(const NET_DVR_CAMERAPARAMCFG& block) { return block.byWDREnabled != 0; }

bool CameraGammaLevelWritable(const NET_DVR_CAMERAPARAMCFG& block) { return block.byGammaCorrectionEnabled != 0; }

bool CameraNoiseLevelWritable(const NET_DVR_CAMERAPARAMCFG& block) {
    return block.byDigitalNoiseReductionEnable != 0 && block.byDigitalNoiseReductionEnable != 2;
}

bool CameraNoiseExpertLevelsWritable(const NET_DVR_CAMERAPARAMCFG& block) {
    return block.byDigitalNoiseReductionEnable >= 2;
}

QRect CameraBacklightPreviewArea(const NET_DVR_BACKLIGHT& backlight) {
    // Unsigned halves: a corner the camera stored past the 32-bit signed
    // range still lands on the picture's scale instead of turning negative.
    const auto half = [](DWORD value) { return static_cast<int>(value / 2u); };
    return QRect(QPoint(half(backlight.dwPositionX1), half(backlight.dwPositionY1)),
                 QPoint(half(backlight.dwPositionX2), half(backlight.dwPositionY2)));
}

QTime CameraFilterScheduleBegin(const NET_DVR_CAMERAPARAMCFG& block) {
    return QTime(block.byBeginHour, block.byBeginMinute, block.byBeginSecond);
}

QTime CameraFilterScheduleEnd(const NET_DVR_CAMERAPARAMCFG& block) {
    return QTime(block.byEndHour, block.byEndMinute, block.byEndSecond);
}

bool CameraStoreFilterSchedule(NET_DVR_CAMERAPARAMCFG& block, const QTime& begin, const QTime& end) {
    // Compared to the second, as the bytes hold them.
    const int from = begin.hour() * 3600 + begin.minute() * 60 + begin.second();
    const int to = end.hour() * 3600 + end.minute() * 60 + end.second();
    if (to < from) {
        return false;
    }
    block.byBeginHour = static_cast<BYTE>(begin.hour());
    block.byBeginMinute = static_cast<BYTE>(begin.minute());
    block.byBeginSecond = static_cast<BYTE>(begin.second());
    block.byEndHour = static_cast<BYTE>(end.hour());
    block.byEndMinute = static_cast<BYTE>(end.minute());
    block.byEndSecond = static_cast<BYTE>(end.second());
    return true;
}

// ---- end of WDR ----

}  // namespace KELO_CORE_NS
