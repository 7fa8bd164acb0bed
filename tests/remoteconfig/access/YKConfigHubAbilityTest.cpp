#include "CDevConfigUnify.h"
#include "DebugOutputOn.h"
#include "GetCurExeDir.h"
#include "cache/AbilityPath.h"
#include "cache/AbilityType.h"
#include "cache/XmlFileManager.h"

#include "../../platform/sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace hubability {
namespace {

using YKConfig::CDevConfigUnify;

constexpr const char* kRecorder = "recorder";

struct SParsed {
    std::atomic<int> calls{0};
    std::atomic<bool> offThread{false};
    std::thread::id caller = std::this_thread::get_id();
};

void AfterParse(void* user) {
    auto* parsed = static_cast<SParsed*>(user);
    parsed->offThread = std::this_thread::get_id() != parsed->caller;
    ++parsed->calls;
}

// The demo recorder logged in, with a capability cache beside a pretend
// executable that the cache index reads afresh.
class HubAbilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_exe.isValid());
        YKConfig::SetCurExeDir(m_exe.path().toStdString());
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
        m_login = simtest::LoginDemoRecorder();
        ASSERT_GE(m_login, 0);
        simctl::ClearCallLog();
    }
    void TearDown() override {
        simctl::Reset();
        YKConfig::SetCurExeDir("");
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
    }

    // Runs a fresh hub's ability thread to its end.
    std::unique_ptr<CDevConfigUnify> Parsed(SParsed* parsed) {
        auto hub = std::make_unique<CDevConfigUnify>(1);
        EXPECT_EQ(hub->SetUserID(m_login), 1);
        hub->SetAfterParse(reinterpret_cast<void*>(&AfterParse), parsed);
        EXPECT_EQ(hub->InitAbilityIsEnd(), 1);
        EXPECT_EQ(hub->InitAbility(), 1);
        EXPECT_EQ(hub->InitAbilityIsEnd(), 0);
        hub->EndInitAbility();
        EXPECT_EQ(hub->InitAbilityIsEnd(), 1);
        return hub;
    }

    std::string Folder(const CDevConfigUnify& hub) const { return YKConfig::GetAbilityPath() + hub.GetDevSerial(); }
    static bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }
    static std::string Read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
    }

    QTemporaryDir m_exe;
    LONG m_login = -1;
};

TEST_F(HubAbilityTest, CacheMissAsksTheDeviceAndWritesTheFolder) {
    SParsed parsed;
    auto hub = Parsed(&parsed);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDeviceAbility"), 16u);
    EXPECT_EQ(parsed.calls.load(), 1);
    EXPECT_TRUE(parsed.offThread.load()) << "called on the ability thread";
    EXPECT_TRUE(hub->GetBasicAbility().m_bCapable);
    EXPECT_TRUE(hub->GetNetAppAbility().m_bCapable);
    EXPECT_FALSE(hub->GetDecoderAbility().m_bCapable) << "the recorder has no decoder document";
    EXPECT_TRUE(Exists(Folder(*hub) + "/" + hub->GetVersionKey() + ".mark"));
    EXPECT_TRUE(Exists(Folder(*hub) + "/" + YKConfig::GetFileNameByType(YKConfig::DEVICE_SOFTHARDWARE)));
    EXPECT_TRUE(YKConfig::XmlFileManager::instance()->DirRecorded(hub->GetDevSerial(), hub->GetVersionKey()));

    // A second window of the same device is served from the cache.
    simctl::ClearCallLog();
    SParsed again;
    auto second = Parsed(&again);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDeviceAbility"), 0u);
    EXPECT_EQ(again.calls.load(), 1);
    EXPECT_TRUE(second->GetBasicAbility().m_bCapable);
    EXPECT_TRUE(second->GetUserAbility().m_bCapable);

    // The network pages' view of the recorder, fetched and cached alike.
    for (const CDevConfigUnify* window : {hub.get(), second.get()}) {
        const auto& interfaces = window->GetNetAppAbility().net.networkInterface;
        ASSERT_EQ(interfaces.networkInterfaceNum, 2u);
        ASSERT_EQ(interfaces.networkInterfaceEntries.size(), 2u);
        for (const auto& entry : interfaces.networkInterfaceEntries) {
            EXPECT_EQ(entry.type.m_options.size(), 6u);
            EXPECT_TRUE(entry.mtu.m_bCapable);
            EXPECT_EQ(entry.mtu.m_nMin, 500u);
            EXPECT_EQ(entry.mtu.m_nMax, 9676u);
        }
        EXPECT_EQ(window->GetNetAppAbility().net.multicastIpAddr.m_options, (std::vector<std::string>{"IPV4", "IPV6"}));
        // The event pages' view: linkage, schedules and the smart detections.
        const auto& event = window->GetEventAbility();
        EXPECT_EQ(event.exceptionAlarm.exceptionType.m_options.size(), 12u);
        EXPECT_EQ(event.exceptionAlarm.alarmHandleType.m_options.size(), 7u);
        EXPECT_EQ(event.alarmIn.alarmTime, 8);
        EXPECT_EQ(event.alarmOut.pulseDuration.m_options.size(), 8u);
        EXPECT_TRUE(event.traversingVirtualPlane.m_bCapable);
        EXPECT_FALSE(event.traversingVirtualPlane.supportLogNotCfg);
        EXPECT_EQ(event.traversingVirtualPlane.alertlineNum, 4u);
        EXPECT_EQ(event.fieldDetection.intrusiongionNum, 4u);
        EXPECT_TRUE(event.vcaDetection.preset && event.vcaDetection.cruise && event.vcaDetection.ptzTrack);
        EXPECT_FALSE(event.faceDetection.m_bCapable) << "the recorder's document has no face detection";
    }
}

// The camera image page's view of the demo cameras: the PTZ camera's one
// channel with its lens, the box camera without one, and the list-less front
// parameters of a camera that refuses the per-channel request.
TEST_F(HubAbilityTest, CameraParametersOfTheDemoCamerasFollowTheirKind) {
    const auto login = [](const char* address) {
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30(address, 8000, "admin", "Demo12345", &info);
    };
    m_login = login("192.0.2.22");
    ASSERT_GE(m_login, 0);
    SParsed ptzParsed;
    auto ptz = Parsed(&ptzParsed);
    const auto& dome = ptz->GetCameraAbility();
    ASSERT_TRUE(dome.m_bCapable);
    ASSERT_EQ(dome.ChannelList.size(), 1u);
    const auto& lens = dome.ChannelList[0];
    EXPECT_EQ(lens.ChannelNumber, 1u);
    EXPECT_EQ(lens.IrisMode.Range.m_values, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(lens.IrisMode.Piris.Piris1.PIrisAperture.m_nMax, 160u);
    EXPECT_EQ(lens.AutoExposureMode.IrisSet.Multiple, 100);
    EXPECT_TRUE(lens.FocusMode.m_bCapable);
    EXPECT_EQ(lens.FocusMode.MinFocusDistance.m_default.m_nValue, 100u);
    EXPECT_EQ(lens.ZoomPara.OpticalZoom.m_values, (std::vector<int>{1, 4, 8, 16, 23}));
    EXPECT_TRUE(lens.IrDomeCfg.m_bCapable);
    EXPECT_TRUE(lens.OnepushFocus);
    EXPECT_EQ(lens.Exposure.ExposureSet.DynamicAbility.dynamicAbilityLinkTo.m_options,
              (std::vector<std::string>{"wdrEnable", "irisType"}));

    m_login = login("192.0.2.21");
    ASSERT_GE(m_login, 0);
    SParsed boxParsed;
    auto box = Parsed(&boxParsed);
    const auto& camera = box->GetCameraAbility();
    ASSERT_EQ(camera.ChannelList.size(), 1u);
    const auto& image = camera.ChannelList[0];
    EXPECT_TRUE(image.WDR.m_bCapable);
    EXPECT_TRUE(image.DayNightFilter.SwitchSchedule.TimeSchedule.BeginTime);
    EXPECT_EQ(image.BrightnessLevel.m_default.m_nValue, 50u);
    EXPECT_TRUE(image.SmartIR.m_bCapable);
    EXPECT_FALSE(image.CameraResetSupport) << "its Range is 0";
    EXPECT_TRUE(image.CameraRestoreSupport);
    EXPECT_FALSE(image.IrisMode.m_bCapable || image.FocusMode.m_bCapable || image.ZoomPara.m_bCapable ||
                 image.IrDomeCfg.m_bCapable || image.AutoExposureMode.m_bCapable || image.OnepushFocus);

    // Type 9 refused: the single entry of type 5.
    simctl::FailAbility("cam-fisheye", 9, 23, simctl::kEveryTime);
    m_login = login("192.0.2.24");
    ASSERT_GE(m_login, 0);
    simctl::ClearCallLog();
    SParsed frontParsed;
    auto front = Parsed(&frontParsed);
    bool askedFront = false;
    for (const auto& record : simctl::CallLog()) {
        askedFront = askedFront || record.detail.rfind("type=5 ", 0) == 0;
    }
    EXPECT_TRUE(askedFront);
    const auto& single = front->GetCameraAbility();
    ASSERT_TRUE(single.m_bCapable);
    ASSERT_EQ(single.ChannelList.size(), 1u);
    EXPECT_EQ(single.ChannelList[0].ChannelNumber, 1u);
    EXPECT_TRUE(single.ChannelList[0].WDR.m_bCapable);
}

TEST_F(HubAbilityTest, AChangedVersionKeyAsksAgainAndDropsTheOldDocuments) {
    CDevConfigUnify probe(1);
    ASSERT_EQ(probe.SetUserID(m_login), 1);
    // The folder as an older firmware left it, decoder document included.
    const std::string folder = Folder(probe);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string decoder = folder + "/" + YKConfig::GetFileNameByType(YKConfig::DECODER_ABILITY);
    for (const std::string& path : {folder + "/1111.mark", decoder}) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<DecoderAbility/>");
    }
    YKConfig::XmlFileManager::instance()->MapFileToMemory();
    ASSERT_TRUE(YKConfig::XmlFileManager::instance()->DirRecorded(probe.GetDevSerial(), "1111"));

    SParsed parsed;
    auto hub = Parsed(&parsed);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDeviceAbility"), 16u);
    EXPECT_FALSE(Exists(folder + "/1111.mark"));
    EXPECT_FALSE(Exists(decoder)) << "the old firmware's document went";
    EXPECT_FALSE(hub->GetDecoderAbility().m_bCapable);
    EXPECT_TRUE(Exists(folder + "/" + hub->GetVersionKey() + ".mark"));
}

TEST_F(HubAbilityTest, OneFailingTypeWritesNothingAndStillCallsBack) {
    simctl::SetAbilityError(kRecorder, 12, NET_DVR_NETWORK_FAIL_CONNECT);  // the user document
    SParsed parsed;
    auto hub = Parsed(&parsed);
    EXPECT_EQ(parsed.calls.load(), 1);
    EXPECT_FALSE(hub->GetUserAbility().m_bCapable);
    EXPECT_TRUE(hub->GetBasicAbility().m_bCapable) << "the others are parsed";
    EXPECT_FALSE(Exists(Folder(*hub)));
    EXPECT_FALSE(YKConfig::XmlFileManager::instance()->DirRecorded(hub->GetDevSerial(), hub->GetVersionKey()));

    // The next window asks the device again.
    simctl::ClearFaults();
    simctl::Reset();
    m_login = simtest::LoginDemoRecorder();
    simctl::ClearCallLog();
    SParsed again;
    auto second = Parsed(&again);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDeviceAbility"), 16u);
    EXPECT_TRUE(second->GetUserAbility().m_bCapable);
}

TEST_F(HubAbilityTest, ATextTheReaderRefusesIsLoggedOnce) {
    simctl::SetAbilityAnswer(kRecorder, 13, "<NetAppAbility version=\"2.0\"><unclosed></NetAppAbility>");
    kelotest::CDebugOutputOn debug;
    testing::internal::CaptureStderr();
    SParsed parsed;
    auto hub = Parsed(&parsed);
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line =
        "capability document of type " + std::to_string(YKConfig::NETAPP_ABILITY) + " of device " + hub->GetDevSerial();
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged once";
    EXPECT_FALSE(hub->GetNetAppAbility().m_bCapable);
}

TEST_F(HubAbilityTest, ASecondStartWhileTheThreadRunsIsRefused) {
    simctl::SetTime(1700000000000);
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 1000);
    SParsed parsed;
    auto* hub = new CDevConfigUnify(1);
    ASSERT_EQ(hub->SetUserID(m_login), 1);
    hub->SetAfterParse(reinterpret_cast<void*>(&AfterParse), &parsed);
    ASSERT_EQ(hub->InitAbility(), 1);
    EXPECT_EQ(hub->InitAbility(), 0);

    // Destroyed while its requests are held: the destruction waits for the
    // thread, which the clock lets through.
    std::atomic<bool> gone{false};
    std::thread closer([&] {
        delete hub;
        gone = true;
    });
    while (!gone.load()) {
        simctl::AdvanceTime(1000);
        std::this_thread::yield();
    }
    closer.join();
    EXPECT_EQ(parsed.calls.load(), 1);
}

}  // namespace
}  // namespace hubability
