// The motion detection page of the device configuration window on the
// simulated devices: the grid drawn with the mouse on the live preview and
// what Apply makes of it, the setting a channel was stored in, the video
// standards, the holiday record, the expert controls, the dynamic analysis
// switch and the records that could not be read.

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Slider/CSlider.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "event/CEventMotionConfig.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/EventPageFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "widgets/ScheduleTemplates.h"

namespace ykremwindow {
namespace {

using YKConfig::CEventMotionConfig;
using YKConfig::ScheduleData;
using YKConfig::ScheduleTimeItem;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;

const int kMotionEventGroup = 2;
const int kMotionItem = 0;
// The get numbers read a stored record or make its read fail; the set numbers count what a save
// sent or make it fail. Get and set of a record must stay a pair, or a test watches the wrong
// command.
const uint32_t kMotionPictureGet = 6179;
const uint32_t kMotionPictureSet = 6180;
const uint32_t kMotionHolidayGet = 1242;
const uint32_t kMotionHolidaySet = 1243;
const uint32_t kMotionHolidayTable = 1240;
const uint32_t kMotionRefused = 23;
const int kMotionChannel = 33;
// Name and address must belong to one simulated device: the name prepares and reads its records,
// the address opens its page.
const char* const kMotionSixteen = "recorder16";
const char* const kMotionSixteenAddress = "192.0.2.16";

// The demo recorder's document with both settings and eight expert areas.
const char kMotionExpertDocument[] =
    "<VideoPicAbility version=\"2.0\"><MotionDetection><regionType opt=\"grid,area\"/>"
    "<Area><areaNo min=\"1\" max=\"8\"/><switchDayNightSet opt=\"off,autoSwitch,scheduleSwitch\"/>"
    "<Off><objectAreaProportion min=\"0\" max=\"100\"/><sensitivityLevel min=\"0\" max=\"100\"/></Off>"
    "<AutoSwitch><supportType opt=\"day,night\"/><dayObjectAreaProportion min=\"0\" max=\"100\"/>"
    "<daySensitivityLevel min=\"0\" max=\"100\"/></AutoSwitch>"
    "<ScheduleSwitch><supportType opt=\"day,night\"/><dayObjectAreaProportion min=\"0\" max=\"100\"/>"
    "<daySensitivityLevel min=\"0\" max=\"100\"/></ScheduleSwitch></Area>"
    "<NormalSensitivity><level min=\"1\" max=\"5\"/></NormalSensitivity><alarmTime>8</alarmTime>"
    "<alarmHandleType opt=\"center,audio,picture,monitor\"/></MotionDetection>"
    "<HideDetection><alarmTime>8</alarmTime></HideDetection></VideoPicAbility>";

// The cells of the grid's first 22 columns in `rows` rows, as "row,column",
// sorted.
std::vector<std::string> MotionCells(const NET_DVR_MOTION_V40& motion, int rows) {
    std::vector<std::string> cells;
    for (int r = 0; r < rows; ++r) {
        // Cells past these columns are left out, so a test that cares about them has to look at
        // the record itself.
        for (int c = 0; c < 22; ++c) {
            if (motion.byMotionScope[r][c] != 0) {
                cells.push_back(std::to_string(r) + "," + std::to_string(c));
            }
        }
    }
    // The order is that of text, so "10,6" comes before "4,6". That does not matter as long as
    // both sides of a comparison are sorted the same way.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The cells of rows top..bottom and columns left..right, sorted.
std::vector<std::string> MotionBlock(int top, int bottom, int left, int right) {
    std::vector<std::string> cells;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            cells.push_back(std::to_string(r) + "," + std::to_string(c));
        }
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Duplicates are kept, so the two blocks must not overlap; a shared cell would be listed twice
// here and once in the device's grid.
std::vector<std::string> MotionJoin(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

// A drag with the left button, as the operator draws a rectangle.
void MotionDrag(QWidget& w, QPoint from, QPoint to) {
    // The pointer first arrives with no button down, and the later move carries the left button in
    // its state; without that flag a widget sees hovering, not a drag.
    QMouseEvent hover(QEvent::MouseMove, from, w.mapToGlobal(from), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &hover);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, w.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, to);
}

// Opens the motion page on a simulated recorder and reaches its controls by object name, so
// renaming a control breaks the tests and not the build. A test prepares the device's records and
// capability document first, because the page loads them while it opens. It then works the
// controls, applies, and reads the result back from the device.
class MotionPageTest : public EventPageFixture<CEventMotionConfig> {
protected:
    CEventMotionConfig* OpenPage(const char* address = kDemoRecorder) {
        return OpenEventPage(address, kMotionItem, kMotionEventGroup);
    }

    QCheckBox* Enable() const { return Get<QCheckBox>("m_pcheckBox_Motion"); }
    QComboBox* Configuration() const { return Get<QComboBox>("m_pcomboBox_Configuration"); }
    // Clicks the page's own button instead of calling the save, so the button's connection is
    // tested as well.
    void Apply() const { QTest::mouseClick(Get<QPushButton>("m_pbtnMotionSave"), Qt::LeftButton); }
    YKConfig::CStreamPreviewWnd* Preview() const {
        return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(m_handle);
    }

    static void SetHolidays(const char* id, bool one) {
        // Starting from zeros leaves the other rows disabled, whatever the device held before.
        std::vector<uint8_t> table(sizeof(NET_DVR_HOLIDAY_PARAM_CFG), 0);
        auto* holidays = reinterpret_cast<NET_DVR_HOLIDAY_PARAM_CFG*>(table.data());
        holidays->dwSize = sizeof(NET_DVR_HOLIDAY_PARAM_CFG);
        holidays->struHolidayParam[0].byEnable = one ? 1 : 0;
        // The table belongs to the device as a whole and is stored under channel -1. A failed
        // assertion ends this helper but not the calling test.
        ASSERT_TRUE(simctl::WriteDeviceConfig(id, kMotionHolidayTable, -1, table));
    }

    // The expert setting, which the combo never offers after a load; a
    // host that put it back would reach these controls.
    void ChooseExpert() {
        QComboBox* combo = Configuration();
        // The item's data 1 is the value a save puts into byConfigurationMode. Selecting the new
        // last item switches the page and the preview to the expert controls.
        combo->addItem(QStringLiteral("Expert"), 1);
        combo->setCurrentIndex(combo->count() - 1);
    }
};

// ---- the grid on the preview ----

TEST_F(MotionPageTest, ARectangleDrawnOnThePreviewReachesTheDevicesGridAndThePagesCopy) {
    const auto stored = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    // The simulated channel detects in rows 4-9, columns 6-13.
    const std::vector<std::string> storedCells = MotionBlock(4, 9, 6, 13);
    ASSERT_EQ(storedCells, MotionCells(stored->struMotion, 18));
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_EQ(kMotionChannel, m_page->GetChannelNo());
    YKConfig::CStreamPreviewWnd* preview = Preview();
    ASSERT_NE(nullptr, preview);
    EXPECT_TRUE(preview->IsPlaying());
    EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_MOTION, preview->DrawMode());
    EXPECT_TRUE(Enable()->isChecked());
    // The label counts from 1 and the record from 0 here: stored 3 reads as 4.
    EXPECT_EQ("Sensitivity(4) ", Get<QLabel>("m_plabel_Sensitivity")->text().toStdString())
        << "stored 3 on the classic scale";
    EXPECT_EQ(18, m_page->GridRows());

    // The numbers fit cells of 16 pixels. Columns start at 35 / 16 = 2 and rows at 20 / 16 = 1.
    // The release point falls into column 100 / 16 = 6 and row 70 / 16 = 4, which are no longer
    // part of the block, leaving columns 2 to 5 and rows 1 to 3.
    MotionDrag(*preview, QPoint(35, 20), QPoint(100, 70));
    const std::vector<std::string> drawn = MotionBlock(1, 3, 2, 5);

    // The enable switch keeps what is drawn: off stores it in the working
    // copy, and on again still shows it.
    Enable()->setChecked(false);
    EXPECT_EQ(MotionJoin(storedCells, drawn), MotionCells(WorkingPicture()->struMotion, 18));
    Enable()->setChecked(true);

    // Calls made while opening the page are dropped, so the counts below belong to Apply.
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, eventpage::ConfigWrites(kMotionPictureSet));
    const auto sent = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    EXPECT_EQ(MotionJoin(storedCells, drawn), MotionCells(sent->struMotion, 18));
    EXPECT_EQ(0, sent->struMotion.byConfigurationMode);
    EXPECT_EQ(1, sent->struMotion.byEnableHandleMotion);
    EXPECT_EQ(3, sent->struMotion.byMotionSensitive);
    // Everything else of the picture went back as read.
    EXPECT_EQ(0, std::memcmp(&stored->struVILost, &sent->struVILost, sizeof(stored->struVILost)));
    EXPECT_EQ(0, std::memcmp(&stored->struHideAlarm, &sent->struHideAlarm, sizeof(stored->struHideAlarm)));
    EXPECT_EQ(0, std::memcmp(stored->sChanName, sent->sChanName, sizeof(stored->sChanName)));
    // Apply reloads the page's own copy.
    EXPECT_EQ(0, std::memcmp(&sent->struMotion.byMotionScope, &m_page->MemberCopy().struMotion.byMotionScope,
                             sizeof(sent->struMotion.byMotionScope)));
}

TEST_F(MotionPageTest, AnNtscChannelWritesFifteenRowsAndKeepsTheRowsBelow) {
    auto stored = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    stored->dwVideoFormat = 1;
    // Leaves marked cells just outside the 15 by 22 area that the preview edits, so a save that
    // clears or shifts them is noticed.
    std::memset(stored->struMotion.byMotionScope, 0, sizeof(stored->struMotion.byMotionScope));
    for (int row = 15; row < 18; ++row) {
        stored->struMotion.byMotionScope[row][3] = 1;
    }
    stored->struMotion.byMotionScope[2][40] = 1;  // beyond the 22 columns the preview uses
    eventpage::WriteDevicePicture(kDemoRecorderId, kMotionChannel, *stored);
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ(15, m_page->GridRows());
    YKConfig::CStreamPreviewWnd* preview = Preview();
    ASSERT_NE(nullptr, preview);
    // Fifteen rows of 16 pixels make 240; the 18-row grid would need 288.
    EXPECT_EQ(240, m_page->findChild<QWidget*>(QStringLiteral("m_pFramePlayWnd_Motion"))->maximumHeight());

    // The whole area is drawn 288 high in either standard.
    QTest::mouseClick(Get<QToolButton>("m_pbtnWhole"), Qt::LeftButton);
    Apply();
    EXPECT_TRUE(Errors().empty());
    const auto sent = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    // The drawn area is taller than the grid, so filling it must still stop at row 14. The three
    // rows below are compared with what was stored, over 96 columns.
    EXPECT_EQ(MotionBlock(0, 14, 0, 21), MotionCells(sent->struMotion, 15));
    for (int row = 15; row < 18; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(0, std::memcmp(stored->struMotion.byMotionScope[row], sent->struMotion.byMotionScope[row], 96));
    }
    EXPECT_EQ(1, sent->struMotion.byMotionScope[2][40]);
}

// ---- the setting a channel was stored in ----

TEST_F(MotionPageTest, AChannelStoredInTheExpertSettingIsShownAndSavedInTheGridSetting) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 14, kMotionExpertDocument);
    auto stored = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    stored->struMotion.byConfigurationMode = 1;
    stored->struMotion.byMotionSensitive = 2;
    // A recognisable first area, to see after the save that leaving the expert setting does not
    // wipe the expert values.
    stored->struMotion.struMotionArea[0] =
        NET_DVR_MOTION_AREA_V40{0.25f, 0.25f, 0.5f, 0.5f, 10, 20, 30, 40, 50, 60, {}};
    eventpage::WriteDevicePicture(kDemoRecorderId, kMotionChannel, *stored);
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_EQ(1, Configuration()->count());
    EXPECT_EQ("Normal", Configuration()->itemText(0).toStdString());
    EXPECT_EQ(0, Configuration()->itemData(0).toInt());
    EXPECT_FALSE(Get<QSlider>("m_pSlider_Sensitivity")->isHidden());
    EXPECT_TRUE(Get<QSlider>("m_pSlider_ExpertSensitivity")->isHidden());
    EXPECT_TRUE(Get<QComboBox>("m_pcomboBox_Area")->isHidden());
    EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_MOTION, Preview()->DrawMode());
    // Both settings offered: the level scale.
    QSlider* slider = Get<QSlider>("m_pSlider_Sensitivity");
    EXPECT_EQ(20, slider->minimum());
    EXPECT_EQ(100, slider->maximum());
    // On this scale a level takes 20 steps, so the stored 2 stands at 40.
    EXPECT_EQ(40, slider->value());

    // 59 sits just below the next level: 59 / 20 cuts down to 2, where rounding would send 3.
    slider->setValue(59);
    Apply();
    EXPECT_TRUE(Errors().empty());
    const auto sent = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    EXPECT_EQ(0, sent->struMotion.byConfigurationMode);
    EXPECT_EQ(2, sent->struMotion.byMotionSensitive);
    EXPECT_EQ(MotionBlock(4, 9, 6, 13), MotionCells(sent->struMotion, 18)) << "the grid the preview shows";
    EXPECT_EQ(0, std::memcmp(&stored->struMotion.struMotionArea, &sent->struMotion.struMotionArea,
                             sizeof(stored->struMotion.struMotionArea)));
}

TEST_F(MotionPageTest, TheExpertControlsEditTheAreasDayAndNightValuesAndRefuseAnEmptySwitchPeriod) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 14, kMotionExpertDocument);
    auto stored = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    stored->struMotion.byDayNightCtrl = 1;
    eventpage::WriteDevicePicture(kDemoRecorderId, kMotionChannel, *stored);
    ASSERT_NE(nullptr, OpenPage());
    ChooseExpert();
    EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_MOTION_EXPERT, Preview()->DrawMode());
    EXPECT_TRUE(Get<QSlider>("m_pSlider_Sensitivity")->isHidden());
    auto* area = Get<QComboBox>("m_pcomboBox_Area");
    ASSERT_EQ(8, area->count());
    EXPECT_EQ("Area8", area->itemText(7).toStdString());
    auto* mode = Get<QComboBox>("m_pcomboBox_SwitchDayNight");
    EXPECT_EQ(1, mode->currentData().toInt()) << "the stored switch mode";
    EXPECT_TRUE(Get<QTimeEdit>("m_ptimeEdit_Start")->isHidden()) << "automatic switching has no times";

    // Area 2 (the third), night: the released slider goes into the page's
    // copy and from there into the record.
    area->setCurrentIndex(2);
    EXPECT_EQ(2, m_page->SelectedArea());
    EXPECT_EQ(2, Preview()->m_iCurAreaIndex);
    auto* time = Get<QComboBox>("m_pcomboBox_DayNight");
    // Data 1 is night; the lookup by data keeps the test independent of the order of the entries.
    time->setCurrentIndex(time->findData(1));
    auto* sensitivity = Get<YKConfig::CSlider>("m_pSlider_ExpertSensitivity");
    sensitivity->setValue(40);
    // Setting the value in code releases nothing, so the signal of a released slider is sent by
    // hand; the page takes the value over on that signal.
    emit sensitivity->SignalSliderChangedReleased(40);
    EXPECT_EQ(40, m_page->MemberCopy().struMotion.struMotionArea[2].byNightSensitivity);

    // Scheduled switching from 08:00 to 08:00: a tip at the start, nothing
    // sent, no box.
    mode->setCurrentIndex(mode->findData(2));
    QTimeEdit* start = Get<QTimeEdit>("m_ptimeEdit_Start");
    QTimeEdit* end = Get<QTimeEdit>("m_ptimeEdit_End");
    ASSERT_FALSE(start->isHidden());
    EXPECT_EQ("hh:mm", start->displayFormat().toStdString());
    // Equal times make an empty period, the nearest case to a valid one that has to be refused.
    start->setTime(QTime(8, 0));
    end->setTime(QTime(8, 0));
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(0u, eventpage::ConfigWrites(kMotionPictureSet));
    // No events means no message box either: the refusal appears as a tip alone, and the save
    // itself returns false.
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ("The start time should be earlier than end time.", YKConfig::CToolTip::text().toStdString());
    EXPECT_FALSE(m_page->SavePageMotion());

    // Area, time of day and value are chosen again, so the check of the saved record does not
    // depend on what the refused attempt left selected.
    area->setCurrentIndex(2);
    time->setCurrentIndex(time->findData(1));
    emit sensitivity->SignalSliderChangedReleased(40);
    end->setTime(QTime(20, 0));
    Apply();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, eventpage::ConfigWrites(kMotionPictureSet));
    const auto sent = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    EXPECT_EQ(1, sent->struMotion.byConfigurationMode);
    EXPECT_EQ(2, sent->struMotion.byDayNightCtrl);
    EXPECT_EQ((std::vector<int>{8, 0, 20, 0}),
              (std::vector<int>{sent->struMotion.byBeginHour, sent->struMotion.byBeginMin, sent->struMotion.byEndHour,
                                sent->struMotion.byEndMin}));
    EXPECT_EQ(40, sent->struMotion.struMotionArea[2].byNightSensitivity);
}

TEST_F(MotionPageTest, AnAreaCountBeyondTheRecordOffersTwentyFourAreas) {
    std::string document = kMotionExpertDocument;
    const std::string count = "max=\"8\"";
    // The first match is the areaNo range near the start; the other upper limits are 100 or 5 and
    // stay as they are. If the document lost that range, replace would throw.
    document.replace(document.find(count), count.size(), "max=\"40\"");
    simctl::SetAbilityAnswer(kDemoRecorderId, 14, document);
    ASSERT_NE(nullptr, OpenPage());
    ChooseExpert();
    auto* area = Get<QComboBox>("m_pcomboBox_Area");
    // The document states 40 areas but the record has room for 24, so the list is cut; index 39
    // would lie outside struMotionArea.
    ASSERT_EQ(24, area->count());
    area->setCurrentIndex(23);
    // With the first switch mode the released value lands in bySensitivity, not in a day or night
    // field.
    Get<QComboBox>("m_pcomboBox_SwitchDayNight")->setCurrentIndex(0);
    area->setCurrentIndex(23);
    emit Get<YKConfig::CSlider>("m_pSlider_ExpertSensitivity")->SignalSliderChangedReleased(33);
    EXPECT_EQ(33, m_page->MemberCopy().struMotion.struMotionArea[23].bySensitivity);
    Apply();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(33,
              eventpage::DevicePicture(kDemoRecorderId, kMotionChannel)->struMotion.struMotionArea[23].bySensitivity);
}

// ---- schedule and holiday ----

TEST_F(MotionPageTest, WithoutAnEnabledHolidayTheHolidayRecordStaysAsItWasByteForByte) {
    SetHolidays(kMotionSixteen, false);
    std::vector<uint8_t> holiday = eventpage::DeviceBlock(kMotionSixteen, kMotionHolidayGet, 1);
    ASSERT_EQ(sizeof(NET_DVR_HOLIDAY_HANDLE), holiday.size());
    auto* handle = reinterpret_cast<NET_DVR_HOLIDAY_HANDLE*>(holiday.data());
    // A time and filler in the reserved bytes make the record recognisable, so a rewrite with
    // defaults would differ.
    handle->struAlarmTime[0] = NET_DVR_SCHEDTIME{9, 0, 17, 30};
    std::memset(handle->byRes, 0x5A, sizeof(handle->byRes));
    ASSERT_TRUE(simctl::WriteDeviceConfig(kMotionSixteen, kMotionHolidayGet, 1, holiday));

    ASSERT_NE(nullptr, OpenPage(kMotionSixteenAddress));
    ASSERT_EQ(1, m_page->GetChannelNo());
    // Starts as true so that the check below fails if the editor did not open.
    bool holidayRow = true;
    // Stands in for the operator while OnShowMotionTemp runs. A dialog other than the schedule
    // editor is dismissed with 0; the editor gets a new week and is accepted with 1.
    m_dialogAnswer = [&holidayRow](QDialog& dialog) {
        auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
        if (editor == nullptr) {
            return 0;
        }
        // Keys 0 to 6 are the days of the week; 7 is the holiday row.
        holidayRow = editor->GetRecordParameters().contains(7);
        ScheduleWeek week;
        week.insert(3, {eventpage::ArmSegment(QTime(6, 0), QTime(7, 30))});
        editor->SetRecordParameters(week);
        return 1;
    };
    m_page->OnShowMotionTemp();
    // The handler holds a reference to a local variable and must not outlive its use here.
    m_dialogAnswer = nullptr;
    EXPECT_FALSE(holidayRow);
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(0u, eventpage::ConfigWrites(kMotionHolidaySet));
    EXPECT_EQ(holiday, eventpage::DeviceBlock(kMotionSixteen, kMotionHolidayGet, 1));
    const auto sent = eventpage::DevicePicture(kMotionSixteen, 1);
    const NET_DVR_SCHEDTIME drawn{6, 0, 7, 30};
    EXPECT_EQ(0, std::memcmp(&drawn, &sent->struMotion.struAlarmTime[3][0], sizeof(drawn)));
}

TEST_F(MotionPageTest, SwitchingOnAStoredOffDetectorArmsItAndItsHolidayAllDay) {
    auto stored = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    stored->struMotion.byEnableHandleMotion = 0;
    // Without stored arming times, the times found later must come from switching the detector on.
    std::memset(stored->struMotion.struAlarmTime, 0, sizeof(stored->struMotion.struAlarmTime));
    eventpage::WriteDevicePicture(kDemoRecorderId, kMotionChannel, *stored);
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_FALSE(Enable()->isChecked());
    EXPECT_FALSE(Get<QComboBox>("m_pcomboBox_MotionSchedule")->isEnabled());
    EXPECT_FALSE(Get<YKConfig::CTableView>("m_ptableWidget_Motion_Record")->isEnabled());

    Enable()->setChecked(true);
    EXPECT_TRUE(Get<YKConfig::CTableView>("m_ptableWidget_Motion_Record")->isEnabled());
    const auto working = WorkingPicture();
    for (int day = 0; day < 7; ++day) {
        // A full day ends at 24:00, stored as stop hour 24, and not at 0:00, which would be an
        // empty segment.
        const NET_DVR_SCHEDTIME allDay{0, 0, 24, 0};
        EXPECT_EQ(0, std::memcmp(&allDay, &working->struMotion.struAlarmTime[day][0], sizeof(allDay))) << day;
    }
    NET_DVR_HOLIDAY_HANDLE holiday{};
    // Reads the hub's copy before Apply, as the holiday must be armed together with the week.
    // GetConfig returns 0 on failure.
    ASSERT_NE(0, Hub()->GetConfig(YKConfig::CRecordSlot<YKConfig::MotionHolidayConfig>::ConfigId(), kMotionChannel,
                                  &holiday, 0));
    EXPECT_EQ(24, holiday.struAlarmTime[0].byStopHour) << "the demo recorder has holidays enabled";
    // A separate editor supplies the name of the first template, so the expected text follows the
    // translation.
    ScheduleWidget names(YKConfig::CEventLinkageRules::kScheduleOptions, false, nullptr, false);
    EXPECT_EQ(names.GetTempTextByIndex(0), Get<QComboBox>("m_pcomboBox_MotionSchedule")->itemText(0));

    Apply();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1, eventpage::DevicePicture(kDemoRecorderId, kMotionChannel)->struMotion.byEnableHandleMotion);
}

// ---- linkage ----

TEST_F(MotionPageTest, TheDynamicAnalysisSwitchIsOfferedOnlyByTheCapabilityAndOtherwiseWrittenBackAsRead) {
    auto stored = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    stored->struMotion.byEnableDisplay = 1;
    eventpage::WriteDevicePicture(kDemoRecorderId, kMotionChannel, *stored);
    struct Case {
        const char* name;
        const char* document;  // null: the demo recorder's own
        bool shown;
        BYTE sent;
    };
    // The order matters, because the device is not reset between the cases. The first leaves the 1
    // in place, which the second needs to find the switch checked.
    const Case cases[] = {
        {"without displayMotion", nullptr, false, 1},
        {"with displayMotion",
         "<VideoPicAbility version=\"2.0\"><MotionDetection><regionType opt=\"grid\"/>"
         "<alarmTime>8</alarmTime><displayMotion opt=\"true,false\"/></MotionDetection>"
         "</VideoPicAbility>",
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.document != nullptr) {
            simctl::SetAbilityAnswer(kDemoRecorderId, 14, c.document);
        }
        ASSERT_NE(nullptr, OpenPage());
        QCheckBox* dynamic = Get<QCheckBox>("m_pcheckBox_MotionDisplay");
        EXPECT_EQ(!c.shown, dynamic->isHidden());
        if (c.shown) {
            EXPECT_TRUE(dynamic->isChecked());
        }
        // Cleared in both cases, also where the switch is hidden. A hidden switch must not reach
        // the device, so the stored 1 comes back; the offered one sends 0.
        dynamic->setChecked(false);
        Apply();
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(c.sent, eventpage::DevicePicture(kDemoRecorderId, kMotionChannel)->struMotion.byEnableDisplay);
    }
}

TEST_F(MotionPageTest, CheckedOutputAndRecordingRowsReachTheirLists) {
    ASSERT_NE(nullptr, OpenPage());
    auto* outputs = Get<YKConfig::CTableView>("m_ptableWidget_Motion_Alarmout");
    auto* records = Get<YKConfig::CTableView>("m_ptableWidget_Motion_Record");
    ASSERT_EQ(2, outputs->GetRowCount());
    ASSERT_GE(records->GetRowCount(), 2);
    EXPECT_EQ("IP Camera01", records->GetText(0, 0).toStdString());
    // The output table is usable while its switch is on, so the switch comes before the row.
    Get<QCheckBox>("m_pcheckBox_Motion_Alarmout")->setChecked(true);
    EXPECT_TRUE(outputs->isEnabled());
    outputs->SetCheckState(1, 0, true);
    records->SetCheckState(1, 0, true);
    // The row's own number counts from 0 and the list from 1, hence the + 1 below.
    const int recordNumber = records->GetUserDefineData(1, 0, 32).toInt();
    Apply();
    EXPECT_TRUE(Errors().empty());
    const auto sent = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    // Checking the output switch sets bit 0x08 of the handle type; the other bits are masked out
    // because the recorder may have its own set.
    EXPECT_EQ(0x08u, sent->struMotion.dwHandleType & 0x08u);
    EXPECT_EQ(1u, sent->struMotion.dwRelAlarmOut[0]);
    // 0xFFFFFFFF follows the last entry of a list, so this also shows that no second output was
    // added.
    EXPECT_EQ(0xFFFFFFFFu, sent->struMotion.dwRelAlarmOut[1]);
    EXPECT_EQ(static_cast<DWORD>(recordNumber + 1), sent->struMotion.dwRelRecordChan[0]);
    EXPECT_EQ(0xFFFFFFFFu, sent->struMotion.dwRelRecordChan[1]);

    // Loading the lists back checks the same rows.
    ASSERT_NE(nullptr, OpenPage());
    outputs = Get<YKConfig::CTableView>("m_ptableWidget_Motion_Alarmout");
    records = Get<YKConfig::CTableView>("m_ptableWidget_Motion_Record");
    EXPECT_EQ(Qt::Unchecked, outputs->GetCheckState(0, 0));
    EXPECT_EQ(Qt::Checked, outputs->GetCheckState(1, 0));
    EXPECT_EQ(Qt::Checked, records->GetCheckState(1, 0));
    EXPECT_EQ(Qt::Unchecked, records->GetCheckState(0, 0));
}

// ---- records and documents that could not be read ----

TEST_F(MotionPageTest, ADocumentThatWasNotReadStillLoadsTheChannelAndApplyWritesItBackAsRead) {
    // The capability document fails to load, not the channel's record. The page then has no
    // statement against motion detection and stays usable, unlike the case where the document is
    // read and leaves it out.
    simctl::SetAbilityError(kDemoRecorderId, 14, kMotionRefused);
    const auto stored = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_TRUE(m_page->isEnabled());
    EXPECT_TRUE(Enable()->isChecked());
    EXPECT_EQ(1, Configuration()->count());
    Apply();
    EXPECT_TRUE(Errors().empty());
    const auto sent = eventpage::DevicePicture(kDemoRecorderId, kMotionChannel);
    EXPECT_EQ(0, std::memcmp(&stored->struMotion, &sent->struMotion, sizeof(stored->struMotion)))
        << "nothing the operator did not change";
}

TEST_F(MotionPageTest, ADocumentWithoutMotionDetectionDisablesThePageAndStopsThePreview) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 14,
                             "<VideoPicAbility version=\"2.0\"><HideDetection><alarmTime>8</alarmTime>"
                             "</HideDetection></VideoPicAbility>");
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_FALSE(m_page->isEnabled());
    ASSERT_NE(nullptr, Preview());
    EXPECT_FALSE(Preview()->IsPlaying());
}

TEST_F(MotionPageTest, AnUnreadPictureIsReportedOnceAndNeverWritten) {
    const std::vector<uint8_t> before = eventpage::DeviceBlock(kDemoRecorderId, kMotionPictureGet, kMotionChannel);
    simctl::LeaveMarkerOnFailedRead(true);
    // The count keeps the read failing through the test; without one, as in the refused save
    // further down, a single call fails.
    simctl::FailCommand(kDemoRecorderId, kMotionPictureGet, kMotionChannel, kMotionRefused, 1000);
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenPage());
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    // rfind with position 0 looks at the start alone, so this tests a prefix and the error code
    // after it may vary.
    EXPECT_EQ(0u, errors[0].rfind("Error: Get motion detection failed.Error code is", 0)) << errors[0];
    EXPECT_FALSE(m_page->PictureRead());
    EXPECT_TRUE(m_page->HolidayRead());

    YKConfig::CStreamPreviewWnd* preview = Preview();
    ASSERT_NE(nullptr, preview);
    // Editing goes on as if the page were loaded: switching on, drawing and switching off, which
    // would store the drawing in the working copy. None of it may make the unread record look
    // changed and worth sending.
    Enable()->setChecked(true);
    MotionDrag(*preview, QPoint(35, 20), QPoint(100, 70));
    Enable()->setChecked(false);
    Apply();
    // The save reports failure without a second message, as the operator was told while loading.
    EXPECT_FALSE(m_page->SavePageMotion());
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(0u, eventpage::ConfigWrites(kMotionPictureSet));
    EXPECT_EQ(1u, eventpage::ConfigWrites(kMotionHolidaySet)) << "the holiday record was read";
    EXPECT_EQ(before, eventpage::DeviceBlock(kDemoRecorderId, kMotionPictureGet, kMotionChannel));
}

TEST_F(MotionPageTest, IpChannelGroupsThatCannotBeReadAreToldOnceAndNothingIsSent) {
    // The recorder states 255 groups of 255 IP channels and answers none
    // of the groups past the first: the host's camera list and the output
    // table both read them, as far as the channels fill.
    StateUnreadableIpGroups(kDemoRecorderId, 255, 255, kMotionRefused);
    // The window is opened first and its own messages and calls are dropped, so what follows
    // belongs to the visit to the page.
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    Visit(kMotionItem, kMotionEventGroup);
    // Set by hand, because OpenPage would not leave room to clear the log between opening the
    // window and visiting the page.
    m_page = m_window->findChild<CEventMotionConfig*>();
    ASSERT_NE(nullptr, m_page);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size()) << ::testing::PrintToString(errors);
    EXPECT_EQ(0u, errors[0].rfind("Error: Get IP channel parameters failed.", 0)) << errors[0];
    EXPECT_TRUE(m_page->PictureRead());
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
    // 255 channels fill groups 0 to 3: no group past them is asked for.
    const std::map<int, size_t> groupReads = IpGroupReads();
    // The first and last element may not be read on an empty map. Its keys are sorted, so the two
    // give the lowest and highest group.
    ASSERT_FALSE(groupReads.empty());
    // The limit fits 64 channels to a group: groups 0 to 2 hold 192, so 255 channels need group 3
    // and no more.
    EXPECT_GE(groupReads.begin()->first, 0);
    EXPECT_LE(groupReads.rbegin()->first, 3) << ::testing::PrintToString(groupReads);

    // Another channel of the same showing tells nothing again.
    auto* cameras = m_page->window()->findChild<QComboBox*>(QStringLiteral("m_pGroupStreamCmb"));
    ASSERT_NE(nullptr, cameras);
    ASSERT_GT(cameras->count(), 1);
    cameras->setCurrentIndex(1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MotionPageTest, AlarmOutputsPastWhatTheDeviceAnswersAreAskedOnceAndToldOnce) {
    // The recorder's parameters state 255 alarm outputs and it answers 4;
    // outputs from 32 on are the IP outputs' numbers. Each fill of the
    // output table reads the list: its first unanswered entry ends the
    // read, and the showing tells the list once.
    std::vector<uint8_t> device = DeviceBlock(1100, kDemoRecorderId, -1);
    ASSERT_EQ(sizeof(NET_DVR_DEVICECFG_V40), device.size());
    // Changes one byte in the raw block, so the rest of the device's parameters go back as they
    // were. 255 is the most the byte can state.
    device[offsetof(NET_DVR_DEVICECFG_V40, byAlarmOutPortNum)] = 255;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, 1100, -1, device));
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    Visit(kMotionItem, kMotionEventGroup);
    m_page = m_window->findChild<CEventMotionConfig*>();
    ASSERT_NE(nullptr, m_page);
    size_t reads = 0;
    size_t failed = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The space after the number keeps longer command numbers that begin with 1026 from
        // matching.
        if (call.function == "NET_DVR_GetDVRConfig" && call.detail.rfind("command=1026 ", 0) == 0) {
            ++reads;
            failed += call.ok ? 0 : 1;
        }
    }
    EXPECT_GE(failed, 1u);
    // Two fills of five reads make 10 at the most. Asking for the stated count would show up as
    // far more.
    EXPECT_LE(reads, 2u * 5u) << "four answered outputs and the first unanswered, per fill";
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size()) << ::testing::PrintToString(errors);
    EXPECT_EQ(0u, errors[0].rfind("Error: Get alarm output parameters failed.", 0)) << errors[0];
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
}

TEST_F(MotionPageTest, ARefusedPictureIsReportedSendsNoHolidayAndIsSentAgainByTheNextApply) {
    ASSERT_NE(nullptr, OpenPage());
    simctl::FailCommand(kDemoRecorderId, kMotionPictureSet, kMotionChannel, kMotionRefused);
    simctl::ClearCallLog();
    Apply();
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(0u, errors[0].rfind("Error: Save motion detection failed.Error code is", 0)) << errors[0];
    // The holiday record follows the picture and is held back when that was refused, so the device
    // is not left with one half of the change.
    EXPECT_EQ(0u, eventpage::ConfigWrites(kMotionHolidaySet));
    Apply();
    EXPECT_TRUE(Errors().empty());
    // Counts the refused attempt too: one refused and one accepted write of the picture, then one
    // holiday write once the picture was accepted.
    EXPECT_EQ(2u, eventpage::ConfigWrites(kMotionPictureSet));
    EXPECT_EQ(1u, eventpage::ConfigWrites(kMotionHolidaySet));
}

}  // namespace
}  // namespace ykremwindow
