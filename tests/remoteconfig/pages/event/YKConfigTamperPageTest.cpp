// The video tampering page of the device configuration window on the
// simulated devices: the sensitivity word, switching detection on over a
// stored off, the area drawn on the preview in either standard, the linkage
// boxes by the capability's tokens, the capability gate and the records
// that could not be read.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "event/CEventCoverConfig.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/EventPageFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "widgets/ScheduleTemplates.h"

namespace ykremwindow {
namespace {

using YKConfig::CEventCoverConfig;
using YKConfig::ScheduleData;
using YKConfig::ScheduleTimeItem;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;

const int kTamperEventGroup = 2;
const int kTamperItem = 1;
const uint32_t kTamperPictureGet = 6179;
const uint32_t kTamperPictureSet = 6180;
const uint32_t kTamperHolidaySet = 1247;
const uint32_t kTamperRefused = 23;
// Default channel of the helpers below; the channel-change test takes 33 + 1 = 34 as its second
// channel.
const int kTamperChannel = 33;

// Reads the picture record from the simulated recorder, not from the page, so a call after Apply
// shows what was really stored there, while WorkingPicture() shows the page's own unsaved copy.
std::unique_ptr<NET_DVR_PICCFG_V40> TamperDevicePicture(int channel = kTamperChannel) {
    return eventpage::DevicePicture("recorder", channel);
}

void TamperWriteDevicePicture(const NET_DVR_PICCFG_V40& picture, int channel = kTamperChannel) {
    eventpage::WriteDevicePicture("recorder", channel, picture);
}

// The stored tamper block changed by `edit`.
template <class Edit>
void TamperStore(Edit edit) {
    // Read, edit, write back: fields that `edit` leaves alone keep the recorder's values. The
    // tests call this before OpenPage(), because the page shows the record it reads on opening.
    auto picture = TamperDevicePicture();
    edit(*picture);
    TamperWriteDevicePicture(*picture);
}

// Order is left, top, width, height, so {64, 32, 128, 96} is a rectangle 128 wide and 96 high
// whose corner is at 64, 32, not a pair of corners.
std::vector<int> TamperArea(const NET_DVR_HIDEALARM_V40& tamper) {
    return {tamper.wHideAlarmAreaTopLeftX, tamper.wHideAlarmAreaTopLeftY, tamper.wHideAlarmAreaWidth,
            tamper.wHideAlarmAreaHeight};
}

// Drives the tampering page through its real widgets, found by member name, so renaming a widget
// member in the page breaks these lookups. Tests usually store a record, open the page, act on the
// widgets, press Apply and then compare the recorder's record.
class TamperPageTest : public EventPageFixture<CEventCoverConfig> {
protected:
    CEventCoverConfig* OpenPage() { return OpenEventPage(kDemoRecorder, kTamperItem, kTamperEventGroup); }

    QCheckBox* Enable() const { return Get<QCheckBox>("m_pcheckBox_Cover"); }
    QSlider* Slider() const { return Get<QSlider>("m_pSlider_Sensitivity"); }
    std::string Label() const { return Get<QLabel>("m_plabel_Sensitivity")->text().toStdString(); }
    // Text of the first entry in the schedule box, whichever entry is current.
    std::string ScheduleText() const { return Get<QComboBox>("m_pcomboBox_CoverSchedule")->itemText(0).toStdString(); }
    void Apply() const { QTest::mouseClick(Get<QPushButton>("m_pbtnCoverSave"), Qt::LeftButton); }
    YKConfig::CStreamPreviewWnd* Preview() const {
        return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(m_handle);
    }
    // Row and column of a linkage box in the actions grid. For a box that is not in the grid,
    // indexOf gives -1 and getItemPosition writes nothing, so the result stays {-1, -1} and cannot
    // match a real cell.
    std::pair<int, int> Cell(QWidget* box) const {
        auto* grid = m_page->findChild<QGridLayout*>(QStringLiteral("gridLayoutActions"));
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
        return {row, column};
    }
};

// ---- sensitivity and the enable switch ----

TEST_F(TamperPageTest, TheSensitivityWordShowsTheSwitchAndTheSlider) {
    // One word carries both the switch and the level: 0 means off, and any other value is the
    // slider position. The slider starts at 1, so a stored 0 shows as 1 under a clear switch.
    const struct {
        DWORD word;
        bool checked;
        int slider;
        const char* label;
    } cases[] = {{0, false, 1, "Sensitivity(1) "}, {3, true, 3, "Sensitivity(3) "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        TamperStore([&c](NET_DVR_PICCFG_V40& picture) { picture.struHideAlarm.dwEnableHideAlarm = c.word; });
        ASSERT_NE(nullptr, OpenPage());
        EXPECT_EQ(c.checked, Enable()->isChecked());
        EXPECT_EQ(c.checked, Get<QWidget>("m_pFrameSensitivity_Cover")->isEnabled());
        EXPECT_EQ(c.checked, Get<QComboBox>("m_pcomboBox_CoverSchedule")->isEnabled());
        EXPECT_EQ(1, Slider()->minimum());
        EXPECT_EQ(3, Slider()->maximum());
        EXPECT_EQ(c.slider, Slider()->value());
        EXPECT_EQ(c.label, Label());
        EXPECT_TRUE(Get<QToolButton>("m_pbtnDelete")->isHidden());
        EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_TAMPER, Preview()->DrawMode());
        // The area can be drawn only while the switch is checked, though the preview is in tamper
        // drawing mode in both cases.
        EXPECT_EQ(c.checked, Preview()->m_bEditable);
    }
}

TEST_F(TamperPageTest, SwitchingOnAStoredOffDetectorArmsItAllDayUntilItIsStoredOn) {
    // The simulated channels keep tampering off and no week.
    ASSERT_NE(nullptr, OpenPage());
    // The switch has to start clear: setChecked(true) on a box already checked emits no toggled
    // signal, and the arming below would never run.
    ASSERT_FALSE(Enable()->isChecked());
    Enable()->setChecked(true);
    // Nothing has been applied yet, so this is the page's working copy: checking the box alone
    // must already have filled the week.
    auto working = WorkingPicture();
    EXPECT_TRUE(eventpage::AllDayWeek(working->struHideAlarm.struAlarmTime));
    NET_DVR_HOLIDAY_HANDLE holiday{};
    ASSERT_NE(0, Hub()->GetConfig(YKConfig::CRecordSlot<YKConfig::VideoHideHolidayConfig>::ConfigId(), kTamperChannel,
                                  &holiday, 0));
    // The fields are start hour, start minute, stop hour, stop minute, so this is 0:00 to 24:00.
    const NET_DVR_SCHEDTIME allDay{0, 0, 24, 0};
    EXPECT_EQ(0, std::memcmp(&allDay, &holiday.struAlarmTime[0], sizeof(allDay))) << "a holiday device";
    // A separate schedule widget supplies the expected template name, so the check does not depend
    // on the wording of the text.
    ScheduleWidget names(YKConfig::CEventLinkageRules::kScheduleOptions, false, nullptr, false);
    EXPECT_EQ(names.GetTempTextByIndex(0).toStdString(), ScheduleText());

    Slider()->setValue(2);
    // Cleared just before Apply, so that the counts below hold only what Apply sends: one picture
    // write and one holiday write.
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, eventpage::ConfigWrites(kTamperPictureSet));
    EXPECT_EQ(1u, eventpage::ConfigWrites(kTamperHolidaySet));
    // Slider position 2 is stored as the word itself.
    EXPECT_EQ(2u, TamperDevicePicture()->struHideAlarm.dwEnableHideAlarm);

    // Stored on now: an edited week survives switching off and on again.
    m_dialogAnswer = [](QDialog& dialog) {
        auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
        // Any dialog other than the schedule editor is answered with 0 and left unedited.
        if (editor == nullptr) {
            return 0;
        }
        ScheduleData segment;
        segment.timeStart = QTime(1, 0);
        segment.timeStop = QTime(2, 0);
        segment.type = ScheduleTimeItem::TypeMotion;
        ScheduleWeek week;
        // Key 0 is the first day; its only segment, 1:00 to 2:00, is looked for below in
        // struAlarmTime[0][0].
        week.insert(0, {segment});
        editor->SetRecordParameters(week);
        return 1;
    };
    m_page->OnShowCoverTemp();
    m_dialogAnswer = nullptr;
    // The same switching on that filled the whole week earlier must now leave it alone, because
    // the recorder holds a nonzero word since Apply.
    Enable()->setChecked(false);
    Enable()->setChecked(true);
    working = WorkingPicture();
    EXPECT_FALSE(eventpage::AllDayWeek(working->struHideAlarm.struAlarmTime));
    const NET_DVR_SCHEDTIME drawn{1, 0, 2, 0};
    EXPECT_EQ(0, std::memcmp(&drawn, &working->struHideAlarm.struAlarmTime[0][0], sizeof(drawn)));
}

TEST_F(TamperPageTest, ApplyWithTheSwitchClearWritesWordZeroYetTheAreaLinkageAndOutputs) {
    TamperStore([](NET_DVR_PICCFG_V40& picture) {
        NET_DVR_HIDEALARM_V40& tamper = picture.struHideAlarm;
        tamper.dwEnableHideAlarm = 3;
        tamper.wHideAlarmAreaTopLeftX = 100;
        tamper.wHideAlarmAreaTopLeftY = 50;
        tamper.wHideAlarmAreaWidth = 200;
        tamper.wHideAlarmAreaHeight = 100;
        tamper.dwHandleType = 0x1A;  // audio, alarm output, e-mail
        // Output value 1 appears as a checked cell in row 1 of the output table.
        tamper.dwRelAlarmOut[0] = 1;
        tamper.dwRelAlarmOutNum = 1;
    });
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_TRUE(Enable()->isChecked());
    EXPECT_EQ(Qt::Checked, Get<YKConfig::CTableView>("m_ptableWidget_Cover_Alarmout")->GetCheckState(1, 0));
    Enable()->setChecked(false);
    // Switching off disables the linkage boxes but must not clear them: the handle type still goes
    // out as 0x1A below.
    EXPECT_FALSE(Get<QCheckBox>("m_pcheckBox_Cover_Audio")->isEnabled());
    EXPECT_FALSE(Get<QCheckBox>("m_pcheckBox_Cover_Wirelesslight")->isEnabled());
    Apply();
    EXPECT_TRUE(Errors().empty());
    const auto sent = TamperDevicePicture();
    EXPECT_EQ(0u, sent->struHideAlarm.dwEnableHideAlarm);
    EXPECT_EQ((std::vector<int>{100, 50, 200, 100}), TamperArea(sent->struHideAlarm));
    EXPECT_EQ(0x1Au, sent->struHideAlarm.dwHandleType);
    EXPECT_EQ(1u, sent->struHideAlarm.dwRelAlarmOut[0]);
    // The entry after the single chosen output is filled with all ones, not left at zero.
    EXPECT_EQ(0xFFFFFFFFu, sent->struHideAlarm.dwRelAlarmOut[1]);
}

// ---- the area ----

TEST_F(TamperPageTest, TheWholeAreaIsStoredAsTheWholePictureOfTheChannelsStandard) {
    // The stored width is 704 in both cases; only the height follows the format, 576 for 2 and 480
    // for 1.
    const struct {
        DWORD format;
        std::vector<int> area;
    } cases[] = {{2, {0, 0, 704, 576}}, {1, {0, 0, 704, 480}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        TamperStore([&c](NET_DVR_PICCFG_V40& picture) {
            picture.dwVideoFormat = c.format;
            // Detection is stored on because the preview accepts edits only while the switch is
            // checked.
            picture.struHideAlarm.dwEnableHideAlarm = 1;
        });
        ASSERT_NE(nullptr, OpenPage());
        QTest::mouseClick(Get<QToolButton>("m_pbtnWhole"), Qt::LeftButton);
        Apply();
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(c.area, TamperArea(TamperDevicePicture()->struHideAlarm));
    }
}

TEST_F(TamperPageTest, ARectangleDrawnOnThePreviewIsStoredInDeviceCoordinates) {
    TamperStore([](NET_DVR_PICCFG_V40& picture) { picture.struHideAlarm.dwEnableHideAlarm = 2; });
    ASSERT_NE(nullptr, OpenPage());
    YKConfig::CStreamPreviewWnd* preview = Preview();
    ASSERT_NE(nullptr, preview);
    // Removes the area already shown, leaving the dragged rectangle as the only one to store.
    QTest::mouseClick(Get<QToolButton>("m_pbtnDeleteAll"), Qt::LeftButton);
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, QPoint(35, 20));
    // A drag move has no button of its own but reports the left one as held, hence NoButton
    // followed by LeftButton. sendEvent delivers it at once, before the release.
    QMouseEvent move(QEvent::MouseMove, QPoint(100, 70), preview->mapToGlobal(QPoint(100, 70)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &move);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
    Apply();
    EXPECT_TRUE(Errors().empty());
    const auto sent = TamperDevicePicture();
    // The press at 35, 20 snaps to 32, 16 and the release at 100, 70 to 96, 64. That is 64 by 48
    // at 32, 16, and doubling gives 128 by 96 at 64, 32.
    EXPECT_EQ((std::vector<int>{64, 32, 128, 96}), TamperArea(sent->struHideAlarm)) << "snapped to 16 and doubled";
    EXPECT_EQ(2u, sent->struHideAlarm.dwEnableHideAlarm);
}

// ---- linkage ----

TEST_F(TamperPageTest, TheWirelessBitStaysWhileItsBoxIsCheckedAndTheFtpBitIsAlwaysCleared) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 14,
                             "<VideoPicAbility version=\"2.0\"><HideDetection><alarmTime>4</alarmTime>"
                             "<alarmHandleType opt=\"audio,wirelesslight\"/></HideDetection></VideoPicAbility>");
    TamperStore([](NET_DVR_PICCFG_V40& picture) {
        picture.struHideAlarm.dwEnableHideAlarm = 1;
        // 0x222 is 0x200 + 0x20 + 0x02. The first Apply drops 0x200 and leaves 0x22; clearing the
        // wireless box then leaves 0x02.
        picture.struHideAlarm.dwHandleType = 0x222;  // audio, wireless light, FTP
    });
    ASSERT_NE(nullptr, OpenPage());
    QCheckBox* audio = Get<QCheckBox>("m_pcheckBox_Cover_Audio");
    QCheckBox* wireless = Get<QCheckBox>("m_pcheckBox_Cover_Wirelesslight");
    // Offered boxes fill the grid two to a row from row 1, without gaps for the hidden ones.
    EXPECT_EQ(std::make_pair(1, 0), Cell(audio));
    EXPECT_EQ(std::make_pair(1, 1), Cell(wireless));
    for (const char* hidden : {"m_pcheckBox_Cover_Upcenter", "m_pcheckBox_Cover_Email", "m_pcheckBox_Cover_Monitor"}) {
        EXPECT_TRUE(Get<QCheckBox>(hidden)->isHidden()) << hidden;
    }
    EXPECT_TRUE(wireless->isChecked());
    Apply();
    EXPECT_EQ(0x22u, TamperDevicePicture()->struHideAlarm.dwHandleType);
    wireless->setChecked(false);
    Apply();
    EXPECT_EQ(0x02u, TamperDevicePicture()->struHideAlarm.dwHandleType);
    EXPECT_TRUE(Errors().empty());
}

// ---- the capability ----

TEST_F(TamperPageTest, ADocumentWithoutTamperDetectionDisablesThePageAndStopsThePreview) {
    // A document does arrive here, but names only motion detection. That differs from no document
    // at all, where the page stays enabled with its defaults.
    simctl::SetAbilityAnswer(kDemoRecorderId, 14,
                             "<VideoPicAbility version=\"2.0\"><MotionDetection><alarmTime>8</alarmTime>"
                             "</MotionDetection></VideoPicAbility>");
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_FALSE(m_page->isEnabled());
    // The preview window still exists; it is just not playing.
    ASSERT_NE(nullptr, Preview());
    EXPECT_FALSE(Preview()->IsPlaying());
}

TEST_F(TamperPageTest, WithoutADocumentTheFormsBoxesAndEightSegmentsADayAreOffered) {
    // Set before opening, so the page gets an error in place of the capability document.
    simctl::SetAbilityError(kDemoRecorderId, 14, kTamperRefused);
    TamperStore([](NET_DVR_PICCFG_V40& picture) { picture.struHideAlarm.dwEnableHideAlarm = 1; });
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_TRUE(m_page->isEnabled());
    EXPECT_TRUE(Preview()->IsPlaying());
    const struct {
        const char* box;
        int row, column;
    } cells[] = {{"m_pcheckBox_Cover_Upcenter", 1, 0},
                 {"m_pcheckBox_Cover_Audio", 1, 1},
                 {"m_pcheckBox_Cover_Email", 2, 0},
                 {"m_pcheckBox_Cover_Monitor", 2, 1},
                 {"m_pcheckBox_Cover_Wirelesslight", 3, 0}};
    // All five boxes are shown, so the fifth stands alone in row 3.
    for (const auto& c : cells) {
        QCheckBox* box = Get<QCheckBox>(c.box);
        EXPECT_FALSE(box->isHidden()) << c.box;
        EXPECT_EQ(std::make_pair(c.row, c.column), Cell(box)) << c.box;
    }
    // Starts at -1 so that the test fails if the schedule editor never opens.
    int segments = -1;
    m_dialogAnswer = [&segments](QDialog& dialog) {
        if (auto* frame = dialog.findChild<YKConfig::ScheduleFrame*>()) {
            segments = frame->GetMaxItemNum();
        }
        return 0;
    };
    m_page->OnShowCoverTemp();
    // The handler refers to the local `segments`, so it is dropped before that variable goes away.
    m_dialogAnswer = nullptr;
    EXPECT_EQ(8, segments);
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- records that could not be read ----

TEST_F(TamperPageTest, AnUnreadPictureIsReportedOnceAndNeverWritten) {
    std::vector<uint8_t> before;
    // Taken from the simulated recorder directly; the failure set below affects the page's reads,
    // while the same call at the end still succeeds.
    ASSERT_TRUE(simctl::ReadDeviceConfig("recorder", kTamperPictureGet, kTamperChannel, &before));
    simctl::LeaveMarkerOnFailedRead(true);
    simctl::FailCommand(kDemoRecorderId, kTamperPictureGet, kTamperChannel, kTamperRefused, 1000);
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenPage());
    // Errors() hands over what has been reported so far, so the later empty check covers only what
    // came after opening.
    EXPECT_EQ(1u, Errors().size());
    EXPECT_FALSE(m_page->PictureRead());
    // Edits are made on purpose: even a changed page must not send a record it never read.
    Enable()->setChecked(true);
    QTest::mouseClick(Get<QToolButton>("m_pbtnWhole"), Qt::LeftButton);
    Apply();
    // Saving directly, without the button, has to refuse as well.
    EXPECT_FALSE(m_page->SavePageCover());
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(0u, eventpage::ConfigWrites(kTamperPictureSet));
    std::vector<uint8_t> after;
    ASSERT_TRUE(simctl::ReadDeviceConfig("recorder", kTamperPictureGet, kTamperChannel, &after));
    EXPECT_EQ(before, after);
}

// ---- the channel shown ----

TEST_F(TamperPageTest, AChannelWhoseReadFailsSendsNeitherItsNorThePreviousChannelsRecord) {
    ASSERT_NE(nullptr, OpenPage());
    // The first channel must have been read properly, or there would be no earlier record that
    // could wrongly be sent to the second one.
    ASSERT_TRUE(m_page->PictureRead());
    const int other = kTamperChannel + 1;
    std::vector<uint8_t> before;
    ASSERT_TRUE(simctl::ReadDeviceConfig("recorder", kTamperPictureGet, other, &before));
    simctl::FailCommand(kDemoRecorderId, kTamperPictureGet, other, kTamperRefused, 1000);
    // Drops whatever opening reported, so the single error below belongs to the channel change.
    TakeEvents();
    simctl::ClearCallLog();
    m_page->SetChannelNo(other);
    EXPECT_EQ(1u, Errors().size());
    EXPECT_FALSE(m_page->PictureRead()) << "what the earlier channel read no longer counts";
    Enable()->setChecked(true);
    Apply();
    // Tries the second way to save too, since Return acts like the Apply button.
    QTest::keyClick(m_page, Qt::Key_Return);
    EXPECT_EQ(0u, eventpage::ConfigWrites(kTamperPictureSet));
    std::vector<uint8_t> after;
    ASSERT_TRUE(simctl::ReadDeviceConfig("recorder", kTamperPictureGet, other, &after));
    EXPECT_EQ(before, after);
}

TEST_F(TamperPageTest, ReturnPressesApply) {
    ASSERT_NE(nullptr, OpenPage());
    simctl::ClearCallLog();
    // Flips whatever was stored, so the record sent differs from the one held. The stored word is
    // a level rather than a flag, hence the comparison with zero below.
    Enable()->setChecked(!Enable()->isChecked());
    const bool on = Enable()->isChecked();
    QTest::keyClick(m_page, Qt::Key_Return);
    EXPECT_EQ(1u, eventpage::ConfigWrites(kTamperPictureSet));
    EXPECT_EQ(on, TamperDevicePicture()->struHideAlarm.dwEnableHideAlarm != 0);
}

}  // namespace
}  // namespace ykremwindow
