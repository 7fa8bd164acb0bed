// The alarm centre's repeat test against the number of active alarms. A
// storm (a switch fails and every channel of hundreds of recorders loses
// video) leaves thousands of alarms active while the factory keeps
// delivering; each new record must still be looked up against all of them
// at about the cost of a quiet day. The ratio counter compares the rate with
// 10,000 active alarms against the rate with 10 in the same run (want at
// least 0.5).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Alarm/Core/AlarmRecords.h"
#include "Alarm/Core/CAlarmCenter.h"
#include "DBFixture.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CAlarmInfo;
using AlarmPtr = std::shared_ptr<CAlarmInfo>;

constexpr int kChannels = 16;
constexpr int kBatch = 1000;

// A database with one recorder whose channels are all cameras of a group,
// made once for the whole run.
class AlarmWorld {
public:
    static AlarmWorld& Get() {
        static AlarmWorld world;
        return world;
    }

    // A motion record of the recorder, one alarm per distinct text.
    AlarmPtr Record(int n, const std::string& prefix) const {
        return Kelo7310::ShareAlarm(Kelo7310::CMotionDetectionAlarmInfo::Construct(
            CAlarmInfo::Device, m_device, m_channels[n % kChannels], prefix + std::to_string(n)));
    }

    std::vector<AlarmPtr> Records(int count, const std::string& prefix) const {
        std::vector<AlarmPtr> records;
        records.reserve(count);
        for (int n = 0; n < count; ++n) {
            records.push_back(Record(n, prefix));
        }
        return records;
    }

private:
    AlarmWorld() {
        simctl::Reset();
        ROV_OVO_Dazo();
        NET_DVR_SetConnectTime(50, 0);
        Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->InitNVRMgr();
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->InitDeviceMgr();
        Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
        auto device = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->CreateDeviceByIP(
            "storm", "198.51.100.7", 8000, "admin", "Pass1234", "");
        device->SetOfflineChannels(kChannels, 0);
        m_device = device->GetLSH();
        std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels;
        device->GetAllChannels(channels);
        auto group = Kelo7310::CGroupMgr::Instance()->CreateGroup("storm");
        for (const auto& channel : channels) {
            group->CreateStream(channel, 999);
            m_channels.push_back(channel->GetLSH());
        }
    }

    kelotest::TestDatabase m_database;
    unsigned m_device = 0;
    std::vector<unsigned> m_channels;
};

Kelo7310::CAlarmCenter* Center() { return Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance(); }

// Seconds for handing the batch to the centre one message at a time, as the
// factory does, with `active` alarms standing before it.
double ProcessSeconds(const std::vector<AlarmPtr>& standing, const std::vector<AlarmPtr>& batch) {
    Center()->ClearAlarms();
    for (const AlarmPtr& record : standing) {
        Center()->ProcessAlarm({record});
    }
    const auto start = std::chrono::steady_clock::now();
    for (const AlarmPtr& record : batch) {
        Center()->ProcessAlarm({record});
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Center()->ClearAlarms();
    return seconds;
}

double BestNewAlarmRate(int active, int rounds) {
    const std::vector<AlarmPtr> standing = AlarmWorld::Get().Records(active, "standing ");
    double best = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<AlarmPtr> batch = AlarmWorld::Get().Records(kBatch, "new ");
        best = std::max(best, kBatch / ProcessSeconds(standing, batch));
    }
    return best;
}

void BM_NewChannelAlarms(benchmark::State& state) {
    const int active = static_cast<int>(state.range(0));
    const std::vector<AlarmPtr> standing = AlarmWorld::Get().Records(active, "standing ");
    const double quietRate = active == 10 ? 0 : BestNewAlarmRate(10, 5);
    double best = 0;
    for (auto _ : state) {
        const std::vector<AlarmPtr> batch = AlarmWorld::Get().Records(kBatch, "new ");
        const double seconds = ProcessSeconds(standing, batch);
        state.SetIterationTime(seconds);
        best = std::max(best, kBatch / seconds);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["best_per_second"] = best;
    if (quietRate > 0) {
        state.counters["ratio_to_10_active"] = best / quietRate;
    }
}
BENCHMARK(BM_NewChannelAlarms)->Arg(10)->Arg(10000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

// Repeats of standing alarms: each is found, moved to the back and dropped.
void BM_Repeats(benchmark::State& state) {
    const int active = static_cast<int>(state.range(0));
    const std::vector<AlarmPtr> standing = AlarmWorld::Get().Records(active, "standing ");
    for (auto _ : state) {
        std::vector<AlarmPtr> batch;
        for (int n = 0; n < kBatch; ++n) {
            batch.push_back(AlarmWorld::Get().Record((n * 7) % active, "standing "));
        }
        state.SetIterationTime(ProcessSeconds(standing, batch));
        if (Center()->GetActiveAlarmCount() != 0) {
            state.SkipWithError("alarms left standing");
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_Repeats)->Arg(10)->Arg(10000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
