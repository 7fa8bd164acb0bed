/*
 * Tests the output schedule from the bare rules up to the page: checking one rule, ordering
 * several, storing one into the record, then the same through a window over a simulated panel. The
 * page tests edit the controls, press Apply and judge by three things: the tooltip, the block the
 * simulator holds, and the number of sends in its call log. That log also holds earlier calls, so
 * it is cleared just before the step that is counted. In the block, a rule starts after 4 leading
 * bytes and its segments start 8 bytes into the rule.
 */
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui_OutputSheduleRuleConfig.h"
#include "zonepages/COutputSheduleRuleConfig.h"
#include "zonepages/OutputScheduleRules.h"

// The rules by which the panel switches its outputs: the rule's dates and
// segments as checked before a rule is kept, the order of the rules in use,
// and the bytes Apply writes.
namespace outputscheduletest {
namespace {

using YKConfig::EScheduleRefusal;
using YKConfig::OutputScheduleRules;
using YKConfig::SScheduleRule;
using YKConfig::SScheduleSegment;
using ykremwindow::AlarmHostWindowFixture;

// The record stores months and days only; one fixed year turns them into dates that can be
// compared.
constexpr int kYear = 2026;

SScheduleSegment Segment(int fromHour, int fromMinute, int toHour, int toMinute) {
    SScheduleSegment segment;
    // State 1 is the "on" state, so the segments differ in their times alone.
    segment.state = 1;
    segment.start = QTime(fromHour, fromMinute);
    segment.end = QTime(toHour, toMinute);
    return segment;
}

// Equality is allowed throughout: a rule may start and end on the same day, and a segment may
// start at 12:00 when the last one ends at 12:00, while 11:59 is refused. In the new year case
// both the dates and the segment are wrong, and the date refusal wins.
TEST(OutputScheduleRulesTest, ARuleIsCheckedDateFirstThenEachSegment) {
    const struct {
        const char* name;
        QDate start;
        QDate end;
        // A segment from 0:00 to 0:00 is unused and passed over. With 8:00 to 18:00, an unused
        // one, then 12:00 to 13:00, the third is compared with 18:00 and refused; against the
        // unused segment's 0:00 it would have passed.
        std::vector<SScheduleSegment> segments;
        EScheduleRefusal refusal;
        // Counted from 0 and naming the later segment of an overlap; -1 when no segment is to
        // blame, which includes a date refusal.
        int segment;
        const char* message;
    } cases[] = {
        {"a segment ending before it starts",
         QDate(kYear, 1, 1),
         QDate(kYear, 12, 31),
         {Segment(10, 0, 9, 0)},
         EScheduleRefusal::SegmentOrder,
         0,
         "The start time can't be later than the end time."},
        {"segments that meet",
         QDate(kYear, 1, 1),
         QDate(kYear, 1, 1),
         {Segment(8, 0, 12, 0), Segment(12, 0, 18, 0)},
         EScheduleRefusal::None,
         -1,
         ""},
        {"segments that overlap",
         QDate(kYear, 1, 1),
         QDate(kYear, 2, 1),
         {Segment(8, 0, 12, 0), Segment(11, 59, 18, 0)},
         EScheduleRefusal::SegmentOverlap,
         1,
         "The start time can't be earlier than the end time of the last time segment."},
        {"unused segments after one in use",
         QDate(kYear, 1, 1),
         QDate(kYear, 12, 31),
         {Segment(8, 0, 18, 0), Segment(0, 0, 0, 0), Segment(12, 0, 13, 0)},
         EScheduleRefusal::SegmentOverlap,
         2,
         "The start time can't be earlier than the end time of the last time segment."},
        {"a rule with one segment in use",
         QDate(kYear, 1, 1),
         QDate(kYear, 12, 31),
         {Segment(8, 0, 18, 0), Segment(0, 0, 0, 0), Segment(0, 0, 0, 0)},
         EScheduleRefusal::None,
         -1,
         ""},
        {"dates across the new year",
         QDate(kYear, 12, 1),
         QDate(kYear, 1, 31),
         {Segment(10, 0, 9, 0)},
         EScheduleRefusal::DateOrder,
         -1,
         "The start date can't be later than the end date."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SScheduleRule rule;
        rule.start = c.start;
        rule.end = c.end;
        rule.segments = c.segments;
        const YKConfig::SScheduleCheck check = OutputScheduleRules::Check(rule);
        EXPECT_EQ(c.refusal, check.refusal);
        EXPECT_EQ(c.segment, check.segment);
        EXPECT_EQ(c.message, check.message.toStdString());
    }
}

TEST(OutputScheduleRulesTest, OnlyTheRulesInUseAreOrdered) {
    // Zeroed, so each rule not filled in below counts as unused.
    NET_DVR_OUTPUT_SCHEDULE_RULECFG record{};
    // Overwrites one rule in the shared record, so each call builds on the rules left by the calls
    // before it.
    const auto rule = [&record](int r, int enabled, int fromMonth, int fromDay, int toMonth, int toDay) {
        NET_DVR_ONE_OUTPUT_SCHEDULE_RULE& held = record.struOutputRule[r];
        held.byEnable = static_cast<BYTE>(enabled);
        held.byStartMonth = static_cast<BYTE>(fromMonth);
        held.byStartDay = static_cast<BYTE>(fromDay);
        held.byEndMonth = static_cast<BYTE>(toMonth);
        held.byEndDay = static_cast<BYTE>(toDay);
    };
    rule(0, 1, 1, 1, 12, 31);
    EXPECT_TRUE(OutputScheduleRules::Order(record, 8, kYear).ok()) << "rules 2-8 unused";
    rule(1, 0, 6, 1, 6, 30);
    EXPECT_TRUE(OutputScheduleRules::Order(record, 8, kYear).ok()) << "a disabled rule overlaps nothing";
    // The same dates as before, now enabled: June lies inside rule 1's whole year, so the order is
    // broken.
    rule(1, 1, 6, 1, 6, 30);
    const YKConfig::SScheduleOrder order = OutputScheduleRules::Order(record, 8, kYear);
    // The result counts rules from 0, while the message counts them from 1 as the page shows them.
    EXPECT_EQ(0, order.earlier);
    EXPECT_EQ(1, order.later);
    EXPECT_EQ("The start date of rule 2 must be later than the end time of rule 1.", order.message.toStdString());
    // With a count of 1 only the first rule is looked at, so the clash with the second goes
    // unseen.
    EXPECT_TRUE(OutputScheduleRules::Order(record, 1, kYear).ok()) << "past the announced rules";
    // Rule 1 now ends on 31 May and rule 2 starts on 1 June, so they no longer clash. Rule 3 is
    // enabled but has month and day 0, which make no date, so it is passed over and rule 4 on 1
    // July follows rule 2.
    rule(0, 1, 1, 1, 5, 31);
    rule(2, 1, 0, 0, 0, 0);
    rule(3, 1, 7, 1, 7, 1);
    EXPECT_TRUE(OutputScheduleRules::Order(record, 8, kYear).ok()) << "one day after the other, a rule without dates";
}

TEST(OutputScheduleRulesTest, KeepingARuleWritesItsOwnBytesAndAnUnchosenStateNone) {
    const std::vector<std::string> offOnly{"off"};
    const auto states = OutputScheduleRules::States(offOnly);
    // One choice for each announced state, so a panel that only knows "off" offers no way to
    // choose "on".
    ASSERT_EQ(1u, states.size());
    EXPECT_EQ("trigger off", states[0].text.toStdString());
    EXPECT_EQ(2u, OutputScheduleRules::States({"on", "off"}).size());

    const auto before = kelotest::Marked<NET_DVR_OUTPUT_SCHEDULE_RULECFG>();
    NET_DVR_OUTPUT_SCHEDULE_RULECFG record = before;
    // A rule other than the first, so that a wrong rule offset would show in the changed bytes.
    const int r = 2;
    // The view is taken from the record before it is edited, so the fields left alone go back as
    // they came.
    SScheduleRule shown = OutputScheduleRules::View(record, r, 9, kYear);
    ASSERT_EQ(9u, shown.segments.size());
    shown.enabled = true;
    shown.start = QDate(kYear, 3, 4);
    shown.end = QDate(kYear, 5, 6);
    shown.segments[0] = Segment(7, 8, 9, 10);
    shown.segments[1].state = -1;  // a stored state the list lacks
    OutputScheduleRules::Store(shown, r, record);
    // A rule takes 152 bytes: 8 for the enable byte and the dates, then nine segments of 16. Rule
    // index 2 therefore starts at 4 + 304 = 308.
    const size_t base = 4 + 152 * r;
    for (const size_t at : kelotest::ChangedBytes(before, record)) {
        ASSERT_GE(at, base);
        const size_t inRule = at - base;
        // Store may touch the enable byte, the four date bytes at 4 to 7, and the first five bytes
        // of each segment, which are its four times and its state. The remaining bytes of the rule
        // must come through unchanged.
        EXPECT_TRUE(inRule == 0 || (inRule >= 4 && inRule < 8) || (inRule >= 8 && (inRule - 8) % 16 < 5))
            << "byte " << at;
    }
    const NET_DVR_ONE_OUTPUT_SCHEDULE_RULE& held = record.struOutputRule[r];
    // On as the record held it: its own byte stays.
    EXPECT_EQ(before.struOutputRule[r].byEnable != 0 ? before.struOutputRule[r].byEnable : 1, held.byEnable);
    EXPECT_EQ(3, held.byStartMonth);
    EXPECT_EQ(6, held.byEndDay);
    EXPECT_EQ(7, held.struOutputSchedule[0].byStartHour);
    EXPECT_EQ(10, held.struOutputSchedule[0].byEndMinute);
    EXPECT_EQ(1, held.struOutputSchedule[0].byState);
    // The state of -1 must not reach the record; the stored byte survives even though the list
    // cannot show it.
    EXPECT_EQ(before.struOutputRule[r].struOutputSchedule[1].byState, held.struOutputSchedule[1].byState);
    // Switched, the byte is the one the panel takes.
    record.struOutputRule[r].byEnable = 0;
    OutputScheduleRules::Store(shown, r, record);
    EXPECT_EQ(1, record.struOutputRule[r].byEnable);
    shown.enabled = false;
    OutputScheduleRules::Store(shown, r, record);
    EXPECT_EQ(0, record.struOutputRule[r].byEnable);
    // Neither 8 nor -1 names one of the eight rules; Store has to put up with both.
    OutputScheduleRules::Store(shown, 8, record);
    OutputScheduleRules::Store(shown, -1, record);
}

class OutputSchedulePageTest : public AlarmHostWindowFixture {
protected:
    // The tip is reached through static functions and belongs to no single page, so it is put away
    // before the window goes and a later test does not read this one's text.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }
    // Opens the demo panel only, and gives null when the panel does not open or the page reached
    // is of another type.
    YKConfig::COutputSheduleRuleConfig* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        Visit(7, 3);
        return dynamic_cast<YKConfig::COutputSheduleRuleConfig*>(CurrentPage());
    }
    // A row is a segment; column 2 is its start time and column 3 its end time.
    static QTimeEdit* Time(YKConfig::COutputSheduleRuleConfig* page, int row, int column) {
        return qobject_cast<QTimeEdit*>(page->Form()->m_pTableOutPutControlShedule->GetItemWidget(row, column));
    }
    static std::vector<uint8_t> Held() {
        std::vector<uint8_t> block;
        // Reads with command 2068, whereas the page writes with 2069, which is the one Sends looks
        // for.
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 2068, 0, &block));
        return block;
    }
    static size_t Sends() {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // The space after the number keeps a longer command number from matching, and the
            // comparison adds 1 or 0 to the count.
            count += call.function == "NET_DVR_SetDVRConfig" && call.detail.find("command=2069 ") != std::string::npos;
        }
        return count;
    }
};

TEST_F(OutputSchedulePageTest, TheDemoRuleIsShownAndItsEditReachesThePanel) {
    YKConfig::COutputSheduleRuleConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_COutputSheduleRuleConfig& form = *page->Form();
    EXPECT_EQ(8, form.m_pComboBoxRuleIndex->count());
    EXPECT_EQ(0, page->CurrentRule());
    EXPECT_TRUE(form.m_pCheckBoxEnable->isChecked());
    EXPECT_EQ("01-01", form.m_pDateEditStart->text().toStdString());
    EXPECT_EQ("12-31", form.m_pDateEditEnd->text().toStdString());
    // Four segments are shown although a rule in the record has room for nine.
    ASSERT_EQ(4, form.m_pTableOutPutControlShedule->GetRowCount());
    EXPECT_EQ("08:00", Time(page, 0, 2)->text().toStdString());
    EXPECT_EQ("18:00", Time(page, 0, 3)->text().toStdString());

    Time(page, 0, 3)->setTime(QTime(17, 0));
    simctl::ClearCallLog();
    form.m_pBtnApply->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, Sends()) << "rules 2 to 8 are unused and stand in no order";
    // 4 + 8 is the first segment of rule 1, and its third byte is the end hour.
    EXPECT_EQ(17, Held().at(4 + 8 + 2));
}

// Times no day has show as the edit's own time; left as shown they keep
// the panel's bytes, changed they are written.
TEST_F(OutputSchedulePageTest, SegmentTimesThePanelCannotMeanAreKeptUntilEdited) {
    std::vector<uint8_t> block = Held();
    // The second segment, 4 + 8 + 16 = 28, which is row 1 of the table.
    const size_t segment1 = 4 + 8 + sizeof(NET_DVR_OUTPUT_SCHEDULE);
    block[segment1] = 25;      // start hour
    block[segment1 + 1] = 61;  // start minute
    block[segment1 + 2] = 'Z';
    block[segment1 + 3] = 'Z';
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, 2068, 0, block));
    YKConfig::COutputSheduleRuleConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    page->Form()->m_pBtnApply->click();
    // An Apply without an edit sends nothing, so showing substitute times must not count as a
    // change.
    EXPECT_EQ(0u, Sends());
    EXPECT_EQ(block, Held());

    // Only the end time is edited. The bytes run start hour, start minute, end hour, end minute,
    // so the last two change and 25 and 61 stay.
    Time(page, 1, 3)->setTime(QTime(23, 30));
    page->Form()->m_pBtnApply->click();
    const std::vector<uint8_t> held = Held();
    EXPECT_EQ(std::vector<uint8_t>({25, 61, 23, 30}),
              std::vector<uint8_t>(held.begin() + segment1, held.begin() + segment1 + 4))
        << "the end time edited, the start as the panel holds it";
}

TEST_F(OutputSchedulePageTest, ARuleThatFailsItsCheckIsNotLeft) {
    YKConfig::COutputSheduleRuleConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_COutputSheduleRuleConfig& form = *page->Form();
    Time(page, 0, 2)->setTime(QTime(10, 0));
    Time(page, 0, 3)->setTime(QTime(9, 0));
    // Choosing another rule first checks the one being left. The refusal puts the combo box back
    // on its old entry, so box and shown rule still agree.
    form.m_pComboBoxRuleIndex->setCurrentIndex(1);
    EXPECT_EQ("The start time can't be later than the end time.", YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ(0, form.m_pComboBoxRuleIndex->currentIndex());
    EXPECT_EQ(0, page->CurrentRule());
}

TEST_F(OutputSchedulePageTest, AnOverlappingRuleInUseStopsApplyOnItsStartDate) {
    YKConfig::COutputSheduleRuleConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_COutputSheduleRuleConfig& form = *page->Form();
    form.m_pComboBoxRuleIndex->setCurrentIndex(1);
    ASSERT_EQ(1, page->CurrentRule());
    form.m_pCheckBoxEnable->setChecked(true);
    // The year the edit already carries is kept, so that only the month and day change.
    form.m_pDateEditStart->setDate(QDate(form.m_pDateEditStart->date().year(), 6, 1));
    form.m_pDateEditEnd->setDate(QDate(form.m_pDateEditEnd->date().year(), 6, 30));
    // Rule 2 is sound by itself and may be left; the clash with rule 1 is looked for only on
    // Apply. Going back to rule 1 first shows that Apply itself turns to the later rule.
    form.m_pComboBoxRuleIndex->setCurrentIndex(0);
    simctl::ClearCallLog();
    form.m_pBtnApply->click();
    EXPECT_EQ("The start date of rule 2 must be later than the end time of rule 1.",
              YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ(1, page->CurrentRule()) << "the later rule is shown";
    EXPECT_EQ(0u, Sends());
}

TEST_F(OutputSchedulePageTest, AReadRefusedIsToldAndNothingIsSent) {
    simctl::FailCommand(kDemoPanelId, 2068, simctl::kAnyChannel, 3);
    YKConfig::COutputSheduleRuleConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get Output schedule rule failed.")) << events[0];
    simctl::ClearCallLog();
    // Called directly because the button is disabled and a click on it would do nothing.
    page->Save();
    EXPECT_EQ(0u, Sends());
    EXPECT_FALSE(page->Form()->m_pBtnApply->isEnabled());
}

TEST_F(OutputSchedulePageTest, APanelAnnouncingNoRuleAndNoOnStateStillKeepsRuleOne) {
    AddPanelCopy("panel-rules", "192.0.2.42",
                 {{QStringLiteral("abilities"), PanelAbilities([](QJsonObject& ability) {
                       if (!IsAbility(ability, 17, "AlarmHostAbility")) {
                           // The other abilities of the copied panel stay as they are.
                           return;
                       }
                       ability.remove(QStringLiteral("fixture"));
                       QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
                       QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
                       // Both replacements need the demo text to match exactly; without a match
                       // the panel would go on announcing eight rules and both states, and the
                       // counts expected below would fail.
                       text.replace(QStringLiteral("<ruleNum>8</ruleNum>"), QStringLiteral("<ruleNum>0</ruleNum>"));
                       text.replace(QStringLiteral("<state opt=\"on,off\"/>"), QStringLiteral("<state opt=\"off\"/>"));
                       ability[QStringLiteral("text")] = text;
                   })}});
    // The panel is opened here by its address, since OpenPage reaches only the demo panel.
    if (OpenPanel(kConfigWindow, "192.0.2.42") == nullptr) {
        return;
    }
    Visit(7, 3);
    auto* page = dynamic_cast<YKConfig::COutputSheduleRuleConfig*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_COutputSheduleRuleConfig& form = *page->Form();
    EXPECT_EQ(0, form.m_pComboBoxRuleIndex->count());
    // The combo box is empty and has no current entry, so the shown rule cannot be taken from it.
    EXPECT_EQ(0, page->CurrentRule()) << "rule 1 is shown all the same";
    EXPECT_TRUE(form.m_pCheckBoxEnable->isChecked());
    auto* state = qobject_cast<QComboBox*>(form.m_pTableOutPutControlShedule->GetItemWidget(0, 1));
    ASSERT_NE(nullptr, state);
    ASSERT_EQ(1, state->count());
    EXPECT_EQ("trigger off", state->itemText(0).toStdString());
    EXPECT_EQ(-1, state->currentIndex()) << "the stored \"on\" has no entry";

    // Editing the end time forces a write of the rule whose state box has no choice.
    Time(page, 0, 3)->setTime(QTime(17, 0));
    form.m_pBtnApply->click();
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-rules", 2068, 0, &block));
    EXPECT_EQ(17, block.at(4 + 8 + 2));
    // The state byte follows the four time bytes of the segment, and 1 is the "on" that this panel
    // does not offer.
    EXPECT_EQ(1, block.at(4 + 8 + 4)) << "the panel's state stays";
}

}  // namespace
}  // namespace outputscheduletest
