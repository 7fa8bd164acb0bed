#include "DeviceTypePredicates.h"

#include "DeviceTypeRanges.h"
#include "MatrixDeviceType.h"

namespace YKConfig {

namespace {

using R = SDeviceTypeRange;

constexpr R kVideoEffectMode[] = {{73, 73},     {75, 75},     {171, 171},   {185, 191},   {194, 198},   {2001, 2002},
                                  {2004, 2004}, {2015, 2015}, {2100, 2107}, {2210, 2212}, {2214, 2216}, {2501, 2504}};
constexpr R kGetAccessCamera[] = {{204, 205}};
constexpr R kSetAccessCamera[] = {{205, 205}};
constexpr R kEnableSnapshot[] = {{30, 31},     {41, 41},     {120, 120},   {185, 191},   {194, 199},
                                 {204, 204},   {2001, 2001}, {2004, 2005}, {2008, 2011}, {2013, 2013},
                                 {2016, 2016}, {2100, 2107}, {2201, 2205}};
constexpr R kIDVSForNetra[] = {{2100, 2107}};
constexpr R kSnapshotCfg[] = {{30, 31},     {120, 120},   {185, 191},   {194, 199},  {204, 205},
                              {2001, 2001}, {2004, 2005}, {2008, 2013}, {2201, 2204}};
constexpr R kSnapshotSched[] = {{185, 191},   {194, 199},   {204, 204},   {2001, 2001}, {2004, 2005},
                                {2008, 2013}, {2100, 2107}, {2201, 2204}, {2501, 2504}};
constexpr R kNoDetection[] = {{32, 32}};
constexpr R kOSDSize[] = {{204, 205}};
constexpr R kSnapshotLinkage[] = {{120, 120}, {185, 191}, {194, 198}, {205, 205}, {2210, 2212}, {2214, 2216}};
constexpr R kContinuous[] = {{30, 31},     {185, 191},   {194, 199},   {204, 204},   {401, 402},  {407, 407},
                             {2001, 2002}, {2004, 2005}, {2008, 2013}, {2100, 2107}, {2201, 2204}};
constexpr R kNoTimedResolution[] = {{30, 31}};
constexpr R k8850[] = {{110, 111}, {114, 115}, {177, 178}};
constexpr R kDisabledDirectory[] = {{120, 120}, {199, 199}, {205, 205}};
// The e-mail, network reboot and resolution rule; matrix encoders count in
// beside this list.
constexpr R kQR4712[] = {{27, 27},     {65, 65},     {67, 68},     {71, 77},     {81, 88},     {90, 92},
                         {95, 98},     {101, 101},   {105, 109},   {112, 113},   {116, 120},   {171, 176},
                         {181, 182},   {185, 191},   {194, 199},   {204, 205},   {351, 351},   {401, 402},
                         {407, 407},   {2001, 2002}, {2004, 2011}, {2013, 2018}, {2201, 2205}, {2208, 2208},
                         {2210, 2210}, {2212, 2216}, {2501, 2504}};
constexpr R kIPDevice[] = {{30, 32}, {35, 36}, {38, 38}, {40, 44}};
constexpr R kDecoderSubSystem[] = {{102, 102}, {130, 133}, {309, 313}, {335, 335}, {403, 405}};
constexpr R kDecoderDevice[] = {{4, 4}, {20, 20}, {27, 29}, {701, 701}, {703, 704}, {706, 706}};
constexpr R kChannelRefresh[] = {{194, 199}, {2001, 2001}, {2005, 2005}, {2016, 2016}, {2201, 2205}, {2208, 2209}};
constexpr R kChannelConfig[] = {{65, 65},     {76, 77},     {90, 90},     {95, 97},     {173, 173},
                                {181, 181},   {194, 199},   {203, 203},   {2001, 2001}, {2005, 2005},
                                {2012, 2012}, {2016, 2016}, {2201, 2205}, {2208, 2213}, {2217, 2217},
                                {2224, 2225}, {2232, 2232}, {2301, 2301}, {2405, 2409}, {2501, 2504}};
// The IP camera password and network buttons go together.
constexpr R kIPCSettings[] = {{194, 199},   {2001, 2001}, {2005, 2005}, {2016, 2016}, {2201, 2205},
                              {2208, 2217}, {2220, 2225}, {2230, 2232}, {2405, 2409}, {2501, 2504}};
constexpr R kRebootAfterFormat[] = {{200, 200}, {202, 202}, {2301, 2301}};
constexpr R kSecondFtp[] = {{188, 189}, {2004, 2004}, {2012, 2013}};
constexpr R kQuota[] = {{185, 191}, {194, 199}, {204, 204}, {2001, 2002}, {2004, 2005}, {2008, 2011}, {2201, 2205}};
constexpr R kX86NVR[] = {{199, 199}};
constexpr R kHoliday[] = {{185, 191},   {194, 199},   {204, 204},   {2001, 2002}, {2004, 2020}, {2100, 2107},
                          {2201, 2205}, {2208, 2217}, {2220, 2225}, {2230, 2236}, {2405, 2409}, {2501, 2504}};
constexpr R kSynchronous[] = {{194, 198}};
constexpr R kNetworkStatus[] = {{185, 191},   {194, 199},   {204, 204},   {2001, 2002},
                                {2004, 2018}, {2201, 2205}, {2208, 2216}, {2501, 2504}};
// Devices whose event stream has no switch of its own; matrix encoders count
// in beside this list.
constexpr R kNoEventStreamSwitch[] = {
    {27, 27},     {65, 65},     {67, 68},     {71, 77},     {81, 88},    {90, 92},     {95, 98},
    {101, 101},   {105, 109},   {112, 113},   {116, 120},   {171, 176},  {181, 182},   {185, 191},
    {194, 199},   {204, 205},   {351, 351},   {401, 402},   {407, 407},  {2001, 2002}, {2004, 2007},
    {2012, 2018}, {2100, 2107}, {2201, 2205}, {2213, 2216}, {2501, 2504}};
constexpr R kAlarmIOGroup[] = {{147, 147}};
constexpr R kSnapshotBackup[] = {{30, 31},     {41, 41},     {185, 191},   {194, 199},   {204, 204},
                                 {1002, 1002}, {2001, 2001}, {2004, 2005}, {2008, 2011}, {2013, 2013},
                                 {2016, 2016}, {2100, 2107}, {2201, 2204}, {2501, 2504}};
constexpr R kLogBackup[] = {{188, 189},   {194, 198},   {2001, 2001}, {2005, 2005},
                            {2013, 2013}, {2016, 2016}, {2201, 2205}, {2213, 2216}};
constexpr R kCustomProtocol[] = {{188, 189},   {194, 198},   {2001, 2001}, {2005, 2005}, {2016, 2016},
                                 {2201, 2205}, {2208, 2208}, {2210, 2210}, {2212, 2216}, {2501, 2504}};
constexpr R kNoActivation[] = {{2, 25}};

// Main log types by device group, tested in this order.
constexpr R kLogTypesOneToThree[] = {{200, 200}};
constexpr R kLogTypesTwoToFour[] = {{202, 202}, {4, 4}, {20, 20}, {27, 29}, {701, 701}, {703, 704}, {706, 706}};
constexpr R kLogTypesTwoToThree[] = {{201, 201}, {102, 102}, {130, 133}, {309, 313}, {335, 335}, {403, 405}};

// Camera models that take remote control although their capability does not
// say so; compared over their whole length as a prefix of the model text.
constexpr const char* kRemoteControlModels[] = {"CAM-RC2400-PTZ", "CAM-RC3600-IRX"};

}  // namespace

bool IsSupportVideoEffectModeSettings(int deviceType) { return IsDeviceTypeIn(kVideoEffectMode, deviceType); }
bool IsSupportGetAccessCameraInfo(int deviceType) { return IsDeviceTypeIn(kGetAccessCamera, deviceType); }
bool IsSupportSetAccessCameraInfo(int deviceType) { return IsDeviceTypeIn(kSetAccessCamera, deviceType); }
bool IsSupportEnableSnapshotCfg(int deviceType) { return IsDeviceTypeIn(kEnableSnapshot, deviceType); }
bool IsIDVSForNetra(int deviceType) { return IsDeviceTypeIn(kIDVSForNetra, deviceType); }
bool IsSupportSnapshotCfg(int deviceType) { return IsDeviceTypeIn(kSnapshotCfg, deviceType); }
bool IsSupportSnapshotSched(int deviceType) { return IsDeviceTypeIn(kSnapshotSched, deviceType); }
bool IsSupportMASK(int deviceType) { return !IsDeviceTypeIn(kNoDetection, deviceType); }
bool IsSupportSetOSDSize(int deviceType) { return IsDeviceTypeIn(kOSDSize, deviceType); }
bool IsSupportSnapshotLinkage(int deviceType) { return IsDeviceTypeIn(kSnapshotLinkage, deviceType); }
bool IsMatrixEncDev(int deviceType) { return IsMatrixEncoder(deviceType); }
bool IsSupportContinuousCfg(int deviceType) { return IsDeviceTypeIn(kContinuous, deviceType); }
bool IsSupportSnapResolutionTmp(int deviceType) { return !IsDeviceTypeIn(kNoTimedResolution, deviceType); }
bool IsSupportMotion(int deviceType) { return !IsDeviceTypeIn(kNoDetection, deviceType); }
bool IsSupportCover(int deviceType) { return !IsDeviceTypeIn(kNoDetection, deviceType); }
bool IsSupportSchedule(int) { return true; }
bool Is8850(int deviceType) { return IsDeviceTypeIn(k8850, deviceType); }
bool IsDisabledDirectory(int deviceType) { return IsDeviceTypeIn(kDisabledDirectory, deviceType); }

bool IsDeviceTypeQR4712(int deviceType) { return IsDeviceTypeIn(kQR4712, deviceType) || IsMatrixEncoder(deviceType); }

bool IsIPDevice(int deviceType) { return IsDeviceTypeIn(kIPDevice, deviceType); }
bool IsDecoderSubSystem(int deviceType) { return IsDeviceTypeIn(kDecoderSubSystem, deviceType); }
bool IsDecoderDevice(int deviceType) { return IsDeviceTypeIn(kDecoderDevice, deviceType); }
bool IsSupportChannelRefresh(int deviceType) { return IsDeviceTypeIn(kChannelRefresh, deviceType); }
bool IsSupportChannelConfig(int deviceType) { return IsDeviceTypeIn(kChannelConfig, deviceType); }
bool IsSupportIPCPassword(int deviceType) { return IsDeviceTypeIn(kIPCSettings, deviceType); }
bool IsSupportIPCNetCfg(int deviceType) { return IsDeviceTypeIn(kIPCSettings, deviceType); }
bool IsNeedRebootAfterFormat(int deviceType) { return IsDeviceTypeIn(kRebootAfterFormat, deviceType); }
bool IsSupportSecondFtpSettings(int deviceType) { return IsDeviceTypeIn(kSecondFtp, deviceType); }
bool IsSupportQuotaSettings(int deviceType) { return IsDeviceTypeIn(kQuota, deviceType); }
bool IsDeviceX86NVR(int deviceType) { return IsDeviceTypeIn(kX86NVR, deviceType); }
bool IsSupportHolidaySettings(int deviceType) { return IsDeviceTypeIn(kHoliday, deviceType); }
bool IsSupportSynchronous(int deviceType) { return IsDeviceTypeIn(kSynchronous, deviceType); }
bool IsSupportNetworkStatus(int deviceType) { return IsDeviceTypeIn(kNetworkStatus, deviceType); }

bool IsSupportDisableEventStream(int deviceType) {
    return IsDeviceTypeIn(kNoEventStreamSwitch, deviceType) || IsMatrixEncoder(deviceType);
}

bool IsAlarmIOGroupDevice(int deviceType) { return IsDeviceTypeIn(kAlarmIOGroup, deviceType); }
bool IsSupportSnapshotBackup(int deviceType) { return IsDeviceTypeIn(kSnapshotBackup, deviceType); }
bool IsSupportLogBackup(int deviceType) { return IsDeviceTypeIn(kLogBackup, deviceType); }
bool IsSupportCustomPro(int deviceType) { return IsDeviceTypeIn(kCustomProtocol, deviceType); }
bool IsNotSupportActivate(int deviceType) { return IsDeviceTypeIn(kNoActivation, deviceType); }

bool IsPalForamt(int videoStandard) { return videoStandard == 0; }

bool IsSupportMainLogType(int deviceType, int mainLogType) {
    int lowest = 0;
    int highest = 0;
    if (IsDeviceTypeIn(kLogTypesOneToThree, deviceType)) {
        lowest = 1;
        highest = 3;
    } else if (IsDeviceTypeIn(kLogTypesTwoToFour, deviceType)) {
        lowest = 2;
        highest = 4;
    } else if (IsDeviceTypeIn(kLogTypesTwoToThree, deviceType) || IsMatrixMainPanel(deviceType)) {
        lowest = 2;
        highest = 3;
    } else {
        return true;
    }
    return mainLogType >= lowest && mainLogType <= highest;
}

bool IsSupportRemoteControl(const std::string& modelText) {
    for (const char* model : kRemoteControlModels) {
        if (modelText.compare(0, std::char_traits<char>::length(model), model) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace YKConfig
