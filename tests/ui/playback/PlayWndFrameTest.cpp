#include "AlarmEvent/CEventPlaybackPlayWnd.h"
#include "playback/CPlayWndFrame.h"
#include "AlarmEvent/CPlayWndGroup.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ZoomRect = CPlayWndFrame::ZoomRect;

void Mouse(QWidget& target, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
}

void ExpectRect(const ZoomRect& expected, const ZoomRect& actual) {
    EXPECT_DOUBLE_EQ(expected.left, actual.left);
    EXPECT_DOUBLE_EQ(expected.top, actual.top);
    EXPECT_DOUBLE_EQ(expected.right, actual.right);
    EXPECT_DOUBLE_EQ(expected.bottom, actual.bottom);
}

class PlayWndFrameTest : public testing::Test {
protected:
    void SetUp() override { m_frame.resize(200, 100); }
    void Drag(QPointF from, QPointF to) {
        Mouse(m_frame, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(m_frame, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    }
    QWidget m_parent;
    CPlayWndFrame m_frame{&m_parent};
};

TEST_F(PlayWndFrameTest, ADragMarksItsRectangleInFractionsOfTheFrame) {
    struct Case {
        const char* what;
        QPointF from;
        QPointF to;
        ZoomRect rect;
    };
    const Case cases[] = {
        {"inside", QPointF(20, 10), QPointF(100, 50), {0.1, 0.1, 0.5, 0.5}},
        {"the end is clamped to the frame", QPointF(20, 10), QPointF(300, -40), {0.1, 0.1, 1.0, 0.0}},
        {"the start is not", QPointF(-20, 150), QPointF(100, 50), {-0.1, 1.5, 0.5, 0.5}},
        {"towards the upper left stays reversed", QPointF(100, 50), QPointF(20, 10), {0.5, 0.5, 0.1, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(c.from, c.to);
        EXPECT_TRUE(m_frame.IsDragging());
        ExpectRect(c.rect, m_frame.GetZoomRect());
        Mouse(m_frame, QEvent::MouseButtonRelease, c.to, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(m_frame.IsDragging());
        ExpectRect({-1, -1, -1, -1}, m_frame.GetZoomRect());
    }
}

TEST_F(PlayWndFrameTest, OnlyTheLeftButtonAloneStartsADragButAnyReleaseClearsTheRectangle) {
    Drag(QPointF(20, 10), QPointF(100, 50));
    const struct {
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
    } presses[] = {{Qt::RightButton, Qt::RightButton}, {Qt::LeftButton, Qt::LeftButton | Qt::RightButton}};
    for (const auto& press : presses) {
        Mouse(m_frame, QEvent::MouseButtonRelease, QPointF(100, 50), Qt::LeftButton, Qt::NoButton);
        Mouse(m_frame, QEvent::MouseButtonPress, QPointF(20, 10), press.button, press.buttons);
        EXPECT_FALSE(m_frame.IsDragging());
        Mouse(m_frame, QEvent::MouseMove, QPointF(100, 50), Qt::NoButton, press.buttons);
        SCOPED_TRACE("a move outside a drag changes nothing");
        ExpectRect({-1, -1, -1, -1}, m_frame.GetZoomRect());
    }
}

// What an owner's filter, installed after the frame was built, sees.
class ReleaseReader : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            seen = static_cast<CPlayWndFrame*>(watched)->GetZoomRect();
        }
        return false;
    }
    ZoomRect seen;
};

TEST_F(PlayWndFrameTest, TheOwnersLaterFilterReadsTheReleaseBeforeTheFrameClearsIt) {
    ReleaseReader owner;
    m_frame.installEventFilter(&owner);
    Drag(QPointF(20, 10), QPointF(100, 50));
    Mouse(m_frame, QEvent::MouseButtonRelease, QPointF(100, 50), Qt::LeftButton, Qt::NoButton);
    ExpectRect({0.1, 0.1, 0.5, 0.5}, owner.seen);
    ExpectRect({-1, -1, -1, -1}, m_frame.GetZoomRect());
}

// Records the lines it is asked to draw.
struct RecordingDrawer {
    void SetColor(int r, int g, int b) { color = {r, g, b}; }
    void SetLineWidth(int w) { width = w; }
    void DrawLine(QPoint from, QPoint to, int w, int h) {
        lines.push_back({from, to});
        area = QSize(w, h);
    }
    std::vector<int> color;
    int width = 0;
    std::vector<std::pair<QPoint, QPoint>> lines;
    QSize area;
};

TEST(PlayWndFrameDraw, TheDrawnEdgesStayInsideTheFrame) {
    struct Case {
        const char* what;
        ZoomRect rect;
        bool drawn;
        QPoint topLeft;
        QPoint bottomRight;
    };
    const Case cases[] = {
        {"fresh frame: a point at the corner", {0, 0, 0, 0}, true, QPoint(0, 0), QPoint(0, 0)},
        {"after a release", {-1, -1, -1, -1}, false, QPoint(), QPoint()},
        {"start cleared", {-1, -1, 0.5, 0.5}, false, QPoint(), QPoint()},
        {"end cleared", {0.5, 0.5, -1, -1}, false, QPoint(), QPoint()},
        {"inside, truncated", {0.1, 0.25, 0.5, 0.755}, true, QPoint(20, 25), QPoint(100, 75)},
        {"the far edges at most w-1, h-1", {0.1, 0.1, 1.0, 1.0}, true, QPoint(20, 10), QPoint(199, 99)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDrawer drawer;
        CPlayWndFrame::ZoomView view{c.rect, 200, 100};
        EXPECT_EQ(c.drawn, CPlayWndFrame::DrawZoomRect(view, drawer));
        if (!c.drawn) {
            EXPECT_TRUE(drawer.lines.empty());
            continue;
        }
        EXPECT_EQ((std::vector<int>{172, 168, 168}), drawer.color);
        EXPECT_EQ(2, drawer.width);
        EXPECT_EQ(QSize(200, 100), drawer.area);
        const QPoint a = c.topLeft;
        const QPoint b = c.bottomRight;
        const std::vector<std::pair<QPoint, QPoint>> sides{
            {a, QPoint(a.x(), b.y())}, {a, QPoint(b.x(), a.y())}, {b, QPoint(a.x(), b.y())}, {b, QPoint(b.x(), a.y())}};
        EXPECT_EQ(sides, drawer.lines);
    }
}

// The player library draws on its own thread while the operator drags on
// the GUI thread: every draw reads a rectangle that one drag step wrote
// whole, together with the frame size of that step.
TEST(PlayWndFrameDraw, ADrawOnAnotherThreadReadsOneWholeRectanglePerFrame) {
    QWidget parent;
    CPlayWndFrame frame(&parent);
    frame.resize(400, 400);
    // The drag publishes the frame's size with its rectangle; a hidden frame
    // is told no resize, so the first size comes with the first move.
    Mouse(frame, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton);
    Mouse(frame, QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::LeftButton);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> draws{0};
    std::thread display([&]() {
        while (!done.load()) {
            const CPlayWndFrame::ZoomView view = frame.ReadView();
            RecordingDrawer drawer;
            CPlayWndFrame::DrawZoomRect(view, drawer);
            frame.DrawRectWithOpenGL();  // the callback's own road; no context here, so nothing is drawn
            // Every step below moves the end along the diagonal and keeps the
            // size square.
            if (view.rect.right != -1 && view.rect.right != view.rect.bottom) {
                ++torn;
            }
            if (view.width != view.height) {
                ++torn;
            }
            ++draws;
        }
    });
    for (int i = 0; i < 2000 || draws.load() < 100; ++i) {
        const int size = 400 + (i % 7) * 10;
        frame.resize(size, size);
        QCoreApplication::sendPostedEvents(&frame);
        Mouse(frame, QEvent::MouseMove, QPointF(i % size, i % size), Qt::NoButton, Qt::LeftButton);
        if (i % 50 == 0) {
            Mouse(frame, QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton, Qt::NoButton);
            Mouse(frame, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton);
        }
    }
    done = true;
    display.join();
    EXPECT_EQ(0, torn.load());
}

class PlayWndGroupTest : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            m_windows.push_back(std::make_unique<CEventPlaybackPlayWnd>());
            m_windows.back()->setObjectName(QString("w%1").arg(i));
            m_raw.push_back(m_windows.back().get());
        }
        m_group.AddPlay(m_raw);
    }
    std::vector<std::unique_ptr<CEventPlaybackPlayWnd>> m_windows;
    std::vector<CEventPlaybackPlayWnd*> m_raw;
    CPlayWndGroup m_group;
};

TEST_F(PlayWndGroupTest, TheWindowsAreNumberedInOrderAndKnowTheirGroup) {
    EXPECT_EQ(-1, m_group.GetFocusId()) << "no focus yet";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(i, m_raw[i]->GetId());
        EXPECT_EQ(i, m_group.GetId(m_raw[i]));
        EXPECT_EQ(&m_group, m_raw[i]->GetGroup());
        EXPECT_EQ(QString("QFrame#w%1{border: 1px solid black; background-color: rgb(77,82 ,86);}").arg(i),
                  m_raw[i]->styleSheet())
            << "named, it draws the unselected border";
    }
    CEventPlaybackPlayWnd stranger;
    EXPECT_EQ(-1, m_group.GetId(&stranger));

    m_group.AddPlay({m_raw[2], m_raw[0]});
    EXPECT_EQ(0, m_group.GetId(m_raw[2]));
    EXPECT_EQ(1, m_group.GetId(m_raw[0]));
    EXPECT_EQ(nullptr, m_raw[1]->GetGroup()) << "released by the fresh registration";
    m_group.Clear();
    EXPECT_EQ(nullptr, m_raw[0]->GetGroup());
    EXPECT_EQ(-1, m_group.GetId(m_raw[0]));
}

TEST_F(PlayWndGroupTest, TheFocusMovesItsBorderAndTellsItsId) {
    QSignalSpy clicked(&m_group, &CPlayWndGroup::Clicked);
    m_group.NextSelectState(m_raw[1]);
    EXPECT_EQ(1, m_group.GetFocusId());
    EXPECT_TRUE(m_raw[1]->IsSelected());
    m_group.NextSelectState(m_raw[3]);
    EXPECT_FALSE(m_raw[1]->IsSelected());
    EXPECT_TRUE(m_raw[3]->IsSelected());
    EXPECT_TRUE(m_raw[3]->styleSheet().contains("yellow"));
    const QString before = m_raw[3]->styleSheet();
    m_group.NextSelectState(m_raw[3]);
    m_group.NextSelectState(nullptr);
    ASSERT_EQ(2, clicked.count()) << "the focused window again, or none, tells nothing";
    EXPECT_EQ(1, clicked[0][0].toInt());
    EXPECT_EQ(3, clicked[1][0].toInt());
    EXPECT_EQ(before, m_raw[3]->styleSheet());

    CEventPlaybackPlayWnd stranger;
    m_group.NextSelectState(&stranger);
    EXPECT_EQ(-1, clicked[2][0].toInt());
    EXPECT_EQ(-1, m_group.GetFocusId());

    // A press on a window of the group focuses it.
    Mouse(*m_raw[0], QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(0, m_group.GetFocusId());
    m_windows[0].reset();
    EXPECT_EQ(-1, m_group.GetFocusId()) << "a window that goes leaves the group";
}

TEST_F(PlayWndGroupTest, TheChannelListsAreReplacedWhole) {
    m_group.SetAllPerIndex({1, 2, 3}, std::vector<Kelo7310::CHandle<Kelo7310::CStream>>(3));
    m_group.SetAllPerIndex({7}, std::vector<Kelo7310::CHandle<Kelo7310::CStream>>(1));
    EXPECT_EQ(std::vector<unsigned int>{7}, m_group.GetChannels());
    EXPECT_EQ(1u, m_group.GetStreams().size());
}

}  // namespace
