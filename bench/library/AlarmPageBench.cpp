// The alarm page of a recorder with 4 local and 1,024 IP alarm inputs,
// loaded once: 100 changes of the selected input (each takes the whole
// input table from the hub, writes the shown details back and shows the
// picked input) against 100 rounds of what such a change cannot avoid:
// allocating a zeroed table of the same size, copying it out of the hub and
// handing it back. The page should stay within 2 times the plain rounds.
// The process's peak resident memory is reported as peak_rss_mb.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <cstdlib>
#include <memory>
#include <string>

#include "CDevConfigUnify.h"
#include "DeviceArrayConfig.h"
#include "XRNetSDK.h"
#include "alarm/CAlarm.h"
#include "alarm/CAlarmRules.h"
#include "simctl/SimControl.h"
#include "BenchApplication.h"
#include "BenchMemory.h"

namespace {

constexpr int kAlarmBenchIpInputs = 1024;
constexpr int kAlarmBenchRounds = 100;

// The recorder, its hub and the page, loaded once for both benchmarks.
struct SAlarmBenchSite {
    LONG login = -1;
    std::unique_ptr<YKConfig::CDevConfigUnify> hub;
    std::unique_ptr<YKConfig::CAlarm> page;
    QComboBox* inputs = nullptr;
    int records = 0;
};

SAlarmBenchSite& AlarmBenchSite() {
    static SAlarmBenchSite site = [] {
        SAlarmBenchSite made;
        simctl::Reset();
        std::string ipInputs;
        for (int k = 0; k < kAlarmBenchIpInputs; ++k) {
            ipInputs += (k == 0 ? "" : ",") + std::string("{\"index\": ") + std::to_string(k) +
                        ", \"ipDevice\": 1, \"input\": " + std::to_string(k % 16 + 1) + "}";
        }
        const std::string scenario =
            R"({"devices": [{"id": "nvr", "address": "192.0.2.10", "password": "Pass1234", "deviceType": 2201,
            "ipChannels": 8, "alarmInputs": 4, "alarmOutputs": 2, "channels": [{"number": 33, "camera": "cam"}],
            "ipAlarmInputs": [)" +
            ipInputs + R"(]},
            {"id": "cam", "address": "192.0.2.21", "password": "Cam12345", "deviceType": 31, "analogChannels": 1}]})";
        std::string error;
        simctl::LoadScenarioText(scenario, &error);
        ROV_OVO_Dazo();
        NET_DVR_DEVICEINFO_V30 info{};
        made.login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
        made.hub = std::make_unique<YKConfig::CDevConfigUnify>(1);
        made.hub->SetUserID(made.login);
        made.page = std::make_unique<YKConfig::CAlarm>(nullptr);
        made.page->SetDevConfigUnify(made.hub.get());
        made.page->ShowWnd();
        made.inputs = made.page->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_AlarmIn"));
        auto* accessor = dynamic_cast<YKConfig::DeviceArrayConfig<NET_DVR_ALARMINCFG_V40>*>(
            made.hub->GetDvrConfigByID(YKConfig::CAlarmRules::kAlarmInId));
        made.records = accessor != nullptr ? accessor->EntryCount() : 0;
        return made;
    }();
    return site;
}

void BM_AlarmPageSelectionChanges(benchmark::State& state) {
    StartBenchApplication();
    SAlarmBenchSite& site = AlarmBenchSite();
    if (site.inputs == nullptr || site.inputs->count() != 4 + kAlarmBenchIpInputs) {
        state.SkipWithError("the page did not list every input");
        return;
    }
    int row = 0;
    for (auto _ : state) {
        for (int change = 0; change < kAlarmBenchRounds; ++change) {
            row = (row + 97) % site.inputs->count();
            site.inputs->setCurrentIndex(row);
        }
    }
    state.counters["peak_rss_mb"] = BenchPeakRssMb();
    state.counters["table_mb"] = static_cast<double>(site.records) * sizeof(NET_DVR_ALARMINCFG_V40) / (1024.0 * 1024.0);
}
BENCHMARK(BM_AlarmPageSelectionChanges)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_AlarmTableCopiedOutAndBack(benchmark::State& state) {
    StartBenchApplication();
    SAlarmBenchSite& site = AlarmBenchSite();
    if (site.records != 4 + kAlarmBenchIpInputs) {
        state.SkipWithError("the hub did not read every input");
        return;
    }
    for (auto _ : state) {
        for (int round = 0; round < kAlarmBenchRounds; ++round) {
            void* table = std::calloc(static_cast<size_t>(site.records), sizeof(NET_DVR_ALARMINCFG_V40));
            if (table == nullptr || site.hub->GetConfig(YKConfig::CAlarmRules::kAlarmInId, table, 0) == 0) {
                std::free(table);
                state.SkipWithError("the table could not be had");
                return;
            }
            site.hub->SetConfig(YKConfig::CAlarmRules::kAlarmInId, table);
            std::free(table);
        }
    }
    state.counters["peak_rss_mb"] = BenchPeakRssMb();
}
BENCHMARK(BM_AlarmTableCopiedOutAndBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
