// The two-way audio page: its rules (the voice-talk channel, the record it
// stores), then the page through the window on the simulated demo
// 16-channel recorder, which records its voice talk with camera 1.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "BasicCapability.h"
#include "CDevConfigUnify.h"
#include "preview/CVoiceTalkBindRules.h"
#include "preview/CVoiceTalkBindWidget.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDevice.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace ykremwindow {
namespace voicetalkpage {

using YKConfig::CVoiceTalkBindRules;
using YKConfig::CVoiceTalkBindWidget;
using YKConfig::EHostedPage;

const char* const kRecorder16 = "recorder16";
const uint32_t kBindGet = 9118;
const uint32_t kBindSet = 9119;
const uint32_t kIpParamsGet = 1062;
const uint32_t kRefused = 23;

std::string BasicWithVoice(const std::string& channels) {
    return "<BasicCapability version=\"2.0\"><HardwareCapability><AnalogChannelNum>16</AnalogChannelNum>"
           "</HardwareCapability><SoftwareCapability><VoiceTalkAsAudioIn><enabled>true</enabled>"
           "<supportVoiceChan opt=\"" +
           channels + "\"/></VoiceTalkAsAudioIn></SoftwareCapability></BasicCapability>";
}

TEST(VoiceTalkBindRulesTest, TheLastOneOrTwoNamesTheVoiceChannel) {
    const struct {
        const char* tokens;
        int channel;
    } cases[] = {{"1,2", 2}, {"1", 1}, {"2,1", 1}, {"2", 2}, {"3,4", 0}, {"1,3", 1}, {"", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.channel, CVoiceTalkBindRules::VoiceChannel(YKConfig::BasicCapability(BasicWithVoice(c.tokens))))
            << c.tokens;
    }
    EXPECT_EQ(0, CVoiceTalkBindRules::VoiceChannel(YKConfig::BasicCapability()));
}

TEST(VoiceTalkBindRulesTest, TheStoredRecordIsBuiltFromZero) {
    const NET_DVR_VIDEO_AUDIOIN_CFG built = CVoiceTalkBindRules::Built(5, true);
    unsigned char expected[40] = {40, 0, 0, 0, 5, 0, 0, 0, 1};
    EXPECT_EQ(0, std::memcmp(expected, &built, sizeof(expected)));
    expected[8] = 0;
    expected[4] = 0;
    const NET_DVR_VIDEO_AUDIOIN_CFG off = CVoiceTalkBindRules::Built(0, false);
    EXPECT_EQ(0, std::memcmp(expected, &off, sizeof(expected)));

    NET_DVR_VIDEO_AUDIOIN_CFG read{};
    read.dwChanNo = 7;
    read.bEnable = 2;
    EXPECT_TRUE(CVoiceTalkBindRules::FromRecord(read).enable) << "any non-zero byte";
    EXPECT_EQ(7, CVoiceTalkBindRules::FromRecord(read).camera);
}

class VoiceTalkBindPageTest : public DeviceConfigWindowFixture {
protected:
    CVoiceTalkBindWidget* Page() const {
        return m_window->HostedPage<CVoiceTalkBindWidget>(EHostedPage::VoiceTalkBind);
    }
    template <typename T>
    T* W(const char* name) const {
        return Page()->findChild<T*>(QString::fromLatin1(name));
    }
    QComboBox* Cameras() const { return W<QComboBox>("m_pcomboBox_BindChannel"); }
    QCheckBox* Enable() const { return W<QCheckBox>("m_pcheckBoxEnable"); }

    CVoiceTalkBindWidget* OpenVoiceTalk(const char* address = kSecondRecorder) {
        if (Open(address) == nullptr || m_window->ChangePagetoSystem_VoiceTalkBind() != TRUE) {
            return nullptr;
        }
        return Page();
    }
    static NET_DVR_VIDEO_AUDIOIN_CFG Binding(int voiceChannel = 1) {
        NET_DVR_VIDEO_AUDIOIN_CFG record{};
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kRecorder16, kBindGet, voiceChannel, &block));
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    static std::vector<std::string> Calls(const std::string& function, uint32_t command) {
        std::vector<std::string> out;
        const std::string prefix = "command=" + std::to_string(command) + " ";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function && call.detail.find(prefix) == 0) {
                out.push_back(call.detail.substr(prefix.size()));
            }
        }
        return out;
    }
    void Apply() { W<QPushButton>("m_pBtnApply")->click(); }
};

TEST_F(VoiceTalkBindPageTest, TheBindingShowsAndOnlyAChangeIsSent) {
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenVoiceTalk());
    EXPECT_EQ(16, Cameras()->count());
    EXPECT_EQ("Analog Channel1", Cameras()->itemText(0).toStdString());
    EXPECT_TRUE(Enable()->isChecked());
    EXPECT_EQ(1, Cameras()->currentData().toInt());
    const std::vector<std::string> reads = Calls("NET_DVR_GetDVRConfig", kBindGet);
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(0u, reads[0].find("channel=1 ")) << "kept under voice-talk channel 1";

    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kBindSet).empty()) << "nothing changed";

    Cameras()->setCurrentIndex(Cameras()->findData(3));
    Apply();
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", kBindSet).size());
    NET_DVR_VIDEO_AUDIOIN_CFG bound = Binding();
    EXPECT_EQ(40u, bound.dwSize);
    EXPECT_EQ(3u, bound.dwChanNo);
    EXPECT_EQ(1, bound.bEnable);

    // Return applies the page.
    Enable()->setChecked(false);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(Page(), &enter);
    EXPECT_EQ(0, Binding().bEnable);
    EXPECT_TRUE(TakeEvents().empty());
}

// After a refused send the working copy holds the new binding already;
// Apply still sends, since the device holds the old one.
TEST_F(VoiceTalkBindPageTest, ARefusedSendIsSentAgainByTheNextApply) {
    ASSERT_NE(nullptr, OpenVoiceTalk());
    Cameras()->setCurrentIndex(Cameras()->findData(5));
    simctl::FailCommand(kRecorder16, kBindSet, 1, kRefused);
    simctl::ClearCallLog();
    Apply();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Save voice talk binding failed.")) << events[0];
    EXPECT_EQ(1u, Binding().dwChanNo);

    Apply();
    EXPECT_EQ(2u, Calls("NET_DVR_SetDVRConfig", kBindSet).size());
    EXPECT_EQ(5u, Binding().dwChanNo);
    EXPECT_TRUE(TakeEvents().empty());
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kBindSet).empty()) << "now the device holds it";
}

// A binding that could not be read is reported, on the load and on Apply,
// and nothing is stored over it.
TEST_F(VoiceTalkBindPageTest, AnUnreadBindingIsReportedAndNeverWritten) {
    simctl::FailCommand(kRecorder16, kBindGet, 1, 10, 1000);
    ASSERT_NE(nullptr, OpenVoiceTalk());
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get voice talk binding failed.")) << events[0];
    simctl::ClearCallLog();
    Enable()->setChecked(true);
    Apply();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kBindSet).empty());
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get voice talk binding failed.")) << events[0];
}

TEST_F(VoiceTalkBindPageTest, ACameraThatIsNotListedShowsNoneAndApplyWritesCameraZero) {
    NET_DVR_VIDEO_AUDIOIN_CFG stored = Binding();
    stored.dwChanNo = 40;
    stored.bEnable = 1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&stored);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kRecorder16, kBindGet, 1, std::vector<uint8_t>(bytes, bytes + 40)));
    ASSERT_NE(nullptr, OpenVoiceTalk());
    EXPECT_TRUE(Enable()->isChecked());
    EXPECT_EQ(-1, Cameras()->currentIndex());
    Apply();
    EXPECT_EQ(0u, Binding().dwChanNo);
    EXPECT_EQ(1, Binding().bEnable);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(VoiceTalkBindPageTest, TheVoiceChannelFollowsTheDevicesList) {
    simctl::SetAbilityAnswer(kRecorder16, 1, BasicWithVoice("1,2"));
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenVoiceTalk());
    const std::vector<std::string> reads = Calls("NET_DVR_GetDVRConfig", kBindGet);
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(0u, reads.back().find("channel=2 "));
    Cameras()->setCurrentIndex(Cameras()->findData(2));
    Apply();
    EXPECT_EQ(2u, Binding(2).dwChanNo);
    TakeEvents();
}

// Camera 2 switched off in the IP parameters: listed only when they cannot
// be read, from the device parameters' count.
TEST_F(VoiceTalkBindPageTest, TheCamerasAreTheEnabledAnalogChannelsOrAllWhenTheIpListIsUnreadable) {
    std::vector<uint8_t> ipParams;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kRecorder16, kIpParamsGet, 0, &ipParams));
    ipParams[offsetof(NET_DVR_IPPARACFG_V40, byAnalogChanEnable) + 1] = 0;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kRecorder16, kIpParamsGet, 0, ipParams));
    const struct {
        bool ipListReadable;
        int cameras;
        bool cameraTwo;
    } cases[] = {{true, 15, false}, {false, 16, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ipListReadable);
        if (!c.ipListReadable) {
            simctl::FailCommand(kRecorder16, kIpParamsGet, simctl::kAnyChannel, kRefused, 1000);
        }
        ASSERT_NE(nullptr, OpenVoiceTalk());
        EXPECT_EQ(c.cameras, Cameras()->count());
        EXPECT_EQ(c.cameraTwo, Cameras()->findData(2) >= 0);
        TakeEvents();
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
        m_window = nullptr;
    }
}

// The 16-camera recorder states no IP channel and refuses their parameters
// as not supported, which is no failure; stating some (its device
// parameters patched), the refusal is told once, each box with the error of
// the read it names. Without the device parameters nothing says whether the
// refusal was one, and nothing is listed; an unread binding's box stands
// for the list's.
TEST_F(VoiceTalkBindPageTest, AFailedCameraListReadIsToldOnceWhereTheDeviceHasIpChannels) {
    const uint32_t kDeviceGet = 1100;
    const uint32_t kDeviceFailed = 10;
    const uint32_t kBindingFailed = 12;
    std::vector<uint8_t> device;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kRecorder16, kDeviceGet, -1, &device));
    ASSERT_EQ(sizeof(NET_DVR_DEVICECFG_V40), device.size());
    const struct {
        const char* what;
        bool statesIp;
        bool deviceUnread;
        bool bindingUnread;
        int cameras;
        const char* told;
        uint32_t error;
    } cases[] = {
        {"no IP channel", false, false, false, 16, nullptr, 0},
        {"IP channels", true, false, false, 16, "Error: Get IP channel parameters failed.", kRefused},
        {"IP channels, binding unread", true, false, true, 16, "Error: Get voice talk binding failed.", kBindingFailed},
        {"device parameters unread", false, true, false, 0, "Error: Get device parameters failed.", kDeviceFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> stated = device;
        stated[offsetof(NET_DVR_DEVICECFG_V40, byIPChanNum)] = c.statesIp ? 8 : 0;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kRecorder16, kDeviceGet, -1, stated));
        ASSERT_NE(nullptr, Open(kSecondRecorder));
        TakeEvents();
        const char* const read = "NET_DVR_GetDVRConfig";
        simctl::FailNextCall(read, kRefused, 1000, kIpParamsGet);
        if (c.deviceUnread) {
            simctl::FailNextCall(read, kDeviceFailed, 1000, kDeviceGet);
        }
        if (c.bindingUnread) {
            simctl::FailNextCall(read, kBindingFailed, 1000, kBindGet);
        }
        // What the open read is forgotten, as at a new login.
        YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
        hub->SetUserID(hub->GetUserID());
        ASSERT_EQ(TRUE, m_window->ChangePagetoSystem_VoiceTalkBind());
        EXPECT_EQ(c.cameras, Cameras()->count());
        const std::vector<std::string> events = TakeEvents();
        simctl::ClearFaults();
        ExpectToldOnce(events, c.told, c.error);
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
        m_window = nullptr;
    }
}

TEST_F(VoiceTalkBindPageTest, ARecorderWithoutAnalogCamerasReadsNoBinding) {
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenVoiceTalk(kDemoRecorder));
    EXPECT_EQ(0, Cameras()->count());
    EXPECT_TRUE(Calls("NET_DVR_GetDVRConfig", kBindGet).empty());
    TakeEvents();
}

}  // namespace voicetalkpage
}  // namespace ykremwindow
