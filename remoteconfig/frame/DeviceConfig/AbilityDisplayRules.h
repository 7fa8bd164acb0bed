#ifndef YK_CONFIG_FRAME_DEVICECONFIG_ABILITYDISPLAYRULES_H
#define YK_CONFIG_FRAME_DEVICECONFIG_ABILITYDISPLAYRULES_H

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "AlarmAbility.h"
#include "BasicCapability.h"
#include "CameraPara.h"
#include "DynChannelAbility.h"
#include "EventAbility.h"
#include "NetAppAbility.h"
#include "NetworkSetting.h"
#include "SerialAbility.h"
#include "VQDAbility.h"

namespace YKConfig {

// What the device configuration window knows of a device once its
// capabilities are parsed: the hub's documents, the answers of the requests
// the window makes itself and a few reads. A document that was not parsed
// (or a request that failed) reads as absent everywhere below.
struct SAbilityInputs {
    // The window's device type; the stream rule asks the hub's, which is
    // the same device read by another path.
    int deviceType = 0;
    int hubDeviceType = 0;

    BasicCapability basic;
    NetAppAbility netApp;
    NetworkSetting wireless;
    SerialAbility serial;
    EventAbility event;
    CameraPara camera;
    bool raidParsed = false;
    int alarmInCount = 0;
    int alarmOutCount = 0;

    // Config 52 (time zone and daylight saving) could be read.
    bool timeRead = false;
    bool fishEyeParsed = false;
    bool gbtParsed = false;
    bool roiParsed = false;
    AlarmAbility alarm;
    VQDAbility vqd;
    bool codeCardRead = false;

    // The camera image page: not made (no memory), made but InitCCD gave 0,
    // or prepared; only a prepared page reports hidden rows.
    enum class ECameraPage { Unmade, InitFailed, Ready };
    ECameraPage cameraPage = ECameraPage::Unmade;
    std::vector<int> cameraHiddenRows;
    // The host's page list is a show-only list of exactly one entry, and
    // the group of that entry.
    bool hostShowsOneEntry = false;
    int hostEntryGroup = -1;
};

// One change of the page tree, as CConfigTreeView takes it: an item (sub,
// group), or a whole group as (group, -1).
struct SAbilityTreeStep {
    enum class EKind { Hide, Rename };
    EKind kind = EKind::Hide;
    int id = 0;
    int parent = 0;
    // Rename only: the source text, translated by the window.
    const char* name = nullptr;

    bool operator==(const SAbilityTreeStep& other) const;
};

// The rows of the built-in pages that depend on the device.
struct SAbilityWidgetFlags {
    // General page.
    bool deviceNameEnabled = true;
    bool recordReplaceShown = true;
    bool deviceNumberEnabled = true;
    bool scaleRowsShown = false;
    // Resource usage page: the IP camera module row.
    bool ipcModuleRowShown = true;
    // Files page.
    int snapshotFile = 0;
    bool backupShown = true;
    bool lockFilterShown = true;
    bool statusColumnShown = true;
    // Channels page: the IP list's page box.
    bool pageSpinShown = false;
};

// The ability display's decisions, without widgets: which tree items a
// device loses (in the order the window removes them), the one rename, the
// page the camera image group opens at and the built-in pages' rows. A rule
// that removes an item already gone is harmless; nothing here brings an
// item back.
class AbilityDisplayRules {
public:
    using Steps = std::vector<SAbilityTreeStep>;

    static Steps System(const SAbilityInputs& in);
    static Steps Network(const SAbilityInputs& in);
    static Steps HDD(const SAbilityInputs& in);
    static Steps CCD(const SAbilityInputs& in);
    static Steps StreamCfg(const SAbilityInputs& in);
    static Steps Zero(const SAbilityInputs& in);
    static Steps ROI(const SAbilityInputs& in);
    static Steps ATM(const SAbilityInputs& in);
    static Steps Event(const SAbilityInputs& in);
    static Steps CodeDisplay(const SAbilityInputs& in);
    // Every step above in the window's order.
    static Steps All(const SAbilityInputs& in);

    // The channels item stays: a channel-configurable type, or IP channels.
    static bool ChannelsItemStays(const SAbilityInputs& in);
    // Whether the time item needs config 52 to decide (no NTP element).
    static bool TimeNeedsRead(const SAbilityInputs& in);
    // The stream page is made (any type but 203).
    static bool StreamPageWanted(const SAbilityInputs& in);
    // A host that shows only one camera image entry gets the page at once:
    // the ISP sub-page when the first camera entry offers it, else 0. A
    // single entry of another group keeps its own page: the camera page
    // would stand under a tree that does not list it.
    static std::optional<int> CameraPageForward(const SAbilityInputs& in);

    static SAbilityWidgetFlags Widgets(const SAbilityInputs& in);

    // The per-channel abilities of the IP channels from the start channel:
    // every answer is kept by channel; the walk goes on past the start
    // channel (up to channel 63) only when the start channel offers a
    // network card choice, and lists the channels that offer one.
    using DynRequest = std::function<void(int channel, DynChannelAbility& ability)>;
    struct SIPChannelWalk {
        std::map<int, DynChannelAbility> abilities;
        std::list<int> nicSelectChannels;
    };
    static SIPChannelWalk WalkIPChannels(int startChannel, const DynRequest& request);
    static constexpr int kLastWalkedChannel = 63;
};

}  // namespace YKConfig

#endif
