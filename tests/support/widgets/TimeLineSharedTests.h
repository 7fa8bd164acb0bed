/*
 * Drives the role-keyed data, the chart classes and the one-row slider with small inputs and
 * compares values, pixels and signals with results worked out by hand. The tests climb from axis
 * arithmetic through series painted by SeriesCanvas to views and a slider driven by
 * TimeSliderProbe. Much of the arithmetic rests on one geometry: a plot starting at column 24 and
 * 864 pixels wide shows 86400 seconds, so a column is 100 seconds. A changed plot or range reaches
 * the positions only after InternalCalcPositions or a paint, so that has to come before positions
 * are read. Posted events must be flushed before a picture is read, and Step moves the clock for
 * the slider's timers.
 */
#ifndef KELO_TESTS_UI_WIDGETS_TIMELINESHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_TIMELINESHAREDTESTS_H

// The role-keyed user data, the chart framework and the single-row time
// line, as both builds run them. Pictures are painted into small images and
// checked where a pixel shows the fault; the line's timers follow the held
// clock.

#include "WidgetTestSupport.h"

#include "Public/Base/CUserDataInterface.h"
#include "Public/Button/CDelayButton.h"
#include "Public/TimeLine/CAxisPanel.h"
#include "Public/TimeLine/CAxisSeries.h"
#include "Public/TimeLine/CBackGroundSeries.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CGrooveSeries.h"
#include "Public/TimeLine/CImageSeries.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CTagSeries.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/TimeLine/CTimeSlider.h"
#include "Public/TimeLine/CUpdateEvent.h"
#include "Public/TimeLine/TimeLevel.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace kelotest {

TEST_P(WidgetTest, UserDataInterfaceTable) {
    // Plays two parts in the table: as a step's value it removes a role, and as an expected value
    // it stands for a role that is not there.
    const QVariant invalid;
    struct Step {
        QVariant value;
        int role;
    };
    struct Expect {
        int role;
        QVariant value;  // invalid: the role is absent
    };
    struct {
        const char* what;
        std::vector<Step> steps;
        std::vector<Expect> expect;
    } rows[] = {
        {"an invalid value removes the role", {{QVariant(1), 32}, {invalid, 32}}, {{32, invalid}}},
        {"an equal value of the same type keeps the entry",
         {{QVariant(QStringLiteral("a")), 32}, {QVariant(QStringLiteral("a")), 32}},
         {{32, QVariant(QStringLiteral("a"))}}},
        // QVariant's == would find 1 and "1" equal and keep the int.
        {"another type replaces though equal after conversion",
         {{QVariant(1), 32}, {QVariant(QStringLiteral("1")), 32}},
         {{32, QVariant(QStringLiteral("1"))}}},
        {"a new value of the same type replaces", {{QVariant(1), 32}, {QVariant(2), 32}}, {{32, QVariant(2)}}},
        {"removing 32 keeps 33",
         {{QVariant(QStringLiteral("a")), 32}, {QVariant(QStringLiteral("b")), 33}, {invalid, 32}},
         {{32, invalid}, {33, QVariant(QStringLiteral("b"))}}},
        {"an absent role reads invalid", {}, {{40, invalid}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh object for each row, so that a role left by one row cannot satisfy the next.
        CUserDataInterface data;
        for (const Step& step : row.steps) {
            data.SetData(step.value, step.role);
        }
        for (const Expect& expect : row.expect) {
            const QVariant got = data.GetData(expect.role);
            // Validity is compared first because an absent role has no type or value to compare
            // further.
            EXPECT_EQ(got.isValid(), expect.value.isValid()) << expect.role;
            if (expect.value.isValid()) {
                // The type needs its own check: the value comparison below can convert, so an int
                // 1 left in place would pass as the string "1" in the row where the type changes.
                EXPECT_EQ(got.userType(), expect.value.userType()) << expect.role;
                EXPECT_EQ(got, expect.value) << expect.role;
            }
        }
    }
}

TEST_P(WidgetTest, UserDataInterfaceCopiesAreIndependentValues) {
    CUserDataInterface first;
    first.SetData(QStringLiteral("a"), 32);
    // Copied after role 32 is set, so both objects start with "a" there. The later writes then
    // cover replacing a shared entry (32) and adding a new one (33); neither may show in the first
    // object.
    CUserDataInterface second = first;
    second.SetData(QStringLiteral("b"), 32);
    second.SetData(7, 33);
    EXPECT_EQ(first.GetData(32).toString().toStdString(), "a");
    EXPECT_FALSE(first.GetData(33).isValid());
    EXPECT_EQ(second.GetData(32).toString().toStdString(), "b");

    CDateTimePair pair;
    pair.SetData(QBrush(Qt::red), CDateTimePair::kBrushRole);
    EXPECT_EQ(pair.GetData(CDateTimePair::kBrushRole).value<QBrush>().color(), QColor(Qt::red));
    // Setting the brush must not make the level appear: a role that was never set still reads
    // invalid on a pair.
    EXPECT_FALSE(pair.GetData(CDateTimePair::kLevelRole).isValid());
}

// A panel with a plot `left` pixels in, `width` wide and `height` high.
inline void SetPlot(CAxisPanel& panel, int left, int width, int height) {
    // Moving the rectangle is not enough for the positions, so both axes are recalculated after
    // it. A test that changes a range afterwards has to recalculate that axis again.
    panel.SetPlotRect(QRect(left, 0, width, height));
    panel.GetHorzAxis().InternalCalcPositions();
    panel.GetVertAxis().InternalCalcPositions();
}

TEST_P(WidgetTest, ChartAxisMapsValuesAndPixels) {
    CAxisPanel panel;
    SetPlot(panel, 24, 864, 124);
    CChartAxis& horizontal = panel.GetHorzAxis();
    horizontal.SetMinMax(0, 86400);
    horizontal.InternalCalcPositions();
    // 864 pixels over 86400 seconds is 0.01 pixel a second: 43200 gives 432, plus the 24 columns
    // left of the plot makes 456. The next two checks go back from the pixel and find the same
    // column as the plot's centre.
    EXPECT_EQ(horizontal.CalcPosValue(43200), 456);
    EXPECT_DOUBLE_EQ(horizontal.CalcPosPoint(456), 43200);
    EXPECT_EQ(horizontal.Center(), 456);

    CChartAxis& vertical = panel.GetVertAxis();
    vertical.SetMinMax(0, 124);
    vertical.InternalCalcPositions();
    // The vertical axis starts out inverted, with values counted from the bottom: 124 - 28 = 96.
    // Once inversion is off the value is the row itself, and no recalculation is needed for that
    // switch.
    EXPECT_EQ(vertical.CalcPosValue(28), 96);
    vertical.SetInverted(false);
    EXPECT_EQ(vertical.CalcPosValue(28), 28);

    // Max equal to min: no scale, every value at the axis start or row 0,
    // and a pixel reads back as the axis' origin.
    horizontal.SetMinMax(500, 500);
    horizontal.InternalCalcPositions();
    EXPECT_EQ(horizontal.Scale(), 0);
    // 90000 lies far above the range of 500 to 500, yet with scale 0 only the plot's left edge
    // remains.
    EXPECT_EQ(horizontal.CalcPosValue(90000), 24);
    vertical.SetInverted(true);
    vertical.SetMinMax(7, 7);
    vertical.InternalCalcPositions();
    EXPECT_EQ(vertical.CalcPosValue(3), 0);

    // Halves round upwards: scale 2.5 turns 1 into 2.5 and -1 into -2.5.
    CAxisPanel small;
    SetPlot(small, 0, 10, 10);
    small.GetHorzAxis().SetMinMax(0, 4);
    small.GetHorzAxis().InternalCalcPositions();
    // Ten pixels over four values give the scale 2.5. Upwards means towards the larger number, so
    // 2.5 becomes 3 and -2.5 becomes -2; rounding away from zero would give -3 and make steps
    // uneven around the origin.
    EXPECT_EQ(small.GetHorzAxis().CalcPosValue(1), 3);
    EXPECT_EQ(small.GetHorzAxis().CalcPosValue(-1), -2);

    // A plot without pixels reads every pixel as the origin, not as NaN.
    SetPlot(small, 0, 0, 0);
    // The range 0 to 4 set above still holds, so the origin read back is 0. With no width the
    // scale is 0 as well, and dividing by it must be avoided.
    EXPECT_DOUBLE_EQ(small.GetHorzAxis().CalcPosPoint(5), 0);
}

// Counts its paints; the views' tests tell series paints from pixmap copies.
class CountingSeries : public CChartSeries {
public:
    // The counter belongs to the caller and is only pointed to. Null turns counting off, and the
    // default type lets the series join a view without being taken for one of the typed ones.
    explicit CountingSeries(int* paints = nullptr, SeriesType type = SeriesNone) : m_paints(paints), m_type(type) {}
    // Paints nothing, so the count is its only effect.
    void Draw(QPainter*) override {
        if (m_paints != nullptr) {
            ++*m_paints;
        }
    }
    SeriesType GetSeries() const override { return m_type; }

private:
    int* m_paints;
    SeriesType m_type;
};

TEST_P(WidgetTest, AxisPanelFindsSeriesByType) {
    CAxisPanel panel;
    auto* tags = new CTagSeries(QPixmap());
    auto* groove = new CGrooveSeries();
    auto* firstAxis = new CAxisSeries();
    auto* secondAxis = new CAxisSeries();
    auto* records = new CTimeRectSeries();
    panel.AddSeries(tags);
    panel.AddSeries(groove);
    panel.AddSeries(firstAxis);
    panel.AddSeries(secondAxis);
    // Inserting at 0 pushes the rest back by one: records, tags, groove, firstAxis, secondAxis.
    // The index checks below count in this order, with 4 as the last valid index.
    panel.InsertSeries(0, records);
    // With two series of one type, the single lookup returns the one that comes first in the
    // panel, while the overload with a vector collects both in panel order.
    EXPECT_EQ(panel.GetSeries(CChartSeries::SeriesAxis), firstAxis);
    QVector<CChartSeries*> axes;
    panel.GetSeries(CChartSeries::SeriesAxis, axes);
    EXPECT_EQ(axes, (QVector<CChartSeries*>{firstAxis, secondAxis}));
    EXPECT_EQ(panel.GetSeries(CChartSeries::SeriesTimeRect), records);
    EXPECT_EQ(panel.GetSeries(0), records);
    for (CChartSeries::SeriesType type :
         {CChartSeries::SeriesBackGround, CChartSeries::SeriesAxis, CChartSeries::SeriesMouseText,
          CChartSeries::SeriesTimeRect, CChartSeries::SeriesImage}) {
        // Tags and groove must not answer to these types, or a caller that casts the result of a
        // lookup by type would get the wrong class.
        EXPECT_NE(panel.GetSeries(type), tags);
        EXPECT_NE(panel.GetSeries(type), groove);
    }
    EXPECT_EQ(panel.GetSeries(CChartSeries::SeriesImage), nullptr);
    EXPECT_EQ(panel.GetSeries(-1), nullptr);
    // Five is one past the last index. Both ends of the range give null instead of reading outside
    // the list, and the removal at 9 below leaves all five series in place.
    EXPECT_EQ(panel.GetSeries(5), nullptr);
    panel.RemoveSeries(9);
    EXPECT_EQ(panel.SeriesCount(), 5);
    panel.RemoveSeries(0);
    EXPECT_EQ(panel.GetSeries(CChartSeries::SeriesTimeRect), nullptr);

    // Without series a paint still lays the axes out.
    CAxisPanel empty;
    // The rectangle is set directly, not through SetPlot, so no positions have been calculated
    // yet. Only the Draw below can do it, and the 456 at the end shows that it did.
    empty.SetPlotRect(QRect(24, 0, 864, 60));
    empty.GetHorzAxis().SetMinMax(0, 86400);
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    empty.Draw(&painter);
    EXPECT_EQ(empty.GetHorzAxis().CalcPosValue(43200), 456);
}

// A white image with a panel whose plot starts at column 10 and shows the
// values [0, 100] one column each.
class SeriesCanvas {
public:
    // The plot takes columns 10 to 109 of 120, which leaves ten columns on either side where
    // painting past the plot would show. A value v stands at column 10 + v.
    SeriesCanvas() : image(120, 60, QImage::Format_RGB32) {
        image.fill(Qt::white);
        panel.SetPlotRect(QRect(10, 0, 100, 60));
        panel.GetHorzAxis().SetMinMax(0, 100);
    }
    void Paint() {
        // Wiped before each paint, so a colour found afterwards comes from this paint and not from
        // an earlier one. Draw lays out the axes itself, so no recalculation is needed first.
        image.fill(Qt::white);
        QPainter painter(&image);
        panel.Draw(&painter);
    }
    // The columns of `row` painted `colour`, as [first, last], or {-1, -1}.
    std::pair<int, int> Columns(int row, QColor colour) const {
        // Only the outermost matches are kept, so a gap inside the span does not show in the
        // result. Where a gap matters, a test has to look at the pixel itself.
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, row) == colour) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return {first, last};
    }

    QImage image;
    CAxisPanel panel;
};

TEST_P(WidgetTest, TimeRectSeriesClipsSpansToTheWindow) {
    struct {
        const char* what;
        int from;
        int to;
        std::pair<int, int> columns;
    } rows[] = {
        {"starts before the window: drawn from the plot's left", -50, 30, {10, 39}},
        {"covers the window: fills its width", -10, 200, {10, 109}},
        {"zero length: one pixel", 50, 50, {60, 60}},
        {"wholly before the window: not drawn", -80, -5, {-1, -1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SeriesCanvas canvas;
        auto* records = new CTimeRectSeries();
        canvas.panel.AddSeries(records);
        // The x values are on the axis' scale and the y values are rows; the last argument is the
        // level.
        records->AddPoint(QPoint(row.from, 10), QPoint(row.to, 20), QBrush(Qt::red), 0);
        canvas.Paint();
        // The end is exclusive: -50 to 30 is cut to 0 to 30, which is columns 10 to 39. The span
        // from 50 to 50 would be empty by that rule and is widened to column 60, so that a very
        // short record stays visible.
        EXPECT_EQ(canvas.Columns(15, Qt::red), row.columns);
        EXPECT_EQ(canvas.Columns(20, Qt::red), std::make_pair(-1, -1)) << "rows 10 to 19 only";
    }
}

TEST_P(WidgetTest, TimeRectSeriesLevelsShowAndOverlapInOrder) {
    SeriesCanvas canvas;
    auto* records = new CTimeRectSeries();
    canvas.panel.AddSeries(records);
    // Added high level first: the lower level must still paint under it.
    records->AddPoint(QPoint(20, 10), QPoint(40, 20), QBrush(Qt::red), 5);
    // Covers columns 10 to 69 and so the whole red span. If the order of adding decided, red would
    // vanish under it.
    records->AddPoint(QPoint(0, 10), QPoint(60, 20), QBrush(Qt::blue), 0);
    records->AddPoint(QPoint(70, 10), QPoint(80, 20), QBrush(Qt::green), 2);
    canvas.Paint();
    EXPECT_EQ(canvas.Columns(15, Qt::red), std::make_pair(30, 49));
    // Column 25 is value 15: inside blue, left of red, which starts at 20.
    EXPECT_EQ(canvas.image.pixelColor(25, 15), QColor(Qt::blue));
    // The x of 0 lies left of the plot and still hits, so here the row decides: 12 lies within the
    // painted rows 10 to 19, and 21 lies below them.
    EXPECT_TRUE(records->IsClickSeries(QPoint(0, 12)));
    EXPECT_FALSE(records->IsClickSeries(QPoint(0, 21)));

    // Level 0 is left out, so blue disappears while its record stays in the series; levels 2 and 5
    // are still painted.
    records->SetShowLevel({2, 5});
    canvas.Paint();
    EXPECT_EQ(canvas.Columns(15, Qt::blue), std::make_pair(-1, -1));
    EXPECT_EQ(canvas.Columns(15, Qt::green), std::make_pair(80, 89));

    // No record has level 9, so this removal must change nothing. The next one takes away the
    // green record alone, and red at level 5 has to survive both.
    records->RemoveByTimeLevel(9);
    records->RemoveByTimeLevel(2);
    canvas.Paint();
    EXPECT_EQ(canvas.Columns(15, Qt::green), std::make_pair(-1, -1));
    EXPECT_EQ(canvas.Columns(15, Qt::red), std::make_pair(30, 49));

    records->Clear();
    // Clear resets the filter as well as the records. The list holding just -1 lets every level
    // through: the level 0 record added next is drawn, though the earlier filter of 2 and 5 would
    // have hidden it.
    EXPECT_EQ(records->GetShowLevel(), QList<int>{-1});
    records->AddPoint(QPoint(0, 10), QPoint(10, 20), QBrush(Qt::blue), 0);
    canvas.Paint();
    EXPECT_EQ(canvas.Columns(15, Qt::blue), std::make_pair(10, 19));
    // Nothing drawn: no band to click.
    records->Clear();
    // The paint brings the click band up to date with the emptied series before the band is asked
    // about.
    canvas.Paint();
    EXPECT_FALSE(records->IsClickSeries(QPoint(0, 12)));
}

TEST_P(WidgetTest, TagSeriesDrawsOneIconForCloseTags) {
    SeriesCanvas canvas;
    QPixmap icon(18, 18);
    icon.fill(Qt::green);
    auto* tags = new CTagSeries(icon);
    canvas.panel.AddSeries(tags);
    // Starts 30 values left of the window and ends at 5, so only columns 10 to 14 of its band are
    // visible, and its icon has to move to the plot's edge.
    tags->AddPoint(QPoint(-30, 40), QPoint(5, 50), QStringLiteral("early"));
    tags->AddPoint(QPoint(20, 40), QPoint(22, 50), QStringLiteral("first"));
    // Starts at column 40, ten columns after the tag before it. An icon is 18 pixels wide, so a
    // second one here would overlap the first.
    tags->AddPoint(QPoint(30, 40), QPoint(34, 50), QStringLiteral("close"));
    canvas.Paint();
    const QColor band(131, 131, 131);
    EXPECT_EQ(canvas.image.pixelColor(12, 45), band);
    EXPECT_EQ(canvas.image.pixelColor(31, 45), band);
    EXPECT_EQ(canvas.image.pixelColor(41, 45), band) << "the close tag's band is drawn";
    EXPECT_EQ(canvas.image.pixelColor(52, 25), QColor(Qt::white)) << "its icon is not";
    EXPECT_EQ(canvas.image.pixelColor(30, 25), QColor(Qt::green));

    int start = 0;
    // The icon at column 30 reaches to column 47, so 48 is just past it. Since the close tag has
    // no icon, it offers nothing to click there either.
    EXPECT_FALSE(tags->IsClickTag(QPoint(48, 25), start));
    // Has to hold before the checks go on, since the start it fills in is the key for the name
    // lookup and the deletion below.
    ASSERT_TRUE(tags->IsClickTag(QPoint(11, 21), start));
    // Keyed by the tag's own start, though it starts left of the window.
    EXPECT_EQ(start, -30);
    EXPECT_EQ(tags->GetTagName(start).toStdString(), "early");
    tags->DelTag(start);
    EXPECT_TRUE(tags->GetTagName(-30).isEmpty());
    // Deleting by start takes out one tag; the other two, the one without an icon included,
    // remain.
    EXPECT_EQ(tags->GetTags().size(), 2);
}

TEST_P(WidgetTest, ImageAndBackgroundSeriesKeepTheHeaderBandClear) {
    SeriesCanvas canvas;
    CChartAxis& rows = canvas.panel.GetVertAxis();
    // Uninverted, with 60 values on 60 rows, a vertical value equals its row. The row numbers
    // below can be read straight off the image.
    rows.SetInverted(false);
    rows.SetMinMax(0, 60);
    auto* grid = new CBackGroundSeries();
    grid->AddXY(0, 40);
    grid->SetChartNames({QStringLiteral("Camera 1")});
    auto* images = new CImageSeries();
    QPixmap icon(6, 6);
    icon.fill(Qt::green);
    images->AddPixmap(100, 5, icon);  // under the header band: not drawn
    // The x here is a pixel column, not an axis value: the icon covers columns 100 to 105, whereas
    // value 100 would stand at column 110. Its rows are 44 to 49.
    images->AddPixmap(100, 44, icon);
    canvas.panel.AddSeries(grid);
    canvas.panel.AddSeries(images);
    canvas.Paint();
    EXPECT_EQ(canvas.image.pixelColor(50, 10), QColor(Qt::black)) << "header band";
    EXPECT_EQ(canvas.image.pixelColor(90, 40), QColor(Qt::black)) << "row line";
    EXPECT_EQ(canvas.image.pixelColor(90, 45), QColor(Qt::white));
    EXPECT_EQ(canvas.image.pixelColor(102, 46), QColor(Qt::green));
    EXPECT_NE(canvas.image.pixelColor(102, 7), QColor(Qt::green));
    int index = -1;
    // The hit test looks at the records, not at the picture: this icon would fill rows 5 to 10 and
    // is found there, though the header band kept it from being painted.
    ASSERT_TRUE(images->IsPointAt(QPoint(102, 7), index));
    EXPECT_EQ(index, 0) << "records the paint skipped are still found";
    ASSERT_TRUE(images->IsPointAt(QPoint(105, 49), index));
    EXPECT_EQ(index, 1);
    // The icon is 6 pixels wide from column 100, so 105 is its last column and 106 already misses.
    EXPECT_FALSE(images->IsPointAt(QPoint(106, 49), index));
}

TEST_P(WidgetTest, AxisSeriesTicksAndLabels) {
    struct {
        double min;
        int interval;
        double first;
    } ticks[] = {{-43200, 7200, -43200}, {1000, 7200, 7200}, {-1000, 7200, 0}, {0, 43200, 0}};
    for (const auto& row : ticks) {
        // The first tick is the first multiple of the interval at or after the minimum: 1000 goes
        // up to 7200 and -1000 up to 0. -43200 is itself -6 times 7200 and stays where it is.
        EXPECT_EQ(CAxisSeries::FirstTick(row.min, row.interval), row.first) << row.min;
    }
    struct {
        double tick;
        int interval;
        const char* label;
    } labels[] = {{86400, 43200, "24"},   {0, 43200, "0"},        {43200, 43200, "12"},
                  {86400, 7200, "00:00"}, {-3600, 3600, "23:00"}, {172800, 21600, "00:00"}};
    for (const auto& row : labels) {
        // With the half-day interval the label is the bare hour, and the end of the day reads 24.
        // The finer intervals show a clock time that wraps round the day: 86400 is 00:00 again,
        // and -3600 is 23:00 of the day before.
        EXPECT_EQ(CAxisSeries::TickLabel(row.tick, row.interval).toStdString(), row.label) << row.tick;
    }

    // Painted: min 1000, one column per 100 s; the first tick stands at 7200.
    CAxisPanel panel;
    panel.SetPlotRect(QRect(0, 0, 864, 60));
    panel.GetHorzAxis().SetMinMax(1000, 87400);
    auto* axis = new CAxisSeries();
    axis->SetInterval(7200);
    panel.AddSeries(axis);
    QImage image(864, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    panel.Draw(&painter);
    // Painting is finished before the pixels are read.
    painter.end();
    const QColor tick(114, 114, 114);
    // (7200 - 1000) / 100 = 62, so the tick stands at column 62.
    EXPECT_EQ(image.pixelColor(62, 22), tick);
    EXPECT_EQ(image.pixelColor(61, 19), tick);
    // Ticks counted from the minimum instead of from multiples of the interval would put one at
    // column 0. No tick colour may appear on this row well before column 62.
    for (int x = 0; x < 55; ++x) {
        EXPECT_NE(image.pixelColor(x, 22), tick) << x;
    }
}

TEST_P(WidgetTest, ChartViewPaintsSeriesOnlyOnUpdatesAndResizes) {
    CChartView view;
    int paints = 0;
    view.AddSeries(new CountingSeries(&paints));
    view.resize(200, 60);
    view.show();
    QCoreApplication::processEvents();
    // Showing a widget may paint more than once, so the number is taken as a baseline and the
    // later checks count from it.
    const int afterShow = paints;
    EXPECT_GE(afterShow, 1);
    ASSERT_EQ(view.GetPixmap().size(), QSize(200, 60));

    // Exposure only copies the pixmap.
    view.repaint();
    (void)view.grab();
    EXPECT_EQ(paints, afterShow);

    // The event queue takes ownership of a posted event and deletes it after delivery, so it has
    // to come from new and is not deleted here. The next call delivers it at once.
    QCoreApplication::postEvent(&view, new KELO_GUI_NS::CUpdateEvent(KELO_GUI_NS::CUpdateEvent::kMouseTextType));
    QCoreApplication::sendPostedEvents(&view);
    EXPECT_EQ(paints, afterShow + 1);

    // No area: the old picture stays and no series paints.
    view.resize(0, 60);
    QCoreApplication::processEvents();
    // Asks for a paint directly as well as through the resize, so both ways have to stop at the
    // empty area. Otherwise the pixmap would be replaced by one of no size.
    view.RepaintPixmap();
    EXPECT_EQ(paints, afterShow + 1);
    EXPECT_EQ(view.GetPixmap().size(), QSize(200, 60));
}

TEST_P(WidgetTest, ChartViewMaximisedPlotIsNarrower) {
    CChartView view;
    view.resize(600, 60);
    view.ShowNormalSize();
    // The view has not been shown yet, so nothing else would lay out the plot; the width read next
    // depends on this call.
    view.RepaintPixmap();
    const int normal = view.GetPlotWidth();
    EXPECT_EQ(normal, 600 - 24 - 8);
    view.ShowMaxsize();
    view.RepaintPixmap();
    // The wider right margin costs 92 pixels: 568 in normal size becomes 476 maximised. The
    // buttons checked below need that room.
    EXPECT_EQ(view.GetPlotWidth(), normal - 92);
    view.show();
    QCoreApplication::processEvents();
    // The buttons sit in the right margin once the view is laid out.
    for (const char* name : {"m_pMoveRightBtn", "m_pZoomInBtn", "m_pZoomOutBtn"}) {
        // Found by object name at run time. Renaming the object in the view still compiles and
        // only fails here.
        auto* button = view.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_GE(button->x(), view.GetPlotRect().right()) << name;
        EXPECT_LE(button->geometry().right(), 600) << name;
    }
}

TEST_P(WidgetTest, MultiChartViewScrollsItsRows) {
    CMultiChartView view;
    view.resize(600, 124);
    view.show();
    QCoreApplication::processEvents();
    // The margins take 213 pixels in all, which leaves 387 for the plot.
    EXPECT_EQ(view.GetPlotWidth(), 600 - 213);
    QScrollBar* bar = view.GetScrollBar();
    view.SetChartCount(4);
    EXPECT_FALSE(bar->isVisible());
    view.SetChartCount(6);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 0);
    // Six rows overrun the height of 124 by 48 pixels, so they need 172. That is why the bar goes
    // away at 200 and comes back at 150.
    EXPECT_EQ(bar->maximum(), 48);
    // After that only the height decides.
    view.resize(600, 200);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    view.resize(600, 150);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());

    bar->setValue(24);
    // The bar's value moves both ends of the axis, 0 to 24 and 124 to 148, so the span stays 124
    // even though the view is 150 high by now. A scroll bar limits its value to its range, so the
    // range must still reach 24.
    EXPECT_EQ(view.GetVertAxis().Min(), 24);
    EXPECT_EQ(view.GetVertAxis().Max(), 148);
}

// A one-day line on 2024-06-12 (no clock change anywhere that day) at a
// width that gives a plot 864 pixels wide, 100 seconds each, in normal size.
class TimeSliderProbe : public CTimeSlider {
public:
    TimeSliderProbe() {
        // The size is set before the line is shown, and the events are run afterwards, so that the
        // plot already has its 864 columns when a test begins. The 24 and 8 are the margins left
        // and right of it.
        resize(24 + 864 + 8, 60);
        SetTimeRange(Day(), Day());
        show();
        QCoreApplication::processEvents();
    }
    static QDate Day() { return QDate(2024, 6, 12); }
    time_t At(int hour, int minute = 0) const {
        // Local midnight in epoch seconds plus a plain count of seconds, which fits the clock only
        // because the day has no clock change. An hour of 24 is allowed and gives the next
        // midnight.
        return static_cast<time_t>(QDateTime(Day(), QTime(0, 0)).toSecsSinceEpoch()) + hour * 3600 + minute * 60;
    }
    // In seconds from midnight of the shown day, not epoch seconds; negative values lie in the day
    // before.
    double Min() const { return GetView()->GetHorzAxis().Min(); }
    double Max() const { return GetView()->GetHorzAxis().Max(); }
    // Sets only the flag, so the tests can act as if the tag menu were open without a menu
    // blocking them.
    void SetMenuOpen(bool open) { m_menuOpen = open; }

    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        // The pointer over the view, as a real press would have it.
        GetView()->setAttribute(Qt::WA_UnderMouse, true);
        // A release reports no held button, as Qt does for the last one let go. A move names no
        // button as its cause and reports one as held only while the slider is being dragged;
        // otherwise it is a hover.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(x, y), type == QEvent::MouseMove ? Qt::NoButton : button,
                          type == QEvent::MouseMove && !IsMoving() ? Qt::NoButton : held, Qt::NoModifier);
        // Goes to the slider itself, so x and y are in the slider's coordinates. The plot starts
        // at x 24.
        QCoreApplication::sendEvent(this, &event);
    }
    void Wheel(int delta) {
        // Only the vertical angle is filled in: 120 is one notch forward and -120 one backward.
        // The position stays fixed inside the plot.
        QWheelEvent event(QPointF(400, 30), QPointF(400, 30), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(this, &event);
    }
    void ViewEvent(QEvent::Type type) {
        QEvent event(type);
        // Sent to the view rather than to the slider, which turns these events into its own
        // MouseEnter and MouseLeave signals.
        QCoreApplication::sendEvent(GetView(), &event);
    }
    // The view's picture after the posted repaints.
    QImage Picture() {
        // Changes to the line only post a repaint, so without this flush the pixmap would still
        // show the state before them.
        QCoreApplication::sendPostedEvents(GetView());
        return GetView()->GetPixmap().toImage();
    }
};

// The clicks in order, "t" for the one-time form and "t-u" for the span.
inline void RecordClicks(CTimeSlider& slider, std::vector<std::string>& clicks) {
    // The signal has two overloads, so each connection has to name its own. Both write to one
    // vector, which keeps the order between the two forms; it is held by reference, so a test can
    // clear it between two gestures.
    QObject::connect(&slider, QOverload<time_t>::of(&CTimeSlider::MouseClick),
                     [&clicks](time_t t) { clicks.push_back(std::to_string(t)); });
    QObject::connect(&slider, QOverload<time_t, time_t>::of(&CTimeSlider::MouseClick),
                     [&clicks](time_t a, time_t b) { clicks.push_back(std::to_string(a) + "-" + std::to_string(b)); });
}

TEST_P(WidgetTest, TimeSliderRangeAndPlayTime) {
    TimeSliderProbe slider;
    // The line can show half a day on either side of the range: from noon of the day before
    // (-43200) to noon of the day after (86400 + 43200 = 129600).
    EXPECT_EQ(slider.GetLowerBound(), -43200);
    EXPECT_EQ(slider.GetUpperBound(), 129600);
    EXPECT_EQ(slider.Min(), 0);
    EXPECT_EQ(slider.GetView()->GetMidText().toStdString(), "2024-06-12 12:00:00");

    slider.OnPlayTime(QDateTime(TimeSliderProbe::Day(), QTime(20, 0)));
    // The play time goes to the middle of the window: 20:00 is 72000, and half of the day-long
    // window lies before it, so the window starts at 28800.
    EXPECT_EQ(slider.Min(), 72000 - 43200);
    slider.SetTimeRange(TimeSliderProbe::Day(), TimeSliderProbe::Day());
    EXPECT_EQ(slider.Min(), 72000 - 43200) << "the range already shown moves nothing";
    EXPECT_EQ(slider.GetView()->GetMidText().toStdString(), "2024-06-12 20:00:00");

    // Past the end: centred on the end; the text keeps the time as given.
    slider.OnPlayTime(QDateTime(TimeSliderProbe::Day().addDays(2), QTime(3, 0)));
    EXPECT_EQ((slider.Min() + slider.Max()) / 2, 86400);
    EXPECT_EQ(slider.GetView()->GetMidText().toStdString(), "2024-06-14 03:00:00");
    // An hour before the day starts. The centre stops at 0, as it stops at 86400 on the other
    // side.
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(0) - 3600));
    EXPECT_EQ((slider.Min() + slider.Max()) / 2, 0);
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(6)));
    EXPECT_EQ((slider.Min() + slider.Max()) / 2, 6 * 3600);
    EXPECT_EQ(slider.GetView()->GetMidText().toStdString(), "2024-06-12 06:00:00");

    slider.SetMenuOpen(true);
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(9)));
    // While the menu is open a play time is dropped, so the centre stays at 06:00 instead of going
    // to 09:00.
    EXPECT_EQ((slider.Min() + slider.Max()) / 2, 6 * 3600);
}

TEST_P(WidgetTest, TimeSliderPlayTimeWaitsForTheMoveButtons) {
    TimeSliderProbe slider;
    // The move buttons are used in the maximised layout; the test checks that this one is visible
    // before it presses it.
    slider.ShowMaxsize();
    QCoreApplication::processEvents();
    auto* moveLeft = slider.GetView()->findChild<CDelayButton*>(QStringLiteral("m_pMoveLeftBtn"));
    ASSERT_NE(moveLeft, nullptr);
    ASSERT_TRUE(moveLeft->isVisible());
    const double centre = (slider.Min() + slider.Max()) / 2;
    QTest::mousePress(moveLeft, Qt::LeftButton);
    const double stepped = (slider.Min() + slider.Max()) / 2;
    // The press alone moves the line, before any release: one step of level 9 towards earlier
    // times.
    EXPECT_EQ(stepped, centre - CTimeSlider::GetOneStepSpan(9));
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(20)));
    EXPECT_EQ((slider.Min() + slider.Max()) / 2, stepped) << "held";
    QTest::mouseRelease(moveLeft, Qt::LeftButton);
    // One millisecond short of the two seconds. The Step(1) further down completes them, so the
    // pair pins the limit exactly.
    Step(1999);
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(20)));
    EXPECT_EQ((slider.Min() + slider.Max()) / 2, stepped) << "within two seconds of the release";
    Step(1);
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(20)));
    // The play time refused twice above is accepted now: 20:00 is 72000 seconds.
    EXPECT_EQ((slider.Min() + slider.Max()) / 2, 20 * 3600);
}

enum class ZoomAction { ZoomIn, ZoomOut, WheelForward, WheelBackward };

TEST_P(WidgetTest, TimeSliderZoomTable) {
    struct {
        const char* what;
        int level;  // reached from the maximised level 9 by zooming out
        ZoomAction action;
        int expected;
    } rows[] = {
        {"zoom-out at 13", 13, ZoomAction::ZoomOut, 13}, {"backward wheel at 13", 13, ZoomAction::WheelBackward, 13},
        {"zoom-in at 9", 9, ZoomAction::ZoomIn, 9},      {"forward wheel at 9", 9, ZoomAction::WheelForward, 9},
        {"zoom-in at 11", 11, ZoomAction::ZoomIn, 10},   {"zoom-out at 9", 9, ZoomAction::ZoomOut, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TimeSliderProbe slider;
        slider.ShowMaxsize();
        // Zooming out raises the level number, so the loop starts from 9 and ends at the row's
        // level; for rows at 9 it does not run.
        while (slider.GetZoomLevel() < row.level) {
            slider.OnSlotZoomOut();
        }
        const double min = slider.Min();
        const double max = slider.Max();
        switch (row.action) {
            case ZoomAction::ZoomIn:
                slider.OnSlotZoomIn();
                break;
            case ZoomAction::ZoomOut:
                slider.OnSlotZoomOut();
                break;
            case ZoomAction::WheelForward:
                slider.Wheel(120);
                break;
            case ZoomAction::WheelBackward:
                slider.Wheel(-120);
                break;
        }
        EXPECT_EQ(slider.GetZoomLevel(), row.expected);
        // At either end of the levels the window must stay put as well: a refused zoom that still
        // recentred it would pass the level check alone.
        if (row.expected == row.level) {
            EXPECT_EQ(slider.Min(), min);
            EXPECT_EQ(slider.Max(), max);
        }
    }
    // From the first level a backward wheel turn goes one level finer.
    TimeSliderProbe slider;
    // The starting level in normal size, which lies below the 9 that maximising begins with.
    ASSERT_EQ(slider.GetZoomLevel(), 7);
    slider.Wheel(-120);
    EXPECT_EQ(slider.GetZoomLevel(), 8);
    // The normal size shows the day whatever level is stored; maximising
    // returns to the stored one.
    slider.ShowMaxsize();
    slider.OnSlotZoomOut();
    slider.OnSlotZoomOut();
    slider.ShowNormalSize();
    EXPECT_EQ(slider.Max() - slider.Min(), 86400);
    slider.ShowMaxsize();
    // Maximising started at 9 and the two zoom-outs reached 11. The trip through the normal size
    // must keep that, and at level 11 the window is 21600 seconds, or six hours, wide.
    EXPECT_EQ(slider.GetZoomLevel(), 11);
    EXPECT_EQ(slider.Max() - slider.Min(), 21600);
}

TEST_P(WidgetTest, TimeSliderDragStopsHalfADayOutside) {
    TimeSliderProbe slider;
    std::vector<std::string> clicks;
    RecordClicks(slider, clicks);
    // Dragging right shows earlier times, down to noon of the day before.
    slider.Mouse(QEvent::MouseButtonPress, 100, 20);
    // 700 columns to the right would be 70000 seconds earlier. The window stops at -43200, so its
    // centre is midnight, which is what the text shows.
    slider.Mouse(QEvent::MouseMove, 800, 20);
    EXPECT_EQ(slider.Min(), -43200);
    EXPECT_EQ(slider.Max(), 43200);
    EXPECT_EQ(slider.GetView()->GetMidText().toStdString(), "2024-06-12 00:00:00");
    slider.Mouse(QEvent::MouseButtonRelease, 800, 20);
    // A drag reports the time at the new centre, in the one-time form only; the span form belongs
    // to clicks.
    ASSERT_EQ(clicks, std::vector<std::string>{std::to_string(slider.At(0))});

    // Dragging left shows later times, up to noon of the day after.
    clicks.clear();
    // Puts the window back to 0 to 86400, so the second drag starts from the same place as the
    // first. Its 770 columns ask for 77000 seconds and get 43200.
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(12)));
    slider.Mouse(QEvent::MouseButtonPress, 800, 20);
    slider.Mouse(QEvent::MouseMove, 30, 20);
    EXPECT_EQ(slider.Min(), 43200);
    EXPECT_EQ(slider.Max(), 129600);
    slider.Mouse(QEvent::MouseButtonRelease, 30, 20);
    EXPECT_EQ(clicks, std::vector<std::string>{std::to_string(slider.At(24))});
}

TEST_P(WidgetTest, TimeSliderClicksPickATimeInTheRecordBand) {
    struct {
        const char* what;
        int pressX;
        int moveX;  // -1: no move
        int releaseX;
        int releaseY;
        bool clicks;
    } rows[] = {
        {"release on row 30", 124, -1, 124, 30, true},
        {"release on row 38", 124, -1, 124, 38, true},
        {"release on row 29", 124, -1, 124, 29, false},
        {"release on row 39", 124, -1, 124, 39, false},
        {"a drag back to its start is a click at the release", 124, 500, 124, 34, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TimeSliderProbe slider;
        std::vector<std::string> clicks;
        RecordClicks(slider, clicks);
        // The press is on row 20, outside the rows that accept a click, so the row of the release
        // alone decides the outcome.
        slider.Mouse(QEvent::MouseButtonPress, row.pressX, 20);
        if (row.moveX >= 0) {
            slider.Mouse(QEvent::MouseMove, row.moveX, 20);
            // Back at the column of the press, the drag has moved the line by nothing in total,
            // and the release has to count as a click.
            slider.Mouse(QEvent::MouseMove, row.pressX, 20);
        }
        slider.Mouse(QEvent::MouseButtonRelease, row.releaseX, row.releaseY);
        // Column 124 is 100 pixels into the plot: 10000 s; one pixel 100 s.
        const time_t t = slider.At(0) + 10000;
        // A click gives two signals in a fixed order: the time first, then the span of one column
        // from it. A release outside rows 30 to 38 gives neither.
        const std::vector<std::string> expected =
            row.clicks ? std::vector<std::string>{std::to_string(t), std::to_string(t) + "-" + std::to_string(t + 100)}
                       : std::vector<std::string>{};
        EXPECT_EQ(clicks, expected);
    }

    // A press left of the plot counts for nothing, nor does its release.
    TimeSliderProbe slider;
    std::vector<std::string> clicks;
    RecordClicks(slider, clicks);
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(18)));
    slider.Mouse(QEvent::MouseButtonPress, 10, 34);
    // Column 124 on row 34 would be a click after a press inside the plot. The press at column 10
    // lies left of the plot's start at 24, so this release has nothing to finish.
    slider.Mouse(QEvent::MouseButtonRelease, 124, 34);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(slider.IsMoving());
}

TEST_P(WidgetTest, TimeSliderAddsSpansClippedToTheShownDays) {
    const QDate day = TimeSliderProbe::Day();
    struct {
        const char* what;
        QDateTime start;
        QDateTime end;
        int from;  // -1: not added
        int to;
    } rows[] = {
        {"22:00 the day before to 02:00", QDateTime(day.addDays(-1), QTime(22, 0)), QDateTime(day, QTime(2, 0)), 0,
         7200},
        {"inside the day", QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(9, 30)), 28800, 34200},
        {"over the end", QDateTime(day, QTime(23, 0)), QDateTime(day.addDays(1), QTime(1, 0)), 82800, 86400},
        {"a recording through the whole day", QDateTime(day.addDays(-1), QTime(20, 0)),
         QDateTime(day.addDays(1), QTime(4, 0)), 0, 86400},
        {"the day before only", QDateTime(day.addDays(-1), QTime(8, 0)), QDateTime(day.addDays(-1), QTime(9, 0)), -1,
         -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TimeSliderProbe slider;
        CDateTimePair pair(row.start, row.end);
        pair.SetData(KELO_GUI_NS::kTimeLevelSmartSearch, CDateTimePair::kLevelRole);
        QList<CDateTimePair> spans{pair};
        slider.AddTime(spans);
        // The lookup returns the base class; the type asked for is what justifies the cast.
        auto* records = static_cast<CTimeRectSeries*>(slider.GetView()->GetSeries(CChartSeries::SeriesTimeRect));
        const auto& levels = records->GetRecords();
        if (row.from < 0) {
            // A span wholly outside the shown days leaves no record at all, not one of zero
            // length, which the series would draw as one pixel.
            EXPECT_TRUE(levels.value(KELO_GUI_NS::kTimeLevelSmartSearch).isEmpty());
            continue;
        }
        ASSERT_EQ(levels.value(KELO_GUI_NS::kTimeLevelSmartSearch).size(), 1);
        const CTimeRectSeries::RecordData& record = levels.value(KELO_GUI_NS::kTimeLevelSmartSearch).first();
        // Seconds from midnight, cut to the day: 22:00 the day before is -7200 and becomes 0, and
        // 02:00 is 7200. The rows run from 29 up to but not including 36.
        EXPECT_EQ(record.from, QPoint(row.from, 29));
        EXPECT_EQ(record.to, QPoint(row.to, 36));
        EXPECT_EQ(record.brush.color(), QColor(131, 131, 131)) << "default colour";
    }
}

TEST_P(WidgetTest, TimeSliderDrawsASpanCoveringTheDayAcrossIt) {
    TimeSliderProbe slider;
    const QDate day = TimeSliderProbe::Day();
    // From -43200 to 172800, past the day on both sides, so neither end of the record lies in the
    // window. A test of the ends alone would miss it.
    CDateTimePair pair(QDateTime(day.addDays(-1), QTime(12, 0)), QDateTime(day.addDays(2), QTime(0, 0)));
    pair.SetData(QBrush(QColor(200, 0, 0)), CDateTimePair::kBrushRole);
    pair.SetData(1, CDateTimePair::kLevelRole);
    QList<CDateTimePair> spans{pair};
    slider.AddTime(spans);
    const QImage picture = slider.Picture();
    const QColor red(200, 0, 0);
    // The window is the day [0, 86400]: the plot's 864 columns.
    EXPECT_EQ(picture.pixelColor(24, 32), red);
    // Column 887 is the last of the plot's 864, so the band has to reach both edges, while column
    // 23 just left of the plot stays clear.
    EXPECT_EQ(picture.pixelColor(24 + 863, 32), red);
    EXPECT_EQ(picture.pixelColor(24 + 432, 29), red);
    EXPECT_EQ(picture.pixelColor(24 + 432, 35), red);
    EXPECT_NE(picture.pixelColor(24 + 432, 36), red);
    EXPECT_NE(picture.pixelColor(23, 32), red);
}

TEST_P(WidgetTest, TimeSliderMouseOverTextAndEnterLeave) {
    TimeSliderProbe slider;
    // Centred on midnight: the window begins at noon of the day before.
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(0)));
    ASSERT_EQ(slider.Min(), -43200);
    auto* text = static_cast<CMouseTextSeries*>(slider.GetView()->GetSeries(CChartSeries::SeriesMouseText));
    // 396 columns are 39600 seconds, and -43200 + 39600 = -3600. A negative time has to read as
    // 23:00:00 of the day before; 36 columns further on is midnight.
    slider.Mouse(QEvent::MouseMove, 24 + 396, 10);
    EXPECT_EQ(text->GetText().toStdString(), "23:00:00");
    slider.Mouse(QEvent::MouseMove, 24 + 432, 10);
    EXPECT_EQ(text->GetText().toStdString(), "00:00:00");
    slider.Mouse(QEvent::MouseMove, 5, 10);
    // Outside the plot the text becomes a single space, not an empty string.
    EXPECT_EQ(text->GetText().toStdString(), " ") << "outside the plot";

    QSignalSpy entered(&slider, &CTimeSlider::MouseEnter);
    QSignalSpy left(&slider, &CTimeSlider::MouseLeave);
    slider.ViewEvent(QEvent::Enter);
    EXPECT_EQ(entered.count(), 1);
    slider.ViewEvent(QEvent::Leave);
    // One millisecond short of the half second after which a leave counts. The enter that follows
    // cancels it, so the mouse never left: no leave is reported, and no second enter either.
    Step(499);
    slider.ViewEvent(QEvent::Enter);
    Step(2000);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 0);

    // A leave while the tag menu is open waits for the menu to close.
    slider.SetMenuOpen(true);
    slider.ViewEvent(QEvent::Leave);
    Step(1500);
    EXPECT_EQ(left.count(), 0);
    slider.SetMenuOpen(false);
    // The leave held back by the menu is reported within half a second of its closing, without
    // another leave event.
    Step(500);
    EXPECT_EQ(left.count(), 1);
    Step(2000);
    // One leave gives one signal; the wait must not go on repeating it.
    EXPECT_EQ(left.count(), 1);
}

TEST_P(WidgetTest, TimeSliderHoverRefreshesTheMouseText) {
    TimeSliderProbe slider;
    auto* text = static_cast<CMouseTextSeries*>(slider.GetView()->GetSeries(CChartSeries::SeriesMouseText));
    // The hover tick is started by the enter, so the five seconds below count from here. Nothing
    // before the first Step moves the clock.
    slider.ViewEvent(QEvent::Enter);
    slider.Mouse(QEvent::MouseMove, 24 + 432, 10);
    ASSERT_EQ(text->GetText().toStdString(), "12:00:00");
    // The line moves under a still mouse; the next hover tick reads anew.
    slider.OnPlayTime(static_cast<unsigned int>(slider.At(18)));
    // One millisecond before the tick the old text must still stand; the last millisecond brings
    // the new one.
    Step(4999);
    EXPECT_EQ(text->GetText().toStdString(), "12:00:00");
    Step(1);
    EXPECT_EQ(text->GetText().toStdString(), "18:00:00");
}

}  // namespace kelotest

#endif
