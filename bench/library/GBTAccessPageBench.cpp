// The first show of the video platform access page on a recorder with 32
// analog and 128 IP alarm inputs (a fresh hub each time, so every record
// comes from the device) against the same reads made straight through a
// fresh hub and the capability request: the access record, the alarm input
// and IP channel records, the camera id and the 160 alarm input ids one by
// one. The plain reads leave out what no show of the page can: its table
// of the 160 inputs, a row each with the input's name and its id. So the
// page is held to the same reads made into the same table, filled as the
// page fills it: it should stay within 2 times that.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstring>
#include <memory>
#include <string>

#include "request/CCapabilityApp.h"
#include "CDevConfigUnify.h"
#include "GBTAccessAbility.h"
#include "XRNetSDK.h"
#include "RecordSlot.h"
#include "network/CGBTAccessSettings.h"
#include "RecordSlot.h"
#include "network/CGBTAccessSettingsRules.h"
#include "simctl/SimControl.h"
#include "Public/Table/CTableView.h"
#include "BenchApplication.h"

namespace {

using YKConfig::CGBTAccessSettingsRules;

// A recorder whose 32 analog inputs and 128 IP inputs (all of its camera)
// each have an id, logged in once.
LONG GbtRecorderLogin() {
    static const LONG login = [] {
        simctl::Reset();
        std::string ipInputs;
        for (int k = 0; k < 128; ++k) {
            ipInputs += (k == 0 ? "" : ",") + std::string("{\"index\": ") + std::to_string(k) +
                        ", \"ipDevice\": 1, \"input\": " + std::to_string(k % 16 + 1) + "}";
        }
        const std::string scenario =
            R"({"devices": [{"id": "nvr", "address": "192.0.2.10", "password": "Pass1234", "deviceType": 2201,
            "ipChannels": 8, "alarmInputs": 32, "channels": [{"number": 33, "camera": "cam"}],
            "abilities": [{"type": 17, "request": "GBT28181AccessAbility", "fixture": "gbt.xml"}],
            "ipAlarmInputs": [)" +
            ipInputs + R"(]},
            {"id": "cam", "address": "192.0.2.21", "password": "Cam12345", "deviceType": 31, "analogChannels": 1}]})";
        std::string error;
        simctl::LoadScenarioText(scenario, &error);
        ROV_OVO_Dazo();
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
    }();
    return login;
}

void BM_GbtPageFirstShow(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = GbtRecorderLogin();
    for (auto _ : state) {
        YKConfig::CDevConfigUnify hub(1);
        hub.SetUserID(login);
        // The window makes the page once; what is measured is its show on a
        // hub that has read nothing yet.
        state.PauseTiming();
        auto page = std::make_unique<YKConfig::CGBTAccessSettings>(nullptr);
        page->SetDevConfigUnify(&hub);
        state.ResumeTiming();
        page->ShowGBTAccessInfo();
        if (page->AlarmIdsRead() != 160) {
            state.SkipWithError("the page did not read every id");
            break;
        }
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GbtPageFirstShow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The page's records but the alarm input ids, read straight through the hub
// and the capability request; the large ones are kept off the stack.
struct SGbtRecords {
    NET_DVR_GBT28181_ACCESS_CFG access{};
    NET_DVR_GBT28181_CHANINFO_CFG channelId{};
    YKConfig::GBTAccessAbility ability;
    std::unique_ptr<NET_DVR_ALARMINCFG_V30[]> analog =
        std::make_unique<NET_DVR_ALARMINCFG_V30[]>(CGBTAccessSettingsRules::kAlarmInEntries);
    std::unique_ptr<NET_DVR_IPALARMINCFG> ipInputs = std::make_unique<NET_DVR_IPALARMINCFG>();
    std::unique_ptr<NET_DVR_IPPARACFG_V40> ipChannels = std::make_unique<NET_DVR_IPPARACFG_V40>();
};

SGbtRecords ReadGbtRecords(YKConfig::CDevConfigUnify& hub, LONG login) {
    SGbtRecords records;
    hub.GetConfig(CGBTAccessSettingsRules::kAccessConfigId, &records.access, 0);
    NET_DVR_STREAM_INFO channel = CGBTAccessSettingsRules::ChannelCondition();
    hub.GetConfig(CGBTAccessSettingsRules::kChannelIdConfigId, &records.channelId, &channel, 1, 0);
    unsigned int error = 0;
    YKConfig::CCapabilityApp::GetGBTAccessAbility(records.ability, error, login, 1);
    hub.GetConfig(YKConfig::CRecordSlot<YKConfig::AlarmInConfig>::ConfigId(), records.analog.get(), 0);
    hub.GetConfig(YKConfig::CRecordSlot<YKConfig::IPAlarmInConfig>::ConfigId(), records.ipInputs.get(), 0);
    hub.GetConfig(CGBTAccessSettingsRules::kIpParamConfigId, records.ipChannels.get(), 0);
    return records;
}

void BM_GbtSameReadsThroughTheHub(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = GbtRecorderLogin();
    for (auto _ : state) {
        YKConfig::CDevConfigUnify hub(1);
        hub.SetUserID(login);
        const SGbtRecords records = ReadGbtRecords(hub, login);
        int read = 0;
        for (int index = 0; index < CGBTAccessSettingsRules::kAlarmInEntries; ++index) {
            NET_DVR_ALARMIN_INFO condition = CGBTAccessSettingsRules::AlarmInCondition(index);
            NET_DVR_GBT28181_ALARMINCFG id{};
            read += hub.GetConfig(CGBTAccessSettingsRules::kAlarmInIdConfigId, &id, &condition, 1, 0) != 0 ? 1 : 0;
        }
        if (read != 160) {
            state.SkipWithError("an id could not be read");
            break;
        }
        benchmark::DoNotOptimize(records.access.enable);
    }
}
BENCHMARK(BM_GbtSameReadsThroughTheHub)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GbtSameReadsIntoTheTable(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = GbtRecorderLogin();
    constexpr int kNameColumn = 0;
    constexpr int kIdColumn = 1;
    constexpr int kIndexRole = Qt::UserRole;
    for (auto _ : state) {
        // The page's table is made with the page, before its show.
        state.PauseTiming();
        auto table = std::make_unique<YKConfig::CTableView>();
        table->SetHeaderLabels({QStringLiteral("ID"), QStringLiteral("Alarm Input ID")});
        state.ResumeTiming();
        YKConfig::CDevConfigUnify hub(1);
        hub.SetUserID(login);
        const SGbtRecords records = ReadGbtRecords(hub, login);
        for (const YKConfig::SGbtAlarmRow& entry :
             CGBTAccessSettingsRules::AlarmRows(records.analog.get(), *records.ipInputs, records.ipChannels.get())) {
            const int row = table->AddBottomLevelItem();
            table->SetText(row, kNameColumn, entry.name);
            table->SetText(row, kIdColumn, QString());
            table->SetUserDefineData(row, kNameColumn, entry.index, kIndexRole);
            table->SetFlags(row, kIdColumn, Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        const int idBytes = CGBTAccessSettingsRules::Limits(records.ability).alarmInIdBytes;
        int read = 0;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            NET_DVR_ALARMIN_INFO condition = CGBTAccessSettingsRules::AlarmInCondition(
                table->GetUserDefineData(row, kNameColumn, kIndexRole).toInt());
            NET_DVR_GBT28181_ALARMINCFG id{};
            if (hub.GetConfig(CGBTAccessSettingsRules::kAlarmInIdConfigId, &id, &condition, 1, 0) == 0) {
                break;
            }
            table->SetText(row, kIdColumn, CGBTAccessSettingsRules::AlarmInId(id));
            table->SetMaxLength(row, kIdColumn, idBytes);
            ++read;
        }
        if (read != 160) {
            state.SkipWithError("an id could not be read");
            break;
        }
        benchmark::DoNotOptimize(records.access.enable);
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GbtSameReadsIntoTheTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
