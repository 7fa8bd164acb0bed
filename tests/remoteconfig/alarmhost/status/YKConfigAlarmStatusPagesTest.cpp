#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "Public/Table/CTableView.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimAlarmPanelControl.h"
#include "status/CDefenceAreaStatus.h"
#include "status/CExternalDevieStatus.h"
#include "status/CSirenStatus.h"
#include "status/CStorageBatteryStatus.h"
#include "status/CTriggerStatus.h"

// The status pages in the panel's status window and in its configuration
// window's status group, on the simulated demo panel.
namespace alarmstatuspages {
namespace {

using ykremwindow::AlarmHostWindowFixture;

constexpr int kZonePage = 0;
constexpr int kTriggerPage = 1;
constexpr int kSirenPage = 2;
constexpr int kBatteryPage = 3;
constexpr int kExternalPage = 4;

class AlarmStatusPagesTest : public AlarmHostWindowFixture {
protected:
    // The page of the status window's item, shown.
    QWidget* OpenStatusPage(int item, int kind = kStatusWindow, int group = 0) {
        if (OpenPanel(kind) == nullptr) {
            return nullptr;
        }
        if (!Click(item, group)) {
            std::string entries;
            for (const auto& entry : TreeEntries()) {
                entries += " " + std::to_string(entry.first) + "/" + std::to_string(entry.second);
            }
            ADD_FAILURE() << "no status page " << group << "/" << item << " among" << entries;
            return nullptr;
        }
        return CurrentPage();
    }
    static YKConfig::CTableView* TableOf(QWidget* page) {
        return page->findChild<YKConfig::CTableView*>(QStringLiteral("m_ptreeView_Status"));
    }
    static void Refresh(QWidget* page) { page->findChild<QPushButton*>(QStringLiteral("btnRefresh"))->click(); }
    static std::vector<std::vector<std::string>> Cells(QWidget* page) {
        std::vector<std::vector<std::string>> rows;
        YKConfig::CTableView* table = TableOf(page);
        const int columns = table->model()->columnCount();
        for (int row = 0; row < table->GetRowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < columns; ++column) {
                cells.push_back(table->GetText(row, column).toStdString());
            }
            rows.push_back(cells);
        }
        return rows;
    }
    static QStringList Headings(QWidget* page) {
        QStringList headings;
        const QAbstractItemModel* model = TableOf(page)->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            headings << model->headerData(column, Qt::Horizontal).toString();
        }
        return headings;
    }
    static QComboBox* PortBox(QWidget* page) {
        return page->findChild<QComboBox*>(QStringLiteral("m_pComboBoxChannelOne"));
    }
    static QComboBox* SlotBox(QWidget* page) {
        return page->findChild<QComboBox*>(QStringLiteral("m_pComboBoxChannelTwo"));
    }
    // The conditions of the external device reads, as the call log shows
    // them.
    static std::vector<std::string> DeviceReads() {
        std::vector<std::string> reads;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_GetDeviceStatus") {
                const size_t at = call.detail.find("in=");
                reads.push_back(at == std::string::npos ? call.detail : call.detail.substr(at + 3, 8));
            }
        }
        return reads;
    }
    static size_t MainStatusReads() {
        size_t reads = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_GetDVRConfig" && call.detail.find("command=2072 ") != std::string::npos) {
                ++reads;
            }
        }
        return reads;
    }
    int Operate(int id, const std::vector<unsigned char>& targets) {
        return Panel()->GetDevConfigUnify()->GetAlarmDevIntegratedOperator()->Execute(
            static_cast<YKConfig::EnumOperatorCommandID>(id), targets, nullptr, 0);
    }
    int Operate(int id, int target) {
        return Panel()->GetDevConfigUnify()->GetAlarmDevIntegratedOperator()->Execute(
            static_cast<YKConfig::EnumOperatorCommandID>(id), target, nullptr, 0);
    }
};

TEST_F(AlarmStatusPagesTest, ZonesShowWhatThePanelDidAfterRefreshAndNeverByThemselves) {
    QWidget* page = OpenStatusPage(kZonePage);
    ASSERT_NE(nullptr, dynamic_cast<YKConfig::CDefenceAreaStatus*>(page));
    EXPECT_EQ((QStringList{"Defence Area", "Status of Alarm", "Status of Guard", "Status of Bypass", "Status of Fault",
                           "Status of Alarm Memory"}),
              Headings(page));
    ASSERT_FALSE(Cells(page).empty());
    EXPECT_EQ("DisArming", Cells(page)[0][2]);

    ASSERT_EQ(1, Operate(YKConfig::OPERATOR_ZONE_ON_GUARD, std::vector<unsigned char>{1, 1}));
    ASSERT_EQ(0u, simctl::ViolateZone(kDemoPanelId, 0));
    kelotest::AdvanceClock(60 * 1000);
    EXPECT_EQ("DisArming", Cells(page)[0][2]) << "the table waits for Refresh";

    simctl::ClearCallLog();
    Refresh(page);
    EXPECT_EQ(1u, MainStatusReads());
    const std::vector<std::vector<std::string>> rows = Cells(page);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ("Defence Area1", rows[0][0]);
    EXPECT_EQ("Alarm", rows[0][1]);
    EXPECT_EQ("Arming", rows[0][2]);
    EXPECT_EQ("Arming", rows[1][2]);
    EXPECT_EQ("Normal", rows[1][1]);
    EXPECT_EQ("DisArming", rows[2][2]);

    simctl::ClearCallLog();
    kelotest::AdvanceClock(10 * 60 * 1000);
    EXPECT_EQ(0u, MainStatusReads()) << "no timer reads the panel";
    TakeEvents();
}

// An empty table would pass for a panel with nothing to show: a refused
// read is told once, naming the status, and "Refresh" reads again.
TEST_F(AlarmStatusPagesTest, ARefusedReadAfterAGoodOneEmptiesTheTableAndIsTold) {
    const struct {
        int item;
        const char* function;
        int64_t command;
        const char* told;
    } cases[] = {
        {kZonePage, "NET_DVR_GetDVRConfig", 2072, "Defence area status"},
        {kTriggerPage, "NET_DVR_GetDVRConfig", 2072, "Trigger status"},
        {kSirenPage, "NET_DVR_GetDVRConfig", 1191, "Siren status"},
        {kBatteryPage, "NET_DVR_GetBatteryVoltage", simctl::kAnyCall, "Storage status"},
        {kExternalPage, "NET_DVR_GetDeviceStatus", simctl::kAnyCall, "External device status"},
    };
    ASSERT_NE(nullptr, OpenPanel(kStatusWindow));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ASSERT_TRUE(Click(c.item, 0));
        QWidget* page = CurrentPage();
        ASSERT_NE(nullptr, page);
        ASSERT_FALSE(Cells(page).empty());
        const size_t headings = Headings(page).size();
        TakeEvents();
        simctl::FailNextCall(c.function, 23, 1, c.command);
        Refresh(page);
        EXPECT_TRUE(Cells(page).empty());
        EXPECT_EQ(headings, Headings(page).size());
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        EXPECT_NE(std::string::npos, events[0].find(c.told)) << events[0];
        Refresh(page);
        EXPECT_FALSE(Cells(page).empty());
        EXPECT_TRUE(TakeEvents().empty());
    }
}

TEST_F(AlarmStatusPagesTest, TriggersAndSirensFollowTheirOutputs) {
    QWidget* triggers = OpenStatusPage(kTriggerPage);
    ASSERT_NE(nullptr, dynamic_cast<YKConfig::CTriggerStatus*>(triggers));
    EXPECT_EQ((QStringList{"Trigger", "Status"}), Headings(triggers));
    ASSERT_GE(Cells(triggers).size(), 3u);
    ASSERT_EQ(1, Operate(YKConfig::OPERATOR_TRIGGER_OUTPUT_OPEN, 2));
    Refresh(triggers);
    std::vector<std::vector<std::string>> rows = Cells(triggers);
    EXPECT_EQ((std::vector<std::string>{"Trigger3", "Output"}), rows[2]);
    EXPECT_EQ((std::vector<std::string>{"Trigger2", "Close"}), rows[1]);

    ASSERT_TRUE(Click(kSirenPage, 0));
    QWidget* sirens = CurrentPage();
    ASSERT_NE(nullptr, dynamic_cast<YKConfig::CSirenStatus*>(sirens));
    ASSERT_EQ(1, Operate(YKConfig::OPERATOR_SIREN_OPEN, 1));
    Refresh(sirens);
    rows = Cells(sirens);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_LE(rows.size(), 8u);
    EXPECT_EQ((std::vector<std::string>{"Siren1", "Output"}), rows[0]);
    ASSERT_EQ(1, Operate(YKConfig::OPERATOR_SIREN_CLOSE, 1));
    Refresh(sirens);
    EXPECT_EQ("Close", Cells(sirens)[0][1]);
    TakeEvents();
}

TEST_F(AlarmStatusPagesTest, TheBatteryShowsTheVoltageSet) {
    QWidget* page = OpenStatusPage(kBatteryPage);
    ASSERT_NE(nullptr, dynamic_cast<YKConfig::CStorageBatteryStatus*>(page));
    EXPECT_EQ((QStringList{"Vlotage(V)"}), Headings(page));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"13.200"}}), Cells(page));
    ASSERT_EQ(0u, simctl::SetBatteryVoltage(kDemoPanelId, 12.5f));
    Refresh(page);
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"12.500"}}), Cells(page));
    TakeEvents();
}

// The demo's configuration window lists no status group in its tree, so the
// pages are reached through the dispatch a click on them would make.
TEST_F(AlarmStatusPagesTest, TheConfigurationWindowHasPagesOfItsOwn) {
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    Visit(kBatteryPage, 8);
    QWidget* battery = CurrentPage();
    ASSERT_NE(nullptr, dynamic_cast<YKConfig::CStorageBatteryStatus*>(battery));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"13.200"}}), Cells(battery));
    Visit(kZonePage, 8);
    EXPECT_NE(nullptr, dynamic_cast<YKConfig::CDefenceAreaStatus*>(CurrentPage()));
    EXPECT_FALSE(Cells(CurrentPage()).empty());
    Visit(kBatteryPage, 8);
    EXPECT_EQ(battery, CurrentPage()) << "made once per window";
    TakeEvents();
}

TEST_F(AlarmStatusPagesTest, TheExternalPageReadsTheChosenPortAndSlot) {
    simctl::ClearCallLog();
    QWidget* page = OpenStatusPage(kExternalPage);
    ASSERT_NE(nullptr, dynamic_cast<YKConfig::CExternalDevieStatus*>(page));
    EXPECT_EQ("1", PortBox(page)->currentText().toStdString());
    EXPECT_EQ(3, PortBox(page)->count());
    EXPECT_EQ(4, SlotBox(page)->count());
    EXPECT_EQ((std::vector<std::string>{"01000100"}), DeviceReads()) << "one read of port 1, slot 1";
    EXPECT_EQ((QStringList{"UPS", "State Value"}), Headings(page));
    std::vector<std::vector<std::string>> rows = Cells(page);
    ASSERT_EQ(63u, rows.size());
    EXPECT_EQ((std::vector<std::string>{"Input Voltage-PhaseAVol", "220.0"}), rows[1]);
    EXPECT_EQ((std::vector<std::string>{"Battery Estimated(min)", "85"}), rows[55]);
    EXPECT_EQ((std::vector<std::string>{"Auto Bypass State", "Normal"}), rows.back());

    simctl::ClearCallLog();
    SlotBox(page)->setCurrentIndex(1);
    EXPECT_EQ((std::vector<std::string>{"02000100"}), DeviceReads()) << "port 1 * 65536 + slot 2 = 65538";
    EXPECT_EQ((QStringList{"Temperature Humidity Sensor", "State Value"}), Headings(page));
    EXPECT_EQ(
        (std::vector<std::vector<std::string>>{{"Temperature(Unit:Celsius)", "23.5"}, {"Humidity(Unit:%)", "41.0"}}),
        Cells(page));

    SlotBox(page)->setCurrentIndex(3);
    EXPECT_EQ((QStringList{"Unknow Device", "State Value"}), Headings(page)) << "nothing on port 1, slot 4";
    EXPECT_TRUE(Cells(page).empty());

    PortBox(page)->setCurrentIndex(2);
    SlotBox(page)->setCurrentIndex(1);
    simctl::ClearCallLog();
    Refresh(page);
    EXPECT_EQ("1", PortBox(page)->currentText().toStdString());
    EXPECT_EQ("1", SlotBox(page)->currentText().toStdString());
    EXPECT_EQ((std::vector<std::string>{"01000100"}), DeviceReads()) << "refilling the boxes reads nothing";
    EXPECT_EQ(63u, Cells(page).size());
    TakeEvents();
}

TEST_F(AlarmStatusPagesTest, PortsWithoutSlotsAreNeverRead) {
    AddPanelCopy("no-slots", "192.0.2.150", {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                                                  QJsonObject bus = panel.value(QStringLiteral("rs485")).toObject();
                                                  bus[QStringLiteral("slots")] = 0;
                                                  panel[QStringLiteral("rs485")] = bus;
                                              })}});
    ASSERT_NE(nullptr, OpenPanel(kStatusWindow, "192.0.2.150"));
    simctl::ClearCallLog();
    Visit(kExternalPage, 0);
    QWidget* page = CurrentPage();
    ASSERT_NE(nullptr, dynamic_cast<YKConfig::CExternalDevieStatus*>(page));
    Refresh(page);
    EXPECT_EQ(0, PortBox(page)->count());
    EXPECT_EQ(0, SlotBox(page)->count());
    EXPECT_TRUE(DeviceReads().empty());
    EXPECT_EQ((QStringList{"Unknow Device", "State Value"}), Headings(page));
    EXPECT_TRUE(Cells(page).empty());
    TakeEvents();
}

}  // namespace
}  // namespace alarmstatuspages
