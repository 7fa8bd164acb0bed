/*
 * Checks the safety cabin settings twice: as plain rules on records in memory, and through the
 * page in the alarm host window of a simulated panel. The rule tests turn capability words and
 * ranges into entries, then store an edited form and compare the records byte by byte. The page
 * tests edit widgets, press Apply or call Save, and look at the records the simulator holds, its
 * call log and the events shown. The log and the events pile up, so a test empties them before the
 * step it measures.
 */
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui_SafetyCabinConfig.h"
#include "zonepages/CSafetyCabinConfiig.h"
#include "zonepages/SafetyCabinRules.h"

// The safety cabin's work mode and person signal: the words the panel
// offers, what Apply checks and writes, and what a failed read or write
// tells.
namespace safetycabintest {

using YKConfig::SafetyCabinRules;
using YKConfig::SCabinForm;
using YKConfig::SCabinRange;
using ykremwindow::AlarmHostWindowFixture;

using Ranges = std::array<SCabinRange, YKConfig::kCabinFields>;

// Gives all fields the same bounds and an empty tip, for tests where the limits matter and the
// wording does not.
Ranges AllShown(int min, int max) {
    Ranges ranges;
    for (SCabinRange& range : ranges) {
        range = {true, min, max, QString()};
    }
    return ranges;
}

// An entry's value belongs to its word, not to its place in the list: the one mode left after
// "oneWay" is dropped stands at index 0 but carries 1.
TEST(SafetyCabinRulesTest, OnlyTheKnownWordsGiveEntries) {
    const auto modes = SafetyCabinRules::WorkModes({"oneWay", "nobody-doorLocked"});
    ASSERT_EQ(1u, modes.size());
    EXPECT_EQ("nobody-doorLocked", modes[0].text.toStdString());
    EXPECT_EQ(1, modes[0].value);
    // The entries follow the order of the words given, so 1 comes before 0 here, and the unknown
    // "x" leaves no gap.
    const auto types = SafetyCabinRules::SensorTypes({"curtain-sensor", "x", "infrared-shooting"});
    ASSERT_EQ(2u, types.size());
    EXPECT_EQ(1, types[0].value);
    EXPECT_EQ(0, types[1].value);

    KELO_CORE_NS::MinMaxAttributeElement range;
    range.m_bCapable = true;
    range.m_nMin = 1;
    range.m_nMax = 60;
    const SCabinRange shown = SafetyCabinRules::Range(range);
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ("Input ranges from 1 to 60.", shown.tip.toStdString());
    EXPECT_FALSE(SafetyCabinRules::Range(KELO_CORE_NS::MinMaxAttributeElement()).shown);
}

TEST(SafetyCabinRulesTest, UnchosenListsAndHiddenFieldsKeepThePanelsBytes) {
    // Untouched copies of both records stay as the reference, so that a comparison names the
    // offsets Store has written.
    const auto modeBefore = kelotest::Marked<NET_DVR_SAFETYCABIN_WORK_MODE>();
    const auto personBefore = kelotest::Marked<NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG>();
    SCabinForm form = SafetyCabinRules::View(modeBefore, personBefore);
    EXPECT_EQ(modeBefore.byWorkMode, form.workMode);
    EXPECT_EQ(QString::number(personBefore.wCurtainDelayTime), form.numbers[YKConfig::kCabinDelay]);

    // A stored mode no entry carries shows nothing and stays; a panel
    // without the person signal hides its rows, whose bytes stay too.
    form.workMode = -1;
    form.workModeShown = true;
    form.sensorType = 1;
    form.sensorTypeShown = false;
    form.numbers = {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9")};
    NET_DVR_SAFETYCABIN_WORK_MODE mode = modeBefore;
    NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG person = personBefore;
    // In a default Ranges no field is shown, so the four 9s in the form must not reach the record.
    SafetyCabinRules::Store(form, Ranges(), mode, person);
    EXPECT_TRUE(kelotest::ChangedBytes(modeBefore, mode).empty());
    EXPECT_TRUE(kelotest::ChangedBytes(personBefore, person).empty());

    form.workMode = 0;
    form.sensorTypeShown = true;
    // The order is time out, sensitivity, curtain delay, curtain response, as the values checked
    // below show.
    form.numbers = {QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("300"), QStringLiteral("1000")};
    SafetyCabinRules::Store(form, AllShown(0, 1000), mode, person);
    EXPECT_EQ((std::set<size_t>{4}), kelotest::ChangedBytes(modeBefore, mode));
    EXPECT_EQ(0, mode.byWorkMode);
    const std::set<size_t> written = kelotest::ChangedBytes(personBefore, person);
    // Tests membership, not equality: a written byte that happens to match its old value is not
    // reported as changed. Offsets 8 to 11 are two 16-bit numbers, delay then response; a change
    // at 7 or past 11 would mean Store touched a neighbour.
    for (const size_t at : written) {
        EXPECT_TRUE(at == 4 || at == 5 || at == 6 || (at >= 8 && at < 12)) << "byte " << at;
    }
    EXPECT_EQ(1, person.bySensorType);
    EXPECT_EQ(4, person.bySensitivity);
    EXPECT_EQ(30, person.byUseTimeOut);
    EXPECT_EQ(300, person.wCurtainDelayTime);
    EXPECT_EQ(1000, person.wCurtainResponseTime);
}

// The search goes in field order and returns the first failing index, or kCabinFields when none
// fails. With a minimum of 1, the empty time out hides the sensitivity's 0 until it is filled in.
TEST(SafetyCabinRulesTest, TheFirstShownFieldBelowItsMinimumStopsApply) {
    Ranges ranges = AllShown(1, 60);
    SCabinForm form;
    form.numbers = {QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")};
    EXPECT_EQ(YKConfig::kCabinTimeOut, SafetyCabinRules::FirstBelowMinimum(form, ranges)) << "empty counts as 0";
    form.numbers[YKConfig::kCabinTimeOut] = QStringLiteral("1");
    EXPECT_EQ(YKConfig::kCabinSensitivity, SafetyCabinRules::FirstBelowMinimum(form, ranges));
    ranges[YKConfig::kCabinSensitivity].shown = false;
    EXPECT_EQ(YKConfig::kCabinFields, SafetyCabinRules::FirstBelowMinimum(form, ranges)) << "hidden: not checked";
    // 61 is above the maximum of 60, yet nothing is reported: this check looks at the lower bound
    // alone.
    form.numbers[YKConfig::kCabinResponse] = QStringLiteral("61");
    EXPECT_EQ(YKConfig::kCabinFields, SafetyCabinRules::FirstBelowMinimum(form, ranges)) << "the validator's";
}

class SafetyCabinPageTest : public AlarmHostWindowFixture {
protected:
    // The tip is reached through static calls, so one left showing would carry over into the next
    // test.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }
    // Returns null if the window does not open or the page reached is of another type, so callers
    // assert on it before use.
    YKConfig::CSafetyCabinConfiig* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        Visit(6, 3);
        return dynamic_cast<YKConfig::CSafetyCabinConfiig*>(CurrentPage());
    }
    // Reads the record from the simulator itself, not from the page. A failed read is recorded but
    // does not stop the test; the block may then be empty, which is why callers index it with
    // at().
    static std::vector<uint8_t> Held(uint32_t command) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, command, 0, &block));
        return block;
    }
    // Counts the logged writes of one command. The space after the number keeps 2045 from matching
    // a longer number such as 20451.
    static size_t Sends(int command) {
        size_t count = 0;
        const std::string detail = "command=" + std::to_string(command) + " ";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_SetDVRConfig" && call.detail.find(detail) != std::string::npos;
        }
        return count;
    }
};

TEST_F(SafetyCabinPageTest, ApplyWritesBothRecordsThePanelThenHolds) {
    YKConfig::CSafetyCabinConfiig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CSafetyCabinConfiig& form = *page->Form();
    EXPECT_EQ(2, form.m_pComboWorkMode->count());
    EXPECT_EQ(1, form.m_pComboWorkMode->currentData().toInt());
    EXPECT_EQ("10", form.m_pEdtTimeOut->text().toStdString());
    EXPECT_EQ("Curtain sensor", form.m_pComboSensorType->currentText().toStdString());

    // Looked up by value, because a combo index depends on which modes the panel offers.
    form.m_pComboWorkMode->setCurrentIndex(form.m_pComboWorkMode->findData(0));
    form.m_pEdtTimeOut->setText(QStringLiteral("25"));
    form.m_pEdtResponseTime->setText(QStringLiteral("800"));
    simctl::ClearCallLog();
    form.m_pBtnApply->click();
    EXPECT_TRUE(TakeEvents().empty());
    // Commands go in pairs: the record written with 2045 is read back with 2044, and the one
    // written with 2047 with 2046.
    EXPECT_EQ(0, Held(2044).at(4));
    const std::vector<uint8_t> person = Held(2046);
    EXPECT_EQ(25, person.at(6));
    // Low byte first: 800 is 0x0320, so byte 10 holds 0x20 and byte 11 holds 0x03, and 32 + 768
    // gives 800.
    EXPECT_EQ(800, person.at(10) | (person.at(11) << 8));
    EXPECT_EQ(1u, Sends(2045));
    EXPECT_EQ(1u, Sends(2047));
}

TEST_F(SafetyCabinPageTest, AFieldBelowItsMinimumStopsApplyWithItsRange) {
    YKConfig::CSafetyCabinConfiig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CSafetyCabinConfiig& form = *page->Form();
    // An empty edit counts as 0, which is below this panel's minimum of 5.
    form.m_pEdtTimeOut->clear();
    simctl::ClearCallLog();
    form.m_pBtnApply->click();
    EXPECT_EQ("Input ranges from 5 to 30.", YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ(0u, Sends(2045) + Sends(2047));
}

TEST_F(SafetyCabinPageTest, AWorkModeRefusedStopsApplyBeforeThePersonSignal) {
    YKConfig::CSafetyCabinConfiig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CSafetyCabinConfiig& form = *page->Form();
    form.m_pComboWorkMode->setCurrentIndex(form.m_pComboWorkMode->findData(0));
    form.m_pEdtTimeOut->setText(QStringLiteral("20"));
    form.m_pEdtResponseTime->setText(QStringLiteral("100"));
    TakeEvents();
    simctl::ClearCallLog();
    // Set after the page is open, so the fault meets the write Apply makes. The earlier TakeEvents
    // leaves the refusal as the single event to find.
    simctl::FailCommand(kDemoPanelId, 2045, simctl::kAnyChannel, 3);
    form.m_pBtnApply->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(0u, Sends(2047)) << "the person signal waits for the work mode";
    // The time out is still the 10 the panel started with, not the 20 typed in.
    EXPECT_EQ(10, Held(2046).at(6));
}

TEST_F(SafetyCabinPageTest, AReadFailureIsToldAsTheLackOfTheFunctionOrAsTheFailedRead) {
    // Both halves of this test fail the same read and differ in the error number, 23 here and 3
    // below; the number decides which message is shown.
    simctl::FailCommand(kDemoPanelId, 2046, simctl::kAnyChannel, 23, 2);
    YKConfig::CSafetyCabinConfiig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(page->ShowWnd());
    EXPECT_EQ(1u, TakeEvents().size());
    EXPECT_FALSE(page->Form()->m_pBtnApply->isEnabled());

    // The earlier fault has to go first, or the next read could still meet error 23.
    simctl::ClearFaults();
    simctl::FailCommand(kDemoPanelId, 2046, simctl::kAnyChannel, 3, 2);
    EXPECT_FALSE(page->ShowWnd());
    events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "another error is told as the failed read";
    EXPECT_NE(std::string::npos, events[0].find("Safety Cabin")) << events[0];
    // Apply reads the records again: one that still cannot be read is not
    // written, and neither is the other.
    simctl::ClearCallLog();
    // Called directly, since a page whose read failed has its Apply button off and a click would
    // do nothing.
    page->Save();
    EXPECT_EQ(1u, TakeEvents().size());
    EXPECT_EQ(0u, Sends(2045) + Sends(2047));
    // No ClearFaults comes before this: the fault met the last ShowWnd and the Save, and this
    // third read goes through, so the page recovers when shown again.
    EXPECT_TRUE(page->ShowWnd());
}

TEST_F(SafetyCabinPageTest, WhatTheCapabilityLeavesOutIsHiddenAndKept) {
    AddPanelCopy("panel-cabin", "192.0.2.43",
                 {{QStringLiteral("abilities"), PanelAbilities([](QJsonObject& ability) {
                       // The callback may be handed other abilities too; those return unchanged.
                       if (!IsAbility(ability, 17, "AlarmHostAbility")) {
                           return;
                       }
                       ability.remove(QStringLiteral("fixture"));
                       QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
                       QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
                       text.replace(QStringLiteral("nobody-doorOpen,nobody-doorLocked"),
                                    QStringLiteral("nobody-doorLocked"));
                       const int from = text.indexOf(QStringLiteral("<SafetyCabinPersonSignal>"));
                       const int to = text.indexOf(QStringLiteral("</SafetyCabinPersonSignal>"));
                       // 26 is the length of the closing tag, so the cut runs from the opening tag
                       // through the end of the closing one.
                       text.remove(from, to + 26 - from);
                       ability[QStringLiteral("text")] = text;
                   })}});
    std::vector<uint8_t> mode;
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-cabin", 2044, 0, &mode));
    // 0 is the value of the mode whose word was just taken out, so the page reads a stored mode it
    // cannot show.
    mode.at(4) = 0;
    ASSERT_TRUE(simctl::WriteDeviceConfig("panel-cabin", 2044, 0, mode));
    // Read before the page opens, as the reference for the comparison of the whole record at the
    // end.
    std::vector<uint8_t> person;
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-cabin", 2046, 0, &person));
    if (OpenPanel(kConfigWindow, "192.0.2.43") == nullptr) {
        return;
    }
    Visit(6, 3);
    auto* page = dynamic_cast<YKConfig::CSafetyCabinConfiig*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CSafetyCabinConfiig& form = *page->Form();
    ASSERT_EQ(1, form.m_pComboWorkMode->count());
    EXPECT_EQ(-1, form.m_pComboWorkMode->currentIndex()) << "a stored 0 has no entry";
    for (QWidget* hidden : std::initializer_list<QWidget*>{form.m_pLblUserTimeOut, form.m_pEdtTimeOut,
                                                           form.m_pLblTimeOutM, form.m_pComboSensorType, form.m_pEdtSen,
                                                           form.m_pEdtDelayTime, form.m_pEdtResponseTime}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    // The hidden edit still takes text. 0 would be refused if the field were checked and would
    // change the record if it were stored, so this one value tests both.
    form.m_pEdtTimeOut->setText(QStringLiteral("0"));
    form.m_pBtnApply->click();
    EXPECT_TRUE(TakeEvents().empty());
    std::vector<uint8_t> after;
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-cabin", 2044, 0, &after));
    EXPECT_EQ(0, after.at(4));
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-cabin", 2046, 0, &after));
    EXPECT_EQ(person, after) << "the hidden rows keep the panel's values";
}

}  // namespace safetycabintest
