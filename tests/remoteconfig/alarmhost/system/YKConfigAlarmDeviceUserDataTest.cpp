/*
 * Runs the users page in a configuration window against a simulated alarm panel, and checks both
 * what the page shows and which bytes the panel ends up holding. A test shapes the panel with
 * stored records and capability answers, opens the page, queues answers for the dialogs, clicks,
 * and reads the record back from the simulator. Armed faults make chosen device calls fail, and
 * the call log tells which calls went out. Order matters: records and capabilities come before the
 * page opens, and dialog answers before the click that raises the dialog.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CWarnDlg.h"
#include "LogCapture.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeView.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "system/AlarmHostUserRules.h"
#include "system/CAlarmDeviceUserData.h"
#include "system/CRemoteUserNetAlarm.h"
#include "ui_DlgUserData.h"
#include "ui_RemoteUserNetAlarm.h"

// The alarm panel's users page on the demo panel: the accounts it lists by
// login, the network user dialog run through the seam, deletes, the keypad
// users, and the panel's refusals.
namespace {

using ykremwindow::AlarmHostWindowFixture;

// The simulator keeps the user records under blocks of their own.
constexpr uint32_t kNetUserBlock = 0x7F00000E;
// Keypad operator n is record n of this block. The tests rely on two fields: the name from byte 4
// and the permission at byte 52.
constexpr uint32_t kKeypadBlock = 0x7F00000F;
// The ability types select which question a prepared answer belongs to: type 12 gets a UserAbility
// document, type 1 a BasicCapability document.
constexpr uint32_t kUserAbilityType = 12;
constexpr uint32_t kBasicAbilityType = 1;

// Reads the record straight from the simulator, past the page and its cached list. A failed read
// is only a non-fatal failure, because a function that returns a value cannot use ASSERT, so
// callers check for 440 bytes before they index the block.
std::vector<uint8_t> NetUser(int number, const char* panel = "alarm-panel") {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(panel, kNetUserBlock, number, &block));
    return block;
}

// Stores a user as if the panel had always had it; call it before the page reads the records. The
// layout is a little-endian size in bytes 0 and 1 (440 gives 0xB8, 0x01), the name from 4, the
// password from 36, the address from 52 and the level at 202, where 0 is a guest and 1 an
// administrator. The rights and the physical address stay zero.
void HoldNetUser(int number, const char* name, uint8_t level) {
    std::vector<uint8_t> block(440, 0);
    block[0] = 440 & 0xFF;
    block[1] = 440 >> 8;
    // Copies no terminator; the zeroed block supplies it. The name has to stay below 32 bytes,
    // since the password starts at byte 36.
    std::memcpy(block.data() + 4, name, std::strlen(name));
    std::memcpy(block.data() + 36, "Pw123456", 8);
    std::memcpy(block.data() + 52, "0.0.0.0", 7);
    block[202] = level;
    ASSERT_TRUE(simctl::WriteDeviceConfig("alarm-panel", kNetUserBlock, number, block));
}

// Reads up to the first zero byte and does not look at the block's size, so the field at this
// offset must be zero-terminated.
std::string Text(const std::vector<uint8_t>& block, size_t at) {
    return std::string(reinterpret_cast<const char*>(block.data() + at));
}

// Adds the page's own helpers to the window fixture: opening the page, switching the login,
// reading rows, and scripting the network user dialog. The fixture's event list collects message
// texts, so a test ends a step by taking the events and comparing them.
class AlarmDeviceUserPageTest : public AlarmHostWindowFixture {
protected:
    // The tip is reached through static functions and belongs to no window, so it is put away here
    // before the fixture takes the windows down.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }

    // Null means either that the panel did not open or that the page shown is of another class, so
    // each test asserts the result first. Capability answers must be set earlier, because the
    // window reads them at login.
    YKConfig::CAlarmDeviceUserData* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(6, 0);
        return dynamic_cast<YKConfig::CAlarmDeviceUserData*>(CurrentPage());
    }
    // The page shown again for another login name.
    static void ShowAs(YKConfig::CAlarmDeviceUserData* page, const char* login) {
        // Only the name in the hub changes; the session with the panel stays the same. The page
        // works out the login's level, own record and visible rows again when it is shown.
        page->Context().Hub()->SetUserName(login);
        page->ShowWnd();
    }
    static YKConfig::Ui_DlgUserData& Ui(YKConfig::CAlarmDeviceUserData* page) { return *page->Form(); }
    // Lists the first column from top to bottom, so a comparison checks the order of the rows as
    // well as their content.
    static std::vector<std::string> Names(YKConfig::CAlarmDeviceUserData* page) {
        std::vector<std::string> names;
        YKConfig::CTableView* table = Ui(page).m_pTableviewUser;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            names.push_back(table->GetText(row, 0).toStdString());
        }
        return names;
    }
    // Makes the first row with this name current, which is what Delete and Edit act on. A missing
    // name is a non-fatal failure: the test goes on with whichever row was current before.
    static void SelectRow(YKConfig::CAlarmDeviceUserData* page, const char* name) {
        YKConfig::CTableView* table = Ui(page).m_pTableviewUser;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            if (table->GetText(row, 0) == QLatin1String(name)) {
                table->setCurrentIndex(table->model()->index(row, 0));
                return;
            }
        }
        ADD_FAILURE() << "no row " << name;
    }
    // The next dialog is the network user dialog; `fill` works it and
    // returns how it ended.
    void AnswerUserDialog(std::function<int(CRemoteUserNetAlarm&)> fill) {
        // The function is copied into the answer, but what it captured by reference is not, so the
        // caller's locals must outlive the click. A dialog of another class is noted as an event
        // and answered with 0, so a later check on the events exposes it.
        m_dialogAnswer = [this, fill](QDialog& dialog) {
            auto* users = dynamic_cast<CRemoteUserNetAlarm*>(&dialog);
            if (users == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            ++m_userDialogs;
            return fill(*users);
        };
    }
    // Fills both password fields alike, so a refusal after this call does not come from a mismatch
    // between them.
    static void Type(CRemoteUserNetAlarm& dialog, const char* name, const char* password) {
        dialog.Form()->m_pUserName->setText(QString::fromLatin1(name));
        dialog.Form()->m_pPassword->setText(QString::fromLatin1(password));
        dialog.Form()->m_pVerifyPassword->setText(QString::fromLatin1(password));
    }
    // The result of a dialog stays 0 until it is accepted, so 0 here means that OK was refused and
    // the dialog is still open for another try.
    static int Ok(CRemoteUserNetAlarm& dialog) {
        dialog.Form()->m_pBtnConfig->click();
        return dialog.result();
    }
    // The boxes' titles too, for the boxes the fixture notes by their text.
    std::unique_ptr<YKConfig::CModalSeam::ScopedHooks> NoteTitles() {
        // The hooks last as long as the returned pointer, so the caller keeps it in a scope just
        // around the click.
        return std::make_unique<YKConfig::CModalSeam::ScopedHooks>(
            [this](YKConfig::CModalSeam::Kind, const QString& title, const QString& text,
                   QMessageBox::StandardButtons) {
                m_events.push_back((title + QStringLiteral(": ") + text).toStdString());
                return QMessageBox::Ok;
            },
            [this](QDialog& dialog) {
                // Only the title is taken here. The dialog is then handed on to the fixture, so
                // queued answers and noted texts keep working as without these hooks.
                if (auto* box = dynamic_cast<YKConfig::CWarnDlg*>(&dialog)) {
                    m_titles.push_back(box->GetTitle().toStdString());
                }
                return AnswerDialog(dialog);
            });
    }
    // Counts only dialogs of the network user class, which proves that a button really opened one
    // and that the checks inside the answer ran.
    int m_userDialogs = 0;
    std::vector<std::string> m_titles;
};

TEST_F(AlarmDeviceUserPageTest, AdminAddsAGuestWithArmAndThePanelHoldsIt) {
    // Starts before the page opens, so lines logged while the stored users are read are searched
    // for passwords too.
    kelotest::LogCapture log;
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // The login type is 2 for the name "admin", 1 for another administrator and 0 for a guest.
    EXPECT_EQ(2, page->LoginType());
    EXPECT_EQ((std::vector<std::string>{"admin", "guard"}), Names(page));
    YKConfig::CTableView* table = Ui(page).m_pTableviewUser;
    EXPECT_EQ(" IP Address", table->model()->headerData(2, Qt::Horizontal).toString().toStdString());
    EXPECT_EQ(" Physical Address", table->model()->headerData(3, Qt::Horizontal).toString().toStdString());
    EXPECT_EQ("Guest", table->GetText(1, 1).toStdString());
    EXPECT_EQ("198.51.100.50", table->GetText(1, 2).toStdString());
    EXPECT_EQ("02:4b:53:00:01:02", table->GetText(1, 3).toStdString());
    EXPECT_EQ("00:00:00:00:00:00", table->GetText(0, 3).toStdString());
    EXPECT_TRUE(Ui(page).m_pBtnAdd->isEnabled());
    EXPECT_FALSE(Ui(page).m_pBtnDelete->isEnabled()) << "the first row is \"admin\"";
    // From here on the log holds only what Add causes, which is what the password search below
    // goes through.
    simctl::ClearCallLog();

    bool finishedOnEscape = false;
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        const auto* form = dialog.Form();
        EXPECT_EQ("0.0.0.0", form->m_pIPAddress->text().toStdString());
        EXPECT_EQ(2, form->m_pUserComboBox->count()) << "\"admin\" may add administrators";
        EXPECT_EQ(QLineEdit::Password, form->m_pPassword->echoMode());
        // Rights are looked up by number: 101 is reboot, 103 getConfig, 116 preview and 117
        // record, while the panel's own rights are negative, with -1 for arm, -2 for disarm and -3
        // for bypass.
        const QModelIndex reboot = dialog.GetIndexByRightType(101);
        const QModelIndex getConfig = dialog.GetIndexByRightType(103);
        // ASSERT cannot be used in a lambda that returns int, so the indexes are checked by hand
        // and 0 ends the dialog as rejected.
        if (!reboot.isValid() || !getConfig.isValid()) {
            ADD_FAILURE() << "the guest list has reboot and getConfig";
            return 0;
        }
        EXPECT_EQ(Qt::Unchecked, reboot.data(Qt::CheckStateRole).toInt());
        EXPECT_FALSE(reboot.flags() & Qt::ItemIsUserCheckable) << "a guest's reboot is fixed";
        EXPECT_EQ(Qt::Checked, getConfig.data(Qt::CheckStateRole).toInt());
        EXPECT_FALSE(getConfig.flags() & Qt::ItemIsUserCheckable);
        EXPECT_TRUE(form->m_pRightTreeView->isHidden()) << "no analog channels";
        Type(dialog, "night", "N1ght-Desk");
        form->m_pLeftTreeView->SetCheckState(dialog.GetIndexByRightType(-1), true);
        // Return will finish the dialog as well and set the flag, so the flag has to be checked
        // between the two key presses.
        QObject::connect(&dialog, &QDialog::finished, [&finishedOnEscape](int) { finishedOnEscape = true; });
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(finishedOnEscape) << "Escape leaves the dialog open";
        QTest::keyClick(&dialog, Qt::Key_Return);
        return dialog.result();
    });
    Ui(page).m_pBtnAdd->click();
    EXPECT_EQ(1, m_userDialogs);
    EXPECT_EQ((std::vector<std::string>{"admin", "guard", "night"}), Names(page));
    // Records 1 and 2 are taken, so the new user gets the first free number, 3, which is entry 2
    // of the page's zero-based list.
    const std::vector<uint8_t> three = NetUser(3);
    ASSERT_EQ(440u, three.size());
    EXPECT_EQ("night", Text(three, 4));
    EXPECT_EQ("N1ght-Desk", Text(three, 36));
    EXPECT_EQ("0.0.0.0", Text(three, 52));
    EXPECT_EQ(0, three[202]) << "a guest";
    EXPECT_EQ(1, three[203]) << "arm";
    EXPECT_EQ(0, three[204]) << "disarm left unchecked";
    EXPECT_EQ(1, three[209]) << "getConfig is granted to a new user";
    EXPECT_EQ(0, three[207]) << "reboot";
    EXPECT_TRUE(page->Users()[2].inUse);
    // The typed password must not show up in the detail of any logged device call, not even the
    // one that writes the user.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("N1ght-Desk")) << call.function;
    }
    EXPECT_EQ(std::string::npos, log.Text().find("N1ght-Desk"));
    EXPECT_EQ(std::string::npos, log.Text().find("Guard2468"));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmDeviceUserPageTest, FourAnalogChannelsGiveAGuestPreviewOnTheSecondCamera) {
    // The demo panel has no analog channels, so the camera tree would stay hidden. This answer
    // gives it four, and the next one adds preview to the rights offered.
    simctl::SetAbilityAnswer(kDemoPanelId, kBasicAbilityType,
                             "<BasicCapability version=\"2.0\"><HardwareCapability><AlarmInPortNum>8</AlarmInPortNum>"
                             "<AlarmOutPortNum>4</AlarmOutPortNum><AnalogChannelNum>4</AnalogChannelNum>"
                             "</HardwareCapability><SoftwareCapability></SoftwareCapability></BasicCapability>");
    simctl::SetAbilityAnswer(kDemoPanelId, kUserAbilityType,
                             "<UserAbility version=\"2.0\"><AlarmhostPermission><netUserNo min=\"1\" max=\"16\"/>"
                             "<OperaterPermissionType opt=\"arm,preview\"/></AlarmhostPermission></UserAbility>");
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        const auto* form = dialog.Form();
        EXPECT_FALSE(form->m_pRightTreeView->isHidden());
        EXPECT_EQ(4, form->m_pRightTreeView->GetRowCount());
        EXPECT_EQ("Camera 02", form->m_pRightTreeView->GetText(1, 0).toStdString());
        Type(dialog, "lobby", "L0bby-Cam");
        // The camera tree shows the cameras of the current right, so preview has to be made
        // current before a camera is checked.
        form->m_pLeftTreeView->setCurrentIndex(dialog.GetIndexByRightType(116));
        EXPECT_EQ(116, dialog.CurrentChannelRight());
        form->m_pRightTreeView->SetCheckState(1, 0, true);
        return Ok(dialog);
    });
    Ui(page).m_pBtnAdd->click();
    const std::vector<uint8_t> three = NetUser(3);
    ASSERT_EQ(440u, three.size());
    // Cameras are stored as bits, camera n in bit n-1: camera 2 alone gives 0x02. The bytes for
    // preview start at 238.
    EXPECT_EQ(0x02, three[238]) << "camera 2 only";
    EXPECT_EQ(0, three[239]);
    EXPECT_EQ(0, three[203]) << "arm left unchecked";
}

TEST_F(AlarmDeviceUserPageTest, TheDialogsChecksAndARefusedWriteKeepItOpen) {
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // One dialog goes through three refusals in turn: a name already in use, an incomplete
    // physical address, and a write the panel rejects. Each leaves the result at 0, and the next
    // step corrects the former mistake.
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        Type(dialog, "guard", "Pw1");
        EXPECT_EQ(0, Ok(dialog));
        EXPECT_EQ("This user name already exist.", YKConfig::CToolTip::text().toStdString());
        Type(dialog, "night", "Pw1");
        dialog.Form()->m_pMAC->setText("02:4b:53");
        EXPECT_EQ(0, Ok(dialog));
        EXPECT_EQ("MAC address is not correct.", YKConfig::CToolTip::text().toStdString());
        // A valid address again, so the only thing left to stop the dialog is the panel's refusal
        // armed on the next line. The last argument limits that fault to user number 3, the one
        // being added.
        dialog.Form()->m_pMAC->setText("00:00:00:00:00:00");
        simctl::FailNextCall("NET_DVR_SetAlarmDeviceUser", 3, 1, simctl::kAnyCall, 3);
        EXPECT_EQ(0, Ok(dialog));
        // Taking the events also empties the list. The first two refusals were shown as tips and
        // are not in it, so exactly one message, the failed write, is expected.
        const std::vector<std::string> events = TakeEvents();
        EXPECT_EQ(1u, events.size());
        if (!events.empty()) {
            EXPECT_EQ(0u, events[0].find("Error: Save Basic info failed.")) << events[0];
            EXPECT_GT(events[0].size(), std::strlen("Error: Save Basic info failed.") + 4) << "and the SDK's text";
        }
        return dialog.result();
    });
    Ui(page).m_pBtnAdd->click();
    EXPECT_EQ((std::vector<std::string>{"admin", "guard"}), Names(page)) << "a rejected dialog changes nothing";
    EXPECT_FALSE(page->Users()[2].inUse);
    // Byte 4 is the first letter of the name; zero there means that the record is still empty on
    // the panel.
    EXPECT_EQ(0, NetUser(3)[4]);
}

TEST_F(AlarmDeviceUserPageTest, DeleteWritesTheEmptyRecordOnlyOnceThePanelTookIt) {
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    SelectRow(page, "guard");
    ASSERT_TRUE(Ui(page).m_pBtnDelete->isEnabled());
    // No answer is queued, so the question counts as declined. The deletes further down queue a 1
    // to confirm it.
    Ui(page).m_pBtnDelete->click();
    EXPECT_EQ((std::vector<std::string>{"? Are you sure you want to delete this user ?"}), TakeEvents());
    EXPECT_EQ("guard", Text(NetUser(2), 4)) << "declined: nothing written";

    // A refused delete leaves the row and its number in use.
    simctl::FailNextCall("NET_DVR_SetAlarmDeviceUser", 3, 1, simctl::kAnyCall, 2);
    m_answers.push_back(1);
    {
        // The inner scope ends the title hooks right after the click; the later delete runs with
        // the fixture's own hooks again.
        const auto titles = NoteTitles();
        Ui(page).m_pBtnDelete->click();
    }
    std::vector<std::string> events = TakeEvents();
    // Two boxes are expected in order: the question, then the failure report. Their titles are
    // compared separately below.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("? Save failedError code is ")) << "the text follows directly: " << events[1];
    EXPECT_EQ((std::vector<std::string>{"Delete User", "Information"}), m_titles);
    EXPECT_EQ((std::vector<std::string>{"admin", "guard"}), Names(page));
    EXPECT_TRUE(page->Users()[1].inUse);
    EXPECT_EQ("guard", YKConfig::AlarmHostUserRules::NameOf(page->Users()[1].struUser).toStdString());
    // The index counts from zero: 2 stands for user number 3. Once the guard is really deleted,
    // the same call gives 1, so number 2 is offered again.
    EXPECT_EQ(2, page->GetFreeUserIndex()) << "Add never offers the guard's number";

    m_answers.push_back(1);
    SelectRow(page, "guard");
    Ui(page).m_pBtnDelete->click();
    EXPECT_EQ(1u, TakeEvents().size());
    EXPECT_EQ((std::vector<std::string>{"admin"}), Names(page));
    // A delete overwrites the record instead of removing it. Comparing all 440 bytes shows that
    // nothing of the guard remains, neither the password nor the physical address nor a granted
    // right.
    std::vector<uint8_t> expected(440, 0);
    expected[0] = 440 & 0xFF;
    expected[1] = 440 >> 8;
    std::memcpy(expected.data() + 52, "0.0.0.0", 7);
    EXPECT_EQ(expected, NetUser(2)) << "size, no address, the old level 0, the rest zero";
    EXPECT_EQ(1, page->GetFreeUserIndex());
}

TEST_F(AlarmDeviceUserPageTest, WhatEachLoginSeesAndMayDelete) {
    // Both records must be on the panel before the page opens and reads them. With the two the
    // demo panel has, the list covers a guest, "admin" and two further administrators.
    HoldNetUser(3, "night", 1);
    HoldNetUser(4, "boss", 1);
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);

    // A guest: the own row only, Edit opens the own record whatever is current.
    ShowAs(page, "guard");
    // The guard is record 2, hence index 1. The table then has a single row, so a row number no
    // longer matches a record index and Edit must go by the own index.
    EXPECT_EQ(1, page->OwnIndex());
    EXPECT_EQ(0, page->LoginType());
    EXPECT_EQ((std::vector<std::string>{"guard"}), Names(page));
    EXPECT_FALSE(Ui(page).m_pBtnAdd->isEnabled());
    EXPECT_FALSE(Ui(page).m_pBtnDelete->isEnabled());
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        const auto* form = dialog.Form();
        EXPECT_EQ("guard", form->m_pUserName->text().toStdString());
        EXPECT_FALSE(form->m_pUserComboBox->isEnabled());
        EXPECT_FALSE(form->m_pUserName->isEnabled());
        EXPECT_FALSE(form->m_pIPAddress->isEnabled());
        EXPECT_EQ("02:4b:53:00:01:02", form->m_pMAC->text().toStdString());
        // The rights tree reflects the stored record: the guard may disarm but not bypass.
        EXPECT_EQ(Qt::Checked, dialog.GetIndexByRightType(-2).data(Qt::CheckStateRole).toInt()) << "stored disarm";
        EXPECT_EQ(Qt::Unchecked, dialog.GetIndexByRightType(-3).data(Qt::CheckStateRole).toInt()) << "no bypass";
        return 0;
    });
    Ui(page).m_pBtnModify->click();
    EXPECT_EQ(1, m_userDialogs);

    // An administrator other than "admin".
    ShowAs(page, "night");
    EXPECT_EQ(1, page->LoginType());
    EXPECT_EQ((std::vector<std::string>{"admin", "guard", "night", "boss"}), Names(page));
    // Delete is greyed out for the record named "admin" and for the login's own row. For another
    // administrator the button stays enabled, and the refusal comes as a message on the click
    // instead.
    SelectRow(page, "admin");
    EXPECT_FALSE(Ui(page).m_pBtnDelete->isEnabled());
    SelectRow(page, "night");
    EXPECT_FALSE(Ui(page).m_pBtnDelete->isEnabled());
    SelectRow(page, "boss");
    ASSERT_TRUE(Ui(page).m_pBtnDelete->isEnabled());
    Ui(page).m_pBtnDelete->click();
    // The refusal is the only event, so the question whether to delete was never asked.
    EXPECT_EQ((std::vector<std::string>{"? Can not delete admin."}), TakeEvents());
    // The row "boss" is still current, so this is one administrator looking at another: type,
    // name, address and rights are locked, and the password stays open.
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        const auto* form = dialog.Form();
        EXPECT_FALSE(form->m_pUserComboBox->isEnabled());
        EXPECT_FALSE(form->m_pUserName->isEnabled());
        EXPECT_FALSE(form->m_pMAC->isEnabled());
        EXPECT_TRUE(form->m_pPassword->isEnabled()) << "only the password changes";
        const QModelIndex arm = dialog.GetIndexByRightType(-1);
        EXPECT_TRUE(arm.isValid());
        EXPECT_FALSE(arm.flags() & Qt::ItemIsUserCheckable);
        return 0;
    });
    Ui(page).m_pBtnModify->click();
}

TEST_F(AlarmDeviceUserPageTest, AdminDeletesOtherAdministratorsButNeverTheFirstRecord) {
    // Replaces the first record, so no stored user is called "admin" any more. This separates what
    // depends on the login name from what depends on the record's position.
    HoldNetUser(1, "root", 1);
    HoldNetUser(4, "boss", 1);
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(2, page->LoginType()) << "the login \"admin\" whatever record it has";
    SelectRow(page, "root");
    // The button greys out by the name "admin", so it is enabled for "root". A click on a disabled
    // button would do nothing; the message shows that the first record is protected by its
    // position.
    Ui(page).m_pBtnDelete->click();
    EXPECT_EQ((std::vector<std::string>{"? Can not delete administrator."}), TakeEvents());
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        // The first record gets a type of its own, with data 2, as the only choice, so it cannot
        // be turned into a guest or a plain administrator.
        EXPECT_EQ(1, dialog.Form()->m_pUserComboBox->count()) << "the super administrator's dialog";
        EXPECT_EQ(2, dialog.Form()->m_pUserComboBox->currentData().toInt());
        const QModelIndex arm = dialog.GetIndexByRightType(-1);
        EXPECT_FALSE(arm.flags() & Qt::ItemIsUserCheckable) << "read-only for \"admin\" too";
        return 0;
    });
    Ui(page).m_pBtnModify->click();
    SelectRow(page, "boss");
    m_answers.push_back(1);
    Ui(page).m_pBtnDelete->click();
    EXPECT_EQ((std::vector<std::string>{"? Are you sure you want to delete this user ?"}), TakeEvents());
    // The name is gone, but the level byte keeps the 1 it had: a deleted administrator leaves a
    // record of level 1, just as the deleted guard left level 0.
    EXPECT_EQ(0, NetUser(4)[4]);
    EXPECT_EQ(1, NetUser(4)[202]) << "the old level stays";
}

TEST_F(AlarmDeviceUserPageTest, ReadsEveryNumberAndCountsRefusalsForLackOfRightsInUse) {
    for (int number = 3; number <= 4; ++number) {
        HoldNetUser(number, number == 3 ? "u3" : "u4", 0);
    }
    // Opens the window without visiting the page, so that the faults can be armed between login
    // and the first read of the users.
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    simctl::ClearCallLog();
    // The last argument picks the user number. Numbers 5 and 6 fail with codes 2 and 13, the two
    // taken as lack of rights; number 7 fails with code 7, which is not.
    simctl::FailNextCall("NET_DVR_GetAlarmDeviceUser", 2, 1, simctl::kAnyCall, 5);
    simctl::FailNextCall("NET_DVR_GetAlarmDeviceUser", 13, 1, simctl::kAnyCall, 6);
    simctl::FailNextCall("NET_DVR_GetAlarmDeviceUser", 7, 1, simctl::kAnyCall, 7);
    Visit(6, 0);
    auto* page = dynamic_cast<YKConfig::CAlarmDeviceUserData*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    std::vector<std::string> numbers;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_GetAlarmDeviceUser") {
            // The detail begins with the channel, as in "channel=5", followed by a space; cutting
            // there keeps just the user number.
            numbers.push_back(call.detail.substr(0, call.detail.find(' ')));
        }
    }
    ASSERT_EQ(16u, numbers.size());
    EXPECT_EQ("channel=1", numbers.front());
    EXPECT_EQ("channel=16", numbers.back());
    ASSERT_EQ(16u, page->Users().size());
    EXPECT_TRUE(page->Users()[4].inUse);
    EXPECT_TRUE(page->Users()[5].inUse);
    EXPECT_FALSE(page->Users()[6].inUse) << "another failure leaves a free record";
    // Index 6 is number 7. Numbers 5 and 6 may hold users that this login cannot read, and
    // offering them to Add could overwrite those.
    EXPECT_EQ(6, page->GetFreeUserIndex()) << "numbers 5 and 6 are never offered";
    EXPECT_EQ((std::vector<std::string>{"admin", "guard", "u3", "u4"}), Names(page));
    EXPECT_TRUE(TakeEvents().empty()) << "a failed user read is no message";
}

// Each user number is a read on the window's thread: a range the panel's
// user record cannot hold is read only as far as it holds, and the window
// names the overstated range once.
TEST_F(AlarmDeviceUserPageTest, AUserRangeBeyondThePanelsRecordIsReadOnlyAsFarAsItHolds) {
    // Each case gives the range in the capability, the number of reads expected, the last number
    // read and how often the range is reported. A range of exactly 32 is still fine. From 0 the 32
    // reads end at 31, from 1 at 32.
    const struct {
        const char* range;
        size_t reads;
        const char* last;
        size_t told;
    } cases[] = {
        {"min=\"1\" max=\"16\"", 16, "channel=16", 0},
        {"min=\"1\" max=\"32\"", 32, "channel=32", 0},
        {"min=\"1\" max=\"4294967295\"", 32, "channel=32", 1},
        {"min=\"0\" max=\"4294967295\"", 32, "channel=31", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        // A fresh world: the window reads the capability as it logs in.
        TearDown();
        SetUp();
        simctl::SetAbilityAnswer(kDemoPanelId, kUserAbilityType,
                                 std::string("<UserAbility version=\"2.0\"><AlarmhostPermission><netUserNo ") +
                                     c.range + "/></AlarmhostPermission></UserAbility>");
        ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
        simctl::ClearCallLog();
        Visit(6, 0);
        auto* page = dynamic_cast<YKConfig::CAlarmDeviceUserData*>(CurrentPage());
        ASSERT_NE(nullptr, page);
        std::vector<std::string> numbers;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_GetAlarmDeviceUser") {
                numbers.push_back(call.detail.substr(0, call.detail.find(' ')));
            }
        }
        ASSERT_EQ(c.reads, numbers.size());
        EXPECT_EQ(c.last, numbers.back());
        EXPECT_EQ(c.reads, page->Users().size());
        const std::vector<std::string> events = TakeEvents();
        // Counts only messages that name this capability entry, so other messages from the window
        // do not disturb the result.
        EXPECT_EQ(c.told, static_cast<size_t>(std::count_if(events.begin(), events.end(), [](const std::string& e) {
                      return e.find("AlarmhostPermission/netUserNo") != std::string::npos;
                  })));
    }
}

TEST_F(AlarmDeviceUserPageTest, AnUnreadableUserCapabilityReadsNoUsersAndHidesTheKeypad) {
    // Set before the window opens, so the login already finds the capability unreadable. Without a
    // range of numbers there is nothing to read, and Add has no number to offer.
    simctl::SetAbilityError(kDemoPanelId, kUserAbilityType, 23);
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    simctl::ClearCallLog();
    Visit(6, 0);
    auto* page = dynamic_cast<YKConfig::CAlarmDeviceUserData*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetAlarmDeviceUser"));
    EXPECT_TRUE(Names(page).empty());
    EXPECT_FALSE(Ui(page).m_pBtnAdd->isEnabled());
    EXPECT_FALSE(Ui(page).m_pBtnDelete->isEnabled());
    EXPECT_TRUE(Ui(page).m_pLblKBUser->isHidden());
    EXPECT_TRUE(Ui(page).m_pBtnConfig->isHidden());
    EXPECT_FALSE(Ui(page).m_pTableviewUser->isHidden());
}

TEST_F(AlarmDeviceUserPageTest, APanelWithoutKeypadUsersShowsTheTableAndButtonsOnly) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // The removal needs the exact text of the element. If the capability file were worded
    // differently, nothing would be removed and the checks for hidden fields below would fail.
    text.remove(QStringLiteral("<operatorUserNo min=\"1\" max=\"16\"/>"));
    text.remove(QStringLiteral("<installerNo min=\"1\" max=\"1\"/>"));
    AddPanelCopy("panel-users", "192.0.2.153",
                 {{QStringLiteral("abilities"), PanelAbilities([&text](QJsonObject& ability) {
                       if (IsAbility(ability, 17, "AlarmHostAbility")) {
                           // The ability entry names a fixture file by default; that key is
                           // dropped so the edited text given next takes its place.
                           ability.remove(QStringLiteral("fixture"));
                           ability[QStringLiteral("text")] = text;
                       }
                   })}});
    YKConfig::CAlarmDeviceUserData* page = OpenPage("192.0.2.153");
    ASSERT_NE(nullptr, page);
    // With no keypad part to set apart, the heading of the network users goes as well; only the
    // table and its buttons remain.
    EXPECT_TRUE(Ui(page).m_pLblNetUser->isHidden());
    EXPECT_TRUE(Ui(page).m_pLblKBUser->isHidden());
    EXPECT_TRUE(Ui(page).m_pEdtPWD->isHidden());
    EXPECT_FALSE(Ui(page).m_pBtnAdd->isHidden());
    EXPECT_FALSE(Ui(page).m_pBtnModify->isHidden());
    EXPECT_FALSE(Ui(page).m_pTableviewUser->isHidden());
    EXPECT_EQ((std::vector<std::string>{"admin", "guard"}), Names(page));
}

TEST_F(AlarmDeviceUserPageTest, KeypadUsersShowAndApplyTheirNamePasswordAndPermission) {
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto& ui = Ui(page);
    EXPECT_FALSE(ui.m_pLblKBUser->isHidden());
    EXPECT_EQ("Operator1", ui.m_pEdtUserName->text().toStdString());
    EXPECT_EQ(QLineEdit::Password, ui.m_pEdtPWD->echoMode());
    // The item data carries the permission value that is stored, not the position in the list.
    // Operator 1 has 3 and operator 2 has 6.
    EXPECT_EQ(3, ui.m_pCboUserRight->currentData().toInt());

    // Type 1 is the installer. There is only one and it has no permission to choose, so the number
    // and permission boxes disappear and the name alone shows the switch.
    ui.m_pCboUserType->setCurrentIndex(1);
    EXPECT_TRUE(ui.m_pCboUserIndex->isHidden());
    EXPECT_TRUE(ui.m_pCboUserRight->isHidden());
    EXPECT_EQ("installer", ui.m_pEdtUserName->text().toStdString());
    ui.m_pCboUserType->setCurrentIndex(0);

    ui.m_pCboUserIndex->setCurrentIndex(1);
    EXPECT_EQ("Operator2", ui.m_pEdtUserName->text().toStdString());
    EXPECT_EQ(6, ui.m_pCboUserRight->currentData().toInt());
    simctl::ClearCallLog();
    // Three characters are too short, and four, as in "7788" below, are accepted. The page must
    // stop this itself, before a call goes out, and say so in a tip.
    ui.m_pEdtPWD->setText("123");
    ui.m_pBtnConfig->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetOperateUser")) << "a password outside its length";
    EXPECT_FALSE(YKConfig::CToolTip::text().isEmpty());

    ui.m_pEdtUserName->setText("Night desk");
    ui.m_pEdtPWD->setText("7788");
    ui.m_pCboUserRight->setCurrentIndex(ui.m_pCboUserRight->findData(12));
    ui.m_pBtnConfig->click();
    EXPECT_TRUE(TakeEvents().empty());
    // A second login reads the operator back from the panel, so the check does not depend on what
    // the page still holds. Box index 1 is operator number 2.
    const int second = LoginTo(kDemoPanel);
    ASSERT_GE(second, 0);
    NET_DVR_OPERATE_USER op{};
    ASSERT_TRUE(NET_DVR_GetOperateUser(second, 2, &op));
    EXPECT_EQ("Night desk", std::string(reinterpret_cast<const char*>(op.sUserName)));
    EXPECT_EQ("7788", std::string(reinterpret_cast<const char*>(op.sPassword)));
    EXPECT_EQ(12, op.byPermission);
    NET_DVR_Logout_V30(second);

    // Applied again as it stands, nothing goes out; an edit refused by the
    // panel is told.
    simctl::ClearCallLog();
    ui.m_pBtnConfig->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetOperateUser")) << "an untouched Apply";
    simctl::FailNextCall("NET_DVR_SetOperateUser", 3);
    // The password must really change. An untouched Apply sends nothing, as just shown, and the
    // armed refusal would never be met.
    ui.m_pEdtPWD->setText("7789");
    ui.m_pBtnConfig->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save Keyboard User failed.")) << events[0];
}

// On an ISO-8859-1 panel a Cyrillic keypad user would be stored as "?":
// the name is refused at its field, and a Latin-1 one goes out in the
// panel's bytes and comes back as typed.
TEST_F(AlarmDeviceUserPageTest, AKeypadUserNameThePanelsCodePageCannotHoldIsRefusedAtTheName) {
    // Must exist before the page opens and until the test ends, since each name read or written in
    // between depends on the panel's code page.
    const ykremwindow::Latin1DeviceProvider latin1;
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto& ui = Ui(page);
    // The whole record is kept for comparison, so a partial write of the password alone would be
    // noticed too.
    std::vector<uint8_t> before;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kKeypadBlock, 1, &before));
    ui.m_pEdtUserName->setText(QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"));
    ui.m_pEdtPWD->setText("7788");
    // A tip from an earlier step could otherwise pass for the one this Apply has to raise.
    YKConfig::CToolTip::HideTipImmediately();
    simctl::ClearCallLog();
    ui.m_pBtnConfig->click();
    EXPECT_TRUE(YKConfig::CToolTip::isVisible());
    EXPECT_EQ("The user name contains characters the device cannot store.", YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetOperateUser"));
    std::vector<uint8_t> after;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kKeypadBlock, 1, &after));
    EXPECT_EQ(before, after);

    ui.m_pEdtUserName->setText(QString::fromUtf8("J\xc3\xbcrgen"));
    ui.m_pBtnConfig->click();
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kKeypadBlock, 1, &after));
    // The second letter is two bytes in UTF-8, C3 BC, and one byte, FC, in Latin-1. Finding the
    // single byte proves that the name was converted on its way out.
    EXPECT_EQ("J\xfcrgen", Text(after, 4));
    // Selecting another operator and coming back reads the record again, so the name compared next
    // comes from the panel and not from the typed text.
    ui.m_pCboUserIndex->setCurrentIndex(1);
    ui.m_pCboUserIndex->setCurrentIndex(0);
    EXPECT_EQ(QString::fromUtf8("J\xc3\xbcrgen"), ui.m_pEdtUserName->text());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmDeviceUserPageTest, AStoredPermissionNoEntryCarriesSelectsNothingAndStaysStored) {
    // Changes the permission byte of a stored operator and leaves the rest of its record alone. It
    // has to run before the page opens, as operator 1 is shown at once.
    const auto hold = [](int number, uint8_t permission) {
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kKeypadBlock, number, &block));
        block[52] = permission;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, kKeypadBlock, number, block));
    };
    hold(1, 13);
    hold(3, 0);
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto& ui = Ui(page);
    const struct {
        int index;
        int number;
        uint8_t stored;
    } cases[] = {{2, 3, 0}, {0, 1, 13}};
    for (const auto& c : cases) {
        // Passing through operator 4 first leaves permission 12 selected. If the next operator's
        // unknown value were ignored, that 12 would remain in the box and be written to the wrong
        // operator.
        ui.m_pCboUserIndex->setCurrentIndex(3);
        ASSERT_EQ(12, ui.m_pCboUserRight->currentData().toInt()) << "operator 4";
        ui.m_pCboUserIndex->setCurrentIndex(c.index);
        EXPECT_EQ(-1, ui.m_pCboUserRight->currentIndex()) << "not operator 4's permission";
        // Something has to differ for Apply to write at all. The write then carries the new name,
        // while the permission must come from the stored record, since the box has no selection.
        ui.m_pEdtUserName->setText("Renamed");
        ui.m_pBtnConfig->click();
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kKeypadBlock, c.number, &block));
        EXPECT_EQ("Renamed", Text(block, 4)) << c.number;
        EXPECT_EQ(c.stored, block[52]) << c.number;
    }
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmDeviceUserPageTest, ARightsRowsCheckReachesEveryCameraAndEachRightKeepsItsOwn) {
    simctl::SetAbilityAnswer(kDemoPanelId, kBasicAbilityType,
                             "<BasicCapability version=\"2.0\"><HardwareCapability><AlarmInPortNum>8</AlarmInPortNum>"
                             "<AlarmOutPortNum>4</AlarmOutPortNum><AnalogChannelNum>4</AnalogChannelNum>"
                             "</HardwareCapability><SoftwareCapability></SoftwareCapability></BasicCapability>");
    simctl::SetAbilityAnswer(
        kDemoPanelId, kUserAbilityType,
        "<UserAbility version=\"2.0\"><AlarmhostPermission><netUserNo min=\"1\" max=\"16\"/>"
        "<OperaterPermissionType opt=\"arm,preview,record\"/></AlarmhostPermission></UserAbility>");
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        YKConfig::CTreeView* rights = dialog.Form()->m_pLeftTreeView;
        YKConfig::CTreeView* cameras = dialog.Form()->m_pRightTreeView;
        Type(dialog, "yard", "Y4rd-Cams");
        rights->setCurrentIndex(dialog.GetIndexByRightType(116));
        // Checks camera 1 for preview only. Each right has its own set of cameras, and this one
        // has to survive the switch to record and back.
        cameras->SetCheckState(0, 0, true);
        // Leaving preview keeps its cameras; record shows its own, none yet.
        rights->setCurrentIndex(dialog.GetIndexByRightType(117));
        EXPECT_EQ(0, cameras->GetCheckState(0, 0));
        // Checking the right's own row checks its cameras as well, all four here, without touching
        // those of preview.
        rights->SetCheckState(dialog.GetIndexByRightType(117), true);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(Qt::Checked, cameras->GetCheckState(row, 0)) << "camera " << row + 1;
        }
        rights->setCurrentIndex(dialog.GetIndexByRightType(116));
        EXPECT_EQ(Qt::Checked, cameras->GetCheckState(0, 0));
        EXPECT_EQ(0, cameras->GetCheckState(1, 0));
        // Changed last, with preview still current: OK has to collect the cameras on show too, not
        // just those put aside when another right was selected.
        cameras->SetCheckState(2, 0, true);
        return Ok(dialog);
    });
    Ui(page).m_pBtnAdd->click();
    const std::vector<uint8_t> three = NetUser(3);
    ASSERT_EQ(440u, three.size());
    // Cameras 1 and 3 are bits 0 and 2, so 0x01 plus 0x04 gives 0x05. Record has its own mask from
    // byte 246, where four cameras give 0x0F.
    EXPECT_EQ(0x05, three[238]) << "preview on cameras 1 and 3, stored on OK";
    EXPECT_EQ(0x0F, three[246]) << "record on every camera";
}

TEST_F(AlarmDeviceUserPageTest, AnEditedUserKeepsItsGetConfigAndAChangedTypeGrantsIt) {
    // The stored record has zeros for its rights, so getConfig is not granted. Adding a user would
    // grant it by default; editing one must not.
    HoldNetUser(3, "night", 0);
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    SelectRow(page, "night");
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        EXPECT_EQ(2, dialog.Form()->m_pUserComboBox->count());
        EXPECT_EQ("Pw123456", dialog.Form()->m_pPassword->text().toStdString());
        const QModelIndex getConfig = dialog.GetIndexByRightType(103);
        EXPECT_EQ(Qt::Unchecked, getConfig.data(Qt::CheckStateRole).toInt()) << "as stored";
        return Ok(dialog);
    });
    Ui(page).m_pBtnModify->click();
    EXPECT_EQ(0, NetUser(3)[209]);
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        // Index 1 turns the guest into an administrator. The change of type sets the default
        // rights of the new type, and getConfig is checked although it was not stored.
        dialog.Form()->m_pUserComboBox->setCurrentIndex(1);
        EXPECT_EQ(Qt::Checked, dialog.GetIndexByRightType(103).data(Qt::CheckStateRole).toInt());
        return Ok(dialog);
    });
    Ui(page).m_pBtnModify->click();
    EXPECT_EQ(1, NetUser(3)[209]) << "granted with the new type";
    EXPECT_EQ(1, NetUser(3)[202]) << "an administrator now";
    YKConfig::CTableView* table = Ui(page).m_pTableviewUser;
    EXPECT_EQ("Administrator", table->GetText(2, 1).toStdString()) << "the row follows the saved record";
}

TEST_F(AlarmDeviceUserPageTest, TheDialogWithoutTheUserCapabilitySavesTheUserWithoutRights) {
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Armed after the page has opened, so the page has its users and Add is enabled; only the
    // dialog's own request for the capability fails.
    simctl::FailAbility(kDemoPanelId, kUserAbilityType, 23);
    AnswerUserDialog([&](CRemoteUserNetAlarm& dialog) -> int {
        EXPECT_EQ(0, dialog.Form()->m_pLeftTreeView->GetRowCount()) << "no rights to list";
        Type(dialog, "kiosk", "K10sk-Pw");
        dialog.Form()->m_pIPAddress->setText("198.51.100.9");
        dialog.Form()->m_pMAC->setText("02:4b:53:00:01:09");
        dialog.Form()->m_pUserComboBox->setCurrentIndex(1);
        return Ok(dialog);
    });
    Ui(page).m_pBtnAdd->click();
    const std::vector<uint8_t> three = NetUser(3);
    ASSERT_EQ(440u, three.size());
    EXPECT_EQ("kiosk", Text(three, 4));
    EXPECT_EQ("K10sk-Pw", Text(three, 36));
    EXPECT_EQ("198.51.100.9", Text(three, 52));
    // The physical address is stored as six raw bytes, 196 to 201, right before the level, and not
    // as text.
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x4b, 0x53, 0x00, 0x01, 0x09}),
              std::vector<uint8_t>(three.begin() + 196, three.begin() + 202));
    EXPECT_EQ(1, three[202]) << "an administrator";
    // The rights take the 19 bytes from 203 to 221, with arm at 203, disarm at 204, reboot at 207
    // and getConfig at 209. Even getConfig, which a new user otherwise gets, stays off when there
    // is no list of rights.
    EXPECT_EQ(std::vector<uint8_t>(19, 0), std::vector<uint8_t>(three.begin() + 203, three.begin() + 222))
        << "no right granted";
}

TEST_F(AlarmDeviceUserPageTest, AKeypadUserWhoseReadFailedIsNamedAndNeverWritten) {
    YKConfig::CAlarmDeviceUserData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto& ui = Ui(page);
    ASSERT_EQ("Operator1", ui.m_pEdtUserName->text().toStdString());
    // Only the read of operator 2 fails. The box then stands on operator 2 while the fields still
    // show operator 1, which is the state in which Apply must not write.
    simctl::FailNextCall("NET_DVR_GetOperateUser", 7, 1, simctl::kAnyCall, 2);
    ui.m_pCboUserIndex->setCurrentIndex(1);
    EXPECT_EQ("Operator1", ui.m_pEdtUserName->text().toStdString()) << "the fields stay as they were";
    simctl::ClearCallLog();
    ui.m_pBtnConfig->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetOperateUser")) << "operator 1's fields never reach operator 2";
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kKeypadBlock, 2, &block));
    EXPECT_EQ("Operator2", Text(block, 4));
    const std::vector<std::string> events = TakeEvents();
    // The list covers the switch and the Apply together, so the blocked Apply adds no second
    // message.
    ASSERT_EQ(1u, events.size()) << "the failed read is named once";
    EXPECT_NE(std::string::npos, events[0].find("Get Keyboard User failed.")) << events[0];
}

}  // namespace
