// The report upload page of an alarm panel with 16 centre groups and 512
// zones, shown once: 100 group switches (the shown group stored, the next
// read and shown, the four channel boxes rebuilt) against 100 rounds of
// what a switch cannot avoid: one read and one store of the 16 records
// through the hub, reading and setting the check state of every row of
// three tables filled as the form's are (512 zone rows under a header check
// box, ten non-zone rows, 16 Send Report rows) and refilling four combo
// boxes with the seven channel names. The switches should stay within 2
// times the plain rounds.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "network/CUploadModeCfg.h"
#include "network/UploadModeRules.h"
#include "simctl/SimControl.h"
#include "BenchApplication.h"

namespace {

using YKConfig::UploadModeRules;

constexpr int kReportBenchGroups = 16;
constexpr int kReportBenchZones = 512;
constexpr int kReportBenchRounds = 100;

// The panel, its hub (capability parsed) and the page, shown once for both
// benchmarks.
struct SReportBenchSite {
    LONG login = -1;
    std::unique_ptr<YKConfig::CDevConfigUnify> hub;
    std::unique_ptr<YKConfig::CUploadModeCfg> page;
    QComboBox* groups = nullptr;
};

std::string ReportBenchDocument() {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::string();
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("<centerGroupNo min=\"1\" max=\"2\"/>"),
                 QStringLiteral("<centerGroupNo min=\"1\" max=\"16\"/>"));
    return text.toStdString();
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

SReportBenchSite& ReportBenchSite() {
    static SReportBenchSite site = [] {
        SReportBenchSite made;
        simctl::Reset();
        const std::string scenario =
            R"({"devices": [{"id": "panel", "address": "192.0.2.40", "password": "Demo12345", "deviceType": 143,
            "alarmInputs": 8, "alarmOutputs": 4, "panel": {"zones": )" +
            std::to_string(kReportBenchZones) +
            R"(, "triggers": 4},
            "abilities": [{"type": 17, "request": "AlarmHostAbility", "text": )" +
            JsonString(ReportBenchDocument()) + R"(}]}]})";
        std::string error;
        simctl::LoadScenarioText(scenario, &error);
        ROV_OVO_Dazo();
        NET_DVR_DEVICEINFO_V30 info{};
        made.login = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Demo12345", &info);
        made.hub = std::make_unique<YKConfig::CDevConfigUnify>(1);
        made.hub->SetUserID(made.login);
        made.hub->InitAbility();
        made.hub->EndInitAbility();
        made.page = std::make_unique<YKConfig::CUploadModeCfg>(nullptr);
        made.page->SetPageContext(YKConfig::CPageContext(made.hub.get()));
        made.page->ShowWnd();
        made.groups = made.page->findChild<QComboBox*>(QStringLiteral("m_pCboCenterGroup"));
        return made;
    }();
    return site;
}

void BM_ReportModeGroupSwitches(benchmark::State& state) {
    StartBenchApplication();
    SReportBenchSite& site = ReportBenchSite();
    if (site.groups == nullptr || site.groups->count() != kReportBenchGroups) {
        state.SkipWithError("the page did not list every group");
        return;
    }
    int group = 0;
    for (auto _ : state) {
        for (int change = 0; change < kReportBenchRounds; ++change) {
            group = (group + 1) % kReportBenchGroups;
            site.groups->setCurrentIndex(group);
        }
    }
}
BENCHMARK(BM_ReportModeGroupSwitches)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three tables as the form fills them, and the four channel boxes.
struct SReportBenchForm {
    YKConfig::CTableView zones;
    YKConfig::CTableView nonZone;
    YKConfig::CTableView send;
    std::array<QComboBox, 4> boxes;

    SReportBenchForm() {
        zones.SetHeaderLabel(0, QStringLiteral("Select All"));
        zones.SetHeaderCheckState(0, false);
        Fill(zones, kReportBenchZones);
        Fill(nonZone, 10);
        Fill(send, kReportBenchGroups);
    }
    static void Fill(YKConfig::CTableView& table, int rows) {
        for (int k = 0; k < rows; ++k) {
            const int row = table.AddBottomLevelItem();
            table.SetText(row, 0, QString::number(k + 1));
            table.SetCheckState(row, 0, false);
        }
    }
};

void BM_ReportModeSameRowWork(benchmark::State& state) {
    StartBenchApplication();
    SReportBenchSite& site = ReportBenchSite();
    if (site.groups == nullptr || site.groups->count() != kReportBenchGroups) {
        state.SkipWithError("the page did not list every group");
        return;
    }
    std::array<int, kReportBenchGroups> conditions{};
    for (int k = 0; k < kReportBenchGroups; ++k) {
        conditions[static_cast<size_t>(k)] = k + 1;
    }
    SReportBenchForm form;
    std::vector<YKConfig::CTableView*> tables = {&form.zones, &form.nonZone, &form.send};
    for (auto _ : state) {
        for (int round = 0; round < kReportBenchRounds; ++round) {
            std::array<YKConfig::ReportCentreRecord, kReportBenchGroups> records{};
            if (site.hub->GetConfig(8200, records.data(), conditions.data(), kReportBenchGroups, 0) == 0) {
                state.SkipWithError("the groups could not be read");
                return;
            }
            site.hub->SetConfig(8200, records.data(), conditions.data(), kReportBenchGroups);
            for (YKConfig::CTableView* table : tables) {
                for (int row = 0; row < table->GetRowCount(); ++row) {
                    const bool checked = table->GetCheckState(row, 0) == Qt::Checked;
                    table->SetCheckState(row, 0, !checked);
                }
            }
            for (QComboBox& box : form.boxes) {
                box.clear();
                for (int value = 0; value < UploadModeRules::kChannelValues; ++value) {
                    box.addItem(UploadModeRules::ChannelName(value), value);
                }
            }
        }
    }
}
BENCHMARK(BM_ReportModeSameRowWork)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
