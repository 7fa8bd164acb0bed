// The zone operation page of a panel with 512 zones and no zone lists, so
// it shows every zone in one table; the page was made and shown once, so
// the hub holds every zone's settings.
//
// BM_ZoneOperationPageShow: the page shown again (512 settings reads
// answered from the hub's copies, one status read, 512 rows). Its baseline
// BM_ZoneRowsSameReads makes the same 512 reads on the same hub, one status
// read through the same reader, and rebuilds 512 rows of the same five
// texts in a bare item model on a table view. The page should stay within
// 2 times it.
//
// BM_ZoneOperationUpdate: the states read again after a command. Its
// baseline BM_ZoneStatesSameRead makes one status read and replaces the
// three state items of 512 rows in that bare model. Within 2 times as well.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>

#include <cstring>
#include <memory>
#include <string>

#include "CDevConfigUnify.h"
#include "Public/DeviceFieldText.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "integrated/AlarmHostStatusRecords.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"
#include "operation/AlarmOperationRules.h"
#include "operation/CDefenceAreaOperation.h"
#include "operation/CZoneOperationViewModel.h"
#include "simctl/SimControl.h"
#include "BenchApplication.h"

namespace {

constexpr int kZoneBenchZones = 512;
constexpr int kZoneBenchConfigId = 12289;
constexpr const char* kZoneBenchAddress = "192.0.2.240";

// The demo panel with 512 zones of its own and no zone lists.
std::string ZoneBenchPanel() {
    const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    QString ability;
    if (file.open(QIODevice::ReadOnly)) {
        ability = QString::fromUtf8(file.readAll());
    }
    ability.replace(QStringLiteral("<GetZoneList><enabled>true<"), QStringLiteral("<GetZoneList><enabled>false<"));
    for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
        QJsonObject panel = device.toObject();
        if (panel.value(QStringLiteral("id")).toString() != QLatin1String("alarm-panel")) {
            continue;
        }
        panel[QStringLiteral("id")] = QStringLiteral("panel-512");
        panel[QStringLiteral("address")] = QString::fromLatin1(kZoneBenchAddress);
        panel[QStringLiteral("serial")] = QStringLiteral("KS-AP8-BENCH512");
        QJsonObject points = panel.value(QStringLiteral("panel")).toObject();
        points[QStringLiteral("zones")] = kZoneBenchZones;
        points[QStringLiteral("modules")] = QJsonArray();
        points[QStringLiteral("subsystems")] = QJsonArray{QJsonArray{1}};
        panel[QStringLiteral("panel")] = points;
        QJsonArray abilities;
        for (const QJsonValue entry : panel.value(QStringLiteral("abilities")).toArray()) {
            QJsonObject answer = entry.toObject();
            if (answer.value(QStringLiteral("type")).toInt() == 17 &&
                answer.value(QStringLiteral("request")).toString() == QLatin1String("AlarmHostAbility")) {
                answer.remove(QStringLiteral("fixture"));
                answer[QStringLiteral("text")] = ability;
            }
            abilities.append(answer);
        }
        panel[QStringLiteral("abilities")] = abilities;
        return QJsonDocument(panel).toJson().toStdString();
    }
    return std::string();
}

// The panel, its hub, the page shown once, and the bare model and table of
// the baselines.
struct SZoneBenchSite {
    LONG login = -1;
    std::unique_ptr<YKConfig::CDevConfigUnify> hub;
    std::unique_ptr<YKConfig::CDefenceAreaOperation> page;
    std::unique_ptr<YKConfig::CTableView> table;
    QStandardItemModel* bare = nullptr;
};

SZoneBenchSite& ZoneBenchSite() {
    static SZoneBenchSite site = [] {
        SZoneBenchSite made;
        simctl::Reset();
        std::string error;
        simctl::LoadScenarioText(simctl::DemoScenarioText(), &error);
        simctl::AddDevice(ZoneBenchPanel(), &error);
        ROV_OVO_Dazo();
        NET_DVR_DEVICEINFO_V30 info{};
        made.login = NET_DVR_Login_V30(kZoneBenchAddress, 8000, "admin", "Demo12345", &info);
        made.hub = std::make_unique<YKConfig::CDevConfigUnify>(1);
        made.hub->SetUserID(made.login);
        made.hub->InitAbility();
        made.hub->EndInitAbility();
        made.page = std::make_unique<YKConfig::CDefenceAreaOperation>(nullptr);
        made.page->SetDevConfigUnify(made.hub.get());
        made.page->ShowWnd();
        made.table = std::make_unique<YKConfig::CTableView>(nullptr);
        made.bare = new QStandardItemModel(0, 5, made.table.get());
        made.table->setModel(made.bare);
        return made;
    }();
    return site;
}

// One status read through the hub's reader, as the page makes it.
bool ReadZoneStates(SZoneBenchSite& site, YKConfig::tagStruZoneStatus& states) {
    std::memset(&states, 0, sizeof(states));
    YKConfig::tagStruGetStatusParam request{0, 0, &states, 0};
    return site.hub->GetAlarmDevIntegratedStatus()->GetStatus(YKConfig::STATUS_ZONE, request) != 0;
}

void SetStateItems(QStandardItemModel* model, int row, int zone, const YKConfig::tagStruZoneStatus& states) {
    const QStringList texts = YKConfig::AlarmOperationRules::ZoneStateTexts(
        reinterpret_cast<const unsigned char*>(&states), sizeof(states), zone, true);
    for (int i = 0; i < texts.size(); ++i) {
        model->setItem(row, 2 + i, new QStandardItem(texts.at(i)));
    }
}

bool PageReady(benchmark::State& state, SZoneBenchSite& site) {
    if (site.page == nullptr || site.page->Model()->rowCount() != kZoneBenchZones) {
        state.SkipWithError("the page did not list every zone");
        return false;
    }
    return true;
}

void BM_ZoneOperationPageShow(benchmark::State& state) {
    StartBenchApplication();
    SZoneBenchSite& site = ZoneBenchSite();
    if (!PageReady(state, site)) {
        return;
    }
    for (auto _ : state) {
        site.page->ShowWnd();
    }
    if (site.page->Model()->rowCount() != kZoneBenchZones) {
        state.SkipWithError("the page lost zones");
    }
}
BENCHMARK(BM_ZoneOperationPageShow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoneRowsSameReads(benchmark::State& state) {
    StartBenchApplication();
    SZoneBenchSite& site = ZoneBenchSite();
    if (!PageReady(state, site)) {
        return;
    }
    NET_DVR_ALARMIN_PARAM record;
    YKConfig::tagStruZoneStatus states;
    for (auto _ : state) {
        site.bare->removeRows(0, site.bare->rowCount());
        ReadZoneStates(site, states);
        for (int zone = 0; zone < kZoneBenchZones; ++zone) {
            std::memset(&record, 0, sizeof(record));
            if (site.hub->GetConfig(kZoneBenchConfigId, zone, &record, 0) == 0) {
                state.SkipWithError("a zone could not be read");
                return;
            }
            const int row = site.bare->rowCount();
            site.bare->insertRow(row);
            auto* number = new QStandardItem(QString::number(record.wZoneIndex + 1));
            number->setCheckable(true);
            number->setCheckState(Qt::Unchecked);
            site.bare->setItem(row, 0, number);
            site.bare->setItem(row, 1, new QStandardItem(YKConfig::DeviceFieldText(record.byName, false)));
            SetStateItems(site.bare, row, record.wZoneIndex, states);
        }
    }
}
BENCHMARK(BM_ZoneRowsSameReads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoneOperationUpdate(benchmark::State& state) {
    StartBenchApplication();
    SZoneBenchSite& site = ZoneBenchSite();
    if (!PageReady(state, site)) {
        return;
    }
    for (auto _ : state) {
        site.page->Model()->Update();
    }
}
BENCHMARK(BM_ZoneOperationUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoneStatesSameRead(benchmark::State& state) {
    StartBenchApplication();
    SZoneBenchSite& site = ZoneBenchSite();
    if (!PageReady(state, site)) {
        return;
    }
    site.bare->removeRows(0, site.bare->rowCount());
    site.bare->setRowCount(kZoneBenchZones);
    YKConfig::tagStruZoneStatus states;
    for (auto _ : state) {
        ReadZoneStates(site, states);
        for (int row = 0; row < kZoneBenchZones; ++row) {
            SetStateItems(site.bare, row, row, states);
        }
    }
}
BENCHMARK(BM_ZoneStatesSameRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
