/*
 * Tests the tab bar scene, mostly without a view: mouse and wheel events are built by hand and
 * sent straight to the scene, and its signals are logged as short texts in the order they come.
 * Layout follows the scene's width, so a case adds tabs, sets a width that fits a known number of
 * them, and starts the log once the setup signals are past. Tabs that do not fit stay reachable
 * through an overflow menu, and fixed tabs hold the front places.
 */
#include "Frame/CArrowItem.h"
#include "Frame/CTabItem.h"
#include "Frame/CTabScene.h"
#include "Frame/CTabView.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every tab text has the same width, so the room a bar needs for n tabs is
// plain arithmetic.
int TabWidth() { return QFontMetrics(CTabItem::TabFont()).horizontalAdvance(QStringLiteral("Tab0")) + 80; }

// The scene width at which exactly n tabs fit (the bar keeps 32 pixels for
// its margin and the arrow).
int WidthFor(int tabs) { return 32 + tabs * TabWidth() + TabWidth() / 2; }

class TabSceneTest : public ::testing::Test {
protected:
    // The signals in the order they came.
    void Record() {
        // Signals are logged from this call on, so it belongs after the setup. A second call would
        // log each signal twice.
        QObject::connect(&m_scene, &CTabScene::SignalCurrentChanged,
                         [this](int i) { m_events << QStringLiteral("current %1").arg(i); });
        QObject::connect(&m_scene, &CTabScene::SignalTabMoved,
                         [this](int from, int to) { m_events << QStringLiteral("moved %1 %2").arg(from).arg(to); });
        QObject::connect(&m_scene, &CTabScene::SignalTabAboutToClose,
                         [this](int i) { m_events << QStringLiteral("close %1").arg(i); });
    }

    void AddTabs(int count) {
        // Ten tabs at most: Tab10 would be wider than TabWidth() reckons.
        for (int i = 0; i < count; ++i) {
            m_scene.AddTab(QStringLiteral("Tab%1").arg(i));
        }
    }

    // What the view does on each resize.
    void Resize(int width) { m_scene.setSceneRect(0, 0, width, 42); }

    QStringList Texts() const {
        QStringList texts;
        for (int i = 0; i < m_scene.TabCount(); ++i) {
            texts << m_scene.TabText(i);
        }
        return texts;
    }

    // Entries carry their tab index as data. The result is null for an index without an entry, and
    // the menu itself must exist, which takes a first layout.
    QAction* MenuEntry(int index) const {
        for (QAction* action : m_scene.OverflowMenu()->actions()) {
            if (action->data().toInt() == index) {
                return action;
            }
        }
        return nullptr;
    }

    // A point well inside the tab, not its true middle. It is read from where the tab is now, so
    // during a drag it travels with the tab.
    QPointF Centre(int index) const {
        CTabItem* tab = m_scene.TabItem(index);
        return tab->mapToScene(QPointF(30, 20));
    }

    // A drag can measure its step from the last position to the current one, so m_last carries the
    // position from event to event. A move has no button of its own; the held ones appear in the
    // buttons argument.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setLastScenePos(m_last);
        event.setButtonDownScenePos(button, at);
        event.setButton(button);
        event.setButtons(buttons);
        QApplication::sendEvent(&m_scene, &event);
        m_last = at;
    }
    void Press(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        // A new gesture starts without a step left over from the one before.
        m_last = at;
        Mouse(QEvent::GraphicsSceneMousePress, at, button, button);
    }
    void MoveTo(QPointF at, Qt::MouseButtons buttons = Qt::LeftButton) {
        Mouse(QEvent::GraphicsSceneMouseMove, at, Qt::NoButton, buttons);
    }
    void Release(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::GraphicsSceneMouseRelease, at, button, Qt::NoButton);
    }
    void Wheel(int delta) {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(delta);
        QApplication::sendEvent(&m_scene, &event);
    }

    CTabScene m_scene{nullptr};
    QStringList m_events;
    QPointF m_last;
};

TEST_F(TabSceneTest, EmptyBarHidesTheArrowAndIgnoresTheWheel) {
    Resize(600);
    QSignalSpy current(&m_scene, &CTabScene::SignalCurrentChanged);
    Wheel(120);
    Wheel(-120);
    EXPECT_FALSE(m_scene.Arrow()->isVisible());
    EXPECT_EQ(0, m_scene.VisibleCount());
    EXPECT_EQ(0, current.count());
}

TEST_F(TabSceneTest, TabsWaitForTheFirstResizeButTheCurrentIndexDoesNot) {
    QSignalSpy current(&m_scene, &CTabScene::SignalCurrentChanged);
    AddTabs(3);
    // -1 means that no layout has run yet, unlike the 0 of an empty bar after a resize. The menu
    // does not exist at this point either.
    EXPECT_EQ(-1, m_scene.VisibleCount());
    EXPECT_EQ(nullptr, m_scene.OverflowMenu());
    EXPECT_EQ(0, current.count());

    m_scene.SetCurrentIndex(1);
    ASSERT_EQ(1, current.count());
    EXPECT_EQ(1, current.at(0).at(0).toInt());
    EXPECT_EQ(1, m_scene.CurrentIndex());

    // The first resize lays the bar out and announces the current tab.
    Resize(WidthFor(3));
    EXPECT_EQ(3, m_scene.VisibleCount());
    EXPECT_EQ(5, m_scene.TabItem(0)->x());
    EXPECT_EQ(5 + TabWidth(), m_scene.TabItem(1)->x());
    EXPECT_TRUE(m_scene.TabItem(1)->IsSelected());
    EXPECT_EQ(2, current.count());
}

TEST_F(TabSceneTest, NarrowViewChangesNothing) {
    AddTabs(4);
    Resize(WidthFor(2));
    const qreal secondX = m_scene.TabItem(1)->x();
    Record();
    // 31 is below the 32 pixels kept for margin and arrow, so the layout stays as it was. A fifth
    // tab is added, yet the menu still lists four entries.
    Resize(31);
    m_scene.AddTab(QStringLiteral("Tab4"));
    EXPECT_EQ(2, m_scene.VisibleCount());
    EXPECT_EQ(secondX, m_scene.TabItem(1)->x());
    EXPECT_TRUE(m_scene.Arrow()->isVisible());
    EXPECT_EQ(4, m_scene.OverflowMenu()->actions().size());
    EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(TabSceneTest, NoTabFitsEverythingGoesToTheMenu) {
    AddTabs(3);
    // One pixel short of the room for a single tab.
    Resize(32 + TabWidth() - 1);
    EXPECT_EQ(0, m_scene.VisibleCount());
    EXPECT_TRUE(m_scene.Arrow()->isVisible());
    EXPECT_EQ(QPointF(32 + TabWidth() - 1 - 22, 2), m_scene.Arrow()->pos());
    EXPECT_EQ(3, m_scene.OverflowMenu()->actions().size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(m_scene.TabItem(i)->isVisible());
    }
    Record();
    m_scene.SetCurrentIndex(2);
    EXPECT_EQ(QStringList{"current 2"}, m_events);
    // With no visible place to bring the tab to, the index is announced but nothing moves, and the
    // tab item stays unselected.
    EXPECT_FALSE(m_scene.TabItem(2)->IsSelected());
}

TEST_F(TabSceneTest, HiddenTabChosenFromTheMenuComesBehindTheFixedOne) {
    AddTabs(5);
    Resize(WidthFor(3));
    m_scene.FixTab(0, true);
    ASSERT_EQ(3, m_scene.VisibleCount());
    Record();
    MenuEntry(4)->trigger();
    // Tab 4 is hidden, so it moves to the first place behind the fixed tab. The move is told
    // before the new index, which lets a listener reorder its pages first and then find the right
    // one at 1.
    EXPECT_EQ((QStringList{"moved 4 1", "current 1"}), m_events);
    EXPECT_EQ((QStringList{"Tab0", "Tab4", "Tab1", "Tab2", "Tab3"}), Texts());
    EXPECT_TRUE(m_scene.TabItem(1)->IsSelected());
}

TEST_F(TabSceneTest, HiddenTabMadeCurrentComesForwardToo) {
    AddTabs(5);
    Resize(WidthFor(3));
    m_scene.SetCurrentIndex(0);
    Record();
    m_scene.SetCurrentIndex(3);
    // The caller asks for 3 and ends up with 0: with no fixed tab the hidden one goes to the very
    // front, and listeners hear its new place.
    EXPECT_EQ((QStringList{"moved 3 0", "current 0"}), m_events);
    EXPECT_EQ(QStringLiteral("Tab3"), m_scene.TabText(0));
}

TEST_F(TabSceneTest, VisibleTabChosenFromTheMenuIsAnnouncedEvenWhenCurrent) {
    AddTabs(5);
    Resize(WidthFor(3));
    m_scene.SetCurrentIndex(1);
    Record();
    MenuEntry(1)->trigger();
    MenuEntry(2)->trigger();
    EXPECT_EQ((QStringList{"current 1", "current 2"}), m_events);
}

TEST_F(TabSceneTest, RemovingTheCurrentTab) {
    struct Case {
        int current;
        QStringList expected;
    };
    // The last tab: only the tab before it. A middle tab: first the tab that
    // took its place, then the one before.
    const Case cases[] = {{3, {"current 2"}}, {1, {"current 1", "current 0"}}};
    for (const Case& c : cases) {
        CTabScene scene(nullptr);
        QStringList events;
        for (int i = 0; i < 4; ++i) {
            scene.AddTab(QStringLiteral("Tab%1").arg(i));
        }
        scene.setSceneRect(0, 0, WidthFor(4), 42);
        scene.SetCurrentIndex(c.current);
        QObject::connect(&scene, &CTabScene::SignalCurrentChanged,
                         [&events](int i) { events << QStringLiteral("current %1").arg(i); });
        scene.RemoveTab(c.current);
        EXPECT_EQ(c.expected, events) << "current " << c.current;
        EXPECT_EQ(3, scene.TabCount());
    }
}

TEST_F(TabSceneTest, FixedTabsStandAtTheFront) {
    AddTabs(4);
    Resize(WidthFor(4));
    Record();
    m_scene.FixTab(2, true);
    m_scene.FixTab(3, true);
    EXPECT_EQ((QStringList{"Tab2", "Tab3", "Tab0", "Tab1"}), Texts());
    EXPECT_EQ(2, m_scene.FixedCount());
    // Each tab goes behind those fixed before it: index 2 to place 0, then index 3 to place 1.
    EXPECT_TRUE(m_events.contains("moved 2 0"));
    EXPECT_TRUE(m_events.contains("moved 3 1"));

    // Releasing moves nothing; removing a tab of the fixed front lowers the
    // count.
    m_events.clear();
    m_scene.FixTab(0, false);
    EXPECT_EQ(1, m_scene.FixedCount());
    EXPECT_EQ(QStringLiteral("Tab2"), m_scene.TabText(0));
    m_scene.RemoveTab(0);
    EXPECT_EQ(0, m_scene.FixedCount());
    EXPECT_FALSE(m_events.join(' ').contains("moved"));
}

TEST_F(TabSceneTest, DraggingTheThirdTabToTheFront) {
    AddTabs(4);
    Resize(WidthFor(4));
    Press(Centre(2));
    ASSERT_EQ(2, m_scene.CurrentIndex());
    Record();
    // The mouse keeps a point of its own, since Centre(2) would shift with the dragged tab.
    QPointF at = Centre(2);
    const qreal distance = m_scene.TabItem(2)->x() - 5;
    // The way from the third place to the margin is two tab widths, covered in steps of 4 pixels
    // as a hand would do it.
    for (qreal moved = 0; moved < distance; moved += 4) {
        at.rx() -= 4;
        MoveTo(at);
    }
    Release(at);
    // One move from the start to the end place is told, not one for each tab passed.
    EXPECT_EQ((QStringList{"moved 2 0", "current 0"}), m_events);
    EXPECT_EQ((QStringList{"Tab2", "Tab0", "Tab1", "Tab3"}), Texts());
    EXPECT_EQ(0, m_scene.CurrentIndex());
    EXPECT_EQ(5, m_scene.TabItem(0)->x());
}

TEST_F(TabSceneTest, SlightestDragStillLaysOut) {
    AddTabs(3);
    Resize(WidthFor(3));
    Press(Centre(1));
    Record();
    MoveTo(Centre(1) + QPointF(1, 0));
    Release(Centre(1) + QPointF(1, 0));
    // The press came before the log started, so this signal belongs to the release. The tab also
    // has to be back in its exact place, although its index did not change.
    EXPECT_EQ(QStringList{"current 1"}, m_events);
    EXPECT_EQ(5 + TabWidth(), m_scene.TabItem(1)->x());
}

TEST_F(TabSceneTest, NothingDragsAFixedTabOrPassesInFrontOfIt) {
    AddTabs(3);
    Resize(WidthFor(3));
    m_scene.FixTab(0, true);
    Press(Centre(0));
    MoveTo(Centre(0) + QPointF(60, 0));
    Release(Centre(0) + QPointF(60, 0));
    EXPECT_EQ(5, m_scene.TabItem(0)->x());

    Press(Centre(1));
    Record();
    QPointF at = Centre(1);
    // Twenty steps of 4 pixels pull the tab 80 pixels left, over the fixed one. On release it has
    // to fall back to its own place.
    for (int i = 0; i < 20; ++i) {
        at.rx() -= 4;
        MoveTo(at);
    }
    Release(at);
    EXPECT_EQ((QStringList{"Tab0", "Tab1", "Tab2"}), Texts());
    EXPECT_FALSE(m_events.join(' ').contains("moved"));
    EXPECT_EQ(5 + TabWidth(), m_scene.TabItem(1)->x());
}

TEST_F(TabSceneTest, RightPressSelectsButNeverDrags) {
    AddTabs(3);
    Resize(WidthFor(3));
    Record();
    Press(Centre(2), Qt::RightButton);
    const qreal x = m_scene.TabItem(2)->x();
    // The left button is held as well, so a look at the held buttons alone would start a drag;
    // what counts is the button that began the gesture.
    MoveTo(Centre(2) - QPointF(50, 0), Qt::RightButton | Qt::LeftButton);
    Release(Centre(2) - QPointF(50, 0), Qt::RightButton);
    EXPECT_EQ(QStringList{"current 2"}, m_events);
    EXPECT_EQ(x, m_scene.TabItem(2)->x());
}

TEST_F(TabSceneTest, CloseButtonOfAnUnselectedTabAsksWithoutSelecting) {
    AddTabs(3);
    Resize(WidthFor(3));
    m_scene.SetCurrentIndex(0);
    Record();
    CTabItem* tab = m_scene.TabItem(1);
    Press(tab->mapToScene(tab->CloseRect().center()));
    Release(tab->mapToScene(tab->CloseRect().center()));
    EXPECT_EQ(QStringList{"close 1"}, m_events);
    EXPECT_FALSE(tab->IsSelected());
    // The scene just asks: taking the tab out is left to whoever listens.
    EXPECT_EQ(3, m_scene.TabCount());
}

TEST_F(TabSceneTest, WheelStaysWithinTheVisibleTabs) {
    AddTabs(5);
    Resize(WidthFor(3));
    m_scene.SetCurrentIndex(1);
    Record();
    Wheel(-120);
    Wheel(-120);
    Wheel(120);
    // The second notch stops at tab 2, the last visible one, and announces it again instead of
    // bringing in hidden tab 3. A positive delta goes back toward the front.
    EXPECT_EQ((QStringList{"current 2", "current 2", "current 1"}), m_events);
}

TEST_F(TabSceneTest, TextIconAndToolTipCanChange) {
    AddTabs(2);
    Resize(WidthFor(2));
    // The bar has room for two and a half plain tabs. The long name takes up more than one and a
    // half, so less than one is left for the second tab.
    m_scene.SetTabText(0, QStringLiteral("A much longer name"));
    m_scene.SetTabToolTip(1, QStringLiteral("tip"));
    EXPECT_EQ(QStringLiteral("A much longer name"), m_scene.TabText(0));
    EXPECT_EQ(QStringLiteral("tip"), m_scene.TabToolTip(1));
    // The longer tab no longer leaves room for the second.
    EXPECT_EQ(1, m_scene.VisibleCount());
    EXPECT_EQ(QStringLiteral("A much longer name"), MenuEntry(0)->text());
    // An index past the end gives a null text and an invalid value rather than failing.
    EXPECT_TRUE(m_scene.TabText(5).isNull());
    EXPECT_FALSE(m_scene.TabData(5).isValid());
}

TEST_F(TabSceneTest, ViewSizesTheSceneAndForeignDragsChangeNothing) {
    CTabView view(&m_scene, nullptr);
    // As in the page frames, whose style sheet takes the view's border away.
    view.setFrameShape(QFrame::NoFrame);
    AddTabs(3);
    view.resize(WidthFor(3), 42);
    // Qt holds back the resize event of a hidden widget until it is shown, so the scene gets its
    // width here and not at the resize call.
    view.show();
    EXPECT_EQ(QRectF(0, 0, WidthFor(3), 42), m_scene.sceneRect());
    EXPECT_EQ(3, m_scene.VisibleCount());

    Record();
    QMimeData camera;
    camera.setData(QStringLiteral("application/x-kelo-camera"), QByteArray("1"));
    const QPoint at = view.mapFromScene(Centre(1));
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &camera, Qt::LeftButton, Qt::NoModifier);
    // Sent to the viewport, because that is where a scroll area receives drag events.
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &camera, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    EXPECT_TRUE(m_events.isEmpty());
    EXPECT_EQ((QStringList{"Tab0", "Tab1", "Tab2"}), Texts());
}

}  // namespace
