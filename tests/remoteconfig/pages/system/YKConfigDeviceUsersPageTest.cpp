// The users page of the device configuration window on the demo recorder:
// the view an administrator and an operator get, the dialog's modes, adds,
// changes and removes sent at once through the dialog hook (and logging in
// or refused afterwards), the limits, refused sends and a table that could
// not be read.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "system/CRemoteUser.h"

namespace ykremwindow {
namespace userspage {
namespace {

using YKConfig::CTableView;

// Group and item positions in the window's navigation, as Click takes them; reordering the pages
// there means changing these numbers too.
const int kSystemGroup = 0;
const int kUsersItem = 7;
const int kInformationItem = 0;
// The tests read the whole table with 6187; the page sends it with 6188. Making one of them fail
// leaves the other working, so a refused save and an unreadable table can be tested separately.
const uint32_t kUsersGet = 6187;
const uint32_t kUsersSet = 6188;
// The code handed to FailCommand for a refused call. The tests check just that the box starts with
// "Error: ", so they don't depend on the text that belongs to this number.
const uint32_t kRefused = 23;
const uint32_t kUserAbilityType = 12;

// Adds the users page's helpers to the window fixture. A test normally opens the page under some
// login, sets the answer for the user dialog, clicks, and then compares three things: the rows,
// the messages taken with TakeEvents, and the sends found in the call log.
class DeviceUsersPageTest : public DeviceConfigWindowFixture {
protected:
    template <class T>
    T* W(const char* name) {
        // Looks the widget up by object name and type. A method that returns a value can't use
        // ASSERT, so a wrong name is recorded with EXPECT and null is returned; the name in the
        // failure text tells which lookup went wrong.
        T* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    CTableView* Users() { return W<CTableView>("m_pUserTreeView"); }
    QPushButton* Button(const char* name) { return W<QPushButton>(name); }

    // The five cells are, in order, name, level, address, MAC and password rating.
    std::vector<std::string> Row(int row) {
        std::vector<std::string> cells;
        for (int column = 0; column < 5; ++column) {
            cells.push_back(Users()->GetText(row, column).toStdString());
        }
        return cells;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int row = 0; row < Users()->GetRowCount(); ++row) {
            names.push_back(Users()->GetText(row, 0).toStdString());
        }
        return names;
    }
    // Changes the current row through the selection model, as a user's click would, and then lets
    // pending events run, so that the buttons have their new state when the test looks at them.
    void MakeCurrent(int row) {
        Users()->selectionModel()->setCurrentIndex(Users()->model()->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
    }

    // The demo recorder's window logged in as `user`, on the users page.
    void OpenUsersAs(const char* user, const char* password) {
        YKConfig::XmlFileManager::instance()->ClearAttri();
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30(kDemoRecorder, 8000, user, password, &info);
        ASSERT_GE(m_login, 0) << user;
        tagYKRemDeviceCongfigIn input = Input(-1, -1);
        // The window gets the login's name besides its handle. The name decides between the full
        // list and the own account, because it is looked up in the table.
        std::snprintf(input.szUserName, sizeof(input.szUserName), "%s", user);
        m_handle = YK_REM_GetNewWin(m_login, &input);
        m_window = dynamic_cast<YKConfig::CDeviceConfig*>(Factory().GetMainWinByHandle(m_handle));
        ASSERT_NE(nullptr, m_window);
        ASSERT_NE(nullptr, Show());
        ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    }
    void OpenUsers() { OpenUsersAs("admin", kDemoPassword); }

    // The dialog's mode and slot record as handed over; answered by `edit`
    // (true: accepted).
    struct SDialogSeen {
        // Still -1 when no user dialog has run, so it can't be confused with mode 0, which is the
        // add.
        int mode = -1;
        bool levels = false;
        std::string record;
        int runs = 0;
    };
    // Installs the answer for dialogs that open from now on and replaces the previous one. `seen`
    // is held by reference and must live as long as dialogs may open, whereas `edit` is copied.
    // Its true or false becomes 1 or 0, Qt's accepted and rejected.
    void AnswerUserDialog(SDialogSeen& seen, std::function<bool(YKConfig::CRemoteUser&)> edit) {
        m_dialogAnswer = [&seen, edit](QDialog& dialog) {
            auto* user = dynamic_cast<YKConfig::CRemoteUser*>(&dialog);
            // Another kind of dialog is turned down and not counted, so `runs` stays the number of
            // user dialogs.
            if (user == nullptr) {
                return 0;
            }
            ++seen.runs;
            // Noted before `edit` runs, because `edit` may overwrite the record; the test wants to
            // see what the page handed over.
            seen.mode = user->m_nOperType;
            seen.levels = user->m_bSupportPriority;
            seen.record = reinterpret_cast<const char*>(user->m_struUserInfo.sUserName);
            return edit(*user) ? 1 : 0;
        };
    }
    static void Fill(YKConfig::CRemoteUser& dialog, const char* name, const char* password, int level) {
        NET_DVR_USER_INFO_V40& user = dialog.m_struUserInfo;
        // Starting from zeros drops whatever the page had put in the record and keeps shorter
        // texts terminated.
        std::memset(&user, 0, sizeof(user));
        std::strncpy(reinterpret_cast<char*>(user.sUserName), name, sizeof(user.sUserName));
        std::strncpy(reinterpret_cast<char*>(user.sPassword), password, sizeof(user.sPassword));
        std::strcpy(user.struUserIP.sIpV4, "0.0.0.0");
        std::strcpy(user.struUserIP.sIpV6, "::");
        user.byPriority = static_cast<BYTE>(level);
        // Ends the list at its first entry, so it names no channel. Left at zero, the entry
        // wouldn't be an end mark.
        user.dwNetPreviewRight[0] = NET_DVR_CHANNEL_LIST_END;
    }

    // Tries the account on the device itself, with a login separate from the window's, which shows
    // whether a change really arrived there. Handle 0 is a valid login, hence >= 0, and a
    // successful one is logged out at once.
    static bool LogsIn(const char* user, const char* password) {
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30(kDemoRecorder, 8000, user, password, &info);
        if (login >= 0) {
            NET_DVR_Logout_V30(login);
        }
        return login >= 0;
    }

    size_t Sends() const {
        size_t sends = 0;
        // The blank at the end makes the number match as a whole; without it, a command such as
        // 61880 would be counted too. The count goes back to the last ClearCallLog.
        const std::string wanted = "command=" + std::to_string(kUsersSet) + " ";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            sends += call.function == "NET_DVR_SetDVRConfig" && call.detail.find(wanted) != std::string::npos ? 1 : 0;
        }
        return sends;
    }

    int Reasons(YK_REM_MSGTYPE_ENUM type) const {
        int count = 0;
        for (const SMessage& message : messages) {
            count += message.type == type ? 1 : 0;
        }
        return count;
    }
};

TEST_F(DeviceUsersPageTest, AnAdministratorSeesEveryAccount) {
    OpenUsers();
    EXPECT_EQ(CurrentPage(), W<QWidget>("m_pPageUser"));
    EXPECT_EQ("Add, modify and delete the user.", Header());
    EXPECT_EQ(Row(0), (std::vector<std::string>{"admin", "Administrator", "0.0.0.0", "00:00:00:00:00:00", "Strong"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"operator", "Operator", "0.0.0.0", "00:00:00:00:00:00", "Strong"}));
    EXPECT_EQ(2, Users()->GetRowCount());
    EXPECT_TRUE(m_window->AllUsersView());
    EXPECT_TRUE(Button("m_pUserAddBtn")->isEnabled());
    // Without a current row there is nothing to modify or remove, so both buttons start disabled
    // while Add is already usable.
    EXPECT_FALSE(Button("m_pUserModifyBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pUserRemoveBtn")->isEnabled());
    EXPECT_TRUE(TakeEvents().empty());

    MakeCurrent(0);
    EXPECT_TRUE(Button("m_pUserModifyBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pUserRemoveBtn")->isEnabled()) << "admin is never removed";
    MakeCurrent(1);
    EXPECT_TRUE(Button("m_pUserRemoveBtn")->isEnabled());

    // The administrator's modify is mode 2, an operator's mode 1; a
    // cancelled dialog sends nothing.
    SDialogSeen seen;
    // Refusing in the dialog stands for Cancel. The mode and the record are still noted, which
    // lets the test check both without changing an account.
    AnswerUserDialog(seen, [](YKConfig::CRemoteUser&) { return false; });
    simctl::ClearCallLog();
    MakeCurrent(0);
    Button("m_pUserModifyBtn")->click();
    EXPECT_EQ(2, seen.mode);
    EXPECT_EQ("admin", seen.record);
    MakeCurrent(1);
    // A double-click opens the same dialog as the Modify button. Column 3 is used to show that the
    // row counts, not the cell that was hit.
    m_window->OnDoubleClicked(Users()->model()->index(1, 3));
    EXPECT_EQ(1, seen.mode);
    EXPECT_EQ("operator", seen.record);
    EXPECT_EQ(0u, Sends());

    // A level-2 account is refused by the delete itself.
    MakeCurrent(0);
    // Called directly, since the Remove button is disabled for this row. The refusal comes before
    // the question, so one information box is the only event.
    m_window->DeleteRemoteUser();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Information: Can not delete administrator."});
    EXPECT_EQ(0u, Sends());
}

TEST_F(DeviceUsersPageTest, AnAddedAccountLogsInAndADeletedOneNoLonger) {
    OpenUsers();
    SDialogSeen seen;
    AnswerUserDialog(seen, [](YKConfig::CRemoteUser& dialog) {
        Fill(dialog, "viewer", "View5678x", 0);
        return true;
    });
    simctl::ClearCallLog();
    Button("m_pUserAddBtn")->click();
    EXPECT_EQ(0, seen.mode);
    EXPECT_TRUE(seen.levels);
    EXPECT_EQ(1u, Sends());
    EXPECT_TRUE(TakeEvents().empty());
    // The new row is complete without leaving the page: level 0 reads Guest, and the address and
    // MAC are those of the record the dialog filled.
    EXPECT_EQ(Row(2), (std::vector<std::string>{"viewer", "Guest", "0.0.0.0", "00:00:00:00:00:00", "Strong"}));
    EXPECT_TRUE(LogsIn("viewer", "View5678x"));

    // The page shows the device's table from the hub on a later visit.
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    EXPECT_EQ(Names(), (std::vector<std::string>{"admin", "operator", "viewer"}));

    // Deleted after the question: its row goes, its slot is cleared and
    // its login is refused.
    m_answers = {1};
    MakeCurrent(2);
    simctl::ClearCallLog();
    Button("m_pUserRemoveBtn")->click();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"? Are you sure you want to delete this user ?"});
    EXPECT_EQ(1u, Sends());
    EXPECT_EQ(Names(), (std::vector<std::string>{"admin", "operator"}));
    EXPECT_FALSE(LogsIn("viewer", "View5678x"));
    std::vector<uint8_t> table;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kUsersGet, 0, &table));
    ASSERT_EQ(536584u, table.size());
    // The viewer had slot 2, the first free one, which starts at 8 + 2 * 16768 = 33544. The bytes
    // expected there are the ones ClearSlot leaves, now read back from the device instead of from
    // the page's copy.
    const uint8_t* slot = table.data() + 8 + 2 * 16768;
    for (size_t at = 0; at < 16768; ++at) {
        uint8_t expected = 0;
        if (at >= 112 && at < 16496) {
            expected = 0xFF;
        } else if (at >= 16496 && at < 16503) {
            expected = static_cast<uint8_t>("0.0.0.0"[at - 16496]);
        }
        ASSERT_EQ(expected, slot[at]) << at;
    }
    // Removing somebody else's account has no effect on the session: the window stays open and no
    // restart is reported, unlike a change to the login's own account.
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(0, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
}

TEST_F(DeviceUsersPageTest, AddTakesTheLowestFreeSlotAndKeepsToTheLimits) {
    // An account in slot 4 behind the demo's two leaves slots 2 and 3
    // free between them.
    std::vector<uint8_t> small;
    // Command 1006 gives the same accounts in a smaller table with a 4-byte head and records of
    // 792 bytes, so slot 4 starts at 4 + 4 * 792 = 3172. In a record the password is at 32, the
    // IPv4 text at 624 and the level at 774. It must be written before the window opens, since the
    // page reads the table when it loads.
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, 1006, 0, &small));
    uint8_t* record4 = small.data() + 4 + 4 * 792;
    std::memcpy(record4, "late", 4);
    std::memcpy(record4 + 32, "Late12345", 9);
    std::memcpy(record4 + 624, "0.0.0.0", 7);
    record4[774] = 0;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, 1006, 0, small));
    OpenUsers();
    EXPECT_EQ(Names(), (std::vector<std::string>{"admin", "operator", "late"}));

    // A refused send leaves no trace: the same slot is taken next time.
    SDialogSeen seen;
    AnswerUserDialog(seen, [](YKConfig::CRemoteUser& dialog) {
        Fill(dialog, "second", "Second123", 1);
        return true;
    });
    // The refusal holds for one send: the second click below goes through without anything being
    // reset.
    simctl::FailCommand(kDemoRecorderId, kUsersSet, 0, kRefused);
    Button("m_pUserAddBtn")->click();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(3, Users()->GetRowCount());
    EXPECT_EQ(0, m_window->GetDevConfigUnify()->Changed(11, 0)) << "the hub's copy is the device's again";
    // The refused send is also kept as the page's save result, so it can be asked for after the
    // box has been closed.
    EXPECT_EQ(1, m_window->SaveResult(YKConfig::CDeviceConfig::kUserSaveResult));

    Button("m_pUserAddBtn")->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"admin", "operator", "late", "second"})) << "appended at the bottom";
    std::vector<uint8_t> table;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kUsersGet, 0, &table));
    // The row was added at the bottom, but the record went into slot 2, the gap before "late". Row
    // order and slot order differ until the table is read again.
    EXPECT_STREQ("second", reinterpret_cast<const char*>(table.data() + 8 + 2 * 16768));
    EXPECT_TRUE(LogsIn("second", "Second123"));

    // Every slot used: no dialog.
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, 1006, 0, &small));
    for (int index = 0; index < 32; ++index) {
        uint8_t* record = small.data() + 4 + 792 * static_cast<size_t>(index);
        // A first name byte of 0 marks a free record. Filling just these keeps the existing
        // accounts, so the admin login used below still works.
        if (record[0] == 0) {
            const std::string name = "user" + std::to_string(index);
            std::memcpy(record, name.data(), name.size());
        }
    }
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, 1006, 0, small));
    // The open page still works on its earlier copy of the table, so the window is closed and
    // opened again to load the 32 accounts. `runs` restarts at 0 because the two adds before have
    // already counted.
    YK_REM_CloseWin(m_handle);
    seen.runs = 0;
    OpenUsers();
    ASSERT_EQ(32, Users()->GetRowCount());
    simctl::ClearCallLog();
    Button("m_pUserAddBtn")->click();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Information: User number already achieved maximum."});
    EXPECT_EQ(0, seen.runs);
    EXPECT_EQ(0u, Sends());
}

TEST_F(DeviceUsersPageTest, TheCapabilitysUserNumberLimitsTheRows) {
    // Two accounts are allowed and the demo already has two, so the add is refused although 30
    // slots are free. The answer is set before the window opens, so it is there whenever the page
    // asks for it.
    simctl::SetAbilityAnswer(kDemoRecorderId, kUserAbilityType,
                             "<UserAbility version=\"2.0\"><userNum>2</userNum></UserAbility>", "UserAbility");
    OpenUsers();
    SDialogSeen seen;
    // The dialog would be accepted if it came up, so a run count of 0 shows that the limit is
    // checked before it opens.
    AnswerUserDialog(seen, [](YKConfig::CRemoteUser&) { return true; });
    Button("m_pUserAddBtn")->click();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Information: User number already achieved maximum."});
    EXPECT_EQ(0, seen.runs);
}

TEST_F(DeviceUsersPageTest, AnOperatorChangesOnlyItsOwnAccount) {
    OpenUsersAs("operator", "Oper12345");
    EXPECT_FALSE(m_window->AllUsersView());
    // The operator's record is in slot 1 but is shown in row 0, so in this view a row number can't
    // be used as a slot number.
    EXPECT_EQ(1, m_window->OwnUserSlot());
    EXPECT_EQ(Names(), std::vector<std::string>{"operator"});
    EXPECT_FALSE(Button("m_pUserAddBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pUserModifyBtn")->isEnabled());
    MakeCurrent(0);
    EXPECT_TRUE(Button("m_pUserModifyBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pUserRemoveBtn")->isEnabled());

    // Applied without a change: nothing sent, the row rewritten, the window
    // stays open.
    SDialogSeen seen;
    // Accepting without an edit hands back the same record. The page finds no difference and sends
    // nothing, so the window has no reason to close either.
    AnswerUserDialog(seen, [](YKConfig::CRemoteUser&) { return true; });
    simctl::ClearCallLog();
    m_window->OnDoubleClicked(Users()->model()->index(0, 0));
    EXPECT_EQ(3, seen.mode);
    EXPECT_EQ("operator", seen.record);
    EXPECT_EQ(0u, Sends());
    EXPECT_EQ(Names(), std::vector<std::string>{"operator"});
    EXPECT_TRUE(m_window->isVisible());

    // A refused change: reported, the window stays, the old password holds.
    AnswerUserDialog(seen, [](YKConfig::CRemoteUser& dialog) {
        // Replaces just the password and keeps the rest of the record. The new text has 10
        // characters and the old one 9, so nothing of the old one is left behind.
        std::memcpy(dialog.m_struUserInfo.sPassword, "Oper54321x", 10);
        return true;
    });
    simctl::FailCommand(kDemoRecorderId, kUsersSet, 0, kRefused);
    // Throws away earlier events, so the box counted below can only come from the refused change.
    TakeEvents();
    Button("m_pUserModifyBtn")->click();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(0, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
    EXPECT_TRUE(LogsIn("operator", "Oper12345"));

    // The change taken: the window closes only now, reporting reason 1.
    Button("m_pUserModifyBtn")->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(1, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
    EXPECT_TRUE(LogsIn("operator", "Oper54321x"));
}

TEST_F(DeviceUsersPageTest, ATableThatCouldNotBeReadIsShownOnceAndNeverEdited) {
    // Set before the window opens, so that it hits the page's first read of the table.
    simctl::FailCommand(kDemoRecorderId, kUsersGet, 0, kRefused);
    OpenUsers();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "one box at the page's load";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(0, Users()->GetRowCount());

    SDialogSeen seen;
    // The dialog would deliver a complete account. That nothing is sent shows the page stops
    // earlier: a table built without the device's accounts would overwrite them when sent as a
    // whole.
    AnswerUserDialog(seen, [](YKConfig::CRemoteUser& dialog) {
        Fill(dialog, "viewer", "View5678x", 0);
        return true;
    });
    simctl::ClearCallLog();
    Button("m_pUserAddBtn")->click();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Information: Get user information fail."});
    EXPECT_EQ(0, seen.runs);
    EXPECT_EQ(0u, Sends());
    EXPECT_FALSE(LogsIn("viewer", "View5678x"));

    // A later visit that reads it shows it and may edit it.
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"admin", "operator"}));
}

}  // namespace
}  // namespace userspage
}  // namespace ykremwindow
