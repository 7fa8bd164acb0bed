#include "CYKRemErrorCode.h"
#include "DeviceConfigClasses.h"

#include "remoteconfig/HttpsCertificateRequest.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace deviceconfigown {
namespace {

class DeviceConfigOwnTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }
    static int ErrorKind() { return CYKRemErrorCode::KindOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }
    static int ErrorCode() { return CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }
    // The configuration commands the call log holds, in order.
    static std::vector<std::string> Commands(const char* function = "NET_DVR_GetDVRConfig") {
        std::vector<std::string> out;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                out.push_back(call.detail.substr(0, call.detail.find(" size")));
            }
        }
        return out;
    }
    // Sets the IP channel count of a device's parameter record.
    static void SetIpChannels(LONG login, unsigned count) {
        NET_DVR_DEVICECFG_V40 record{};
        DWORD returned = 0;
        ASSERT_TRUE(NET_DVR_GetDVRConfig(login, 1100, -1, &record, sizeof(record), &returned));
        auto* bytes = reinterpret_cast<uint8_t*>(&record);
        bytes[131] = static_cast<uint8_t>(count & 0xFF);
        bytes[170] = static_cast<uint8_t>(count >> 8);
        ASSERT_TRUE(NET_DVR_SetDVRConfig(login, 1101, -1, &record, sizeof(record)));
        simctl::ClearCallLog();
    }
};

TEST_F(DeviceConfigOwnTest, IpAlarmInputsAskTheDeviceParametersFirst) {
    const struct {
        const char* name;
        unsigned ipChannels;
        std::vector<std::string> commands;
    } cases[] = {
        {"no IP channels", 0, {"command=1100 channel=-1"}},
        {"256 IP channels", 256, {"command=1100 channel=-1", "command=1050 channel=0"}},
        {"4 IP channels", 4, {"command=1100 channel=-1", "command=1050 channel=0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetIpChannels(m_login, c.ipChannels);
        YKConfig::IPAlarmInConfig accessor;
        accessor.SetUserID(m_login);
        std::vector<uint8_t> block(sizeof(NET_DVR_IPALARMINCFG), 0xEE);
        ASSERT_EQ(accessor.GetConfig(block.data(), 0), 1);
        EXPECT_EQ(Commands(), c.commands);
        if (c.ipChannels == 0) {
            EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](uint8_t b) { return b == 0; }));
        }
    }
    // The long list names its own command.
    SetIpChannels(m_login, 4);
    std::unique_ptr<YKConfig::IPAlarmInV40Config> longList(new YKConfig::IPAlarmInV40Config);
    longList->SetUserID(m_login);
    ASSERT_EQ(longList->GetConfig(nullptr, 0), 1);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"command=1100 channel=-1", "command=6183 channel=0"}));
}

TEST_F(DeviceConfigOwnTest, IpAlarmInputsFailWhenTheParametersCannotBeRead) {
    YKConfig::IPAlarmInConfig accessor;
    accessor.SetUserID(m_login);
    std::vector<uint8_t> edit(sizeof(NET_DVR_IPALARMINCFG), 0x21);
    ASSERT_EQ(accessor.SetConfig(edit.data()), 1);
    simctl::FailCommand("nvr", 1100, -1, NET_DVR_NETWORK_FAIL_CONNECT);
    std::vector<uint8_t> block(edit.size(), 0);
    EXPECT_EQ(accessor.GetConfig(block.data(), 0), 0);
    EXPECT_EQ(ErrorKind(), 1);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(Commands(), std::vector<std::string>{"command=1100 channel=-1"});
    EXPECT_EQ(accessor.Changed(), 1) << "the working copy keeps the edit";
    // Not fetched: the next read asks again and replaces the copies.
    ASSERT_EQ(accessor.GetConfig(block.data(), 0), 1);
    EXPECT_EQ(accessor.Changed(), 0);
}

TEST_F(DeviceConfigOwnTest, CustomProtocolsReadWholeAndSaveOnlyChangedEntries) {
    YKConfig::IPCCustomProConfig accessor;
    accessor.SetUserID(m_login);
    YKConfig::IPCCustomProtocols list{};
    ASSERT_EQ(accessor.GetConfig(&list, 0), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 16u);

    // A failed entry fails the read and leaves the copies alone.
    list.entries[2].byRes1[0] ^= 1;
    accessor.SetConfig(&list);
    simctl::FailCommand("nvr", 6116, 9, NET_DVR_NETWORK_FAIL_CONNECT);
    YKConfig::IPCCustomProtocols out{};
    EXPECT_EQ(accessor.GetConfig(&out, 1), 0);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(accessor.Changed(), 1);

    // Entries 3 and 5 changed; 5 fails: 3 was sent, nothing else.
    list.entries[4].byRes1[0] ^= 1;
    accessor.SetConfig(&list);
    simctl::ClearCallLog();
    simctl::FailCommand("nvr", 6117, 5, NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(accessor.UpdateToDevice(), 0);
    EXPECT_EQ(Commands("NET_DVR_SetDVRConfig"),
              (std::vector<std::string>{"command=6117 channel=3", "command=6117 channel=5"}));
    EXPECT_EQ(accessor.Changed(), 1);

    // The retry sends only what the device still lacks.
    simctl::ClearCallLog();
    EXPECT_EQ(accessor.UpdateToDevice(), 1);
    EXPECT_EQ(Commands("NET_DVR_SetDVRConfig"), std::vector<std::string>{"command=6117 channel=5"});
    EXPECT_EQ(accessor.Changed(), 0);
}

TEST_F(DeviceConfigOwnTest, ChannelStatesAreWrittenWithTheReadCommand) {
    YKConfig::IPChannelState accessor;
    accessor.SetUserID(m_login);
    NET_DVR_DIGITAL_CHANNEL_STATE state{};
    ASSERT_EQ(accessor.GetConfig(&state, 0), 1);
    ASSERT_EQ(accessor.UpdateToDevice(), 1);
    EXPECT_EQ(Commands("NET_DVR_SetDVRConfig"), std::vector<std::string>{"command=6126 channel=0"});
}

TEST_F(DeviceConfigOwnTest, CertificateOperations) {
    YKConfig::CertInfoConfig accessor;
    accessor.SetUserID(m_login);
    EXPECT_EQ(accessor.GetConfig(nullptr, 0), 0);
    NET_DVR_CERT_PARAM param{};
    NET_DVR_CERT_INFO info{};
    EXPECT_EQ(accessor.GetCertInfo(&param, nullptr), 0);
    EXPECT_EQ(param.dwSize, 0u) << "untouched";
    EXPECT_EQ(accessor.GetCertInfo(nullptr, &info), 0);
    EXPECT_EQ(accessor.CreateCert(0, nullptr), 0);
    EXPECT_EQ(accessor.RemoveCert(0, nullptr), 0);
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(ErrorCode(), 77);

    // The device keeps a request per kind: made from the record, read back
    // by naming it, and gone once removed.
    NET_DVR_CERT_INFO made = kelotest::HttpsCertificateRequest();
    std::memcpy(made.byPassword, "SECRET-KEY-WORD", 15);
    ASSERT_EQ(accessor.CreateCert(0, &made), 1);
    param = made.struCertParam;
    param.dwSize = 0;
    ASSERT_EQ(accessor.GetCertInfo(&param, &info), 1);
    EXPECT_EQ(param.dwSize, 44u) << "the size is the accessor's";
    EXPECT_STREQ(reinterpret_cast<const char*>(info.struCertName.byCommonName), "nvr.example.net");
    EXPECT_EQ(info.struCertParam.wCertType, NET_DVR_CERT_KIND_REQUEST);
    EXPECT_EQ(info.byPassword[0], 0) << "the device never hands the password back";
    const auto calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].detail, "command=6147 count=0");
    ASSERT_EQ(accessor.RemoveCert(0, &param), 1);
    EXPECT_EQ(accessor.GetCertInfo(&param, &info), 0);
    EXPECT_NE(ErrorCode(), static_cast<int>(NET_DVR_NOSUPPORT)) << "absent, not unsupported";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(call.detail.find("SECRET"), std::string::npos);
    }

    YKConfig::CertInfoConfig unbound;
    unbound.SetUserID(-1);
    EXPECT_EQ(unbound.CreateCert(0, &made), 0);
}

TEST_F(DeviceConfigOwnTest, PinUpdateAndWpsConnectAreActions) {
    YKConfig::PinConfig pin;
    pin.SetUserID(m_login);
    ASSERT_EQ(pin.UpdateToDevice(), 1) << "even never read";
    auto calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].detail, "command=3223 size=0");

    YKConfig::WPSConnectConfig wps;
    wps.SetUserID(m_login);
    simctl::ClearCallLog();
    EXPECT_EQ(wps.GetConfig(nullptr, 0), 0);
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(ErrorCode(), 77);
    NET_DVR_WPS_CONNECT_PARAM_ request{};
    std::memcpy(request.byRes, "PIN12345", 8);
    ASSERT_EQ(wps.SetConfig(&request), 1);
    ASSERT_EQ(wps.UpdateToDevice(), 1);
    calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].detail, "command=3220 size=80");
    EXPECT_EQ(wps.Changed(), 1) << "the copies stay as they were";
    for (const simctl::CallRecord& call : calls) {
        EXPECT_EQ(call.detail.find("PIN12345"), std::string::npos);
    }
}

TEST_F(DeviceConfigOwnTest, FtpServersUseTheirOwnIndex) {
    std::unique_ptr<YKConfig::FTPV40Config> first(new YKConfig::FTPV40Config);
    std::unique_ptr<YKConfig::SecondFTPV40Config> second(new YKConfig::SecondFTPV40Config);
    first->SetUserID(m_login);
    second->SetUserID(m_login);
    NET_DVR_FTPCFG_V40 record{};
    ASSERT_EQ(second->GetConfig(&record, 0), 1);
    record.address[96] = 0x42;  // byte 104 of the block
    ASSERT_EQ(second->SetConfig(&record), 1);
    ASSERT_EQ(second->UpdateToDevice(), 1);
    std::vector<uint8_t> server0, server1;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 6162, 0, &server0));
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 6162, 1, &server1));
    EXPECT_EQ(server1[104], 0x42);
    EXPECT_NE(server0[104], 0x42);

    // A failed read of server 0 changes nothing of its copies.
    simctl::LeaveMarkerOnFailedRead(true);
    simctl::FailCommand("nvr", 6162, 0, NET_DVR_NETWORK_FAIL_CONNECT);
    NET_DVR_FTPCFG_V40 out{};
    EXPECT_EQ(first->GetConfig(&out, 0), 0);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(first->Changed(), 0);
    ASSERT_EQ(first->GetConfig(&out, 0), 1);
    EXPECT_NE(out.address[96], simctl::kFailedReadMarker);
}

}  // namespace
}  // namespace deviceconfigown
