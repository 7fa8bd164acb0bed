/*
 * Checks the time line widgets by driving real instances with synthetic input and reading back
 * pixels, series records and emitted signals. Two probe subclasses set up a line of fixed size on
 * a fixed day, so that pixel positions and seconds can be written as plain numbers. Repaints
 * travel as posted events, so the tests flush the view's queue before they look at a picture, an
 * icon position or a repaint count. Menus and dialogs are answered by hooks that stay installed
 * for the lifetime of a local object, and the answering code runs inside the call that opens the
 * menu or dialog.
 */
#ifndef KELO_TESTS_UI_WIDGETS_TIMELINEROWSSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_TIMELINEROWSSHAREDTESTS_H

// The multi-row time line with its record-type filters and the tag time line
// with its editor, as both builds run them. Menus, dialogs and questions are
// answered through the modal seam.

#include "TimeLineSharedTests.h"
#include "WidgetTestSupport.h"

#include "Public/CModalSeam.h"
#include "Public/GuiUtility.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTagTimeSlider.h"
#include "Public/TimeLine/CTimeSliderFilterPopup.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>

#include <string>
#include <vector>

namespace kelotest {

// Counts the repaint requests that reach a view.
class RepaintCounter : public QObject {
public:
    // The counter watches one view and sees events on delivery, not when they are posted. A test
    // therefore has to flush the view's posted events before it reads the count.
    explicit RepaintCounter(QObject* view) { view->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == static_cast<QEvent::Type>(KELO_GUI_NS::CUpdateEvent::kContentType)) {
            ++count;
        }
        // Returning false lets the event go on to the view, so counting does not suppress the
        // repaint itself.
        return false;
    }
    int count = 0;
};

// A one-day line on 2024-06-12 with the plot 387 pixels wide and, at 124
// pixels high, one vertical unit per pixel.
class MultiTimeSliderProbe : public CMultiTimeSlider {
public:
    // Rows are named "Camera 1" upwards, because AddTime drops spans for a row that has no name.
    // The widget is shown and the event loop run once, so layout is done before a test uses any
    // coordinates.
    explicit MultiTimeSliderProbe(int rows = 4, int height = 124) {
        resize(600, height);
        SetTimeSliderCount(rows);
        QStringList names;
        for (int row = 0; row < rows; ++row) {
            names << QStringLiteral("Camera %1").arg(row + 1);
        }
        SetChartNames(names);
        SetTimeRange(Day(), Day());
        show();
        QCoreApplication::processEvents();
    }
    static QDate Day() { return QDate(2024, 6, 12); }
    // Hours are added as seconds to midnight rather than passed to QTime, so toHour may be 24:
    // Span(0, 24, 1) ends at the next day's midnight, which QTime could not express.
    static CDateTimePair Span(int fromHour, int toHour, int level) {
        const QDateTime midnight(Day(), QTime(0, 0));
        CDateTimePair pair(midnight.addSecs(fromHour * 3600), midnight.addSecs(toHour * 3600));
        pair.SetData(level, CDateTimePair::kLevelRole);
        return pair;
    }
    // Sums the rectangles of every level in the row. Spans that are drawn but not stored under the
    // row's name, such as tags, count here too.
    int RecordCount(int row) const {
        int count = 0;
        for (const auto& records : RowSeries(row)->GetRecords()) {
            count += records.size();
        }
        return count;
    }
    // Delivers the pending repaint requests first; without that the pixmap could still show the
    // state before the last change.
    QImage Picture() {
        QCoreApplication::sendPostedEvents(GetView());
        return GetView()->GetPixmap().toImage();
    }
    // Coordinates are relative to the slider, which gets the event directly. As in Qt's own
    // events, a release names the left button as its cause but no longer lists it among the held
    // ones.
    void Mouse(QEvent::Type type, int x, int y) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(x, y), mapToGlobal(QPoint(x, y)), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &event);
    }
};

// Scrolling is checked through pixels: one step of 24 must carry both the band and the menu icon
// of row 1 from y 64 up to y 40.
TEST_P(WidgetTest, MultiTimeSliderRowsScrollTogether) {
    {
        MultiTimeSliderProbe slider(4, 126);
        EXPECT_FALSE(slider.GetView()->GetScrollBar()->isVisible());
    }
    MultiTimeSliderProbe slider(6, 124);
    QScrollBar* bar = slider.GetView()->GetScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // Rows are 24 units apart and four of them fit, so six rows leave two to scroll: 2 * 24 = 48.
    // One bar step is exactly one row.
    EXPECT_EQ(bar->maximum(), 48);
    EXPECT_EQ(bar->singleStep(), 24);
    QList<CDateTimePair> spans{MultiTimeSliderProbe::Span(0, 24, 1)};
    slider.AddTime(spans, 1);
    // Row 1's band and menu icon, before and after one step down.
    const int x = 300;
    const QColor record(113, 160, 250);
    QImage before = slider.Picture();
    EXPECT_EQ(before.pixelColor(x, 64), record);
    // y 40 lies on row 0, which has no spans. After the step row 1 is shown there, and y 64
    // belongs to the empty row 2, so the two expectations swap.
    EXPECT_NE(before.pixelColor(x, 40), record);
    const QColor iconBefore = before.pixelColor(86, 64);
    bar->setValue(24);
    QImage after = slider.Picture();
    EXPECT_EQ(after.pixelColor(x, 40), record);
    EXPECT_NE(after.pixelColor(x, 64), record);
    EXPECT_EQ(after.pixelColor(86, 40), iconBefore) << "the menu icon moves with its row";
    bar->setValue(48);
    // The bar's value is used directly as the lower end of the vertical axis.
    EXPECT_EQ(slider.GetView()->GetVertAxis().Min(), 48);
}

// Two stores are told apart here: the rectangles a row draws, which grow with every call, and the
// spans kept under the row's name, which hold no duplicates and no tags.
TEST_P(WidgetTest, MultiTimeSliderAddTimeDrawsAndKeepsSpans) {
    MultiTimeSliderProbe slider(3);
    slider.SetChartNames({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    RepaintCounter repaints(slider.GetView());
    // Delivers whatever the set-up left in the queue before the counter is zeroed, so only
    // requests made by the calls below are counted.
    QCoreApplication::sendPostedEvents(slider.GetView());
    repaints.count = 0;

    QList<CDateTimePair> spans{MultiTimeSliderProbe::Span(1, 2, 1)};
    // Three names cover rows 0 to 2, so row 3 is the first one without a name. The call must leave
    // no rectangle and ask for no repaint.
    slider.AddTime(spans, 3);
    QCoreApplication::sendPostedEvents(slider.GetView());
    EXPECT_EQ(slider.RecordCount(3), 0) << "a row without a name takes nothing";
    EXPECT_EQ(repaints.count, 0);

    // Level 1 is an ordinary record and level 101 counts as a tag: both are drawn, but only the
    // first is kept under the name.
    QList<CDateTimePair> mixed{MultiTimeSliderProbe::Span(1, 2, 1), MultiTimeSliderProbe::Span(3, 4, 101)};
    slider.AddTime(mixed, 1);
    slider.AddTime(mixed, 1);
    QCoreApplication::sendPostedEvents(slider.GetView());
    // The two requests were posted before a single flush and still arrive as two, so they are not
    // merged in the queue.
    EXPECT_EQ(repaints.count, 2);
    // Two spans in each of two calls give 4 rectangles.
    EXPECT_EQ(slider.RecordCount(1), 4) << "drawn each time, tags too";
    const QList<CDateTimePair> kept = slider.getTimeByName(QStringLiteral("b"));
    ASSERT_EQ(kept.size(), 1) << "stored once, without the tag";
    EXPECT_EQ(kept[0].start, QDateTime(MultiTimeSliderProbe::Day(), QTime(1, 0)));
    const auto& row1 = slider.RowSeries(1)->GetRecords().value(1);
    ASSERT_FALSE(row1.isEmpty());
    // Rectangles are in axis units: x is seconds from the start of the range, so 01:00 to 02:00 is
    // 3600 to 7200. In y the band runs from 34 to 46 on row 0, and each further row adds 24,
    // giving 58 to 70 for row 1.
    EXPECT_EQ(row1[0].from, QPoint(3600, 34 + 24));
    EXPECT_EQ(row1[0].to, QPoint(7200, 46 + 24));
    EXPECT_EQ(row1[0].brush.color(), QColor(113, 160, 250));

    // The map form stops at the first row without a name and then asks for
    // no repaint; the rows before it stay drawn.
    repaints.count = 0;
    QMap<unsigned int, QList<CDateTimePair>> byRow;
    byRow[0] = {MultiTimeSliderProbe::Span(5, 6, 2)};
    // QMap is walked in ascending key order, so row 0 is drawn before row 7 stops the call. That
    // is why row 0 has one rectangle although no repaint was requested.
    byRow[7] = {MultiTimeSliderProbe::Span(5, 6, 2)};
    slider.AddTime(byRow);
    QCoreApplication::sendPostedEvents(slider.GetView());
    EXPECT_EQ(slider.RecordCount(0), 1);
    EXPECT_EQ(repaints.count, 0);
    byRow.remove(7);
    slider.AddTime(byRow);
    QCoreApplication::sendPostedEvents(slider.GetView());
    // Row 0 is drawn a second time, while the list kept under its name still holds the span once.
    // With no unnamed row left in the map, the call reaches its end and asks for one repaint.
    EXPECT_EQ(slider.RecordCount(0), 2);
    EXPECT_EQ(slider.getTimeByName(QStringLiteral("a")).size(), 1);
    EXPECT_EQ(repaints.count, 1);

    // The row argument limits only what is removed from the drawing. Clearing row 2 leaves row 0's
    // two rectangles, yet empties the list kept for "a", and the date range is untouched.
    slider.ClearTime(2);
    EXPECT_TRUE(slider.getTimeByName(QStringLiteral("a")).isEmpty()) << "every name's list is emptied";
    EXPECT_EQ(slider.RecordCount(0), 2) << "only the given row's rectangles go";
    EXPECT_EQ(slider.getRange(), (QList<QDate>{MultiTimeSliderProbe::Day(), MultiTimeSliderProbe::Day()}));
}

// A span that starts before the range and ends after it must be cut at both ends. 20:00 on the day
// before to 04:00 on the day after becomes 0 to 86400, the whole day in seconds, whichever AddTime
// form is used.
TEST_P(WidgetTest, MultiTimeSliderClipsSpansOverTheWholeRange) {
    const QDate day = MultiTimeSliderProbe::Day();
    CDateTimePair through(QDateTime(day.addDays(-1), QTime(20, 0)), QDateTime(day.addDays(1), QTime(4, 0)));
    through.SetData(1, CDateTimePair::kLevelRole);
    for (bool byMap : {false, true}) {
        SCOPED_TRACE(byMap ? "map form" : "list form");
        MultiTimeSliderProbe slider;
        QList<CDateTimePair> spans{through};
        if (byMap) {
            QMap<unsigned int, QList<CDateTimePair>> byRow;
            byRow[2] = spans;
            slider.AddTime(byRow);
        } else {
            slider.AddTime(spans, 2);
        }
        const auto records = slider.RowSeries(2)->GetRecords().value(1);
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records[0].from.x(), 0);
        EXPECT_EQ(records[0].to.x(), 86400);
    }
}

// A click is reported on release, as a row and a time, and only where the row has a record. The
// probe heights sit on both sides of each edge of the answering band, which takes y 37 to 49
// inclusive.
TEST_P(WidgetTest, MultiTimeSliderClicksAnswerTheRaisedBand) {
    MultiTimeSliderProbe slider;
    QList<CDateTimePair> spans{MultiTimeSliderProbe::Span(0, 24, 1)};
    slider.AddTime(spans, 0);
    slider.Picture();
    std::vector<std::string> clicks;
    // MouseClick is overloaded, so the connection has to name the signature it wants.
    QObject::connect(&slider, QOverload<int, time_t>::of(&CMultiTimeSlider::MouseClick),
                     [&clicks](int row, time_t t) { clicks.push_back(std::to_string(row) + "@" + std::to_string(t)); });
    const QRect plot = slider.GetView()->GetPlotRect();
    // Clicking at the plot's left edge makes the expected time the origin itself, with no rounding
    // from pixels to seconds involved.
    const time_t t0 = static_cast<time_t>(slider.GetOrigin().toSecsSinceEpoch());
    for (int y : {34, 36, 37, 49, 50, 61, 73}) {
        clicks.clear();
        slider.Mouse(QEvent::MouseButtonPress, plot.left(), y);
        slider.Mouse(QEvent::MouseButtonRelease, plot.left(), y);
        const bool answers = y >= 37 && y <= 49;
        // Rows 61 and 73 lie on row 1, which shows nothing.
        EXPECT_EQ(clicks, answers ? std::vector<std::string>{"0@" + std::to_string(t0)} : std::vector<std::string>{})
            << "row " << y;
    }
    // A release outside the plot picks nothing.
    clicks.clear();
    slider.Mouse(QEvent::MouseButtonRelease, 20, 40);
    EXPECT_TRUE(clicks.empty());
    // This call emits the signal directly with the given row and time; neither has to match a
    // record on the line.
    slider.toEmitMouseClick(3, 77);
    EXPECT_EQ(clicks, std::vector<std::string>{"3@77"});
}

// Each row owns one filter pop-up. Pop-ups are created as the row count grows but not removed when
// it shrinks, so pointers taken earlier stay valid: 6, then 8, then still 8 after the count drops
// to 2.
TEST_P(WidgetTest, MultiTimeSliderMenuIconsOpenTheirRowsFilter) {
    MultiTimeSliderProbe slider(6);
    const QList<CTimeSliderFilterPopup*> popups = slider.GetFilterPopups();
    ASSERT_EQ(popups.size(), 6);
    // A later count keeps every row's pop-up and adds only the missing ones.
    slider.SetTimeSliderCount(8);
    ASSERT_EQ(slider.GetFilterPopups().size(), 8);
    EXPECT_EQ(slider.GetFilterPopups().mid(0, 6), popups);
    slider.SetTimeSliderCount(2);
    EXPECT_EQ(slider.GetFilterPopups().size(), 8);

    // Row 1's icon (x 80, top 59): nothing while its pop-up is empty.
    slider.Mouse(QEvent::MouseButtonPress, 85, 64);
    EXPECT_FALSE(popups[1]->isVisible());
    // A press on an icon is used up even when there is no pop-up to open; it must not start a drag
    // of the line.
    EXPECT_FALSE(slider.IsMoving());
    slider.AddTimeLevel(1, QIcon(), QStringLiteral("Timing"), 1);
    slider.Mouse(QEvent::MouseButtonPress, 85, 64);
    EXPECT_TRUE(popups[1]->isVisible());
    EXPECT_FALSE(popups[0]->isVisible());
    popups[1]->OnClickCancelBtn();
    EXPECT_FALSE(popups[1]->isVisible());

    slider.ClearAllTimeLevel();
    EXPECT_TRUE(popups[1]->IsEmpty());
}

// Covers the link between the box for all entries and the single boxes, and the difference between
// ticking a box and applying the choice: the row's shown levels change only on OK.
TEST_P(WidgetTest, FilterPopupAllBoxFollowsTheEntries) {
    MultiTimeSliderProbe slider;
    for (int level : {1, 2, 3}) {
        slider.AddTimeLevel(0, QIcon(), QStringLiteral("Level %1").arg(level), level);
    }
    // The probe has four rows, so row 9 does not exist. The entry must be dropped without ending
    // up in another row's pop-up, which the count of three boxes below confirms for row 0.
    slider.AddTimeLevel(9, QIcon(), QStringLiteral("no such row"), 4);
    CTimeSliderFilterPopup* popup = slider.GetFilterPopups()[0];
    QCheckBox* all = popup->GetAllBox();
    const QList<QCheckBox*> boxes = popup->GetFilterBoxes();
    ASSERT_EQ(boxes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i]->text(), QStringLiteral("Level %1").arg(i + 1)) << "boxes in the order they were added";
    }
    std::vector<QList<int>> filters;
    QObject::connect(popup, &CTimeSliderFilterPopup::SignalFilter,
                     [&filters](QList<int> levels) { filters.push_back(levels); });

    boxes[0]->setChecked(false);
    EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
    boxes[1]->setChecked(false);
    boxes[2]->setChecked(false);
    EXPECT_EQ(all->checkState(), Qt::Unchecked);
    boxes[2]->setChecked(true);
    EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
    // A click on the partly checked box goes to checked, not to unchecked, and ticks every entry
    // with it.
    all->click();
    EXPECT_EQ(all->checkState(), Qt::Checked);
    for (QCheckBox* box : boxes) {
        EXPECT_TRUE(box->isChecked());
    }

    // Cancel puts back what OK last applied; the row keeps showing it.
    boxes[1]->setChecked(false);
    popup->OnClickOkBtn();
    ASSERT_EQ(filters.size(), 1u);
    const QList<int> applied = filters[0];
    EXPECT_EQ(slider.RowSeries(0)->GetShowLevel(), applied);
    // Level 2 was unticked before OK, so levels 1 and 3 remain, in entry order. Both the signal
    // and the row's series carry this list.
    EXPECT_EQ(applied, (QList<int>{1, 3}));
    boxes[0]->setChecked(false);
    popup->OnClickCancelBtn();
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_FALSE(boxes[1]->isChecked()) << "left out by the last OK";
    EXPECT_EQ(filters.size(), 1u);
    EXPECT_EQ(slider.RowSeries(0)->GetShowLevel(), applied);
    // A list holding just -1 is the setting for no filter.
    EXPECT_EQ(slider.RowSeries(1)->GetShowLevel(), QList<int>{-1}) << "other rows keep every level";

    // A press outside the open pop-up cancels as well.
    popup->show();
    boxes[2]->setChecked(false);
    // The position is in the pop-up's own coordinates, so (-5, -5) is just beyond its top left
    // corner.
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(-5, -5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &outside);
    EXPECT_TRUE(boxes[2]->isChecked());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(filters.size(), 1u);
}

// An entry's text, its level and its place are independent. The levels 3, 1, 2 are deliberately
// out of numeric order, so sorting them would make the test fail.
TEST_P(WidgetTest, FilterPopupLaysOutEntriesAndShowsAmpersands) {
    CTimeSliderFilterPopup popup;
    EXPECT_TRUE(popup.IsEmpty());
    popup.AddFilter(QIcon(), QStringLiteral("Motion & Alarm"), 3);
    popup.AddFilter(QIcon(), QStringLiteral("Timing"), 1);
    popup.AddFilter(QIcon(), QStringLiteral("Manual"), 2);
    EXPECT_FALSE(popup.IsEmpty());
    const QList<QCheckBox*> boxes = popup.GetFilterBoxes();
    QStringList texts;
    for (QCheckBox* box : boxes) {
        texts << box->text();
    }
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Motion && Alarm"), QStringLiteral("Timing"), QStringLiteral("Manual")}))
        << "in the order they were added";
    EXPECT_EQ(popup.GetSelection(), (QList<int>{3, 1, 2}));
    // The levels OK sends keep that order too, whatever the boxes' addresses.
    QList<int> sent;
    QObject::connect(&popup, &CTimeSliderFilterPopup::SignalFilter, [&sent](QList<int> levels) { sent = levels; });
    boxes[1]->setChecked(false);
    popup.OnClickOkBtn();
    EXPECT_EQ(sent, (QList<int>{3, 2}));
    boxes[1]->setChecked(true);
    popup.OnClickOkBtn();
    EXPECT_EQ(sent, (QList<int>{3, 1, 2}));
    popup.ClearFilter();
    EXPECT_TRUE(popup.IsEmpty());
    EXPECT_TRUE(popup.GetSelection().isEmpty());
    // Adding after a clear must start from nothing: one box, with no leftovers from the three
    // before.
    popup.AddFilter(QIcon(), QStringLiteral("Again"), 5);
    EXPECT_EQ(popup.GetFilterBoxes().size(), 1);
}

// The anchor is a 2 by 2 rectangle at the click. QRect counts its bottom edge as y + height - 1,
// so a click at y 200 has its bottom at 201, where the pop-up's top goes.
TEST_P(WidgetTest, PopupPlacementKeepsToTheAvailableArea) {
    // Not the test platform's screen: an area of our own.
    const QRect area(100, 50, 800, 600);
    const QSize size(200, 150);
    struct {
        const char* what;
        QPoint click;
        QPoint expected;
    } rows[] = {
        {"room below", QPoint(300, 200), QPoint(300, 201)},
        {"near the bottom: above the click", QPoint(300, 600), QPoint(300, 450)},
        {"near the right edge: pushed left", QPoint(850, 200), QPoint(899 - 200, 201)},
        {"left of the area: onto it", QPoint(60, 200), QPoint(100, 201)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QRect anchor(row.click, QSize(2, 2));
        EXPECT_EQ(KELO_GUI_NS::GetBorderAvailablePosition(anchor, size, area), row.expected);
    }
}

// Constructing a slider appends it to a shared list and destroying it takes it out again. Counts
// are compared with the number at the start, so sliders that already exist do not matter.
TEST_P(WidgetTest, MultiTimeSlidersAreListedWhileTheyLive) {
    const int before = CMultiTimeSlider::AllMultiTimeSliders().size();
    {
        CMultiTimeSlider first;
        CMultiTimeSlider second;
        EXPECT_EQ(CMultiTimeSlider::AllMultiTimeSliders().size(), before + 2);
        EXPECT_EQ(CMultiTimeSlider::AllMultiTimeSliders().last(), &second);
        EXPECT_EQ(first.GetZoomLevel(), 9);
    }
    EXPECT_EQ(CMultiTimeSlider::AllMultiTimeSliders().size(), before);
}

// The tag line on the same day as the single-row probe, with two tags 90
// seconds apart from 10:00.
class TagTimeSliderProbe : public CTagTimeSlider {
public:
    // The tags run from 10:00:00 to 10:01:00 and from 10:01:30 to 10:02:30, leaving a gap of 30
    // seconds. The final Paint matters because icons can be found only once a paint has placed
    // them.
    TagTimeSliderProbe() {
        resize(24 + 864 + 8, 60);
        SetTimeRange(Day(), Day());
        QList<CDateTimePair> tags;
        for (int i = 0; i < 2; ++i) {
            CDateTimePair tag(QDateTime(Day(), QTime(10, 0)).addSecs(90 * i),
                              QDateTime(Day(), QTime(10, 0)).addSecs(90 * i + 60));
            tag.SetData(QStringLiteral("tag %1").arg(i), CDateTimePair::kNameRole);
            tags << tag;
        }
        AddTagTime(tags);
        show();
        QCoreApplication::processEvents();
        Paint();
    }
    static QDate Day() { return QDate(2024, 6, 12); }
    // Tags are identified by their start in seconds from midnight: 10 * 3600 = 36000.
    static constexpr int kFirst = 36000;
    void Paint() { QCoreApplication::sendPostedEvents(GetView()); }
    // The icon of the tag, as the last paint placed it.
    QPoint IconOf(int start) const {
        for (int x = 0; x < width(); ++x) {
            int found = 0;
            if (GetTagSeries()->IsClickTag(QPoint(x, 15), found) && found == start) {
                return QPoint(x + 4, 15);
            }
        }
        return QPoint(-1, -1);
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // Synthetic events do not move the real cursor, so the view would not count as being under
        // the mouse; the attribute is set by hand.
        GetView()->setAttribute(Qt::WA_UnderMouse, true);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        // Qt reports no causing button for a move, only the held ones, and a drag is recognised by
        // those.
        QMouseEvent event(type, QPointF(at), type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &event);
    }
    // Turns seconds from the line's origin into the absolute time that the signals carry.
    time_t At(int seconds) const { return static_cast<time_t>(GetOrigin().toSecsSinceEpoch()) + seconds; }
};

TEST_P(WidgetTest, TagTimeSliderShowsIconsAsZoomAllows) {
    TagTimeSliderProbe slider;
    EXPECT_EQ(slider.GetView()->GetSeries(3), slider.GetTagSeries()) << "under the mouse text";
    EXPECT_NE(slider.IconOf(TagTimeSliderProbe::kFirst), QPoint(-1, -1));
    EXPECT_EQ(slider.IconOf(TagTimeSliderProbe::kFirst + 90), QPoint(-1, -1)) << "one icon at 24 hours";
    const QImage day = slider.GetView()->GetPixmap().toImage();
    // Puts 10:01 in the middle, so both tags stay in view while the following steps narrow the
    // span.
    slider.OnPlayTime(QDateTime(TagTimeSliderProbe::Day(), QTime(10, 1)));
    for (int i = 0; i < 6; ++i) {
        slider.OnSlotZoomOut();
    }
    slider.Paint();
    EXPECT_NE(slider.IconOf(TagTimeSliderProbe::kFirst), QPoint(-1, -1));
    EXPECT_NE(slider.IconOf(TagTimeSliderProbe::kFirst + 90), QPoint(-1, -1));
    // Both bands show, apart, over the record band.
    const QImage hour = slider.GetView()->GetPixmap().toImage();
    const int x0 = slider.IconOf(TagTimeSliderProbe::kFirst).x();
    const int x1 = slider.IconOf(TagTimeSliderProbe::kFirst + 90).x();
    EXPECT_EQ(hour.pixelColor(x0, 32), QColor(131, 131, 131));
    EXPECT_EQ(hour.pixelColor(x1, 32), QColor(131, 131, 131));
    // The starts are 90 seconds apart, so halfway is 45 seconds on, still within the first tag's
    // 60 seconds; the extra 4 pixels move the sample on towards the gap.
    EXPECT_NE(hour.pixelColor((x0 + x1) / 2 + 4, 32), QColor(131, 131, 131)) << "a gap between the bands";
    (void)day;

    slider.Reset();
    EXPECT_TRUE(slider.GetTagSeries()->GetTags().isEmpty());
}

// A left click on an icon reports the tag's start time, and a right click reports nothing. The
// context menu then holds the line still and keeps its tag selected for as long as it is open.
TEST_P(WidgetTest, TagTimeSliderClicksAndMenus) {
    TagTimeSliderProbe slider;
    const QPoint icon = slider.IconOf(TagTimeSliderProbe::kFirst);
    std::vector<std::string> clicks;
    RecordClicks(slider, clicks);

    slider.Mouse(QEvent::MouseButtonPress, icon);
    EXPECT_FALSE(slider.IsMoving()) << "no drag starts on an icon";
    slider.Mouse(QEvent::MouseButtonRelease, icon);
    EXPECT_EQ(clicks, std::vector<std::string>{std::to_string(slider.At(TagTimeSliderProbe::kFirst))});
    clicks.clear();
    slider.Mouse(QEvent::MouseButtonPress, icon, Qt::RightButton);
    slider.Mouse(QEvent::MouseButtonRelease, icon, Qt::RightButton);
    EXPECT_TRUE(clicks.empty());

    // The menu runs only on an icon; while it runs play times wait.
    int menus = 0;
    double minWhileOpen = 0;
    // The third hook stands in for running the menu, so its body executes while the slider
    // considers the menu open. Returning null means nothing was chosen.
    CModalSeam::ScopedHooks hooks(nullptr, nullptr, [&](QMenu& menu, const QPoint&) -> QAction* {
        ++menus;
        EXPECT_EQ(menu.actions().size(), 2);
        EXPECT_EQ(slider.GetSelectedTag(), TagTimeSliderProbe::kFirst);
        slider.OnPlayTime(QDateTime(TagTimeSliderProbe::Day(), QTime(20, 0)));
        minWhileOpen = slider.GetView()->GetHorzAxis().Min();
        return nullptr;
    });
    const double min = slider.GetView()->GetHorzAxis().Min();
    slider.RightMouseResponse(QPoint(icon.x() + 300, icon.y()));
    EXPECT_EQ(menus, 0);
    slider.RightMouseResponse(icon);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(minWhileOpen, min);
    EXPECT_EQ(slider.GetSelectedTag(), -1);
    slider.OnPlayTime(QDateTime(TagTimeSliderProbe::Day(), QTime(20, 0)));
    EXPECT_NE(slider.GetView()->GetHorzAxis().Min(), min) << "afterwards play times count again";
}

// The edit runs through two hooks: the menu hook picks the edit action, then the dialog hook types
// and closes. Begin and end are emitted in all three cases, and the label signal comes between
// them only if an accepted name really differs.
TEST_P(WidgetTest, TagTimeSliderEditDialogThroughTheSeam) {
    struct {
        const char* what;
        QString typed;  // null: leave the name as it is
        int result;
        bool saves;
    } rows[] = {
        {"unchanged", QString(), QDialog::Accepted, false},
        {"renamed", QStringLiteral("  door  "), QDialog::Accepted, true},
        {"cancelled", QStringLiteral("door"), QDialog::Rejected, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TagTimeSliderProbe slider;
        std::vector<std::string> events;
        QObject::connect(&slider, &CTagTimeSlider::SignalBeginEditTag, [&] { events.push_back("begin"); });
        QObject::connect(&slider, &CTagTimeSlider::SignalEndEditTag, [&] { events.push_back("end"); });
        QObject::connect(&slider, &CTagTimeSlider::SignalSetTagLable, [&](QString text, time_t t) {
            events.push_back("label " + text.toStdString() + "@" + std::to_string(t));
        });
        bool closed = false;
        CModalSeam::ScopedHooks hooks(
            nullptr,
            [&](QDialog& dialog) {
                // The reference cast throws if any other dialog turns up, so a wrong dialog cannot
                // pass unnoticed.
                auto& edit = dynamic_cast<CLineEditDialog&>(dialog);
                QObject::connect(&edit, &CLineEditDialog::SignalClosed, [&closed] { closed = true; });
                EXPECT_EQ(edit.GetNameEdit()->text().toStdString(), "tag 0");
                EXPECT_EQ(edit.GetTimeEdit()->text().toStdString(), "2024-06-12 10:00:00");
                EXPECT_TRUE(edit.GetTimeEdit()->isReadOnly());
                if (!row.typed.isNull()) {
                    edit.GetNameEdit()->setText(row.typed);
                }
                // The hook replaces the dialog's own event loop, so it has to finish the dialog
                // itself; done triggers the saving and the closed signal, and the returned value
                // tells the slider the result.
                edit.done(row.result);
                return row.result;
            },
            [&](QMenu&, const QPoint&) { return slider.GetEditAction(); });
        slider.RightMouseResponse(slider.IconOf(TagTimeSliderProbe::kFirst));
        std::vector<std::string> expected{"begin"};
        if (row.saves) {
            expected.push_back("label door@" + std::to_string(slider.At(TagTimeSliderProbe::kFirst)));
        }
        expected.push_back("end");
        EXPECT_EQ(events, expected);
        EXPECT_TRUE(closed);
        // Renaming only announces the new name. Whoever receives the signal has to hand the line
        // updated tags if the new name is to show.
        EXPECT_EQ(slider.GetTagSeries()->GetTagName(TagTimeSliderProbe::kFirst).toStdString(), "tag 0")
            << "the line keeps the old name";
    }
}

// Accepting is refused while the name is only blanks: the dialog stays open, shows a tool tip and
// emits neither signal. Rejecting needs no valid name and emits just the closed signal.
TEST_P(WidgetTest, LineEditDialogRefusesABlankName) {
    CLineEditDialog dialog;
    dialog.SetInputText(QStringLiteral("old"));
    std::vector<std::string> events;
    QObject::connect(&dialog, &CLineEditDialog::SignalSaveInput,
                     [&](QString text) { events.push_back("save " + text.toStdString()); });
    QObject::connect(&dialog, &CLineEditDialog::SignalClosed, [&] { events.push_back("closed"); });
    dialog.show();
    dialog.GetNameEdit()->setText(QStringLiteral("   "));
    dialog.done(QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible()) << "stays open";
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text().toStdString(), "Tag name cannot be empty.");
    dialog.done(QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

// The delete action first raises a question dialog. Unlike a rename, an accepted delete also
// changes the line at once: the signal carries the absolute start time and the tag is gone from
// the series.
TEST_P(WidgetTest, TagTimeSliderDeleteAsksFirst) {
    for (int answer : {QDialog::Rejected, QDialog::Accepted}) {
        SCOPED_TRACE(answer);
        TagTimeSliderProbe slider;
        std::vector<time_t> deleted;
        QObject::connect(&slider, &CTagTimeSlider::SignalDelTag, [&](time_t t) { deleted.push_back(t); });
        int questions = 0;
        CModalSeam::ScopedHooks hooks(
            nullptr,
            [&](QDialog&) {
                ++questions;
                return answer;
            },
            [&](QMenu&, const QPoint&) { return slider.GetDeleteAction(); });
        slider.RightMouseResponse(slider.IconOf(TagTimeSliderProbe::kFirst));
        EXPECT_EQ(questions, 1);
        if (answer == QDialog::Accepted) {
            EXPECT_EQ(deleted, std::vector<time_t>{slider.At(TagTimeSliderProbe::kFirst)});
            EXPECT_EQ(slider.GetTagSeries()->GetTags().size(), 1);
            EXPECT_TRUE(slider.GetTagSeries()->GetTagName(TagTimeSliderProbe::kFirst).isEmpty());
        } else {
            EXPECT_TRUE(deleted.empty());
            EXPECT_EQ(slider.GetTagSeries()->GetTags().size(), 2);
        }
    }
}

// The release at y 200 is far below the 60 pixel high widget, as when the mouse leaves it during a
// drag. The drag must still end, and a play time sent afterwards must reach the middle text.
TEST_P(WidgetTest, TagTimeSliderDragReleasedOutsideThePlotEnds) {
    TagTimeSliderProbe slider;
    slider.Mouse(QEvent::MouseButtonPress, QPoint(124, 45));
    slider.Mouse(QEvent::MouseMove, QPoint(300, 45));
    ASSERT_TRUE(slider.IsMoving());
    slider.Mouse(QEvent::MouseButtonRelease, QPoint(300, 200));
    EXPECT_FALSE(slider.IsMoving());
    slider.OnPlayTime(QDateTime(TagTimeSliderProbe::Day(), QTime(20, 0)));
    EXPECT_EQ(slider.GetView()->GetMidText().toStdString(), "2024-06-12 20:00:00");
}

}  // namespace kelotest

#endif
