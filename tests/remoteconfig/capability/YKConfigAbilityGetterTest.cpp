#include "AbilityCacheFixture.h"

#include "CYKRemErrorCode.h"
#include "cache/AbilityFileGetter.h"
#include "cache/AbilitySDKGetter.h"
#include "cache/XmlFileAttribute.h"
#include "cache/XmlFileManager.h"
#include "cache/XmlFileRecoder.h"

#include "sim/SimTestFixture.h"
#include "DebugOutputOn.h"
#include "simctl/SimDeviceControl.h"

#include <cstdlib>
#include <memory>

namespace abilitycache {
namespace {

// The sixteen texts in the order of the getter's accessors, with the cache
// type each is written under.
struct SKind {
    const char* (YKConfig::AbilityGetter::*get)();
    YKConfig::AbilityType type;
};
const SKind kKinds[] = {
    {&YKConfig::AbilityGetter::GetCameraAbility, YKConfig::IPC_FRONT_PARAMETER},
    {&YKConfig::AbilityGetter::GetBasicAbility, YKConfig::DEVICE_SOFTHARDWARE},
    {&YKConfig::AbilityGetter::GetNetworkAbility, YKConfig::DEVICE_NETWORK},
    {&YKConfig::AbilityGetter::GetSerialAbility, YKConfig::SERIAL_ABILITY},
    {&YKConfig::AbilityGetter::GetNetAppAbility, YKConfig::NETAPP_ABILITY},
    {&YKConfig::AbilityGetter::GetAlarmHostAbility, YKConfig::ALARMHOST_ABILITY},
    {&YKConfig::AbilityGetter::GetRecordAbility, YKConfig::RECORD_ABILITY},
    {&YKConfig::AbilityGetter::GetEventAbility, YKConfig::EVENT_ABILITY},
    {&YKConfig::AbilityGetter::GetNPlusOneAbility, YKConfig::NPLUSONE_ABILITY},
    {&YKConfig::AbilityGetter::GetIPAccessFileAbility, YKConfig::IPACCESS_FILE_ABILITY},
    {&YKConfig::AbilityGetter::GetHardDiskAbility, YKConfig::HARDDISK_ABILITY},
    {&YKConfig::AbilityGetter::GetUserAbility, YKConfig::USER_ABILITY},
    {&YKConfig::AbilityGetter::GetCVRAbility, YKConfig::CVR_ABILITY},
    {&YKConfig::AbilityGetter::GetRaidAbility, YKConfig::RAID_ABILITY},
    {&YKConfig::AbilityGetter::GetRemoteCtrlAbility, YKConfig::REMOTE_CONTROL_ABILITY},
    {&YKConfig::AbilityGetter::GetDecoderAbility, YKConfig::DECODER_ABILITY},
};

// A device that answers all sixteen kinds; tests change single answers.
class AbilityGetterTest : public AbilityCacheTest {
protected:
    void SetUp() override {
        AbilityCacheTest::SetUp();
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(simtest::Scenario(), &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_login, 0);
        const struct {
            uint32_t type;
            const char* root;
            const char* text;
        } answers[] = {
            {9, "", "<CAMERAPARA>9</CAMERAPARA>"},
            {1, "", "<BasicCapability/>"},
            {2, "", "<NetworkSetting/>"},
            {16, "", "<SerialAbility/>"},
            {13, "", "<NetAppAbility/>"},
            {17, "AlarmHostAbility", "<AlarmHostAbility/>"},
            {17, "RecordAbility", "<RecordAbility/>"},
            {17, "EventAbility", "<EventAbility/>"},
            {17, "NPlusOneAbility", "<NPlusOneAbility/>"},
            {17, "IPAccessConfigFileAbility", "<IPAccessConfigFileAbility/>"},
            {17, "HardDiskAbility", "<HardDiskAbility/>"},
            {12, "", "<UserAbility/>"},
            {17, "CVRAbility", "<CVRAbility/>"},
            {7, "", "<RAID/>"},
            {17, "RemoteControlAbility", "<RemoteControlAbility/>"},
            {609, "", "<DecoderAbility/>"},
        };
        for (const auto& answer : answers) {
            simctl::SetAbilityAnswer("nvr", answer.type, answer.text, answer.root);
        }
        simctl::ClearCallLog();
    }
    void TearDown() override {
        simctl::Reset();
        AbilityCacheTest::TearDown();
    }

    static std::size_t Requests() { return simctl::CountCalls("NET_DVR_GetDeviceAbility"); }

    // What the configuration hub does after a complete read from the device.
    static void WriteCache(YKConfig::AbilityGetter& getter, const std::string& serial, const std::string& key,
                           YKConfig::XmlFileManager& index) {
        YKConfig::XmlFileRecoder writer(serial, key);
        for (const SKind& kind : kKinds) {
            writer.CreateFile(kind.type, (getter.*kind.get)());
        }
        auto record = std::make_unique<YKConfig::XmlFileAttribute>();
        if (record->Init(serial)) {
            index.AddFileAttri(record.release());
        }
    }

    LONG m_login = -1;

private:
    kelotest::CDebugOutputOn m_debugOutput;
};

TEST_F(AbilityGetterTest, InitializeReadsOnceAndOnlyForALogin) {
    YKConfig::AbilitySDKGetter getter;
    EXPECT_FALSE(getter.Initialize(-1));
    EXPECT_EQ(Requests(), 0u);
    ASSERT_TRUE(getter.Initialize(m_login));
    EXPECT_EQ(Requests(), 16u);
    EXPECT_TRUE(getter.Initialize(m_login));
    EXPECT_EQ(Requests(), 16u);
    EXPECT_STREQ(getter.GetCameraAbility(), "<CAMERAPARA>9</CAMERAPARA>");
    EXPECT_STREQ(getter.GetDecoderAbility(), "<DecoderAbility/>");
}

TEST_F(AbilityGetterTest, RefusedCameraTypeFallsBackToTheFrontParameters) {
    simctl::FailAbility("nvr", 9, 1000, simctl::kEveryTime);
    simctl::SetAbilityAnswer("nvr", 5, "<CAMERAPARA>5</CAMERAPARA>");
    YKConfig::AbilitySDKGetter getter;
    EXPECT_TRUE(getter.Initialize(m_login));
    EXPECT_STREQ(getter.GetCameraAbility(), "<CAMERAPARA>5</CAMERAPARA>");
}

TEST_F(AbilityGetterTest, UnsupportedKindsReadEmptyExceptTheBasicDocument) {
    simctl::SetAbilityError("nvr", 17, 23, "NPlusOneAbility");
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    YKConfig::AbilitySDKGetter offered;
    EXPECT_TRUE(offered.Initialize(m_login));
    EXPECT_STREQ(offered.GetNPlusOneAbility(), "");
    EXPECT_EQ(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(), 0u);

    simctl::SetAbilityError("nvr", 1, 23);
    simctl::ClearCallLog();
    YKConfig::AbilitySDKGetter basicless;
    EXPECT_FALSE(basicless.Initialize(m_login));
    EXPECT_EQ(Requests(), 16u);
    const uint64_t recorded = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    EXPECT_EQ(CYKRemErrorCode::KindOf(recorded), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(recorded), 23);
    EXPECT_STREQ(basicless.GetDecoderAbility(), "<DecoderAbility/>");
    // A failed Initialize asks again next time.
    simctl::ClearCallLog();
    EXPECT_FALSE(basicless.Initialize(m_login));
    EXPECT_EQ(Requests(), 16u);
    EXPECT_FALSE(Exists(Root()));
}

TEST_F(AbilityGetterTest, LoopedKindsGrowTheirBufferAndTellOfTheirFailure) {
    const std::string serial = "<SerialAbility>" + std::string(40000 - 31, 's') + "</SerialAbility>";
    ASSERT_EQ(serial.size(), 40000u);
    simctl::SetAbilityAnswer("nvr", 16, serial);
    simctl::FailAbility("nvr", 17, 43, 100);
    YKConfig::AbilitySDKGetter getter;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(getter.Initialize(m_login));
    const std::string lines = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(getter.GetSerialAbility(), serial);
    const std::string request = "<SerialAbility version=\"2.0\"></SerialAbility>";
    std::vector<std::string> serialCalls;
    for (const auto& record : simctl::CallLog()) {
        if (record.detail.find("type=16 ") == 0) {
            serialCalls.push_back(record.detail);
        }
    }
    const std::string length = " length=" + std::to_string(request.size() + 1) + " size=";
    EXPECT_EQ(serialCalls, (std::vector<std::string>{"type=16 request=" + request + length + "16384",
                                                     "type=16 request=" + request + length + "32768",
                                                     "type=16 request=" + request + length + "49152"}));
    // The alarm host, the first type-17 kind, takes all hundred failures.
    EXPECT_NE(lines.find("failure to CCapabilityApp::GetAlarmHostAbility, userID = [" + std::to_string(m_login) +
                         "], error code = [43]"),
              std::string::npos)
        << lines;
    EXPECT_STREQ(getter.GetAlarmHostAbility(), "");
    EXPECT_STREQ(getter.GetRecordAbility(), "<RecordAbility/>");
}

TEST_F(AbilityGetterTest, CacheGivesBackWhatTheDeviceGave) {
    YKConfig::XmlFileManager index;
    EXPECT_FALSE(index.DirRecorded("SN-NVR-1", "key1"));
    YKConfig::AbilitySDKGetter device;
    ASSERT_TRUE(device.Initialize(m_login));
    WriteCache(device, "SN-NVR-1", "key1", index);
    EXPECT_TRUE(index.DirRecorded("SN-NVR-1", "key1"));

    YKConfig::XmlFileManager fresh;
    ASSERT_TRUE(fresh.DirRecorded("SN-NVR-1", "key1"));
    simctl::ClearCallLog();
    YKConfig::AbilityFileGetter files;
    files.SetDevSerial("SN-NVR-1");
    EXPECT_TRUE(files.Initialize(m_login));
    EXPECT_EQ(Requests(), 0u);
    for (const SKind& kind : kKinds) {
        EXPECT_STREQ((files.*kind.get)(), (device.*kind.get)()) << kind.type;
    }
}

TEST_F(AbilityGetterTest, CacheGetterFailsMissingAndOversizedDocuments) {
    YKConfig::XmlFileRecoder writer("SN-NVR-1", "key1");
    ASSERT_TRUE(writer.CreateFile(YKConfig::IPC_FRONT_PARAMETER, std::string(524288, 'c')));
    ASSERT_TRUE(writer.CreateFile(YKConfig::SERIAL_ABILITY, "<SerialAbility/>"));
    YKConfig::AbilityFileGetter files;
    files.SetDevSerial("SN-NVR-1");
    EXPECT_FALSE(files.Initialize(m_login));
    EXPECT_STREQ(files.GetCameraAbility(), "");
    EXPECT_STREQ(files.GetSerialAbility(), "<SerialAbility/>");
    EXPECT_STREQ(files.GetAlarmHostAbility(), "");

    YKConfig::AbilityFileGetter nameless;
    EXPECT_FALSE(nameless.Initialize(m_login));
    EXPECT_STREQ(nameless.GetSerialAbility(), "");
}

TEST(AbilityGetter, NotSupportedNumbers) {
    YKConfig::AbilityFileGetter getter;
    for (const int error : {11, 23, 1000}) {
        EXPECT_TRUE(getter.IsNotSupportErrorCode(error)) << error;
    }
    for (const int error : {0, 43, 1001}) {
        EXPECT_FALSE(getter.IsNotSupportErrorCode(error)) << error;
    }
}

}  // namespace
}  // namespace abilitycache
