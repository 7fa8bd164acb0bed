#include "AlarmEvent/CEventPlaybackPlayWnd.h"
#include "playback/CBasePlayFrame.h"
#include "playback/CPlaySlider.h"
#include "playback/CPlayWndBottom.h"
#include "playback/CPlayerFrame.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(PlayFrames, TheBorderColourNamesTheFrameAndMarksTheSelection) {
    struct Case {
        int color;
        bool selectedBefore;
        const char* rule;
        bool selectedAfter;
    };
    const Case cases[] = {
        {1, false, "{border: 1px solid yellow; background-color: rgb(77,82 ,86);}", true},
        {0, true, "{border: 1px solid black; background-color: rgb(77,82 ,86);}", false},
        {2, true, "", true},
        {2, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        CBasePlayFrame frame;
        frame.setObjectName("x");
        frame.SetBorderColor(c.selectedBefore ? 1 : 0);
        frame.SetBorderColor(c.color);
        EXPECT_EQ(QString("QFrame#x") + c.rule, frame.styleSheet());
        EXPECT_EQ(c.selectedAfter, frame.IsSelected());
    }
    CBasePlayFrame frame;
    EXPECT_EQ(QPoint(1, 1), frame.GetVideoWidget()->pos());
    EXPECT_EQ(Qt::StrongFocus, frame.GetVideoWidget()->focusPolicy());
    EXPECT_EQ(frame.GetVideoWidget()->winId(), frame.GetPlayWndId());
}

// Counts the hooks the banner's moves run.
class CountingFrame : public CPlayerFrame {
public:
    void ShowEvent() override { ++shown; }
    void HideEvent() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

class PlayerFrameTest : public testing::Test {
protected:
    void SetUp() override {
        m_frame.resize(200, 150);
        m_frame.move(100, 100);
        m_frame.show();
        QCoreApplication::processEvents();
        m_frame.shown = 0;
        m_frame.hidden = 0;
    }
    // The frame is told of the pointer at `pos` (frame coordinates).
    void Send(QEvent::Type type, QPoint pos) {
        QCursor::setPos(m_frame.mapToGlobal(pos));
        QEvent event(type);
        QCoreApplication::sendEvent(&m_frame, &event);
    }
    CountingFrame m_frame;
};

TEST_F(PlayerFrameTest, TheBannerFollowsThePointerInWithoutComingOnScreen) {
    QSignalSpy shows(&m_frame, &CPlayerFrame::SignalShow);
    Send(QEvent::Enter, QPoint(100, 75));
    EXPECT_EQ(1, shows.count());
    EXPECT_EQ(1, m_frame.shown);
    CPlayWndBottom* banner = m_frame.GetBottomBanner();
    EXPECT_EQ(QSize(198, 28), banner->size());
    EXPECT_EQ(m_frame.mapToGlobal(QPoint(1, 150 - 1 - 1 - 28)), banner->pos());
    EXPECT_FALSE(m_frame.IsShowBottom()) << "play windows keep their tool bars off screen";
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(banner, m_frame.getBottomCtrolBanner());

    QCursor::setPos(QPoint(1000, 1000));  // away, so that no entry places it again
    QCoreApplication::processEvents();
    m_frame.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(QSize(298, 28), banner->size());
    EXPECT_EQ(m_frame.mapToGlobal(QPoint(1, 200 - 1 - 28)), banner->pos()) << "a pixel lower than on entry";
}

TEST_F(PlayerFrameTest, AnEntryWithTheBannerDisabledOnlyRunsTheFrame) {
    m_frame.SetShowBottomEnabled(false);
    const QRect before = m_frame.GetBottomBanner()->geometry();
    QSignalSpy shows(&m_frame, &CPlayerFrame::SignalShow);
    Send(QEvent::Enter, QPoint(100, 75));
    EXPECT_EQ(0, shows.count());
    EXPECT_EQ(0, m_frame.shown);
    EXPECT_EQ(before, m_frame.GetBottomBanner()->geometry());
}

TEST_F(PlayerFrameTest, ALeaveHidesTheBannerOnlyOnceThePointerIsOnTheOuterPixels) {
    struct Case {
        QPoint pos;
        int hides;
    };
    const Case cases[] = {
        {QPoint(0, 75), 1},   {QPoint(100, 149), 1},
        {QPoint(199, 75), 1}, {QPoint(100, 140), 0},  // onto the banner, which overlaps the bottom
        {QPoint(1, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x() << "," << c.pos.y());
        QSignalSpy hides(&m_frame, &CPlayerFrame::SignalHide);
        m_frame.hidden = 0;
        Send(QEvent::Leave, c.pos);
        EXPECT_EQ(c.hides, hides.count());
        EXPECT_EQ(c.hides, m_frame.hidden);
    }
}

TEST(PlaySlider, APressSetsTheValueUnderThePointerAndAReleaseReportsItUnclamped) {
    CPlaySlider slider(Qt::Horizontal, nullptr);
    slider.resize(100, 20);
    QSignalSpy pressed(&slider, &CPlaySlider::SliderMousePress);
    QSignalSpy released(&slider, &CPlaySlider::SliderMouseRelease);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(150, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &release);
    ASSERT_EQ(1, pressed.count());
    EXPECT_EQ(148, pressed[0][0].toInt()) << "99 x 1.5, truncated";
    EXPECT_EQ(99, slider.value()) << "the slider keeps its range";
    ASSERT_EQ(1, released.count());
    EXPECT_EQ(148, released[0][0].toInt());

    QMouseEvent middle(QEvent::MouseButtonPress, QPointF(25, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &middle);
    EXPECT_EQ(24, slider.value());
}

}  // namespace
