// The camera settings view's Schedule page on the demo recorder's camera
// "Lobby", its editors and dialogs answered through the modal seam.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "../ServerManage/NVRConfigFixture.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "StreamConfig/StreamCfgCopy.h"
#include "StreamConfig/StreamSchedulePage.h"
#include "StreamConfigViewFixture.h"
#include "module/DeviceFixture.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimDeviceControl.h"
#include "ui_StreamCfgCopyDlg.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

// Each record has a command to read it and another to write it. The tests look at the device's
// bytes through the reading number and count writes through the writing number, so SetCalls on
// 1005 shows whether Save sent the record at all.
constexpr uint32_t kGetRecord = 1004;
constexpr uint32_t kSetRecord = 1005;
constexpr uint32_t kGetHoliday = 1252;
constexpr uint32_t kSetHoliday = 1253;
constexpr uint32_t kSetSnapshotCfg = 1281;
constexpr uint32_t kSetCapture = 1283;
constexpr uint32_t kSetCabac = 6119;
// This table is read and written back under the same number, with channel -1 because it belongs to
// the whole recorder and not to one camera.
constexpr uint32_t kHolidayTable = 1240;
constexpr uint32_t kScheduleRefused = 23;
constexpr int kScheduleLog = 601;

// The type is a plain int so that tests can pass either an editor number such as 1 or an
// enumerator. The cast checks nothing, so the caller must pass a number the editor knows.
ScheduleData SchedulePageSegment(QTime start, QTime stop, int type) {
    ScheduleData segment;
    segment.timeStart = start;
    segment.timeStop = stop;
    segment.type = static_cast<ScheduleTimeItem::ScheduleItemType>(type);
    return segment;
}

// A week of days 0-6 with one segment on Monday.
ScheduleWeek SchedulePageMonday(QTime start, QTime stop, int type) {
    // Days 0 to 6 are all present, empty where nothing is recorded, and day 7 is left out. A week
    // from here therefore never brings a holiday row into the editor.
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day) {
        week.insert(day, {});
    }
    week[0] = {SchedulePageSegment(start, stop, type)};
    return week;
}

// Tests arrange the simulated recorder "dvr" first, then open the view, act on its widgets and
// compare the device's bytes. A device change made after opening needs the view turned to another
// camera and back before the page works with it.
class StreamSchedulePageTest : public kelotest::StreamConfigViewFixture {
protected:
    // The view on "Lobby" turned to the Schedule page.
    CStreamConfig* OpenSchedule(const CHandle<CStream>& camera = CHandle<CStream>()) {
        // An empty handle stands for the "Lobby" camera. A view that did not open comes back as
        // null, so each caller asserts on the result before it touches the form.
        CStreamConfig* view = OpenOn(camera.Empty() ? m_live : camera);
        if (view == nullptr) {
            return nullptr;
        }
        Form(view).btnShedule->click();
        EXPECT_EQ(3, view->Session().currentPage);
        return view;
    }
    // This reaches the page's working records, which hold edits that have not been saved. Block,
    // in contrast, shows what the device holds.
    static StreamSchedulePage* Page(CStreamConfig* view) { return view->findChild<StreamSchedulePage*>(); }
    // Channels count from 1 here, and offsets into the returned bytes include the four bytes of
    // the leading size word.
    static std::vector<uint8_t> Block(uint32_t command, int channel = 1) {
        return kelotest::DeviceBlock(command, "dvr", channel);
    }
    static void Put(uint32_t command, int channel, size_t at, std::vector<uint8_t> bytes) {
        // The current block is read first and only the given bytes are laid over it, so the other
        // fields keep the demo values. The bytes must fit behind the offset, because the copy does
        // not check the block's end.
        std::vector<uint8_t> block = Block(command, channel);
        std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(at));
        ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", command, channel, block));
    }
    static void EnableOneHoliday() {
        std::vector<uint8_t> table = kelotest::DeviceBlock(kHolidayTable, "dvr", -1);
        ASSERT_GT(table.size(), 4u);
        // Byte 4 is the first one after the table's leading four bytes. Setting it is enough for
        // the page to treat the recorder as one with an enabled holiday.
        table[4] = 1;
        ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", kHolidayTable, -1, table));
    }
    // The demo recorder as another device type, logged in again.
    void LoadRecorderOfType(int type) {
        std::string text = kelotest::DeviceScenario();
        const std::string from = "\"deviceType\": 2201";
        // The search stops at the first device of this type in the scenario text, so a later
        // device with the same type keeps it. The assertion catches a scenario in which the text
        // no longer occurs.
        const size_t at = text.find(from);
        ASSERT_NE(std::string::npos, at);
        text.replace(at, from.size(), "\"deviceType\": " + std::to_string(type));
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(text, &error)) << error;
        // The login made under the earlier scenario is ended first, so that the view opens on a
        // session with the changed device type.
        m_dvr->Logout();
        ASSERT_TRUE(m_dvr->Login());
    }
    // The next schedule editor is answered: `edit` sees it before OK.
    void AnswerEditor(std::function<int(ScheduleWidget&)> edit) {
        // The answer runs later, inside the modal dialog, so `edit` is captured by value.
        // Returning 0 for another kind of dialog leaves the editor count alone, and the tests
        // return 1 from `edit` to accept the editor.
        m_onDialog = [this, edit](QDialog& dialog) {
            auto* editor = qobject_cast<ScheduleWidget*>(&dialog);
            if (editor == nullptr) {
                return 0;
            }
            ++m_editors;
            // The week is taken before `edit` runs, so m_editorWeek holds what the page handed to
            // the editor and not what the test put into it.
            m_editorWeek = editor->GetRecordParameters();
            return edit(*editor);
        };
    }
    size_t RowsOf(int type, const std::string& text) {
        size_t count = 0;
        for (const kelotest::OperationRow& row : OperationRows()) {
            // Both type and text must match exactly. Rows may exist before a test acts, so the
            // tests take this count before Save and compare the growth afterwards.
            count += row.type == type && row.content == text ? 1 : 0;
        }
        return count;
    }
    static QString TemplateName(int entry) {
        // The expected name is looked up through a short-lived editor, so the tests compare with
        // the template's own text and do not repeat it as a literal.
        ScheduleWidget lookup(StreamScheduleRules::kRecordOptions, false, nullptr, false);
        return lookup.GetTempTextByIndex(entry);
    }

    // The shipped templates of the test's database behind the editors.
    kelotest::NVRScheduleTemplates m_templates;
    int m_editors = 0;
    ScheduleWeek m_editorWeek;
};

TEST_F(StreamSchedulePageTest, AnEditedWeekIsSavedAsSegmentsAndLogged) {
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    // Taking the toasts also empties the list. Messages from opening the view are dropped here, so
    // the later comparison sees those of Save alone.
    m_toasts->Take();
    EXPECT_TRUE(Form(view).m_pcheckBox_DVR->isChecked());
    // The box holds just the text of the current schedule. Opening its popup starts the editor
    // instead of offering a list.
    EXPECT_EQ(1, Form(view).m_pcomboBox_RecordSchedule->count());
    EXPECT_FALSE(Form(view).m_pBtnAdvanced->isHidden());
    // The demo camera takes snapshots on a schedule and has their settings.
    EXPECT_FALSE(Form(view).m_pChkBoxSnapshot->isHidden());
    EXPECT_FALSE(Form(view).m_pShapshotAdvBtn->isHidden());
    EXPECT_TRUE(Form(view).m_pSnapshotLabel->isHidden());
    EXPECT_EQ(QStringLiteral("Camera is not added in NVR"), Form(view).label_NVRName->text());
    EXPECT_TRUE(view->findChildren<ScheduleWidget*>().isEmpty()) << "the hidden editors are gone";

    AnswerEditor([](ScheduleWidget& editor) {
        editor.SetRecordParameters(SchedulePageMonday(QTime(8, 0), QTime(18, 0), 1));
        return 1;
    });
    // The editor is modal, so the answer above has already run when this call returns. It changes
    // only the page's working copy, which is why no write is counted yet.
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    ASSERT_EQ(1, m_editors);
    EXPECT_FALSE(m_editorWeek.contains(7)) << "no holiday of the demo recorder is enabled";
    EXPECT_EQ(QStringLiteral("Custom"), Form(view).m_pcomboBox_RecordSchedule->currentText());
    EXPECT_EQ(0u, kelotest::SetCalls(kSetRecord)) << "the device is written at Save";

    const size_t logged = RowsOf(kScheduleLog, "Record configuration");
    Form(view).m_pbtnScheduleSave->click();
    const std::vector<uint8_t> record = Block(kGetRecord);
    ASSERT_EQ(508u, record.size());
    // The week starts at 36: four bytes of size, four of the enable flag and seven days of four
    // bytes for all-day recording. A segment is start hour, start minute, stop hour, stop minute
    // and type, so 08:00-18:00 of editor type 1 becomes 8, 0, 18, 0, 0.
    EXPECT_EQ((std::vector<uint8_t>{8, 0, 18, 0, 0}), std::vector<uint8_t>(&record[36], &record[41]));
    for (int day = 0; day < 7; ++day) {
        // The two bytes are the day's all-day flag. It has to be zero, or the device would record
        // the whole day in spite of the segment.
        EXPECT_EQ(0, record[8 + 4 * day] | record[9 + 4 * day]) << day;
    }
    // A day takes 64 bytes, eight slots of eight. Tuesday to Sunday are the 384 bytes from 100 up
    // to 484, and the editor left them empty.
    EXPECT_EQ(std::vector<uint8_t>(6 * 64, 0), std::vector<uint8_t>(&record[36 + 64], &record[36 + 7 * 64]));
    // Save sends the holiday, capture and snapshot records even though only the record week was
    // edited. CABAC differs: it is sent only after a change.
    EXPECT_EQ(1u, kelotest::SetCalls(kSetHoliday));
    EXPECT_EQ(1u, kelotest::SetCalls(kSetCapture));
    EXPECT_EQ(1u, kelotest::SetCalls(kSetSnapshotCfg));
    EXPECT_EQ(0u, kelotest::SetCalls(kSetCabac)) << "CABAC unchanged";
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
    EXPECT_EQ(logged + 1, RowsOf(kScheduleLog, "Record configuration"));

    // Saved, leaving the page asks nothing.
    Form(view).btnQuality->click();
    EXPECT_TRUE(m_questions.empty());
}

TEST_F(StreamSchedulePageTest, UseDvrOnACameraThatDidNotRecordRecordsAllDayEveryDay) {
    // Bytes 4 to 7 are the record's enable flag. It must be zero before the view opens, because
    // the page fills in an all-day schedule only for a camera that was not recording.
    Put(kGetRecord, 1, 4, {0, 0, 0, 0});
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    ASSERT_FALSE(Form(view).m_pcheckBox_DVR->isChecked());
    EXPECT_FALSE(Form(view).label_98->isEnabled());
    EXPECT_FALSE(Form(view).m_pcomboBox_RecordSchedule->isEnabled());

    Form(view).m_pcheckBox_DVR->setChecked(true);
    EXPECT_EQ(TemplateName(0), Form(view).m_pcomboBox_RecordSchedule->currentText());
    EXPECT_TRUE(Form(view).m_pcomboBox_RecordSchedule->isEnabled());
    Form(view).m_pbtnScheduleSave->click();
    const std::vector<uint8_t> record = Block(kGetRecord);
    EXPECT_EQ(1, record[4]);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(1, record[8 + 4 * day]) << day;
    }
    // All 448 segment bytes from 36 up to 484 are empty. The recording rests on the seven all-day
    // flags alone.
    EXPECT_EQ(std::vector<uint8_t>(448, 0), std::vector<uint8_t>(&record[36], &record[484]));

    // Ticked again on a camera that records, the schedule stays.
    AnswerEditor([](ScheduleWidget& editor) {
        editor.SetRecordParameters(SchedulePageMonday(QTime(8, 0), QTime(18, 0), 1));
        return 1;
    });
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    // The save above turned recording on, so this second tick finds a record that was on and must
    // not overwrite the week with all-day recording. The edit from 08:00 is still unsaved, so it
    // is looked up in the working record.
    Form(view).m_pcheckBox_DVR->setChecked(false);
    Form(view).m_pcheckBox_DVR->setChecked(true);
    EXPECT_EQ(QStringLiteral("Custom"), Form(view).m_pcomboBox_RecordSchedule->currentText());
    EXPECT_EQ(0u, Page(view)->Record().working.struRecAllDay[0].wAllDayRecord);
    EXPECT_EQ(8u, Page(view)->Record().working.struRecordSched[0][0].struRecordTime.byStartHour);
}

TEST_F(StreamSchedulePageTest, TheAdvancedRecordOptionsAreWrittenAtSaveAndCabacOnlyWhenChanged) {
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    const std::vector<uint8_t> before = Block(kGetRecord);
    m_onDialog = [](QDialog& dialog) {
        auto* advanced = qobject_cast<AdvancedRecordCfg*>(&dialog);
        if (advanced == nullptr) {
            return 0;
        }
        advanced->m_struRecord.dwRecordTime = 3;
        advanced->m_struRecord.dwPreRecordTime = 2;
        advanced->m_struRecord.dwRecorderDuration = 45;
        advanced->m_struRecord.byRedundancyRec = 1;
        advanced->m_struRecord.byAudioRec = 1;
        return 1;
    };
    Form(view).m_pBtnAdvanced->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Advanced Settings")}, m_dialogTitles);
    EXPECT_EQ(0u, kelotest::SetCalls(kSetRecord));
    Form(view).m_pbtnScheduleSave->click();
    const std::vector<uint8_t> after = Block(kGetRecord);
    // Three little-endian words of four bytes start at 484, 488 and 492, followed by one byte each
    // for redundancy and audio at 496 and 497. The values 3, 2 and 45 therefore each fill one byte
    // followed by three zeros.
    EXPECT_EQ((std::vector<uint8_t>{3, 0, 0, 0, 2, 0, 0, 0, 45, 0, 0, 0, 1, 1}),
              std::vector<uint8_t>(&after[484], &after[498]));
    // Every changed offset must lie in the size word or in the options from 484 to 497. A change
    // elsewhere would mean that the advanced dialog had disturbed the enable flag or the week.
    for (size_t at : kelotest::Differences(before, after)) {
        // The size word is the service's to set.
        EXPECT_TRUE(at < 4 || (at >= 484 && at < 498)) << at;
    }
    EXPECT_EQ(0u, kelotest::SetCalls(kSetCabac));

    // A changed switch is sent only where the main stream's VideoCabac is 1.
    const auto toggleCabac = [](QDialog& dialog) {
        if (auto* advanced = qobject_cast<AdvancedRecordCfg*>(&dialog)) {
            // The switch is flipped from whatever the dialog shows, so the same answer makes a
            // real change both before and after the camera is reloaded.
            advanced->m_struCabac.byRes[0] = advanced->m_struCabac.byRes[0] == 0 ? 1 : 0;
            return 1;
        }
        return 0;
    };
    m_onDialog = toggleCabac;
    Form(view).m_pBtnAdvanced->click();
    Form(view).m_pbtnScheduleSave->click();
    EXPECT_EQ(0u, kelotest::SetCalls(kSetCabac)) << "the recorder's document lists no channel";

    const std::string offered =
        "<AudioVideoCompressInfo version=\"2.0\"><VideoCompressInfo><ChannelList><ChannelEntry>"
        "<ChannelNumber>1</ChannelNumber><MainChannel><VideoCabac>1</VideoCabac></MainChannel>"
        "</ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
    for (uint32_t type : {3u, 8u}) {
        simctl::SetAbilityAnswer("dvr", type, offered);
    }
    // Turning to another camera and back makes the page take up the new ability answer. It also
    // drops the switch flipped earlier, so the next Save finds CABAC unchanged.
    ASSERT_TRUE(view->ChangeToStream(m_second));
    ASSERT_TRUE(view->ChangeToStream(m_live));
    Form(view).m_pbtnScheduleSave->click();
    EXPECT_EQ(0u, kelotest::SetCalls(kSetCabac)) << "unchanged";
    m_onDialog = toggleCabac;
    Form(view).m_pBtnAdvanced->click();
    Form(view).m_pbtnScheduleSave->click();
    EXPECT_EQ(1u, kelotest::SetCalls(kSetCabac));
}

TEST_F(StreamSchedulePageTest, WithoutTheRecordRightTheBoxAndScheduleAreDisabled) {
    // The user gets the configuration right for this camera but not the record right. The page
    // still opens and shows the recording state, and only the controls that would change it are
    // locked.
    Grant(Kelo7310::tagPermissionData::CameraConfiguration, m_live);
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(Form(view).m_pcheckBox_DVR->isChecked());
    EXPECT_FALSE(Form(view).m_pcheckBox_DVR->isEnabled());
    EXPECT_FALSE(Form(view).m_pcomboBox_RecordSchedule->isEnabled());
    EXPECT_TRUE(Form(view).label_98->isEnabled()) << "the label follows the box";
    EXPECT_FALSE(Form(view).m_pChkBoxSnapshot->isEnabled());
    EXPECT_FALSE(Form(view).m_pSnapshotScheCmb->isEnabled());
}

TEST_F(StreamSchedulePageTest, ARecordReadThatFailedIsShownOnceAndNeverWrittenTheOthersAreSaved) {
    // The failure is set before the view opens, so that the page's first read of the record
    // already meets it.
    simctl::FailCommand("dvr", kGetRecord, 1, kScheduleRefused);
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    m_toasts->Take();
    Form(view).btnShedule->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Get parameters failed.\nRecord schedule")}, m_toasts->Take());
    EXPECT_FALSE(Form(view).m_pcheckBox_DVR->isChecked());
    // The log is cleared after opening, so the counts below belong to this Save alone.
    simctl::ClearCallLog();
    Form(view).m_pbtnScheduleSave->click();
    // The box is unticked because the record could not be read. Writing that state back would stop
    // the camera's recording, so the record is left out while the three that were read are still
    // sent.
    EXPECT_EQ(0u, kelotest::SetCalls(kSetRecord));
    EXPECT_EQ(1u, kelotest::SetCalls(kSetHoliday));
    EXPECT_EQ(1u, kelotest::SetCalls(kSetCapture));
    EXPECT_EQ(1u, kelotest::SetCalls(kSetSnapshotCfg));
    EXPECT_EQ(1, Block(kGetRecord)[4]) << "the device still records";
}

TEST_F(StreamSchedulePageTest, ARefusedCabacReadOfAStreamWithoutCabacIsNoFailure) {
    // The demo camera does not offer CABAC, so a refused read of it costs the user nothing. It
    // must neither raise a toast nor turn the later Save into a failure.
    simctl::FailCommand("dvr", 6118, 1, kScheduleRefused);
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    m_toasts->Take();
    Form(view).btnShedule->click();
    EXPECT_TRUE(m_toasts->Take().empty());
    Form(view).m_pbtnScheduleSave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
    EXPECT_EQ(0u, kelotest::SetCalls(kSetCabac));
}

TEST_F(StreamSchedulePageTest, ARefusedWriteNamesTheCameraAndLeavingAsksAgain) {
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    m_toasts->Take();
    AnswerEditor([](ScheduleWidget& editor) {
        editor.SetRecordParameters(SchedulePageMonday(QTime(8, 0), QTime(18, 0), 1));
        return 1;
    });
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    simctl::FailCommand("dvr", kSetRecord, 1, kScheduleRefused);
    const size_t logged = RowsOf(kScheduleLog, "Record configuration");
    Form(view).m_pbtnScheduleSave->click();
    // The records the camera took all the same are named.
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Record configuration Save failed! Failed Camera:Lobby \n"
                                                  "Saved:\nHoliday record schedule\nSnapshot settings\n"
                                                  "Snapshot schedule")},
              m_toasts->Take());
    // The log row stands for a record the camera accepted. The refusal leaves the count where it
    // was, although the other records were saved.
    EXPECT_EQ(logged, RowsOf(kScheduleLog, "Record configuration"));
    m_answer = 0;
    // The refused write leaves the page counted as modified, so the edited week is not lost
    // silently when the user moves to another page.
    Form(view).btnQuality->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Record settings modified, do you want to save now?")}, m_questions);
}

TEST_F(StreamSchedulePageTest, HolidaysShowAsDaySevenOnlyWhenOneIsEnabled) {
    // None enabled: no holiday row, and OK keeps the holiday record.
    Put(kGetHoliday, 1, 4, {1, 0, 3, 0, 6, 0, 7, 0, 0});
    const std::vector<uint8_t> holiday = Block(kGetHoliday);
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    AnswerEditor([](ScheduleWidget&) { return 1; });
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    ASSERT_EQ(1, m_editors);
    EXPECT_FALSE(m_editorWeek.contains(7));
    Form(view).m_pbtnScheduleSave->click();
    // The holiday record is sent even while no holiday row is shown. The comparison below
    // therefore matters, because the write has to carry the bytes that were read.
    EXPECT_EQ(1u, kelotest::SetCalls(kSetHoliday));
    const std::vector<uint8_t> kept = Block(kGetHoliday);
    EXPECT_EQ(std::vector<uint8_t>(holiday.begin() + 4, holiday.end()),
              std::vector<uint8_t>(kept.begin() + 4, kept.end()))
        << "byte for byte after the size word";

    // One enabled: day 7 is the holiday record, written with 1253.
    EnableOneHoliday();
    ASSERT_TRUE(view->ChangeToStream(m_second));
    ASSERT_TRUE(view->ChangeToStream(m_live));
    Form(view).btnShedule->click();
    AnswerEditor([](ScheduleWidget& editor) {
        // The edit starts from the week the editor already shows and replaces day 7 only, so the
        // ordinary days go back as they came.
        ScheduleWeek week = editor.GetRecordParameters();
        week[7] = {SchedulePageSegment(QTime(9, 0), QTime(17, 0), 1)};
        editor.SetRecordParameters(week);
        return 1;
    });
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    ASSERT_EQ(2, m_editors);
    ASSERT_TRUE(m_editorWeek.contains(7));
    // The holiday's all-day flag shows as one segment over the whole day, ending at 23:59:59.
    // Device type 3 appears as editor type 2, and the 06:00-07:00 segment in the first slot gives
    // way to it.
    EXPECT_EQ(SchedulePageSegment(QTime(0, 0), QTime(23, 59, 59), 2), m_editorWeek[7][0]);
    simctl::ClearCallLog();
    Form(view).m_pbtnScheduleSave->click();
    EXPECT_EQ(1u, kelotest::SetCalls(kSetHoliday));
    const std::vector<uint8_t> written = Block(kGetHoliday);
    // The all-day flag is now 0 while its type 3 stays, and the first segment holds 09:00-17:00
    // with type 0.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 3, 0, 9, 0, 17, 0, 0}), std::vector<uint8_t>(&written[4], &written[13]));
}

TEST_F(StreamSchedulePageTest, APcNvrShowsMotionAndAcceptsItUnchangedButRefusesCommand) {
    LoadRecorderOfType(StreamScheduleRules::kPcNvrType);
    // Monday 08:00-12:00 of device type 1, nothing else.
    std::vector<uint8_t> week(476, 0);
    week[28] = 8;
    week[30] = 12;
    week[32] = 1;
    Put(kGetRecord, 1, 8, week);
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    m_toasts->Take();
    AnswerEditor([](ScheduleWidget&) { return 1; });
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    ASSERT_EQ(1, m_editors);
    ASSERT_FALSE(m_editorWeek[0].empty());
    // Device type 1 shows as Motion only through the table for this recorder type. The standard
    // table would show it as Event, and saving would then store 3 in place of 1.
    EXPECT_EQ(ScheduleTimeItem::TypeMotion, m_editorWeek[0][0].type);
    EXPECT_TRUE(m_toasts->Take().empty()) << "the unchanged week is accepted";
    Form(view).m_pbtnScheduleSave->click();
    const std::vector<uint8_t> record = Block(kGetRecord);
    EXPECT_EQ((std::vector<uint8_t>{8, 0, 12, 0, 1}), std::vector<uint8_t>(&record[36], &record[41]));
    m_toasts->Take();

    // This is a copy by value, taken before the editor opens. The refused week must leave the
    // working record equal to it in every byte, not merely unsaved.
    const NET_DVR_RECORD_V30 kept = Page(view)->Record().working;
    AnswerEditor([](ScheduleWidget& editor) {
        editor.SetRecordParameters(SchedulePageMonday(QTime(8, 0), QTime(12, 0), ScheduleTimeItem::TypeCommand));
        return 1;
    });
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Unsupported record type.")}, m_toasts->Take());
    EXPECT_EQ(0, std::memcmp(&kept, &Page(view)->Record().working, sizeof(kept)));
}

TEST_F(StreamSchedulePageTest, TypeTwoHundredHidesTheRecordAdvancedButton) {
    LoadRecorderOfType(StreamScheduleRules::kNoAdvancedType);
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    // A recorder that declares no scheduled capture still gets the snapshot schedule. The settings
    // depend on the device type, which lacks them here, so their frame and button disappear.
    EXPECT_TRUE(Form(view).m_pBtnAdvanced->isHidden());
    // No scheduled capture declared: snapshot schedules without settings.
    EXPECT_FALSE(Form(view).m_pChkBoxSnapshot->isHidden());
    EXPECT_FALSE(Form(view).m_pSnapshotScheCmb->isHidden());
    EXPECT_TRUE(Form(view).m_pShapshotAdvBtn->isHidden());
    EXPECT_TRUE(Form(view).m_pSnapshotFrame->isHidden());
}

TEST_F(StreamSchedulePageTest, TheSnapshotEditorWritesCaptureTypesAndTheEnableByte) {
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    AnswerEditor([](ScheduleWidget& editor) {
        ScheduleWeek week = SchedulePageMonday(QTime(7, 0), QTime(23, 59, 59), ScheduleTimeItem::TypeEvent);
        week[1] = {SchedulePageSegment(QTime(1, 0), QTime(2, 30), ScheduleTimeItem::TypeMotion)};
        editor.SetRecordParameters(week);
        return 1;
    });
    Form(view).m_pSnapshotScheCmb->showPopup();
    ASSERT_EQ(1, m_editors);
    EXPECT_EQ(QStringLiteral("Custom"), Form(view).m_pSnapshotScheCmb->currentText());
    // Clearing the box locks the schedule but does not discard the week edited before it. Save
    // stores both the cleared enable byte and the new segments.
    Form(view).m_pChkBoxSnapshot->setChecked(false);
    EXPECT_FALSE(Form(view).m_pSnapshotScheCmb->isEnabled());
    Form(view).m_pbtnScheduleSave->click();
    const std::vector<uint8_t> capture = Block(1282);
    ASSERT_EQ(596u, capture.size());
    EXPECT_EQ(0, capture[4]) << "snapshots off";
    // The stop time 23:59:59 is stored as 24:00, and Event becomes capture type 3.
    EXPECT_EQ((std::vector<uint8_t>{7, 0, 24, 0, 3}), std::vector<uint8_t>(&capture[36], &capture[41]));
    // Tuesday starts at 36 + 64 = 100. Motion is stored as 5 in a capture week, whereas a record
    // week would hold 1.
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 2, 30, 5}), std::vector<uint8_t>(&capture[100], &capture[105]));
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(0, capture[8 + 4 * day]) << "the all-day capture of day " << day << " is cleared";
    }
}

TEST_F(StreamSchedulePageTest, TheStorageServerOfTheChannelIsNamed) {
    CHandle<Kelo7310::CNVR> server = Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->CreateNVRByIP(
        "Archive", "192.0.2.61", 8000, "admin", "Archive1");
    ASSERT_FALSE(server.Empty());
    // The server hangs on the channel, not on the camera in the group. The label follows the
    // current camera's channel, so turning to the second camera brings the default text back.
    m_live->GetChannelHandle()->SetNVR(server);
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QStringLiteral("Archive"), Form(view).label_NVRName->text());
    ASSERT_TRUE(view->ChangeToStream(m_second));
    EXPECT_EQ(QStringLiteral("Camera is not added in NVR"), Form(view).label_NVRName->text());
    // The server is detached again so that the channel does not keep it beyond this test.
    m_live->GetChannelHandle()->SetNVR(CHandle<Kelo7310::CNVR>());
}

// Two more cameras of the same recorder join the group, so a copy from "Lobby" has three possible
// targets on channels 2, 3 and 4.
class StreamScheduleCopyTest : public StreamSchedulePageTest {
protected:
    void SetUp() override {
        StreamSchedulePageTest::SetUp();
        // A failed assertion in the base SetUp returns only from that function. Without this check
        // the lines below would go on with a recorder that may not be there.
        ASSERT_FALSE(HasFatalFailure());
        m_yard = m_hallGroup->CreateStream(Channels(m_dvr)[2], 2);
        ASSERT_TRUE(m_yard->SetName("Yard"));
        m_gate = m_hallGroup->CreateStream(Channels(m_dvr)[3], 3);
        ASSERT_TRUE(m_gate->SetName("Gate"));
        // The models are built again after the cameras exist and have names, so that the copy
        // picker can offer them.
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    }

    CHandle<CStream> m_yard;
    CHandle<CStream> m_gate;
};

TEST_F(StreamScheduleCopyTest, TargetsTakeTheWeekWithTheKeepDurationCappedAndOnlyTheRefusedIsNamed) {
    Put(kGetRecord, 1, 492, {90, 0, 0, 0});
    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    m_onDialog = [](QDialog& dialog) {
        auto* picker = qobject_cast<StreamCfgCopy*>(&dialog);
        if (picker == nullptr) {
            return 0;
        }
        // Every row is ticked, and the result is three targets, because the source camera is not
        // among the rows it offers.
        CTableView* table = picker->GetForm()->m_ptableWidgetStream;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            table->SetCheckState(row, 0, true);
        }
        return 1;
    };
    Form(view).m_pbtnScheduleCopy->click();
    ASSERT_EQ(3u, view->Session().GetCopyTargets(1).streams.size());
    // The week is edited after the targets were chosen. They still receive it, because the copy
    // waits for Save and takes the schedule as it stands then.
    AnswerEditor([](ScheduleWidget& editor) {
        editor.SetRecordParameters(SchedulePageMonday(QTime(6, 0), QTime(23, 59, 59), 1));
        return 1;
    });
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    m_toasts->Take();
    // Channel 3 is Yard, which was created from the entry at index 2 of the channel list.
    simctl::FailCommand("dvr", kSetRecord, 3, kScheduleRefused);
    simctl::ClearCallLog();
    const size_t logged = RowsOf(kScheduleLog, "Record configuration");

    Form(view).m_pbtnScheduleSave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Record configuration Save failed! Failed Camera:Yard ")},
              m_toasts->Take());
    EXPECT_EQ(90, Block(kGetRecord, 1)[492]);
    for (int channel : {2, 4}) {
        const std::vector<uint8_t> record = Block(kGetRecord, channel);
        EXPECT_EQ((std::vector<uint8_t>{6, 0, 24, 0, 0}), std::vector<uint8_t>(&record[36], &record[41])) << channel;
        // The source keeps its 90 at offset 492, but a copy carries at most 60.
        EXPECT_EQ(60, record[492]) << channel;
    }
    EXPECT_NE(6, Block(kGetRecord, 3)[36]);
    EXPECT_EQ(logged + 3, RowsOf(kScheduleLog, "Record configuration")) << "Lobby, Porch and Gate";
    // The demo recorder keeps holidays: every camera gets the holiday record;
    // no target gets CABAC.
    EXPECT_EQ(4u, kelotest::SetCalls(kSetHoliday));
    EXPECT_EQ(0u, kelotest::SetCalls(kSetCabac));
    // The copy counts as done after one Save, even though one target refused it, so a further Save
    // does not repeat it.
    EXPECT_FALSE(view->Session().GetCopyTargets(1).pending);
}

TEST_F(StreamScheduleCopyTest, ATargetOnADeviceWithoutHolidaysGetsNoHolidayRecord) {
    // The second recorder of the world as a device type without holidays.
    std::string text = kelotest::DeviceScenario();
    // The search for the type starts at this device's id. Starting at the top of the text would
    // change the first recorder instead, which has the same type.
    const size_t remote = text.find("\"id\": \"remote\"");
    ASSERT_NE(std::string::npos, remote);
    const std::string from = "\"deviceType\": 2201";
    const size_t at = text.find(from, remote);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, from.size(), "\"deviceType\": 200");
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(text, &error)) << error;
    m_dvr->Logout();
    ASSERT_TRUE(m_dvr->Login());
    CHandle<Kelo7310::CDevice> annexRecorder = AddByIP("remote", "192.0.2.11", 8010);
    ASSERT_FALSE(annexRecorder.Empty());
    ASSERT_TRUE(annexRecorder->Login());
    CHandle<CStream> annex = m_hallGroup->CreateStream(Channels(annexRecorder)[0], 4);
    ASSERT_TRUE(annex->SetName("Annex"));
    Models()->Clear();
    Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
    Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));

    CStreamConfig* view = OpenSchedule();
    ASSERT_NE(nullptr, view);
    m_onDialog = [](QDialog& dialog) {
        auto* picker = qobject_cast<StreamCfgCopy*>(&dialog);
        if (picker == nullptr) {
            return 0;
        }
        CTableView* table = picker->GetForm()->m_ptableWidgetStream;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            // Each row is set explicitly, checked for "Annex" and unchecked for the rest, so the
            // result does not depend on what the picker had ticked.
            table->SetCheckState(row, 0, table->model()->index(row, 0).data().toString() == QStringLiteral("Annex"));
        }
        return 1;
    };
    Form(view).m_pbtnScheduleCopy->click();
    ASSERT_EQ(std::vector<CHandle<CStream>>{annex}, view->Session().GetCopyTargets(1).streams);
    AnswerEditor([](ScheduleWidget& editor) {
        editor.SetRecordParameters(SchedulePageMonday(QTime(5, 0), QTime(6, 0), 1));
        return 1;
    });
    Form(view).m_pcomboBox_RecordSchedule->showPopup();
    m_toasts->Take();
    simctl::ClearCallLog();

    Form(view).m_pbtnScheduleSave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
    EXPECT_EQ(1u, kelotest::SetCalls(kSetHoliday)) << "Lobby's only";
    // The target sits on another recorder, so its bytes are read from "remote" directly. The Block
    // helper looks only at "dvr".
    const std::vector<uint8_t> copied = kelotest::DeviceBlock(kGetRecord, "remote", 1);
    ASSERT_EQ(508u, copied.size());
    EXPECT_EQ((std::vector<uint8_t>{5, 0, 6, 0, 0}), std::vector<uint8_t>(&copied[36], &copied[41]));
}

}  // namespace
