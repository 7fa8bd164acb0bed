/*
 * Checks the pop-ups and the start button of the live view on their own, without devices or
 * cameras. Plain tests cover the division selector, the cycle settings, the start button and the
 * pictures they name. The typed fixture PopupOnPage runs the same deactivation cases for both
 * pop-ups, placed on a real page, where the cursor position at the moment of deactivation decides
 * whether the pop-up closes.
 */
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

#include <gtest/gtest.h>

#include "MainView/CCyclePreviewParams.h"
#include "MainView/CMainviewStartButton.h"
#include "MainView/CSelectCutNum.h"
#include "MainView/CMainViewMulit.h"
#include "Public/Slider/CSlider.h"
#include "ui_CyclePreviewCtrl.h"

namespace {

// Gathers the window counts on the offered buttons, in order of type from 1 to 17. It asks
// isHidden() because the selector itself is not shown, and isVisible() would then be false for
// every button.
std::vector<int> VisibleCounts(const CSelectCutNum& selector) {
    std::vector<int> counts;
    for (int type = 1; type <= 17; ++type) {
        if (!selector.GetButton(type)->isHidden()) {
            counts.push_back(selector.GetButton(type)->text().toInt());
        }
    }
    return counts;
}

TEST(DivisionSelector, ShowsTheDivisionsThePageCanFillAndNamesTheClickedType) {
    CSelectCutNum selector;
    selector.SetMaxWndNum(16);
    // The list is in order of type, not of size, and 10 and 13 appear twice because different
    // layouts can have the same number of windows. A maximum of 16 leaves 11 types and 64 brings
    // all 17.
    EXPECT_EQ((std::vector<int>{1, 4, 6, 9, 8, 10, 13, 16, 10, 13, 14}), VisibleCounts(selector));
    selector.SetMaxWndNum(0);
    EXPECT_TRUE(VisibleCounts(selector).empty());
    selector.SetMaxWndNum(64);
    EXPECT_EQ(17u, VisibleCounts(selector).size());

    // The signal carries the type, not the number of windows, since a count such as 10 would not
    // tell two layouts apart.
    QSignalSpy clicked(&selector, &CSelectCutNum::SignalClickedBtn);
    selector.GetButton(9)->click();
    selector.GetButton(17)->click();
    ASSERT_EQ(2, clicked.count());
    EXPECT_EQ(9, clicked[0][0].toInt());
    EXPECT_EQ(17, clicked[1][0].toInt());
    // 0 and 18 lie just outside the valid types and give null rather than a neighbouring button.
    EXPECT_EQ(nullptr, selector.GetButton(0));
    EXPECT_EQ(nullptr, selector.GetButton(18));
}

TEST(CycleSettings, DwellTimesAndModeFromFreshAndSetValues) {
    CCyclePreviewParams settings;
    EXPECT_EQ(20u, settings.GetCycleTime());
    EXPECT_TRUE(settings.IsMultiWindowCycle());
    // Times read back in steps of 20, 40, 60, 180 and 300, rounded down: 179 gives 60. Values
    // under the first step come up to 20, and 1000 comes down to 300.
    struct {
        unsigned int set;
        unsigned int read;
    } const cases[] = {{0, 20}, {39, 20}, {40, 40}, {59, 40}, {60, 60}, {179, 60}, {180, 180}, {1000, 300}};
    for (const auto& c : cases) {
        settings.SetCycleTime(c.set);
        EXPECT_EQ(c.read, settings.GetCycleTime()) << c.set;
    }
    settings.SetCycleType(false);
    EXPECT_FALSE(settings.IsMultiWindowCycle());
    settings.SetEnableConfig(false);
    EXPECT_FALSE(settings.Form()->m_pRadioMore->isEnabled());
    EXPECT_FALSE(settings.Form()->m_pSliderTime->isEnabled());
    settings.SetEnableConfig(true);
    EXPECT_TRUE(settings.Form()->m_pRadioSingle->isEnabled());
}

TEST(StartButton, OnlyTheTwoStatesChangeItsLook) {
    CMainviewStartButton button;
    EXPECT_EQ(CMainviewStartButton::StateStart, button.GetState());
    EXPECT_EQ(QStringLiteral("Start Playing"), button.toolTip());
    button.SetState(CMainviewStartButton::StateStop);
    EXPECT_EQ(QStringLiteral("Stop Playing"), button.toolTip());
    // The cache key changes when the icon is replaced, so an equal key afterwards shows that the
    // unknown state 2 left the picture alone.
    const qint64 icon = button.icon().cacheKey();
    button.SetState(static_cast<CMainviewStartButton::StateType>(2));
    EXPECT_EQ(CMainviewStartButton::StateStop, button.GetState());
    EXPECT_EQ(QStringLiteral("Stop Playing"), button.toolTip());
    EXPECT_EQ(icon, button.icon().cacheKey());
}

// A page with its tool-bar button and the pop-up opened from it.
template <class Popup>
class PopupOnPage : public ::testing::Test {
protected:
    // The button lies inside a bar at the page's lower edge, at (10, 260) in page coordinates. The
    // pop-up has to be active before a case starts, or Deactivate() would take no activation from
    // it. The page is given the opening button, not the pop-up, as its mark of what is open.
    void SetUp() override {
        m_page.resize(400, 300);
        auto* bar = new QWidget(&m_page);
        bar->setGeometry(0, 250, 400, 50);
        m_button = new QToolButton(bar);
        m_button->setGeometry(10, 10, 30, 30);
        m_popup = new Popup(m_button);
        m_page.show();
        m_popup->show();
        QApplication::setActiveWindow(m_popup);
        m_page.SetOpenPopWnd(m_button);
    }
    // The page's window takes the activation from the pop-up.
    void Deactivate() { QApplication::setActiveWindow(&m_page); }

    CMainViewMulit m_page;
    QToolButton* m_button = nullptr;
    Popup* m_popup = nullptr;
};

using Popups = ::testing::Types<CSelectCutNum, CCyclePreviewParams>;
// Each TYPED_TEST below runs once per type in Popups. The base class depends on that type, so its
// members need "this->".
TYPED_TEST_SUITE(PopupOnPage, Popups);

TYPED_TEST(PopupOnPage, DeactivationOutsideHidesAndTellsThePage) {
    // Set before the activation moves, because the pop-up judges the cursor when it is
    // deactivated. This point is on the page, well away from the button.
    QCursor::setPos(this->m_page.mapToGlobal(QPoint(300, 50)));
    this->Deactivate();
    EXPECT_TRUE(this->m_popup->isHidden());
    EXPECT_EQ(nullptr, this->m_page.GetOpenPopWnd());
}

TYPED_TEST(PopupOnPage, DeactivationOnTheOpeningButtonLeavesItOpen) {
    // (15, 15) is the middle of the 30 x 30 button.
    QCursor::setPos(this->m_button->mapToGlobal(QPoint(15, 15)));
    this->Deactivate();
    EXPECT_FALSE(this->m_popup->isHidden());
    EXPECT_EQ(this->m_button, this->m_page.GetOpenPopWnd());
}

TEST(LiveViewPictures, EveryPictureTheTreeAndPopUpsNameIsShipped) {
    QStringList paths = {
        ":/images/public/TreeView/localClip.png",        ":/images/public/TreeView/clip_snapshot.png",
        ":/images/MainView/Preview/StreamState.png",     ":/images/MainView/Preview/stream_configure.png",
        ":/images/MainView/Preview/Synchronization.png", ":/images/MainView/PlayArea_Background.png",
        ":/images/MainView/ButtonIcon/StartViewing.png", ":/images/MainView/ButtonIcon/StopViewing.png",
    };
    CSelectCutNum selector;
    for (int type = 1; type <= 17; ++type) {
        EXPECT_FALSE(selector.GetButton(type)->icon().isNull()) << type;
        // An icon made from a path can be non-null with no picture behind it, so a pixmap is drawn
        // from it as well.
        EXPECT_FALSE(selector.GetButton(type)->icon().pixmap(40, 32).isNull()) << type;
    }
    for (const QString& path : paths) {
        EXPECT_FALSE(QPixmap(path).isNull()) << path.toStdString();
    }
}

// A selector without a parent has no page to tell, so it stays open even with the cursor far away
// from it.
TEST(DivisionSelector, DeactivationWithoutParentDoesNothing) {
    CSelectCutNum selector;
    QWidget other;
    selector.show();
    other.show();
    QApplication::setActiveWindow(&selector);
    QCursor::setPos(QPoint(900, 900));
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(selector.isHidden());
}

}  // namespace
