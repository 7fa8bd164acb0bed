// The steady state of a batch accessor: a page reading 500 loaded stream
// conditions with refresh 0 and writing them back unchanged, against the
// bare cost of the same work on flat arrays (find each condition by
// comparing its bytes, copy its record out, compare the record with the
// device's). The accessor should stay within ten times the flat arrays.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "BatchConfigClasses.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace {

constexpr unsigned kBenchItems = 500;

using BenchCond = tagNET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND;
using BenchRecord = tagNET_DVR_MULTI_STREAM_COMPRESSIONCFG;

// Streams of channel 1 told apart by their device id, as a page of many
// devices behind one recorder would.
std::vector<BenchCond> BenchConditions() {
    std::vector<BenchCond> conds(kBenchItems);
    for (unsigned i = 0; i < kBenchItems; ++i) {
        std::memset(&conds[i], 0, sizeof(BenchCond));
        conds[i].dwSize = sizeof(BenchCond);
        conds[i].struStreamInfo.dwChannel = 1;
        conds[i].dwStreamType = i % 5;
        conds[i].struStreamInfo.byID[0] = static_cast<BYTE>(i / 5);
    }
    return conds;
}

LONG BenchLogin() {
    simctl::Reset();
    simctl::LoadScenarioText(R"({ "devices": [ { "id": "rec", "address": "192.0.2.10", "password": "Bench1234",
        "deviceType": 2201, "analogChannels": 1 } ] })");
    ROV_OVO_Dazo();
    NET_DVR_DEVICEINFO_V30 info{};
    return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Bench1234", &info);
}

void BM_BatchAccessorSteadyState(benchmark::State& state) {
    const LONG login = BenchLogin();
    std::vector<BenchCond> conds = BenchConditions();
    std::vector<BenchRecord> records(kBenchItems);
    YKConfig::MultiStreamConfig accessor;
    accessor.SetUserID(login);
    if (login < 0 || accessor.GetConfig(records.data(), conds.data(), kBenchItems, 0) != 1) {
        state.SkipWithError("the streams could not be loaded");
        return;
    }
    const size_t callsBefore = simctl::CountCalls("NET_DVR_SetDeviceConfig");
    for (auto _ : state) {
        benchmark::DoNotOptimize(accessor.GetConfig(records.data(), conds.data(), kBenchItems, 0));
        benchmark::DoNotOptimize(accessor.UpdateToDevice(conds.data(), kBenchItems));
        benchmark::ClobberMemory();
    }
    if (simctl::CountCalls("NET_DVR_SetDeviceConfig") != callsBefore) {
        state.SkipWithError("an unchanged write reached the device");
    }
    state.SetItemsProcessed(state.iterations() * kBenchItems);
    simctl::Reset();
}
BENCHMARK(BM_BatchAccessorSteadyState)->Unit(benchmark::kMicrosecond);

// The same bytes on flat arrays: each condition found by comparing it with
// the one kept at its place, its record copied out, then compared with the
// device's record.
void BM_BatchFlatArrayBaseline(benchmark::State& state) {
    const std::vector<BenchCond> conds = BenchConditions();
    const std::vector<BenchCond> kept = BenchConditions();
    std::vector<BenchRecord> device(kBenchItems);
    std::vector<BenchRecord> working(kBenchItems);
    std::vector<BenchRecord> out(kBenchItems);
    std::memset(device.data(), 0, device.size() * sizeof(BenchRecord));
    std::memset(working.data(), 0, working.size() * sizeof(BenchRecord));
    for (auto _ : state) {
        int found = 0;
        for (unsigned i = 0; i < kBenchItems; ++i) {
            found += std::memcmp(&conds[i], &kept[i], sizeof(BenchCond)) == 0;
            std::memcpy(&out[i], &working[i], sizeof(BenchRecord));
        }
        int changed = 0;
        for (unsigned i = 0; i < kBenchItems; ++i) {
            found += std::memcmp(&conds[i], &kept[i], sizeof(BenchCond)) == 0;
            changed += std::memcmp(&working[i], &device[i], sizeof(BenchRecord)) != 0;
        }
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(changed);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBenchItems);
}
BENCHMARK(BM_BatchFlatArrayBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
