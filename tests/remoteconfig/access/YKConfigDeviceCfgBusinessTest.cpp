#include "CDeviceCfgBusiness.h"
#include "CYKRemErrorCode.h"

#include "sim/SimTestFixture.h"
#include "DebugOutputOn.h"
#include "simctl/SimDeviceControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using YKConfig::CDeviceCfgBusiness;

// A decoder with four local alarm inputs and outputs, one analog and one
// IP channel, one zero channel, and IP alarm inputs in IP entries 0 and 5.
const char kDecoder[] = R"({"id": "dec", "address": "192.0.2.60", "password": "Pass1234", "deviceType": 701,
    "analogChannels": 1, "zeroChannels": 1, "alarmInputs": 4, "alarmOutputs": 4, "ipChannels": 1,
    "ipAlarmInputs": [{"index": 0, "ipDevice": 1, "input": 1}, {"index": 5, "ipDevice": 2, "input": 2}]})";

// One operation over the generic configuration calls: how the test calls it
// with a buffer of its record's size, and what it asks the device.
struct SOperation {
    const char* name;
    uint32_t command;
    int32_t channel;
    std::size_t size;
    const char* token;  // null: no report
    bool write;
    bool errorNumber;   // a failed read hands back the SDK's number
    uint32_t sizeWord;  // a write stores this in the caller's first word
    std::function<int(CDeviceCfgBusiness&, int, void*)> call;
};

template <class T>
SOperation Operation(const char* name, uint32_t command, int32_t channel, const char* token, bool write,
                     bool errorNumber, uint32_t sizeWord, int (CDeviceCfgBusiness::*op)(int, T*)) {
    return {name,
            command,
            channel,
            sizeof(T),
            token,
            write,
            errorNumber,
            sizeWord,
            [op](CDeviceCfgBusiness& s, int login, void* b) { return (s.*op)(login, static_cast<T*>(b)); }};
}

template <class T>
SOperation Read(const char* name, uint32_t command, int32_t channel, const char* token,
                int (CDeviceCfgBusiness::*op)(int, T*), bool errorNumber = false) {
    return Operation(name, command, channel, token, false, errorNumber, 0, op);
}

template <class T>
SOperation Write(const char* name, uint32_t command, int32_t channel, const char* token,
                 int (CDeviceCfgBusiness::*op)(int, T*), uint32_t sizeWord = 0) {
    return Operation(name, command, channel, token, true, false, sizeWord, op);
}

// The serial port operations take the channel from the caller.
template <class T>
SOperation OnChannel(const char* name, uint32_t command, int32_t channel, const char* token, bool write,
                     int (CDeviceCfgBusiness::*op)(int, int, T*)) {
    return {name,
            command,
            channel,
            sizeof(T),
            token,
            write,
            false,
            0,
            [op, channel](CDeviceCfgBusiness& s, int login, void* b) {
                return (s.*op)(login, channel, static_cast<T*>(b));
            }};
}

using C = CDeviceCfgBusiness;

// The read command beside an operation's own; the Wi-Fi pairs read with the
// higher number.
uint32_t ReadCommandOf(const SOperation& op) {
    if (!op.write) {
        return op.command;
    }
    return op.command == 306 || op.command == 308 ? op.command + 1 : op.command - 1;
}

std::vector<SOperation> Operations() {
    return {
        Read("GetDeviceParameters", 1100, -1, "NET_DVR_GET_DEVICECFG_V40", &C::GetDeviceParameters),
        Write("SetDeviceParameters", 1101, -1, "NET_DVR_SET_DEVICECFG_V40", &C::SetDeviceParameters),
        Read("GetDeviceV40Parameters", 1100, -1, "NET_DVR_GET_DEVICECFG_V40", &C::GetDeviceV40Parameters),
        Write("SetDeviceV40Parameters", 1101, -1, "NET_DVR_SET_DEVICECFG_V40", &C::SetDeviceV40Parameters),
        Read("GetNetParameters", 1000, -1, "NET_DVR_GET_NETCFG_V30", &C::GetNetParameters),
        Write("SetNetParameters", 1001, -1, "NET_DVR_SET_NETCFG_V30", &C::SetNetParameters),
        Read("GetNetBondingParameters", 1254, -1, "NET_DVR_GET_NETWORK_BONDING", &C::GetNetBondingParameters),
        Write("SetNetBondingParameters", 1255, -1, "NET_DVR_SET_NETWORK_BONDING", &C::SetNetBondingParameters),
        Read("GetMutilNetParameters", 1161, -1, "NET_DVR_GET_NETCFG_MULTI", &C::GetMutilNetParameters),
        Write("SetMutilNetParameters", 1162, -1, "NET_DVR_SET_NETCFG_MULTI", &C::SetMutilNetParameters),
        Read("GetMultiNetParameters", 1161, -1, "NET_DVR_GET_NETCFG_MULTI", &C::GetMultiNetParameters),
        Write("SetMultiNetParameters", 1162, -1, "NET_DVR_SET_NETCFG_MULTI", &C::SetMultiNetParameters),
        Read("GetDDNSParameters", 1010, -1, "NET_DVR_GET_DDNSCFG_V30", &C::GetDDNSParameters, true),
        Write("SetDDNSParameters", 1011, -1, "NET_DVR_SET_DDNSCFG_V30", &C::SetDDNSParameters),
        Read("GetNTPParameters", 224, -1, "NET_DVR_GET_NTPCFG", &C::GetNTPParameters, true),
        Write("SetNTPParameters", 225, -1, "NET_DVR_SET_NTPCFG", &C::SetNTPParameters),
        Read("GetEmailParameters", 1012, -1, "NET_DVR_GET_EMAILCFG_V30", &C::GetEmailParameters, true),
        Write("SetEmailParameters", 1013, -1, "NET_DVR_SET_EMAILCFG_V30", &C::SetEmailParameters, 564),
        Read("GetWifiParameters", 307, -1, "NET_DVR_GET_WIFI_CFG", &C::GetWifiParameters, true),
        Write("SetWifiParameters", 306, -1, "NET_DVR_SET_WIFI_CFG", &C::SetWifiParameters, 296),
        Read("GetWifiWorkModeParameters", 309, -1, "NET_DVR_GET_WIFI_WORKMODE", &C::GetWifiWorkModeParameters),
        Write("SetWifiWorkModeParameters", 308, -1, "NET_DVR_SET_WIFI_WORKMODE", &C::SetWifiWorkModeParameters, 8),
        Read("GetWifiListParameters", 305, -1, "NET_DVR_GET_AP_INFO_LIST", &C::GetWifiListParameters),
        Read("GetUserParameters", 1006, -1, "NET_DVR_GET_USERCFG_V30", &C::GetUserParameters),
        Write("SetUserParameters", 1007, -1, "NET_DVR_SET_USERCFG_V30", &C::SetUserParameters),
        Read("GetHDParameters", 1054, -1, "NET_DVR_GET_HDCFG", &C::GetHDParameters),
        Write("SetHDParameters", 1055, -1, "NET_DVR_SET_HDCFG", &C::SetHDParameters),
        Read("GetNFSParameters", 230, -1, "NET_DVR_GET_NFSCFG", &C::GetNFSParameters),
        Write("SetNFSParameters", 231, -1, "NET_DVR_SET_NFSCFG", &C::SetNFSParameters),
        Read("GetHDGroupParameters", 1056, -1, "NET_DVR_GET_HDGROUP_CFG", &C::GetHDGroupParameters),
        Write("SetHDGroupParameters", 1057, -1, "NET_DVR_SET_HDGROUP_CFG", &C::SetHDGroupParameters),
        Read("GetExceptionParameters", 1034, -1, "NET_DVR_GET_EXCEPTIONCFG_V30", &C::GetExceptionParameters),
        Write("SetExceptionParameters", 1035, -1, "NET_DVR_SET_EXCEPTIONCFG_V30", &C::SetExceptionParameters),
        Read("GetRS232Parameters", 1036, -1, "NET_DVR_GET_RS232CFG_V30", &C::GetRS232Parameters),
        Write("SetRS232Parameters", 1037, -1, "NET_DVR_SET_RS232CFG_V30", &C::SetRS232Parameters),
        OnChannel("GetRS485Parameter", 1042, 1, "NET_DVR_GET_DECODERCFG_V30", false, &C::GetRS485Parameter),
        OnChannel("SetRS485Parameter", 1043, 1, "NET_DVR_SET_DECODERCFG_V30", true, &C::SetRS485Parameter),
        Read("GetIPParameters", 1060, -1, "NET_DVR_GET_IPPARACFG_V31", &C::GetIPParameters),
        Write("SetIPParameters", 1061, -1, "NET_DVR_SET_IPPARACFG_V31", &C::SetIPParameters),
        Read("GetIPParametersV40", 1062, 0, "NET_DVR_GET_IPPARACFG_V40", &C::GetIPParametersV40),
        Write("SetIPParametersV40", 1063, 0, "NET_DVR_SET_IPPARACFG_V40", &C::SetIPParametersV40),
        Read("GetZeroChannelConfig", 1102, 1, "NET_DVR_GET_ZEROCHANCFG", &C::GetZeroChannelConfig),
        Write("SetZeroChannelConfig", 1103, 1, "NET_DVR_SET_ZEROCHANCFG", &C::SetZeroChannelConfig),
        Read("GetZeroChannelPreview", 1104, -1, "NET_DVR_GET_ZERO_PREVIEWCFG_V30", &C::GetZeroChannelPreview),
        Write("SetZeroChannelPreview", 1105, -1, "NET_DVR_SET_ZERO_PREVIEWCFG_V30", &C::SetZeroChannelPreview),
        Read("GetFTPParameters", 134, -1, "NET_DVR_GET_FTPCFG", &C::GetFTPParameters, true),
        Write("SetFTPParameters", 135, -1, "NET_DVR_SET_FTPCFG", &C::SetFTPParameters),
        Read("GetSNMPParameters", 1112, -1, "NET_DVR_GET_SNMPCFG", &C::GetSNMPParameters, true),
        Write("SetSNMPParameters", 1113, -1, "NET_DVR_SET_SNMPCFG", &C::SetSNMPParameters),
        {"GetHolidayParmCfg", 1240, -1, sizeof(NET_DVR_HOLIDAY_PARAM_CFG), "NET_DVR_GET_HOLIDAY_PARAM_CFG", false,
         false, 0,
         [](CDeviceCfgBusiness&, int login, void* b) {
             return C::GetHolidayParmCfg(login, static_cast<NET_DVR_HOLIDAY_PARAM_CFG*>(b));
         }},
        Read("GetNetDiskParameters", 1038, -1, "NET_DVR_GET_NET_DISKCFG", &C::GetNetDiskParameters),
        Write("SetNetDiskParameters", 1039, -1, "NET_DVR_SET_NET_DISKCFG", &C::SetNetDiskParameters),
        Read("GetAdapterParameters", 1134, -1, "NET_DVR_GET_RAID_ADAPTER_INFO", &C::GetAdapterParameters),
        Write("SetAdapterParameters", 1135, -1, "NET_DVR_SET_RAID_ADAPTER_INFO", &C::SetAdapterParameters),
        Write("SetDecodeRebootTime", 1711, -1, "NET_DVR_SET_AUTO_REBOOT_CFG", &C::SetDecodeRebootTime),
        Read("GetWorkMode", 9108, -1, nullptr, &C::GetWorkMode),
        Write("SetWorkMode", 9109, -1, nullptr, &C::SetWorkMode),
    };
}

class DeviceCfgBusinessTest : public simtest::SimTest {
protected:
    void SetUp() override {
        simtest::SimTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(kDecoder, &error)) << error;
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.60", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_login, 0);
        simctl::ClearCallLog();
        Mark();
    }

    // A sentinel that shows whether a case recorded an error.
    static void Mark() { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77); }
    static uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }
    static uint64_t Pair(int kind, int code) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(code)) << 32) | static_cast<uint32_t>(kind);
    }
    static size_t ConfigCalls() {
        return simctl::CountCalls("NET_DVR_GetDVRConfig") + simctl::CountCalls("NET_DVR_SetDVRConfig");
    }
    // The calls of one function with that command, in order: their channels.
    static std::vector<int> Channels(const std::string& function, uint32_t command) {
        std::vector<int> channels;
        const std::string prefix = "command=" + std::to_string(command) + " channel=";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function && call.detail.compare(0, prefix.size(), prefix) == 0) {
                channels.push_back(std::stoi(call.detail.substr(prefix.size())));
            }
        }
        return channels;
    }

    // The library's debug lines, only while a case looks at them.
    void BeginCapture() {
        m_debug = std::make_unique<kelotest::CDebugOutputOn>();
        ::testing::internal::CaptureStderr();
    }
    std::string EndCapture() {
        const std::string log = ::testing::internal::GetCapturedStderr();
        m_debug.reset();
        return log;
    }

    std::unique_ptr<kelotest::CDebugOutputOn> m_debug;
    CDeviceCfgBusiness m_service;
    LONG m_login = -1;
};

TEST_F(DeviceCfgBusinessTest, EveryOperationAgainstTheDevice) {
    for (const SOperation& op : Operations()) {
        SCOPED_TRACE(op.name);
        std::vector<uint8_t> buffer(op.size, 0x5A);

        // No login: nothing asked, nothing recorded.
        simctl::ClearCallLog();
        Mark();
        EXPECT_EQ(op.call(m_service, -1, buffer.data()), -1);
        EXPECT_EQ(ConfigCalls(), 0u);
        EXPECT_EQ(LastError(), Pair(0, 77));
        EXPECT_EQ(buffer, std::vector<uint8_t>(op.size, 0x5A));
        if (op.write) {
            EXPECT_EQ(op.call(m_service, m_login, nullptr), -1);
            EXPECT_EQ(ConfigCalls(), 0u);
        }

        // Success: a read hands over the device's block, a write sends the
        // caller's record.
        std::vector<uint8_t> onDevice;
        ASSERT_TRUE(simctl::ReadDeviceConfig("dec", ReadCommandOf(op), op.channel, &onDevice));
        if (op.write) {
            std::vector<uint8_t> sent = onDevice;
            EXPECT_EQ(op.call(m_service, m_login, sent.data()), 0);
            EXPECT_EQ(Channels("NET_DVR_SetDVRConfig", op.command), std::vector<int>{op.channel});
        } else {
            EXPECT_EQ(op.call(m_service, m_login, buffer.data()), 0);
            EXPECT_EQ(buffer, onDevice);
            EXPECT_EQ(Channels("NET_DVR_GetDVRConfig", op.command), std::vector<int>{op.channel});
        }
        EXPECT_EQ(LastError(), Pair(0, 77));

        // Refusal: the caller's record stays, the failure is told by its
        // token and recorded with the SDK's number.
        std::vector<uint8_t> kept(op.size, 0x5A);
        simctl::FailCommand("dec", op.command, simctl::kAnyChannel, 23);
        BeginCapture();
        const int result = op.call(m_service, m_login, kept.data());
        const std::string log = EndCapture();
        EXPECT_EQ(result, op.errorNumber ? 23 : -1);
        if (op.token != nullptr) {
            EXPECT_NE(log.find(std::string("[Error]YK_REM---Decoder: ") + op.token + " failed.Last Error: 23"),
                      std::string::npos)
                << log;
            EXPECT_EQ(LastError(), Pair(1, 23));
        } else {
            EXPECT_EQ(log.find("Decoder: "), std::string::npos) << log;
            EXPECT_EQ(LastError(), Pair(0, 77));
        }
        if (op.sizeWord != 0) {
            uint32_t word = 0;
            std::memcpy(&word, kept.data(), sizeof(word));
            EXPECT_EQ(word, op.sizeWord) << "the caller sees the size word even when the write fails";
            kept[0] = kept[1] = kept[2] = kept[3] = 0x5A;
        }
        EXPECT_EQ(kept, std::vector<uint8_t>(op.size, 0x5A));
    }
}

// The user table carries the device's passwords: a refusal names the
// command and the number, never a byte of the record.
TEST_F(DeviceCfgBusinessTest, NoRecordByteReachesTheLog) {
    auto users = std::make_unique<NET_DVR_USER_V30>();
    std::memset(users.get(), 0, sizeof(*users));
    const char secret[] = "Hunter2Secret";
    for (std::size_t at = 4; at + sizeof(secret) < sizeof(*users); at += 997) {
        std::memcpy(reinterpret_cast<char*>(users.get()) + at, secret, sizeof(secret) - 1);
    }
    simctl::FailCommand("dec", NET_DVR_SET_USERCFG_V30, simctl::kAnyChannel, 23);
    simctl::FailCommand("dec", NET_DVR_GET_USERCFG_V30, simctl::kAnyChannel, 23);
    BeginCapture();
    EXPECT_EQ(m_service.SetUserParameters(m_login, users.get()), -1);
    EXPECT_EQ(m_service.GetUserParameters(m_login, users.get()), -1);
    const std::string log = EndCapture();
    EXPECT_NE(log.find("NET_DVR_SET_USERCFG_V30"), std::string::npos) << log;
    EXPECT_EQ(log.find("Hunter2"), std::string::npos) << log;
}

TEST_F(DeviceCfgBusinessTest, AutomaticRebootTimeOnlyWhereTheDeviceHasIt) {
    NET_DVR_AUTO_REBOOT_CFG record;
    std::memset(&record, 0x5A, sizeof(record));
    const NET_DVR_AUTO_REBOOT_CFG untouched = record;

    EXPECT_EQ(m_service.GetDecodeRebootTime(-1, &record), -1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDeviceAbility"), 0u);

    // The ability request fails: recorded, not logged.
    simctl::FailAbility("dec", NET_DVR_DECODER_ABILITY, 23);
    BeginCapture();
    EXPECT_EQ(m_service.GetDecodeRebootTime(m_login, &record), -1);
    std::string log = EndCapture();
    EXPECT_EQ(log.find("Decoder: "), std::string::npos) << log;
    EXPECT_EQ(LastError(), Pair(1, 23));
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof(record)), 0);

    // Not supported: -2, nothing read, nothing recorded.
    Mark();
    simctl::ClearCallLog();
    simctl::SetAbilityBytes("dec", NET_DVR_DECODER_ABILITY, NET_DVR_DECODER_ABILITY_SIZE,
                            NET_DVR_DECODER_ABILITY_AUTO_REBOOT, {0});
    EXPECT_EQ(m_service.GetDecodeRebootTime(m_login, &record), -2);
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof(record)), 0);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 0u);
    EXPECT_EQ(LastError(), Pair(0, 77));

    // Supported: the device's record.
    simctl::SetAbilityBytes("dec", NET_DVR_DECODER_ABILITY, NET_DVR_DECODER_ABILITY_SIZE,
                            NET_DVR_DECODER_ABILITY_AUTO_REBOOT, {1});
    std::vector<uint8_t> onDevice;
    ASSERT_TRUE(simctl::ReadDeviceConfig("dec", 1710, -1, &onDevice));
    EXPECT_EQ(m_service.GetDecodeRebootTime(m_login, &record), 0);
    EXPECT_EQ(std::memcmp(&record, onDevice.data(), sizeof(record)), 0);

    simctl::FailCommand("dec", 1710, simctl::kAnyChannel, 23);
    std::memset(&record, 0x5A, sizeof(record));
    BeginCapture();
    EXPECT_EQ(m_service.GetDecodeRebootTime(m_login, &record), -1);
    log = EndCapture();
    EXPECT_NE(log.find("Decoder: NET_DVR_GET_AUTO_REBOOT_CFG failed.Last Error: 23"), std::string::npos) << log;
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof(record)), 0);
}

TEST_F(DeviceCfgBusinessTest, RebootAndRestoreAnswerWithTheSdkTruth) {
    const struct {
        const char* function;
        std::function<int(CDeviceCfgBusiness&, int)> call;
    } rows[] = {
        // A restart ends the device's logins: last.
        {"NET_DVR_RestoreConfig", [](CDeviceCfgBusiness& s, int login) { return s.ResetDevice(login); }},
        {"NET_DVR_RebootDVR", [](CDeviceCfgBusiness& s, int login) { return s.RebootDevice(login); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.function);
        simctl::ClearCallLog();
        Mark();
        EXPECT_EQ(row.call(m_service, -1), -1);
        EXPECT_EQ(simctl::CountCalls(row.function), 0u);
        EXPECT_GT(row.call(m_service, m_login), 0);
        EXPECT_EQ(LastError(), Pair(0, 77));
        simctl::FailNextCall(row.function, 23);
        BeginCapture();
        EXPECT_EQ(row.call(m_service, m_login), 0);
        const std::string log = EndCapture();
        EXPECT_EQ(log.find("Decoder: "), std::string::npos) << log;
        EXPECT_EQ(LastError(), Pair(1, 23));
        ASSERT_TRUE(simctl::RestoreConnection("dec"));
    }
}

bool Present(const void* entry) {
    uint32_t size = 0;
    std::memcpy(&size, entry, sizeof(size));
    return size != 0;
}

TEST_F(DeviceCfgBusinessTest, AlarmInputsReadWhereTheDeviceHasThem) {
    auto inputs = std::make_unique<NET_DVR_ALARMINCFG_V30[]>(C::kAlarmInputs);
    auto holidays = std::make_unique<NET_DVR_HOLIDAY_HANDLE[]>(C::kAlarmInputs);
    auto ipInputs = std::make_unique<NET_DVR_IPALARMINCFG>();
    std::memset(inputs.get(), 0x5A, sizeof(NET_DVR_ALARMINCFG_V30) * C::kAlarmInputs);
    std::memset(holidays.get(), 0x5A, sizeof(NET_DVR_HOLIDAY_HANDLE) * C::kAlarmInputs);
    ASSERT_EQ(m_service.GetAlarmInputSettings(m_login, inputs.get(), ipInputs.get(), holidays.get()), 0);
    const std::vector<int> read = {0, 1, 2, 3, 32, 37};
    EXPECT_EQ(Channels("NET_DVR_GetDVRConfig", NET_DVR_GET_ALARMINCFG_V30), read);
    EXPECT_EQ(Channels("NET_DVR_GetDVRConfig", NET_DVR_GET_ALARMIN_HOLIDAY_HANDLE), read);
    for (int number = 0; number < C::kAlarmInputs; ++number) {
        const bool expected = std::find(read.begin(), read.end(), number) != read.end();
        EXPECT_EQ(Present(&inputs[number]), expected) << number;
        if (!expected) {
            const NET_DVR_ALARMINCFG_V30 zero{};
            EXPECT_EQ(std::memcmp(&inputs[number], &zero, sizeof(zero)), 0) << number;
        }
    }
    EXPECT_EQ(ipInputs->struIPAlarmInInfo[5].byIPID, 2);
    EXPECT_EQ(holidays[37].dwSize, sizeof(NET_DVR_HOLIDAY_HANDLE));
    EXPECT_EQ(holidays[4].dwSize, 0u);

    // Without the device record nothing is touched.
    simctl::FailCommand("dec", NET_DVR_GET_DEVICECFG, simctl::kAnyChannel, 23);
    auto outputs = std::make_unique<NET_DVR_ALARMOUTCFG_V30[]>(C::kAlarmOutputs);
    std::memset(outputs.get(), 0x5A, sizeof(NET_DVR_ALARMOUTCFG_V30) * C::kAlarmOutputs);
    NET_DVR_IPALARMOUTCFG ipOutputs;
    BeginCapture();
    EXPECT_EQ(m_service.GetAlarmOutputSettings(m_login, outputs.get(), &ipOutputs, nullptr), -1);
    const std::string log = EndCapture();
    EXPECT_NE(log.find("Decoder: NET_DVR_GET_DEVICECFG failed.Last Error: 23"), std::string::npos) << log;
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(outputs.get())[100], 0x5A);
    EXPECT_EQ(LastError(), Pair(1, 23));
}

TEST_F(DeviceCfgBusinessTest, AlarmWritesStopAtTheFirstRefusal) {
    auto outputs = std::make_unique<NET_DVR_ALARMOUTCFG_V30[]>(C::kAlarmOutputs);
    auto holidays = std::make_unique<NET_DVR_HOLIDAY_HANDLE[]>(C::kAlarmOutputs);
    ASSERT_EQ(m_service.GetAlarmOutputSettings(m_login, outputs.get(), std::make_unique<NET_DVR_IPALARMOUTCFG>().get(),
                                               holidays.get()),
              0);
    for (int number = 0; number < C::kAlarmOutputs; ++number) {
        outputs[number].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
        reinterpret_cast<uint8_t*>(&outputs[number])[10] = static_cast<uint8_t>(number + 1);
        holidays[number].dwSize = sizeof(NET_DVR_HOLIDAY_HANDLE);
        reinterpret_cast<uint8_t*>(&holidays[number])[10] = static_cast<uint8_t>(number + 1);
    }
    simctl::ClearCallLog();
    simctl::FailCommand("dec", NET_DVR_SET_ALARMOUT_HOLIDAY_HANDLE, 3, 23);
    BeginCapture();
    EXPECT_EQ(m_service.SetAlarmOutputSettings(m_login, outputs.get(), holidays.get()), -1);
    const std::string log = EndCapture();
    EXPECT_NE(log.find("Decoder: NET_DVR_SET_ALARMOUT_HOLIDAY_HANDLE failed.Last Error: 23"), std::string::npos) << log;
    EXPECT_EQ(Channels("NET_DVR_SetDVRConfig", NET_DVR_SET_ALARMOUTCFG_V30), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Channels("NET_DVR_SetDVRConfig", NET_DVR_SET_ALARMOUT_HOLIDAY_HANDLE), (std::vector<int>{0, 1, 2, 3}));
    for (int number = 0; number < 4; ++number) {
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig("dec", NET_DVR_GET_ALARMOUT_HOLIDAY_HANDLE, number, &block));
        EXPECT_EQ(block[10], number < 3 ? number + 1 : 0) << number;
    }
    EXPECT_EQ(LastError(), Pair(1, 23));

    // Absent entries are passed over; a missing array sends nothing.
    std::memset(outputs.get(), 0, sizeof(NET_DVR_ALARMOUTCFG_V30) * C::kAlarmOutputs);
    outputs[2].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    simctl::ClearCallLog();
    EXPECT_EQ(m_service.SetAlarmOutputSettings(m_login, outputs.get(), nullptr), 0);
    EXPECT_EQ(Channels("NET_DVR_SetDVRConfig", NET_DVR_SET_ALARMOUTCFG_V30), std::vector<int>{2});
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 1u);
    EXPECT_EQ(m_service.SetAlarmInputSettings(m_login, nullptr, holidays.get()), -1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 1u);
}

}  // namespace
