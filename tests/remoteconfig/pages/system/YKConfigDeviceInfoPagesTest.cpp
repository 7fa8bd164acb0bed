// The device information, resource usage and general pages of the device
// configuration window on the simulated recorder, used as an operator uses
// them, with the program's clock held and stepped.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CRecordPage.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace {

using YKConfig::CDeviceConfig;
using YKConfig::CTimerFactory;

const int kSystemGroup = 0;
const int kInformationItem = 0;
const int kGeneralItem = 1;
const int kResourceItem = 8;
const uint32_t kDeviceGet = 1100;
const uint32_t kDeviceSet = 1101;
const uint32_t kPackGet = 6301;
const uint32_t kPackSet = 6302;
const uint32_t kUsageGet = 6009;
const uint32_t kRefused = 23;

// Configuration calls of one command since the log was cleared.
size_t ConfigCalls(const char* function, uint32_t command) {
    size_t count = 0;
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == function && call.detail.find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}

// The commands written since the log was cleared, in order.
std::vector<uint32_t> Writes() {
    std::vector<uint32_t> commands;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const size_t at = call.detail.find("command=");
        if (call.function == "NET_DVR_SetDVRConfig" && at != std::string::npos) {
            commands.push_back(static_cast<uint32_t>(std::stoul(call.detail.substr(at + 8))));
        }
    }
    return commands;
}

// Flow test starts and stops since the log was cleared: "start <card>",
// "stop".
std::vector<std::string> FlowCalls() {
    std::vector<std::string> calls;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_StartNetworkFlowTest") {
            calls.push_back("start " + call.detail.substr(call.detail.find('=') + 1) + (call.ok ? "" : " refused"));
        } else if (call.function == "NET_DVR_StopNetworkFlowTest") {
            calls.push_back("stop");
        }
    }
    return calls;
}

std::vector<uint8_t> DeviceBlock(uint32_t command, const char* device = "recorder") {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, -1, &block));
    return block;
}

uint32_t WordAt(const std::vector<uint8_t>& block, size_t offset) {
    uint32_t word = 0;
    if (offset + 4 <= block.size()) {
        std::memcpy(&word, block.data() + offset, 4);
    }
    return word;
}

class DeviceInfoPagesTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // Flow reports and the usage timer follow the held clock.
        simctl::SetTime(1700000000000);
    }

    // The window's form widget of that object name.
    template <class T>
    T* W(const char* name) {
        T* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }

    // One stepped second: the widget timers due fire, the flow tests report
    // and their reports are delivered.
    static void StepSecond() {
        simctl::WaitIdle();
        CTimerFactory::AdvanceClock(1000);
        simctl::WaitIdle();
        QCoreApplication::processEvents();
    }

    // A copy of the demo recorder under its own id and address.
    void AddRecorder(const char* id, const char* address, const QJsonObject& more) {
        QJsonObject changes = more;
        changes[QStringLiteral("id")] = QLatin1String(id);
        changes[QStringLiteral("address")] = QLatin1String(address);
        changes[QStringLiteral("serial")] = QStringLiteral("KS-COPY-") + QLatin1String(id);
        changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:01:") + QString::fromLatin1(address).right(2);
        AddDemoRecorderCopy(changes);
    }

    void Apply() {
        W<QPushButton>("m_pBtnApplyStatus")->click();
        QCoreApplication::processEvents();
    }
};

// ---- information ----

TEST_F(DeviceInfoPagesTest, TheDemoRecorderIsShownAndBothCardsAreMeasuredSecondFirst) {
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ(W<QWidget>("m_pPageStatus"), CurrentPage());
    EXPECT_EQ("NR-8IP", W<QLineEdit>("m_plineEdit_DeviceType")->text().toStdString());
    EXPECT_EQ("0", W<QLineEdit>("m_plineEdit_ChannelNumber")->text().toStdString());
    EXPECT_EQ("3", W<QLineEdit>("m_plineEdit_HDDNumber")->text().toStdString());
    EXPECT_EQ("4", W<QLineEdit>("m_plineEdit_AlarmInNumber")->text().toStdString());
    EXPECT_EQ("2", W<QLineEdit>("m_plineEdit_AlarmOutNumber")->text().toStdString());
    EXPECT_EQ("KS-NR8-20240001", W<QLineEdit>("m_plineEdit_SerialNumber")->text().toStdString());
    EXPECT_EQ("V4.1.3 build 240521", W<QLabel>("m_plabel_Version")->text().toStdString());
    EXPECT_EQ("V5.0 build 240521", W<QLabel>("m_plabel_EncodeVersion")->text().toStdString());
    EXPECT_EQ("V1", W<QLabel>("m_plabel_PanelVersion")->text().toStdString());
    EXPECT_EQ("0x1002", W<QLabel>("m_plabel_HardwareVersion")->text().toStdString());
    for (QLineEdit* field : {W<QLineEdit>("m_plineEdit_DeviceType"), W<QLineEdit>("m_plineEdit_SerialNumber")}) {
        EXPECT_TRUE(field->isReadOnly());
    }

    EXPECT_EQ((std::vector<std::string>{"start 1", "start 0"}), FlowCalls());
    EXPECT_EQ("LAN1:", W<QLabel>("m_pLabelLan1")->text().toStdString());
    EXPECT_EQ("LAN2:", W<QLabel>("m_pLabelLan2")->text().toStdString());
    EXPECT_FALSE(W<QLabel>("m_pLan2FlowLable1")->isHidden());
    EXPECT_EQ(0u, m_window->FlowTestRequest(0).lCardIndex);
    EXPECT_EQ(1u, m_window->FlowTestRequest(1).lCardIndex);
    EXPECT_EQ(10u, m_window->FlowTestRequest(0).dwInterval);
    EXPECT_EQ(10u, m_window->FlowTestRequest(1).dwInterval);
    EXPECT_EQ(2, simctl::RunningFlowTests());

    simctl::SetNetworkFlow(kDemoRecorderId, 1, 512, 48);
    simctl::SetNetworkFlow(kDemoRecorderId, 0, 2048, 96);
    StepSecond();
    EXPECT_EQ("Send:512kbps", W<QLabel>("m_pLan2FlowLable1")->text().toStdString());
    EXPECT_EQ("Rev:48kbps", W<QLabel>("m_pLan2FlowLable2")->text().toStdString());
    EXPECT_EQ("Send:2048kbps", W<QLabel>("m_pLan1FlowLable1")->text().toStdString());
    EXPECT_EQ("Rev:96kbps", W<QLabel>("m_pLan1FlowLable2")->text().toStdString());

    // Leaving and coming back reads nothing and restarts nothing; the
    // labels go on updating meanwhile.
    simctl::ClearCallLog();
    ASSERT_TRUE(Click(kGeneralItem, kSystemGroup));
    simctl::SetNetworkFlow(kDemoRecorderId, 1, 640, 64);
    StepSecond();
    EXPECT_EQ("Send:640kbps", W<QLabel>("m_pLan2FlowLable1")->text().toStdString());
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    EXPECT_EQ(W<QWidget>("m_pPageStatus"), CurrentPage());
    EXPECT_TRUE(FlowCalls().empty());
    EXPECT_EQ(0u, ConfigCalls("NET_DVR_GetDVRConfig", kDeviceGet));
    EXPECT_EQ(2, simctl::RunningFlowTests());
    EXPECT_TRUE(TakeEvents().empty());
}

// The zero record of a failed read is not passed off as the device's: the
// read is named once with the device's error, the page has no Apply and
// sends nothing, and the next visit reads again.
TEST_F(DeviceInfoPagesTest, AFailedReadOfTheInformationIsNamedOnceAndNothingIsWritten) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    // The window's own read of the record and the page's.
    simctl::FailCommand(kDemoRecorderId, kDeviceGet, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT, 2);
    m_window->SetUserID(m_login, "admin");
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get device parameters failed.Error code is")) << events[0];
    EXPECT_EQ("", W<QLineEdit>("m_plineEdit_SerialNumber")->text().toStdString());
    EXPECT_EQ("0", W<QLineEdit>("m_plineEdit_HDDNumber")->text().toStdString());
    EXPECT_EQ("V0", W<QLabel>("m_plabel_PanelVersion")->text().toStdString());
    EXPECT_EQ("0x0", W<QLabel>("m_plabel_HardwareVersion")->text().toStdString());

    auto* page = dynamic_cast<YKConfig::CRecordPage*>(CurrentPage());
    ASSERT_NE(nullptr, page) << "the information page reads through its slot";
    EXPECT_FALSE(page->AnySlotRead());
    EXPECT_EQ(nullptr, page->SaveButton());
    simctl::ClearCallLog();
    page->Save();

    // The next visit asks the device again, as the hub holds no copy, and
    // shows what it answers now; the flow tests started once go on.
    ASSERT_TRUE(Click(kResourceItem, kSystemGroup));
    TakeEvents();
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    EXPECT_EQ(1u, ConfigCalls("NET_DVR_GetDVRConfig", kDeviceGet));
    EXPECT_EQ("KS-NR8-20240001", W<QLineEdit>("m_plineEdit_SerialNumber")->text().toStdString());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(FlowCalls().empty());
    EXPECT_EQ(0u, ConfigCalls("NET_DVR_SetDVRConfig", kDeviceSet)) << "the page sends nothing";
}

TEST_F(DeviceInfoPagesTest, TheCardsMeasuredFollowBondingCardCountAndDeviceType) {
    const struct {
        const char* id;
        const char* address;
        QJsonObject more;
        int failNthStart;  // 0: none
        std::vector<std::string> calls;
        const char* lan1;  // caption, or null when the row is hidden
        bool lan2;
    } cases[] = {
        {"bond", "192.0.2.71", {{"bonding", true}, {"networkCards", 2}}, 0, {"start 2147483648"}, "bonding:", false},
        {"one", "192.0.2.72", {{"networkCards", 1}}, 0, {"start 0"}, "LAN1:", false},
        {"old", "192.0.2.73", {{"deviceType", 203}}, 0, {}, nullptr, false},
        {"firstfails", "192.0.2.74", {}, 2, {"start 1", "start 0 refused"}, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        AddRecorder(c.id, c.address, c.more);
        if (HasFatalFailure()) {
            return;
        }
        if (c.failNthStart > 0) {
            simctl::FailNthCall("NET_DVR_StartNetworkFlowTest", NET_DVR_NETWORK_FAIL_CONNECT, c.failNthStart,
                                simctl::kAnyCall);
        }
        simctl::ClearCallLog();
        ASSERT_NE(nullptr, Open(c.address));
        EXPECT_EQ(c.calls, FlowCalls());
        EXPECT_EQ(c.lan1 == nullptr, W<QLabel>("m_pLabelLan1")->isHidden());
        EXPECT_EQ(c.lan1 == nullptr, W<QLabel>("m_pLan1FlowLable1")->isHidden());
        EXPECT_EQ(c.lan1 == nullptr, W<QLabel>("m_pLan1FlowLable2")->isHidden());
        if (c.lan1 != nullptr) {
            EXPECT_EQ(c.lan1, W<QLabel>("m_pLabelLan1")->text().toStdString());
        }
        EXPECT_EQ(!c.lan2, W<QLabel>("m_pLabelLan2")->isHidden());
        EXPECT_EQ(!c.lan2, W<QLabel>("m_pLan2FlowLable2")->isHidden());
        if (c.lan2) {
            simctl::SetNetworkFlow(c.id, 1, 300, 30);
            StepSecond();
            EXPECT_EQ("Send:300kbps", W<QLabel>("m_pLan2FlowLable1")->text().toStdString());
            EXPECT_EQ(-1, m_window->FlowTestHandle(0));
        }
        simctl::ClearCallLog();
        EXPECT_EQ(1, YK_REM_CloseWin(m_handle));
        EXPECT_EQ(0, simctl::RunningFlowTests()) << "closing stops what runs";
        EXPECT_EQ(std::vector<std::string>(c.calls.size() - (c.failNthStart > 0 ? 1 : 0), "stop"), FlowCalls());
        EXPECT_EQ(1, YK_REM_DelWin(m_handle));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window = nullptr;
    }
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DeviceInfoPagesTest, ClosingStopsBothTestsAndADeletedWindowGetsNoReport) {
    ASSERT_NE(nullptr, Open());
    ASSERT_EQ(2, simctl::RunningFlowTests());
    EXPECT_EQ(1, YK_REM_CloseWin(m_handle));
    EXPECT_EQ(-1, m_window->FlowTestHandle(0));
    EXPECT_EQ(-1, m_window->FlowTestHandle(1));
    EXPECT_EQ(0, simctl::RunningFlowTests());
    EXPECT_FALSE(m_window->ResourceUsageTimer()->IsActive());
    EXPECT_EQ(1, YK_REM_DelWin(m_handle));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = nullptr;

    // Deleted while both run, with reports on their way and no close.
    ASSERT_NE(nullptr, Open());
    ASSERT_EQ(2, simctl::RunningFlowTests());
    simctl::SetNetworkFlow(kDemoRecorderId, 0, 100, 10);
    simctl::WaitIdle();
    simctl::AdvanceTime(1000);
    simctl::WaitIdle();  // reports posted, not yet delivered
    EXPECT_EQ(1, YK_REM_DelWin(m_handle));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = nullptr;
    EXPECT_EQ(0, simctl::RunningFlowTests());
    StepSecond();
    StepSecond();
}

// ---- resource usage ----

TEST_F(DeviceInfoPagesTest, UsageIsReadAtOnceOnTheFirstVisitThenOncePerSecond) {
    std::vector<uint8_t> usage(52, 0);
    const auto put = [&usage](uint32_t preview, uint32_t playback, uint32_t cameras) {
        std::memcpy(usage.data() + 4, &preview, 4);
        std::memcpy(usage.data() + 8, &playback, 4);
        std::memcpy(usage.data() + 12, &cameras, 4);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kUsageGet, -1, usage));
    };
    const auto shown = [this] {
        return W<QLabel>("m_plabel_Preview")->text().toStdString() + " / " +
               W<QLabel>("m_plabel_Playback")->text().toStdString() + " / " +
               W<QLabel>("m_pLabelIPCModuleValue")->text().toStdString();
    };
    put(1536, 1000, 0);
    ASSERT_NE(nullptr, Open());
    simctl::ClearCallLog();
    StepSecond();
    EXPECT_EQ(0u, ConfigCalls("NET_DVR_GetDVRConfig", kUsageGet)) << "nothing before the first visit";
    Visit(kResourceItem, kSystemGroup);
    EXPECT_EQ(W<QWidget>("m_pPageResource"), CurrentPage());
    EXPECT_EQ(1u, ConfigCalls("NET_DVR_GetDVRConfig", kUsageGet));
    EXPECT_EQ("1.50 Mbps / 0.98 Mbps / 0.00 Mbps", shown());
    EXPECT_TRUE(W<QLabel>("m_plabel_Dist_RW")->isHidden());
    EXPECT_TRUE(W<QLabel>("m_plabel_NetDiskRW")->isHidden());

    // One read per second while another page shows; a second visit waits
    // for the next tick.
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    put(2048, 0, 1024);
    StepSecond();
    EXPECT_EQ(2u, ConfigCalls("NET_DVR_GetDVRConfig", kUsageGet));
    EXPECT_EQ("2.00 Mbps / 0.00 Mbps / 1.00 Mbps", shown());
    put(0, 0, 0);
    Visit(kResourceItem, kSystemGroup);
    EXPECT_EQ(2u, ConfigCalls("NET_DVR_GetDVRConfig", kUsageGet));
    EXPECT_EQ("2.00 Mbps / 0.00 Mbps / 1.00 Mbps", shown());

    // A failed read shows zeros and the next tick asks again.
    put(512, 512, 512);
    simctl::FailCommand(kDemoRecorderId, kUsageGet, simctl::kAnyChannel, kRefused);
    StepSecond();
    EXPECT_EQ("0.00 Mbps / 0.00 Mbps / 0.00 Mbps", shown());
    StepSecond();
    EXPECT_EQ("0.50 Mbps / 0.50 Mbps / 0.50 Mbps", shown());
    EXPECT_EQ(4u, ConfigCalls("NET_DVR_GetDVRConfig", kUsageGet));
    EXPECT_TRUE(TakeEvents().empty()) << "no message for a failed read";

    // Binding a login stops the refresh; the next visit starts it again.
    // The flow tests of the earlier binding make way for the new ones.
    m_window->SetUserID(m_login, "admin");
    EXPECT_FALSE(m_window->ResourceUsageTimer()->IsActive());
    EXPECT_EQ(2, simctl::RunningFlowTests());
    simctl::ClearCallLog();
    StepSecond();
    EXPECT_EQ(0u, ConfigCalls("NET_DVR_GetDVRConfig", kUsageGet));
    Visit(kResourceItem, kSystemGroup);
    EXPECT_EQ(1u, ConfigCalls("NET_DVR_GetDVRConfig", kUsageGet));
    EXPECT_TRUE(m_window->ResourceUsageTimer()->IsActive());
}

// A read lost every second is told once, and again only after one came
// through between.
TEST_F(DeviceInfoPagesTest, ALostUsageReadIsToldOnceUntilOneSucceeds) {
    ASSERT_NE(nullptr, Open());
    simctl::FailCommand(kDemoRecorderId, kUsageGet, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT, 3);
    Visit(kResourceItem, kSystemGroup);
    StepSecond();
    StepSecond();
    QCoreApplication::processEvents();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get resource usage failed.Error code is")) << events[0];
    StepSecond();
    simctl::FailCommand(kDemoRecorderId, kUsageGet, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT, 1);
    StepSecond();
    QCoreApplication::processEvents();
    EXPECT_EQ(1u, TakeEvents().size());
}

TEST_F(DeviceInfoPagesTest, TheSimulatedRecorderReportsTheMainStreamsOfItsBoundCameras) {
    ASSERT_NE(nullptr, Open());
    Visit(kResourceItem, kSystemGroup);
    EXPECT_EQ("0.00 Mbps", W<QLabel>("m_plabel_Preview")->text().toStdString()) << "nothing watched";
    EXPECT_EQ("0.00 Mbps", W<QLabel>("m_plabel_Playback")->text().toStdString());
    EXPECT_EQ("16.00 Mbps", W<QLabel>("m_pLabelIPCModuleValue")->text().toStdString()) << "four cameras at 4 Mbps";
}

// ---- general ----

TEST_F(DeviceInfoPagesTest, AWrongDeviceNumberIsRefusedAtTheFieldAndNothingIsWritten) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kGeneralItem, kSystemGroup));
    EXPECT_EQ(W<QWidget>("m_pPageGeneral"), CurrentPage());
    EXPECT_EQ("Recorder 8CH", W<QLineEdit>("m_plineEdit_DeviceName")->text().toStdString());
    EXPECT_EQ("255", W<QLineEdit>("m_plineEdit_DeviceNumber")->text().toStdString());
    EXPECT_EQ(1, W<QComboBox>("m_pcomboBox_RecordReplace")->currentData().toInt());
    EXPECT_TRUE(W<QCheckBox>("m_pcheckBox_SynchronousIPC")->isHidden()) << "not a type that synchronises";
    EXPECT_FALSE(W<QLineEdit>("m_plineEditRecordPack")->isHidden());
    EXPECT_TRUE(W<QPushButton>("m_pBtnApplyStatus")->isEnabled());

    for (const char* text : {"", "0", "256"}) {
        SCOPED_TRACE(text);
        simctl::ClearCallLog();
        YKConfig::CToolTip::HideTipImmediately();
        W<QLineEdit>("m_plineEdit_DeviceName")->setText(QStringLiteral("Edited"));
        W<QLineEdit>("m_plineEdit_DeviceNumber")->setText(QString::fromLatin1(text));
        Apply();
        EXPECT_TRUE(Writes().empty());
        EXPECT_EQ("Device No. range is 1-255.", YKConfig::CToolTip::text().toStdString());
        EXPECT_EQ(static_cast<QWidget*>(W<QLineEdit>("m_plineEdit_DeviceNumber")), m_window->focusWidget());
    }
    EXPECT_TRUE(TakeEvents().empty());

    simctl::ClearCallLog();
    W<QLineEdit>("m_plineEdit_DeviceNumber")->setText(QStringLiteral(" 7 "));
    Apply();
    EXPECT_EQ(std::vector<uint32_t>{kDeviceSet}, Writes());
    EXPECT_EQ(7u, WordAt(DeviceBlock(kDeviceGet), 36));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DeviceInfoPagesTest, ApplyWritesWhatChangedInOrderAndGoesOnAfterARefusal) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kGeneralItem, kSystemGroup));
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Writes().empty()) << "no edit, nothing written";
    EXPECT_TRUE(TakeEvents().empty());

    W<QLineEdit>("m_plineEditRecordPack")->setText(QStringLiteral("45"));
    W<QLineEdit>("m_plineEdit_DeviceName")->setText(QStringLiteral("Gate"));
    Apply();
    EXPECT_EQ((std::vector<uint32_t>{kDeviceSet, kPackSet}), Writes());
    EXPECT_TRUE(TakeEvents().empty());
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Writes().empty()) << "a second Apply without edits";

    // The device refuses its parameters: the clip length is still written
    // and the error shown, naming what was refused and what was saved; the
    // next Apply tries the refused one again.
    simctl::FailCommand(kDemoRecorderId, kDeviceSet, simctl::kAnyChannel, kRefused);
    W<QLineEdit>("m_plineEdit_DeviceName")->setText(QStringLiteral("Yard"));
    W<QLineEdit>("m_plineEditRecordPack")->setText(QString());
    Apply();
    EXPECT_EQ((std::vector<uint32_t>{kDeviceSet, kPackSet}), Writes());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Save device parameters failed.")) << events[0];
    EXPECT_NE(std::string::npos, events[0].find("\nSaved: video clip length.")) << events[0];
    const std::vector<uint8_t> pack = DeviceBlock(kPackGet);
    EXPECT_EQ(40u, WordAt(pack, 0));
    EXPECT_EQ(0u, WordAt(pack, 4)) << "an empty clip length writes 0";
    EXPECT_EQ("Gate", std::string(reinterpret_cast<const char*>(DeviceBlock(kDeviceGet).data() + 4)));
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(std::vector<uint32_t>{kDeviceSet}, Writes());
    EXPECT_EQ("Yard", std::string(reinterpret_cast<const char*>(DeviceBlock(kDeviceGet).data() + 4)));
}

TEST_F(DeviceInfoPagesTest, AFullNameRoundTripsAndAnUnknownReplaceCodeIsKept) {
    std::vector<uint8_t> device = DeviceBlock(kDeviceGet);
    const uint32_t unknown = 2;
    std::memcpy(device.data() + 40, &unknown, 4);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDeviceGet, -1, device));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kGeneralItem, kSystemGroup));
    EXPECT_EQ(-1, W<QComboBox>("m_pcomboBox_RecordReplace")->currentIndex());

    const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    W<QLineEdit>("m_plineEdit_DeviceName")->setText(QString::fromStdString(full));
    Apply();
    const std::vector<uint8_t> stored = DeviceBlock(kDeviceGet);
    EXPECT_EQ(full, std::string(reinterpret_cast<const char*>(stored.data() + 4), 32)) << "no terminator";
    EXPECT_EQ(unknown, WordAt(stored, 40)) << "a box without selection keeps the stored code";
    EXPECT_EQ(255u, WordAt(stored, 36));
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    ASSERT_TRUE(Click(kGeneralItem, kSystemGroup));
    EXPECT_EQ(full, W<QLineEdit>("m_plineEdit_DeviceName")->text().toStdString());
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- the page through the window ----

TEST_F(DeviceInfoPagesTest, NameAndClipLengthReachTheDevice) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kGeneralItem, kSystemGroup));
    EXPECT_EQ("Configure general parameters of device.", Header());
    W<QLineEdit>("m_plineEdit_DeviceName")->setText(QStringLiteral("  Hall recorder  "));
    W<QLineEdit>("m_plineEditRecordPack")->setText(QStringLiteral("30"));
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ("Hall recorder", std::string(reinterpret_cast<const char*>(DeviceBlock(kDeviceGet).data() + 4)));
    EXPECT_EQ(30u, WordAt(DeviceBlock(kPackGet), 4));
}

TEST_F(DeviceInfoPagesTest, ADeviceRecordThatCannotBeReadIsShownOnceAndNeverWritten) {
    ASSERT_NE(nullptr, Open());
    simctl::FailCommand(kDemoRecorderId, kDeviceGet, simctl::kAnyChannel, kRefused, 100);
    m_window->SetUserID(m_login, "admin");
    EXPECT_EQ("", W<QLineEdit>("m_plineEdit_DeviceType")->text().toStdString()) << "the zero record";
    EXPECT_EQ("V0.0 build 000000", W<QLabel>("m_plabel_Version")->text().toStdString());
    EXPECT_EQ(1u, TakeEvents().size()) << "the information page names its failed read once";

    ASSERT_TRUE(Click(kGeneralItem, kSystemGroup));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(W<QLineEdit>("m_plineEdit_DeviceName")->isEnabled());
    EXPECT_FALSE(W<QLineEdit>("m_plineEdit_DeviceNumber")->isEnabled());
    EXPECT_FALSE(W<QComboBox>("m_pcomboBox_RecordReplace")->isEnabled());
    EXPECT_TRUE(W<QLineEdit>("m_plineEditRecordPack")->isEnabled());
    EXPECT_TRUE(W<QPushButton>("m_pBtnApplyStatus")->isEnabled());

    simctl::ClearCallLog();
    W<QLineEdit>("m_plineEditRecordPack")->setText(QStringLiteral("20"));
    Apply();
    EXPECT_EQ(std::vector<uint32_t>{kPackSet}, Writes());
    EXPECT_EQ(0u, ConfigCalls("NET_DVR_SetDVRConfig", kDeviceSet));
    EXPECT_EQ(20u, WordAt(DeviceBlock(kPackGet), 4));
    EXPECT_TRUE(TakeEvents().empty()) << "nothing shown on Apply";

    // With the clip length and the output scale unreadable too, nothing is
    // left to write.
    simctl::FailCommand(kDemoRecorderId, kPackGet, simctl::kAnyChannel, kRefused, 100);
    simctl::FailNextCall("NET_DVR_GetScaleCFG_V30", kRefused, 100);
    m_window->SetUserID(m_login, "admin");
    EXPECT_EQ(1u, TakeEvents().size()) << "the information page names its read";
    ASSERT_TRUE(Click(kGeneralItem, kSystemGroup));
    EXPECT_EQ(1u, TakeEvents().size());
    EXPECT_FALSE(W<QPushButton>("m_pBtnApplyStatus")->isEnabled());
}

}  // namespace
}  // namespace ykremwindow
