// The auxiliary alarm page of the device configuration window on the
// simulated lobby camera: the kinds its alarm document offers, names and
// switches kept in the hub between kinds, the PIR schedule, the linkage
// dialog's road, and Apply with what reaches the camera.

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "alarm/CAuxAlarmAction.h"
#include "alarm/CAuxAlarmCfg.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CAuxAlarmAction;
using YKConfig::ScheduleData;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;

const char* const kAuxCamera = "192.0.2.21";
const char* const kAuxCameraId = "cam-lobby";
const int kAuxEventGroup = 2;
const int kAuxItem = 8;
// The read and write commands of the alarm block, both used on channel 1. The read command also
// names the block when a test reads or changes the simulated camera directly.
const uint32_t kAuxGet = 3209;
const uint32_t kAuxSet = 3210;
const uint32_t kAuxAbilityType = 10;
// The key under which the window's hub keeps its working copy of the block.
const int kAuxConfigId = 51;
// Four bytes precede the first entry, and entries are 1908 bytes apart. Within the PIR entry the
// name starts at +4, the switch is at +36, the handling word at +40 and the camera flags at +140.
const size_t kAuxEntry0 = 4;
const size_t kAuxEntry1 = 4 + 1908;

// Wraps the given alarm nodes as the entry of channel 1. A kind left out of the text is a kind the
// camera does not offer.
std::string AuxDocument(const std::string& entry) {
    return "<AlarmAbility version=\"2.0\"><channelEntry><channelID>1</channelID>" + entry +
           "</channelEntry></AlarmAbility>";
}

// Three places can hold different values in these tests: the widgets, the hub's copy read by
// Working, and the simulated camera read by Device. Most checks ask how far an edit has travelled
// along that road.
class AuxAlarmPageTest : public DeviceConfigWindowFixture {
protected:
    // The window of the lobby camera on its auxiliary alarm page.
    void OpenPage() {
        ASSERT_NE(nullptr, Open(kAuxCamera));
        Visit(kAuxItem, kAuxEventGroup);
        // The cast gives null when the window shows some other page, so a wrong item or group
        // stops the helper here and not at the first widget.
        m_page = qobject_cast<YKConfig::CAuxAlarmCfg*>(CurrentPage());
        ASSERT_NE(nullptr, m_page);
    }
    // The page shown again, as a later visit shows it.
    void ShowAgain() {
        // Leaves for another item and comes back, because the page reads the document and its
        // values when it is shown. Changed answers of the simulator must be in place before this
        // call. The page object stays the same, so m_page remains valid.
        ASSERT_TRUE(Click(0, 0));
        Visit(kAuxItem, kAuxEventGroup);
    }
    // Looks the widget up by its object name on each call, so renaming a widget in the page breaks
    // these tests at run time and not when compiling.
    template <class T>
    T* W(const char* name) const {
        return Field<T>(m_page, name);
    }
    QComboBox* Types() const { return W<QComboBox>("m_pcomboBox_AlarmType"); }
    QComboBox* Wireless() const { return W<QComboBox>("m_pcomboBox_AlarmInput"); }
    QLineEdit* Name() const { return W<QLineEdit>("m_plineEdit_AlarmName"); }
    QCheckBox* Enable() const { return W<QCheckBox>("m_pcheckBox_EnableAlarm"); }
    QPushButton* Settings() const { return W<QPushButton>("m_ppushButton_ActionSet"); }
    QPushButton* Apply() const { return W<QPushButton>("m_pBtnSaveAuxAlarm"); }
    QComboBox* Schedule() const { return W<QComboBox>("m_pcomboBox_PirSchedule"); }

    // Reads the block from the simulated camera itself, past the window and its hub, so edits that
    // were not applied do not appear in it.
    std::vector<uint8_t> Device() const {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kAuxCameraId, kAuxGet, 1, &block));
        return block;
    }
    // The hub's copy, with edits not yet applied. The last argument 0 takes what the hub holds;
    // the tests pass 1 where the camera is to be read again. The caller owns the returned record,
    // and changing it does not change the hub.
    std::unique_ptr<NET_IPC_AUX_ALARMCFG> Working() const {
        auto record = std::make_unique<NET_IPC_AUX_ALARMCFG>();
        std::memset(record.get(), 0, sizeof(*record));
        EXPECT_NE(0, m_window->GetDevConfigUnify()->GetConfig(kAuxConfigId, record.get(), 0));
        return record;
    }
    // Name fields have a fixed width and may be full without a closing zero, so the length is
    // limited to the width.
    static std::string Text(const BYTE* field, size_t width = 32) {
        return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), width));
    }
    // Picks the kind by its text, since its row depends on which kinds the document offers.
    // Choosing a kind also makes the page store the alarm shown until then.
    void ChooseType(const char* text) {
        const int row = Types()->findText(QString::fromLatin1(text));
        ASSERT_GE(row, 0) << text;
        Types()->setCurrentIndex(row);
    }

    YKConfig::CAuxAlarmCfg* m_page = nullptr;
};

TEST_F(AuxAlarmPageTest, TheLobbyCamerasPirAlarmRenamedAndSwitchedOffReachesTheCamera) {
    OpenPage();
    // Compares only the first 22 characters, the length of the title, so text after it in the
    // header does not matter.
    EXPECT_EQ("Other Alarm Parameters", Header().substr(0, 22));
    ASSERT_EQ(3, Types()->count());
    EXPECT_EQ("PIR Alarm", Types()->itemText(0).toStdString());
    EXPECT_EQ("Wireless Alarm", Types()->itemText(1).toStdString());
    EXPECT_EQ("Emergency Alarm", Types()->itemText(2).toStdString());
    EXPECT_EQ("PIR", Name()->text().toStdString());
    EXPECT_TRUE(Enable()->isChecked());
    EXPECT_TRUE(Settings()->isEnabled());
    EXPECT_FALSE(Wireless()->isVisibleTo(m_page));
    EXPECT_TRUE(Schedule()->isVisibleTo(m_page)) << "the document gives the PIR alarm a schedule";
    EXPECT_FALSE(Schedule()->itemText(0).isEmpty());
    EXPECT_EQ(Schedule()->itemText(0), Schedule()->toolTip());

    simctl::ClearCallLog();
    Apply()->click();
    // Filling the widgets when the page is shown must not count as an edit; otherwise this first
    // Apply would send the block.
    EXPECT_EQ(0u, SetCalls(kAuxSet)) << "nothing changed, nothing sent";

    const std::vector<uint8_t> before = Device();
    Name()->setText(QStringLiteral("Hall"));
    Enable()->setChecked(false);
    // Switching the alarm off locks what belongs to it at once, before anything is applied.
    EXPECT_FALSE(Settings()->isEnabled());
    EXPECT_FALSE(Schedule()->isEnabled());
    Apply()->click();
    EXPECT_EQ(1u, SetCalls(kAuxSet));
    const std::vector<uint8_t> after = Device();
    // From "PIR" to "Hall" four name bytes change, the fourth from the closing zero to a letter;
    // the byte after it was zero already. With the switch at +36 that makes five, and any further
    // difference means Apply altered something the user did not touch.
    EXPECT_EQ((std::set<size_t>{kAuxEntry0 + 4, kAuxEntry0 + 5, kAuxEntry0 + 6, kAuxEntry0 + 7, kAuxEntry0 + 36}),
              Differences(before, after));
    EXPECT_EQ("Hall", Text(after.data() + kAuxEntry0 + 4));
    EXPECT_EQ(0, after[kAuxEntry0 + 36]);
    EXPECT_TRUE(TakeEvents().empty());
}

// Wireless alarms share one set of widgets, so the shown alarm has to be stored in the hub before
// the next one is loaded over it.
TEST_F(AuxAlarmPageTest, SwitchingWirelessAlarmsKeepsTheEditsInTheHubAndEveryShowDiscardsThem) {
    OpenPage();
    ChooseType("Wireless Alarm");
    ASSERT_EQ(8, Wireless()->count());
    EXPECT_EQ("Wireless Alarm 8", Wireless()->itemText(7).toStdString());
    EXPECT_TRUE(Wireless()->isVisibleTo(m_page));
    EXPECT_FALSE(Schedule()->isVisibleTo(m_page));
    EXPECT_EQ("Wireless 1", Name()->text().toStdString());
    Name()->setText(QStringLiteral("Door"));
    Enable()->setChecked(true);
    Wireless()->setCurrentIndex(1);
    EXPECT_EQ("Wireless 2", Name()->text().toStdString());
    EXPECT_FALSE(Enable()->isChecked());
    const auto working = Working();
    // Entry 1 of the block holds the wireless alarms, and alarm 1 is element 0. The edit must be
    // in the hub although Apply was not pressed.
    const NET_IPC_SINGLE_WIRELESS_ALARMCFG& first = working->struAlarm[1].uAlarm.struWirelessAlarm.struWirelessAlarm[0];
    EXPECT_EQ("Door", Text(first.byAlarmName));
    EXPECT_EQ(1, first.byAlarmHandle);
    // Going back loads alarm 1 from the hub, not from the camera, which still has the old name.
    Wireless()->setCurrentIndex(0);
    EXPECT_EQ("Door", Name()->text().toStdString());
    EXPECT_TRUE(Enable()->isChecked());

    // Another page in between: the window discards what was not applied.
    ShowAgain();
    EXPECT_EQ(0, Types()->currentIndex());
    EXPECT_EQ("PIR", Name()->text().toStdString());
    ChooseType("Wireless Alarm");
    EXPECT_EQ("Wireless 1", Name()->text().toStdString());

    Name()->setText(QStringLiteral("Garage"));
    ChooseType("PIR Alarm");  // a type change stores the shown alarm
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_EQ(1u, SetCalls(kAuxSet));
    // Apply was pressed with the PIR alarm on display, so the wireless name can have come only
    // from the hub. The first wireless alarm's name opens the entry's data, at +4.
    EXPECT_EQ("Garage", Text(Device().data() + kAuxEntry1 + 4));
}

TEST_F(AuxAlarmPageTest, TheDocumentDecidesTheKindsRowsScheduleAndEmergencySwitch) {
    OpenPage();
    // Only one kind is described, so the list has a single row, and the page must load a wireless
    // alarm without the user choosing the kind.
    simctl::SetAbilityAnswer(kAuxCameraId, kAuxAbilityType,
                             AuxDocument("<wirelessAlarm><enabled opt=\"true,false\"/>"
                                         "<wirelessAlarmID min=\"1\" max=\"3\"/></wirelessAlarm>"));
    ShowAgain();
    ASSERT_EQ(1, Types()->count());
    EXPECT_EQ("Wireless Alarm", Types()->currentText().toStdString());
    EXPECT_EQ(3, Wireless()->count());
    EXPECT_EQ("Wireless 1", Name()->text().toStdString()) << "wireless alarm 1 from the start";

    // Three limits in one document: an alarmTime of 0 hides the schedule, a maximum of 12 wireless
    // alarms is cut to the record's 8, and an emergency alarm without an enabled node gets a
    // locked switch.
    simctl::SetAbilityAnswer(kAuxCameraId, kAuxAbilityType,
                             AuxDocument("<PIRAlarm><enabled opt=\"true,false\"/><alarmTime>0</alarmTime></PIRAlarm>"
                                         "<wirelessAlarm><wirelessAlarmID min=\"1\" max=\"12\"/></wirelessAlarm>"
                                         "<CallHelpAlarm><alarmHandleType opt=\"audio\"/></CallHelpAlarm>"));
    ShowAgain();
    EXPECT_FALSE(Schedule()->isVisibleTo(m_page)) << "alarmTime 0: no schedule";
    ChooseType("Wireless Alarm");
    EXPECT_EQ(8, Wireless()->count()) << "never more than the record holds";

    // The emergency switch cannot be changed without its option, and its
    // stored value goes back as the camera gave it.
    std::vector<uint8_t> block = Device();
    // Byte 3824 is the switch of the third entry, the emergency alarm, which has no name before
    // it. The value 2 is neither on nor off as a check box would write it, so storing the box's
    // state would turn it into 1 and be noticed.
    block[4 + 2 * 1908 + 4] = 2;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kAuxCameraId, kAuxGet, 1, block));
    // The camera was changed behind the window's back, so the hub has to read the block again
    // before the page is shown.
    m_window->GetDevConfigUnify()->GetConfig(kAuxConfigId, nullptr, 1);
    ShowAgain();
    ChooseType("Emergency Alarm");
    EXPECT_TRUE(Enable()->isChecked());
    EXPECT_FALSE(Enable()->isEnabled());
    EXPECT_FALSE(Name()->isVisibleTo(m_page));
    // Leaving the emergency kind stores it in the hub. Apply must then find nothing changed, which
    // holds only if the 2 went back as it came.
    ChooseType("PIR Alarm");
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_EQ(0u, SetCalls(kAuxSet));
    EXPECT_EQ(2, Working()->struAlarm[2].uAlarm.struCallHelpAlarm.struCallHelp.byAlarmHandle);

    // Here alarmTime is the number of periods per day, and the editor must accept no more than
    // these 4.
    simctl::SetAbilityAnswer(kAuxCameraId, kAuxAbilityType,
                             AuxDocument("<PIRAlarm><enabled opt=\"true,false\"/><alarmTime>4</alarmTime></PIRAlarm>"));
    ShowAgain();
    int editorMax = -1;
    ScheduleWeek week;
    ScheduleData segment;
    segment.timeStart = QTime(6, 0);
    // The editor's latest time is 23:59:59, while the record writes the end of the day as 24:00.
    // The checks below follow the value in both directions.
    segment.timeStop = QTime(23, 59, 59);
    week.insert(0, {segment});
    // Called with each dialog the page opens; the return value stands for the dialog's result,
    // where 1 accepts and 0 cancels. Dialogs of another type are cancelled.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
        if (editor == nullptr) {
            return 0;
        }
        editorMax = editor->GetScheduleFrame()->GetMaxItemNum();
        editor->SetRecordParameters(week);
        return 1;
    };
    m_page->OnShowPIRTemp();
    EXPECT_EQ(4, editorMax);
    const auto edited = Working();
    // The first index is the day and the second the period within it, so [1][0] is the first
    // period of the next day, which the new week leaves empty.
    const auto& stored = edited->struAlarm[0].uAlarm.struPIRAlarm.struAlarmTime;
    EXPECT_EQ(6, stored[0][0].byStartHour);
    EXPECT_EQ(24, stored[0][0].byStopHour);
    EXPECT_EQ(0, stored[0][0].byStopMin);
    EXPECT_EQ(0, stored[1][0].byStopHour) << "the editor's week replaces the all-day one";
    ScheduleWeek shown;
    // The second visit only looks: it copies the week the page loaded into the editor and cancels,
    // so the stored schedule stays as it is.
    m_dialogAnswer = [&](QDialog& dialog) {
        if (auto* editor = dynamic_cast<ScheduleWidget*>(&dialog)) {
            shown = editor->GetRecordParameters();
        }
        return 0;
    };
    m_page->OnShowPIRTemp();
    // The answer holds references to locals of this test and the fixture outlives them, so it is
    // removed as soon as it has done its work.
    m_dialogAnswer = nullptr;
    // Without this check a day with no periods would be indexed out of range on the next line.
    ASSERT_FALSE(shown.value(0).empty());
    EXPECT_EQ(QTime(23, 59, 59), shown.value(0)[0].timeStop);
}

// The same edits are made twice, first cancelled and then saved, so the result of the dialog alone
// decides whether the hub changes.
TEST_F(AuxAlarmPageTest, SettingsHandsTheKindsRecordToTheDialogAndTakesItBackOnlyWhenSaved) {
    OpenPage();
    std::string title;
    std::vector<std::string> outputRows;
    std::vector<std::string> cameraRows;
    bool emailShown = true;
    // Notes what the dialog was given before changing it: title, visible boxes and table rows. The
    // checks stand outside, after the click, when the dialog is gone.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* action = dynamic_cast<CAuxAlarmAction*>(&dialog);
        if (action == nullptr) {
            return 0;
        }
        title = action->GetTitle().toStdString();
        emailShown = !action->findChild<QWidget*>(QStringLiteral("m_pcheckBox_Email"))->isHidden();
        // Collects the first column of a table as plain strings, so the rows can be compared as
        // one list.
        const auto rows = [action](const char* name) {
            std::vector<std::string> texts;
            auto* table = action->findChild<YKConfig::CTableView*>(QString::fromLatin1(name));
            for (int row = 0; row < table->GetRowCount(); ++row) {
                texts.push_back(table->GetText(row, 0).toStdString());
            }
            return texts;
        };
        outputRows = rows("m_ptableWidget_Alarmout");
        cameraRows = rows("m_ptableWidget_Record");
        action->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Audio"))->setChecked(true);
        action->findChild<YKConfig::CTableView*>(QStringLiteral("m_ptableWidget_Record"))->SetCheckState(0, 0, true);
        return 0;  // cancelled: nothing comes back
    };
    Settings()->click();
    EXPECT_EQ("PIR Alarm Action Settings", title);
    EXPECT_FALSE(emailShown) << "only the PIR document's tokens";
    // One output and one camera are listed, which shows that the page passed on this camera's own
    // counts and output settings.
    EXPECT_EQ((std::vector<std::string>{"Analog AlarmOut 1"}), outputRows);
    EXPECT_EQ((std::vector<std::string>{"Camera 01"}), cameraRows);
    EXPECT_EQ(0, m_window->GetDevConfigUnify()->Changed(kAuxConfigId)) << "a cancelled dialog leaves the hub alone";

    m_dialogAnswer = [](QDialog& dialog) {
        auto* action = dynamic_cast<CAuxAlarmAction*>(&dialog);
        if (action == nullptr) {
            return 0;
        }
        action->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Audio"))->setChecked(true);
        action->findChild<YKConfig::CTableView*>(QStringLiteral("m_ptableWidget_Record"))->SetCheckState(0, 0, true);
        // Runs the dialog's own Save, which writes the record and sets the result. Returning that
        // result lets the page see the same value as after a real click.
        action->OnSaveActionInfo();
        return action->result();
    };
    Settings()->click();
    m_dialogAnswer = nullptr;
    const auto accepted = Working();
    const auto& pir = accepted->struAlarm[0].uAlarm.struPIRAlarm.struPIRAlarm;
    // Only the audio bit is checked, because the other bits depend on what the camera had stored.
    EXPECT_EQ(0x2u, pir.dwHandleType & 0x2u);
    EXPECT_EQ(1, pir.byRelRecordChan[0]);
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_EQ(1u, SetCalls(kAuxSet));
    // The flag of Camera 01 in the entry: 4 bytes before the name, 32 for the name, 4 for the
    // switch and its padding, 4 for the handling word and 96 output flags make 140.
    EXPECT_EQ(1, Device()[kAuxEntry0 + 140]);

    // No entry of the shown kind: "Settings" opens nothing.
    std::vector<uint8_t> block = Device();
    // The first byte of an entry tells its kind. With zero there, no entry matches the PIR kind
    // that the page still offers.
    block[kAuxEntry0] = 0;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kAuxCameraId, kAuxGet, 1, block));
    m_window->GetDevConfigUnify()->GetConfig(kAuxConfigId, nullptr, 1);
    ShowAgain();
    title.clear();
    // Empties the list of events first, so a dialog noted afterwards can come only from the call
    // below.
    TakeEvents();
    m_dialogAnswer = nullptr;
    // Calls the handler itself, since a click on a disabled button does nothing and would not
    // reach the handler's own check.
    m_page->OnActionSet();
    EXPECT_TRUE(TakeEvents().empty()) << "no dialog";
}

TEST_F(AuxAlarmPageTest, ReadAndWriteFailuresAreToldOnceAndAFailedReadIsNeverWritten) {
    // Set before the page opens, so its first read is the one that fails. The failure is used up
    // by one call, and the later show succeeds without any reset.
    simctl::FailCommand(kAuxCameraId, kAuxGet, simctl::kAnyChannel, 7);
    OpenPage();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get aux alarm failed.")) << events[0];
    EXPECT_FALSE(Apply()->isEnabled());
    simctl::ClearCallLog();
    Name()->setText(QStringLiteral("x"));
    // Apply is disabled here, so the handler is called directly: it must refuse by itself to write
    // a block that was not read. The following click on Settings must not open a dialog or report
    // the failure again.
    m_page->OnSlotApply();
    Settings()->click();
    EXPECT_EQ(0u, SetCalls(kAuxSet));
    EXPECT_TRUE(TakeEvents().empty());

    // A later show reads again.
    ShowAgain();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_EQ("PIR", Name()->text().toStdString());

    // Again only the next call fails, which lets the second Apply further down succeed with the
    // same edits.
    simctl::FailCommand(kAuxCameraId, kAuxSet, simctl::kAnyChannel, 7);
    Name()->setText(QStringLiteral("Porch"));
    simctl::ClearCallLog();
    Apply()->click();
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save aux alarm failed.")) << events[0];
    EXPECT_EQ("PIR", Text(Device().data() + kAuxEntry0 + 4));
    Apply()->click();
    // The log is not cleared between the two attempts, so the refused call and the successful one
    // both count.
    EXPECT_EQ(2u, SetCalls(kAuxSet)) << "the edits kept for another attempt";
    EXPECT_EQ("Porch", Text(Device().data() + kAuxEntry0 + 4));
    EXPECT_TRUE(TakeEvents().empty());
}

// Without a document the page offers no kind, yet it still shows the PIR entry. Edits in its own
// widgets are not stored then, while a saved linkage dialog still reaches the hub.
TEST_F(AuxAlarmPageTest, WithoutTheDocumentOnlyTheDialogsEditsAreSent) {
    OpenPage();
    simctl::SetAbilityError(kAuxCameraId, kAuxAbilityType, 23);
    ShowAgain();
    EXPECT_EQ(0, Types()->count());
    EXPECT_EQ("PIR", Name()->text().toStdString()) << "the PIR entry shown all the same";
    // This text stays in the widget: the Apply below sends nothing, and the final check finds the
    // old name on the camera even after the dialog's edit was sent.
    Name()->setText(QStringLiteral("Lost"));
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_EQ(0u, SetCalls(kAuxSet));

    m_dialogAnswer = [](QDialog& dialog) {
        auto* action = dynamic_cast<CAuxAlarmAction*>(&dialog);
        if (action == nullptr) {
            return 0;
        }
        action->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Monitor"))->setChecked(true);
        action->OnSaveActionInfo();
        return action->result();
    };
    Settings()->click();
    m_dialogAnswer = nullptr;
    Apply()->click();
    EXPECT_EQ(1u, SetCalls(kAuxSet));
    const std::vector<uint8_t> device = Device();
    EXPECT_EQ("PIR", Text(device.data() + kAuxEntry0 + 4));
    // Monitor is bit 0x1 of the handling word, whose lowest byte is stored first, so one byte is
    // enough to see it.
    EXPECT_EQ(1, device[kAuxEntry0 + 40] & 1);
}

}  // namespace
}  // namespace ykremwindow
