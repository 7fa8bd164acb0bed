// The video platform access page in the device configuration window on the
// simulated recorder, used as an operator uses it: the SIP settings, the
// camera id and the alarm input ids, what a save sends and what it leaves
// when a read failed.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "CMaxLenRegExpValidator.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "network/CGBTAccessSettings.h"
#include "network/CGBTAccessSettingsRules.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace gbtaccesspage {

using YKConfig::CGBTAccessSettings;
using YKConfig::CGBTAccessSettingsRules;
using YKConfig::CIntValidator;
using YKConfig::CMaxLenRegExpValidator;
using YKConfig::CTableView;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

// Item and group of the page in the window's navigation; Visit() and Click() take them in that
// order, item first.
const int kNetworkGroup = 1;
const int kGbtItem = 13;
// Each record has one command to read it and the next number to write it. The expected call lists
// below spell these numbers out as text, such as "set 3250", so a change here has to be made in
// those strings too.
const uint32_t kAccessGet = 3249;
const uint32_t kAccessSet = 3250;
const uint32_t kChannelIdGet = 3251;
const uint32_t kChannelIdSet = 3252;
const uint32_t kAlarmIdGet = 3253;
const uint32_t kAlarmIdSet = 3254;
const uint32_t kAbilityType = 17;

// Reads the block the simulated recorder holds, not what the page shows, so a test sees what a
// save really stored.
NET_DVR_GBT28181_ACCESS_CFG AccessRecord() {
    const std::vector<uint8_t> block = DeviceBlock(kAccessGet);
    NET_DVR_GBT28181_ACCESS_CFG record{};
    EXPECT_EQ(sizeof(record), block.size());
    // The smaller of the two sizes bounds the copy: a short block leaves the rest of the record
    // zero instead of being read past its end. The size check above is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    std::memcpy(&record, block.data(), std::min(sizeof(record), block.size()));
    return record;
}

// The id the device keeps for alarm input `number` (from 1); empty and a
// failure when it never read or wrote it.
std::string DeviceAlarmId(int number) {
    // The rules count alarm inputs from 0 and this helper from 1, so DeviceAlarmId(33) asks for
    // index 32.
    const NET_DVR_ALARMIN_INFO condition = CGBTAccessSettingsRules::AlarmInCondition(number - 1);
    std::vector<uint8_t> record;
    if (!simctl::ReadBatchRecord("recorder", kAlarmIdGet, &condition, sizeof(condition), &record)) {
        return std::string();
    }
    // The id text starts four bytes into the record and is read up to its first zero byte.
    return std::string(reinterpret_cast<const char*>(record.data()) + 4);
}

// Takes no number, unlike DeviceAlarmId(): the condition comes ready from the rules, and the page
// has a single camera id. An empty string means the record could not be read.
std::string DeviceCameraId() {
    const NET_DVR_STREAM_INFO condition = CGBTAccessSettingsRules::ChannelCondition();
    std::vector<uint8_t> record;
    if (!simctl::ReadBatchRecord("recorder", kChannelIdGet, &condition, sizeof(condition), &record)) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(record.data()) + 4);
}

// The batch and record calls of the log, in order: "get 3253", "set 3250"...
std::vector<std::string> ConfigCalls() {
    std::vector<std::string> calls;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // Two pairs of functions count as configuration calls: the access record goes through the
        // DVRConfig pair, the camera and alarm ids through the DeviceConfig pair. Anything else in
        // the log, such as a capability request, is skipped.
        const bool get = call.function == "NET_DVR_GetDeviceConfig" || call.function == "NET_DVR_GetDVRConfig";
        const bool set = call.function == "NET_DVR_SetDeviceConfig" || call.function == "NET_DVR_SetDVRConfig";
        if (!get && !set) {
            continue;
        }
        const size_t at = call.detail.find("command=");
        const size_t end = call.detail.find(' ', at);
        // "command=" is 8 characters long, so the number starts at at + 8 and runs to the next
        // space. With "command=3250 " at position 0, end is 12 and the length 12 - 0 - 8 = 4,
        // which gives "3250". When the number ends the text, end is npos and substr() stops at the
        // end by itself.
        calls.push_back((get ? "get " : "set ") + call.detail.substr(at + 8, end - at - 8));
    }
    return calls;
}

// Counts exact matches only; the whole string has to agree, verb and number.
size_t Count(const std::vector<std::string>& calls, const std::string& call) {
    size_t n = 0;
    for (const std::string& c : calls) {
        n += c == call ? 1 : 0;
    }
    return n;
}

// Helpers for driving the page by hand. Widgets are looked up by name in a string, so renaming one
// in the page does not show up when compiling, only when a test runs.
class GBTAccessPageTest : public DeviceConfigWindowFixture {
protected:
    // Going to the page is what loads it. A test that wants a read to fail or a different
    // capability therefore sets that up before calling this, and checks the returned pointer
    // before using it.
    CGBTAccessSettings* Page() {
        Visit(kGbtItem, kNetworkGroup);
        return m_window->HostedPage<CGBTAccessSettings>(EHostedPage::GBTAccess);
    }
    // Goes to the neighbouring item and back, because the page reloads when it is shown. An ASSERT
    // that fails in here ends only this helper; the calling test goes on.
    void Revisit() {
        ASSERT_TRUE(Click(12, kNetworkGroup));
        ASSERT_TRUE(Click(kGbtItem, kNetworkGroup));
    }
    static CTableView* Table(CGBTAccessSettings* page) { return Field<CTableView>(page, "m_ptreeViewAlarmInID"); }
    static QPushButton* Apply(CGBTAccessSettings* page) { return Field<QPushButton>(page, "m_pBtnApply"); }
    // Enabled as far as the page says, whatever the switch does to the frame.
    static bool Usable(CGBTAccessSettings* page, QWidget* field) {
        // With the switch off the frame is disabled and isEnabled() would be false for each field
        // inside it. Asking relative to the frame leaves that out, so a field locked after a
        // failed read can be told from one that is merely switched off.
        return field->isEnabledTo(Field<QFrame>(page, "m_pframeGBTAccess"));
    }
    static std::vector<std::string> Column(CTableView* table, int column) {
        std::vector<std::string> cells;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            cells.push_back(table->GetText(row, column).toStdString());
        }
        return cells;
    }
    // Types into an id cell as the operator does and closes the editor.
    static void EditId(CTableView* table, int row, const QString& text) {
        // Column 1 holds the ids; column 0 holds the names of the inputs.
        const QModelIndex cell = table->model()->index(row, 1);
        // The call goes through the base class, where the edit() that takes just an index is
        // public.
        static_cast<QAbstractItemView*>(table)->edit(cell);
        // Null when no editor opened or when it is not a line edit; the check below then stops the
        // helper before the pointer is used.
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(cell));
        ASSERT_NE(nullptr, editor) << "row " << row;
        editor->selectAll();
        // insert() replaces the selected text and goes through the editor's validator, as typing
        // does; setText() would bypass it.
        editor->insert(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegates queue the commit that follows Return, so pending events have to run
        // before the table holds the new text.
        QCoreApplication::processEvents();
    }
    // Switches access on and gives the fields values that pass the checks of a save and differ
    // from the recorder's defaults. The camera id and the alarm table are left alone, so an Apply
    // straight after this has only the access record to send.
    static void Fill(CGBTAccessSettings* page) {
        Field<QCheckBox>(page, "m_pcheckBox_Enable")->setChecked(true);
        Field(page, "m_plineEditLocalPort")->setText(QStringLiteral("5070"));
        Field(page, "m_plineEditSeverID")->setText(QStringLiteral("11010000002000000001"));
        Field(page, "m_plineEditServerDomain")->setText(QStringLiteral("1101000000"));
        Field(page, "m_plineEditServerAddress")->setText(QStringLiteral("198.51.100.77"));
        Field(page, "m_plineEditServerPort")->setText(QStringLiteral("15060"));
        Field(page, "m_plineEditUsername")->setText(QStringLiteral("11010000001110000009"));
        Field(page, "m_plineEditAuthID")->setText(QStringLiteral("11010000001110000009"));
        Field(page, "m_plineEditAuthPword")->setText(QStringLiteral("Plat#77"));
        Field(page, "m_plineEditRegExpiration")->setText(QStringLiteral("7200"));
        Field(page, "m_plineEditHBPeriod")->setText(QStringLiteral("30"));
        Field(page, "m_plineEditMaxTHbeat")->setText(QStringLiteral("5"));
        Field<QComboBox>(page, "m_pcomboBoxStream")->setCurrentIndex(1);
    }
};

// One long session on a single page: each part starts from what the part before it saved, so the
// order of the blocks matters.
TEST_F(GBTAccessPageTest, ShowsTheRecordersSettingsAndSavesWhatChanged) {
    ASSERT_NE(nullptr, Open());
    // Drops whatever opening the window reported, so that the empty check after Page() speaks for
    // the loading of this page alone.
    TakeEvents();
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("28181 Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(page->isEnabled());

    // Off out of the box: every field shown, none editable.
    EXPECT_FALSE(Field<QCheckBox>(page, "m_pcheckBox_Enable")->isChecked());
    EXPECT_FALSE(Field<QFrame>(page, "m_pframeGBTAccess")->isEnabled());
    EXPECT_EQ(QStringLiteral("5060"), Field(page, "m_plineEditLocalPort")->text());
    EXPECT_EQ(QStringLiteral("34020000002000000001"), Field(page, "m_plineEditSeverID")->text());
    EXPECT_EQ(QStringLiteral("198.51.100.50"), Field(page, "m_plineEditServerAddress")->text());
    EXPECT_EQ(QLineEdit::Password, Field(page, "m_plineEditAuthPword")->echoMode());
    EXPECT_EQ(QStringLiteral("3600"), Field(page, "m_plineEditRegExpiration")->text());
    EXPECT_EQ(QStringLiteral("60"), Field(page, "m_plineEditHBPeriod")->text());
    EXPECT_EQ(QStringLiteral("3"), Field(page, "m_plineEditMaxTHbeat")->text());
    auto* streams = Field<QComboBox>(page, "m_pcomboBoxStream");
    ASSERT_EQ(3, streams->count());
    EXPECT_EQ(QStringLiteral("Main Stream"), streams->currentText());
    EXPECT_EQ(QStringLiteral("34020000001310000001"), Field(page, "m_plineEditCameraID")->text());
    // The demo's limits reach the edits.
    auto* idLimit = qobject_cast<const CMaxLenRegExpValidator*>(Field(page, "m_plineEditSeverID")->validator());
    ASSERT_NE(nullptr, idLimit);
    auto* beat = qobject_cast<const CIntValidator*>(Field(page, "m_plineEditHBPeriod")->validator());
    ASSERT_NE(nullptr, beat);
    EXPECT_EQ(5, beat->bottom());
    EXPECT_EQ(255, beat->top());

    CTableView* table = Table(page);
    EXPECT_EQ(QStringLiteral("Alarm Input ID"), table->model()->headerData(1, Qt::Horizontal).toString());
    // Four local inputs and one that belongs to D1. The row is not the input number: row 4 is
    // input 33, as its id ending in 33 and the later DeviceAlarmId(33) show.
    EXPECT_EQ((std::vector<std::string>{"A<-1", "A<-2", "A<-3", "A<-4", "D1<-1"}), Column(table, 0));
    EXPECT_EQ((std::vector<std::string>{"34020000001340000001", "34020000001340000002", "34020000001340000003",
                                        "34020000001340000004", "34020000001340000033"}),
              Column(table, 1));
    EXPECT_TRUE(Usable(page, table));
    EXPECT_TRUE(Usable(page, Field(page, "m_plineEditCameraID")));
    EXPECT_EQ(5, page->AlarmIdsRead());

    // Enable, fill, change one alarm id, Apply.
    Fill(page);
    EXPECT_TRUE(Field<QFrame>(page, "m_pframeGBTAccess")->isEnabled());
    EditId(table, 1, QStringLiteral("11010000001340000002"));
    // Cleared after the editing and right before Apply, so that the list holds the calls of this
    // save and none from loading the page.
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> calls = ConfigCalls();
    // One of five alarm ids was edited, hence a single 3254; the camera id was not touched, hence
    // no 3252.
    EXPECT_EQ((std::vector<std::string>{"set 3250", "set 3254"}), calls) << "only what changed is sent";

    const NET_DVR_GBT28181_ACCESS_CFG saved = AccessRecord();
    EXPECT_EQ(1, saved.enable);
    EXPECT_EQ(5070, saved.localSipPort);
    EXPECT_STREQ("11010000002000000001", reinterpret_cast<const char*>(saved.serverId));
    EXPECT_STREQ("198.51.100.77", reinterpret_cast<const char*>(saved.serverAddress));
    EXPECT_EQ(15060, saved.serverSipPort);
    EXPECT_STREQ("Plat#77", reinterpret_cast<const char*>(saved.sipAuthPassword));
    EXPECT_EQ(7200u, saved.registerValid);
    EXPECT_EQ(30, saved.heartbeatInterval);
    EXPECT_EQ(5, saved.maxHeartbeatTimeOut);
    // Entry 1 of the stream list is stored as 1.
    EXPECT_EQ(1, saved.streamType);
    // Row 1 is input 2. The inputs checked next to it must still have their old ids, which shows
    // that the write reached the right record.
    EXPECT_EQ("11010000001340000002", DeviceAlarmId(2));
    EXPECT_EQ("34020000001340000001", DeviceAlarmId(1));
    EXPECT_EQ("34020000001340000033", DeviceAlarmId(33));
    EXPECT_EQ("34020000001310000001", DeviceCameraId());

    // The camera id and two rows: the access record first, then the camera,
    // then each changed row, one call per row.
    Field(page, "m_plineEditCameraID")->setText(QStringLiteral("11010000001310000001"));
    EditId(table, 0, QStringLiteral("11010000001340000001"));
    // Rows 0 and 4 are not adjacent, so this also covers changed rows with unchanged ones between
    // them.
    EditId(table, 4, QStringLiteral("11010000001340000033"));
    // Changes the access record as well, so that all three kinds of write occur in one save and
    // their order can be seen.
    Field(page, "m_plineEditLocalPort")->setText(QStringLiteral("5080"));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ((std::vector<std::string>{"set 3250", "set 3252", "set 3254", "set 3254"}), ConfigCalls());
    EXPECT_EQ("11010000001310000001", DeviceCameraId());
    EXPECT_EQ("11010000001340000001", DeviceAlarmId(1));
    EXPECT_EQ("11010000001340000033", DeviceAlarmId(33));

    // A failed access write shows the error and sends nothing after it.
    Field(page, "m_plineEditLocalPort")->setText(QStringLiteral("5090"));
    EditId(table, 2, QStringLiteral("11010000001340000003"));
    simctl::ClearCallLog();
    // Fails one call, and only for the access command. It is set right before Apply so that this
    // save is the one that meets it.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kAccessSet);
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // rfind() with position 0 can match only at the very start, so a result of 0 means the text
    // begins with "Error: "; anything else gives npos.
    EXPECT_EQ(0u, events[0].rfind("Error: ", 0)) << events[0];
    // The failed call is in the log too. The edited row 2 was still waiting to be sent, so a
    // missing 3254 shows that the save stopped there.
    EXPECT_EQ((std::vector<std::string>{"set 3250"}), ConfigCalls());
    // Row 2 is input 3, and the device still has the id from before the edit.
    EXPECT_EQ("34020000001340000003", DeviceAlarmId(3));
}

TEST_F(GBTAccessPageTest, RefusalsFocusTheirFieldAndWriteNothing) {
    ASSERT_NE(nullptr, Open());
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    // Starts from values that pass, so that in each round the one field made bad is the only
    // reason for a refusal.
    Fill(page);
    struct Refusal {
        const char* field;
        const char* bad;
        const char* message;
    };
    // The low numbers lie one below their limit: 1023 under 1024, 4 under 5, 2 under 3. The server
    // id is a single space, which has to count as empty.
    const Refusal refusals[] = {
        {"m_plineEditLocalPort", "1023", "Local SIP Port ranges from 1024 to 65535."},
        {"m_plineEditSeverID", " ", "SIP Server ID cannot be empty."},
        {"m_plineEditServerDomain", "", "SIP Sever Domain cannot be empty."},
        {"m_plineEditServerAddress", "", "SIP Server Address cannot be empty."},
        {"m_plineEditServerPort", "70000", "SIP Server Port ranges from 1024 to 65535."},
        {"m_plineEditUsername", "", "SIP User name cannot be empty."},
        {"m_plineEditAuthID", "", "SIP Authentication ID cannot be empty."},
        {"m_plineEditAuthPword", "", "SIP Authentication Password cannot be empty."},
        {"m_plineEditHBPeriod", "4", "Heartbeat Period ranges from 5 to 255."},
        {"m_plineEditMaxTHbeat", "2", "Maximum Time-out Heartbeats ranges from 3 to 255."},
    };
    simctl::ClearCallLog();
    for (const Refusal& r : refusals) {
        QLineEdit* edit = Field(page, r.field);
        const QString good = edit->text();
        // setText() does not ask the validator, so a value that could not be typed, such as 70000,
        // still reaches the check made on saving.
        edit->setText(QString::fromLatin1(r.bad));
        // Moves the focus away first; otherwise the focus check below could pass without the page
        // having done anything.
        Field<QCheckBox>(page, "m_pcheckBox_Enable")->setFocus();
        Press(page, Qt::Key_Enter);
        EXPECT_EQ(QString::fromLatin1(r.message), CToolTip::text()) << r.field;
        EXPECT_EQ(edit, m_window->focusWidget()) << r.field;
        // Puts the good value back, or the next round would be refused for this field instead of
        // its own.
        edit->setText(good);
    }
    EXPECT_EQ(0u, SetCalls(kAccessSet));
    // A refusal is shown as a tooltip at the field, not as a message, so no event may have been
    // recorded.
    EXPECT_TRUE(TakeEvents().empty());

    // Unchecked, nothing is checked: an empty server id and port 80 go out
    // as they stand.
    Field<QCheckBox>(page, "m_pcheckBox_Enable")->setChecked(false);
    Field(page, "m_plineEditSeverID")->setText(QString());
    Field(page, "m_plineEditLocalPort")->setText(QStringLiteral("80"));
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    const NET_DVR_GBT28181_ACCESS_CFG saved = AccessRecord();
    EXPECT_EQ(0, saved.enable);
    EXPECT_EQ(80, saved.localSipPort);
    // A zero first byte is an empty id: the cleared field was written and the old server id did
    // not survive.
    EXPECT_EQ(0, saved.serverId[0]);
}

// On an ISO-8859-1 device Cyrillic letters would be stored as "?": each
// text field and an alarm input's ID cell refuses them with its own text,
// and nothing is sent.
TEST_F(GBTAccessPageTest, TextsTheDeviceCodePageCannotHoldAreRefusedWhereTheyAreTyped) {
    // Created before the window opens and kept until the test ends, so that loading and saving
    // both run against it.
    const Latin1DeviceProvider latin1;
    ASSERT_NE(nullptr, Open());
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    Fill(page);
    // Written as UTF-8 bytes, two for each of the six letters, so the text does not depend on the
    // encoding of the source file.
    const QString cyrillic = QString::fromUtf8("\xd0\xa1\xd0\xb5\xd1\x80\xd0\xb2\xd0\xb5\xd1\x80");
    const struct {
        const char* field;
        const char* message;
    } refusals[] = {
        {"m_plineEditSeverID", "The SIP server ID contains characters the device cannot store."},
        {"m_plineEditUsername", "The SIP user name contains characters the device cannot store."},
        {"m_plineEditCameraID", "The camera ID contains characters the device cannot store."},
    };
    simctl::ClearCallLog();
    for (const auto& r : refusals) {
        QLineEdit* edit = Field(page, r.field);
        const QString good = edit->text();
        edit->setText(cyrillic);
        Field<QCheckBox>(page, "m_pcheckBox_Enable")->setFocus();
        Press(page, Qt::Key_Enter);
        EXPECT_EQ(QString::fromLatin1(r.message), CToolTip::text()) << r.field;
        EXPECT_EQ(edit, m_window->focusWidget()) << r.field;
        // The alarm cell is tried last, and it can be reached only if the fields checked before it
        // are good again.
        edit->setText(good);
    }
    CTableView* table = Table(page);
    ASSERT_GT(table->GetRowCount(), 0);
    // Set directly in the table, without an editor, so that the check on saving is the one that
    // meets the text.
    table->SetText(0, 1, cyrillic);
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("The alarm input ID contains characters the device cannot store."), CToolTip::text());
    // For a cell, the current row takes the part that focus has for a field: the table is left on
    // the row that was refused.
    EXPECT_EQ(0, table->currentIndex().row());
    // Fill() had changed the access record, which is written first when a save goes ahead. No
    // write at all therefore shows that the alarm ids are checked before anything is sent.
    EXPECT_EQ(0u, SetCalls(kAccessSet));
    EXPECT_EQ(0u, Count(ConfigCalls(), "set 3254"));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(GBTAccessPageTest, ReturnEnterAndSelectSave) {
    ASSERT_NE(nullptr, Open());
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    Fill(page);
    int port = 6000;
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        // A new port for each key, 6001, 6002 and 6003, so that a save made by an earlier key
        // cannot make a later one pass.
        Field(page, "m_plineEditLocalPort")->setText(QString::number(++port));
        Press(page, key);
        EXPECT_EQ(port, AccessRecord().localSipPort) << key;
    }
    // Other keys leave the page as it is; Escape does not close it.
    Field(page, "m_plineEditLocalPort")->setText(QStringLiteral("6100"));
    Press(page, Qt::Key_Escape);
    Press(page, Qt::Key_Space);
    // The edit shows 6100 but the device still has 6003, the port saved by the last key of the
    // loop.
    EXPECT_EQ(port, AccessRecord().localSipPort);
    EXPECT_EQ(page, CurrentPage());
}

TEST_F(GBTAccessPageTest, StreamRowFollowsTheCapability) {
    ASSERT_NE(nullptr, Open());
    // Only the sub stream, while the device stores the main one.
    simctl::SetAbilityAnswer("recorder", kAbilityType,
                             "<GBT28181AccessAbility version=\"2.0\"><GBT28181AccessCfg>"
                             "<streamType opt=\"substream\"/></GBT28181AccessCfg></GBT28181AccessAbility>",
                             "GBT28181AccessAbility");
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    auto* streams = Field<QComboBox>(page, "m_pcomboBoxStream");
    ASSERT_EQ(1, streams->count());
    EXPECT_EQ(QStringLiteral("Sub Stream"), streams->itemText(0));
    // The stored main stream is not among the choices, so nothing is selected; the page does not
    // fall back to the one entry it has.
    EXPECT_EQ(-1, streams->currentIndex());
    EXPECT_FALSE(streams->isHidden());
    Field<QCheckBox>(page, "m_pcheckBox_Enable")->setChecked(true);
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1, AccessRecord().enable);
    // Saving with nothing selected keeps the stored stream, 0, while the switch in the same record
    // is written.
    EXPECT_EQ(0, AccessRecord().streamType);

    // Without the element the row is hidden and the stored stream kept.
    std::vector<uint8_t> block = DeviceBlock(kAccessGet);
    // 2 is neither the 0 stored so far nor the 1 of the sub stream, so finding it after the save
    // proves that the value was carried over.
    block[offsetof(NET_DVR_GBT28181_ACCESS_CFG, streamType)] = 2;
    ASSERT_TRUE(simctl::WriteDeviceConfig("recorder", kAccessGet, -1, block));
    // The block was written straight to the simulator, past the window's hub, so the hub is asked
    // for the access record again before the page is shown.
    m_window->GetDevConfigUnify()->GetConfig(CGBTAccessSettingsRules::kAccessConfigId, nullptr, 1);
    simctl::SetAbilityAnswer("recorder", kAbilityType,
                             "<GBT28181AccessAbility version=\"2.0\"><GBT28181AccessCfg>"
                             "<heartbeatInterval min=\"5\" max=\"30\"/></GBT28181AccessCfg></GBT28181AccessAbility>",
                             "GBT28181AccessAbility");
    Revisit();
    EXPECT_TRUE(streams->isHidden());
    EXPECT_TRUE(Field<QLabel>(page, "m_plabelStream")->isHidden());
    // Every show asks again and sets the validators from the new answer.
    auto* beat = qobject_cast<const CIntValidator*>(Field(page, "m_plineEditHBPeriod")->validator());
    ASSERT_NE(nullptr, beat);
    EXPECT_EQ(30, beat->top());
    // The stored heartbeat of 60 is above the new maximum of 30, so a value within 5 to 30 is
    // entered before saving.
    Field(page, "m_plineEditHBPeriod")->setText(QStringLiteral("20"));
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(2, AccessRecord().streamType);
    EXPECT_EQ(20, AccessRecord().heartbeatInterval);
}

TEST_F(GBTAccessPageTest, EveryShowRebuildsTheTableFromTheDevice) {
    ASSERT_NE(nullptr, Open());
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    CTableView* table = Table(page);
    ASSERT_EQ(5, table->GetRowCount());
    // An edit that was not saved is gone on the next visit; the ids come
    // from the hub again and the capability is asked again.
    EditId(table, 0, QStringLiteral("unsaved"));
    // Cleared before the visit, so that the count below covers exactly one show of the page.
    simctl::ClearCallLog();
    Revisit();
    EXPECT_EQ(5, table->GetRowCount());
    EXPECT_EQ("34020000001340000001", table->GetText(0, 1).toStdString());
    size_t asked = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // Counts only requests that name this capability; other capability requests made while
        // moving between pages do not matter.
        asked += call.function == "NET_DVR_GetDeviceAbility" &&
                         call.detail.find("GBT28181AccessAbility") != std::string::npos
                     ? 1
                     : 0;
    }
    EXPECT_EQ(1u, asked);
}

TEST_F(GBTAccessPageTest, UnreadRecordsAreReportedOnceAndNeverWritten) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    // The camera id cannot be read, and the second alarm id neither.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, kChannelIdGet);
    // The first alarm id is read and the second fails, which leaves the table partly loaded. Both
    // faults have to be set before Page(), which does the reading.
    simctl::FailNthCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 2, kAlarmIdGet);
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> shown = TakeEvents();
    ASSERT_EQ(1u, shown.size()) << "one report for the whole load";
    EXPECT_EQ(0u, shown[0].rfind("Error: Get 28181 Settings failed.", 0)) << shown[0];
    // The page stays usable because its access record was read; only the parts whose records are
    // missing are locked.
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(Usable(page, Field(page, "m_plineEditCameraID")));
    EXPECT_FALSE(Usable(page, Field<QLabel>(page, "m_plabelCameraID")));
    EXPECT_TRUE(Usable(page, Field(page, "m_plineEditLocalPort")));
    CTableView* table = Table(page);
    EXPECT_FALSE(Usable(page, table));
    EXPECT_FALSE(Usable(page, Field<QLabel>(page, "m_plabelAlarmInID")));
    // Reading stops at the first failure: the rows after the second are blank too, although no
    // fault was set for them.
    EXPECT_EQ((std::vector<std::string>{"34020000001340000001", "", "", "", ""}), Column(table, 1));
    EXPECT_EQ(1, page->AlarmIdsRead());

    // Apply saves the access record and the ids that were read, and leaves
    // the device's other ids as they are.
    Fill(page);
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> calls = ConfigCalls();
    // The blank cells must not count as changes. If they did, a 3254 for each would wipe the ids
    // on the device.
    EXPECT_EQ((std::vector<std::string>{"set 3250"}), calls);
    EXPECT_EQ(0u, Count(calls, "set 3252"));
    EXPECT_EQ(1, AccessRecord().enable);
    // The device still has its own ids for the inputs never read.
    for (int number : {2, 3, 4, 33}) {
        const NET_DVR_ALARMIN_INFO condition = CGBTAccessSettingsRules::AlarmInCondition(number - 1);
        std::vector<uint8_t> record;
        // Fails only when a record is found and its id starts with a zero byte, which is what
        // writing a blank cell would leave behind.
        EXPECT_FALSE(simctl::ReadBatchRecord("recorder", kAlarmIdGet, &condition, sizeof(condition), &record) &&
                     record[4] == 0)
            << number;
    }

    // A later visit that reads everything gives the fields back.
    Revisit();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Usable(page, Field(page, "m_plineEditCameraID")));
    EXPECT_TRUE(Usable(page, table));
    EXPECT_EQ(5, page->AlarmIdsRead());
    EXPECT_EQ("34020000001340000002", table->GetText(1, 1).toStdString());
}

TEST_F(GBTAccessPageTest, AnUnreadAccessRecordDisablesThePage) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, kAccessGet);
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> shown = TakeEvents();
    ASSERT_EQ(1u, shown.size());
    EXPECT_FALSE(page->isEnabled());
    simctl::ClearCallLog();
    Press(page, Qt::Key_Return);
    // Called directly as well, because a disabled page may never pass the key on; the slot itself
    // has to refuse when the record was not read.
    page->SlotSettings();
    EXPECT_TRUE(ConfigCalls().empty()) << "nothing unread is written";
}

TEST_F(GBTAccessPageTest, AFailedCapabilityRequestLeavesTheRecordsLimits) {
    ASSERT_NE(nullptr, Open());
    // Fails each request, not just the next one, so that asking again does not bring the
    // capability back.
    simctl::FailAbility("recorder", kAbilityType, NET_DVR_NETWORK_RECV_TIMEOUT, simctl::kEveryTime);
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Field<QComboBox>(page, "m_pcomboBoxStream")->isHidden());
    // With no capability to go by, the page still has usable lengths for its text fields, not
    // zero, which would allow no input.
    EXPECT_EQ(64, page->Limits().serverIdBytes);
    EXPECT_EQ(32, page->Limits().passwordBytes);
    EXPECT_EQ(64, page->Limits().alarmInIdBytes);
    auto* beat = qobject_cast<const CIntValidator*>(Field(page, "m_plineEditHBPeriod")->validator());
    ASSERT_NE(nullptr, beat);
    // The lower bound is 0 here, against 5 when the capability answers; the upper one is 255 in
    // both cases.
    EXPECT_EQ(0, beat->bottom());
    EXPECT_EQ(255, beat->top());
    // A server id can still be typed.
    QLineEdit* serverId = Field(page, "m_plineEditSeverID");
    // The frame has to be enabled first, since a disabled edit takes no keys.
    Field<QCheckBox>(page, "m_pcheckBox_Enable")->setChecked(true);
    serverId->clear();
    serverId->setFocus();
    // Real key clicks pass through the validator, unlike setText(), so this shows that the
    // fallback limits let text in.
    QTest::keyClicks(serverId, QStringLiteral("3402"));
    EXPECT_EQ(QStringLiteral("3402"), serverId->text());
    // The default heartbeat of 60 saves.
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1, AccessRecord().enable);
    EXPECT_EQ(60, AccessRecord().heartbeatInterval);
    EXPECT_STREQ("3402", reinterpret_cast<const char*>(AccessRecord().serverId));
}

TEST_F(GBTAccessPageTest, AnIdThatFillsItsFieldIsShownAndKeptWhole) {
    ASSERT_NE(nullptr, Open());
    // The device's id of input 1 is 64 bytes without a terminator.
    CGBTAccessSettings* page = Page();
    ASSERT_NE(nullptr, page);
    // Index 0 is input 1, shown in row 0. The same condition addresses the record in both hub
    // calls below.
    NET_DVR_ALARMIN_INFO condition = CGBTAccessSettingsRules::AlarmInCondition(0);
    NET_DVR_GBT28181_ALARMINCFG full = CGBTAccessSettingsRules::AlarmInIdRecord(QString(64, QLatin1Char('8')));
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    // Two steps: SetConfig() hands the hub the record and UpdateToDevice() sends it on. Both must
    // return non-zero, or the visit below would show the old id.
    ASSERT_NE(0, hub->SetConfig(CGBTAccessSettingsRules::kAlarmInIdConfigId, &full, &condition, 1));
    ASSERT_NE(0, hub->UpdateToDevice(CGBTAccessSettingsRules::kAlarmInIdConfigId, &condition, 1));
    Revisit();
    CTableView* table = Table(page);
    // All 64 characters have to arrive: none lost to make room for a terminator, and nothing read
    // from beyond the field.
    EXPECT_EQ(std::string(64, '8'), table->GetText(0, 1).toStdString());
    simctl::ClearCallLog();
    Apply(page)->click();
    // If the id were cut to 63 characters or read past its field, the cell would differ from the
    // record and be sent as a change.
    EXPECT_EQ(0u, Count(ConfigCalls(), "set 3254")) << "an unchanged full id is not sent again";
}

}  // namespace gbtaccesspage
}  // namespace ykremwindow
