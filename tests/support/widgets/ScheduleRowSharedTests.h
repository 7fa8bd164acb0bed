/*
 * Sends mouse events in scene pixels to a schedule day shown in its view, then checks the
 * segments, signals and modified flag that result. The 576 pixels stand for 24 hours, so a pixel
 * is 150 seconds or 2.5 minutes, and the expected numbers below follow from that. ScheduleRow owns
 * the scene and view and reads segments back as (x, width) pairs, while PixelTime turns a pixel
 * into the time that AddTimeItem takes. The case tables build a new scene for each row, so no
 * segment, selection or modified flag carries over.
 */
#ifndef KELO_TESTS_UI_WIDGETS_SCHEDULEROWSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_SCHEDULEROWSHAREDTESTS_H

// One day of the schedule editor as both builds run it: pixels and times,
// drawing, moving and stretching segments with the mouse, and the view that
// refuses all of it while read-only.

#include "WidgetTestSupport.h"

#include "Public/Schedule/CGraphicsView.h"
#include "Public/Schedule/ScheduleDayScene.h"
#include "Public/Schedule/ScheduleTimeItem.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <utility>
#include <vector>

namespace kelotest {

// A standard row (576 x 14) in its view, with the mouse driven in scene
// pixels.
class ScheduleRow {
public:
    // The view has no frame and is exactly the scene's size, so its viewport covers the row from 0
    // to 576. With a frame, part of the 14 pixel height would be lost to the border.
    ScheduleRow() : day(0, 0, 576, 14), view(&day) {
        view.setFrameShape(QFrame::NoFrame);
        view.setFixedSize(576, 14);
        view.SetReadOnly(false);
        view.show();
    }

    // The three events differ in button and held buttons as Qt reports them: a press counts its
    // own button as held, a move has no causing button but keeps the left one held, and a release
    // names the left button with nothing held any more.
    void Press(double x) { Send(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton); }
    void MoveTo(double x) { Send(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton); }
    void Release(double x) { Send(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton); }
    // Makes a single move event between press and release, which is enough for drawing a new
    // segment. Tests that need a move before the real one call Press, MoveTo and Release
    // themselves.
    void Drag(double from, double to) {
        Press(from);
        MoveTo(to);
        Release(to);
    }

    // (x, width) of every segment, left first.
    std::vector<std::pair<int, int>> Segments() const {
        // Nothing is sorted here: the order is the one TimeItems returns, and comparing the
        // vectors makes the tests depend on it.
        std::vector<std::pair<int, int>> out;
        for (ScheduleTimeItem* item : day.TimeItems()) {
            out.emplace_back(int(item->x()), item->GetWidth());
        }
        return out;
    }

    // Declared before the view, which is built on it, so the view is also destroyed first and does
    // not outlive its scene.
    ScheduleDayScene day;
    CGraphicsView view;

private:
    // Aims at y 7, the middle of the 14 pixel row. The event goes to the viewport, where a
    // graphics view takes its mouse input, and sendEvent returns after it is handled, so callers
    // can check results at once. Positions outside the row, such as -50 or 700, are delivered too,
    // as happens while a button is held.
    void Send(QEvent::Type type, double x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint at = view.mapFromScene(QPointF(x, 7));
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
};

using Segments = std::vector<std::pair<int, int>>;

// The time of day at a pixel of the standard row.
inline QTime PixelTime(int x) { return x >= 576 ? QTime(23, 59, 59) : QTime(0, 0).addSecs(x * 150); }

TEST_P(WidgetTest, ScheduleRowPixelsAndTimes) {
    ScheduleDayScene day(0, 0, 576, 14);
    // A local item that is not added to the scene; it is destroyed before the scene because it is
    // declared after it.
    ScheduleTimeItem item(&day);
    // Times are cut to whole minutes: pixel 1 is 150 seconds and reads 00:02:00, pixel 3 is 450
    // seconds and reads 00:07:00. Pixel 576 would be 24:00, which QTime cannot hold, so it reads
    // as the day's last second.
    const std::pair<int, const char*> times[] = {
        {0, "00:00:00"}, {1, "00:02:00"}, {2, "00:05:00"}, {3, "00:07:00"}, {288, "12:00:00"}, {576, "23:59:59"},
    };
    for (const auto& [pos, text] : times) {
        EXPECT_EQ(item.PosToTime(pos).toString(QStringLiteral("hh:mm:ss")).toStdString(), text) << pos;
    }
    EXPECT_EQ(day.TimeToPos(QTime(12, 0)), 288);
    EXPECT_EQ(day.TimeToPos(QTime(23, 59, 59)), 576);
    // 10:01 is 240.4 pixels, seconds are ignored.
    EXPECT_EQ(day.TimeToPos(QTime(10, 1, 59)), 240);
    // 602 minutes at 2.5 minutes a pixel are 240.8, which rounds to 241. Counted with its seconds,
    // 10:01:59 would also come to 240.8, so the 240 above shows that they are dropped before
    // rounding.
    EXPECT_EQ(day.TimeToPos(QTime(10, 2)), 241);
}

TEST_P(WidgetTest, ScheduleRowAddsOnlySegmentsOfAPixelOrMore) {
    ScheduleDayScene day(0, 0, 576, 14);
    // Three ways to have no width: equal times, one minute that rounds back to pixel 240 where it
    // started, and an end before its start.
    day.AddTimeItem(QTime(10, 0), QTime(10, 0), ScheduleTimeItem::TypeEvent);
    day.AddTimeItem(QTime(10, 0), QTime(10, 1), ScheduleTimeItem::TypeEvent);
    day.AddTimeItem(QTime(11, 0), QTime(10, 0), ScheduleTimeItem::TypeEvent);
    EXPECT_TRUE(day.TimeItems().isEmpty());
    day.AddTimeItem(QTime(8, 0), QTime(20, 0), ScheduleTimeItem::TypeEvent);
    day.AddTimeItem(QTime(22, 0), QTime(23, 59, 59), ScheduleTimeItem::TypeCommand);
    const QList<ScheduleTimeItem*> items = day.TimeItems();
    // Stops the test on a wrong size, because both entries are indexed next.
    ASSERT_EQ(items.size(), 2);
    QTime start;
    QTime end;
    items[0]->GetGeometry(start, end);
    EXPECT_EQ(start, QTime(8, 0));
    EXPECT_EQ(end, QTime(20, 0));
    EXPECT_EQ(items[0]->GetItemType(), ScheduleTimeItem::TypeEvent);
    items[1]->GetGeometry(start, end);
    // 22:00 is pixel 528, so the width must be 48 to reach the end of the row, and that end must
    // read back as 23:59:59 and not as midnight.
    EXPECT_EQ(int(items[1]->x()) + items[1]->GetWidth(), 576);
    EXPECT_EQ(end, QTime(23, 59, 59));
}

TEST_P(WidgetTest, ScheduleRowDrawsBetweenItsNeighbours) {
    // Each row is the segments in place, the drag, and the segments afterwards. A drag is cut at
    // the day's ends and at neighbours: from 100 to 10 with a neighbour on 20 to 30 leaves 30 to
    // 100, which is {30, 70}. A press that does not move still leaves one pixel.
    struct {
        const char* what;
        Segments before;
        int from;
        int to;
        Segments after;
    } rows[] = {
        {"leftwards", {}, 100, 40, {{40, 60}}},
        {"a still press", {}, 100, 100, {{100, 1}}},
        {"past the end of the day", {}, 500, 700, {{500, 76}}},
        {"past the start of the day", {}, 30, -50, {{0, 30}}},
        {"up to a neighbour on the left", {{20, 10}}, 100, 10, {{20, 10}, {30, 70}}},
        {"up to a neighbour on the right", {{200, 50}}, 100, 300, {{100, 100}, {200, 50}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScheduleRow day;
        // The drawn segment takes this type while the neighbours are TypeEvent, so counting
        // TypeCommand afterwards counts the drawn one alone.
        day.day.OnTypeChange(ScheduleTimeItem::TypeCommand);
        for (const auto& [x, width] : row.before) {
            day.day.AddTimeItem(PixelTime(x), PixelTime(x + width), ScheduleTimeItem::TypeEvent);
        }
        // The spies start after the neighbours are in place, so they record the drag alone.
        QSignalSpy modified(&day.day, &ScheduleDayScene::SetSaveBtnEnable);
        QSignalSpy changes(&day.day, qOverload<QTime, QTime, QPoint>(&ScheduleDayScene::TimeItemChange));
        day.Drag(row.from, row.to);
        EXPECT_EQ(day.Segments(), row.after);
        EXPECT_TRUE(day.day.HasModify());
        EXPECT_EQ(modified.count(), 1);
        // A new segment is neither selected nor shown in the time tip.
        EXPECT_EQ(changes.count(), 0);
        EXPECT_TRUE(day.day.selectedItems().isEmpty());
        int drawn = 0;
        for (ScheduleTimeItem* item : day.day.TimeItems()) {
            // The comparison adds 1 or 0.
            drawn += item->GetItemType() == ScheduleTimeItem::TypeCommand;
        }
        EXPECT_EQ(drawn, 1);
    }
}

TEST_P(WidgetTest, ScheduleRowAtItsMaximumStartsNoDrawing) {
    ScheduleRow day;
    day.day.SetMaxItemNum(2);
    // Both values are refused and leave the earlier maximum of 2 in force.
    for (int bad : {9, -1}) {
        day.day.SetMaxItemNum(bad);
        EXPECT_EQ(day.day.GetMaxItemNum(), 2) << bad;
    }
    day.Drag(10, 20);
    day.Drag(100, 120);
    // Two segments exist by now, so this third drag over free space must add nothing.
    day.Drag(200, 220);
    EXPECT_EQ(day.Segments(), (Segments{{10, 10}, {100, 20}}));
    // Zero is accepted, unlike -1.
    day.day.SetMaxItemNum(0);
    EXPECT_EQ(day.day.GetMaxItemNum(), 0);
}

TEST_P(WidgetTest, ScheduleSegmentMovesAndStretchesWithinTheDay) {
    // A move keeps the width: from 110 to 150 is 40 pixels, so 100 becomes 140, and a neighbour at
    // 200 stops a 20 pixel segment at 180. A stretch keeps the opposite edge: the left edge of
    // {100, 20} pulled far right stops at 119, one pixel before the fixed end at 120.
    struct {
        const char* what;
        Segments before;
        int press;
        int to;
        Segments after;
    } rows[] = {
        {"moved by its middle", {{100, 20}}, 110, 150, {{140, 20}}},
        {"moved against a neighbour", {{100, 20}, {200, 10}}, 110, 300, {{180, 20}, {200, 10}}},
        {"moved back against a neighbour", {{100, 20}, {200, 10}}, 205, 0, {{100, 20}, {120, 10}}},
        {"moved past the end of the day", {{550, 20}}, 560, 700, {{556, 20}}},
        {"moved past the start of the day", {{10, 20}}, 20, -40, {{0, 20}}},
        {"right edge out to a neighbour", {{100, 20}, {200, 10}}, 119, 400, {{100, 100}, {200, 10}}},
        {"right edge in to a pixel", {{100, 20}}, 119, 0, {{100, 1}}},
        {"left edge out to the start", {{100, 20}}, 100, -30, {{0, 120}}},
        {"left edge in to a pixel", {{100, 20}}, 100, 300, {{119, 1}}},
        {"a pixel at the start only grows right", {{0, 1}}, 1, 40, {{0, 40}}},
        {"a pixel at the start stays", {{0, 1}}, 1, -40, {{0, 1}}},
        {"a pixel at the end only grows left", {{575, 1}}, 575, 560, {{560, 16}}},
        {"a pixel at the end stays", {{575, 1}}, 575, 700, {{575, 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScheduleRow day;
        for (const auto& [x, width] : row.before) {
            day.day.AddTimeItem(PixelTime(x), PixelTime(x + width), ScheduleTimeItem::TypeEvent);
        }
        // Checks that the pixels survived the way through times. Pixel 575 is 23:57:30; without
        // its seconds that is 1437 minutes or 574.8 pixels, which rounds back to 575.
        ASSERT_EQ(day.Segments(), row.before);
        QSignalSpy changes(&day.day, qOverload<QTime, QTime, QPoint>(&ScheduleDayScene::TimeItemChange));
        day.Press(row.press);
        // The press announces the segment's times for the tip.
        EXPECT_EQ(changes.count(), 1);
        // A segment of a pressed side decides the edge on the first move.
        day.MoveTo(row.press);
        day.MoveTo(row.to);
        day.Release(row.to);
        EXPECT_EQ(day.Segments(), row.after);
        // Where the segment stays put the flag must be false, so neither AddTimeItem nor a press
        // and release without effect may mark the day as modified.
        EXPECT_EQ(day.day.HasModify(), row.after != row.before);
    }
}

TEST_P(WidgetTest, ScheduleSegmentCursorZones) {
    // The position is relative to the segment, not to the row. Direction -1 is the left edge, 1
    // the right, and 0 neither; a one pixel segment inside the day shows the resize cursor with 0,
    // since either side could still be pulled, while at an end of the day one side is left.
    struct {
        const char* what;
        int x;
        int width;
        double at;
        Qt::CursorShape shape;
        int direction;
    } rows[] = {
        {"middle", 100, 20, 10, Qt::OpenHandCursor, 0},
        {"left edge", 100, 20, 2, Qt::SizeHorCursor, -1},
        {"right edge", 100, 20, 18, Qt::SizeHorCursor, 1},
        {"one pixel inside the day", 100, 1, 0.5, Qt::SizeHorCursor, 0},
        {"one pixel at the start", 0, 1, 0.5, Qt::SizeHorCursor, 1},
        {"one pixel at the end", 575, 1, 0.5, Qt::SizeHorCursor, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScheduleDayScene day(0, 0, 576, 14);
        // The scene takes ownership in addItem, so the test does not delete the item.
        auto* item = new ScheduleTimeItem(&day);
        day.addItem(item);
        item->SetGeometry(row.x, row.width);
        // Asked before GetResizeDirection, which takes no position and is checked for the one
        // passed here.
        EXPECT_EQ(item->GetMouseType(QPointF(row.at, 7)), row.shape);
        EXPECT_EQ(item->GetResizeDirection(), row.direction);
        item->SetEnableEdit(false);
        EXPECT_EQ(item->GetMouseType(QPointF(row.at, 7)), Qt::ArrowCursor);
    }
}

TEST_P(WidgetTest, ScheduleRowReadOnlyViewDrawsNothingAndShowsNoPicture) {
    ScheduleRow day;
    day.day.OnTypeChange(ScheduleTimeItem::TypeContinuous);
    day.MoveTo(300);
    // cursor() returns a shape even when none was set, so this attribute is what tells that the
    // view has a cursor of its own.
    ASSERT_TRUE(day.view.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(day.view.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(day.view.cursor().hotSpot(), QPoint(1, 8));
    EXPECT_FALSE(day.view.cursor().pixmap().isNull());

    ScheduleRow readOnly;
    readOnly.view.SetReadOnly(true);
    // Read-only blocks the mouse, not the program: this segment is still added, at pixel 192 with
    // 24 pixels for the hour.
    readOnly.day.AddTimeItem(QTime(8, 0), QTime(9, 0), ScheduleTimeItem::TypeEvent);
    readOnly.MoveTo(300);
    EXPECT_FALSE(readOnly.view.testAttribute(Qt::WA_SetCursor));
    // The first drag starts on free space and would draw; the second starts inside 192 to 216 and
    // would move the segment.
    readOnly.Drag(300, 400);
    readOnly.Drag(200, 300);
    EXPECT_EQ(readOnly.Segments(), (Segments{{192, 24}}));
    EXPECT_FALSE(readOnly.day.HasModify());
}

TEST_P(WidgetTest, ScheduleTypesColourAndCursorPerBuild) {
    EXPECT_EQ(int(ScheduleTimeItem::TypeOther), ForThisBuild(10, 9));
    // The numbers are cast to the type as they are. 42 shows the colour and hot spot of a number
    // without a case of its own.
    struct {
        int type;
        QColor colour;
        QPoint hotSpot;
    } rows[] = {
        {ScheduleTimeItem::TypeContinuous, QColor(103, 121, 254), QPoint(1, 8)},
        {ScheduleTimeItem::TypeOther, QColor(170, 111, 254), QPoint(1, 8)},
        {4, ForThisBuild(QColor(243, 186, 112), QColor(155, 190, 255)), ForThisBuild(QPoint(8, 8), QPoint(1, 8))},
        {7, ForThisBuild(QColor(187, 63, 72), QColor(155, 190, 255)), ForThisBuild(QPoint(8, 8), QPoint(1, 8))},
        {19, ForThisBuild(QColor(155, 190, 255), QColor(243, 186, 112)), QPoint(1, 8)},
        {42, QColor(155, 190, 255), QPoint(1, 8)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        ScheduleDayScene day(0, 0, 576, 14);
        // One to two o'clock covers pixels 24 to 48, so the pixel read at x 30 lies inside the
        // segment.
        day.AddTimeItem(QTime(1, 0), QTime(2, 0), ScheduleTimeItem::ScheduleItemType(row.type));
        QImage picture(576, 14, QImage::Format_RGB32);
        // A new QImage holds undefined pixels; white makes a segment that was not drawn fail for
        // certain.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        day.render(&painter, QRectF(0, 0, 576, 14), QRectF(0, 0, 576, 14));
        // Ends painting before the picture is read.
        painter.end();
        EXPECT_EQ(picture.pixelColor(30, 7), row.colour);
        const QCursor cursor = ScheduleTimeItem::TypeCursor(row.type);
        EXPECT_FALSE(cursor.pixmap().isNull());
        EXPECT_EQ(cursor.hotSpot(), row.hotSpot);
    }
}

TEST_P(WidgetTest, ScheduleRowDeletesSelectedSegmentsOnlyWhenItIsTheSelectedRow) {
    ScheduleRow day;
    day.day.AddTimeItem(QTime(1, 0), QTime(2, 0), ScheduleTimeItem::TypeEvent);
    day.day.AddTimeItem(QTime(5, 0), QTime(6, 0), ScheduleTimeItem::TypeEvent);
    QSignalSpy selection(&day.day, &ScheduleDayScene::SignalScenceSelect);
    day.Press(30);
    day.Release(30);
    ASSERT_EQ(day.day.selectedItems().size(), 1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_TRUE(selection.first().first().toBool());
    // A segment is selected but the row is not, so this call must leave both segments.
    day.day.DeleteSelectItem();
    EXPECT_EQ(day.day.TimeItems().size(), 2);
    QSignalSpy rowChanged(&day.day, &ScheduleDayScene::SceneSelectChaned);
    day.day.SetSelected(true);
    // Repeating the same state must not signal again.
    day.day.SetSelected(true);
    EXPECT_EQ(rowChanged.count(), 1);
    QSignalSpy deleted(&day.day, &ScheduleDayScene::TimeItemDeleteSelect);
    day.day.DeleteSelectItem();
    // The segment at one o'clock was the selected one; five o'clock is 300 minutes, pixel 120, and
    // stays.
    EXPECT_EQ(day.Segments(), (Segments{{120, 24}}));
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_TRUE(day.day.HasModify());
}

}  // namespace kelotest

#endif
