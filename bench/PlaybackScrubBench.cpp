// How long a click on the playback page's time line takes to show the new
// moment: four cameras of a site-builder recorder play in the page's 2x2
// windows, and window 0 is sent 200 times to random moments of its
// continuous recordings (5 s or more before a file's end) by the time line's
// click, MouseClick(row, t). Each seek is timed from the click to the first
// frame the player shows there with the on-screen time t (the player
// stand-in's record of the last frame shown per port).
//
// Baseline, same run and same camera: the same moments sought with
// CPlaybackRemote::SetPlaybackTime(t) on a remote playback of its own,
// without the page, timed the same way, while the page's windows keep
// playing. The two take turns seeking each moment, so the load of a shared
// machine falls on both alike. Both pay the stream opening, the frames since the
// last key frame and the player's display pass; what is left is the page's
// own path. Also timed: one synchronous seek of windows 0 to 3 (the click
// until all four show t).
//
// Run it in a release build under a display of its own:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" kelo_bench --benchmark_filter=BM_PlaybackScrub

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ResourceModel/CEventModel.h"
#include "BenchApplication.h"
#include "BenchSite.h"
#include "ResourceModel/CModelManager.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/LockedType.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "StreamClient.h"
#include "XRNetSDK.h"
#include "playback/CPlayBackWidget.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "playback/CPlaybackWnd.h"
#include "simctl/SimPlayerControl.h"
#include "simctl/SimSearchControl.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CSingleton;

constexpr int kScrubCameras = 4;
constexpr int kScrubSeeks = 200;
constexpr int kScrubFiles = 12;  // continuous files of each camera
constexpr time_t kScrubFileSeconds = 600;
constexpr time_t kScrubEndMargin = 5;  // seeks stay this far before a file's end
constexpr int kScrubWaitMs = 20000;    // a seek that shows nothing by then failed

int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The site, the managers the page needs, a super user, and the page playing
// the recorder's four cameras from yesterday's continuous recordings.
struct ScrubSite {
    QTemporaryDir folder;
    std::vector<CHandle<Kelo7310::CStream>> cameras;
    time_t first = 0;  // the recordings' start
    CPlayBackWidget* page = nullptr;
    std::string error;

    ScrubSite() {
        StartBenchApplication();
        error = StartLoggedInBenchSite(folder.path() + "/site", 1, kScrubCameras);
        if (!error.empty()) {
            return;
        }
        CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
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
        groups.front()->GetAllStreams(cameras);
        if (cameras.size() < static_cast<size_t>(kScrubCameras)) {
            error = "the group has too few cameras";
            return;
        }
        cameras.resize(kScrubCameras);
        const QDate yesterday = QDate::currentDate().addDays(-1);
        first = static_cast<time_t>(QDateTime(yesterday, QTime(10, 0, 0)).toSecsSinceEpoch());
        const std::string device = simctl::DeviceIds().empty() ? std::string() : simctl::DeviceIds().front();
        for (const auto& camera : cameras) {
            const int channel = camera->GetChannelHandle()->GetChannelNo();
            std::vector<simctl::SearchRecord> files;
            for (int f = 0; f < kScrubFiles; ++f) {
                simctl::SearchRecord file;
                file.begin = first + f * kScrubFileSeconds;
                file.end = file.begin + kScrubFileSeconds;
                file.fileName = "ch0" + std::to_string(channel) + "_" + std::to_string(file.begin);
                file.size = static_cast<uint32_t>(kScrubFileSeconds) * 100000u;
                files.push_back(file);
            }
            if (!simctl::SetRecordings(device, channel, files)) {
                error = "the recordings were not set";
                return;
            }
        }
        CModelManager* models = CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        auto* tree = new CPlaybackGroupModel(nullptr);
        models->AddModel(CModelManager::kPlaybackGroupModel, tree);
        page = new CPlayBackWidget();
        page->resize(1024, 768);
        page->show();
        page->findChild<CCalendarWidget*>("m_pCalendarWidget")->SetSelectedDate(yesterday, yesterday);
        for (const auto& camera : cameras) {
            tree->setData(tree->GetStreamIndex(camera), Qt::Checked, Qt::CheckStateRole);
        }
        page->Private()->SetSelectWnd(0);
        // The real busy dialog runs: the search thread ends it.
        page->OnSearchPlayback();
        for (int w = 0; w < kScrubCameras; ++w) {
            if (page->Private()->GetPlaybackRemote(w) == nullptr) {
                error = "the search gave no window to a camera";
                return;
            }
        }
    }

    CMultiTimeSlider* TimeLine() const { return page->findChild<CMultiTimeSlider*>("m_pMultiTimeSlider"); }
    QCheckBox* Synchronous() const { return page->findChild<QCheckBox*>("m_pSynchronousChkBox"); }
    int PortOf(int window) const { return page->Private()->GetPlaybackRemote(window)->getPort(); }
};

ScrubSite& TheScrubSite() {
    static ScrubSite site;
    return site;
}

// Waits, letting the page's events through, until the port shows a frame
// of the on-screen time t that came after `since`: when it was shown, or 0.
int64_t WaitShown(int port, time_t t, int64_t since) {
    const int64_t limit = since + static_cast<int64_t>(kScrubWaitMs) * 1000000;
    for (;;) {
        const simctl::ShownFrame shown = simctl::LastFrameShown(port);
        if (shown.shownAtNs > since && static_cast<time_t>(shown.osdTime) >= t &&
            static_cast<time_t>(shown.osdTime) <= t + 1) {
            return shown.shownAtNs;
        }
        if (SteadyNs() > limit) {
            return 0;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
}

// Random moments of the continuous recordings, far enough before a file's
// end; the same ones every run.
std::vector<time_t> SeekTargets(time_t first) {
    std::mt19937 random(68);
    std::uniform_int_distribution<int> file(0, kScrubFiles - 1);
    std::uniform_int_distribution<int> offset(0, static_cast<int>(kScrubFileSeconds - kScrubEndMargin - 1));
    std::vector<time_t> targets;
    for (int i = 0; i < kScrubSeeks; ++i) {
        targets.push_back(first + file(random) * kScrubFileSeconds + offset(random));
    }
    return targets;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[at];
}

void BM_PlaybackScrub(benchmark::State& state) {
    ScrubSite& site = TheScrubSite();
    if (!site.error.empty()) {
        state.SkipWithError(site.error.c_str());
        return;
    }
    // The page goes while Qt still stands, as the program's own end closes
    // its pages; left to the exit, it would be torn down after the
    // toolkit's shared objects.
    struct CClosePage {
        ScrubSite& site;
        ~CClosePage() {
            if (site.page != nullptr) {
                CSingleton<CViewStoregeManager>::Instance()->Clear();
                site.page = nullptr;
            }
        }
    } closePage{site};
    const std::vector<time_t> targets = SeekTargets(site.first);
    for (auto _ : state) {
        // Windows 1 to 3 play throughout; window 0 waits for the baseline.
        for (int w = 1; w < kScrubCameras; ++w) {
            site.TimeLine()->toEmitMouseClick(w, static_cast<long>(site.first + 30));
            if (WaitShown(site.PortOf(w), site.first + 30, SteadyNs() - 1) == 0) {
                state.SkipWithError("a window did not start playing");
                return;
            }
        }

        // The baseline's playback of the same camera, in a window of its own.
        QWidget render;
        render.resize(640, 360);
        render.show();
        Kelo7310::CPlaybackRemote remote;
        remote.SetStream(site.cameras.front());
        std::vector<Kelo7310::CPlaybackFile*> files;
        if (!remote.FindRocordFiles(files, static_cast<long>(site.first),
                                    static_cast<long>(site.first + kScrubFiles * kScrubFileSeconds), 255,
                                    Kelo7310::LockedType::All, std::string()) ||
            !remote.StartPlayback(reinterpret_cast<void*>(render.winId()), static_cast<long>(site.first + 30)) ||
            WaitShown(remote.getPort(), site.first + 30, SteadyNs() - 1) == 0) {
            state.SkipWithError("the baseline playback did not start");
            return;
        }
        site.TimeLine()->toEmitMouseClick(0, static_cast<long>(site.first + 30));
        if (WaitShown(site.PortOf(0), site.first + 30, SteadyNs() - 1) == 0) {
            state.SkipWithError("window 0 did not start playing");
            return;
        }

        // Each moment is sought by both, in turns of who goes first, so a
        // shared machine's load falls on both alike.
        std::vector<double> baseline;
        std::vector<double> page;
        auto seekBaseline = [&](time_t t) {
            const int64_t start = SteadyNs();
            const bool sought = remote.SetPlaybackTime(static_cast<long>(t));
            const int64_t shown = sought ? WaitShown(remote.getPort(), t, start) : 0;
            if (shown != 0) {
                baseline.push_back(static_cast<double>(shown - start) / 1e6);
            }
            return shown != 0;
        };
        auto seekPage = [&](time_t t) {
            const int64_t start = SteadyNs();
            site.TimeLine()->toEmitMouseClick(0, static_cast<long>(t));
            const int64_t shown = WaitShown(site.PortOf(0), t, start);
            if (shown != 0) {
                page.push_back(static_cast<double>(shown - start) / 1e6);
            }
            return shown != 0;
        };
        for (size_t i = 0; i < targets.size(); ++i) {
            const time_t t = targets[i];
            const bool baselineFirst = i % 2 == 0;
            if (!(baselineFirst ? seekBaseline(t) : seekPage(t))) {
                state.SkipWithError(baselineFirst ? "a baseline seek showed nothing"
                                                  : "a seek of the page showed nothing");
                return;
            }
            if (!(baselineFirst ? seekPage(t) : seekBaseline(t))) {
                state.SkipWithError(baselineFirst ? "a seek of the page showed nothing"
                                                  : "a baseline seek showed nothing");
                return;
            }
        }
        remote.StopPlayback();

        // One synchronous seek of the four windows.
        site.Synchronous()->setChecked(true);
        const time_t together = targets.front();
        const int64_t start = SteadyNs();
        site.TimeLine()->toEmitMouseClick(0, static_cast<long>(together));
        int64_t last = 0;
        for (int w = 0; w < kScrubCameras; ++w) {
            last = std::max(last, WaitShown(site.PortOf(w), together, start));
        }
        site.Synchronous()->setChecked(false);

        const double baseMedian = Percentile(baseline, 0.5);
        const double baseP95 = Percentile(baseline, 0.95);
        const double pageMedian = Percentile(page, 0.5);
        const double pageP95 = Percentile(page, 0.95);
        state.counters["baseline_median_ms"] = baseMedian;
        state.counters["baseline_p95_ms"] = baseP95;
        state.counters["page_median_ms"] = pageMedian;
        state.counters["page_p95_ms"] = pageP95;
        state.counters["median_ratio"] = baseMedian > 0 ? pageMedian / baseMedian : 0;
        state.counters["p95_ratio"] = baseP95 > 0 ? pageP95 / baseP95 : 0;
        state.counters["sync_seek_ms"] = last > 0 ? static_cast<double>(last - start) / 1e6 : -1;
    }
}

BENCHMARK(BM_PlaybackScrub)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
