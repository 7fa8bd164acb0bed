// Frames shown per second by a live-view page playing a group of 64 (or 16)
// cameras of a site-builder installation in its play windows, all on the sub
// stream, against a baseline of the same pictures decoded with libjpeg-turbo
// and each drawn once with QPainter into an off-screen picture of a play
// window's size, on as many threads as the player decodes with (one per
// port). The cameras together offer 1.5 times the baseline rate, so the
// decoders and the windows are the limit: the ratio shown/baseline is what
// the live grid costs on top of decoding and drawing. A frame counts as
// shown once its decoder has finished it; a window paints the newest of its
// frames at each tick of the GUI thread (every 5 ms while frames come), so
// at offered rates above that the windows paint fewer frames than the
// decoders finish, as a screen shows no more than it refreshes. At 25
// frames a second every frame is painted. Resident memory per window is
// (playing page - idle page) / windows, the idle page measured after the
// baseline has run and its freed memory went back to the system.
//
// Run it under a display of its own, so that the windows are real:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" kelo_bench --benchmark_filter=BM_LiveGrid

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <sys/resource.h>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchApplication.h"
#include "BenchSite.h"
#include "CJpegCodec.h"
#include "ResourceModel/CModelManager.h"
#include "CViewStoregeManager.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "PlayerBenchLoop.h"
#include "MainView/PreviewPlayWnd.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "StreamClient.h"
#include "StreamFormat.h"
#include "XRNetSDK.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"

namespace {

constexpr int kGridCameras = 64;
constexpr int kGridSubWidth = 640;
constexpr int kGridSubHeight = 360;
constexpr int kGridLoopFrames = 4;
constexpr int kGridWindowSeconds = 3;

using Kelo7310::CHandle;
using Kelo7310::CSingleton;

// The installation, the core managers a page needs and a logged-in super
// user, made for one run and undone after it.
struct GridSite {
    QTemporaryDir folder;
    CHandle<Kelo7310::CGroup> group;
    std::string error;

    GridSite() {
        StartBenchApplication();
        error = StartLoggedInBenchSite(folder.path() + "/site", 1, kGridCameras);
        if (!error.empty()) {
            return;
        }
        CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
        Kelo7310::CUserMgr* users = CSingleton<Kelo7310::CUserMgr>::Instance();
        users->InitUserMgr();
        if (users->RegisterSuperAdmin("bench", "Bench12345") == nullptr || !users->Login("bench", "Bench12345")) {
            error = "no user could log in";
            return;
        }
        std::vector<CHandle<Kelo7310::CGroup>> groups;
        Kelo7310::CGroupMgr::Instance()->GetAllGroups(groups);
        if (groups.empty()) {
            error = "the site has no group";
            return;
        }
        group = groups.front();
        std::vector<CHandle<Kelo7310::CStream>> cameras;
        group->GetAllStreams(cameras);
        for (const auto& camera : cameras) {
            camera->SetStreamType(Kelo7310::tagStreamData::SubStream);
        }
        CModelManager* models = CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        models->AddModel(CModelManager::kMainviewGroupModel, new CMainviewGroupModel(nullptr));
    }
    ~GridSite() {
        group = CHandle<Kelo7310::CGroup>();
        EndBenchSite();
    }
};

// The page of one run, closed on every way out of it: its windows and
// their pages go while Qt still stands, as the program's own end deletes
// them, and the next run (or benchmark) makes them again.
struct GridPageScope {
    CMainViewContainer* container;
    CMainViewMulit* page;
    ~GridPageScope() {
        page->StopAllPreview();
        container->CloseMainView(2);
        page->hide();
        CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
};

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

std::vector<int64_t> ShownPerWindow(const QVector<CPreviewPlayWnd*>& windows, int count) {
    std::vector<int64_t> shown;
    for (int i = 0; i < count; ++i) {
        shown.push_back(static_cast<int64_t>(simctl::FramesShown(windows[i]->GetPreview()->getPort())));
    }
    return shown;
}

// How many of the windows showed no frame between the two counts.
int DarkWindows(const std::vector<int64_t>& before, const std::vector<int64_t>& after) {
    int dark = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        dark += after[i] == before[i] ? 1 : 0;
    }
    return dark;
}

// Lets the page's windows repaint while time passes, the GUI thread asleep
// between its events as under the program's own event loop: a loop that
// polls would spend a core the grid does not, and the processor figures
// would be the loop's.
void RunEvents(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// libjpeg-turbo decoding of the cameras' pictures and one QPainter draw of
// each into a picture of the window's size, on `threads` threads.
struct SBaseline {
    double rate = 0;  // frames per second
    double cpuMsPerFrame = 0;
    double switchesPerFrame = 0;
};

// Context switches of all the process's threads so far: each hand-over of
// a frame from one thread to another (camera, decoder, window) wakes one.
double ProcessSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_nvcsw + usage.ru_nivcsw);
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// With `pacedFps` 0 every thread decodes and draws as fast as it can; with
// a rate, each thread takes one frame every 1/pacedFps seconds, the threads
// spread over the period as cameras are, and sleeps in between: what a
// player of cameras at that rate cannot avoid (a wake per frame on a core
// that has done other work since) without anything of the grid.
SBaseline BaselineRate(int threads, const QSize& window, int pacedFps = 0) {
    kelomedia::SCameraDesc camera;
    camera.serial = "SITE-0";
    camera.channel = 1;
    camera.name = "Camera 01";
    camera.width = kGridSubWidth;
    camera.height = kGridSubHeight;
    const kelobench::SBenchStream& stream = kelobench::BenchStream(camera);
    std::atomic<bool> stop{false};
    std::atomic<int64_t> frames{0};
    // Each worker's coder and pictures come from this thread: a block a
    // worker takes stays with its thread's arena after the worker ends, and
    // the grid's threads, which take over those arenas, would find memory
    // there that the page never paid for.
    struct SBaselineWorker {
        kelomedia::CJpegCodec codec;
        std::vector<uint8_t> pixels;
        QImage target;
    };
    std::vector<std::unique_ptr<SBaselineWorker>> parts;
    for (int t = 0; t < threads; ++t) {
        parts.push_back(std::make_unique<SBaselineWorker>());
        parts.back()->pixels.resize(static_cast<size_t>(kGridSubWidth) * kGridSubHeight * 4u);
        parts.back()->target = QImage(window, QImage::Format_RGB32);
    }
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            kelomedia::CJpegCodec& codec = parts[static_cast<size_t>(t)]->codec;
            std::vector<uint8_t>& pixels = parts[static_cast<size_t>(t)]->pixels;
            QImage& target = parts[static_cast<size_t>(t)]->target;
            size_t i = static_cast<size_t>(t) % stream.packets.size();
            using Clock = std::chrono::steady_clock;
            const Clock::duration period =
                pacedFps > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / pacedFps
                             : Clock::duration::zero();
            Clock::time_point next = Clock::now() + period * t / std::max(1, threads);
            while (!stop) {
                if (pacedFps > 0) {
                    std::this_thread::sleep_until(next);
                    next += period;
                    // A thread that fell behind takes up the rate from now
                    // rather than running a burst to catch up.
                    if (next < Clock::now()) {
                        next = Clock::now() + period;
                    }
                }
                const std::vector<uint8_t>& packet = stream.packets[i];
                int w = 0;
                int h = 0;
                if (codec.DecodeToBgrx(packet.data() + kelomedia::kPacketHeaderSize,
                                       packet.size() - kelomedia::kPacketHeaderSize, &pixels, &w, &h)) {
                    const QImage frame(pixels.data(), w, h, w * 4, QImage::Format_RGB32);
                    QPainter painter(&target);
                    painter.drawImage(target.rect(), frame);
                    ++frames;
                }
                i = (i + 1) % stream.packets.size();
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int64_t before = frames;
    const double cpuBefore = ProcessCpuSeconds();
    const double switchesBefore = ProcessSwitches();
    std::this_thread::sleep_for(std::chrono::seconds(kGridWindowSeconds));
    const int64_t counted = frames - before;
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double switches = ProcessSwitches() - switchesBefore;
    stop = true;
    for (std::thread& worker : workers) {
        worker.join();
    }
    parts.clear();
    SBaseline result;
    result.rate = static_cast<double>(counted) / kGridWindowSeconds;
    result.cpuMsPerFrame = counted > 0 ? cpu * 1e3 / static_cast<double>(counted) : 0;
    result.switchesPerFrame = counted > 0 ? switches / static_cast<double>(counted) : 0;
    return result;
}

// Plays the grid of `windows` cameras, each offered `offeredFps` frames a
// second, or together 1.5 times the baseline rate when 0.
void RunLiveGrid(benchmark::State& state, int windows, int offeredFps) {
    GridSite site;
    if (!site.error.empty()) {
        state.SkipWithError(site.error.c_str());
        return;
    }
    CMainViewContainer* container = CSingleton<CMainViewContainer>::Instance();
    CMainViewMulit* page = container->OpenMainView(2);
    const GridPageScope pageScope{container, page};

    page->resize(1280, 960);
    page->show();
    RunEvents(500);
    const QVector<CPreviewPlayWnd*> all = page->GetAllPlayWnd();

    // The group's first `windows` cameras, as a group of their own.
    CHandle<Kelo7310::CGroup> group = site.group;
    if (windows < kGridCameras) {
        group = Kelo7310::CGroupMgr::Instance()->CreateGroup("Grid " + std::to_string(windows));
        std::vector<CHandle<Kelo7310::CStream>> cameras;
        site.group->GetAllStreams(cameras);
        if (static_cast<int>(cameras.size()) < windows) {
            state.SkipWithError("the site's group has fewer cameras than the grid has windows");
            return;
        }
        for (int i = 0; i < windows; ++i) {
            CHandle<Kelo7310::CStream> copy =
                group->CreateStream(cameras[static_cast<size_t>(i)]->GetChannelHandle(), static_cast<unsigned>(i));
            if (copy.Empty()) {
                state.SkipWithError("the grid's group did not take a camera of the site");
                return;
            }
            copy->SetStreamType(Kelo7310::tagStreamData::SubStream);
        }
        RunEvents(200);
    }
    page->SetLayoutType(CInterfaceSplitManager::GetSuitableLayoutType(windows, windows));
    RunEvents(300);
    const QSize cell = all.first()->GetPreviewFrame()->size();

    // The baseline first, and what it freed given back to the system: no
    // memory of the page's windows.
    const SBaseline base = BaselineRate(windows, cell);
    const double baseline = base.rate;
    // At a fixed rate the fair comparison is the same frames decoded and
    // drawn at that rate: the free-running loop keeps every core hot and
    // never sleeps, which no player of 25-frame cameras can do.
    const SBaseline paced = offeredFps > 0 ? BaselineRate(windows, cell, offeredFps) : SBaseline{};
    malloc_trim(0);
    const double idle = ResidentMiB();

    const int fps = offeredFps > 0 ? offeredFps
                                   : std::max(1, std::min(4000, static_cast<int>(std::ceil(1.5 * baseline / windows))));
    simctl::SetLiveReplay(kGridLoopFrames);
    if (!simctl::SetVideoFormat(1, kGridSubWidth, kGridSubHeight, fps)) {
        state.SkipWithError("the simulator refused the format");
        return;
    }
    double shownRate = 0;
    double perWindow = 0;
    int layout = 0;
    int dark = 0;
    double cpuPerSecond = 0;
    double switches = 0;
    for (auto _ : state) {
        if (!page->UiStartGroupPreview(group, true)) {
            state.SkipWithError("the group did not start");
            return;
        }
        layout = page->GetLayoutType();
        RunEvents(2000);
        const std::vector<int64_t> before = ShownPerWindow(all, windows);
        const double cpuBefore = ProcessCpuSeconds();
        const double switchesBefore = ProcessSwitches();
        RunEvents(kGridWindowSeconds * 1000);
        const std::vector<int64_t> after = ShownPerWindow(all, windows);
        cpuPerSecond = (ProcessCpuSeconds() - cpuBefore) / kGridWindowSeconds;
        switches = ProcessSwitches() - switchesBefore;
        int64_t shown = 0;
        for (int i = 0; i < windows; ++i) {
            shown += after[static_cast<size_t>(i)] - before[static_cast<size_t>(i)];
        }
        shownRate = static_cast<double>(shown) / kGridWindowSeconds;
        perWindow = (ResidentMiB() - idle) / windows;
        dark = DarkWindows(before, after);
        page->StopAllPreview();
        RunEvents(300);
    }
    if (baseline <= 0) {
        state.SkipWithError("the baseline decoded no frame");
        return;
    }
    if (dark > 0) {
        // The windows count the frames their decoders showed: one with none
        // got no stream, and a ratio from the others would be a figure of a
        // smaller grid.
        const std::string error = std::to_string(dark) + " of " + std::to_string(windows) +
                                  " windows showed no frame: their streams did not play; the page needs a real "
                                  "display of at least 1600x1200 (QT_QPA_PLATFORM=xcb xvfb-run -a -s \"-screen 0 "
                                  "1600x1200x24\") and the clock running";
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["baseline frames/s"] = baseline;
    state.counters["shown frames/s"] = shownRate;
    state.counters["ratio"] = shownRate / baseline;
    // The process's processor time (the page, the simulated cameras that
    // send and the player that decodes) per frame shown, beside what the
    // baseline spends on decoding and drawing one frame.
    const double cpuMsPerFrame = shownRate > 0 ? cpuPerSecond * 1e3 / shownRate : 0;
    state.counters["cpu ms/frame"] = cpuMsPerFrame;
    state.counters["baseline cpu ms/frame"] = base.cpuMsPerFrame;
    state.counters["cpu s/s"] = cpuPerSecond;
    state.counters["cpu_ratio"] = base.cpuMsPerFrame > 0 ? cpuMsPerFrame / base.cpuMsPerFrame : 0;
    state.counters["baseline switches/frame"] = base.switchesPerFrame;
    if (offeredFps > 0) {
        state.counters["paced baseline cpu ms/frame"] = paced.cpuMsPerFrame;
        state.counters["paced baseline switches/frame"] = paced.switchesPerFrame;
        state.counters["cpu_ratio_paced"] = paced.cpuMsPerFrame > 0 ? cpuMsPerFrame / paced.cpuMsPerFrame : 0;
    }
    state.counters["switches/frame"] = shownRate > 0 ? switches / (shownRate * kGridWindowSeconds) : 0;
    state.counters["MiB/window"] = perWindow;
    state.counters["offered fps/camera"] = fps;
    state.counters["division"] = layout;
}

void BM_LiveGrid(benchmark::State& state) { RunLiveGrid(state, static_cast<int>(state.range(0)), 0); }

// What an operator's wall of 64 sub streams at 25 frames a second (1,600
// frames offered a second) costs the processor, against the baseline's cost
// of decoding and drawing as many frames. Frames at a fixed rate each wake
// a thread that has slept since its last one, on whichever core is free:
// the more idle cores, the colder that core, and the free-running baseline,
// which never sleeps, pays none of it (cpu_ratio grows with the cores and
// falls under load). cpu_ratio_paced holds the grid to the same frames
// decoded and drawn by 64 threads at 25 frames a second each, which pay
// that wake as the grid does.
void BM_LiveGridAt25Fps(benchmark::State& state) { RunLiveGrid(state, static_cast<int>(state.range(0)), 25); }

BENCHMARK(BM_LiveGrid)->Arg(64)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveGridAt25Fps)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
