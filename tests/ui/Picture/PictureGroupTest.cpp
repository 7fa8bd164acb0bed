#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Picture/CPageInfo.h"
#include "Picture/CPicLabel.h"
#include "Picture/CPicLabelList.h"
#include "Picture/CPictureGroup.h"
#include "Picture/CTitleBar.h"
#include "Public/Button/CPushButton.h"

namespace {

// The panel as the camera import page sets it up: 96 x 75 pictures in
// 98 x 77 cells, 28-pixel titles, a margin of 25, and a group box of
// 800 x 600 by default: a usable 792 x 584, seven pictures a row, rows 82
// pixels high.
class PictureGroupTest : public ::testing::Test {
protected:
    static constexpr int kPageBar = 31;

    void SetUp() override {
        m_panel = std::make_unique<CPictureGroup>();
        m_panel->Init(28, 96, 75, 25);
        QList<tagTitleBtnInfo> buttons;
        for (int id = 1; id <= 2; ++id) {
            tagTitleBtnInfo button;
            button.iBtnID = id;
            button.strToolTip = id == 1 ? QStringLiteral("Modify") : QStringLiteral("Remove");
            buttons.append(button);
        }
        m_panel->AddButtoninTitle(&buttons);
        m_panel->show();
        Resize(800, 600);
    }
    // The panel sized for a group box of that size.
    void Resize(int width, int boxHeight) {
        m_panel->resize(width, boxHeight + kPageBar);
        QApplication::processEvents();
        ASSERT_EQ(QSize(width, boxHeight), m_panel->GetGroupBox()->size());
    }
    static QList<QString> Pictures(int count) {
        QList<QString> paths;
        for (int i = 0; i < count; ++i) {
            paths << QStringLiteral("/nowhere/picture-%1.jpg").arg(i);
        }
        return paths;
    }
    unsigned int Add(const char* name, int pictures) {
        return m_panel->AddPicGroup(QString::fromLatin1(name), Pictures(pictures));
    }

    struct Entry {
        bool title;
        unsigned group;
        unsigned page;
        int y;
        int height;
        int pictures;
        bool operator==(const Entry& o) const {
            return title == o.title && group == o.group && page == o.page && y == o.y && height == o.height &&
                   pictures == o.pictures;
        }
    };
    friend std::ostream& operator<<(std::ostream& out, const Entry& e) {
        return out << "{" << e.title << ", g" << e.group << ", p" << e.page << ", y" << e.y << ", h" << e.height
                   << ", n" << e.pictures << "}";
    }
    std::vector<Entry> Plan() const {
        std::vector<Entry> plan;
        for (const tagGroupPicInfo& entry : m_panel->GetPagePlan()) {
            plan.push_back({entry.bTitle, entry.uiGroupLsh, entry.uiPageNum, entry.iY, entry.iHeight,
                            static_cast<int>(entry.listPicPath.size())});
        }
        return plan;
    }
    // The visible title bars by group id.
    std::map<unsigned, CTitleBar*> Bars() const {
        std::map<unsigned, CTitleBar*> bars;
        for (CTitleBar* bar : m_panel->GetTitleBars()) {
            if (bar->isVisible()) {
                bars[bar->GetLsh()] = bar;
            }
        }
        return bars;
    }
    CPicLabelList* ListOf(unsigned group) const {
        CPicLabelList* list = nullptr;
        return m_panel->GetPicListbyLsh(group, &list) ? list : nullptr;
    }
    static QList<CPicLabel*> Cells(CPicLabelList* list) {
        QList<CPicLabel*> cells;
        list->GetPicLabels(&cells);
        return cells;
    }
    static std::vector<unsigned> SelectedIds(CPicLabelList* list) {
        std::vector<unsigned> ids;
        for (CPicLabel* cell : Cells(list)) {
            if (cell->IsSelected()) {
                ids.push_back(cell->GetPicLsh());
            }
        }
        return ids;
    }
    // As the operator clicks: the application sees the keys held.
    static void Click(CPicLabel* cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(cell, Qt::LeftButton, modifiers, QPoint(10, 10));
    }

    std::unique_ptr<CPictureGroup> m_panel;
};

TEST_F(PictureGroupTest, IdsFollowTheLastGroupAndNamesAreUnique) {
    EXPECT_EQ(1u, Add("dvr-1", 3));
    EXPECT_EQ(2u, Add("dvr-2", 3));
    EXPECT_EQ(3u, Add("dvr-3", 3));
    EXPECT_EQ(0u, Add("dvr-1", 1)) << "a name taken";
    EXPECT_TRUE(m_panel->DelPicGroup(2));
    EXPECT_EQ(4u, Add("dvr-4", 3));
    EXPECT_TRUE(m_panel->DelPicGroup(4));
    EXPECT_EQ(4u, Add("dvr-5", 3));
    EXPECT_FALSE(m_panel->DelPicGroup(2));
    EXPECT_FALSE(m_panel->ModifyPicGroup(9, QStringLiteral("x"), Pictures(1)));
    EXPECT_EQ(3u, Bars().size());
}

TEST_F(PictureGroupTest, GroupsFlowDownAndContinueWithoutTitleOnTheNextPage) {
    // 50 pictures: six rows fit under the first title, the last eight go on.
    Add("big", 50);
    Add("empty", 0);
    Add("next", 7);
    const std::vector<Entry> plan = Plan();
    ASSERT_EQ(4u, plan.size());
    EXPECT_EQ((Entry{true, 1, 1, 38, 6 * 82 + 59, 42}), plan[0]) << "down to the bottom of the usable area";
    EXPECT_EQ((Entry{false, 1, 2, 8, 2 * 82 + 5, 8}), plan[1]);
    EXPECT_EQ((Entry{true, 2, 2, 8 + 169 + 33, 5, 0}), plan[2]);
    EXPECT_EQ(2u, m_panel->GetPageCount());

    std::map<unsigned, CTitleBar*> bars = Bars();
    ASSERT_EQ(1u, bars.size());
    EXPECT_EQ(QRect(5, 10, 792, 28), bars[1]->geometry());
    EXPECT_EQ(QRect(22, 38, 775, 551), ListOf(1)->geometry());
    EXPECT_EQ(42, ListOf(1)->GetPicNum());

    m_panel->ShowGroupPage(2);
    bars = Bars();
    EXPECT_EQ(0u, bars.count(1)) << "no title for a continuation";
    EXPECT_EQ(2u, bars.size());
    EXPECT_EQ(8, ListOf(1)->y());
    EXPECT_EQ(8, ListOf(1)->GetPicNum());
    EXPECT_EQ(nullptr, ListOf(2)) << "an empty group shows its title only";
}

TEST_F(PictureGroupTest, AHeldPanelBuildsItsPageOnceWhenTheLastHoldEnds) {
    Add("shown", 3);
    CPicLabelList* before = ListOf(1);
    ASSERT_NE(nullptr, before);
    const std::vector<Entry> planBefore = Plan();

    m_panel->HoldPaging(true);
    m_panel->HoldPaging(true);
    EXPECT_EQ(2u, Add("big", 50));
    EXPECT_TRUE(m_panel->ModifyPicGroup(1, QStringLiteral("shown"), Pictures(5)));
    EXPECT_TRUE(m_panel->DelPicGroup(2));
    EXPECT_EQ(2u, Add("next", 7));
    EXPECT_EQ(planBefore, Plan()) << "nothing planned while held";
    EXPECT_EQ(before, ListOf(1)) << "the page on show is not rebuilt";
    m_panel->HoldPaging(false);
    EXPECT_TRUE(m_panel->IsPagingHeld()) << "holds nest";
    EXPECT_EQ(before, ListOf(1));
    m_panel->HoldPaging(false);
    EXPECT_FALSE(m_panel->IsPagingHeld());

    // The same panel as one fed change by change.
    CPictureGroup fed;
    fed.Init(28, 96, 75, 25);
    fed.show();
    fed.resize(800, 600 + kPageBar);
    QApplication::processEvents();
    fed.AddPicGroup(QStringLiteral("shown"), Pictures(5));
    fed.AddPicGroup(QStringLiteral("next"), Pictures(7));
    std::vector<Entry> expected;
    for (const tagGroupPicInfo& entry : fed.GetPagePlan()) {
        expected.push_back({entry.bTitle, entry.uiGroupLsh, entry.uiPageNum, entry.iY, entry.iHeight,
                            static_cast<int>(entry.listPicPath.size())});
    }
    EXPECT_EQ(expected, Plan());
    ASSERT_NE(nullptr, ListOf(1));
    EXPECT_EQ(5, ListOf(1)->GetPicNum());
    ASSERT_NE(nullptr, ListOf(2));
    EXPECT_EQ(7, ListOf(2)->GetPicNum());
    EXPECT_EQ(2u, Bars().size());

    // A hold without change ends without a rebuild; a stray release is ignored.
    CPicLabelList* shown = ListOf(1);
    m_panel->HoldPaging(true);
    m_panel->HoldPaging(false);
    m_panel->HoldPaging(false);
    EXPECT_FALSE(m_panel->IsPagingHeld());
    EXPECT_EQ(shown, ListOf(1));
    m_panel->HoldPaging(true);
    Add("after", 1);
    m_panel->HoldPaging(false);
    EXPECT_EQ(3u, Bars().size()) << "a stray release never leaves a hold behind";
}

TEST_F(PictureGroupTest, ATitleWithoutRoomForARowStartsTheNextPageOrStaysAlone) {
    // Five full rows leave 141 pixels; an empty group's title takes 33 more,
    // and 108 is too little for a title and a row.
    Add("rows", 35);
    Add("empty", 0);
    Add("moved", 3);
    EXPECT_EQ((Entry{true, 3, 2, 38, 87, 3}), Plan()[2]);

    // 111 pixels left pass the test for a title and a row, yet a row needs
    // 82 below the title's 33: the title stays at the bottom without
    // pictures and they continue on the next page.
    m_panel.reset();
    SetUp();
    Resize(800, 242);
    Add("one row", 7);
    Add("squeezed", 7);
    const std::vector<Entry> plan = Plan();
    ASSERT_EQ(3u, plan.size());
    EXPECT_EQ((Entry{true, 2, 1, 153, 78, 0}), plan[1]);
    EXPECT_EQ((Entry{false, 2, 2, 8, 87, 7}), plan[2]);
    EXPECT_EQ(QRect(5, 125, 792, 28), Bars()[2]->geometry());
    EXPECT_EQ(nullptr, ListOf(2));
}

TEST_F(PictureGroupTest, AHeightWhereContinuationsHoldNoRowEndsThePaging) {
    // 84 usable pixels: a continuation page (76) cannot take an 82-pixel row.
    Resize(800, 100);
    Add("tall", 10);
    Add("after", 2);
    // Too low for a title and a row, the first group starts a second page
    // as any group would; its pictures find no page and the plan ends.
    EXPECT_EQ((std::vector<Entry>{{true, 1, 2, 38, 51, 0}}), Plan());
    EXPECT_EQ(2u, m_panel->GetPageCount());
}

TEST_F(PictureGroupTest, AFoldedGroupShowsItsTitleWithExpandAndTheNextFollowsClosely) {
    const unsigned first = Add("first", 14);
    Add("second", 3);
    CTitleBar* bar = Bars()[first];
    QSignalSpy buttons(m_panel.get(), &CPictureGroup::SignalTitleBtnClicked);
    bar->Button(2)->click();
    ASSERT_EQ(1, buttons.count());
    EXPECT_EQ(2, buttons[0][0].toInt());
    EXPECT_EQ(first, buttons[0][1].toUInt());

    bar->ExpandButton()->click();
    std::map<unsigned, CTitleBar*> bars = Bars();
    EXPECT_EQ(QStringLiteral("Expand"), bars[first]->ExpandButton()->toolTip());
    EXPECT_EQ(nullptr, ListOf(first));
    EXPECT_EQ(bars[first]->geometry().bottom() + 1 + 5, bars[2]->y());
    EXPECT_EQ(QStringLiteral("Shrink"), bars[2]->ExpandButton()->toolTip());

    m_panel->ExpandAllPicList();
    EXPECT_NE(nullptr, ListOf(first));
    m_panel->FoldAllPicList();
    EXPECT_EQ(nullptr, ListOf(2));
}

TEST_F(PictureGroupTest, OneGroupAloneThenAllAgain) {
    Add("a", 60);
    const unsigned b = Add("b", 3);
    Add("c", 3);
    ASSERT_EQ(2u, m_panel->GetPageCount());
    EXPECT_FALSE(m_panel->ShowCurGroup(9));
    EXPECT_TRUE(m_panel->ShowCurGroup(b));
    EXPECT_EQ(1u, m_panel->GetPageCount());
    EXPECT_EQ(1u, Bars().size());
    EXPECT_EQ(38, ListOf(b)->y());
    EXPECT_TRUE(m_panel->ShowCurGroup(0));
    EXPECT_EQ(2u, m_panel->GetPageCount());

    // A deleted group shown alone no longer hides the others.
    EXPECT_TRUE(m_panel->ShowCurGroup(3));
    EXPECT_TRUE(m_panel->DelPicGroup(3));
    EXPECT_EQ(2u, m_panel->GetPageCount());
}

TEST_F(PictureGroupTest, SelectionSpansGroupsAndCountsAcrossPages) {
    const unsigned a = Add("a", 50);
    const unsigned b = Add("b", 3);
    m_panel->ShowGroupPage(2);
    ASSERT_NE(nullptr, ListOf(a));
    Click(Cells(ListOf(a))[0]);
    Click(Cells(ListOf(b))[1], Qt::ControlModifier);
    Click(Cells(ListOf(b))[2], Qt::ControlModifier);
    EXPECT_EQ((std::vector<unsigned>{1}), SelectedIds(ListOf(a))) << "Ctrl keeps the others";

    // A plain click clears every other group.
    Click(Cells(ListOf(b))[0]);
    EXPECT_TRUE(SelectedIds(ListOf(a)).empty());
    EXPECT_EQ((std::vector<unsigned>{1}), SelectedIds(ListOf(b)));

    Click(Cells(ListOf(a))[7]);
    QMap<unsigned int, QList<unsigned int>> selected;
    EXPECT_FALSE(m_panel->GetSelectedPics(nullptr));
    ASSERT_TRUE(m_panel->GetSelectedPics(&selected));
    EXPECT_EQ((QList<unsigned int>{42 + 8}), selected.value(a)) << "after the 42 of page 1";
    EXPECT_TRUE(selected.contains(b));
    EXPECT_TRUE(selected.value(b).isEmpty());

    // Moving on from a group's last picture goes to the next group's first.
    m_panel->OnMoveToNext();
    EXPECT_TRUE(SelectedIds(ListOf(a)).empty());
    EXPECT_EQ((std::vector<unsigned>{1}), SelectedIds(ListOf(b)));
    m_panel->OnMoveToNext();
    EXPECT_EQ((std::vector<unsigned>{2}), SelectedIds(ListOf(b)));

    // A double click on a title selects its group's pictures on show.
    m_panel->OnTitleBarDbClicked(b);
    EXPECT_EQ((std::vector<unsigned>{1, 2, 3}), SelectedIds(ListOf(b)));
}

TEST_F(PictureGroupTest, TitleButtonsFollowTheirGroupAndADeletedIdLeavesNothingBehind) {
    Add("a", 3);
    const unsigned b = Add("b", 3);
    m_panel->UpdateTitleBtn(1, false, b);
    m_panel->UpdateTitleBtn(2, false, 0);
    m_panel->FoldAllPicList();
    m_panel->ShowGroupPage(m_panel->GetPageNO());
    std::map<unsigned, CTitleBar*> bars = Bars();
    EXPECT_TRUE(bars[1]->Button(1)->isEnabled());
    EXPECT_FALSE(bars[b]->Button(1)->isEnabled());
    EXPECT_FALSE(bars[1]->Button(2)->isEnabled());

    // The id comes back for the next group, unfolded and with its buttons.
    m_panel->UpdateTitleBtn(2, true, 0);
    ASSERT_TRUE(m_panel->DelPicGroup(b));
    EXPECT_EQ(b, Add("c", 3));
    bars = Bars();
    EXPECT_TRUE(bars[b]->Button(1)->isEnabled());
    EXPECT_EQ(QStringLiteral("Shrink"), bars[b]->ExpandButton()->toolTip());
    EXPECT_NE(nullptr, ListOf(b));
}

TEST_F(PictureGroupTest, ListsLayOutTheColumnsThePanelPlanned) {
    // Group boxes 538 and 539 wide leave lists of 513 and 514 pixels.
    for (int width : {538, 539, 800}) {
        Resize(width, 600);
        if (m_panel->GetPagePlan().isEmpty()) {
            Add("fifteen", 15);
            Add("three", 3);
        }
        for (unsigned group : {1u, 2u}) {
            CPicLabelList* list = ListOf(group);
            ASSERT_NE(nullptr, list) << width;
            EXPECT_EQ(1u, list->GetPageCount()) << width << " every planned picture on the list's one page";
            EXPECT_EQ(list->GetPicNum(), Cells(list).size()) << width;
        }
        // Four rows of four (planning five a row would leave the list three
        // pictures on a second page it never shows), or three of seven.
        const int rows = width == 800 ? 3 : 4;
        EXPECT_EQ(38 + rows * 82 + 33, m_panel->GetPagePlan()[1].iY) << width;
    }
}

TEST_F(PictureGroupTest, WithoutGroupsThePageBarIsHidden) {
    EXPECT_FALSE(m_panel->GetPageBar()->NextButton()->isVisible());
    Add("a", 60);
    EXPECT_TRUE(m_panel->GetPageBar()->PageButton(1)->isVisible());
    ASSERT_TRUE(m_panel->DelPicGroup(1));
    for (int i = 0; i < CPageInfo::kPageButtons; ++i) {
        EXPECT_FALSE(m_panel->GetPageBar()->PageButton(i)->isVisible()) << i;
    }
    EXPECT_EQ(31, m_panel->GetPageCtrlHeiht());
}

}  // namespace
