// The mode-1 overlay of a configuration window's preview runs once per
// decoded frame on the player's drawing thread: the pass over the 396
// motion cells (one of them selected) is timed in the same run as the raw
// decoding of one 704 x 576 frame of the simulated camera. `ratio` is pass
// time over decode time and should stay at most 0.05.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "CFrameSource.h"
#include "CJpegCodec.h"
#include "Public/Overlay/COverlayPrimitiveDrawer.h"
#include "StreamFormat.h"
#include "preview/CPreviewDrawPass.h"
#include "xrnetsdk/NetSdkCameraSettings.h"

namespace {

using YKConfig::CPreviewDrawPass;
using YKConfig::CPreviewShapeModel;

// Every cell of the PAL grid detects motion; the operator has one selected.
CPreviewShapeModel FullMotionGrid() {
    CPreviewShapeModel shapes;
    shapes.SetPreviewSize(0);
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    for (int row = 0; row < 18; ++row) {
        std::memset(picture->struMotion.byMotionScope[row], 1, 22);
    }
    shapes.SetDrawMotionAreaParam(true, *picture);
    // A press on a cell picks it up.
    shapes.Press(CPreviewShapeModel::kMotion, true, QPoint(100, 100));
    return shapes;
}

std::vector<uint8_t> CameraFrame704x576() {
    kelomedia::SCameraDesc camera;
    camera.serial = "BENCH-PREVIEW";
    camera.name = "Bench camera";
    camera.width = 704;
    camera.height = 576;
    kelomedia::CFrameSource source(camera);
    std::vector<uint8_t> packet;
    source.AppendVideoPacket(0, 1700000000000LL, 0, true, &packet);
    return packet;
}

void BM_PreviewMotionPassAgainstFrameDecode(benchmark::State& state) {
    const CPreviewShapeModel shapes = FullMotionGrid();
    const std::vector<uint8_t> packet = CameraFrame704x576();
    kelomedia::CJpegCodec codec;
    std::vector<uint8_t> yv12;
    YKConfig::OverlayPrimitives drawn;
    using Clock = std::chrono::steady_clock;
    Clock::duration passes{}, decodes{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        int w = 0, h = 0;
        codec.DecodeToYv12(packet.data() + kelomedia::kPacketHeaderSize, packet.size() - kelomedia::kPacketHeaderSize,
                           &yv12, &w, &h);
        benchmark::DoNotOptimize(yv12.data());
        const Clock::time_point decoded = Clock::now();
        CPreviewDrawPass::Build(shapes, CPreviewShapeModel::kMotion, drawn);
        YKConfig::COverlayPrimitiveDrawer::Draw(drawn, CPreviewShapeModel::kRefWidth, shapes.RefHeight());
        benchmark::DoNotOptimize(drawn.data());
        const Clock::time_point drawnAt = Clock::now();
        decodes += decoded - start;
        passes += drawnAt - decoded;
    }
    const double passUs = std::chrono::duration<double, std::micro>(passes).count() / state.iterations();
    const double decodeUs = std::chrono::duration<double, std::micro>(decodes).count() / state.iterations();
    state.counters["pass_us"] = passUs;
    state.counters["decode_us"] = decodeUs;
    state.counters["ratio"] = decodeUs > 0 ? passUs / decodeUs : 0;
    state.counters["primitives"] = static_cast<double>(drawn.size());
    state.counters["selected"] = shapes.Selected();
}
BENCHMARK(BM_PreviewMotionPassAgainstFrameDecode)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
