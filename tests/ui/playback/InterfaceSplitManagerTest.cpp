#include <QFile>
#include <QGridLayout>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Public/CGenericDS.h"
#include "playback/CInterfaceSplitManager.h"
#include "TestDir.h"

namespace {

using SplitMgr = CInterfaceSplitManager;
const QString kLayouts = QStringLiteral(":/template/Default.xml");

// A cell as (name, id, row, column, rowSpan, columnSpan).
using Cell = std::tuple<std::string, int, int, int, int, int>;

struct Division {
    std::string name;
    int type;
    std::string rowstretch;
    std::string columnstretch;
    std::vector<Cell> cells;
};

// The divisions written out again from their description: a square grid,
// its large cells, every other cell a window, ids in row-major order of
// the top-left cell.
Division Square(const std::string& name, int size, const std::vector<Cell>& large) {
    std::set<std::pair<int, int>> covered;
    std::vector<std::tuple<int, int, int, int>> cells;
    for (const Cell& cell : large) {
        const int row = std::get<2>(cell), column = std::get<3>(cell);
        cells.emplace_back(row, column, std::get<4>(cell), std::get<5>(cell));
        for (int r = row; r < row + std::get<4>(cell); ++r) {
            for (int c = column; c < column + std::get<5>(cell); ++c) {
                covered.emplace(r, c);
            }
        }
    }
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (covered.count({r, c}) == 0) {
                cells.emplace_back(r, c, 1, 1);
            }
        }
    }
    std::sort(cells.begin(), cells.end());
    Division division{name, size, size == 1 ? "0" : "", size == 1 ? "0" : "", {}};
    for (int i = 1; size > 1 && i <= size; ++i) {
        division.rowstretch += i == 1 ? "1" : ",1";
    }
    division.columnstretch = division.rowstretch;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& c = cells[i];
        division.cells.emplace_back("", static_cast<int>(i), std::get<0>(c), std::get<1>(c), std::get<2>(c),
                                    std::get<3>(c));
    }
    for (const Cell& cell : large) {
        const int id = std::get<1>(cell);
        EXPECT_EQ(std::get<2>(cell), std::get<2>(division.cells[id])) << name << " large cell " << id;
        EXPECT_EQ(std::get<3>(cell), std::get<3>(division.cells[id])) << name << " large cell " << id;
    }
    return division;
}

std::vector<Division> ExpectedDivisions() {
    auto big = [](int id, int row, int column, int span) { return Cell("", id, row, column, span, span); };
    const std::string spacer = "QSpacerItem";
    return {
        Square("1x1-1", 1, {}),
        {"2x2-2",
         3,
         "1,2,1",
         "1,1",
         {Cell("", 0, 1, 0, 1, 1), Cell("", 1, 1, 1, 1, 1), Cell(spacer, 2, 0, 0, 1, 1), Cell(spacer, 3, 2, 0, 1, 1)}},
        {"2x2-3",
         2,
         "1,1",
         "1,1,1,1",
         {Cell("", 0, 0, 1, 1, 2), Cell("", 1, 1, 0, 1, 2), Cell("", 2, 1, 2, 1, 2), Cell(spacer, 3, 0, 0, 1, 1),
          Cell(spacer, 4, 0, 3, 1, 1)}},
        Square("2x2-4", 2, {}),
        Square("3x3-6", 3, {big(0, 0, 0, 2)}),
        Square("3x3-9", 3, {}),
        Square("4x4-8", 4, {big(0, 0, 0, 3)}),
        Square("4x4-16", 4, {}),
        Square("4x4-10", 4, {big(0, 0, 0, 2), big(1, 0, 2, 2)}),
        Square("4x4-13", 4, {big(5, 1, 1, 2)}),
        Square("5x5-10", 5, {big(0, 0, 0, 4)}),
        Square("5x5-13", 5, {big(0, 0, 0, 2), big(1, 0, 2, 2), big(4, 2, 0, 2), big(5, 2, 2, 2)}),
        Square("5x5-14", 5, {big(0, 0, 0, 3), big(1, 0, 3, 2)}),
        Square("5x5-17", 5, {big(0, 0, 0, 3)}),
        Square("5x5-19", 5, {big(0, 0, 0, 2), big(1, 0, 2, 2)}),
        Square("5x5-22", 5, {big(0, 0, 0, 2)}),
        Square("5x5-25", 5, {}),
        Square("7x7-32", 7, {big(0, 0, 0, 2), big(1, 0, 2, 2), big(8, 2, 0, 2), big(9, 2, 2, 3)}),
        Square("8x8-64", 8, {}),
    };
}

// A page's play area with its numbered play widgets.
class SplitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_area.resize(640, 480);
        for (int i = 0; i < 64; ++i) {
            auto* widget = new QWidget(&m_area);
            widget->setObjectName(QString::number(i));
            m_widgets.append(widget);
        }
    }

    void Init(SplitMgr::SplitType type, int widgets = 64) {
        m_split.Init(kLayouts, &m_area, m_widgets.mid(0, widgets), type);
    }
    QGridLayout* Grid() const { return qobject_cast<QGridLayout*>(m_area.layout()); }
    int Shown() const {
        return static_cast<int>(
            std::count_if(m_widgets.begin(), m_widgets.end(), [](QWidget* w) { return !w->isHidden(); }));
    }
    // The widgets the grid holds, by window number.
    std::vector<int> Placed() const {
        std::vector<int> ids;
        for (int i = 0; Grid() != nullptr && i < Grid()->count(); ++i) {
            if (QWidget* widget = Grid()->itemAt(i)->widget()) {
                ids.push_back(widget->objectName().toInt());
            }
        }
        return ids;
    }
    std::tuple<int, int, int, int> PositionOf(int id) const {
        int row = -1, column = -1, rows = -1, columns = -1;
        Grid()->getItemPosition(Grid()->indexOf(m_widgets[id]), &row, &column, &rows, &columns);
        return std::make_tuple(row, column, rows, columns);
    }

    QWidget m_area;
    QList<QWidget*> m_widgets;
    SplitMgr m_split;
};

TEST(InterfaceSplitLayoutFile, HoldsEveryDivisionCellByCellInFileOrder) {
    CGenericDS root;
    ASSERT_TRUE(root.LoadXML(kLayouts));
    const std::vector<Division> expected = ExpectedDivisions();
    ASSERT_EQ(static_cast<int>(expected.size()), root.GetNumberOfChildren());
    CElementConfigManager manager;
    SplitMgr split;
    ASSERT_TRUE(split.Load(kLayouts, &manager));
    EXPECT_EQ(19, manager.Size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Division& division = expected[i];
        std::string name;
        root.GetChild(static_cast<int>(i)).GetChildByName("Name").GetValue(name);
        EXPECT_EQ(division.name, name) << "file order";
        const ElementConfig* config = manager.GetElementConfig(division.name);
        ASSERT_NE(nullptr, config) << division.name;
        EXPECT_EQ(division.type, config->Type) << division.name;
        EXPECT_EQ(division.rowstretch, config->rowstretch) << division.name;
        EXPECT_EQ(division.columnstretch, config->columnstretch) << division.name;
        std::vector<Cell> cells;
        for (const ElementItem& item : config->GetElementItems()) {
            cells.emplace_back(item.name, item.id, item.row, item.column, item.rowSpan, item.columnSpan);
        }
        EXPECT_EQ(division.cells, cells) << division.name;
    }
}

TEST(InterfaceSplitLayoutFile, ReadsAnyItemTagAndMalformedNumbersAsZero) {
    kelotest::TestDir dir;
    const QString path = QString::fromStdString(dir.File("layouts.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<Root><Other><Name>skipped</Name></Other>"
        "<ElementConfig><Name>a-2</Name><Type>x</Type><ElementItems>"
        "<element name=\"\" id=\"1.9\" row=\"1\" column=\"abc\" rowSpan=\"2\"/>"
        "<Element name=\"QSpacerItem\" id=\"-2.5\" row=\"0\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
        "</ElementItems></ElementConfig>"
        "<ElementConfig><Name>b-1</Name></ElementConfig></Root>");
    file.close();
    CElementConfigManager manager;
    SplitMgr split;
    ASSERT_TRUE(split.Load(path, &manager));
    ASSERT_EQ(2, manager.Size()) << "only ElementConfig children count";
    const ElementConfig* a = manager.GetElementConfig("a-2");
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(0, a->Type) << "a type that is no number";
    ASSERT_EQ(2, a->Size());
    const ElementItem* first = a->GetElementItem(0);
    EXPECT_EQ(std::make_tuple(1, 1, 0, 2, 0),
              std::make_tuple(first->id, first->row, first->column, first->rowSpan, first->columnSpan));
    EXPECT_EQ(-2, a->GetElementItem(1)->id) << "truncated toward zero";
    EXPECT_EQ("QSpacerItem", a->GetElementItem(1)->name);
    EXPECT_EQ(-1, manager.GetElementConfig("b-1")->Type) << "no Type element";
    EXPECT_EQ(nullptr, a->GetElementItem(2));
    EXPECT_EQ(nullptr, a->GetElementItem(-1));

    EXPECT_FALSE(split.Load(QString::fromStdString(dir.File("missing.xml")), &manager));
    EXPECT_EQ(2, manager.Size()) << "a missing file leaves what was read";
}

TEST_F(SplitFixture, ReDisplayLaysOutTheDivisionAndShowsItsWindowsOnly) {
    Init(SplitMgr::Split3x3_9);
    EXPECT_EQ(9, Shown());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}), Placed());

    ASSERT_TRUE(m_split.ReDisplay(SplitMgr::Split4x4_8));
    EXPECT_EQ(8, Shown());
    EXPECT_EQ(std::make_tuple(0, 0, 3, 3), PositionOf(0)) << "one large window";
    EXPECT_EQ(std::make_tuple(3, 3, 1, 1), PositionOf(7));
    EXPECT_EQ(0, Grid()->contentsMargins().left());
    EXPECT_EQ(0, Grid()->spacing());
    EXPECT_EQ(1, Grid()->rowStretch(3));

    // The current division again: nothing is rebuilt.
    QLayout* before = m_area.layout();
    EXPECT_TRUE(m_split.ReDisplay(SplitMgr::Split4x4_8));
    EXPECT_EQ(before, m_area.layout());

    EXPECT_FALSE(m_split.ReDisplay(static_cast<SplitMgr::SplitType>(18)));
    EXPECT_EQ(before, m_area.layout()) << "a type without division leaves the layout";
    EXPECT_EQ(18, m_split.GetSplitType()) << "but is recorded";
    EXPECT_FALSE(m_split.ReDisplay(std::string("9x9-81")));
}

TEST_F(SplitFixture, MaximisingShowsOneWidgetAndTheCurrentTypeRestoresTheDivision) {
    Init(SplitMgr::Split2x2_4);
    m_area.show();
    m_split.ShowMaximized(m_widgets[2]);
    EXPECT_TRUE(m_split.Maximized(m_widgets[2]));
    EXPECT_FALSE(m_split.Maximized(m_widgets[1]));
    EXPECT_EQ((std::vector<int>{2}), Placed());
    EXPECT_EQ(1, Shown());

    // A freed layout's address may come back for the new one, so "rebuilt" is
    // told by the old layout being gone, never by comparing addresses.
    QPointer<QLayout> maximised = m_area.layout();
    EXPECT_TRUE(m_split.ReDisplay(SplitMgr::Split2x2_4));
    EXPECT_TRUE(maximised.isNull()) << "rebuilt although the type did not change";
    EXPECT_NE(nullptr, m_area.layout());
    EXPECT_FALSE(m_split.Maximized(m_widgets[2]));
    EXPECT_EQ(4, Shown());

    m_split.ShowMaximized(3);
    m_split.ShowNormal();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Placed());

    Init(SplitMgr::Split1x1_1);
    QLayout* single = m_area.layout();
    m_split.ShowMaximized(m_widgets[0]);
    m_split.ShowNormal();
    EXPECT_EQ(single, m_area.layout()) << "1x1 ignores maximise and restore";
    EXPECT_FALSE(m_split.Maximized(m_widgets[0]));
}

TEST_F(SplitFixture, PlacementStopsAtTheFirstCellWithoutWidget) {
    Init(SplitMgr::Split8x8_64, 16);
    const std::vector<int> placed = Placed();
    EXPECT_EQ(16u, placed.size());
    EXPECT_EQ(15, *std::max_element(placed.begin(), placed.end()));
}

TEST_F(SplitFixture, InitWithTypeZeroKeepsTheLayoutAndAnyOtherTypeRebuilds) {
    QPointer<QLayout> kept = new QGridLayout(&m_area);
    Init(SplitMgr::SplitNone);
    EXPECT_EQ(kept.data(), m_area.layout());
    Init(SplitMgr::Split2x2_4);
    EXPECT_TRUE(kept.isNull());
    EXPECT_NE(nullptr, m_area.layout());
    QPointer<QLayout> first = m_area.layout();
    Init(SplitMgr::Split2x2_4);
    EXPECT_TRUE(first.isNull()) << "Init forgets the current type";
    EXPECT_NE(nullptr, m_area.layout());
}

TEST(InterfaceSplitChoice, SmallestDivisionHoldingTheWindows) {
    const std::map<int, int> forMax64 = {
        {0, 1},   {1, 1},   {2, 2},   {4, 2},   {5, 3},   {6, 3},   {7, 5},   {8, 5},   {9, 4},
        {10, 6},  {11, 7},  {13, 7},  {14, 11}, {15, 8},  {16, 8},  {17, 12}, {18, 13}, {19, 13},
        {20, 14}, {22, 14}, {23, 15}, {25, 15}, {26, 16}, {32, 16}, {33, 17}, {64, 17}, {65, 0},
    };
    for (int minimum = -1; minimum <= 65; ++minimum) {
        // Between two listed counts the answer is the upper one's.
        const auto upper = forMax64.lower_bound(std::max(minimum, 0));
        EXPECT_EQ(upper->second, SplitMgr::GetSuitableLayoutType(minimum, 64)) << minimum;
    }
    EXPECT_EQ(0, SplitMgr::GetSuitableLayoutType(5, 4));
    EXPECT_EQ(0, SplitMgr::GetSuitableLayoutType(3, 3));

    EXPECT_EQ(8, SplitMgr::GetWndCountByType(SplitMgr::Split4x4_8));
    EXPECT_EQ(4, SplitMgr::GetXPlayWndCountByType(SplitMgr::Split4x4_8));
    EXPECT_EQ(0, SplitMgr::GetWndCountByType(SplitMgr::SplitNone));
    EXPECT_EQ(0, SplitMgr::GetXPlayWndCountByType(SplitMgr::SplitNone));
    EXPECT_EQ("7x7-32", SplitMgr::GetTypeNameBySplitType(SplitMgr::Split7x7_32));
    EXPECT_EQ(SplitMgr::Split5x5_13, SplitMgr::GetSplitTypeByString("5x5-13"));
    EXPECT_EQ(SplitMgr::Split1x1_1, SplitMgr::GetSplitTypeByString("2x2-3")) << "loaded but no type names it";
}

TEST_F(SplitFixture, NeighboursIn4x4_13) {
    Init(SplitMgr::Split4x4_13);
    struct {
        int from;
        SplitMgr::Direction direction;
        int to;
    } const cases[] = {
        {9, SplitMgr::DirectionUp, 7},     {10, SplitMgr::DirectionUp, 5},   {5, SplitMgr::DirectionDown, 10},
        {0, SplitMgr::DirectionUp, 0},     {0, SplitMgr::DirectionLeft, 12}, {12, SplitMgr::DirectionRight, 0},
        {12, SplitMgr::DirectionDown, 12}, {4, SplitMgr::DirectionRight, 5},
    };
    for (const auto& c : cases) {
        QWidget* found = m_split.GetWidget(m_widgets[c.from], c.direction);
        ASSERT_NE(nullptr, found) << c.from << " " << c.direction;
        EXPECT_EQ(c.to, found->objectName().toInt()) << c.from << " " << c.direction;
    }
    QWidget stranger;
    EXPECT_EQ(nullptr, m_split.GetWidget(&stranger, SplitMgr::DirectionUp));
}

}  // namespace
