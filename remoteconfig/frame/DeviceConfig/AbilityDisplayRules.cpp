/*
 * Turns a device's parsed abilities into the edits its configuration tree needs and the flags of
 * some page controls. Each group function reads the same SAbilityInputs and returns an ordered
 * list of hide or rename steps; All joins these lists in a fixed order. Nothing here touches a
 * widget, and only WalkIPChannels asks for more data, through the request it is given. The lists
 * may name an item twice, or an item of a group already hidden, so whoever applies them must
 * accept a row that is gone.
 */
#include "DeviceConfig/AbilityDisplayRules.h"

#include <QtGlobal>

#include "DeviceTypePredicates.h"
#include "MatrixDeviceType.h"
#include "ResourceUsage.h"
#include "record/FilePageRules.h"

namespace YKConfig {

namespace {

// The tree's groups.
const int kAbilitySystemGroup = 0;
const int kAbilityNetworkGroup = 1;
const int kAbilityEventGroup = 2;
const int kAbilityStorageGroup = 6;
const int kAbilityATMGroup = 14;
const int kAbilityCameraGroup = 15;
const int kAbilityImageGroup = 16;
const int kAbilityCodeDisplayGroup = 17;
// The type-203 recorders (paged IP list, no image group) and the type-200
// devices (no network storage, fixed device number).
const int kAbilityPagedRecorder = 203;
const int kAbilityType200 = 200;
// The camera image page's ISP sub-page.
const int kAbilityIspRow = 16;

// An item step carries the item's row and its group as parent: HideItem(4, 0) is row 4 of group 0.
SAbilityTreeStep HideItem(int sub, int group) { return {SAbilityTreeStep::EKind::Hide, sub, group, nullptr}; }

// A group step puts the group in the id and -1 as parent, so HideGroup(14) cannot be taken for row
// 14 of some group.
SAbilityTreeStep HideGroup(int group) { return {SAbilityTreeStep::EKind::Hide, group, -1, nullptr}; }

bool SoftwareParsed(const SAbilityInputs& in) { return in.basic.m_software.m_bCapable; }

// No network, NAS or IP SAN disk of any kind; only a parsed software part
// can say so.
bool NoNetworkDisks(const SAbilityInputs& in) {
    const SoftwareCapability& software = in.basic.m_software;
    return SoftwareParsed(in) && software.MaxNetworkHDNum == 0 && software.NasNumber == 0 && software.iSCSINum == 0;
}

bool AuxAlarmOffered(const AlarmAbility& alarm) {
    if (!alarm.m_bCapable || alarm.channelEntryList.empty()) {
        return false;
    }
    // The first channel speaks for the whole device; one of its three alarms is enough to keep the
    // item.
    const channelEntry& first = alarm.channelEntryList.front();
    return first.PIRAlarm.m_bCapable || first.wirelessAlarm.m_bCapable || first.CallHelpAlarm.m_bCapable;
}

}  // namespace

bool SAbilityTreeStep::operator==(const SAbilityTreeStep& other) const {
    // Names compare by content, since equal literals may have different addresses; null equals
    // only null.
    const bool sameName = (name == nullptr && other.name == nullptr) ||
                          (name != nullptr && other.name != nullptr && qstrcmp(name, other.name) == 0);
    return kind == other.kind && id == other.id && parent == other.parent && sameName;
}

bool AbilityDisplayRules::ChannelsItemStays(const SAbilityInputs& in) {
    // Either reason is enough: a device type that has channel settings, or IP channels reported by
    // the hardware part. System and Widgets both ask this, so item 9 and the module row come and
    // go together.
    return IsSupportChannelConfig(in.deviceType) || in.basic.m_hardware.IPChannelNum != 0;
}

// With NTP reported the time item stays without a read; otherwise System keeps it only if
// `timeRead` is set.
bool AbilityDisplayRules::TimeNeedsRead(const SAbilityInputs& in) { return !in.netApp.ntp.m_bCapable; }

bool AbilityDisplayRules::StreamPageWanted(const SAbilityInputs& in) {
    return in.hubDeviceType != kAbilityPagedRecorder;
}

AbilityDisplayRules::Steps AbilityDisplayRules::System(const SAbilityInputs& in) {
    const SoftwareCapability& software = in.basic.m_software;
    Steps steps;
    if (!in.serial.rs232.m_bCapable) {
        steps.push_back(HideItem(4, kAbilitySystemGroup));
    }
    if (!in.serial.rs485.m_bCapable) {
        steps.push_back(HideItem(5, kAbilitySystemGroup));
    }
    if (software.CoaxitronPTZControl.m_bCapable) {
        // QT_TRANSLATE_NOOP only marks the text for translation in CDeviceConfig's context. The
        // step carries the untranslated literal, whose storage lasts for the whole run, so the raw
        // pointer stays valid.
        steps.push_back({SAbilityTreeStep::EKind::Rename, 5, kAbilitySystemGroup,
                         QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "PTZ Settings")});
    }
    if (!software.DevModuleServerCfg.m_bCapable) {
        steps.push_back(HideItem(10, kAbilitySystemGroup));
    }
    // The flag is a negative one: non-zero takes the item away, and 0 keeps it.
    if (software.NotSupportLogSearch != 0) {
        steps.push_back(HideItem(6, kAbilitySystemGroup));
    }
    if (!ResourceUsage::IsSupportResourceUsage(in.deviceType)) {
        steps.push_back(HideItem(8, kAbilitySystemGroup));
    }
    if (!ChannelsItemStays(in)) {
        steps.push_back(HideItem(9, kAbilitySystemGroup));
    }
    // Tested twice where it came from; the second removal finds nothing.
    if (!software.DevModuleServerCfg.m_bCapable) {
        steps.push_back(HideItem(10, kAbilitySystemGroup));
    }
    if (TimeNeedsRead(in) && !in.timeRead) {
        steps.push_back(HideItem(2, kAbilitySystemGroup));
    }
    if (!software.VoiceTalkAsAudioIn.m_bCapable) {
        steps.push_back(HideItem(11, kAbilitySystemGroup));
    }
    if (!in.fishEyeParsed) {
        steps.push_back(HideItem(12, kAbilitySystemGroup));
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::Network(const SAbilityInputs& in) {
    const SoftwareCapability& software = in.basic.m_software;
    const NetAppAbility& app = in.netApp;
    Steps steps;
    // Item 6 goes only when both are missing; WPS alone is enough to keep it.
    if (!in.wireless.wirelessSetting.m_bCapable && !in.wireless.wps.m_bCapable) {
        steps.push_back(HideItem(6, kAbilityNetworkGroup));
    }
    if (!app.ftp.m_bCapable) {
        steps.push_back(HideItem(4, kAbilityNetworkGroup));
    }
    if (!software.SNMPSupport) {
        steps.push_back(HideItem(3, kAbilityNetworkGroup));
    }
    if (!software.PPPoEConfig) {
        steps.push_back(HideItem(2, kAbilityNetworkGroup));
    }
    if (!software.DDNSSupport) {
        steps.push_back(HideItem(1, kAbilityNetworkGroup));
    }
    if (!app.upnp.m_bCapable) {
        steps.push_back(HideItem(5, kAbilityNetworkGroup));
    }
    if (!app.ipAddrFilter.m_bCapable) {
        steps.push_back(HideItem(7, kAbilityNetworkGroup));
    }
    if (!app.bonjour.m_bCapable) {
        steps.push_back(HideItem(8, kAbilityNetworkGroup));
    }
    if (!app.qos.m_bCapable) {
        steps.push_back(HideItem(9, kAbilityNetworkGroup));
    }
    if (!app.socks.m_bCapable) {
        steps.push_back(HideItem(10, kAbilityNetworkGroup));
    }
    if (!app.https.m_bCapable) {
        steps.push_back(HideItem(11, kAbilityNetworkGroup));
    }
    if (!in.gbtParsed) {
        steps.push_back(HideItem(13, kAbilityNetworkGroup));
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::HDD(const SAbilityInputs& in) {
    Steps steps;
    // Type 200 loses the item whatever its counts say; for other types the software part must be
    // parsed and show all three counts at 0.
    if (in.deviceType == kAbilityType200 || NoNetworkDisks(in)) {
        steps.push_back(HideItem(1, kAbilityStorageGroup));
    }
    if (!in.raidParsed) {
        steps.push_back(HideItem(4, kAbilityStorageGroup));
    }
    return steps;
}

// A page that could not be made hides nothing: the group stays, and its
// visit reports the missing memory again.
AbilityDisplayRules::Steps AbilityDisplayRules::CCD(const SAbilityInputs& in) {
    Steps steps;
    switch (in.cameraPage) {
        case SAbilityInputs::ECameraPage::Unmade:
            break;
        // InitFailed takes the whole group, while Ready only trims rows: hidden rows {3, 7} give
        // two item steps in group 15.
        case SAbilityInputs::ECameraPage::InitFailed:
            steps.push_back(HideGroup(kAbilityCameraGroup));
            break;
        case SAbilityInputs::ECameraPage::Ready:
            for (const int row : in.cameraHiddenRows) {
                steps.push_back(HideItem(row, kAbilityCameraGroup));
            }
            break;
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::StreamCfg(const SAbilityInputs& in) {
    Steps steps;
    if (!StreamPageWanted(in)) {
        steps.push_back(HideGroup(kAbilityImageGroup));
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::Zero(const SAbilityInputs& in) {
    Steps steps;
    if (in.basic.m_software.ZeroChanNumber == 0) {
        steps.push_back(HideItem(5, kAbilityImageGroup));
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::ROI(const SAbilityInputs& in) {
    Steps steps;
    if (!in.roiParsed) {
        steps.push_back(HideItem(6, kAbilityImageGroup));
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::ATM(const SAbilityInputs& in) {
    Steps steps;
    if (!in.basic.m_software.ATMSupport) {
        steps.push_back(HideGroup(kAbilityATMGroup));
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::Event(const SAbilityInputs& in) {
    const SoftwareCapability& software = in.basic.m_software;
    const EventAbility& event = in.event;
    // Only matrix encoders have items 0, 1, 2 and 6 tested against what the software part reports;
    // for other types those flags are not looked at.
    const bool matrix = IsMatrixEncoder(in.deviceType);
    Steps steps;
    if (in.deviceType == kAbilityPagedRecorder) {
        for (const int sub : {0, 1, 2, 5}) {
            steps.push_back(HideItem(sub, kAbilityEventGroup));
        }
    }
    if (!AuxAlarmOffered(in.alarm)) {
        steps.push_back(HideItem(8, kAbilityEventGroup));
    }
    // Item 4 is tested again below against EmailSupport and stays only if both allow it.
    if (!in.netApp.email.m_bCapable) {
        steps.push_back(HideItem(4, kAbilityEventGroup));
    }
    if (matrix && !software.MotionDetectAlarmSupport) {
        steps.push_back(HideItem(0, kAbilityEventGroup));
    }
    if (matrix && !software.HideAlarmSupport) {
        steps.push_back(HideItem(1, kAbilityEventGroup));
    }
    if (matrix && !software.VILostAlarmSupport) {
        steps.push_back(HideItem(2, kAbilityEventGroup));
    }
    if (matrix && NoNetworkDisks(in)) {
        steps.push_back(HideItem(6, kAbilityEventGroup));
    }
    if (!IsSupportSchedule(in.deviceType)) {
        steps.push_back(HideItem(6, kAbilityEventGroup));
    }
    // Item 3 needs at least one alarm input or output and at least one of the two abilities: 0
    // inputs and 2 outputs with only `alarmIn` capable keeps it, while 0 and 0 hides it whatever
    // the abilities say.
    if ((in.alarmInCount == 0 && in.alarmOutCount == 0) || (!event.alarmOut.m_bCapable && !event.alarmIn.m_bCapable)) {
        steps.push_back(HideItem(3, kAbilityEventGroup));
    }
    if (!event.traversingVirtualPlane.m_bCapable) {
        steps.push_back(HideItem(11, kAbilityEventGroup));
    }
    if (!event.fieldDetection.m_bCapable) {
        steps.push_back(HideItem(12, kAbilityEventGroup));
    }
    if (!event.voiceDetection.m_bCapable) {
        steps.push_back(HideItem(13, kAbilityEventGroup));
    }
    if (!event.defocusDetection.m_bCapable) {
        steps.push_back(HideItem(14, kAbilityEventGroup));
    }
    if (!event.sceneChangeDetection.m_bCapable) {
        steps.push_back(HideItem(16, kAbilityEventGroup));
    }
    if (!event.vcaDetection.m_bCapable) {
        steps.push_back(HideItem(15, kAbilityEventGroup));
    }
    if (!IsSupportHolidaySettings(in.deviceType)) {
        steps.push_back(HideItem(7, kAbilityEventGroup));
    }
    if (!software.EmailSupport) {
        steps.push_back(HideItem(4, kAbilityEventGroup));
    }
    if (!event.faceDetection.m_bCapable) {
        steps.push_back(HideItem(10, kAbilityEventGroup));
    }
    // Being capable is not enough; the diagnosis must also be enabled.
    if (!(in.vqd.manualDiagnose.m_bCapable && in.vqd.manualDiagnose.enabled)) {
        steps.push_back(HideItem(9, kAbilityEventGroup));
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::CodeDisplay(const SAbilityInputs& in) {
    Steps steps;
    if (!in.codeCardRead) {
        steps.push_back(HideGroup(kAbilityCodeDisplayGroup));
    }
    return steps;
}

AbilityDisplayRules::Steps AbilityDisplayRules::All(const SAbilityInputs& in) {
    Steps all;
    // Calls the group functions through a pointer in the order listed, so System's steps come
    // first and CodeDisplay's last. A new group function has to be added to this list to be part
    // of All.
    for (Steps (*step)(const SAbilityInputs&) :
         {&System, &Network, &HDD, &CCD, &StreamCfg, &Zero, &ROI, &ATM, &Event, &CodeDisplay}) {
        const Steps part = step(in);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::optional<int> AbilityDisplayRules::CameraPageForward(const SAbilityInputs& in) {
    // A row is given only when the host shows the single camera entry and its page is ready.
    // Otherwise there is no value, which is not the same as a returned row 0.
    if (!in.hostShowsOneEntry || in.hostEntryGroup != kAbilityCameraGroup ||
        in.cameraPage != SAbilityInputs::ECameraPage::Ready) {
        return std::nullopt;
    }
    if (!in.camera.ChannelList.empty()) {
        // The first channel decides, and both the ISP part and its support entry must be capable
        // to go to row 16.
        const auto& isp = in.camera.ChannelList.front().ISPAdvanceCfg;
        if (isp.m_bCapable && isp.ISPCfgSupport.m_bCapable) {
            return kAbilityIspRow;
        }
    }
    return 0;
}

SAbilityWidgetFlags AbilityDisplayRules::Widgets(const SAbilityInputs& in) {
    const SoftwareCapability& software = in.basic.m_software;
    SAbilityWidgetFlags flags;
    // Types 200 and 203 alike lose the replace control and the editing of the number, but only
    // type 203 also has its device name disabled.
    const bool fixedNumber = in.deviceType == kAbilityType200 || in.deviceType == kAbilityPagedRecorder;
    flags.deviceNameEnabled = in.deviceType != kAbilityPagedRecorder;
    flags.recordReplaceShown = !fixedNumber;
    flags.deviceNumberEnabled = !fixedNumber;
    flags.scaleRowsShown = software.VideoOutScaleConfig;
    flags.ipcModuleRowShown = ChannelsItemStays(in);
    flags.snapshotFile = IsSupportSnapshotBackup(in.deviceType) ? 1 : 0;
    // The files page decides as the search pages do.
    flags.backupShown = FilePageRules::BackupShown(in.basic, flags.backupShown);
    const FilePageRules::SLockControls lock = FilePageRules::LockControls(in.basic, in.deviceType);
    flags.lockFilterShown = lock.attributeShown;
    flags.statusColumnShown = lock.statusColumnShown;
    flags.pageSpinShown = in.deviceType == kAbilityPagedRecorder;
    return flags;
}

AbilityDisplayRules::SIPChannelWalk AbilityDisplayRules::WalkIPChannels(int startChannel, const DynRequest& request) {
    SIPChannelWalk walk;
    DynChannelAbility& first = walk.abilities[startChannel];
    // The start channel is asked first and acts as a gate: without NICSelect no further channel is
    // requested, and the result holds this one ability with an empty channel list.
    request(startChannel, first);
    if (!first.chanNICConfig.NICSelect) {
        return walk;
    }
    walk.nicSelectChannels.push_back(startChannel);
    for (int channel = startChannel + 1; channel <= kLastWalkedChannel; ++channel) {
        // A new object per channel keeps one channel's values out of the next if the request fills
        // only part of it.
        DynChannelAbility ability;
        request(channel, ability);
        if (ability.chanNICConfig.NICSelect) {
            walk.nicSelectChannels.push_back(channel);
        }
        // Kept for every walked channel, NICSelect or not: in a walk from 1 where 1 and 3 offer it
        // and 2 does not, nicSelectChannels starts {1, 3} while `abilities` holds 2 as well.
        walk.abilities[channel] = ability;
    }
    return walk;
}

}  // namespace YKConfig
