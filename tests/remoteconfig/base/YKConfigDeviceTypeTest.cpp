#include "DeviceTypePredicates.h"
#include "MatrixDeviceType.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>

namespace {

using Predicate = bool (*)(int);

struct SSetRule {
    const char* name;
    Predicate rule;
    std::initializer_list<int> in;   // ends of runs and single codes
    std::initializer_list<int> out;  // neighbours just outside
};

// Every rule that is a set of codes, with codes at the edges of its runs.
const SSetRule kSetRules[] = {
    {"VideoEffectMode",
     YKConfig::IsSupportVideoEffectModeSettings,
     {73, 75, 171, 185, 198, 2015, 2107, 2212, 2504},
     {74, 184, 199, 2003, 2213}},
    {"GetAccessCamera", YKConfig::IsSupportGetAccessCameraInfo, {204, 205}, {203, 206}},
    {"SetAccessCamera", YKConfig::IsSupportSetAccessCameraInfo, {205}, {204}},
    {"EnableSnapshot", YKConfig::IsSupportEnableSnapshotCfg, {30, 41, 120, 199, 2013, 2016, 2205}, {32, 2012, 2206}},
    {"IDVSForNetra", YKConfig::IsIDVSForNetra, {2100, 2107}, {2099, 2108}},
    {"SnapshotCfg", YKConfig::IsSupportSnapshotCfg, {31, 205, 2012, 2204}, {41, 2100, 2205}},
    {"SnapshotSched", YKConfig::IsSupportSnapshotSched, {185, 2013, 2100, 2501}, {30, 2014, 2205}},
    {"SetOSDSize", YKConfig::IsSupportSetOSDSize, {204, 205}, {206}},
    {"SnapshotLinkage", YKConfig::IsSupportSnapshotLinkage, {120, 198, 205, 2210, 2216}, {199, 204, 2213}},
    {"MatrixEncDev", YKConfig::IsMatrixEncDev, {101, 104, 303, 308, 417}, {100, 309, 415}},
    {"ContinuousCfg", YKConfig::IsSupportContinuousCfg, {30, 401, 407, 2002, 2204}, {400, 408, 2003}},
    {"Is8850", YKConfig::Is8850, {110, 111, 114, 115, 177, 178}, {112, 113, 176, 179}},
    {"DisabledDirectory", YKConfig::IsDisabledDirectory, {120, 199, 205}, {121, 204}},
    {"QR4712",
     YKConfig::IsDeviceTypeQR4712,
     {27, 71, 77, 104, 351, 2011, 2013, 2208, 2210, 2212, 2504},
     {26, 78, 2012, 2209, 2211}},
    {"IPDevice", YKConfig::IsIPDevice, {30, 32, 35, 38, 44}, {29, 34, 37, 39, 45}},
    {"DecoderSubSystem", YKConfig::IsDecoderSubSystem, {102, 130, 133, 309, 313, 335, 405}, {134, 314, 406}},
    {"DecoderDevice", YKConfig::IsDecoderDevice, {4, 20, 27, 29, 701, 703, 704, 706}, {5, 30, 702, 705}},
    {"ChannelRefresh", YKConfig::IsSupportChannelRefresh, {194, 2016, 2209}, {200, 2210}},
    {"ChannelConfig", YKConfig::IsSupportChannelConfig, {65, 203, 2217, 2232, 2301, 2409}, {66, 2218, 2302}},
    {"IPCPassword", YKConfig::IsSupportIPCPassword, {194, 2217, 2220, 2232, 2405}, {2218, 2233, 2404}},
    {"RebootAfterFormat", YKConfig::IsNeedRebootAfterFormat, {200, 202, 2301}, {201, 2300}},
    {"SecondFtp", YKConfig::IsSupportSecondFtpSettings, {188, 189, 2004, 2012, 2013}, {190, 2005}},
    {"Quota", YKConfig::IsSupportQuotaSettings, {185, 2002, 2011, 2205}, {2003, 2012}},
    {"X86NVR", YKConfig::IsDeviceX86NVR, {199}, {198, 200}},
    {"Holiday", YKConfig::IsSupportHolidaySettings, {185, 2004, 2020, 2236, 2409}, {2003, 2021, 2237}},
    {"Synchronous", YKConfig::IsSupportSynchronous, {194, 198}, {193, 199}},
    {"NetworkStatus", YKConfig::IsSupportNetworkStatus, {185, 2018, 2216, 2501}, {2019, 2217}},
    {"DisableEventStream",
     YKConfig::IsSupportDisableEventStream,
     {27, 104, 2007, 2012, 2100, 2213},
     {2008, 2011, 2208, 2212}},
    {"AlarmIOGroup", YKConfig::IsAlarmIOGroupDevice, {147}, {146, 148}},
    {"SnapshotBackup", YKConfig::IsSupportSnapshotBackup, {41, 1002, 2016, 2107}, {42, 1001, 2205}},
    {"LogBackup", YKConfig::IsSupportLogBackup, {188, 2013, 2216}, {199, 2212}},
    {"CustomPro", YKConfig::IsSupportCustomPro, {188, 2208, 2210, 2212, 2504}, {2209, 2211, 2217}},
    {"NoActivate", YKConfig::IsNotSupportActivate, {2, 25}, {1, 26}},
    {"MatrixEncoder",
     YKConfig::IsMatrixEncoder,
     {101, 125, 130, 134, 326, 327, 338, 361, 373, 416},
     {102, 323, 325, 339, 415, 418}},
    {"MatrixMainPanel", YKConfig::IsMatrixMainPanel, {100, 301, 302, 353, 400, 408}, {101, 303, 401}},
};

TEST(YKConfigDeviceType, SetRulesAtTheirEdges) {
    for (const SSetRule& rule : kSetRules) {
        for (int code : rule.in) {
            EXPECT_TRUE(rule.rule(code)) << rule.name << " " << code;
        }
        for (int code : rule.out) {
            EXPECT_FALSE(rule.rule(code)) << rule.name << " " << code;
        }
        // No set reaches beyond the codes devices report.
        for (int code : {-1, INT_MIN, 0, 2003, 2505, 3000, INT_MAX}) {
            EXPECT_FALSE(rule.rule(code)) << rule.name << " " << code;
        }
    }
}

TEST(YKConfigDeviceType, DetectionRulesExcludeOnlyTheirOwnCodes) {
    const struct {
        const char* name;
        Predicate rule;
        std::initializer_list<int> refused;
    } rules[] = {
        {"MASK", YKConfig::IsSupportMASK, {32}},
        {"Motion", YKConfig::IsSupportMotion, {32}},
        {"Cover", YKConfig::IsSupportCover, {32}},
        {"SnapResolutionTmp", YKConfig::IsSupportSnapResolutionTmp, {30, 31}},
        {"Schedule", YKConfig::IsSupportSchedule, {}},
    };
    for (const auto& rule : rules) {
        for (int code : rule.refused) {
            EXPECT_FALSE(rule.rule(code)) << rule.name << " " << code;
        }
        for (int code : {-1, INT_MIN, 0, 29, 33, 2003, 2505, INT_MAX}) {
            EXPECT_TRUE(rule.rule(code)) << rule.name << " " << code;
        }
    }
    EXPECT_TRUE(YKConfig::IsIPDevice(32));
}

TEST(YKConfigDeviceType, IPCameraButtonsAgreeOnEveryCode) {
    for (int code = -10; code <= 3000; ++code) {
        ASSERT_EQ(YKConfig::IsSupportIPCPassword(code), YKConfig::IsSupportIPCNetCfg(code)) << code;
    }
}

TEST(YKConfigDeviceType, MainLogTypesByDeviceGroup) {
    const struct {
        int deviceType;
        int mainLogType;
        bool offered;
    } rows[] = {
        {200, 1, true},  {200, 3, true},   {200, 4, false}, {202, 1, false},  {202, 2, true},
        {202, 4, true},  {4, 4, true},     {706, 5, false}, {201, 3, true},   {201, 4, false},
        {130, 2, true},  {130, 1, false},  {100, 3, true},  {100, 4, false},  {408, 2, true},
        {353, 1, false}, {2001, -1, true}, {2001, 0, true}, {2001, 99, true}, {-5, 7, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(YKConfig::IsSupportMainLogType(row.deviceType, row.mainLogType), row.offered)
            << row.deviceType << " " << row.mainLogType;
    }
}

TEST(YKConfigDeviceType, RemoteControlModelsAndVideoStandard) {
    const struct {
        std::string model;
        bool remote;
    } rows[] = {
        {"", false},
        {"CAM-RC2400-PT", false},
        {"CAM-RC2400-PTZ", true},
        {"CAM-RC3600-IRX/B", true},
        {"cam-rc2400-ptz", false},
        {"XCAM-RC2400-PTZ", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(YKConfig::IsSupportRemoteControl(row.model), row.remote) << row.model;
    }
    EXPECT_TRUE(YKConfig::IsPalForamt(0));
    EXPECT_FALSE(YKConfig::IsPalForamt(1));
}

}  // namespace
