// Every row of the page table, in every window that hosts it, on that
// window's simulated device, checked alike: a failed read of each slot is
// shown once, leaves Apply off when nothing was read and sends nothing for
// that slot; an Apply that touched nothing leaves every record with the
// device's own bytes. Each page's own test keeps only what is special to it.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include "CContextPage.h"
#include "CDecoderConfig.h"
#include "CRecordPage.h"
#include "CZHVServerConfig.h"
#include "CutTexts.h"
#include "PageReadabilityKnownCuts.h"
#include "Public/ProgramFont.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "Public/Validator/RefusedKeyTip.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "BatchConfigRows.h"
#include "DeviceArrayConfigRows.h"
#include "DeviceConfigRows.h"
#include "RecordSlot.h"
#include "StreamConfigRows.h"
#include "windows/CAlarmDeviceBaseUI.h"
#include "remoteconfig/ContextProbePage.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/MatrixPanelFixture.h"
#include "event/CChannelConfig.h"
#include "record/CEventScheduleConfig.h"
#include "storage/CDiskQuotaCfg.h"
#include "remoteconfig/PageReaders.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace pagekittable {
namespace {

using YKConfig::CRecordPage;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;
using YKConfig::EHostFamily;

// The page kit's rows of the device window's page table: the page and its
// item in the page tree, and the device whose window shows it when the demo
// recorder lacks its records.
struct SKitRow {
    const char* name;
    EHostedPage id;
    int sub;
    int group;
    const char* address = nullptr;
    const char* deviceId = nullptr;
};

const int kNetworkGroup = 1;
const int kEventGroup = 2;
// The error a failed read of the table answers with.
constexpr uint32_t kFailedReadError = 10;

// clang-format off
const SKitRow kKitRows[] = {
    {"General",    EHostedPage::NetworkGeneral, 0, kNetworkGroup},
    {"DDNS",       EHostedPage::DDNS,        1, kNetworkGroup},
    {"PPPoE",      EHostedPage::PPPoE,       2, kNetworkGroup},
    {"SNMP",       EHostedPage::SNMP,        3, kNetworkGroup},
    {"FTP",        EHostedPage::FTP,         4, kNetworkGroup},
    {"NAT",        EHostedPage::UPnP,        5, kNetworkGroup},
    {"IP filter",  EHostedPage::IPFilter,    7, kNetworkGroup},
    {"Bonjour",    EHostedPage::Bonjour,     8, kNetworkGroup},
    {"QoS",        EHostedPage::QoS,         9, kNetworkGroup},
    {"SOCKS",      EHostedPage::Socks,      10, kNetworkGroup},
    {"HTTPS",      EHostedPage::HTTPS,      11, kNetworkGroup},
    {"Advance",    EHostedPage::NetAdvance, 12, kNetworkGroup},
    {"28181",      EHostedPage::GBTAccess,  13, kNetworkGroup},
    {"Alarm",      EHostedPage::Alarm,       3, kEventGroup},
    {"Exception",  EHostedPage::EventException, 5, kEventGroup},
    {"Aux alarm",  EHostedPage::AuxAlarm,    8, kEventGroup, "192.0.2.21", "cam-lobby"},
    {"VQD",        EHostedPage::VQDManual,   9, kEventGroup},
    {"VCA",        EHostedPage::VCADetect,  15, kEventGroup},
    {"Line crossing", EHostedPage::TraversePlane, 11, kEventGroup},
    {"Intrusion",  EHostedPage::FieldDetection, 12, kEventGroup},
    {"ATM",        EHostedPage::ATM,        -1, 14, "192.0.2.18", "atm"},
};
// clang-format on

struct SCommands {
    uint32_t get = 0;
    uint32_t set = 0;
    // The block's channel on the simulated device.
    int32_t channel = -1;
    // A record the SDK moves with functions of its own, which pass no
    // command: its failure and its sends are those functions' calls.
    const char* getCall = nullptr;
    const char* setCall = nullptr;
    // A batch record, kept under a condition the table does not know: its
    // sends are counted, as its bytes cannot be read back.
    bool batch = false;
    // An alarm panel's record of one of its points (zone, trigger, port...):
    // the device keeps one block per point, all of which are compared.
    bool perPoint = false;
    // A command the page sends, with nothing to read: only its sends count.
    bool writeOnly = false;
};

// Records the hub reads through calls of their own rather than the generic
// get and set, with the commands the simulated device keeps them under.
// clang-format off
const struct {
    int configId;
    SCommands commands;
} kOwnCallRows[] = {
    {2,  {1000, 1001, -1}},  // the network record
    {10, {1006, 1007, -1}},  // the user table
    {70, {6162, 6163, 0}},   // the main FTP server
    {26, {0x7F000001, 0x7F000001, -1, "NET_DVR_GetRtspConfig", "NET_DVR_SetRtspConfig"}},  // RTSP
    {9,  {0x7F000002, 0x7F000002, -1, "NET_DVR_GetScaleCFG_V30", "NET_DVR_SetScaleCFG_V30"}},  // output scaling
    {20, {6183, 0, 0}},      // the IP alarm inputs, read only: the device keeps one block
    {29, {0x7F000003, 0x7F000003, -1, "NET_DVR_GetAtmFrameFormat_V30", "NET_DVR_SetAtmFrameFormat_V30"}},  // ATM
};
// clang-format on

// The commands of an alarm panel's per-point row: the generic ones, or the
// calls of its own for the users the panel moves apart. A read-only row
// sends nothing.
std::optional<SCommands> PanelPointCommands(const YKConfig::SStreamConfigRow& stream) {
    using YKConfig::EStreamChannel;
    if (stream.channel != EStreamChannel::PanelItem && stream.channel != EStreamChannel::PanelNumber &&
        stream.channel != EStreamChannel::PanelSlot) {
        return std::nullopt;
    }
    SCommands commands;
    commands.perPoint = true;
    if (stream.getCommand >= 0) {
        commands.get = static_cast<uint32_t>(stream.getCommand);
        commands.set = stream.setCommand >= 0 ? static_cast<uint32_t>(stream.setCommand) : 0;
        return commands;
    }
    if (stream.readCall == nullptr) {
        return std::nullopt;
    }
    // Kept by the device apart from its configuration blocks: the calls'
    // failures and sends stand for the record.
    commands.get = 0x7F000002;
    commands.set = 0x7F000002;
    commands.getCall = stream.readCall;
    commands.setCall = stream.writeCall;
    commands.perPoint = false;
    commands.batch = true;
    return commands;
}

// The commands of a whole-device row; none for a row without either.
std::optional<SCommands> DeviceRowCommands(int configId) {
    const YKConfig::SDeviceConfigRow* row = YKConfig::FindDeviceConfigRow(configId);
    if (row == nullptr || (row->getCommand < 0 && row->setCommand < 0)) {
        return std::nullopt;
    }
    // An alarm panel's status is only read, its clock check only sent.
    SCommands commands;
    if (row->getCommand < 0) {
        commands.set = static_cast<uint32_t>(row->setCommand);
        commands.batch = true;
        commands.writeOnly = true;
        return commands;
    }
    commands.get = static_cast<uint32_t>(row->getCommand);
    commands.set = row->setCommand >= 0 ? static_cast<uint32_t>(row->setCommand) : 0;
    return commands;
}

// An alarm panel's ids name its own whole-device records where they name a
// video channel's record elsewhere: a panel has no video channel records.
SCommands CommandsOf(int configId, EHostFamily family) {
    const bool panel = family == EHostFamily::AlarmConfig || family == EHostFamily::AlarmOperation ||
                       family == EHostFamily::AlarmStatus;
    if (panel) {
        if (const std::optional<SCommands> device = DeviceRowCommands(configId)) {
            return *device;
        }
    }
    for (const auto& own : kOwnCallRows) {
        if (own.configId == configId) {
            return own.commands;
        }
    }
    // A per-channel row whose device keeps one block: the slot asks it as
    // channel 0.
    if (const YKConfig::SStreamConfigRow* stream = YKConfig::FindStreamConfigRow(configId)) {
        if (stream->channel == YKConfig::EStreamChannel::Device && stream->getCommand >= 0 && stream->setCommand >= 0) {
            return {static_cast<uint32_t>(stream->getCommand), static_cast<uint32_t>(stream->setCommand), 0};
        }
        // A video channel's row: the windows that show one channel show the
        // first.
        if (stream->channel == YKConfig::EStreamChannel::Channel && stream->getCommand >= 0 &&
            stream->setCommand >= 0) {
            return {static_cast<uint32_t>(stream->getCommand), static_cast<uint32_t>(stream->setCommand), 1};
        }
        // A group of IP channels: the pages read group 0 first.
        if (stream->channel == YKConfig::EStreamChannel::IpGroup && stream->getCommand >= 0 &&
            stream->setCommand >= 0) {
            return {static_cast<uint32_t>(stream->getCommand), static_cast<uint32_t>(stream->setCommand), 0};
        }
        if (const std::optional<SCommands> point = PanelPointCommands(*stream)) {
            return *point;
        }
    }
    if (const YKConfig::SBatchConfigRow* batch = YKConfig::FindBatchConfigRow(configId)) {
        SCommands commands{static_cast<uint32_t>(batch->getCommand), static_cast<uint32_t>(batch->setCommand)};
        commands.batch = true;
        return commands;
    }
    // A list of one record per alarm input or output: the first entry's
    // block stands for the list, and every send is one entry's.
    if (const YKConfig::SDeviceArrayConfigRow* list = YKConfig::FindDeviceArrayConfigRow(configId)) {
        return {static_cast<uint32_t>(list->getCommand), static_cast<uint32_t>(list->setCommand), 0};
    }
    return DeviceRowCommands(configId).value_or(SCommands{});
}

// One row's place in one window, as the page table gives it.
struct SPlaceRun {
    std::string name;
    EHostFamily family;
    EHostedPage id;
    int group;
    int item;
    // The device window's device when not the demo recorder.
    const char* address = nullptr;
    const char* deviceId = nullptr;
};

// The device's block of a command; empty when the device keeps none, as a
// recorder keeps no camera's records: a page there reads nothing to send.
std::vector<uint8_t> HeldBlock(uint32_t command, const char* device, int32_t channel) {
    std::vector<uint8_t> block;
    if (!simctl::ReadDeviceConfig(device, command, channel, &block)) {
        block.clear();
    }
    return block;
}

// Every point's block of an alarm panel's per-point command, one after the
// other, so a change to any of them shows.
std::vector<uint8_t> HeldPointBlocks(uint32_t command, const char* device) {
    const int32_t kPoints = 256;
    std::vector<uint8_t> blocks;
    for (int32_t point = 0; point <= kPoints; ++point) {
        const std::vector<uint8_t> block = HeldBlock(command, device, point);
        blocks.insert(blocks.end(), block.begin(), block.end());
    }
    return blocks;
}

// The sends of a configuration command through either generic set call.
size_t SendsOf(const SCommands& commands) {
    if (commands.setCall != nullptr) {
        return simctl::CountCalls(commands.setCall);
    }
    if (!commands.batch) {
        return SetCalls(commands.set);
    }
    size_t count = 0;
    const std::string wanted = "command=" + std::to_string(commands.set) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_SetDeviceConfig" && call.detail.find(wanted) == 0 ? 1 : 0;
    }
    return count;
}

// ---- An untouched save of a context page and of the pages it makes ----

// A record a save sent through the generic set call, with the device's
// bytes of it after the save.
struct SSentBlock {
    uint32_t set = 0;
    uint32_t get = 0;
    int32_t channel = -1;
    std::vector<uint8_t> after;
};

// The read command under which the device keeps the record of a generic
// set command, from the hub's row lists; 0 when none names it.
uint32_t ReadCommandOfSet(uint32_t set) {
    auto of = [set](int get, int setCommand) -> uint32_t {
        return get >= 0 && setCommand >= 0 && static_cast<uint32_t>(setCommand) == set ? static_cast<uint32_t>(get) : 0;
    };
    for (const YKConfig::SDeviceConfigRow& row : YKConfig::DeviceConfigRows()) {
        if (const uint32_t get = of(row.getCommand, row.setCommand)) {
            return get;
        }
    }
    for (const YKConfig::SStreamConfigRow& row : YKConfig::StreamConfigRows()) {
        if (const uint32_t get = of(row.getCommand, row.setCommand)) {
            return get;
        }
    }
    for (const YKConfig::SDeviceArrayConfigRow& row : YKConfig::DeviceArrayConfigRows()) {
        if (const uint32_t get = of(row.getCommand, row.setCommand)) {
            return get;
        }
    }
    for (const auto& own : kOwnCallRows) {
        if (own.commands.getCall == nullptr && own.commands.set == set) {
            return own.commands.get;
        }
    }
    return 0;
}

// Presses the save button of the page and of every page it made inside
// itself (a storage mode's sub-page, which no row of the table names),
// each its own, as the operator sees them; then takes what went out
// through the generic set call. `pressed` gets the class of each page whose
// button was pressed.
std::vector<SSentBlock> SaveUntouched(QWidget& page, const char* device, std::vector<std::string>* pressed,
                                      const std::function<void(const std::string&)>& fault) {
    simctl::ClearCallLog();
    std::vector<QPushButton*> buttons;
    if (QPushButton* own = page.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"), Qt::FindDirectChildrenOnly)) {
        buttons.push_back(own);
    }
    for (QPushButton* button : page.findChildren<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) {
            buttons.push_back(button);
        }
    }
    for (QPushButton* button : buttons) {
        if (!button->isVisible() || !button->isEnabled()) {
            continue;
        }
        QWidget* owner = button->parentWidget();
        while (owner != nullptr && dynamic_cast<YKConfig::CBaseDlgWithBusiness*>(owner) == nullptr) {
            owner = owner->parentWidget();
        }
        pressed->push_back(owner != nullptr ? owner->metaObject()->className() : "?");
        button->click();
    }
    std::vector<SSentBlock> sent;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function != "NET_DVR_SetDVRConfig" || !call.ok) {
            continue;
        }
        SSentBlock block;
        if (std::sscanf(call.detail.c_str(), "command=%u channel=%d", &block.set, &block.channel) != 2) {
            continue;
        }
        block.get = ReadCommandOfSet(block.set);
        if (block.get == 0) {
            fault("an untouched save sent command " + std::to_string(block.set) + ", which no row reads back");
            continue;
        }
        block.after = HeldBlock(block.get, device, block.channel);
        sent.push_back(std::move(block));
    }
    return sent;
}

std::string FamilyName(EHostFamily family) {
    switch (family) {
        case EHostFamily::Device:
            return "device window";
        case EHostFamily::Decoder:
            return "decoder window";
        case EHostFamily::ZHVServer:
            return "ZHV server window";
        case EHostFamily::ControlPanel:
            return "matrix panel";
        case EHostFamily::AlarmConfig:
            return "alarm panel window";
        case EHostFamily::AlarmOperation:
            return "alarm panel operation window";
        case EHostFamily::AlarmStatus:
            return "alarm panel status window";
    }
    return "unknown window";
}

// The device window's pages whose records the demo recorder lacks (it has
// no analog camera to bind the voice talk to), checked on a recorder that
// keeps them.
// clang-format off
const struct {
    EHostedPage id;
    const char* address;
    const char* deviceId;
} kPlacesOnAnotherDevice[] = {
    {EHostedPage::VoiceTalkBind, "192.0.2.16", "recorder16"},
};
// clang-format on

std::vector<SPlaceRun> TablePlaces() {
    std::vector<SPlaceRun> places;
    for (const auto& row : YKConfig::DeviceHostedPageRows()) {
        for (const YKConfig::SPagePlace& place : row.second.places) {
            places.push_back({FamilyName(place.family) + " page " + std::to_string(static_cast<int>(row.first)) +
                                  " at (" + std::to_string(place.item) + ", " + std::to_string(place.group) + ")",
                              place.family, row.first, place.group, place.item});
            for (const auto& other : kPlacesOnAnotherDevice) {
                if (other.id == row.first && place.family == EHostFamily::Device) {
                    places.back().address = other.address;
                    places.back().deviceId = other.deviceId;
                }
            }
        }
    }
    return places;
}

bool IsAlarmFamily(EHostFamily family) {
    return family == EHostFamily::AlarmConfig || family == EHostFamily::AlarmOperation ||
           family == EHostFamily::AlarmStatus;
}

class PageKitTableTest : public MatrixPanelFixture {
protected:
    static constexpr const char* kDemoDecoder = "192.0.2.66";
    static constexpr const char* kZHVDemo = "192.0.2.67";
    static constexpr const char* kDemoPanel = "192.0.2.40";

    // The panel's fixture names its tree for the panel; the other windows
    // call theirs otherwise.
    void SetUp() override {
        MatrixPanelFixture::SetUp();
        m_treeName = "m_pMainTreeView";
    }

    CRecordPage* Visit(const SKitRow& row) {
        if (!Click(row.sub, row.group)) {
            return nullptr;
        }
        return m_window->HostedPage<CRecordPage>(row.id);
    }

    // The simulated device behind a family's window, and the channel its
    // records are kept under.
    static const char* DeviceOf(EHostFamily family) {
        switch (family) {
            case EHostFamily::Decoder:
                return "decoder";
            case EHostFamily::ZHVServer:
                return "zhv-server";
            case EHostFamily::ControlPanel:
                return kMatrixId;
            case EHostFamily::AlarmConfig:
            case EHostFamily::AlarmOperation:
            case EHostFamily::AlarmStatus:
                return "alarm-panel";
            case EHostFamily::Device:
                break;
        }
        return kDemoRecorderId;
    }
    static int32_t ChannelOf(EHostFamily family, const SCommands& commands) {
        return family == EHostFamily::ControlPanel ? kPanelChannel : commands.channel;
    }
    // What the device keeps of a record, to tell whether a save changed it;
    // nothing for a batch record, whose sends are counted instead.
    static std::vector<uint8_t> HeldOf(const SCommands& commands, const char* device, EHostFamily family) {
        if (commands.batch) {
            return {};
        }
        return commands.perPoint ? HeldPointBlocks(commands.get, device)
                                 : HeldBlock(commands.get, device, ChannelOf(family, commands));
    }

    // Opens the family's window on its device and runs `steps` in it; false
    // when the window does not open.
    bool InFamily(EHostFamily family, const std::function<void()>& steps) {
        if (family == EHostFamily::ControlPanel) {
            m_treeName = "m_treeView";
            return OpenMatrix() != nullptr && RunPanel([&steps](YKConfig::CMainContorlPanelCfg&) { steps(); });
        }
        m_treeName = "m_pMainTreeView";
        YKConfig::CMainWindow* window = nullptr;
        switch (family) {
            case EHostFamily::Decoder:
                window = Open<YKConfig::CDecoderConfig>(kDemoDecoder);
                break;
            case EHostFamily::ZHVServer:
                window = Open<YKConfig::CZHVServerConfig>(kZHVDemo);
                break;
            case EHostFamily::AlarmConfig:
            case EHostFamily::AlarmOperation:
            case EHostFamily::AlarmStatus:
                window = MakeAlarmPanel(AlarmKindOf(family), kDemoPanel) != nullptr
                             ? Show<YKConfig::CAlarmDeviceBaseUI>()
                             : nullptr;
                break;
            default:
                window = m_openAt != nullptr ? Open(m_openAt) : Open();
                break;
        }
        if (window == nullptr) {
            return false;
        }
        steps();
        return true;
    }

    // The request value that opens the family's alarm panel window.
    static int AlarmKindOf(EHostFamily family) {
        return family == EHostFamily::AlarmOperation ? 1 : family == EHostFamily::AlarmStatus ? 2 : 0;
    }

    // Goes to the place as the operator would: a click on its item, or the
    // window's own switch when the device took the item from the tree. The
    // page the window shows for the row then, null when none.
    YKConfig::CBaseDlgWithBusiness* VisitPlace(const SPlaceRun& place) {
        if (place.family == EHostFamily::Device) {
            // A click on the item the window opened at is no new visit.
            const QModelIndex index = TreeIndex(place.item, place.group);
            if (index.isValid() && index == Tree()->currentIndex()) {
                Tree()->setCurrentIndex(QModelIndex());
            }
            DeviceConfigWindowFixture::Visit(place.item, place.group);
            // A page of the window's own form is no hosted page: it is the
            // page the window shows.
            if (auto* hosted = m_window->HostedPage<YKConfig::CBaseDlgWithBusiness>(place.id)) {
                return hosted;
            }
            const YKConfig::SHostedPageRow& row = YKConfig::DeviceHostedPageRows()[place.id];
            return row.create ? nullptr : dynamic_cast<YKConfig::CBaseDlgWithBusiness*>(CurrentPage());
        }
        // The page the window opened on is visited again through its
        // switch: a click on the current item changes nothing.
        OnPlacePage(
            place, [this] { return CurrentPage(); },
            [this, &place] {
                const QModelIndex index = TreeIndex(place.item, place.group);
                const bool current = index.isValid() && index == Tree()->currentIndex();
                if (current || !Click(place.item, place.group)) {
                    if (!current) {
                        Tree()->setCurrentIndex(QModelIndex());
                    }
                    if (auto* decoder = dynamic_cast<YKConfig::CDecoderConfig*>(Main())) {
                        decoder->ShowPage(place.id);
                    } else if (auto* zhv = dynamic_cast<YKConfig::CZHVServerConfig*>(Main())) {
                        zhv->ShowPage(place.id);
                    } else if (auto* panel = dynamic_cast<YKConfig::CMainContorlPanelCfg*>(Main())) {
                        panel->ShowPage(place.id);
                    } else if (auto* alarm = dynamic_cast<YKConfig::CAlarmDeviceBaseUI*>(Main())) {
                        alarm->ShowPage(place.id);
                    }
                    QCoreApplication::processEvents();
                }
            });
        return dynamic_cast<YKConfig::CBaseDlgWithBusiness*>(CurrentPage());
    }

    // A step on the page of the place (a visit, a save, a show again). An
    // alarm panel's page may read in the background and, as that ends,
    // wait on the clock on the GUI thread: there the step and the wait for
    // those readers make one clock call, so no reader ends once the step
    // has returned, where nobody moves the clock.
    static void OnPlacePage(const SPlaceRun& place, const std::function<QWidget*()>& page,
                            const std::function<void()>& step) {
        if (!IsAlarmFamily(place.family)) {
            step();
            return;
        }
        EXPECT_TRUE(CallReadingAll(step, page)) << place.name << ": a reader of the page hangs";
    }

    // The kit page a visit of the place shows: the page itself, or the one
    // `m_pageIn` finds in it for a host that shows pages of its own. The
    // channel host's places, in every window, answer with the page the host
    // shows for them when that page keeps records of its own, so each such
    // entry is checked through its records; a visit of the host on a page
    // that names no slot is looked at as any page keeping none.
    CRecordPage* KitPageAt(const SPlaceRun& place) {
        YKConfig::CBaseDlgWithBusiness* shown = VisitPlace(place);
        m_shownContextPage = nullptr;
        if (m_pageIn) {
            return shown != nullptr ? m_pageIn(*shown) : nullptr;
        }
        if (auto* host = dynamic_cast<YKConfig::CChannelConfig*>(shown)) {
            CRecordPage* page = PageTheChannelHostShows(*host);
            if (page != nullptr && !page->SlotConfigIds().empty()) {
                return page;
            }
            m_shownContextPage = host;
            return nullptr;
        }
        m_shownContextPage = dynamic_cast<YKConfig::CContextPage*>(shown);
        return dynamic_cast<CRecordPage*>(shown);
    }

    // The page the channel host shows for the kind it was switched to last.
    static CRecordPage* PageTheChannelHostShows(const YKConfig::CChannelConfig& host) {
        if (host.CurrentKind() < 0) {
            return nullptr;
        }
        return host.PageOfKind(static_cast<YKConfig::CChannelConfig::CHANNEL_PAGE_ENUM>(host.CurrentKind()));
    }

    // A kit page that keeps no record of its own (an operation at a button,
    // a search, a status read on a timer) has no slot the table could fail:
    // its own tests fail its calls. Looking at it must write nothing to the
    // device and say nothing.
    // The live preview a page plays sets up the client's own player of the
    // stream (its buffers, the stream's key): no write to the device.
    static size_t DeviceWrites() {
        const char* const kPlayerCalls[] = {"NET_DVR_SetPlayerBufNumber", "NET_DVR_SetSDKSecretKey"};
        size_t writes = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            const bool player = std::any_of(std::begin(kPlayerCalls), std::end(kPlayerCalls),
                                            [&call](const char* name) { return call.function == name; });
            writes += call.function.rfind("NET_DVR_Set", 0) == 0 && !player ? 1 : 0;
        }
        return writes;
    }

    // The calls refused with the error the read failure below sets, since
    // the log was cleared (a panel refuses what it never keeps with others).
    static size_t FailedCalls() {
        const std::vector<simctl::CallRecord> log = simctl::CallLog();
        return static_cast<size_t>(std::count_if(log.begin(), log.end(), [](const simctl::CallRecord& call) {
            return !call.ok && call.error == kFailedReadError;
        }));
    }

    // A fresh window on a fresh world for each case, so no case sees what
    // an earlier one read.
    void Restart() {
        TearDown();
        SetUp();
        if (m_beforeVisit) {
            m_beforeVisit();
        }
    }

    // What is wrong with a place of a kit page, as texts; empty when the
    // page keeps the rule there.
    std::vector<std::string> FaultsOf(const SPlaceRun& place) {
        std::vector<std::string> faults;
        auto fault = [&faults, &place](const std::string& text) { faults.push_back(place.name + ": " + text); };
        const char* device = place.deviceId != nullptr ? place.deviceId : DeviceOf(place.family);
        m_openAt = place.address;

        // Untouched Apply: every record keeps the device's bytes.
        std::vector<int> ids;
        bool contextPage = false;
        std::vector<SSentBlock> sent;
        m_pressed.clear();
        Restart();
        const bool opened = InFamily(place.family, [&] {
            TakeEvents();
            simctl::ClearCallLog();
            CRecordPage* page = KitPageAt(place);
            if (page == nullptr && m_shownContextPage != nullptr) {
                contextPage = true;
                if (m_shownContextPage->Context().Hub() == nullptr) {
                    fault("the context page was handed no hub");
                }
                if (DeviceWrites() != 0) {
                    fault("a look at the untouched context page wrote to the device");
                }
                if (!TakeEvents().empty()) {
                    fault("a look at the untouched context page spoke");
                }
                sent = SaveUntouched(*m_shownContextPage, device, &m_pressed, fault);
                TakeEvents();
                return;
            }
            if (page == nullptr) {
                fault("the page is not made, or not on the page kit");
                return;
            }
            ids = page->SlotConfigIds();
            if (ids.empty()) {
                fault("the page names no slot");
            }
            std::vector<std::vector<uint8_t>> before;
            for (int id : ids) {
                const SCommands commands = CommandsOf(id, place.family);
                before.push_back(HeldOf(commands, device, place.family));
            }
            TakeEvents();
            simctl::ClearCallLog();
            OnPlacePage(
                place, [page] { return page; }, [page] { page->Save(); });
            for (size_t i = 0; i < ids.size(); ++i) {
                const SCommands commands = CommandsOf(ids[i], place.family);
                const bool changed =
                    commands.batch ? SendsOf(commands) != 0 : HeldOf(commands, device, place.family) != before[i];
                if (changed) {
                    fault("an untouched Apply changed record " + std::to_string(ids[i]));
                }
            }
            if (!TakeEvents().empty()) {
                fault("an untouched Apply spoke");
            }
        });
        if (!opened) {
            fault("the window does not open");
            return faults;
        }
        if (contextPage) {
            SentAsTheDeviceHeldIt(sent, device, fault);
            return faults;
        }

        // One failed read per slot.
        for (int id : ids) {
            const SCommands commands = CommandsOf(id, place.family);
            if (commands.writeOnly) {
                continue;
            }
            if (commands.get == 0) {
                fault("record " + std::to_string(id) + " has no generic commands to fail");
                continue;
            }
            Restart();
            const bool reopened = InFamily(place.family, [&] {
                TakeEvents();
                // The hub reads the device's parameters again as it binds
                // the login below: the failure of a record read with their
                // command (the matrix's main board reads its own at the
                // platform channel) must outlast that read. An alarm
                // panel's window reads them once more for its counts.
                const bool deviceParameters = commands.get == NET_DVR_GET_DEVICECFG_V40;
                const int times = deviceParameters ? (IsAlarmFamily(place.family) ? 3 : 2) : 1;
                const std::vector<uint8_t> held = HeldOf(commands, device, place.family);
                simctl::ClearCallLog();
                if (commands.getCall != nullptr) {
                    simctl::FailNextCall(commands.getCall, kFailedReadError, 10);
                } else if (commands.batch) {
                    // The simulated device keeps its batch records apart
                    // from its configuration blocks: the call fails.
                    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kFailedReadError, 10, commands.get);
                } else {
                    simctl::FailCommand(device, commands.get, simctl::kAnyChannel, kFailedReadError, times);
                }
                // The window may have read the record for itself before the
                // page (the device window's information page reads the
                // cards' records): the hub forgets what it read, as when its
                // login is bound again, so the page asks the device.
                if (YKConfig::CDevConfigUnify* hub = PagesHub()) {
                    hub->SetUserID(hub->GetUserID());
                }
                // The page the window opened as it was shown read its
                // records then, before any could be failed here (the alarm
                // panel's configuration window opens its first page while it
                // binds the login, whose device information that page shows):
                // the failed read is its second, and it keeps what the first
                // read.
                QWidget* openedByTheWindow = CurrentPage();
                // The failure may come back from a read the visit started on
                // the page's worker (the alarm panel's subsystem scan): the
                // visit's boxes are those it brought once the workers rest,
                // however fast the GUI thread got here.
                CRecordPage* failed = kelotest::AdvanceClockDuringCall([this, &place] { return KitPageAt(place); });
                if (failed == nullptr) {
                    fault("the page is not made");
                    return;
                }
                const std::vector<std::string> events = TakeEvents();
                // A page with nothing to show asks the device nothing (the
                // channel host of a window that lists no channel disables
                // its page): no read failed, so there is nothing to tell.
                // One that asked must tell the failure, whatever its window.
                const bool askedNothing =
                    events.empty() && FailedCalls() == 0 && failed->testAttribute(Qt::WA_ForceDisabled);
                if (!askedNothing && (events.size() != 1 || events[0].find("Error: ") != 0)) {
                    fault("a failed read of record " + std::to_string(id) + " was shown " +
                          std::to_string(events.size()) + " times");
                }
                if (IsAlarmFamily(place.family) && openedByTheWindow == failed) {
                    return;
                }
                QPushButton* apply = failed->SaveButton();
                if (ids.size() == 1 && apply != nullptr && apply->isEnabled()) {
                    fault("Apply is on though nothing was read");
                }
                OnPlacePage(
                    place, [failed] { return failed; }, [failed] { failed->Save(); });
                if (SendsOf(commands) != 0 || (!commands.batch && HeldOf(commands, device, place.family) != held)) {
                    fault("record " + std::to_string(id) + " was sent after its read failed");
                }
            });
            if (!reopened) {
                fault("the window does not open");
            }
        }
        return faults;
    }

    // The device of a fresh world holds what the device held before the
    // visit, which wrote nothing: each record a context page's untouched
    // save sent must be that, byte for byte.
    void SentAsTheDeviceHeldIt(const std::vector<SSentBlock>& sent, const char* device,
                               const std::function<void(const std::string&)>& fault) {
        if (sent.empty()) {
            return;
        }
        Restart();
        for (const SSentBlock& block : sent) {
            if (HeldBlock(block.get, device, block.channel) != block.after) {
                fault("an untouched save changed record " + std::to_string(block.set) + " of channel " +
                      std::to_string(block.channel));
            }
        }
    }

    static std::string Joined(const std::vector<std::string>& faults) {
        std::ostringstream out;
        for (const std::string& f : faults) {
            out << "\n  " << f;
        }
        return out.str();
    }

    // Run after each fresh world is made, before the window opens.
    std::function<void()> m_beforeVisit;
    // Finds the kit page in the page a host shows; unset: that page is it.
    std::function<CRecordPage*(QWidget&)> m_pageIn;
    YKConfig::CContextPage* m_shownContextPage = nullptr;
    // The classes of the pages whose save button the last untouched save of
    // a context page pressed.
    std::vector<std::string> m_pressed;
    // The device window's address for the place checked; null: the demo
    // recorder.
    const char* m_openAt = nullptr;
};

SPlaceRun DevicePlaceOf(const SKitRow& row) {
    return {row.name, EHostFamily::Device, row.id, row.group, row.sub, row.address, row.deviceId};
}

// The table's places are what the windows' trees and switches go by: a
// row has one place per window at most, and no two rows share a tree item
// of one window, so each click finds the row that placed it.
TEST(PageTableTest, EachTreeItemOfAWindowFindsTheOneRowPlacedThere) {
    for (const auto& row : YKConfig::DeviceHostedPageRows()) {
        unsigned bits = row.second.Families();
        size_t families = 0;
        for (; bits != 0; bits &= bits - 1) {
            ++families;
        }
        EXPECT_EQ(row.second.places.size(), families) << "page " << static_cast<int>(row.first);
        for (const YKConfig::SPagePlace& place : row.second.places) {
            EHostedPage found = EHostedPage::SystemTime;
            ASSERT_TRUE(YKConfig::FindHostedPage(place.family, place.item, place.group, &found));
            EXPECT_EQ(row.first, found) << FamilyName(place.family) << " (" << place.item << ", " << place.group
                                        << ") places page " << static_cast<int>(row.first);
            EXPECT_EQ(&place, YKConfig::HostedPlace(row.first, place.family));
        }
    }
}

// Every place of every row: each page is a kit page and keeps the page rule
// in each window that hosts it. Each place opens its window on a fresh
// world, minutes for the whole table under the sanitizers: the places are
// dealt to shards, each a test of its own, so that no one process runs
// near the timeout and ctest -j runs the shards side by side. A place takes
// from one to seven seconds: with two dozen places a shard, the one that
// drew the heaviest ended nearly twice as late as the lightest, and on two
// cores the last to end holds up the whole run.
constexpr int kRowShards = 16;

class PageKitTableRowsTest : public PageKitTableTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageKitTableRowsTest, EveryRowOfThePageTableKeepsThePageRuleInEachWindow) {
    const std::vector<SPlaceRun> places = TablePlaces();
    ASSERT_GE(places.size(), static_cast<size_t>(kRowShards)) << "the kit pages of every window family";
    size_t checked = 0;
    for (size_t i = static_cast<size_t>(GetParam()); i < places.size(); i += kRowShards) {
        const SPlaceRun& place = places[i];
        SCOPED_TRACE(place.name);
        const std::vector<std::string> faults = FaultsOf(place);
        EXPECT_TRUE(faults.empty()) << Joined(faults);
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

INSTANTIATE_TEST_SUITE_P(Shards, PageKitTableRowsTest, ::testing::Range(0, kRowShards));

// The channel host is no kit page, but the pages it shows for the channel
// picked are: each keeps the page rule on the channel the host shows first.
TEST_F(PageKitTableTest, EachKitPageOfTheChannelHostKeepsThePageRule) {
    const struct {
        const char* name;
        int item;
        std::function<CRecordPage*(QWidget&)> find;
    } pages[] = {
        {"Record schedule", 6, [](QWidget& host) { return host.findChild<YKConfig::CEventScheduleConfig*>(); }},
    };
    for (const auto& row : pages) {
        SCOPED_TRACE(row.name);
        m_pageIn = row.find;
        const SPlaceRun place{row.name, EHostFamily::Device, EHostedPage::ChannelHost, kEventGroup, row.item};
        const std::vector<std::string> faults = FaultsOf(place);
        EXPECT_TRUE(faults.empty()) << Joined(faults);
    }
    m_pageIn = nullptr;
}

// The alarm panel's channel entries have no page of their own: each shows
// the one host of the window switched to the entry's page, made once.
TEST_F(PageKitTableTest, EachChannelEntryOfTheAlarmPanelShowsTheHostOnItsPage) {
    using Host = YKConfig::CChannelConfig;
    const struct {
        EHostedPage id;
        Host::CHANNEL_PAGE_ENUM kind;
    } entries[] = {
        {EHostedPage::AlarmChannelQuality, Host::ENCODE_QUALITY_PAGE},
        {EHostedPage::AlarmChannelDisplay, Host::OSD_PAGE},
        {EHostedPage::AlarmChannelMotion, Host::MOTION_PAGE},
        {EHostedPage::AlarmChannelTamper, Host::TAMPER_PAGE},
        {EHostedPage::AlarmChannelVideoLoss, Host::VIDEOLOSS_PAGE},
        {EHostedPage::AlarmChannelSchedule, Host::RECORD_SCHEDULE_PAGE},
    };
    ASSERT_TRUE(InFamily(EHostFamily::AlarmConfig, [&] {
        Host* first = nullptr;
        for (const auto& entry : entries) {
            SCOPED_TRACE(static_cast<int>(entry.id));
            const YKConfig::SPagePlace* at = YKConfig::HostedPlace(entry.id, EHostFamily::AlarmConfig);
            ASSERT_NE(nullptr, at);
            ASSERT_TRUE(at->pageOf.has_value());
            EXPECT_TRUE(*at->pageOf == EHostedPage::ChannelHost);
            const SPlaceRun place{"alarm panel channel entry", EHostFamily::AlarmConfig, entry.id, at->group, at->item};
            auto* host = dynamic_cast<Host*>(VisitPlace(place));
            ASSERT_NE(nullptr, host);
            if (first == nullptr) {
                first = host;
            }
            EXPECT_EQ(first, host) << "the entries share one host";
            EXPECT_EQ(entry.kind, host->CurrentKind());
            QWidget* page = host->PageOfKind(entry.kind);
            ASSERT_NE(nullptr, page);
            EXPECT_TRUE(page->isVisibleTo(host));
            TakeEvents();
        }
    }));
}

// Each kit row of the device window, on the device that keeps its records.
// A row opens its window once for the untouched Apply and once for each of
// its slots, over a minute for the rows together under the sanitizers: they
// are dealt to shards as the table's places are.
constexpr int kKitRowShards = 3;

class PageKitKitRowsTest : public PageKitTableTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageKitKitRowsTest, EveryKitPageKeepsThePageRule) {
    size_t checked = 0;
    for (size_t i = static_cast<size_t>(GetParam()); i < std::size(kKitRows); i += kKitRowShards) {
        const SKitRow& row = kKitRows[i];
        SCOPED_TRACE(row.name);
        const std::vector<std::string> faults = FaultsOf(DevicePlaceOf(row));
        EXPECT_TRUE(faults.empty()) << Joined(faults);
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

INSTANTIATE_TEST_SUITE_P(Shards, PageKitKitRowsTest, ::testing::Range(0, kKitRowShards));

// The window hands each page it makes its context, with the window's hub,
// once: the page needs no hub set by hand and no window header.
TEST_F(PageKitTableTest, TheWindowHandsEachKitPageItsContextWhenItMakesIt) {
    for (const SKitRow& row : kKitRows) {
        SCOPED_TRACE(row.name);
        const EHostedPage id = row.id;
        m_beforeVisit = [this, id] {
            SwapFactory(id, [](YKConfig::CDevConfigUnify*, QWidget* parent) { return new CContextProbePage(parent); });
        };
        Restart();
        ASSERT_NE(nullptr, row.address != nullptr ? Open(row.address) : Open());
        CRecordPage* page = Visit(row);
        auto* probe = dynamic_cast<CContextProbePage*>(page);
        ASSERT_NE(nullptr, probe);
        ASSERT_NE(nullptr, m_window->GetDevConfigUnify());
        EXPECT_EQ(std::vector<YKConfig::CDevConfigUnify*>{m_window->GetDevConfigUnify()}, probe->Handed());
        EXPECT_EQ(m_window->GetDevConfigUnify(), probe->Context().Hub());
        ASSERT_EQ(page, Visit(row)) << "a second visit shows the page made before";
        EXPECT_EQ(1u, probe->Handed().size()) << "a visit hands no second context";
    }
    m_beforeVisit = nullptr;
}

// The pages of the device window's own form are rows of the table too: a
// visit of each row's item shows the form's page under the row's header,
// and the window makes no page of its own for it.
TEST_F(PageKitTableTest, TheDeviceWindowShowsEachPageOfItsFormFromItsRow) {
    const struct {
        EHostedPage id;
        const char* page;
    } kFormPages[] = {
        {EHostedPage::DeviceInformation, "m_pPageStatus"}, {EHostedPage::DeviceGeneral, "m_pPageGeneral"},
        {EHostedPage::DeviceUsers, "m_pPageUser"},         {EHostedPage::ResourceUsage, "m_pPageResource"},
        {EHostedPage::DeviceChannels, "m_pPageChannels"},  {EHostedPage::Holiday, "m_pPageHoliday"},
        {EHostedPage::ZeroChannel, "m_pPageZeroChannel"},
    };
    // Every row the window builds into its form is in the list above.
    size_t formRows = 0;
    for (EHostedPage id : YKConfig::HostedPagesOf(EHostFamily::Device)) {
        const YKConfig::SHostedPageRow& row = YKConfig::DeviceHostedPageRows()[id];
        if (row.create || row.PlaceIn(EHostFamily::Device)->pageOf) {
            continue;
        }
        ++formRows;
        EXPECT_TRUE(
            std::any_of(std::begin(kFormPages), std::end(kFormPages), [id](const auto& form) { return form.id == id; }))
            << "page " << static_cast<int>(id) << " is not checked here";
    }
    EXPECT_EQ(std::size(kFormPages), formRows);

    ASSERT_NE(nullptr, Open());
    for (const auto& form : kFormPages) {
        const YKConfig::SPagePlace* place = YKConfig::HostedPlace(form.id, EHostFamily::Device);
        ASSERT_NE(nullptr, place) << form.page;
        SCOPED_TRACE(form.page);
        DeviceConfigWindowFixture::Visit(place->item, place->group);
        TakeEvents();
        EXPECT_EQ(QCoreApplication::translate("YKConfig::CDeviceConfig", place->header).toStdString(), Header());
        ASSERT_NE(nullptr, CurrentPage());
        EXPECT_EQ(form.page, CurrentPage()->objectName().toStdString());
        EXPECT_EQ(nullptr, m_window->HostedPage<YKConfig::CBaseDlgWithBusiness>(form.id));
        EXPECT_EQ(TRUE, m_window->ShowPage(form.id)) << "the window's own switch shows it too";
        EXPECT_EQ(form.page, CurrentPage()->objectName().toStdString());
        TakeEvents();
    }
}

// The kit pages of the device window's own form outlive a login: when the
// window binds a login again and a record's read then fails, the bytes read
// under the earlier login are not sent over what the device holds now.
TEST_F(PageKitTableTest, AFormPageSendsNothingReadUnderAnEarlierLogin) {
    size_t checked = 0;
    for (const SPlaceRun& place : TablePlaces()) {
        const YKConfig::SHostedPageRow& row = YKConfig::DeviceHostedPageRows()[place.id];
        if (place.family != EHostFamily::Device || row.create) {
            continue;
        }
        SCOPED_TRACE(place.name);
        Restart();
        ASSERT_NE(nullptr, Open());
        YKConfig::CBaseDlgWithBusiness* shown = VisitPlace(place);
        auto* page = dynamic_cast<CRecordPage*>(shown);
        if (page == nullptr) {
            // A form page that keeps no record holds nothing from a login.
            ASSERT_NE(nullptr, dynamic_cast<YKConfig::CContextPage*>(shown));
            TakeEvents();
            continue;
        }
        ASSERT_TRUE(page->AnySlotRead());
        for (int id : page->SlotConfigIds()) {
            const SCommands commands = CommandsOf(id, EHostFamily::Device);
            ASSERT_NE(0u, commands.get) << id;
            if (commands.getCall != nullptr) {
                simctl::FailNextCall(commands.getCall, 10, 100);
            } else {
                simctl::FailCommand(kDemoRecorderId, commands.get, simctl::kAnyChannel, 10, 100);
            }
        }
        m_window->SetUserID(m_login, "admin");
        TakeEvents();
        simctl::ClearCallLog();
        ASSERT_EQ(page, VisitPlace(place));
        EXPECT_FALSE(page->AnySlotRead()) << "the earlier login's bytes are still held";
        if (QPushButton* apply = page->SaveButton()) {
            EXPECT_FALSE(apply->isEnabled()) << "Apply would send edits over them";
        }
        page->Save();
        for (int id : page->SlotConfigIds()) {
            EXPECT_EQ(0u, SendsOf(CommandsOf(id, EHostFamily::Device)))
                << "record " << id << " went out after its read failed";
        }
        TakeEvents();
        ++checked;
    }
    EXPECT_GE(checked, 3u) << "the general, holiday and zero channel pages";
}

// The device window opens its storage pages through their rows, as it
// does the network pages: each item of the storage group shows the page its
// row's factory made, handed the window's context, under the row's header.
TEST_F(PageKitTableTest, TheDeviceWindowOpensTheStoragePagesThroughTheirRows) {
    const int kStorageGroup = 6;
    const struct {
        const char* name;
        EHostedPage id;
        int sub;
        const char* header;
    } rows[] = {
        {"HDD", EHostedPage::HDDGeneral, 0, "Configure HDD parameters."},
        {"NFS", EHostedPage::NFS, 1, "Configure NFS parameters."},
        {"RAID", EHostedPage::Raid, 4, "Configure raid parameters."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const EHostedPage id = row.id;
        m_beforeVisit = [this, id] {
            SwapFactory(id, [](YKConfig::CDevConfigUnify*, QWidget* parent) { return new CContextProbePage(parent); });
        };
        Restart();
        ASSERT_NE(nullptr, Open());
        DeviceConfigWindowFixture::Visit(row.sub, kStorageGroup);
        auto* probe = dynamic_cast<CContextProbePage*>(m_window->HostedPage<CRecordPage>(row.id));
        ASSERT_NE(nullptr, probe) << "the window made the page without the row's factory";
        EXPECT_EQ(static_cast<QWidget*>(probe), CurrentPage());
        EXPECT_EQ(std::vector<YKConfig::CDevConfigUnify*>{m_window->GetDevConfigUnify()}, probe->Handed());
        EXPECT_EQ(row.header, Header());
        TakeEvents();
    }
    m_beforeVisit = nullptr;
}

// Test-only pages that break the rule in the two ways the table must see:
// one sends a byte the operator never changed, one sends its record through
// the hub although the read failed. Each has one slot of the accessor.
enum class EBrokenFault { ChangesAByte, SendsAfterAFailedRead };

template <class Accessor>
class CBrokenPage : public CRecordPage {
public:
    CBrokenPage(QWidget* parent, EBrokenFault fault)
        : CRecordPage(parent, true, true, false, false, true), m_fault(fault), m_slot(AddSlot<Accessor>()) {}

    // A visit whose read failed writes starting values by hand, past the
    // kit's guard.
    bool ShowWnd() override {
        const bool read = CRecordPage::ShowWnd();
        if (!read && m_fault == EBrokenFault::SendsAfterAFailedRead && m_pDevConfigUnify != nullptr) {
            Record record{};
            reinterpret_cast<unsigned char*>(&record)[0] = 1;
            m_pDevConfigUnify->SetConfig(m_slot.ConfigId(), &record);
            m_pDevConfigUnify->UpdateToDevice(m_slot.ConfigId());
        }
        return read;
    }

protected:
    void ShowForm() override {}
    YKConfig::SPageRefusal FormFromWidgets() override {
        if (m_fault == EBrokenFault::ChangesAByte) {
            Record record = m_slot.Get();
            reinterpret_cast<unsigned char*>(&record)[sizeof(record) - 1] ^= 0x01;
            m_slot.Put(record);
        }
        return {};
    }

private:
    using Record = std::decay_t<decltype(std::declval<YKConfig::CRecordSlot<Accessor>&>().Get())>;

    EBrokenFault m_fault;
    YKConfig::CRecordSlot<Accessor>& m_slot;
};
using CBrokenQosPage = CBrokenPage<YKConfig::QoSConfig>;

TEST_F(PageKitTableTest, TheTableCatchesABrokenPage) {
    const SKitRow* found = std::find_if(std::begin(kKitRows), std::end(kKitRows),
                                        [](const SKitRow& row) { return row.id == EHostedPage::QoS; });
    ASSERT_NE(std::end(kKitRows), found);
    const SKitRow qos = *found;
    const struct {
        const char* name;
        EBrokenFault fault;
        const char* expected;
    } cases[] = {
        {"changes a byte", EBrokenFault::ChangesAByte, "an untouched Apply changed record 55"},
        {"sends after a failed read", EBrokenFault::SendsAfterAFailedRead, "record 55 was sent after its read failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restart() puts back the factories a test swapped: swap again each
        // time the world is made.
        const auto fault = c.fault;
        m_beforeVisit = [this, fault] {
            SwapFactory(EHostedPage::QoS, [fault](YKConfig::CDevConfigUnify*, QWidget* parent) {
                return new CBrokenQosPage(parent, fault);
            });
        };
        const std::vector<std::string> faults = FaultsOf(DevicePlaceOf(qos));
        bool found = false;
        for (const std::string& f : faults) {
            found = found || f.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << Joined(faults);
    }
    m_beforeVisit = nullptr;
}

// The table sees a broken page in the other windows too: the decoder
// window's DDNS place made as a page that breaks the rule.
TEST_F(PageKitTableTest, TheTableCatchesABrokenPageInTheDecoderWindow) {
    const YKConfig::SPagePlace* ddns = YKConfig::HostedPlace(EHostedPage::DDNS, EHostFamily::Decoder);
    ASSERT_NE(nullptr, ddns);
    const SPlaceRun place{"decoder DDNS", EHostFamily::Decoder, EHostedPage::DDNS, ddns->group, ddns->item};
    const struct {
        const char* name;
        EBrokenFault fault;
        const char* expected;
    } cases[] = {
        {"changes a byte", EBrokenFault::ChangesAByte, "an untouched Apply changed record 3"},
        {"sends after a failed read", EBrokenFault::SendsAfterAFailedRead, "record 3 was sent after its read failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = c.fault;
        m_beforeVisit = [this, fault] {
            SwapFactory(EHostedPage::DDNS, [fault](YKConfig::CDevConfigUnify*, QWidget* parent) {
                return new CBrokenPage<YKConfig::DDNSConfig>(parent, fault);
            });
        };
        const std::vector<std::string> faults = FaultsOf(place);
        bool found = false;
        for (const std::string& f : faults) {
            found = found || f.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << Joined(faults);
    }
    m_beforeVisit = nullptr;
}

// And in the alarm panel's windows: the configuration window's safety cabin
// place made as a page that breaks the rule.
TEST_F(PageKitTableTest, TheTableCatchesABrokenPageInTheAlarmPanelWindow) {
    const YKConfig::SPagePlace* cabin = YKConfig::HostedPlace(EHostedPage::AlarmSafetyCabin, EHostFamily::AlarmConfig);
    ASSERT_NE(nullptr, cabin);
    const SPlaceRun place{"alarm panel safety cabin", EHostFamily::AlarmConfig, EHostedPage::AlarmSafetyCabin,
                          cabin->group, cabin->item};
    const struct {
        const char* name;
        EBrokenFault fault;
        const char* expected;
    } cases[] = {
        {"changes a byte", EBrokenFault::ChangesAByte, "an untouched Apply changed record 8210"},
        {"sends after a failed read", EBrokenFault::SendsAfterAFailedRead,
         "record 8210 was sent after its read failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = c.fault;
        m_beforeVisit = [this, fault] {
            SwapFactory(EHostedPage::AlarmSafetyCabin, [fault](YKConfig::CDevConfigUnify*, QWidget* parent) {
                return new CBrokenPage<YKConfig::SafetycabinWorkModeConfig>(parent, fault);
            });
        };
        const std::vector<std::string> faults = FaultsOf(place);
        bool found = false;
        for (const std::string& f : faults) {
            found = found || f.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << Joined(faults);
    }
    m_beforeVisit = nullptr;
}

// The disk page is a context page whose storage mode shows one of three
// sub-pages, none of them a row of the table: on a device in each mode, an
// untouched visit and a press of the sub-page's own Apply leave every
// record as the device holds it.
TEST_F(PageKitTableTest, EachStorageModesSubPageSavesUntouchedAsTheDeviceHoldsIt) {
    const uint32_t kDeviceParametersGet = 1100;
    const size_t kStorageModeByte = 136;
    const YKConfig::SPagePlace* hdd = YKConfig::HostedPlace(EHostedPage::HDDGeneral, EHostFamily::Device);
    ASSERT_NE(nullptr, hdd);
    const SPlaceRun place{"HDD", EHostFamily::Device, EHostedPage::HDDGeneral, hdd->group, hdd->item};
    const struct {
        uint8_t mode;
        const char* subPage;
    } modes[] = {
        {0, "YKConfig::CHDDGroupAttribute"},
        {1, "YKConfig::CDiskQuotaCfg"},
        {2, "YKConfig::CHDDDrawFrame"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.subPage);
        const uint8_t mode = m.mode;
        m_beforeVisit = [mode, kDeviceParametersGet, kStorageModeByte] {
            std::vector<uint8_t> device = HeldBlock(kDeviceParametersGet, kDemoRecorderId, -1);
            ASSERT_LT(kStorageModeByte, device.size());
            device[kStorageModeByte] = mode;
            ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDeviceParametersGet, -1, device));
        };
        const std::vector<std::string> faults = FaultsOf(place);
        EXPECT_TRUE(faults.empty()) << Joined(faults);
        EXPECT_NE(m_pressed.end(), std::find(m_pressed.begin(), m_pressed.end(), m.subPage))
            << "the sub-page's Apply was not pressed; pressed:" << Joined(m_pressed);
    }
    m_beforeVisit = nullptr;
}

// Every page of the page table, in every window that hosts it, as the
// program shows it: its font for the whole application and its 850 x 650
// windows. Each label, button, check box, group box title, tab, tree item
// and header section the page shows holds its text whole in its widget's
// font; an elided text counts as cut. Each push button that acts on the
// page is shown whole without scrolling the page area, and every enabled
// control can be brought into view. The cuts and buttons not mended yet are
// listed by page and text, and the lists only shrink: a listed one that is
// gone fails until it leaves its list.
TEST_F(PageKitTableTest, EveryPageOfThePageTableIsReadableAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    m_beforeVisit = [] {
        tagYKRemWndProperty property{};
        property.iWndWidth = 850;
        property.iWndHeight = 650;
        YK_REM_SetWndProperty(&property);
    };
    std::vector<std::string> cuts;
    std::vector<std::string> unreachable;
    size_t pages = 0;
    for (EHostFamily family :
         {EHostFamily::Device, EHostFamily::Decoder, EHostFamily::ZHVServer, EHostFamily::ControlPanel,
          EHostFamily::AlarmConfig, EHostFamily::AlarmOperation, EHostFamily::AlarmStatus}) {
        Restart();
        const bool opened = InFamily(family, [&] {
            for (const SPlaceRun& place : TablePlaces()) {
                const YKConfig::CBaseDlgWithBusiness* shown = place.family == family ? VisitPlace(place) : nullptr;
                if (shown == nullptr) {
                    continue;
                }
                // The window fits a page once its visit is over.
                QCoreApplication::processEvents();
                TakeEvents();
                ++pages;
                // A page the window shows through its switch, with no item
                // of the tree current, is named by its class.
                const QString item = Tree()->currentIndex().data(Qt::DisplayRole).toString();
                const std::string page =
                    FamilyName(family) + " / " +
                    (item.isEmpty() ? std::string(shown->metaObject()->className()) : item.toStdString());
                for (const SCutText& cut : FindCutTexts(Main())) {
                    cuts.push_back(page + ": " + DescribeCutTexts({cut}).toStdString());
                }
                for (const SCutText& control : FindUnreachableControls(Main())) {
                    unreachable.push_back(page + ": " + DescribeCutTexts({control}).toStdString());
                }
            }
        });
        EXPECT_TRUE(opened) << FamilyName(family);
    }
    QApplication::setFont(before);
    m_beforeVisit = nullptr;
    EXPECT_GE(pages, 40u) << "the pages of the seven windows";

    // Each finding against its list: the cut texts, and the buttons out of
    // view.
    const auto check = [&cuts](const auto& known, bool outOfView, const char* what) {
        std::vector<std::string> unknown;
        std::vector<bool> seen(std::size(known), false);
        for (const std::string& cut : cuts) {
            if ((cut.find("\" out of view, ") != std::string::npos) != outOfView) {
                continue;
            }
            bool listed = false;
            for (size_t i = 0; i < std::size(known); ++i) {
                const std::string page = std::string(known[i].page) + ":";
                const std::string text = std::string("\"") + known[i].text;
                if (cut.compare(0, page.size(), page) == 0 && cut.find(text) != std::string::npos) {
                    listed = true;
                    seen[i] = true;
                }
            }
            if (!listed) {
                unknown.push_back(cut);
            }
        }
        EXPECT_TRUE(unknown.empty()) << unknown.size() << " " << what << ":" << Joined(unknown);
        std::vector<std::string> mended;
        for (size_t i = 0; i < seen.size(); ++i) {
            if (!seen[i]) {
                mended.push_back(std::string(known[i].page) + ": \"" + known[i].text + "\"");
            }
        }
        EXPECT_TRUE(mended.empty()) << "mended now, take them off the list:" << Joined(mended);
    };
    check(kKnownCutTexts, false, "cut texts");
    check(kKnownButtonsOutOfView, true, "buttons out of view");
    EXPECT_TRUE(unreachable.empty()) << unreachable.size() << " controls out of reach:" << Joined(unreachable);
}

// Every number and text field of every kit page, in every window that hosts
// it, typed into key by key as the operator would: one past each bound, far
// out of range, emptied and given letters, then applied. What a save sends
// is what the field showed (the page shows it back so from the hub's copy),
// or nothing is sent and the page says why at the field; a refused key says
// the field's range there. Each window is opened once and each page visited
// once, its fields taken one after the other.

// Fields whose rules read a text that is no number as 0, an empty one
// among them, though 0 is no value the field takes: the page shows the 0
// it sent. (A number field that takes 0 reads an empty text as 0 anyway.)
// clang-format off
const struct {
    EHostedPage page;
    const char* field;
} kNoNumberAsZero[] = {
    {EHostedPage::AlarmSiren,       "m_plineEdit_SirenDelayTime"},
    {EHostedPage::AlarmRS485,       "m_edtExAddress"},
    {EHostedPage::AlarmGateway,     "editDelayTime"},
    {EHostedPage::AlarmLed,         "m_pEdtStayTime"},
    {EHostedPage::AlarmTransparent, "m_pLineEdit_RemotePort"},
    {EHostedPage::AlarmTransparent, "m_pLineEdit_LocalPort"},
};
// clang-format on

// Fields the table does not type into, with why; no field: every field of
// the page.
// clang-format off
const struct {
    EHostedPage page;
    const char* field;
    const char* why;
} kUntyped[] = {
    {EHostedPage::AlarmExternalLimit,  "", "the limits go to the device as typed, which judges them"},
    {EHostedPage::AlarmAnalogRealData, "", "the page only reads: it has no Apply and sends nothing typed"},
    {EHostedPage::NFS, "m_plineEdit_IPNASSearch", "the address a search asks, no setting of the device"},
};
// clang-format on

// The buttons by which a context page saves or sends what its fields hold,
// each an operation of its own; pressed after each text a field does not
// take whole, they send nothing and say why once. What they send for a
// value the field takes, their pages' own tests check.
// clang-format off
const struct {
    EHostedPage page;
    std::vector<const char*> buttons;
} kContextSaves[] = {
    {EHostedPage::CCDParam,           {"m_pBtnApplyVideo", "m_pBtnApplyWhiteBalance", "m_pBtnApplyExposure",
                                       "m_pBtnApplyWDR", "m_pBtnApplyDayNight", "m_pBtnApplyGamma", "m_pBtnApplyNoise",
                                       "m_pBtnApplyBackLight", "m_pBtnApplyLowLight", "m_pBtnApplyFocus",
                                       "m_pBtnApplyInfrared", "m_pBtnApplyDome", "m_pBtnApplyDehaze",
                                       "m_pBtnApplyPAction", "m_pBtnApplyElec", "m_pBtnApplyOther",
                                       "m_pBtnSwitchDayAndNight_Apply", "m_pBtnApply"}},
    {EHostedPage::Stream,             {"m_pbtnPTZSave"}},
    {EHostedPage::PowerControl,       {"m_ppushButton_DeviceControl_Open", "m_ppushButton_DeviceControl_Close"}},
    {EHostedPage::AlarmHistorySearch, {"btnSearch"}},
};
// clang-format on

const std::vector<const char*>* ContextSavesOf(EHostedPage page) {
    for (const auto& row : kContextSaves) {
        if (row.page == page) {
            return &row.buttons;
        }
    }
    return nullptr;
}

bool ReadsNoNumberAsZero(EHostedPage page, const QString& field) {
    return std::any_of(std::begin(kNoNumberAsZero), std::end(kNoNumberAsZero),
                       [&](const auto& row) { return row.page == page && field == QLatin1String(row.field); });
}

bool Untyped(EHostedPage page, const QString& field) {
    return std::any_of(std::begin(kUntyped), std::end(kUntyped), [&](const auto& row) {
        return row.page == page && (row.field[0] == '\0' || field == QLatin1String(row.field));
    });
}

// Whether 0 is a value of a number field, so that its page reads an empty
// text as 0.
bool TakesZero(const QLineEdit& edit) {
    if (const auto* rule = qobject_cast<const QIntValidator*>(edit.validator())) {
        return rule->bottom() <= 0 && rule->top() >= 0;
    }
    if (const auto* rule = qobject_cast<const QDoubleValidator*>(edit.validator())) {
        return rule->bottom() <= 0 && rule->top() >= 0;
    }
    return false;
}

bool IsDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

bool IsNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// The fields the operator types into: shown, enabled, editable, and no
// spin box's or combo box's own.
std::vector<QLineEdit*> TypedFields(QWidget* page) {
    std::vector<QLineEdit*> fields;
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        QWidget* holder = edit->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(holder) != nullptr || qobject_cast<QComboBox*>(holder) != nullptr) {
            continue;
        }
        if (!edit->isVisibleTo(page) || !edit->isEnabled() || edit->isReadOnly() || edit->objectName().isEmpty()) {
            continue;
        }
        fields.push_back(edit);
    }
    return fields;
}

// The texts typed into a field: past each bound, far out, empty, letters.
std::vector<QString> CasesOf(const QLineEdit& edit) {
    if (const auto* rule = qobject_cast<const QIntValidator*>(edit.validator())) {
        std::vector<QString> cases;
        if (rule->bottom() > -1000000) {
            cases.push_back(QString::number(static_cast<qlonglong>(rule->bottom()) - 1));
        }
        cases.push_back(QString::number(static_cast<qlonglong>(rule->top()) + 1));
        cases.push_back(QStringLiteral("9999999999"));
        cases.push_back(QString());
        cases.push_back(edit.text() + QStringLiteral("x"));
        return cases;
    }
    int limit = edit.maxLength() < 32767 ? edit.maxLength() : 0;
    if (const auto* rule = qobject_cast<const YKConfig::CRegExpValidator*>(edit.validator())) {
        limit = rule->MaxLength() > 0 ? rule->MaxLength() : limit;
    }
    std::vector<QString> cases;
    if (limit > 0) {
        cases.push_back(QString(limit + 1, QLatin1Char('9')));
    }
    cases.push_back(QString(300, QLatin1Char('9')));
    cases.push_back(QString());
    cases.push_back(QStringLiteral("abc"));
    return cases;
}

// Replaces the field's text key by key, as typing does; the number of keys
// the field refused.
int TypeInto(QLineEdit* edit, const QString& text) {
    int refused = 0;
    const QMetaObject::Connection counting =
        QObject::connect(edit, &QLineEdit::inputRejected, edit, [&refused] { ++refused; });
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &erase);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
    QObject::disconnect(counting);
    return refused;
}

// Whether the field holds a value its page may take: a number its
// validator takes whole, a text that is no number field's, or an empty one
// the page reads as 0.
bool TakenWhole(const QLineEdit& edit, EHostedPage page, const QString& name) {
    const QValidator* rule = edit.validator();
    const bool number =
        qobject_cast<const QIntValidator*>(rule) != nullptr || qobject_cast<const QDoubleValidator*>(rule) != nullptr;
    if (!number) {
        return true;
    }
    QString text = edit.text().trimmed();
    if (text.isEmpty()) {
        return TakesZero(edit) || ReadsNoNumberAsZero(page, name);
    }
    int pos = text.size();
    return rule->validate(text, pos) == QValidator::Acceptable;
}

// Calls that send the device something or start an operation on it.
size_t DeviceCalls() {
    const char* const kPlayerCalls[] = {"NET_DVR_SetPlayerBufNumber", "NET_DVR_SetSDKSecretKey"};
    size_t calls = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const bool player = std::any_of(std::begin(kPlayerCalls), std::end(kPlayerCalls),
                                        [&call](const char* name) { return call.function == name; });
        calls += call.function.rfind("NET_DVR_Get", 0) != 0 && !player ? 1 : 0;
    }
    return calls;
}

constexpr int kFieldShards = 4;

class PageKitFieldTableTest : public PageKitTableTest, public ::testing::WithParamInterface<int> {
protected:
    // The saving buttons of the page the table types into: a sub-page
    // shown inside a place's page names its own.
    const std::vector<const char*>* SavesOf(const SPlaceRun& place) const {
        return m_subPageSaves != nullptr ? m_subPageSaves : ContextSavesOf(place.id);
    }

    // Presses the context page's saving buttons in view, each after the
    // last one's words are taken: none may send, and each says why once.
    void PressContextSaves(const SPlaceRun& place, QWidget* page,
                           const std::function<void(const std::string&)>& fault) {
        const std::vector<const char*>* buttons = SavesOf(place);
        if (buttons == nullptr) {
            return;
        }
        for (const char* name : *buttons) {
            auto* button = page->findChild<QAbstractButton*>(QString::fromLatin1(name));
            if (button == nullptr || !button->isVisibleTo(page) || !button->isEnabled()) {
                continue;
            }
            TakeEvents();
            CToolTip::HideTipImmediately();
            simctl::ClearCallLog();
            button->click();
            const size_t calls = DeviceCalls();
            const bool tip = CToolTip::isVisible();
            const std::vector<std::string> events = TakeEvents();
            CToolTip::HideTipImmediately();
            if (calls != 0) {
                fault(std::string(name) + " sent " + std::to_string(calls) +
                      " calls for a value the field does not take");
            }
            if (static_cast<int>(events.size()) + (tip ? 1 : 0) != 1) {
                fault(std::string(name) + ": the refusal spoke " + std::to_string(events.size() + (tip ? 1 : 0)) +
                      " times");
            }
        }
    }

    // What is wrong with the fields of the page at the place, as texts.
    // A record page's fields are typed and applied; a context page, whose
    // buttons each run an operation of their own, has its refused keys
    // checked, and its own tests check what its operations send.
    std::vector<std::string> FieldFaultsOf(const SPlaceRun& place, YKConfig::CBaseDlgWithBusiness* page,
                                           size_t* fields) {
        std::vector<std::string> faults;
        auto* record = dynamic_cast<CRecordPage*>(page);
        QApplication::setActiveWindow(page->window());
        for (QLineEdit* field : TypedFields(page)) {
            const QString name = field->objectName();
            if (Untyped(place.id, name)) {
                continue;
            }
            if (record == nullptr && SavesOf(place) == nullptr &&
                qobject_cast<const QIntValidator*>(field->validator()) != nullptr) {
                faults.push_back(place.name + " " + name.toStdString() +
                                 ": a number field of a context page whose saving buttons the table does not name");
            }
            ++*fields;
            for (const QString& typed : CasesOf(*field)) {
                auto fault = [&](const std::string& text) {
                    faults.push_back(place.name + " " + name.toStdString() + " typed \"" + typed.toStdString() +
                                     "\": " + text);
                };
                QLineEdit* edit = page->findChild<QLineEdit*>(name);
                if (edit == nullptr || !edit->isVisibleTo(page) || !edit->isEnabled()) {
                    break;
                }
                CToolTip::HideTipImmediately();
                const int refused = TypeInto(edit, typed);
                const QString held = edit->text();
                const bool zeroTaken = TakesZero(*edit);
                // On a record page a number of no more digits than the top
                // stands as it is typed, for Apply to refuse: cut as it is
                // typed, a shorter number would be saved.
                const auto* integer = qobject_cast<const YKConfig::CIntValidator*>(edit->validator());
                const bool saved = record != nullptr || SavesOf(place) != nullptr;
                if (saved && integer != nullptr && IsDigits(typed) && !typed.startsWith(QLatin1Char('0')) &&
                    typed.size() <= QString::number(integer->top()).size() && held != typed) {
                    fault("the number was cut to \"" + held.toStdString() + "\" as it was typed");
                }
                // A number field names its range; a text field that keeps
                // its limit in its tool tip names that.
                const bool explains =
                    edit->validator() != nullptr &&
                    (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr || !edit->toolTip().isEmpty());
                if (refused > 0 && explains && (!CToolTip::isVisible() || CToolTip::text().isEmpty())) {
                    fault("a key was refused without a word");
                }
                CToolTip::HideTipImmediately();
                if (record == nullptr) {
                    if (!TakenWhole(*edit, place.id, name)) {
                        PressContextSaves(place, page, fault);
                    }
                    continue;
                }
                TakeEvents();
                simctl::ClearCallLog();
                // The page's own Apply where it has one, as the operator
                // presses it.
                QPushButton* apply = record->SaveButton();
                const auto shown = [page] { return static_cast<QWidget*>(page); };
                // The tip as the press left it: what the clock call lets
                // through after it may take the focus from the field.
                bool tip = false;
                OnPlacePage(place, shown, [&] {
                    if (apply != nullptr && apply->isEnabled() && apply->isVisibleTo(page)) {
                        apply->click();
                    } else {
                        record->Save();
                    }
                    tip = CToolTip::isVisible();
                });
                const size_t writes = DeviceWrites();
                const std::vector<std::string> events = TakeEvents();
                CToolTip::HideTipImmediately();
                if (writes == 0 && (tip || !events.empty())) {
                    if (static_cast<int>(events.size()) + (tip ? 1 : 0) != 1) {
                        fault("the refusal spoke " + std::to_string(events.size() + (tip ? 1 : 0)) + " times");
                    }
                    continue;
                }
                // Sent, or nothing to send: the page shows what the hub
                // holds now.
                OnPlacePage(place, shown, [page] { page->ShowWnd(); });
                TakeEvents();
                QLineEdit* again = page->findChild<QLineEdit*>(name);
                const QString now = again != nullptr ? again->text() : QString();
                const bool zero =
                    IsNumber(now) && now.toDouble() == 0 &&
                    ((held.isEmpty() && zeroTaken) || (!IsNumber(held) && ReadsNoNumberAsZero(place.id, name)));
                if (now != held && !zero) {
                    fault("the field showed \"" + held.toStdString() + "\" and the page keeps \"" + now.toStdString() +
                          "\"");
                }
            }
        }
        return faults;
    }

    const std::vector<const char*>* m_subPageSaves = nullptr;
};

TEST_P(PageKitFieldTableTest, WhatAFieldShowsIsWhatItsPageSaves) {
    size_t pages = 0;
    size_t fields = 0;
    std::vector<std::string> faults;
    size_t index = 0;
    for (EHostFamily family :
         {EHostFamily::Device, EHostFamily::Decoder, EHostFamily::ZHVServer, EHostFamily::ControlPanel,
          EHostFamily::AlarmConfig, EHostFamily::AlarmOperation, EHostFamily::AlarmStatus}) {
        Restart();
        const bool opened = InFamily(family, [&] {
            for (const SPlaceRun& place : TablePlaces()) {
                if (place.family != family || place.address != nullptr) {
                    continue;
                }
                if (index++ % kFieldShards != static_cast<size_t>(GetParam())) {
                    continue;
                }
                CRecordPage* kit = KitPageAt(place);
                YKConfig::CBaseDlgWithBusiness* shown =
                    kit != nullptr ? kit : static_cast<YKConfig::CBaseDlgWithBusiness*>(m_shownContextPage);
                QCoreApplication::processEvents();
                TakeEvents();
                if (shown == nullptr) {
                    continue;
                }
                ++pages;
                const std::vector<std::string> found = FieldFaultsOf(place, shown, &fields);
                faults.insert(faults.end(), found.begin(), found.end());
            }
        });
        EXPECT_TRUE(opened) << FamilyName(family);
    }
    EXPECT_GT(pages, 0u);
    EXPECT_GT(fields, 0u);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Shards, PageKitFieldTableTest, ::testing::Range(0, kFieldShards));

// ---- A key past a field's range says why ----

// What typing past a field's range brought.
struct SRefusedKeyProbe {
    bool refused = false;
    bool told = false;
    QString tip;
};

// Types `keys` presses of `key` into the field as the operator does, the
// field focused, after each `start` in turn (which picks what the keys
// replace), until the field refuses one; then looks at the tip.
SRefusedKeyProbe TypePastTheRange(QWidget* field, QLineEdit* text, const std::vector<std::function<void()>>& starts,
                                  const std::vector<QChar>& keys, int presses) {
    SRefusedKeyProbe probe;
    int refused = 0;
    const QMetaObject::Connection counting =
        QObject::connect(text, &QLineEdit::inputRejected, text, [&refused] { ++refused; });
    field->setFocus(Qt::OtherFocusReason);
    for (const std::function<void()>& start : starts) {
        for (const QChar key : keys) {
            start();
            CToolTip::HideTipImmediately();
            for (int i = 0; i < presses && refused == 0; ++i) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
                QCoreApplication::sendEvent(field, &press);
            }
            if (refused > 0) {
                probe.refused = true;
                probe.told = CToolTip::isVisible() && !CToolTip::text().isEmpty();
                probe.tip = CToolTip::text();
                QObject::disconnect(counting);
                CToolTip::HideTipImmediately();
                return probe;
            }
        }
    }
    QObject::disconnect(counting);
    return probe;
}

// What is wrong with the refused keys of the fields the operator sees
// below `root`: each field with a range or a text of its page's that
// refuses a key past its range says at the field why, a spin box and a
// number field refuse one past their top.
std::vector<std::string> RefusedKeyFaultsBelow(QWidget* root, const std::string& where, size_t* fields) {
    std::vector<std::string> faults;
    const int kPresses = 20;
    auto shown = [](QWidget* field) { return field->isVisible() && field->isEnabled(); };
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>()) {
        QLineEdit* text = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        if (!shown(box) || box->isReadOnly() || text == nullptr || text->isReadOnly()) {
            continue;
        }
        ++*fields;
        const std::string name = where + " " + box->metaObject()->className() + " " + box->objectName().toStdString();
        SRefusedKeyProbe probe;
        if (auto* edit = qobject_cast<QDateTimeEdit*>(box)) {
            // A section at a time, past its top and below its bottom.
            std::vector<std::function<void()>> sections;
            for (int i = 0; i < edit->sectionCount(); ++i) {
                sections.push_back([edit, i] { edit->setSelectedSection(edit->sectionAt(i)); });
            }
            probe = TypePastTheRange(box, text, sections, {QLatin1Char('9'), QLatin1Char('0')}, 5);
        } else {
            probe = TypePastTheRange(box, text, {[box] { box->selectAll(); }}, {QLatin1Char('9')}, kPresses);
            if (!probe.refused) {
                faults.push_back(name + ": took " + std::to_string(kPresses) + " nines, past any top");
            }
        }
        if (probe.refused && !probe.told) {
            faults.push_back(name + ": a key past its range was refused without a word");
        }
    }
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) != nullptr || !shown(edit) || edit->isReadOnly()) {
            continue;
        }
        const bool integer = qobject_cast<const QIntValidator*>(edit->validator()) != nullptr;
        const auto* decimal = qobject_cast<const QDoubleValidator*>(edit->validator());
        if (!integer && decimal == nullptr && edit->toolTip().isEmpty()) {
            continue;
        }
        ++*fields;
        const std::string name = where + " line edit " + edit->objectName().toStdString();
        const SRefusedKeyProbe probe =
            TypePastTheRange(edit, edit, {[edit] { edit->selectAll(); }}, {QLatin1Char('9')}, kPresses);
        if (integer && !probe.refused) {
            faults.push_back(name + ": took " + std::to_string(kPresses) + " nines, past any top");
        }
        if (probe.refused && !probe.told) {
            faults.push_back(name + ": a key past its range was refused without a word");
        }
    }
    return faults;
}

// A part of one window family's places: each part opens one window, so a
// part stays far from the timeout on a loaded machine.
struct SRefusedKeyPart {
    EHostFamily family;
    int part;
    int parts;
};

// clang-format off
const SRefusedKeyPart kRefusedKeyParts[] = {
    {EHostFamily::Device, 0, 3},         {EHostFamily::Device, 1, 3},      {EHostFamily::Device, 2, 3},
    {EHostFamily::Decoder, 0, 1},        {EHostFamily::ZHVServer, 0, 1},   {EHostFamily::ControlPanel, 0, 1},
    {EHostFamily::AlarmConfig, 0, 2},    {EHostFamily::AlarmConfig, 1, 2}, {EHostFamily::AlarmOperation, 0, 1},
    {EHostFamily::AlarmStatus, 0, 1},
};
// clang-format on

void PrintTo(const SRefusedKeyPart& part, std::ostream* out) {
    *out << FamilyName(part.family) << ", part " << part.part + 1 << " of " << part.parts;
}

class PageKitRefusedKeyTableTest : public PageKitTableTest, public ::testing::WithParamInterface<SRefusedKeyPart> {
protected:
    // Every place of the family's window the operator reaches: the table's,
    // and each item of its tree besides (the channel host's kinds, each a
    // page of its own).
    std::vector<std::pair<SPlaceRun, bool>> PlacesOf(EHostFamily family) {
        std::vector<std::pair<SPlaceRun, bool>> places;
        auto known = [&places](int group, int item) {
            return std::any_of(places.begin(), places.end(), [group, item](const auto& place) {
                return place.first.group == group && place.first.item == item;
            });
        };
        for (const SPlaceRun& place : TablePlaces()) {
            if (place.family == family && place.address == nullptr && !known(place.group, place.item)) {
                places.emplace_back(place, true);
            }
        }
        const QTreeView* tree = Tree();
        if (tree == nullptr) {
            return places;
        }
        const QAbstractItemModel* model = tree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex group = model->index(row, 0);
            const int groupId = model->data(group, Qt::UserRole).toInt();
            for (int child = 0; child < model->rowCount(group); ++child) {
                const int item = model->data(model->index(child, 0, group), Qt::UserRole).toInt();
                if (!known(groupId, item)) {
                    places.emplace_back(SPlaceRun{FamilyName(family) + " tree item (" + std::to_string(item) + ", " +
                                                      std::to_string(groupId) + ")",
                                                  family, EHostedPage::ChannelHost, groupId, item},
                                        false);
                }
            }
        }
        return places;
    }

    // The page the operator sees at the place.
    QWidget* PageAt(const SPlaceRun& place, bool inTable) {
        QWidget* page = nullptr;
        if (inTable) {
            page = VisitPlace(place);
        } else if (place.family == EHostFamily::Device) {
            DeviceConfigWindowFixture::Visit(place.item, place.group);
        } else {
            Click(place.item, place.group);
        }
        QCoreApplication::processEvents();
        TakeEvents();
        if (page == nullptr && Pages() != nullptr) {
            page = CurrentPage();
        }
        return page;
    }
};

TEST_P(PageKitRefusedKeyTableTest, EveryKeyPastAFieldsRangeSaysWhyAtTheField) {
    const SRefusedKeyPart& part = GetParam();
    size_t pages = 0;
    size_t fields = 0;
    std::vector<std::string> faults;
    const bool opened = InFamily(part.family, [&] {
        const std::vector<std::pair<SPlaceRun, bool>> places = PlacesOf(part.family);
        for (size_t i = static_cast<size_t>(part.part); i < places.size(); i += static_cast<size_t>(part.parts)) {
            const auto& [place, inTable] = places[i];
            QWidget* page = PageAt(place, inTable);
            if (page == nullptr) {
                continue;
            }
            ++pages;
            QApplication::setActiveWindow(page->window());
            const std::vector<std::string> found = RefusedKeyFaultsBelow(page, place.name, &fields);
            faults.insert(faults.end(), found.begin(), found.end());
            TakeEvents();
        }
    });
    EXPECT_TRUE(opened) << FamilyName(part.family);
    EXPECT_GT(pages, 0u);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Shards, PageKitRefusedKeyTableTest, ::testing::ValuesIn(kRefusedKeyParts));

class PageKitQuotaFieldsTest : public PageKitFieldTableTest {};

// The disk page shows its quota sub-page only on a device storing by
// quotas, and the sub-page saves through its own Apply: its fields are
// typed there, on a recorder in that mode.
TEST_F(PageKitQuotaFieldsTest, WhatAQuotaFieldShowsIsWhatTheSubPageSaves) {
    const uint32_t kDeviceParametersGet = 1100;
    const size_t kStorageModeByte = 136;
    const YKConfig::SPagePlace* hdd = YKConfig::HostedPlace(EHostedPage::HDDGeneral, EHostFamily::Device);
    ASSERT_NE(nullptr, hdd);
    const SPlaceRun place{"HDD quota", EHostFamily::Device, EHostedPage::HDDGeneral, hdd->group, hdd->item};
    m_beforeVisit = [kDeviceParametersGet, kStorageModeByte] {
        std::vector<uint8_t> device = HeldBlock(kDeviceParametersGet, kDemoRecorderId, -1);
        ASSERT_LT(kStorageModeByte, device.size());
        device[kStorageModeByte] = 1;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDeviceParametersGet, -1, device));
    };
    const std::vector<const char*> apply{"m_pConfirmBtn"};
    m_subPageSaves = &apply;
    Restart();
    size_t fields = 0;
    std::vector<std::string> faults;
    const bool opened = InFamily(EHostFamily::Device, [&] {
        KitPageAt(place);
        QCoreApplication::processEvents();
        TakeEvents();
        auto* quota = m_window->findChild<YKConfig::CDiskQuotaCfg*>();
        ASSERT_NE(nullptr, quota);
        ASSERT_TRUE(quota->isVisible());
        faults = FieldFaultsOf(place, quota, &fields);
    });
    m_subPageSaves = nullptr;
    m_beforeVisit = nullptr;
    EXPECT_TRUE(opened);
    EXPECT_EQ(2u, fields) << "the record and picture quotas";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
}

// A device may hold a value its field's range leaves out (a bus slot
// without a device at address 0, a door whose delay was never set): the
// operator who leaves it sends it back as read and may save the other
// fields; only a value the operator typed is refused at its range.
// clang-format off
const struct {
    const char* name;
    EHostedPage page;
    EHostFamily family;
    uint32_t get;
    int32_t channel;
    size_t offset;     // of the 16-bit value
    uint16_t held;     // outside the field's range
    const char* field;
    const char* retyped;  // another value outside it
    const char* range;    // what the refusal says
    const char* other;    // a field the operator changes
    const char* otherText;
    size_t otherOffset;   // where it is stored
} kOutOfRangeRows[] = {
    {"RS-485 slot address", EHostedPage::AlarmRS485, EHostFamily::AlarmConfig, 2056, (1 << 16) | 1,
     offsetof(NET_DVR_ALARMHOST_RS485_SLOT_CFG, wAddress), 300, "m_edtExAddress", "999", "Address range from 1-255.",
     "m_edtName", "UPS Hall", offsetof(NET_DVR_ALARMHOST_RS485_SLOT_CFG, sDeviceName)},
    {"gateway delay", EHostedPage::AlarmGateway, EHostFamily::AlarmConfig, 1196, 1,
     offsetof(NET_DVR_GATEWAY_CFG, wDelayTime), 0, "editDelayTime", "256", "Input ranges from 1 to 255.",
     "editAccessName", "Side door", offsetof(NET_DVR_GATEWAY_CFG, byName)},
};
// clang-format on

uint16_t U16At(const std::vector<uint8_t>& block, size_t offset) {
    return offset + 2 <= block.size() ? static_cast<uint16_t>(block[offset] | block[offset + 1] << 8) : 0;
}

// Saves as the operator does: the page's own Apply where it shows one.
void PressSave(CRecordPage* page) {
    QPushButton* apply = page->SaveButton();
    if (apply != nullptr && apply->isEnabled() && apply->isVisibleTo(page)) {
        apply->click();
    } else {
        page->Save();
    }
}

TEST_F(PageKitTableTest, ADevicesValueOutsideItsRangeIsRefusedOnlyOnceTyped) {
    for (const auto& row : kOutOfRangeRows) {
        SCOPED_TRACE(row.name);
        const YKConfig::SPagePlace* at = YKConfig::HostedPlace(row.page, row.family);
        ASSERT_NE(nullptr, at);
        const SPlaceRun place{row.name, row.family, row.page, at->group, at->item};
        const char* device = DeviceOf(row.family);
        m_beforeVisit = [&row, device] {
            std::vector<uint8_t> block = HeldBlock(row.get, device, row.channel);
            ASSERT_GE(block.size(), row.offset + 2);
            block[row.offset] = static_cast<uint8_t>(row.held & 0xFF);
            block[row.offset + 1] = static_cast<uint8_t>(row.held >> 8);
            ASSERT_TRUE(simctl::WriteDeviceConfig(device, row.get, row.channel, block));
        };
        Restart();
        const bool opened = InFamily(row.family, [&] {
            CRecordPage* page = KitPageAt(place);
            ASSERT_NE(nullptr, page);
            QApplication::setActiveWindow(page->window());
            auto* field = page->findChild<QLineEdit*>(QString::fromLatin1(row.field));
            auto* other = page->findChild<QLineEdit*>(QString::fromLatin1(row.other));
            ASSERT_TRUE(field != nullptr && other != nullptr);
            ASSERT_TRUE(field->isVisibleTo(page) && field->isEnabled());
            EXPECT_EQ(QString::number(row.held), field->text());
            const std::vector<uint8_t> held = HeldBlock(row.get, device, row.channel);

            // Untouched: the device's bytes, without a word.
            TakeEvents();
            CToolTip::HideTipImmediately();
            PressSave(page);
            EXPECT_FALSE(CToolTip::isVisible()) << CToolTip::text().toStdString();
            EXPECT_TRUE(TakeEvents().empty());
            EXPECT_EQ(held, HeldBlock(row.get, device, row.channel));

            // Another field changed: saved, the value as the device held it.
            TypeInto(other, QString::fromLatin1(row.otherText));
            CToolTip::HideTipImmediately();
            PressSave(page);
            EXPECT_FALSE(CToolTip::isVisible()) << CToolTip::text().toStdString();
            EXPECT_TRUE(TakeEvents().empty());
            const std::vector<uint8_t> saved = HeldBlock(row.get, device, row.channel);
            ASSERT_GE(saved.size(), row.otherOffset + std::strlen(row.otherText));
            EXPECT_EQ(row.otherText, std::string(reinterpret_cast<const char*>(saved.data() + row.otherOffset),
                                                 std::strlen(row.otherText)));
            EXPECT_EQ(row.held, U16At(saved, row.offset));

            // The value typed outside the range: refused at the field with
            // its range, nothing sent.
            TypeInto(field, QString::fromLatin1(row.retyped));
            ASSERT_EQ(row.retyped, field->text().toStdString()) << "a number past the range stands as typed";
            CToolTip::HideTipImmediately();
            simctl::ClearCallLog();
            PressSave(page);
            EXPECT_TRUE(CToolTip::isVisible());
            EXPECT_EQ(row.range, CToolTip::text().toStdString());
            EXPECT_EQ(0u, DeviceWrites());
            EXPECT_EQ(saved, HeldBlock(row.get, device, row.channel));
            CToolTip::HideTipImmediately();
            TakeEvents();
        });
        EXPECT_TRUE(opened);
    }
    m_beforeVisit = nullptr;
}

}  // namespace
}  // namespace pagekittable
}  // namespace ykremwindow
