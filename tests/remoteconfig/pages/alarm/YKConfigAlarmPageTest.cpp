// The alarm input and output page of the device configuration window on the
// simulated demo recorder, used as an operator uses it: the lists and the
// shown details, selections that keep their edits in the hub, the schedule
// editors with the holiday row, the linkage dialog, Apply with its failure
// box and the reboot the device's rule asks for, a failed read, the re-show
// of a window that keeps its edits, and device counts past the tables.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "DeviceArrayConfig.h"
#include "YKConfigPageHelper.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/ToolTip/CToolTip.h"
#include "RecordListSlot.h"
#include "alarm/CAlarm.h"
#include "alarm/CAlarmAction.h"
#include "alarm/CAlarmRules.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CAlarm;
using YKConfig::CAlarmAction;
using YKConfig::ScheduleData;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;

// The page's place in the window's navigation. Visit takes the item first and then the group.
const int kAlarmPageGroup = 2;
const int kAlarmPageItem = 3;
// Commands of the simulated device. The simctl helpers name a record by its get command for
// reading and for writing alike; the set commands serve to count or refuse what the page sends.
const uint32_t kInGet = 6181;
const uint32_t kInSet = 6182;
const uint32_t kOutGet = 1026;
const uint32_t kOutSet = 1027;
const uint32_t kHolidayInGet = 1248;
const uint32_t kHolidayInSet = 1249;
const uint32_t kHolidayOutGet = 1250;
const uint32_t kHolidayOutSet = 1251;
const uint32_t kHolidayTable = 1240;
const uint32_t kIpInList = 6183;
// An event as TakeEvents reports it: the kind of the box comes first, a question mark here,
// "Error:" or "Information:" elsewhere.
const char* const kAlarmPageQuestion =
    "? Save successful. The parameters will take effect after rebooting device, reboot now?";

// Reads the record the simulated device holds, not the hub's copy, so it shows what Apply has
// really sent. A failed read is reported and gives a zeroed record; the test goes on, since a
// function that returns a value cannot use ASSERT.
NET_DVR_ALARMINCFG_V40 AlarmPageInput(const char* device, int32_t channel) {
    NET_DVR_ALARMINCFG_V40 record;
    std::memset(&record, 0, sizeof(record));
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, kInGet, channel, &block)) << channel;
    if (block.size() == sizeof(record)) {
        std::memcpy(&record, block.data(), sizeof(record));
    }
    return record;
}

// Changes the device's record behind the page. It is called before OpenPage, so that the page
// reads the changed value. A failing ASSERT leaves this helper, not the test that called it.
void AlarmPageWriteInput(const char* device, int32_t channel, const NET_DVR_ALARMINCFG_V40& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    ASSERT_TRUE(
        simctl::WriteDeviceConfig(device, kInGet, channel, std::vector<uint8_t>(bytes, bytes + sizeof(record))));
}

// The same read for a record of another type. T is filled by memcpy, so it must be a plain
// structure of exactly the block's size; with another size it stays zeroed.
template <class T>
T AlarmPageBlock(const char* device, uint32_t command, int32_t channel) {
    T record;
    std::memset(&record, 0, sizeof(record));
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block)) << command << " " << channel;
    if (block.size() == sizeof(record)) {
        std::memcpy(&record, block.data(), sizeof(record));
    }
    return record;
}

// A name of 32 bytes fills the field and leaves no zero byte, so strnlen stops at 32. Taking the
// array by reference lets the compiler refuse a field of another length.
std::string AlarmPageName(const BYTE (&field)[32]) {
    return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), 32));
}

// One segment of the type the alarm schedules use. decltype takes the target of the cast from the
// field itself.
ScheduleData AlarmPageSegment(QTime start, QTime stop) {
    ScheduleData segment;
    segment.timeStart = start;
    segment.timeStop = stop;
    segment.type = static_cast<decltype(segment.type)>(YKConfig::CAlarmRules::kSegmentType);
    return segment;
}

// The demo recorder's basic document with its alarm input type rule.
std::string AlarmPageBasicWithRule(int rule) {
    // The text below is the fallback when the resource cannot be opened. It has an empty
    // NeedReboot element, because the rule is inserted in front of that element's closing tag.
    QFile file(QStringLiteral(":/kelosim/abilities/recorder-basic.xml"));
    std::string text =
        "<BasicCapability version=\"2.0\"><HardwareCapability><AlarmInPortNum>4</AlarmInPortNum>"
        "<IPChannelNum>8</IPChannelNum></HardwareCapability><SoftwareCapability><NeedReboot>"
        "</NeedReboot></SoftwareCapability></BasicCapability>";
    if (file.open(QIODevice::ReadOnly)) {
        text = file.readAll().toStdString();
    }
    // With rule 1 a changed input type reboots the recorder without a question, with 2 the
    // operator is asked, and with 0 neither happens.
    const std::string element = "<AlarmInTypeChange>" + std::to_string(rule) + "</AlarmInTypeChange>";
    const size_t at = text.find("</NeedReboot>");
    EXPECT_NE(std::string::npos, at);
    text.insert(at, element);
    return text;
}

// Drives the page through its widgets and looks at three places apart: the widgets, the hub's
// working copy and the device's records. An edit goes from the first to the second when another
// row is selected, and to the third on Apply.
class AlarmPageTest : public DeviceConfigWindowFixture {
protected:
    // Opens the window, goes to the page and returns it, or null when a step failed. m_page is
    // cleared first, so that a failed open does not leave a pointer to an earlier page.
    CAlarm* OpenPage(const char* address = kDemoRecorder) {
        m_page = nullptr;
        if (Open(address) == nullptr) {
            return nullptr;
        }
        Visit(kAlarmPageItem, kAlarmPageGroup);
        m_page = m_window->HostedPage<CAlarm>(YKConfig::EHostedPage::Alarm);
        EXPECT_NE(nullptr, m_page);
        if (m_page != nullptr) {
            EXPECT_EQ(m_page, CurrentPage());
        }
        return m_page;
    }
    // Looks a widget of the page up by its name. m_page must be set before, by OpenPage or by a
    // test that visits the page itself.
    template <class T = QWidget>
    T* W(const char* name) {
        return Field<T>(m_page, name);
    }
    QComboBox* Inputs() { return W<QComboBox>("m_pcomboBox_AlarmIn"); }
    QComboBox* Outputs() { return W<QComboBox>("m_pcomboBox_AlarmOut"); }
    QLineEdit* InName() { return W<QLineEdit>("m_plineEdit_AlarmInName"); }
    QLineEdit* OutName() { return W<QLineEdit>("m_plineEdit_AlarmOutName"); }
    QComboBox* Status() { return W<QComboBox>("m_pcomboBox_AlarmInStatus"); }
    QComboBox* Delay() { return W<QComboBox>("m_pcomboBox_AlarmOutDelay"); }
    QCheckBox* Enable() { return W<QCheckBox>("m_pcheckBox_AlarmInEnable"); }
    // Clicks the button and then lets pending events run, so that the checks after it see the
    // finished Apply.
    void Apply() {
        W<QPushButton>("m_pBtnApplyAlarm")->click();
        QCoreApplication::processEvents();
    }
    YKConfig::CDevConfigUnify* Hub() const { return m_window->GetDevConfigUnify(); }
    // The hub's working copy of one input.
    NET_DVR_ALARMINCFG_V40 Working(int index) {
        // The accessor is needed for the table's length. GetConfig fills the table as a whole, so
        // the buffer must have room for every entry, not just for the one wanted.
        auto* accessor = dynamic_cast<YKConfig::DeviceArrayConfig<NET_DVR_ALARMINCFG_V40>*>(
            Hub()->GetDvrConfigByID(YKConfig::CAlarmRules::kAlarmInId));
        NET_DVR_ALARMINCFG_V40 record;
        std::memset(&record, 0, sizeof(record));
        if (accessor == nullptr) {
            ADD_FAILURE() << "no input accessor";
            return record;
        }
        std::vector<NET_DVR_ALARMINCFG_V40> table(static_cast<size_t>(accessor->EntryCount()));
        // The last argument 0 takes what the hub holds, edits not yet applied included; with 1 the
        // device is asked again.
        EXPECT_NE(0, Hub()->GetConfig(YKConfig::CAlarmRules::kAlarmInId, table.data(), 0));
        if (index >= 0 && index < static_cast<int>(table.size())) {
            record = table[static_cast<size_t>(index)];
        }
        return record;
    }
    // Runs the schedule editor that `open` opens; the editor shows what it
    // was given (`seen`) and accepts `week` when one is given.
    struct SEditorSeen {
        // Stays 0 when no schedule editor came up, which tells a missing editor from one that
        // showed an empty week.
        int dialogs = 0;
        ScheduleWeek shown;
        int rows = 0;
        int segments = 0;
    };
    SEditorSeen EditSchedule(const char* box, const ScheduleWeek* week) {
        SEditorSeen seen;
        // The answer runs while ShowDialog is under way, when seen and week are still alive, so it
        // may refer to them. A dialog of another kind gets 0 and is not counted.
        m_dialogAnswer = [&seen, week](QDialog& dialog) {
            auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
            if (editor == nullptr) {
                return 0;
            }
            ++seen.dialogs;
            // Read before the test's week is set, or the editor would give back that week instead
            // of the one the page passed to it.
            seen.shown = editor->GetRecordParameters();
            seen.rows = editor->GetScheduleFrame()->RowCount();
            seen.segments = editor->GetScheduleFrame()->GetMaxItemNum();
            if (week == nullptr) {
                return 0;
            }
            editor->SetRecordParameters(*week);
            return 1;
        };
        // Emitted from outside, as the page listens to this signal. The editor has been opened and
        // answered when the call returns.
        emit W<YKConfig::CScheduleComBoBox>(box)->ShowDialog();
        // Taken away before the function ends, because the answer refers to locals of this call
        // and a later dialog would still run it.
        m_dialogAnswer = nullptr;
        return seen;
    }
    // Takes the expected label from a schedule widget with the same options, so the tests need not
    // spell out template names. Index -1 gives the label of a week that matches no template.
    static std::string ScheduleName(int index, int options = YKConfig::CAlarmRules::kScheduleOptions) {
        ScheduleWidget names(options, false, nullptr, false);
        return names.GetTempTextByIndex(index).toStdString();
    }
    // Writes a holiday table in which at most the first entry is enabled. It must run before
    // OpenPage to be seen by the page. The channel is -1, for the table belongs to no single input
    // or output.
    static void SetHolidays(bool one) {
        std::vector<uint8_t> table(sizeof(NET_DVR_HOLIDAY_PARAM_CFG), 0);
        auto* holidays = reinterpret_cast<NET_DVR_HOLIDAY_PARAM_CFG*>(table.data());
        holidays->dwSize = sizeof(NET_DVR_HOLIDAY_PARAM_CFG);
        holidays->struHolidayParam[0].byEnable = one ? 1 : 0;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kHolidayTable, -1, table));
    }

    CAlarm* m_page = nullptr;
};

// ---- listing and details ----

TEST_F(AlarmPageTest, TheDemoRecorderListsItsInputsAndOutputsAndShowsTheFirstOfEach) {
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ("Configure alarm input/output parameters.", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(m_page->isEnabled());
    // Four local inputs and one IP input. An item's data is the position in the hub's table, not
    // the device's channel: the IP input has 4 here and channel 32 on the device.
    ASSERT_EQ(5, Inputs()->count());
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(QString::asprintf("A<-%d", row + 1), Inputs()->itemText(row));
        EXPECT_EQ(row, Inputs()->itemData(row).toInt());
    }
    EXPECT_EQ(4, Inputs()->itemData(4).toInt()) << Inputs()->itemText(4).toStdString();
    EXPECT_FALSE(Inputs()->itemText(4).isEmpty()) << "the IP input is named by its channel";
    ASSERT_EQ(2, Outputs()->count());
    EXPECT_EQ("A->1", Outputs()->itemText(0).toStdString());
    EXPECT_EQ(1, Outputs()->itemData(1).toInt());

    EXPECT_EQ("Local", W<QLineEdit>("m_plineEdit_AlarmInIP")->text().toStdString());
    EXPECT_FALSE(W<QLineEdit>("m_plineEdit_AlarmInIP")->isEnabled());
    EXPECT_EQ("Alarm Input 1", InName()->text().toStdString());
    EXPECT_EQ("Normal Open", Status()->currentText().toStdString());
    EXPECT_TRUE(Enable()->isChecked());
    EXPECT_TRUE(W<QPushButton>("m_pBtnAlarmInActionSet")->isEnabled());
    EXPECT_EQ("Alarm Output 1", OutName()->text().toStdString());
    EXPECT_EQ("30s", Delay()->currentText().toStdString());
    EXPECT_EQ("Local", W<QLineEdit>("m_plineEdit_AlarmOutIP")->text().toStdString());
    // The all-day week with its all-day holiday is the alarm kind's first
    // template.
    const QString label = QString::fromStdString(ScheduleName(0));
    EXPECT_EQ(label, W<QComboBox>("m_pComboboxAlarmInSchedule")->currentText());
    EXPECT_EQ(label, W<QComboBox>("m_pComboboxAlarmInSchedule")->toolTip());
    EXPECT_EQ(label, W<QComboBox>("m_pComboboxAlarmOutSchedule")->currentText());

    // The IP input lives at its camera's address.
    Inputs()->setCurrentIndex(4);
    EXPECT_EQ("Lobby door", InName()->text().toStdString());
    const QString address = W<QLineEdit>("m_plineEdit_AlarmInIP")->text();
    EXPECT_TRUE(address.startsWith(QStringLiteral("192.0.2."))) << address.toStdString();
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmPageTest, SelectionsKeepEditsInTheHubAndApplyWritesTheRecordsToTheDevice) {
    ASSERT_NE(nullptr, OpenPage());
    // Events and calls are dropped once the page is open, so that the counts below start with the
    // first edit.
    TakeEvents();
    simctl::ClearCallLog();

    // A -> B -> A: the edits of A stay, nothing reaches the device.
    InName()->setText(QStringLiteral("  Front door "));
    Status()->setCurrentIndex(1);
    Enable()->setChecked(false);
    EXPECT_FALSE(W<QPushButton>("m_pBtnAlarmInActionSet")->isEnabled());
    EXPECT_FALSE(W<QComboBox>("m_pComboboxAlarmInSchedule")->isEnabled());
    // Leaving row 0 commits its fields to the hub. The blanks around the name go on the way: "
    // Front door " comes back as "Front door".
    Inputs()->setCurrentIndex(1);
    EXPECT_EQ("Alarm Input 2", InName()->text().toStdString());
    Inputs()->setCurrentIndex(0);
    EXPECT_EQ("Front door", InName()->text().toStdString());
    EXPECT_EQ("Normal Closed", Status()->currentText().toStdString());
    EXPECT_FALSE(Enable()->isChecked());
    const NET_DVR_ALARMINCFG_V40 held = Working(0);
    EXPECT_EQ("Front door", AlarmPageName(held.sAlarmInName));
    EXPECT_EQ(1, held.byAlarmInStatus);
    EXPECT_EQ(0, held.byAlarmInEnable);
    EXPECT_EQ(0u, SetCalls(kInSet));

    // Input 2: renamed, normally closed, a schedule with a holiday.
    Inputs()->setCurrentIndex(1);
    InName()->setText(QStringLiteral("Hall"));
    Status()->setCurrentIndex(1);
    ScheduleWeek week;
    // Keys 0 to 6 are Monday to Sunday and 7 is the holiday row. QTime has no 24:00, so 23:59:59
    // stands for the end of the day and must reach the device as hour 24.
    week.insert(0, {AlarmPageSegment(QTime(8, 0), QTime(23, 59, 59))});
    // The device keeps hours and minutes, so the seconds are dropped: 18:30:45 is stored as 18,
    // 30.
    week.insert(2, {AlarmPageSegment(QTime(6, 0), QTime(18, 30, 45))});
    week.insert(7, {AlarmPageSegment(QTime(9, 0), QTime(12, 0))});
    const SEditorSeen seen = EditSchedule("m_pComboboxAlarmInSchedule", &week);
    EXPECT_EQ(1, seen.dialogs);
    EXPECT_EQ(8, seen.rows) << "the demo recorder has a holiday enabled";
    EXPECT_TRUE(seen.shown.contains(7));
    EXPECT_EQ(QTime(23, 59, 59), seen.shown[0][0].timeStop) << "24:00 shown as the day's last second";
    // Accepting the editor changes the hub's copy; the device waits for Apply.
    EXPECT_EQ(0u, SetCalls(kInSet));
    Apply();
    EXPECT_TRUE(TakeEvents().empty()) << "no rule, no question";

    const NET_DVR_ALARMINCFG_V40 first = AlarmPageInput(kDemoRecorderId, 0);
    EXPECT_EQ("Front door", AlarmPageName(first.sAlarmInName));
    EXPECT_EQ(1, first.byAlarmInStatus);
    const NET_DVR_ALARMINCFG_V40 second = AlarmPageInput(kDemoRecorderId, 1);
    EXPECT_EQ("Hall", AlarmPageName(second.sAlarmInName));
    EXPECT_EQ(1, second.byAlarmInStatus);
    EXPECT_EQ(1, second.byAlarmInEnable);
    // A segment is four bytes: start hour, start minute, stop hour, stop minute. 08:00 to 24:00 is
    // 8, 0, 24, 0, and the zeros after it are the second segment, unused.
    const uint8_t monday[8] = {8, 0, 24, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(second.struAlarmTime, monday, sizeof(monday)));
    const uint8_t wednesday[4] = {6, 0, 18, 30};
    // Eight segments of four bytes make 32 bytes a day, so Wednesday, day 2, begins at byte 64.
    EXPECT_EQ(0, std::memcmp(second.struAlarmTime + 2 * 32, wednesday, sizeof(wednesday)));
    // Byte 2 of a day is its first stop hour. Days that the accepted week leaves out must be
    // emptied; otherwise Tuesday would keep the 24 of its former all-day segment.
    EXPECT_EQ(0, second.struAlarmTime[32 + 2]) << "Tuesday cleared";
    // The holiday row is kept in a record of its own, under the same channel as the input it
    // belongs to.
    const auto holiday = AlarmPageBlock<NET_DVR_HOLIDAY_HANDLE>(kDemoRecorderId, kHolidayInGet, 1);
    EXPECT_EQ(9, holiday.struAlarmTime[0].byStartHour);
    EXPECT_EQ(12, holiday.struAlarmTime[0].byStopHour);
    // One call for input 0, changed by the earlier selections, and one for input 1. The holiday
    // was edited for input 1 alone, and the outputs were not touched.
    EXPECT_EQ(2u, SetCalls(kInSet)) << "the two inputs changed";
    EXPECT_EQ(1u, SetCalls(kHolidayInSet));
    EXPECT_EQ(0u, SetCalls(kOutSet));

    // Nothing changed since: Apply sends nothing and shows nothing.
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmPageTest, NamesAndStoredValuesOutsideTheRowsAreShownAndCommittedSafely) {
    NET_DVR_ALARMINCFG_V40 stored = AlarmPageInput(kDemoRecorderId, 0);
    // The name uses all 32 bytes and has no terminator. Status 7 and, further down, delay 9 match
    // no row of their combo boxes, so these show no selection.
    std::memset(stored.sAlarmInName, 'n', sizeof(stored.sAlarmInName));
    stored.byAlarmInStatus = 7;
    AlarmPageWriteInput(kDemoRecorderId, 0, stored);
    auto output = AlarmPageBlock<NET_DVR_ALARMOUTCFG_V30>(kDemoRecorderId, kOutGet, 0);
    output.dwAlarmOutDelay = 9;
    const auto* outBytes = reinterpret_cast<const uint8_t*>(&output);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kOutGet, 0,
                                          std::vector<uint8_t>(outBytes, outBytes + sizeof(output))));
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ(std::string(32, 'n'), InName()->text().toStdString()) << "a full field is shown whole";
    EXPECT_EQ(-1, Status()->currentIndex());
    EXPECT_EQ(-1, Delay()->currentIndex());

    // The 33rd byte is not taken.
    InName()->setFocus();
    // Puts the cursor at the end without selecting; a key pressed over selected text would replace
    // it and make room.
    InName()->end(false);
    QTest::keyClick(InName(), Qt::Key_X);
    EXPECT_EQ(std::string(32, 'n'), InName()->text().toStdString());
    // Thirty letters leave room for two bytes: a and b are taken, c is refused.
    InName()->setText(QString(30, QLatin1Char('m')));
    InName()->end(false);
    QTest::keyClicks(InName(), QStringLiteral("abc"));
    EXPECT_EQ(std::string(30, 'm') + "ab", InName()->text().toStdString());

    // Committed by a selection: with no row selected the stored value
    // stays, for the operator never chose another.
    Inputs()->setCurrentIndex(1);
    const NET_DVR_ALARMINCFG_V40 held = Working(0);
    EXPECT_EQ(7, held.byAlarmInStatus);
    // Built with the fixed length 32, because the committed name fills the field and no zero byte
    // ends it.
    EXPECT_EQ(std::string(30, 'm') + "ab", std::string(reinterpret_cast<const char*>(held.sAlarmInName), 32));
    Outputs()->setCurrentIndex(1);
    // Sized by the table's full length, kOutputs, and not by the two rows listed, since GetConfig
    // fills the table as a whole.
    auto outputs = std::vector<NET_DVR_ALARMOUTCFG_V30>(YKConfig::CAlarmRules::kOutputs);
    ASSERT_NE(0, Hub()->GetConfig(YKConfig::CAlarmRules::kAlarmOutId, outputs.data(), 0));
    EXPECT_EQ(9u, outputs[0].dwAlarmOutDelay);
    EXPECT_TRUE(TakeEvents().empty());
}

// On a device whose texts are ISO-8859-1 a Cyrillic name would be stored as
// "?" for each letter: picking another row keeps the row and the edit, and
// Apply sends nothing, each time saying why at the name.
TEST_F(AlarmPageTest, ANameTheDeviceCodePageCannotHoldIsRefusedAtItsFieldAndNothingIsSent) {
    // A named object, so that the device's text encoding stays in place until the test ends.
    const Latin1DeviceProvider latin1;
    ASSERT_NE(nullptr, OpenPage());
    const NET_DVR_ALARMINCFG_V40 before = Working(0);
    const QString cyrillic = QString::fromUtf8("\xd0\x92\xd1\x85\xd0\xbe\xd0\xb4");
    struct {
        const char* what;
        const char* field;
        const char* rows;
        const char* refusal;
    } const cases[] = {
        {"input", "m_plineEdit_AlarmInName", "m_pcomboBox_AlarmIn",
         "The alarm input name contains characters the device cannot store."},
        {"output", "m_plineEdit_AlarmOutName", "m_pcomboBox_AlarmOut",
         "The alarm output name contains characters the device cannot store."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* const field = W<QLineEdit>(c.field);
        QComboBox* const rows = W<QComboBox>(c.rows);
        // The refusal shows when row 1 is picked, so a second row has to exist.
        ASSERT_GE(rows->count(), 2);
        field->setText(cyrillic);
        // Hides an earlier tip, so that a visible one afterwards can only come from this
        // selection. The same is done again before Apply.
        YKConfig::CToolTip::HideTipImmediately();
        rows->setCurrentIndex(1);
        EXPECT_EQ(0, rows->currentIndex()) << "the row with the refused name stays";
        EXPECT_TRUE(YKConfig::CToolTip::isVisible());
        EXPECT_EQ(c.refusal, YKConfig::CToolTip::text().toStdString());
        EXPECT_EQ(cyrillic, field->text());

        simctl::ClearCallLog();
        YKConfig::CToolTip::HideTipImmediately();
        Apply();
        EXPECT_TRUE(YKConfig::CToolTip::isVisible());
        EXPECT_EQ(c.refusal, YKConfig::CToolTip::text().toStdString());
        EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
        // Gives the field a name the device can hold. Otherwise the input's refused name would
        // still be there when the output's case presses Apply.
        field->setText(QStringLiteral("Door"));
    }
    // The input field reads "Door" by now, but the Apply refused for the output's name committed
    // no input either, so the hub still has the name from the opening.
    EXPECT_EQ(0, std::memcmp(before.sAlarmInName, Working(0).sAlarmInName, sizeof(before.sAlarmInName)))
        << "the refused name never reached the hub's copy";
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- schedules ----

TEST_F(AlarmPageTest, TheHolidayRowIsUsedOnlyWithAnEnabledHolidayAndTheOutputEditorWritesBothTables) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // Holidays enabled: the output editor shows the output's holiday and
    // OK writes the week and the holiday record.
    ScheduleWeek week;
    // Tuesday and the holiday; the days left out are to be emptied on the device.
    week.insert(1, {AlarmPageSegment(QTime(7, 0), QTime(19, 0))});
    week.insert(7, {AlarmPageSegment(QTime(10, 0), QTime(11, 0))});
    SEditorSeen seen = EditSchedule("m_pComboboxAlarmOutSchedule", &week);
    EXPECT_EQ(8, seen.rows);
    EXPECT_EQ(8, seen.segments) << "the recorder's document gives 8";
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kOutSet));
    EXPECT_EQ(1u, SetCalls(kHolidayOutSet));
    const auto held = AlarmPageBlock<NET_DVR_ALARMOUTCFG_V30>(kDemoRecorderId, kOutGet, 0);
    // Byte 32 is Tuesday's first start hour, 1 * 32 + 0, and byte 2 is Monday's first stop hour.
    EXPECT_EQ(7, held.struAlarmOutTime[32]);
    EXPECT_EQ(0, held.struAlarmOutTime[2]) << "Monday cleared";
    EXPECT_EQ(
        10, (AlarmPageBlock<NET_DVR_HOLIDAY_HANDLE>(kDemoRecorderId, kHolidayOutGet, 0).struAlarmTime[0].byStartHour));

    // Only the holiday changed: only the holiday table goes.
    week[7] = {AlarmPageSegment(QTime(13, 0), QTime(14, 0))};
    // The editor gives back the same Tuesday as before. An equal week is no change, so the output
    // table has nothing to send although the editor was accepted.
    EditSchedule("m_pComboboxAlarmOutSchedule", &week);
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(0u, SetCalls(kOutSet));
    EXPECT_EQ(1u, SetCalls(kHolidayOutSet));
}

TEST_F(AlarmPageTest, WithoutAnEnabledHolidayTheEditorLeavesTheHolidayRecord) {
    SetHolidays(false);
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ScheduleWeek week;
    week.insert(1, {AlarmPageSegment(QTime(7, 0), QTime(19, 0))});
    // The week passed in has a holiday row although this editor shows seven rows. It must not get
    // through to the holiday record.
    week.insert(7, {AlarmPageSegment(QTime(10, 0), QTime(11, 0))});
    const auto holidayBefore = AlarmPageBlock<NET_DVR_HOLIDAY_HANDLE>(kDemoRecorderId, kHolidayInGet, 0);
    const SEditorSeen seen = EditSchedule("m_pComboboxAlarmInSchedule", &week);
    EXPECT_EQ(7, seen.rows);
    EXPECT_FALSE(seen.shown.contains(7));
    simctl::ClearCallLog();
    Apply();
    // The week itself is sent, so the absent holiday call below does not come from an Apply that
    // did nothing.
    EXPECT_EQ(1u, SetCalls(kInSet));
    EXPECT_EQ(0u, SetCalls(kHolidayInSet));
    const auto holidayAfter = AlarmPageBlock<NET_DVR_HOLIDAY_HANDLE>(kDemoRecorderId, kHolidayInGet, 0);
    EXPECT_EQ(0, std::memcmp(&holidayBefore, &holidayAfter, sizeof(holidayAfter)));
}

TEST_F(AlarmPageTest, LabelsSegmentLimitAndTheDefaultScheduleOfActionsSwitchedOn) {
    // Input 1 stored with its actions off and an odd week that matches no
    // template.
    NET_DVR_ALARMINCFG_V40 stored = AlarmPageInput(kDemoRecorderId, 0);
    stored.byAlarmInEnable = 0;
    std::memset(stored.struAlarmTime, 0, sizeof(stored.struAlarmTime));
    // Monday's first segment as hour and minute pairs: 03:07 to 04:11.
    stored.struAlarmTime[0] = 3;
    stored.struAlarmTime[1] = 7;
    stored.struAlarmTime[2] = 4;
    stored.struAlarmTime[3] = 11;
    AlarmPageWriteInput(kDemoRecorderId, 0, stored);
    // The document states four segments a day in its alarm input element. The output's editor is
    // checked below, and it has to use the same number.
    simctl::SetAbilityAnswer(kDemoRecorderId, 17,
                             "<EventAbility version=\"2.0\"><AlarmIn><alarmTime>4</alarmTime>"
                             "<alarmHandleType opt=\"center,audio,alarmout\"/></AlarmIn></EventAbility>");
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    EXPECT_EQ(ScheduleName(-1), W<QComboBox>("m_pComboboxAlarmInSchedule")->currentText().toStdString())
        << "no match names the kind's last entry";
    EXPECT_FALSE(Enable()->isChecked());
    EXPECT_FALSE(W<QComboBox>("m_pComboboxAlarmInSchedule")->isEnabled());
    // With no week given the editor is looked at and then cancelled, so nothing changes for the
    // steps that follow.
    EXPECT_EQ(4, EditSchedule("m_pComboboxAlarmOutSchedule", nullptr).segments) << "the input element's alarmTime";

    // Switched on: every day 00:00-24:00 and the default template's name.
    Enable()->setChecked(true);
    EXPECT_TRUE(W<QComboBox>("m_pComboboxAlarmInSchedule")->isEnabled());
    NET_DVR_ALARMINCFG_V40 held = Working(0);
    // Each day begins at day * 32. Its first segment must be 0, 0, 24, 0 and its second one empty.
    for (int day = 0; day < 7; ++day) {
        const uint8_t allDay[8] = {0, 0, 24, 0, 0, 0, 0, 0};
        EXPECT_EQ(0, std::memcmp(held.struAlarmTime + day * 32, allDay, sizeof(allDay))) << day;
    }
    EXPECT_EQ(0, held.byAlarmInEnable) << "the enable byte waits for a commit";
    // This label is looked up with kDefaultLabelOptions, not with the options used for a week read
    // from the device.
    EXPECT_EQ(ScheduleName(0, YKConfig::CAlarmRules::kDefaultLabelOptions),
              W<QComboBox>("m_pComboboxAlarmInSchedule")->currentText().toStdString());

    // An input whose actions were on keeps its week.
    Inputs()->setCurrentIndex(1);
    ScheduleWeek week;
    week.insert(3, {AlarmPageSegment(QTime(5, 0), QTime(6, 0))});
    EditSchedule("m_pComboboxAlarmInSchedule", &week);
    const NET_DVR_ALARMINCFG_V40 before = Working(1);
    // Off and on again. The default week is meant for an input whose actions were stored as off;
    // this one had them on, so the week just edited must survive.
    Enable()->setChecked(false);
    Enable()->setChecked(true);
    const NET_DVR_ALARMINCFG_V40 after = Working(1);
    EXPECT_EQ(0, std::memcmp(before.struAlarmTime, after.struAlarmTime, sizeof(after.struAlarmTime)));
}

// ---- the linkage dialog ----

TEST_F(AlarmPageTest, TheLinkageDialogEditsACopyThatOnlyASaveTakesBack) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // Not the first row, so that the name checked in the dialog proves it got the selected input's
    // record.
    Inputs()->setCurrentIndex(2);
    simctl::ClearCallLog();
    const NET_DVR_ALARMINCFG_V40 before = Working(2);
    int shown = 0;
    // Plays a cancel after an edit: the dialog's copy is changed, then the answer is 0.
    m_dialogAnswer = [&shown](QDialog& dialog) {
        auto* action = dynamic_cast<CAlarmAction*>(&dialog);
        if (action == nullptr) {
            return 0;
        }
        ++shown;
        EXPECT_EQ("Alarm Input 3", AlarmPageName(action->m_struAlarmInCfg.sAlarmInName));
        // m_vecAlarmOutCfg is measured in bytes, hence 96 records times the size of one.
        EXPECT_EQ(96u * sizeof(NET_DVR_ALARMOUTCFG_V30), action->m_vecAlarmOutCfg.size());
        EXPECT_LE(sizeof(NET_DVR_IPPARACFG_V40), action->m_vecIPParaCfg.size()) << "group 0 at least";
        action->m_struAlarmInCfg.dwHandleType = 0;
        return 0;
    };
    W<QPushButton>("m_pBtnAlarmInActionSet")->click();
    EXPECT_EQ(1, shown);
    const NET_DVR_ALARMINCFG_V40 afterCancel = Working(2);
    EXPECT_EQ(0, std::memcmp(&before, &afterCancel, sizeof(before))) << "a cancel leaves the record";

    // Saved through the dialog's own Save: the hub holds it, the device not yet.
    m_dialogAnswer = [](QDialog& dialog) {
        auto* action = dynamic_cast<CAlarmAction*>(&dialog);
        if (action == nullptr) {
            return 0;
        }
        // The boxes are changed, not the record, so the dialog's own Save has to build the
        // handling word. Audio on and Monitor off leave 0x2.
        action->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Audio"))->setChecked(true);
        action->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Monitor"))->setChecked(false);
        QPushButton* save = YKConfig::ConfirmButtonOf(action);
        EXPECT_NE(nullptr, save);
        save->click();
        // Hands back the result that Save set on the dialog, so a Save that did not accept would
        // count as a cancel.
        return action->result();
    };
    W<QPushButton>("m_pBtnAlarmInActionSet")->click();
    m_dialogAnswer = nullptr;
    EXPECT_EQ(0x2u, Working(2).dwHandleType);
    EXPECT_EQ(0u, SetCalls(kInSet));
    Apply();
    EXPECT_EQ(0x2u, AlarmPageInput(kDemoRecorderId, 2).dwHandleType);
    EXPECT_EQ(1u, SetCalls(kInSet));
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- Apply: failures and reboot ----

TEST_F(AlarmPageTest, ARefusedOutputTableListsItsHolidayTooAndTheInputsStillGo) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // Several edits wait for one Apply: the output's name and week, its holiday, and the name and
    // type of input 0.
    OutName()->setText(QStringLiteral("Siren"));
    ScheduleWeek week;
    week.insert(7, {AlarmPageSegment(QTime(1, 0), QTime(2, 0))});
    EditSchedule("m_pComboboxAlarmOutSchedule", &week);
    InName()->setText(QStringLiteral("Gate"));
    Status()->setCurrentIndex(1);  // a type change: the failure box drops any reboot
    simctl::SetAbilityAnswer(kDemoRecorderId, 1, AlarmPageBasicWithRule(2));
    // Refuses one call with error 7. The command number limits this to the output table, so the
    // input and holiday writes are not hit.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 7, 1, kOutSet);
    simctl::ClearCallLog();
    Apply();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save alarm out failed.")) << events[0];
    // The holiday is named although no call was made for it. It is held back when its output table
    // fails, and the operator has to learn that it is unsaved too.
    EXPECT_NE(std::string::npos, events[0].find("\nSave holiday alarm out failed.")) << events[0];
    EXPECT_EQ(0u, SetCalls(kHolidayOutSet));
    // The inputs do not depend on the output table, so its failure must not stop them.
    EXPECT_EQ(1u, SetCalls(kInSet));
    EXPECT_EQ("Gate", AlarmPageName(AlarmPageInput(kDemoRecorderId, 0).sAlarmInName));
    EXPECT_FALSE(m_window->isHidden());
    // The next Apply sends what was refused.
    simctl::ClearCallLog();
    Apply();
    // A refused table still differs from the device, so this Apply sends it, and the holiday that
    // was held back goes with it.
    EXPECT_EQ(1u, SetCalls(kOutSet));
    EXPECT_EQ(1u, SetCalls(kHolidayOutSet));
}

TEST_F(AlarmPageTest, ALocalTypeChangeRebootsOrAsksAsTheDeviceRuleSays) {
    // The answers go to the question boxes in turn, and closed tells whether the window is gone
    // after Apply.
    struct Case {
        const char* name;
        int rule;
        int row;  // 0 local, 4 the IP input
        std::vector<int> answers;
        bool rebootFails;
        std::vector<std::string> events;
        bool closed;
    };
    const std::string rebooting = "Information: Save settings successful. Device is rebooting now...";
    // The window closes when the reboot went through and stays when it was declined or refused.
    // The IP input's type changes under the same rules without a question or a reboot, since the
    // rule concerns the recorder's own inputs.
    const Case cases[] = {
        {"rebooting itself", 1, 0, {}, false, {rebooting}, true},
        {"declined", 2, 0, {0}, false, {kAlarmPageQuestion}, false},
        {"confirmed", 2, 0, {1}, false, {kAlarmPageQuestion, "Information: Reboot successful."}, true},
        {"reboot refused", 2, 0, {1}, true, {kAlarmPageQuestion, "Information: Reboot failed!"}, false},
        {"IP input, rule 1", 1, 4, {}, false, {}, false},
        {"IP input, rule 2", 2, 4, {}, false, {}, false},
        {"no rule", 0, 0, {}, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so the fixture is reset by hand. Each case starts with a fresh
        // recorder and window instead of the changed or closed ones of the case before.
        TearDown();
        SetUp();
        simctl::SetAbilityAnswer(kDemoRecorderId, 1, AlarmPageBasicWithRule(c.rule));
        ASSERT_NE(nullptr, OpenPage());
        // Checks that the inserted rule was parsed. Without it, the cases that expect no box could
        // pass because the rule was missing.
        ASSERT_EQ(c.rule, Hub()->GetBasicAbility().m_software.NeedReboot.AlarmInTypeChange);
        TakeEvents();
        messages.clear();
        Inputs()->setCurrentIndex(c.row);
        Status()->setCurrentIndex(1);
        m_answers.assign(c.answers.begin(), c.answers.end());
        if (c.rebootFails) {
            simctl::FailNextCall("NET_DVR_RebootDVR", 7);
        }
        Apply();
        EXPECT_EQ(c.events, TakeEvents());
        EXPECT_EQ(c.closed, m_window->isHidden());
        if (c.closed) {
            // Must hold before back() is used on the list.
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ((SMessage{m_login, m_handle, YK_REM_MSGTYPE_DEVICE_REBOOT}), messages.back());
        }
        // The new type is on the device in all the cases, also when the reboot was declined or
        // failed. Row 4 is the first IP input, which has channel 32 there.
        EXPECT_EQ(1, AlarmPageInput(kDemoRecorderId, c.row == 0 ? 0 : 32).byAlarmInStatus);
    }
}

TEST_F(AlarmPageTest, TwoTypeChangesAskOnceAndANameOnlyApplyAsksNothing) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1, AlarmPageBasicWithRule(2));
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // The first change is committed when row 2 is selected, the second by Apply itself; both go
    // out together and lead to one question.
    Status()->setCurrentIndex(1);
    Inputs()->setCurrentIndex(2);
    Status()->setCurrentIndex(1);
    // The answer 0 declines, so the window stays open for the second half of the test.
    m_answers.push_back(0);
    Apply();
    EXPECT_EQ(std::vector<std::string>{kAlarmPageQuestion}, TakeEvents());
    // The changed types are on the device by now, so a new name alone is no type change and asks
    // nothing.
    InName()->setText(QStringLiteral("Stairs"));
    Press(m_page, Qt::Key_Return);  // as the Apply button
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ("Stairs", AlarmPageName(AlarmPageInput(kDemoRecorderId, 2).sAlarmInName));
}

// ---- a failed read ----

TEST_F(AlarmPageTest, AnInputTableThatCouldNotBeReadIsShownOnceAndNeverWritten) {
    // Open and Visit are called apart, because the failure has to be set up after the window's own
    // reads and before the page's.
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 7, 1, kInGet);
    Visit(kAlarmPageItem, kAlarmPageGroup);
    m_page = m_window->HostedPage<CAlarm>(YKConfig::EHostedPage::Alarm);
    ASSERT_NE(nullptr, m_page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get alarm in failed.")) << events[0];
    EXPECT_TRUE(m_page->isEnabled()) << "the other tables were read";
    EXPECT_EQ(0, Inputs()->count());
    EXPECT_EQ(2, Outputs()->count());

    simctl::ClearCallLog();
    OutName()->setText(QStringLiteral("Strobe"));
    // Works through the input side with no record behind it: name, enable box, schedule and
    // linkage. None of this may raise a box or lead to a write.
    InName()->setText(QStringLiteral("never"));
    Enable()->setChecked(true);
    emit W<YKConfig::CScheduleComBoBox>("m_pComboboxAlarmInSchedule")->ShowDialog();
    W<QPushButton>("m_pBtnAlarmInActionSet")->click();
    Apply();
    EXPECT_TRUE(TakeEvents().empty()) << "shown once";
    // The output table was read, so its edit is saved even though the input table is left alone.
    EXPECT_EQ(1u, SetCalls(kOutSet));
    EXPECT_EQ(0u, SetCalls(kInSet));
    EXPECT_EQ(0u, SetCalls(kHolidayInSet));
    EXPECT_EQ("Strobe",
              AlarmPageName(AlarmPageBlock<NET_DVR_ALARMOUTCFG_V30>(kDemoRecorderId, kOutGet, 0).sAlarmOutName));
}

TEST_F(AlarmPageTest, IpChannelGroupsThatCannotBeReadAreToldOnceAndNothingIsSent) {
    // The recorder states 255 groups of 255 IP channels and answers none
    // of the groups past the first, which name the IP alarms.
    StateUnreadableIpGroups(kDemoRecorderId, 255, 255, 7);
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    // Cleared after the window has opened, so that the group reads counted below are those of the
    // page.
    simctl::ClearCallLog();
    Visit(kAlarmPageItem, kAlarmPageGroup);
    m_page = m_window->HostedPage<CAlarm>(YKConfig::EHostedPage::Alarm);
    ASSERT_NE(nullptr, m_page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[0].find("Error: Get IP channel parameters failed.")) << events[0];
    EXPECT_TRUE(m_page->isEnabled()) << "the alarm tables were read";
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
    // 255 channels fill groups 0 to 3: no group past them is asked for.
    const std::map<int, size_t> groupReads = IpGroupReads();
    // A group has 64 channels, and 3 * 64 = 192 < 255 <= 256, so group 3 is the last one needed.
    // The map must not be empty, as its first and last keys are read next.
    ASSERT_FALSE(groupReads.empty());
    EXPECT_GE(groupReads.begin()->first, 0);
    EXPECT_LE(groupReads.rbegin()->first, 3) << ::testing::PrintToString(groupReads);
    // Picks the last input of the list; showing its details must not bring the box up again.
    Inputs()->setCurrentIndex(Inputs()->count() - 1);
    EXPECT_TRUE(TakeEvents().empty()) << "told once";
}

TEST_F(AlarmPageTest, TwoTablesThatCouldNotBeReadAreNamedInOneBoxInTheirOrder) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    // The window read the outputs for itself: the hub forgets its reads.
    Hub()->SetUserID(Hub()->GetUserID());
    // The output's failure is set up before the input's, so the order inside the box comes from
    // the page's reads and not from this test.
    simctl::FailCommand(kDemoRecorderId, kOutGet, simctl::kAnyChannel, 7, 1);
    simctl::FailCommand(kDemoRecorderId, kInGet, simctl::kAnyChannel, 7, 1);
    Visit(kAlarmPageItem, kAlarmPageGroup);
    m_page = m_window->HostedPage<CAlarm>(YKConfig::EHostedPage::Alarm);
    ASSERT_NE(nullptr, m_page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    const size_t in = events[0].find("Get alarm in failed.");
    // The line break in the search text makes sure that the output's failure begins a new line of
    // the same box.
    const size_t out = events[0].find("\nGet alarm out failed.");
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_NE(std::string::npos, in) << events[0];
    EXPECT_NE(std::string::npos, out) << events[0];
    EXPECT_LT(in, out) << "inputs are read before outputs";
    EXPECT_TRUE(m_page->isEnabled()) << "the IP tables were read";
    simctl::ClearCallLog();
    Apply();
    // Neither table was read, so the page has no records to write back and leaves both alone.
    EXPECT_EQ(0u, SetCalls(kInSet));
    EXPECT_EQ(0u, SetCalls(kOutSet));
}

// ---- the list slot under the page ----

// The input list is lent at the hub's length, which the device's counts
// set, and taken back only at that length: a table fetched before the
// device counted fewer inputs never writes past the hub's entries.
TEST_F(AlarmPageTest, TheInputListIsLentAndTakenBackOnlyAtTheHubsLength) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    using InputList = YKConfig::CRecordListSlot<YKConfig::AlarmInV40Config>;
    // A second slot on the page's own hub. The page has its inputs read already, but this slot
    // goes by its own reads and has made none yet.
    InputList list(Hub());
    // Never read: nothing lent, taken or sent.
    InputList::CTable unread = list.Fetch();
    EXPECT_FALSE(static_cast<bool>(unread));
    EXPECT_FALSE(list.Put(unread));
    EXPECT_EQ(YKConfig::ESlotSend::NotRead, list.Send().state);
    EXPECT_FALSE(list.Changed());

    ASSERT_TRUE(list.Read().ok());
    ASSERT_EQ(5, list.Count()) << "4 local inputs and the IP one";
    // Fetch lends a copy with the length the hub has at that moment. An edit in it counts once Put
    // has taken it back.
    InputList::CTable table = list.Fetch();
    ASSERT_TRUE(static_cast<bool>(table));
    ASSERT_EQ(5, table.Count());
    // At checks its index: just past the end and below zero it gives null instead of a pointer
    // outside the table.
    EXPECT_EQ(nullptr, table.At(5));
    EXPECT_EQ(nullptr, table.At(-1));
    ASSERT_NE(nullptr, table.At(4));
    EXPECT_EQ("Lobby door", AlarmPageName(table.At(4)->sAlarmInName));

    // The device now counts no IP input; the hub reads it again.
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kIpInList, 0, &block));
    reinterpret_cast<NET_DVR_IPALARMINCFG_V40*>(block.data())->dwCurIPAlarmInNum = 0;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kIpInList, 0, block));
    // The true makes the hub ask the device again. Its list shrinks to 4, while the table fetched
    // before keeps 5 entries.
    ASSERT_TRUE(list.Read(true).ok());
    EXPECT_EQ(4, list.Count());
    std::memset(table.At(0)->sAlarmInName, 'x', sizeof(table.At(0)->sAlarmInName));
    EXPECT_FALSE(list.Put(table)) << "five entries into a hub of four";
    // The letters written above stayed in the refused table.
    EXPECT_EQ("Alarm Input 1", AlarmPageName(Working(0).sAlarmInName));
    EXPECT_FALSE(list.Changed());

    // At the hub's length the edit is taken, and sent once.
    InputList::CTable fresh = list.Fetch();
    ASSERT_EQ(4, fresh.Count());
    // Five bytes: the four letters and the zero that ends the name.
    std::memcpy(fresh.At(0)->sAlarmInName, "Gate", 5);
    ASSERT_TRUE(list.Put(fresh));
    EXPECT_TRUE(list.Changed());
    simctl::ClearCallLog();
    EXPECT_EQ(YKConfig::ESlotSend::Sent, list.Send().state);
    EXPECT_EQ(1u, SetCalls(kInSet));
    EXPECT_EQ("Gate", AlarmPageName(AlarmPageInput(kDemoRecorderId, 0).sAlarmInName));
    EXPECT_EQ(YKConfig::ESlotSend::Unchanged, list.Send().state);
}

// ---- a window that keeps its edits ----

TEST_F(AlarmPageTest, AReShowWithoutTheReloadFlagShowsTheEditsAndConnectsOnce) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    InName()->setText(QStringLiteral("Edited"));
    OutName()->setText(QStringLiteral("Horn"));
    // The two selections commit "Edited" and "Horn" to the hub, so the next show has edits to
    // bring back, and they move both lists off their first row.
    Inputs()->setCurrentIndex(3);
    Outputs()->setCurrentIndex(1);
    simctl::ClearCallLog();
    ASSERT_FALSE(m_page->m_bReload);
    // Shown several times, so that a signal connected again on each show would be noticed: one
    // selection would then raise the counter by more than 1.
    for (int shows = 0; shows < 3; ++shows) {
        EXPECT_TRUE(m_page->ShowWnd());
        EXPECT_FALSE(m_page->LastShowReloaded());
    }
    EXPECT_EQ(0, Inputs()->currentIndex());
    EXPECT_EQ("Edited", InName()->text().toStdString());
    EXPECT_EQ("Horn", OutName()->text().toStdString());
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetDVRConfig")) << "no table read again";
    const int before = m_page->InputSelections();
    Inputs()->setCurrentIndex(2);
    EXPECT_EQ(before + 1, m_page->InputSelections());
    EXPECT_EQ("Edited", AlarmPageName(Working(0).sAlarmInName));
    EXPECT_EQ(0u, SetCalls(kInSet));
}

// ---- counts past the tables ----

TEST_F(AlarmPageTest, AnIpBlockClaimingMoreInputsThanTheHubsTableHoldsIsListedAndAppliedInsideIt) {
    // The hub read 4 local and 60 IP inputs; then the device claims 5,000,
    // every entry of its block in use. (That 4,096 of them are listed when
    // the table holds them is the rules' case; a table that large is too
    // much memory for a page test run many times at once.)
    QJsonArray inputs;
    for (int index = 0; index < 60; ++index) {
        inputs.append(QJsonObject{{"index", index}, {"ipDevice", 1}, {"input", 1 + index}});
    }
    const char* const id = "many-inputs";
    // The long input list goes to a copy with its own id, so the demo recorder keeps its single IP
    // input.
    AddDemoRecorderCopy(
        QJsonObject{{"id", id}, {"address", "192.0.2.171"}, {"serial", "KS-NR8-2024many"}, {"ipAlarmInputs", inputs}});
    ASSERT_NE(nullptr, OpenPage("192.0.2.171"));
    TakeEvents();
    ASSERT_EQ(4 + 60, Inputs()->count());

    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(id, kIpInList, 0, &block));
    auto* list = reinterpret_cast<NET_DVR_IPALARMINCFG_V40*>(block.data());
    list->dwCurIPAlarmInNum = 5000;
    // Walks the block's own array, which ends before the 5000 entries claimed above, so each entry
    // that exists is marked in use.
    for (auto& entry : list->struIPAlarmInInfo) {
        entry.dwIPID = 1;
        entry.dwAlarmIn = 1;
    }
    ASSERT_TRUE(simctl::WriteDeviceConfig(id, kIpInList, 0, block));
    auto fresh = std::make_unique<NET_DVR_IPALARMINCFG_V40>();
    // The 1 fetches the block from the device. The hub now holds the count of 5000 next to an
    // input table that still has 64 entries.
    ASSERT_NE(0, Hub()->GetConfig(YKConfig::CAlarmRules::kIPAlarmInId, fresh.get(), 1));
    ASSERT_EQ(5000u, fresh->dwCurIPAlarmInNum);
    // Makes ShowWnd read again; without the flag it would show what it holds and never meet the
    // new count.
    m_page->m_bReload = true;
    ASSERT_TRUE(m_page->ShowWnd());
    ASSERT_EQ(4 + 60, Inputs()->count()) << "no row past the table";
    EXPECT_EQ(63, Inputs()->itemData(Inputs()->count() - 1).toInt());

    Inputs()->setCurrentIndex(Inputs()->count() - 1);
    Status()->setCurrentIndex(1);
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kInSet));
    // The last row is 63, which is IP input 63 - 4 = 59. IP inputs begin at channel 32 on the
    // device, so the changed record is 32 + 59 = 91.
    EXPECT_EQ(1, AlarmPageInput(id, 32 + 59).byAlarmInStatus);
}

}  // namespace
}  // namespace ykremwindow
