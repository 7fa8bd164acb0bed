// The video loss page of the device configuration window on the simulated
// devices: its enable switch and arm schedule, Apply with the holiday
// record, its linkage and outputs, the capability gate, and what it does
// with records it could not read.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "event/CChannelConfig.h"
#include "event/CEventVedioLossConfig.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/EventPageFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "widgets/ScheduleTemplates.h"

namespace ykremwindow {
namespace {

using YKConfig::CEventVedioLossConfig;
using YKConfig::ScheduleData;
using YKConfig::ScheduleTimeItem;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;

// Drives the page as an operator would and checks both ends: the page's working records, which
// change with each edit, and the blocks the simulated device holds, which change on Apply. A test
// prepares the device first (records, holiday table, ability document), because the page shows
// what it read while opening. It then acts on the widgets and reads the device block back. Where
// writes are counted, the call log is cleared just before the step in question, so that traffic
// from opening the page stays out of the count.
const int kLossEventGroup = 2;
const int kLossItem = 2;
// The simulator names a stored block by its get command, even when a test writes it:
// WriteDeviceConfig with kLossHolidayGet fills the record that the page later reads. The set
// commands serve to count writes and to make a write fail.
const uint32_t kLossPictureGet = 6179;
const uint32_t kLossPictureSet = 6180;
const uint32_t kLossHolidayGet = 1244;
const uint32_t kLossHolidaySet = 1245;
// The device-wide table of which holidays are enabled, not to be mixed up with the per-channel
// holiday schedule of kLossHolidayGet. It is written with channel -1.
const uint32_t kLossHolidayTable = 1240;
const uint32_t kLossRefused = 23;
// The simulator calls take the device id, while the window is opened by address, so both are
// needed for the same recorder.
const char* const kLossSixteen = "recorder16";
const char* const kLossSixteenAddress = "192.0.2.16";

// Joins the page, its widgets and the two ways of looking at a record. The accessors ask for the
// widget on each call and store no pointer, which matters to tests that open the page more than
// once.
class VideoLossPageTest : public EventPageFixture<CEventVedioLossConfig> {
protected:
    // The device's window on its video loss page.
    CEventVedioLossConfig* OpenPage(const char* address = kDemoRecorder) {
        return OpenEventPage(address, kLossItem, kLossEventGroup);
    }

    QCheckBox* Enable() const { return Get<QCheckBox>("m_pcheckBox_VideoLoss"); }
    QComboBox* Schedule() const { return Get<QComboBox>("m_pcomboBox_VideoLossSchedule"); }
    QPushButton* Apply() const { return Get<QPushButton>("m_pbtnVideoLossSave"); }
    YKConfig::CTableView* Outputs() const { return Get<YKConfig::CTableView>("m_ptableWidget_VideoLoss_Alarmout"); }
    // Reads row 0 rather than the current text, because the page puts the name of the matching
    // template there.
    std::string ScheduleText() const { return Schedule()->itemText(0).toStdString(); }

    // Reads the page's working copy, so an edit shows here before Apply has sent anything. The
    // check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value;
    // on failure the caller gets a zeroed record and goes on.
    NET_DVR_HOLIDAY_HANDLE WorkingHoliday() const {
        NET_DVR_HOLIDAY_HANDLE holiday{};
        EXPECT_NE(0, Hub()->GetConfig(YKConfig::CRecordSlot<YKConfig::VideoLostHolidayConfig>::ConfigId(),
                                      m_page->GetChannelNo(), &holiday, 0));
        return holiday;
    }

    // The schedule editor accepts `week` as drawn.
    void AcceptSchedule(const ScheduleWeek& week) {
        // The answer has to be in place before OnShowVideoLossTemp runs, since the editor is
        // opened and answered inside that call. A return of 1 accepts the dialog and 0 rejects it.
        m_dialogAnswer = [this, week](QDialog& dialog) {
            auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
            // A dialog other than the schedule editor is noted by class name and rejected, so it
            // leaves a trace instead of waiting for an operator.
            if (editor == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            // Keys 0 to 6 are the days of the week and key 7 is the holiday row. It is looked up
            // before SetRecordParameters, which replaces what the page had put into the editor.
            m_editorHolidayRow = editor->GetRecordParameters().contains(7);
            editor->SetRecordParameters(week);
            return 1;
        };
        m_page->OnShowVideoLossTemp();
        // Removed again so that a later dialog is not answered with this week.
        m_dialogAnswer = nullptr;
    }

    // The device's holiday table with only its first holiday enabled, or
    // none.
    static void SetHolidays(const char* id, bool one) {
        // The zero fill is what disables the other holidays; below, only the size and the first
        // enable flag are set.
        std::vector<uint8_t> table(sizeof(NET_DVR_HOLIDAY_PARAM_CFG), 0);
        auto* holidays = reinterpret_cast<NET_DVR_HOLIDAY_PARAM_CFG*>(table.data());
        holidays->dwSize = sizeof(NET_DVR_HOLIDAY_PARAM_CFG);
        holidays->struHolidayParam[0].byEnable = one ? 1 : 0;
        // A fatal failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(simctl::WriteDeviceConfig(id, kLossHolidayTable, -1, table));
    }

    void CheckUnreadPicture(bool holidays);

    // Written by AcceptSchedule each time the editor opens; false until then.
    bool m_editorHolidayRow = false;
};

// ---- enable switch and schedule ----

TEST_F(VideoLossPageTest, SwitchingOnAStoredOffDetectorArmsItAllDayEachTimeUntilApplied) {
    // The demo recorder's page opens on this channel, as asserted below, so the record prepared
    // here is the one shown.
    const int channel = 33;
    auto stored = eventpage::DevicePicture(kDemoRecorderId, channel);
    stored->struVILost.dwEnableVILostAlarm = 0;
    // After the clearing, the week holds a single segment, 08:00 to 12:00 on day 1. That matches
    // no template, which is the case behind index -1 below.
    std::memset(stored->struVILost.struAlarmTime, 0, sizeof(stored->struVILost.struAlarmTime));
    stored->struVILost.struAlarmTime[1][0] = NET_DVR_SCHEDTIME{8, 0, 12, 0};
    eventpage::WriteDevicePicture(kDemoRecorderId, channel, *stored);
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_EQ(channel, m_page->GetChannelNo());
    EXPECT_FALSE(Enable()->isChecked());
    EXPECT_FALSE(Schedule()->isEnabled());
    // Used just to look up template names, so the expected texts come from the same source as the
    // page's and are not written out here.
    ScheduleWidget names(YKConfig::CEventLinkageRules::kScheduleOptions, false, nullptr, false);
    EXPECT_EQ(names.GetTempTextByIndex(-1).toStdString(), ScheduleText()) << "a week of no template";

    // Switching on replaces the stored 08:00 to 12:00 week with a full one, in the working picture
    // and in the working holiday record alike. Nothing has been sent yet.
    Enable()->setChecked(true);
    EXPECT_TRUE(Schedule()->isEnabled());
    EXPECT_TRUE(eventpage::AllDayWeek(WorkingPicture()->struVILost.struAlarmTime));
    EXPECT_TRUE(eventpage::AllDay(WorkingHoliday().struAlarmTime)) << "the demo recorder has holidays enabled";
    EXPECT_EQ(names.GetTempTextByIndex(0).toStdString(), ScheduleText());

    // An edit, then off and on again: the device still holds it off.
    ScheduleWeek week;
    // Without this edit the week would still be full from the first switch-on, and the check after
    // the second one would prove nothing.
    week.insert(0, {eventpage::ArmSegment(QTime(1, 0), QTime(2, 0))});
    AcceptSchedule(week);
    EXPECT_FALSE(eventpage::AllDayWeek(WorkingPicture()->struVILost.struAlarmTime));
    Enable()->setChecked(false);
    EXPECT_FALSE(Schedule()->isEnabled());
    // What counts is the enable flag the device holds, not the one in the working copy. It is
    // still 0 because nothing was applied, so the edited 01:00 to 02:00 week gives way to a full
    // one again.
    Enable()->setChecked(true);
    EXPECT_TRUE(eventpage::AllDayWeek(WorkingPicture()->struVILost.struAlarmTime));
    EXPECT_EQ(names.GetTempTextByIndex(0).toStdString(), ScheduleText());

    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    const auto sent = eventpage::DevicePicture(kDemoRecorderId, channel);
    EXPECT_EQ(1u, sent->struVILost.dwEnableVILostAlarm);
    EXPECT_TRUE(eventpage::AllDayWeek(sent->struVILost.struAlarmTime));
    // Everything else of the channel's picture went back as read.
    EXPECT_EQ(0, std::memcmp(stored->sChanName, sent->sChanName, sizeof(stored->sChanName)));
    // The set command carries the channel's whole picture record, so fields that belong to other
    // pages must survive the round trip. The name, the motion part and the video format stand as
    // samples.
    EXPECT_EQ(0, std::memcmp(&stored->struMotion, &sent->struMotion, sizeof(stored->struMotion)));
    EXPECT_EQ(stored->dwVideoFormat, sent->dwVideoFormat);
    EXPECT_EQ(1u, eventpage::ConfigWrites(kLossPictureSet));
    EXPECT_EQ(1u, eventpage::ConfigWrites(kLossHolidaySet));
    NET_DVR_HOLIDAY_HANDLE holiday{};
    const std::vector<uint8_t> block = eventpage::DeviceBlock(kDemoRecorderId, kLossHolidayGet, channel);
    // Copies no more than either side holds, so a short block leaves the rest of the record zero
    // instead of being read past its end.
    std::memcpy(&holiday, block.data(), std::min(block.size(), sizeof(holiday)));
    EXPECT_TRUE(eventpage::AllDay(holiday.struAlarmTime));

    // Stored on now: switching it on again keeps the week.
    AcceptSchedule(week);
    // The same off and on as before, but Apply has meanwhile stored the flag as 1, so the edited
    // week stays.
    Enable()->setChecked(false);
    Enable()->setChecked(true);
    EXPECT_FALSE(eventpage::AllDayWeek(WorkingPicture()->struVILost.struAlarmTime));
}

TEST_F(VideoLossPageTest, TheStoredWeekIsShownByTheTemplateItMatches) {
    ASSERT_NE(nullptr, OpenPage());
    // The simulated channels are armed all day.
    EXPECT_TRUE(Enable()->isChecked());
    EXPECT_EQ("Day Template", ScheduleText());
    EXPECT_EQ(Schedule()->toolTip().toStdString(), ScheduleText());

    ScheduleWeek week;
    for (int day = 0; day < 7; ++day) {
        week.insert(day, {eventpage::ArmSegment(QTime(0, 0), QTime(23, 59, 59))});
    }
    // Inserting under a key that exists replaces its value: day 2 ends up with two segments while
    // the other six keep the full day from the loop.
    week.insert(2,
                {eventpage::ArmSegment(QTime(0, 0), QTime(12, 0)), eventpage::ArmSegment(QTime(13, 0), QTime(22, 30))});
    AcceptSchedule(week);
    EXPECT_TRUE(m_editorHolidayRow) << "holidays are enabled on the demo recorder";
    const auto working = WorkingPicture();
    // The four numbers are start hour, start minute, stop hour and stop minute. The day is the
    // first index of struAlarmTime and the segment the second, in the order drawn.
    const NET_DVR_SCHEDTIME first{0, 0, 12, 0};
    const NET_DVR_SCHEDTIME second{13, 0, 22, 30};
    EXPECT_EQ(0, std::memcmp(&first, &working->struVILost.struAlarmTime[2][0], sizeof(first)));
    EXPECT_EQ(0, std::memcmp(&second, &working->struVILost.struAlarmTime[2][1], sizeof(second)));
    // The editor's day ends at 23:59:59, but the record has no seconds; the conversion must still
    // give a day that counts as full.
    EXPECT_TRUE(eventpage::AllDay(working->struVILost.struAlarmTime[3]));
}

// ---- Apply and the holiday record ----

TEST_F(VideoLossPageTest, TheHolidayRecordIsSentOnlyWithAHolidayEnabledOnATypeThatKeepsThem) {
    // A copy of the demo recorder of a type without holiday schedules, its
    // holidays still enabled.
    QJsonObject changes;
    // The id, address, serial and mac just keep the copy apart from the original. The device type
    // is the change that decides the outcome.
    changes[QStringLiteral("id")] = QStringLiteral("plain");
    changes[QStringLiteral("address")] = QStringLiteral("192.0.2.77");
    changes[QStringLiteral("serial")] = QStringLiteral("KS-PLAIN-77");
    changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:04:77");
    changes[QStringLiteral("deviceType")] = 96;
    AddDemoRecorderCopy(changes);
    // With this, all three recorders have an enabled holiday, so the type alone explains the
    // missing write in the last case.
    SetHolidays(kLossSixteen, true);
    struct Case {
        const char* address;
        size_t holidayWrites;
    };
    for (const Case& c : {Case{kDemoRecorder, 1}, Case{kLossSixteenAddress, 1}, Case{"192.0.2.77", 0}}) {
        SCOPED_TRACE(c.address);
        ASSERT_NE(nullptr, OpenPage(c.address));
        simctl::ClearCallLog();
        // Nothing was edited, yet one picture write is expected: Apply sends the picture whether
        // or not it changed.
        Apply()->click();
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(1u, eventpage::ConfigWrites(kLossPictureSet));
        EXPECT_EQ(c.holidayWrites, eventpage::ConfigWrites(kLossHolidaySet));
    }
}

TEST_F(VideoLossPageTest, WithoutAnEnabledHolidayAnAcceptedScheduleLeavesTheHolidayRecordAsItWas) {
    // The sixteen-channel recorder keeps holiday schedules but has none
    // enabled; its channel 1 holds a holiday schedule from earlier.
    SetHolidays(kLossSixteen, false);
    std::vector<uint8_t> holiday = eventpage::DeviceBlock(kLossSixteen, kLossHolidayGet, 1);
    ASSERT_EQ(sizeof(NET_DVR_HOLIDAY_HANDLE), holiday.size());
    // Points into the vector, so the changes land in the very block that is written to the device
    // and compared at the end.
    auto* handle = reinterpret_cast<NET_DVR_HOLIDAY_HANDLE*>(holiday.data());
    handle->struAlarmTime[0] = NET_DVR_SCHEDTIME{9, 0, 17, 30};
    // A recognisable non-zero filling: a record rebuilt from its known fields, with the reserved
    // bytes zeroed, would fail the byte comparison below.
    std::memset(handle->byRes, 0x6C, sizeof(handle->byRes));
    ASSERT_TRUE(simctl::WriteDeviceConfig(kLossSixteen, kLossHolidayGet, 1, holiday));

    ASSERT_NE(nullptr, OpenPage(kLossSixteenAddress));
    ASSERT_EQ(1, m_page->GetChannelNo());
    ScheduleWeek week;
    week.insert(4, {eventpage::ArmSegment(QTime(6, 0), QTime(7, 0))});
    AcceptSchedule(week);
    EXPECT_FALSE(m_editorHolidayRow);
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(0u, eventpage::ConfigWrites(kLossHolidaySet));
    // The write count shows that nothing was sent, and the comparison shows that the 09:00 to
    // 17:30 segment and the reserved bytes are intact.
    EXPECT_EQ(holiday, eventpage::DeviceBlock(kLossSixteen, kLossHolidayGet, 1)) << "byte for byte";
    const auto sent = eventpage::DevicePicture(kLossSixteen, 1);
    const NET_DVR_SCHEDTIME drawn{6, 0, 7, 0};
    // The edit did reach the device through the picture, so the quiet holiday record is not due to
    // an Apply that did nothing.
    EXPECT_EQ(0, std::memcmp(&drawn, &sent->struVILost.struAlarmTime[4][0], sizeof(drawn)));
}

TEST_F(VideoLossPageTest, ARefusedPictureIsReportedSendsNoHolidayAndIsSentAgainByTheNextApply) {
    ASSERT_NE(nullptr, OpenPage());
    const int channel = m_page->GetChannelNo();
    // Without a repeat count a single call is refused, which lets the second Apply below succeed.
    // Other tests pass 1000 to make the refusal last.
    simctl::FailCommand(kDemoRecorderId, kLossPictureSet, channel, kLossRefused);
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_EQ(1u, Errors().size());
    // The picture goes first, and its refusal ends the Apply before the holiday record is sent.
    EXPECT_EQ(0u, eventpage::ConfigWrites(kLossHolidaySet));

    Apply()->click();
    // Errors() hands over what has gathered since it was last called; the refusal was taken above,
    // so an empty list means that the second Apply brought no new error.
    EXPECT_TRUE(Errors().empty());
    // The log was not cleared in between, so the refused attempt counts along with the accepted
    // one.
    EXPECT_EQ(2u, eventpage::ConfigWrites(kLossPictureSet));
    EXPECT_EQ(1u, eventpage::ConfigWrites(kLossHolidaySet));
}

// ---- linkage and outputs ----

TEST_F(VideoLossPageTest, TheWirelessBoxAndTheOutputRowsReachTheHandleWordAndTheList) {
    // The answer must be set before the page opens. It names audio and wirelesslight alone, so the
    // monitor and upcenter boxes have to be hidden.
    simctl::SetAbilityAnswer(kDemoRecorderId, 14,
                             "<VideoPicAbility version=\"2.0\"><VILostDetection><alarmTime>4</alarmTime>"
                             "<alarmHandleType opt=\"audio,wirelesslight\"/></VILostDetection></VideoPicAbility>");
    ASSERT_NE(nullptr, OpenPage());
    const int channel = m_page->GetChannelNo();
    auto* grid = m_page->findChild<QGridLayout*>(QStringLiteral("gridLayoutActions"));
    ASSERT_NE(nullptr, grid);
    QCheckBox* audio = Get<QCheckBox>("m_pcheckBox_VideoLoss_Audio");
    QCheckBox* wireless = Get<QCheckBox>("m_pcheckBox_VideoLoss_Wirelesslight");
    int row = -1, column = -1, rows = 0, columns = 0;
    // The boxes on offer are packed without gaps: audio at row 1, column 0 and wireless right
    // beside it, although hidden boxes belong to the same group.
    grid->getItemPosition(grid->indexOf(audio), &row, &column, &rows, &columns);
    EXPECT_EQ(1, row);
    EXPECT_EQ(0, column);
    grid->getItemPosition(grid->indexOf(wireless), &row, &column, &rows, &columns);
    EXPECT_EQ(1, row);
    EXPECT_EQ(1, column);
    EXPECT_TRUE(Get<QCheckBox>("m_pcheckBox_VideoLoss_Monitor")->isHidden());
    EXPECT_TRUE(Get<QCheckBox>("m_pcheckBox_VideoLoss_Upcenter")->isHidden());
    EXPECT_TRUE(audio->isChecked()) << "the simulated channels warn by sound";

    // The demo recorder's two local outputs.
    ASSERT_EQ(2, Outputs()->GetRowCount());
    EXPECT_EQ("A->2", Outputs()->GetText(1, 0).toStdString());
    // The output table is usable only while this box is checked, so it comes before the row is
    // ticked.
    Get<QCheckBox>("m_pcheckBox_VideoLoss_Alarmout")->setChecked(true);
    EXPECT_TRUE(Outputs()->isEnabled());
    Outputs()->SetCheckState(1, 0, true);
    wireless->setChecked(true);
    Apply()->click();
    auto sent = eventpage::DevicePicture(kDemoRecorderId, channel);
    // 0x2A is 0x0A plus 0x20. The wireless box accounts for 0x20: when it alone is cleared further
    // down, 0x0A remains.
    EXPECT_EQ(0x2Au, sent->struVILost.dwHandleType);
    // Outputs are stored by zero-based number, so row 1, shown as A->2, becomes 1. The next slot
    // holds 0xFFFFFFFF, which marks it as unused.
    EXPECT_EQ(1u, sent->struVILost.dwRelAlarmOut[0]);
    EXPECT_EQ(0xFFFFFFFFu, sent->struVILost.dwRelAlarmOut[1]);

    wireless->setChecked(false);
    Apply()->click();
    sent = eventpage::DevicePicture(kDemoRecorderId, channel);
    EXPECT_EQ(0x0Au, sent->struVILost.dwHandleType);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(VideoLossPageTest, IpOutputsOfTheLargeTableAreListedAfterTheLocalOnesAndStoredBy32PlusTheirIndex) {
    QJsonObject changes;
    changes[QStringLiteral("id")] = QStringLiteral("ipout");
    changes[QStringLiteral("address")] = QStringLiteral("192.0.2.78");
    changes[QStringLiteral("serial")] = QStringLiteral("KS-IPOUT-78");
    changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:04:78");
    QJsonObject output;
    // Index 2 is stored as 32 + 2 = 34. The IP device and input numbers supply the shown text,
    // D1->3.
    output[QStringLiteral("index")] = 2;
    output[QStringLiteral("ipDevice")] = 1;
    output[QStringLiteral("input")] = 3;
    changes[QStringLiteral("ipAlarmOutputs")] = QJsonArray{output};
    AddDemoRecorderCopy(changes);
    ASSERT_NE(nullptr, OpenPage("192.0.2.78"));
    const int channel = m_page->GetChannelNo();
    ASSERT_EQ(3, Outputs()->GetRowCount());
    EXPECT_EQ("A->1", Outputs()->GetText(0, 0).toStdString());
    EXPECT_EQ(34, Outputs()->GetUserDefineData(2, 0, 32).toInt());
    EXPECT_EQ("D1->3", Outputs()->GetText(2, 0).toStdString());

    Get<QCheckBox>("m_pcheckBox_VideoLoss_Alarmout")->setChecked(true);
    // Ticked in reverse on purpose of the check: the stored list must follow the rows, 0 and then
    // 34, and not the order of the clicks.
    Outputs()->SetCheckState(2, 0, true);
    Outputs()->SetCheckState(0, 0, true);
    Apply()->click();
    const auto sent = eventpage::DevicePicture("ipout", channel);
    EXPECT_EQ(0u, sent->struVILost.dwRelAlarmOut[0]);
    EXPECT_EQ(34u, sent->struVILost.dwRelAlarmOut[1]);
    EXPECT_EQ(0xFFFFFFFFu, sent->struVILost.dwRelAlarmOut[2]);

    // Loading the list back checks the same rows.
    ASSERT_NE(nullptr, OpenPage("192.0.2.78"));
    // Rows are found by stored value, not by slot: 34 sits in slot 1 of the list, yet it is row 2
    // that is checked and row 1 that is not.
    EXPECT_EQ(Qt::Checked, Outputs()->GetCheckState(0, 0));
    EXPECT_EQ(Qt::Unchecked, Outputs()->GetCheckState(1, 0));
    EXPECT_EQ(Qt::Checked, Outputs()->GetCheckState(2, 0));
}

TEST_F(VideoLossPageTest, WithoutAlarmOutputsTheBoxAndTableAreHiddenAndTheStoredBitGoesBack) {
    QJsonObject changes;
    changes[QStringLiteral("id")] = QStringLiteral("nooutputs");
    changes[QStringLiteral("address")] = QStringLiteral("192.0.2.79");
    changes[QStringLiteral("serial")] = QStringLiteral("KS-NOOUT-79");
    changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:04:79");
    changes[QStringLiteral("alarmOutputs")] = 0;
    AddDemoRecorderCopy(changes);
    const int channel = 33;
    auto stored = eventpage::DevicePicture("nooutputs", channel);
    // The stored word includes the bit of the alarm output box. That box will be hidden here, so
    // its bit cannot come from the operator and must be carried over from the record.
    stored->struVILost.dwHandleType = 0x0A;
    eventpage::WriteDevicePicture("nooutputs", channel, *stored);
    ASSERT_NE(nullptr, OpenPage("192.0.2.79"));
    EXPECT_TRUE(Get<QCheckBox>("m_pcheckBox_VideoLoss_Alarmout")->isHidden());
    EXPECT_TRUE(Outputs()->isHidden());
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(0x0Au, eventpage::DevicePicture("nooutputs", channel)->struVILost.dwHandleType);
}

// ---- capability gate ----

TEST_F(VideoLossPageTest, ADocumentWithoutVideoLossDetectionDisablesThePageAndStopsThePreview) {
    ASSERT_NE(nullptr, OpenPage());
    YKConfig::CStreamPreviewWnd* preview =
        YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(Hub()->GetHandle());
    ASSERT_NE(nullptr, preview);
    // The preview has to be playing first, or finding it stopped later would say nothing.
    EXPECT_TRUE(preview->IsPlaying()) << "the channel plays above the controls";
    const int channel = m_page->GetChannelNo();

    simctl::SetAbilityAnswer(kDemoRecorderId, 14,
                             "<VideoPicAbility version=\"2.0\"><MotionDetection><alarmTime>8</alarmTime>"
                             "</MotionDetection></VideoPicAbility>");
    // Drops the ability data kept from the first opening, so that the page asks the device again
    // and gets the new answer.
    YKConfig::XmlFileManager::instance()->ClearAttri();
    auto* host = m_window->HostedPage<YKConfig::CChannelConfig>(YKConfig::EHostedPage::ChannelHost);
    ASSERT_NE(nullptr, host);
    // Re-enters the page through its host instead of opening the window anew, so m_page and the
    // preview are still the same objects when they are checked.
    ASSERT_TRUE(host->ChangeToPage(YKConfig::CChannelConfig::VIDEOLOSS_PAGE));
    EXPECT_FALSE(m_page->isEnabled());
    EXPECT_FALSE(preview->IsPlaying());
    EXPECT_EQ(channel, m_page->GetChannelNo());
}

TEST_F(VideoLossPageTest, ADocumentThatWasNotReadLeavesThePageWorking) {
    // A refused request differs from a document that lacks the section: it says nothing about the
    // device, so the page stays usable.
    simctl::SetAbilityError(kDemoRecorderId, 14, kLossRefused);
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_TRUE(m_page->isEnabled());
    EXPECT_TRUE(Enable()->isChecked());
    EXPECT_TRUE(Apply()->isEnabled());
}

// ---- records that could not be read ----

// The picture of channel 33 cannot be read, failed reads leaving rubbish:
// it is reported once, and whatever the operator does nothing of it is sent.
// With holidays in use the holiday record was read and may still be applied.
void VideoLossPageTest::CheckUnreadPicture(bool holidays) {
    const int channel = 33;
    SetHolidays(kDemoRecorderId, holidays);
    const std::vector<uint8_t> before = eventpage::DeviceBlock(kDemoRecorderId, kLossPictureGet, channel);
    simctl::LeaveMarkerOnFailedRead(true);
    // The large count makes each read of the page's lifetime fail, so a repeated read cannot
    // quietly succeed. The single error expected below therefore also shows that the failure is
    // not reported twice.
    simctl::FailCommand(kDemoRecorderId, kLossPictureGet, channel, kLossRefused, 1000);
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_EQ(channel, m_page->GetChannelNo());
    EXPECT_EQ(1u, Errors().size());
    EXPECT_FALSE(m_page->PictureRead());
    // Without an enabled holiday the holiday record counts as not read, which leaves Apply with
    // nothing to send.
    EXPECT_EQ(holidays, m_page->HolidayRead());
    EXPECT_EQ(holidays, Apply()->isEnabled()) << "disabled only when neither record was read";

    // The first line flips whatever state the box came up in and the second leaves it on, so at
    // least one change is made without assuming what an unread record shows.
    Enable()->setChecked(!Enable()->isChecked());
    Enable()->setChecked(true);
    ScheduleWeek week;
    week.insert(0, {eventpage::ArmSegment(QTime(1, 0), QTime(2, 0))});
    AcceptSchedule(week);
    // Called directly because Apply is disabled in the case without holidays, and a click on a
    // disabled button does nothing.
    m_page->OnBtnSaveVedioLoss();
    EXPECT_FALSE(m_page->SavePageVedioLoss());
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(0u, eventpage::ConfigWrites(kLossPictureSet));
    // Two saves were asked for, but the holiday record goes out once at most.
    EXPECT_EQ(holidays ? 1u : 0u, eventpage::ConfigWrites(kLossHolidaySet));
    EXPECT_EQ(before, eventpage::DeviceBlock(kDemoRecorderId, kLossPictureGet, channel));
}

TEST_F(VideoLossPageTest, AnUnreadPictureWithoutHolidaysLeavesNothingToApply) { CheckUnreadPicture(false); }

TEST_F(VideoLossPageTest, AnUnreadPictureStillLetsTheReadHolidayBeApplied) { CheckUnreadPicture(true); }

TEST_F(VideoLossPageTest, AnUnreadHolidayIsReportedAndApplySendsThePictureAlone) {
    simctl::FailCommand(kDemoRecorderId, kLossHolidayGet, 33, kLossRefused, 1000);
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ(1u, Errors().size());
    EXPECT_TRUE(m_page->PictureRead());
    EXPECT_FALSE(m_page->HolidayRead());
    // Must hold before the click, which a disabled button would ignore.
    ASSERT_TRUE(Apply()->isEnabled());
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    // A missing holiday record does not hold back the picture, just as a missing picture does not
    // hold back the holiday record in the test above.
    EXPECT_EQ(1u, eventpage::ConfigWrites(kLossPictureSet));
    EXPECT_EQ(0u, eventpage::ConfigWrites(kLossHolidaySet));
}

}  // namespace
}  // namespace ykremwindow
