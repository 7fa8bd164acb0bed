// Sheet page: the single-row time line with a day of recordings of three
// record types, in normal size and maximised at the first and the finest
// zoom level, and with the time under the mouse.
#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>

#include "CSheetPages.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CTimeSlider.h"

using namespace KELO_GUI_NS;

namespace {

const QDate kTimeLineDay(2024, 6, 12);

// A day of recordings: continuous through the night and the afternoon,
// motion in short bursts, two alarms, and one recording from the evening
// before running past midnight.
QList<CDateTimePair> SheetRecordings() {
    const QBrush continuous(QColor(58, 142, 220));
    const QBrush motion(QColor(230, 180, 40));
    const QBrush alarm(QColor(215, 60, 50));
    struct {
        int fromDay, fromHour, fromMinute, toHour, toMinute, level;
        QBrush brush;
    } spans[] = {
        {-1, 21, 0, 3, 40, 0, continuous}, {0, 13, 0, 18, 30, 0, continuous}, {0, 7, 10, 7, 50, 1, motion},
        {0, 9, 0, 9, 20, 1, motion},       {0, 10, 5, 10, 45, 1, motion},     {0, 14, 30, 15, 10, 1, motion},
        {0, 20, 0, 21, 15, 1, motion},     {0, 11, 30, 12, 0, 2, alarm},      {0, 16, 0, 16, 25, 2, alarm},
    };
    QList<CDateTimePair> list;
    for (const auto& span : spans) {
        CDateTimePair pair(QDateTime(kTimeLineDay.addDays(span.fromDay), QTime(span.fromHour, span.fromMinute)),
                           QDateTime(kTimeLineDay, QTime(span.toHour, span.toMinute)));
        pair.SetData(span.level, CDateTimePair::kLevelRole);
        pair.SetData(span.brush, CDateTimePair::kBrushRole);
        list.append(pair);
    }
    return list;
}

CTimeSlider* SheetTimeLine(QWidget* page, bool maximised, int zoomOuts) {
    auto* line = new CTimeSlider(page);
    line->setFixedSize(900, 60);
    line->SetTimeRange(kTimeLineDay, kTimeLineDay);
    QList<CDateTimePair> recordings = SheetRecordings();
    line->AddTime(recordings);
    if (maximised) {
        line->ShowMaxsize();
        for (int i = 0; i < zoomOuts; ++i) {
            line->OnSlotZoomOut();
        }
    } else {
        line->ShowNormalSize();
    }
    line->OnPlayTime(QDateTime(kTimeLineDay, QTime(14, 40)));
    return line;
}

CTimeSlider* g_hoverLine = nullptr;

const CSheetPages::Registration kTimeLinePage({
    QStringLiteral("timeline"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("normal size"), {SheetTimeLine(page, false, 0)});
        CSheetPages::AddRow(grid, QStringLiteral("maximised, level 9"), {SheetTimeLine(page, true, 0)});
        CSheetPages::AddRow(grid, QStringLiteral("maximised, level 13"), {SheetTimeLine(page, true, 4)});
        g_hoverLine = SheetTimeLine(page, true, 0);
        CSheetPages::AddRow(grid, QStringLiteral("time under the mouse"), {g_hoverLine});
    },
    [](QWidget*) {
        // The plot starts 24 pixels in and shows 86400 s over 900 - 124
        // pixels, centred on 14:40: 16:00 lies 80 minutes right of the centre.
        const int plotWidth = 900 - 24 - 100;
        const double perPixel = 86400.0 / plotWidth;
        const int x = 24 + plotWidth / 2 + static_cast<int>(80 * 60 / perPixel) + 1;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g_hoverLine, &move);
    },
});

}  // namespace
