/*
 * Tests the limit page at two levels. The first tests call ExternalDeviceLimitRules directly on
 * records in memory, covering rows, texts and written bytes. The page tests open the real window,
 * change combo boxes and edits, press Apply, and then judge the outcome from the simulator's call
 * log and held record as well as from the widgets. The log, the pending events and the held
 * records are shared state, so a test clears the log before the action it counts, and plants a
 * record or arms a failure before the read or write it concerns.
 */
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/Table/CTableView.h"
#include "peripheral/CExternalDeviceAlarmLimitConfig.h"
#include "peripheral/ExternalDeviceLimitRules.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"

// The alarm limits of the devices on the panel's RS-485 slots: the rows of
// each device type, the value texts in and out, and what Apply writes
// through the window on the simulated demo panel (a UPS on port 1 slot 1,
// a temperature-humidity sensor on slot 2).
namespace limitpage {
namespace {

using YKConfig::CTableView;
using YKConfig::ExternalDeviceLimitRules;
using ykremwindow::AlarmHostWindowFixture;
using Limits = NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE;

// A row's value is its index in lLimitValue, and here it has to match the row's position. The
// tenths flag says that the record holds ten times the shown number: 253 stands for 25.3 in such a
// row, while 20 in row 7 stands for 20.
TEST(ExternalDeviceLimitRulesTest, EachDeviceTypeHasItsRows) {
    const std::vector<YKConfig::SLimitRow> ups = ExternalDeviceLimitRules::Rows(1);
    ASSERT_EQ(9u, ups.size());
    EXPECT_EQ("Input Voltage High Limit Value", ups[0].text.toStdString());
    EXPECT_EQ("Battery Surply Low Limit Value", ups[7].text.toStdString());
    EXPECT_EQ("Battery Tempearture High Limit Value", ups[8].text.toStdString());
    for (size_t k = 0; k < ups.size(); ++k) {
        EXPECT_EQ(static_cast<int>(k), ups[k].value);
        EXPECT_EQ(k != 7, ups[k].tenths) << "only the battery's charge is whole, row " << k;
    }
    const std::vector<YKConfig::SLimitRow> climate = ExternalDeviceLimitRules::Rows(2);
    ASSERT_EQ(4u, climate.size());
    EXPECT_EQ("Tempearture Low Limit Value(Unit:Celsius)", climate[1].text.toStdString());
    EXPECT_EQ("Humidity Low Limit Value(Unit:%)", climate[3].text.toStdString());
    // A type without a table gives an empty list, which leaves nothing to show and nothing to
    // store for it.
    for (const int type : {0, 3, 255}) {
        EXPECT_TRUE(ExternalDeviceLimitRules::Rows(type).empty()) << type;
    }
    const struct {
        int type;
        const char* name;
    } names[] = {{0, "Unknow Device"}, {1, "UPS"}, {2, "Temperature Humidity Sensor"}, {3, ""}, {-1, ""}};
    for (const auto& c : names) {
        EXPECT_EQ(c.name, ExternalDeviceLimitRules::DeviceName(c.type).toStdString()) << c.type;
    }
    // Neither pattern admits a minus sign, so a negative limit gets into an edit by being set from
    // the record, not by typing.
    EXPECT_EQ("\\d+\\.\\d", ExternalDeviceLimitRules::Pattern(true).toStdString());
    EXPECT_EQ("\\d+", ExternalDeviceLimitRules::Pattern(false).toStdString());
}

// The two directions have to agree, because untouched rows are also turned back from text on
// Apply: -105 shows as "-10.5" and must return as -105. The 7 shows that a value below one keeps
// its leading zero.
TEST(ExternalDeviceLimitRulesTest, ValuesShowAsHeldAndTypedTextsRoundToTenths) {
    Limits record{};
    record.lLimitValue[0] = 253;
    record.lLimitValue[1] = -105;
    record.lLimitValue[2] = 7;
    record.lLimitValue[7] = 20;
    EXPECT_EQ("25.3", ExternalDeviceLimitRules::ValueText(record, {QString(), 0, true}).toStdString());
    EXPECT_EQ("-10.5", ExternalDeviceLimitRules::ValueText(record, {QString(), 1, true}).toStdString());
    EXPECT_EQ("0.7", ExternalDeviceLimitRules::ValueText(record, {QString(), 2, true}).toStdString());
    EXPECT_EQ("20", ExternalDeviceLimitRules::ValueText(record, {QString(), 7, false}).toStdString());

    // Tenths parsing accepts a missing or half-typed fraction: "25" gives 250 and "12." gives 120.
    // Text that is no number gives 0. A whole-number row takes no fraction at all, so "2.5"
    // becomes 0 and is not cut to 2.
    const struct {
        const char* text;
        bool tenths;
        int stored;
    } cases[] = {
        {"25.3", true, 253}, {"25", true, 250},     {"0.7", true, 7}, {"12.", true, 120},
        {"46.0", true, 460}, {"-10.5", true, -105}, {"abc", true, 0}, {"", true, 0},
        {"20", false, 20},   {"2.5", false, 0},     {"x", false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.stored, ExternalDeviceLimitRules::StoredValue(QString::fromLatin1(c.text), c.tenths)) << c.text;
    }
}

TEST(ExternalDeviceLimitRulesTest, StoreWritesOnlyTheValuesOfTheDevicesRows) {
    // The values start at byte 8 and take four bytes each, so last is 8 + 4 * rows: 44 for nine
    // rows, 24 for four. With last at 8 no offset can pass, which means that any write fails the
    // case. The case {2, 9, 24} hands over five texts more than there are rows, and they must be
    // ignored.
    const struct {
        int type;
        size_t texts;
        size_t last;  // one past the last byte written
    } cases[] = {{1, 9, 44}, {2, 4, 24}, {2, 9, 24}, {3, 9, 8}, {0, 4, 8}};
    for (const auto& c : cases) {
        Limits read = kelotest::Marked<Limits>();
        // Store gets no type argument and picks the rows by the record's own byDevType. The type
        // is set before the copy is made, so it does not count as a changed byte.
        read.byDevType = static_cast<BYTE>(c.type);
        Limits stored = read;
        ExternalDeviceLimitRules::Store(stored, std::vector<QString>(c.texts, QStringLiteral("1.0")));
        for (const size_t at : kelotest::ChangedBytes(read, stored)) {
            EXPECT_TRUE(at >= 8 && at < c.last) << "type " << c.type << ", byte " << at;
        }
        // "1.0" is one in tenths and no whole number.
        for (const YKConfig::SLimitRow& row : ExternalDeviceLimitRules::Rows(c.type)) {
            EXPECT_EQ(row.tenths ? 10 : 0, stored.lLimitValue[row.value]) << "type " << c.type << ", " << row.value;
        }
    }
}

// Opens the page and reaches its widgets by object name, so renaming one in the page turns the
// matching helper's result into null. Held and Calls look at the simulator instead of the page.
class ExternalDeviceLimitPageTest : public AlarmHostWindowFixture {
protected:
    // A device's channel is port * 65536 + slot, both counted from 1: port 1 slot 1 is 65537 and
    // port 2 slot 4 is 131076.
    static constexpr int kUpsChannel = 1 * 65536 + 1;
    static constexpr int kClimateChannel = 1 * 65536 + 2;

    // Gives null when the window does not open or when the page reached is of another class, so
    // callers assert on the result before using it.
    YKConfig::CExternalDeviceAlarmLimitConfig* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        Visit(1, 4);
        return dynamic_cast<YKConfig::CExternalDeviceAlarmLimitConfig*>(CurrentPage());
    }
    static CTableView* LimitList(QWidget* page) {
        return page->findChild<CTableView*>(QStringLiteral("m_pTreeViewLimit"));
    }
    static QComboBox* Ports(QWidget* page) { return page->findChild<QComboBox*>(QStringLiteral("m_pComboBox485No")); }
    static QComboBox* Slots(QWidget* page) { return page->findChild<QComboBox*>(QStringLiteral("m_pComboBoxSlotNo")); }
    static QPushButton* Apply(QWidget* page) {
        return page->findChild<QPushButton*>(QStringLiteral("m_pPushButtonApply"));
    }
    static std::string HeaderOf(CTableView* list) {
        return list->model()->headerData(0, Qt::Horizontal).toString().toStdString();
    }
    // Column 1 holds a widget per row, not item text. The cast gives null for a cell without a
    // line edit, which Values turns into a visible marker so that the comparison fails readably.
    static QLineEdit* Edit(CTableView* list, int row) { return qobject_cast<QLineEdit*>(list->GetItemWidget(row, 1)); }
    static std::vector<std::string> Values(CTableView* list) {
        std::vector<std::string> values;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            QLineEdit* edit = Edit(list, row);
            values.push_back(edit != nullptr ? edit->text().toStdString() : std::string("<no edit>"));
        }
        return values;
    }
    // Reads the record straight from the simulator with the page's read command. A block of the
    // wrong size is not copied, and the caller then sees a zeroed record.
    static Limits Held(int channel) {
        Limits record{};
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 2052, channel, &block));
        if (block.size() == sizeof(record)) {
            std::memcpy(&record, block.data(), sizeof(record));
        }
        return record;
    }
    // Counts logged calls by searching their detail text. The space after each number stops a
    // shorter number from matching the start of a longer one, such as channel 6553 in 65537. The
    // default channel -2 means that the channel is not compared.
    static size_t Calls(int command, int channel = -2) {
        const std::string wanted = "command=" + std::to_string(command) + " ";
        const std::string at = "channel=" + std::to_string(channel) + " ";
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.detail.find(wanted) != std::string::npos &&
                     (channel == -2 || call.detail.find(at) != std::string::npos);
        }
        return count;
    }
};

TEST_F(ExternalDeviceLimitPageTest, TheUpsShowsNineLimitsAndABatteryTemperatureReachesThePanel) {
    YKConfig::CExternalDeviceAlarmLimitConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(3, Ports(page)->count()) << "two local ports and one extended";
    EXPECT_EQ(4, Slots(page)->count());
    EXPECT_EQ(kUpsChannel, page->GetCurrentChannel());
    CTableView* list = LimitList(page);
    EXPECT_EQ("UPS", HeaderOf(list));
    EXPECT_EQ((std::vector<std::string>{"253.0", "187.0", "52.0", "48.0", "242.0", "198.0", "21.0", "20", "45.0"}),
              Values(list));
    for (int row = 0; row < list->GetRowCount(); ++row) {
        const auto* validator = qobject_cast<const QRegExpValidator*>(Edit(list, row)->validator());
        ASSERT_NE(nullptr, validator) << row;
        EXPECT_EQ(row == 7 ? "\\d+" : "\\d+\\.\\d", validator->regExp().pattern().toStdString()) << row;
        // The flags are compared whole, so an item that became editable by the view itself, beside
        // its line edit, would fail here.
        EXPECT_EQ(Qt::ItemIsSelectable | Qt::ItemIsEnabled, list->GetFlags(row, 1)) << row;
    }

    // Setting the text does not pass through the validator, so these tests reach Apply with
    // whatever text they choose. Here 46.0 becomes 460 at offset 8 + 8 * 4 = 40.
    Edit(list, 8)->setText(QStringLiteral("46.0"));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(1u, Calls(2051, kUpsChannel));
    const Limits held = Held(kUpsChannel);
    EXPECT_EQ(460, held.lLimitValue[8]) << "the value at 40";
    EXPECT_EQ(2530, held.lLimitValue[0]);
    EXPECT_EQ(1, held.byDevType);
    EXPECT_EQ(140u, held.dwSize);
    // The texts are fetched anew after Apply, so this holds whether the page refills its rows or
    // leaves them.
    EXPECT_EQ("46.0", Values(LimitList(page))[8]) << "shown again as stored";
    EXPECT_TRUE(TakeEvents().empty());

    simctl::ClearCallLog();
    // The comparison must be made against what was last saved, not what was first read: row 8
    // still differs from the opening value, yet nothing may be sent.
    Apply(page)->click();
    EXPECT_EQ(0u, Calls(2051)) << "the same values again: nothing sent";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ExternalDeviceLimitPageTest, ANegativeLimitGoesBackUnchangedAndTwelvePointSavesTwelve) {
    YKConfig::CExternalDeviceAlarmLimitConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Combo indexes count from 0 and slots from 1, so index 1 is slot 2. The change signal is
    // handled before the call returns, and the list can be read at once.
    Slots(page)->setCurrentIndex(1);
    CTableView* list = LimitList(page);
    EXPECT_EQ("Temperature Humidity Sensor", HeaderOf(list));
    EXPECT_EQ((std::vector<std::string>{"40.0", "-10.5", "90.0", "10.0"}), Values(list));
    Edit(list, 0)->setText(QStringLiteral("12."));
    Apply(page)->click();
    const Limits held = Held(kClimateChannel);
    EXPECT_EQ(120, held.lLimitValue[0]);
    EXPECT_EQ(-105, held.lLimitValue[1]) << "never typed, sent as read";
    EXPECT_EQ(900, held.lLimitValue[2]);
}

TEST_F(ExternalDeviceLimitPageTest, PortAndSlotAddressTheDeviceAndAnEmptySlotIsNeverWritten) {
    YKConfig::CExternalDeviceAlarmLimitConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    // Each change moves the address, so the page passes through port 2 slot 1 on its way. Only the
    // read of the final address is counted below.
    Ports(page)->setCurrentIndex(1);
    Slots(page)->setCurrentIndex(3);
    EXPECT_EQ(2 * 65536 + 4, page->GetCurrentChannel());
    EXPECT_EQ(1u, Calls(2052, 2 * 65536 + 4));
    CTableView* list = LimitList(page);
    EXPECT_EQ("Unknow Device", HeaderOf(list));
    EXPECT_EQ(0, list->GetRowCount());
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, Calls(2051));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ExternalDeviceLimitPageTest, ATypeThePageDoesNotKnowShowsNoRowsAndSendsNothing) {
    Limits odd = kelotest::Marked<Limits>();
    odd.dwSize = sizeof(odd);
    odd.byDevType = 3;
    std::vector<uint8_t> block(sizeof(odd));
    std::memcpy(block.data(), &odd, sizeof(odd));
    // The record has to be in place before the page reads that slot. Channel 65539 is slot 3,
    // chosen below with index 2.
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, 2052, 1 * 65536 + 3, block));
    YKConfig::CExternalDeviceAlarmLimitConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Slots(page)->setCurrentIndex(2);
    EXPECT_EQ("", HeaderOf(LimitList(page)));
    EXPECT_EQ(0, LimitList(page)->GetRowCount());
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, Calls(2051));
}

TEST_F(ExternalDeviceLimitPageTest, AFailedReadIsToldLeavesNothingToApplyAndAFailedWriteNamesTheSetting) {
    YKConfig::CExternalDeviceAlarmLimitConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Drops whatever opening the page reported, so the count below covers the failed read alone.
    TakeEvents();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2052);
    Slots(page)->setCurrentIndex(1);
    EXPECT_EQ("Unknow Device", HeaderOf(LimitList(page)));
    EXPECT_EQ(0, LimitList(page)->GetRowCount());
    EXPECT_FALSE(Apply(page)->isEnabled());
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size()) << "the failed read is told once";
    EXPECT_EQ(0u, told[0].find("Error: Get external device alarm limit failed.")) << told[0];
    simctl::ClearCallLog();
    // A click on a disabled button does nothing, so the slot is called directly to prove that it
    // refuses by itself when no record was read.
    page->OnSlotApply();
    EXPECT_EQ(0u, Calls(2051));

    // The hub kept no copy of the failed device: choosing it again reads it.
    Slots(page)->setCurrentIndex(0);
    // The combo box signals only a change of index, hence the step over slot 1 before slot 2 is
    // chosen again.
    Slots(page)->setCurrentIndex(1);
    EXPECT_EQ((std::vector<std::string>{"40.0", "-10.5", "90.0", "10.0"}), Values(LimitList(page)));
    EXPECT_TRUE(Apply(page)->isEnabled());

    Edit(LimitList(page), 2)->setText(QStringLiteral("85.5"));
    // The failure is armed after the reads and tied to the write command. The 85.5 would be stored
    // as 855, so the 900 still held shows that nothing reached the panel.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 2051);
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Save external device alarm limit failed.")) << events[0];
    EXPECT_EQ("85.5", Values(LimitList(page))[2]) << "what was typed stays";
    EXPECT_EQ(900, Held(kClimateChannel).lLimitValue[2]);
}

}  // namespace
}  // namespace limitpage
