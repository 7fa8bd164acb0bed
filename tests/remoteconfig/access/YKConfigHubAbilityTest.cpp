#include "ProcessFolder.h"
#include "CDevConfigUnify.h"
#include "remoteconfig/AlarmHostDescribe.h"
#include "DebugOutputOn.h"
#include "GetCurExeDir.h"
#include "cache/AbilityPath.h"
#include "cache/AbilityType.h"
#include "cache/XmlFileManager.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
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
    // Held, the callback waits for Release: the thread cannot end its parse
    // meanwhile, however soon it would otherwise.
    bool held = false;
    std::mutex mutex;
    std::condition_variable releasedCond;
    bool released = false;
    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            released = true;
        }
        releasedCond.notify_all();
    }
};

void AfterParse(void* user) {
    auto* parsed = static_cast<SParsed*>(user);
    parsed->offThread = std::this_thread::get_id() != parsed->caller;
    if (parsed->held) {
        std::unique_lock<std::mutex> lock(parsed->mutex);
        parsed->releasedCond.wait(lock, [parsed] { return parsed->released; });
    }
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
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
    }

    // Runs a fresh hub's ability thread to its end.
    std::unique_ptr<CDevConfigUnify> Parsed(SParsed* parsed) {
        auto hub = std::make_unique<CDevConfigUnify>(1);
        EXPECT_EQ(hub->SetUserID(m_login), 1);
        hub->SetAfterParse(reinterpret_cast<void*>(&AfterParse), parsed);
        EXPECT_EQ(hub->InitAbilityIsEnd(), 1);
        // A cached parse may end before the caller looks again: the thread
        // is held in the callback, short of its end, until it has.
        parsed->held = true;
        EXPECT_EQ(hub->InitAbility(), 1);
        EXPECT_EQ(hub->InitAbilityIsEnd(), 0);
        parsed->Release();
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

// The configuration pages' view of the storage documents: the recorder's
// record, disk, IP-channel file and N+1 documents and the storage server's
// RAID, CVR and decoder documents, as their fixtures state them.
TEST_F(HubAbilityTest, StorageDocumentsReadAsTheDemoDevicesState) {
    SParsed parsed;
    auto hub = Parsed(&parsed);
    const auto& record = hub->GetRecordAbiliy();
    EXPECT_TRUE(record.m_bCapable);
    EXPECT_TRUE(record.packRecord);
    EXPECT_EQ(record.recordScheduleNum, 8u);
    EXPECT_TRUE(record.playBack.playbackBackupRecordAbility);
    EXPECT_EQ(record.playBack.controlSpeed.m_nMax, 16u);
    EXPECT_TRUE(hub->GetHardDiskAbility().hdStatus.m_bCapable);
    EXPECT_TRUE(hub->GetHardDiskAbility().hdStatus.sleepStatus);
    EXPECT_EQ(hub->GetHardDiskAbility().hdAttribute.m_options.size(), 3u);
    const auto& file = hub->GetIPAccessFileAbility();
    EXPECT_TRUE(file.m_bCapable);
    EXPECT_TRUE(file.importConfigFile.enabled && file.exportConfigFile.enabled);
    EXPECT_TRUE(file.errInfo.supportRow && file.errInfo.supportErrNo);
    const auto& nPlusOne = hub->GetNPlusOneAbility();
    EXPECT_TRUE(nPlusOne.m_bCapable);
    EXPECT_EQ(nPlusOne.workModeCfg.supportMode, (std::vector<int>{0, 1}));
    EXPECT_TRUE(nPlusOne.workModeCfg.modeChangeReboot);
    EXPECT_TRUE(nPlusOne.addOrDelDevice.supportPassword && nPlusOne.addOrDelDevice.supportBackupDisable);
    EXPECT_TRUE(nPlusOne.deviceInfo.workingDeviceInfo.supportGUID);
    EXPECT_EQ(nPlusOne.deviceInfo.workingDeviceInfo.syncProgress.m_nMax, 100u);
    EXPECT_FALSE(hub->GetRaidAbility().m_bCapable) << "the recorder has no RAID document";
    EXPECT_FALSE(hub->GetCVRAbility().m_bCapable);

    NET_DVR_DEVICEINFO_V30 info{};
    const LONG storage = NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(storage, 0);
    auto server = std::make_unique<CDevConfigUnify>(2);
    ASSERT_EQ(server->SetUserID(storage), 1);
    SParsed serverParsed;
    server->SetAfterParse(reinterpret_cast<void*>(&AfterParse), &serverParsed);
    ASSERT_EQ(server->InitAbility(), 1);
    server->EndInitAbility();
    const auto& raid = server->GetRaidAbility();
    EXPECT_TRUE(raid.m_bCapable);
    EXPECT_EQ(raid.raidType.m_values, (std::vector<int>{1, 2, 3, 5, 6, 8}));
    EXPECT_TRUE(raid.raidAutoRebuild.m_bCapable);
    EXPECT_EQ(raid.maxPdCount, 16);
    EXPECT_EQ(raid.maxArrayCount, 4);
    EXPECT_EQ(raid.maxVdCount, 16);
    EXPECT_TRUE(raid.spareType.m_bCapable);
    EXPECT_EQ(raid.migrateArrayType.raid5.m_values, std::vector<int>{6});
    EXPECT_FALSE(raid.migrateArrayType.raid60.m_bCapable);
    EXPECT_TRUE(raid.scanArray.m_bCapable && raid.stopArray.m_bCapable);
    EXPECT_EQ(raid.arrayInitType.m_values.size(), 3u);
    EXPECT_EQ(raid.arrayTaskSpeed.m_default.m_nValue, 1u);
    EXPECT_TRUE(raid.raidInfo.m_bCapable && raid.raidInfo.enable);
    EXPECT_TRUE(server->GetCVRAbility().m_bCapable);
    EXPECT_TRUE(server->GetCVRAbility().oneKeyConfigCVR && server->GetCVRAbility().restartCVRService);
    EXPECT_EQ(server->GetDecoderAbility().deviceDisplayMode, (std::vector<int>{0, 1}));
    EXPECT_TRUE(server->GetDecoderAbility().m_bCapable);
    EXPECT_TRUE(server->GetHardDiskAbility().hdStatus.sleepStatus);
    EXPECT_FALSE(server->GetNPlusOneAbility().m_bCapable) << "the storage server has no N+1 document";
    server.reset();
    NET_DVR_Logout_V30(storage);
}

// The alarm-host pages' view of the demo panel, fetched and then cached.
TEST_F(HubAbilityTest, TheAlarmPanelDocumentIsReadFromThePanelAndThenFromItsCacheFile) {
    NET_DVR_DEVICEINFO_V30 info{};
    m_login = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(m_login, 0) << NET_DVR_GetLastError();
    simctl::ClearCallLog();
    SParsed parsed;
    auto hub = Parsed(&parsed);
    EXPECT_GT(simctl::CountCalls("NET_DVR_GetDeviceAbility"), 0u);
    const YKConfig::AlarmHostAbility& document = hub->GetAlarmHostAbility();
    ASSERT_TRUE(document.m_bCapable);
    const std::string cached = Read(Folder(*hub) + "/" + YKConfig::GetFileNameByType(YKConfig::ALARMHOST_ABILITY));
    EXPECT_EQ(YKConfig::GetFileNameByType(YKConfig::ALARMHOST_ABILITY), "AlarmHost.xml");
    EXPECT_EQ(alarmhostcaps::Describe(document), alarmhostcaps::Describe(YKConfig::AlarmHostAbility(cached)));
    EXPECT_EQ(document.keyboardNo.m_nMax, 4u);
    EXPECT_EQ(document.threeGModuleNo.m_nMax, 1u);
    EXPECT_EQ(document.SubSystem.subSystemNo.m_options, (std::vector<std::string>{"1", "2", "0xffffffff"}));
    EXPECT_TRUE(document.SafetyCabinPersonSignal.m_bCapable);
    EXPECT_EQ(document.LED.LEDSwitch.Auto.switchTimeNum, 3u);

    simctl::ClearCallLog();
    SParsed again;
    auto second = Parsed(&again);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDeviceAbility"), 0u);
    EXPECT_EQ(again.calls.load(), 1);
    EXPECT_EQ(alarmhostcaps::Describe(second->GetAlarmHostAbility()), alarmhostcaps::Describe(document));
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
    EXPECT_EQ(lens.AutoExposureMode.IrisSet.Multiple, 10);
    EXPECT_TRUE(lens.FocusMode.m_bCapable);
    EXPECT_EQ(lens.FocusMode.MinFocusDistance.m_default.m_nValue, 100u);
    EXPECT_EQ(lens.ZoomPara.OpticalZoom.m_values, (std::vector<int>{20}));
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

// The user, serial and wireless documents of the demo installation, as the
// device user dialog, the RS-232 page and the Wi-Fi page find them: the
// recorder answers without Wi-Fi, the lobby camera with six security modes.
TEST_F(HubAbilityTest, UserSerialAndWirelessDocumentsOfTheDemoDevices) {
    SParsed parsed;
    auto hub = Parsed(&parsed);
    const auto& user = hub->GetUserAbility();
    EXPECT_EQ(user.userNum, 32u);
    EXPECT_EQ(user.userPasswordLength.m_nMax, 16u);
    EXPECT_EQ(user.remotePermissions[2].permissionType.type, "operator");
    const auto& serial = hub->GetSerialAbility();
    ASSERT_EQ(serial.rs232.entries.size(), 1u);
    ASSERT_EQ(serial.rs485.entries.size(), 1u);
    EXPECT_EQ(serial.rs232.rs232Num, 2u) << "two ports stated, one entry listed for both";
    EXPECT_EQ(serial.rs232.entries[0].baudRate.m_options.back(), "115.2k");
    EXPECT_EQ(serial.rs232.entries[0].transParentChan.transParentChanNum, 1);
    EXPECT_EQ(serial.rs485.entries[0].decoderAddress.m_nMax, 255u);
    EXPECT_FALSE(hub->GetWifiAbility().m_bCapable) << "the recorder has no Wi-Fi";

    NET_DVR_DEVICEINFO_V30 info{};
    const LONG camera = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(camera, 0);
    auto cameraHub = std::make_unique<CDevConfigUnify>(1);
    ASSERT_EQ(cameraHub->SetUserID(camera), 1);
    ASSERT_EQ(cameraHub->InitAbility(), 1);
    cameraHub->EndInitAbility();
    const auto& wifi = cameraHub->GetWifiAbility();
    EXPECT_TRUE(wifi.wirelessSetting.m_bCapable);
    EXPECT_EQ(wifi.wirelessSetting.securityMode.modes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(wifi.wirelessSetting.securityMode.wpa2Psk.wpaKeyLength.m_nMax, 63u);
    EXPECT_TRUE(wifi.wps.m_bCapable);
    EXPECT_EQ(cameraHub->GetUserAbility().userNum, 32u);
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
