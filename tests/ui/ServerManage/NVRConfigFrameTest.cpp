/*
 * Runs the NVR configuration window against a simulated server and checks its starting state, its
 * reads, its saves and the way it closes. Make builds the window for a user id, ShowDeviceInfo
 * then reads the first records, Open does both for the fixture's own server, and Visit shows a
 * page, which may read records of its own the first time. Edits end up in a record's working copy,
 * and Save or OnClose writes the records that differ. The tests judge this by the simulator's call
 * log and by the messages from TakeEvents, so whatever earlier steps left there has to be cleared
 * first.
 */
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QTextCodec>

#include <cstring>
#include <ctime>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Public/ClientConfigMgr.h"
#include "NVRConfigFixture.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/RemoteFileEvent.h"
#include "ServerManage/RemoteFileSearchThread.h"
#include "ServerManage/RemoteLogSearchThread.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "Zul.h"
#include "simctl/SimLogControl.h"
#include "simctl/SimSearchControl.h"

namespace nvrconfigframe {

using kelotest::NVRConfigFixture;
using Strings = std::vector<std::string>;

class NVRConfigForm : public NVRConfigFixture {
protected:
    // Showing the schedule page looks its channel's week up among them.
    kelotest::NVRScheduleTemplates m_templates;
};

// The window is built with user id -1 and ShowDeviceInfo is not called, so the values below come
// from the form and its set-up and not from a device record.
TEST_F(NVRConfigForm, RowsShowTheirPagesAndTheControlsStartAsTheFormSays) {
    CNVRConfig& dialog = Make(-1);
    KeloUiForMac::Ui_NVRWndConfig& ui = Ui();
    EXPECT_EQ(dialog.size(), QSize(868, 660));
    EXPECT_EQ(ui.m_pListWidget->count(), 10);
    EXPECT_EQ(ui.m_pListWidget->currentRow(), 0);
    // As the form starts; showing the schedule page names its channel's week.
    ASSERT_EQ(ui.m_pComboBoxSchedule->count(), 1);
    EXPECT_EQ(ui.m_pComboBoxSchedule->itemText(0), QStringLiteral("Custom"));
    // The entry carries no data, so code that reads a template id from it gets an invalid
    // QVariant.
    EXPECT_FALSE(ui.m_pComboBoxSchedule->itemData(0).isValid());
    // The object names skip page_4; the rows and indexes still agree.
    const char* pages[] = {"page_0", "page_1", "page_2", "page_schedule", "page_3",
                           "page_5", "page_6", "page_7", "page_8",        "page_9"};
    for (int row = 0; row < 10; ++row) {
        // Going back to index 0 first makes a row that switches nothing show up as a mismatch. Row
        // 0 is current already and sends no change signal, so for it this line alone puts page_0
        // in place.
        ui.m_pStackedWidget->setCurrentIndex(0);
        ui.m_pListWidget->setCurrentRow(row);
        EXPECT_EQ(ui.m_pStackedWidget->currentWidget()->objectName(), QLatin1String(pages[row])) << row;
    }

    for (QWidget* disabled : std::vector<QWidget*>{
             ui.m_plineEdit_DeviceType, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_HDDNumber,
             ui.m_plineEdit_DeviceNumber, ui.m_pcomboBox_NICType, ui.m_plineEdit_MAC, ui.m_pDigitalRemBtn,
             ui.m_pMainTypecomboBox, ui.m_pMinorTypecomboBox, ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit}) {
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    }
    for (QWidget* hidden :
         std::vector<QWidget*>{ui.label_3, ui.m_pcomboBox_RecordReplace, ui.label_20, ui.m_pcomboBoxAttribute}) {
        // For a child widget isHidden tells that it was hidden explicitly. A check with isVisible
        // would prove less, since that is also false while the parent window is not shown.
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    // Enabled but read-only keeps the serial number selectable for copying while typing cannot
    // change it.
    EXPECT_TRUE(ui.m_plineEdit_SerialNumber->isEnabled());
    EXPECT_TRUE(ui.m_plineEdit_SerialNumber->isReadOnly());

    // A combo's index is not the value it stands for: the first exception entry carries type 2,
    // and NIC entry 5 carries 6. Code that fills or reads these combos has to go through the item
    // data.
    EXPECT_EQ(ui.m_pcomboBox_ExceptionType->currentData().toInt(), 2);
    EXPECT_EQ(ui.m_pcomboBox_NICType->itemData(5).toInt(), 6);

    // The hidden column 5 still counts among the 7, so the column indexes after it do not shift
    // and "View" stays at 6.
    EXPECT_EQ(ui.m_pFileTableView->model()->columnCount(), 7);
    EXPECT_TRUE(ui.m_pFileTableView->isColumnHidden(5));
    EXPECT_FALSE(ui.m_pFileTableView->isColumnHidden(6));
    EXPECT_EQ(ui.m_pFileTableView->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("View"));

    // The expected day is taken from the ZUL clock, not from QDate::currentDate, because the two
    // can differ when the clock is driven by a test.
    const QDate today = QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()).date();
    for (CDateTimeEdit* start : {ui.m_pFileStartDateTimeEdit, ui.m_pLogStartDateTimeEdit}) {
        EXPECT_EQ(start->dateTime(), QDateTime(today, QTime(0, 0, 0)));
    }
    for (CDateTimeEdit* stop : {ui.m_pFileStopDateTimeEdit, ui.m_pLogStopDateTimeEdit}) {
        // The range ends at 23:59:59 and not at midnight of the next day, so start and stop lie on
        // the same date.
        EXPECT_EQ(stop->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    }
    EXPECT_TRUE(ui.m_pStatusInfoLabel->text().contains(QStringLiteral("Display device information, ")));
}

TEST_F(NVRConfigForm, NameAndAddressFieldsCountBytesOfTheDeviceCodec) {
    // The lengths expected below hold for GBK, where an ASCII letter takes one byte and U+4E2D
    // takes two. With UTF-8 the same character would take three and the counts would be wrong, so
    // the test stops here on another codec.
    ASSERT_EQ(Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetDeviceCodec(), QTextCodec::codecForName("GBK"));
    Make(-1);
    auto typed = [](QLineEdit* field, const QString& text) {
        field->clear();
        // The characters go in one by one, as in typing, so a refused one leaves those before it
        // in place. Inserted as one string, the whole text could be refused and the limit would
        // not show.
        for (const QChar c : text) {
            field->insert(QString(c));
        }
        return field->text();
    };
    EXPECT_EQ(typed(Ui().m_plineEdit_DeviceName, QString(33, QLatin1Char('a'))), QString(32, QLatin1Char('a')));
    // The limit of 32 is in bytes: 17 of these characters need 34, so the field stops at 16, which
    // fill exactly 32. A limit counted in characters would let all 17 in.
    EXPECT_EQ(typed(Ui().m_plineEdit_DeviceName, QString(17, QChar(0x4E2D))), QString(16, QChar(0x4E2D)));
    for (QLineEdit* field : {Ui().m_plineEdit_IPAddress, Ui().m_plineEdit_Mask, Ui().m_plineEdit_Gateway}) {
        // The longest dotted address has 15 characters, and the sixteenth, the final 1, is
        // dropped.
        EXPECT_EQ(typed(field, QStringLiteral("255.255.255.2551")), QStringLiteral("255.255.255.255"));
    }
}

class NVRConfigLoading : public NVRConfigFixture {};

// Records are read as late as possible, and the exact list matters: an extra read would slow the
// opening, and a missing one would leave a page showing zeros.
TEST_F(NVRConfigLoading, ReadsAtOpeningAndEachPageOnceAtItsFirstVisit) {
    Make(m_nvr->GetUserID());
    EXPECT_TRUE(ConfigCalls().empty()) << "nothing is read while the window is built";
    ASSERT_TRUE(m_dialog->ShowDeviceInfo());
    EXPECT_EQ(ConfigCalls(), (Strings{"get 1100", "get 1062"}));

    // The reads are listed in the order they are sent. The general page has none, because the
    // device name it shows sits in record 1100, read at opening. The file and log pages read no
    // configuration on being shown.
    const struct {
        int page;
        Strings reads;
    } visits[] = {
        {CNVRConfig::PageGeneral, {}},
        {CNVRConfig::PageNetwork, {"get 1000", "get 1010", "get 224"}},
        {CNVRConfig::PageUser, {"get 1006"}},
        {CNVRConfig::PageHDD, {"get 1054", "get 1056"}},
        {CNVRConfig::PageException, {"get 1034"}},
        {CNVRConfig::PageFiles, {}},
        {CNVRConfig::PageLog, {}},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.page);
        simctl::ClearCallLog();
        Visit(visit.page);
        EXPECT_EQ(ConfigCalls(), visit.reads);
        EXPECT_TRUE(m_dialog->IsVisited(visit.page));
        // The window has to leave the page and come back, since choosing the current row again
        // would switch nothing. The log is cleared before the detour, so the return to the status
        // page is held to reading nothing as well.
        simctl::ClearCallLog();
        Visit(CNVRConfig::PageStatus);
        Visit(visit.page);
        EXPECT_TRUE(ConfigCalls().empty()) << "a second visit reads nothing";
    }
}

// When command 1100 is not supported, the window reads the older record under 100 and converts it
// to the V40 layout, so the pages deal with one structure whichever the device answered.
TEST_F(NVRConfigLoading, FallsBackToTheOlderDeviceRecordAndFailsWhenNeitherAnswers) {
    simctl::FailCommand(kStore, 1100, simctl::kAnyChannel, NET_DVR_NOSUPPORT);
    CNVRConfig& dialog = Open();
    EXPECT_EQ(ConfigCalls(), (Strings{"get 1100 failed", "get 100", "get 1062"}));
    const NET_DVR_DEVICECFG_V40& record = dialog.DeviceRecord().working;
    // The converted record carries the size of the V40 structure, 180, and not that of the older
    // one it was filled from.
    EXPECT_EQ(record.dwSize, 180u);
    EXPECT_EQ(record.wDevType, record.byDVRType) << "the type code comes from byte 123";
    EXPECT_EQ(record.byDVRType, Stored<NET_DVR_DEVICECFG>(100).byDVRType);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    // The older record has no type name, so the 24 bytes from 140 to 163 must be zero and not
    // leftovers. The empty device type field below follows from that.
    for (int i = 140; i < 164; ++i) {
        EXPECT_EQ(bytes[i], 0) << "type name byte " << i;
    }
    EXPECT_TRUE(Ui().m_plineEdit_DeviceType->text().isEmpty());
    // The conversion must not count as an edit. If it reached just one of the two copies that
    // Changed compares, a save would write the device record although nobody touched it.
    EXPECT_FALSE(dialog.DeviceRecord().Changed());

    // With both records refused there is nothing to fill the window from, so ShowDeviceInfo
    // returns false and the caller must not show it.
    simctl::FailCommand(kStore, 1100, simctl::kAnyChannel, NET_DVR_NOSUPPORT);
    simctl::FailCommand(kStore, 100, simctl::kAnyChannel, NET_DVR_NOSUPPORT);
    Make(m_nvr->GetUserID());
    EXPECT_FALSE(m_dialog->ShowDeviceInfo()) << "the opener then reports \"Login failed!\" and shows nothing";
}

TEST_F(NVRConfigLoading, APageWhoseReadFailedSaysSoOnceKeepsItsControlsOffAndIsNeverWritten) {
    Open();
    // Opening may already have added rows to the event table, so the later check compares with
    // this count and not with zero.
    const int rowsBefore = EventRows();
    simctl::FailCommand(kStore, 1000, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT);
    simctl::FailCommand(kStore, 1034, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT);
    Visit(CNVRConfig::PageNetwork);
    Visit(CNVRConfig::PageException);
    Visit(CNVRConfig::PageNetwork);
    Visit(CNVRConfig::PageException);
    // TakeEvents hands over the messages so far and empties the list; "!" marks a statement and
    // "?" a question. Both pages were visited twice, yet each failure is told once.
    EXPECT_EQ(TakeEvents(), (Strings{"! Store Failed to read the network settings.",
                                     "! Store Failed to read the exception settings."}));
    EXPECT_EQ(EventRows(), rowsBefore + 2);
    // Failure is tracked by record and not by page. These network fields belong to record 1000,
    // which failed, while the NTP button on the same page depends on record 224.
    for (QWidget* off : std::vector<QWidget*>{Ui().m_plineEdit_IPAddress, Ui().m_plineEdit_DevicePort,
                                              Ui().m_plineEdit_Mask, Ui().m_plineEdit_Gateway, Ui().pAdvanceBtn,
                                              Ui().m_pExceptioncheckBox_Audio, Ui().m_pcomboBox_ExceptionType}) {
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    }
    EXPECT_TRUE(Ui().pNTPBtn->isEnabled()) << "the NTP record was read";

    // An edit of the zero records through code paths the controls would
    // take still writes nothing: the DNS, PPPoE and alarm host stay.
    Ui().m_pExceptioncheckBox_Audio->setChecked(true);
    simctl::ClearCallLog();
    Save();
    EXPECT_TRUE(Writes().empty()) << Writes().size();
    // The save still counts as successful: a record that was never read is left out, and leaving
    // it out is not a failed item.
    EXPECT_EQ(TakeEvents(), (Strings{"! Save successful."}));
}

class NVRConfigSave : public NVRConfigFixture {};

// Three ways to be refused: without a server the save ends silently, with an id that belongs to no
// server it names the id, and without the right it names the privilege.
TEST_F(NVRConfigSave, RefusesWithoutAServerOrTheRightAndChecksNothing) {
    Make(-1);
    Visit(CNVRConfig::PageGeneral);
    simctl::ClearCallLog();
    Save();
    // The whole call log is checked here, not just the writes, because without a server the save
    // must not reach the SDK at all.
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_TRUE(TakeEvents().empty());

    Make(4711);
    Save();
    EXPECT_EQ(TakeEvents(), (Strings{"! Save failed, Reason:User ID is error."}));

    // The guest's account lacks the remote parameter right; the window
    // learns so from the user table once the User page was shown.
    ASSERT_TRUE(
        simctl::AddDevice(R"({ "id": "store2", "address": "192.0.2.61", "password": "Store123", "deviceType": 202,
                                       "users": [ { "name": "viewer", "password": "View1234", "level": 0 } ] })"));
    Kelo7310::CHandle<Kelo7310::CNVR> guest = Nvrs()->CreateNVRByIP("Guest", "192.0.2.61", 8000, "viewer", "View1234");
    ASSERT_FALSE(guest.Empty());
    ASSERT_TRUE(guest->Login());
    Make(guest->GetUserID());
    ASSERT_TRUE(m_dialog->ShowDeviceInfo());
    Visit(CNVRConfig::PageGeneral);
    Ui().m_plineEdit_DeviceName->setText(QStringLiteral("Renamed"));
    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1101"})) << "without the user table the check passes";
    // Drops the report of the first save, so the last check sees what the refused one says and
    // nothing else.
    TakeEvents();
    Visit(CNVRConfig::PageUser);
    // "Renamed" has been stored by now, so another name is needed. Without a pending change an
    // empty write list would not show that the missing right stopped the save.
    Ui().m_plineEdit_DeviceName->setText(QStringLiteral("Renamed again"));
    simctl::ClearCallLog();
    Save();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(TakeEvents(), (Strings{"! Guest Save failed! Reason:No privilege."}));
}

// The checks run in the order address, port, mask, gateway and stop at the first that fails. One
// message is shown, the cursor goes to the field at fault, and nothing is written.
TEST_F(NVRConfigSave, NetworkChecksRefuseInFieldOrderAndFocusTheField) {
    m_answer = 0;
    Open();
    Visit(CNVRConfig::PageNetwork);
    KeloUiForMac::Ui_NVRWndConfig& ui = Ui();
    const struct {
        const char* ip;
        const char* port;
        const char* mask;
        const char* gateway;
        const char* message;
        QLineEdit* field;
    } cases[] = {
        {"", "8000", "255.255.255.0", "192.0.2.1", "IP Address cannot be empty.", ui.m_plineEdit_IPAddress},
        {"192.0.2", "8000", "255.255.255.0", "192.0.2.1", "IP Address is not correct.", ui.m_plineEdit_IPAddress},
        {"192.0.2.60", "1999", "255.255.255.0", "192.0.2.1", "Device Port range is 2000-65535.",
         ui.m_plineEdit_DevicePort},
        {"192.0.2.60", "", "255.255.255.0", "192.0.2.1", "Device Port range is 2000-65535.", ui.m_plineEdit_DevicePort},
        {"192.0.2.60", "2000", "", "192.0.2.1", "Subnet mask address cannot be empty.", ui.m_plineEdit_Mask},
        {"192.0.2.60", "2000", "255.255.255.255", "192.0.2.1", "Subnet mask address is not correct.",
         ui.m_plineEdit_Mask},
        {"192.0.2.60", "65535", " 0.0.0.0 ", "", "Default gateway cannot be empty.", ui.m_plineEdit_Gateway},
        {"192.0.2.60", "65535", "255.255.255.0", "0.0.0.1", "Default Gateway is not correct.", ui.m_plineEdit_Gateway},
        {"192.0.2.60", "65535", "255.255.255.0", " 0.0.0.0 ", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + "|" + c.port + "|" + c.mask + "|" + c.gateway);
        // Leaves the network page before saving, so that the later row and page checks prove the
        // refusal itself brought it back.
        ui.m_pListWidget->setCurrentRow(CNVRConfig::PageStatus);
        ui.m_plineEdit_IPAddress->setText(QLatin1String(c.ip));
        ui.m_plineEdit_DevicePort->setText(QLatin1String(c.port));
        ui.m_plineEdit_Mask->setText(QLatin1String(c.mask));
        ui.m_plineEdit_Gateway->setText(QLatin1String(c.gateway));
        simctl::ClearCallLog();
        Save();
        if (c.message == nullptr) {
            // The row before was refused, so an empty tip also shows that its message does not
            // outlast a save that passes.
            EXPECT_EQ(Tip(), "");
            EXPECT_EQ(Writes(), (Strings{"set 1001"}));
            continue;
        }
        EXPECT_EQ(Tip(), c.message);
        EXPECT_EQ(m_dialog->focusWidget(), c.field);
        EXPECT_EQ(ui.m_pListWidget->currentRow(), CNVRConfig::PageNetwork);
        EXPECT_EQ(ui.m_pStackedWidget->currentIndex(), CNVRConfig::PageNetwork);
        EXPECT_TRUE(Writes().empty());
    }
}

TEST_F(NVRConfigSave, WritesChangedRecordsInOrderAndReportsFailedItemsUntilTheyGoThrough) {
    m_answer = 0;
    Open();
    for (int page : {CNVRConfig::PageGeneral, CNVRConfig::PageNetwork, CNVRConfig::PageException}) {
        Visit(page);
    }
    simctl::ClearCallLog();
    Save();
    EXPECT_TRUE(Writes().empty()) << "visits without edits write nothing";
    EXPECT_EQ(TakeEvents(), (Strings{"! Save successful."}));

    CNVRConfig& dialog = *m_dialog;
    Ui().m_plineEdit_DeviceName->setText(QStringLiteral("Renamed"));
    Ui().m_plineEdit_IPAddress->setText(QStringLiteral("192.0.2.61"));
    // The NTP and DDNS records are edited directly in their working copies, which is where their
    // sub-dialogs would put the values. Flipping the DDNS bit makes a change whichever value the
    // server held.
    dialog.NtpRecord().working.wInterval = 30;
    dialog.DdnsRecord().working.enableDdns ^= 1;
    Visit(CNVRConfig::PageException);
    Ui().m_pExceptioncheckBox_Audio->setChecked(!Ui().m_pExceptioncheckBox_Audio->isChecked());
    // The failure is limited to one call and to command 1001, so the other writes and the next
    // save go through.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, 1001);
    simctl::ClearCallLog();
    Save();
    // A record is read under one code and written under the next, as 1000 and 1001 or 224 and 225.
    // The failed network write does not stop the three after it.
    EXPECT_EQ(Writes(), (Strings{"set 1101", "set 1001 failed", "set 225", "set 1011", "set 1035"}));
    // The address was not stored, so no restart is asked for yet; the question waits until the
    // write succeeds below.
    EXPECT_EQ(TakeEvents(), (Strings{"! Store Save failed! Error item:Network "}));
    EXPECT_FALSE(dialog.NtpRecord().Changed()) << "the NTP record was written";
    EXPECT_EQ(Stored<NET_DVR_NTPPARA>(224).wInterval, 30);

    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1001"})) << "only the failed record goes again";
    // Written now, the changed address asks for a restart on this type.
    EXPECT_EQ(TakeEvents(),
              (Strings{"? Save successful. The parameters will take effect after rebooting device, reboot now?"}));
    EXPECT_EQ(QLatin1String(Stored<NET_DVR_NETCFG_V30>(1000).struEtherNet[0].address.sIpV4),
              QStringLiteral("192.0.2.61"));
}

TEST_F(NVRConfigSave, AFailureIsToldBeforeTheRebootQuestion) {
    Open();
    Visit(CNVRConfig::PageGeneral);
    Visit(CNVRConfig::PageNetwork);
    Ui().m_plineEdit_DeviceName->setText(QStringLiteral("Renamed"));
    Ui().m_plineEdit_DevicePort->setText(QStringLiteral("8001"));
    // The device name must find no way through: 1101 writes the V40 record and 101 is the set code
    // beside the older read 100, so both are made to fail once.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, 1101);
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, 101);
    m_answer = 0;
    Save();
    EXPECT_EQ(TakeEvents(),
              (Strings{"! Store Save failed! Error item:General ",
                       "? Save successful. The parameters will take effect after rebooting device, reboot now?"}));
    // The flag is gone although the operator said no. A later save asks again only after it has
    // written another change that needs a restart.
    EXPECT_FALSE(m_dialog->IsRebootNeeded()) << "the report clears the flag";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_RebootDVR"), 0u);

    // Confirmed, the reboot goes out and is reported.
    Ui().m_plineEdit_DevicePort->setText(QStringLiteral("8002"));
    m_answer = 1;
    Save();
    // The name goes through this time, so nothing is reported failed.
    EXPECT_EQ(TakeEvents(),
              (Strings{"? Save successful. The parameters will take effect after rebooting device, reboot now?",
                       "! Reboot successful."}));
}

class NVRConfigClose : public NVRConfigFixture {};

// Closing always ends with the window gone. The question decides about the changes alone, and even
// a failed check does not keep the window open.
TEST_F(NVRConfigClose, AsksOnlyAboutChangesAndClosesWhateverTheAnswer) {
    Open();
    simctl::ClearCallLog();
    m_dialog->OnClose();
    EXPECT_TRUE(TakeEvents().empty()) << "nothing visited, nothing asked";
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(Writes().empty());

    // Port 80 is below the limit of 2000, so that save is refused as a whole and the valid new
    // name is not written either. The confirmed row has to come last: once it has stored name and
    // port, a row repeating them would find nothing changed and ask nothing.
    const struct {
        const char* name;
        int answer;
        const char* port;
        Strings writes;
    } cases[] = {
        {"declined", 0, "8001", {}},
        {"confirmed with a failing check", 1, "80", {}},
        {"confirmed", 1, "8001", {"set 1101", "set 1001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Visit(CNVRConfig::PageGeneral);
        Visit(CNVRConfig::PageNetwork);
        Ui().m_plineEdit_DeviceName->setText(QStringLiteral("Renamed"));
        Ui().m_plineEdit_DevicePort->setText(QLatin1String(c.port));
        // The first answer is for the save question. The second declines the reboot that a stored
        // port change asks for, which keeps the server running.
        m_answers = {c.answer, 0};
        simctl::ClearCallLog();
        TakeEvents();
        m_dialog->OnClose();
        const Strings events = TakeEvents();
        // This has to be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "? Do you want to save the modified settings?");
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_FALSE(m_dialog->isVisible());
    }
}

// Each page's fields collected back into its records as they were shown
// give the server's bytes again: an operator who only looked is asked
// nothing, and nothing is written. The server's first schedule channel
// records one day whole, which the schedule page shows as one segment.
class NVRConfigLookOnly : public NVRConfigFixture {
protected:
    kelotest::NVRScheduleTemplates m_templates;
};

// Collecting a page's fields must give back the bytes that were read, also where the page shows
// less than the record holds; otherwise a mere look would count as a change.
TEST_F(NVRConfigLookOnly, EveryPageVisitedAndLeftUntouchedAsksNothing) {
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kStore, 1004, 1, &block));
    // The record is edited inside the raw block and the whole block is written back, so its other
    // fields keep the server's values. This has to happen before the page is first shown, since
    // that is when it is read.
    auto* record = reinterpret_cast<NET_DVR_RECORD_V30*>(block.data());
    record->struRecAllDay[2].wAllDayRecord = 1;
    // The day is flagged as recorded whole and still holds a segment from 1:00 to 2:00. The page
    // shows one segment for the day, and collecting it must not replace these leftover times.
    record->struRecordSched[2][0].struRecordTime = NET_DVR_SCHEDTIME{1, 0, 2, 0};
    ASSERT_TRUE(simctl::WriteDeviceConfig(kStore, 1004, 1, block));
    Open();
    // The loop starts at the general page because the window opens on the status page.
    for (int page = CNVRConfig::PageGeneral; page < CNVRConfig::PageCount; ++page) {
        SCOPED_TRACE(page);
        Visit(page);
        EXPECT_TRUE(TakeEvents().empty()) << "a look says nothing";
    }
    simctl::ClearCallLog();
    // The answer is yes on purpose: if a question came up after all, it would be confirmed and the
    // writes would give it away.
    m_answers = {1};
    m_dialog->OnClose();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Writes().empty());
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(NVRConfigClose, ReturnSavesAndEscapeDoesNothing) {
    Open();
    Visit(CNVRConfig::PageGeneral);
    Ui().m_plineEdit_DeviceName->setText(QStringLiteral("By key"));
    simctl::ClearCallLog();
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(m_dialog->isVisible());
    // Both keys save, but one write is expected: Return stores the name, and Enter then finds the
    // record unchanged.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        PressKey(key);
    }
    EXPECT_EQ(Writes(), (Strings{"set 1101"}));
    EXPECT_TRUE(m_dialog->isVisible());
}

// A log search waiting for the dialog to take its next page holds the
// server's search open: closing the window stops it and waits for it.
TEST_F(NVRConfigClose, StopsAndJoinsARunningSearchBeforeClosing) {
    // With 120 entries the log does not fit on one page, so the search is still unfinished after
    // the first one. The entries lie one second apart, inside the wide range searched below.
    std::vector<simctl::DeviceLogEntry> entries(120);
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].time = 1477472400 + static_cast<int64_t>(i);
        entries[i].major = 1;
        entries[i].minor = 0x400;
        entries[i].info = "entry " + std::to_string(i);
    }
    ASSERT_TRUE(simctl::SetDeviceLog(kStore, entries));
    CNVRConfig& dialog = Open();
    NET_DVR_TIME start{2000, 1, 1, 0, 0, 0};
    NET_DVR_TIME stop{2037, 12, 31, 23, 59, 59};
    // The test opens the search, but the thread takes the handle over and has to close it, which
    // the last check counts.
    const LONG handle = NET_DVR_FindDVRLog_V30(dialog.GetLoginID(), 0, 0, 0, &start, &stop, FALSE);
    ASSERT_GE(handle, 0);
    int pages = 0;
    // The dialog is the context object, so the count goes up in the dialog's thread when its
    // events are processed, and a plain int is enough.
    QObject::connect(&dialog.LogSearchThread(), &RemoteLogSearchThread::SetLogInfoToView, &dialog,
                     [&pages](const QList<CTreeViewItem*>&, int, int) { ++pages; });
    dialog.LogSearchThread().SetQueryInfo(dialog.GetLoginID(), handle, -1, 0, 0, 0, &start, &stop);
    dialog.LogSearchThread().StartThread();
    // The first of three pages arrives; nobody asks for the second (an
    // unanswered page stays the search's own).
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return pages == 1; }));
    ASSERT_TRUE(dialog.LogSearchThread().isRunning());
    // OnClose blocks until the thread has ended, and the thread waits on the simulated clock, so
    // the clock has to move while the call runs.
    kelotest::AdvanceClockDuringCall([&] { dialog.OnClose(); });
    EXPECT_FALSE(dialog.LogSearchThread().isRunning());
    EXPECT_FALSE(dialog.isVisible());
    // Delivers signals the thread may have queued before it stopped. Without this a late page
    // would stay unseen and the count of 1 would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(pages, 1) << "no page after the stop";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindLogClose_V30"), 1u) << "the server's search is given back";
}

}  // namespace nvrconfigframe
