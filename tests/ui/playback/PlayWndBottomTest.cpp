#include "playback/CPlayToolBarMgr.h"
#include "playback/CPlayWndBottom.h"
#include "ui_CUiPlayerWndBottom.h"

#include <QCoreApplication>
#include <QToolButton>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A bar of a given width with buttons of given widths, none laid out yet.
class BarWithButtons {
public:
    BarWithButtons(int width, const std::vector<int>& left, const std::vector<int>& right) {
        m_bar.resize(width, CPlayWndBottom::kBarHeight);
        m_left = Make(left);
        m_right = Make(right);
        m_bar.AddButtons(m_left, m_right);
    }
    CPlayWndBottom m_bar;
    QList<QAbstractButton*> m_left;
    QList<QAbstractButton*> m_right;

private:
    QList<QAbstractButton*> Make(const std::vector<int>& widths) {
        QList<QAbstractButton*> buttons;
        for (int w : widths) {
            auto* button = new QToolButton(&m_bar);
            button->setFixedSize(w, 20);
            button->hide();  // as owners make them
            buttons.append(button);
        }
        return buttons;
    }
};

TEST(PlayWndBottom, TheTurningIndexSaysWhereTheRowGivesWay) {
    struct Case {
        const char* what;
        int barWidth;
        std::vector<int> left;
        std::vector<int> right;
        int turning;
    };
    // The bar keeps 18 pixels; a button takes its width plus one.
    const Case cases[] = {
        {"no buttons", 118, {}, {}, -1},
        {"everything fits", 118, {30, 30}, {30}, -1},
        {"under 19 pixels, left buttons", 18, {30, 30}, {30}, 0},
        {"under 19 pixels, right buttons only", 18, {}, {30, 30}, 100},
        {"left overflow, the extension fits after it", 118, {40, 40, 40}, {}, 2},
        {"left overflow, the extension does not fit: one more goes", 118, {30, 30, 30, 30}, {}, 2},
        {"a left button that would touch the end gives way", 118, {49, 49}, {}, 1},
        {"a right button that touches the end stays", 118, {}, {49, 49}, -1},
        {"right overflow, the extension fits after it", 118, {}, {40, 40, 40}, 102},
        {"right overflow, the extension does not fit: one more goes", 118, {}, {30, 30, 30, 30}, 102},
        {"left buttons stay, right ones give way", 118, {30}, {30, 30, 30}, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BarWithButtons bar(c.barWidth, c.left, c.right);
        EXPECT_EQ(c.turning, bar.m_bar.GetTurningIndex(c.left.size(), c.right.size()));
        if (c.turning != -1) {
            EXPECT_FALSE(bar.m_bar.GetExtendButton()->isHidden());
        }
    }
}

TEST(PlayWndBottom, OverflowingButtonsFillThePopupRowsBySide) {
    // Right buttons only: one row, 31 high, its lower row hidden.
    BarWithButtons rightOnly(118, {}, {30, 30, 30, 30});
    rightOnly.m_bar.LayoutAll();
    EXPECT_EQ(28, rightOnly.m_bar.minimumHeight());
    EXPECT_EQ(QList<QWidget*>({rightOnly.m_right[2], rightOnly.m_right[3]}), rightOnly.m_bar.GetExtendedButtons());
    EXPECT_TRUE(rightOnly.m_bar.Form()->m_pFrameExtendBottom->isHidden());
    EXPECT_EQ(18 + 2 * 31, rightOnly.m_bar.GetExtendWidth());
    EXPECT_EQ(QSize(18 + 2 * 31, 31), rightOnly.m_bar.GetExtendPopup()->size());

    // A left overflow takes every right button along, into the upper row.
    BarWithButtons both(118, {40, 40, 40}, {20});
    both.m_bar.LayoutAll();
    EXPECT_EQ(QList<QWidget*>({both.m_left[2], both.m_right[0]}), both.m_bar.GetExtendedButtons());
    EXPECT_FALSE(both.m_bar.Form()->m_pFrameExtendBottom->isHidden());
    EXPECT_EQ(57, both.m_bar.GetExtendPopup()->height());
    EXPECT_TRUE(both.m_bar.GetExtendPopup()->isAncestorOf(both.m_left[2]));
    EXPECT_EQ(both.m_bar.Form()->m_pFrameToolBtns, both.m_left[0]->parentWidget());
}

TEST(PlayWndBottom, OnlyElevenButtonsASideAreTaken) {
    BarWithButtons bar(2000, std::vector<int>(12, 20), {20});
    bar.m_bar.LayoutAll();
    EXPECT_TRUE(bar.m_left[11]->isHidden()) << "the twelfth is not shown";
    EXPECT_NE(bar.m_bar.Form()->m_pFrameToolBtns, bar.m_left[11]->parentWidget()) << "nor placed";
    EXPECT_FALSE(bar.m_left[10]->isHidden());

    // A second call hides what the first one showed.
    QList<QAbstractButton*> none;
    QList<QAbstractButton*> right{bar.m_left[11]};
    bar.m_bar.AddButtons(none, right);
    EXPECT_TRUE(bar.m_left[0]->isHidden());
    EXPECT_TRUE(bar.m_right[0]->isHidden());
    EXPECT_FALSE(bar.m_left[11]->isHidden());
}

TEST(PlayWndBottom, OnlyAChangeOfWidthLaysTheRowOutAgain) {
    BarWithButtons bar(300, {30}, {30});
    bar.m_bar.show();
    QCoreApplication::processEvents();
    auto* added = new QToolButton(&bar.m_bar);
    added->setFixedSize(30, 20);
    QList<QAbstractButton*> left{added};
    QList<QAbstractButton*> right;
    bar.m_bar.AddButtons(left, right);
    bar.m_bar.resize(300, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(&bar.m_bar, added->parentWidget()) << "a height change places nothing";
    bar.m_bar.resize(310, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.m_bar.Form()->m_pFrameToolBtns, added->parentWidget());
}

TEST(PlayWndBottom, ThePopupKeepsItsAnchorWhenItFitsAndIsPulledInAndRaisedOtherwise) {
    struct Case {
        const char* what;
        QPoint anchor;
        int barScreen;
        QPoint placed;
    };
    const QVector<QRect> areas{QRect(0, 0, 1280, 1000), QRect(1280, 0, 1280, 1000)};
    const QSize popup(200, 57);
    const Case cases[] = {
        {"fits", QPoint(100, 100), 0, QPoint(100, 100)},
        {"fits on the second screen", QPoint(1500, 100), 1, QPoint(1500, 100)},
        {"past the right edge", QPoint(1200, 100), 0, QPoint(1279 - 200, 100 - 28)},
        {"past the bottom", QPoint(100, 980), 0, QPoint(100, 999 - 57 - 28)},
        {"off every screen", QPoint(-50, 100), 0, QPoint(0, 100 - 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.placed, CPlayWndBottom::PlaceExtendWnd(c.anchor, popup, 28, areas, areas[c.barScreen]));
    }
}

TEST(PlayWndBottom, ShowingOneBarHidesTheOthers) {
    auto first = std::make_unique<CPlayWndBottom>();
    auto second = std::make_unique<CPlayWndBottom>();
    CPlayWndBottom third;
    EXPECT_TRUE(CPlayToolBarMgr::s_instance.GetToolBars().contains(second.get()));
    first->show();
    third.show();
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(third.isVisible());
    second->show();
    EXPECT_TRUE(third.isHidden());
    EXPECT_TRUE(second->isVisible());

    CPlayWndBottom* gone = second.get();
    second.reset();
    EXPECT_FALSE(CPlayToolBarMgr::s_instance.GetToolBars().contains(gone));
    CPlayToolBarMgr::s_instance.AddPlayToolBar(&third);
    EXPECT_EQ(1, CPlayToolBarMgr::s_instance.GetToolBars().count(&third)) << "registered once";
}

}  // namespace
