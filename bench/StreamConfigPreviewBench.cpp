// The camera settings preview's overlay runs for every displayed frame, so
// what it adds over the work no overlay can avoid is measured against a
// baseline in the same run:
// - BM_SettingsPreviewGridPass: the motion mode with all 396 cells selected
//   and a drag under way, the grid's pass from its published copy into the
//   kept list; BM_GridPrimitivesInOneLoop builds the same 398 primitives
//   (checked equal once) from a prepared array of the cells' rectangles into
//   a kept list in one loop. Time over the baseline's at most 2.
// - BM_SettingsPreviewOsdRelayout: the text mode's relayout after a frame
//   with ten non-empty texts; BM_TenTextFramesMeasuredAndMoved measures the
//   same ten texts in the frames' font and moves ten frameless top-level
//   widgets of the same sizes. Time over the baseline's at most 3.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QWidget>

#include "BenchApplication.h"
#include "Public/Overlay/CTextFrame.h"
#include "StreamConfig/CMotionAreaHandler.h"
#include "StreamConfig/CStreamPreviewWnd.h"

namespace {

const char* const kTexts[CStreamPreviewWnd::kOsdCount] = {
    "Front door", "Gate 2",    "Parking level -1",   "Lift A", "Stairs", "Loading bay", "Corridor 3",
    "Roof",       "Camera 01", "2013-05-07 09:03:27"};

// The grid of a PAL preview with every cell selected and a drag from one
// corner cell to the middle.
void FullGridDragging(CMotionAreaHandler& grid) {
    QRect area;
    area.setCoords(0, 0, 351, 287);
    grid.SetGridInfo(area, 18, 22);
    grid.SetAllCellEnable(true);
    grid.DragBegin(QPoint(8, 8));
    grid.DragMove(QPoint(180, 140));
}

void BM_SettingsPreviewGridPass(benchmark::State& state) {
    CMotionAreaHandler grid(nullptr);
    FullGridDragging(grid);
    OverlayPrimitives kept;
    for (auto _ : state) {
        grid.DrawRectWithOpenGL(kept);
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["primitives"] = static_cast<double>(kept.size());
}
BENCHMARK(BM_SettingsPreviewGridPass);

void BM_GridPrimitivesInOneLoop(benchmark::State& state) {
    CMotionAreaHandler grid(nullptr);
    FullGridDragging(grid);
    OverlayPrimitives expected;
    grid.DrawRectWithOpenGL(expected);
    if (expected.size() != 398) {
        state.SkipWithError("the grid does not draw 396 cells and a drag");
        return;
    }
    std::vector<QRect> cells;
    for (size_t i = 0; i < 396; ++i) {
        cells.emplace_back(expected[i].from, expected[i].to);
    }
    const QPoint dragFrom = expected[396].from;
    const QPoint dragTo = expected[396].to;
    OverlayPrimitives kept;
    auto build = [&] {
        kept.clear();
        for (const QRect& cell : cells) {
            SOverlayPrimitive p;
            p.kind = SOverlayPrimitive::Outline;
            p.from = cell.topLeft();
            p.to = cell.bottomRight();
            p.red = 255;
            kept.push_back(p);
        }
        SOverlayPrimitive outline;
        outline.kind = SOverlayPrimitive::Outline;
        outline.from = dragFrom;
        outline.to = dragTo;
        outline.red = 255;
        kept.push_back(outline);
        SOverlayPrimitive fill;
        fill.kind = SOverlayPrimitive::Fill;
        fill.from = dragFrom;
        fill.to = dragTo;
        fill.green = 255;
        kept.push_back(fill);
    };
    build();
    if (kept != expected) {
        state.SkipWithError("the baseline does not build the grid's primitives");
        return;
    }
    for (auto _ : state) {
        build();
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["primitives"] = static_cast<double>(kept.size());
}
BENCHMARK(BM_GridPrimitivesInOneLoop);

// The window in the text mode with its ten texts shown, in a host.
struct OsdWindow {
    OsdWindow() {
        StartBenchApplication();
        host = std::make_unique<QWidget>();
        host->resize(400, 320);
        wnd = new CStreamPreviewWnd(host.get());
        for (int i = 0; i < CStreamPreviewWnd::kOsdCount; ++i) {
            std::strncpy(wnd->m_szOSDText[i], kTexts[i], CStreamPreviewWnd::kOsdTextBytes - 1);
            wnd->m_rcOSD[i].setCoords(10, 10 + 24 * i, 10, 10 + 24 * i);
            wnd->SetRectDisplay(i, true);
        }
        host->show();
        wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_OSD);
    }
    std::unique_ptr<QWidget> host;
    CStreamPreviewWnd* wnd = nullptr;
};

void BM_SettingsPreviewOsdRelayout(benchmark::State& state) {
    OsdWindow osd;
    for (auto _ : state) {
        osd.wnd->OnGetTimeOK();
    }
}
BENCHMARK(BM_SettingsPreviewOsdRelayout);

void BM_TenTextFramesMeasuredAndMoved(benchmark::State& state) {
    OsdWindow osd;
    std::vector<std::unique_ptr<QWidget>> frames;
    std::vector<QString> texts;
    std::vector<QPoint> places;
    for (int i = 0; i < CStreamPreviewWnd::kOsdCount; ++i) {
        frames.push_back(std::make_unique<QWidget>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint));
        frames.back()->setFixedSize(osd.wnd->OsdFrame(i)->size());
        frames.back()->show();
        texts.push_back(QString::fromLatin1(kTexts[i]));
        places.push_back(osd.wnd->mapToGlobal(osd.wnd->m_rcOSD[i].topLeft()));
    }
    for (auto _ : state) {
        const QFontMetrics metrics(CTextFrame::GetTextFont());
        for (int i = 0; i < CStreamPreviewWnd::kOsdCount; ++i) {
            const QRect bounds = metrics.boundingRect(texts[static_cast<size_t>(i)]);
            benchmark::DoNotOptimize(bounds);
            frames[static_cast<size_t>(i)]->move(places[static_cast<size_t>(i)]);
        }
    }
}
BENCHMARK(BM_TenTextFramesMeasuredAndMoved);

}  // namespace
