// What the device thumbnail tree adds to the picture panel it fills: loading
// a site of 256 recorders of 64 cameras (SetModel) and taking one recorder's
// row change, against the same groups and paths handed straight to a
// CPictureGroup (AddPicGroup, ModifyPicGroup) in the same run. The tree reads
// every row and queues every camera's thumbnail besides; it may cost at most
// 1.5 times the panel's own work: the counters "ratio_load" and
// "ratio_change" compare the two. Both widgets are shown at 800 x 600 as on
// the import page: a panel never shown has no size to page in and skips all
// its work. "panel_held_load_ms" is the panel given the groups under one
// paging hold, as the tree gives them: what is left of the tree's load above
// it is its reading of the model and queueing of the thumbnails.

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "BenchSite.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Picture/CPictureGroup.h"
#include "DeviceManage/CImportDevTree.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"
#include "ResourceModel/DeviceModel.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CSingleton;
using Clock = std::chrono::steady_clock;

constexpr int kImportRecorders = 256;
constexpr int kImportChannels = 64;

struct Group {
    QString name;
    QList<QString> paths;
};

// The groups the tree makes, read as the tree reads them.
std::vector<Group> Groups(const DeviceModel& model) {
    std::vector<Group> groups;
    for (int row = 0; row < model.rowCount(); ++row) {
        const CHandle<CDevice> device = model.GetDevice(row);
        Group group;
        group.name = QString::fromStdString(device->GetName());
        std::vector<CHandle<CChannel>> channels;
        device->GetEnableChannels(channels);
        for (const auto& channel : channels) {
            group.paths.append(QString::fromLocal8Bit(channel->GetChannelData().PicturePath));
        }
        groups.push_back(group);
    }
    return groups;
}

// The panel as the tree sets it up, laid out at the tree's size.
void ShowAsOnThePage(CPictureGroup& panel) {
    panel.Init(28, 96, 75, 25);
    panel.resize(800, 600);
    panel.show();
    QCoreApplication::processEvents();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ImportTreeAgainstPanel(benchmark::State& state) {
    StartBenchApplication();
    const std::string failed = StartLoggedInBenchSite(
        QStringLiteral(KELO_BENCH_SITES "/import-%1").arg(kImportRecorders), kImportRecorders, kImportChannels);
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        EndBenchSite();
        return;
    }
    // The model lists every registered device when made: adding them again
    // would double each row under a name the panel refuses.
    auto model = std::make_unique<DeviceModel>(nullptr);
    if (model->rowCount() != kImportRecorders) {
        state.SkipWithError("the device model does not list the site's recorders");
        model.reset();
        EndBenchSite();
        return;
    }
    // The thumbnails the tree asks for fail at once, so the loader does not
    // compete with the timed work.
    for (const std::string& id : simctl::DeviceIds()) {
        simctl::DropConnection(id);
    }
    const std::vector<Group> groups = Groups(*model);
    const int changed = kImportRecorders / 2;

    double panelLoad = 0;
    double panelChange = 0;
    double panelHeld = 0;
    double treeLoad = 0;
    double treeChange = 0;
    for (auto _ : state) {
        {
            CPictureGroup panel;
            ShowAsOnThePage(panel);
            const auto start = Clock::now();
            std::vector<unsigned int> numbers;
            for (const Group& group : groups) {
                numbers.push_back(panel.AddPicGroup(group.name, group.paths));
            }
            const auto loaded = Clock::now();
            panel.ModifyPicGroup(numbers[changed], groups[changed].name, groups[changed].paths);
            const auto modified = Clock::now();
            panelLoad += Seconds(loaded - start);
            panelChange += Seconds(modified - loaded);
        }
        {
            CPictureGroup panel;
            ShowAsOnThePage(panel);
            const auto start = Clock::now();
            panel.HoldPaging(true);
            for (const Group& group : groups) {
                panel.AddPicGroup(group.name, group.paths);
            }
            panel.HoldPaging(false);
            panelHeld += Seconds(Clock::now() - start);
        }
        {
            CImportDevTree tree;
            tree.resize(800, 600);
            tree.show();
            QCoreApplication::processEvents();
            const auto start = Clock::now();
            tree.SetModel(model.get());
            const auto loaded = Clock::now();
            emit model->dataChanged(model->index(changed, 0), model->index(changed, 3));
            const auto modified = Clock::now();
            treeLoad += Seconds(loaded - start);
            treeChange += Seconds(modified - loaded);
            state.PauseTiming();
            tree.StopAll();
            state.ResumeTiming();
        }
        QCoreApplication::processEvents();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["panel_load_ms"] = panelLoad * 1e3 / n;
    state.counters["panel_held_load_ms"] = panelHeld * 1e3 / n;
    state.counters["tree_load_ms"] = treeLoad * 1e3 / n;
    state.counters["panel_change_us"] = panelChange * 1e6 / n;
    state.counters["tree_change_us"] = treeChange * 1e6 / n;
    state.counters["ratio_load"] = treeLoad / panelLoad;
    state.counters["ratio_change"] = treeChange / panelChange;

    model.reset();
    EndBenchSite();
}

}  // namespace

BENCHMARK(BM_ImportTreeAgainstPanel)->Unit(benchmark::kMillisecond)->Iterations(3);
