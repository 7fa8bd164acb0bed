/*
 * Checks the conversions on both sides of a history search without a window or a panel. On the way
 * out, a form becomes the search condition and capability tokens become the entries of its lists.
 * On the way back, a found record becomes eight texts, and those texts become one fixed-width line
 * of the export. The tests share no data, so their order does not matter.
 */
#include <cstring>
#include <string>
#include <vector>

#include <QDateTime>

#include <gtest/gtest.h>

#include "points/HistorySearchRules.h"

// The history search's condition from the fields that count, the texts of a
// found record and the exported lines.
namespace historysearchrules {
namespace {

using YKConfig::HistorySearchRules;
using YKConfig::SHistoryForm;

// Each form field carries a flag beside its value, and the flag alone decides whether the value is
// copied. The three forms cover a search for everything, one by point and one by channel and time.
TEST(HistorySearchRulesTest, TheConditionCarriesOnlyTheFieldsThatCount) {
    const QDateTime start(QDate(2026, 12, 30), QTime(0, 0, 0));
    const QDateTime end(QDate(2026, 12, 30), QTime(23, 59, 59));
    SHistoryForm all;
    all.mainType = {true, 1};
    // Disabled fields hold values too; none of them reaches the panel.
    all.subType = {false, 2};
    // The start is filled in while startActive stays false, so the time in the condition must
    // remain zero.
    all.start = start;
    all.channel = {false, 3};
    all.point = QStringLiteral("9");
    NET_DVR_SEARCH_CONDITION expected{};
    expected.dwSize = 108;
    expected.byMajorType = 1;
    NET_DVR_SEARCH_CONDITION condition = HistorySearchRules::Condition(all);
    // Comparing the whole structure also catches a stray value in a field that the checks by name
    // would miss.
    EXPECT_EQ(0, std::memcmp(&expected, &condition, sizeof(condition))) << "main type 1, the rest 0";

    SHistoryForm point;
    point.mainType = {true, 3};
    point.subType = {true, 1};
    point.channelType = {false, 1};
    point.pointActive = true;
    // The blanks around the number are ignored, so this text gives point 17.
    point.point = QStringLiteral(" 17 ");
    condition = HistorySearchRules::Condition(point);
    EXPECT_EQ(3, condition.byMajorType);
    EXPECT_EQ(1, condition.byMinorType);
    EXPECT_EQ(17, condition.lPointNo);
    EXPECT_EQ(0, condition.byChanType);
    EXPECT_EQ(0, condition.lChanNo);
    EXPECT_EQ(0, condition.lSubChanNo);
    // The year stands for the whole start time here: this form sets no start, so the field keeps
    // its zero.
    EXPECT_EQ(0u, condition.struStartTime.dwYear);

    SHistoryForm channel;
    channel.mainType = {true, 4};
    channel.subType = {true, 2};
    channel.startActive = true;
    channel.start = start;
    channel.endActive = true;
    channel.end = end;
    channel.channelType = {true, 2};
    channel.channel = {true, 2};
    channel.slot = {true, 3};
    channel.variable = {true, 4};
    // pointActive is left false, so the 5 is ignored and lPointNo is expected to be 0.
    channel.point = QStringLiteral("5");
    condition = HistorySearchRules::Condition(channel);
    EXPECT_EQ(4, condition.byMajorType);
    EXPECT_EQ(2, condition.byMinorType);
    EXPECT_EQ(2, condition.byChanType);
    EXPECT_EQ(2, condition.lChanNo);
    EXPECT_EQ(3, condition.lSubChanNo);
    EXPECT_EQ(4, condition.lVariableNo);
    EXPECT_EQ(0, condition.lPointNo);
    const NET_DVR_TIME& from = condition.struStartTime;
    const NET_DVR_TIME& to = condition.struEndTime;
    EXPECT_EQ((std::vector<DWORD>{2026, 12, 30, 0, 0, 0}),
              (std::vector<DWORD>{from.dwYear, from.dwMonth, from.dwDay, from.dwHour, from.dwMinute, from.dwSecond}));
    EXPECT_EQ((std::vector<DWORD>{2026, 12, 30, 23, 59, 59}),
              (std::vector<DWORD>{to.dwYear, to.dwMonth, to.dwDay, to.dwHour, to.dwMinute, to.dwSecond}));
}

// Entries come in the order of the tokens, not of their values: timeAndtype gives 4 before all
// gives 1. The unknown word week adds no entry.
TEST(HistorySearchRulesTest, ListsFollowTheCapabilityTokens) {
    const auto main = HistorySearchRules::MainTypeOptions({"timeAndtype", "all", "week"});
    ASSERT_EQ(2u, main.size());
    EXPECT_EQ("By Time&Type", main[0].text.toStdString());
    EXPECT_EQ(4, main[0].value);
    EXPECT_EQ(1, main[1].value);
    const auto sub = HistorySearchRules::SubTypeOptions({"variable", "point"});
    ASSERT_EQ(2u, sub.size());
    EXPECT_EQ("Channel&Slot&Variable", sub[0].text.toStdString());
    EXPECT_EQ(1, sub[1].value);
    const auto channels = HistorySearchRules::ChannelTypeOptions({"RS485", "sensor"});
    ASSERT_EQ(2u, channels.size());
    EXPECT_EQ("485 Channel", channels[0].text.toStdString());
    EXPECT_EQ("Analog", channels[1].text.toStdString());
}

TEST(HistorySearchRulesTest, ARecordShowsAsItsEightCells) {
    // Only -1 means that there is no number. Another negative such as -2 is printed as it is, and
    // 0 is an ordinary number.
    const struct {
        int number;
        const char* text;
    } numbers[] = {{-1, "--"}, {0, "0"}, {17, "17"}, {-2, "-2"}};
    for (const auto& n : numbers) {
        EXPECT_EQ(n.text, HistorySearchRules::ChannelNumber(n.number).toStdString());
    }
    // Data is held in thousandths and always shown with three decimals. For -500 the whole part is
    // 0 and has no sign of its own, so the minus must be carried over separately to give -0.500.
    const struct {
        int value;
        const char* text;
    } data[] = {{-500, "-0.500"}, {12345, "12.345"}, {0, "0.000"}, {-12345, "-12.345"}, {7, "0.007"}};
    for (const auto& d : data) {
        EXPECT_EQ(d.text, HistorySearchRules::DataText(d.value).toStdString());
    }
    // Types without a name, 0 and 5 here, fall back to two dashes instead of an empty cell.
    const struct {
        int type;
        const char* text;
    } types[] = {{1, "Sensor"}, {2, "485 Channel"}, {5, "--"}, {0, "--"}};
    for (const auto& t : types) {
        EXPECT_EQ(t.text, HistorySearchRules::ChannelType(t.type).toStdString());
    }

    NET_DVR_HISTORY_DATA record{};
    record.struTime = {2026, 1, 2, 3, 4, 5};
    record.byChanType = 1;
    record.lChanNo = 1;
    record.lSubChanNo = -1;
    record.lVariableNo = 2;
    record.lPointNo = -1;
    record.lData = -500;
    // The row passed in counts from zero and the first cell from one, so row 2 shows as 3. The two
    // numbers of -1 turn into dashes.
    EXPECT_EQ((QStringList{"3", "2026-01-02 03:04:05", "Sensor", "1", "--", "2", "--", "-0.500"}),
              HistorySearchRules::Cells(record, 2));
}

// The widths add up as 8 for the index, 25 for the time, 10 for the channel type, 60 for the four
// numbers together, 25 for the data and 25 for the end, which makes 153.
TEST(HistorySearchRulesTest, AnExportLineIsRightAlignedAndEndsPaddedInTheLastWidth) {
    const QStringList cells{"1", "2026-01-02 03:04:05", "Sensor", "1", "--", "2", "--", "-0.500"};
    const QString line = HistorySearchRules::ExportLine(cells);
    ASSERT_EQ(153, line.size()) << "152 characters and the line feed";
    EXPECT_EQ(QStringLiteral("       1"), line.left(8));
    // The time takes 19 characters, so 6 blanks in front fill its column of 25.
    EXPECT_EQ(QStringLiteral("      2026-01-02 03:04:05"), line.mid(8, 25));
    EXPECT_EQ(QStringLiteral("    Sensor"), line.mid(33, 10));
    EXPECT_EQ(QString(19, QLatin1Char(' ')) + QStringLiteral("-0.500"), line.mid(103, 25));
    // The line feed is itself padded to 25, which puts 24 blanks before it.
    EXPECT_EQ(QString(24, QLatin1Char(' ')) + QLatin1Char('\n'), line.mid(128));

    QStringList longer = cells;
    // Column widths are minimums. A text wider than its 10 characters is not cut, so such a line
    // grows beyond 153.
    longer[2] = QStringLiteral("A channel type longer than ten");
    EXPECT_TRUE(HistorySearchRules::ExportLine(longer).contains(longer[2])) << "a longer text is written whole";
    EXPECT_EQ("/tmp/x/2026_12_30_21_05_09.txt",
              HistorySearchRules::ExportPath(QStringLiteral("/tmp/x"), QDateTime(QDate(2026, 12, 30), QTime(21, 5, 9)))
                  .toStdString());
}

}  // namespace
}  // namespace historysearchrules
