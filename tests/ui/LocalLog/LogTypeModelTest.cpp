/*
 * Pins down the contents of the two models behind the log type selection: the list of log kinds
 * and the list of sub types that changes with the kind. The number kept in the user role is what
 * identifies a row, while the row position only gives the order, so the tests compare both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LocalLog/CLogSubTypeModel.h"
#include "LocalLog/CLogTypeModel.h"

namespace {

// Reads the numbers in row order, so a comparison checks the order as well as the set.
std::vector<int> SubTypeNumbers(const CLogSubTypeModel& model) {
    std::vector<int> numbers;
    for (int row = 0; row < model.rowCount(); ++row) {
        numbers.push_back(model.index(row, 0).data(Qt::UserRole).toInt());
    }
    return numbers;
}

TEST(LogTypeModelTest, ThreeKindsInNumberOrderWithoutTooltips) {
    CLogTypeModel kinds(nullptr);
    ASSERT_EQ(3, kinds.rowCount());
    const char* const names[] = {"Alarm Log", "Operation Log", "System Log"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(QString(names[row]), kinds.index(row, 0).data().toString());
        EXPECT_EQ(row, kinds.index(row, 0).data(Qt::UserRole).toInt());
        EXPECT_FALSE(kinds.index(row, 0).data(Qt::ToolTipRole).isValid());
    }
    // Casting numbers just outside 0 to 2 checks both ends of the range: the name is empty.
    EXPECT_EQ(QString(), CLogTypeModel::GetLogName(static_cast<CLogTypeModel::LogType>(3)));
    EXPECT_EQ(QString(), CLogTypeModel::GetLogName(static_cast<CLogTypeModel::LogType>(-1)));
}

TEST(LogTypeModelTest, SubTypeRowsPerKind) {
    CLogSubTypeModel model(nullptr);
    // A fresh model lists the alarm sub types.
    EXPECT_EQ((std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 901, 904, 1001, 1101, 1102, 1201, 1202}),
              SubTypeNumbers(model));
    EXPECT_EQ(QString("All"), model.index(0, 0).data().toString());
    // Row 18 is the last of the 19 alarm rows, with number 1202.
    EXPECT_EQ(QString("Audio Mutation Alarm"), model.index(18, 0).data().toString());

    model.OnLogTypeChanged(1);
    // The numbers have gaps at 4, 7, 17 and 20, so a row can't be turned into a number by
    // subtracting one: row 5 holds 5, but row 7 holds 8.
    EXPECT_EQ((std::vector<int>{-1, 0, 1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21}),
              SubTypeNumbers(model));

    model.OnLogTypeChanged(2);
    ASSERT_EQ((std::vector<int>{-1, 0, 1, 2, 3}), SubTypeNumbers(model));
    const char* const systemNames[] = {"All", "User Login", "User Logout", "Lock", "UnLock"};
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(QString(systemNames[row]), model.index(row, 0).data().toString());
        EXPECT_EQ(model.index(row, 0).data().toString(), model.index(row, 0).data(Qt::ToolTipRole).toString());
    }

    // An unknown kind has to clear the rows of the kind before it, not leave them standing.
    for (int other : {3, -1, 7}) {
        model.OnLogTypeChanged(other);
        EXPECT_EQ(0, model.rowCount()) << other;
    }
}

TEST(LogTypeModelTest, NamesByKindAndNumber) {
    // The model stays on its initial alarm list throughout, so the names of kinds 1 and 2 must
    // come from the arguments and not from the rows shown.
    const CLogSubTypeModel model(nullptr);
    struct Case {
        int kind;
        int number;
        const char* name;
    };
    // Numbers missing from a kind's list have an empty name, and -1 means "All" only for a kind
    // that exists.
    const Case cases[] = {
        {0, 905, ""},
        {1, 4, ""},
        {1, 7, ""},
        {1, 17, ""},
        {1, 20, ""},
        {2, -1, "All"},
        {0, -1, "All"},
        {3, -1, ""},
        {0, 1102, "Scence Change Alarm"},
        {1, 21, "Device Setalarm"},
        {2, 3, "UnLock"},
        {2, 4, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QString(c.name), model.GetLogSubName(c.kind, c.number)) << c.kind << "/" << c.number;
    }
}

}  // namespace
