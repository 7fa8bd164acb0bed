#include <QAbstractItemModel>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServerManage/CNVRUserTable.h"
#include "ServerManage/CRemoteUser.h"
#include "NVRConfigFixture.h"

#include <QTextCodec>
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace nvrconfigusers {

using kelotest::NVRConfigFixture;
using Strings = std::vector<std::string>;

void SetAccount(NET_DVR_USER_V30& table, int index, const char* name, BYTE priority, const char* ip = "0.0.0.0") {
    NET_DVR_USER_INFO_V30& entry = table.struUser[index];
    std::memset(&entry, 0, sizeof(entry));
    std::strncpy(reinterpret_cast<char*>(entry.sUserName), name, sizeof(entry.sUserName));
    std::strncpy(reinterpret_cast<char*>(entry.sPassword), "Pass1234", sizeof(entry.sPassword));
    std::strncpy(entry.struUserIP.sIpV4, ip, sizeof(entry.struUserIP.sIpV4));
    entry.byPriority = priority;
    entry.byRemoteRight[3] = 1;
}

// ------------------------------------------------------- the table alone --

TEST(NVRUserTable, TheLoginsEntryDecidesBetweenTheFullListAndTheOwnAccount) {
    const struct {
        const char* what;
        int entry;  // where the login's name stands, -1 nowhere
        BYTE priority;
        CNVRUserTable::Mode mode;
    } cases[] = {
        {"entry 0 unlevelled", 0, 255, CNVRUserTable::ModeFullList},
        {"entry 0 administrator", 0, 2, CNVRUserTable::ModeFullList},
        {"entry 0 guest", 0, 0, CNVRUserTable::ModeOwnAccount},
        {"an operator", 4, 1, CNVRUserTable::ModeOwnAccount},
        {"a guest", 4, 0, CNVRUserTable::ModeOwnAccount},
        {"unlevelled elsewhere", 4, 255, CNVRUserTable::ModeOwnAccount},
        {"another administrator", 4, 2, CNVRUserTable::ModeFullList},
        {"an unknown level", 4, 7, CNVRUserTable::ModeFullList},
        {"absent", -1, 0, CNVRUserTable::ModeFullList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_USER_V30 table{};
        SetAccount(table, 0, "admin", 2);
        SetAccount(table, 2, "viewer", 0);
        if (c.entry >= 0) {
            SetAccount(table, c.entry, "me", c.priority);
        }
        const CNVRUserTable::PageMode mode = CNVRUserTable::DecideMode(table, "me");
        EXPECT_EQ(mode.mode, c.mode);
        const std::vector<int> listed = CNVRUserTable::ListedEntries(table, mode);
        if (c.mode == CNVRUserTable::ModeOwnAccount) {
            EXPECT_EQ(mode.ownIndex, c.entry);
            EXPECT_EQ(listed, std::vector<int>{c.entry});
        } else {
            EXPECT_EQ(static_cast<int>(listed.size()), CNVRUserTable::PresentCount(table));
        }
    }
    // The first of two equal names counts.
    NET_DVR_USER_V30 table{};
    SetAccount(table, 3, "me", 1);
    SetAccount(table, 5, "me", 2);
    EXPECT_EQ(CNVRUserTable::DecideMode(table, "me").ownIndex, 3);
}

TEST(NVRUserTable, NamesCompareAsCStringsOfAtMost32Bytes) {
    NET_DVR_USER_V30 table{};
    std::memcpy(table.struUser[6].sUserName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);  // no terminator
    SetAccount(table, 7, "abc", 1);
    EXPECT_EQ(CNVRUserTable::FindByName(table, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"), 6);
    EXPECT_EQ(CNVRUserTable::FindByName(table, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345-longer"), 6);
    EXPECT_EQ(CNVRUserTable::FindByName(table, "abc"), 7);
    EXPECT_EQ(CNVRUserTable::FindByName(table, "ab"), -1);
    EXPECT_EQ(CNVRUserTable::FindByName(table, ""), -1) << "an empty name is no free entry";
    EXPECT_EQ(CNVRUserTable::FindByName(table, QByteArray("abc\0x", 5)), 7);
    EXPECT_EQ(CNVRUserTable::NameBytes(table.struUser[6]), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
}

TEST(NVRUserTable, PriorityTextsAndAdministrators) {
    const struct {
        int index;
        BYTE priority;
        const char* text;
        bool administrator;
        // clang-format off
    } cases[] = {
        {3, 0, "Guest", false},          {3, 1, "Operator", false},       {3, 2, "Administrator", true},
        {0, 2, "Administrator", true},   {0, 255, "Administrator", true}, {3, 255, "Guest", false},
        {0, 3, "", false},               {3, 254, "", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "/" + std::to_string(c.priority));
        EXPECT_STREQ(CNVRUserTable::PriorityText(c.index, c.priority), c.text);
        EXPECT_EQ(CNVRUserTable::IsAdministrator(c.index, c.priority), c.administrator);
    }
}

TEST(NVRUserTable, OnlyABoundAddressOrMacOfAnAccountNeedsARestart) {
    NET_DVR_USER_V30 before{};
    SetAccount(before, 0, "admin", 2);
    SetAccount(before, 1, "viewer", 0, "192.0.2.5");
    const struct {
        const char* what;
        void (*change)(NET_DVR_USER_V30&);
        bool reboot;
    } cases[] = {
        {"password", [](NET_DVR_USER_V30& t) { std::memcpy(t.struUser[1].sPassword, "Other999", 8); }, false},
        {"rights", [](NET_DVR_USER_V30& t) { t.struUser[1].byRemoteRight[2] = 1; }, false},
        {"level", [](NET_DVR_USER_V30& t) { t.struUser[1].byPriority = 1; }, false},
        {"bound address", [](NET_DVR_USER_V30& t) { std::strcpy(t.struUser[1].struUserIP.sIpV4, "192.0.2.6"); }, true},
        {"bytes after the address's end", [](NET_DVR_USER_V30& t) { t.struUser[1].struUserIP.sIpV4[14] = 'x'; }, true},
        {"bound MAC", [](NET_DVR_USER_V30& t) { t.struUser[1].byMACAddr[5] = 0x5e; }, true},
        {"a deleted account", [](NET_DVR_USER_V30& t) { CNVRUserTable::ClearEntry(t, 1); }, false},
        {"an added unbound account in a zero entry",
         [](NET_DVR_USER_V30& t) {
             SetAccount(t, 2, "new", 0);
             std::memset(t.struUser[2].struUserIP.sIpV4, 0, 16);
         },
         false},
        {"an added account left unbound in an entry never used",
         [](NET_DVR_USER_V30& t) { SetAccount(t, 2, "new", 0); }, false},
        {"an added account bound where the entry held nothing",
         [](NET_DVR_USER_V30& t) { SetAccount(t, 2, "new", 0, "192.0.2.7"); }, true},
        {"a bound address taken back to unbound",
         [](NET_DVR_USER_V30& t) { std::strcpy(t.struUser[1].struUserIP.sIpV4, "0.0.0.0"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_USER_V30 after = before;
        c.change(after);
        EXPECT_EQ(CNVRUserTable::NeedsReboot(before, after), c.reboot);
    }
}

TEST(NVRUserTable, ClearingAnEntryLeavesAnUnboundAddressAndIgnoresAnIndexOutsideTheTable) {
    NET_DVR_USER_V30 table{};
    for (int i = 0; i < CNVRUserTable::kEntries; ++i) {
        SetAccount(table, i, ("u" + std::to_string(i)).c_str(), 1, "192.0.2.9");
    }
    EXPECT_EQ(CNVRUserTable::FreeEntry(table), -1);
    const NET_DVR_USER_V30 full = table;
    CNVRUserTable::ClearEntry(table, -1);
    CNVRUserTable::ClearEntry(table, CNVRUserTable::kEntries);
    EXPECT_EQ(std::memcmp(&table, &full, sizeof(table)), 0);

    CNVRUserTable::ClearEntry(table, 9);
    NET_DVR_USER_INFO_V30 expected{};
    std::strcpy(expected.struUserIP.sIpV4, "0.0.0.0");
    EXPECT_EQ(std::memcmp(&table.struUser[9], &expected, sizeof(expected)), 0);
    EXPECT_EQ(CNVRUserTable::FreeEntry(table), 9);
    EXPECT_EQ(CNVRUserTable::PresentCount(table), 31);
}

// ------------------------------------------------------------ the page --

// What one account dialog is to do: its answer and the fields it types.
struct SAccountEdit {
    const char* name = nullptr;  // null: leave the field as shown
    const char* password = nullptr;
    const char* ip = nullptr;
    const char* mac = nullptr;
    int level = -1;  // the level to choose, -1 as shown
    bool confirm = true;
};

class NVRConfigUsers : public NVRConfigFixture {
protected:
    void SetUp() override {
        NVRConfigFixture::SetUp();
        m_other = [this](QDialog& dialog) { return AnswerAccount(dialog); };
    }

    CTableView& Table() { return *Ui().m_pUserTreeView; }
    // Each row as "name|priority|ip|mac".
    Strings Rows() {
        Strings rows;
        for (int row = 0; row < Table().GetRowCount(); ++row) {
            std::string text;
            for (int column = 0; column < 4; ++column) {
                text += (column ? "|" : "") + Table().GetText(row, column).toStdString();
            }
            rows.push_back(text);
        }
        return rows;
    }
    void Select(int row) {
        Table().selectionModel()->setCurrentIndex(Table().model()->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // "ARM" for the enabled Add, Remove, Modify buttons, "-" for a disabled one.
    std::string Buttons() {
        std::string text;
        text += Ui().m_pUserAddBtn->isEnabled() ? 'A' : '-';
        text += Ui().m_pUserModifyBtn->isEnabled() ? 'M' : '-';
        text += Ui().m_pUserRemoveBtn->isEnabled() ? 'R' : '-';
        return text;
    }
    void StoreUsers(const NET_DVR_USER_V30& table) { Store(1006, table); }
    NET_DVR_USER_V30 StoredUsers() { return Stored<NET_DVR_USER_V30>(1006); }
    // A second server whose client login is `user`, logged in; the window
    // is made on it.
    void OpenAs(const char* user, int level) {
        ASSERT_TRUE(simctl::AddDevice(std::string(R"({ "id": "store2", "address": "192.0.2.61", "password": "Store123",
            "deviceType": 202, "users": [ { "name": ")") +
                                      user + R"(", "password": "Mine1234", "level": )" + std::to_string(level) +
                                      " } ] }"));
        m_second = Nvrs()->CreateNVRByIP("Second", "192.0.2.61", 8000, user, "Mine1234");
        ASSERT_FALSE(m_second.Empty());
        ASSERT_TRUE(m_second->Login());
        Make(m_second->GetUserID());
        ASSERT_TRUE(m_dialog->ShowDeviceInfo());
        m_dialog->show();
    }
    static NET_DVR_USER_INFO_V30 Stored2Entry(int index) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig("store2", 1006, -1, &block));
        return reinterpret_cast<const NET_DVR_USER_V30*>(block.data())->struUser[index];
    }
    static bool CanLogIn(const char* address, const char* user, const char* password) {
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30(address, 8000, user, password, &info);
        if (login < 0) {
            return false;
        }
        NET_DVR_Logout_V30(login);
        return true;
    }

    std::deque<SAccountEdit> m_edits;
    // Per account dialog shown: its kind and the name of the entry it got.
    std::vector<int> m_kinds;
    Strings m_editedNames;
    Kelo7310::CHandle<Kelo7310::CNVR> m_second;

private:
    int AnswerAccount(QDialog& dialog) {
        auto* account = qobject_cast<CRemoteUser*>(&dialog);
        if (account == nullptr || m_edits.empty()) {
            ADD_FAILURE() << "an unexpected dialog";
            return QDialog::Rejected;
        }
        m_kinds.push_back(account->m_iEditMode);
        m_editedNames.push_back(CNVRUserTable::NameBytes(account->m_struUserInfo).toStdString());
        const SAccountEdit edit = m_edits.front();
        m_edits.pop_front();
        if (!edit.confirm) {
            return QDialog::Rejected;
        }
        const auto type = [account](const char* field, const char* text) {
            if (text != nullptr) {
                account->findChild<QLineEdit*>(QLatin1String(field))->setText(QString::fromUtf8(text));
            }
        };
        type("m_pUserName", edit.name);
        type("m_pPassword", edit.password);
        type("m_pVerifyPassword", edit.password);
        type("m_pIPAddress", edit.ip);
        type("m_pMAC", edit.mac);
        if (edit.level >= 0) {
            auto* levels = account->findChild<QComboBox*>(QStringLiteral("m_pUserComboBox"));
            levels->setCurrentIndex(levels->findData(edit.level));
        }
        account->SlotSettings();
        return account->result();
    }
};

TEST_F(NVRConfigUsers, AnAdministratorSeesEveryAccountAndTheAdminAccountCannotBeRemoved) {
    NET_DVR_USER_V30 table = StoredUsers();
    SetAccount(table, 3, "boss", 2, "192.0.2.7");
    table.struUser[3].byMACAddr[0] = 0x00;
    table.struUser[3].byMACAddr[1] = 0x1a;
    table.struUser[3].byMACAddr[5] = 0xff;
    StoreUsers(table);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageUser);
    EXPECT_EQ(Rows(),
              (Strings{"admin|Administrator|0.0.0.0|00:00:00:00:00:00", "viewer|Guest|0.0.0.0|00:00:00:00:00:00",
                       "boss|Administrator|192.0.2.7|00:1a:00:00:00:ff"}));
    EXPECT_EQ(Buttons(), "A--");

    Select(0);
    EXPECT_EQ(Buttons(), "AM-") << "\"admin\" is never offered for removal";
    Select(1);
    EXPECT_EQ(Buttons(), "AMR");
    Select(2);
    EXPECT_EQ(Buttons(), "AMR");

    // Another administrator can be selected, but not deleted: no question.
    Ui().m_pUserRemoveBtn->click();
    EXPECT_EQ(TakeEvents(), (Strings{"! Can not delete administrator."}));
    EXPECT_EQ(Table().GetRowCount(), 3);
    EXPECT_FALSE(dialog.UserRecord().Changed());

    // Modify picks the edit kind by the entry's level.
    m_edits = {SAccountEdit{}, SAccountEdit{}};
    m_edits[0].confirm = m_edits[1].confirm = false;
    Ui().m_pUserModifyBtn->click();
    Select(1);
    Ui().m_pUserModifyBtn->click();
    EXPECT_EQ(m_kinds, (std::vector<int>{CNVRUserTable::KindModifyAdministrator, CNVRUserTable::KindModify}));
    EXPECT_EQ(m_editedNames, (Strings{"boss", "viewer"}));
    EXPECT_FALSE(dialog.UserRecord().Changed()) << "a cancelled dialog changes nothing";
}

TEST_F(NVRConfigUsers, AnOperatorSeesOnlyTheirOwnAccount) {
    OpenAs("oper", 1);
    // Saving needs the remote parameter right, which operators lack at first.
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("store2", 1006, -1, &block));
    reinterpret_cast<NET_DVR_USER_V30*>(block.data())->struUser[1].byRemoteRight[3] = 1;
    ASSERT_TRUE(simctl::WriteDeviceConfig("store2", 1006, -1, block));
    Visit(CNVRConfig::PageUser);
    ASSERT_EQ(Rows(), (Strings{"oper|Operator|0.0.0.0|00:00:00:00:00:00"}));
    EXPECT_EQ(Buttons(), "-M-");
    Select(0);
    EXPECT_EQ(Buttons(), "-M-");

    SAccountEdit edit;
    edit.password = "Next5678";
    m_edits = {edit};
    m_answer = 0;
    simctl::ClearCallLog();
    Ui().m_pUserModifyBtn->click();
    EXPECT_EQ(m_kinds, (std::vector<int>{CNVRUserTable::KindModifyOwn}));
    EXPECT_EQ(m_editedNames, (Strings{"oper"}));
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1007"}));
    EXPECT_EQ(TakeEvents(), (Strings{"! Save successful."})) << "a new password needs no restart";
    EXPECT_TRUE(CanLogIn("192.0.2.61", "oper", "Next5678"));
    EXPECT_EQ(CNVRUserTable::NameBytes(Stored2Entry(1)), QByteArray("oper"));
}

TEST_F(NVRConfigUsers, TheBuiltInUnlevelledAccountListsEveryAccount) {
    NET_DVR_USER_V30 table = StoredUsers();
    table.struUser[0].byPriority = 255;
    table.struUser[1].byPriority = 255;
    StoreUsers(table);
    Open();
    Visit(CNVRConfig::PageUser);
    EXPECT_EQ(Rows(),
              (Strings{"admin|Administrator|0.0.0.0|00:00:00:00:00:00", "viewer|Guest|0.0.0.0|00:00:00:00:00:00"}));
    EXPECT_EQ(Buttons(), "A--");
}

TEST_F(NVRConfigUsers, AnAddedAccountFillsTheFirstFreeEntryAndLogsInOnceSaved) {
    NET_DVR_USER_V30 table = StoredUsers();
    SetAccount(table, 2, "clerk", 1);
    SetAccount(table, 3, "guard", 0);
    StoreUsers(table);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageUser);

    // Delete the operator in the middle; a declined question keeps it.
    Select(2);
    m_answers = {0, 1};
    Ui().m_pUserRemoveBtn->click();
    EXPECT_EQ(Table().GetRowCount(), 4);
    EXPECT_FALSE(dialog.UserRecord().Changed());
    Ui().m_pUserRemoveBtn->click();
    EXPECT_EQ(TakeEvents(), (Strings{"? Are you sure you want to delete this user?",
                                     "? Are you sure you want to delete this user?"}));
    EXPECT_EQ(Table().GetRowCount(), 3);

    SAccountEdit edit;
    edit.name = "night";
    edit.password = "Night123";
    edit.level = 1;
    m_edits = {edit};
    Ui().m_pUserAddBtn->click();
    EXPECT_EQ(m_kinds, (std::vector<int>{CNVRUserTable::KindAdd}));
    EXPECT_EQ(Rows().back(), "night|Operator|0.0.0.0|00:00:00:00:00:00") << "the row goes last";
    EXPECT_EQ(CNVRUserTable::NameBytes(dialog.UserRecord().working.struUser[2]), QByteArray("night"))
        << "the account went into the freed entry";

    EXPECT_FALSE(CanLogIn("192.0.2.60", "night", "Night123"));
    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1007"}));
    EXPECT_EQ(TakeEvents(), (Strings{"! Save successful."}))
        << "the freed entry held an unbound address already: no restart";
    const NET_DVR_USER_V30 stored = StoredUsers();
    EXPECT_EQ(std::memcmp(&stored, &dialog.UserRecord().working, sizeof(stored)), 0);
    EXPECT_TRUE(CanLogIn("192.0.2.60", "night", "Night123"));
    EXPECT_FALSE(CanLogIn("192.0.2.60", "clerk", "Pass1234")) << "the deleted account is gone";

    // Nothing changed since: the next Save writes nothing.
    simctl::ClearCallLog();
    Save();
    EXPECT_TRUE(Writes().empty());
}

// The server's code page (GBK) holds Chinese names but no Thai letters:
// such a name would be stored as "?" and could never log in.
TEST_F(NVRConfigUsers, ANameTheServerCannotStoreIsRefusedAtItsField) {
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageUser);
    const int rows = Table().GetRowCount();
    SAccountEdit thai;
    thai.name = "\xe0\xb8\xaa\xe0\xb8\xa1\xe0\xb8\x8a\xe0\xb8\xb2\xe0\xb8\xa2";
    thai.password = "Night123";
    m_edits = {thai};
    Ui().m_pUserAddBtn->click();
    EXPECT_EQ(Tip(), "The user name contains characters the device cannot store.");
    EXPECT_EQ(Table().GetRowCount(), rows);
    EXPECT_FALSE(dialog.UserRecord().Changed());

    SAccountEdit chinese;
    chinese.name = "\xe5\x80\xbc\xe7\x8f\xad";
    chinese.password = "Night123";
    m_edits = {chinese};
    Ui().m_pUserAddBtn->click();
    EXPECT_EQ(Table().GetRowCount(), rows + 1);
    EXPECT_EQ(CNVRUserTable::NameBytes(dialog.UserRecord().working.struUser[rows]),
              QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8(chinese.name)));
}

TEST_F(NVRConfigUsers, ARestartIsOfferedOnlyForAChangedBoundAddressOrMac) {
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageUser);
    m_answer = 0;  // no restart

    // A new account bound to an address: the entry held nothing there.
    SAccountEdit bound;
    bound.name = "door";
    bound.password = "Door1234";
    bound.ip = "192.0.2.99";
    m_edits = {bound};
    Ui().m_pUserAddBtn->click();
    Save();
    EXPECT_EQ(TakeEvents(),
              (Strings{"? Save successful. The parameters will take effect after rebooting device, reboot now?"}));
    EXPECT_FALSE(dialog.IsRebootNeeded());

    // Its password alone.
    Select(2);
    SAccountEdit password;
    password.password = "Door5678";
    m_edits = {password};
    Ui().m_pUserModifyBtn->click();
    Save();
    EXPECT_EQ(TakeEvents(), (Strings{"! Save successful."}));

    // Its MAC.
    SAccountEdit mac;
    mac.mac = "00:1a:2b:3c:4d:5e";
    m_edits = {mac};
    Ui().m_pUserModifyBtn->click();
    EXPECT_EQ(Rows().back(), "door|Guest|192.0.2.99|00:1a:2b:3c:4d:5e");
    Save();
    EXPECT_EQ(TakeEvents(),
              (Strings{"? Save successful. The parameters will take effect after rebooting device, reboot now?"}));
}

TEST_F(NVRConfigUsers, DoubleClickingARowModifiesIt) {
    Open();
    Visit(CNVRConfig::PageUser);
    m_edits = {SAccountEdit{}};
    m_edits[0].confirm = false;
    const QModelIndex viewer = Table().model()->index(1, 2);
    Table().setCurrentIndex(viewer);
    emit Table().doubleClicked(viewer);
    EXPECT_EQ(m_editedNames, (Strings{"viewer"}));
}

TEST_F(NVRConfigUsers, ARowWhoseNameMatchesNoAccountIsLeftAlone) {
    // A name byte that no codec gives back as it was: the row cannot be
    // traced to its entry, so Modify and Remove touch nothing.
    NET_DVR_USER_V30 table = StoredUsers();
    SetAccount(table, 2, "caf\xe9\xff", 0);
    StoreUsers(table);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageUser);
    ASSERT_EQ(Table().GetRowCount(), 3);
    Select(2);
    Ui().m_pUserModifyBtn->click();
    Ui().m_pUserRemoveBtn->click();
    EXPECT_TRUE(m_kinds.empty());
    EXPECT_TRUE(TakeEvents().empty()) << "no question asked";
    EXPECT_EQ(Table().GetRowCount(), 3);
    EXPECT_FALSE(dialog.UserRecord().Changed());
}

TEST_F(NVRConfigUsers, AFullTableRefusesAnAddWithoutOpeningTheDialog) {
    NET_DVR_USER_V30 table = StoredUsers();
    for (int i = 2; i < CNVRUserTable::kEntries; ++i) {
        SetAccount(table, i, ("user" + std::to_string(i)).c_str(), 0);
    }
    StoreUsers(table);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageUser);
    EXPECT_EQ(Table().GetRowCount(), 32);
    Ui().m_pUserAddBtn->click();
    EXPECT_EQ(TakeEvents(), (Strings{"! User number already achieved maximum."}));
    EXPECT_TRUE(m_kinds.empty());
    EXPECT_FALSE(dialog.UserRecord().Changed());
}

TEST_F(NVRConfigUsers, AFailedWriteIsReportedAndSentAgainAtTheNextSave) {
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageUser);
    SAccountEdit edit;
    edit.name = "late";
    edit.password = "Late1234";
    m_edits = {edit};
    Ui().m_pUserAddBtn->click();
    m_answer = 0;
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 23, 1, 1007);
    Save();
    EXPECT_EQ(TakeEvents(), (Strings{"! Store Save failed! Error item:User "}));
    EXPECT_NE(dialog.GetSaveResult(CNVRConfig::SaveUser), 0);
    EXPECT_TRUE(dialog.UserRecord().Changed());
    EXPECT_FALSE(dialog.IsRebootNeeded());

    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1007"}));
    EXPECT_EQ(dialog.GetSaveResult(CNVRConfig::SaveUser), 0);
    EXPECT_TRUE(CanLogIn("192.0.2.60", "late", "Late1234"));
}

TEST_F(NVRConfigUsers, AServerNotFoundLeavesThePageEmptyAndDisabled) {
    // A login the client's servers do not hold: the reads work, but whose
    // account it is cannot be told.
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.60", 8000, "admin", "Store123", &info);
    ASSERT_GE(login, 0);
    Make(login);
    ASSERT_TRUE(m_dialog->ShowDeviceInfo());
    m_dialog->show();
    Visit(CNVRConfig::PageUser);
    EXPECT_EQ(Table().GetRowCount(), 0);
    EXPECT_EQ(Buttons(), "---");
    m_dialog->AddRemoteUser();
    m_dialog->ModifyRemoteUser();
    m_dialog->DeleteRemoteUser();
    EXPECT_TRUE(m_kinds.empty());
    EXPECT_FALSE(m_dialog->UserRecord().Changed());
    m_dialog.reset();
    NET_DVR_Logout_V30(login);
}

TEST_F(NVRConfigUsers, AFailedReadLeavesThePageDisabled) {
    Open();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23, 1, 1006);
    Visit(CNVRConfig::PageUser);
    EXPECT_EQ(Table().GetRowCount(), 0);
    EXPECT_EQ(Buttons(), "---");
    m_dialog->AddRemoteUser();
    EXPECT_TRUE(m_kinds.empty());
}

}  // namespace nvrconfigusers
