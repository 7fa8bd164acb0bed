#include "DeviceConfig/CDeviceAbilityMgr.h"

#include <cstddef>
#include <initializer_list>

namespace Kelo7310 {

namespace {

// One run of type codes, both ends included.
struct STypeRun {
    int first;
    int last;
};

template <std::size_t N>
bool IsTypeIn(const STypeRun (&runs)[N], int type) {
    for (const STypeRun& run : runs) {
        if (type >= run.first && type <= run.last) {
            return true;
        }
    }
    return false;
}

bool IsOneOf(int value, std::initializer_list<int> values) {
    for (int v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

// Bits 16-23 of the software version word.
int VersionByte(int version) { return (static_cast<unsigned int>(version) >> 16) & 0xFF; }

constexpr STypeRun kQR4712[] = {{27, 27},     {65, 65},     {67, 68},    {71, 77},   {81, 88},   {90, 92},
                                {95, 98},     {101, 101},   {105, 109},  {112, 113}, {116, 120}, {171, 176},
                                {181, 181},   {182, 182},   {185, 191},  {194, 199}, {204, 205}, {2001, 2002},
                                {2004, 2005}, {2007, 2007}, {2201, 2205}};
constexpr STypeRun kRemoteRightToChannel[] = {{65, 65},     {68, 68},     {76, 77},    {90, 92},   {95, 98},
                                              {112, 113},   {116, 118},   {185, 191},  {194, 199}, {204, 204},
                                              {2001, 2002}, {2004, 2007}, {2201, 2205}};
constexpr STypeRun kChannelConfig[] = {{65, 65},   {76, 77},   {90, 90},     {95, 97},     {173, 173},
                                       {181, 181}, {194, 199}, {2005, 2005}, {2201, 2205}, {2301, 2301}};
constexpr STypeRun kIPDevice[] = {{30, 32}, {35, 36}, {38, 38}, {40, 44}};
constexpr STypeRun kWifi[] = {{30, 32}, {35, 36}, {38, 38}, {40, 44}, {120, 120}};
constexpr STypeRun kSmartConfig[] = {{40, 40}, {43, 43}};
constexpr STypeRun kTrackRate[] = {{43, 43}};
constexpr STypeRun kNoTimedSnapResolution[] = {{30, 31}};
constexpr STypeRun kATM[] = {{2, 2}, {18, 18}, {61, 61}, {66, 67}, {87, 88}, {93, 94}, {118, 119}, {171, 172}};
constexpr STypeRun kATMConfig[] = {{87, 88}, {118, 119}};
constexpr STypeRun kX86NVR[] = {{199, 199}};
constexpr STypeRun kRebootAfterFormat[] = {{200, 200}, {2301, 2301}};
constexpr STypeRun kDisabledDirectory[] = {{120, 120}, {188, 188}, {199, 199}, {205, 205}, {2004, 2004}};
constexpr STypeRun kFtp[] = {{31, 31},   {120, 120},   {185, 191},   {199, 199},
                             {204, 205}, {2001, 2002}, {2004, 2004}, {2007, 2007}};
constexpr STypeRun kSecondFtp[] = {{188, 189}, {2004, 2004}};
constexpr STypeRun kDrawFrame[] = {{188, 189}, {2004, 2004}};
constexpr STypeRun kSNMP[] = {{120, 120}, {186, 191}, {194, 199}, {204, 205}, {2001, 2002}, {2004, 2005}, {2201, 2205}};
constexpr STypeRun kQuota[] = {{185, 191}, {194, 199}, {204, 204}, {2001, 2002}, {2004, 2005}, {2201, 2205}};
constexpr STypeRun kHoliday[] = {{185, 191},   {194, 199},   {204, 204},  {2001, 2002},
                                 {2004, 2005}, {2007, 2007}, {2201, 2205}};
constexpr STypeRun kNetworkStatus[] = {{185, 191},   {194, 199},   {204, 204},  {2001, 2002},
                                       {2004, 2005}, {2007, 2007}, {2201, 2205}};
constexpr STypeRun kIPV6[] = {{186, 191},   {194, 199},   {204, 205},  {2001, 2002},
                              {2004, 2005}, {2007, 2007}, {2201, 2205}};
constexpr STypeRun kMultiNetwork[] = {{187, 188},   {194, 199},   {204, 204},  {2001, 2001},
                                      {2004, 2005}, {2202, 2202}, {2204, 2204}};
constexpr STypeRun kResourceUsage[] = {{186, 189},   {194, 199},   {204, 204},  {2001, 2002},
                                       {2005, 2005}, {2007, 2007}, {2201, 2205}};
constexpr STypeRun kSynchronous[] = {{194, 199}, {2001, 2001}, {2005, 2005}, {2201, 2202}, {2204, 2205}};
// The IP camera password and network buttons go together.
constexpr STypeRun kIPCSettings[] = {{194, 199}, {2001, 2001}, {2005, 2005}, {2201, 2205}};
constexpr STypeRun kChannelRefresh[] = {{194, 199}, {2001, 2001}, {2005, 2005}, {2202, 2205}};
constexpr STypeRun kCustomProtocol[] = {{188, 189}, {194, 198}, {2005, 2005}, {2201, 2205}};
constexpr STypeRun kEnableSnapshot[] = {{30, 31},   {41, 41},     {185, 191},   {194, 199},
                                        {204, 204}, {2001, 2001}, {2004, 2005}, {2201, 2205}};
constexpr STypeRun kSnapshotCfg[] = {{30, 31},   {41, 41},     {120, 120},   {185, 191},  {194, 199},
                                     {204, 205}, {2001, 2001}, {2004, 2005}, {2201, 2204}};
constexpr STypeRun kContinuous[] = {{30, 31},     {185, 191},   {194, 198},  {204, 204},
                                    {2001, 2002}, {2004, 2005}, {2201, 2204}};
constexpr STypeRun kSnapshotSched[] = {{185, 191}, {194, 199}, {204, 204}, {2001, 2001}, {2004, 2005}, {2201, 2204}};
constexpr STypeRun kSnapshotLinkage[] = {{30, 31},   {41, 41},     {120, 120},   {185, 191},  {194, 199},
                                         {204, 205}, {2001, 2002}, {2004, 2005}, {2201, 2204}};
constexpr STypeRun kSnapshotBackup[] = {{30, 31},   {41, 41},     {185, 191},   {194, 199},
                                        {204, 204}, {2001, 2002}, {2004, 2005}, {2201, 2204}};
constexpr STypeRun kVideoEffectMode[] = {{185, 191}, {194, 198}, {2001, 2002}, {2004, 2004}};
constexpr STypeRun kRebootAfterImport[] = {{65, 65},   {68, 68},     {76, 77},     {90, 92},
                                           {95, 98},   {112, 113},   {116, 119},   {186, 191},
                                           {194, 198}, {2007, 2007}, {2202, 2203}, {2205, 2205}};
constexpr STypeRun kGetAccessCamera[] = {{204, 205}};
constexpr STypeRun kSetAccessCamera[] = {{205, 205}};
constexpr STypeRun kOSDSize[] = {{204, 205}, {2007, 2007}};

// IP SAN: always for these; for the next two lists only from a version.
constexpr STypeRun kIPSANAlways[] = {{76, 77},   {112, 113},   {116, 120},   {185, 191},   {194, 199},
                                     {204, 205}, {2001, 2002}, {2004, 2005}, {2007, 2007}, {2201, 2205}};
constexpr STypeRun kIPSANFromVersion2[] = {{65, 65}, {68, 68}, {90, 92}, {95, 98}, {173, 174}, {181, 182}};
constexpr STypeRun kIPSANFromVersion3[] = {{71, 75}, {81, 88}, {2201, 2201}};
constexpr STypeRun kEventCompression[] = {{65, 65}, {68, 68}, {90, 92}, {95, 98}, {173, 174}, {181, 182}};

}  // namespace

CDeviceAbilityMgr::CDeviceAbilityMgr()
    : m_setDecoderTypes{27, 28, 29, 102, 130, 131, 132, 133, 201, 309, 310, 311, 312, 313, 335, 403, 404, 405, 701},
      m_setAlarmTypes{121, 142, 143, 144, 145, 146, 147, 148},
      m_setMatrixTypes{100, 103, 122, 123, 124, 126, 127, 128, 129, 135, 141, 161, 301, 302, 400},
      // 130 is a decoder type as well.
      m_setMatrixEncTypes{101, 104, 125, 130, 134, 303, 304, 305, 306, 307, 308, 314,
                          315, 316, 317, 318, 319, 320, 321, 322, 401, 402, 407} {}

bool CDeviceAbilityMgr::IsDecoderDevice(unsigned short type) const { return m_setDecoderTypes.count(type) != 0; }
bool CDeviceAbilityMgr::IsAlarmDevice(unsigned short type) const { return m_setAlarmTypes.count(type) != 0; }
bool CDeviceAbilityMgr::IsMatrixDev(unsigned short type) const { return m_setMatrixTypes.count(type) != 0; }
bool CDeviceAbilityMgr::IsMatrixEncDev(unsigned short type) const { return m_setMatrixEncTypes.count(type) != 0; }

bool CDeviceAbilityMgr::IsEncodeDevice(unsigned short type) const {
    return !IsDecoderDevice(type) && !IsAlarmDevice(type) && !IsMatrixDev(type) && !IsPCNVR(type);
}

bool CDeviceAbilityMgr::IsPCNVR(int type) const { return type == 202 || type == 203; }

bool CDeviceAbilityMgr::IsSupportLogQuery(unsigned short type) const { return !IsDecoderDevice(type) || type == 201; }

bool CDeviceAbilityMgr::IsDeviceTypeQR4712(int type) const { return IsTypeIn(kQR4712, type); }
bool CDeviceAbilityMgr::IsSupportDVRRemoteUserRightToChannel(int type) const {
    return IsTypeIn(kRemoteRightToChannel, type);
}
bool CDeviceAbilityMgr::IsNeedRebootAfterModifyDDNS(int type) const { return !IsDeviceTypeQR4712(type); }
bool CDeviceAbilityMgr::IsSupportChannelConfig(int type) const { return IsTypeIn(kChannelConfig, type); }
bool CDeviceAbilityMgr::IsIPDevice(int type) const { return IsTypeIn(kIPDevice, type); }
bool CDeviceAbilityMgr::IsSupportWIFISettings(int type) const { return IsTypeIn(kWifi, type); }
bool CDeviceAbilityMgr::IsSupportSmartConfig(int type) const { return IsTypeIn(kSmartConfig, type); }
bool CDeviceAbilityMgr::IsSupportTrackRate(int type) const { return IsTypeIn(kTrackRate, type); }
bool CDeviceAbilityMgr::IsSupportSnapResolutionTmp(int type) const { return !IsTypeIn(kNoTimedSnapResolution, type); }
bool CDeviceAbilityMgr::IsATMDevice(int type) const { return IsTypeIn(kATM, type); }
bool CDeviceAbilityMgr::IsSupportATMConfig(int type) const { return IsTypeIn(kATMConfig, type); }
bool CDeviceAbilityMgr::IsDeviceX86NVR(int type) const { return IsTypeIn(kX86NVR, type); }
bool CDeviceAbilityMgr::IsNeedRebootAfterFormat(int type) const { return IsTypeIn(kRebootAfterFormat, type); }
bool CDeviceAbilityMgr::IsDisabledDirectory(int type) const { return IsTypeIn(kDisabledDirectory, type); }
bool CDeviceAbilityMgr::IsSupportFtpSettings(int type) const { return IsTypeIn(kFtp, type); }
bool CDeviceAbilityMgr::IsSupportSecondFtpSettings(int type) const { return IsTypeIn(kSecondFtp, type); }
bool CDeviceAbilityMgr::IsSupportDrawFrame(int type) const { return IsTypeIn(kDrawFrame, type); }
bool CDeviceAbilityMgr::IsSupportSNMPSettings(int type) const { return IsTypeIn(kSNMP, type); }
bool CDeviceAbilityMgr::IsSupportQuotaSettings(int type) const { return IsTypeIn(kQuota, type); }
bool CDeviceAbilityMgr::IsSupportHolidaySettings(int type) const { return IsTypeIn(kHoliday, type); }
bool CDeviceAbilityMgr::IsSupportNetworkStatus(int type) const { return IsTypeIn(kNetworkStatus, type); }
bool CDeviceAbilityMgr::IsSupportIPV6Settings(int type) const { return IsTypeIn(kIPV6, type); }
bool CDeviceAbilityMgr::IsSupportMulitNetworkSettings(int type) const { return IsTypeIn(kMultiNetwork, type); }
bool CDeviceAbilityMgr::IsSupportResourceUsage(int type) const { return IsTypeIn(kResourceUsage, type); }
bool CDeviceAbilityMgr::IsSupportSynchronous(int type) const { return IsTypeIn(kSynchronous, type); }
bool CDeviceAbilityMgr::IsSupportIPCPassword(int type) const { return IsTypeIn(kIPCSettings, type); }
bool CDeviceAbilityMgr::IsSupportIPCNetCfg(int type) const { return IsTypeIn(kIPCSettings, type); }
bool CDeviceAbilityMgr::IsSupportChannelRefresh(int type) const { return IsTypeIn(kChannelRefresh, type); }
bool CDeviceAbilityMgr::IsSupportCustomPro(int type) const { return IsTypeIn(kCustomProtocol, type); }
bool CDeviceAbilityMgr::IsSupportEnableSnapshotCfg(int type) const { return IsTypeIn(kEnableSnapshot, type); }
bool CDeviceAbilityMgr::IsSupportSnapshotCfg(int type) const { return IsTypeIn(kSnapshotCfg, type); }
bool CDeviceAbilityMgr::IsSupportContinuousCfg(int type) const { return IsTypeIn(kContinuous, type); }
bool CDeviceAbilityMgr::IsSupportSnapshotSched(int type) const { return IsTypeIn(kSnapshotSched, type); }
bool CDeviceAbilityMgr::IsSupportSnapshotLinkage(int type) const { return IsTypeIn(kSnapshotLinkage, type); }
bool CDeviceAbilityMgr::IsSupportSnapshotBackup(int type) const { return IsTypeIn(kSnapshotBackup, type); }
bool CDeviceAbilityMgr::IsSupportVideoEffectModeSettings(int type) const { return IsTypeIn(kVideoEffectMode, type); }
bool CDeviceAbilityMgr::IsNeedRebootAfterImportCfg(int type) const { return IsTypeIn(kRebootAfterImport, type); }
bool CDeviceAbilityMgr::IsSupportGetAccessCameraInfo(int type) const { return IsTypeIn(kGetAccessCamera, type); }
bool CDeviceAbilityMgr::IsSupportSetAccessCameraInfo(int type) const { return IsTypeIn(kSetAccessCamera, type); }
bool CDeviceAbilityMgr::IsSupportSetOSDSize(int type) const { return IsTypeIn(kOSDSize, type); }

bool CDeviceAbilityMgr::IsSupportDownloadTag(int) const { return true; }
bool CDeviceAbilityMgr::IsSupportMotion(int) const { return true; }
bool CDeviceAbilityMgr::IsSupportCover(int) const { return true; }
bool CDeviceAbilityMgr::IsSupportSchedule(int) const { return true; }
bool CDeviceAbilityMgr::IsSupportMASK(int) const { return true; }
bool CDeviceAbilityMgr::IsSupportPPPOE(int) const { return true; }
bool CDeviceAbilityMgr::IsSupportAlarmSubLogType(int, int) const { return true; }

bool CDeviceAbilityMgr::IsSupportSNMPV30(unsigned int support) const { return (support & 0x01u) != 0; }
bool CDeviceAbilityMgr::IsSupportRemoteBackup(unsigned int support) const { return (support & 0x02u) != 0; }
bool CDeviceAbilityMgr::IsSupportRHConfig(unsigned int support) const { return (support & 0x20u) != 0; }
bool CDeviceAbilityMgr::IsSupportRtpOverRtsp(unsigned int support) const { return (support & 0x80u) != 0; }

bool CDeviceAbilityMgr::IsSupportIPSAN(int version, int type) const {
    if (IsTypeIn(kIPSANAlways, type)) {
        return true;
    }
    const int versionByte = VersionByte(version);
    if (versionByte >= 2 && IsTypeIn(kIPSANFromVersion2, type)) {
        return true;
    }
    return static_cast<unsigned int>(version) >= 0x3000000u && versionByte >= 2 && IsTypeIn(kIPSANFromVersion3, type);
}

// Before version byte 2 these devices always offered the event stream's
// compression; from then on flag bit 2 says the device took it away.
bool CDeviceAbilityMgr::IsSupportEventCompressionConfig(int version, int type, int flags) const {
    if (!IsTypeIn(kEventCompression, type)) {
        return false;
    }
    const int versionByte = VersionByte(version);
    if (versionByte == 1) {
        return true;
    }
    return versionByte >= 2 && (flags & 0x04) == 0;
}

int CDeviceAbilityMgr::GetVersionNum(unsigned int version) const { return version > 0xFFFFFFu ? 3 : 2; }

bool CDeviceAbilityMgr::IsSupportLocalRight(int type, int) const {
    return !IsDecoderDevice(static_cast<unsigned short>(type)) && type != 200 && type != 202;
}

// Rights outside the list a device family knows are left alone: the device
// answers for them itself.
bool CDeviceAbilityMgr::IsSupportRemoteRigth(int type, int right) const {
    if (type == 200) {
        return !IsOneOf(right, {1, 9});
    }
    if (type == 201) {
        return !IsOneOf(right, {1, 5, 6, 7, 9, 10, 12});
    }
    if (type == 202) {
        return right < 0 || right > 10 || IsOneOf(right, {2, 3, 4, 5, 8});
    }
    if (IsDecoderDevice(static_cast<unsigned short>(type))) {
        return right < 0 || right > 12 || IsOneOf(right, {3, 6, 8, 10, 11});
    }
    return true;
}

bool CDeviceAbilityMgr::IsSupportLocalRightToChannel(int type, int right) const {
    if (IsDecoderDevice(static_cast<unsigned short>(type)) || type == 200 || type == 202) {
        return false;
    }
    if (IsSupportDVRRemoteUserRightToChannel(type)) {
        return IsOneOf(right, {0, 1, 2, 8});
    }
    return right == 2;
}

bool CDeviceAbilityMgr::IsSupportRemoteRightToChannel(int type, int right) const {
    if (IsDecoderDevice(static_cast<unsigned short>(type))) {
        return false;
    }
    if (type == 200) {
        return IsOneOf(right, {0, 2, 7});
    }
    if (type == 202) {
        return right == 2;
    }
    if (IsSupportDVRRemoteUserRightToChannel(type)) {
        return IsOneOf(right, {0, 1, 2, 7});
    }
    return IsOneOf(right, {2, 7});
}

bool CDeviceAbilityMgr::IsSupportMainLogType(int type, int mainType) const {
    if (type == 200) {
        return mainType >= 1 && mainType <= 3;
    }
    if (type == 201) {
        return mainType == 2 || mainType == 3;
    }
    if (type == 202) {
        return mainType >= 2 && mainType <= 4;
    }
    return true;
}

}  // namespace Kelo7310
