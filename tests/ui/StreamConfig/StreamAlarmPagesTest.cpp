// The camera settings view's motion, tampering and video loss pages on the
// simulated recorder's camera "Lobby": read from the channel's picture
// block and holiday handles, drawn on the live preview, armed through the
// schedule editor (answered through the dialog hook) and saved.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "PTZ/CPTZControlWnd.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Slider/CSlider.h"
#include "Public/Table/CTableView.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfig/StreamAlarmPage.h"
#include "StreamConfigViewFixture.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimDeviceControl.h"

namespace stream_alarm_pages_test {

using Rules = StreamAlarmPageRules;

// Configuration commands are named here by their read number. The picture block is written under
// the next one, 1003, which is why tests look for both in the call log, and why failing 1002
// refuses a read and not a write.
constexpr uint32_t kPicture = 1002;
constexpr uint32_t kHolidays = 1240;
constexpr uint32_t kIpAlarmOutputs = 1052;
constexpr uint32_t kVideoOut = 1028;
// The error code handed to the simulator when a command must fail. The tests check what the page
// does after a refusal and don't look at the number.
constexpr uint32_t kAlarmRefused = 23;
// Where the detector parts lie in the picture block.
constexpr size_t kLossAt = 112;
// Offsets within the motion part, as the tests use them: the cell grid of 64 rows by 96 bytes
// fills 0 to 6143, then sensitivity at 6144, the on/off byte at 6145, the handling word at 6148,
// the output flags at 6152 and the week at 6248.
constexpr size_t kMotionAt = 768;
// The tamper part starts with its enable word, which also carries the sensitivity. Its handling
// word is at 12 and its output flags at 16.
constexpr size_t kTamperAt = 7304;

// Adds block access, page opening and schedule editor answers to the shared view fixture. Tests
// prepare the simulated device through blocks first, then open the view, so that the page reads
// the prepared values.
class StreamAlarmPagesTest : public kelotest::StreamConfigViewFixture {
protected:
    // Camera settings live on channel 1, the default. Device-wide blocks such as holidays, video
    // output and alarm outputs have to be asked for with channel 0.
    static std::vector<uint8_t> Block(uint32_t command, int32_t channel = 1) {
        return kelotest::DeviceBlock(command, "dvr", channel);
    }
    // A failed write is a fatal failure, but the assertion returns only from this helper; the
    // calling test runs on.
    static void Put(uint32_t command, int32_t channel, const std::vector<uint8_t>& block) {
        ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", command, channel, block)) << command;
    }
    // The device's holidays: the first one enabled or none.
    static void SetHolidayEnabled(bool enabled) {
        // The block is read for its size alone, since every byte is zeroed next. All holidays
        // therefore start disabled, and byte 4 then switches the first one.
        std::vector<uint8_t> block = Block(kHolidays, 0);
        std::fill(block.begin(), block.end(), uint8_t(0));
        block[4] = enabled ? 1 : 0;
        Put(kHolidays, 0, block);
    }
    // Returns null if the view did not open, so callers assert on the result. A missing button is
    // recorded as a failure, yet the view is still returned.
    CStreamConfig* OpenPage(const char* button) {
        CStreamConfig* view = OpenOn(m_live);
        if (view == nullptr) {
            return nullptr;
        }
        QAbstractButton* page = view->findChild<QAbstractButton*>(QLatin1String(button));
        EXPECT_NE(nullptr, page);
        if (page != nullptr) {
            page->click();
        }
        QCoreApplication::processEvents();
        // Toasts raised while opening are thrown away, so a later Toasts() holds just what the
        // test itself caused. A test that wants the toast of the opening read can't use this
        // helper.
        m_toasts->Take();
        return view;
    }
    // Waits on the simulated clock for two things: the preview running and the PTZ panel holding a
    // stream. Events are processed on each check because both depend on the Qt event loop getting
    // a turn.
    static bool AwaitPreview(CStreamConfig* view) {
        return kelotest::AdvanceClockUntil([view] {
            QCoreApplication::processEvents();
            return view->Parts().preview->IsPreviewing() && !view->Parts().ptzPanel->GetStream().Empty();
        });
    }
    std::vector<QString> Toasts() {
        QCoreApplication::processEvents();
        return m_toasts->Take();
    }
    // Turns the flags into the indexes of the set cells, so a failed comparison prints cell
    // numbers instead of a long row of booleans.
    static std::set<int> SetCells(const QVector<bool>& cells) {
        std::set<int> set;
        for (int i = 0; i < cells.size(); ++i) {
            if (cells[i]) {
                set.insert(i);
            }
        }
        return set;
    }
    // The editor's answer: the holiday row it offered is noted, the
    // holiday day becomes 10:00-12:00 when it has one, and it is accepted.
    void AcceptEditorWithHoliday(int type) {
        // The hook stays installed after this method returns, hence the capture of type by value.
        // It must be set before the schedule combo is opened. Dialogs other than the schedule
        // editor get 0, the value of QDialog::Rejected.
        m_onDialog = [this, type](QDialog& dialog) {
            auto* editor = qobject_cast<ScheduleWidget*>(&dialog);
            if (editor == nullptr) {
                return 0;
            }
            ScheduleWeek week = editor->GetRecordParameters();
            // Key 7 is the holiday, after the weekdays 0 to 6. The answer is noted even when it is
            // false, so an empty list means that no editor was opened at all.
            m_holidayRows.push_back(week.contains(7));
            if (week.contains(7)) {
                week[7] = {
                    ScheduleData{QTime(10, 0), QTime(12, 0), static_cast<ScheduleTimeItem::ScheduleItemType>(type)}};
                editor->SetRecordParameters(week);
            }
            return int(QDialog::Accepted);
        };
    }

    // One entry for each schedule editor opened, in order. A test that opens several pages clears
    // it between them.
    std::vector<bool> m_holidayRows;
};

TEST_F(StreamAlarmPagesTest, TickingMotionOnACameraWhoseMotionIsOffArmsItAllDayUnderTheFirstTemplate) {
    std::vector<uint8_t> picture = Block(kPicture);
    // Motion is switched off in the block itself, so the page opens unticked and the first tick is
    // a real change from off to on.
    picture[kMotionAt + 6145] = 0;
    // A week no template has: 09:00-17:00 on Mondays only.
    std::fill(picture.begin() + kMotionAt + 6248, picture.begin() + kMotionAt + 6472, uint8_t(0));
    // A period is four bytes: start hour, start minute, stop hour, stop minute. The week is 7 days
    // of 8 periods, 224 bytes, which is the range cleared above. Offsets 6248 and 6250 are thus
    // the start and stop hours of Monday's first period.
    picture[kMotionAt + 6248] = 9;
    picture[kMotionAt + 6250] = 17;
    Put(kPicture, 1, picture);
    CStreamConfig* view = OpenPage("btnMotion");
    ASSERT_NE(nullptr, view);
    auto& ui = Form(view);
    ASSERT_FALSE(ui.m_pcheckBox_Motion->isChecked());
    EXPECT_EQ(QStringLiteral("Custom"), ui.m_pcomboBox_MotionSchedule->itemText(0));
    EXPECT_FALSE(ui.m_pcheckBox_Motion_Audio->isEnabled()) << "off: nothing to set";

    ui.m_pcheckBox_Motion->setChecked(true);
    // This editor is never shown. It supplies the name of the first template, so the test does not
    // depend on the wording.
    const ScheduleWidget names(0x22, false, nullptr, false);
    ASSERT_EQ(1, ui.m_pcomboBox_MotionSchedule->count());
    EXPECT_EQ(names.GetTempTextByIndex(0), ui.m_pcomboBox_MotionSchedule->itemText(0));
    EXPECT_EQ(names.GetTempTextByIndex(0), ui.m_pcomboBox_MotionSchedule->toolTip());
    // A reference into the page's live working record, not a copy: changes made later through the
    // check box show up here as well.
    const NET_DVR_MOTION_V30& motion = view->Parts().AlarmPage(Rules::Motion)->MotionRecord().working;
    for (int day = 0; day < 7; ++day) {
        const NET_DVR_SCHEDTIME& first = motion.struAlarmTime[day][0];
        EXPECT_EQ((std::vector<int>{0, 0, 24, 0}),
                  (std::vector<int>{first.byStartHour, first.byStartMin, first.byStopHour, first.byStopMin}))
            << day;
        // A stop hour of zero marks the second period as empty, so the day is covered by one
        // period from 0:00 to 24:00.
        EXPECT_EQ(0, motion.struAlarmTime[day][1].byStopHour) << day;
    }
    EXPECT_TRUE(ui.m_pcheckBox_Motion_Audio->isEnabled());
    EXPECT_TRUE(ui.m_ptableWidget_Motion_Record->isEnabled());

    // On as read: ticking again keeps the week.
    NET_DVR_MOTION_V30 kept = motion;
    // Copied again byte by byte because the check below uses memcmp. Plain struct copying need not
    // carry padding bytes over, and a difference there would fail the comparison.
    std::memcpy(&kept, &motion, sizeof(kept));
    ui.m_pcheckBox_Motion->setChecked(false);
    ui.m_pcheckBox_Motion->setChecked(true);
    EXPECT_EQ(0, std::memcmp(&kept, &motion, sizeof(kept)));
}

TEST_F(StreamAlarmPagesTest, CellsDrawnOnTheRunningPreviewAreSavedToThePictureBlockAndLogged) {
    CStreamConfig* view = OpenPage("btnMotion");
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(AwaitPreview(view));
    auto& ui = Form(view);
    ASSERT_TRUE(ui.m_pcheckBox_Motion->isChecked()) << "the simulator's camera detects motion";
    EXPECT_EQ(3, ui.m_pSlider_Sensitivity->value());
    EXPECT_EQ(QStringLiteral("Sensitivity(3) "), ui.m_plabel_Sensitivity->text());
    CStreamPreviewWnd* preview = view->Parts().preview;
    QVector<bool> cells;
    preview->GetMotionCellInfo(cells);
    // The preview numbers its cells row by row, 22 to a row. Rows 4 to 9 and columns 6 to 13 give
    // 48 cells, from 4 * 22 + 6 = 94 to 9 * 22 + 13 = 211.
    std::set<int> expected;
    for (int row = 4; row < 10; ++row) {
        for (int column = 6; column < 14; ++column) {
            expected.insert(row * 22 + column);
        }
    }
    EXPECT_EQ(expected, SetCells(cells)) << "the cells read";

    // A click toggles the top-left cell; a drag clears row 4's block.
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    // A cell is 16 pixels square here and the added 8 aims at its middle. The drag runs from (104,
    // 72) to (216, 72), that is from column 6 to column 13 within row 4.
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, QPoint(6 * 16 + 8, 4 * 16 + 8));
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, QPoint(13 * 16 + 8, 4 * 16 + 8));
    // Counted just before saving, so that the log can be shown to grow by exactly one row.
    const size_t rows = OperationRows().size();
    // The block keeps the sensitivity in one unsigned byte, so -1 has to come back as 255.
    ui.m_pSlider_Sensitivity->setValue(-1);
    ui.m_pbtnMotionSave->click();

    const std::vector<uint8_t> picture = Block(kPicture);
    EXPECT_EQ(1, picture[kMotionAt]) << "row 0, column 0";
    for (int column = 6; column < 14; ++column) {
        // The block's rows are 96 bytes apart while the preview's are 22 cells apart. Row 4,
        // column 6 is cell 94 on the preview but byte 4 * 96 + 6 = 390 of the grid. Row 5 still
        // being set shows that the drag cleared a single row.
        EXPECT_EQ(0, picture[kMotionAt + 4 * 96 + column]) << column;
        EXPECT_EQ(1, picture[kMotionAt + 5 * 96 + column]) << column;
    }
    EXPECT_EQ(255, picture[kMotionAt + 6144]) << "the slider's -1";
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Save successful.")}), Toasts());
    const std::vector<kelotest::OperationRow> log = OperationRows();
    ASSERT_EQ(rows + 1, log.size());
    EXPECT_EQ(605, log.back().type);
    EXPECT_EQ("Motion Detection configuration", log.back().content);
}

TEST_F(StreamAlarmPagesTest, WithThePreviewStoppedTheToolsDoNothingAndSaveKeepsTheCellsRead) {
    CStreamConfig* view = OpenPage("btnMotion");
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(AwaitPreview(view));
    const std::vector<uint8_t> before = Block(kPicture);
    view->Parts().preview->StopPreview();
    // The rest of the test is only meaningful once the preview has really stopped, so it waits for
    // that state instead of relying on the call above.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([view] {
        QCoreApplication::processEvents();
        return !view->Parts().preview->IsPreviewing();
    }));
    // The baseline is taken after the stop, so any later difference comes from the two tool
    // buttons and not from stopping.
    QVector<bool> cells;
    view->Parts().preview->GetMotionCellInfo(cells);
    Form(view).m_pbtnWhole->click();
    QVector<bool> after;
    view->Parts().preview->GetMotionCellInfo(after);
    EXPECT_EQ(cells, after) << "Whole Area";
    Form(view).m_pbtnDeleteAll->click();
    view->Parts().preview->GetMotionCellInfo(after);
    EXPECT_EQ(cells, after) << "Delete All";

    Form(view).m_pbtnMotionSave->click();
    const std::vector<uint8_t> saved = Block(kPicture);
    // Compares the 6144 bytes of the cell grid and nothing after them.
    EXPECT_TRUE(std::equal(before.begin() + kMotionAt, before.begin() + kMotionAt + 6144, saved.begin() + kMotionAt));
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Save successful.")}), Toasts());
}

TEST_F(StreamAlarmPagesTest, ARefusedPictureReadAtSaveShowsOneToastAndWritesNothing) {
    CStreamConfig* view = OpenPage("btnMotion");
    ASSERT_NE(nullptr, view);
    simctl::ClearCallLog();
    // Set after the page was read successfully. What is refused is the read that a save makes
    // before it merges its part into the block; without that read there is no block to write back.
    simctl::FailCommand("dvr", kPicture, 1, kAlarmRefused);
    const size_t rows = OperationRows().size();
    Form(view).m_pbtnMotionSave->click();
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Motion Detection configuration Save failed!")}), Toasts());
    // Counts every configuration write, so this also rules out the holiday handle being written on
    // its own.
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig")) << LogText();
    EXPECT_EQ(rows, OperationRows().size());
}

TEST_F(StreamAlarmPagesTest, AFailedReadIsShownOnceAndNeitherTheRecordNorItsHolidayIsWritten) {
    const std::vector<uint8_t> before = Block(kPicture);
    // OpenPage would discard the very toast this test checks, so the view is opened first, the
    // read made to fail next, and the page button clicked last.
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    m_toasts->Take();
    simctl::FailCommand("dvr", kPicture, 1, kAlarmRefused);
    Form(view).btnMotion->click();
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Get parameters failed.\nMotion Detection configuration")}),
              Toasts());
    EXPECT_FALSE(Form(view).m_pcheckBox_Motion->isChecked());
    simctl::ClearCallLog();
    // Ticking the box and saving is the tempting next step for a user. The page holds no record
    // from the camera, so writing now would replace real settings with blanks.
    Form(view).m_pcheckBox_Motion->setChecked(true);
    Form(view).m_pbtnMotionSave->click();
    m_questions.clear();
    // Leaves the page and returns to it. Neither the unsaved question nor a second failure toast
    // may appear.
    Form(view).btnPicture->click();
    Form(view).btnMotion->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig")) << LogText();
    EXPECT_TRUE(m_questions.empty()) << "nothing read, nothing to lose";
    EXPECT_TRUE(Toasts().empty()) << "shown once";
    EXPECT_EQ(before, Block(kPicture));
}

TEST_F(StreamAlarmPagesTest, ARefusedHolidayWriteFailsTheSaveButTheWrittenRecordIsLoggedAndAskedAgain) {
    // Enabled before the page opens, as the editor offers a holiday row only for a device with an
    // enabled holiday.
    SetHolidayEnabled(true);
    CStreamConfig* view = OpenPage("btnMotion");
    ASSERT_NE(nullptr, view);
    AcceptEditorWithHoliday(4);
    // Opening the combo brings up the schedule editor, which the hook answers at once with an
    // edited holiday.
    Form(view).m_pcomboBox_MotionSchedule->showPopup();
    ASSERT_EQ((std::vector<bool>{true}), m_holidayRows);
    simctl::ClearCallLog();
    // 1243 writes the motion holiday handle, whose read is 1242. The picture block goes out first
    // and succeeds, so the save fails halfway.
    simctl::FailCommand("dvr", 1243, 1, kAlarmRefused);
    const size_t rows = OperationRows().size();
    Form(view).m_pbtnMotionSave->click();

    // The failure says what the camera holds now.
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Motion Detection configuration Save failed!\n"
                                                   "Saved:\nMotion Detection configuration")}),
              Toasts());
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_SetDVRConfig")) << "1003, then the refused 1243\n" << LogText();
    const std::vector<kelotest::OperationRow> log = OperationRows();
    ASSERT_EQ(rows + 1, log.size()) << "the record reached the camera";
    EXPECT_EQ(605, log.back().type);
    m_questions.clear();
    // Leaving the page must still ask, because the edited holiday has not reached the camera even
    // though the record has.
    Form(view).btnPicture->click();
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Motion settings modified, do you want to save now?")}),
              m_questions);
}

TEST_F(StreamAlarmPagesTest, TamperWholeAreaCoversAnNtscPicturesOwnHeight) {
    std::vector<uint8_t> video = Block(kVideoOut, 0);
    // This byte switches the video output block to NTSC. It is written before the view opens so
    // the page works with that height.
    video[14] = 1;
    Put(kVideoOut, 0, video);
    CStreamConfig* view = OpenPage("btnCover");
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(AwaitPreview(view));
    Form(view).m_pcheckBox_Cover->setChecked(true);
    Form(view).m_pbtnWhole->click();
    Form(view).m_pbtnCoverSave->click();
    NET_DVR_HIDEALARM_V30 tamper;
    const std::vector<uint8_t> picture = Block(kPicture);
    std::memcpy(&tamper, picture.data() + kTamperAt, sizeof(tamper));
    EXPECT_EQ(1u, tamper.dwEnableHideAlarm);
    // The area is saved in picture coordinates. NTSC has 480 lines; an area sized for PAL would
    // come out as 576 and fail here.
    EXPECT_EQ((std::vector<int>{0, 0, 704, 480}),
              (std::vector<int>{tamper.wHideAlarmAreaTopLeftX, tamper.wHideAlarmAreaTopLeftY,
                                tamper.wHideAlarmAreaWidth, tamper.wHideAlarmAreaHeight}));
}

TEST_F(StreamAlarmPagesTest, AnUncheckedTamperIsSavedOffAndShowsSensitivityOneNextTime) {
    std::vector<uint8_t> picture = Block(kPicture);
    // The low byte of the enable word is both switch and sensitivity: 3 means on at level 3, and 0
    // means off.
    picture[kTamperAt] = 3;
    Put(kPicture, 1, picture);
    CStreamConfig* view = OpenPage("btnCover");
    ASSERT_NE(nullptr, view);
    auto& ui = Form(view);
    ASSERT_TRUE(ui.m_pcheckBox_Cover->isChecked());
    EXPECT_EQ(3, ui.m_pSlider_Sensitivity->value());
    ui.m_pcheckBox_Cover->setChecked(false);
    ui.m_pbtnCoverSave->click();
    EXPECT_EQ(0, Block(kPicture)[kTamperAt]);
    // Going to another page and back shows the stored state again. Saving 0 has lost the old level
    // 3, so the slider falls to its lowest enabled level, 1.
    ui.btnPicture->click();
    ui.btnCover->click();
    EXPECT_EQ(1, ui.m_pSlider_Sensitivity->value());
}

TEST_F(StreamAlarmPagesTest, AVideoLossSaveRewritesOnlyItsPartOfThePictureBlock) {
    CStreamConfig* view = OpenPage("btnVideoLoss");
    ASSERT_NE(nullptr, view);
    auto& ui = Form(view);
    ASSERT_TRUE(ui.m_pcheckBox_VideoLoss->isChecked());
    ASSERT_TRUE(ui.m_pcheckBox_VideoLoss_Audio->isChecked());
    // Taken after the page has opened and before anything is changed, so the differences found
    // later belong to the save alone.
    const std::vector<uint8_t> before = Block(kPicture);
    simctl::ClearCallLog();
    ui.m_pcheckBox_VideoLoss_Audio->setChecked(false);
    ui.m_pcheckBox_VideoLoss_Email->setChecked(true);
    ui.m_pbtnVideoLossSave->click();

    const std::set<size_t> changed = kelotest::Differences(before, Block(kPicture));
    EXPECT_EQ((std::set<size_t>{kLossAt + 4}), changed) << "the handling word alone";
    // With audio cleared and e-mail ticked, the e-mail bit is all that remains in this byte.
    EXPECT_EQ(0x10, Block(kPicture)[kLossAt + 4]);
    // The picture block read whole, written whole, then the holiday handle.
    const std::vector<std::string> calls = Functions();
    ASSERT_GE(calls.size(), 2u) << LogText();
    EXPECT_EQ("NET_DVR_GetDVRConfig", calls[0]);
    EXPECT_EQ("NET_DVR_SetDVRConfig", calls[1]);
    // A save makes a single configuration read. The holiday handle is written from what the page
    // already holds and is not read again.
    EXPECT_EQ((std::vector<std::string>{"command=1002"}), ConfigReads());
    EXPECT_NE(std::string::npos, LogText().find("command=1003")) << LogText();
    EXPECT_NE(std::string::npos, LogText().find("command=1245")) << LogText();
}

TEST_F(StreamAlarmPagesTest, TheHolidayHandleIsWrittenAsReadWithoutAHolidayRowAndWithTheEditedDayWithOne) {
    // One row per page. The holiday handle is written under the number after its read, and type is
    // the kind of schedule item the editor's new period must carry for that page.
    struct Page {
        const char* button;
        Rules::Kind kind;
        uint32_t read;
        int type;
    };
    const Page pages[] = {{"btnMotion", Rules::Motion, 1242, 4},
                          {"btnCover", Rules::Tamper, 1246, 5},
                          {"btnVideoLoss", Rules::VideoLoss, 1244, 6}};
    for (bool enabled : {false, true}) {
        for (const Page& p : pages) {
            const std::string name = std::string(p.button) + (enabled ? " with a holiday" : " without");
            SetHolidayEnabled(enabled);
            // Something besides the periods, which no page has a control for.
            std::vector<uint8_t> holiday = Block(p.read);
            // A marker byte outside the first day's periods. It is lost if a page builds the
            // handle from scratch instead of changing the one it read.
            holiday[100] = 0x5A;
            Put(p.read, 1, holiday);
            CStreamConfig* view = OpenPage(p.button);
            ASSERT_NE(nullptr, view) << name;
            m_holidayRows.clear();
            AcceptEditorWithHoliday(p.type);
            auto* schedule = qobject_cast<QComboBox*>(
                view->findChild<QComboBox*>(p.kind == Rules::Motion   ? "m_pcomboBox_MotionSchedule"
                                            : p.kind == Rules::Tamper ? "m_pcomboBox_CoverSchedule"
                                                                      : "m_pcomboBox_VideoLossSchedule"));
            ASSERT_NE(nullptr, schedule) << name;
            schedule->showPopup();
            EXPECT_EQ((std::vector<bool>{enabled}), m_holidayRows) << name;
            view->Parts().AlarmPage(p.kind)->OnBtnSave();
            EXPECT_EQ((std::vector<QString>{QStringLiteral("Save successful.")}), Toasts()) << name;

            const std::vector<uint8_t> written = Block(p.read);
            if (enabled) {
                // Offset 4 is where the first holiday's periods begin: 10:00 to 12:00 takes four
                // bytes, and the zeros after it show that the second period is empty.
                EXPECT_EQ((std::vector<uint8_t>{10, 0, 12, 0, 0, 0, 0, 0}),
                          std::vector<uint8_t>(written.begin() + 4, written.begin() + 12))
                    << name;
                EXPECT_EQ(0x5A, written[100]) << name;
            } else {
                // Everything after the first four bytes must match, the marker included.
                EXPECT_TRUE(std::equal(holiday.begin() + 4, holiday.end(), written.begin() + 4))
                    << name << ": the handle as read";
            }
            // Each pass ends by closing its view, with the simulated clock running during the
            // call, and clearing the view storage. The next pass then starts from a newly opened
            // page.
            kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
            Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
        }
    }
}

TEST_F(StreamAlarmPagesTest, SparseIpAlarmOutputsKeepTheirFlagOnEveryPage) {
    // IP output entries 0 and 2; entry 1 is not there.
    std::vector<uint8_t> table = Block(kIpAlarmOutputs, 0);
    std::fill(table.begin(), table.end(), uint8_t(0));
    // Entries are 20 bytes long and follow a 4-byte header, so entry 0 starts at 4 and entry 2 at
    // 44. The bytes between them stay zero, which leaves entry 1 absent.
    table[4 + 0 * 20] = 1;
    table[4 + 0 * 20 + 1] = 1;
    table[4 + 2 * 20] = 2;
    table[4 + 2 * 20 + 1] = 1;
    Put(kIpAlarmOutputs, 0, table);
    struct Page {
        const char* button;
        Rules::Kind kind;
        size_t flagsAt;  // the output flags in the picture block
    };
    const Page pages[] = {{"btnMotion", Rules::Motion, kMotionAt + 6152},
                          {"btnCover", Rules::Tamper, kTamperAt + 16},
                          {"btnVideoLoss", Rules::VideoLoss, kLossAt + 8}};
    for (const Page& p : pages) {
        // The second IP output was set on the device.
        std::vector<uint8_t> picture = Block(kPicture);
        // IP outputs use the flags from 32 up, by entry number and not by position in the list.
        // Entry 2 is therefore flag 34, although it is the second output shown.
        picture[p.flagsAt + 34] = 1;
        Put(kPicture, 1, picture);
        CStreamConfig* view = OpenPage(p.button);
        ASSERT_NE(nullptr, view) << p.button;
        auto* outputs = view->findChild<CTableView*>(p.kind == Rules::Motion   ? "m_ptableWidget_Motion_Alarmout"
                                                     : p.kind == Rules::Tamper ? "m_ptableWidget_Cover_Alarmout"
                                                                               : "m_ptableWidget_VideoLoss_Alarmout");
        ASSERT_NE(nullptr, outputs) << p.button;
        std::vector<int> flags;
        std::vector<bool> checked;
        for (int row = 0; row < outputs->GetRowCount(); ++row) {
            // Each row carries its own flag index. With a gap in the entries, row 1 holds 34, so
            // counting from the row number would wrongly give 33.
            flags.push_back(outputs->GetUserDefineData(row, 0, Rules::kFlagRole).toInt());
            checked.push_back(outputs->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked);
        }
        EXPECT_EQ((std::vector<int>{32, 34}), flags) << p.button;
        EXPECT_EQ((std::vector<bool>{false, true}), checked) << p.button << ": shown at its own flag";

        // Ticks the first row, flag 32, so the save must set a new flag and keep the one already
        // on the device.
        outputs->SetCheckState(0, 0, true);
        view->Parts().AlarmPage(p.kind)->OnBtnSave();
        const std::vector<uint8_t> saved = Block(kPicture);
        EXPECT_EQ((std::vector<uint8_t>{1, 0, 1}),
                  std::vector<uint8_t>(saved.begin() + p.flagsAt + 32, saved.begin() + p.flagsAt + 35))
            << p.button << ": flags 32 and 34, never 33";
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

TEST_F(StreamAlarmPagesTest, AMatrixEncoderOffersNeitherAudioEmailFtpMonitorNorOutputs) {
    Kelo7310::CHandle<Kelo7310::CDevice> matrix = AddByIP("matrix", "192.0.2.31");
    ASSERT_TRUE(matrix->Login());
    ASSERT_EQ(101, matrix->GetDeviceData().DVRType) << "a matrix encoder";
    Kelo7310::CHandle<Kelo7310::CStream> camera = m_hallGroup->CreateStream(Channels(matrix)[0], 2);
    CStreamConfig* view = OpenOn(camera);
    ASSERT_NE(nullptr, view);
    // Makes sure the view is on the matrix camera; on the usual one the boxes checked below would
    // not tell anything about the device type.
    ASSERT_EQ(camera, view->GetCurrentStream());
    // The page is read whatever buttons the device's type leaves.
    view->GetStreamShowPageConfig(5);
    view->SetCurrentPage(5);
    auto& ui = Form(view);
    // Unticking and ticking again makes the page work out the enabled state of its controls for
    // motion switched on, whatever was read.
    ui.m_pcheckBox_Motion->setChecked(false);
    ui.m_pcheckBox_Motion->setChecked(true);
    for (QWidget* box :
         {static_cast<QWidget*>(ui.m_pcheckBox_Motion_Audio), static_cast<QWidget*>(ui.m_pcheckBox_Motion_Email),
          static_cast<QWidget*>(ui.m_pPicToFtpMotionCheck), static_cast<QWidget*>(ui.m_pcheckBox_Motion_Monitor),
          static_cast<QWidget*>(ui.m_pcheckBox_Motion_Alarmout)}) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    }
    // These two stay usable, which shows that the boxes above are disabled for the device type and
    // not because the whole page is off.
    EXPECT_TRUE(ui.m_pcheckBox_Motion_Upcenter->isEnabled());
    EXPECT_TRUE(ui.m_pcomboBox_MotionSchedule->isEnabled());
}

TEST_F(StreamAlarmPagesTest, AStorageServerHidesTheMonitorWarningAndOnlyVideoLossKeepsItsBit) {
    std::vector<uint8_t> device = Block(1100, 0);
    ASSERT_GT(device.size(), 139u);
    // The device type is stored low byte first: 2301 is 0x08FD, so byte 138 gets 0xFD and byte 139
    // gets 0x08.
    device[138] = 2301 & 0xFF;
    device[139] = 2301 >> 8;
    Put(1100, 0, device);
    struct Page {
        int number;
        Rules::Kind kind;
        const char* monitor;
        size_t handlingAt;
        uint8_t written;
    };
    // The last column is the monitor bit expected after a save: motion and tampering clear it,
    // while video loss writes it back as read.
    const Page pages[] = {{5, Rules::Motion, "m_pcheckBox_Motion_Monitor", kMotionAt + 6148, 0},
                          {6, Rules::Tamper, "m_pcheckBox_Cover_Monitor", kTamperAt + 12, 0},
                          {7, Rules::VideoLoss, "m_pcheckBox_VideoLoss_Monitor", kLossAt + 4, 1}};
    for (const Page& p : pages) {
        std::vector<uint8_t> picture = Block(kPicture);
        // Only the monitor bit is added, so the other handling bits stay as the camera had them.
        picture[p.handlingAt] |= 0x1;
        Put(kPicture, 1, picture);
        CStreamConfig* view = OpenOn(m_live);
        ASSERT_NE(nullptr, view) << p.monitor;
        // The page is read whatever buttons the device's type leaves.
        view->GetStreamShowPageConfig(p.number);
        view->SetCurrentPage(p.number);
        auto* monitor = view->findChild<QCheckBox*>(QLatin1String(p.monitor));
        ASSERT_NE(nullptr, monitor) << p.monitor;
        // isHidden tells whether the box itself was hidden. Testing for not visible would also
        // pass if merely a parent widget was not on screen.
        EXPECT_TRUE(monitor->isHidden()) << p.monitor;
        EXPECT_TRUE(monitor->isChecked()) << p.monitor << ": it still shows the bit read";
        view->Parts().AlarmPage(p.kind)->OnBtnSave();
        EXPECT_EQ(p.written, Block(kPicture)[p.handlingAt] & 0x1) << p.monitor;
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

}  // namespace stream_alarm_pages_test
