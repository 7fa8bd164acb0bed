#include "Public/CameraImageTables.h"

#include <QtGlobal>

namespace KELO_CORE_NS {

namespace {

// clang-format off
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
// clang-format on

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

// ---- exposure, iris, video parameters and white balance ----

namespace {

struct SCameraExposureRow {
    int code;
    const char* text;
    const char* ntscText;
    unsigned int microseconds;
};

const SCameraExposureRow kCameraExposureRows[] = {
    {0, QT_TRANSLATE_NOOP("CameraImage", "Auto * 8(320000us)"), nullptr, 320000},
    {1, QT_TRANSLATE_NOOP("CameraImage", "Auto * 5(200000us)"), nullptr, 200000},
    {2, QT_TRANSLATE_NOOP("CameraImage", "Auto * 4(160000us)"), nullptr, 160000},
    {3, QT_TRANSLATE_NOOP("CameraImage", "Auto * 2(80000us)"), nullptr, 80000},
    {4, "1/25(40000us)", "1/30(40000us)", 40000},
    {5, "1/50(20000us)", "1/60(20000us)", 20000},
    {6, "1/100(10000us)", "1/120(10000us)", 10000},
    {7, "1/250(4000us)", nullptr, 4000},
    {8, "1/500(2000us)", nullptr, 2000},
    {9, "1/750(1333us)", nullptr, 1333},
    {10, "1/1000(1000us)", nullptr, 1000},
    {11, "1/2000(500us)", nullptr, 500},
    {12, "1/4000(250us)", nullptr, 250},
    {13, "1/10000(100us)", nullptr, 100},
    {14, "1/100000(10us)", nullptr, 10},
    {17, "1/150(6667us)", nullptr, 6667},
    {18, "1/200(5000us)", nullptr, 5000},
    {20, "1(1000000us)", nullptr, 1000000},
};
// The codes whose texts are words rather than times.
constexpr int kCameraLastWordExposure = 3;

const char* const kCameraWhiteBalanceModes[] = {
    QT_TRANSLATE_NOOP("CameraImage", "MWB"),
    QT_TRANSLATE_NOOP("CameraImage", "AWB 1"),
    QT_TRANSLATE_NOOP("CameraImage", "AWB 2"),
    QT_TRANSLATE_NOOP("CameraImage", "Locked WB"),
    QT_TRANSLATE_NOOP("CameraImage", "Outdoor"),
    QT_TRANSLATE_NOOP("CameraImage", "Indoor"),
    QT_TRANSLATE_NOOP("CameraImage", "Fluorescent Lamp"),
    QT_TRANSLATE_NOOP("CameraImage", "Sodium Lamp"),
    QT_TRANSLATE_NOOP("CameraImage", "Auto-Track"),
    QT_TRANSLATE_NOOP("CameraImage", "One Push"),
    QT_TRANSLATE_NOOP("CameraImage", "Auto-Outdoor"),
    QT_TRANSLATE_NOOP("CameraImage", "Auto-Sodiumlight"),
    QT_TRANSLATE_NOOP("CameraImage", "Mercury Lamp"),
    QT_TRANSLATE_NOOP("CameraImage", "Auto White Balance"),
    QT_TRANSLATE_NOOP("CameraImage", "Incandescent Lamp"),
    QT_TRANSLATE_NOOP("CameraImage", "Warm Light Lamp"),
    QT_TRANSLATE_NOOP("CameraImage", "Natural Light"),
};

// The dome's automatic shutters run 1, 2, 3, 4 and then 16: there is no 8.
// clang-format off
const char* const kCameraDomeShutters[] = {
    QT_TRANSLATE_NOOP("CameraImage", "Off"),      QT_TRANSLATE_NOOP("CameraImage", "Auto *1"),
    QT_TRANSLATE_NOOP("CameraImage", "Auto *2"),  QT_TRANSLATE_NOOP("CameraImage", "Auto *3"),
    QT_TRANSLATE_NOOP("CameraImage", "Auto *4"),  QT_TRANSLATE_NOOP("CameraImage", "Auto *16"),
    QT_TRANSLATE_NOOP("CameraImage", "Auto *32"), QT_TRANSLATE_NOOP("CameraImage", "Auto *64"),
    QT_TRANSLATE_NOOP("CameraImage", "Auto *128"),
    "1/1",     "1/2",     "1/3",     "1/4",      "1/6",      "1/8",     "1/12",    "1/15",
    "1/25",    "1/30",    "1/50",    "1/60",     "1/75",     "1/90",    "1/100",   "1/120",
    "1/125",   "1/150",   "1/180",   "1/200",    "1/215",    "1/250",   "1/300",   "1/350",
    "1/425",   "1/500",   "1/600",   "1/725",    "1/1000",   "1/1250",  "1/1500",  "1/1750",
    "1/2000",  "1/2500",  "1/3000",  "1/3500",   "1/4000",   "1/6000",  "1/10000", "1/30000",
    "1/100000",
};
// clang-format on
constexpr int kCameraDomeShutterCount = static_cast<int>(sizeof(kCameraDomeShutters) / sizeof(kCameraDomeShutters[0]));
static_assert(kCameraDomeShutterCount == 50, "dome shutter codes 0 to 49");
constexpr int kCameraLastWordShutter = 8;

}  // namespace

bool CameraExposureTime(int code, bool ntsc, SCameraExposureTime* time) {
    for (const SCameraExposureRow& row : kCameraExposureRows) {
        if (row.code != code) {
            continue;
        }
        if (time != nullptr) {
            time->text = ntsc && row.ntscText != nullptr ? row.ntscText : row.text;
            time->microseconds = row.microseconds;
            time->word = code <= kCameraLastWordExposure;
        }
        return true;
    }
    return false;
}

const char* CameraWhiteBalanceModeText(int mode) {
    const int count = static_cast<int>(sizeof(kCameraWhiteBalanceModes) / sizeof(kCameraWhiteBalanceModes[0]));
    return mode >= 0 && mode < count ? kCameraWhiteBalanceModes[mode] : nullptr;
}

const char* CameraDomeShutterText(int code, bool* word) {
    if (code < 0 || code >= kCameraDomeShutterCount) {
        return nullptr;
    }
    if (word != nullptr) {
        *word = code <= kCameraLastWordShutter;
    }
    return kCameraDomeShutters[code];
}

bool CameraFunctionBit(unsigned char bits, ECameraFunctionBit bit) { return (bits >> bit) & 1U; }

unsigned char CameraWithFunctionBit(unsigned char bits, ECameraFunctionBit bit, bool on) {
    const unsigned char mask = static_cast<unsigned char>(1U << bit);
    return static_cast<unsigned char>(on ? (bits | mask) : (bits & ~mask));
}

// ---- end of exposure ----
// ---- the other settings: power-line frequency, mirror, local output,
// scene mode and the capture modes by frequency ----

const std::vector<CameraOption>& CameraPowerLineOptions() {
    // 60 Hz first: the devices list it so, and the row order follows.
    static const std::vector<CameraOption> table = {
        {kCameraPowerLineNtsc, "NTSC(60HZ)", false},
        {kCameraPowerLinePal, "PAL(50HZ)", false},
    };
    static const std::vector<CameraOption> programTable = {
        {kCameraPowerLinePal, "50HZ", false},
        {kCameraPowerLineNtsc, "60HZ", false},
    };
    if constexpr (kKeloLibraryBuild) {
        return table;
    } else {
        return programTable;
    }
}

const std::vector<CameraOption>& CameraMirrorOptions() {
    static const std::vector<CameraOption> table = {
        {0, "OFF", true},
        {1, "Left-Right", true},
        {2, "Up-Down", true},
        {3, "Center", true},
    };
    static const std::vector<CameraOption> programTable = {
        {0, "Disable", true},
        {1, "Left-Right", true},
        {2, "Up-Down", true},
        {3, "Center", true},
    };
    if constexpr (kKeloLibraryBuild) {
        return table;
    } else {
        return programTable;
    }
}

const std::vector<CameraOption>& CameraLocalOutputOptions() {
    static const std::vector<CameraOption> programTable = {
        {0, "Disable", true},        {1, "BNC Output", true},     {2, "HDMI Disable", false},
        {20, "HDMI 720P50", false},  {21, "HDMI 720P60", false},  {22, "HDMI 1080I60", false},
        {23, "HDMI 1080I50", false}, {24, "HDMI 1080P24", false}, {25, "HDMI 1080P25", false},
        {26, "HDMI 1080P30", false}, {27, "HDMI 1080P50", false}, {28, "HDMI 1080P60", false},
    };
    if constexpr (!kKeloLibraryBuild) {
        return programTable;
    }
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
    static const std::vector<CameraOption> programTable(table.begin(), table.begin() + 2);
    if constexpr (kKeloLibraryBuild) {
        return table;
    } else {
        return programTable;
    }
}

const std::vector<CameraOption>& CameraWhiteBalanceListA() {
    static const std::vector<CameraOption> table = {
        {1, "AWB1", true},          {2, "AWB2", true},
        {3, "Auto Ctrl", true},     {10, "Manual", true},
        {11, "Auto Trace", true},   {12, "One Push", true},
        {13, "Indoor", true},       {14, "Outdoor", true},
        {15, "Outdoor Auto", true}, {16, "SodiumLight Auto", true},
    };
    return table;
}

const std::vector<CameraOption>& CameraWhiteBalanceListB() {
    static const std::vector<CameraOption> table = {
        {0, "Manual", true},
        {1, "Auto", true},
        {2, "Autotrace", true},
    };
    return table;
}

const std::vector<CameraOption>& CameraDigitalZoomOptions() {
    static const std::vector<CameraOption> table = {
        {2, "X4", false},
        {1, "X2", false},
        {0, "Disable", true},
    };
    return table;
}

const std::vector<CameraOption>& CameraSwitchOptions() {
    static const std::vector<CameraOption> table = {
        {1, "Enable", true},
        {0, "Disable", true},
    };
    return table;
}

const std::vector<CameraOption>& CameraFilterTimeOptions() {
    static const std::vector<CameraOption> table = {
        {0, "2s", true},  {1, "3s", true},  {2, "5s", true},  {3, "10s", true},
        {4, "15s", true}, {5, "30s", true}, {6, "45s", true}, {7, "60s", true},
    };
    return table;
}

const std::vector<CameraOption>& CameraBacklightOnOffAutoOptions() {
    static const std::vector<CameraOption> table = {
        {0, "Disable", true},
        {1, "On", true},
        {2, "Auto", true},
    };
    return table;
}

const std::vector<CameraOption>& CameraBacklightOnOffOptions() {
    static const std::vector<CameraOption> table = {
        {0, "Disable", true},
        {1, "On", true},
    };
    return table;
}

const std::vector<CameraOption>& CameraSharpnessOptions() {
    // clang-format off
    static const std::vector<CameraOption> table = {
        {0, "Auto", false}, {1, "Manual", false},
        {2, "1", false},   {3, "2", false},   {4, "3", false},   {5, "4", false},
        {6, "5", false},   {7, "6", false},   {8, "7", false},   {9, "8", false},
        {10, "9", false},  {11, "10", false}, {12, "11", false}, {13, "12", false},
        {14, "13", false}, {15, "14", false}, {16, "15", false}, {17, "16", false},
    };
    // clang-format on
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

// The library's words first, then the program's, which says "Disable" where
// the library says "OFF" and knows fewer values.
const CameraOptionRow kCameraWdrModes[] = {{0, "OFF"}, {1, "ON"}, {2, "Auto Mode"}};
const CameraOptionRow kCameraProgramWdrModes[] = {{0, "Disable"}, {1, "Enable"}, {2, "Auto"}};
const CameraOptionRow kCameraBacklightModes[] = {
    {0, "OFF"},    {1, "Up"},     {2, "Down"}, {3, "Left"},  {4, "Right"},
    {5, "Middle"}, {6, "Custom"}, {10, "ON"},  {11, "Auto"}, {12, "Multi-Zone BLC"}};
const CameraOptionRow kCameraProgramBacklightModes[] = {{0, "Disable"}, {1, "Up"},     {2, "Down"},  {3, "Left"},
                                                        {4, "Right"},   {5, "Middle"}, {6, "Custom"}};
const CameraOptionRow kCameraFilterTypes[] = {
    {0, "Day"}, {1, "Night"}, {2, "Automatic"}, {3, "Schedule"}, {4, "Alarm trigger"}};
const CameraOptionRow kCameraProgramFilterTypes[] = {{0, "Day"}, {1, "Night"}, {2, "Auto"}};
const CameraOptionRow kCameraGammaRows[] = {{1, "Enable"}, {0, "Disable"}};
const CameraOptionRow kCameraNoiseModes[] = {{2, "Expert Mode"}, {1, "Normal Mode"}, {0, "OFF"}};
const CameraOptionRow kCameraProgramNoiseModes[] = {{0, "Disable"}, {1, "Normal Mode"}, {2, "Expert Mode"}};
const CameraOptionRow kCameraNoiseLevels[] = {{2, "High"}, {1, "Middle"}, {0, "Low"}};

template <size_t N, size_t M>
const char* CameraVariantTextOf(const CameraOptionRow (&library)[N], const CameraOptionRow (&program)[M], int value) {
    if constexpr (kKeloLibraryBuild) {
        return CameraTextOf(library, N, value);
    } else {
        return CameraTextOf(program, M, value);
    }
}

const char* CameraNoiseModeText(int value) {
    return CameraVariantTextOf(kCameraNoiseModes, kCameraProgramNoiseModes, value);
}

}  // namespace

const char* CameraWdrModeText(int value) { return CameraVariantTextOf(kCameraWdrModes, kCameraProgramWdrModes, value); }

const char* CameraBacklightModeText(int value) {
    return CameraVariantTextOf(kCameraBacklightModes, kCameraProgramBacklightModes, value);
}

const char* CameraDayNightFilterTypeText(int value) {
    return CameraVariantTextOf(kCameraFilterTypes, kCameraProgramFilterTypes, value);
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
    if (kKeloLibraryBuild && listed.size() == 2) {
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
