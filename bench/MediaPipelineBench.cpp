// Frames decoded and delivered per second through the player stand-in, for
// 1, 4, 16 and 64 channels playing at once, beside the raw JPEG decoding
// rate of the same pictures on as many threads: the ratio of the two is
// what the player costs beyond decoding (parsing, buffering, pacing, the
// thread hand-over and the display callback).
//
// Each channel is fed the way the SDK's data callback feeds it: a thread
// that offers packets and retries when the source buffer is full. Live mode
// with a full buffer makes the player show frames as fast as it decodes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CJpegCodec.h"
#include "PlayerBenchLoop.h"
#include "StreamFormat.h"

namespace {

using kelobench::BenchStream;
using kelobench::SBenchStream;

void BM_RawJpegDecode(benchmark::State& state) {
    const SBenchStream& stream = BenchStream(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    kelomedia::CJpegCodec codec;
    std::vector<uint8_t> yv12;
    size_t i = static_cast<size_t>(state.thread_index()) % stream.packets.size();
    for (auto _ : state) {
        const std::vector<uint8_t>& packet = stream.packets[i];
        int w = 0, h = 0;
        codec.DecodeToYv12(packet.data() + kelomedia::kPacketHeaderSize, packet.size() - kelomedia::kPacketHeaderSize,
                           &yv12, &w, &h);
        benchmark::DoNotOptimize(yv12.data());
        i = (i + 1) % stream.packets.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PlayerDecodeAndDeliver(benchmark::State& state) {
    const int channels = static_cast<int>(state.range(0));
    const SBenchStream& stream = BenchStream(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    int64_t frames = 0;
    std::string error;
    const bool ran = kelobench::RunPlayerLoop(
        stream, channels,
        [&](const std::function<int64_t()>& shown) {
            for (auto _ : state) {
                const int64_t before = shown();
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                frames += shown() - before;
            }
        },
        &error);
    if (!ran) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.SetItemsProcessed(frames);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["per channel"] =
        benchmark::Counter(static_cast<double>(frames) / channels, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_RawJpegDecode)
    ->Args({640, 360})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Threads(1)
    ->Threads(4)
    ->Threads(16)
    ->Threads(64)
    ->UseRealTime()
    ->MinTime(1.0);

BENCHMARK(BM_PlayerDecodeAndDeliver)
    ->ArgsProduct({{1, 4, 16, 64}, {640}, {360}})
    ->ArgsProduct({{1, 4, 16, 64}, {1920}, {1080}})
    ->ArgNames({"channels", "width", "height"})
    ->UseRealTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);
