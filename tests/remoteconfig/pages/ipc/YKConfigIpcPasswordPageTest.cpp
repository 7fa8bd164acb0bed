// The camera password and activation dialogs opened from the channels page
// of a simulated recorder's window and answered as an operator answers
// them: what the cameras then accept, and what the recorder was sent.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "DynChannelAbility.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "ipc/CActivedIPCDlg.h"
#include "ipc/CIPCPawwsord.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace ipcpasswordpage {
namespace {

using YKConfig::CIPCPawwsord;
using YKConfig::CTableView;

// Clicks the page's buttons and answers the dialogs they open from a callback, then judges the
// outcome from two sides: the simulator's call log shows what the recorder was sent, and a direct
// login shows which password the camera accepts. The callback must be set before the click,
// because the dialog is opened and answered inside it. The call log is cleared just before the
// click, so the calls made while opening the page are not counted.
const int kIpcPassSystemGroup = 0;
const int kIpcPassChannelsItem = 9;
const uint32_t kIpcPassPasswordSet = 6008;
const uint32_t kIpcPassActivate = 13000;
const char kIpcPassLobby[] = "192.0.2.21";
const char kIpcPassNewCamera[] = "192.0.2.25";

// The calls of one function with one command: their details.
std::vector<std::string> IpcPassCalls(const char* function, uint32_t command) {
    std::vector<std::string> details;
    // The trailing blank ends the number: "command=6008 " does not match a detail holding
    // "command=60080".
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The blank added to the detail lets a command at its very end match as well.
        if (call.function == function && (call.detail + " ").find(wanted) != std::string::npos) {
            details.push_back(call.detail);
        }
    }
    return details;
}

// Logs in to a camera directly, past the recorder. The result is a user id of 0 or more on success
// and negative on failure; the device information is required by the call but not used.
int IpcPassLogin(const char* address, const char* password) {
    NET_DVR_DEVICEINFO_V30 info{};
    return NET_DVR_Login_V30(address, 8000, "admin", password, &info);
}

// Adds to the window fixture the way to the channels page and the typing into dialogs. The lookups
// go through m_window, so a window has to be opened first.
class IpcPasswordPageTest : public DeviceConfigWindowFixture {
protected:
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        // This override replaces the base version, so the base must be called for the window to be
        // cleaned up as well.
        DeviceConfigWindowFixture::TearDown();
    }

    QPushButton* Button(const char* name) { return m_window->findChild<QPushButton*>(QString::fromLatin1(name)); }
    CTableView* IpList() { return m_window->findChild<CTableView*>(QStringLiteral("m_pIPChannelView")); }

    // The channels page of a recorder whose IP channels start at 33, with
    // the link and security states of its cameras; no channel offers a NIC
    // choice, so none is a plug-and-play PoE one, whose camera keeps its
    // password.
    void OpenChannels(const char* address) {
        // A failed ASSERT ends this method, not the test that called it.
        ASSERT_NE(nullptr, Open(address));
        std::map<int, YKConfig::DynChannelAbility> abilities;
        abilities.emplace(
            33, YKConfig::DynChannelAbility(
                    "<DynChannelAbility version=\"2.0\"><channelNO>33</channelNO><chanNICConfig><NICSelect>false"
                    "</NICSelect></chanNICConfig><IPCUpgradeAbility><supportChannelMode>true</supportChannelMode>"
                    "</IPCUpgradeAbility></DynChannelAbility>"));
        // The abilities are set before the page is opened by the click below.
        m_window->SetIPChannelAbilities(abilities, {});
        ASSERT_TRUE(Click(kIpcPassChannelsItem, kIpcPassSystemGroup));
        // Drops the events raised while opening, so that a later check for no events speaks of the
        // dialog's work alone.
        TakeEvents();
    }

    // As a click does: the row of the channel name becomes current.
    void MakeCurrent(const char* name) {
        // Searches column 1, the channel name, from the top and takes the first match; a name that
        // is not found is reported as a failure and leaves the selection as it was.
        CTableView* list = IpList();
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetText(row, 1) == QLatin1String(name)) {
                list->selectionModel()->setCurrentIndex(
                    list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                // Lets queued reactions to the new row run before the caller looks at whether a
                // button is enabled.
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no row " << name;
    }

    // A recorder of its own whose free channel 34 is bound, for the test,
    // to the demo's camera that is not activated yet.
    void OpenActivationRecorder() {
        // Working on a separate recorder keeps the changed channel list away from the demo
        // recorder that the other tests open.
        QJsonObject changes;
        changes[QStringLiteral("id")] = QStringLiteral("rec-ipcpass");
        changes[QStringLiteral("address")] = QStringLiteral("192.0.2.78");
        changes[QStringLiteral("serial")] = QStringLiteral("KS-PW-rec-ipcpass");
        changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:04:78");
        changes[QStringLiteral("deviceType")] = 2201;
        changes[QStringLiteral("analogChannels")] = 0;
        changes[QStringLiteral("ipChannels")] = 8;
        changes[QStringLiteral("firstIpChannel")] = 33;
        QJsonArray channels;
        // With the first IP channel at 33, the second entry, 34, is the row named "IP Camera 02"
        // that is made current below.
        for (const auto& entry : {std::make_pair(33, "cam-lobby"), std::make_pair(34, "cam-new")}) {
            QJsonObject channel;
            channel[QStringLiteral("number")] = entry.first;
            channel[QStringLiteral("camera")] = QLatin1String(entry.second);
            channels.append(channel);
        }
        changes[QStringLiteral("channels")] = channels;
        changes[QStringLiteral("alarms")] = QJsonArray();
        // The recorder has to exist before OpenChannels, which connects to the address given
        // above.
        AddDemoRecorderCopy(changes);
        OpenChannels("192.0.2.78");
        MakeCurrent("IP Camera 02");
        // A click on a disabled button does nothing, so without this check a wrong row would show
        // up later as a dialog that never opened.
        ASSERT_TRUE(Button("m_pBtnActived")->isEnabled());
    }

    static QLineEdit* Edit(QWidget* dialog, const char* name) {
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, edit) << name;
        return edit;
    }
    // Typed key by key after a clear, so the dialog's length limit and strength level follow as
    // they do for an operator.
    static void Type(QWidget* dialog, const char* name, const QString& text) {
        QLineEdit* edit = Edit(dialog, name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
};

// The whole way of a password change: page, dialog, one call to the recorder, and a camera that
// has swapped its password.
TEST_F(IpcPasswordPageTest, TheLobbyTakesTheNewPasswordAndRefusesTheOld) {
    OpenChannels(kDemoRecorder);
    MakeCurrent("IP Camera 01");
    ASSERT_TRUE(Button("m_pIPCPasswordCfgBtn")->isEnabled());
    // Filled in by the callback. If the dialog never opens, the empty title and the level -1
    // remain and fail the checks after the click.
    std::string title;
    int level = -1;
    // Answers the dialog in the operator's place and returns its result code. A dialog of another
    // type gets 0, the value of QDialog::Rejected.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* password = dynamic_cast<CIPCPawwsord*>(&dialog);
        if (password == nullptr) {
            return 0;
        }
        dialog.show();
        title = dialog.windowTitle().toStdString();
        Type(&dialog, "m_plineEdit_OldPassword", QString::fromLatin1(kDemoPassword));
        Type(&dialog, "m_plineEdit_NewPassword", QStringLiteral("LobbyEntrance"));
        Type(&dialog, "m_plineEdit_ConfirmPassword", QStringLiteral("LobbyEntrance"));
        // Upper and lower case letters without digits or specials: two kinds, level 2.
        level = password->EncryptLevel();
        YKConfig::ConfirmButtonOf(&dialog)->click();
        return dialog.result();
    };
    simctl::ClearCallLog();
    Button("m_pIPCPasswordCfgBtn")->click();
    EXPECT_EQ("IPC Password Config", title);
    EXPECT_EQ(2, level);
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> sent = IpcPassCalls("NET_DVR_SetDVRConfig", kIpcPassPasswordSet);
    ASSERT_EQ(1u, sent.size());
    // The call must name the channel of the selected row, 33, and not some other camera of the
    // recorder.
    EXPECT_NE(std::string::npos, sent[0].find("channel=33")) << sent[0];
    EXPECT_EQ(std::string::npos, sent[0].find("LobbyEntrance")) << "no password logged";
    EXPECT_GE(IpcPassLogin(kIpcPassLobby, "LobbyEntrance"), 0) << NET_DVR_GetLastError();
    // Both logins are needed: the first shows that the new password works, this one that it
    // replaced the old one and was not merely added.
    EXPECT_LT(IpcPassLogin(kIpcPassLobby, kDemoPassword), 0) << "the old password no longer opens the lobby";
}

// The refusal happens in the dialog, before anything goes to the recorder, and the camera keeps
// its password.
TEST_F(IpcPasswordPageTest, AWrongOldPasswordIsToldAndNothingIsSent) {
    OpenChannels(kDemoRecorder);
    MakeCurrent("IP Camera 01");
    ASSERT_TRUE(Button("m_pIPCPasswordCfgBtn")->isEnabled());
    std::string tip;
    bool stayedOpen = false;
    m_dialogAnswer = [&](QDialog& dialog) {
        if (dynamic_cast<CIPCPawwsord*>(&dialog) == nullptr) {
            return 0;
        }
        dialog.show();
        Type(&dialog, "m_plineEdit_OldPassword", QStringLiteral("Demo54321"));
        Type(&dialog, "m_plineEdit_NewPassword", QStringLiteral("LobbyEntrance"));
        Type(&dialog, "m_plineEdit_ConfirmPassword", QStringLiteral("LobbyEntrance"));
        // The Return key, not the Apply button, starts the check here; it is pressed in a field
        // and has to reach the dialog.
        QTest::keyClick(Edit(&dialog, "m_plineEdit_ConfirmPassword"), Qt::Key_Return);
        tip = YKConfig::CToolTip::text().toStdString();
        // Taken before Cancel, which hides the dialog.
        stayedOpen = dialog.isVisible() && dialog.result() == 0;
        // The operator gives up.
        dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
        return dialog.result();
    };
    simctl::ClearCallLog();
    Button("m_pIPCPasswordCfgBtn")->click();
    EXPECT_EQ("The old password you typed do not match.", tip);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(IpcPassCalls("NET_DVR_SetDVRConfig", kIpcPassPasswordSet).empty());
    EXPECT_GE(IpcPassLogin(kIpcPassLobby, kDemoPassword), 0) << NET_DVR_GetLastError();
}

// A typed password travels through the recorder to a camera that refused every login with it
// before.
TEST_F(IpcPasswordPageTest, ActivationWithATypedPasswordLetsTheCameraLogIn) {
    OpenActivationRecorder();
    // The starting point: without this refusal, the successful login at the end would prove
    // nothing about the activation.
    ASSERT_LT(IpcPassLogin(kIpcPassNewCamera, "Fresh!2024x"), 0) << "not activated yet";
    std::string user;
    int level = -1;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* activate = dynamic_cast<CActivedIPCDlg*>(&dialog);
        if (activate == nullptr) {
            return 0;
        }
        dialog.show();
        user = activate->UserName().toStdString();
        Type(&dialog, "m_plineEdit_NewPassword", QStringLiteral("Fresh!2024x"));
        Type(&dialog, "m_plineEdit_ConfirmPassword", QStringLiteral("Fresh!2024x"));
        // "Fresh!2024x" mixes four kinds of characters, which gives level 3.
        level = activate->EncryptLevel();
        YKConfig::ConfirmButtonOf(&dialog)->click();
        return dialog.result();
    };
    simctl::ClearCallLog();
    Button("m_pBtnActived")->click();
    EXPECT_EQ("admin", user);
    EXPECT_EQ(3, level);
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> sent = IpcPassCalls("NET_DVR_SetSTDConfig", kIpcPassActivate);
    ASSERT_EQ(1u, sent.size());
    // own=1 marks a call that carries a typed password; with the admin password box ticked, the
    // same call shows own=0.
    EXPECT_NE(std::string::npos, sent[0].find("own=1")) << sent[0];
    // Searching for the first part alone also catches a password logged in shortened form.
    EXPECT_EQ(std::string::npos, sent[0].find("Fresh")) << "no password logged";
    EXPECT_GE(IpcPassLogin(kIpcPassNewCamera, "Fresh!2024x"), 0) << NET_DVR_GetLastError();
}

// With the box ticked the typed text must be ignored from the dialog down to the camera, which
// ends up with the recorder's own admin password.
TEST_F(IpcPasswordPageTest, ActivationWithTheAdminPasswordSendsNoneOfItsOwn) {
    OpenActivationRecorder();
    m_dialogAnswer = [&](QDialog& dialog) {
        if (dynamic_cast<CActivedIPCDlg*>(&dialog) == nullptr) {
            return 0;
        }
        dialog.show();
        // Typed before the box is ticked, because ticking disables the field. The confirmation
        // stays empty, so Apply succeeds only if the texts are not checked.
        Type(&dialog, "m_plineEdit_NewPassword", QStringLiteral("Fresh!2024x"));
        dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBox_Admin"))->click();
        YKConfig::ConfirmButtonOf(&dialog)->click();
        return dialog.result();
    };
    simctl::ClearCallLog();
    Button("m_pBtnActived")->click();
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> sent = IpcPassCalls("NET_DVR_SetSTDConfig", kIpcPassActivate);
    ASSERT_EQ(1u, sent.size());
    EXPECT_NE(std::string::npos, sent[0].find("own=0")) << sent[0];
    EXPECT_LT(IpcPassLogin(kIpcPassNewCamera, "Fresh!2024x"), 0) << "the typed text was not sent";
    // Together with the refusal above, this shows which of the two passwords the camera was
    // activated with.
    EXPECT_GE(IpcPassLogin(kIpcPassNewCamera, kDemoPassword), 0) << "the recorder's admin password";
}

}  // namespace
}  // namespace ipcpasswordpage
}  // namespace ykremwindow
