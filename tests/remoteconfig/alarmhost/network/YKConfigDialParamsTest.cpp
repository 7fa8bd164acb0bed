/*
 * Tests the dial setting from its rules up to the page. The rule tests turn capability XML into
 * ranges with Rules, pass forms to CheckReport and CheckCentre, and follow one centre's 112 bytes
 * from Centre through Store and View to PutCentre. The page tests open a simulated panel, edit
 * widgets found by object name, and compare the block the simulator holds or count the write
 * commands sent. A failure has to be armed after the panel is open and before the step under test,
 * and SetCalls counts on from the last ClearCallLog.
 */
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "alarmhost/AlarmDialConfig.h"
#include "MarkedRecord.h"
#include "Public/ToolTip/CToolTip.h"
#include "network/CDialParams.h"
#include "network/DialParamsRules.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimControl.h"

// The panel's telephone reporting: the test report, one telephone centre at
// a time, and a setting sent whole on every Apply, but only when it came
// from the panel.
namespace {

using YKConfig::DialParamsRules;
using YKConfig::EDialField;
using YKConfig::PhoneCentreBytes;
using YKConfig::SDialRules;
using YKConfig::SPhoneCentreForm;
using ykremwindow::AlarmHostWindowFixture;

// Goes from XML to AlarmDialConfig and from there to ranges, so the tests state their limits in
// the form a panel reports them.
SDialRules RulesOf(const char* xml) {
    YKConfig::AlarmDialConfig dial;
    dial.Parse(xml);
    return DialParamsRules::Rules(dial);
}

// Limits for the rule tests; the page tests take theirs from the simulated panel's capability. The
// edges used below are repeat 1 to 15, delay 0 to 10, receiver ID 4 to 6 characters, period 1 to
// 168 and first report 0 to 1440.
const char* const kDial = R"(<DialConfig><PhoneCenterParameter>
  <repeatCall min="1" max="15"/><dialDelay min="0" max="10"/>
  <receiveID opt="0-9,A-F"/><receiveIDLength min="4" max="6"/>
  </PhoneCenterParameter><reportPeried min="1" max="168"/><firstReportTime min="0" max="1440"/></DialConfig>)";

TEST(DialParamsRulesTest, TheChecksRunInOrderOnUnsignedReads) {
    const SDialRules rules = RulesOf(kDial);
    const QString period = DialParamsRules::RangeHint(rules.period);
    const QString first = DialParamsRules::RangeHint(rules.firstReport);
    const QString repeat = DialParamsRules::RangeHint(rules.repeat);
    const QString delay = DialParamsRules::RangeHint(rules.delay);
    // If the hint were empty, the message comparisons below would also pass for a check that says
    // nothing.
    ASSERT_FALSE(period.isEmpty());
    // 168 and 1440 are the upper edges and pass, with blanks around the number allowed; 169 and
    // 1441 are one past them. Text that is no number and a negative number are both refused for
    // the period.
    const struct {
        const char* period;
        const char* first;
        EDialField field;
        QString message;
    } reports[] = {
        {"24", "30", EDialField::None, QString()},       {" 168 ", "1440", EDialField::None, QString()},
        {"abc", "30", EDialField::ReportPeriod, period}, {"169", "abc", EDialField::ReportPeriod, period},
        {"-1", "30", EDialField::ReportPeriod, period},  {"24", "1441", EDialField::FirstReportTime, first},
    };
    for (const auto& c : reports) {
        // The report switch is 0, off, in each case, yet both ranges are still enforced.
        const YKConfig::SDialCheck check = DialParamsRules::CheckReport({0, c.period, c.first}, rules);
        EXPECT_EQ(c.field, check.field) << c.period << " / " << c.first;
        EXPECT_EQ(c.message, check.message) << c.period << " / " << c.first;
    }

    // The row 0, 11, "1" breaks all three fields and is refused at the repeat count. The row 15,
    // 11 passes the repeat count at its upper edge and stops at the delay. Receiver IDs of three
    // and seven characters lie just outside the 4 to 6 allowed.
    const struct {
        const char* repeat;
        const char* delay;
        const char* receiver;
        EDialField field;
    } centres[] = {
        {"3", "2", "123456", EDialField::None},         {"3", "2", " 1234 ", EDialField::None},
        {"0", "11", "1", EDialField::RepeatCall},       {"16", "2", "123456", EDialField::RepeatCall},
        {"15", "11", "123456", EDialField::DialDelay},  {"1", "10", "123", EDialField::ReceiverId},
        {"1", "10", "1234567", EDialField::ReceiverId},
    };
    for (const auto& c : centres) {
        SPhoneCentreForm form;
        form.repeat = c.repeat;
        form.delay = c.delay;
        form.receiver = c.receiver;
        EXPECT_EQ(c.field, DialParamsRules::CheckCentre(form, rules).field) << c.repeat << " / " << c.delay;
    }
    // The receiver ID is left empty and so is too short as well, but the delay is what gets
    // reported. Once the repeat count is 99, its hint takes over: only the first failing field
    // gives a message.
    SPhoneCentreForm late;
    late.repeat = "1";
    late.delay = "11";
    EXPECT_EQ(delay, DialParamsRules::CheckCentre(late, rules).message);
    late.repeat = "99";
    EXPECT_EQ(repeat, DialParamsRules::CheckCentre(late, rules).message);
}

// The name is checked first, in the panel's code page: on an ISO-8859-1
// panel a Cyrillic name would be stored as "?".
TEST(DialParamsRulesTest, ANameThePanelsCodePageCannotHoldIsRefusedFirst) {
    const ykremwindow::Latin1DeviceProvider latin1;
    const SDialRules rules = RulesOf(kDial);
    // The first name is split into two literals because a hex escape swallows every hex digit
    // behind it, and the final d is one. The Cyrillic name with a repeat count of 99 breaks two
    // fields and proves the order; the last row shows that 99 is caught once the name is fine.
    const struct {
        const char* name;  // UTF-8
        const char* repeat;
        EDialField field;
    } cases[] = {
        {"Zentrale S\xc3\xbc"
         "d",
         "3", EDialField::None},
        {"\xd0\xa6\xd0\xb5\xd0\xbd\xd1\x82\xd1\x80", "3", EDialField::CentreName},
        {"\xd0\xa6\xd0\xb5\xd0\xbd\xd1\x82\xd1\x80", "99", EDialField::CentreName},
        {"Zentrale", "99", EDialField::RepeatCall},
    };
    for (const auto& c : cases) {
        SPhoneCentreForm form;
        form.name = QString::fromUtf8(c.name);
        form.repeat = c.repeat;
        form.delay = QStringLiteral("2");
        form.receiver = QStringLiteral("1234");
        const YKConfig::SDialCheck check = DialParamsRules::CheckCentre(form, rules);
        EXPECT_EQ(c.field, check.field) << c.name << " / " << c.repeat;
        if (c.field == EDialField::CentreName) {
            EXPECT_EQ("The center name contains characters the device cannot store.", check.message.toStdString());
        }
    }
}

TEST(DialParamsRulesTest, AbsentRangesAreZeroToZeroWithAnEmptyHint) {
    // The XML names no range at all, so each limit becomes 0 to 0.
    const SDialRules rules = RulesOf(R"(<DialConfig><reportEnable>true</reportEnable></DialConfig>)");
    // Empty text reads as 0 and therefore passes, just like a 0 with blanks around it.
    for (const char* text : {"", "0", " 0 "}) {
        EXPECT_TRUE(DialParamsRules::CheckReport({1, text, "0"}, rules).ok()) << text;
    }
    // 1 lies outside 0 to 0, but there is no range to describe, so the message is empty. A caller
    // has to look at the field or at ok(), not at the message, to learn of a refusal.
    const YKConfig::SDialCheck check = DialParamsRules::CheckReport({1, "1", "0"}, rules);
    EXPECT_EQ(EDialField::ReportPeriod, check.field);
    EXPECT_TRUE(check.message.isEmpty());
    SPhoneCentreForm form;
    form.repeat = "0";
    // 200 would fail a range of 0 to 0; it passes because the delay is skipped when its element is
    // absent. The unset receiver ID has length 0, which fits 0 to 0.
    form.delay = "200";
    EXPECT_TRUE(DialParamsRules::CheckCentre(form, rules).ok()) << "no delay row, no delay check";

    // An unparsed configuration offers nothing. After the parse, a DialConfig with a single child
    // is enough; no range is needed.
    YKConfig::AlarmDialConfig none;
    EXPECT_FALSE(DialParamsRules::Offered(none));
    none.Parse(R"(<DialConfig><reportEnable>true</reportEnable></DialConfig>)");
    EXPECT_TRUE(DialParamsRules::Offered(none));
}

TEST(DialParamsRulesTest, TransmissionModesFollowTheCapability) {
    // Flattens the options into pairs, so that whole lists compare at once, order included.
    const auto values = [](const std::vector<std::string>& tokens) {
        std::vector<std::pair<std::string, int>> out;
        for (const YKConfig::SDialOption& option : DialParamsRules::TransModes(tokens)) {
            out.emplace_back(option.text.toStdString(), option.value);
        }
        return out;
    };
    using Out = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ((Out{{"DTMF 10/S", 1}}), values({"DTMF 10/S"}));
    // The order is the capability's, but the value belongs to the text: 10/S is 1 and 5/S is 0
    // wherever they stand. FSK has no entry and is dropped.
    EXPECT_EQ((Out{{"DTMF 10/S", 1}, {"DTMF 5/S", 0}}), values({"DTMF 10/S", "FSK", "DTMF 5/S"}));
}

TEST(DialParamsRulesTest, ACentresFieldsLieAtTheirOffsets) {
    const auto record = kelotest::Marked<NET_DVR_ALARMHOSTDIALCFG>();
    // Centres count from 0 and take 112 bytes each behind the four bytes of dwSize, so centre 2
    // starts at 4 + 224 = 228.
    PhoneCentreBytes centre = DialParamsRules::Centre(record, 2);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&record)[4 + 2 * 112], centre[0]);
    const PhoneCentreBytes read = centre;

    SPhoneCentreForm form;
    // 34 characters with the blanks; trimmed to 32, the name fills its field to the last byte and
    // leaves no terminator before the number.
    form.name = QStringLiteral(" ") + QString(32, QLatin1Char('N')) + QStringLiteral(" ");
    form.number = QStringLiteral("4000123456");
    form.repeat = QStringLiteral("3");
    form.delay = QStringLiteral("2");
    form.protocol = 0;
    form.mode = 1;
    form.receiver = QStringLiteral("ABC123");
    DialParamsRules::Store(form, true, centre);
    EXPECT_EQ(std::string(32, 'N'), std::string(reinterpret_cast<const char*>(centre.data()), 32));
    // The initialiser fills the rest of the array with zeros, so the comparison also proves that
    // Store clears the field behind the ten digits.
    char number[32] = "4000123456";
    EXPECT_EQ(0, std::memcmp(number, centre.data() + 32, 32));
    // Bytes 64 to 67 hold repeat count, protocol, delay and mode, in that order.
    EXPECT_EQ(3, centre[64]);
    EXPECT_EQ(0, centre[65]);
    EXPECT_EQ(2, centre[66]);
    EXPECT_EQ(1, centre[67]);
    EXPECT_EQ("ABC123", std::string(reinterpret_cast<const char*>(centre.data() + 74), 6));
    // Bytes 68 to 73 and 80 to 111 belong to no form field and have to go back to the panel as
    // they were read.
    for (size_t i : kelotest::ChangedBytes(read.data(), centre.data(), centre.size())) {
        EXPECT_TRUE(i < 68 || (i >= 74 && i < 80)) << "byte " << i << " passes through";
    }
    // View must stop after 32 bytes, or the unterminated name would run on into the number.
    const SPhoneCentreForm view = DialParamsRules::View(centre);
    EXPECT_EQ(std::string(32, 'N'), view.name.toStdString()) << "a full name shows no number";
    EXPECT_EQ("ABC123", view.receiver.toStdString());
    EXPECT_EQ("4000123456", view.number.toStdString());

    // Without the delay row the byte keeps its value; "abc" reads 0.
    form.delay = QStringLiteral("9");
    form.repeat = QStringLiteral("abc");
    // False means that no delay row is shown, so the 9 is ignored and byte 66 stays 2. Store turns
    // "abc" into 0 without refusing it, which is why the checks have to run first.
    DialParamsRules::Store(form, false, centre);
    EXPECT_EQ(2, centre[66]);
    EXPECT_EQ(0, centre[64]);

    NET_DVR_ALARMHOSTDIALCFG out = record;
    DialParamsRules::PutCentre(centre, out, 2);
    // Only centres 0 to 3 exist. Index 4 would begin at 4 + 448 = 452, where the report fields
    // lie, so this call must change nothing.
    DialParamsRules::PutCentre(centre, out, 4);
    DialParamsRules::StoreReport({1, "24", "30"}, out);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&out);
    EXPECT_EQ(476u, out.dwSize);
    EXPECT_EQ(24, bytes[452] | bytes[453] << 8);
    EXPECT_EQ(30, bytes[454] | bytes[455] << 8);
    EXPECT_EQ(1, bytes[456]);
    // Allowed to change are the size, centre 2 at bytes 228 to 339, and the report at 452 to 456:
    // period, first report time and switch.
    for (size_t i : kelotest::ChangedBytes(record, out)) {
        EXPECT_TRUE(i < 4 || (i >= 4 + 2 * 112 && i < 4 + 3 * 112) || (i >= 452 && i < 457)) << "byte " << i;
    }
    // The record has room for four centres, so offers of 5 and 6 give 4 and smaller ones are taken
    // as they are.
    for (int offered = 0; offered <= 6; ++offered) {
        EXPECT_EQ(std::min(offered, 4), DialParamsRules::CentreCount(offered));
    }
}

class DialParamsPageTest : public AlarmHostWindowFixture {
protected:
    // kGet also addresses the block in the simulator's store; kSet is the write that the tests
    // count or make fail.
    static constexpr int kGet = 1198;
    static constexpr int kSet = 1199;

    void TearDown() override {
        // CToolTip works through static calls, so a tip raised by a refused Apply is taken down
        // here instead of being left to the next test.
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }

    // Null when the panel does not open or another page comes up, so callers assert the result
    // first.
    YKConfig::CDialParams* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(6, 1);
        return dynamic_cast<YKConfig::CDialParams*>(CurrentPage());
    }
    template <class T>
    static T* Child(QWidget* page, const char* name) {
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    static QLineEdit* Edit(QWidget* page, const char* name) { return Child<QLineEdit>(page, name); }
    static QComboBox* Box(QWidget* page, const char* name) { return Child<QComboBox>(page, name); }
    static QPushButton* Apply(QWidget* page) { return Child<QPushButton>(page, "m_pBtnApply"); }

    static std::vector<uint8_t> Held(const char* id = kDemoPanelId) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(id, kGet, -1, &block));
        return block;
    }
    // A copy of the demo panel with its capability text changed.
    void AddPanelWith(const char* id, const char* address, const QString& from, const QString& to) {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        // Without this assertion a text that is not found would leave the capability unchanged,
        // and the test would run against a plain copy of the demo panel.
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
        AddPanelCopy(id, address, {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    }
};

TEST_F(DialParamsPageTest, TheCentreAndReportEditsReachThePanel) {
    YKConfig::CDialParams* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* centres = Box(page, "m_pcomboBox_Dial_CenterType");
    // The length of the list follows the telModuleNo range of the capability, which is 1 to 1 on
    // the demo panel.
    ASSERT_EQ(1, centres->count());
    EXPECT_EQ("Center1", centres->itemText(0).toStdString());
    EXPECT_EQ("Enable", Box(page, "m_pcomboBox_Dial_ReportValid")->currentText().toStdString());
    EXPECT_EQ("24", Edit(page, "m_plineEdit_Dial_ReportPeriod")->text().toStdString());
    EXPECT_EQ("30", Edit(page, "m_plineEdit_Dial_FirstReportTime")->text().toStdString());
    EXPECT_EQ("Central Station", Edit(page, "m_plineEdit_Dial_CenterName")->text().toStdString());
    EXPECT_EQ("4000123456", Edit(page, "m_plineEdit_Dial_PhoneNum")->text().toStdString());
    EXPECT_EQ("3", Edit(page, "m_plineEdit_Dial_RepeatCall")->text().toStdString());
    EXPECT_EQ("2", Edit(page, "m_plineEdit_Dial_DailDelay")->text().toStdString());
    EXPECT_EQ("DTMF 5/S", Box(page, "m_pcomboBox_Dial_TransType")->currentText().toStdString());
    EXPECT_EQ("123456", Edit(page, "m_plineEdit_Dial_ReciverID")->text().toStdString());

    const std::vector<uint8_t> before = Held();
    simctl::ClearCallLog();
    // An Apply without edits has to give back the same bytes, which shows that loading the block
    // into the widgets and storing it again loses nothing.
    Apply(page)->click();
    EXPECT_EQ(1u, kelotest::SetCalls(kSet)) << "unchanged, still sent";
    EXPECT_EQ(before, Held());

    Edit(page, "m_plineEdit_Dial_PhoneNum")->setText(QStringLiteral("4000999"));
    Edit(page, "m_plineEdit_Dial_ReportPeriod")->setText(QStringLiteral("48"));
    Apply(page)->click();
    EXPECT_EQ(2u, kelotest::SetCalls(kSet));
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<uint8_t> after = Held();
    EXPECT_EQ("4000999", std::string(reinterpret_cast<const char*>(after.data() + 4 + 32)));
    EXPECT_EQ(48, after[452] | after[453] << 8);
    // The old number 4000123456 and the new 4000999 share their first four digits, so bytes 40 to
    // 45 differ: three become 9 and three become zero. Going from 24 to 48 changes only the low
    // byte of the period, 452.
    std::set<size_t> expected = {452};
    for (size_t i = 4 + 32 + 4; i < 4 + 32 + 10; ++i) expected.insert(i);
    EXPECT_EQ(expected, kelotest::Differences(before, after));
}

TEST_F(DialParamsPageTest, OffReportFieldsAreStillCheckedAndSaved) {
    YKConfig::CDialParams* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* valid = Box(page, "m_pcomboBox_Dial_ReportValid");
    // The entry is found by its value, so the test does not depend on the order of the list.
    valid->setCurrentIndex(valid->findData(0));
    QLineEdit* period = Edit(page, "m_plineEdit_Dial_ReportPeriod");
    EXPECT_FALSE(period->isEnabled());
    EXPECT_FALSE(Edit(page, "m_plineEdit_Dial_FirstReportTime")->isEnabled());
    // setText works on a disabled edit as well. 0 is below the period's minimum, so the Apply is
    // refused although the report is off.
    period->setText(QStringLiteral("0"));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, kelotest::SetCalls(kSet));
    EXPECT_FALSE(YKConfig::CToolTip::text().isEmpty());
    period->setText(QStringLiteral("12"));
    Apply(page)->click();
    const std::vector<uint8_t> held = Held();
    EXPECT_EQ(0, held[456]);
    EXPECT_EQ(12, held[452]);

    // A repeat count out of range refuses the Apply at "Repeat Call"; so
    // does a delay above its maximum.
    Edit(page, "m_plineEdit_Dial_RepeatCall")->setText(QStringLiteral("16"));
    Apply(page)->click();
    // The count runs on from the clear above, so it still holds just the write that saved the
    // period of 12.
    EXPECT_EQ(1u, kelotest::SetCalls(kSet));
    // The repeat count goes back into range first, since it would otherwise be reported ahead of
    // the delay.
    Edit(page, "m_plineEdit_Dial_RepeatCall")->setText(QStringLiteral("1"));
    Edit(page, "m_plineEdit_Dial_DailDelay")->setText(QStringLiteral("11"));
    Apply(page)->click();
    EXPECT_EQ(1u, kelotest::SetCalls(kSet));
    EXPECT_EQ(DialParamsRules::RangeHint({true, 0, 10}).toStdString(), YKConfig::CToolTip::text().toStdString());
}

TEST_F(DialParamsPageTest, SixCentresOfferedGiveFourAndABadRedialKeepsTheCentre) {
    AddPanelWith("panel-tel6", "192.0.2.153", QStringLiteral("<telModuleNo min=\"1\" max=\"1\"/>"),
                 QStringLiteral("<telModuleNo min=\"1\" max=\"6\"/>"));
    YKConfig::CDialParams* page = OpenPage("192.0.2.153");
    ASSERT_NE(nullptr, page);
    QComboBox* centres = Box(page, "m_pcomboBox_Dial_CenterType");
    ASSERT_EQ(4, centres->count());
    QLineEdit* repeat = Edit(page, "m_plineEdit_Dial_RepeatCall");
    // 16 is above the maximum of 15. The widgets show one centre at a time, so a centre is checked
    // before it is left; on a refusal the list returns to it and the text stays for correction.
    repeat->setText(QStringLiteral("16"));
    centres->setCurrentIndex(1);
    EXPECT_EQ(0, centres->currentIndex());
    EXPECT_EQ("16", repeat->text().toStdString());
    EXPECT_EQ(DialParamsRules::RangeHint({true, 1, 15}).toStdString(), YKConfig::CToolTip::text().toStdString());

    // Each centre edited in turn; one Apply sends them all.
    for (int i = 0; i < 4; ++i) {
        // In the first round position 0 is already current, and the valid repeat count entered
        // there is what lets the next change of centre go through.
        centres->setCurrentIndex(i);
        ASSERT_EQ(i, centres->currentIndex());
        Edit(page, "m_plineEdit_Dial_CenterName")->setText(QStringLiteral("Station %1").arg(i + 1));
        repeat->setText(QStringLiteral("%1").arg(i + 1));
        // arg replaces both markers, giving 0011 for the first centre and 0044 for the last.
        Edit(page, "m_plineEdit_Dial_ReciverID")->setText(QStringLiteral("00%1%1").arg(i + 1));
    }
    // No change of centre follows the last edits, so Apply itself has to take centre 4 from the
    // widgets.
    Apply(page)->click();
    const std::vector<uint8_t> held = Held("panel-tel6");
    for (int i = 0; i < 4; ++i) {
        const uint8_t* centre = held.data() + 4 + 112 * i;
        EXPECT_EQ(QStringLiteral("Station %1").arg(i + 1).toStdString(),
                  std::string(reinterpret_cast<const char*>(centre)));
        EXPECT_EQ(i + 1, centre[64]);
    }
}

TEST_F(DialParamsPageTest, ACapabilityWithoutDelayOrFastModeOnlyKeepsTheStoredBytes) {
    // The search text spans a line break and its indentation and must match the resource to the
    // blank. What remains has no delay element and offers DTMF 10/S only.
    AddPanelWith("panel-nodelay", "192.0.2.154",
                 QStringLiteral("<dialDelay min=\"0\" max=\"10\"/>\n      <pstnTransMode opt=\"DTMF 5/S,DTMF 10/S\"/>"),
                 QStringLiteral("<pstnTransMode opt=\"DTMF 10/S\"/>"));
    YKConfig::CDialParams* page = OpenPage("192.0.2.154");
    ASSERT_NE(nullptr, page);
    // isVisibleTo asks whether the widget would show if the page did, so the answer does not
    // depend on the page being on screen.
    EXPECT_FALSE(Edit(page, "m_plineEdit_Dial_DailDelay")->isVisibleTo(page));
    EXPECT_FALSE(Child<QLabel>(page, "m_pLabel_Dial_DailDelay")->isVisibleTo(page));
    QComboBox* modes = Box(page, "m_pcomboBox_Dial_TransType");
    ASSERT_EQ(1, modes->count());
    EXPECT_EQ(1, modes->itemData(0).toInt());
    EXPECT_EQ(-1, modes->currentIndex()) << "the stored DTMF 5/S is not offered";
    // Typed into the hidden edit to prove that its text is not stored.
    Edit(page, "m_plineEdit_Dial_DailDelay")->setText(QStringLiteral("9"));
    Apply(page)->click();
    const std::vector<uint8_t> held = Held("panel-nodelay");
    EXPECT_EQ(2, held[4 + 66]) << "the delay as read";
    // With no mode selected, the stored 0 must not turn into 1, the only mode on offer.
    EXPECT_EQ(0, held[4 + 67]);
}

TEST_F(DialParamsPageTest, NoDialCapabilityNeverAsksNorSends) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    const int from = text.indexOf(QStringLiteral("<DialConfig>"));
    const QString end = QStringLiteral("</DialConfig>");
    ASSERT_GE(from, 0);
    // Cuts from the opening tag through the end of the closing one. The assertion above keeps a
    // start of -1, the result for a missing tag, from getting here.
    text.remove(from, text.indexOf(end, from) + end.size() - from);
    AddPanelCopy("panel-nodial", "192.0.2.155",
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.155"));
    simctl::ClearCallLog();
    Visit(6, 1);
    auto* page = dynamic_cast<YKConfig::CDialParams*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->ShowWnd());
    EXPECT_FALSE(Apply(page)->isEnabled());
    // A click on a disabled button does nothing, so the slot is called directly to show that it
    // refuses by itself.
    page->OnSlotApply();
    EXPECT_EQ(0u, kelotest::SetCalls(kSet));
    // 1198 is the read command kGet. The blank behind it in the search text keeps a longer number
    // with the same first digits from matching.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("command=1198 ")) << call.function;
    }
}

TEST_F(DialParamsPageTest, AFailedReadOrWriteSendsNothingUnread) {
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    TakeEvents();
    // Armed only now that the panel is open, so the page's own read is the one that runs into the
    // timeout.
    simctl::FailCommand(kDemoPanelId, kGet, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT, 1000);
    simctl::ClearCallLog();
    Visit(6, 1);
    auto* page = dynamic_cast<YKConfig::CDialParams*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, TakeEvents().size());
    EXPECT_FALSE(Apply(page)->isEnabled());
    // Called past the disabled button: after a failed read the widgets hold nothing that came from
    // the panel, and a whole-block write would replace the panel's setting with that.
    page->OnSlotApply();
    EXPECT_EQ(0u, kelotest::SetCalls(kSet)) << "a setting not read is never written";
}

TEST_F(DialParamsPageTest, AFailedWriteNamesTheSettingAndKeepsTheEdits) {
    YKConfig::CDialParams* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Edit(page, "m_plineEdit_Dial_PhoneNum")->setText(QStringLiteral("555"));
    simctl::FailCommand(kDemoPanelId, kSet, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT);
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    const std::string sentence = "Error: Save DialParams Method Configuration failed.";
    // Position 0 means that the event begins with the sentence, not merely contains it.
    EXPECT_EQ(0u, events[0].find(sentence)) << events[0];
    EXPECT_GT(events[0].size(), sentence.size()) << "and the SDK text";
    // The widgets are not reloaded after a failed write, so the user can apply again without
    // retyping.
    EXPECT_EQ("555", Edit(page, "m_plineEdit_Dial_PhoneNum")->text().toStdString());
}

}  // namespace
