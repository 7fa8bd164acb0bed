// The channels page's network, custom protocol and link state dialogs
// through the demo recorder's window: what each sends (or does not) and
// what the page and the simulated world show afterwards.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "DynChannelAbility.h"
#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "ipc/CIPCConfig.h"
#include "ipc/CIPCCustomProtocol.h"
#include "ipc/CIPCState.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace ipcdialogspage {
namespace {

using YKConfig::CTableView;

const int kIpcDialogsSystemGroup = 0;
const int kIpcDialogsChannelsItem = 9;
const uint32_t kIpcDialogsGroupGet = 1062;
const uint32_t kIpcDialogsNetSet = 6012;
// Reads an item back from the simulated recorder. Its partner 6117 is the write that the tests
// look for in the call log.
const uint32_t kIpcDialogsProtocolGet = 6116;
const uint32_t kIpcDialogsProtocolSet = 6117;
const uint32_t kIpcDialogsStates = 6126;

// The start channel's ability: the camera upgrade, which offers the state
// dialog and the state texts in the list.
YKConfig::DynChannelAbility IpcDialogsAbility(int channel) {
    // Only the channel number varies between abilities; the XML is otherwise fixed.
    return YKConfig::DynChannelAbility(
        "<DynChannelAbility version=\"2.0\"><channelNO>" + std::to_string(channel) +
        "</channelNO><IPCUpgradeAbility><supportChannelMode>true</supportChannelMode></IPCUpgradeAbility>"
        "</DynChannelAbility>");
}

// Configuration calls of one function and command: their channels.
std::vector<int> IpcDialogsCalls(const char* function, uint32_t command) {
    std::vector<int> channels;
    // The blank after the number keeps 6012 from matching a longer command that begins with the
    // same digits.
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const size_t at = call.detail.find(wanted);
        const size_t channel = call.detail.find("channel=");
        // Calls without a channel in their detail are passed over, so the result can be shorter
        // than the number of matching calls.
        if (call.function == function && at != std::string::npos && channel != std::string::npos) {
            // Skips the 8 characters of "channel=", and stoi stops at the first character that is
            // not a digit: "channel=33" gives 33.
            channels.push_back(std::stoi(call.detail.substr(channel + 8)));
        }
    }
    return channels;
}

// Reads a fixed-width text field up to its first zero byte, or the full width when there is none.
// The caller must keep at + width within the block; an address at 200 with width 16 covers bytes
// 200 to 215.
std::string IpcDialogsText(const std::vector<uint8_t>& block, size_t at, size_t width) {
    const auto* bytes = reinterpret_cast<const char*>(block.data() + at);
    return std::string(bytes, strnlen(bytes, width));
}

// Each test opens the page, sets m_dialogAnswer and clicks the button that raises its dialog; the
// answer fills in and closes the dialog within that click. Afterwards the call log tells what was
// sent, ReadDeviceConfig what the simulated recorder holds, and the list what the user sees.
// Clearing the log just before the click keeps the page's opening traffic out of the counts.
class IpcDialogsPageTest : public DeviceConfigWindowFixture {
protected:
    CTableView* IpList() { return m_window->findChild<CTableView*>(QStringLiteral("m_pIPChannelView")); }
    QPushButton* Button(const char* name) { return m_window->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Only channel 33, which is IP Camera 01, is given an ability, and it is set before the click
    // that opens the page. The last TakeEvents discards what opening reported.
    void OpenDemoChannels() {
        ASSERT_NE(nullptr, Open(kDemoRecorder));
        std::map<int, YKConfig::DynChannelAbility> abilities;
        abilities.emplace(33, IpcDialogsAbility(33));
        m_window->SetIPChannelAbilities(abilities, {});
        ASSERT_TRUE(Click(kIpcDialogsChannelsItem, kIpcDialogsSystemGroup));
        TakeEvents();
    }

    // Makes the row both current and the only one selected, then lets pending events run so the
    // page has caught up before a button is clicked.
    void MakeCurrent(int row) {
        CTableView* list = IpList();
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
    }

    // Name first and state second, the reverse of the column order: "IP Camera 01: The IP camera
    // is connected".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int row = 0; row < IpList()->GetRowCount(); ++row) {
            rows.push_back(IpList()->GetText(row, 1).toStdString() + ": " + IpList()->GetText(row, 0).toStdString());
        }
        return rows;
    }

    // Finds a widget by type and object name. A miss is recorded with the name and null is
    // returned, since ASSERT cannot be used in a function that returns a value. Being static, it
    // can be called from answers that capture nothing.
    template <class T>
    static T* Child(QDialog& dialog, const char* name) {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }

    // Net Config on the current row, answered with the typed address and
    // port and Apply; the dialog's result.
    int ApplyNetConfig(const char* address, const char* port, std::string* shown = nullptr) {
        // Stays -1 if the dialog never appears, which differs from both 0 for rejected and 1 for
        // accepted.
        int result = -1;
        m_dialogAnswer = [&](QDialog& dialog) {
            if (dynamic_cast<YKConfig::CIPCConfig*>(&dialog) == nullptr) {
                return 0;
            }
            auto* ip = Child<QLineEdit>(dialog, "m_plineEdit_IP");
            auto* portField = Child<QLineEdit>(dialog, "m_plineEdit_Port");
            if (shown != nullptr) {
                *shown = Child<QLineEdit>(dialog, "m_plineEdit_IPChannel_1")->text().toStdString() + " " +
                         ip->text().toStdString() + ":" + portField->text().toStdString();
            }
            // A null address leaves both fields as loaded, and the port is then ignored.
            if (address != nullptr) {
                ip->setText(QString::fromLatin1(address));
                portField->setText(QString::fromLatin1(port));
            }
            YKConfig::ConfirmButtonOf(&dialog)->click();
            result = dialog.result();
            return result;
        };
        Button("m_pIPCNetCfgBtn")->click();
        // Lets queued work finish, so the caller sees the page as it settles after the dialog.
        QCoreApplication::processEvents();
        // The answer refers to locals and arguments of this call, so it must not remain set once
        // the function returns.
        m_dialogAnswer = nullptr;
        return result;
    }
};

// Row 0 is the start channel, hence one write for channel 33. The new address is then confirmed in
// three places: the recorder's group, its link states and the dialog opened a second time.
TEST_F(IpcDialogsPageTest, NetConfigMovesTheCameraAndTheRefreshedListShowsItConnectedThere) {
    OpenDemoChannels();
    MakeCurrent(0);
    simctl::ClearCallLog();
    std::string shown;
    // 1 is QDialog::Accepted.
    EXPECT_EQ(1, ApplyNetConfig("192.0.2.121", "8000", &shown));
    EXPECT_EQ("IP Camera 01 192.0.2.21:8000", shown);
    EXPECT_EQ(IpcDialogsCalls("NET_DVR_SetDVRConfig", kIpcDialogsNetSet), std::vector<int>{33});
    EXPECT_TRUE(TakeEvents().empty()) << "the device took it";

    // The recorder reaches the lobby camera at its new place, and the
    // refreshed list shows it connected.
    std::vector<uint8_t> group;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kIpcDialogsGroupGet, 0, &group));
    const size_t entry = 84;  // device entry 1 of group 0
    EXPECT_EQ("192.0.2.121", IpcDialogsText(group, entry + 116, 16));
    uint16_t port = 0;
    std::memcpy(&port, group.data() + entry + 260, 2);
    EXPECT_EQ(8000, port);
    // The log was cleared after the page had loaded, so a group read in it can only come from a
    // reload.
    EXPECT_FALSE(IpcDialogsCalls("NET_DVR_GetDVRConfig", kIpcDialogsGroupGet).empty()) << "refreshed";
    ASSERT_EQ(4, IpList()->GetRowCount());
    EXPECT_EQ("IP Camera 01: The IP camera is connected", Rows()[0]);
    std::vector<uint8_t> states;
    // Asks the simulated recorder for the link state directly, so the check does not depend on the
    // text in the list.
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kIpcDialogsStates, 0, &states));
    EXPECT_EQ(1, states[68]) << "connected at 192.0.2.121:8000";

    // The camera answers there now: a second Net Config shows its new place.
    MakeCurrent(0);
    EXPECT_EQ(1, ApplyNetConfig(nullptr, nullptr, &shown));
    EXPECT_EQ("IP Camera 01 192.0.2.121:8000", shown);
}

// Row 1 already has this address and port. The blanks typed around the address must not count as a
// change, so the dialog is accepted without a write or a reload.
TEST_F(IpcDialogsPageTest, NetConfigAppliedUnchangedSendsNothing) {
    OpenDemoChannels();
    MakeCurrent(1);
    simctl::ClearCallLog();
    EXPECT_EQ(1, ApplyNetConfig(" 192.0.2.22 ", "8000"));
    EXPECT_TRUE(IpcDialogsCalls("NET_DVR_SetDVRConfig", kIpcDialogsNetSet).empty());
    EXPECT_TRUE(IpcDialogsCalls("NET_DVR_GetDVRConfig", kIpcDialogsGroupGet).empty()) << "no reload either";
    EXPECT_TRUE(TakeEvents().empty());
}

// Saving in the dialog and sending to the recorder are two steps. The call log is checked after
// each, and only the edited item may be written.
TEST_F(IpcDialogsPageTest, ACustomProtocolSavedThenAppliedWritesItsItemAlone) {
    OpenDemoChannels();
    m_dialogAnswer = [](QDialog& dialog) {
        if (dynamic_cast<YKConfig::CIPCCustomProtocol*>(&dialog) == nullptr) {
            return 0;
        }
        // Must come before the typing: the dialog opens on Custom 1, and entry 1 of the list is
        // Custom 2, so the fields below then belong to item 2.
        Child<QComboBox>(dialog, "m_pCustomProcomboBox")->setCurrentIndex(1);
        Child<QLineEdit>(dialog, "m_pProNamelineEdit")->setText(QStringLiteral("rtsp-cam"));
        Child<QLineEdit>(dialog, "m_pMainPortlineEdit")->setText(QStringLiteral("554"));
        Child<QLineEdit>(dialog, "m_pMainPathlineEdit")->setText(QStringLiteral("/live/main"));
        Child<QCheckBox>(dialog, "m_pEnableSScheckBox")->setChecked(true);
        Child<QLineEdit>(dialog, "m_pSubPortlineEdit")->setText(QStringLiteral("8554"));
        Child<QLineEdit>(dialog, "m_pSubPathlineEdit")->setText(QStringLiteral("/live/sub"));
        YKConfig::ConfirmButtonOf(&dialog)->click();
        return dialog.result();
    };
    simctl::ClearCallLog();
    Button("m_pProManageBtn")->click();
    // Leaving Custom 1, never set, warned for it; Custom 2 was saved.
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"? Custom Protocol 1:Protocol name cannot be empty."});
    EXPECT_TRUE(IpcDialogsCalls("NET_DVR_SetDVRConfig", kIpcDialogsProtocolSet).empty()) << "not before Apply";

    // From here no answer stands ready, as Apply is expected to finish without one.
    m_dialogAnswer = nullptr;
    Button("m_pBtnApplyChannel")->click();
    QCoreApplication::processEvents();
    // Items count from 1, so list entry 1 goes out as channel 2. A single element means no other
    // item was written.
    EXPECT_EQ(IpcDialogsCalls("NET_DVR_SetDVRConfig", kIpcDialogsProtocolSet), std::vector<int>{2});
    std::vector<uint8_t> item;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kIpcDialogsProtocolGet, 2, &item));
    // Guards the fixed offsets below, the last of which ends at 356 + 256 = 612.
    ASSERT_EQ(812u, item.size());
    EXPECT_EQ("rtsp-cam", IpcDialogsText(item, 8, 16));
    uint32_t sub = 0;
    // The sub stream switch is a 4-byte value, 1 because the box was ticked.
    std::memcpy(&sub, item.data() + 88, 4);
    EXPECT_EQ(1u, sub);
    EXPECT_EQ(1, item[92]);
    EXPECT_EQ(0, item[93]);
    uint16_t port = 0;
    // The main port, with its path right behind it at 96. The sub stream's port and path lie 260
    // bytes further on, at 354 and 356.
    std::memcpy(&port, item.data() + 94, 2);
    EXPECT_EQ(554, port);
    EXPECT_EQ("/live/main", IpcDialogsText(item, 96, 256));
    // The same variable is used again, and the copy overwrites both of its bytes.
    std::memcpy(&port, item.data() + 354, 2);
    EXPECT_EQ(8554, port);
    EXPECT_EQ("/live/sub", IpcDialogsText(item, 356, 256));
    std::vector<uint8_t> first;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kIpcDialogsProtocolGet, 1, &first));
    // A zero first byte means the name is still empty.
    EXPECT_EQ(0, first[8]) << "Custom 1 untouched";
}

// The edits are made on Custom 1, the item the dialog opens on.
TEST_F(IpcDialogsPageTest, ACustomProtocolDialogClosedWithCancelWritesNothing) {
    OpenDemoChannels();
    m_dialogAnswer = [](QDialog& dialog) {
        if (dynamic_cast<YKConfig::CIPCCustomProtocol*>(&dialog) == nullptr) {
            return 0;
        }
        Child<QLineEdit>(dialog, "m_pProNamelineEdit")->setText(QStringLiteral("dropped"));
        Child<QLineEdit>(dialog, "m_pMainPortlineEdit")->setText(QStringLiteral("554"));
        dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
        return dialog.result();
    };
    simctl::ClearCallLog();
    Button("m_pProManageBtn")->click();
    m_dialogAnswer = nullptr;
    // Apply is pressed although the dialog was cancelled, because an edit that had been kept would
    // be sent only now.
    Button("m_pBtnApplyChannel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(IpcDialogsCalls("NET_DVR_SetDVRConfig", kIpcDialogsProtocolSet).empty());
    // Cancel also raises no warning about the incomplete item.
    EXPECT_TRUE(TakeEvents().empty());
}

// The connection is cut after the page has loaded, so the dialog has to show the present state and
// not the one from opening. The camera cut off is the one on IP Camera 02.
TEST_F(IpcDialogsPageTest, TheStateDialogTellsWhichCameraIsCutOff) {
    OpenDemoChannels();
    ASSERT_TRUE(simctl::DropConnection("cam-ptz-gate"));
    std::vector<std::string> listed;
    m_dialogAnswer = [&listed](QDialog& dialog) {
        // The rows are copied while the dialog is open. If it never appears, listed stays empty
        // and the comparison fails.
        if (auto* state = dynamic_cast<YKConfig::CIPCState*>(&dialog)) {
            for (int row = 0; row < state->List()->GetRowCount(); ++row) {
                listed.push_back(state->List()->GetText(row, 0).toStdString() + ": " +
                                 state->List()->GetText(row, 1).toStdString());
            }
        }
        return 0;
    };
    Button("m_pIPCStateBtn")->click();
    // These texts end in a full stop, unlike those in the page's own list.
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "IP Camera 01: The IP camera is connected.", "IP Camera 02: The IP camera is disconnected.",
                          "IP Camera 03: The IP camera is connected.", "IP Camera 04: The IP camera is connected."}));
}

}  // namespace
}  // namespace ipcdialogspage
}  // namespace ykremwindow
