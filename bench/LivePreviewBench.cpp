// Frames shown per second by live-view objects, each over its own shared
// live stream from one simulated camera, against what the player stand-in
// alone delivers for the same pictures on as many ports (the loop of the
// media pipeline benchmark). The cameras together offer 1.5 times the
// player's rate, so the decoders are the limit: the ratio delivered/player
// is what the live path (fan-out, data mutex, hand-over to the decoder)
// loses on the way.
//
// The cameras replay a loop of pictures encoded once, so that sending costs
// the host little beside the decoding measured. On a host shared with other
// work the rates follow the neighbours; "taskset -c 6,7 kelo_bench
// --benchmark_filter=BM_LivePreviewDelivery" keeps the case on two cores,
// and the processor time per frame shown compares the paths either way.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PlayerBenchLoop.h"
#include "PreviewEx/Preview/CPreviewChannel.h"
#include "StreamClient.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"

namespace {

constexpr int kLiveBenchCameras = 64;
constexpr int kLiveBenchLoopFrames = 4;
// Both counts run this long: on a shared host short windows mostly measure
// what the neighbours did meanwhile.
constexpr int kLiveBenchWindowSeconds = 3;
constexpr const char* kLiveBenchSerial = "SN-LIVEBENCH";

// One device with a camera per channel, loaded and logged in for one run;
// the simulated world is back at its start once the run is over, so that
// neither this run nor the next benchmark of the process meets another's.
struct SLiveBenchWorld {
    LONG login = -1;
    std::string error;

    SLiveBenchWorld() {
        const std::string scenario = std::string(R"({ "devices": [ { "id": "wall", "address": "192.0.2.80",
            "password": "Bench1234", "serial": ")") +
                                     kLiveBenchSerial + R"(", "deviceType": 2201,
            "analogChannels": )" + std::to_string(kLiveBenchCameras) +
                                     R"( } ] })";
        NET_DVR_DEVICEINFO_V30 info{};
        if (!simctl::LoadScenarioText(scenario, &error) || !ROV_OVO_Dazo()) {
            if (error.empty()) {
                error = "the SDK did not start";
            }
            return;
        }
        login = NET_DVR_Login_V30("192.0.2.80", 8000, "admin", "Bench1234", &info);
        if (login < 0) {
            error = "login refused: " + std::to_string(NET_DVR_GetLastError());
        }
    }
    ~SLiveBenchWorld() {
        if (login >= 0) {
            NET_DVR_Logout_V30(login);
        }
        simctl::Reset();
    }
};

double CpuMsPerFrame(std::clock_t since, int64_t frames) {
    const double ms = 1000.0 * static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
    return frames > 0 ? ms / static_cast<double>(frames) : 0;
}

std::vector<int64_t> ShownOn(const std::vector<std::unique_ptr<Kelo7310::CPreviewChannel>>& previews) {
    std::vector<int64_t> shown;
    for (const auto& preview : previews) {
        shown.push_back(static_cast<int64_t>(simctl::FramesShown(preview->getPort())));
    }
    return shown;
}

void BM_LivePreviewDelivery(benchmark::State& state) {
    const int channels = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    const int height = static_cast<int>(state.range(2));
    const SLiveBenchWorld world;
    if (world.login < 0) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    const LONG login = world.login;
    std::string error;

    // The same pictures as the cameras send, on the player alone.
    kelomedia::SCameraDesc camera;
    camera.serial = kLiveBenchSerial;
    camera.channel = 1;
    camera.name = "Camera 01";
    camera.width = width;
    camera.height = height;
    double playerRate = 0;
    double playerCpu = 0;
    if (!kelobench::RunPlayerLoop(
            kelobench::BenchStream(camera), channels,
            [&](const std::function<int64_t()>& shown) {
                const int64_t before = shown();
                const std::clock_t cpuBefore = std::clock();
                std::this_thread::sleep_for(std::chrono::seconds(kLiveBenchWindowSeconds));
                const int64_t frames = shown() - before;
                playerRate = static_cast<double>(frames) / kLiveBenchWindowSeconds;
                playerCpu = CpuMsPerFrame(cpuBefore, frames);
            },
            &error)) {
        state.SkipWithError(error.c_str());
        return;
    }

    // The simulator sends up to 4,000 frames a second per camera: 16 cameras
    // at 1,000 offered less than the player alone decodes on a big host, and
    // the ratio then measured the offer, not the live path.
    const int fps = std::max(1, std::min(4000, static_cast<int>(std::ceil(1.5 * playerRate / channels))));
    simctl::SetLiveReplay(kLiveBenchLoopFrames);
    if (!simctl::SetVideoFormat(0, width, height, fps)) {
        state.SkipWithError("the simulator refused the format");
        return;
    }
    double deliveredRate = 0;
    double liveCpu = 0;
    int dark = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Kelo7310::CPreviewChannel>> previews;
        for (int i = 0; i < channels; ++i) {
            previews.push_back(std::make_unique<Kelo7310::CPreviewChannel>());
            if (!previews.back()->SetParams(login, static_cast<unsigned>(i + 1), false) ||
                !previews.back()->StartPreview(0)) {
                state.SkipWithError("a live view did not start");
                return;
            }
        }
        // Connections, the loops' first encoding and full decoder buffers.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const std::vector<int64_t> before = ShownOn(previews);
        const std::clock_t cpuBefore = std::clock();
        std::this_thread::sleep_for(std::chrono::seconds(kLiveBenchWindowSeconds));
        const std::vector<int64_t> after = ShownOn(previews);
        int64_t frames = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            frames += after[i] - before[i];
            dark += after[i] == before[i] ? 1 : 0;
        }
        deliveredRate = static_cast<double>(frames) / kLiveBenchWindowSeconds;
        liveCpu = CpuMsPerFrame(cpuBefore, frames);
        for (auto& preview : previews) {
            preview->StopPreview();
        }
    }
    if (playerRate <= 0) {
        state.SkipWithError("the player alone delivered no frame");
        return;
    }
    if (dark > 0) {
        // A rate of the others would be the figure of fewer channels.
        const std::string failure = std::to_string(dark) + " of " + std::to_string(channels) +
                                    " live views showed no frame while they were counted";
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["player frames/s"] = playerRate;
    state.counters["delivered frames/s"] = deliveredRate;
    state.counters["per channel"] = deliveredRate / channels;
    state.counters["offered fps/camera"] = fps;
    state.counters["ratio"] = deliveredRate / playerRate;
    // The process's processor time per frame shown, cameras included: on a
    // busy host the rates follow the neighbours, this does not.
    state.counters["player cpu ms/frame"] = playerCpu;
    state.counters["live cpu ms/frame"] = liveCpu;
}

}  // namespace

BENCHMARK(BM_LivePreviewDelivery)
    ->ArgsProduct({{16, 64}, {640}, {360}})
    ->ArgsProduct({{16, 64}, {1280}, {720}})
    ->ArgNames({"channels", "width", "height"})
    ->UseRealTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
