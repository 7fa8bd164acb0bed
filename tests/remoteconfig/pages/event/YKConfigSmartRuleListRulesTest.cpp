// The line crossing and intrusion lists' rules on byte fixtures: the
// records as a device lays them out, which lines and regions make rows and
// what each row shows, a direction or a corner count the device invented
// among them.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "event/CSmartRuleListRules.h"

namespace {

using YKConfig::CSmartRuleListRules;

// A record of the device's bytes, its size word set; `bytes` are laid at
// their offsets.
template <class Record>
Record RuleRecordOf(const std::vector<std::pair<size_t, uint8_t>>& bytes) {
    std::vector<uint8_t> raw(sizeof(Record), 0);
    const uint32_t size = sizeof(Record);
    std::memcpy(raw.data(), &size, sizeof(size));
    for (const auto& byte : bytes) {
        raw.at(byte.first) = byte.second;
    }
    Record record;
    std::memcpy(&record, raw.data(), sizeof(record));
    return record;
}

std::vector<std::vector<std::string>> RuleTexts(const std::vector<QStringList>& rows) {
    std::vector<std::vector<std::string>> texts;
    for (const QStringList& row : rows) {
        std::vector<std::string> cells;
        for (const QString& cell : row) {
            cells.push_back(cell.toStdString());
        }
        texts.push_back(cells);
    }
    return texts;
}

// Alert line i begins at 8 + 32 i: switch, direction, sensitivity.
constexpr size_t AlertLineAt(int i) { return 8 + 32 * static_cast<size_t>(i); }
// Region i begins at 8 + 96 i: switch, corners, duration, sensitivity, rate.
constexpr size_t IntrusionRegionAt(int i) { return 8 + 96 * static_cast<size_t>(i); }

TEST(SmartRuleListRulesTest, EverySwitchedOnLineIsARowWithItsDirectionAndSensitivity) {
    // clang-format off
    const auto record = RuleRecordOf<NET_VCA_TRAVERSE_PLANEPARAM>({
        {4, 1},
        {AlertLineAt(0), 1}, {AlertLineAt(0) + 1, 0}, {AlertLineAt(0) + 2, 50},
        // Set up but switched off: no row.
        {AlertLineAt(1) + 1, 1}, {AlertLineAt(1) + 2, 80},
        {AlertLineAt(2), 1}, {AlertLineAt(2) + 1, 2}, {AlertLineAt(2) + 2, 100},
        {AlertLineAt(5), 1}, {AlertLineAt(5) + 1, 1}, {AlertLineAt(5) + 2, 1},
        {AlertLineAt(7), 1}, {AlertLineAt(7) + 1, 9}, {AlertLineAt(7) + 2, 30},
    });
    // clang-format on
    EXPECT_TRUE(CSmartRuleListRules::Enabled(record));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"1", "Both Ways", "50"},
                                                     {"3", "Right to Left", "100"},
                                                     {"6", "Left to Right", "1"},
                                                     {"8", "Unknown", "30"}}),
              RuleTexts(CSmartRuleListRules::Rows(record)));

    const auto off = RuleRecordOf<NET_VCA_TRAVERSE_PLANEPARAM>({{AlertLineAt(0), 1}, {AlertLineAt(0) + 2, 40}});
    EXPECT_FALSE(CSmartRuleListRules::Enabled(off));
    EXPECT_EQ(1u, CSmartRuleListRules::Rows(off).size()) << "a line stays listed while detection is off";
    EXPECT_TRUE(CSmartRuleListRules::Rows(RuleRecordOf<NET_VCA_TRAVERSE_PLANEPARAM>({})).empty());
}

TEST(SmartRuleListRulesTest, EverySwitchedOnRegionIsARowAndItsCornersStayWithinTheRecord) {
    // clang-format off
    const auto record = RuleRecordOf<NET_VCA_FIELDDETECION>({
        {4, 1},
        {IntrusionRegionAt(0), 1}, {IntrusionRegionAt(0) + 1, 4}, {IntrusionRegionAt(0) + 2, 5}, {IntrusionRegionAt(0) + 3, 50}, {IntrusionRegionAt(0) + 4, 0},
        {IntrusionRegionAt(1) + 1, 3}, {IntrusionRegionAt(1) + 3, 60},
        {IntrusionRegionAt(3), 1}, {IntrusionRegionAt(3) + 1, 10}, {IntrusionRegionAt(3) + 2, 10}, {IntrusionRegionAt(3) + 3, 100}, {IntrusionRegionAt(3) + 4, 100},
        // More corners than the record has room for.
        {IntrusionRegionAt(7), 1}, {IntrusionRegionAt(7) + 1, 255}, {IntrusionRegionAt(7) + 2, 2}, {IntrusionRegionAt(7) + 3, 70}, {IntrusionRegionAt(7) + 4, 20},
    });
    // clang-format on
    EXPECT_TRUE(CSmartRuleListRules::Enabled(record));
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"1", "4", "5", "50", "0"}, {"4", "10", "10", "100", "100"}, {"8", "10", "2", "70", "20"}}),
              RuleTexts(CSmartRuleListRules::Rows(record)));
    EXPECT_FALSE(CSmartRuleListRules::Enabled(RuleRecordOf<NET_VCA_FIELDDETECION>({{IntrusionRegionAt(0), 1}})));
}

TEST(SmartRuleListRulesTest, EachKindHasAColumnForEveryCell) {
    const struct {
        CSmartRuleListRules::EKind kind;
        std::vector<std::string> columns;
        int cells;
    } cases[] = {
        {CSmartRuleListRules::EKind::Traverse,
         {"Line", "Direction", "Sensitivity"},
         static_cast<int>(CSmartRuleListRules::Rows(RuleRecordOf<NET_VCA_TRAVERSE_PLANEPARAM>({{AlertLineAt(0), 1}}))
                              .front()
                              .size())},
        {CSmartRuleListRules::EKind::Field,
         {"Region", "Corners", "Duration (s)", "Sensitivity", "Percentage"},
         static_cast<int>(CSmartRuleListRules::Rows(RuleRecordOf<NET_VCA_FIELDDETECION>({{IntrusionRegionAt(0), 1}}))
                              .front()
                              .size())},
    };
    for (const auto& c : cases) {
        std::vector<std::string> columns;
        for (const QString& column : CSmartRuleListRules::Columns(c.kind)) {
            columns.push_back(column.toStdString());
        }
        EXPECT_EQ(c.columns, columns);
        EXPECT_EQ(static_cast<int>(c.columns.size()), c.cells);
    }
}

}  // namespace
