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

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "CFrameSource.h"
#include "CJpegCodec.h"
#include "Movra.h"
#include "StreamFormat.h"

namespace {

struct SBenchStream {
    std::vector<uint8_t> header;
    std::vector<std::vector<uint8_t>> packets;
};

// Fifty different pictures of one camera (all key frames), made once.
const SBenchStream& BenchStream(int width, int height) {
    static std::map<int, SBenchStream> streams;
    SBenchStream& stream = streams[width * 10000 + height];
    if (stream.packets.empty()) {
        kelomedia::SCameraDesc camera;
        camera.serial = "BENCH";
        camera.name = "Bench camera";
        camera.width = width;
        camera.height = height;
        camera.ptz = true;
        kelomedia::CFrameSource source(camera);
        stream.header.assign(source.Header(), source.Header() + kelomedia::kStreamHeaderSize);
        for (int i = 0; i < 50; ++i) {
            std::vector<uint8_t> packet;
            source.AppendVideoPacket(static_cast<uint32_t>(i * 40), 1700000000000LL + i * 40, static_cast<uint64_t>(i),
                                     true, &packet);
            stream.packets.push_back(std::move(packet));
        }
    }
    return stream;
}

std::atomic<int64_t> g_benchShown{0};

void BenchDisplay(int, char*, int, int, int, int, int, int) { g_benchShown.fetch_add(1, std::memory_order_relaxed); }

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
    std::vector<int> ports(static_cast<size_t>(channels), -1);
    for (int& port : ports) {
        if (!Movra4_GetPort(&port) || !Movra4_SetStreamOpenMode(port, MOVRA4_STREAM_REALTIME) ||
            !Movra4_OpenStream(port, stream.header.data(), 40, 0x200000) ||
            !Movra4_SetDisplayCallBack(port, &BenchDisplay) || !Movra4_Play(port, 0)) {
            state.SkipWithError("the player refused a port");
            return;
        }
    }
    std::atomic<bool> feeding{true};
    std::vector<std::thread> feeders;
    for (int port : ports) {
        feeders.emplace_back([&stream, &feeding, port]() {
            size_t i = 0;
            while (feeding.load(std::memory_order_relaxed)) {
                const std::vector<uint8_t>& packet = stream.packets[i % stream.packets.size()];
                if (Movra4_InputData(port, packet.data(), static_cast<unsigned>(packet.size()))) {
                    ++i;
                } else {
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            }
        });
    }
    // Let every channel reach a full buffer first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int64_t frames = 0;
    for (auto _ : state) {
        const int64_t before = g_benchShown.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        frames += g_benchShown.load() - before;
    }
    feeding = false;
    for (std::thread& t : feeders) {
        t.join();
    }
    for (int port : ports) {
        Movra4_Stop(port);
        Movra4_CloseStream(port);
        Movra4_FreePort(port);
    }
    state.SetItemsProcessed(frames);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["per channel"] =
        benchmark::Counter(static_cast<double>(frames) / channels, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_RawJpegDecode)
    ->Args({640, 360})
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
