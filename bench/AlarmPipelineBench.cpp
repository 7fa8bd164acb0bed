// The whole alarm path when a site reports at once: 10,000 messages from
// 1, 16 or 256 armed devices arrive on 8 SDK threads, are queued by the
// callback, decoded on the factory's worker and handed to the centre,
// whose listeners include the alarm log writer. The rate is messages per
// second from the first callback until the last message has left the
// queue. The same messages decoded alone on one thread give the ceiling;
// the ratio counter compares the two (want at least 0.25 at 256 devices).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Alarm/Core/AlarmFactory.h"
#include "Alarm/Core/CAlarmAppLog.h"
#include "Alarm/Core/CAlarmCenter.h"
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "AlarmSite.h"
#include "DBFixture.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CSingleton;

constexpr int kRecorders = 252;
constexpr int kServers = 4;
constexpr int kMessages = 10000;
constexpr int kSdkThreads = 8;
constexpr int kDistinctPerSender = 33;

class CountingLog : public Kelo7310::CAlarmListener {
public:
    CountingLog() : CAlarmListener(kAny, kAny) {}
    void Receive(const Kelo7310::CAlarmInfo*) override { received.fetch_add(1, std::memory_order_relaxed); }
    void ReceiveFinishAlarm(const Kelo7310::CAlarmInfo*) override {}
    std::atomic<std::size_t> received{0};
};

// The site, armed and logged in, with a user logged in and the alarm log
// writer listening; made once for the run.
class PipelineWorld {
public:
    static PipelineWorld& Get() {
        static PipelineWorld world;
        return world;
    }

    kelotest::AlarmSite site;
    CountingLog counter;

private:
    PipelineWorld() : m_log(Kelo7310::CAlarmListener::kAny, Kelo7310::CAlarmListener::kAny) {
        simctl::Reset();
        simctl::LoadScenarioText(kelotest::AlarmSite::Scenario(kRecorders, kServers));
        ROV_OVO_Dazo();
        NET_DVR_SetConnectTime(50, 0);
        CSingleton<Kelo7310::CUserMgr>::Instance()->InitUserMgr();
        CSingleton<Kelo7310::CUserMgr>::Instance()->RegisterSuperAdmin("root", "rootpw");
        CSingleton<Kelo7310::CLocalLogMgr>::Instance()->InitLocalLogMgr();
        CSingleton<Kelo7310::CNVRMgr>::Instance()->InitNVRMgr();
        CSingleton<Kelo7310::CDeviceMgr>::Instance()->InitDeviceMgr();
        CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
        m_built = site.Build(kRecorders, kServers);
        Alarms()->InitAlarmMgr();
        Alarms()->RegisterListener(&m_log);
        Alarms()->RegisterListener(&counter);
    }

public:
    static Kelo7310::CAlarmMgr* Alarms() { return CSingleton<Kelo7310::CAlarmMgr>::Instance(); }
    static Kelo7310::CAlarmFactoryV30* Factory() {
        return dynamic_cast<Kelo7310::CAlarmFactoryV30*>(Alarms()->GetAlarmSource());
    }
    bool Built() const { return m_built; }

private:
    kelotest::TestDatabase m_database;
    Kelo7310::CAlarmAppLog m_log;
    bool m_built = false;
};

// Seconds from the first callback until the factory's queue is empty.
double PipelineSeconds(const std::vector<simctl::AlarmMessage>& messages) {
    PipelineWorld& world = PipelineWorld::Get();
    CSingleton<Kelo7310::CAlarmCenter>::Instance()->ClearAlarms();
    const auto start = std::chrono::steady_clock::now();
    simctl::SendAlarms(messages, kSdkThreads);
    while (world.Factory()->QueuedCount() != 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds for decoding the same messages alone on one thread.
double DecodeSeconds(const std::vector<simctl::AlarmMessage>& messages) {
    std::vector<NET_DVR_ALARMER> senders;
    for (const simctl::AlarmMessage& message : messages) {
        NET_DVR_ALARMER sender;
        std::memset(&sender, 0, sizeof(sender));
        const std::string serial = "SITE-" + message.device.substr(3);
        std::memcpy(sender.sSerialNumber, serial.data(), serial.size());
        senders.push_back(sender);
    }
    Kelo7310::AlarmRecords records;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        Kelo7310::DecodeAlarmMessage(records, messages[i].command, senders[i], messages[i].body.data());
    }
    records.clear();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AlarmPipeline(benchmark::State& state) {
    PipelineWorld& world = PipelineWorld::Get();
    if (!world.Built()) {
        state.SkipWithError("the site did not log in");
        return;
    }
    std::size_t distinct = 0;
    const std::vector<simctl::AlarmMessage> messages =
        world.site.Storm(static_cast<int>(state.range(0)), kMessages, kDistinctPerSender, &distinct);
    double bestPipeline = 0;
    double bestDecode = 0;
    for (auto _ : state) {
        world.counter.received = 0;
        const double seconds = PipelineSeconds(messages);
        state.SetIterationTime(seconds);
        bestPipeline = std::max(bestPipeline, kMessages / seconds);
        if (world.counter.received != distinct) {
            state.SkipWithError("alarms lost or repeated");
        }
        bestDecode = std::max(bestDecode, kMessages / DecodeSeconds(messages));
    }
    CSingleton<Kelo7310::CAlarmCenter>::Instance()->ClearAlarms();
    state.SetItemsProcessed(state.iterations() * kMessages);
    state.counters["distinct_alarms"] = static_cast<double>(distinct);
    state.counters["pipeline_per_second"] = bestPipeline;
    state.counters["decode_per_second"] = bestDecode;
    state.counters["ratio_to_decode"] = bestPipeline / bestDecode;
}
BENCHMARK(BM_AlarmPipeline)
    ->Arg(1)
    ->Arg(16)
    ->Arg(256)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
