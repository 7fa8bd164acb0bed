// The audio level chart: its geometry as tables of cases, then the widget's
// repaints and what it draws.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QTest>

#include <string>
#include <vector>

#include "event/CAudioChartGeometry.h"
#include "event/CAudioShowWidget.h"

namespace audioshowwidgettest {

using YKConfig::CAudioChartGeometry;
using YKConfig::CAudioShowWidget;

const QColor kOrange(QStringLiteral("#FD9F21"));
const QColor kDark(QStringLiteral("#232522"));

std::string Rect(const QRectF& r) {
    return std::to_string(int(r.left())) + "-" + std::to_string(int(r.right())) + " top " +
           std::to_string(int(r.top())) + " h " + std::to_string(int(r.height()));
}

TEST(AudioChartGeometry, LevelsBecomeBarsFromTheBottom) {
    // A 150-high chart, the level as InsertData turns it into a sample.
    const struct {
        int level;
        int height;
    } cases[] = {{150, 150}, {75, 75}, {49, 48}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        const std::vector<float> samples = {static_cast<float>(c.level) / 150.0f};
        const auto chart = CAudioChartGeometry::Layout(samples, 0.5f, 420, 150, 7);
        ASSERT_EQ(chart.bars.size(), 1u);
        EXPECT_EQ(int(chart.bars[0].rect.height()), c.height) << c.level;
        EXPECT_EQ(int(chart.bars[0].rect.top()), 150 - c.height) << c.level;
    }
}

TEST(AudioChartGeometry, TheOldestSampleTakesTheRightEdge) {
    const auto chart = CAudioChartGeometry::Layout({0.2f, 0.5f, 0.8f}, 0.5f, 420, 150, 7);
    ASSERT_EQ(chart.bars.size(), 3u);
    EXPECT_EQ(Rect(chart.bars[0].rect), "413-420 top 120 h 30");
    EXPECT_EQ(Rect(chart.bars[1].rect), "406-413 top 75 h 75");
    EXPECT_EQ(Rect(chart.bars[2].rect), "399-406 top 30 h 120");
    // At the threshold is orange, below it dark.
    EXPECT_EQ(chart.bars[0].fill, kDark);
    EXPECT_EQ(chart.bars[1].fill, kOrange);
    EXPECT_EQ(chart.bars[2].fill, kOrange);
    EXPECT_TRUE(CAudioChartGeometry::Layout({}, 0.5f, 420, 150, 7).bars.empty());
}

TEST(AudioChartGeometry, TheThresholdLineAndTheColours) {
    const struct {
        float threshold;
        int lineY;
        const char* fills;  // of samples 0, 0.3 and 1
    } cases[] = {{1.0f, 0, "DDO"}, {0.0f, 150, "OOO"}, {0.5f, 75, "DDO"}, {0.3f, 105, "DOO"}};
    for (const auto& c : cases) {
        const auto chart = CAudioChartGeometry::Layout({0.0f, 0.3f, 1.0f}, c.threshold, 420, 150, 7);
        EXPECT_EQ(chart.lineY, c.lineY) << c.threshold;
        std::string fills;
        for (const auto& bar : chart.bars) {
            fills += bar.fill == kOrange ? 'O' : (bar.fill == kDark ? 'D' : '?');
        }
        EXPECT_EQ(fills, c.fills) << c.threshold;
    }
    for (float fraction : {0.0f, 0.5f, 1.0f}) {
        EXPECT_TRUE(CAudioChartGeometry::AcceptsThreshold(fraction)) << fraction;
    }
    for (float fraction : {1.5f, -0.1f, 1.0001f}) {
        EXPECT_FALSE(CAudioChartGeometry::AcceptsThreshold(fraction)) << fraction;
    }
}

TEST(AudioChartGeometry, BarWidthsAndTheSampleWindow) {
    const struct {
        int width;
        int bar;
    } widths[] = {{420, 7}, {480, 8}, {60, 1}, {59, 0}, {0, 0}};
    for (const auto& w : widths) {
        EXPECT_EQ(CAudioChartGeometry::BarWidth(w.width), w.bar) << w.width;
    }
    const struct {
        int level;
        int height;
        bool taken;
    } levels[] = {{0, 150, true}, {150, 150, true}, {-1, 150, false}, {151, 150, false}, {0, 0, false}};
    for (const auto& l : levels) {
        EXPECT_EQ(CAudioChartGeometry::AcceptsLevel(l.level, l.height), l.taken) << l.level << " of " << l.height;
    }
    std::vector<float> window;
    for (int i = 1; i <= 61; ++i) {
        CAudioChartGeometry::Append(window, static_cast<float>(i));
    }
    ASSERT_EQ(window.size(), 60u);
    EXPECT_EQ(window.front(), 2.0f);
    EXPECT_EQ(window.back(), 61.0f);
    // More samples than a chart shows draw no more than 60 bars.
    const auto chart = CAudioChartGeometry::Layout(std::vector<float>(70, 0.5f), 0.5f, 420, 150, 7);
    EXPECT_EQ(chart.bars.size(), 60u);
    EXPECT_EQ(int(chart.bars.back().rect.left()), 0);
}

// The chart as the audio page sizes it, shown, its paints counted.
class AudioShowWidgetTest : public ::testing::Test, public QObject {
protected:
    void SetUp() override {
        m_chart.SetWidgetSize(420, 150);
        m_chart.installEventFilter(this);
        m_chart.show();
        // A repaint paints at once only on a window the platform shows.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_chart));
        m_chart.repaint();
        m_paints = 0;
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++m_paints;
        }
        return false;
    }
    QImage Picture() { return m_chart.grab().toImage(); }

    CAudioShowWidget m_chart;
    int m_paints = 0;
};

TEST_F(AudioShowWidgetTest, AcceptedValuesRepaintAtOnceAndRejectedOnesChangeNothing) {
    m_chart.InsertData(75);
    EXPECT_EQ(m_paints, 1);
    const QImage before = Picture();
    m_paints = 0;
    for (int level : {-1, 151}) {
        m_chart.InsertData(level);
    }
    for (float fraction : {1.5f, -0.1f}) {
        m_chart.SetThreshold(fraction);
    }
    EXPECT_EQ(m_paints, 0);
    EXPECT_EQ(Picture(), before);
    m_paints = 0;
    m_chart.SetThreshold(0.2f);
    EXPECT_EQ(m_paints, 1);
    m_chart.Clear();
    EXPECT_EQ(m_paints, 2);
    // InsertVector only keeps the sample.
    m_chart.InsertVector(0.5f);
    EXPECT_EQ(m_paints, 2);
}

TEST_F(AudioShowWidgetTest, BarsAndLineAsDrawn) {
    EXPECT_EQ(m_chart.size(), QSize(420, 150));
    m_chart.InsertData(150);
    m_chart.InsertData(30);
    QImage picture = Picture();
    // The first level, full height and orange, at the right edge; the second
    // below the threshold, dark, in the slot to its left.
    EXPECT_EQ(picture.pixelColor(416, 10), kOrange);
    EXPECT_EQ(picture.pixelColor(409, 140), kDark);
    EXPECT_EQ(picture.pixelColor(409, 10), CAudioChartGeometry::Background());
    EXPECT_EQ(picture.pixelColor(100, 75), QColor(Qt::red));

    // The line goes at the next paint, not at once.
    m_paints = 0;
    m_chart.SetShowLine(false);
    EXPECT_EQ(m_paints, 0);
    picture = Picture();
    EXPECT_EQ(picture.pixelColor(100, 75), CAudioChartGeometry::Background());
}

TEST_F(AudioShowWidgetTest, AfterSixtyOneLevelsTheFirstIsGone) {
    // The first level is high and orange; all others low.
    m_chart.InsertData(150);
    for (int i = 0; i < 60; ++i) {
        m_chart.InsertData(i == 0 ? 120 : 15);
    }
    const QImage picture = Picture();
    // The second level now sits at the right edge, 120 high.
    EXPECT_EQ(picture.pixelColor(416, 40), kOrange);
    EXPECT_EQ(picture.pixelColor(416, 20), CAudioChartGeometry::Background());
    // Every slot holds a bar.
    EXPECT_EQ(picture.pixelColor(3, 145), kDark);
}

TEST(AudioShowWidget, StartsAt480By200) {
    CAudioShowWidget chart;
    EXPECT_EQ(chart.size(), QSize(480, 200));
    EXPECT_TRUE(chart.autoFillBackground());
    chart.SetWidgetSize(50, 40);
    EXPECT_EQ(chart.size(), QSize(50, 40));
    chart.InsertData(40);
    chart.show();
    // No bar has width: only the background and the line.
    const QImage picture = chart.grab().toImage();
    EXPECT_EQ(picture.pixelColor(45, 30), CAudioChartGeometry::Background());
}

}  // namespace audioshowwidgettest
