// The N+1 dialogs of the disk page on simulated recorders, opened from the
// page's "N+1 Config" button as an operator opens them: the partner list
// fetched every 50 ms of the held clock under its busy dialog, boxes and
// questions answered through the modal seam, and what reached the device
// read back from the simulated device.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "Zul.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimRaidControl.h"
#include "storage/CBackupConfigDlg.h"
#include "storage/CHDDConfigGeneral.h"
#include "storage/CNPlusOneCfgDlg.h"
#include "storage/CNPlusOneRules.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace ykremwindow {
namespace nplusone {

using YKConfig::CBackupConfigDlg;
using YKConfig::CHDDConfigGeneral;
using YKConfig::CNPlusOneCfgDlg;
using YKConfig::CTableView;
using YKConfig::CTimerFactory;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

// The settings come in get and set numbers. DeviceBlock reads the device's state by the get
// number, while SetCalls counts what was written by the set number.
const uint32_t kModeGet = 6168;
const uint32_t kModeSet = 6169;
const uint32_t kMaxNumGet = 6214;
const uint32_t kMaxNumSet = 6215;
const uint32_t kCallbackGet = 6218;
const uint32_t kCallbackSet = 6219;
// Adding and deleting go out through NET_DVR_RemoteControl, the listing through a session started
// with NET_DVR_StartRemoteConfig, so each is counted by a helper of its own.
const uint32_t kAdd = 6216;
const uint32_t kDelete = 6217;
const uint32_t kListing = 6222;

// The id names the simulated device in the simctl calls and the address is what the window is
// opened with. The two have to stay paired, or a test would look at one device and check another.
const char kStandbyId[] = "standby";
const char kStandbyAddress[] = "192.0.2.70";
const char kWorkingId[] = "working";
const char kWorkingAddress[] = "192.0.2.71";
const char kStoreId[] = "backupstore";
const char kStoreAddress[] = "192.0.2.72";

// One partner as the simulated device lists it. Kind 0 is a working machine and kind 1 a standby
// one. A work state of 0 is shown as "Normal" and 1 as "Exception"; a backup state of 1 is shown
// as "Backuping". The other fields are the same for all partners, so tests can expect their texts
// in any row.
QJsonObject Partner(const char* address, int kind, int work = 0, int backup = 0) {
    return QJsonObject{{QStringLiteral("address"), QLatin1String(address)},
                       {QStringLiteral("kind"), kind},
                       {QStringLiteral("work"), work},
                       {QStringLiteral("backup"), backup},
                       {QStringLiteral("link"), 1},
                       {QStringLiteral("progress"), 40},
                       {QStringLiteral("begin"), QStringLiteral("2026-12-28 22:00:00")},
                       {QStringLiteral("end"), QStringLiteral("2026-12-28 23:30:00")},
                       {QStringLiteral("serial"), QStringLiteral("KS-NR16-%1").arg(QLatin1String(address))},
                       {QStringLiteral("version"), 0x04010003},
                       {QStringLiteral("typeText"), QStringLiteral("NR-16IP")},
                       {QStringLiteral("port"), 8000}};
}

class NPlusOnePageTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // A fatal failure in the base's SetUp returns from that function alone, so it is asked for
        // here before recorders are added to a fixture that did not come up.
        if (HasFatalFailure()) {
            return;
        }
        // A standby recorder serving two working ones, and a working one
        // backed up by it.
        AddRecorder(kStandbyId, kStandbyAddress, 2201,
                    QJsonObject{{QStringLiteral("mode"), 1},
                                {QStringLiteral("partners"),
                                 QJsonArray{Partner("192.0.2.21", 0), Partner("192.0.2.22", 0, 1, 1)}}});
        AddRecorder(kWorkingId, kWorkingAddress, 2201,
                    QJsonObject{{QStringLiteral("mode"), 0},
                                {QStringLiteral("partners"), QJsonArray{Partner(kStandbyAddress, 1, 0, 1)}}});
        // From here on a dialog run through the modal seam is answered by Answer instead of
        // waiting for an operator.
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        DeviceConfigWindowFixture::TearDown();
        // The clock goes back to real time after the base has taken its fixture down. Left held,
        // it would stand still for the tests that follow.
        ZUL_Clock_UseReal();
    }

    // The recorder is a copy of the demo recorder with its own id, address, serial, type and N+1
    // state, so what is not named here is as the demo has it. Type 2201 leads the button to the
    // N+1 dialog and type 203 to the backup-machine dialog.
    static void AddRecorder(const char* id, const char* address, int type, const QJsonObject& nPlusOne) {
        AddDemoRecorderCopy({{QStringLiteral("id"), QLatin1String(id)},
                             {QStringLiteral("address"), QLatin1String(address)},
                             {QStringLiteral("serial"), QStringLiteral("KS-NR8-N1") + QLatin1String(id)},
                             {QStringLiteral("deviceType"), type},
                             {QStringLiteral("nPlusOne"), nPlusOne}});
    }

    // The disk page of the device's window on the held clock.
    CHDDConfigGeneral* OpenPage(const char* address) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        // The clock is held at the present time before the disk page is asked for, so the page
        // starts on a clock that the tests step.
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        EXPECT_EQ(TRUE, m_window->ChangePageToHDD_General());
        m_page = m_window->HostedPage<CHDDConfigGeneral>(EHostedPage::HDDGeneral);
        // Opening the window makes events and device calls of its own. Both records are emptied
        // here, so a test counts from its first click.
        TakeEvents();
        simctl::ClearCallLog();
        return m_page;
    }
    void PressNPlusOne() {
        QPushButton* button = Field<QPushButton>(m_page, "m_pNPlusOneBtn");
        ASSERT_NE(nullptr, button);
        // The click returns after the dialogs it opened were answered through the seam, so a test
        // can look at the results straight after this helper.
        button->click();
        QCoreApplication::processEvents();
    }

    // The busy dialog of a listing: the clock stepped 50 ms at a time until
    // the list ended, or Cancel after `m_cancelAfterTicks` ticks.
    int RunBusy(YKConfig::ChaseDialog& busy) {
        m_events.push_back("busy " + busy.windowTitle().toStdString());
        // 400 ticks of 50 ms are 20 seconds of held time. The bound lets a listing that never ends
        // fail its test instead of hanging it.
        for (int tick = 0; tick < 400 && busy.result() != QDialog::Accepted; ++tick) {
            // Compared before the clock moves: with 1, one tick runs in full and the next pass
            // cancels. The default -1 matches no tick.
            if (tick == m_cancelAfterTicks) {
                busy.reject();
                return busy.result();
            }
            // The simulated device is given time to settle before each step, so that the number of
            // ticks does not hang on thread timing.
            simctl::WaitIdle();
            CTimerFactory::AdvanceClock(50);
            QCoreApplication::processEvents();
            ++m_ticks;
        }
        return busy.result();
    }
    int Answer(QDialog& dialog) {
        // The busy dialog's parent tells the two listings apart: one whose parent is the window
        // belongs to the files page, any other to the N+1 dialogs. The number returned stands for
        // the dialog's result, and 0 is a cancel.
        if (auto* busy = dynamic_cast<YKConfig::ChaseDialog*>(&dialog)) {
            // The files page lists a standby machine's partners for its own
            // search at every refresh; that listing is not what is tried
            // here and is cancelled at once.
            if (busy->parentWidget() == m_window) {
                m_events.push_back("files list");
                return 0;
            }
            return RunBusy(*busy);
        }
        if (auto* nPlusOne = dynamic_cast<CNPlusOneCfgDlg*>(&dialog)) {
            m_events.push_back("dialog " + dialog.windowTitle().toStdString());
            m_nPlusOne = nPlusOne;
            // The test's handler runs here in place of the operator, while the page is still
            // inside its call to the dialog. Without a handler the dialog is cancelled.
            const int result = m_onNPlusOne ? m_onNPlusOne(*nPlusOne) : 0;
            m_nPlusOne = nullptr;
            return result;
        }
        if (auto* backup = dynamic_cast<CBackupConfigDlg*>(&dialog)) {
            m_events.push_back("backup dialog " + dialog.windowTitle().toStdString());
            return m_onBackup ? m_onBackup(*backup) : 0;
        }
        // A dialog no test expects is noted by its class name and cancelled, so it shows up in the
        // compared events.
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return 0;
    }

    static std::vector<std::string> Column(CTableView* table, int column) {
        std::vector<std::string> texts;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            texts.push_back(table->GetText(row, column).toStdString());
        }
        return texts;
    }
    static std::string Text(QWidget* dialog, const char* label) {
        return Field<QLabel>(dialog, label)->text().toStdString();
    }
    // The operation is found by the code stored with the entry, not by its place, because the list
    // differs by role. Code 0 adds a working machine, 1 adds a standby one, 2 deletes one and 3
    // deletes all. A code the list does not have gives index -1 and leaves nothing selected.
    static void Choose(QWidget* dialog, int operation) {
        auto* combo = Field<QComboBox>(dialog, "m_pComboBoxType");
        combo->setCurrentIndex(combo->findData(operation));
    }
    // The click returns after the boxes and the new listing it leads to, so the table can be read
    // right after.
    static void Confirm(QWidget* dialog) {
        QPushButton* confirm = YKConfig::ConfirmButtonOf(dialog);
        ASSERT_NE(nullptr, confirm);
        confirm->click();
        QCoreApplication::processEvents();
    }
    // The bytes last sent to the device with this command. If none were sent the check fails but
    // the test goes on with an empty block, so the size has to be looked at before an index is
    // used.
    static std::vector<uint8_t> LastBlock(const char* device, uint32_t command) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::LastRemoteControl(device, command, &block)) << command;
        return block;
    }
    static size_t RemoteControls(uint32_t command) {
        size_t count = 0;
        // The space behind the number keeps a shorter command from matching a longer one:
        // "command=621 " is not found in "command=6216 ".
        const std::string wanted = "command=" + std::to_string(command) + " ";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_RemoteControl" && call.detail.find(wanted) != std::string::npos;
        }
        return count;
    }
    // Each listing starts a session of its own, so the starts tell how often the partners were
    // fetched, the files page's listing included.
    size_t Listings() const {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_StartRemoteConfig" &&
                     call.detail.find("command=" + std::to_string(kListing)) != std::string::npos;
        }
        return count;
    }

    CHDDConfigGeneral* m_page = nullptr;
    CNPlusOneCfgDlg* m_nPlusOne = nullptr;
    // Both handlers have to be set before the button is pressed. They stay set, so pressing again
    // in the same test runs the same handler.
    std::function<int(CNPlusOneCfgDlg&)> m_onNPlusOne;
    std::function<int(CBackupConfigDlg&)> m_onBackup;
    int m_cancelAfterTicks = -1;
    // Adds up over all busy dialogs of a test until the test sets it back to 0.
    int m_ticks = 0;
};

TEST_F(NPlusOnePageTest, StandbyModeListsTheWorkingMachinesAndManagesThem) {
    ASSERT_NE(nullptr, OpenPage(kStandbyAddress));
    // Created after the page is open, so it counts the refreshes that the dialog causes and none
    // from the opening.
    QSignalSpy refreshed(m_page, &CHDDConfigGeneral::SignalNPORefresh);
    std::vector<std::vector<std::string>> addresses;
    // The handler returns an int, so its checks are EXPECT ones: the ASSERT macros return without
    // a value and would not compile here.
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        CTableView* table = Field<CTableView>(&dialog, "m_pTreeView");
        EXPECT_FALSE(table->isHidden());
        EXPECT_TRUE(Field<QRadioButton>(&dialog, "m_pRadioButtonStandby")->isChecked());
        EXPECT_TRUE(Field<QLabel>(&dialog, "m_pLabelBackupIP")->isHidden());
        EXPECT_TRUE(Field<QLineEdit>(&dialog, "m_pLineEditPwd")->isHidden()) << "work mode only";
        EXPECT_TRUE(Field<QCheckBox>(&dialog, "m_pCheckBoxBackup")->isHidden()) << "work mode only";
        EXPECT_EQ((std::vector<std::string>{"1", "2"}), Column(table, 0));
        EXPECT_EQ("Link succeed", table->GetText(0, 2).toStdString());
        EXPECT_EQ("Exception", table->GetText(1, 3).toStdString());
        EXPECT_EQ("Backuping", table->GetText(1, 4).toStdString());
        EXPECT_EQ("40", table->GetText(0, 5).toStdString());
        // The version 0x04010003 is read in parts: the top byte gives 4, the next one 1 and the
        // low half 3.
        EXPECT_EQ("V4.1.3", table->GetText(0, 9).toStdString());
        EXPECT_EQ("NR-16IP", table->GetText(0, 10).toStdString());
        for (int column = 0; column < 11; ++column) {
            EXPECT_FALSE(table->isColumnHidden(column)) << "the demo capability has every item: " << column;
        }
        addresses.push_back(Column(table, 1));

        // Adding a working machine, then deleting one: the list as the
        // device has it after each.
        Choose(&dialog, 0);
        // The spaces around the address must not travel: the table and the sent block below both
        // have it without them.
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QStringLiteral(" 192.0.2.60 "));
        Confirm(&dialog);
        addresses.push_back(Column(table, 1));
        EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), Column(table, 0));
        Choose(&dialog, 2);
        // The first row is the one deleted, so the two that remain have to move up and be numbered
        // 1 and 2 again.
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QStringLiteral("192.0.2.21"));
        Confirm(&dialog);
        addresses.push_back(Column(table, 1));
        EXPECT_EQ((std::vector<std::string>{"1", "2"}), Column(table, 0)) << "no row left empty";
        // The dialog is left by cancel. The add and the delete have reached the device by then, so
        // there is nothing left for a confirmation to send.
        return 0;
    };
    PressNPlusOne();
    EXPECT_EQ(
        (std::vector<std::vector<std::string>>{
            {"192.0.2.21", "192.0.2.22"}, {"192.0.2.21", "192.0.2.22", "192.0.2.60"}, {"192.0.2.22", "192.0.2.60"}}),
        addresses);
    const std::vector<uint8_t> added = LastBlock(kStandbyId, kAdd);
    // The size is settled first, because the checks below index the block up to byte 165.
    ASSERT_EQ(424u, added.size());
    EXPECT_EQ("192.0.2.60", std::string(reinterpret_cast<const char*>(&added[4])));
    // Byte 164 tells which kind of machine is added, 1 for a working one and 0 for a standby one.
    // Byte 165 is 1 unless "Disbackup" is ticked.
    EXPECT_EQ(1, added[164]) << "a working machine";
    EXPECT_EQ(1, added[165]);
    const std::vector<uint8_t> deleted = LastBlock(kStandbyId, kDelete);
    EXPECT_EQ("192.0.2.21", std::string(reinterpret_cast<const char*>(&deleted[4])));
    // In a delete block byte 148 is the "delete all" mark, 0 for a single address; in an add block
    // the password begins at that same offset.
    EXPECT_EQ(0, deleted[148]);
    EXPECT_EQ(1, deleted[166]);
    EXPECT_EQ((std::vector<std::string>{"busy Searching...", "dialog N+1 Config", "Information: Operating completed!",
                                        "busy Searching...", "Information: Operating completed!", "busy Searching...",
                                        "files list"}),
              TakeEvents());
    EXPECT_EQ(4u, Listings()) << "three of the dialog, the files page's after it";
    // Adding and deleting partners must leave the recorder's mode alone.
    EXPECT_EQ(0u, SetCalls(kModeSet));
    EXPECT_EQ(1, refreshed.count()) << "a cancelled dialog refreshes the window too";
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
}

TEST_F(NPlusOnePageTest, WorkModeShowsItsStandbyMachineInTheLabels) {
    ASSERT_NE(nullptr, OpenPage(kWorkingAddress));
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        CTableView* table = Field<CTableView>(&dialog, "m_pTreeView");
        EXPECT_TRUE(table->isHidden());
        // In work mode the partner is shown in the labels and the table is given no rows, not just
        // hidden.
        EXPECT_EQ(0, table->GetRowCount());
        EXPECT_TRUE(Field<QRadioButton>(&dialog, "m_pRadioButtonWork")->isChecked());
        EXPECT_EQ(kStandbyAddress, Text(&dialog, "m_pLabelBackupIPInfo"));
        EXPECT_EQ("Normal", Text(&dialog, "m_pLabelWorkInfo"));
        EXPECT_TRUE(Field<QLabel>(&dialog, "m_pLabelPortInfo")->isHidden());
        EXPECT_FALSE(Field<QLineEdit>(&dialog, "m_pLineEditPwd")->isHidden());
        EXPECT_FALSE(Field<QCheckBox>(&dialog, "m_pCheckBoxBackup")->isHidden());

        // A second standby machine is refused before anything is sent.
        Choose(&dialog, 1);
        // The recorder already has its standby partner, so this add is refused by the dialog with
        // a box, and the count below shows that the device was not asked.
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QStringLiteral("192.0.2.61"));
        Field<QLineEdit>(&dialog, "m_pLineEditPwd")->setText(QStringLiteral("Secret99"));
        Confirm(&dialog);
        EXPECT_EQ(0u, RemoteControls(kAdd));

        // The standby machine is deleted without the table's check.
        Choose(&dialog, 2);
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QLatin1String(kStandbyAddress));
        Confirm(&dialog);
        // The labels are filled from the new listing, which is now empty. That empty listing is
        // also what lets the next add through.
        EXPECT_TRUE(Text(&dialog, "m_pLabelBackupIPInfo").empty());

        // Now one is added, with its password and "Disbackup" ticked.
        Choose(&dialog, 1);
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QStringLiteral("192.0.2.61"));
        // Sixteen characters fill the password field, bytes 148 to 163, to its end. No zero
        // follows, so the check below reads it by its length; byte 164 already belongs to the
        // machine's kind.
        Field<QLineEdit>(&dialog, "m_pLineEditPwd")->setText(QStringLiteral("abcdefghijklmnop"));
        Field<QCheckBox>(&dialog, "m_pCheckBoxBackup")->setChecked(true);
        Confirm(&dialog);
        EXPECT_EQ("192.0.2.61", Text(&dialog, "m_pLabelBackupIPInfo"));
        return 0;
    };
    PressNPlusOne();
    EXPECT_EQ((std::vector<std::string>{"busy Searching...", "dialog N+1 Config",
                                        "Information: Only one backup machines can be added.",
                                        "Information: Operating completed!", "busy Searching...",
                                        "Information: Operating completed!", "busy Searching..."}),
              TakeEvents());
    const std::vector<uint8_t> added = LastBlock(kWorkingId, kAdd);
    ASSERT_EQ(424u, added.size());
    EXPECT_EQ(std::string("abcdefghijklmnop"), std::string(reinterpret_cast<const char*>(&added[148]), 16));
    EXPECT_EQ(0, added[164]) << "a standby machine";
    EXPECT_EQ(0, added[165]) << "not backed up";
    // The password goes to the device in the block but must not appear in the text of any logged
    // call.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("abcdefghijklmnop")) << call.function;
    }
}

TEST_F(NPlusOnePageTest, TheAddressAndPasswordChecksInTheirOrder) {
    ASSERT_NE(nullptr, OpenPage(kWorkingAddress));
    std::vector<std::string> tips;
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        auto* address = Field<QLineEdit>(&dialog, "m_pLineEditIP");
        struct Case {
            const char* address;
            const char* password;
        };
        // Each row fails at one check and passes those before it: no address, three parts instead
        // of four, parts with leading zeros, and last a good address without a password. The first
        // three carry a password, so the tip can only be about the address.
        const Case cases[] = {{"", "x"}, {"1.2.3", "x"}, {"001.002.003.004", "x"}, {"192.0.2.62", ""}};
        Choose(&dialog, 1);
        for (const Case& c : cases) {
            // A tip left by the case before is taken away first, so the text read after the click
            // belongs to this case.
            CToolTip::HideTipImmediately();
            address->setText(QLatin1String(c.address));
            Field<QLineEdit>(&dialog, "m_pLineEditPwd")->setText(QLatin1String(c.password));
            Confirm(&dialog);
            tips.push_back(CToolTip::text().toStdString());
        }
        return 0;
    };
    PressNPlusOne();
    EXPECT_EQ((std::vector<std::string>{"IP address cannot be empty.", "IP address is not correct.",
                                        "IP address is not correct.", "Password cannot be empty."}),
              tips);
    // All four are stopped in the dialog, before anything is sent.
    EXPECT_EQ(0u, RemoteControls(kAdd));
}

TEST_F(NPlusOnePageTest, AnAddressAlreadyListedAndTheDevicesAnswers) {
    ASSERT_NE(nullptr, OpenPage(kStandbyAddress));
    std::vector<std::string> tips;
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        Choose(&dialog, 0);
        // This address is in the table already, so the dialog refuses it with a tip. The next one
        // is missing from the table and is refused for a delete in the same way.
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QStringLiteral("192.0.2.22"));
        Confirm(&dialog);
        tips.push_back(CToolTip::text().toStdString());
        // Deleting an address the table does not hold.
        Choose(&dialog, 2);
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QStringLiteral("192.0.2.99"));
        Confirm(&dialog);
        tips.push_back(CToolTip::text().toStdString());
        // The device's refusals, each in its words; nothing is listed again.
        Choose(&dialog, 0);
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QStringLiteral("192.0.2.63"));
        // The same address is tried four times, and each refusal leaves it unlisted, so the next
        // try is not taken for a duplicate. 803, 805 and 813 have texts of their own; 17 has none
        // here and gets the general one.
        for (const uint32_t code : {803u, 805u, 813u, 17u}) {
            // The failure is set for one call of the add command, so other remote controls are not
            // touched by it.
            simctl::FailNextCall("NET_DVR_RemoteControl", code, 1, kAdd);
            Confirm(&dialog);
        }
        return 0;
    };
    PressNPlusOne();
    EXPECT_EQ((std::vector<std::string>{"The device has existed.", "The device doesn't exist."}), tips);
    EXPECT_EQ(
        (std::vector<std::string>{"busy Searching...", "dialog N+1 Config", "Information: Remote disconnect error.",
                                  "Information: Backup disk exception", "Information: Performance reaches the limit",
                                  "Information: Operating failed!", "files list"}),
        TakeEvents());
    // A refused add does not fetch the list again, so four refusals leave the count at the
    // opening's listing and the files page's.
    EXPECT_EQ(2u, Listings()) << "the dialog's, then the files page's";
}

TEST_F(NPlusOnePageTest, DeleteAllSendsItsByteWhateverTheAddress) {
    ASSERT_NE(nullptr, OpenPage(kStandbyAddress));
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        // Deleting all needs no address, so the empty field below must not stop it with the
        // address tip.
        Choose(&dialog, 3);
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->clear();
        Confirm(&dialog);
        EXPECT_EQ(0, Field<CTableView>(&dialog, "m_pTreeView")->GetRowCount());
        return 0;
    };
    PressNPlusOne();
    const std::vector<uint8_t> block = LastBlock(kStandbyId, kDelete);
    ASSERT_EQ(424u, block.size());
    // Byte 148 is 1 here and 0 when one address is deleted; byte 166 is 1 for both.
    EXPECT_EQ(1, block[148]);
    EXPECT_EQ(1, block[166]);
}

TEST_F(NPlusOnePageTest, TheListingWaitsOnTheClockAndCancelKeepsWhatArrived) {
    // The simulated listing says "nothing yet" three times before its first record.
    simctl::SetStorageSessionAnswer(kStandbyId, kListing, 3);
    ASSERT_NE(nullptr, OpenPage(kStandbyAddress));
    std::vector<std::string> rows;
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        rows = Column(Field<CTableView>(&dialog, "m_pTreeView"), 1);
        return 0;
    };
    PressNPlusOne();
    EXPECT_EQ((std::vector<std::string>{"192.0.2.21", "192.0.2.22"}), rows);
    // One answer is taken per tick: 3 empty answers, 2 records and 1 end make 6 ticks, or 300 ms
    // of the held clock.
    EXPECT_EQ(6, m_ticks) << "three answers of nothing yet, two records and the end";
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_StopRemoteConfig")) << "the dialog's session, then the files page's";

    // Cancel after the first record: the table holds what came.
    simctl::SetStorageSessionAnswer(kStandbyId, kListing, 0);
    // One tick brings one record and then the busy dialog is cancelled. The dialog still opens,
    // with the one row that had arrived.
    m_cancelAfterTicks = 1;
    PressNPlusOne();
    EXPECT_EQ((std::vector<std::string>{"192.0.2.21"}), rows);

    // A device that never lists: Cancel ends the wait with nothing.
    simctl::SetStorageSessionAnswer(kStandbyId, kListing, -1);
    // The listing would go on without end, so the cancel after 20 ticks is what ends it. The
    // session still has to be stopped, which the count below checks.
    m_cancelAfterTicks = 20;
    // Emptied so that the stops counted below are those of this press alone.
    simctl::ClearCallLog();
    PressNPlusOne();
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));

    // A start the device refuses: an empty list after one tick.
    m_cancelAfterTicks = -1;
    simctl::SetStorageSessionAnswer(kStandbyId, kListing, 0);
    // One refusal is set, and the first listing to start is the dialog's own, so that is the one
    // that meets it.
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NOSUPPORT, 1, kListing);
    m_ticks = 0;
    // A row is put in beforehand, so an empty list afterwards shows that the handler ran and found
    // no rows.
    rows = {"unchanged"};
    PressNPlusOne();
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(1, m_ticks);
}

// The demo recorder itself laid in standby mode with two working partners,
// as the device would have them: the operator's road through the window.
TEST_F(NPlusOnePageTest, TheDemoRecorderLaidInStandbyMode) {
    // The block is read, changed in its mode byte alone (0 is work, 1 is standby) and written
    // back, so the rest of the setting stays as the device had it.
    std::vector<uint8_t> mode = DeviceBlock(kModeGet, kDemoRecorderId);
    mode[4] = 1;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kModeGet, -1, mode));
    // This login serves to lay the partners and is closed again before the window opens with its
    // own.
    const int login = LoginTo(kDemoRecorder);
    ASSERT_GE(login, 0);
    for (const char* address : {"192.0.2.21", "192.0.2.22"}) {
        // The partners are laid with the same add command that the dialog sends, so the device
        // keeps them as it would an operator's.
        NET_DVR_N_PLUS_ONE_DEVICE_PARAM block =
            YKConfig::CNPlusOneRules::AddBlock(QLatin1String(address), true, QString(), false, false);
        ASSERT_TRUE(NET_DVR_RemoteControl(login, kAdd, &block, sizeof(block)));
    }
    NET_DVR_Logout_V30(login);
    ASSERT_NE(nullptr, OpenPage(kDemoRecorder));
    std::vector<std::vector<std::string>> lists;
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        CTableView* table = Field<CTableView>(&dialog, "m_pTreeView");
        lists.push_back(Column(table, 1));
        auto* address = Field<QLineEdit>(&dialog, "m_pLineEditIP");
        Choose(&dialog, 0);
        address->setText(QStringLiteral("192.0.2.60"));
        Confirm(&dialog);
        lists.push_back(Column(table, 1));
        Choose(&dialog, 2);
        Confirm(&dialog);
        lists.push_back(Column(table, 1));
        return 0;
    };
    PressNPlusOne();
    EXPECT_EQ(
        (std::vector<std::vector<std::string>>{
            {"192.0.2.21", "192.0.2.22"}, {"192.0.2.21", "192.0.2.22", "192.0.2.60"}, {"192.0.2.21", "192.0.2.22"}}),
        lists);
}

// A mode change on the working recorder: what is asked, sent, shown and
// what becomes of the dialog and the window.
struct SModeCase {
    // Also the test's name in the suite, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* ability;  // the N+1 capability; null: the demo's, whose change reboots
    bool unreadable;      // the mode cannot be read
    int answer;           // to the question; -1 none asked
    uint32_t refuse;      // the set's error, 0 taken
    uint32_t rebootError;
    std::vector<std::string> opened;  // boxes before the operator's click
    std::vector<std::string> events;  // from the click on
    // The sets that were tried, refused ones included: "Refused" expects 1 although the mode does
    // not change.
    size_t sets;
    bool accepted;
    // True when a reboot was asked for, even if the device refused it. The window closes just when
    // the reboot was taken, which `closed` tells.
    bool rebooted;
    bool closed;
};

// Both modes are offered and nothing is said about a reboot, so a change made under this
// capability ends without one.
const char kNoRebootAbility[] =
    "<NPlusOneAbility><WorkModeCfg><supportMode opt=\"0,1\"/></WorkModeCfg></NPlusOneAbility>";
const char kAsked[] = "? Are you sure to change the mode";

// clang-format off
const SModeCase kModeCases[] = {
    {"Declined", kNoRebootAbility, false, 0, 0, 0, {}, {kAsked}, 0, false, false, false},
    {"Accepted", kNoRebootAbility, false, 1, 0, 0, {}, {kAsked}, 1, true, false, false},
    {"Refused", kNoRebootAbility, false, 1, NET_DVR_NOSUPPORT, 0, {}, {kAsked, "Error: Save N+1 work mode failed."}, 1,
     false, false, false},
    {"Rebooting", nullptr, false, 1, 0, 0, {},
     {kAsked, "Information: Save settings successful. Device is rebooting now..."}, 1, true, true, true},
    {"RebootRefused", nullptr, false, 1, 0, 7, {}, {kAsked, "Information: Reboot failed!"}, 1, true, true, false},
    {"Unreadable", nullptr, true, -1, 0, 0, {"Error: Get N+1 work mode failed."}, {}, 0, false, false, false},
};
// clang-format on

class NPlusOneModeTest : public NPlusOnePageTest, public ::testing::WithParamInterface<SModeCase> {
protected:
    // An error box ends with the SDK's error text, which is not the dialog's.
    static std::vector<std::string> Cut(std::vector<std::string> events) {
        // An event that begins with "Error: " is cut right behind its first "failed.", whose 7
        // characters are kept. Other events stay whole, such as "Information: Reboot failed!".
        for (std::string& event : events) {
            const size_t end = event.find("failed.");
            if (event.rfind("Error: ", 0) == 0 && end != std::string::npos) {
                event = event.substr(0, end + 7);
            }
        }
        return events;
    }
};

TEST_P(NPlusOneModeTest, ChangingToStandby) {
    const SModeCase& c = GetParam();
    if (c.ability != nullptr) {
        // Laid before the window opens, so the answer is in place whenever the capability is asked
        // for.
        simctl::SetAbilityAnswer(kWorkingId, 17, c.ability, "NPlusOneAbility");
    }
    // The window reads the mode once, for its files page, and keeps it:
    // one that cannot be read fails from the start.
    if (c.unreadable) {
        // The count is far above the reads one case makes, so that no later read of the mode
        // succeeds.
        simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NOSUPPORT, 100, kModeGet);
    }
    ASSERT_NE(nullptr, OpenPage(kWorkingAddress));
    QSignalSpy refreshed(m_page, &CHDDConfigGeneral::SignalNPORefresh);
    if (c.refuse != 0) {
        simctl::FailNextCall("NET_DVR_SetDVRConfig", c.refuse, 1, kModeSet);
    }
    if (c.rebootError != 0) {
        simctl::FailNextCall("NET_DVR_RebootDVR", c.rebootError);
    }
    // An answer is queued just where a question is expected; the case that asks nothing queues
    // none.
    if (c.answer >= 0) {
        m_answers.push_back(c.answer);
    }
    // Stays -1 if the dialog never opened, which matches no expected result.
    int result = -1;
    bool workTicked = false;
    std::vector<std::string> opened;
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        // Taking the events here parts the ones from opening from the ones that follow the click.
        opened = TakeEvents();
        // The click runs through the question, the set, the boxes and the reboot before it
        // returns, so the buttons and the result can be read straight after.
        Field<QRadioButton>(&dialog, "m_pRadioButtonStandby")->click();
        QCoreApplication::processEvents();
        workTicked = Field<QRadioButton>(&dialog, "m_pRadioButtonWork")->isChecked();
        EXPECT_NE(workTicked, Field<QRadioButton>(&dialog, "m_pRadioButtonStandby")->isChecked());
        // The dialog's own result is handed back through the seam, so the page goes on as it would
        // after a real run.
        result = dialog.result();
        return result;
    };
    const size_t messagesBefore = messages.size();
    PressNPlusOne();
    // A read failure is told before the partners are listed.
    std::vector<std::string> expectedOpened = c.opened;
    expectedOpened.push_back("busy Searching...");
    expectedOpened.push_back("dialog N+1 Config");
    EXPECT_EQ(expectedOpened, Cut(opened));
    // A machine now in standby mode, whose partners have GUIDs, is listed
    // again for the files page.
    std::vector<std::string> expectedEvents = c.events;
    // This holds for "Rebooting" and "RebootRefused", where the demo's capability stands and the
    // set was taken. "Accepted" changes the mode too, but under the replaced capability, and no
    // listing follows.
    if (c.ability == nullptr && c.sets == 1 && c.refuse == 0) {
        expectedEvents.push_back("files list");
    }
    EXPECT_EQ(expectedEvents, Cut(TakeEvents()));
    EXPECT_EQ(c.sets, SetCalls(kModeSet));
    // Byte 4 of the device's block is read back and not inferred from the dialog: it turns 1 when
    // a set was sent and taken, and stays 0 when the question was declined or the set refused.
    EXPECT_EQ(c.sets == 1 && c.refuse == 0 ? 1 : 0, DeviceBlock(kModeGet, kWorkingId)[4]);
    EXPECT_EQ(c.accepted ? int(QDialog::Accepted) : 0, result);
    // When the change is declined or refused, the click on the standby button has to be undone.
    // With an unreadable mode the work button is the one ticked.
    EXPECT_EQ(c.accepted, !workTicked) << "the buttons show the device's mode";
    EXPECT_EQ(c.rebooted ? 1u : 0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_EQ(c.closed, m_window->isHidden());
    std::vector<int> told;
    // Messages from before the click on the page's button are skipped, so those of opening the
    // window do not count.
    for (size_t i = messagesBefore; i < messages.size(); ++i) {
        told.push_back(messages[i].type);
    }
    const std::vector<int> closedAsRebooting{2, 1};  // closed, then why
    EXPECT_EQ(c.closed ? closedAsRebooting : std::vector<int>(), told);
    // One refresh follows in each case, whether the mode was changed or not.
    EXPECT_EQ(1, refreshed.count());
}

INSTANTIATE_TEST_SUITE_P(Cases, NPlusOneModeTest, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<SModeCase>& info) { return std::string(info.param.name); });

// ---- the backup-machine dialog of type-203 storage servers ----

struct SRoleCase {
    const char* name;
    std::vector<QJsonObject> partners;
    // 0 without a partner, 1 for a working machine and 2 for a standby one.
    int role;
    const char* state;  // null: the state row hidden
    bool workColumn;
    // The operation codes in the order in which the list shows them.
    std::vector<int> operations;
    bool number;  // the machine number shown
    bool boxes;   // the data call-back boxes shown
};

// The store's role is the opposite of its partners' kind: a partner of kind 1, a standby machine,
// makes the store a working one. A working machine is not offered code 0 and a standby one not
// code 1, since neither could have such a partner; with no partner all four are there.
const SRoleCase kRoleCases[] = {
    {"NoPartner", {}, 0, nullptr, true, {0, 1, 2, 3}, false, false},
    {"Working", {Partner("192.0.2.30", 1, 0, 3)}, 1, "Working Device", true, {1, 2, 3}, false, true},
    {"Standby",
     {Partner("192.0.2.21", 0), Partner("192.0.2.22", 0, 0, 1)},
     2,
     "Standby Device",
     false,
     {0, 2, 3},
     true,
     false},
};

class BackupMachineTest : public NPlusOnePageTest {
protected:
    // No mode is given for the store, unlike for the recorders: its role has to follow from the
    // partners alone.
    void AddStore(const std::vector<QJsonObject>& partners) {
        QJsonArray list;
        for (const QJsonObject& partner : partners) {
            list.append(partner);
        }
        AddRecorder(kStoreId, kStoreAddress, 203, QJsonObject{{QStringLiteral("partners"), list}});
    }
    // Opens the store's dialog and runs `use` in it; the dialog's result.
    int UseDialog(const std::function<int(CBackupConfigDlg&)>& use) {
        // Stays -1 when the dialog did not open, so a result of Accepted also proves that it did.
        int result = -1;
        // The handler refers to locals of this call, so each opening of the store's dialog goes
        // through UseDialog, which sets a fresh one.
        m_onBackup = [&](CBackupConfigDlg& dialog) {
            result = use(dialog);
            return result;
        };
        PressNPlusOne();
        return result;
    }
    static std::vector<int> Operations(QWidget* dialog) {
        auto* combo = Field<QComboBox>(dialog, "m_pComboBoxType");
        std::vector<int> codes;
        for (int i = 0; i < combo->count(); ++i) {
            codes.push_back(combo->itemData(i).toInt());
        }
        return codes;
    }
};

class BackupMachineRoleTest : public BackupMachineTest, public ::testing::WithParamInterface<SRoleCase> {};

TEST_P(BackupMachineRoleTest, TheRoleComesFromTheList) {
    const SRoleCase& c = GetParam();
    AddStore(c.partners);
    ASSERT_NE(nullptr, OpenPage(kStoreAddress));
    QSignalSpy refreshed(m_page, &CHDDConfigGeneral::SignalNPORefresh);
    UseDialog([&](CBackupConfigDlg& dialog) {
        EXPECT_EQ(c.role, dialog.Role());
        EXPECT_EQ(c.state == nullptr, Field<QLabel>(&dialog, "m_pLabelCurrentState")->isHidden());
        if (c.state != nullptr) {
            EXPECT_EQ(c.state, Text(&dialog, "m_pLabelCurrentState"));
        }
        CTableView* table = Field<CTableView>(&dialog, "m_pTreeView");
        EXPECT_EQ(c.partners.size(), static_cast<size_t>(table->GetRowCount()));
        // Column 2 holds the partner's work state and is hidden for a standby machine; column 3 is
        // hidden in all three roles.
        EXPECT_EQ(!c.workColumn, table->isColumnHidden(2));
        EXPECT_TRUE(table->isColumnHidden(3));
        EXPECT_EQ(c.operations, Operations(&dialog));
        EXPECT_EQ(!c.number, Field<QLineEdit>(&dialog, "m_pLineEditNum")->isHidden());
        EXPECT_EQ(!c.boxes, Field<QCheckBox>(&dialog, "m_pCheckBoxDataCallback")->isHidden());
        EXPECT_EQ(!c.boxes, Field<QCheckBox>(&dialog, "m_pCheckBoxDelete")->isHidden());
        if (c.number) {
            // 4 is the number the simulated device holds before any save, so the field is seen to
            // be filled from the device.
            EXPECT_EQ("4", Field<QLineEdit>(&dialog, "m_pLineEditNum")->text().toStdString());
        }
        if (c.boxes) {
            EXPECT_TRUE(Field<QCheckBox>(&dialog, "m_pCheckBoxDataCallback")->isChecked());
            EXPECT_EQ("Normal", table->GetText(0, 2).toStdString());
        }
        return 0;
    });
    EXPECT_EQ((std::vector<std::string>{"busy Searching...", "backup dialog N+1 Config"}), TakeEvents());
    EXPECT_EQ(0, refreshed.count()) << "the backup machine refreshes nothing of the window";
    // Opening the dialog and leaving it must write neither setting. The two counts are added, so
    // one check covers both.
    EXPECT_EQ(0u, SetCalls(kMaxNumSet) + SetCalls(kCallbackSet));
}

// At the program's font the standby machine's number label needs more than
// its column leaves it in the form's 413 px, the operation list more than
// its 160 px and the working machine's boxes more than theirs: each role's
// rows read whole, and the list names each operation whole in its tooltip
// and opens wide enough for the longest.
TEST_P(BackupMachineRoleTest, EveryRowReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    // Set before the window is opened, so the dialog is built and laid out with this font from the
    // start.
    QApplication::setFont(KeloProgramFont());
    AddStore(GetParam().partners);
    ASSERT_NE(nullptr, OpenPage(kStoreAddress));
    // The checks sit in the handler, so a dialog that never opened would skip them all and pass;
    // this flag is looked at after the run to rule that out.
    bool shown = false;
    UseDialog([&shown](CBackupConfigDlg& dialog) {
        shown = true;
        // As the page's exec shows it.
        dialog.show();
        // The layout settles when the events are handled. The texts are measured after that, at
        // the sizes the operator would see.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        auto* operations = Field<QComboBox>(&dialog, "m_pComboBoxType");
        int longest = 0;
        for (int i = 0; i < operations->count(); ++i) {
            longest = std::max(longest, operations->fontMetrics().horizontalAdvance(operations->itemText(i)));
            // The tooltip follows the selection, so each operation is selected in turn to see its
            // text there.
            operations->setCurrentIndex(i);
            EXPECT_EQ(operations->itemText(i), operations->toolTip());
        }
        // More than the longest text and not just as much, because the opened list also needs room
        // around its entries.
        EXPECT_GT(operations->view()->minimumWidth(), longest);
        dialog.hide();
        return 0;
    });
    QApplication::setFont(before);
    EXPECT_TRUE(shown);
    TakeEvents();
}

INSTANTIATE_TEST_SUITE_P(Roles, BackupMachineRoleTest, ::testing::ValuesIn(kRoleCases),
                         [](const ::testing::TestParamInfo<SRoleCase>& info) { return std::string(info.param.name); });

TEST_F(BackupMachineTest, AWorkingMachinesDataCallbackBoxesAndApply) {
    AddStore({Partner("192.0.2.30", 1)});
    ASSERT_NE(nullptr, OpenPage(kStoreAddress));
    const int result = UseDialog([&](CBackupConfigDlg& dialog) {
        auto* callback = Field<QCheckBox>(&dialog, "m_pCheckBoxDataCallback");
        auto* erase = Field<QCheckBox>(&dialog, "m_pCheckBoxDelete");
        EXPECT_TRUE(erase->isEnabled());
        // The two boxes are taken through their states: the call-back off disables the second box
        // but keeps its tick, and on again enables and clears it. The last two steps leave the
        // call-back off with the second box ticked, which is the pair saved below.
        erase->setChecked(true);
        callback->setChecked(false);
        EXPECT_FALSE(erase->isEnabled());
        EXPECT_TRUE(erase->isChecked()) << "turning the call-back off keeps the tick";
        callback->setChecked(true);
        EXPECT_TRUE(erase->isEnabled());
        EXPECT_FALSE(erase->isChecked()) << "turning it on unticks";
        erase->setChecked(true);
        callback->setChecked(false);

        // A selected row's address goes into the field.
        CTableView* table = Field<CTableView>(&dialog, "m_pTreeView");
        // The row is selected through its work state column, so the address has to be taken from
        // the row and not from the cell that was chosen.
        table->setCurrentIndex(table->model()->index(0, 2));
        EXPECT_EQ("192.0.2.30", Field<QLineEdit>(&dialog, "m_pLineEditIP")->text().toStdString());

        // A refused save keeps the dialog open; the next one goes through.
        simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NOSUPPORT, 1, kCallbackSet);
        Confirm(&dialog);
        EXPECT_NE(int(QDialog::Accepted), dialog.result());
        Confirm(&dialog);
        return dialog.result();
    });
    EXPECT_EQ(int(QDialog::Accepted), result);
    // Both tries are counted, the refused one too.
    EXPECT_EQ(2u, SetCalls(kCallbackSet));
    const std::vector<uint8_t> block = DeviceBlock(kCallbackGet, kStoreId);
    // Byte 4 is the call-back, saved as off, and byte 5 the tick of the disabled box, which is
    // saved as it stands.
    EXPECT_EQ(0, block[4]);
    EXPECT_EQ(1, block[5]);
}

TEST_F(BackupMachineTest, AStandbyMachinesNumberSavesAndClosesEvenWhenRefused) {
    AddStore({Partner("192.0.2.21", 0)});
    ASSERT_NE(nullptr, OpenPage(kStoreAddress));
    int result = UseDialog([&](CBackupConfigDlg& dialog) {
        // The field starts with the device's 4, so the 0 read back below comes from the empty text
        // and was not there before.
        Field<QLineEdit>(&dialog, "m_pLineEditNum")->clear();
        Confirm(&dialog);
        return dialog.result();
    });
    EXPECT_EQ(int(QDialog::Accepted), result);
    EXPECT_EQ(0, DeviceBlock(kMaxNumGet, kStoreId)[4]) << "an empty number saves 0";

    // Drops the events of the first opening, so the three counted below are the second's: the busy
    // dialog, the dialog itself and the error box.
    TakeEvents();
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NOSUPPORT, 1, kMaxNumSet);
    result = UseDialog([&](CBackupConfigDlg& dialog) {
        Field<QLineEdit>(&dialog, "m_pLineEditNum")->setText(QStringLiteral("7"));
        Confirm(&dialog);
        return dialog.result();
    });
    // The standby machine's dialog closes although the set was refused, unlike the working
    // machine's, which stays open for another try.
    EXPECT_EQ(int(QDialog::Accepted), result);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(0u, events[2].rfind("Error: ", 0)) << events[2];
    // Still the 0 of the first save; the refused 7 did not reach the device.
    EXPECT_EQ(0, DeviceBlock(kMaxNumGet, kStoreId)[4]);
}

TEST_F(BackupMachineTest, AnUnreadSettingIsShownZeroedOnceAndNeverWritten) {
    AddStore({Partner("192.0.2.30", 1)});
    ASSERT_NE(nullptr, OpenPage(kStoreAddress));
    // Two reads fail: the one on opening and the one made when the store is listed as a working
    // machine again further down.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NOSUPPORT, 2, kCallbackGet);
    UseDialog([&](CBackupConfigDlg& dialog) {
        EXPECT_FALSE(Field<QCheckBox>(&dialog, "m_pCheckBoxDataCallback")->isChecked());
        EXPECT_FALSE(Field<QCheckBox>(&dialog, "m_pCheckBoxDelete")->isChecked());
        QPushButton* apply = YKConfig::ConfirmButtonOf(&dialog);
        // The boxes show zeros that did not come from the device. Saving them would overwrite a
        // setting nobody has seen, so the button is off.
        EXPECT_FALSE(apply->isEnabled());
        // Listed again as a working machine, the device's setting is read
        // again and its failure not told twice.
        QPushButton* addDelete = Field<QPushButton>(&dialog, "m_pBtnAddDelete");
        // Deleting all takes the role away, and adding a standby machine then makes the store a
        // working one again, which leads to the second read of the setting.
        Choose(&dialog, 3);
        addDelete->click();
        Choose(&dialog, 1);
        Field<QLineEdit>(&dialog, "m_pLineEditIP")->setText(QStringLiteral("192.0.2.30"));
        addDelete->click();
        EXPECT_EQ(1, dialog.Role());
        EXPECT_FALSE(apply->isEnabled());
        // The slot is called directly, past the disabled button, to show that it refuses to save
        // by itself as well.
        dialog.SlotSettings();
        EXPECT_NE(int(QDialog::Accepted), dialog.result());
        return dialog.result();
    });
    const std::vector<std::string> events = TakeEvents();
    size_t failures = 0;
    for (const std::string& event : events) {
        // rfind from position 0 finds a match just at the start, so this counts the boxes that
        // begin with "Error: Get ".
        failures += event.rfind("Error: Get ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(1u, failures) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, SetCalls(kCallbackSet));
}

TEST_F(BackupMachineTest, AddingAndDeletingChangeTheRole) {
    AddStore({});
    ASSERT_NE(nullptr, OpenPage(kStoreAddress));
    std::vector<int> roles;
    std::vector<std::string> tips;
    UseDialog([&](CBackupConfigDlg& dialog) {
        roles.push_back(dialog.Role());
        auto* address = Field<QLineEdit>(&dialog, "m_pLineEditIP");
        // The add goes without a box; the device's refusal has its text.
        Choose(&dialog, 1);
        address->setText(QStringLiteral("192.0.2.30"));
        // The first click meets the refusal and the second sends the same add again, which is
        // taken. The address therefore has to stay in the field after a refusal.
        simctl::FailNextCall("NET_DVR_RemoteControl", 805, 1, kAdd);
        QPushButton* apply = Field<QPushButton>(&dialog, "m_pBtnAddDelete");
        apply->click();
        apply->click();
        roles.push_back(dialog.Role());
        // A second standby machine and an unknown address are refused.
        Choose(&dialog, 1);
        address->setText(QStringLiteral("192.0.2.31"));
        // The store now has its standby machine, so this add ends in a box and is not sent. The
        // add read back below is still that of 192.0.2.30.
        apply->click();
        Choose(&dialog, 2);
        address->setText(QStringLiteral("192.0.2.99"));
        apply->click();
        tips.push_back(CToolTip::text().toStdString());
        // An address with leading zeros is refused as malformed before the table is searched for
        // it.
        address->setText(QStringLiteral("001.002.003.004"));
        apply->click();
        tips.push_back(CToolTip::text().toStdString());
        Choose(&dialog, 3);
        // The field still holds the malformed address, which must not stop a delete of all.
        apply->click();
        roles.push_back(dialog.Role());
        return 0;
    });
    EXPECT_EQ((std::vector<int>{0, 1, 0}), roles);
    EXPECT_EQ((std::vector<std::string>{"The device doesn't exist.", "IP address is not correct."}), tips);
    // This dialog has its own text for error 805, not the one the recorder's dialog shows, and the
    // comparison is letter by letter. Neither the add nor the delete of all is followed by an
    // "Operating completed!" box here.
    EXPECT_EQ((std::vector<std::string>{"busy Searching...", "backup dialog N+1 Config",
                                        "Information: Backup disk excepiton", "busy Searching...",
                                        "Information: Only one backup machines can be added.", "busy Searching..."}),
              TakeEvents());
    const std::vector<uint8_t> added = LastBlock(kStoreId, kAdd);
    ASSERT_EQ(424u, added.size());
    EXPECT_EQ(0, added[164]);
    EXPECT_EQ(0, added[165]) << "always 0 here";
    // The 16 password bytes from 148 to 163 stay zero, since this dialog sends no password with
    // its add.
    EXPECT_EQ(std::vector<uint8_t>(16, 0), std::vector<uint8_t>(added.begin() + 148, added.begin() + 164));
}

TEST_F(NPlusOnePageTest, TheCapabilityChoosesButtonsRowsAndColumns) {
    // This capability offers standby mode alone, declares the password, and of the partner's
    // details names the work status and the software version.
    simctl::SetAbilityAnswer(kStandbyId, 17,
                             "<NPlusOneAbility><WorkModeCfg><supportMode opt=\"1\"/></WorkModeCfg>"
                             "<AddOrDelDevice><supportPassword>true</supportPassword></AddOrDelDevice>"
                             "<DeviceInfo><WorkingDeviceInfo><workStatus opt=\"normal\"/>"
                             "<supportSoftwareVersion>true</supportSoftwareVersion></WorkingDeviceInfo></DeviceInfo>"
                             "</NPlusOneAbility>",
                             "NPlusOneAbility");
    ASSERT_NE(nullptr, OpenPage(kStandbyAddress));
    std::vector<int> shown;
    m_onNPlusOne = [&](CNPlusOneCfgDlg& dialog) {
        EXPECT_TRUE(Field<QRadioButton>(&dialog, "m_pRadioButtonWork")->isHidden());
        EXPECT_FALSE(Field<QRadioButton>(&dialog, "m_pRadioButtonStandby")->isHidden());
        // The capability declares the password, yet the field stays hidden: it belongs to work
        // mode, and the mode decides here.
        EXPECT_TRUE(Field<QLineEdit>(&dialog, "m_pLineEditPwd")->isHidden()) << "standby mode";
        CTableView* table = Field<CTableView>(&dialog, "m_pTreeView");
        for (int column = 0; column < 11; ++column) {
            if (!table->isColumnHidden(column)) {
                shown.push_back(column);
            }
        }
        return 0;
    };
    PressNPlusOne();
    // The number and the address, columns 0 and 1, are shown without being declared. Column 3
    // comes from the work status and column 9 from the software version; the rest have no item in
    // this capability and are hidden.
    EXPECT_EQ((std::vector<int>{0, 1, 3, 9}), shown);
}

}  // namespace nplusone
}  // namespace ykremwindow
