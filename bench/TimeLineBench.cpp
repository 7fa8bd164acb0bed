// Repainting the single-row time line beside the bare cost of its record
// rectangles: a three-day line with 20,000 spans of three record types,
// zoomed out to show all three days, repaints its whole picture (new pixmap,
// backdrop, groove, spans, ticks and labels) against filling the same
// rectangles with QPainter into a pixmap of the same size. The line should
// stay within twice the bare fill.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <vector>

#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/TimeLine/CTimeSlider.h"

namespace {

constexpr int kBenchSpans = 20000;
constexpr int kBenchDays = 3;
constexpr int kBenchWidth = 1600;
constexpr int kBenchHeight = 60;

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

// The line, filled and laid out once.
CTimeSlider& BenchTimeLine() {
    static CTimeSlider* line = [] {
        EnsureGuiApplication();
        auto* slider = new CTimeSlider();
        const QDate first(2024, 6, 11);
        slider->SetTimeRange(first, first.addDays(kBenchDays - 1));
        const QDateTime origin(first, QTime(0, 0));
        const QBrush brushes[] = {QBrush(QColor(72, 160, 72)), QBrush(QColor(200, 60, 50)),
                                  QBrush(QColor(220, 170, 40))};
        QList<CDateTimePair> spans;
        const qint64 step = qint64(kBenchDays) * 86400 / kBenchSpans;
        for (int i = 0; i < kBenchSpans; ++i) {
            CDateTimePair pair(origin.addSecs(i * step), origin.addSecs(i * step + step / 2));
            pair.SetData(i % 3, CDateTimePair::kLevelRole);
            pair.SetData(brushes[i % 3], CDateTimePair::kBrushRole);
            spans.append(pair);
        }
        slider->AddTime(spans);
        slider->resize(kBenchWidth, kBenchHeight);
        slider->SetMinMaxBySpan(double(kBenchDays) * 86400);
        slider->GetView()->resize(kBenchWidth, kBenchHeight);
        slider->GetView()->RepaintPixmap();
        return slider;
    }();
    return *line;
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
    // The rectangles the line's last paint drew, as it placed them.
    struct Rect {
        QRect rect;
        QBrush brush;
    };
    std::vector<Rect> rects;
    const auto* records = static_cast<const CTimeRectSeries*>(view->GetSeries(CChartSeries::SeriesTimeRect));
    const CChartAxis& axis = view->GetHorzAxis();
    for (const auto& level : records->GetRecords()) {
        for (const CTimeRectSeries::RecordData& record : level) {
            const int left = axis.CalcPosValue(std::max<double>(record.from.x(), axis.Min()));
            const int right = axis.CalcPosValue(std::min<double>(record.to.x(), axis.Max()));
            rects.push_back({QRect(left, record.from.y(), std::max(right - left, 1), record.to.y() - record.from.y()),
                             record.brush});
        }
    }
    QPixmap pixmap(view->size());
    for (auto _ : state) {
        QPainter painter(&pixmap);
        for (const Rect& rect : rects) {
            painter.fillRect(rect.rect, rect.brush);
        }
        painter.end();
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rects.size()));
}

}  // namespace

BENCHMARK(BM_TimeLineRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillSameRectangles)->Unit(benchmark::kMillisecond);
