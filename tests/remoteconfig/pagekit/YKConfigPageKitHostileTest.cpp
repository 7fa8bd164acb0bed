// Every kit page of the device window's page table against a device that
// answers badly: records short by half, records of nothing but 'Z' bytes,
// and IP parameters stating impossible group counts and first channels.
// Each page opens, names a short record once as a failed read, and an
// untouched Apply leaves every record the device holds as it was. No
// hostile open takes much more heap than a clean one: a count a device
// states must not size what the client allocates. The alarm panel's three
// windows meet a panel whose capability documents state every count at
// the edges of 32 bits and past every record: each page of each window
// opens, the window names the counts once and nothing is written.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "CDecoderConfig.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CRecordPage.h"
#include "CYKRemErrorCode.h"
#include "DeviceArrayConfigRows.h"
#include "DeviceConfigRows.h"
#include "HeapHighWater.h"
#include "StreamConfigInterface.h"
#include "StreamConfigRows.h"
#include "CZHVServerConfig.h"
#include "devlog/CShowLog.h"
#include "matrix/CSubsysCfg.h"
#include "remoteconfig/LogPageTestData.h"
#include "ui_ShowLog.h"
#include "YKRemConfigApi.h"
#include "windows/CAlarmDeviceBaseUI.h"
#include "ConfigWithDevThread.h"
#include "operation/CTriggerOperation.h"
#include "ipc/CIPCState.h"
#include "YKConfigPageHelper.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/MatrixPanelFixture.h"
#include "remoteconfig/PageReaders.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "record/CEventScheduleConfig.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/IPChannelAbility.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimLogControl.h"
#include "xrnetsdk/NetSdkIpParam.h"
#include "ServeEvents.h"

namespace ykremwindow {
namespace pagekithostile {
namespace {

using YKConfig::CRecordPage;
using YKConfig::EHostedPage;
using YKConfig::EHostFamily;

const uint32_t kIpGroupGet = 1062;
// The device's parameters, which the window reads to open before any page:
// a page that shows them too cannot open on a device that answers them
// short.
const int kWindowDeviceRecord = 8;
using kelotest::kHostileHeapBound;

// A record the page reads, with the commands the simulated recorder keeps
// it under.
struct SRecord {
    int id = 0;
    uint32_t get = 0;
    uint32_t set = 0;
    int32_t channel = -1;
};

// Records the hub reads through calls of their own, as the device keeps
// them.
// clang-format off
const struct {
    int configId;
    uint32_t get;
    uint32_t set;
    int32_t channel;
} kOwnCallRecords[] = {
    {2,  1000, 1001, -1},  // the network record
    {70, 6162, 6163, 0},   // the main FTP server
};
// clang-format on

// `channel`: the channel a page of the channel host shows first, whose
// records the device keeps per channel (and per group of IP channels).
SRecord RecordOf(int configId, int32_t channel = -1) {
    for (const auto& own : kOwnCallRecords) {
        if (own.configId == configId) {
            return {configId, own.get, own.set, own.channel};
        }
    }
    // A per-channel row whose device keeps one block: the slot asks it as
    // channel 0.
    if (const YKConfig::SStreamConfigRow* stream = YKConfig::FindStreamConfigRow(configId)) {
        if (stream->channel == YKConfig::EStreamChannel::Device && stream->getCommand >= 0 && stream->setCommand >= 0) {
            return {configId, static_cast<uint32_t>(stream->getCommand), static_cast<uint32_t>(stream->setCommand), 0};
        }
        const bool perChannel = stream->channel == YKConfig::EStreamChannel::Channel;
        const bool perGroup = stream->channel == YKConfig::EStreamChannel::IpGroup;
        if (channel >= 0 && (perChannel || perGroup) && stream->getCommand >= 0 && stream->setCommand >= 0) {
            return {configId, static_cast<uint32_t>(stream->getCommand), static_cast<uint32_t>(stream->setCommand),
                    perChannel ? channel : 0};
        }
    }
    // A list of one record per alarm input or output: its first entry.
    if (const YKConfig::SDeviceArrayConfigRow* list = YKConfig::FindDeviceArrayConfigRow(configId)) {
        return {configId, static_cast<uint32_t>(list->getCommand), static_cast<uint32_t>(list->setCommand), 0};
    }
    const YKConfig::SDeviceConfigRow* row = YKConfig::FindDeviceConfigRow(configId);
    if (row == nullptr || row->getCommand < 0 || row->setCommand < 0) {
        return {configId, 0, 0, -1};
    }
    return {configId, static_cast<uint32_t>(row->getCommand), static_cast<uint32_t>(row->setCommand), -1};
}

// A kit page's place in the device window.
struct SPlace {
    std::string name;
    EHostedPage id;
    int group;
    int item;
    // For a kit page the channel host shows: the channel it shows first.
    int32_t channel = -1;
};

std::vector<SPlace> DevicePlaces() {
    std::vector<SPlace> places;
    for (const auto& row : YKConfig::DeviceHostedPageRows()) {
        for (const YKConfig::SPagePlace& place : row.second.places) {
            if (place.family == EHostFamily::Device) {
                places.push_back({"page " + std::to_string(static_cast<int>(row.first)) + " at (" +
                                      std::to_string(place.item) + ", " + std::to_string(place.group) + ")",
                                  row.first, place.group, place.item});
            }
        }
    }
    // The channel host is no kit page; the kit pages it shows are.
    places.push_back({"the channel host's record schedule", EHostedPage::ChannelHost, 2, 6, 33});
    return places;
}

// A page's place in one of the alarm panel's windows.
struct SPanelPlace {
    std::string name;
    EHostedPage id;
    int group;
    int item;
};

// The alarm panel's windows, each with the kind its request names.
const struct {
    EHostFamily family;
    int kind;
    const char* name;
} kPanelWindows[] = {
    {EHostFamily::AlarmConfig, 0, "configuration"},
    {EHostFamily::AlarmOperation, 1, "operation"},
    {EHostFamily::AlarmStatus, 2, "status"},
};

std::vector<SPanelPlace> PanelPlaces(EHostFamily family) {
    std::vector<SPanelPlace> places;
    for (const auto& row : YKConfig::DeviceHostedPageRows()) {
        for (const YKConfig::SPagePlace& place : row.second.places) {
            if (place.family == family) {
                places.push_back({"page " + std::to_string(static_cast<int>(row.first)) + " at (" +
                                      std::to_string(place.group) + ", " + std::to_string(place.item) + ")",
                                  row.first, place.group, place.item});
            }
        }
    }
    return places;
}

// What a panel page must not send on an untouched open.
const char* const kPanelWrites[] = {
    "NET_DVR_SetDVRConfig",
    "NET_DVR_SetDeviceConfig",
    "NET_DVR_SetSTDConfig",
    "NET_DVR_SetAlarmHostOut",
    "NET_DVR_SetAirCondition",
    "NET_DVR_SetAlarmDeviceUser",
    "NET_DVR_SetOperateUser",
    "NET_DVR_RemoteControl",
    "NET_DVR_ControlGateway",
    "NET_DVR_AlarmHostClearAlarm",
    "NET_DVR_AlarmHostAssistantControl",
    "NET_DVR_AlarmHostCloseAlarmChan",
    "NET_DVR_AlarmHostSetupAlarmChan",
    "NET_DVR_AlarmHostSubSystemCloseAlarmChan",
    "NET_DVR_BypassAlarmChan",
    "NET_DVR_UnBypassAlarmChan",
    "NET_DVR_RebootDVR",
    "NET_DVR_RestoreConfig",
    "NET_DVR_SetConfigFile",
    "NET_DVR_Upgrade",
};

// What a panel page reads with: a visit with every one of them failing
// finds each read the page makes.
const char* const kPanelReads[] = {
    "NET_DVR_GetDVRConfig",       "NET_DVR_GetDeviceConfig", "NET_DVR_GetSTDConfig",
    "NET_DVR_StartRemoteConfig",  "NET_DVR_GetDeviceStatus", "NET_DVR_GetBatteryVoltage",
    "NET_DVR_GetAlarmDeviceUser", "NET_DVR_GetOperateUser",  "NET_DVR_GetDeviceTypeList",
    "NET_DVR_GetDeviceProtoList", "NET_DVR_GetAirCondition",
};
// And what the other windows' pages read with besides.
const char* const kOtherReads[] = {
    "NET_DVR_GetRtspConfig",
    "NET_DVR_GetScaleCFG_V30",
    "NET_DVR_GetAtmFrameFormat_V30",
    "NET_DVR_MatrixGetSubSystemInfo_V40",
};
const char* const kMatrixBoardsRead = "NET_DVR_MatrixGetSubSystemInfo_V40";
// The error they fail with: none a page takes for a setting the panel
// lacks.
const uint32_t kFailedRead = 10;
// The demo decoder and ZHV server, whose windows host pages of the table.
const char* const kTableDecoder = "192.0.2.66";
const char* const kTableZHVServer = "192.0.2.67";
// More than any page reads in one visit: a trigger per output of the
// panel's record, and the lists' entries.
const int kFailedReads = 600;

// The count elements of the panel's alarm-host capability, each stated
// with the range of the case.
const char* const kHostCountElements[] = {
    "keyboardNo", "operatorUserNo", "installerNo",   "telModuleNo",      "GPRSModuleNo",
    "3GModuleNo", "netModuleNo",    "centerGroupNo", "sensorNameLength", "OverallFaultAlarmNo",
};

// The device window's pages against a hostile recorder.
class DeviceHostileFixture : public MatrixPanelFixtureOn<AlarmHostWindowFixture> {
protected:
    // The matrix panel names its tree apart; every other window's is the
    // device window's.
    void SetUp() override {
        MatrixPanelFixtureOn<AlarmHostWindowFixture>::SetUp();
        m_treeName = "m_pMainTreeView";
    }

    std::vector<uint8_t> Block(const SRecord& record) {
        return DeviceBlock(record.get, kDemoRecorderId, record.channel);
    }
    void PutBlock(const SRecord& record, const std::vector<uint8_t>& block) {
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, record.get, record.channel, block));
    }

    // A fresh window on a fresh world.
    void Restart() {
        TearDown();
        SetUp();
    }

    CRecordPage* VisitPlace(const SPlace& place) {
        Visit(place.item, place.group);
        if (place.channel >= 0) {
            auto* host = m_window->HostedPage<YKConfig::CBaseDlgWithBusiness>(place.id);
            return host != nullptr ? host->findChild<YKConfig::CEventScheduleConfig*>() : nullptr;
        }
        return m_window->HostedPage<CRecordPage>(place.id);
    }

    // The window opened on the world as it stands, with the most heap the
    // open took.
    YKConfig::CDeviceConfig* MeasuredOpen(int64_t* peak) {
        m_heap.Start();
        YKConfig::CDeviceConfig* window = Open();
        *peak = m_heap.PeakAbove();
        return window;
    }
    // A visit to the page, and with `apply` an untouched Apply, with the
    // most heap they took.
    CRecordPage* MeasuredVisit(const SPlace& place, bool apply, int64_t* peak) {
        m_heap.Start();
        CRecordPage* page = VisitPlace(place);
        if (page != nullptr && apply) {
            page->Save();
        }
        *peak = m_heap.PeakAbove();
        return page;
    }
    std::string HeapOverBound(const char* what, int64_t peak, int64_t clean) const {
        if (peak - clean < kHostileHeapBound) {
            return std::string();
        }
        return std::string(what) + " took " + std::to_string(peak / 1024) + " KiB of heap at its highest, " +
               std::to_string(clean / 1024) + " KiB on a clean device";
    }

    // The kit pages and the records each reads; a clean open of each, with
    // the heap it took.
    struct SKitPage {
        SPlace place;
        std::vector<SRecord> records;
        int64_t cleanPeak = 0;
    };
    std::vector<SKitPage> KitPages() {
        std::vector<SKitPage> pages;
        Restart();
        if (MeasuredOpen(&m_cleanOpenPeak) == nullptr) {
            ADD_FAILURE() << "the window does not open";
            return pages;
        }
        for (const SPlace& place : DevicePlaces()) {
            int64_t peak = 0;
            CRecordPage* page = MeasuredVisit(place, false, &peak);
            if (page == nullptr) {
                continue;
            }
            SKitPage kit{place, {}, peak};
            for (int id : page->SlotConfigIds()) {
                const SRecord record = RecordOf(id, place.channel);
                // Only the records the recorder keeps: a page that runs on
                // another device of the demo (a camera's own record) is
                // checked against that device in the page table test.
                std::vector<uint8_t> kept;
                if (record.get != 0 && simctl::ReadDeviceConfig(kDemoRecorderId, record.get, record.channel, &kept)) {
                    kit.records.push_back(record);
                }
            }
            pages.push_back(kit);
        }
        TakeEvents();
        return pages;
    }

    // Opens the page on the world as the case left it and applies without a
    // touch; the faults found, as texts.
    std::vector<std::string> UntouchedApply(const SKitPage& kit, size_t expectedErrors,
                                            const std::vector<std::vector<uint8_t>>& held) {
        std::vector<std::string> faults;
        int64_t openPeak = 0;
        if (MeasuredOpen(&openPeak) == nullptr) {
            faults.push_back("the window does not open");
            return faults;
        }
        const std::string openHeap = HeapOverBound("the window's open", openPeak, m_cleanOpenPeak);
        if (!openHeap.empty()) {
            faults.push_back(openHeap);
        }
        TakeEvents();
        simctl::ClearCallLog();
        m_heap.Start();
        CRecordPage* page = VisitPlace(kit.place);
        if (page == nullptr) {
            faults.push_back("the page is not made");
            return faults;
        }
        size_t errors = 0;
        for (const std::string& event : TakeEvents()) {
            errors += event.find("Error: ") == 0 ? 1 : 0;
        }
        if (expectedErrors != static_cast<size_t>(-1) && errors != expectedErrors) {
            faults.push_back("the open showed " + std::to_string(errors) + " error boxes, not " +
                             std::to_string(expectedErrors));
        }
        page->Save();
        const std::string pageHeap = HeapOverBound("the visit and Apply", m_heap.PeakAbove(), kit.cleanPeak);
        if (!pageHeap.empty()) {
            faults.push_back(pageHeap);
        }
        TakeEvents();
        for (size_t i = 0; i < kit.records.size(); ++i) {
            std::vector<uint8_t> now = Block(kit.records[i]);
            // A size word the page puts right is the record's, not the
            // operator's: the device takes no record of another size.
            uint32_t stated = 0;
            if (now.size() >= sizeof(stated) && held[i].size() == now.size()) {
                std::memcpy(&stated, now.data(), sizeof(stated));
                if (stated == now.size()) {
                    std::copy(held[i].begin(), held[i].begin() + sizeof(stated), now.begin());
                }
            }
            if (now != held[i]) {
                faults.push_back("an untouched Apply changed record " + std::to_string(kit.records[i].id) + " at" +
                                 Offsets(held[i], now));
            }
        }
        return faults;
    }

    // Where two blocks differ, the first few offsets.
    static std::string Offsets(const std::vector<uint8_t>& held, const std::vector<uint8_t>& now) {
        std::string offsets;
        for (size_t offset : kelotest::Differences(held, now)) {
            if (offsets.size() > 60) {
                offsets += " ...";
                break;
            }
            offsets += " " + std::to_string(offset);
        }
        return offsets;
    }

    static std::string Joined(const std::string& page, const std::vector<std::string>& faults) {
        std::ostringstream out;
        for (const std::string& f : faults) {
            out << "\n  " << page << ": " << f;
        }
        return out.str();
    }

    kelotest::HeapHighWater m_heap;
    int64_t m_cleanOpenPeak = 0;
};

// The device window's pages, and the alarm panel's three windows against a
// panel whose documents state hostile counts.
class PageKitHostileTest : public DeviceHostileFixture {
protected:
    // A basic capability stating every count of its hardware part as
    // `min`..`max`, and the alarm-host capability's counts the same.
    static QJsonArray HostileAbilities(const QString& min, const QString& max) {
        const QString range = QStringLiteral("min=\"%1\" max=\"%2\"").arg(min, max);
        // In the order the capability reader takes the elements.
        const auto group = [&range](const char* name, std::initializer_list<const char*> elements) {
            QString text = QStringLiteral("<%1>").arg(QLatin1String(name));
            for (const char* element : elements) {
                text += QStringLiteral("<%1 %2/>").arg(QLatin1String(element), range);
            }
            return text + QStringLiteral("</%1>").arg(QLatin1String(name));
        };
        const QString hardware = QStringLiteral("<AnalogChannelNum>%1</AnalogChannelNum>").arg(max) +
                                 group("RS485", {"localRs485No", "expandRS485No", "fullDuplexRS485No", "RS485SlotNo"}) +
                                 group("ZoneNum", {"localZoneNo", "extendZoneNo"}) +
                                 QStringLiteral("<sirenNo %1/><mobileGateNo %1/>").arg(range) +
                                 group("TriggerNum", {"localTriggerNo", "extendTriggerNo"}) +
                                 group("Sensor", {"localSensorNo", "expandSensorNo"});
        const QString basic =
            QStringLiteral("<BasicCapability version=\"2.0\"><HardwareCapability>") + hardware +
            QStringLiteral("</HardwareCapability><SoftwareCapability></SoftwareCapability></BasicCapability>");
        QJsonArray abilities = PanelAbilities([&](QJsonObject& ability) {
            if (!IsAbility(ability, 17, "AlarmHostAbility")) {
                return;
            }
            QString text = AlarmHostText();
            for (const char* element : kHostCountElements) {
                text.replace(QRegularExpression(
                                 QStringLiteral("<%1 min=\"[^\"]*\" max=\"[^\"]*\"/>").arg(QLatin1String(element))),
                             QStringLiteral("<%1 %2/>").arg(QLatin1String(element), range));
            }
            text.replace(QRegularExpression(QStringLiteral("<publicSubSystemNum>[^<]*<")),
                         QStringLiteral("<publicSubSystemNum>%1<").arg(max));
            ability.remove(QStringLiteral("fixture"));
            ability[QStringLiteral("text")] = text;
        });
        abilities.append(QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("text"), basic}});
        return abilities;
    }
    static QString AlarmHostText() {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // The window of that kind on the panel at `address`, opened as the
    // operation pages' tests open it: its first page may wait on the clock.
    YKConfig::CAlarmDeviceBaseUI* OpenWindow(int kind, const char* address) {
        m_treeName = "m_pMainTreeView";
        YKConfig::CAlarmDeviceBaseUI* window = nullptr;
        kelotest::AdvanceClockDuringCall([&] { window = OpenPanel(kind, address); });
        return window;
    }
    // Visits the page and waits for what it reads in the background, in
    // the same clock call.
    QWidget* VisitPanelPlace(const SPanelPlace& place) {
        EXPECT_TRUE(CallReadingAll([&] { Visit(place.item, place.group); }, [this] { return CurrentPage(); }))
            << place.name << ": a reader of the page hangs";
        return CurrentPage();
    }
    static size_t Writes() {
        size_t writes = 0;
        for (const char* function : kPanelWrites) {
            writes += simctl::CountCalls(function);
        }
        return writes;
    }
    static size_t Boxes(const std::vector<std::string>& events) {
        size_t boxes = 0;
        for (const std::string& event : events) {
            boxes += event.find("Error: ") == 0 || event.find("Information: ") == 0 ? 1 : 0;
        }
        return boxes;
    }

    // Every page of the three windows on the demo panel, then on a copy of
    // it stating every count as `min`..`max`: each page opens, under the
    // heap bound, the window names the counts in one box, a page tells at
    // most one more, and nothing is written.
    // A record a panel page reads, with every channel the demo panel keeps
    // it under (one for a panel-wide record).
    struct SPanelRecord {
        int id = 0;
        uint32_t get = 0;
        uint32_t set = 0;
        std::vector<int32_t> channels;
    };
    static SPanelRecord PanelRecordOf(int configId) {
        SPanelRecord record{configId, 0, 0, {}};
        std::vector<int32_t> candidates;
        if (const YKConfig::SDeviceConfigRow* row = YKConfig::FindDeviceConfigRow(configId)) {
            if (row->getCommand >= 0) {
                record.get = static_cast<uint32_t>(row->getCommand);
                record.set = row->setCommand >= 0 ? static_cast<uint32_t>(row->setCommand) : 0;
                candidates = {-1};
            }
        }
        const YKConfig::SStreamConfigRow* stream = YKConfig::FindStreamConfigRow(configId);
        if (record.get == 0 && stream != nullptr && stream->getCommand >= 0) {
            record.get = static_cast<uint32_t>(stream->getCommand);
            record.set = stream->setCommand >= 0 ? static_cast<uint32_t>(stream->setCommand) : 0;
            switch (stream->channel) {
                case YKConfig::EStreamChannel::PanelItem:
                case YKConfig::EStreamChannel::PanelNumber:
                    for (int32_t point = 0; point <= 64; ++point) {
                        candidates.push_back(point);
                    }
                    break;
                case YKConfig::EStreamChannel::PanelSlot:
                    for (int32_t port = 1; port <= 4; ++port) {
                        for (int32_t slot = 1; slot <= 4; ++slot) {
                            candidates.push_back((port << 16) | slot);
                        }
                    }
                    break;
                case YKConfig::EStreamChannel::Device:
                    candidates = {-1};
                    break;
                default:
                    break;
            }
        }
        // A record the panel keeps once answers under any number: its first
        // stands for it.
        std::vector<uint8_t> block;
        if (candidates.size() > 1 && simctl::ReadDeviceConfig(kDemoPanelId, record.get, 100000, &block)) {
            candidates.resize(1);
        }
        for (int32_t channel : candidates) {
            if (record.get != 0 && simctl::ReadDeviceConfig(kDemoPanelId, record.get, channel, &block)) {
                record.channels.push_back(channel);
            }
        }
        return record;
    }
    static std::vector<uint8_t> PanelBlock(const SPanelRecord& record, int32_t channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, record.get, channel, &block));
        return block;
    }

    // The kit pages of the window and the records each reads, as the demo
    // panel keeps them.
    struct SPanelKitPage {
        SPanelPlace place;
        std::vector<SPanelRecord> records;
    };
    std::vector<SPanelKitPage> PanelKitPages(int kind, EHostFamily family) {
        std::vector<SPanelKitPage> pages;
        Restart();
        if (OpenWindow(kind, kDemoPanel) == nullptr) {
            ADD_FAILURE() << "the window does not open";
            return pages;
        }
        for (const SPanelPlace& place : PanelPlaces(family)) {
            auto* page = dynamic_cast<CRecordPage*>(VisitPanelPlace(place));
            if (page == nullptr) {
                continue;
            }
            SPanelKitPage kit{place, {}};
            for (int id : page->SlotConfigIds()) {
                SPanelRecord record = PanelRecordOf(id);
                // The window's own read: short, the window does not open.
                if (!record.channels.empty() && id != kWindowDeviceRecord) {
                    kit.records.push_back(record);
                }
            }
            if (!kit.records.empty()) {
                pages.push_back(kit);
            }
        }
        TakeEvents();
        return pages;
    }

    // Every record of every kit page of the window, each made hostile by
    // `spoil` (all of its channels at once): the page opens, tells at most
    // `boxes` boxes (exactly, when `exact`), and an untouched Apply sends
    // nothing of what it could not read and leaves what it read as it was.
    void RunRecordCase(int kind, EHostFamily family, const char* what,
                       const std::function<bool(std::vector<uint8_t>&)>& spoil, size_t boxes, bool exact) {
        const std::vector<SPanelKitPage> pages = PanelKitPages(kind, family);
        ASSERT_FALSE(pages.empty());
        std::vector<std::string> faults;
        size_t spoiled = 0;
        for (const SPanelKitPage& kit : pages) {
            for (const SPanelRecord& record : kit.records) {
                const std::string name = kit.place.name + " record " + std::to_string(record.id);
                Restart();
                std::vector<std::vector<uint8_t>> held;
                bool any = false;
                for (int32_t channel : record.channels) {
                    std::vector<uint8_t> block = PanelBlock(record, channel);
                    if (spoil(block)) {
                        any = true;
                        EXPECT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, record.get, channel, block));
                    }
                    // What the panel holds after the write, not what was
                    // written: a record the panel keeps in other records
                    // (the subsystem's zone bits live in its zones) reads
                    // back as the panel made it.
                    held.push_back(PanelBlock(record, channel));
                }
                if (!any) {
                    continue;
                }
                ++spoiled;
                if (OpenWindow(kind, kDemoPanel) == nullptr) {
                    faults.push_back(name + ": the window does not open");
                    continue;
                }
                TakeEvents();
                simctl::ClearCallLog();
                auto* page = dynamic_cast<CRecordPage*>(VisitPanelPlace(kit.place));
                if (page == nullptr) {
                    faults.push_back(name + ": the page is not made");
                    continue;
                }
                const std::vector<std::string> events = TakeEvents();
                const size_t told = Boxes(events);
                if (exact ? told != boxes : told > boxes) {
                    std::string all;
                    for (const std::string& event : events) {
                        all += "\n    " + event.substr(0, 120);
                    }
                    faults.push_back(name + ": the open showed " + std::to_string(told) + " boxes" + all);
                }
                // A save on the panel's pages may start its readers again.
                EXPECT_TRUE(CallReadingAll([page] { page->Save(); }, [page] { return page; }))
                    << name << ": a reader of the page hangs";
                TakeEvents();
                for (size_t i = 0; i < record.channels.size(); ++i) {
                    std::vector<uint8_t> now = PanelBlock(record, record.channels[i]);
                    uint32_t stated = 0;
                    if (now.size() >= sizeof(stated) && held[i].size() == now.size()) {
                        std::memcpy(&stated, now.data(), sizeof(stated));
                        if (stated == now.size()) {
                            std::copy(held[i].begin(), held[i].begin() + sizeof(stated), now.begin());
                        }
                    }
                    if (now != held[i]) {
                        faults.push_back(name + ": an untouched Apply changed channel " +
                                         std::to_string(record.channels[i]) + " at" + Offsets(held[i], now));
                    }
                }
                if (exact && record.set != 0 && SetCalls(record.set) != 0) {
                    faults.push_back(name + ": sent after its failed read");
                }
            }
        }
        EXPECT_TRUE(faults.empty()) << Joined(what, faults);
        EXPECT_GE(spoiled, 1u);
    }
    static bool HalveSizeWord(std::vector<uint8_t>& block) {
        uint32_t stated = 0;
        if (block.size() < sizeof(stated)) {
            return false;
        }
        std::memcpy(&stated, block.data(), sizeof(stated));
        if (stated != block.size()) {
            return false;
        }
        stated /= 2;
        std::memcpy(block.data(), &stated, sizeof(stated));
        return true;
    }
    static bool AllZ(std::vector<uint8_t>& block) {
        block.assign(block.size(), 'Z');
        return !block.empty();
    }

    // The window of the family on its demo device, shown, with `steps` run
    // in it; false when it does not open. The matrix panel opens modally
    // from the matrix window's panel row, its steps inside its run;
    // `beforePanel` runs once the matrix window is made, before its show
    // reads the panel's row.
    bool InWindow(EHostFamily family, const std::function<void()>& steps,
                  const std::function<void()>& beforePanel = {}) {
        m_treeName = "m_pMainTreeView";
        YKConfig::CMainWindow* window = nullptr;
        switch (family) {
            case EHostFamily::ControlPanel:
                m_treeName = "m_treeView";
                if (Make<YKConfig::CMatrixConfig>(kMatrixAddress) == nullptr) {
                    return false;
                }
                if (beforePanel) {
                    beforePanel();
                }
                m_matrix = Show<YKConfig::CMatrixConfig>();
                return m_matrix != nullptr && RunPanel([&steps](YKConfig::CMainContorlPanelCfg&) { steps(); });
            case EHostFamily::Decoder:
                window = Open<YKConfig::CDecoderConfig>(kTableDecoder);
                break;
            case EHostFamily::ZHVServer:
                window = Open<YKConfig::CZHVServerConfig>(kTableZHVServer);
                break;
            case EHostFamily::AlarmConfig:
            case EHostFamily::AlarmOperation:
            case EHostFamily::AlarmStatus:
                window = OpenWindow(PanelKindOf(family), kDemoPanel);
                break;
            case EHostFamily::Device:
                window = Open();
                break;
        }
        if (window == nullptr) {
            return false;
        }
        steps();
        return true;
    }
    static int PanelKindOf(EHostFamily family) {
        for (const auto& window : kPanelWindows) {
            if (window.family == family) {
                return window.kind;
            }
        }
        return -1;
    }
    static bool IsPanelFamily(EHostFamily family) { return PanelKindOf(family) >= 0; }

    // Goes to the place as the operator would, and waits for what the page
    // reads in the background: a click on its item, or the window's own
    // switch when the item is current or the device took it from the tree.
    QWidget* VisitFamilyPlace(EHostFamily family, const SPanelPlace& place) {
        if (IsPanelFamily(family)) {
            return VisitPanelPlace(place);
        }
        const QModelIndex index = TreeIndex(place.item, place.group);
        const bool current = index.isValid() && index == Tree()->currentIndex();
        if (family == EHostFamily::Device) {
            if (current) {
                Tree()->setCurrentIndex(QModelIndex());
            }
            kelotest::AdvanceClockDuringCall([&] { Visit(place.item, place.group); });
            return CurrentPage();
        }
        bool clicked = false;
        if (!current) {
            kelotest::AdvanceClockDuringCall([&] { clicked = Click(place.item, place.group); });
        }
        if (!clicked) {
            Tree()->setCurrentIndex(QModelIndex());
            kelotest::AdvanceClockDuringCall([&] {
                if (auto* decoder = dynamic_cast<YKConfig::CDecoderConfig*>(Main())) {
                    decoder->ShowPage(place.id);
                } else if (auto* zhv = dynamic_cast<YKConfig::CZHVServerConfig*>(Main())) {
                    zhv->ShowPage(place.id);
                } else if (auto* panel = dynamic_cast<YKConfig::CMainContorlPanelCfg*>(Main())) {
                    panel->ShowPage(place.id);
                }
            });
        }
        QCoreApplication::processEvents();
        return CurrentPage();
    }

    // Every read a page could make fails from now on, for as many reads as
    // any visit makes.
    // `boards`: the matrix's board list too.
    static void FailEveryRead(bool boards = true) {
        for (const char* read : kPanelReads) {
            simctl::FailNextCall(read, kFailedRead, kFailedReads);
        }
        for (const char* read : kOtherReads) {
            if (boards || std::strcmp(read, kMatrixBoardsRead) != 0) {
                simctl::FailNextCall(read, kFailedRead, kFailedReads);
            }
        }
    }
    // The reads that failed with the case's error since the log was
    // cleared, and the first of them.
    static size_t FailedReads(std::string* first) {
        size_t failed = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (!call.ok && call.error == kFailedRead && failed++ == 0) {
                *first = call.function + " " + call.detail;
            }
        }
        return failed;
    }

    // Each page of the family's window visited while every read it could
    // make fails, the hub having forgotten what it read: a visit that
    // failed to read tells it once, in a box naming what it could not read
    // with the device's error, and writes nothing.
    void VisitEveryPlaceFailing(const std::string& window, EHostFamily family, const std::vector<std::string>& bare,
                                size_t* visited, std::vector<std::string>* faults) {
        for (const SPanelPlace& place : PanelPlaces(family)) {
            const std::string name = std::string(window) + " " + place.name;
            // The hub forgets what it read, as when its login is bound
            // again, so a page the window showed first asks the device
            // too.
            if (YKConfig::CDevConfigUnify* hub = PagesHub()) {
                hub->SetUserID(hub->GetUserID());
            }
            FailEveryRead();
            simctl::ClearCallLog();
            QWidget* page = VisitFamilyPlace(family, place);
            std::string firstFailed;
            const size_t failedReads = FailedReads(&firstFailed);
            simctl::ClearFaults();
            const std::vector<std::string> events = TakeEvents();
            if (page == nullptr) {
                faults->push_back(name + ": no page");
                continue;
            }
            ++*visited;
            const std::string fault = OneNamingBox(name, events, failedReads, firstFailed, bare);
            if (!fault.empty()) {
                faults->push_back(fault);
            }
            if (Writes() != 0) {
                faults->push_back(name + ": wrote to the device");
            }
        }
    }

    // Every page of the family's window, each visited while every read it
    // could make fails: a page that asked the device for anything tells it
    // once, in a box naming what it could not read with the device's own
    // error, and nothing is written. Once the window is closed, with the
    // reads still failing, nothing it left running tells anything more.
    // `bare`: the pages whose own words for a failed read are the library's
    // error alone.
    // With `fromTheOpen` (the matrix panel's) the reads fail before the
    // matrix window shows (all but its board list, without which it does
    // not show), so that nothing the windows or the matrix model behind
    // them read at the open answers a page; the open tells what it could
    // not read once at most.
    std::vector<std::string> EveryReadFailing(const char* window, EHostFamily family,
                                              const std::vector<std::string>& bare, size_t* visited,
                                              bool fromTheOpen = false) {
        std::vector<std::string> faults;
        Restart();
        const auto failFromTheOpen = [fromTheOpen] {
            if (fromTheOpen) {
                FailEveryRead(false);
                simctl::ClearCallLog();
            }
        };
        const bool opened = InWindow(
            family,
            [&] {
                if (fromTheOpen) {
                    std::string firstFailed;
                    const size_t failedReads = FailedReads(&firstFailed);
                    const std::string fault =
                        OneNamingBox(std::string(window) + " open", TakeEvents(), failedReads, firstFailed, bare);
                    if (!fault.empty()) {
                        faults.push_back(fault);
                    }
                }
                TakeEvents();
                VisitEveryPlaceFailing(window, family, bare, visited, &faults);
                FailEveryRead();
                if (family == EHostFamily::ControlPanel) {
                    Main()->close();
                }
            },
            failFromTheOpen);
        if (!opened) {
            faults.push_back(std::string(window) + ": the window does not open");
            return faults;
        }
        if (family != EHostFamily::ControlPanel) {
            YK_REM_CloseWin(m_handle);
        }
        kelotest::AdvanceClock(10000);
        simctl::ClearFaults();
        const std::vector<std::string> after = TakeEvents();
        if (Boxes(after) != 0) {
            std::string all;
            for (const std::string& event : after) {
                all += "\n    " + event.substr(0, 160);
            }
            faults.push_back(std::string(window) + ": " + std::to_string(Boxes(after)) + " boxes after its close" +
                             all);
        }
        return faults;
    }
    // What is wrong with the boxes a visit showed: with a read failed, one
    // box, naming what failed (not led by the bare error, but on the pages
    // whose words are that) and carrying the device's error; with none,
    // one box at most.
    std::string OneNamingBox(const std::string& name, const std::vector<std::string>& events, size_t failedReads,
                             const std::string& firstFailed, const std::vector<std::string>& bare) {
        std::string all;
        const bool bareAllowed = std::find(bare.begin(), bare.end(), name) != bare.end();
        size_t naming = 0;
        size_t withError = 0;
        for (const std::string& event : events) {
            all += "\n    " + event.substr(0, 160);
            if (Boxes({event}) != 1) {
                continue;
            }
            const size_t text = event.find(": ");
            naming += bareAllowed || event.compare(text + 2, BareErrorText().size(), BareErrorText()) != 0 ? 1 : 0;
            withError += event.find(BareErrorText()) != std::string::npos ? 1 : 0;
        }
        const size_t boxes = Boxes(events);
        if (failedReads == 0 ? boxes <= 1 : boxes == 1 && naming == 1 && withError == 1) {
            return std::string();
        }
        return name + ": " + std::to_string(failedReads) + " failed reads (" + firstFailed + ") told in " +
               std::to_string(boxes) + " boxes, " + std::to_string(naming) + " naming them, " +
               std::to_string(withError) + " with the device's error" + all;
    }
    // The library's text of the error every read fails with.
    std::string BareErrorText() {
        if (m_bareError.empty()) {
            YKConfig::CPageContext context;
            context.SetLastError(1, kFailedRead);
            m_bareError = context.LastErrorText(nullptr, QString()).toStdString();
        }
        return m_bareError;
    }
    std::string m_bareError;

    // `told`: the boxes the open shows, each naming the counts (none when
    // the documents state no count the records cannot hold).
    void RunCase(const char* what, const char* address, const QString& min, const QString& max, size_t told = 1) {
        std::map<std::string, int64_t> clean;
        for (const auto& window : kPanelWindows) {
            Restart();
            ASSERT_NE(nullptr, OpenWindow(window.kind, kDemoPanel)) << window.name;
            for (const SPanelPlace& place : PanelPlaces(window.family)) {
                m_heap.Start();
                VisitPanelPlace(place);
                clean[std::string(window.name) + place.name] = m_heap.PeakAbove();
            }
        }
        std::vector<std::string> faults;
        size_t visited = 0;
        for (const auto& window : kPanelWindows) {
            Restart();
            AddPanelCopy("panel-hostile", address, {{QStringLiteral("abilities"), HostileAbilities(min, max)}});
            simctl::ClearCallLog();
            m_heap.Start();
            if (OpenWindow(window.kind, address) == nullptr) {
                faults.push_back(std::string(window.name) + ": the window does not open");
                continue;
            }
            const std::vector<std::string> opened = TakeEvents();
            size_t naming = 0;
            std::string all;
            for (const std::string& event : opened) {
                naming += event.find("ZoneNum/localZoneNo: ") != std::string::npos ? 1 : 0;
                all += "\n    " + event.substr(0, 160);
            }
            if (Boxes(opened) != told || naming != told) {
                faults.push_back(std::string(window.name) + ": the open showed " + std::to_string(Boxes(opened)) +
                                 " boxes, " + std::to_string(naming) + " naming the counts, not " +
                                 std::to_string(told) + all);
            }
            for (const SPanelPlace& place : PanelPlaces(window.family)) {
                const std::string name = std::string(window.name) + " " + place.name;
                m_heap.Start();
                if (VisitPanelPlace(place) == nullptr) {
                    faults.push_back(name + ": no page");
                    continue;
                }
                ++visited;
                const std::string heap =
                    HeapOverBound("the visit", m_heap.PeakAbove(), clean[std::string(window.name) + place.name]);
                if (!heap.empty()) {
                    faults.push_back(name + ": " + heap);
                }
                const std::vector<std::string> events = TakeEvents();
                if (Boxes(events) > 1) {
                    std::string all;
                    for (const std::string& event : events) {
                        all += "\n    " + event.substr(0, 120);
                    }
                    faults.push_back(name + ": " + std::to_string(Boxes(events)) + " boxes" + all);
                }
            }
            if (Writes() != 0) {
                faults.push_back(std::string(window.name) + ": the visits wrote to the panel");
            }
        }
        EXPECT_TRUE(faults.empty()) << Joined(what, faults);
        EXPECT_GE(visited, 50u) << "the pages of the three windows";
    }
};

// A record whose size word or bytes fall short is a failed read: told once,
// never written back, whichever of the page's records it is.
TEST_F(PageKitHostileTest, ARecordShortByHalfIsToldOnceAndNeverWrittenBack) {
    const std::vector<SKitPage> pages = KitPages();
    ASSERT_FALSE(pages.empty());
    // The records without a size word to state half of, and the window's
    // own read (short, the window does not open), are no case: told apart
    // on a fresh world before any case, so that no fresh world is made for
    // them.
    auto isCase = [](const SRecord& record, const std::vector<uint8_t>& block) {
        uint32_t stated = 0;
        if (block.size() < sizeof(stated)) {
            return false;
        }
        std::memcpy(&stated, block.data(), sizeof(stated));
        return stated == block.size() && record.id != kWindowDeviceRecord;
    };
    Restart();
    std::vector<std::vector<bool>> cases;
    for (const SKitPage& kit : pages) {
        cases.emplace_back();
        for (const SRecord& record : kit.records) {
            cases.back().push_back(isCase(record, Block(record)));
        }
    }
    size_t cut = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
        const SKitPage& kit = pages[k];
        for (size_t r = 0; r < kit.records.size(); ++r) {
            if (!cases[k][r]) {
                continue;
            }
            Restart();
            std::vector<std::vector<uint8_t>> held;
            for (const SRecord& record : kit.records) {
                held.push_back(Block(record));
            }
            std::vector<uint8_t>& block = held[r];
            ASSERT_TRUE(isCase(kit.records[r], block)) << kit.place.name << ": record " << kit.records[r].id;
            uint32_t stated = 0;
            std::memcpy(&stated, block.data(), sizeof(stated));
            stated /= 2;
            std::memcpy(block.data(), &stated, sizeof(stated));
            ASSERT_NO_FATAL_FAILURE(PutBlock(kit.records[r], block));
            ++cut;
            const std::vector<std::string> faults = UntouchedApply(kit, 1, held);
            EXPECT_TRUE(faults.empty()) << Joined(kit.place.name + " record " + std::to_string(kit.records[r].id),
                                                  faults);
            EXPECT_EQ(0u, SetCalls(kit.records[r].set))
                << kit.place.name << ": record " << kit.records[r].id << " was sent after its short read";
        }
    }
    EXPECT_GE(cut, 5u) << "the kit pages' records with a size word";
}

// Records of nothing but 'Z' bytes: counts, enums and texts all out of
// every range. The page shows what it can, and an untouched Apply sends
// the device's own bytes back or nothing.
TEST_F(PageKitHostileTest, RecordsOfZBytesOpenAndAnUntouchedApplyKeepsThem) {
    const std::vector<SKitPage> pages = KitPages();
    ASSERT_FALSE(pages.empty());
    for (const SKitPage& kit : pages) {
        SCOPED_TRACE(kit.place.name);
        Restart();
        std::vector<std::vector<uint8_t>> held;
        for (const SRecord& record : kit.records) {
            std::vector<uint8_t> block(Block(record).size(), 'Z');
            ASSERT_NO_FATAL_FAILURE(PutBlock(record, block));
            held.push_back(block);
        }
        const std::vector<std::string> faults = UntouchedApply(kit, static_cast<size_t>(-1), held);
        EXPECT_TRUE(faults.empty()) << Joined(kit.place.name, faults);
    }
}

// IP parameters stating group counts and first channels no recorder has:
// the window opens, every kit page opens in it, and an untouched Apply
// changes nothing.
TEST_F(PageKitHostileTest, ImpossibleIpCountsLeaveEveryPageUsableAndUnchanged) {
    const std::vector<SKitPage> pages = KitPages();
    ASSERT_FALSE(pages.empty());
    const struct {
        const char* what;
        int32_t groups;
        int32_t start;
    } cases[] = {
        {"100,000 groups", 100000, 0},
        {"the largest group count", std::numeric_limits<int32_t>::max(), 0},
        {"the lowest start", 0, std::numeric_limits<int32_t>::min()},
        {"the highest start", 0, std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::vector<uint8_t> ip = DeviceBlock(kIpGroupGet, kDemoRecorderId, 0);
        ASSERT_EQ(sizeof(NET_DVR_IPPARACFG_V40), ip.size());
        if (c.groups != 0) {
            std::memcpy(ip.data() + offsetof(NET_DVR_IPPARACFG_V40, lGroupNum), &c.groups, sizeof(c.groups));
        }
        if (c.start != 0) {
            std::memcpy(ip.data() + offsetof(NET_DVR_IPPARACFG_V40, lStartDigitalChan), &c.start, sizeof(c.start));
        }
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kIpGroupGet, 0, ip));
        int64_t openPeak = 0;
        ASSERT_NE(nullptr, MeasuredOpen(&openPeak));
        EXPECT_EQ("", HeapOverBound("the window's open", openPeak, m_cleanOpenPeak));
        TakeEvents();
        for (const SKitPage& kit : pages) {
            std::vector<std::vector<uint8_t>> held;
            for (const SRecord& record : kit.records) {
                held.push_back(Block(record));
            }
            int64_t peak = 0;
            CRecordPage* page = MeasuredVisit(kit.place, true, &peak);
            ASSERT_NE(nullptr, page) << kit.place.name;
            EXPECT_EQ("", HeapOverBound("the visit and Apply", peak, kit.cleanPeak)) << kit.place.name;
            TakeEvents();
            for (size_t i = 0; i < kit.records.size(); ++i) {
                EXPECT_EQ(held[i], Block(kit.records[i]))
                    << kit.place.name << ": an untouched Apply changed record " << kit.records[i].id;
            }
        }
        EXPECT_EQ(ip, DeviceBlock(kIpGroupGet, kDemoRecorderId, 0)) << "the IP parameters are not written back";
    }
}

// ---- the alarm panel's windows ----

TEST_F(PageKitHostileTest, EveryPanelPageTellsItsFailedReadsOnceNamingThem) {
    std::vector<std::string> faults;
    size_t visited = 0;
    for (const auto& window : kPanelWindows) {
        const std::vector<std::string> found = EveryReadFailing(window.name, window.family, {}, &visited);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(faults.empty()) << Joined("every read failing", faults);
    EXPECT_GE(visited, 50u) << "the pages of the three windows";
}

// The matrix window's own tables, each shown and refreshed with every read
// failing: a table the matrix could not fill is told once, and nothing is
// told after the window closed.
TEST_F(PageKitHostileTest, EveryMatrixWindowTableTellsItsFailedReadOnceNamingIt) {
    m_treeName = "m_treeView";
    ASSERT_NE(nullptr, OpenMatrix());
    TakeEvents();
    std::vector<std::string> faults;
    const int kTables = 5;
    // Each table is shown, then refreshed: two fills, each of which reads
    // the boards the matrix could not give the last time.
    for (int table = 0; table < kTables; ++table) {
        for (const bool refresh : {false, true}) {
            const std::string name =
                "matrix window table " + std::to_string(table) + (refresh ? " refreshed" : " shown");
            FailEveryRead();
            simctl::ClearCallLog();
            if (refresh) {
                m_matrix->findChild<QPushButton*>(QStringLiteral("m_pRefreshButton"))->click();
            } else {
                ASSERT_TRUE(QMetaObject::invokeMethod(m_matrix, "ClickMatrixConfigSlot", Qt::DirectConnection,
                                                      Q_ARG(int, table), Q_ARG(int, 0)));
            }
            QCoreApplication::processEvents();
            std::string firstFailed;
            const size_t failedReads = FailedReads(&firstFailed);
            simctl::ClearFaults();
            const std::string fault = OneNamingBox(name, TakeEvents(), failedReads, firstFailed, {});
            if (!fault.empty()) {
                faults.push_back(fault);
            }
        }
    }
    FailEveryRead();
    YK_REM_CloseWin(m_handle);
    kelotest::AdvanceClock(10000);
    simctl::ClearFaults();
    EXPECT_EQ(0u, Boxes(TakeEvents())) << "after the close";
    EXPECT_TRUE(faults.empty()) << Joined("every read failing", faults);
}

// The other windows of the page table, each page visited with every read
// failing as the panel's above.
TEST_F(PageKitHostileTest, EveryDeviceWindowPageTellsItsFailedReadsOnceNamingThem) {
    size_t visited = 0;
    const std::vector<std::string> faults = EveryReadFailing("device window", EHostFamily::Device, {}, &visited);
    EXPECT_TRUE(faults.empty()) << Joined("every read failing", faults);
    EXPECT_GE(visited, 40u) << "the device window's pages";
}

TEST_F(PageKitHostileTest, EveryDecoderAndZHVServerPageTellsItsFailedReadsOnceNamingThem) {
    std::vector<std::string> faults;
    size_t visited = 0;
    for (const auto& window : {std::make_pair("decoder window", EHostFamily::Decoder),
                               std::make_pair("ZHV server window", EHostFamily::ZHVServer)}) {
        const std::vector<std::string> found = EveryReadFailing(window.first, window.second, {}, &visited);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(faults.empty()) << Joined("every read failing", faults);
    EXPECT_GE(visited, 15u) << "the decoder's and the ZHV server's pages";
}

TEST_F(PageKitHostileTest, EveryMatrixPanelPageTellsItsFailedReadsOnceNamingThem) {
    size_t visited = 0;
    std::vector<std::string> faults = EveryReadFailing("matrix panel", EHostFamily::ControlPanel, {}, &visited);
    // The matrix model keeps what it read for the pages that read through
    // it: only reads failing from the open reach them.
    const std::vector<std::string> fromTheOpen =
        EveryReadFailing("matrix panel failing from the open", EHostFamily::ControlPanel, {}, &visited, true);
    faults.insert(faults.end(), fromTheOpen.begin(), fromTheOpen.end());
    EXPECT_TRUE(faults.empty()) << Joined("every read failing", faults);
    EXPECT_GE(visited, 20u) << "the matrix panel's pages";
}

// The panel as a host opens it that runs the matrix's window modally, the
// first time and again on the window kept from an earlier run, with every
// read failing from the call on but the device type that picks the window
// and the board list, without which no window shows: the open tells what
// it could not read once, in the box of the page it opens with, naming
// that page's record with the device's error, and each page's visit after
// it tells its own once.
TEST_F(PageKitHostileTest, ThePanelOfAModalMatrixWindowTellsEachFailedReadOnce) {
    std::vector<std::string> faults;
    size_t visited = 0;
    for (const bool reused : {false, true}) {
        Restart();
        m_treeName = "m_treeView";
        const std::string window = reused ? "the reused window's panel" : "the modal window's panel";
        if (reused) {
            ASSERT_TRUE(RunPanelThroughExport([](YKConfig::CMainContorlPanelCfg&) {}));
            TakeEvents();
        }
        const bool opened = RunPanelThroughExport(
            [&](YKConfig::CMainContorlPanelCfg&) {
                std::string firstFailed;
                const size_t failedReads = FailedReads(&firstFailed);
                const std::vector<std::string> events = TakeEvents();
                const std::string fault = OneNamingBox(window + " open", events, failedReads, firstFailed, {});
                if (!fault.empty()) {
                    faults.push_back(fault);
                } else if (events.empty() || events.front().rfind("Error: Get device parameters failed.", 0) != 0) {
                    faults.push_back(window + " open: not the information page's box" +
                                     (events.empty() ? std::string() : ": " + events.front().substr(0, 80)));
                }
                VisitEveryPlaceFailing(window, EHostFamily::ControlPanel, {}, &visited, &faults);
                simctl::ClearFaults();
            },
            [] {
                simctl::FailNthCall("NET_DVR_GetDVRConfig", kFailedRead, 2, NET_DVR_GET_DEVICECFG_V40);
                FailEveryRead(false);
                simctl::ClearCallLog();
            });
        if (!opened) {
            faults.push_back(window + ": no panel opened");
        }
        if (Boxes(TakeEvents()) != 0) {
            faults.push_back(window + ": boxes after its close");
        }
    }
    EXPECT_TRUE(faults.empty()) << Joined("every read failing from the call", faults);
    EXPECT_EQ(2 * PanelPlaces(EHostFamily::ControlPanel).size(), visited);
}

TEST_F(PageKitHostileTest, EveryPanelPageOpensOnCountsOfTheWhole32BitSpan) {
    RunCase("0..4294967295", "192.0.2.181", QStringLiteral("0"), QStringLiteral("4294967295"));
}

TEST_F(PageKitHostileTest, EveryPanelPageOpensOnCountsOfIntMax) {
    RunCase("1..INT_MAX", "192.0.2.182", QStringLiteral("1"), QStringLiteral("2147483647"));
}

TEST_F(PageKitHostileTest, EveryPanelPageOpensOnNegativeCounts) {
    // The capability reader takes no negative number for a count.
    RunCase("-2147483648..-1", "192.0.2.183", QStringLiteral("-2147483648"), QStringLiteral("-1"), 0);
}

TEST_F(PageKitHostileTest, EveryPanelPageOpensOnCountsPastEveryRecord) {
    RunCase("1..65536", "192.0.2.184", QStringLiteral("1"), QStringLiteral("65536"));
}

// The operation and status windows hold no page that keeps records: their
// pages read the panel's state, checked above.
TEST_F(PageKitHostileTest, PanelConfigurationRecordsShortByHalfAreToldOnceAndNeverSent) {
    RunRecordCase(0, EHostFamily::AlarmConfig, "short by half", HalveSizeWord, 1, true);
}

TEST_F(PageKitHostileTest, PanelConfigurationRecordsOfZBytesOpenAndAreKept) {
    RunRecordCase(0, EHostFamily::AlarmConfig, "all 'Z'", AllZ, 1, false);
}

// ---- one call failing while every other answers ----

// A page's single failure that no sweep of every read failing reaches: one
// call fails during a visit, a press or a search while the others answer.
// Each row is told once, in the page's box naming its setting with the
// failing call's error, and leaves what it must (the rows of a cut log, an
// edit unsent); the same action, answered, tells nothing more. A worker's
// step that fails before any call records no error: its box names none,
// never the one the GUI thread's own calls left.
class SingleFailureTest : public PageKitHostileTest {
protected:
    // The IP alarm output list's read command.
    static constexpr int64_t kIpAlarmOutputsGet = 6185;

    // The `n`-th call of `function` passing `command` fails with `error`;
    // no call while `function` is null, whose box names no error.
    struct SFailingCall {
        const char* function;
        int64_t command;
        int n;
        uint32_t error;
    };
    // Runs the steps in the row's window, shown; false when it does not
    // open.
    using InWindowOf = std::function<bool(const std::function<void()>& steps)>;
    struct SRow {
        std::string what;
        InWindowOf window;
        // Before the call fails: whatever the case needs in place.
        std::function<void()> ready;
        SFailingCall call;
        // The visit, press or search that meets the failing call.
        std::function<void()> act;
        // How the one box begins.
        const char* told;
        // What else must hold once the box was told: the fault, or empty.
        std::function<std::string()> left;
        // A later call failing as well, as the read after a failed save
        // meets the same device; none while its function is null.
        SFailingCall then{nullptr, 0, 0, 0};
        // What `ready` broke besides the calls' faults, put right before
        // the action is repeated.
        std::function<void()> answered{};
    };

    // The alarm panel's zone record, which its subsystem page reads on a
    // worker, and its trigger record, which the trigger page reads on the
    // GUI thread for the picked trigger.
    static constexpr int kZoneRecord = 12289;
    static constexpr int kTriggerRecord = 12290;
    // What some call of the GUI thread's own left as its last error.
    static constexpr uint32_t kStaleError = 77;
    // The IP channel page's link and security state reads.
    static constexpr int64_t kLinkStatesGet = 6126;
    static constexpr int64_t kSecurityLevelsGet = 13001;
    // The Wi-Fi page's WPS record, on the lobby camera.
    static constexpr int64_t kWpsGet = 3218;
    static constexpr int64_t kWpsSet = 3219;
    static constexpr const char* kLobbyCamera = "192.0.2.21";
    // The NAT record's write, and the router state the page reads after it.
    static constexpr int64_t kNatSet = 6112;
    static constexpr const char* kNatState = "NET_DVR_GetUpnpNatState";

    void TearDown() override {
        m_logPage.reset();
        PageKitHostileTest::TearDown();
    }

    InWindowOf In(EHostFamily family) {
        return [this, family](const std::function<void()>& steps) { return InWindow(family, steps); };
    }
    InWindowOf InMatrixWindow() {
        return [this](const std::function<void()>& steps) {
            m_treeName = "m_treeView";
            if (OpenMatrix() == nullptr) {
                return false;
            }
            steps();
            return true;
        };
    }
    // The device window of the device at `address`.
    InWindowOf InDeviceAt(const char* address) {
        return [this, address](const std::function<void()>& steps) {
            m_treeName = "m_pMainTreeView";
            if (Open(address) == nullptr) {
                return false;
            }
            steps();
            return true;
        };
    }
    // The page `id` of the family's window, as the operator goes there.
    std::function<void()> VisitOf(EHostFamily family, EHostedPage id) {
        return [this, family, id] {
            for (const SPanelPlace& place : PanelPlaces(family)) {
                if (place.id == id) {
                    // The page the window opened with is visited again.
                    if (TreeIndex(place.item, place.group) == Tree()->currentIndex()) {
                        Tree()->setCurrentIndex(QModelIndex());
                    }
                    VisitFamilyPlace(family, place);
                    return;
                }
            }
            ADD_FAILURE() << "the window has no page " << static_cast<int>(id);
        };
    }
    // The hub forgets what it read, as at a new login of its window, so the
    // visit asks the device.
    std::function<void()> ForgetReads() {
        return [this] {
            if (YKConfig::CDevConfigUnify* hub = PagesHub()) {
                hub->SetUserID(hub->GetUserID());
            }
        };
    }

    // The matrix window: the first decoder board's address edited and the
    // main control panel's row shown, so that Apply has an edit to send.
    void EditFirstDecoderBoard() {
        ASSERT_TRUE(Click(2, 0));
        m_dialogAnswer = [](QDialog& dialog) {
            auto* address = dynamic_cast<YKConfig::CSubsysCfg*>(&dialog);
            if (address == nullptr) {
                return 0;
            }
            address->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Address"))
                ->setText(QStringLiteral("192.0.2.93"));
            address->ClickOKBtn();
            return dialog.result();
        };
        auto* boards = m_matrix->findChild<YKConfig::CTableView*>(QStringLiteral("m_TableView"));
        emit boards->doubleClicked(boards->model()->index(0, 0));
        m_dialogAnswer = nullptr;
        ASSERT_STREQ("192.0.2.93", m_matrix->WorkingCopy().struSubSystemInfo[0].struSubSystemIP.sIpV4);
        ASSERT_TRUE(Click(0, 0));
    }
    void PressInMatrix(const char* button) {
        m_matrix->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QCoreApplication::processEvents();
    }

    // The matrix's log page on the matrix model the window logged in, its
    // search run to its end as the operator waits for it.
    void SearchMatrixLog() {
        m_logPage = std::make_unique<YKConfig::CShowLog>(m_matrix);
        YKConfig::CShowLog* page = m_logPage.get();
        logpagedata::LogPageDialogs<YKConfig::CShowLog> dialogs{page, m_events};
        m_dialogAnswer = [&dialogs](QDialog& dialog) { return dialogs.Answer(dialog); };
        dialogs.Search(page->Form()->m_ppushButton_Search);
        m_dialogAnswer = nullptr;
        EXPECT_EQ(1, dialogs.run.shown) << "the search ran";
    }
    // The panel's records `id` cut from the window's login, so that every
    // read of them fails before it asks the panel and records no error;
    // `loggedIn` gives them the login back.
    std::function<void()> PanelRecordsLoggedIn(int id, bool loggedIn) {
        return [this, id, loggedIn] {
            YKConfig::CDevConfigUnify* hub = PagesHub();
            ASSERT_NE(nullptr, hub);
            YKConfig::StreamConfigInterface* records = hub->GetStreamConfigByID(id);
            ASSERT_NE(nullptr, records);
            records->SetUserID(loggedIn ? hub->GetUserID() : -1);
        };
    }
    // The zone records, which the subsystem page's reader reads.
    std::function<void()> ZonesLoggedIn(bool loggedIn) { return PanelRecordsLoggedIn(kZoneRecord, loggedIn); }

    // The recorder's IP parameters stating `groups` groups of IP channels,
    // with as many IP channels as eight groups hold so that a page reads
    // each group stated; the recorder has one, and a read of any other
    // fails. What the recorder held is kept for IpGroupsAsHeld.
    void SetIpGroupCount(int32_t groups) {
        m_heldIp = DeviceBlock(kIpGroupGet, kDemoRecorderId, 0);
        ASSERT_EQ(sizeof(NET_DVR_IPPARACFG_V40), m_heldIp.size());
        std::vector<uint8_t> ip = m_heldIp;
        std::memcpy(ip.data() + offsetof(NET_DVR_IPPARACFG_V40, lGroupNum), &groups, sizeof(groups));
        const uint32_t channels = NET_DVR_MAX_CHANNUM_V40;
        std::memcpy(ip.data() + offsetof(NET_DVR_IPPARACFG_V40, dwDigitalChanNum), &channels, sizeof(channels));
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kIpGroupGet, 0, ip));
    }
    std::function<void()> IpGroupsForgotten(int32_t groups) {
        return [this, groups] {
            SetIpGroupCount(groups);
            ForgetReads()();
        };
    }
    // The recorder's own IP parameters again, the hub's copy forgotten.
    std::function<void()> IpGroupsAsHeld() {
        return [this] {
            ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kIpGroupGet, 0, m_heldIp));
            ForgetReads()();
        };
    }
    // The device window, opened while the recorder states `groups` IP
    // channel groups and refuses every read of its IP parameters: the window
    // cannot read the count at its open, nor tell of it.
    InWindowOf InDeviceWithCountUnreadAtOpen(int32_t groups) {
        return [this, groups](const std::function<void()>& steps) {
            m_treeName = "m_pMainTreeView";
            SetIpGroupCount(groups);
            simctl::FailNextCall("NET_DVR_GetDVRConfig", kFailedRead, 1000, kIpGroupGet, 0);
            YKConfig::CDeviceConfig* window = Open();
            simctl::ClearFaults();
            if (window == nullptr) {
                return false;
            }
            steps();
            return true;
        };
    }
    // The one box of the action also names `also`.
    std::function<std::string()> BoxAlsoNames(const char* also) {
        return [this, also] {
            for (const std::string& event : m_actEvents) {
                if (Boxes({event}) == 1 && event.find(also) != std::string::npos) {
                    return std::string();
                }
            }
            return std::string("the box does not name \"") + also + "\"";
        };
    }
    // Each subsystem the page's scan reads waits on the clock first, so the
    // scan ends only after the visit's own work is done: what its end does
    // on the GUI thread (the zones of the pick listed, their rows' reader
    // started) comes once the visit has returned, unless the visit waits
    // for it with the clock moving.
    static void SlowSubsystemScan() { simctl::SetCommandDelay(kDemoPanelId, NET_DVR_GET_ALARMHOSTSUBSYSTEM_CFG, 200); }
    // The GUI thread's last error left by some call of its own, then the
    // action.
    static std::function<void()> AfterAStaleError(const std::function<void()>& act) {
        return [act] {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, kStaleError);
            act();
        };
    }

    // The IP channel page with the state columns its start channel's
    // ability offers, which the page reads the states for.
    std::function<void()> ChannelsWithStates(bool visit) {
        return [this, visit] {
            std::map<int, YKConfig::DynChannelAbility> abilities;
            abilities.emplace(33, kelotest::IPChannelAbility(33));
            m_window->SetIPChannelAbilities(abilities, {});
            if (visit) {
                VisitOf(EHostFamily::Device, EHostedPage::DeviceChannels)();
            }
        };
    }
    // The state button pressed, its dialog counted and closed.
    void PressChannelStates() {
        m_stateDialogs = 0;
        m_dialogAnswer = [this](QDialog& dialog) {
            m_stateDialogs += dynamic_cast<YKConfig::CIPCState*>(&dialog) != nullptr ? 1 : 0;
            return 0;
        };
        // The page is one of the window's own form.
        auto* button = m_window->findChild<QPushButton*>(QStringLiteral("m_pIPCStateBtn"));
        ASSERT_NE(nullptr, button);
        button->click();
        QCoreApplication::processEvents();
        m_dialogAnswer = nullptr;
    }
    // The widget `name` of the window's page `id`, or a failure.
    template <class T>
    T* OnPage(EHostedPage id, const char* name) {
        QWidget* page = m_window->HostedPage<QWidget>(id);
        T* widget = page != nullptr ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(nullptr, widget) << "page " << static_cast<int>(id) << " has no " << name;
        return widget;
    }
    void PressApply(EHostedPage id) {
        QWidget* page = m_window->HostedPage<QWidget>(id);
        QPushButton* confirm = page != nullptr ? YKConfig::ConfirmButtonOf(page) : nullptr;
        ASSERT_NE(nullptr, confirm) << "page " << static_cast<int>(id) << " has no Apply";
        confirm->click();
        QCoreApplication::processEvents();
    }
    // The NAT page's mapping changed, so that Apply sends it.
    void ChangeNatMapping() {
        VisitOf(EHostFamily::Device, EHostedPage::UPnP)();
        if (auto* port = OnPage<QLineEdit>(EHostedPage::UPnP, "m_plineEdit_WebServerPort")) {
            port->setText(QStringLiteral("8086"));
        }
    }
    // An unread router state shows its ports without a word of state.
    std::string NatStateUnread() {
        auto* table = OnPage<YKConfig::CTableView>(EHostedPage::UPnP, "m_ptreeView_PortStatus");
        if (table == nullptr) {
            return "no router state";
        }
        std::string row;
        for (int column = 0; column < 5; ++column) {
            row += table->GetText(0, column).toStdString() + "|";
        }
        return row == "HTTP Port|||||" ? std::string() : "the router state shows " + row;
    }
    void ToggleWps() {
        VisitOf(EHostFamily::Device, EHostedPage::Wifi)();
        if (auto* wps = OnPage<QCheckBox>(EHostedPage::Wifi, "m_pcheckBox_WPS")) {
            wps->setChecked(!wps->isChecked());
        }
    }

    int MatrixLogRows() const { return m_logPage != nullptr ? m_logPage->Form()->m_pLogTreeView->GetRowCount() : -1; }

    std::vector<SRow> Rows() {
        const uint32_t error = kFailedRead;
        return {
            {"matrix log, its fetch failing after the first entries",
             InMatrixWindow(),
             [] {
                 std::vector<simctl::DeviceLogEntry> entries(10);
                 for (size_t i = 0; i < entries.size(); ++i) {
                     entries[i].time = 1773144000 + 60 * static_cast<int64_t>(i);
                     entries[i].major = 3;
                     entries[i].minor = 0x70;
                     entries[i].info = "entry " + std::to_string(i + 1);
                 }
                 ASSERT_TRUE(simctl::SetDeviceLog(kMatrixId, entries));
             },
             {"NET_DVR_FindNextLog_MATRIX", simctl::kAnyCall, 4, error},
             [this] { SearchMatrixLog(); },
             "Error: Get matrix log failed.",
             [this] {
                 // However many the fetches before the failure found.
                 return MatrixLogRows() > 0 && MatrixLogRows() < 10
                            ? std::string()
                            : "the log shows " + std::to_string(MatrixLogRows()) + " rows, not those read";
             }},
            {"matrix window Apply after a Refresh whose board list read fails",
             InMatrixWindow(),
             [this] { EditFirstDecoderBoard(); },
             {"NET_DVR_MatrixGetSubSystemInfo_V40", simctl::kAnyCall, 1, error},
             [this] {
                 PressInMatrix("m_pRefreshButton");
                 PressInMatrix("m_pApplyButton");
             },
             "Error: Get subsystem information failed.",
             [] {
                 return simctl::CountCalls("NET_DVR_MatrixSetSubSystemInfo_V40") == 0 ? std::string()
                                                                                      : "the edit was sent";
             }},
            {"panel zone operation page visited, its state read failing",
             In(EHostFamily::AlarmOperation),
             {},
             {"NET_DVR_GetDVRConfig", NET_DVR_GET_ALARMHOST_MAIN_STATUS_V40, 1, error},
             VisitOf(EHostFamily::AlarmOperation, EHostedPage::ZoneOperation),
             "Error: Get Defence area status failed.",
             {}},
            {"panel subsystem operation page visited, its zones' state read failing",
             In(EHostFamily::AlarmOperation),
             {},
             {"NET_DVR_GetDVRConfig", NET_DVR_GET_ALARMHOST_MAIN_STATUS_V40, 1, error},
             VisitOf(EHostFamily::AlarmOperation, EHostedPage::SubsystemOperation),
             "Error: Get Defence area status failed.",
             {}},
            {"panel trigger operation page visited, its state read failing",
             In(EHostFamily::AlarmOperation),
             {},
             {"NET_DVR_GetDVRConfig", NET_DVR_GET_ALARMHOST_MAIN_STATUS_V40, 1, error},
             VisitOf(EHostFamily::AlarmOperation, EHostedPage::TriggerOperation),
             "Error: Get Trigger status failed.",
             {}},
            {"exception page visited, the IP alarm output list failing",
             In(EHostFamily::Device),
             ForgetReads(),
             {"NET_DVR_GetDVRConfig", kIpAlarmOutputsGet, 1, error},
             VisitOf(EHostFamily::Device, EHostedPage::EventException),
             "Error: Get IP alarm output parameters failed.",
             {}},
            {"exception page visited, the local alarm output list failing",
             In(EHostFamily::Device),
             ForgetReads(),
             {"NET_DVR_GetDVRConfig", NET_DVR_GET_ALARMOUTCFG_V30, 1, error},
             VisitOf(EHostFamily::Device, EHostedPage::EventException),
             "Error: Get alarm output parameters failed.",
             {}},
            {"IP channel page visited, its group count past every recorder's unread at the window's open",
             InDeviceWithCountUnreadAtOpen(100000),
             ForgetReads(),
             {"NET_DVR_GetDVRConfig", kIpGroupGet, 3, error},
             VisitOf(EHostFamily::Device, EHostedPage::DeviceChannels),
             "Error: Get IP channel parameters failed.",
             {},
             {nullptr, 0, 0, 0},
             IpGroupsAsHeld()},
            {"exception page visited, an IP channel group and the IP alarm output list failing",
             In(EHostFamily::Device),
             IpGroupsForgotten(2),
             {"NET_DVR_GetDVRConfig", kIpAlarmOutputsGet, 1, error},
             VisitOf(EHostFamily::Device, EHostedPage::EventException),
             "Error: Get IP alarm output parameters failed.",
             BoxAlsoNames("Get IP channel parameters failed."),
             {nullptr, 0, 0, 0},
             IpGroupsAsHeld()},
            {"IP channel page visited, its link state read failing",
             In(EHostFamily::Device),
             ChannelsWithStates(false),
             {"NET_DVR_GetDVRConfig", kLinkStatesGet, 1, error},
             VisitOf(EHostFamily::Device, EHostedPage::DeviceChannels),
             "Error: Get IP channel link state failed.",
             {}},
            {"IP channel page visited, its security level read failing",
             In(EHostFamily::Device),
             ChannelsWithStates(false),
             {"NET_DVR_GetDVRConfig", kSecurityLevelsGet, 1, error},
             VisitOf(EHostFamily::Device, EHostedPage::DeviceChannels),
             "Error: Get IP channel security level failed.",
             {}},
            {"IP channel state button pressed, its link state read failing",
             In(EHostFamily::Device),
             ChannelsWithStates(true),
             {"NET_DVR_GetDVRConfig", kLinkStatesGet, 1, error},
             [this] { PressChannelStates(); },
             "Error: Get IP channel link state failed.",
             [this] {
                 // The dialog still opens, empty, after the box.
                 return m_stateDialogs == 1 ? std::string()
                                            : std::to_string(m_stateDialogs) + " state dialogs, not one";
             }},
            {"Wi-Fi page visited, its WPS read failing",
             InDeviceAt(kLobbyCamera),
             {},
             {"NET_DVR_GetDVRConfig", kWpsGet, 1, error},
             VisitOf(EHostFamily::Device, EHostedPage::Wifi),
             "Error: Get WPS failed.",
             {}},
            {"Wi-Fi Apply of a changed WPS, its write failing",
             InDeviceAt(kLobbyCamera),
             [this] { ToggleWps(); },
             {"NET_DVR_SetDVRConfig", kWpsSet, 1, error},
             [this] { PressApply(EHostedPage::Wifi); },
             "Error: Save WPS failed.",
             {}},
            {"NAT Apply of a changed mapping, its write and the state read after it failing",
             In(EHostFamily::Device),
             [this] { ChangeNatMapping(); },
             {"NET_DVR_SetDVRConfig", kNatSet, 1, error},
             [this] { PressApply(EHostedPage::UPnP); },
             "Error: Save NAT Settings failed.",
             [this] { return NatStateUnread(); },
             {kNatState, simctl::kAnyCall, 1, error}},
            {"NAT Apply of a changed mapping, the state read after it failing",
             In(EHostFamily::Device),
             [this] { ChangeNatMapping(); },
             {kNatState, simctl::kAnyCall, 1, error},
             [this] { PressApply(EHostedPage::UPnP); },
             "Error: Get NAT Settings failed.",
             [this] { return NatStateUnread(); }},
            {"panel subsystem page visited, its zone reader failing before any call",
             In(EHostFamily::AlarmConfig),
             ZonesLoggedIn(false),
             {nullptr, 0, 0, 0},
             AfterAStaleError(VisitOf(EHostFamily::AlarmConfig, EHostedPage::AlarmSubsystem)),
             "Error: Failed to read zone ",
             {},
             {nullptr, 0, 0, 0},
             ZonesLoggedIn(true)},
            {"panel trigger page visited, the picked trigger's read failing before any call",
             In(EHostFamily::AlarmConfig),
             PanelRecordsLoggedIn(kTriggerRecord, false),
             {nullptr, 0, 0, 0},
             AfterAStaleError(VisitOf(EHostFamily::AlarmConfig, EHostedPage::AlarmTrigger)),
             "Error: Get trigger failed.",
             {},
             {nullptr, 0, 0, 0},
             PanelRecordsLoggedIn(kTriggerRecord, true)},
            {"panel subsystem page visited, its scan ending after the visit, its zone reader failing before any call",
             In(EHostFamily::AlarmConfig),
             [this] {
                 ZonesLoggedIn(false)();
                 SlowSubsystemScan();
             },
             {nullptr, 0, 0, 0},
             AfterAStaleError(VisitOf(EHostFamily::AlarmConfig, EHostedPage::AlarmSubsystem)),
             "Error: Failed to read zone ",
             {},
             {nullptr, 0, 0, 0},
             ZonesLoggedIn(true)},
            {"NAT page visited, its state read failing",
             In(EHostFamily::Device),
             {},
             {kNatState, simctl::kAnyCall, 1, error},
             VisitOf(EHostFamily::Device, EHostedPage::UPnP),
             "Error: Get NAT Settings failed.",
             [this] { return NatStateUnread(); }},
        };
    }

    // The calls of the row's function that failed with its error since the
    // log was cleared.
    static size_t FailedCalls(const SFailingCall& call) {
        if (call.function == nullptr) {
            return 0;
        }
        size_t failed = 0;
        for (const simctl::CallRecord& record : simctl::CallLog()) {
            failed += record.function == call.function && !record.ok && record.error == call.error ? 1 : 0;
        }
        return failed;
    }
    // What is wrong with the boxes the action showed: one box, beginning
    // with `told` and carrying the device's error, or with error 0 none.
    static std::string ToldOnce(const std::vector<std::string>& events, const char* told, uint32_t error) {
        std::string all;
        const std::string* box = nullptr;
        for (const std::string& event : events) {
            all += "\n    " + event.substr(0, 160);
            if (Boxes({event}) == 1) {
                box = &event;
            }
        }
        const bool named = error == 0
                               ? box != nullptr && box->find("Error code") == std::string::npos
                               : box != nullptr && box->find("[" + std::to_string(error) + "]") != std::string::npos;
        if (Boxes(events) == 1 && box->rfind(told, 0) == 0 && named) {
            return std::string();
        }
        return std::to_string(Boxes(events)) + " boxes, not one beginning \"" + told + "\" with " +
               (error == 0 ? std::string("no error") : "error " + std::to_string(error)) + all;
    }

    std::unique_ptr<YKConfig::CShowLog> m_logPage;
    int m_stateDialogs = 0;
    // What the row's action showed.
    std::vector<std::string> m_actEvents;
    std::vector<uint8_t> m_heldIp;
};

TEST_F(SingleFailureTest, EachSingleFailureIsToldOnceNamingItsSetting) {
    std::vector<std::string> faults;
    for (const SRow& row : Rows()) {
        Restart();
        std::vector<std::string> events;
        size_t failed = 0;
        std::string left;
        std::vector<std::string> again;
        const bool opened = row.window([&] {
            if (row.ready) {
                row.ready();
            }
            TakeEvents();
            simctl::ClearCallLog();
            if (row.call.function != nullptr) {
                simctl::FailNthCall(row.call.function, row.call.error, row.call.n, row.call.command);
            }
            if (row.then.function != nullptr) {
                simctl::FailNthCall(row.then.function, row.then.error, row.then.n, row.then.command);
            }
            row.act();
            events = TakeEvents();
            m_actEvents = events;
            failed = FailedCalls(row.call);
            simctl::ClearFaults();
            if (row.left) {
                left = row.left();
            }
            if (row.answered) {
                row.answered();
            }
            // Told once a visit or press: the same again, answered, is
            // silent.
            row.act();
            again = TakeEvents();
        });
        if (!opened) {
            faults.push_back(row.what + ": the window does not open");
            continue;
        }
        if (row.call.function != nullptr && failed == 0) {
            faults.push_back(row.what + ": " + row.call.function + " never failed");
            continue;
        }
        const std::string told = ToldOnce(events, row.told, row.call.error);
        if (!told.empty()) {
            faults.push_back(row.what + ": " + told);
        }
        if (!left.empty()) {
            faults.push_back(row.what + ": " + left);
        }
        if (Boxes(again) != 0) {
            faults.push_back(row.what + ": told again once it answered: " + again.front().substr(0, 160));
        }
    }
    EXPECT_TRUE(faults.empty()) << Joined("one call failing", faults);
}

}  // namespace
}  // namespace pagekithostile
}  // namespace ykremwindow
