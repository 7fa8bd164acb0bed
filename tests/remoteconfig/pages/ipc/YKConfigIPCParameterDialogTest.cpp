// The IP channel dialog through the channels page's Add and Modify against
// simulated recorders: what it shows of a camera, its checks and keys, the
// PoE choice, the type-203 channel list and saves, and what Apply then sends.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "ConfigWithDevThread.h"
#include "CutTexts.h"
#include "DynChannelAbility.h"
#include "MarkedRecord.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "ipc/CIPCParameter.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/IPChannelAbility.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui/CountedThreadSteps.h"

namespace ykremwindow {
namespace ipcparameterdialog {
namespace {

using YKConfig::CIPCParameter;
using YKConfig::CTableView;

// Click takes these two as item first, then group, as OpenChannels passes them.
const int kIpcSystemGroup = 0;
const int kIpcChannelsItem = 9;
// The simulated recorder's stored blocks are read and written under this get number too:
// WriteDeviceConfig in the tests below takes 1062, while 1063 is looked for in the call log to
// find what Apply sent.
const uint32_t kIpcGroupGet = 1062;
const uint32_t kIpcGroupSet = 1063;
const uint32_t kIpcPoeGet = 6124;
// The error number the tests inject with FailNextCall to have a group read refused.
const uint32_t kIpcRefused = 23;
// The id of a channel group's working copy in the window's config hub. It is not a command number:
// GetConfig and Changed take it, the call log does not show it.
const int kIpcGroupId = 8223;

// Stream entry p of a group at 19028 + 496p; device entry s at 84 + 296s.
size_t IpcStreamByte(int position, size_t field) { return 19028 + 496 * static_cast<size_t>(position) + field; }
// 64 device entries end exactly where the stream entries begin: 84 + 296 * 64 = 19028. A slot of
// 64 or more would therefore land in stream data. The fields used below are 1 (protocol), 116
// (address) and 260 (port); in a stream entry 5 and 7 are the low and high byte of the device
// number and 8 is the transport.
size_t IpcDeviceByte(int slot, size_t field) { return 84 + 296 * static_cast<size_t>(slot) + field; }

// Configuration calls of one function and command: their channels.
std::vector<int> IpcCalls(const char* function, uint32_t command) {
    // Channels come back in log order, one per matching call, so comparing with a one-element
    // vector also proves that the call was made just once. The log holds earlier calls too, hence
    // ClearCallLog before the step under test.
    std::vector<int> channels;
    // The closing space keeps 1062 from also matching a longer number such as 10620.
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const size_t at = call.detail.find(wanted);
        const size_t channel = call.detail.find("channel=");
        if (call.function == function && at != std::string::npos && channel != std::string::npos) {
            // 8 is the length of "channel="; stoi then reads the digits and stops at the first
            // other character.
            channels.push_back(std::stoi(call.detail.substr(channel + 8)));
        }
    }
    return channels;
}

// A channel without the NIC choice.
std::string IpcNoNicAbility(int channel) {
    return "<DynChannelAbility version=\"2.0\"><channelNO>" + std::to_string(channel) +
           "</channelNO><chanNICConfig><NICSelect>false</NICSelect></chanNICConfig></DynChannelAbility>";
}

// The demo recorder's basic capability without its transport values.
const char kIpcBasicWithoutTransports[] =
    "<BasicCapability version=\"2.0\"><HardwareCapability><AlarmInPortNum>4</AlarmInPortNum><AlarmOutPortNum>2"
    "</AlarmOutPortNum><NetworkPortNum>1</NetworkPortNum><SATANum>2</SATANum><VideoInNum>0</VideoInNum>"
    "<AnalogChannelNum>0</AnalogChannelNum><IPChannelNum>8</IPChannelNum></HardwareCapability><SoftwareCapability>"
    "<NasNumber>8</NasNumber><SupportRecordStatus>true</SupportRecordStatus><Ipv6Support>true</Ipv6Support>"
    "</SoftwareCapability></BasicCapability>";

// Each test stores a lambda in m_dialogAnswer before it clicks Add or Modify. The lambda gets the
// dialog in place of a user, fills and checks it, and its return value is the dialog's result for
// the page. By the time click() returns it has run, so the tests check the captured locals right
// after. A dialog of another type is answered with 0.
class IPCParameterDialogTest : public DeviceConfigWindowFixture {
protected:
    void TearDown() override {
        // The tooltip's text is static and so shared by all tests; a tip left standing could be
        // read by the next one.
        YKConfig::CToolTip::HideTipImmediately();
        DeviceConfigWindowFixture::TearDown();
    }

    template <class T>
    static T* Field(QWidget* dialog, const char* name) {
        // Looked up by object name and type together. EXPECT is used because gtest's ASSERT macros
        // return without a value and so cannot stand in a function that returns a pointer; the
        // message names the widget that was not found.
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    static QLineEdit* Edit(QWidget* dialog, const char* name) { return Field<QLineEdit>(dialog, name); }
    static YKConfig::CComboBox* Box(QWidget* dialog, const char* name) {
        return Field<YKConfig::CComboBox>(dialog, name);
    }
    static std::vector<std::string> Items(YKConfig::CComboBox* box) {
        std::vector<std::string> items;
        for (int i = 0; i < box->count(); ++i) {
            items.push_back(box->itemText(i).toStdString());
        }
        return items;
    }
    // The button is found through the page helper and not by its caption, which differs: "Next" on
    // the demo recorder's Add, "Save" on the paged one's.
    static void Confirm(CIPCParameter* dialog) { YKConfig::ConfirmButtonOf(dialog)->click(); }
    // The key goes straight to the dialog and not to the field with the focus, so it is the
    // dialog's own handling of Return that is tested. sendEvent delivers at once and takes no
    // ownership, which is why the event can live on the stack.
    static void PressReturn(CIPCParameter* dialog) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &press);
    }

    CTableView* IpList() { return m_window->findChild<CTableView*>(QStringLiteral("m_pIPChannelView")); }
    QPushButton* Button(const char* name) { return m_window->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Rows count from 0. The row is made current and selected in one step, and the events are run
    // so that anything the page queued on the change is done before a button is clicked.
    void MakeCurrent(int row) {
        CTableView* list = IpList();
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
    }

    // The channels page; without `deviceAbilities` the window's channel
    // abilities are emptied, so no channel offers a NIC choice.
    void OpenChannels(const char* address, bool deviceAbilities = false) {
        // A failed ASSERT in this helper leaves the helper and not the calling test, which goes on
        // with its next line.
        ASSERT_NE(nullptr, Open(address));
        if (!deviceAbilities) {
            // This has to come after the window is open, as the abilities belong to it, and before
            // the channels page is clicked, so the page starts without them.
            m_window->SetIPChannelAbilities({}, {});
        }
        ASSERT_TRUE(Click(kIpcChannelsItem, kIpcSystemGroup));
        // Drops what opening the page reported, so a later TakeEvents returns just the events of
        // the step under test.
        TakeEvents();
    }

    // A copy of the demo recorder of another type, with its own channels.
    void AddRecorder(const char* id, const char* address, int type, int ip, int firstIp,
                     const std::vector<std::pair<int, const char*>>& bound) {
        QJsonObject changes;
        changes[QStringLiteral("id")] = QLatin1String(id);
        changes[QStringLiteral("address")] = QLatin1String(address);
        changes[QStringLiteral("serial")] = QStringLiteral("KS-IPC-") + QLatin1String(id);
        changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:03:") + QString::fromLatin1(address).right(2);
        changes[QStringLiteral("deviceType")] = type;
        changes[QStringLiteral("analogChannels")] = 0;
        changes[QStringLiteral("ipChannels")] = ip;
        changes[QStringLiteral("firstIpChannel")] = firstIp;
        QJsonArray channels;
        // Each pair is a channel number, counted from firstIp's numbering, and a camera id. One
        // camera may be bound to many channels, as the paged Add test does with the lobby camera.
        for (const auto& entry : bound) {
            QJsonObject channel;
            channel[QStringLiteral("number")] = entry.first;
            channel[QStringLiteral("camera")] = QLatin1String(entry.second);
            channels.append(channel);
        }
        changes[QStringLiteral("channels")] = channels;
        // An empty array replaces the alarms of the demo recorder, as the copy would otherwise
        // keep them.
        changes[QStringLiteral("alarms")] = QJsonArray();
        AddDemoRecorderCopy(changes);
    }

    // Until the paged list's reader has delivered every group.
    void WaitReader() {
        YKConfig::ConfigWithDevThread* reader = m_window->ChannelReader();
        // The reader belongs to the paged list, so this helper fits the type-203 recorder and is
        // called after OpenChannels.
        ASSERT_NE(nullptr, reader);
        ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*reader));
        // The thread has ended here, but what it queued for the page is delivered by this thread's
        // event loop; without this the list could still lack rows.
        QCoreApplication::processEvents();
    }

    // Reads what the simulated recorder itself holds. Edits waiting for Apply are not in it; for
    // those the tests ask the hub's GetConfig.
    static std::vector<uint8_t> DeviceGroup(const char* id, int group) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(id, kIpcGroupGet, group, &block));
        return block;
    }
    static uint16_t PortAt(const std::vector<uint8_t>& block, int slot) {
        uint16_t port = 0;
        // For slot 0 the port is the two bytes at 84 + 260 = 344. They are copied because the byte
        // buffer promises no alignment for a uint16_t.
        std::memcpy(&port, block.data() + IpcDeviceByte(slot, 260), 2);
        return port;
    }
};

// Follows one edit all the way: the dialog shows the stored camera, Confirm puts the changes in
// the page's working copy, the recorder stays as it was, and Apply sends the group.
TEST_F(IPCParameterDialogTest, ModifyShowsTheLobbyCameraAndApplySendsTheNewPort) {
    OpenChannels(kDemoRecorder);
    const std::vector<uint8_t> before = DeviceGroup(kDemoRecorderId, 0);
    // Fixes the starting port, so that 8001 at the end can come from nothing but the edit.
    ASSERT_EQ(8000, PortAt(before, 0));
    MakeCurrent(0);

    std::vector<std::string> shown;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<CIPCParameter*>(&dialog);
        if (modify == nullptr) {
            return 0;
        }
        shown = {Edit(modify, "m_plineEditAddr")->text().toStdString(),
                 Edit(modify, "m_plineEditPort")->text().toStdString(),
                 Edit(modify, "m_plineEditName")->text().toStdString(),
                 Edit(modify, "m_plineEditChannelNO")->text().toStdString(),
                 Box(modify, "m_pcomboBoxChannel")->currentText().toStdString(),
                 Box(modify, "m_pcomboBoxManufacturer")->currentText().toStdString(),
                 Box(modify, "m_pcomboBoxMode")->currentText().toStdString()};
        EXPECT_EQ(QLineEdit::Password, Edit(modify, "m_plineEditPass")->echoMode());
        // Modify fills the password in, masked, and the test checks just that it is there. Add
        // leaves the same field empty.
        EXPECT_FALSE(Edit(modify, "m_plineEditPass")->text().isEmpty());
        EXPECT_FALSE(Box(modify, "m_pcomboBoxChannel")->isEnabled());
        // The transports the recorder lists, the channel's (0) current.
        EXPECT_FALSE(Box(modify, "m_pcomboBoxStreamType")->isHidden());
        EXPECT_EQ(Items(Box(modify, "m_pcomboBoxStreamType")),
                  (std::vector<std::string>{"TCP/auto", "UDP", "TCP", "auto"}));
        EXPECT_EQ("TCP/auto", Box(modify, "m_pcomboBoxStreamType")->currentText().toStdString());
        // A list position is not the stored value: index 2 is "TCP" here, and after Apply the
        // recorder holds transport 3.
        Box(modify, "m_pcomboBoxStreamType")->setCurrentIndex(2);
        EXPECT_EQ(Items(Box(modify, "m_pcomboBoxManufacturer")), (std::vector<std::string>{"Kelo", "ONVIF", "RTSP"}));
        Edit(modify, "m_plineEditPort")->setText(QStringLiteral("8001"));
        Confirm(modify);
        // Handing back the dialog's own result lets the page see whether Confirm was accepted; a
        // fixed 0 would count as a cancel.
        return modify->result();
    };
    Button("m_pDigitalModifyBtn")->click();
    EXPECT_EQ(shown,
              (std::vector<std::string>{"192.0.2.21", "8000", "admin", "1", "IP Camera 01", "Kelo", "IP Address"}));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(8000, PortAt(DeviceGroup(kDemoRecorderId, 0), 0)) << "nothing sent before Apply";

    // Emptied so that the reads made while opening the page and the dialog are not in the log that
    // is checked after Apply.
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    TakeEvents();
    // One element, group 0: the port and the transport lie in the same group and go out in a
    // single call.
    EXPECT_EQ(IpcCalls("NET_DVR_SetDVRConfig", kIpcGroupSet), std::vector<int>{0});
    const std::vector<uint8_t> after = DeviceGroup(kDemoRecorderId, 0);
    EXPECT_EQ(8001, PortAt(after, 0));
    EXPECT_EQ(3, after[IpcStreamByte(0, 8)]) << "TCP";
}

// At the program's font "IP/Domain Name:" and the 150 px fields beside it
// need more than the designed 300 px: Modify's dialog widens to them, so
// no caption is cut and no field runs past its edge.
TEST_F(IPCParameterDialogTest, ModifyReadsWholeAtTheProgramsFont) {
    // The font is set for the whole application, so it is kept here and put back before the first
    // ASSERT in this body. A failing ASSERT returns at once and would leave the changed font to
    // later tests.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    OpenChannels(kDemoRecorder);
    MakeCurrent(0);
    std::vector<std::string> cut;
    bool shown = false;
    m_dialogAnswer = [&](QDialog& dialog) {
        if (dynamic_cast<CIPCParameter*>(&dialog) == nullptr) {
            return 0;
        }
        shown = true;
        // Shown as its run would show it, then measured.
        dialog.show();
        // Lets the layout settle at the new font; widths taken before that would be those of an
        // unfinished layout.
        QCoreApplication::processEvents();
        cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_EQ(150, Edit(&dialog, "m_plineEditAddr")->width());
        return 0;
    };
    Button("m_pDigitalModifyBtn")->click();
    QApplication::setFont(before);
    // Without this the test would pass on an empty list even if Modify's dialog had never come up.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
}

// Two refusals in one dialog, one by key and one by button, followed by a cancel. Neither the hub
// nor the recorder may hold a change afterwards.
TEST_F(IPCParameterDialogTest, CancelAndRefusedInputWriteNothing) {
    OpenChannels(kDemoRecorder);
    const std::vector<uint8_t> before = DeviceGroup(kDemoRecorderId, 0);
    MakeCurrent(0);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();

    // Return with an empty address: the check runs, the tooltip names it
    // at its field and the dialog stays open.
    std::string tip;
    bool focused = false;
    // -1 is not the expected result, so the later check for 0 also shows that the lambda ran.
    int afterReturn = -1;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<CIPCParameter*>(&dialog);
        if (modify == nullptr) {
            return 0;
        }
        modify->show();
        Edit(modify, "m_plineEditAddr")->clear();
        // Return takes the same path as the button: the empty address is refused before the result
        // is set, so result() stays 0.
        PressReturn(modify);
        tip = YKConfig::CToolTip::text().toStdString();
        focused = modify->focusWidget() == Edit(modify, "m_plineEditAddr");
        afterReturn = modify->result();
        // Then the port "0".
        Edit(modify, "m_plineEditAddr")->setText(QStringLiteral("192.0.2.21"));
        Edit(modify, "m_plineEditPort")->setText(QStringLiteral("0"));
        Confirm(modify);
        EXPECT_EQ("Port range is 1 to 65535.", YKConfig::CToolTip::text().toStdString());
        EXPECT_EQ(0, modify->result());
        modify->hide();
        return 0;
    };
    Button("m_pDigitalModifyBtn")->click();
    EXPECT_EQ("Address cannot be empty.", tip);
    EXPECT_TRUE(focused);
    EXPECT_EQ(0, afterReturn);
    EXPECT_EQ(0, hub->Changed(kIpcGroupId, 0));

    simctl::ClearCallLog();
    // With no group marked as changed, Apply has nothing to send: no set call is logged and the
    // recorder's block stays equal byte for byte.
    Button("m_pBtnApplyChannel")->click();
    TakeEvents();
    EXPECT_TRUE(IpcCalls("NET_DVR_SetDVRConfig", kIpcGroupSet).empty());
    EXPECT_EQ(before, DeviceGroup(kDemoRecorderId, 0));
}

// The paged recorder keeps a camera's user name in its own code page: an
// ISO-8859-1 one would keep a Cyrillic name as "?", and the camera's login
// would fail without a word. Refused at its field, nothing sent.
TEST_F(IPCParameterDialogTest, AUserNameTheRecordersCodePageCannotHoldIsRefusedAtItsField) {
    // Stands from before the recorder is added until the end of the test, so it covers opening,
    // reading and the check in the dialog.
    const ykremwindow::Latin1DeviceProvider latin1;
    // 130 channels counted from 1 fill two groups of 64 and put two more in a third; just the
    // first is bound to a camera.
    AddRecorder("cvr", "192.0.2.71", 203, 130, 1, {{1, "cam-lobby"}});
    OpenChannels("192.0.2.71");
    WaitReader();
    const std::vector<uint8_t> before = DeviceGroup("cvr", 0);
    MakeCurrent(0);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    std::string tip;
    bool focused = false;
    int result = -1;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<CIPCParameter*>(&dialog);
        if (modify == nullptr) {
            return 0;
        }
        modify->show();
        // Ten UTF-8 bytes making five Cyrillic letters, none of which ISO-8859-1 has.
        Edit(modify, "m_plineEditName")->setText(QString::fromUtf8("\xD0\x90\xD0\xB4\xD0\xBC\xD0\xB8\xD0\xBD"));
        Confirm(modify);
        tip = YKConfig::CToolTip::text().toStdString();
        focused = modify->focusWidget() == Edit(modify, "m_plineEditName");
        result = modify->result();
        modify->hide();
        return result;
    };
    // Clears the events of opening and reading first, so the empty list checked after the click
    // speaks for the dialog alone.
    TakeEvents();
    Button("m_pDigitalModifyBtn")->click();
    EXPECT_EQ("The user name contains characters the device cannot store.", tip);
    EXPECT_TRUE(focused);
    EXPECT_EQ(0, result);
    EXPECT_TRUE(TakeEvents().empty()) << "the tip alone tells it";
    EXPECT_EQ(0, hub->Changed(kIpcGroupId, 0));
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    TakeEvents();
    EXPECT_TRUE(IpcCalls("NET_DVR_SetDVRConfig", kIpcGroupSet).empty());
    EXPECT_EQ(before, DeviceGroup("cvr", 0));
}

// Values the form has no entry for must show as no choice, not as the first entry of a list, and a
// device that cannot be found must leave the fields empty.
TEST_F(IPCParameterDialogTest, WhatTheFormCannotShowIsNotMadeUp) {
    // The Lobby's channel stores transport 2 (multicast, not offered) and
    // protocol 9 (not listed); IP Camera 02 names device 300, past the
    // groups the recorder has.
    std::vector<uint8_t> group0 = DeviceGroup(kDemoRecorderId, 0);
    group0[IpcStreamByte(0, 8)] = 2;
    group0[IpcDeviceByte(0, 1)] = 9;
    // The device number is split over two bytes: 300 = 1 * 256 + 44, so field 5 gets 44 and field
    // 7 gets 1.
    group0[IpcStreamByte(1, 5)] = 300 & 0xFF;
    group0[IpcStreamByte(1, 7)] = 300 >> 8;
    // Written before the page is opened, as the window reads the group then; a later write would
    // not reach the rows under test.
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kIpcGroupGet, 0, group0));
    OpenChannels(kDemoRecorder);

    MakeCurrent(0);
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<CIPCParameter*>(&dialog);
        if (modify == nullptr) {
            return 0;
        }
        // -1 is Qt's index for a box with no current entry.
        EXPECT_EQ(-1, Box(modify, "m_pcomboBoxStreamType")->currentIndex());
        EXPECT_EQ(-1, Box(modify, "m_pcomboBoxManufacturer")->currentIndex());
        Confirm(modify);
        return modify->result();
    };
    Button("m_pDigitalModifyBtn")->click();
    // make_unique zeroes the struct, and the values checked below are 0 as well. The ASSERT on
    // GetConfig is what proves that they were really read. Nothing has been applied yet, so the
    // hub's copy is looked at and not the recorder's.
    auto working = std::make_unique<NET_DVR_IPPARACFG_V40>();
    ASSERT_EQ(1, m_window->GetDevConfigUnify()->GetConfig(kIpcGroupId, 0, working.get(), 0));
    const auto* bytes = reinterpret_cast<const uint8_t*>(working.get());
    EXPECT_EQ(0, bytes[IpcStreamByte(0, 8)]) << "no transport current: 0";
    EXPECT_EQ(0, bytes[IpcDeviceByte(0, 1)]) << "no protocol current: 0";

    // Device 300: an empty form, and the dialog's table keeps its groups.
    MakeCurrent(1);
    size_t groupsGiven = 0;
    size_t groupsAfter = 0;
    std::vector<std::string> shown;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<CIPCParameter*>(&dialog);
        if (modify == nullptr) {
            return 0;
        }
        groupsGiven = modify->m_mapIPParaCfgV40.size();
        shown = {Edit(modify, "m_plineEditAddr")->text().toStdString(),
                 Edit(modify, "m_plineEditPort")->text().toStdString(),
                 Edit(modify, "m_plineEditName")->text().toStdString(),
                 Edit(modify, "m_plineEditChannelNO")->text().toStdString()};
        // -1 stands for no device, since 0 is a valid entry.
        EXPECT_EQ(-1, modify->m_iDeviceIndex);
        groupsAfter = modify->m_mapIPParaCfgV40.size();
        return 0;
    };
    Button("m_pDigitalModifyBtn")->click();
    // All four fields are empty, the port too: the 8000 that Add fills in is not used for a camera
    // that could not be found.
    EXPECT_EQ(shown, std::vector<std::string>(4, ""));
    EXPECT_EQ(groupsGiven, groupsAfter);
}

TEST_F(IPCParameterDialogTest, AddOnARecorderShowsTheFormWithoutChannelChoice) {
    // A recorder whose capability lists no transports.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1, kIpcBasicWithoutTransports);
    OpenChannels(kDemoRecorder);
    bool asked = false;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* add = dynamic_cast<CIPCParameter*>(&dialog);
        if (add == nullptr) {
            return 0;
        }
        asked = true;
        EXPECT_EQ("Next", YKConfig::ConfirmButtonOf(add)->text().toStdString());
        EXPECT_TRUE(Box(add, "m_pcomboBoxChannel")->isHidden());
        EXPECT_TRUE(Edit(add, "m_plineEditChannelNO")->isHidden());
        EXPECT_TRUE(Box(add, "m_pcomboBoxStreamType")->isHidden());
        EXPECT_TRUE(Field<QLabel>(add, "m_plabelStreamType")->isHidden());
        // The hidden box still has a current entry, "auto", although the recorder names no
        // transport.
        EXPECT_EQ("auto", Box(add, "m_pcomboBoxStreamType")->currentText().toStdString());
        EXPECT_EQ(0, Box(add, "m_pcomboBoxManufacturer")->currentIndex());
        EXPECT_EQ("", Edit(add, "m_plineEditPass")->text().toStdString()) << "no password pre-filled";
        EXPECT_EQ("8000", Edit(add, "m_plineEditPort")->text().toStdString());
        EXPECT_EQ("admin", Edit(add, "m_plineEditName")->text().toStdString());
        // The dialog is left as cancelled, so the test checks the form and adds no channel.
        return 0;
    };
    Button("m_pDigitalAddBtn")->click();
    EXPECT_TRUE(asked);
}

TEST_F(IPCParameterDialogTest, PoeChoiceOfAChannelOfferingBothMethods) {
    // The demo recorder's first two IP channels offer "poe0,eth0"; the
    // others no NIC choice. Add modes are 0 (plug-and-play).
    for (int channel = 35; channel <= 63; ++channel) {
        // The IP channels start at 33, so 33 and 34 keep the recorder's own answer and 35 to 63
        // get the one without a choice.
        simctl::SetAbilityAnswer(kDemoRecorderId, 11, IpcNoNicAbility(channel), std::string(), channel);
    }
    OpenChannels(kDemoRecorder, true);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    MakeCurrent(0);
    // The dialog reads the channel's add mode itself, once.
    hub->RestoreChannel(33);
    simctl::ClearCallLog();

    std::vector<std::string> methods;
    std::vector<bool> enabledPnp;
    std::vector<bool> enabledManual;
    size_t reads = 0;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<CIPCParameter*>(&dialog);
        if (modify == nullptr) {
            return 0;
        }
        YKConfig::CComboBox* nic = Box(modify, "m_pcomboBoxNICType");
        EXPECT_FALSE(nic->isHidden());
        methods = Items(nic);
        const std::vector<QWidget*> fields = {
            Box(modify, "m_pcomboBoxMode"),         Edit(modify, "m_plineEditAddr"),
            Edit(modify, "m_plineEditPort"),        Edit(modify, "m_plineEditName"),
            Edit(modify, "m_plineEditPass"),        Edit(modify, "m_plineEditChannelNO"),
            Box(modify, "m_pcomboBoxManufacturer"), Box(modify, "m_pcomboBoxStreamType")};
        EXPECT_EQ("Plug-and-Play", nic->currentText().toStdString()) << "add mode 0";
        for (QWidget* field : fields) {
            enabledPnp.push_back(field->isEnabled());
        }
        // Chosen by the entry's data, 1 for manual, and not by its position in the list.
        nic->setCurrentIndex(nic->findData(1));
        for (QWidget* field : fields) {
            enabledManual.push_back(field->isEnabled());
        }
        // Runs the channel change a second time on the same channel to show that the add mode is
        // not read again. Manual is then picked once more, so Confirm sees it whatever the change
        // left current.
        modify->OnChannelChanged(0);
        nic->setCurrentIndex(nic->findData(1));
        reads = IpcCalls("NET_DVR_GetDVRConfig", kIpcPoeGet).size();
        Confirm(modify);
        EXPECT_TRUE(modify->m_bPoeModeChanged);
        EXPECT_EQ(1, modify->m_struPoeAddMode.byAddMode);
        return modify->result();
    };
    Button("m_pDigitalModifyBtn")->click();
    EXPECT_EQ(methods, (std::vector<std::string>{"Plug-and-Play", "Manual"}));
    // Eight values for the eight fields listed above; a field added there needs both counts
    // raised.
    EXPECT_EQ(enabledPnp, std::vector<bool>(8, false));
    EXPECT_EQ(enabledManual, std::vector<bool>(8, true));
    EXPECT_EQ(1u, reads) << "8215 read once for the channel";
    EXPECT_NE(0, hub->Changed(8215, 33));

    // A channel without the NIC choice shows no list.
    MakeCurrent(2);
    bool hidden = false;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<CIPCParameter*>(&dialog);
        if (modify != nullptr) {
            hidden = Box(modify, "m_pcomboBoxNICType")->isHidden();
        }
        return 0;
    };
    Button("m_pDigitalModifyBtn")->click();
    EXPECT_TRUE(hidden);
}

// The demo recorder stating its first digital channel at either end of int,
// every channel's ability choosing network cards: the second channel's NIC
// choice is looked up by its number from a start of -2^31, and past a start
// of 2^31-1, where it has none, no choice is offered.
TEST_F(IPCParameterDialogTest, TheNicChoiceOfAChannelPastAStartAtEitherEndOfInt) {
    const struct {
        int32_t start;
        bool offered;
    } starts[] = {{INT32_MIN, true}, {INT32_MAX, false}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.start);
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kIpcGroupGet, 0, &block));
        // The block is written to at an offset taken from the struct, which holds just when both
        // have the same size.
        ASSERT_EQ(sizeof(NET_DVR_IPPARACFG_V40), block.size());
        std::memcpy(block.data() + offsetof(NET_DVR_IPPARACFG_V40, lStartDigitalChan), &s.start, 4);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kIpcGroupGet, 0, block));
        OpenChannels(kDemoRecorder);
        std::map<int, YKConfig::DynChannelAbility> abilities;
        for (int index : {0, 1}) {
            // Added in 64 bits, as 2147483647 + 1 does not fit an int. The cast back gives
            // -2147483648, so the map does hold an ability offering a choice under the wrapped
            // number. A lookup that wrapped in the same way would find it and show the box, and
            // the second case would fail. From -2147483648 the second channel is simply
            // -2147483647.
            const int channel = static_cast<int>(static_cast<int64_t>(s.start) + index);
            abilities.emplace(channel, kelotest::IPChannelAbility(channel, true));
        }
        // OpenChannels has just emptied the abilities, so these are set after it and before the
        // dialog is opened.
        m_window->SetIPChannelAbilities(abilities, {});
        MakeCurrent(1);
        bool shown = false;
        bool asked = false;
        m_dialogAnswer = [&](QDialog& dialog) {
            if (auto* modify = dynamic_cast<CIPCParameter*>(&dialog)) {
                asked = true;
                shown = !Box(modify, "m_pcomboBoxNICType")->isHidden();
                Confirm(modify);
                return modify->result();
            }
            return 0;
        };
        Button("m_pDigitalModifyBtn")->click();
        // Needed for the second start, where shown stays false both when the box is hidden and
        // when no dialog came up.
        EXPECT_TRUE(asked);
        EXPECT_EQ(s.offered, shown);
        TakeEvents();
    }
}

TEST_F(IPCParameterDialogTest, PagedRecorderAddListsFreeChannelsOfReadableGroupsOnly) {
    std::vector<std::pair<int, const char*>> bound;
    // Channels 1 to 10 take positions 0 to 9 of group 0, and 65 to 70 take positions 0 to 5 of
    // group 1. The first free position is thus 10, and group 1 would have free ones to offer if it
    // could be read.
    for (int number = 1; number <= 10; ++number) {
        bound.emplace_back(number, "cam-lobby");
    }
    for (int number = 65; number <= 70; ++number) {
        bound.emplace_back(number, "cam-ptz-gate");
    }
    AddRecorder("cvr", "192.0.2.71", 203, 130, 1, bound);
    OpenChannels("192.0.2.71");
    WaitReader();
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    const int rows = IpList()->GetRowCount();
    // Group 1 is not held and its read is refused: it offers nothing.
    hub->RestoreChannel(1);
    simctl::FailNextCall("NET_DVR_GetDVRConfig", kIpcRefused, 1, kIpcGroupGet, 1);

    std::vector<int> offered;
    std::string refused;
    int resultAfterRefusal = -1;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* add = dynamic_cast<CIPCParameter*>(&dialog);
        if (add == nullptr) {
            return 0;
        }
        YKConfig::CComboBox* channels = Box(add, "m_pcomboBoxChannel");
        for (int i = 0; i < channels->count(); ++i) {
            offered.push_back(channels->itemData(i).toInt());
        }
        // An item's data counts from 0 and its caption from 1: data 10 is "IP Camera 11".
        EXPECT_EQ("IP Camera 11", channels->itemText(0).toStdString());
        EXPECT_EQ("Save", YKConfig::ConfirmButtonOf(add)->text().toStdString());
        Edit(add, "m_plineEditAddr")->setText(QStringLiteral("192.0.2.22"));
        Edit(add, "m_plineEditPass")->setText(QStringLiteral("Demo12345"));
        // A refused re-read of the chosen group saves nothing and keeps
        // the dialog open with the error.
        hub->RestoreChannel(0);
        // Set for one call, so the first Return meets it and the second, with the same input,
        // reads the group and saves.
        simctl::FailNextCall("NET_DVR_GetDVRConfig", kIpcRefused, 1, kIpcGroupGet, 0);
        PressReturn(add);
        resultAfterRefusal = add->result();
        const std::vector<std::string> events = TakeEvents();
        refused = events.empty() ? std::string() : events.front();
        // The channel must not be noted as added before its group has been read, or the page would
        // list one that was never saved.
        EXPECT_TRUE(add->m_vecAddedChannels.empty());
        PressReturn(add);
        return add->result();
    };
    Button("m_pDigitalAddBtn")->click();
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(10, offered.front());
    for (const int full : offered) {
        EXPECT_FALSE(full >= 64 && full < 128) << full << " of the refused group";
    }
    EXPECT_EQ(0, resultAfterRefusal);
    // rfind with position 0 looks at the start of the text alone, so 0 means that the event begins
    // with "Error".
    EXPECT_EQ(0u, refused.rfind("Error", 0)) << refused;

    // The second try took the first free channel and the first entry not
    // in use: the lobby camera holds slot 0.
    ASSERT_EQ(rows + 1, IpList()->GetRowCount());
    EXPECT_EQ("Wait Apply", IpList()->GetText(rows, 0).toStdString());
    EXPECT_EQ("IP Camera 11", IpList()->GetText(rows, 1).toStdString());
    auto working = std::make_unique<NET_DVR_IPPARACFG_V40>();
    ASSERT_EQ(1, hub->GetConfig(kIpcGroupId, 0, working.get(), 0));
    const auto* bytes = reinterpret_cast<const uint8_t*>(working.get());
    // Device numbers count from 1, so slot 1 is stored as 2, with a high byte of 0. Channel 11 is
    // position 10, which puts this byte at 19028 + 4960 + 5 = 23993.
    EXPECT_EQ(2, bytes[IpcStreamByte(10, 5)]);
    EXPECT_EQ(0, bytes[IpcStreamByte(10, 7)]);
    // The address of slot 1 starts at 84 + 296 + 116 = 496 and is read up to its closing zero
    // byte.
    EXPECT_EQ("192.0.2.22", std::string(reinterpret_cast<const char*>(bytes + IpcDeviceByte(1, 116))));
    // The group whose read was refused must not be marked as changed, or Apply would send it.
    EXPECT_EQ(0, hub->Changed(kIpcGroupId, 1));
}

}  // namespace
}  // namespace ipcparameterdialog
}  // namespace ykremwindow
