// Filling and checking the table view against the toolkit's own pair.
//
// Fill: 10,000 rows of 8 columns through AddBottomLevelItem and SetText,
// against the same rows and texts written into a QStandardItemModel shown by
// a QTreeView. The table should stay within twice the toolkit's cost. Both
// fills take about as many instructions, but one run's time follows the
// machine's load: each repeats five times and the table takes the median.
//
// Check: 4,000 rows checked one by one while the header shows its check box,
// against the same with no box. The header follows each change without
// reading every row again, so the box should cost at most twice as much.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

#include "Public/Table/CTableView.h"

namespace {

constexpr int kFillRows = 10000;
constexpr int kFillColumns = 8;
constexpr int kCheckRows = 4000;

void StartTableApplication() {
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char program[] = "kelo_bench_table";
        static char* argv[] = {program, nullptr};
        return QCoreApplication::instance() != nullptr ? nullptr : new QApplication(argc, argv);
    }();
    (void)application;
}

QStringList ColumnLabels() {
    QStringList labels;
    for (int column = 0; column < kFillColumns; ++column) {
        labels << QStringLiteral("Column %1").arg(column);
    }
    return labels;
}

QString CellText(int row, int column) { return QStringLiteral("row %1 cell %2").arg(row).arg(column); }

void BM_TableViewFill(benchmark::State& state) {
    StartTableApplication();
    for (auto _ : state) {
        CTableView view;
        view.resize(800, 600);
        view.show();
        view.SetHeaderLabels(ColumnLabels());
        for (int row = 0; row < kFillRows; ++row) {
            const int at = view.AddBottomLevelItem();
            for (int column = 0; column < kFillColumns; ++column) {
                view.SetText(at, column, CellText(row, column));
            }
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.GetRowCount());
    }
}
BENCHMARK(BM_TableViewFill)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ToolkitTreeViewFill(benchmark::State& state) {
    StartTableApplication();
    for (auto _ : state) {
        QTreeView view;
        QStandardItemModel model;
        view.setModel(&model);
        view.resize(800, 600);
        view.show();
        model.setHorizontalHeaderLabels(ColumnLabels());
        for (int row = 0; row < kFillRows; ++row) {
            const int at = model.rowCount();
            model.insertRow(at);
            for (int column = 0; column < kFillColumns; ++column) {
                model.setData(model.index(at, column), CellText(row, column));
            }
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ToolkitTreeViewFill)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Argument: 1 with the header's check box, 0 without.
void BM_TableViewCheckRows(benchmark::State& state) {
    StartTableApplication();
    const bool withBox = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<CTableView>();
        view->resize(800, 600);
        view->SetHeaderLabels({QStringLiteral("  Camera"), QStringLiteral("Address")});
        if (withBox) {
            view->SetHeaderCheckState(0, false);
        }
        for (int row = 0; row < kCheckRows; ++row) {
            view->AddBottomLevelItem();
            view->SetCheckState(row, 0, false);
        }
        view->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int row = 0; row < kCheckRows; ++row) {
            view->SetCheckState(row, 0, true);
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole));
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TableViewCheckRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
