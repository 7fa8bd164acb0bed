/*
 * Clicks and drags a slider over 0 to 100 and compares its value with the ordered list of signals
 * that SliderProbe recorded. Three tick strings give levels at 0, 50 and 100, and a value goes to
 * the nearest one; with two strings or fewer there are no levels and the value stays as clicked.
 * The order of signals is checked because it differs: a click reports the level before the
 * release, a drag the release before the level.
 */
#ifndef KELO_TESTS_UI_WIDGETS_SLIDERSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_SLIDERSHAREDTESTS_H

// The levelled slider as both builds run it: clicks that jump and snap,
// drags that snap on release, and the value or level name in the tip.

#include "SliderProbe.h"
#include "WidgetTestSupport.h"

#include "Public/ToolTip/CToolTip.h"

#include <QImage>

#include <string>
#include <vector>

namespace kelotest {

TEST_P(WidgetTest, SliderGrooveClicksSnapToLevels) {
    // Levels are 50 apart, so 74 is 24 from the middle and 26 from the top, and 75 is 25 from
    // both. In the last row 40 snaps to 50, which is the value already, so neither signal comes.
    struct {
        const char* what;
        int start;
        int clicked;
        int value;
        std::vector<std::string> events;
    } rows[] = {
        {"30 goes to the middle", 0, 30, 50, {"level 1", "released 50"}},
        {"74 is nearer the middle", 0, 74, 50, {"level 1", "released 50"}},
        {"75 is a tie, which goes up", 0, 75, 100, {"level 2", "released 100"}},
        {"the level already shown", 50, 40, 50, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SliderProbe slider({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        // Setting the start value records no event, as the empty list of the last row shows.
        slider.setValue(row.start);
        slider.ClickAt(row.clicked);
        EXPECT_EQ(slider.value(), row.value);
        EXPECT_EQ(slider.events, row.events);
    }
}

TEST_P(WidgetTest, SliderTipShowsTheLevelOrTheNumber) {
    SliderProbe levelled({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    levelled.SetShowToolTip(true);
    levelled.ClickAt(30);
    EXPECT_TRUE(CToolTip::isVisible());
    // 30 snaps to 50, which is level 1 counted from 0, and the tip shows that level's string.
    EXPECT_EQ(CToolTip::text().toStdString(), "2");
    // On the level already shown the press hides the tip; the release
    // shows the level again.
    const int x = levelled.GrooveColumnFor(40);
    levelled.Send(QEvent::MouseButtonPress, x, Qt::LeftButton);
    Step(300);  // the tip's own fade
    EXPECT_FALSE(CToolTip::isVisible());
    levelled.Send(QEvent::MouseButtonRelease, x, Qt::NoButton);

    SliderProbe plain({QStringLiteral("slow"), QStringLiteral("fast")});
    plain.SetShowToolTip(true);
    plain.ClickAt(37);
    EXPECT_EQ(plain.value(), 37) << "two strings make no levels";
    EXPECT_EQ(CToolTip::text().toStdString(), "37");
    EXPECT_EQ(plain.events, std::vector<std::string>{"released 37"});
}

TEST_P(WidgetTest, SliderDragReportsThenSnaps) {
    SliderProbe slider({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    const QRect handle = slider.Handle();
    // A press at the handle's centre grabs it without an offset, which makes the columns of
    // GrooveColumnFor hold for the drag too.
    const int grab = handle.center().x();
    slider.Send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    ASSERT_TRUE(slider.isSliderDown());
    // Grabbed at its centre, the handle follows to where a click means 70.
    const int target = slider.GrooveColumnFor(70);
    slider.Send(QEvent::MouseMove, target, Qt::LeftButton);
    EXPECT_EQ(slider.value(), 70);
    EXPECT_TRUE(slider.events.empty());
    slider.Send(QEvent::MouseButtonRelease, target, Qt::NoButton);
    EXPECT_EQ(slider.value(), 50);
    // The release reports the value before snapping, 70, and the level follows once the value has
    // become 50.
    EXPECT_EQ(slider.events, (std::vector<std::string>{"released 70", "level 1"}));
    EXPECT_FALSE(slider.isSliderDown());
}

TEST_P(WidgetTest, SliderWithoutLevelsNeverDividesByZero) {
    // With one string, a step of the range over the count less one would divide by zero, and no
    // strings leave no level to find.
    for (const QStringList& ticks : {QStringList{}, QStringList{QStringLiteral("only")}}) {
        SCOPED_TRACE(ticks.size());
        SliderProbe slider(ticks);
        slider.SetShowTicks(true);
        EXPECT_EQ(slider.GetNearValue(42), 42);
        EXPECT_EQ(slider.GetLevelByValue(0), -1);
        slider.ClickAt(42);
        EXPECT_EQ(slider.value(), 42);
        // Rendering with ticks switched on runs the painting without levels as well.
        QImage image(slider.size(), QImage::Format_ARGB32);
        slider.render(&image);
    }
}

TEST_P(WidgetTest, SliderLevelsAndTickMarksByBuild) {
    SliderProbe slider({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // Levels 0, 33, 66 and 100 (integer steps; ties go up).
    struct {
        // The step is 100 / 3 = 33, but the last level is 100 and not 99. 16 is nearer 0 and 17
        // nearer 33; 83 is 17 from both 66 and 100 and goes up; -5 falls to the lowest level.
        int value;
        int near;
    } rows[] = {{-5, 0}, {16, 0}, {17, 33}, {50, 66}, {82, 66}, {83, 100}, {100, 100}};
    for (const auto& row : rows) {
        EXPECT_EQ(slider.GetNearValue(row.value), row.near) << row.value;
    }
    EXPECT_EQ(slider.GetLevelByValue(66), 2);
    // A level is found by its exact value, without looking for the nearest.
    EXPECT_EQ(slider.GetLevelByValue(67), -1);
    EXPECT_EQ(slider.GetLevelByValue(100), 3);
    EXPECT_EQ(slider.tickPosition(), ForThisBuild(QSlider::TicksBelow, QSlider::NoTicks));
    // A vertical slider picks the y of a point.
    CSlider vertical;
    EXPECT_EQ(vertical.orientation(), Qt::Vertical);
    EXPECT_EQ(vertical.GetPick(QPoint(3, 9)), 9);
    EXPECT_EQ(slider.GetPick(QPoint(3, 9)), 3);
}

}  // namespace kelotest

#endif
