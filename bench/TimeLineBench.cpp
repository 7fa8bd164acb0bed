// Repainting the single-row time line beside the bare cost of its record
// rectangles: a three-day line with 20,000 spans of three record types,
// zoomed out to show all three days, repaints its whole picture (new pixmap,
// backdrop, groove, spans, ticks and labels) against filling the same
// rectangles with QPainter into a pixmap of the same size. The line should
// stay within twice the bare fill. The multi-row line is measured the same
// way with 16 rows of 2,000 spans each, every row in view.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <vector>

#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/TimeLine/CTimeSlider.h"

namespace {

constexpr int kBenchSpans = 20000;
constexpr int kBenchDays = 3;
constexpr int kBenchWidth = 1600;
constexpr int kBenchHeight = 60;
constexpr int kBenchRows = 16;
constexpr int kBenchRowSpans = 2000;
// The header and 16 rows of 24 pixels, at one vertical unit per pixel.
constexpr int kBenchRowsHeight = 28 + kBenchRows * 24;

void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "kelo_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

// `count` spans of three record types spread over `seconds` from `origin`.
QList<CDateTimePair> BenchSpans(const QDateTime& origin, qint64 seconds, int count) {
    const QBrush brushes[] = {QBrush(QColor(72, 160, 72)), QBrush(QColor(200, 60, 50)), QBrush(QColor(220, 170, 40))};
    QList<CDateTimePair> spans;
    const qint64 step = seconds / count;
    for (int i = 0; i < count; ++i) {
        CDateTimePair pair(origin.addSecs(i * step), origin.addSecs(i * step + step / 2));
        pair.SetData(i % 3, CDateTimePair::kLevelRole);
        pair.SetData(brushes[i % 3], CDateTimePair::kBrushRole);
        spans.append(pair);
    }
    return spans;
}

// The line, filled and laid out once.
CTimeSlider& BenchTimeLine() {
    static CTimeSlider* line = [] {
        EnsureGuiApplication();
        auto* slider = new CTimeSlider();
        const QDate first(2024, 6, 11);
        slider->SetTimeRange(first, first.addDays(kBenchDays - 1));
        const QDateTime origin(first, QTime(0, 0));
        QList<CDateTimePair> spans = BenchSpans(origin, qint64(kBenchDays) * 86400, kBenchSpans);
        slider->AddTime(spans);
        slider->resize(kBenchWidth, kBenchHeight);
        slider->SetMinMaxBySpan(double(kBenchDays) * 86400);
        slider->GetView()->resize(kBenchWidth, kBenchHeight);
        slider->GetView()->RepaintPixmap();
        return slider;
    }();
    return *line;
}

CMultiTimeSlider& BenchMultiTimeLine() {
    static CMultiTimeSlider* line = [] {
        EnsureGuiApplication();
        auto* slider = new CMultiTimeSlider();
        const QDate day(2024, 6, 12);
        slider->SetTimeRange(day, day);
        slider->SetTimeSliderCount(kBenchRows);
        QStringList names;
        for (int row = 0; row < kBenchRows; ++row) {
            names << QStringLiteral("Camera %1").arg(row + 1);
        }
        slider->SetChartNames(names);
        for (int row = 0; row < kBenchRows; ++row) {
            QList<CDateTimePair> spans =
                BenchSpans(QDateTime(day, QTime(0, 0)).addSecs(row * 7), 86400 - kBenchRows * 7, kBenchRowSpans);
            slider->AddTime(spans, row);
        }
        slider->resize(kBenchWidth, kBenchRowsHeight);
        CMultiChartView* view = slider->GetView();
        view->resize(kBenchWidth, kBenchRowsHeight);
        view->GetVertAxis().SetMinMax(0, kBenchRowsHeight);
        view->RepaintPixmap();
        return slider;
    }();
    return *line;
}

// The rectangles the view's last paint drew, as its record series placed
// them.
struct BenchRect {
    QRect rect;
    QBrush brush;
};

std::vector<BenchRect> DrawnRects(const CChartFrame& view) {
    std::vector<BenchRect> rects;
    QVector<CChartSeries*> series;
    view.GetSeries(CChartSeries::SeriesTimeRect, series);
    const CChartAxis& axis = view.GetHorzAxis();
    const CChartAxis& rows = view.GetVertAxis();
    for (const CChartSeries* one : series) {
        const auto* records = static_cast<const CTimeRectSeries*>(one);
        for (const auto& level : records->GetRecords()) {
            for (const CTimeRectSeries::RecordData& record : level) {
                const int left = axis.CalcPosValue(std::max<double>(record.from.x(), axis.Min()));
                const int right = axis.CalcPosValue(std::min<double>(record.to.x(), axis.Max()));
                const int top = records->IsRowAxis() ? rows.CalcPosValue(record.from.y()) : record.from.y();
                rects.push_back(
                    {QRect(left, top, std::max(right - left, 1), record.to.y() - record.from.y()), record.brush});
            }
        }
    }
    return rects;
}

void FillRects(benchmark::State& state, const std::vector<BenchRect>& rects, const QSize& size) {
    QPixmap pixmap(size);
    for (auto _ : state) {
        QPainter painter(&pixmap);
        for (const BenchRect& rect : rects) {
            painter.fillRect(rect.rect, rect.brush);
        }
        painter.end();
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rects.size()));
}

void BM_TimeLineRepaint(benchmark::State& state) {
    CChartView* view = BenchTimeLine().GetView();
    for (auto _ : state) {
        view->RepaintPixmap();
        benchmark::DoNotOptimize(view->GetPixmap().cacheKey());
    }
    state.SetItemsProcessed(state.iterations() * kBenchSpans);
}

void BM_FillSameRectangles(benchmark::State& state) {
    CChartView* view = BenchTimeLine().GetView();
    view->RepaintPixmap();
    FillRects(state, DrawnRects(*view), view->size());
}

void BM_MultiTimeLineRepaint(benchmark::State& state) {
    CMultiChartView* view = BenchMultiTimeLine().GetView();
    for (auto _ : state) {
        view->RepaintPixmap();
        benchmark::DoNotOptimize(view->GetPixmap().cacheKey());
    }
    state.SetItemsProcessed(state.iterations() * kBenchRows * kBenchRowSpans);
}

void BM_MultiFillSameRectangles(benchmark::State& state) {
    CMultiChartView* view = BenchMultiTimeLine().GetView();
    view->RepaintPixmap();
    FillRects(state, DrawnRects(*view), view->size());
}

}  // namespace

BENCHMARK(BM_TimeLineRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillSameRectangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiTimeLineRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiFillSameRectangles)->Unit(benchmark::kMillisecond);
