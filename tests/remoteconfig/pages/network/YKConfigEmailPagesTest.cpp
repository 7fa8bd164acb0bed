// The e-mail page of the device configuration window and its account
// dialog, used as an operator uses them on the simulated demo recorder. The
// mail test runs on the held clock: its busy dialog is answered through the
// modal seam by stepping the clock until the test ends, or by its Cancel.
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "DeviceConfigClasses.h"
#include "MarkedRecord.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "network/CEmailSettings.h"
#include "network/CEmailUserSettings.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimTransferControl.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace emailpages {

using YKConfig::CEmailSettings;
using YKConfig::CEmailUserSettings;
using YKConfig::CModalSeam;
using YKConfig::CTableView;
using YKConfig::CTimerFactory;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

const int kEventGroup = 2;
const int kEmailItem = 4;
// Besides being the read command, this code names the stored block for DeviceBlock and
// WriteDeviceConfig. The write command below is used to count saves and to make them fail.
const uint32_t kEmailGet = 1012;
const uint32_t kEmailSet = 1013;

NET_DVR_EMAILCFG_V30 RecordOf(const std::vector<uint8_t>& block) {
    NET_DVR_EMAILCFG_V30 record{};
    // A block of the wrong size is reported but does not stop the test, so the copy is bounded by
    // the shorter of the two sizes and whatever is missing stays zero.
    EXPECT_EQ(sizeof(record), block.size());
    std::memcpy(&record, block.data(), std::min(sizeof(record), block.size()));
    return record;
}

// The length is limited to the field's width, so a text that fills its field without a terminator
// is read whole and no further.
template <size_t N>
std::string Text(const BYTE (&field)[N]) {
    return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), N));
}

size_t StartCalls() { return CallsOf("NET_DVR_StartEmailTest"); }

// A key sent alone: the refusal's tool tip is read before window activation
// events of the offscreen platform take it down again.
void KeyOnly(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers the key before it returns and does not run the event loop, so the tool
    // tip is still up when the caller reads it.
    QCoreApplication::sendEvent(target, &press);
}

// The account dialog on its own, as the page runs it.
class EmailAccountDialogTest : public ::testing::Test {
protected:
    // The tool tip is shared by the whole program; a tip left standing could be read by the next
    // test as its own.
    void TearDown() override { CToolTip::HideTipImmediately(); }

    static void Fill(CEmailUserSettings& dialog, const QString& name, const QString& address) {
        Field(&dialog, "m_plineEdit_UserName")->setText(name);
        Field(&dialog, "m_plineEdit_Address")->setText(address);
    }
};

TEST_F(EmailAccountDialogTest, ShowsThePairAndSavesOnlyWhatPasses) {
    CEmailUserSettings dialog(nullptr);
    std::memcpy(dialog.m_struUser.sName, "Guard", 5);
    const std::string address(36, 'g');
    // 36 letters and the 12 characters of "@example.net" fill the 48 bytes exactly. The temporary
    // string lives until the end of the statement, so its data is still valid during the copy.
    std::memcpy(dialog.m_struUser.sAddress, (address + "@example.net").data(), 48);  // no terminator
    dialog.ShowUserInfo();
    EXPECT_EQ(QStringLiteral("Guard"), Field(&dialog, "m_plineEdit_UserName")->text());
    EXPECT_EQ(QString::fromStdString(address + "@example.net"), Field(&dialog, "m_plineEdit_Address")->text());
    EXPECT_EQ(QStringLiteral("Save"), YKConfig::ConfirmButtonOf(&dialog)->text());

    // A refused save must leave the dialog's pair byte for byte as it was given, because the page
    // takes its result from there.
    const NET_DVR_EMAIL_PARTY given = dialog.m_struUser;
    // Each row fails one check: a name of two spaces counts as empty, then a missing address, then
    // an address with an underscore in its domain. The three rows also go through the three ways
    // to save: the button, Return and Enter.
    const struct {
        const char* name;
        const char* address;
        const char* tip;
        // The edit that receives the key; a row that clicks the button does not use it.
        const char* focus;
        int key;  // 0: the Save button
    } refused[] = {
        {"  ", "a@b.c", "User Name cannot be empty.", "m_plineEdit_UserName", 0},
        {"Guard", "", "Address cannot be empty.", "m_plineEdit_Address", Qt::Key_Return},
        {"Guard", "guard@example_net.org", "Address is illegal.", "m_plineEdit_Address", Qt::Key_Enter},
    };
    dialog.show();
    for (const auto& r : refused) {
        SCOPED_TRACE(r.tip);
        Fill(dialog, QString::fromLatin1(r.name), QString::fromLatin1(r.address));
        // Return and Enter run the checks, as Save does.
        if (r.key == 0) {
            YKConfig::ConfirmButtonOf(&dialog)->click();
        } else {
            KeyOnly(Field(&dialog, r.focus), r.key);
        }
        EXPECT_EQ(QString::fromLatin1(r.tip), CToolTip::text());
        EXPECT_TRUE(dialog.isVisible());
        // The loop goes on with the same dialog, so this also proves that an earlier refusal did
        // not leave half of a pair behind.
        EXPECT_TRUE(kelotest::ChangedBytes(given, dialog.m_struUser).empty());
    }
    Press(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape does not close the dialog";

    // The name is longer than its field and the address has spaces around it: 40 characters are
    // cut to 32, and the address is stored trimmed.
    Fill(dialog, QString(40, QLatin1Char('n')), QStringLiteral(" night@example.net "));
    Press(Field(&dialog, "m_plineEdit_Address"), Qt::Key_Enter);
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_FALSE(dialog.isVisible());
    // The name now fills all of its 32 bytes and has no terminator, so the string is built with an
    // explicit length.
    EXPECT_EQ(std::string(32, 'n'), std::string(reinterpret_cast<const char*>(dialog.m_struUser.sName), 32));
    EXPECT_EQ("night@example.net", Text(dialog.m_struUser.sAddress));
}

TEST_F(EmailAccountDialogTest, CancelAndCloseLeaveThePair) {
    // Both buttons have to reject the dialog. A fresh dialog is built for each, since the first
    // one is already closed with a result.
    for (const char* button : {"m_pCancelBtn", "m_pCloseBtn"}) {
        SCOPED_TRACE(button);
        CEmailUserSettings dialog(nullptr);
        dialog.m_struUser = kelotest::Marked<NET_DVR_EMAIL_PARTY>();
        const NET_DVR_EMAIL_PARTY given = dialog.m_struUser;
        dialog.ShowUserInfo();
        dialog.show();
        // The edits differ from the given pair, so if either button saved, the byte comparison at
        // the end would show it.
        Fill(dialog, QStringLiteral("Other"), QStringLiteral("other@example.net"));
        auto* press = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(nullptr, press);
        ASSERT_FALSE(press->isHidden());
        press->click();
        // Lets events queued by the click run before the result and the visibility are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(QDialog::Rejected, dialog.result());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(kelotest::ChangedBytes(given, dialog.m_struUser).empty());
    }
}

// At the program's font "Email Address:" and the field beside it, fixed
// wide enough for an address, need more than the designed 280 px: the
// dialog widens to them.
TEST_F(EmailAccountDialogTest, TheCaptionsReadWholeAtTheProgramsFont) {
    // The font belongs to the whole application. It is put back at the end, after the inner block
    // has destroyed the dialog, so later tests measure with the font they expect.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    {
        CEmailUserSettings dialog(nullptr);
        Fill(dialog, QStringLiteral("Site Manager"), QStringLiteral("manager@example.net"));
        dialog.show();
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        const QWidget* address = Field(&dialog, "m_plineEdit_Address");
        // Equal limits mean a fixed width, and the next check shows that the layout really grants
        // it. A field squeezed below that width would hide part of the address without any caption
        // being cut.
        EXPECT_EQ(address->maximumWidth(), address->minimumWidth());
        EXPECT_EQ(address->maximumWidth(), address->width());
    }
    QApplication::setFont(before);
}

// A page whose mail test can never get its poll timer.
class CEmailSettingsWithoutTimer : public CEmailSettings {
public:
    using CEmailSettings::CEmailSettings;

protected:
    // Returning no timer makes the page fail after the device has already started the mail test,
    // the one point where it has to stop a running test without having shown its busy dialog.
    YKConfig::CWidgetTimer* CreateTestTimer() override { return nullptr; }
};

// Opens the page on the simulated recorder and answers the dialogs that it runs. A modal dialog
// goes to Answer, which notes it in m_events and then operates it the way the members below ask
// for; a test sets these members before the click and afterwards compares TakeEvents with the
// dialogs it expects, in order.
class EmailPageTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        // Asked before the window is torn down, so a mail test that ended only together with the
        // window would still be reported.
        EXPECT_EQ(0, simctl::OpenEmailTests()) << "a mail test was left running";
        CToolTip::HideTipImmediately();
        DeviceConfigWindowFixture::TearDown();
    }

    // Needs an open window and selects the e-mail item in it. It is separate from OpenPage so that
    // a test can change the simulated device after the window has opened but before the page reads
    // its record.
    CEmailSettings* Page() {
        Visit(kEmailItem, kEventGroup);
        auto* page = m_window->HostedPage<CEmailSettings>(EHostedPage::Email);
        EXPECT_NE(nullptr, page);
        EXPECT_EQ(page, CurrentPage());
        return page;
    }
    CEmailSettings* OpenPage() {
        // Open and Page may both yield null, so callers assert on the result before they use it.
        if (Open() == nullptr) {
            return nullptr;
        }
        return Page();
    }

    static CTableView* Table(CEmailSettings* page) { return Field<CTableView>(page, "m_ptreeView_Address"); }
    static QPushButton* Apply(CEmailSettings* page) { return YKConfig::ConfirmButtonOf(page); }
    static QPushButton* Test(CEmailSettings* page) { return Field<QPushButton>(page, "m_pTestBtn"); }
    static void SelectRow(CEmailSettings* page, int row) {
        CTableView* table = Table(page);
        // Making a cell current does not emit clicked in Qt, so the signal is sent by hand, as a
        // mouse click on the row would do.
        table->setCurrentIndex(table->model()->index(row, 1));
        emit table->clicked(table->currentIndex());
    }
    static void SetPasswords(CEmailSettings* page, const char* password, const char* confirmation) {
        Field(page, "m_plineEdit_Password")->setText(QString::fromLatin1(password));
        Field(page, "m_plineEdit_ConfirmPassword")->setText(QString::fromLatin1(confirmation));
    }

    // The account dialog gets m_account's texts and Save, or its Cancel
    // when they are empty; the busy dialog of the mail test gets the held
    // clock stepped a second at a time until the test ends, or its Cancel
    // after m_cancelAfter seconds.
    int Answer(QDialog& dialog) {
        // The texts are noted before they are overwritten, so the event tells what the dialog
        // showed when it opened, not what was typed.
        if (auto* account = dynamic_cast<CEmailUserSettings*>(&dialog)) {
            m_events.push_back("account " + account->windowTitle().toStdString() + ": " +
                               Field(account, "m_plineEdit_UserName")->text().toStdString() + " <" +
                               Field(account, "m_plineEdit_Address")->text().toStdString() + ">");
            // An empty name means Cancel. That is also the default, so a test that does not set
            // m_account leaves the rows unchanged.
            if (m_account.first.isEmpty()) {
                account->reject();
                return account->result();
            }
            Field(account, "m_plineEdit_UserName")->setText(m_account.first);
            Field(account, "m_plineEdit_Address")->setText(m_account.second);
            // Runs the same checks as the Save button. When they refuse the texts the dialog is
            // not accepted, and the page sees a result other than Accepted, just as after Cancel.
            account->SlotSettings();
            return account->result();
        }
        if (dynamic_cast<YKConfig::ChaseDialog*>(&dialog) != nullptr) {
            m_events.push_back("busy " + dialog.windowTitle().toStdString());
            // By the time the busy dialog runs, the device must already have started the one mail
            // test.
            EXPECT_EQ(1, simctl::OpenEmailTests());
            m_startBlock.clear();
            // The block has to be fetched while the test runs: once it is over the device holds
            // its old settings again, and ExpectTestUsedThePagesEdits could no longer see what the
            // test was run with.
            EXPECT_TRUE(simctl::LastEmailTestBlock(kDemoRecorderId, &m_startBlock));
            // The limit of 30 steps keeps a test that never ends from hanging the run; the
            // dialog's result is then returned unaccepted.
            for (int second = 0; second < 30 && dialog.result() != QDialog::Accepted; ++second) {
                // Looked at before the clock moves. With m_cancelAfter = 1 the first round
                // advances one second and the second round cancels; the default of -1 never
                // matches.
                if (second == m_cancelAfter) {
                    dialog.reject();
                    return dialog.result();
                }
                // The order matters: pending work of the simulator is finished first, then the
                // clock moves one second so that the poll timer comes due, and then the queued
                // events are handled, which may accept the dialog before the loop looks at its
                // result again.
                simctl::WaitIdle();
                CTimerFactory::AdvanceClock(1000);
                QCoreApplication::processEvents();
            }
            return dialog.result();
        }
        // Any other dialog is noted by its class and closed with 0, the value of
        // QDialog::Rejected. It then shows up as an extra entry in the comparison of events.
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return 0;
    }

    // Name and address for the account dialog; an empty name cancels it.
    std::pair<QString, QString> m_account;
    int m_cancelAfter = -1;
    // The settings that the device held when the last mail test started, as Answer fetched them.
    std::vector<uint8_t> m_startBlock;
};

TEST_F(EmailPageTest, ShowsTheRecordersMailAndAppliesTheOperatorsEdits) {
    // Read before the window opens, so that the comparisons below would also catch a write caused
    // by merely opening the page.
    const std::vector<uint8_t> before = DeviceBlock(kEmailGet);
    CEmailSettings* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("Email", Header());
    // Opening the page must not raise a dialog; a read error would appear here as an event.
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_Authentication")->isChecked());
    EXPECT_EQ(QStringLiteral("alarms"), Field(page, "m_plineEdit_UserName")->text());
    for (const char* name : {"m_plineEdit_Password", "m_plineEdit_ConfirmPassword"}) {
        EXPECT_EQ(QLineEdit::Password, Field(page, name)->echoMode()) << name;
        EXPECT_EQ(Qt::NoContextMenu, Field(page, name)->contextMenuPolicy()) << name;
    }
    EXPECT_EQ(QStringLiteral("smtp.example.net"), Field(page, "m_plineEdit_SMTP")->text());
    EXPECT_EQ(QStringLiteral("587"), Field(page, "m_plineEdit_Port")->text());
    EXPECT_FALSE(Field<QCheckBox>(page, "m_pcheckBox_SSL")->isChecked());
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_Attachment")->isChecked());
    auto* interval = Field<QComboBox>(page, "m_pcomboBox_Interval");
    EXPECT_EQ(QStringLiteral("3s"), interval->currentText());
    EXPECT_TRUE(interval->isEnabled());
    EXPECT_FALSE(Test(page)->isHidden());
    EXPECT_TRUE(Apply(page)->isEnabled());
    EXPECT_EQ(QStringLiteral("Apply"), Apply(page)->text());

    // The recorder takes three receivers: four rows.
    CTableView* table = Table(page);
    // The loop below reads four rows, so the test stops here if there are fewer.
    ASSERT_EQ(4, table->GetRowCount());
    const char* const rows[4][3] = {{"Sender", "Recorder", "recorder@example.net"},
                                    {"Receiver01", "Control Room", "control@example.net"},
                                    {"Receiver02", "Night Guard", "guard@example.net"},
                                    {"Receiver03", "", ""}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(QString::fromLatin1(rows[row][column]), table->GetText(row, column)) << row << "," << column;
        }
    }

    // The server and a receiver edited, then applied: the device holds both
    // and nothing else changed.
    Field(page, "m_plineEdit_SMTP")->setText(QStringLiteral(" mail.example.org "));
    // Row 0 is the sender and row n is receiver n - 1, so an edit in row 3 ends up in
    // struReceiver[2].
    SelectRow(page, 3);
    m_account = {QStringLiteral("Day Guard"), QStringLiteral("day@example.org")};
    Field<QPushButton>(page, "m_pModifyBtn")->click();
    EXPECT_EQ(QStringLiteral("Day Guard"), table->GetText(3, 1));
    EXPECT_EQ(QStringLiteral("day@example.org"), table->GetText(3, 2));
    // Receiver03 was empty, so the dialog opened with neither name nor address.
    EXPECT_EQ(std::vector<std::string>{"account Email Settings:  <>"}, TakeEvents());
    EXPECT_EQ(before, DeviceBlock(kEmailGet)) << "an account edit alone sends nothing";
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());
    EXPECT_EQ(1u, SetCalls(kEmailSet));
    const std::vector<uint8_t> after = DeviceBlock(kEmailGet);
    const NET_DVR_EMAILCFG_V30 saved = RecordOf(after);
    EXPECT_EQ("mail.example.org", Text(saved.sSmtpServer));
    EXPECT_EQ("Day Guard", Text(saved.struReceiver[2].sName));
    EXPECT_EQ("day@example.org", Text(saved.struReceiver[2].sAddress));
    for (size_t offset : Differences(before, after)) {
        const bool server = offset >= offsetof(NET_DVR_EMAILCFG_V30, sSmtpServer) && offset < 196;
        // A receiver takes 80 bytes, 32 for the name and 48 for the address, so the third one
        // starts 160 bytes into the array. A changed byte outside this range and the server field
        // means that the page rewrote something the operator did not edit.
        const bool third = offset >= offsetof(NET_DVR_EMAILCFG_V30, struReceiver) + 160 && offset < 436;
        EXPECT_TRUE(server || third) << "byte " << offset;
    }

    // Unchanged settings send nothing; Return saves as Apply does.
    simctl::ClearCallLog();
    // What the last Apply saved now counts as the unchanged state, so Return has nothing to send.
    // The SSL box is then changed to show that Enter does send once there is a difference.
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, SetCalls(kEmailSet));
    Field<QCheckBox>(page, "m_pcheckBox_SSL")->setChecked(true);
    Press(page, Qt::Key_Enter);
    EXPECT_EQ(1u, SetCalls(kEmailSet));
    EXPECT_EQ(1, RecordOf(DeviceBlock(kEmailGet)).byEnableSSL);
}

TEST_F(EmailPageTest, TheAccountTableEditsOnlyThePagesRecord) {
    CEmailSettings* page = OpenPage();
    ASSERT_NE(nullptr, page);
    CTableView* table = Table(page);
    auto* modify = Field<QPushButton>(page, "m_pModifyBtn");
    auto* clear = Field<QPushButton>(page, "m_pClearBtn");
    // Without a current cell Modify and Clear are off and do nothing.
    ASSERT_FALSE(table->currentIndex().isValid());
    EXPECT_FALSE(modify->isEnabled());
    EXPECT_FALSE(clear->isEnabled());
    // Called directly, past the disabled buttons, because the slots have to check for a current
    // cell themselves: a double click or a key can reach them without the button.
    page->ModifyAccount();
    page->CleanAccount();
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());
    EXPECT_EQ(QStringLiteral("Recorder"), table->GetText(0, 1));

    // A double click is Modify; a cancelled dialog leaves the row.
    SelectRow(page, 1);
    EXPECT_TRUE(modify->isEnabled());
    EXPECT_TRUE(clear->isEnabled());
    // m_account is still empty here, so Answer cancels the dialog. The event proves that it opened
    // with the pair of the selected row.
    emit table->doubleClicked(table->currentIndex());
    EXPECT_EQ(std::vector<std::string>{"account Email Settings: Control Room <control@example.net>"}, TakeEvents());
    EXPECT_EQ(QStringLiteral("Control Room"), table->GetText(1, 1));
    // A refused address keeps the dialog open: the row stays.
    m_account = {QStringLiteral("Ops"), QStringLiteral("ops@example-net.org")};
    // Answer presses Save on the refused address. The dialog stays unaccepted, so the page must
    // not take over the typed pair.
    modify->click();
    EXPECT_EQ(QStringLiteral("Address is illegal."), CToolTip::text());
    EXPECT_EQ(QStringLiteral("control@example.net"), table->GetText(1, 2));
    // Drops the event of the refused dialog, so that the check after Clear sees just what Clear
    // itself raises.
    TakeEvents();

    // Clear on the sender empties the page's pair only, until Apply.
    const std::vector<uint8_t> before = DeviceBlock(kEmailGet);
    SelectRow(page, 0);
    simctl::ClearCallLog();
    clear->click();
    EXPECT_TRUE(TakeEvents().empty()) << "no question is asked";
    EXPECT_EQ(QString(), table->GetText(0, 1));
    EXPECT_EQ(QString(), table->GetText(0, 2));
    EXPECT_EQ(QStringLiteral("Control Room"), table->GetText(1, 1));
    EXPECT_EQ(0u, SetCalls(kEmailSet));
    // Clear changes the page's copy alone; the device still has the sender until Apply is pressed.
    EXPECT_EQ(before, DeviceBlock(kEmailGet));
    Apply(page)->click();
    const std::vector<uint8_t> after = DeviceBlock(kEmailGet);
    for (size_t offset : Differences(before, after)) {
        // Only the sender's name and address may differ. The password, the server and the
        // receivers have to go back as they were read.
        EXPECT_TRUE(offset >= offsetof(NET_DVR_EMAILCFG_V30, struSender) && offset < 148) << "byte " << offset;
    }
    EXPECT_EQ("", Text(RecordOf(after).struSender.sAddress));
    EXPECT_EQ("control@example.net", Text(RecordOf(after).struReceiver[0].sAddress));
}

TEST_F(EmailPageTest, ApplyRefusesMismatchedPasswordsAndBadPortsAndReportsAFailedWrite) {
    CEmailSettings* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    // The second row has authentication off and still expects the mismatch: the passwords are
    // compared whether or not the server asks for a login. In the last two rows the passwords
    // match, so that the port is the only thing left to refuse, first empty and then below the
    // range.
    const struct {
        bool authentication;
        const char* password;
        const char* confirmation;
        const char* port;
        const char* tip;
        const char* focus;
    } refused[] = {
        {true, "Mail2024", "Mail2025", "587", "The password you typed do not match.", "m_plineEdit_ConfirmPassword"},
        {false, "Mail2024", "", "587", "The password you typed do not match.", "m_plineEdit_ConfirmPassword"},
        {true, "Mail2024", "Mail2024", "", "Range cannot be empty.", "m_plineEdit_Port"},
        {true, "Mail2024", "Mail2024", "0", "Port range is 1-65535.", "m_plineEdit_Port"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.tip);
        Field<QCheckBox>(page, "m_pcheckBox_Authentication")->setChecked(r.authentication);
        // The password edit is enabled and disabled with the check box, but the text can still be
        // set from code while it is off.
        EXPECT_EQ(r.authentication, Field(page, "m_plineEdit_Password")->isEnabled());
        SetPasswords(page, r.password, r.confirmation);
        Field(page, "m_plineEdit_Port")->setText(QString::fromLatin1(r.port));
        Apply(page)->click();
        EXPECT_EQ(QString::fromLatin1(r.tip), CToolTip::text());
        EXPECT_EQ(0u, SetCalls(kEmailSet));
    }
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());

    // Authentication off still sends what the edits hold.
    Field<QCheckBox>(page, "m_pcheckBox_Authentication")->setChecked(false);
    SetPasswords(page, "Other2024", "Other2024");
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("25"));
    // Only the next write of the e-mail record fails; the Apply after it reaches the device.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kEmailSet);
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: ", 0)) << events[0];
    // This is the recorder's own password: the refused attempts above sent nothing and the first
    // real write has just failed.
    EXPECT_EQ("Mail2024", Text(RecordOf(DeviceBlock(kEmailGet)).sPassword));
    // After a failed write the edits must still count as unsaved. If the page took them for saved,
    // this second Apply would find no difference and send nothing.
    Apply(page)->click();
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());
    const NET_DVR_EMAILCFG_V30 saved = RecordOf(DeviceBlock(kEmailGet));
    // Authentication is stored as off, yet the new password is stored with it, so switching it on
    // again later needs no retyping.
    EXPECT_EQ(0, saved.bySmtpServerVerify);
    EXPECT_EQ("Other2024", Text(saved.sPassword));
    EXPECT_EQ(25, saved.wSmtpPort);
}

// The SMTP server is checked as an address or host name, and must be there
// while the page has accounts to send from; a refused port key says why.
TEST_F(EmailPageTest, TheServerIsRefusedAtItsFieldAndARefusedPortKeyShowsTheRange) {
    CEmailSettings* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    // Server authentication on: the device would log in to the server.
    Field<QCheckBox>(page, "m_pcheckBox_Authentication")->setChecked(true);
    SetPasswords(page, "Mail2024", "Mail2024");
    QLineEdit* server = Field(page, "m_plineEdit_SMTP");
    // The first text is no valid address, and the second is missing although the page has accounts
    // to send from. Each gets its own message, and nothing is sent for either.
    const struct {
        const char* server;
        const char* tip;
    } refused[] = {
        {"999.1.1.1", "Address is illegal."},
        {"", "SMTP server cannot be empty."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.server);
        server->setText(QString::fromLatin1(r.server));
        // Takes down the tip of the previous round, so that the text read after Apply cannot be an
        // old one.
        CToolTip::HideTipImmediately();
        Apply(page)->click();
        EXPECT_EQ(QString::fromLatin1(r.tip), CToolTip::text());
        EXPECT_EQ(0u, SetCalls(kEmailSet));
    }
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());

    // A port past the top stands as typed and Apply refuses it, naming the
    // range; a key no value could follow is refused with the range.
    QLineEdit* port = Field(page, "m_plineEdit_Port");
    // A valid server has to be in place first; otherwise Apply would stop at the server and never
    // reach the port.
    server->setText(QStringLiteral("smtp.example.org"));
    port->setText(QStringLiteral("7000"));
    port->setCursorPosition(4);
    CToolTip::HideTipImmediately();
    // QLineEdit inserts the text carried by the event, not the key code, so the "0" has to be
    // given as text as well.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    QCoreApplication::sendEvent(port, &press);
    // 70000 is above 65535 but has five digits, so typing it is allowed and raises no tip; the
    // range is enforced by Apply.
    EXPECT_EQ(QStringLiteral("70000"), port->text());
    EXPECT_FALSE(CToolTip::isVisible());
    Apply(page)->click();
    EXPECT_EQ(0u, SetCalls(kEmailSet));
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(QStringLiteral("Port range is 1-65535."), CToolTip::text());
    port->setText(QStringLiteral("65535"));
    port->setCursorPosition(5);
    CToolTip::HideTipImmediately();
    // Another 0 would make 655350, six digits, which no port can have. The key is refused at once,
    // the text stays, and the tip has its own wording, different from the one Apply shows.
    QCoreApplication::sendEvent(port, &press);
    EXPECT_EQ(QStringLiteral("65535"), port->text());
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(QStringLiteral("SMTP port ranges from 1 to 65535."), CToolTip::text());
    // Back to a valid port, so that the last Apply goes through and the server name can be checked
    // on the device.
    port->setText(QStringLiteral("7000"));

    Apply(page)->click();
    EXPECT_EQ("smtp.example.org", Text(RecordOf(DeviceBlock(kEmailGet)).sSmtpServer));
}

TEST_F(EmailPageTest, AnInvalidIntervalIsKeptAndTheIntervalFollowsTheAttachment) {
    std::vector<uint8_t> block = DeviceBlock(kEmailGet);
    // The value is written to the device before the page opens, because the page takes the
    // interval from the record it reads on opening.
    block[offsetof(NET_DVR_EMAILCFG_V30, byMailInterval)] = 9;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kEmailGet, -1, block));
    CEmailSettings* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto* interval = Field<QComboBox>(page, "m_pcomboBox_Interval");
    EXPECT_EQ(-1, interval->currentIndex());
    // An edit elsewhere is needed to make Apply send the record at all; without a difference the
    // page would not write and the kept interval would prove nothing.
    Field(page, "m_plineEdit_SMTP")->setText(QStringLiteral("smtp2.example.net"));
    Apply(page)->click();
    // With no current item in the box the page must not write the index -1, which would turn into
    // 255 in the byte.
    EXPECT_EQ(9, RecordOf(DeviceBlock(kEmailGet)).byMailInterval) << "the device's own interval stays";
    Field<QCheckBox>(page, "m_pcheckBox_Attachment")->setChecked(false);
    EXPECT_FALSE(interval->isEnabled());
    // The box is disabled but its index can still be set from code and is saved: item 3 is stored
    // as 3 while the attachment is off.
    interval->setCurrentIndex(3);
    Apply(page)->click();
    EXPECT_EQ(3, RecordOf(DeviceBlock(kEmailGet)).byMailInterval);
    EXPECT_EQ(0, RecordOf(DeviceBlock(kEmailGet)).byAttachment);
}

TEST_F(EmailPageTest, TheRowsAndButtonsFollowTheDevicesAbilities) {
    // The table has one row for the sender and one per receiver: receiverNum 3 gives four rows.
    // Without an Email element the page falls back to two receivers and hides the test button.
    const struct {
        const char* email;  // the network application document's Email element
        int rows;
        bool test;
    } cases[] = {
        {"", 3, false},
        {"<Email><receiverNum>2</receiverNum><emailTest>true</emailTest></Email>", 3, true},
        {"<Email><receiverNum>3</receiverNum><emailTest>false</emailTest></Email>", 4, false},
    };
    std::vector<uint8_t> block = DeviceBlock(kEmailGet);
    // The third receiver starts 160 bytes into the array. It gets a name so that the cases with
    // three rows, which do not show it, can prove that saving does not erase it.
    std::memcpy(block.data() + offsetof(NET_DVR_EMAILCFG_V30, struReceiver) + 160, "Third", 5);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kEmailGet, -1, block));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        // The answer has to be set before the window opens, since the rows and buttons are laid
        // out from it; each round therefore opens the page anew.
        simctl::SetAbilityAnswer(kDemoRecorderId, 13,
                                 std::string("<NetAppAbility version=\"2.0\">") + c.email + "</NetAppAbility>");
        CEmailSettings* page = OpenPage();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(c.rows, Table(page)->GetRowCount());
        EXPECT_EQ(c.test, !Test(page)->isHidden());
        EXPECT_FALSE(Field<QWidget>(page, "m_pcomboBox_Interval")->isHidden());
        // The receiver the table does not show stays as the device has it.
        Field(page, "m_plineEdit_SMTP")->setText(QStringLiteral("rows.example.net"));
        Apply(page)->click();
        const NET_DVR_EMAILCFG_V30 saved = RecordOf(DeviceBlock(kEmailGet));
        EXPECT_EQ("Third", Text(saved.struReceiver[2].sName));
        EXPECT_EQ("rows.example.net", Text(saved.sSmtpServer));
        // Devices of type 200 always test and have no interval.
        page->m_iDeviceType = 200;
        // The type was changed on a page that is already open, so the page has to be shown again
        // before its buttons and the interval follow it.
        page->ShowEmailInfo();
        EXPECT_FALSE(Test(page)->isHidden());
        EXPECT_TRUE(Field<QWidget>(page, "m_pcomboBox_Interval")->isHidden());
        EXPECT_TRUE(Field<QWidget>(page, "label_5")->isHidden());
    }
}

TEST_F(EmailPageTest, AnUnreadRecordIsShownFailedOnceAndNeverWritten) {
    // The window opens first, so that the failure set next hits the page's own read.
    ASSERT_NE(nullptr, Open());
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kEmailGet);
    simctl::ClearCallLog();
    CEmailSettings* page = Page();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: ", 0)) << events[0];
    // Without a record that was really read, both Apply and Test stay disabled: writing now would
    // replace the device's settings with blanks.
    EXPECT_FALSE(Apply(page)->isEnabled());
    EXPECT_FALSE(Test(page)->isEnabled());
    // Neither a key nor the slots themselves send the never-read record.
    Press(page, Qt::Key_Return);
    // The slots are called directly because a disabled button does not protect them; each has to
    // refuse by itself, and without a further message.
    page->SlotSettings();
    page->TestEmail();
    EXPECT_EQ(0u, SetCalls(kEmailSet));
    EXPECT_EQ(0u, StartCalls());
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());
}

// The mail test: the device runs it with the page's settings and has its
// own settings back afterwards, whatever the test's end.
class EmailTestRunTest : public EmailPageTest {
protected:
    // Opens the page and gives it settings that differ from the device's. The order is fixed: the
    // held clock starts after the window has opened, and the device's block is kept before
    // anything is edited, as the state that each test has to bring back.
    CEmailSettings* Edited() {
        CEmailSettings* page = OpenPage();
        if (page == nullptr) {
            return nullptr;
        }
        // The mail test's poll and the device's script follow the held
        // clock; the window opened on real time, as its capability fetch
        // waits on it.
        simctl::SetTime(1700000000000);
        m_before = DeviceBlock(kEmailGet);
        Field(page, "m_plineEdit_SMTP")->setText(QStringLiteral("test.example.org"));
        Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2525"));
        // Cleared last, so the call counts in the tests cover the mail test alone and not the
        // opening of the page.
        simctl::ClearCallLog();
        return page;
    }
    void ExpectRestored() {
        EXPECT_EQ(m_before, DeviceBlock(kEmailGet)) << "the device has its settings back byte for byte";
    }
    void ExpectTestUsedThePagesEdits() {
        // Taken from the block that Answer fetched during the run, so this is valid only if the
        // busy dialog has appeared.
        const NET_DVR_EMAILCFG_V30 used = RecordOf(m_startBlock);
        EXPECT_EQ("test.example.org", Text(used.sSmtpServer));
        EXPECT_EQ(2525, used.wSmtpPort);
    }

    std::vector<uint8_t> m_before;
};

TEST_F(EmailTestRunTest, ATestThatReachesTheEndReportsSuccessAndRestores) {
    // State 0 means still running and 100 means finished. The device moves one step a second: the
    // first step is current at the start, the poll after one second reads the second step, and the
    // poll after two seconds reads 100. Hence two polls for three steps.
    ASSERT_TRUE(simctl::SetEmailTestScript(kDemoRecorderId, {{0, false}, {0, false}, {100, false}}));
    CEmailSettings* page = Edited();
    ASSERT_NE(nullptr, page);
    Test(page)->click();
    EXPECT_EQ((std::vector<std::string>{"busy Testing...", "Information: Test Email successful."}), TakeEvents());
    ExpectTestUsedThePagesEdits();
    ExpectRestored();
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopEmailTest"));
    EXPECT_EQ(2u, CallsOf("NET_DVR_GetEmailTestProgress")) << "the first poll comes a second after the start";
    // One write puts the page's edits on the device for the test, the other puts the old settings
    // back.
    EXPECT_EQ(2u, SetCalls(kEmailSet));
    // The page still shows the edits; a second test runs as well.
    EXPECT_EQ(QStringLiteral("test.example.org"), Field(page, "m_plineEdit_SMTP")->text());
    // The first run must leave nothing behind that blocks the next one, neither an open test on
    // the device nor a timer on the page.
    Test(page)->click();
    EXPECT_EQ((std::vector<std::string>{"busy Testing...", "Information: Test Email successful."}), TakeEvents());
    ExpectRestored();
}

TEST_F(EmailTestRunTest, FailedTestsReportTheDevicesReasonOrTheGenericText) {
    // A state other than 0 and 100 ends the test as failed. If the device gives a reason, the
    // operator gets it as an error; with reason 0 the generic information is shown. A progress
    // query that itself fails is reported as an error as well.
    const struct {
        const char* name;
        std::vector<simctl::EmailTestStep> script;
        bool generic;
    } cases[] = {
        {"another state without a reason", {{0, false, 0}, {3, false, 0}}, true},
        {"another state with a reason", {{0, false, 0}, {3, false, NET_DVR_NETWORK_ERRORDATA}}, false},
        {"failing query", {{0, false, 0}, {0, true, 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(simctl::SetEmailTestScript(kDemoRecorderId, c.script));
        CEmailSettings* page = Edited();
        ASSERT_NE(nullptr, page);
        Test(page)->click();
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(2u, events.size());
        EXPECT_EQ("busy Testing...", events[0]);
        if (c.generic) {
            EXPECT_EQ("Information: Email test failed! Please check the settings and network status.", events[1]);
        } else {
            EXPECT_EQ(0u, events[1].rfind("Error: ", 0)) << events[1];
            // The generic text must not be mixed into an error that already carries a reason.
            EXPECT_EQ(std::string::npos, events[1].find("Email test failed!")) << events[1];
        }
        ExpectTestUsedThePagesEdits();
        ExpectRestored();
        EXPECT_EQ(0, simctl::OpenEmailTests());
        // Edited opens the window again in the next round, and that needs the real clock; with the
        // held clock still in place the opening would wait for time that does not pass.
        simctl::UseRealTime();
    }
}

TEST_F(EmailTestRunTest, CancelStopsAndRestoresWithoutAMessage) {
    CEmailSettings* page = Edited();
    ASSERT_NE(nullptr, page);
    // One second of the mail test passes before Cancel is pressed, so the test is stopped while
    // running and not before its first poll could come due.
    m_cancelAfter = 1;
    Test(page)->click();
    // The busy dialog is the only event: the operator ended the test and is not told about a
    // result.
    EXPECT_EQ(std::vector<std::string>{"busy Testing..."}, TakeEvents());
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopEmailTest"));
    ExpectTestUsedThePagesEdits();
    ExpectRestored();
}

TEST_F(EmailTestRunTest, AFailedStartRestoresAndReports) {
    CEmailSettings* page = Edited();
    ASSERT_NE(nullptr, page);
    // The page's settings are already on the device when the start fails, so they have to be taken
    // back even though no test ever ran.
    simctl::FailNextCall("NET_DVR_StartEmailTest", NET_DVR_NETWORK_FAIL_CONNECT);
    Test(page)->click();
    const std::vector<std::string> events = TakeEvents();
    // A single event means that the busy dialog was never opened.
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: ", 0)) << events[0];
    EXPECT_EQ(2u, SetCalls(kEmailSet));
    ExpectRestored();
}

TEST_F(EmailTestRunTest, TheTestChecksThePortOnlyForRecorders) {
    CEmailSettings* page = Edited();
    ASSERT_NE(nullptr, page);
    // The check of the port depends on this flag, so the test first makes sure that the demo
    // recorder has it set.
    ASSERT_TRUE(page->m_bQR4712);
    Field(page, "m_plineEdit_Port")->setText(QString());
    Test(page)->click();
    EXPECT_EQ(QStringLiteral("Range cannot be empty."), CToolTip::text());
    EXPECT_EQ(0u, SetCalls(kEmailSet));
    EXPECT_EQ(0u, StartCalls());
    // The port is still empty here, yet the mismatch is reported: the passwords are checked before
    // the port.
    SetPasswords(page, "a", "b");
    Test(page)->click();
    EXPECT_EQ(QStringLiteral("The password you typed do not match."), CToolTip::text());
    EXPECT_EQ(0u, StartCalls());
    SetPasswords(page, "Mail2024", "Mail2024");
    // With the flag cleared the same empty port no longer stops the test and goes to the device as
    // 0.
    page->m_bQR4712 = false;
    Test(page)->click();
    EXPECT_EQ((std::vector<std::string>{"busy Testing...", "Information: Test Email successful."}), TakeEvents());
    EXPECT_EQ(0, RecordOf(m_startBlock).wSmtpPort);
    ExpectRestored();
}

TEST_F(EmailTestRunTest, AFailedRestoreIsReportedAfterTheTestsResult) {
    CEmailSettings* page = Edited();
    ASSERT_NE(nullptr, page);
    // The first write carries the page's settings and must succeed; the second is the one that
    // restores the device's own, and it fails.
    simctl::FailNthCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 2, kEmailSet);
    Test(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ("busy Testing...", events[0]);
    // The result of the mail test comes first and is not changed by the failed restore, which is
    // reported separately after it.
    EXPECT_EQ("Information: Test Email successful.", events[1]);
    EXPECT_EQ(0u, events[2].rfind("Error: ", 0)) << events[2];
    // The device kept the test's settings: the operator has been told.
    EXPECT_EQ("test.example.org", Text(RecordOf(DeviceBlock(kEmailGet)).sSmtpServer));
}

TEST_F(EmailTestRunTest, ATestWithoutItsPollTimerIsStoppedAndRestored) {
    // The factory is swapped before the window opens, because the page is built by it. The
    // replacement gets the same accessor as the page needs for its record and differs just in
    // having no timer.
    SwapFactory(EHostedPage::Email,
                [](YKConfig::CDevConfigUnify* hub, QWidget* parent) -> YKConfig::CBaseDlgWithBusiness* {
                    auto* accessor = dynamic_cast<YKConfig::EmailConfig*>(hub->GetDvrConfigByID(4));
                    return new CEmailSettingsWithoutTimer(accessor, parent);
                });
    CEmailSettings* page = Edited();
    ASSERT_NE(nullptr, page);
    Test(page)->click();
    const std::vector<std::string> events = TakeEvents();
    // The error is the only event: without a timer the busy dialog is not opened, since nothing
    // would ever poll the test and close it.
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: ", 0)) << events[0];
    EXPECT_EQ(1u, StartCalls());
    // The test was really started on the device, so it has to be stopped before the old settings
    // are put back.
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopEmailTest"));
    ExpectRestored();
}

}  // namespace emailpages
}  // namespace ykremwindow
