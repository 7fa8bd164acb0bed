#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "DebugOutputOn.h"
#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "simctl/SimDeviceControl.h"

namespace devicecfgbusiness {
namespace {

using Kelo7310::CDeviceCfgBusiness;

// One operation of the wrappers with a fresh, zeroed structure: what it
// calls on the SDK, which command it names there (kAnyCall for the calls
// that name none) and how it reports a failure of the SDK.
struct SOperation {
    const char* name;
    std::function<int(LONG login)> run;
    const char* function;
    int64_t command;
    bool errorCode;   // a failed SDK call gives the SDK's number, not -1
    int success = 0;  // the result when the device takes it
};

template <class T, class Op>
std::function<int(LONG)> With(Op op) {
    return [op](LONG login) {
        T cfg{};
        // Led by its size, as the callers fill their blocks.
        const DWORD size = sizeof(T);
        std::memcpy(static_cast<void*>(&cfg), &size, sizeof(size));
        CDeviceCfgBusiness business;
        return op(business, login, &cfg);
    };
}

#define KELO_OP(T, Method) With<T>([](CDeviceCfgBusiness& b, LONG l, T* c) { return b.Method(l, c); })
#define KELO_GET(Method, T, cmd) \
    { #Method, KELO_OP(T, Method), "NET_DVR_GetDVRConfig", cmd, false }
#define KELO_GET_CODE(Method, T, cmd) \
    { #Method, KELO_OP(T, Method), "NET_DVR_GetDVRConfig", cmd, true }
#define KELO_SET(Method, T, cmd) \
    { #Method, KELO_OP(T, Method), "NET_DVR_SetDVRConfig", cmd, false }
#define KELO_CALL(Method, T, fn) \
    { #Method, KELO_OP(T, Method), fn, simctl::kAnyCall, false }

std::vector<SOperation> Operations() {
    return {
        KELO_GET(GetDeviceParameters, NET_DVR_DEVICECFG, 100),
        KELO_SET(SetDeviceParameters, NET_DVR_DEVICECFG, 101),
        KELO_GET(GetDeviceV40Parameters, NET_DVR_DEVICECFG_V40, 1100),
        KELO_SET(SetDeviceV40Parameters, NET_DVR_DEVICECFG_V40, 1101),
        KELO_GET(GetNetParameters, NET_DVR_NETCFG_V30, 1000),
        KELO_SET(SetNetParameters, NET_DVR_NETCFG_V30, 1001),
        KELO_GET(GetNetBondingParameters, NET_DVR_NETWORK_BONDING, 1254),
        KELO_SET(SetNetBondingParameters, NET_DVR_NETWORK_BONDING, 1255),
        KELO_GET(GetMutilNetParameters, NET_DVR_NETCFG_MULTI, 1161),
        KELO_SET(SetMutilNetParameters, NET_DVR_NETCFG_MULTI, 1162),
        KELO_GET(GetMultiNetParameters, NET_DVR_NETCFG_MULTI, 1161),
        KELO_SET(SetMultiNetParameters, NET_DVR_NETCFG_MULTI, 1162),
        KELO_GET_CODE(GetDDNSParameters, NET_DVR_DDNSPARA_V30, 1010),
        KELO_SET(SetDDNSParameters, NET_DVR_DDNSPARA_V30, 1011),
        KELO_GET_CODE(GetNTPParameters, NET_DVR_NTPPARA, 224),
        KELO_SET(SetNTPParameters, NET_DVR_NTPPARA, 225),
        KELO_GET_CODE(GetEmailParameters, NET_DVR_EMAILCFG_V30, 1012),
        KELO_SET(SetEmailParameters, NET_DVR_EMAILCFG_V30, 1013),
        KELO_GET_CODE(GetWifiParameters, NET_DVR_WIFI_CFG, 307),
        KELO_SET(SetWifiParameters, NET_DVR_WIFI_CFG, 306),
        KELO_GET(GetWifiWorkModeParameters, NET_DVR_WIFI_WORKMODE, 309),
        KELO_SET(SetWifiWorkModeParameters, NET_DVR_WIFI_WORKMODE, 308),
        KELO_GET(GetWifiListParameters, NET_DVR_AP_INFO_LIST, 305),
        KELO_GET(GetUserParameters, NET_DVR_USER_V30, 1006),
        KELO_SET(SetUserParameters, NET_DVR_USER_V30, 1007),
        KELO_GET(GetHDParameters, NET_DVR_HDCFG, 1054),
        KELO_SET(SetHDParameters, NET_DVR_HDCFG, 1055),
        KELO_GET(GetNFSParameters, NET_DVR_NFSCFG, 230),
        KELO_SET(SetNFSParameters, NET_DVR_NFSCFG, 231),
        KELO_GET(GetHDGroupParameters, NET_DVR_HDGROUP_CFG, 1056),
        KELO_SET(SetHDGroupParameters, NET_DVR_HDGROUP_CFG, 1057),
        KELO_GET(GetDrawFrameDiskQuota, NET_DVR_DRAWFRAME_DISK_QUOTA_CFG, 6109),
        KELO_SET(SetDrawFrameDiskQuota, NET_DVR_DRAWFRAME_DISK_QUOTA_CFG, 6110),
        KELO_GET(GetExceptionParameters, NET_DVR_EXCEPTION_V30, 1034),
        KELO_SET(SetExceptionParameters, NET_DVR_EXCEPTION_V30, 1035),
        KELO_GET(GetRS232Parameters, NET_DVR_RS232CFG_V30, 1036),
        KELO_SET(SetRS232Parameters, NET_DVR_RS232CFG_V30, 1037),
        {"SetIPCPassword", With<NET_DVR_IPC_PASSWD>([](CDeviceCfgBusiness& b, LONG l, NET_DVR_IPC_PASSWD* c) {
             // The camera behind the channel takes a change only with its password,
             // and only while the IP parameter writes below have not unbound it.
             std::strcpy(c->sOldPasswd, "Cam12345");
             std::strcpy(c->sNewPasswd, "Cam12345");
             return b.SetIPCPassword(l, 33, c);
         }),
         "NET_DVR_SetDVRConfig", 6008, false},
        {"SetIPCNetParameter", With<NET_DVR_IPC_NETCFG>([](CDeviceCfgBusiness& b, LONG l, NET_DVR_IPC_NETCFG* c) {
             // The camera takes a place it may move to (its own), likewise only
             // while it is still bound.
             std::strcpy(c->struIP.sIpV4, "192.0.2.21");
             c->wPort = 8000;
             return b.SetIPCNetParameter(l, 33, c);
         }),
         "NET_DVR_SetDVRConfig", 6012, false},
        KELO_GET(GetIPParameters, NET_DVR_IPPARACFG_V31, 1060),
        KELO_SET(SetIPParameters, NET_DVR_IPPARACFG_V31, 1061),
        KELO_GET(GetIPParametersV40, NET_DVR_IPPARACFG_V40, 1062),
        KELO_SET(SetIPParametersV40, NET_DVR_IPPARACFG_V40, 1063),
        KELO_GET(GetZeroChannelConfig, NET_DVR_ZEROCHANCFG, 1102),
        KELO_SET(SetZeroChannelConfig, NET_DVR_ZEROCHANCFG, 1103),
        KELO_GET(GetZeroChannelPreview, NET_DVR_PREVIEWCFG_V30, 1104),
        KELO_SET(SetZeroChannelPreview, NET_DVR_PREVIEWCFG_V30, 1105),
        KELO_GET_CODE(GetFTPParameters, NET_DVR_FTPCFG, 134),
        KELO_SET(SetFTPParameters, NET_DVR_FTPCFG, 135),
        KELO_GET_CODE(GetSecondFTPParameters, NET_DVR_FTPCFG, 6103),
        KELO_SET(SetSecondFTPParameters, NET_DVR_FTPCFG, 6104),
        KELO_GET(GetPoeParameters, NET_DVR_POE_CFG, 6114),
        KELO_SET(SetPoeParameters, NET_DVR_POE_CFG, 6115),
        KELO_GET_CODE(GetSNMPParameters, NET_DVR_SNMPCFG_V30, 1114),
        KELO_SET(SetSNMPParameters, NET_DVR_SNMPCFG_V30, 1115),
        KELO_GET(GetUPnPParameters, NET_DVR_NAT_CFG, 6111),
        KELO_SET(SetUPnPParameters, NET_DVR_NAT_CFG, 6112),
        {"GetHolidayParmCfg",
         With<NET_DVR_HOLIDAY_PARAM_CFG>([](CDeviceCfgBusiness&, LONG l, NET_DVR_HOLIDAY_PARAM_CFG* c) {
             return CDeviceCfgBusiness::GetHolidayParmCfg(l, c);
         }),
         "NET_DVR_GetDVRConfig", 1240, false},
        KELO_GET(GetNetDiskParameters, NET_DVR_NET_DISKCFG, 1038),
        KELO_SET(SetNetDiskParameters, NET_DVR_NET_DISKCFG, 1039),
        KELO_GET(GetAdapterParameters, NET_DVR_RAID_ADAPTER_INFO, 1134),
        KELO_SET(SetAdapterParameters, NET_DVR_RAID_ADAPTER_INFO, 1135),
        KELO_GET(GetResourceUsage, NET_DEVICE_NET_USING_INFO, 6009),
        KELO_GET(GetSynchronous, NET_DVR_SYNCHRONOUS_IPC, 6005),
        KELO_SET(SetSynchronous, NET_DVR_SYNCHRONOUS_IPC, 6006),
        KELO_GET(GetVideoOutInfo, NET_DVR_VIDEOOUT_V30, 1028),
        KELO_GET(GetAuxAlarmInfo, NET_IPC_AUX_ALARMCFG, 3209),
        KELO_SET(SetAuxAlarmInfo, NET_IPC_AUX_ALARMCFG, 3210),
        KELO_GET(GetDiskRaidInfo, NET_DVR_DISK_RAID_INFO, 6001),
        KELO_SET(SetDiskRaidInfo, NET_DVR_DISK_RAID_INFO, 6002),
        KELO_GET(GetESATAminiSASCfg, NET_DVR_ESATA_MINISAS_USAGE, 6120),
        KELO_SET(SetESATAminiSASCfg, NET_DVR_ESATA_MINISAS_USAGE, 6121),
        KELO_GET(GetDevicePin, NET_DVR_PIN_PARAM, 3221),
        KELO_GET(GetWPSEnableCfg, NET_DVR_WPS_PARAM, 3218),
        KELO_SET(SetWPSEnableCfg, NET_DVR_WPS_PARAM, 3219),
        KELO_GET(GetMenuOutputModeCfg, NET_DVR_MENU_OUTPUT_MODE, 155649),
        KELO_SET(SetMenuOutputModeCfg, NET_DVR_MENU_OUTPUT_MODE, 155650),
        KELO_GET_CODE(GetZoneAndDST, NET_DVR_ZONEANDDST, 128),
        KELO_SET(SetZoneAndDST, NET_DVR_ZONEANDDST, 129),
        {"SetAlarmInputSettings",
         With<NET_DVR_ALARMINCFG_V30>(
             [](CDeviceCfgBusiness& b, LONG l, NET_DVR_ALARMINCFG_V30* c) { return b.SetAlarmInputSettings(l, c, 1); }),
         "NET_DVR_SetDVRConfig", 1025, false},
        {"SetAlarmInHolidaySettings",
         With<NET_DVR_HOLIDAY_HANDLE>([](CDeviceCfgBusiness& b, LONG l, NET_DVR_HOLIDAY_HANDLE* c) {
             return b.SetAlarmInHolidaySettings(l, c, 1);
         }),
         "NET_DVR_SetDVRConfig", 1249, false},
        {"SetAlarmOutputSettings",
         With<NET_DVR_ALARMOUTCFG_V30>([](CDeviceCfgBusiness& b, LONG l, NET_DVR_ALARMOUTCFG_V30* c) {
             return b.SetAlarmOutputSettings(l, c, 0);
         }),
         "NET_DVR_SetDVRConfig", 1027, false},
        {"SetAlarmOutHolidaySettings",
         With<NET_DVR_HOLIDAY_HANDLE>([](CDeviceCfgBusiness& b, LONG l, NET_DVR_HOLIDAY_HANDLE* c) {
             return b.SetAlarmOutHolidaySettings(l, c, 0);
         }),
         "NET_DVR_SetDVRConfig", 1251, false},
        {"GetCustomProCfg",
         [](LONG l) {
             std::vector<NET_DVR_CUSTOM_PROTOCAL> all(16);
             return CDeviceCfgBusiness().GetCustomProCfg(l, all.data());
         },
         "NET_DVR_GetDVRConfig", 6116, false},
        {"SetCustomProCfg",
         [](LONG l) {
             std::vector<NET_DVR_CUSTOM_PROTOCAL> all(16);
             return CDeviceCfgBusiness().SetCustomProCfg(l, all.data());
         },
         "NET_DVR_SetDVRConfig", 6117, false},
        {"GetRtspParameters", KELO_OP(NET_DVR_RTSPCFG, GetRtspParameters), "NET_DVR_GetRtspConfig", simctl::kAnyCall,
         true},
        KELO_CALL(SetRtspPatameters, NET_DVR_RTSPCFG, "NET_DVR_SetRtspConfig"),
        KELO_CALL(GetWorkStateParameters, NET_DVR_WORKSTATE_V30, "NET_DVR_GetDVRWorkState_V30"),
        KELO_CALL(GetScaleParameters, NET_DVR_SCALECFG, "NET_DVR_GetScaleCFG_V30"),
        {"SetScaleParameters", KELO_OP(NET_DVR_SCALECFG, SetScaleParameters), "NET_DVR_SetScaleCFG_V30",
         simctl::kAnyCall, true},
        KELO_CALL(GetIPCProtoList, NET_DVR_IPC_PROTO_LIST, "NET_DVR_GetIPCProtoList"),
        KELO_CALL(GetIPCProto, NET_DVR_IPC_PROTO_LIST, "NET_DVR_GetIPCProtoList"),
        KELO_CALL(GetATMConfig, NET_DVR_ATM_FRAMEFORMAT_V30, "NET_DVR_GetAtmFrameFormat_V30"),
        KELO_CALL(SetATMConfig, NET_DVR_ATM_FRAMEFORMAT_V30, "NET_DVR_SetAtmFrameFormat_V30"),
        KELO_CALL(GetATMProtocol, NET_DVR_ATM_PROTOCOL, "NET_DVR_GetAtmProtocol"),
        KELO_CALL(GetNATStateParameters, NET_DVR_UPNP_NAT_STATE, "NET_DVR_GetUpnpNatState"),
        KELO_CALL(GetArrayPhysicalDiskParameters, NET_DVR_PHY_DISK_LIST, "NET_DVR_GetPDList"),
        KELO_CALL(GetArrayParameters, NET_DVR_ARRAY_LIST, "NET_DVR_GetArrayList"),
        KELO_CALL(GetVirtualDiskParameters, NET_DVR_VD_LIST, "NET_DVR_GetVDList"),
        {"GetArrayAllocParameters",
         With<NET_DVR_ARRAY_SPACE_ALLOC_INFO>([](CDeviceCfgBusiness& b, LONG l, NET_DVR_ARRAY_SPACE_ALLOC_INFO* c) {
             return b.GetArrayAllocParameters(l, 2, c);
         }),
         "NET_DVR_GetArraySpaceAlloc", simctl::kAnyCall, false},
        {"ResetDevice", [](LONG l) { return CDeviceCfgBusiness().ResetDevice(l); }, "NET_DVR_RestoreConfig",
         simctl::kAnyCall, false, 1},
        {"RemoteControlStudy",
         With<NET_DVR_REMOTECONTROL_STUDY_PARAM>(
             [](CDeviceCfgBusiness& b, LONG l, NET_DVR_REMOTECONTROL_STUDY_PARAM* c) {
                 c->dwSize = 0;  // set by the wrapper
                 return b.RemoteControlStudy(l, 3207, c);
             }),
         "NET_DVR_RemoteControl", 3207, false},
        {"WirelessStudy",
         With<NET_DVR_WIRELESS_ALARM_STUDY_PARAM>(
             [](CDeviceCfgBusiness& b, LONG l, NET_DVR_WIRELESS_ALARM_STUDY_PARAM* c) {
                 c->dwSize = 0;
                 return b.WirelessStudy(l, 3208, c);
             }),
         "NET_DVR_RemoteControl", 3208, false},
        {"RemoteControlArm",
         With<NET_DVR_REMOTECONTROL_ALARM_PARAM>(
             [](CDeviceCfgBusiness& b, LONG l, NET_DVR_REMOTECONTROL_ALARM_PARAM* c) {
                 c->dwSize = 0;
                 return b.RemoteControlArm(l, 3205, c);
             }),
         "NET_DVR_RemoteControl", 3205, false},
        {"SetWPSConnectCfg", KELO_OP(NET_DVR_WPS_CONNECT_PARAM_, SetWPSConnectCfg), "NET_DVR_RemoteControl", 3220,
         false},
        {"UpdateDevicePin", [](LONG l) { return CDeviceCfgBusiness().UpdateDevicePin(l); }, "NET_DVR_RemoteControl",
         3223, false},
        {"DeleteInvalidDisk", KELO_OP(NET_DVR_INVALID_DISK_PARAM, DeleteInvalidDisk), "NET_DVR_RemoteControl", 6107,
         false},
        // A restart ends the recorder's logins: last.
        {"RebootDevice", [](LONG l) { return CDeviceCfgBusiness().RebootDevice(l); }, "NET_DVR_RebootDVR",
         simctl::kAnyCall, false, 1},
    };
}

#undef KELO_CALL
#undef KELO_SET
#undef KELO_GET_CODE
#undef KELO_GET
#undef KELO_OP

using DeviceCfgBusinessTest = simtest::NvrTest;

// Every operation: no call without a login; done on the recorder; a refused
// call reported as -1, or as the SDK's number where the operation says so.
TEST_F(DeviceCfgBusinessTest, EveryOperationFollowsTheReturnConvention) {
    for (const SOperation& op : Operations()) {
        SCOPED_TRACE(op.name);
        simctl::ClearCallLog();
        EXPECT_EQ(op.run(-1), -1);
        EXPECT_TRUE(simctl::CallLog().empty());

        EXPECT_EQ(op.run(m_login), op.success) << "error " << NET_DVR_GetLastError();
        EXPECT_GE(simctl::CountCalls(op.function), 1u);

        simctl::FailNextCall(op.function, NET_DVR_NETWORK_RECV_TIMEOUT, 1, op.command);
        const int failed = op.run(m_login);
        simctl::ClearFaults();
        if (op.success == 1) {
            EXPECT_EQ(failed, 0);
        } else {
            EXPECT_EQ(failed, op.errorCode ? NET_DVR_NETWORK_RECV_TIMEOUT : -1);
        }
    }
}

// A failed auxiliary alarm read or write says so on the debug output with
// the word for "failed" in the GB2312 bytes the trace has always carried.
TEST_F(DeviceCfgBusinessTest, AFailedAuxiliaryAlarmTraceKeepsItsCodePage) {
    CDeviceCfgBusiness business;
    NET_IPC_AUX_ALARMCFG cfg{};
    const struct {
        const char* trace;
        std::function<int()> run;
        DWORD command;
    } cases[] = {
        {"---GX---  NET_IPC_GET_AUX_ALARMCFG\xCA\xA7\xB0\xDC.", [&] { return business.GetAuxAlarmInfo(m_login, &cfg); },
         3209},
        {"---GX---  NET_IPC_SET_AUX_ALARMCFG\xCA\xA7\xB0\xDC.", [&] { return business.SetAuxAlarmInfo(m_login, &cfg); },
         3210},
    };
    for (const auto& c : cases) {
        kelotest::CDebugOutputOn on;
        simctl::FailNextCall(c.command == 3209 ? "NET_DVR_GetDVRConfig" : "NET_DVR_SetDVRConfig",
                             NET_DVR_NETWORK_RECV_TIMEOUT, 1, c.command);
        ::testing::internal::CaptureStderr();
        const int result = c.run();
        const std::string trace = ::testing::internal::GetCapturedStderr();
        simctl::ClearFaults();
        EXPECT_EQ(-1, result);
        EXPECT_NE(std::string::npos, trace.find(c.trace)) << trace;
    }
}

// The writes that own a size word fill it in, and the device keeps it.
TEST_F(DeviceCfgBusinessTest, WritesSetTheirSizeWords) {
    CDeviceCfgBusiness business;
    NET_DVR_EMAILCFG_V30 email{};
    NET_DVR_WIFI_CFG wifi{};
    NET_DVR_WIFI_WORKMODE mode{};
    ASSERT_EQ(business.SetEmailParameters(m_login, &email), 0);
    ASSERT_EQ(business.SetWifiParameters(m_login, &wifi), 0);
    ASSERT_EQ(business.SetWifiWorkModeParameters(m_login, &mode), 0);
    const struct {
        uint32_t command;
        uint32_t size;
    } cases[] = {{1012, 564}, {307, 296}, {309, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", c.command, -1, &block));
        uint32_t word = 0;
        std::memcpy(&word, block.data(), 4);
        EXPECT_EQ(word, c.size);
    }

    // A slot never filled is not sent.
    NET_DVR_ALARMOUTCFG_V30 unfilled{};
    simctl::ClearCallLog();
    EXPECT_EQ(business.SetAlarmOutputSettings(m_login, &unfilled, 0), 0);
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(business.GetDDNSParameters(m_login, nullptr), -1);
    EXPECT_EQ(business.GetDevicePin(m_login, nullptr), -1);
    EXPECT_TRUE(simctl::CallLog().empty());
}

// A custom protocol that cannot be read fails the whole read: the caller's
// entries stay as they were, so writing them back cannot wipe the device's.
TEST_F(DeviceCfgBusinessTest, CustomProtocolsAreReadWholeOrNotAtAll) {
    CDeviceCfgBusiness business;
    std::vector<NET_DVR_CUSTOM_PROTOCAL> mine(16);
    for (NET_DVR_CUSTOM_PROTOCAL& entry : mine) {
        entry.byRes1[0] = 0x77;
    }
    simctl::FailCommand("nvr", 6116, 9, NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(business.GetCustomProCfg(m_login, mine.data()), -1);
    EXPECT_EQ(mine[0].byRes1[0], 0x77);
    EXPECT_EQ(mine[15].byRes1[0], 0x77);

    ASSERT_EQ(business.GetCustomProCfg(m_login, mine.data()), 0);
    EXPECT_EQ(mine[0].dwSize, sizeof(NET_DVR_CUSTOM_PROTOCAL));
    mine[3].byRes1[0] = 5;
    simctl::FailCommand("nvr", 6117, 5, NET_DVR_NETWORK_RECV_TIMEOUT);
    simctl::ClearCallLog();
    EXPECT_EQ(business.SetCustomProCfg(m_login, mine.data()), -1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 5u) << "stops at the refused entry";
    std::vector<uint8_t> fourth;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 6116, 4, &fourth));
    EXPECT_EQ(fourth[4], 5);
}

// Local inputs first, then the IP inputs the IP table lists: the other slots
// are not asked for and stay zero.
TEST_F(DeviceCfgBusinessTest, AlarmInputsAreReadForTheSlotsTheDeviceHas) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "dvr4", "address": "192.0.2.44", "password": "Pass1234",
        "deviceType": 2201, "analogChannels": 4, "ipChannels": 8, "firstIpChannel": 33, "alarmInputs": 4,
        "ipAlarmInputs": [ { "index": 0, "ipDevice": 1, "input": 1, "name": "Gate" },
                           { "index": 5, "ipDevice": 2, "input": 1, "name": "Yard" } ] })",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.44", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    simctl::ClearCallLog();

    std::vector<NET_DVR_ALARMINCFG_V30> inputs(CDeviceCfgBusiness::kAlarmInSlots);
    std::vector<NET_DVR_HOLIDAY_HANDLE> holidays(CDeviceCfgBusiness::kAlarmInSlots);
    NET_DVR_IPALARMINCFG ipTable{};
    ASSERT_EQ(CDeviceCfgBusiness().GetAlarmInputSettings(login, inputs.data(), &ipTable, holidays.data()), 0);
    std::vector<int> asked;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.detail.rfind("command=1024 ", 0) == 0) {
            asked.push_back(std::stoi(call.detail.substr(call.detail.find("channel=") + 8)));
        }
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 32, 37}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(inputs[37].sAlarmInName)), "Yard");
    EXPECT_EQ(inputs[4].dwSize, 0u);
    EXPECT_EQ(holidays[37].dwSize, sizeof(NET_DVR_HOLIDAY_HANDLE));
    EXPECT_EQ(ipTable.struIPAlarmInInfo[5].byIPID, 2);

    // Outputs count from their own byte of the device parameters: the
    // recorder of the fixture has one, and no IP outputs.
    simctl::ClearCallLog();
    std::vector<NET_DVR_ALARMOUTCFG_V30> outputs(CDeviceCfgBusiness::kAlarmOutSlots);
    NET_DVR_IPALARMOUTCFG ipOutputs{};
    ASSERT_EQ(CDeviceCfgBusiness().GetAlarmOutputSettings(m_login, outputs.data(), &ipOutputs, nullptr), 0);
    std::vector<std::string> outputCalls;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        outputCalls.push_back(call.detail.substr(0, call.detail.find(" size")));
    }
    EXPECT_EQ(outputCalls, (std::vector<std::string>{"command=100 channel=-1", "command=1052 channel=0",
                                                     "command=1026 channel=0", "command=1250 channel=0"}));
    EXPECT_EQ(outputs[0].dwSize, sizeof(NET_DVR_ALARMOUTCFG_V30));

    simctl::FailCommand("dvr4", 100, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT);
    inputs[0].dwSize = 1234;
    EXPECT_EQ(CDeviceCfgBusiness().GetAlarmInputSettings(login, inputs.data(), &ipTable, nullptr), -1);
    EXPECT_EQ(inputs[0].dwSize, 1234u);
}

TEST_F(DeviceCfgBusinessTest, VersionTexts) {
    CDeviceCfgBusiness business;
    const DWORD built = (13u << 16) | (10u << 8) | 30u;
    EXPECT_EQ(business.GetDeviceSoftwareVersion((2u << 16) | 1u, built), "V2.1 build 131030");
    EXPECT_EQ(business.GetDeviceSoftwareVersion((3u << 24) | (1u << 16) | 5u, built), "V3.1.5 build 131030");
    EXPECT_EQ(business.GetDeviceDSPVersion((1u << 16) | 2u, (17u << 16) | (3u << 8) | 5u), "V1.2 build 170305");
    EXPECT_EQ(business.GetDeviceDSPVersion((3u << 24) | 2u, built), "V768.2 build 131030")
        << "the processor's version never takes the three-part form";
}

}  // namespace
}  // namespace devicecfgbusiness
