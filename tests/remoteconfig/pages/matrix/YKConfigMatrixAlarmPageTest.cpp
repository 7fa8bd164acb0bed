/*
 * Drives the matrix alarm page through its real widgets against a simulated device. Each test
 * opens the matrix and runs the panel with a lambda that visits the page, edits controls and
 * presses Apply. The outcome is read from three places: the widgets, the call log with its count
 * of writes, and the alarm block that the device holds afterwards. Faults and changed blocks have
 * to be set before the page is visited, because the page reads its record when it is shown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QValidator>

#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleData.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/ToolTip/CToolTip.h"
#include "matrix/CMatrixAlarmConfig.h"
#include "remoteconfig/MatrixPanelFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace {

using YKConfig::CMatrixAlarmConfig;
using YKConfig::ScheduleData;
using YKConfig::ScheduleTimeItem;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;

constexpr int kAlarmPanelPage = 8;
// The simulated block is both read and seeded under this number, while the page's own write is
// logged under 1131.
constexpr uint32_t kAlarmRead = 1130;
// These are the values stored with the combo box items, not list positions: hot plug is value 25
// but sits at index 8.
constexpr int kAlarmTemperature = 24;
constexpr int kAlarmHotPlug = 25;

// Puts the word together low byte first, so the result doesn't depend on the byte order of the
// host. The block must reach at least to at + 3.
uint32_t AlarmWordAt(const std::vector<uint8_t>& block, size_t at) {
    return uint32_t(block[at]) | uint32_t(block[at + 1]) << 8 | uint32_t(block[at + 2]) << 16 |
           uint32_t(block[at + 3]) << 24;
}
void PutAlarmWord(std::vector<uint8_t>* block, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) (*block)[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Gives the tests short access to the page's controls by object name. The accessors look below
// m_page, so Visit has to run first in each test.
class MatrixAlarmPageTest : public ykremwindow::MatrixPanelFixture {
protected:
    CMatrixAlarmConfig* Visit() { return m_page = VisitPanelPage<CMatrixAlarmConfig>(kAlarmPanelPage); }
    QComboBox* Types() const { return PageChild<QComboBox>(m_page, "m_pcomboBox_AlarmType"); }
    QCheckBox* Box(const char* name) const { return PageChild<QCheckBox>(m_page, name); }
    QLineEdit* Upper() const { return PageChild<QLineEdit>(m_page, "m_plineEdit_Upper"); }
    QLineEdit* Lower() const { return PageChild<QLineEdit>(m_page, "m_plineEdit_Lower"); }
    QComboBox* Schedule() const { return PageChild<QComboBox>(m_page, "m_pComboboxAlarmInSchedule"); }
    QPushButton* ApplyButton() const { return PageChild<QPushButton>(m_page, "m_SaveBtn"); }
    // Picks a type by its stored value and lets pending events run, so that the page has reacted
    // before the test goes on. The page may refuse the change and go back, which is why tests ask
    // Shown() afterwards.
    void Choose(int type) {
        Types()->setCurrentIndex(Types()->findData(type));
        QCoreApplication::processEvents();
    }
    int Shown() const { return Types()->currentData().toInt(); }

    static std::vector<uint8_t> AlarmBlock() {
        std::vector<uint8_t> block;
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(simctl::ReadDeviceConfig(kMatrixId, kAlarmRead, 0, &block));
        return block;
    }
    static void SetAlarmBlock(const std::vector<uint8_t>& block) {
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(simctl::WriteDeviceConfig(kMatrixId, kAlarmRead, 0, block));
    }
    // Counts the logged writes of the alarm record since the log was last cleared. Tests therefore
    // clear the log right before the click they want to measure.
    static size_t AlarmWrites() {
        size_t writes = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_SetDVRConfig" && call.detail.find("1131") != std::string::npos) {
                ++writes;
            }
        }
        return writes;
    }
    // Returns the text of the visible tip and hides it, so a second call gives an empty text until
    // a new tip is raised.
    std::string Refusal() {
        // Only a tip on the screen counts: a hidden one keeps its last text.
        const std::string text =
            YKConfig::CToolTip::isVisible() ? YKConfig::CToolTip::text().toStdString() : std::string();
        YKConfig::CToolTip::HideTipImmediately();
        return text;
    }

    CMatrixAlarmConfig* m_page = nullptr;
};

TEST_F(MatrixAlarmPageTest, EachTypeShowsItsControlsAndTheDemosStoredAlarms) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        ASSERT_EQ(9, Types()->count());
        EXPECT_EQ("Fan Exception", Types()->currentText().toStdString());
        EXPECT_EQ("Front Panel Excption", Types()->itemText(6).toStdString());
        EXPECT_EQ("Hot Plug", Types()->itemData(8, Qt::ToolTipRole).toString().toStdString());
        EXPECT_TRUE(Box("m_pcheckBox_Upcenter")->isChecked()) << "the demo uploads a fan exception";
        EXPECT_FALSE(Box("m_pcheckBox_Audio")->isChecked());
        // isVisibleTo tells whether the control would show along with the page, so the result
        // doesn't depend on the page itself being on screen.
        EXPECT_FALSE(Box("m_pcheckBox_Enable")->isVisibleTo(m_page));
        EXPECT_FALSE(Upper()->isVisibleTo(m_page));
        EXPECT_FALSE(Schedule()->isVisibleTo(m_page));

        Choose(kAlarmTemperature);
        EXPECT_TRUE(Box("m_pcheckBox_Enable")->isChecked());
        EXPECT_EQ("70.00", Upper()->text().toStdString());
        EXPECT_EQ("-10.00", Lower()->text().toStdString());
        EXPECT_TRUE(Box("m_pcheckBox_Audio")->isChecked());
        EXPECT_FALSE(Box("m_pcheckBox_Upcenter")->isChecked());
        // This widget is built only to look up the name of template 0, so the expected text isn't
        // written into the test.
        ScheduleWidget names(258, nullptr);
        EXPECT_EQ(names.GetTempTextByIndex(0).toStdString(), Schedule()->currentText().toStdString())
            << "the whole week is the first template";
        EXPECT_EQ(Schedule()->currentText(), Schedule()->toolTip());

        // The switch rules what may be edited, for both switched types.
        const struct {
            int type;
            bool tick;
        } rows[] = {
            {kAlarmTemperature, false}, {kAlarmTemperature, true}, {kAlarmHotPlug, true}, {kAlarmHotPlug, false}};
        for (const auto& row : rows) {
            // Temperature is left ticked with 70.00 and -10.00, which are in range and in order,
            // so the change to hot plug is not refused.
            Choose(row.type);
            Box("m_pcheckBox_Enable")->setChecked(row.tick);
            // The casts give the list one element type; without them the loop could not deduce it
            // from check boxes and a combo box.
            for (QWidget* control :
                 {static_cast<QWidget*>(Box("m_pcheckBox_Audio")), static_cast<QWidget*>(Box("m_pcheckBox_Upcenter")),
                  static_cast<QWidget*>(Schedule())}) {
                EXPECT_EQ(row.tick, control->isEnabled()) << row.type << " " << control->objectName().toStdString();
            }
            if (row.type == kAlarmTemperature) {
                EXPECT_EQ(row.tick, Upper()->isEnabled());
                EXPECT_EQ(row.tick, Lower()->isEnabled());
            } else {
                EXPECT_FALSE(Upper()->isVisibleTo(m_page)) << "hot plug has no limits";
            }
        }
    }));
}

TEST_F(MatrixAlarmPageTest, UploadIsOfferedPerTypeAndApplyChangesOnlyThePagesBits) {
    ASSERT_NE(nullptr, OpenMatrix());
    std::vector<uint8_t> stored = AlarmBlock();
    // The offsets below index straight into the block, so a wrong size has to stop the test here.
    ASSERT_EQ(2364u, stored.size());
    // The action word of exception type n is at 732 + 100 * n, so type 2 is at 932 and type 5 at
    // 1232. In it, 2 is Audio and 4 is Upload.
    const size_t conflict = 732 + 100 * 2;
    PutAlarmWord(&stored, conflict, 0x104);  // upload and a bit of the matrix's own
    PutAlarmWord(&stored, 732 + 100 * 5, 0x301);
    SetAlarmBlock(stored);
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        for (const int type : {2, 3}) {
            Choose(type);
            EXPECT_FALSE(Box("m_pcheckBox_Upcenter")->isEnabled()) << type;
            EXPECT_TRUE(Box("m_pcheckBox_Audio")->isEnabled()) << type;
        }
        Choose(2);
        EXPECT_TRUE(Box("m_pcheckBox_Upcenter")->isChecked()) << "the tick stays as stored";
        Box("m_pcheckBox_Audio")->setChecked(true);
        // Changing the type must keep the Audio tick just made for type 2, as the single Apply
        // below has to send the edits of both types.
        Choose(5);
        EXPECT_TRUE(Box("m_pcheckBox_Upcenter")->isEnabled());
        Box("m_pcheckBox_Upcenter")->setChecked(true);
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ(1u, AlarmWrites());
        EXPECT_TRUE(TakeEvents().empty());
    }));
    // Starting from the seeded block makes any other changed byte fail. Type 2 goes from 0x104 to
    // 0x106 with Audio, and type 5 from 0x301 to 0x305 with Upload.
    std::vector<uint8_t> expected = stored;
    PutAlarmWord(&expected, conflict, 0x106);
    PutAlarmWord(&expected, 732 + 100 * 5, 0x305);
    EXPECT_EQ(expected, AlarmBlock()) << "the matrix's own action bits survive";
}

TEST_F(MatrixAlarmPageTest, TheLimitsTakeTwoDecimalsInRangeAndTheMinimumNeverAboveTheMaximum) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        const QValidator* validator = Upper()->validator();
        ASSERT_NE(nullptr, validator);
        // A text that is merely unfinished is not acceptable either: 7.5 could still become 7.50,
        // and 05.00 fails for its leading zero.
        const struct {
            const char* text;
            bool acceptable;
        } texts[] = {{"85.00", true}, {"-25.00", true},  {"-20.50", true}, {"0.00", true},  {"85.01", false},
                     {"7.5", false},  {"-26.00", false}, {"05.00", false}, {"-20.99", true}};
        for (const auto& row : texts) {
            // validate takes both arguments by non-const reference, so it needs variables and not
            // temporaries.
            QString text = QString::fromLatin1(row.text);
            int at = 0;
            EXPECT_EQ(row.acceptable, validator->validate(text, at) == QValidator::Acceptable) << row.text;
        }
        QString typed = QStringLiteral("85.01");
        int at = 5;
        EXPECT_EQ(QValidator::Invalid, validator->validate(typed, at)) << "85.01 cannot be typed";
        EXPECT_EQ("Value ranges from -25 to 85.", Upper()->toolTip().toStdString());

        Choose(kAlarmTemperature);
        Upper()->setText("30.00");
        Lower()->setText("31.00");
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ("the Min value can not bigger than max value", Refusal());
        // When the two limits are in the wrong order, the upper field is the one that gets the
        // focus.
        EXPECT_EQ(Upper(), QApplication::focusWidget());
        Choose(2);
        EXPECT_EQ(kAlarmTemperature, Shown()) << "a refused limit keeps the type";
        EXPECT_EQ("31.00", Lower()->text().toStdString()) << "and the text the tip speaks of";
        // Type 2 turns Upload off, so an enabled box proves that the controls were not switched
        // over before the refusal.
        EXPECT_TRUE(Box("m_pcheckBox_Upcenter")->isEnabled()) << "as the temperature's switch has it";
        // Drops a tip that the refused change may have left, so it cannot be taken for a later
        // one.
        Refusal();
        EXPECT_EQ(0u, AlarmWrites());

        Lower()->setText("30.00");
        ApplyButton()->click();
        EXPECT_EQ(1u, AlarmWrites()) << "equal limits pass";
        EXPECT_TRUE(TakeEvents().empty());
    }));
    const std::vector<uint8_t> block = AlarmBlock();
    // Limits are stored in hundredths, the upper at offset 8 and the lower at 12, so 30.00 becomes
    // 3000.
    EXPECT_EQ(3000u, AlarmWordAt(block, 8));
    EXPECT_EQ(3000u, AlarmWordAt(block, 12));
}

TEST_F(MatrixAlarmPageTest, StoredLimitsOutOfRangeStopOnlyTheTemperaturesOwnEdits) {
    ASSERT_NE(nullptr, OpenMatrix());
    std::vector<uint8_t> stored = AlarmBlock();
    // 9000 is 90.00, which is above the highest limit of 85.00 that the field accepts when typed.
    PutAlarmWord(&stored, 8, 9000);
    SetAlarmBlock(stored);
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        // The limit text is filled in even though the first type shown has no limits. Text set by
        // code does not pass through the validator of a QLineEdit, so 90.00 can appear.
        EXPECT_EQ("90.00", Upper()->text().toStdString());
        Choose(kAlarmHotPlug);
        EXPECT_EQ(kAlarmHotPlug, Shown()) << "limits hidden are not checked";
        Box("m_pcheckBox_Enable")->setChecked(true);
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ(1u, AlarmWrites());
        EXPECT_TRUE(TakeEvents().empty());

        // Entering the temperature type is allowed; the check comes when leaving it, and the
        // demo's alarm is enabled, so 90.00 is refused.
        Choose(kAlarmTemperature);
        Choose(1);
        EXPECT_EQ(kAlarmTemperature, Shown()) << "limits shown enabled are checked";
        EXPECT_EQ("Value ranges from -25 to 85.", Refusal());
        Box("m_pcheckBox_Enable")->setChecked(false);
        Choose(1);
        EXPECT_EQ(1, Shown()) << "a disabled temperature alarm keeps its limits as read";
        // This second Apply sends the cleared temperature switch. The hot plug switch at offset
        // 372 was already sent by the first one.
        ApplyButton()->click();
    }));
    const std::vector<uint8_t> block = AlarmBlock();
    EXPECT_EQ(9000u, AlarmWordAt(block, 8)) << "the stored limit is written as read";
    EXPECT_EQ(1, block[372]);
    EXPECT_EQ(0, block[4]);
}

TEST_F(MatrixAlarmPageTest, TheScheduleEditorGetsTheWeekAndOnlyItsAcceptanceStoresOne) {
    ASSERT_NE(nullptr, OpenMatrix());
    const std::vector<uint8_t> stored = AlarmBlock();
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        Choose(kAlarmTemperature);
        const std::string shownName = Schedule()->currentText().toStdString();

        QTime handedStop;
        // The hook receives the dialog that the page opens, and its return value acts as the
        // dialog's result: 0 cancels and 1 accepts.
        m_pageDialog = [&](QDialog& dialog) {
            auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
            // value(0) gives an empty list when the week has no day 0, and front() on an empty
            // list is undefined, so emptiness is tested first.
            if (editor != nullptr && !editor->GetRecordParameters().value(0).empty()) {
                handedStop = editor->GetRecordParameters().value(0).front().timeStop;
            }
            return 0;
        };
        // The signal is emitted directly in place of a user's choice in the combo box.
        emit PageChild<YKConfig::CScheduleComBoBox>(m_page, "m_pComboboxAlarmInSchedule")->ShowDialog();
        EXPECT_EQ(QTime(23, 59, 59), handedStop) << "a stop at 24:00 is handed as 23:59:59";
        EXPECT_EQ(shownName, Schedule()->currentText().toStdString()) << "a cancelled editor changes nothing";
        // The page's record in memory must also be the same byte for byte; the device alone would
        // not show a change still waiting for Apply.
        EXPECT_EQ(0, std::memcmp(stored.data(), &m_page->Record(), stored.size()));

        m_pageDialog = [&](QDialog& dialog) {
            auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
            if (editor == nullptr) {
                return 0;
            }
            ScheduleData segment;
            segment.timeStart = QTime(8, 30);
            segment.timeStop = QTime(23, 59, 59);
            segment.type = ScheduleTimeItem::TypeAlarm;
            // Only day 1 is given. Accepting the editor replaces the whole week, so the days left
            // out must come back empty.
            ScheduleWeek week;
            week.insert(1, {segment});
            editor->SetRecordParameters(week);
            return 1;
        };
        emit PageChild<YKConfig::CScheduleComBoBox>(m_page, "m_pComboboxAlarmInSchedule")->ShowDialog();
        m_pageDialog = nullptr;
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ(1u, AlarmWrites());
    }));
    // The temperature schedule starts at 116 with 32 bytes a day, eight segments of start hour,
    // start minute, stop hour and stop minute. Day 0 is therefore 116 to 147 and day 1 starts at
    // 148.
    const std::vector<uint8_t> block = AlarmBlock();
    EXPECT_EQ(std::vector<uint8_t>(block.begin() + 116, block.begin() + 148), std::vector<uint8_t>(32, 0))
        << "day 0 emptied";
    EXPECT_EQ((std::vector<uint8_t>{8, 30, 24, 0, 0, 0, 0, 0}),
              std::vector<uint8_t>(block.begin() + 148, block.begin() + 156))
        << "23:59:59 stored as 24:00";
    EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 372, stored.end()),
              std::vector<uint8_t>(block.begin() + 372, block.end()))
        << "the hot plug and exceptions as read";
}

TEST_F(MatrixAlarmPageTest, AnUnchangedApplySendsNothingAndAnUnreadRecordIsNeverSent) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        // Walking through types whose controls were not touched must leave the record equal to the
        // one read, or Apply would send a write.
        Choose(kAlarmTemperature);
        Choose(kAlarmHotPlug);
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ(0u, AlarmWrites());
        EXPECT_TRUE(TakeEvents().empty());

        // Now there is a real change to send, so the write is attempted, fails and has to be
        // reported by exactly one message.
        simctl::FailNextCall("NET_DVR_SetDVRConfig", 23, 1, 1131);
        Box("m_pcheckBox_Enable")->setChecked(true);
        ApplyButton()->click();
        EXPECT_EQ((std::vector<std::string>{"Information: Apply failed!"}), TakeEvents());
    }));
}

TEST_F(MatrixAlarmPageTest, AFailedReadIsShownOnceAndLeavesApplyOff) {
    ASSERT_NE(nullptr, OpenMatrix());
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23, 1000, kAlarmRead);
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        // Drops messages raised while the panel opened, so the list checked below holds only what
        // the page itself reported.
        TakeEvents();
        simctl::ClearCallLog();
        ASSERT_NE(nullptr, Visit());
        EXPECT_EQ((std::vector<std::string>{"Information: Get matrix alarm parameters failed."}), TakeEvents());
        EXPECT_FALSE(ApplyButton()->isEnabled());
        // The slot is called directly because a click on a disabled button does nothing; the slot
        // itself must refuse to send a record that was never read.
        m_page->On_SaveButton_clicked();
        EXPECT_EQ(0u, AlarmWrites());
        simctl::ClearFaults();
        m_page->InitUI();
        EXPECT_TRUE(ApplyButton()->isEnabled()) << "the next showing reads again";
        EXPECT_TRUE(TakeEvents().empty());
    }));
}

}  // namespace
