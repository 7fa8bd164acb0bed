// The program's own slider operations and sliders: moving to a level, the
// video position slider and the playback speed slider.
#include "widgets/SliderProbe.h"
#include "widgets/WidgetTestSupport.h"

#include "Public/Slider/CIntervalLabel.h"
#include "Public/Slider/CIntervalSlider.h"
#include "Public/Slider/CVideoSlider.h"

#include <QTest>

#include <vector>

namespace kelotest {

// Drives three kinds of slider and checks the value each ends on and what it reports on the way.
// Levels come from the tick strings: three ticks put levels 0, 1 and 2 at 0, 50 and 100, while two
// ticks give no levels and leave the value alone. Table rows and mouse modes each get a fresh
// slider, so no value or recorded event carries over from one to the next.
TEST_P(WidgetTest, SliderMovesToALevel) {
    struct {
        const char* what;
        QStringList ticks;
        int start;
        int level;
        int value;
        // Expects the level as it was asked for, not as it was clamped: 5 moves to 100 but is
        // reported as 5. Where the value stays put, nothing is reported.
        std::vector<std::string> events;
    } rows[] = {
        {"past the last level: the maximum", {"1", "2", "3"}, 0, 5, 100, {"level 5"}},
        {"negative: the minimum", {"1", "2", "3"}, 100, -1, 0, {"level -1"}},
        {"the level shown", {"1", "2", "3"}, 50, 1, 50, {}},
        {"two strings are no levels", {"1", "2"}, 30, 1, 30, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SliderProbe slider(row.ticks);
        slider.setValue(row.start);
        slider.OnSetLevel(row.level);
        EXPECT_EQ(slider.value(), row.value);
        EXPECT_EQ(slider.events, row.events);
    }
    SliderProbe slider({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(slider.GetValueByLevel(-2), 0);
    EXPECT_EQ(slider.GetValueByLevel(1), 50);
    EXPECT_EQ(slider.GetValueByLevel(3), 100);
    SliderProbe single({QStringLiteral("1")});
    EXPECT_EQ(single.GetValueByLevel(0), 0);
}

TEST_P(WidgetTest, VideoSliderIgnoresTheMouseWhenTold) {
    for (bool respond : {true, false}) {
        SCOPED_TRACE(respond);
        CVideoSlider slider;
        slider.setRange(0, 100);
        slider.resize(200, 20);
        slider.show();
        slider.setMouseRespond(respond);
        int releases = 0;
        QObject::connect(&slider, &CVideoSlider::SliderRelease, [&releases] { ++releases; });
        // The value starts at 0 and the click lands at x 180 of 200, so a slider that responds has
        // to leave 0.
        QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(180, 10));
        EXPECT_EQ(releases, respond ? 1 : 0);
        EXPECT_EQ(slider.value() != 0, respond);
    }
}

TEST_P(WidgetTest, IntervalSliderSnapsToTheNearestSpeed) {
    struct {
        int released;
        int value;
        // Values snap to the nearest multiple of 16, ties going up: 39 / 16 is 2.44, giving 2 and
        // 32, while 40 / 16 is 2.5, giving 3 and 48.
        int multiple;
    } rows[] = {{39, 32, 2}, {40, 48, 3}, {0, 0, 0}, {95, 96, 6}, {8, 16, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.released);
        CIntervalSlider speed;
        std::vector<int> multiples;
        QObject::connect(&speed, &CIntervalSlider::SetMultiple, [&multiples](int m) { multiples.push_back(m); });
        speed.GetSlider()->setValue(row.released);
        // Sent without a press, so the snap works from the value just set and not from the pointer
        // at (1, 1).
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(speed.GetSlider(), &release);
        EXPECT_EQ(speed.GetSlider()->value(), row.value);
        EXPECT_EQ(multiples, std::vector<int>{row.multiple});
        speed.Reset();
        EXPECT_EQ(speed.GetSlider()->value(), 48);
        EXPECT_EQ(multiples.size(), 1u) << "Reset reports nothing";
    }
    CIntervalSlider speed;
    // One tick for each multiple from 0 to 6, that is 0 to 96 in steps of 16.
    EXPECT_EQ(speed.GetLabel()->GetTickCount(), 7);
    speed.GetLabel()->SetTickLabel({QStringLiteral("one")});
    EXPECT_EQ(speed.GetLabel()->GetTickCount(), 7) << "one label is refused";
}

}  // namespace kelotest
