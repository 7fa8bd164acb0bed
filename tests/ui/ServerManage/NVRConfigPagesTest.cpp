/*
 * Checks what the pages of the NVR configuration window show for given server records, and what a
 * save, a disk format, a reboot or a factory restore sends back. A test usually puts a record on
 * the simulated server with Store, opens the window, visits a page and works its controls. It then
 * compares the writes, the messages and the stored bytes. Records must be in place before the
 * window reads them, and answers must be queued before the click, because the questions come up
 * during it. Formatting runs on a simulated timer that the tests move on by whole seconds.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NVRConfigFixture.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Table/CTableView.h"
#include "simctl/SimTransferControl.h"

namespace nvrconfigpages {

using kelotest::NVRConfigFixture;
using Strings = std::vector<std::string>;

class NVRConfigPages : public NVRConfigFixture {};

TEST_F(NVRConfigPages, StatusShowsTheDeviceInformation) {
    // The version's low word is its last number, and the two bytes above it come first, with a
    // zero top byte left out: 0x01020003 gives V1.2.3, but 0x00030001 gives V3.1. The build date
    // holds year, month and day in one byte each, so 0x0012040A reads 18, 04, 10 and is shown as
    // 180410.
    const struct {
        DWORD version;
        DWORD build;
        const char* shown;
    } versions[] = {
        {0x00030001, 0x0012040A, "V3.1 build 180410"},
        {0x01020003, 0x0013010F, "V1.2.3 build 190115"},
    };
    for (const auto& v : versions) {
        SCOPED_TRACE(v.shown);
        NET_DVR_DEVICECFG_V40 record = Stored<NET_DVR_DEVICECFG_V40>(1100);
        record.dwSoftwareVersion = v.version;
        record.dwSoftwareBuildDate = v.build;
        record.dwHardwareVersion = 0x1A2B;
        record.dwPanelVersion = 3;
        // The window reads record 1100 while opening, so a record stored after Open would not
        // show.
        Store(1100, record);
        Open();
        EXPECT_EQ(Ui().m_plabel_Version->text().toStdString(), v.shown);
        // The hardware version is shown as plain hexadecimal in lower case and without leading
        // zeros, while the panel version 3 becomes V3.
        EXPECT_EQ(Ui().m_plabel_HardwareVersion->text(), QStringLiteral("0x1a2b"));
        EXPECT_EQ(Ui().m_plabel_PanelVersion->text(), QStringLiteral("V3"));
        EXPECT_EQ(Ui().m_plineEdit_DeviceType->text(), QStringLiteral("NVR-Store"));
        EXPECT_EQ(Ui().m_plineEdit_SerialNumber->text(), QStringLiteral("SN-STORE-60"));
        EXPECT_EQ(Ui().m_plineEdit_ChannelNumber->text(), QStringLiteral("2"));
        EXPECT_TRUE(Ui().m_plineEdit_HDDNumber->isHidden());
        EXPECT_TRUE(Ui().m_pcheckBox_ObtainAuto->isHidden());
    }
}

TEST_F(NVRConfigPages, AFullLengthNameRoundTripsAndBlanksAroundANameAreDropped) {
    NET_DVR_DEVICECFG_V40 record = Stored<NET_DVR_DEVICECFG_V40>(1100);
    // The 32 characters fill the name field to its last byte and leave no terminator. Code that
    // reads the name has to stop at the field's size, or it would run on into the next member.
    std::memcpy(record.sDVRName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);
    record.dwRecycleRecord = 7;  // no item: the hidden combo shows none
    Store(1100, record);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageGeneral);
    EXPECT_EQ(Ui().m_plineEdit_DeviceName->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
    EXPECT_EQ(Ui().m_pcomboBox_RecordReplace->currentIndex(), -1);

    simctl::ClearCallLog();
    // Nothing was typed, yet the record is written, because collecting the page turns the value 7
    // into 0.
    Save();
    // The unknown record-replace value goes back as 0; the name is unchanged.
    EXPECT_EQ(Writes(), (Strings{"set 1101"}));
    EXPECT_EQ(std::memcmp(Stored<NET_DVR_DEVICECFG_V40>(1100).sDVRName, record.sDVRName, 32), 0);
    EXPECT_EQ(Stored<NET_DVR_DEVICECFG_V40>(1100).dwRecycleRecord, 0u);

    Ui().m_plineEdit_DeviceName->setText(QStringLiteral("  Store  "));
    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1101"}));
    const NET_DVR_DEVICECFG_V40 stored = Stored<NET_DVR_DEVICECFG_V40>(1100);
    // The length is given explicitly so that the comparison covers the zero byte after "Store". It
    // shows that the old 32-character name does not continue behind the new one.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored.sDVRName), 6), std::string("Store\0", 6));
    // After a successful write both copies of the record agree again, so the next save or close
    // sees no change.
    EXPECT_FALSE(dialog.DeviceRecord().Changed());
}

// The server holds values the page cannot show, and a save of one edited field must return them as
// they were instead of replacing them with what the controls say.
TEST_F(NVRConfigPages, NetworkKeepsWhatThePageDoesNotEdit) {
    m_answer = 0;  // no restart between the rounds
    // Each round types another address: one the server holds already would
    // be no change to write.
    const struct {
        BYTE dhcp;
        const char* ip;
    } rounds[] = {{0xFF, "192.0.2.62"}, {0, "192.0.2.63"}, {1, "192.0.2.64"}};
    for (const auto& round : rounds) {
        const BYTE dhcp = round.dhcp;
        SCOPED_TRACE(int{dhcp});
        NET_DVR_NETCFG_V30 record = Stored<NET_DVR_NETCFG_V30>(1000);
        record.dhcp = dhcp;
        // Interface 9 has no entry, so the combo shows none, yet 9 must come back. This differs
        // from the record-replace combo, where an unknown value goes back as 0.
        record.struEtherNet[0].dwNetInterface = 9;  // outside the list
        const BYTE mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
        std::memcpy(record.struEtherNet[0].mac, mac, 6);
        Store(1000, record);
        Open();
        Visit(CNVRConfig::PageNetwork);
        EXPECT_EQ(Ui().m_plineEdit_MAC->text(), QStringLiteral("00:1a:2b:3c:4d:5e"));
        EXPECT_EQ(Ui().m_pcomboBox_NICType->currentIndex(), -1);
        EXPECT_EQ(Ui().m_pcheckBox_ObtainAuto->isChecked(), dhcp == 1);
        // The MAC field is disabled for the operator, but setText still changes it. That makes it
        // certain that the save ignores the field's text.
        Ui().m_plineEdit_MAC->setText(QStringLiteral("11:22:33:44:55:66"));
        Ui().m_plineEdit_IPAddress->setText(QString::fromLatin1(round.ip));
        simctl::ClearCallLog();
        Save();
        ASSERT_EQ(Writes(), (Strings{"set 1001"}));
        const NET_DVR_NETCFG_V30 stored = Stored<NET_DVR_NETCFG_V30>(1000);
        EXPECT_EQ(stored.dhcp, dhcp);
        EXPECT_EQ(stored.struEtherNet[0].dwNetInterface, 9u);
        EXPECT_EQ(std::memcmp(stored.struEtherNet[0].mac, mac, 6), 0) << "the MAC is never written";
        // Everything the page does not show goes back as read.
        NET_DVR_NETCFG_V30 expected = record;
        std::strcpy(expected.struEtherNet[0].address.sIpV4, round.ip);
        // The comparison covers the whole structure, reserved bytes included, so the address is
        // the one difference allowed.
        EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(stored)), 0);
    }
}

TEST_F(NVRConfigPages, NetworkSubDialogsEditTheirRecordsOnlyWhenAccepted) {
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageNetwork);
    // A copy is kept, not a reference, because the comparison after the dialogs needs the bytes
    // from before them.
    const NET_DVR_NTPPARA ntp = dialog.NtpRecord().working;
    std::vector<std::string> titles;
    // This handler stands in for the operator: it gets the sub-dialog about to run and returns its
    // result. Here it notes the title and closes the dialog as rejected.
    m_other = [&titles](QDialog& shown) {
        titles.push_back(static_cast<CBaseDialog&>(shown).GetTitle().toStdString());
        return QDialog::Rejected;
    };
    Ui().pNTPBtn->click();
    Ui().pDDNSBtn->click();
    Ui().pAdvanceBtn->click();
    EXPECT_EQ(titles, (Strings{"NTP Settings", "DDNS Settings", "Advanced Settings"}));
    EXPECT_EQ(std::memcmp(&dialog.NtpRecord().working, &ntp, sizeof(ntp)), 0);
    simctl::ClearCallLog();
    Save();
    EXPECT_TRUE(Writes().empty()) << "closed sub-dialogs change nothing";
    TakeEvents();

    // DNS server 1 changed in the advanced dialog lands in the network
    // record; on this server's type any network change needs a reboot.
    m_other = [](QDialog& shown) {
        // The controls are looked up by object name, and findChild returns null for a name that
        // does not exist, so renaming them in the form breaks this test.
        shown.findChild<QLineEdit*>(QStringLiteral("m_plineEdit_DNS1"))->setText(QStringLiteral("192.0.2.53"));
        shown.show();
        shown.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
        // The result is whatever the confirm button set, so the change counts as accepted only if
        // that button really accepts the dialog.
        return shown.result();
    };
    Ui().pAdvanceBtn->click();
    m_answer = 0;
    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1001"}));
    EXPECT_EQ(QLatin1String(Stored<NET_DVR_NETCFG_V30>(1000).dnsServer1.sIpV4), QStringLiteral("192.0.2.53"));
    EXPECT_EQ(TakeEvents(),
              (Strings{"? Save successful. The parameters will take effect after rebooting device, reboot now?"}));
}

// Two bits of a type's handling value belong to the boxes, 0x2 for the sound and 0x4 for the
// upload to the center. The other bits, and the other types, have to pass through a save
// untouched.
TEST_F(NVRConfigPages, ExceptionBoxesEditTheTwoBitsOfEachTypeAndNothingElse) {
    NET_DVR_EXCEPTION_V30 record = Stored<NET_DVR_EXCEPTION_V30>(1034);
    // Each type gets its own pattern, so a value written to the wrong type is noticed: type 2
    // starts as 0x210 and type 4 as 0x410. The bit 0x10 has no box on the page.
    for (int i = 0; i < 32; ++i) {
        record.struExceptionHandleType[i].dwHandleType = 0x10 | static_cast<DWORD>(i << 8);
        record.struExceptionHandleType[i].byRelAlarmOut[0] = static_cast<BYTE>(i);
    }
    // Type 4 becomes 0x414, so the upload box must appear ticked when this type is chosen.
    record.struExceptionHandleType[4].dwHandleType |= 0x4;
    Store(1034, record);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageException);
    EXPECT_EQ(dialog.CurrentExceptionType(), 2);
    EXPECT_FALSE(Ui().m_pExceptioncheckBox_Upcenter->isEnabled());
    EXPECT_FALSE(Ui().m_pExceptioncheckBox_Audio->isChecked());

    simctl::ClearCallLog();
    Save();
    EXPECT_TRUE(Writes().empty()) << "a visit without edits writes nothing, whatever other bits are set";

    Ui().m_pExceptioncheckBox_Audio->setChecked(true);
    // Index 1 is type 4. The boxes are shared by all types, so the switch has to keep the tick for
    // type 2 before it shows the values of type 4.
    Ui().m_pcomboBox_ExceptionType->setCurrentIndex(1);
    EXPECT_TRUE(Ui().m_pExceptioncheckBox_Upcenter->isEnabled());
    EXPECT_TRUE(Ui().m_pExceptioncheckBox_Upcenter->isChecked());
    EXPECT_FALSE(Ui().m_pExceptioncheckBox_Audio->isChecked());
    Ui().m_pExceptioncheckBox_Upcenter->setChecked(false);
    Ui().m_pcomboBox_ExceptionType->setCurrentIndex(0);
    EXPECT_TRUE(Ui().m_pExceptioncheckBox_Audio->isChecked()) << "the tick survives a type switch";

    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1035"}));
    // Two types differ from what was stored at the start: type 2 goes from 0x210 to 0x212, and
    // type 4 goes from 0x414 back to 0x410.
    NET_DVR_EXCEPTION_V30 expected = record;
    expected.struExceptionHandleType[2].dwHandleType |= 0x2;
    expected.struExceptionHandleType[4].dwHandleType &= ~DWORD{0x4};
    const NET_DVR_EXCEPTION_V30 stored = Stored<NET_DVR_EXCEPTION_V30>(1034);
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(stored)), 0);
}

// Starts each disk test with the window open on the disk page, and works the format run by its
// controls and a simulated clock. The disks have been read by then, so a test that wants other
// rows changes the working record and redraws the page.
class NVRConfigDisks : public NVRConfigFixture {
protected:
    void SetUp() override {
        NVRConfigFixture::SetUp();
        Open();
        Visit(CNVRConfig::PageHDD);
    }
    CTableView* Table() { return Ui().m_pHDDTreeView; }
    std::string Cell(int row, int column) { return Table()->GetText(row, column).toStdString(); }
    void Check(int row) { Table()->SetCheckState(row, 0, true); }
    void Format() { Ui().m_pHDDFromatBtn->click(); }
    // Moves the timers on by 1000 ms without waiting, so a run of many seconds finishes at once.
    static void Tick() { CTimerFactory::AdvanceClock(1000); }
    // Steps the clock a second at a time until the run ends (at most `limit`).
    int RunFor(int limit) {
        int seconds = 0;
        // The limit keeps a run that never ends from hanging the test. A return value equal to the
        // limit can therefore mean that the run is still going.
        while (m_dialog->IsFormatting() && seconds < limit) {
            Tick();
            ++seconds;
        }
        return seconds;
    }
};

TEST_F(NVRConfigDisks, ListsTheDisksAsTheServerReportsThem) {
    ASSERT_EQ(Table()->GetRowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "1") << "disk 0 is listed as 1";
    EXPECT_EQ(Cell(0, 1), "C");
    EXPECT_EQ(Cell(0, 2), "1000");
    EXPECT_EQ(Cell(0, 3), "400");
    EXPECT_EQ(Cell(0, 4), "Normal Status");
    EXPECT_EQ(Cell(0, 5), "Local");
    EXPECT_EQ(Cell(1, 4), "Error");
    EXPECT_EQ(Cell(1, 5), "ESATA");

    NET_DVR_HDCFG record = Stored<NET_DVR_HDCFG>(1054);
    record.dwHDCount = 0;
    // The record is put straight into the working copy and the page redrawn, which tries odd
    // counts without another read from the server.
    m_dialog->DiskRecord().working = record;
    m_dialog->ShowDeviceInfo_HDD();
    EXPECT_EQ(Table()->GetRowCount(), 2) << "a count of 0 keeps the rows";
    // A count of 40 is more than the record's disk array holds, and the rows stop at 33, so the
    // listing does not read past the array's end.
    record.dwHDCount = 40;
    m_dialog->DiskRecord().working = record;
    m_dialog->ShowDeviceInfo_HDD();
    EXPECT_EQ(Table()->GetRowCount(), 33);
}

// The selection is checked before the warning about erased data, so the operator is not asked to
// confirm a format of nothing.
TEST_F(NVRConfigDisks, NothingCheckedAsksForADiskAndStartsNothing) {
    Format();
    EXPECT_EQ(TakeEvents(), (Strings{"? Please select one disk at least."}));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FormatDisk"), 0u);
}

TEST_F(NVRConfigDisks, AllFormattedOffersTheRebootAndRefreshesAfterIt) {
    Check(0);
    Check(1);
    // The first yes is for the erase warning and the second for the reboot offered at the end.
    m_answers = {1, 1};
    simctl::ClearCallLog();
    Format();
    // The window is disabled during the run, so the operator cannot start anything else in it.
    // Each way a run can end has to enable it again.
    EXPECT_FALSE(m_dialog->isEnabled());
    // The two disks together take 20 simulated seconds. The 60 is just an upper bound for a run
    // that hangs.
    EXPECT_EQ(RunFor(60), 20);
    EXPECT_TRUE(m_dialog->isEnabled());
    EXPECT_EQ(
        TakeEvents(),
        (Strings{"? Formatting erases all data on the selected disks. Are you sure you want to format selected HDD?",
                 "? Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?",
                 "! Reboot successful."}));
    EXPECT_EQ(Ui().m_pHDDProgressBar->value(), 100);
    EXPECT_TRUE(Ui().m_pLabelFormatHDDNo->text().isEmpty());
    // Each format that was started holds a handle on the server, and none may be left open once
    // the run has ended.
    EXPECT_EQ(simctl::OpenFormatHandles(), 0);
    // The server restarts and takes no login; the refresh reads nothing, so
    // the table keeps its rows.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_RebootDVR"), 1u);
    EXPECT_EQ(Table()->GetRowCount(), 2);
}

TEST_F(NVRConfigDisks, AFailedDiskIsReportedAfterTheOthersAndNoRebootIsOffered) {
    // A script step gives the progress and a status, where 0 means still formatting and 2 means
    // failed. Disk 0 thus fails at 45 percent, and the message calls it hard disk 1, as numbering
    // there starts at 1.
    ASSERT_TRUE(simctl::SetFormatScript(kStore, 0, {{30, 0}, {45, 2}}));
    Check(0);
    Check(1);
    // One answer is enough, because after a failed disk the reboot is not offered.
    m_answers = {1};
    Format();
    RunFor(60);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FormatDisk"), 2u) << "the second disk is still formatted";
    EXPECT_EQ(
        TakeEvents(),
        (Strings{"? Formatting erases all data on the selected disks. Are you sure you want to format selected HDD?",
                 "! Store Hard disk 1  HDD formatting failed!"}));
    EXPECT_EQ(simctl::OpenFormatHandles(), 0);
    // The refresh shows the second disk empty now.
    EXPECT_EQ(Cell(1, 3), "2000");
    // The failed disk keeps its old free space of 400, so the refreshed table shows which of the
    // two was really emptied.
    EXPECT_EQ(Cell(0, 3), "400");
}

// A start that the server refuses ends the whole run, unlike a disk that fails while formatting:
// the second disk is not tried, and the reason is told at once.
TEST_F(NVRConfigDisks, ARefusedStartEndsTheRunAndFreesTheWindow) {
    simctl::FailNextCall("NET_DVR_FormatDisk", NET_DVR_OPERNOPERMIT);
    Check(0);
    Check(1);
    m_answers = {1};
    Format();
    EXPECT_FALSE(m_dialog->IsFormatting());
    EXPECT_TRUE(m_dialog->isEnabled());
    EXPECT_TRUE(Ui().m_pHDDFromatBtn->isEnabled());
    // The refused call is counted too, so 1 means that the second disk was never started.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FormatDisk"), 1u);
    EXPECT_EQ(
        TakeEvents(),
        (Strings{"? Formatting erases all data on the selected disks. Are you sure you want to format selected HDD?",
                 "! Store No privilege to format HDD."}));
}

TEST_F(NVRConfigDisks, AServerThatStopsAnsweringFailsTheDiskAfterThirtySeconds) {
    // Formatting, then the progress query fails for good.
    ASSERT_TRUE(simctl::SetFormatScript(kStore, 0, {{10, 0}, {10, 0}, {10, 0, true}}, 1000));
    Check(0);
    m_answers = {1};
    Format();
    // The first second still gets a good answer, which sets the bar to 10. The queries are counted
    // from here on.
    Tick();
    EXPECT_EQ(Ui().m_pHDDProgressBar->value(), 10);
    const size_t queries = simctl::CountCalls("NET_DVR_GetFormatProgress");
    // Seconds 2 to 30 make 29 more polls, one short of the limit. The next tick, at second 31,
    // brings the thirtieth and ends the run.
    for (int second = 2; second < 31; ++second) {
        Tick();
    }
    EXPECT_TRUE(m_dialog->IsFormatting()) << "29 s of failing answers: still polling";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetFormatProgress"), queries + 29);
    EXPECT_EQ(simctl::OpenFormatHandles(), 1);
    Tick();
    EXPECT_FALSE(m_dialog->IsFormatting()) << "at 30 s the disk counts as failed";
    EXPECT_TRUE(m_dialog->isEnabled());
    // Giving up on the disk must also close its format handle, although the server has stopped
    // answering the progress queries.
    EXPECT_EQ(simctl::OpenFormatHandles(), 0);
    const Strings events = TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "! Store Hard disk 1  HDD formatting failed!");
}

TEST_F(NVRConfigDisks, AnUnknownEndStatusStillGivesTheHandleBack) {
    // Status 7 is none of the known ones. It has to end the disk as failed, because treating it as
    // still running would poll on and keep the handle open.
    ASSERT_TRUE(simctl::SetFormatScript(kStore, 1, {{50, 0}, {60, 7}}));
    Check(1);
    m_answers = {1};
    Format();
    RunFor(10);
    EXPECT_EQ(simctl::OpenFormatHandles(), 0);
    EXPECT_EQ(TakeEvents().back(), "! Store Hard disk 2  HDD formatting failed!");
}

class NVRConfigRestart : public NVRConfigFixture {};

TEST_F(NVRConfigRestart, RebootAndRestoreReportByTheLastError) {
    // Two different errors mean a missing privilege and share one text, while any other error,
    // here a timeout, gets the general failure text. The reason is read from the SDK's last error
    // after the call fails.
    const struct {
        const char* button;
        DWORD error;
        const char* told;
    } cases[] = {
        {"reboot", NET_DVR_NOENOUGHPRI, "! Store No privilege to reboot NVR."},
        {"reboot", NET_DVR_OPERNOPERMIT, "! Store No privilege to reboot NVR."},
        {"reboot", NET_DVR_NETWORK_RECV_TIMEOUT, "! Store Reboot failed!"},
        {"restore", NET_DVR_NOENOUGHPRI, "! Store No privilege to resume factory settings!"},
        {"restore", NET_DVR_OPERNOPERMIT, "! Store No privilege to resume factory settings!"},
        {"restore", NET_DVR_NETWORK_RECV_TIMEOUT, "! Store Resume factory default failed!"},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.error));
        const bool reboot = std::string(c.button) == "reboot";
        // The failure applies to the next call alone, so it has to be set again for each row, and
        // to the function that the button will use.
        simctl::FailNextCall(reboot ? "NET_DVR_RebootDVR" : "NET_DVR_RestoreConfig", c.error);
        TakeEvents();
        (reboot ? Ui().m_pRebootBtn : Ui().m_pDefaultBtn)->click();
        const Strings events = TakeEvents();
        // One event is the question before the command and the other is its outcome. More than two
        // would mean that a failed restore still offered the reboot.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events.back(), c.told);
    }
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(NVRConfigRestart, RestoreDoneAndRebootDeclinedSaysNothingMore) {
    Open();
    // The restore is confirmed and the reboot after it declined. The settings are already reset at
    // that point, so the second answer decides about the restart alone.
    m_answers = {1, 0};
    simctl::ClearCallLog();
    Ui().m_pDefaultBtn->click();
    EXPECT_EQ(simctl::CountCalls("NET_DVR_RestoreConfig"), 1u);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_RebootDVR"), 0u);
    EXPECT_EQ(TakeEvents(),
              (Strings{"? Are you sure you want to resume factory settings?",
                       "? Resume factory default successful, reboot to make all changes take effect, reboot now?"}));

    // A cancelled question sends nothing.
    m_answers = {0};
    // Clearing the log here ties the count of 0 to this one click.
    simctl::ClearCallLog();
    Ui().m_pRebootBtn->click();
    EXPECT_EQ(simctl::CountCalls("NET_DVR_RebootDVR"), 0u);
}

// The window sends the reboot without checking the right itself, since the user page was not shown
// and the account's level is unknown to it. The refusal comes from the server and is reported like
// any other failed call.
TEST_F(NVRConfigRestart, AGuestsRestartIsRefusedByTheServer) {
    ASSERT_TRUE(
        simctl::AddDevice(R"({ "id": "store2", "address": "192.0.2.61", "password": "Store123", "deviceType": 202,
                                       "users": [ { "name": "viewer", "password": "View1234", "level": 0 } ] })"));
    Kelo7310::CHandle<Kelo7310::CNVR> guest = Nvrs()->CreateNVRByIP("Guest", "192.0.2.61", 8000, "viewer", "View1234");
    ASSERT_FALSE(guest.Empty());
    ASSERT_TRUE(guest->Login());
    // The window is built for the guest's own login, so the server judges the command by that
    // account's rights.
    Make(guest->GetUserID());
    ASSERT_TRUE(m_dialog->ShowDeviceInfo());
    Ui().m_pRebootBtn->click();
    EXPECT_EQ(TakeEvents().back(), "! Guest No privilege to reboot NVR.");
    // A restarted server would have dropped the login and made a second one necessary, so a count
    // of 1 shows that it kept running.
    EXPECT_EQ(simctl::LoginCount("store2"), 1) << "nothing restarted";
}

}  // namespace nvrconfigpages
