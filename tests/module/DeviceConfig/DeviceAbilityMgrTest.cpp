#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceTypeFamilies.h"
#include "Public/CSingleton.h"

namespace {

using Kelo7310::CDeviceAbilityMgr;

const CDeviceAbilityMgr& Abilities() { return *Kelo7310::CSingleton<CDeviceAbilityMgr>::Instance(); }

// Three-part version words: major in the top byte, minor in the next.
constexpr int Version3(int major, int minor) { return (major << 24) | (minor << 16); }

TEST(DeviceAbilityMgrTest, TypeFamiliesWhereTheSetsMeet) {
    const CDeviceAbilityMgr& a = Abilities();
    // 130 is both a decoder and a matrix encoder: the decoder side wins.
    EXPECT_FALSE(a.IsEncodeDevice(130));
    EXPECT_TRUE(a.IsMatrixEncDev(130));
    EXPECT_TRUE(a.IsDecoderDevice(130));
    EXPECT_TRUE(a.IsEncodeDevice(101));
    EXPECT_FALSE(a.IsEncodeDevice(202));
    EXPECT_FALSE(a.IsEncodeDevice(203));
    EXPECT_TRUE(a.IsEncodeDevice(200));
    EXPECT_TRUE(a.IsPCNVR(202) && a.IsPCNVR(203) && !a.IsPCNVR(201));
    // The log query: decoders have none, except 201.
    EXPECT_TRUE(a.IsSupportLogQuery(201));
    EXPECT_FALSE(a.IsSupportLogQuery(27));
    EXPECT_TRUE(a.IsSupportLogQuery(65));
    // The type is a 16-bit code.
    EXPECT_FALSE(a.IsEncodeDevice(static_cast<unsigned short>(65536 + 130)));
}

TEST(DeviceAbilityMgrTest, WhereTheProgramAndTheLibraryDisagree) {
    const CDeviceAbilityMgr& a = Abilities();
    for (const SDeviceTypeFamilyRow& row : kDeviceTypeFamilyRows) {
        SCOPED_TRACE(row.type);
        const auto type = static_cast<unsigned short>(row.type);
        EXPECT_EQ(row.encoder, a.IsEncodeDevice(type));
        EXPECT_EQ(row.decoder, a.IsDecoderDevice(type));
        EXPECT_EQ(row.alarm, a.IsAlarmDevice(type));
        EXPECT_EQ(row.matrix, a.IsMatrixDev(type));
        EXPECT_EQ(row.matrixEncoder, a.IsMatrixEncDev(type));
    }
}

// Each fixed list at its ends and just outside them.
TEST(DeviceAbilityMgrTest, FixedLists) {
    const CDeviceAbilityMgr& a = Abilities();
    using Predicate = bool (CDeviceAbilityMgr::*)(int) const;
    const struct {
        const char* name;
        Predicate predicate;
        std::initializer_list<int> yes;
        std::initializer_list<int> no;
    } cases[] = {
        {"QR4712",
         &CDeviceAbilityMgr::IsDeviceTypeQR4712,
         {27, 67, 71, 77, 101, 182, 2007, 2201, 2205},
         {26, 66, 70, 78, 100, 183, 2006, 2200, 2206}},
        {"RemoteRightToChannel",
         &CDeviceAbilityMgr::IsSupportDVRRemoteUserRightToChannel,
         {65, 116, 118, 2004, 2007},
         {67, 119, 205, 2003, 2200}},
        {"DDNSReboot", &CDeviceAbilityMgr::IsNeedRebootAfterModifyDDNS, {26, 66, 2006, 0}, {27, 2205}},
        {"ChannelConfig", &CDeviceAbilityMgr::IsSupportChannelConfig, {65, 173, 2301}, {66, 2300, 2302}},
        {"IPDevice", &CDeviceAbilityMgr::IsIPDevice, {30, 32, 35, 38, 40, 44}, {29, 33, 37, 39, 45, 120}},
        {"WIFI", &CDeviceAbilityMgr::IsSupportWIFISettings, {30, 44, 120}, {45, 119}},
        {"SmartConfig", &CDeviceAbilityMgr::IsSupportSmartConfig, {40, 43}, {41, 42}},
        {"TrackRate", &CDeviceAbilityMgr::IsSupportTrackRate, {43}, {40}},
        {"SnapResolution", &CDeviceAbilityMgr::IsSupportSnapResolutionTmp, {29, 32, 0}, {30, 31}},
        {"ATM", &CDeviceAbilityMgr::IsATMDevice, {2, 18, 61, 66, 94, 172}, {3, 65, 95, 173}},
        {"ATMConfig", &CDeviceAbilityMgr::IsSupportATMConfig, {87, 119}, {86, 120}},
        {"X86NVR", &CDeviceAbilityMgr::IsDeviceX86NVR, {199}, {198}},
        {"RebootAfterFormat", &CDeviceAbilityMgr::IsNeedRebootAfterFormat, {200, 2301}, {202, 201}},
        {"DisabledDirectory", &CDeviceAbilityMgr::IsDisabledDirectory, {120, 188, 205, 2004}, {189, 2005}},
        {"Ftp", &CDeviceAbilityMgr::IsSupportFtpSettings, {31, 199, 2007}, {30, 198, 2005}},
        {"SecondFtp", &CDeviceAbilityMgr::IsSupportSecondFtpSettings, {188, 189, 2004}, {187, 190}},
        {"DrawFrame", &CDeviceAbilityMgr::IsSupportDrawFrame, {188, 2004}, {2005}},
        {"SNMP", &CDeviceAbilityMgr::IsSupportSNMPSettings, {120, 186, 205, 2201}, {185, 2007}},
        {"Quota", &CDeviceAbilityMgr::IsSupportQuotaSettings, {185, 2005}, {205, 2007}},
        {"Holiday", &CDeviceAbilityMgr::IsSupportHolidaySettings, {2007, 2205}, {205, 2006}},
        {"NetworkStatus", &CDeviceAbilityMgr::IsSupportNetworkStatus, {185, 2007}, {184, 2003}},
        {"IPV6", &CDeviceAbilityMgr::IsSupportIPV6Settings, {186, 205, 2007}, {185, 2006}},
        {"MultiNetwork", &CDeviceAbilityMgr::IsSupportMulitNetworkSettings, {187, 188, 2202, 2204}, {189, 2203}},
        {"ResourceUsage", &CDeviceAbilityMgr::IsSupportResourceUsage, {186, 189, 2007}, {190, 2004}},
        {"Synchronous", &CDeviceAbilityMgr::IsSupportSynchronous, {194, 2201, 2204}, {193, 2203}},
        {"IPCPassword", &CDeviceAbilityMgr::IsSupportIPCPassword, {194, 2203}, {2002}},
        {"IPCNetCfg", &CDeviceAbilityMgr::IsSupportIPCNetCfg, {199, 2205}, {200}},
        {"ChannelRefresh", &CDeviceAbilityMgr::IsSupportChannelRefresh, {2202, 2205}, {2201}},
        {"CustomPro", &CDeviceAbilityMgr::IsSupportCustomPro, {188, 198, 2005}, {199, 2001}},
        {"EnableSnapshot", &CDeviceAbilityMgr::IsSupportEnableSnapshotCfg, {41, 2205}, {120, 205}},
        {"SnapshotCfg", &CDeviceAbilityMgr::IsSupportSnapshotCfg, {120, 205, 2204}, {2205, 2002}},
        {"Continuous", &CDeviceAbilityMgr::IsSupportContinuousCfg, {31, 198, 2002}, {199, 41}},
        {"SnapshotSched", &CDeviceAbilityMgr::IsSupportSnapshotSched, {185, 2204}, {30, 2002}},
        {"SnapshotLinkage", &CDeviceAbilityMgr::IsSupportSnapshotLinkage, {41, 205, 2002}, {2205}},
        {"SnapshotBackup", &CDeviceAbilityMgr::IsSupportSnapshotBackup, {41, 2002}, {120, 205}},
        {"VideoEffectMode", &CDeviceAbilityMgr::IsSupportVideoEffectModeSettings, {185, 198, 2004}, {199, 2005}},
        {"RebootAfterImport", &CDeviceAbilityMgr::IsNeedRebootAfterImportCfg, {119, 2203, 2205}, {185, 2204}},
        {"GetAccessCamera", &CDeviceAbilityMgr::IsSupportGetAccessCameraInfo, {204, 205}, {203}},
        {"SetAccessCamera", &CDeviceAbilityMgr::IsSupportSetAccessCameraInfo, {205}, {204}},
        {"OSDSize", &CDeviceAbilityMgr::IsSupportSetOSDSize, {204, 2007}, {206}},
        {"DownloadTag", &CDeviceAbilityMgr::IsSupportDownloadTag, {0, 65, -1}, {}},
        {"PPPOE", &CDeviceAbilityMgr::IsSupportPPPOE, {0, 2205}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int type : c.yes) {
            EXPECT_TRUE((a.*c.predicate)(type)) << type;
        }
        for (int type : c.no) {
            EXPECT_FALSE((a.*c.predicate)(type)) << type;
        }
    }
}

TEST(DeviceAbilityMgrTest, SupportBits) {
    const CDeviceAbilityMgr& a = Abilities();
    EXPECT_TRUE(a.IsSupportSNMPV30(0x01));
    EXPECT_TRUE(a.IsSupportRemoteBackup(0x02));
    EXPECT_TRUE(a.IsSupportRHConfig(0x20));
    EXPECT_TRUE(a.IsSupportRtpOverRtsp(0x80));
    // Each looks at its own bit only.
    EXPECT_FALSE(a.IsSupportSNMPV30(0xFE));
    EXPECT_FALSE(a.IsSupportRemoteBackup(0xFD));
    EXPECT_FALSE(a.IsSupportRHConfig(0xDF));
    EXPECT_FALSE(a.IsSupportRtpOverRtsp(0x7F));
}

TEST(DeviceAbilityMgrTest, VersionRules) {
    const CDeviceAbilityMgr& a = Abilities();
    const struct {
        int version;
        int type;
        bool ipsan;
    } ipsan[] = {
        {Version3(1, 2), 65, true}, {Version3(1, 1), 65, false},  {Version3(2, 2), 81, false},
        {Version3(3, 2), 81, true}, {Version3(3, 1), 81, false},  {0, 2201, true},
        {-1, 2201, true},           {Version3(9, 9), 100, false}, {0x00020000, 65, true},
    };
    for (const auto& c : ipsan) {
        SCOPED_TRACE(testing::Message() << std::hex << c.version << std::dec << " type " << c.type);
        EXPECT_EQ(c.ipsan, a.IsSupportIPSAN(c.version, c.type));
    }

    EXPECT_TRUE(a.IsSupportEventCompressionConfig(Version3(1, 1), 65, 4));
    EXPECT_FALSE(a.IsSupportEventCompressionConfig(Version3(1, 2), 65, 4));
    EXPECT_TRUE(a.IsSupportEventCompressionConfig(Version3(1, 2), 65, 3));
    EXPECT_FALSE(a.IsSupportEventCompressionConfig(0, 65, 0));
    EXPECT_FALSE(a.IsSupportEventCompressionConfig(0, 65, 4));
    EXPECT_FALSE(a.IsSupportEventCompressionConfig(Version3(1, 1), 71, 0));

    EXPECT_EQ(2, a.GetVersionNum(0xFFFFFF));
    EXPECT_EQ(3, a.GetVersionNum(0x1000000));
    EXPECT_EQ(2, a.GetVersionNum(0));
}

TEST(DeviceAbilityMgrTest, RightsAndLogTypes) {
    const CDeviceAbilityMgr& a = Abilities();
    // Rights 0..12 each, as a string of 0/1.
    auto rights = [](auto predicate) {
        std::string s;
        for (int right = 0; right <= 12; ++right) {
            s += predicate(right) ? '1' : '0';
        }
        return s;
    };
    const struct {
        int type;
        const char* remote;
        const char* localToChannel;
        const char* remoteToChannel;
    } cases[] = {
        //              0123456789012      0123456789012    0123456789012
        {200, "1011111110111", "0000000000000", "1010000100000"},
        {201, "1011100010010", "0000000000000", "0000000000000"},
        {202, "0011110010011", "0000000000000", "0010000000000"},
        {27, "0001001010110", "0000000000000", "0000000000000"},
        {65, "1111111111111", "1110000010000", "1110000100000"},
        {100, "1111111111111", "0010000000000", "0010000100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.remote, rights([&](int r) { return a.IsSupportRemoteRigth(c.type, r); }));
        EXPECT_EQ(c.localToChannel, rights([&](int r) { return a.IsSupportLocalRightToChannel(c.type, r); }));
        EXPECT_EQ(c.remoteToChannel, rights([&](int r) { return a.IsSupportRemoteRightToChannel(c.type, r); }));
    }
    EXPECT_TRUE(a.IsSupportRemoteRigth(202, 12));
    EXPECT_TRUE(a.IsSupportRemoteRigth(202, -1));
    EXPECT_TRUE(a.IsSupportRemoteRigth(27, -1));
    EXPECT_TRUE(a.IsSupportRemoteRigth(27, 13));
    EXPECT_FALSE(a.IsSupportRemoteRigth(27, 12));

    EXPECT_FALSE(a.IsSupportLocalRight(27, 0));
    EXPECT_FALSE(a.IsSupportLocalRight(201, 0));
    EXPECT_FALSE(a.IsSupportLocalRight(200, 0));
    EXPECT_FALSE(a.IsSupportLocalRight(202, 0));
    EXPECT_TRUE(a.IsSupportLocalRight(203, 99));

    const struct {
        int type;
        const char* mainTypes;  // main types 0..5
    } logs[] = {{200, "011100"}, {201, "001100"}, {202, "001110"}, {65, "111111"}};
    for (const auto& l : logs) {
        SCOPED_TRACE(l.type);
        std::string s;
        for (int mainType = 0; mainType <= 5; ++mainType) {
            s += a.IsSupportMainLogType(l.type, mainType) ? '1' : '0';
        }
        EXPECT_EQ(l.mainTypes, s);
    }
    EXPECT_TRUE(a.IsSupportAlarmSubLogType(201, 99));
}

}  // namespace
