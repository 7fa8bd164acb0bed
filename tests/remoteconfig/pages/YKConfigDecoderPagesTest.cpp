/*
 * Google Test cases drive a decoder's configuration window against a simulated device and judge it
 * from three sides: the SDK calls in the simulator's log, the raw bytes the device holds, and what
 * the user sees. A typical test opens the window, clicks to a page, clears the call log, edits
 * controls, applies, and then compares the set commands, the message boxes and the changed byte
 * offsets with what it expects. The fixture carries the login, the window handle, the queued
 * answers and the recorded messages, so a test that opens several windows must close each one and
 * reset those records in between. Clearing the log just before the action matters, because the
 * counts are cumulative since the last clear. The second fixture adds helpers that lay accounts
 * over the device's user table and answer the account dialog.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

#include "CDecoderConfig.h"
#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "cache/XmlFileManager.h"
#include "remoteconfig/DecoderWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "system/CRemoteUser.h"

namespace {

using YKConfig::CDecoderConfig;
using ykremwindow::DeviceBlock;
using ykremwindow::Differences;
using ykremwindow::SetCalls;

// These come in pairs, with the set command one above its get command. The get number also names
// the record when a test reads or overwrites the device's stored bytes, while the set number is
// what the write log and the failure injection look for.
const uint32_t kDecoderDeviceGet = 1100;
const uint32_t kDecoderDeviceSet = 1101;
const uint32_t kDecoderUsersGet = 1006;
const uint32_t kDecoderUsersSet = 1007;
const uint32_t kDecoderSerialGet = 1036;
const uint32_t kDecoderSerialSet = 1037;
const uint32_t kDecoderRebootGet = 1710;
const uint32_t kDecoderRebootSet = 1711;
const uint32_t kDecoderModeGet = 9108;
const uint32_t kDecoderModeSet = 9109;
// The error code the simulator is told to fail with. The tests look at the resulting message text
// and window state, not at this number.
const uint32_t kDecoderRefused = 23;
// Size in bytes of one account in the user table. The table starts with a 4-byte word, so slot n
// begins at 4 + n * 792: slot 2 covers bytes 1588 to 2379.
const size_t kDecoderUserRecord = 792;

// Gives a braced list a type, and its parentheses keep the commas from splitting the arguments of
// the assertion macros.
std::set<size_t> DecoderOffsets(std::initializer_list<size_t> offsets) { return std::set<size_t>(offsets); }
// The range is half open: (4, 40) gives 4 to 39. An end at or below the start gives an empty set.
std::set<size_t> DecoderSpan(size_t from, size_t to) {
    std::set<size_t> offsets;
    for (size_t i = from; i < to; ++i) {
        offsets.insert(i);
    }
    return offsets;
}
// Whether every changed offset lies where it may.
bool DecoderWithin(const std::set<size_t>& changed, const std::set<size_t>& allowed) {
    // std::includes needs both ranges sorted, which std::set guarantees. An empty set of changes
    // passes too, so this shows that nothing else was touched but not that the intended bytes
    // changed; callers check those values separately.
    return std::includes(allowed.begin(), allowed.end(), changed.begin(), changed.end());
}

// Counts the logged reads of one command since the log was last cleared, which is how tests tell a
// page that reads again from one that keeps its copy.
size_t DecoderGetCalls(uint32_t command) {
    size_t count = 0;
    // The trailing space ends the number: without it a search for command 1100 would also match
    // 11001.
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_GetDVRConfig" && call.detail.find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}

// The commands written since the log was cleared, in order.
std::vector<uint32_t> DecoderWrites() {
    std::vector<uint32_t> commands;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const size_t at = call.detail.find("command=");
        if (call.function == "NET_DVR_SetDVRConfig" && at != std::string::npos) {
            // The number starts 8 characters on, the length of "command=", and stoul stops at the
            // first character that is not a digit, so the rest of the detail text does no harm.
            commands.push_back(static_cast<uint32_t>(std::stoul(call.detail.substr(at + 8))));
        }
    }
    return commands;
}

// Finds the window's controls by member name and drives them the way a user would. The helpers act
// on the window the fixture currently holds, so a window has to be open before they are called.
class DecoderPagesTest : public ykremwindow::DecoderWindowFixture {
protected:
    YKConfig::CComboBox* Combo(const char* name) const { return Field<YKConfig::CComboBox>(name); }
    QLineEdit* Edit(const char* name) const { return Field<QLineEdit>(name); }
    QPushButton* Button(const char* name) const { return Field<QPushButton>(name); }
    YKConfig::CTableView* Users() const { return Field<YKConfig::CTableView>("m_pUserTreeView"); }

    // Pairs each entry's text with the code stored behind it, in display order, so one comparison
    // covers the labels, the values and their sequence. An entry without a stored code would show
    // up as 0.
    std::vector<std::pair<std::string, int>> Items(const char* combo) const {
        std::vector<std::pair<std::string, int>> items;
        YKConfig::CComboBox* box = Combo(combo);
        for (int i = 0; i < box->count(); ++i) {
            items.emplace_back(box->itemText(i).toStdString(), box->itemData(i).toInt());
        }
        return items;
    }
    // The current entry's text, "-" for none.
    std::string Current(const char* combo) const {
        YKConfig::CComboBox* box = Combo(combo);
        // The dash keeps "nothing selected" apart from a selected entry whose text is empty. Pages
        // show no selection when the device's value matches no entry or could not be read.
        return box->currentIndex() < 0 ? "-" : box->currentText().toStdString();
    }
    // Selects by the stored code rather than by position, so a test keeps its meaning when a list
    // is ordered or filtered differently.
    void Choose(const char* combo, int value) const {
        YKConfig::CComboBox* box = Combo(combo);
        const int index = box->findData(value);
        // A failed assertion leaves only this helper. The calling test goes on with the old
        // selection, so later failures in the same test may be a consequence of this one.
        ASSERT_GE(index, 0) << combo << " has no " << value;
        box->setCurrentIndex(index);
    }
    // Qt ignores click() on a disabled button, so tests that must reach a slot behind a disabled
    // button call the slot directly instead. Pending events are then processed so that queued work
    // is done before the checks.
    void Apply(const char* button) {
        Button(button)->click();
        QCoreApplication::processEvents();
    }
    // The window logged in as admin but told the login name `name`.
    CDecoderConfig* OpenAs(const char* address, const char* name) {
        YKConfig::XmlFileManager::instance()->ClearAttri();
        m_login = LoginTo(address);
        // EXPECT is used because the ASSERT macros cannot be used in a function that returns a
        // value. The caller's null check on the returned window is what stops the test.
        EXPECT_GE(m_login, 0) << address;
        tagYKRemDeviceCongfigIn input = Input(-1, -1);
        // The login itself is made with the fixture's own credentials; only the name handed to the
        // window is replaced. That lets one device login be viewed as different accounts. An
        // overlong name is cut and still terminated.
        std::snprintf(input.szUserName, sizeof(input.szUserName), "%s", name);
        m_handle = YK_REM_GetNewWin(m_login, &input);
        Adopt(Factory().GetMainWinByHandle(m_handle));
        return Show<CDecoderConfig>();
    }
    // Leaves the page for the information page and comes back.
    void Revisit(int item) {
        // Leaving first matters, since the tests are after what a page does on being entered
        // again. As in the other void helpers, a failed assertion here does not end the calling
        // test.
        ASSERT_TRUE(Click(0, 0));
        ASSERT_TRUE(Click(item, 0));
    }
    std::string Tip() const { return YKConfig::CToolTip::text().toStdString(); }
};

// ---- general page ----

TEST_F(DecoderPagesTest, TheGeneralPageWritesNameAndNumberAloneAndRefusesANumberOutOfRange) {
    // Walks the page through its whole cycle: values as read, refused numbers, a successful write,
    // and an Apply with nothing left to send.
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(1, 0));
    EXPECT_EQ("Decoder 8H", Text("m_plineEdit_DeviceName"));
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Channel", 1}, {"StreamID", 2}, {"GB28281", 3}}),
              Items("m_pComboBoxWorkMode"));
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Normal", 0}, {"Smooth", 1}}),
              Items("m_pComboBoxDisplayMode"));
    EXPECT_EQ("Channel", Current("m_pComboBoxWorkMode"));
    EXPECT_EQ("Smooth", Current("m_pComboBoxDisplayMode"));
    EXPECT_FALSE(Button("m_pBtnApplyGeneral")->isHidden());

    // Taken after the page is open, so that the later comparison shows what Apply changed and
    // nothing the opening might have done.
    const std::vector<uint8_t> before = DeviceBlock(kDecoderDeviceGet, kDemoDecoderId);
    // One value just below the range, one just above it and one that is no number at all.
    for (const char* refused : {"0", "256", ""}) {
        // The tip text is read through a static call, so a tip left from the previous value could
        // satisfy this round's check if it were not hidden first.
        YKConfig::CToolTip::HideTipImmediately();
        simctl::ClearCallLog();
        Edit("m_plineEdit_DeviceNumber")->setText(QString::fromLatin1(refused));
        Apply("m_pBtnApplyGeneral");
        EXPECT_EQ("Device No. ranges is 1-255.", Tip()) << '"' << refused << '"';
        // After a refusal the focus is on the field that has to be corrected.
        EXPECT_EQ(Edit("m_plineEdit_DeviceNumber"), window->focusWidget()) << '"' << refused << '"';
        EXPECT_TRUE(DecoderWrites().empty()) << '"' << refused << '"';
    }
    EXPECT_TRUE(TakeEvents().empty());

    simctl::ClearCallLog();
    const std::string full32 = "Decoder of the north entrance 32";
    // The name field spans bytes 4 to 35, so 32 characters fill it to the last byte. A copy that
    // reserved room for a terminator would lose the final "2".
    ASSERT_EQ(32u, full32.size());
    Edit("m_plineEdit_DeviceName")->setText(QString::fromStdString(full32));
    // The surrounding spaces must not count against the range check: the device ends up with 12.
    Edit("m_plineEdit_DeviceNumber")->setText(QStringLiteral(" 12 "));
    Apply("m_pBtnApplyGeneral");
    EXPECT_EQ(std::vector<uint32_t>{kDecoderDeviceSet}, DecoderWrites()) << "the work mode is unchanged";
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<uint8_t> after = DeviceBlock(kDecoderDeviceGet, kDemoDecoderId);
    EXPECT_EQ(std::string(after.begin() + 4, after.begin() + 36), full32) << "no terminator";
    EXPECT_EQ(12u, after[36]);
    // Bytes 4 to 35 hold the name and the number starts at 36; a difference at 40 or beyond would
    // mean that Apply touched settings the user did not edit.
    EXPECT_TRUE(DecoderWithin(Differences(before, after), DecoderSpan(4, 40)));

    // A second Apply stays silent only if the page took over the written values as its new
    // reference. Comparing with the values from the first read would send the same record again.
    simctl::ClearCallLog();
    Apply("m_pBtnApplyGeneral");
    EXPECT_TRUE(DecoderWrites().empty()) << "nothing changed since";
}

TEST_F(DecoderPagesTest, WithoutModeListsTheModeRowsAreHiddenAndTheModeBytesStay) {
    // Two capability answers have to change together: this one lists no work modes, and the one of
    // type 609 is replaced below by an element without content.
    QJsonArray abilities =
        AbilitiesWith(1, QStringLiteral("<BasicCapability version=\"2.0\"><HardwareCapability><RS485Num>1</RS485Num>"
                                        "</HardwareCapability><SoftwareCapability/></BasicCapability>"));
    for (int i = 0; i < abilities.size(); ++i) {
        // toObject returns a copy, so the edited entry has to be stored back into the array. The
        // inline text takes the place of the fixture the entry named before.
        QJsonObject ability = abilities[i].toObject();
        if (ability.value(QStringLiteral("type")).toInt() == 609) {
            ability.remove(QStringLiteral("fixture"));
            ability[QStringLiteral("text")] = QStringLiteral("<DecoderAbility version=\"2.0\"/>");
            abilities[i] = ability;
        }
    }
    AddDecoderCopy("nomodes", "192.0.2.140", {{"abilities", abilities}});
    ASSERT_NE(nullptr, Open<CDecoderConfig>("192.0.2.140"));
    ASSERT_TRUE(Click(1, 0));
    for (const char* name : {"m_pComboBoxWorkMode", "m_plabel_WorkMode", "m_pComboBoxDisplayMode",
                             "m_plabel_DisplayMode", "m_plabel_ModeSwitchCaption"}) {
        EXPECT_TRUE(Field<QWidget>(name)->isHidden()) << name;
    }
    // The whole record is kept and compared, because hidden combo boxes hold no valid choice and
    // an Apply that took values from them would alter it.
    const std::vector<uint8_t> mode = DeviceBlock(kDecoderModeGet, "nomodes");
    simctl::ClearCallLog();
    Edit("m_plineEdit_DeviceName")->setText(QStringLiteral("Renamed"));
    Apply("m_pBtnApplyGeneral");
    EXPECT_EQ(std::vector<uint32_t>{kDecoderDeviceSet}, DecoderWrites());
    EXPECT_EQ(mode, DeviceBlock(kDecoderModeGet, "nomodes"));
}

// Runs the same change, work mode 1 to 3, on two decoders. The second one's capability carries a 0
// for DevWorkModeChange, and there the save is silent and the window stays; on the demo decoder
// the user is told of the reboot and the window closes.
TEST_F(DecoderPagesTest, AWorkModeChangeRebootsTheDeviceOnlyWhereItsCapabilitySaysSo) {
    const QString keepsRunning = QStringLiteral(
        "<BasicCapability version=\"2.0\"><HardwareCapability><RS485Num>1</RS485Num></HardwareCapability>"
        "<SoftwareCapability><DeviceWorkMode>1,2,3</DeviceWorkMode><NeedReboot><DevWorkModeChange>0"
        "</DevWorkModeChange></NeedReboot></SoftwareCapability></BasicCapability>");
    AddDecoderCopy("keeps", "192.0.2.141", {{"abilities", AbilitiesWith(1, keepsRunning)}});
    const struct {
        const char* what;
        const char* address;
        const char* id;
        std::vector<std::string> events;
        // A closing window is expected both to be hidden and to post exactly one message of type 1
        // with its login and handle.
        bool closes;
    } rows[] = {
        {"reboots",
         kDemoDecoder,
         kDemoDecoderId,
         {"Information: Save settings successful. Device is rebooting now..."},
         true},
        {"keeps running", "192.0.2.141", "keeps", {}, false},
    };
    for (const auto& row : rows) {
        // The fixture's message list grows over the whole test, so a row must not see the message
        // of the row before it.
        messages.clear();
        CDecoderConfig* window = Open<CDecoderConfig>(row.address);
        ASSERT_NE(nullptr, window) << row.what;
        ASSERT_TRUE(Click(1, 0));
        const std::vector<uint8_t> before = DeviceBlock(kDecoderModeGet, row.id);
        simctl::ClearCallLog();
        Choose("m_pComboBoxWorkMode", 3);
        Apply("m_pBtnApplyGeneral");
        EXPECT_EQ(std::vector<uint32_t>{kDecoderModeSet}, DecoderWrites()) << row.what;
        const std::vector<uint8_t> after = DeviceBlock(kDecoderModeGet, row.id);
        EXPECT_EQ(3, after[4]) << row.what;
        // Offset 4 is the work mode. Finding it alone shows that the display mode, edited on the
        // same page, was not rewritten with it.
        EXPECT_EQ(DecoderOffsets({4}), Differences(before, after)) << row.what;
        EXPECT_EQ(row.events, TakeEvents()) << row.what;
        EXPECT_EQ(row.closes, window->isHidden()) << row.what;
        if (row.closes) {
            EXPECT_EQ((std::vector<ykremwindow::SMessage>{{m_login, m_handle, 1}}), messages) << row.what;
        } else {
            EXPECT_TRUE(messages.empty()) << row.what;
        }
        // The next Open replaces the handle, so this row's window has to be closed and deleted
        // while the handle is still known.
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
    }
}

TEST_F(DecoderPagesTest, ARefusedWorkModeWriteSaysSavingFailedAndTheWindowStays) {
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(1, 0));
    simctl::FailCommand(kDemoDecoderId, kDecoderModeSet, simctl::kAnyChannel, kDecoderRefused);
    Choose("m_pComboBoxWorkMode", 2);
    Apply("m_pBtnApplyGeneral");
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // Position 0 makes this a prefix test: the message may go on after these words, and that
    // remainder is left open.
    EXPECT_EQ(0u, events[0].find("Error: Saving failed.")) << events[0];
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(messages.empty());
    // The page offered 2 but the device still holds 1, so the refused write left no trace.
    EXPECT_EQ(1, DeviceBlock(kDecoderModeGet, kDemoDecoderId)[4]);
}

// The page draws on two separate records. Losing one must disable only the controls fed by it, and
// a record that was not read must stay out of any later write.
TEST_F(DecoderPagesTest, AnUnreadableWorkModeIsToldOnceNeverWrittenAndReadAgainNextVisit) {
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    simctl::LeaveMarkerOnFailedRead(true);
    // Set up after the window is open, so that it meets the read made by visiting the page. It
    // does not outlast that read: the revisit below succeeds without anything being reset.
    simctl::FailCommand(kDemoDecoderId, kDecoderModeGet, simctl::kAnyChannel, kDecoderRefused);
    ASSERT_TRUE(Click(1, 0));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "told once";
    EXPECT_NE(std::string::npos, events[0].find("work mode")) << events[0];
    EXPECT_FALSE(Combo("m_pComboBoxWorkMode")->isEnabled());
    EXPECT_FALSE(Combo("m_pComboBoxDisplayMode")->isEnabled());
    // No selection is shown, so the user is not led to take a default for the device's setting.
    EXPECT_EQ("-", Current("m_pComboBoxWorkMode"));
    EXPECT_TRUE(Button("m_pBtnApplyGeneral")->isEnabled()) << "the device parameters were read";

    const std::vector<uint8_t> mode = DeviceBlock(kDecoderModeGet, kDemoDecoderId);
    simctl::ClearCallLog();
    Edit("m_plineEdit_DeviceName")->setText(QStringLiteral("Renamed"));
    Apply("m_pBtnApplyGeneral");
    // The name goes out alone even though the mode boxes have no selection. An Apply that took the
    // empty boxes for a change would send the mode command as well.
    EXPECT_EQ(std::vector<uint32_t>{kDecoderDeviceSet}, DecoderWrites());
    EXPECT_EQ(mode, DeviceBlock(kDecoderModeGet, kDemoDecoderId));
    EXPECT_TRUE(TakeEvents().empty());

    simctl::ClearCallLog();
    Revisit(1);
    // The first read failed, so the page has nothing to keep and must ask again.
    EXPECT_EQ(1u, DecoderGetCalls(kDecoderModeGet)) << "read again";
    EXPECT_TRUE(Combo("m_pComboBoxWorkMode")->isEnabled());
    EXPECT_EQ("Channel", Current("m_pComboBoxWorkMode"));
    EXPECT_TRUE(TakeEvents().empty());
    Revisit(1);
    // The log was not cleared since the last check, so a count still at 1 means that this second
    // visit made no read of its own.
    EXPECT_EQ(1u, DecoderGetCalls(kDecoderModeGet)) << "once read, kept";
    EXPECT_EQ(window->WorkMode().byWorkMode, 1);
}

// A board is opened through two logins: the window belongs to the board's own, while the
// recorder's login is handed over as the matrix. The other tests open their windows without a
// matrix, and there Apply is visible.
TEST_F(DecoderPagesTest, AMatrixBoardShowsItsGeneralPageReadOnlyWithoutApply) {
    AddDecoderCopy("board", "192.0.2.142", {{"deviceType", 102}});
    const int matrixLogin = LoginTo(kDemoRecorder);
    m_login = LoginTo("192.0.2.142");
    tagYKRemDeviceCongfigIn input = Input(matrixLogin, 2);
    m_handle = YK_REM_GetNewWin(m_login, &input);
    Adopt(Factory().GetMainWinByHandle(m_handle));
    ASSERT_NE(nullptr, Show<CDecoderConfig>());
    Visit(1, 0);
    EXPECT_TRUE(Edit("m_plineEdit_DeviceName")->isReadOnly());
    EXPECT_TRUE(Edit("m_plineEdit_DeviceNumber")->isReadOnly());
    EXPECT_TRUE(Button("m_pBtnApplyGeneral")->isHidden());
}

// ---- RS-232 page ----

TEST_F(DecoderPagesTest, SerialListsFollowTheDevicesTokensAndAnEmptyFlowListKeepsTheLastOne) {
    // Lists are built from the tokens in the device's capability text. The first half checks the
    // demo decoder's lists and current values; the second swaps the capability under the same
    // window and checks that the lists follow.
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(4, 0));
    EXPECT_EQ(15u, Items("m_pcomboBox_bps").size());
    EXPECT_EQ((std::pair<std::string, int>{"115.2k", 14}), Items("m_pcomboBox_bps").back());
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"None", 0}, {"Software", 1}, {"Hardware", 2}}),
              Items("m_pcomboBox_FlowControl"));
    EXPECT_EQ("9600", Current("m_pcomboBox_bps"));
    EXPECT_EQ("8", Current("m_pcomboBox_Databits"));
    EXPECT_EQ("Control Panel", Current("m_pcomboBox_Model"));
    EXPECT_TRUE(TakeEvents().empty());

    // The same window shown again over a device that lists other tokens.
    window->hide();
    // The order of the tokens is kept and unknown ones are dropped: "9600,14400,2400" leaves 9600
    // with code 9 and 2400 with code 7, and "even,mark" leaves Even alone. "2,1" yields the codes
    // 1 and 0, so a position in the list cannot stand for a code.
    simctl::SetAbilityAnswer(
        kDemoDecoderId, 16,
        "<SerialAbility version=\"2.0\"><RS232><RS232Num>1</RS232Num><RS232Entry>"
        "<baudRate opt=\"9600,14400,2400\"/><dataBit opt=\"8\"/><stopBit opt=\"2,1\"/><parity opt=\"even,mark\"/>"
        "<flowcontrol opt=\"\"/><workMode opt=\"Alarm Box Mode,alarmBox,inquestSensor\"/></RS232Entry></RS232>"
        "</SerialAbility>");
    YKConfig::XmlFileManager::instance()->ClearAttri();
    ASSERT_NE(nullptr, Show<CDecoderConfig>());
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"9600", 9}, {"2400", 7}}), Items("m_pcomboBox_bps"));
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"2", 1}, {"1", 0}}), Items("m_pcomboBox_Stopbits"));
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Even", 2}}), Items("m_pcomboBox_Parity"));
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Alarm Box Mode", 4}, {"PTZ Mode", 3}}),
              Items("m_pcomboBox_Model"));
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"None", 0}, {"Software", 1}, {"Hardware", 2}}),
              Items("m_pcomboBox_FlowControl"))
        << "an empty list leaves the entries as they were";
}

TEST_F(DecoderPagesTest, TheSerialPageSendsOnlyChangesAndKeepsAValueNoEntryOffers) {
    // A baud rate code beyond every entry the device lists.
    std::vector<uint8_t> serial = DeviceBlock(kDecoderSerialGet, kDemoDecoderId);
    // The listed codes end at 14, so 20 matches no entry. It is written before the window opens,
    // so the page reads it as the device's own value.
    serial[4] = 20;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoDecoderId, kDecoderSerialGet, -1, serial));
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(4, 0));
    EXPECT_EQ("-", Current("m_pcomboBox_bps"));
    simctl::ClearCallLog();
    // The box shows nothing while the record holds 20. If Apply compared the box with the record
    // it would see a difference here and overwrite the rate.
    Apply("m_pBtnApplyRS232");
    EXPECT_TRUE(DecoderWrites().empty()) << "no change, nothing sent";
    EXPECT_TRUE(TakeEvents().empty());

    const std::vector<uint8_t> before = DeviceBlock(kDecoderSerialGet, kDemoDecoderId);
    Choose("m_pcomboBox_Parity", 2);
    Choose("m_pcomboBox_Databits", 2);
    Apply("m_pBtnApplyRS232");
    EXPECT_EQ(std::vector<uint32_t>{kDecoderSerialSet}, DecoderWrites());
    const std::vector<uint8_t> after = DeviceBlock(kDecoderSerialGet, kDemoDecoderId);
    // Two choices change two bytes. The baud rate at offset 4 travels in the same record, so it
    // must be carried over from what was read and not from its empty box.
    EXPECT_EQ(DecoderOffsets({8, 10}), Differences(before, after));
    EXPECT_EQ(20, after[4]) << "the baud rate no entry offers stays";
    EXPECT_EQ(2, after[10]);
    EXPECT_TRUE(TakeEvents().empty()) << "the work mode did not change: no question";
    EXPECT_FALSE(window->isHidden());
}

// Saving and rebooting are separate steps here: the changed mode is stored first, and the answer
// to the question then decides only whether the device restarts. The three rows cover a no, a yes,
// and a yes that the device refuses.
TEST_F(DecoderPagesTest, AChangedSerialWorkModeAsksToRebootAndARebootClosesTheWindow) {
    const struct {
        const char* what;
        // Answers for the question box: 0 declines and 1 accepts.
        std::vector<int> answers;
        bool refuseReboot;
        std::vector<std::string> events;
        bool closes;
    } rows[] = {
        {"declined",
         {0},
         false,
         {"? Save successful. The parameters will take effect after rebooting device, reboot now?"},
         false},
        {"rebooted",
         {1},
         false,
         {"? Save successful. The parameters will take effect after rebooting device, reboot now?",
          "Information: Reboot successful."},
         true},
        {"reboot refused",
         {1},
         true,
         {"? Save successful. The parameters will take effect after rebooting device, reboot now?",
          "Information: Reboot failed!"},
         false},
    };
    int n = 0;
    for (const auto& row : rows) {
        // Each row gets its own decoder, at addresses ending in 150 to 152, because the mode stays
        // changed on the device. On a shared one the second row would choose the value already
        // stored and no question would come.
        const std::string id = "serial" + std::to_string(n);
        const std::string address = "192.0.2." + std::to_string(150 + n);
        ++n;
        AddDecoderCopy(id.c_str(), address.c_str(), {});
        messages.clear();
        CDecoderConfig* window = Open<CDecoderConfig>(address.c_str());
        ASSERT_NE(nullptr, window) << row.what;
        ASSERT_TRUE(Click(4, 0));
        m_answers.assign(row.answers.begin(), row.answers.end());
        if (row.refuseReboot) {
            simctl::FailNextCall("NET_DVR_RebootDVR", kDecoderRefused);
        }
        simctl::ClearCallLog();
        Choose("m_pcomboBox_Model", 2);
        Apply("m_pBtnApplyRS232");
        EXPECT_EQ(row.events, TakeEvents()) << row.what;
        // Holds for all three rows: declining the reboot or having it refused does not undo the
        // saved mode.
        EXPECT_EQ(2u, DeviceBlock(kDecoderSerialGet, id.c_str())[12]) << row.what;
        // A refused reboot is still a call, so the count follows the user's answer and not the
        // outcome.
        EXPECT_EQ(row.answers[0] == 1 ? 1u : 0u, ykremwindow::CallsOf("NET_DVR_RebootDVR")) << row.what;
        EXPECT_EQ(row.closes, window->isHidden()) << row.what;
        EXPECT_EQ(row.closes ? 1u : 0u, messages.size()) << row.what;
        // The size was only expected, not asserted, so this keeps a failed row from indexing an
        // empty list.
        if (row.closes && !messages.empty()) {
            EXPECT_EQ(1, messages[0].type) << row.what;
        }
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
    }
}

// After a refused write the page keeps reporting the failure without asking the device again,
// until a new visit replaces the record. Three applies thus lead to one set command.
TEST_F(DecoderPagesTest, AFailedSerialWriteSaysSoAgainWithoutSendingAndTheNextVisitReads) {
    ASSERT_NE(nullptr, Open<CDecoderConfig>(kDemoDecoder));
    ASSERT_TRUE(Click(4, 0));
    const std::vector<uint8_t> device = DeviceBlock(kDecoderSerialGet, kDemoDecoderId);
    simctl::FailCommand(kDemoDecoderId, kDecoderSerialSet, simctl::kAnyChannel, kDecoderRefused);
    simctl::ClearCallLog();
    Choose("m_pcomboBox_bps", 14);
    Apply("m_pBtnApplyRS232");
    EXPECT_EQ(std::vector<uint32_t>{kDecoderSerialSet}, DecoderWrites());
    // Each round first checks the message left by the previous Apply and then applies again. Round
    // 0 looks at the Apply before the loop, and the message of the last Apply is drained after it.
    for (int apply = 0; apply < 2; ++apply) {
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << apply;
        EXPECT_EQ(0u, events[0].find("Error: Saving failed.")) << events[0];
        simctl::ClearCallLog();
        Apply("m_pBtnApplyRS232");
        EXPECT_TRUE(DecoderWrites().empty()) << "the second Apply sends nothing";
    }
    TakeEvents();
    EXPECT_EQ(device, DeviceBlock(kDecoderSerialGet, kDemoDecoderId));
    Revisit(4);
    // The log was last cleared inside the loop, so this one read comes from the revisit, and the
    // unsaved choice 14 gives way to the device's 9600.
    EXPECT_EQ(1u, DecoderGetCalls(kDecoderSerialGet));
    EXPECT_EQ("9600", Current("m_pcomboBox_bps")) << "what the device holds";
}

TEST_F(DecoderPagesTest, UnreadableSerialParametersAreToldOnceAndTheirControlsStayOff) {
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    simctl::LeaveMarkerOnFailedRead(true);
    simctl::FailCommand(kDemoDecoderId, kDecoderSerialGet, simctl::kAnyChannel, kDecoderRefused);
    ASSERT_TRUE(Click(4, 0));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("RS232 parameters")) << events[0];
    for (const char* name : {"m_pcomboBox_bps", "m_pcomboBox_Databits", "m_pcomboBox_Stopbits", "m_pcomboBox_Parity",
                             "m_pcomboBox_FlowControl", "m_pcomboBox_Model", "m_pBtnApplyRS232"}) {
        EXPECT_FALSE(Field<QWidget>(name)->isEnabled()) << name;
    }
    simctl::ClearCallLog();
    // The button is disabled and would ignore a click, so the slot is called directly. This shows
    // that the handler itself holds back, and does not merely rely on the button.
    window->on_m_pPushButtonApplyRS232_clicked();
    EXPECT_TRUE(DecoderWrites().empty()) << "a record never read is never written";
    EXPECT_TRUE(TakeEvents().empty());

    // The failure met one read, so the next visit gets the record and turns the controls back on.
    Revisit(4);
    EXPECT_TRUE(Button("m_pBtnApplyRS232")->isEnabled());
    EXPECT_EQ("9600", Current("m_pcomboBox_bps"));
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- automatic reboot page ----

TEST_F(DecoderPagesTest, TheRebootDayFollowsTheModeAndTheDayAndTimeAreWritten) {
    // This copy is turned into the monthly case below: byte 8 selects the mode and byte 4 holds
    // the day. With mode 1 the list has 31 entries instead of 7 and the label changes with it.
    AddDecoderCopy("monthly", "192.0.2.143", {});
    {
        std::vector<uint8_t> block = DeviceBlock(kDecoderRebootGet, "monthly");
        block[4] = 31;
        block[8] = 1;
        ASSERT_TRUE(simctl::WriteDeviceConfig("monthly", kDecoderRebootGet, -1, block));
    }
    const struct {
        const char* address;
        const char* id;
        size_t entries;
        const char* day;
        const char* label;
    } rows[] = {
        {kDemoDecoder, kDemoDecoderId, 7, "Sunday", "Week:"},
        {"192.0.2.143", "monthly", 31, "31", "Days:"},
    };
    for (const auto& row : rows) {
        // Cleared before the window opens, so that the count of one covers the loading of the
        // window and the first visit together.
        simctl::ClearCallLog();
        ASSERT_NE(nullptr, Open<CDecoderConfig>(row.address)) << row.id;
        ASSERT_TRUE(Click(7, 0));
        EXPECT_EQ(1u, DecoderGetCalls(kDecoderRebootGet)) << "read with the device, not again on the first visit";
        EXPECT_EQ(row.entries, Items("m_pComboBoxRestartDay").size()) << row.id;
        EXPECT_EQ(row.day, Current("m_pComboBoxRestartDay")) << row.id;
        EXPECT_EQ(row.label, Text("m_plabel_RestartDay")) << row.id;
        EXPECT_EQ("3", Text("m_plineEditResultHour")) << row.id;
        EXPECT_EQ("30", Text("m_plineEditResultMinite")) << row.id;

        const std::vector<uint8_t> before = DeviceBlock(kDecoderRebootGet, row.id);
        simctl::ClearCallLog();
        // Index 1 is stored as 2 in both lists, since the stored days count from 1: the second
        // weekday, or the second of the month.
        Combo("m_pComboBoxRestartDay")->setCurrentIndex(1);
        // An empty hour is accepted and stored as 0, unlike an hour out of range. The minute goes
        // from 30 to 45, so day, hour and minute all differ from before, at bytes 4, 5 and 6.
        Edit("m_plineEditResultHour")->clear();
        Edit("m_plineEditResultMinite")->setText(QStringLiteral("45"));
        Apply("m_pBtnApplyAutoReboot");
        EXPECT_EQ(std::vector<uint32_t>{kDecoderRebootSet}, DecoderWrites()) << row.id;
        const std::vector<uint8_t> after = DeviceBlock(kDecoderRebootGet, row.id);
        EXPECT_EQ(DecoderOffsets({4, 5, 6}), Differences(before, after)) << row.id;
        EXPECT_EQ((std::vector<uint8_t>{2, 0, 45}), std::vector<uint8_t>(after.begin() + 4, after.begin() + 7))
            << row.id;
        EXPECT_EQ(before[8], after[8]) << "the mode is the device's";
        EXPECT_TRUE(TakeEvents().empty()) << row.id;
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
    }
}

// Unlike the work mode, the reboot time is read again on a later visit even when nothing failed.
// The second half checks the upper limit of the hour.
TEST_F(DecoderPagesTest, AnUnchangedRebootApplySendsNothingAndTheNextVisitReads) {
    ASSERT_NE(nullptr, Open<CDecoderConfig>(kDemoDecoder));
    ASSERT_TRUE(Click(7, 0));
    simctl::ClearCallLog();
    Apply("m_pBtnApplyAutoReboot");
    EXPECT_TRUE(DecoderWrites().empty());
    EXPECT_TRUE(TakeEvents().empty());
    Revisit(7);
    EXPECT_EQ(1u, DecoderGetCalls(kDecoderRebootGet));

    YKConfig::CToolTip::HideTipImmediately();
    simctl::ClearCallLog();
    // The first value beyond the range: 23 would still be accepted.
    Edit("m_plineEditResultHour")->setText(QStringLiteral("24"));
    Apply("m_pBtnApplyAutoReboot");
    EXPECT_EQ("Hour ranges from 0 to 23.", Tip());
    EXPECT_TRUE(DecoderWrites().empty()) << "an hour out of range is not sent";
}

TEST_F(DecoderPagesTest, WithoutAutomaticRebootTheControlsAreHiddenAndApplyStays) {
    AddDecoderCopy("noreboot", "192.0.2.144", {});
    // This ability edit is the one difference from a plain copy of the decoder, so the hidden
    // controls below follow from it. It is made before the window opens.
    simctl::SetAbilityBytes("noreboot", 608, 1184, 1064, {0});
    ASSERT_NE(nullptr, Open<CDecoderConfig>("192.0.2.144"));
    Visit(7, 0);
    for (const char* name :
         {"m_pComboBoxRestartDay", "m_plineEditResultHour", "m_plineEditResultMinite", "m_plabel_RestartCaption",
          "m_plabel_RestartDay", "m_plabel_RestartHour", "m_plabel_RestartMinite"}) {
        EXPECT_TRUE(Field<QWidget>(name)->isHidden()) << name;
    }
    EXPECT_FALSE(Button("m_pBtnApplyAutoReboot")->isHidden());
    // Apply remains visible, so it can be clicked with no settings behind it; it must then neither
    // write nor complain.
    simctl::ClearCallLog();
    Apply("m_pBtnApplyAutoReboot");
    EXPECT_TRUE(DecoderWrites().empty());
    EXPECT_TRUE(TakeEvents().empty());
}

// Once shown, the settings are the device's on every later visit; a visit
// whose read fails says so once, hides the controls and sends nothing, and
// the next visit shows them again.
TEST_F(DecoderPagesTest, ALaterRebootVisitShowsTheDevicesSettingsAndAFailedOneSendsNothing) {
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(7, 0));
    ASSERT_EQ("3", Text("m_plineEditResultHour"));
    std::vector<uint8_t> block = DeviceBlock(kDecoderRebootGet, kDemoDecoderId);
    // Byte 5 is the hour. The rest of the block is written back as read, so the page's new text
    // can come only from this change.
    block[5] = 5;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoDecoderId, kDecoderRebootGet, -1, block));
    Revisit(7);
    EXPECT_EQ("5", Text("m_plineEditResultHour")) << "changed on the device behind the window";
    EXPECT_TRUE(TakeEvents().empty());

    simctl::LeaveMarkerOnFailedRead(true);
    // Set after the window has opened and the page has been shown. The reboot time is first read
    // while the window loads, so a failure set earlier would have met that read instead of this
    // visit.
    simctl::FailCommand(kDemoDecoderId, kDecoderRebootGet, simctl::kAnyChannel, kDecoderRefused);
    Revisit(7);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "told once";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    for (const char* name : {"m_pComboBoxRestartDay", "m_plineEditResultHour", "m_plineEditResultMinite"}) {
        EXPECT_TRUE(Field<QWidget>(name)->isHidden()) << name;
    }
    simctl::ClearCallLog();
    // The edit is deliberate: with untouched fields a silent Apply could simply mean that nothing
    // had changed. Here a difference exists and still must not be sent.
    Edit("m_plineEditResultMinite")->setText(QStringLiteral("10"));
    window->on_m_pPushButtonApplyAutoReboot_clicked();
    EXPECT_TRUE(DecoderWrites().empty()) << "what the failed read left is never sent";
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(block, DeviceBlock(kDecoderRebootGet, kDemoDecoderId));

    // The page recovers on its own. The controls return with hour 5, which the device held all
    // along.
    Revisit(7);
    EXPECT_FALSE(Field<QWidget>("m_plineEditResultHour")->isHidden());
    EXPECT_EQ("5", Text("m_plineEditResultHour"));
    EXPECT_TRUE(TakeEvents().empty());
}

// Records a device answers with nothing but 'Z' bytes, or with a size word
// of half the record: every page opens, a short record is told once, and an
// untouched Apply sends the device's own bytes back or nothing.
TEST_F(DecoderPagesTest, HostileRecordsOpenAndAnUntouchedApplyKeepsTheDevicesBytes) {
    // Each page is tried with both kinds of bad record, apart from the one combination skipped
    // below, which gives five decoders in all.
    const struct {
        const char* what;
        int item;
        uint32_t get;
        uint32_t set;
        const char* apply;  // null: the users page, whose write stands alone
    } pages[] = {
        {"work mode", 1, kDecoderModeGet, kDecoderModeSet, "m_pBtnApplyGeneral"},
        {"reboot time", 7, kDecoderRebootGet, kDecoderRebootSet, "m_pBtnApplyAutoReboot"},
        {"user table", 8, kDecoderUsersGet, kDecoderUsersSet, nullptr},
    };
    int n = 0;
    for (const auto& page : pages) {
        for (const bool shortByHalf : {false, true}) {
            // Short as the window loads, the reboot time is one the device
            // does not offer: its item goes (the tree test).
            if (shortByHalf && page.get == kDecoderRebootGet) {
                // The counter is not advanced here, so the ids and addresses stay consecutive.
                continue;
            }
            const std::string id = "hostile" + std::to_string(n);
            const std::string address = "192.0.2." + std::to_string(170 + n);
            ++n;
            const std::string what = std::string(page.what) + (shortByHalf ? ", short" : ", of Z bytes");
            AddDecoderCopy(id.c_str(), address.c_str(), {});
            std::vector<uint8_t> block = DeviceBlock(page.get, id.c_str());
            ASSERT_GE(block.size(), 4u) << what;
            if (shortByHalf) {
                // Only the leading size word is changed and the data behind it stays valid, so the
                // record is rejected for its announced length alone. A block of 100 bytes would
                // announce 50.
                const uint32_t half = static_cast<uint32_t>(block.size() / 2);
                std::memcpy(block.data(), &half, sizeof(half));
            } else {
                // The size word is overwritten too and reads 0x5A5A5A5A, far more than the block
                // holds. The page is nevertheless expected to accept it without an error.
                std::fill(block.begin(), block.end(), 'Z');
            }
            // The reboot time is read as the window loads; the user table
            // holds the login the window opens with, so it turns hostile
            // once the window is open.
            const bool atLoad = page.get == kDecoderRebootGet;
            if (atLoad) {
                ASSERT_TRUE(simctl::WriteDeviceConfig(id.c_str(), page.get, -1, block)) << what;
            }
            CDecoderConfig* window = Open<CDecoderConfig>(address.c_str());
            ASSERT_NE(nullptr, window) << what;
            if (!atLoad) {
                ASSERT_TRUE(simctl::WriteDeviceConfig(id.c_str(), page.get, -1, block)) << what;
            }
            // Drops whatever the opening reported, so that the errors counted next belong to the
            // visit of the page.
            TakeEvents();
            ASSERT_TRUE(Click(page.item, 0)) << what;
            size_t errors = 0;
            for (const std::string& event : TakeEvents()) {
                errors += event.find("Error: ") == 0 ? 1 : 0;
            }
            EXPECT_EQ(shortByHalf ? 1u : 0u, errors) << what;
            simctl::ClearCallLog();
            if (page.apply != nullptr) {
                Apply(page.apply);
            } else {
                window->on_m_pPushButtonApplyUser_clicked();
            }
            TakeEvents();
            // Both checks are needed: the log shows that no write was sent, and the block shows
            // that the device still holds the bad bytes exactly.
            EXPECT_EQ(0u, SetCalls(page.set)) << what;
            EXPECT_EQ(block, DeviceBlock(page.get, id.c_str())) << what;
            YK_REM_CloseWin(m_handle);
            YK_REM_DelWin(m_handle);
        }
    }
}

// ---- users page ----

class DecoderUsersTest : public DecoderPagesTest {
protected:
    // The device's user table with accounts laid over it by slot: a name
    // (empty: the slot's own) and a level.
    struct SAccount {
        // The position in the device's table, counted from 0. The demo table has admin in slot 0
        // and operator in slot 1.
        int slot;
        // Not copied, so the text must outlive the call to SetAccounts, which also needs it to be
        // non-null.
        const char* name;
        // As the list shows them, 0 is Guest, 1 Operator and 2 Administrator. The tests use 255
        // for an account without a level and 7 for one the device does not define.
        int level;
    };
    // Changes only the slots it is given and writes the table back whole. Calls on one device
    // therefore add up, and a test that needs a fresh table takes a new decoder copy.
    static void SetAccounts(const char* id, const std::vector<SAccount>& accounts) {
        std::vector<uint8_t> block = DeviceBlock(kDecoderUsersGet, id);
        for (const SAccount& account : accounts) {
            uint8_t* record = block.data() + 4 + static_cast<size_t>(account.slot) * kDecoderUserRecord;
            // A new account gets a password and no binding; an existing one
            // keeps them (the admin account keeps the test's login).
            if (record[0] == 0) {
                // A free slot is recognised by the empty first byte of its name. The texts are
                // copied without a terminator and rely on the zeros already in the slot.
                std::memcpy(record + 32, "Pass12345", 9);
                std::memcpy(record + 624, "0.0.0.0", 7);
            }
            if (std::strlen(account.name) > 0) {
                // The field is cleared first because a shorter name would leave the tail of the
                // old one: "odd" over "operator" would read "oddrator". Names may take up to the
                // field's 32 bytes.
                std::memset(record, 0, 32);
                std::memcpy(record, account.name, std::strlen(account.name));
            }
            record[774] = static_cast<uint8_t>(account.level);
        }
        ASSERT_TRUE(simctl::WriteDeviceConfig(id, kDecoderUsersGet, -1, block));
    }
    // The four columns are name, level, address and MAC address, read as the text the user sees.
    std::vector<std::vector<std::string>> Rows() const {
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < Users()->GetRowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < 4; ++column) {
                cells.push_back(Users()->GetText(row, column).toStdString());
            }
            rows.push_back(cells);
        }
        return rows;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& row : Rows()) {
            names.push_back(row[0]);
        }
        return names;
    }
    // Goes through the selection model as a click on the row would, then lets events run so that
    // the buttons have taken their new state when a test looks at them.
    void MakeCurrent(int row) {
        Users()->selectionModel()->setCurrentIndex(Users()->model()->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
    }
    bool Enabled(const char* button) const { return Button(button)->isEnabled(); }
    // The dialog answered: `edit` fills its record and says whether it is
    // accepted; the modes it was opened with are noted.
    void AnswerDialog(std::function<bool(YKConfig::CRemoteUser&)> edit) {
        m_dialogAnswer = [this, edit](QDialog& dialog) {
            auto* user = dynamic_cast<YKConfig::CRemoteUser*>(&dialog);
            if (user == nullptr) {
                // A dialog of another kind is answered with 0, the same as a rejected one, and
                // leaves no entry in the modes.
                return 0;
            }
            // Noted before the edit runs, so the mode is recorded even when the dialog is then
            // rejected.
            m_modes.push_back(user->m_nOperType);
            return edit(*user) ? 1 : 0;
        };
    }
    static void Fill(YKConfig::CRemoteUser& dialog, const char* name, int level, const char* ipv4 = "0.0.0.0",
                     const char* ipv6 = "::") {
        NET_DVR_USER_INFO_V40& user = dialog.m_struUserInfo;
        // Starts from an empty record, which drops whatever the dialog was opened with. Tests that
        // modify an existing account change single fields instead of calling this.
        std::memset(&user, 0, sizeof(user));
        std::strncpy(reinterpret_cast<char*>(user.sUserName), name, sizeof(user.sUserName));
        std::memcpy(user.sPassword, "View5678x", 9);
        std::strcpy(user.struUserIP.sIpV4, ipv4);
        std::strcpy(user.struUserIP.sIpV6, ipv6);
        user.byPriority = static_cast<BYTE>(level);
        // The rights are lists of channel numbers closed by an end marker: preview is granted for
        // channel 1 alone, and the playback list ends at once and grants nothing.
        user.dwNetPreviewRight[0] = 1;
        user.dwNetPreviewRight[1] = NET_DVR_CHANNEL_LIST_END;
        user.dwNetPlaybackRight[0] = NET_DVR_CHANNEL_LIST_END;
    }
    std::vector<uint8_t> Record(const char* id, int slot) {
        const std::vector<uint8_t> block = DeviceBlock(kDecoderUsersGet, id);
        // The casts keep the iterator arithmetic signed. The slot must lie inside the table, as
        // nothing here checks it.
        const auto at = block.begin() + 4 + static_cast<long>(slot) * static_cast<long>(kDecoderUserRecord);
        return std::vector<uint8_t>(at, at + static_cast<long>(kDecoderUserRecord));
    }
    // Modes of the account dialogs in the order they were opened. Nothing but the tests clears it,
    // so one that checks a second dialog empties it first.
    std::vector<int> m_modes;
};

// The device login is the same for all rows; the name told to the window is what varies. An
// administrator, or a level-less account in slot 0, sees everyone and may add. Others see at most
// their own row, which they may still modify.
TEST_F(DecoderUsersTest, TheLoggedInAccountDecidesWhatTheListShowsAndWhatMayBeDone) {
    AddDecoderCopy("views", "192.0.2.160", {});
    SetAccounts("views", {{0, "admin", 2}, {1, "operator", 1}, {3, "night", 255}, {4, "odd", 7}});
    const struct {
        const char* what;
        std::vector<SAccount> accounts;
        const char* login;
        std::vector<std::string> names;
        bool allUsers;
        bool add;
    } rows[] = {
        {"an operator", {}, "operator", {"operator"}, false, false},
        {"an administrator", {}, "admin", {"admin", "operator", "night", "odd"}, true, true},
        {"level-less at slot 0", {{0, "", 255}}, "admin", {"admin", "operator", "night", "odd"}, true, true},
        {"level-less at slot 3", {}, "night", {"night"}, false, false},
        {"a login name in no slot", {}, "visitor", {}, false, false},
        {"a level the device does not define", {}, "odd", {"odd"}, false, false},
    };
    for (const auto& row : rows) {
        if (!row.accounts.empty()) {
            // The change stays on the device for the rows that follow. It takes the level from
            // slot 0 and keeps its name, and later rows are unaffected because they use other
            // names.
            SetAccounts("views", row.accounts);
        }
        ASSERT_NE(nullptr, OpenAs("192.0.2.160", row.login)) << row.what;
        ASSERT_TRUE(Click(8, 0));
        EXPECT_EQ(row.names, Names()) << row.what;
        EXPECT_EQ(row.allUsers, Decoder()->AllUsersView()) << row.what;
        EXPECT_EQ(row.add, Enabled("m_pUserAddBtn")) << row.what;
        // No row is current yet, so there is nothing to modify or remove, whatever the account may
        // do.
        EXPECT_FALSE(Enabled("m_pUserModifyBtn")) << row.what;
        EXPECT_FALSE(Enabled("m_pUserRemoveBtn")) << row.what;
        if (!row.names.empty()) {
            MakeCurrent(0);
            EXPECT_TRUE(Enabled("m_pUserModifyBtn")) << row.what;
            // In this table the first row is admin wherever all users are listed, so removal is
            // expected to be off in each case. The next test covers a row where it is on.
            EXPECT_EQ(row.allUsers && row.names[0] != "admin", Enabled("m_pUserRemoveBtn")) << row.what;
            m_modes.clear();
            // Rejected on purpose: the dialog is opened only to learn its mode, and the table must
            // stay as it is for the later rows.
            AnswerDialog([](YKConfig::CRemoteUser&) { return false; });
            Button("m_pUserModifyBtn")->click();
            if (!row.allUsers) {
                EXPECT_EQ(std::vector<int>{YKConfig::CRemoteUser::kModifyOwnAccount}, m_modes) << row.what;
            }
            m_dialogAnswer = nullptr;
        }
        // What the buttons would not offer the operations refuse too.
        simctl::ClearCallLog();
        // Calls the operation without going through the button. For a restricted account it must
        // end without a dialog message or a write; for the others whatever it reports is
        // discarded.
        Decoder()->AddRemoteUser();
        if (!row.allUsers) {
            Decoder()->DeleteRemoteUser();
            EXPECT_TRUE(DecoderWrites().empty()) << row.what;
            EXPECT_TRUE(TakeEvents().empty()) << row.what;
        } else {
            TakeEvents();
            m_dialogAnswer = nullptr;
        }
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
    }
}

// Two barriers are checked. The button is off for the row named admin, while another
// administrator's row leaves it on and the operation itself then refuses because of the level.
TEST_F(DecoderUsersTest, AdministratorsAndTheAdminRowAreNotRemoved) {
    AddDecoderCopy("chiefs", "192.0.2.161", {});
    SetAccounts("chiefs", {{1, "operator", 1}, {2, "chief", 2}});
    ASSERT_NE(nullptr, Open<CDecoderConfig>("192.0.2.161"));
    ASSERT_TRUE(Click(8, 0));
    ASSERT_EQ((std::vector<std::string>{"admin", "operator", "chief"}), Names());
    EXPECT_EQ((std::vector<std::string>{"admin", "Administrator", "0.0.0.0", "00:00:00:00:00:00"}), Rows()[0]);
    EXPECT_EQ((std::vector<std::string>{"operator", "Operator", "0.0.0.0", "00:00:00:00:00:00"}), Rows()[1]);
    MakeCurrent(0);
    EXPECT_FALSE(Enabled("m_pUserRemoveBtn"));
    MakeCurrent(2);
    EXPECT_TRUE(Enabled("m_pUserRemoveBtn"));
    simctl::ClearCallLog();
    Button("m_pUserRemoveBtn")->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Can not delete administrator."}, TakeEvents());
    EXPECT_TRUE(DecoderWrites().empty());
}

TEST_F(DecoderUsersTest, AddIsRefusedWhenTheTableOrTheDevicesUserNumberIsFull) {
    AddDecoderCopy("full", "192.0.2.162", {});
    std::vector<SAccount> all;
    for (int slot = 1; slot < 32; ++slot) {
        all.push_back({slot, nullptr, 1});
    }
    // Sized before any pointer is taken: the accounts point into these strings, and a vector that
    // grew afterwards would move them and leave the pointers dangling.
    std::vector<std::string> names(32);
    for (int slot = 1; slot < 32; ++slot) {
        names[static_cast<size_t>(slot)] = "user" + std::to_string(slot);
        all[static_cast<size_t>(slot - 1)].name = names[static_cast<size_t>(slot)].c_str();
    }
    SetAccounts("full", all);

    QString userEight = QStringLiteral("<UserAbility version=\"2.0\"><userNum>8</userNum></UserAbility>");
    AddDecoderCopy("eight", "192.0.2.163", {{"abilities", AbilitiesWith(12, userEight)}});
    // Seven accounts in slots 1 to 7 and admin in slot 0 make eight, which reaches the number this
    // device allows although its table has free slots left. The other decoder has all 32 slots
    // taken.
    std::vector<SAccount> seven(all.begin(), all.begin() + 7);
    SetAccounts("eight", seven);
    for (const char* address : {"192.0.2.162", "192.0.2.163"}) {
        ASSERT_NE(nullptr, Open<CDecoderConfig>(address));
        ASSERT_TRUE(Click(8, 0));
        // One side is a std::string, so the text is compared and not the two pointers.
        EXPECT_EQ(address == std::string("192.0.2.162") ? 32 : 8, Users()->GetRowCount()) << address;
        simctl::ClearCallLog();
        Button("m_pUserAddBtn")->click();
        EXPECT_EQ(std::vector<std::string>{"Information: User number already achieved maximum."}, TakeEvents())
            << address;
        EXPECT_TRUE(m_modes.empty()) << "no dialog";
        EXPECT_TRUE(DecoderWrites().empty()) << address;
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
    }
}

TEST_F(DecoderUsersTest, AnAddedAccountTakesTheFirstFreeSlotAndStaysInTheList) {
    AddDecoderCopy("adds", "192.0.2.164", {});
    // Occupying slot 3 leaves a gap at slot 2 between the existing accounts, so the first free
    // slot is not the one behind the last account.
    SetAccounts("adds", {{3, "late", 0}});
    ASSERT_NE(nullptr, Open<CDecoderConfig>("192.0.2.164"));
    ASSERT_TRUE(Click(8, 0));
    const std::vector<uint8_t> before = DeviceBlock(kDecoderUsersGet, "adds");
    AnswerDialog([](YKConfig::CRemoteUser& dialog) {
        Fill(dialog, "viewer", 0, "0.0.0.0", "2001:db8::5");
        return true;
    });
    simctl::ClearCallLog();
    Button("m_pUserAddBtn")->click();
    EXPECT_EQ(std::vector<int>{YKConfig::CRemoteUser::kAddUser}, m_modes);
    EXPECT_EQ(std::vector<uint32_t>{kDecoderUsersSet}, DecoderWrites());
    EXPECT_TRUE(TakeEvents().empty());
    // The new row is appended at the end although its slot comes before late's. The list follows
    // slot order again only once it is rebuilt.
    EXPECT_EQ((std::vector<std::string>{"admin", "operator", "late", "viewer"}), Names());
    EXPECT_EQ((std::vector<std::string>{"viewer", "Guest", "2001:db8::5", "00:00:00:00:00:00"}), Rows()[3])
        << "the new row shows its IPv6 binding";

    const std::vector<uint8_t> after = DeviceBlock(kDecoderUsersGet, "adds");
    // Slot 2 covers bytes 1588 to 2379. A change outside would mean that another account was
    // rewritten along with the new one.
    EXPECT_TRUE(
        DecoderWithin(Differences(before, after), DecoderSpan(4 + 2 * kDecoderUserRecord, 4 + 3 * kDecoderUserRecord)))
        << "only the first free slot, 2, changes";
    const std::vector<uint8_t> slot = Record("adds", 2);
    EXPECT_EQ("viewer", std::string(reinterpret_cast<const char*>(slot.data())));
    EXPECT_EQ(1, slot[112]) << "remote preview of channel 1";
    EXPECT_EQ(0, slot[774]);

    Revisit(8);
    EXPECT_EQ((std::vector<std::string>{"admin", "operator", "viewer", "late"}), Names()) << "in slot order";
    EXPECT_EQ("0.0.0.0", Rows()[2][2]) << "the rebuilt list shows the IPv4 text";
}

TEST_F(DecoderUsersTest, ModifyingAnotherAccountUpdatesItsRowAndOnesOwnClosesTheWindow) {
    AddDecoderCopy("mods", "192.0.2.165", {});
    CDecoderConfig* window = Open<CDecoderConfig>("192.0.2.165");
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(8, 0));
    const std::vector<std::string> adminRow = Rows()[0];
    // Only two bytes of the MAC address are touched and the rest of the record stays as the dialog
    // received it. The same answer serves both modifications in this test.
    AnswerDialog([](YKConfig::CRemoteUser& dialog) {
        dialog.m_struUserInfo.byMACAddr[0] = 0x0a;
        dialog.m_struUserInfo.byMACAddr[5] = 0x0b;
        return true;
    });
    MakeCurrent(1);
    simctl::ClearCallLog();
    Button("m_pUserModifyBtn")->click();
    EXPECT_EQ(std::vector<int>{YKConfig::CRemoteUser::kModifyUser}, m_modes);
    EXPECT_EQ(std::vector<uint32_t>{kDecoderUsersSet}, DecoderWrites());
    EXPECT_EQ("0a:00:00:00:00:0b", Rows()[1][3]);
    EXPECT_EQ(adminRow, Rows()[0]) << "the other row stays";
    EXPECT_FALSE(window->isHidden());
    // The MAC address starts at byte 768 of the record, so the table on the device is seen to
    // match the new text in the row.
    EXPECT_EQ(0x0a, Record("mods", 1)[768]);

    // One's own account, by a double click.
    m_modes.clear();
    MakeCurrent(0);
    // The slot is called with the row's index in place of a real double click. The window was
    // opened as admin, so changing this row changes the account it runs under, which is why it
    // closes.
    window->OnDoubleClicked(Users()->model()->index(0, 0));
    EXPECT_EQ(std::vector<int>{YKConfig::CRemoteUser::kModifyAdministrator}, m_modes);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ((std::vector<ykremwindow::SMessage>{{m_login, m_handle, 1}}), messages);
}

TEST_F(DecoderUsersTest, DeletingAnAccountRemovesItsRowAndDeletingOnesOwnClosesTheWindow) {
    AddDecoderCopy("dels", "192.0.2.166", {});
    SetAccounts("dels", {{2, "spare", 0}});
    CDecoderConfig* window = OpenAs("192.0.2.166", "admin");
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(8, 0));
    MakeCurrent(2);
    // The same removal is tried twice, first declined and then confirmed. The log is not cleared
    // in between, so the single write found at the end belongs to the confirmed one.
    m_answers = {0};
    simctl::ClearCallLog();
    Button("m_pUserRemoveBtn")->click();
    EXPECT_EQ(std::vector<std::string>{"? Are you sure you want to delete this user ?"}, TakeEvents());
    EXPECT_TRUE(DecoderWrites().empty()) << "declined";
    m_answers = {1};
    Button("m_pUserRemoveBtn")->click();
    TakeEvents();
    EXPECT_EQ(std::vector<uint32_t>{kDecoderUsersSet}, DecoderWrites());
    EXPECT_EQ((std::vector<std::string>{"admin", "operator"}), Names());
    std::vector<uint8_t> cleared(kDecoderUserRecord, 0);
    std::memcpy(cleared.data() + 624, "0.0.0.0", 7);
    EXPECT_EQ(cleared, Record("dels", 2));
    EXPECT_FALSE(window->isHidden());
    YK_REM_CloseWin(m_handle);
    YK_REM_DelWin(m_handle);

    // A level-less account in slot 0 sees every account and, not being of
    // the administrator level, may be deleted: its own window then closes.
    SetAccounts("dels", {{0, "", 255}});
    messages.clear();
    window = OpenAs("192.0.2.166", "admin");
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(8, 0));
    MakeCurrent(0);
    ASSERT_FALSE(Enabled("m_pUserRemoveBtn")) << "admin is never removed with the button";
    m_answers = {1};
    // The button goes by the name admin and is off, whereas the operation goes by the level and
    // lets this account be deleted. The direct call reaches that second rule.
    window->DeleteRemoteUser();
    TakeEvents();
    EXPECT_TRUE(window->isHidden()) << "one's own account deleted";
    EXPECT_EQ((std::vector<ykremwindow::SMessage>{{m_login, m_handle, 1}}), messages);
}

// A refused write must leave nothing behind in any of three places: the visible list, the hub's
// pending edits and the device's table.
TEST_F(DecoderUsersTest, AFailedWriteSaysSoDiscardsTheHubsEditsAndLeavesTheList) {
    AddDecoderCopy("fails", "192.0.2.167", {});
    CDecoderConfig* window = Open<CDecoderConfig>("192.0.2.167");
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(8, 0));
    const auto rows = Rows();
    AnswerDialog([](YKConfig::CRemoteUser& dialog) {
        Fill(dialog, "viewer", 0);
        return true;
    });
    simctl::FailCommand("fails", kDecoderUsersSet, simctl::kAnyChannel, kDecoderRefused);
    Button("m_pUserAddBtn")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Saving failed.")) << events[0];
    EXPECT_EQ(rows, Rows());
    EXPECT_EQ(0, window->GetDevConfigUnify()->Changed(10)) << "the hub's edits are gone";
    // The first byte of the name in slot 2, where the account would have gone. Zero means that the
    // slot is still free.
    EXPECT_EQ(0, Record("fails", 2)[0]);
    // The revisit rebuilds the list from the stored table, so an edit left in the hub would
    // surface here as an extra row.
    Revisit(8);
    EXPECT_EQ(rows, Rows());
}

// A refused write is told with that write: a later operation that leaves the
// table as the device holds it has nothing to send and nothing to tell.
TEST_F(DecoderUsersTest, AnOperationAfterARefusedWriteThatChangesNothingSaysNothing) {
    AddDecoderCopy("quiet", "192.0.2.168", {});
    CDecoderConfig* window = Open<CDecoderConfig>("192.0.2.168");
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(8, 0));
    AnswerDialog([](YKConfig::CRemoteUser& dialog) {
        Fill(dialog, "viewer", 0);
        return true;
    });
    simctl::FailCommand("quiet", kDecoderUsersSet, simctl::kAnyChannel, kDecoderRefused);
    Button("m_pUserAddBtn")->click();
    // Takes the refusal's own message out of the queue, so that anything found later was reported
    // by the second operation.
    ASSERT_EQ(1u, TakeEvents().size());
    const auto rows = Rows();

    // The write on its own, as the operations end, with the hub's table as
    // the device holds it.
    simctl::ClearCallLog();
    // Nothing differs from the device any more, so there is neither a write nor a message. A
    // failure remembered from the first attempt would show up here as a second report.
    window->on_m_pPushButtonApplyUser_clicked();
    EXPECT_TRUE(DecoderWrites().empty());
    EXPECT_TRUE(TakeEvents().empty()) << "no failure of its own";
    EXPECT_EQ(rows, Rows());
    EXPECT_FALSE(window->isHidden());
}

}  // namespace
