#ifndef YK_CONFIG_PAGEKIT_DEVICECONFIG_HOSTEDPAGETABLE_H
#define YK_CONFIG_PAGEKIT_DEVICECONFIG_HOSTEDPAGETABLE_H

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "BasicCapability.h"
#include "NetAppAbility.h"

// The page table's rows and their lookups, apart from the factories that
// make the pages: rules and windows that only ask where a page sits need
// no page's header.
class QWidget;

namespace YKConfig {

class CBaseDlgWithBusiness;
class CDevConfigUnify;
class CPageContext;

// Every page a configuration window hosts, by one id for all windows: the
// pages made from the table on their first visit and kept by this id, and
// the pages a window builds into its own form, which the table places in
// its tree all the same.
enum class EHostedPage {
    SystemTime,
    SystemMaintenance,
    RS232,
    RemoteLog,
    DeviceServer,
    VoiceTalkBind,
    FisheyeDisplay,
    NetworkGeneral,
    DDNS,
    PPPoE,
    SNMP,
    FTP,
    UPnP,
    Wifi,
    IPFilter,
    Bonjour,
    QoS,
    Socks,
    HTTPS,
    NetAdvance,
    GBTAccess,
    // Made by the ability display, not by a tree visit.
    Stream,
    ChannelHost,
    Email,
    CCDParam,
    CodeDisplay,
    Alarm,
    EventException,
    AuxAlarm,
    VQDManual,
    VCADetect,
    HDDGeneral,
    NFS,
    Raid,
    // Built into the device window's form.
    DeviceInformation,
    DeviceGeneral,
    DeviceUsers,
    ResourceUsage,
    DeviceChannels,
    DeviceFiles,
    Holiday,
    ZeroChannel,
    ATM,
    // The stream page's picture half, under the device window's image
    // group: the page of the Stream row.
    StreamPicture,
    // Built into the decoder window's form.
    DecoderStatus,
    DecoderGeneral,
    DecoderRS232,
    DecoderAutoReboot,
    DecoderUser,
    // Built into the ZHV server window's form.
    ZHVInformation,
    ZHVUser,
    ZHVNetwork,
    ZHVVideoQuality,
    // The matrix main control panel's own pages.
    PanelBasic,
    PanelGeneral,
    PanelUser,
    PanelNAT,
    PanelEthernet,
    PanelAlarm,
    // The alarm panel windows' own pages.
    AlarmBaseInfo,
    AlarmRS485,
    AlarmUsers,
    AlarmAudio,
    AlarmUploadMode,
    AlarmNetCenter,
    AlarmDialParams,
    AlarmWireless,
    AlarmCMS,
    FileSearch,
    AlarmHistorySearch,
    AlarmSubsystem,
    AlarmZone,
    AlarmTrigger,
    AlarmSiren,
    AlarmAnalog,
    AlarmAudioAssociate,
    AlarmSafetyCabin,
    AlarmOutputSchedule,
    AlarmFault,
    AlarmExternalLimit,
    AlarmPrinter,
    AlarmAnalogRealData,
    AlarmPointConfig,
    AlarmDataUpload,
    AlarmGateway,
    AlarmTransparent,
    AlarmLed,
    AlarmLedOperation,
    // The channel page host's pages in the alarm panel's tree, one entry
    // each: the page of the ChannelHost row, switched to the entry's page.
    AlarmChannelQuality,
    AlarmChannelDisplay,
    AlarmChannelMotion,
    AlarmChannelTamper,
    AlarmChannelVideoLoss,
    AlarmChannelSchedule,
    // The remote operation and status pages, in their own windows and in
    // the configuration window's last two groups.
    SubsystemOperation,
    ZoneOperation,
    TriggerOperation,
    SirenOperation,
    PowerControl,
    FaultWarningOperation,
    AccessControl,
    ZoneStatus,
    TriggerStatus,
    SirenStatus,
    BatteryStatus,
    ExternalDeviceStatus,
    // The line crossing and intrusion lists of the device window's event
    // group; last, so that every id before keeps its number.
    TraversePlane,
    FieldDetection,
};

// The windows that host from the table, one bit each, so a row names every
// window it appears in. A new family takes the next bit and places its
// rows; nothing else changes.
enum class EHostFamily : unsigned {
    Device = 1u << 0,
    Decoder = 1u << 1,
    ZHVServer = 1u << 2,
    ControlPanel = 1u << 3,
    // The alarm panel's configuration, remote operation and status windows.
    AlarmConfig = 1u << 4,
    AlarmOperation = 1u << 5,
    AlarmStatus = 1u << 6,
};

// What a window lends the pages it hosts beyond their context, for the
// hooks of its places.
struct SPageHost {
    QWidget* window = nullptr;
    CDevConfigUnify* hub = nullptr;
    // The window's answer when a page rebooted the device behind it.
    std::function<void()> rebooted;
    // The board slot of a device in a matrix, -1 outside one.
    int slot = -1;
    // The window's copies of the device's parsed capability documents, as
    // its ability display took them; null for a window that keeps none.
    const BasicCapability* basic = nullptr;
    const NetAppAbility* netApp = nullptr;
};

// Where a page sits in one family's window and what that window does with
// it beyond making and showing it.
struct SPagePlace {
    EHostFamily family = EHostFamily::Device;
    int group = 0;
    int item = 0;
    // Untranslated, in the family window's translation context; null: the
    // window's switch sets its own header.
    const char* header = nullptr;
    // Whether the device offers the page, once the window parsed its
    // capabilities; null: always. A page not offered leaves the tree.
    std::function<bool(const CPageContext&)> gate;
    // Made with the window as its parent rather than without one.
    bool madeOnWindow = false;
    // The header waits until the page exists (a page that cannot be made
    // leaves the header as it was).
    bool headerAfterMade = false;
    // The visit runs before the page becomes current.
    bool visitBeforeCurrent = false;
    // Once, after the page was made for this window.
    std::function<void(CBaseDlgWithBusiness&, const SPageHost&)> made;
    // Every visit; null: the page's ShowWnd.
    std::function<void(CBaseDlgWithBusiness&, const SPageHost&)> visit;
    // Untranslated, in the family window's translation context: the text
    // naming a device that lacks the page's setting. A kit page shows it
    // for a read the device refuses; `offered` shows it before the page is
    // made.
    const char* notSupported = nullptr;
    // Before anything is made, after the header: false names the lack and
    // ends the visit, nothing made or shown. Null: always offered.
    std::function<bool(const SPageHost&)> offered;
    // A kit page is off while its visit could not read it, and on again
    // after a visit that reads.
    bool disableUnread = false;
    // The visit answers whether the kit page read its records, not TRUE.
    bool answersRead = false;
    // The window makes the page for itself (the device window's ability
    // display makes the stream page): until then a visit changes nothing,
    // not even the header.
    bool madeElsewhere = false;
    // The header picked on each visit, untranslated in the family window's
    // context; null: the header the row or place names.
    std::function<const char*(const SPageHost&)> headerOf;
    // The row whose page the place shows, when it is another row's.
    std::optional<EHostedPage> pageOf;
    // The family's own capability rule behind the gate, in the family's
    // numbering (-1: none), so the family can say without a device which
    // rule keeps the entry in its tree.
    int rule = -1;
};

// How a window makes a hosted page, what it says when it cannot, and where
// the page sits in each window that hosts it.
struct SHostedPageRow {
    // A new page (not throwing; null without memory), for the hub, with the
    // parent given (which may be null). Null for a page a window builds
    // into its own form.
    std::function<CBaseDlgWithBusiness*(CDevConfigUnify*, QWidget*)> create;
    // The device window's header title, untranslated (its translation
    // context); null: the switch sets its own header.
    const char* title = nullptr;
    // Shown when the page cannot be made.
    const char* failureText = nullptr;
    // Whether that failure is recorded as the library's last error (0, 1).
    bool recordsFailure = true;
    // The row's places, one per window family at most.
    std::vector<SPagePlace> places;

    // The families of the places, as bits of EHostFamily.
    unsigned Families() const;
    // The place in that family's window, null when it hosts no such page.
    const SPagePlace* PlaceIn(EHostFamily family) const;
};

// The one table of the hosted pages, by page id. Tests may swap a row's
// factory (and put it back).
std::map<EHostedPage, SHostedPageRow>& DeviceHostedPageRows();
// The tree entries a family's window lists with no page behind them: a
// header and a gate at most. They stand beside the rows so that one table
// holds every entry a tree shows; no visit or page lookup reaches them.
const std::vector<SPagePlace>& DeviceUnhostedPlaces();

// The page a tree click opens in the family's window: a group's own row
// (parent -1) opens the group's item 0. False for a pair it has no page for.
inline bool FindHostedPage(EHostFamily family, int iID, int iParentID, EHostedPage* page);
// The family's pages in tree order (group, then item).
inline std::vector<EHostedPage> HostedPagesOf(EHostFamily family);
// The place of the page in the family's window, null when there is none.
inline const SPagePlace* HostedPlace(EHostedPage id, EHostFamily family);

// The lookups are inline: the table is small, and its users need no
// object of their own for them.

inline unsigned SHostedPageRow::Families() const {
    unsigned families = 0;
    for (const SPagePlace& place : places) {
        families |= static_cast<unsigned>(place.family);
    }
    return families;
}

inline const SPagePlace* SHostedPageRow::PlaceIn(EHostFamily family) const {
    for (const SPagePlace& place : places) {
        if (place.family == family) {
            return &place;
        }
    }
    return nullptr;
}

inline bool FindHostedPage(EHostFamily family, int iID, int iParentID, EHostedPage* page) {
    const int group = iParentID == -1 ? iID : iParentID;
    const int item = iParentID == -1 ? 0 : iID;
    for (const auto& row : DeviceHostedPageRows()) {
        const SPagePlace* place = row.second.PlaceIn(family);
        if (place != nullptr && place->group == group && place->item == item) {
            if (page != nullptr) {
                *page = row.first;
            }
            return true;
        }
    }
    return false;
}

inline std::vector<EHostedPage> HostedPagesOf(EHostFamily family) {
    std::vector<std::pair<std::pair<int, int>, EHostedPage>> placed;
    for (const auto& row : DeviceHostedPageRows()) {
        if (const SPagePlace* place = row.second.PlaceIn(family)) {
            placed.push_back({{place->group, place->item}, row.first});
        }
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<EHostedPage> pages;
    pages.reserve(placed.size());
    for (const auto& entry : placed) {
        pages.push_back(entry.second);
    }
    return pages;
}

inline const SPagePlace* HostedPlace(EHostedPage id, EHostFamily family) {
    const std::map<EHostedPage, SHostedPageRow>& rows = DeviceHostedPageRows();
    const auto row = rows.find(id);
    return row != rows.end() ? row->second.PlaceIn(family) : nullptr;
}

}  // namespace YKConfig

#endif
