#include "ActivatedIPCConfig.h"
#include "CYKRemErrorCode.h"
#include "DebugOutputOn.h"
#include "STDDeviceConfigRows.h"

#include "sim/SimTestFixture.h"

#include <cstring>
#include <memory>
#include <string>

namespace stdconfig {
namespace {

class STDDeviceConfigTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }
    static std::pair<int, int> LastError() {
        const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
        return {CYKRemErrorCode::KindOf(pair), CYKRemErrorCode::CodeOf(pair)};
    }
    static std::string Detail(const std::string& function) {
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                return call.detail;
            }
        }
        return std::string();
    }

    kelotest::CDebugOutputOn m_debugOutput;
};

TEST_F(STDDeviceConfigTest, WithoutLoginNothingIsCalledOrRecorded) {
    YKConfig::ActivatedIPCConfig accessor;
    tagNET_DVR_STD_CONFIG config = {};
    tagNET_DVR_STD_CONTROL control = {};
    EXPECT_FALSE(accessor.SetConfig(config));
    accessor.SetUserID(-1);
    EXPECT_FALSE(accessor.GetConfig(config));
    EXPECT_FALSE(accessor.Control(control));
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(LastError(), std::make_pair(0, 77));
}

TEST_F(STDDeviceConfigTest, FailuresLogTheirCallWithTheSdkNumber) {
    YKConfig::ActivatedIPCConfig accessor;
    accessor.SetUserID(m_login);
    uint8_t input[16] = {1, 2, 3};
    tagNET_DVR_STD_CONFIG config = {};
    config.lpInBuffer = input;
    config.dwInSize = sizeof(input);
    tagNET_DVR_STD_CONTROL control = {};
    control.dwCondSize = 4;
    const tagNET_DVR_STD_CONFIG configBefore = config;
    const tagNET_DVR_STD_CONTROL controlBefore = control;
    const struct {
        const char* function;
        const char* line;
        std::function<bool()> call;
    } cases[] = {
        {"NET_DVR_GetSTDConfig", "NET_DVR_GetSTDConfig failed! Errorcode is 41",
         [&] { return accessor.GetConfig(config); }},
        {"NET_DVR_SetSTDConfig", "NET_DVR_SetSTDConfig failed! Errorcode is 41",
         [&] { return accessor.SetConfig(config); }},
        {"NET_DVR_STDControl", "NET_DVR_STDControl failed! Errorcode is 41", [&] { return accessor.Control(control); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        simctl::ClearCallLog();
        simctl::FailNextCall(c.function, NET_DVR_ALLOC_RESOURCE_ERROR);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(c.call());
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(LastError(), std::make_pair(1, NET_DVR_ALLOC_RESOURCE_ERROR));
    }
    // Control and SetConfig send the set command; GetConfig the get command.
    simctl::ClearCallLog();
    accessor.Control(control);
    accessor.GetConfig(config);
    EXPECT_EQ(Detail("NET_DVR_STDControl"), "command=13000 in=4");
    EXPECT_EQ(Detail("NET_DVR_GetSTDConfig"), "command=4294966297 in=16");
    EXPECT_EQ(std::memcmp(&config, &configBefore, sizeof(config)), 0);
    EXPECT_EQ(std::memcmp(&control, &controlBefore, sizeof(control)), 0);
}

// The demo's inactive camera, put behind an IP channel of a recorder, is
// activated through the recorder and then takes logins with its new
// password, which no log holds.
TEST(STDDeviceConfigActivationTest, TheCameraBehindAnIpChannelIsActivated) {
    kelotest::CDebugOutputOn debugOutput;
    simctl::Reset();
    ASSERT_TRUE(simctl::LoadDefaultScenario());
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "nvr-new", "address": "192.0.2.90", "password": "Rec12345",
        "deviceType": 2201, "ipChannels": 2, "firstIpChannel": 33,
        "channels": [ { "number": 33, "camera": "cam-new" } ] })"));
    ASSERT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info = {};
    const char* password = "Fresh!2024x";
    EXPECT_LT(NET_DVR_Login_V30("192.0.2.25", 8000, "admin", password, &info), 0);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_DEVICE_NOT_ACTIVATED));
    const LONG recorder = NET_DVR_Login_V30("192.0.2.90", 8000, "admin", "Rec12345", &info);
    ASSERT_GE(recorder, 0);

    std::unique_ptr<YKConfig::STDDeviceConfigInterface> accessor(YKConfig::FindSTDDeviceConfigRow(13000)->create());
    ASSERT_NE(accessor, nullptr);
    accessor->SetUserID(recorder);
    tagNET_DVR_ACTIVATE_IPC_PARAM activation = {};
    activation.dwSize = sizeof(activation);
    activation.dwChannel = 34;  // unbound
    activation.byOptionFlag = 1;
    std::strncpy(activation.sPassword, password, sizeof(activation.sPassword));
    tagNET_DVR_STD_CONFIG request = {};
    request.lpInBuffer = &activation;
    request.dwInSize = sizeof(activation);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(accessor->SetConfig(request));
    activation.dwChannel = 33;
    EXPECT_TRUE(accessor->SetConfig(request));
    EXPECT_FALSE(accessor->SetConfig(request));  // active already
    const std::string log = ::testing::internal::GetCapturedStderr();

    const LONG camera = NET_DVR_Login_V30("192.0.2.25", 8000, "admin", password, &info);
    EXPECT_GE(camera, 0) << NET_DVR_GetLastError();
    EXPECT_EQ(log.find(password), std::string::npos);
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(call.detail.find(password), std::string::npos) << call.function;
    }
    EXPECT_EQ(YKConfig::FindSTDDeviceConfigRow(13001), nullptr);
    simctl::Reset();
}

}  // namespace
}  // namespace stdconfig
