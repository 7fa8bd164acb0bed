/*
 * Answers, one rule at a time, whether a panel supports an entry of the window trees. A snapshot
 * of the panel's counts, pointers to its parsed documents and a few callable reads arrive together
 * in one inputs object, and the rule picks which of them decide. The answer is computed afresh on
 * each call and no result is kept, so the same inputs may be asked in any order. Document flags
 * and counts are plain memory reads; the callables are reached only by the time source and the
 * picture rules.
 */
#include "windows/AlarmHostPageRules.h"

#include <algorithm>
#include <string>

#include "common/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

// Takes the numbers as they are at this moment; a later change in the helper does not reach a
// snapshot already made.
SAlarmHostCounts SAlarmHostCounts::Of(const CAlarmDeviceAbilityHelper& helper) {
    SAlarmHostCounts counts;
    counts.localRS485 = helper.GetLocalRS485Num();
    counts.extendRS485 = helper.GetExtendRS485Num();
    counts.centerGroups = helper.GetCenterGroupNum();
    counts.netCenters = helper.GetNetCenterNum();
    counts.telCenters = helper.GetTelCenterNum();
    counts.centers3G = helper.Get3GCenterNum();
    counts.centersGPRS = helper.GetGPRSCenterNum();
    counts.sirens = helper.GetSirenNum();
    counts.analogChannels = helper.GetAnalogChannelNum();
    counts.gates = helper.GetAccessNum();
    return counts;
}

// The word must not be null, since a std::string is built from it. An empty list holds nothing and
// gives false.
bool AlarmHostPageRules::HasOption(const OptElement& list, const char* word) {
    return std::find(list.m_options.begin(), list.m_options.end(), std::string(word)) != list.m_options.end();
}

namespace {

// Documents not given read as a device that reported none.
template <class Document>
const Document& DocumentOr(const Document* document) {
    // One default-built instance per document type, made on first use and kept until the program
    // ends, so callers can hold the returned reference after the call.
    static const Document none;
    return document != nullptr ? *document : none;
}

// Only the first port of the list counts: channel numbers of 0 and 4 on two ports give false, 4
// and 0 give true.
template <class Ports>
bool FirstEntryHasTransparentChannels(const Ports& ports) {
    // The empty test has to come first, because front() on an empty list is undefined.
    return !ports.entries.empty() && ports.entries.front().transParentChan.transParentChanNum > 0;
}

// Any one of three signs is enough: NTP in the network document, a readable time zone, or a byte
// 72 of 0. The first one settles the answer without calling either read.
bool AlarmTimeSourceHolds(const SAlarmHostInputs& in) {
    if (DocumentOr(in.netApp).ntp.m_bCapable) {
        return true;
    }
    // Both are asked, the ability record first, as the panel is asked
    // whatever the first answer was.
    const std::optional<int> byte72 = in.hostAbilityByte72 ? in.hostAbilityByte72() : std::nullopt;
    const bool zoneRead = in.timeZoneRead ? in.timeZoneRead() : false;
    // A record that was not obtained is not the same as a byte of 0: with the zone unreadable, no
    // value gives false, 0 gives true and 1 gives false.
    return zoneRead || (byte72.has_value() && *byte72 == 0);
}

// Runs the read again on each call and caches nothing. An unset callable would throw if called, so
// it yields a default capability instead.
VideoPicAbility ChannelOnePictureOf(const SAlarmHostInputs& in) {
    return in.channelOnePicture ? in.channelOnePicture() : VideoPicAbility();
}

}  // namespace

bool AlarmHostPageRules::Holds(EAlarmHostRule rule, const SAlarmHostInputs& in) {
    // Stands before the switch, so without counts even the Always rule is refused and no read is
    // made.
    if (!in.hasCounts) {
        return false;
    }
    // From here on the cases can read members without null checks, as an absent document is
    // replaced by an empty one. The record document is resolved in its own case.
    const AlarmHostAbility& alarm = DocumentOr(in.alarm);
    const BasicCapability& basic = DocumentOr(in.basic);
    const NetAppAbility& netApp = DocumentOr(in.netApp);
    const SerialAbility& serial = DocumentOr(in.serial);
    const EventAbility& event = DocumentOr(in.event);
    const SAlarmHostCounts& counts = in.counts;
    switch (rule) {
        case EAlarmHostRule::Always:
            return true;
        case EAlarmHostRule::TimeSource:
            return AlarmTimeSourceHolds(in);
        case EAlarmHostRule::RS232:
            return serial.rs232.m_bCapable;
        case EAlarmHostRule::RS485Ports:
            // Summed wide: the sum of two counts need not fit where each does.
            return static_cast<long long>(counts.localRS485) + counts.extendRS485 != 0;
        case EAlarmHostRule::VoiceUpload:
            return alarm.VoiceUpload.enabled;
        case EAlarmHostRule::DDNS:
            return basic.m_software.DDNSSupport;
        case EAlarmHostRule::PPPoE:
            return basic.m_software.PPPoEConfig;
        case EAlarmHostRule::UPnP:
            return netApp.upnp.m_bCapable;
        // Tested as above zero, where the other counts are compared with 0: a count of -1 would
        // fail here but hold there.
        case EAlarmHostRule::CenterGroups:
            return counts.centerGroups > 0;
        case EAlarmHostRule::NetCenters:
            return counts.netCenters != 0;
        case EAlarmHostRule::TelCenters:
            return counts.telCenters != 0;
        case EAlarmHostRule::WirelessCenters:
            return counts.centers3G != 0 || counts.centersGPRS != 0;
        case EAlarmHostRule::CMS:
            return netApp.cms.m_bCapable;
        // A failed read leaves 0 as well, so it hides the entry just as a panel without disks
        // does.
        case EAlarmHostRule::Disks:
            return in.diskCount != 0;
        case EAlarmHostRule::HistoryData:
            return alarm.SearchHistoryData.m_bCapable;
        case EAlarmHostRule::SubSystem:
            return alarm.SubSystem.m_bCapable;
        case EAlarmHostRule::Zone:
            return alarm.Zone.m_bCapable;
        case EAlarmHostRule::Trigger:
            return alarm.Trigger.m_bCapable;
        case EAlarmHostRule::Sirens:
            return counts.sirens != 0;
        case EAlarmHostRule::Sensor:
            return alarm.Sensor.m_bCapable;
        case EAlarmHostRule::AudioAssociate:
            return alarm.AudioAssociateAlarmEventConfig.enabled;
        case EAlarmHostRule::SafetyCabin:
            return alarm.safetyCabinWorkMode.m_bCapable || alarm.SafetyCabinPersonSignal.m_bCapable;
        case EAlarmHostRule::OutputSchedule:
            return alarm.OutputScheduleRuleCfg.m_bCapable;
        case EAlarmHostRule::FaultHandling:
            return alarm.ProcessFaultConfig.m_bCapable;
        // Being described in the document is not enough; the setting must also be marked enabled.
        // Gateway follows the same pattern.
        case EAlarmHostRule::ExternalLimit:
            return alarm.ExternalDeviceLimitValueConfig.m_bCapable && alarm.ExternalDeviceLimitValueConfig.enabled;
        case EAlarmHostRule::Printer:
            return alarm.PrinterConfig.m_bCapable;
        // Asks the nested node alone; the flag of Sensor itself plays no part.
        case EAlarmHostRule::SensorValue:
            return alarm.Sensor.GetSensorValue.m_bCapable;
        // Stricter than DataUpload, which needs the mode configuration only: wherever this rule
        // holds, that one holds too.
        case EAlarmHostRule::PointConfig:
            return alarm.AlarmModeConfig.m_bCapable && alarm.AlarmPointConfig.m_bCapable;
        case EAlarmHostRule::DataUpload:
            return alarm.AlarmModeConfig.m_bCapable;
        case EAlarmHostRule::Gateway:
            return alarm.GatewayConfig.m_bCapable && alarm.GatewayConfig.enabled;
        case EAlarmHostRule::Transparent:
            return FirstEntryHasTransparentChannels(serial.rs232) || FirstEntryHasTransparentChannels(serial.rs485);
        case EAlarmHostRule::AnalogChannels:
            return counts.analogChannels != 0;
        case EAlarmHostRule::LED:
            return alarm.LED.m_bCapable;
        // Either operation is enough, and the flag of LED itself is not consulted.
        case EAlarmHostRule::LEDOperation:
            return alarm.LED.LEDSwitch.m_bCapable || alarm.LED.LEDBrightnessAdjustment.m_bCapable;
        // The software flag stands first so that a panel without motion alarms is never asked for
        // its picture capability. Tamper keeps the same order.
        case EAlarmHostRule::Motion:
            return basic.m_software.MotionDetectAlarmSupport && ChannelOnePictureOf(in).motionDetection.m_bCapable;
        case EAlarmHostRule::Tamper:
            return basic.m_software.HideAlarmSupport && ChannelOnePictureOf(in).hideDetection.m_bCapable;
        // No software flag guards this one, so the picture read runs whenever the rule is asked.
        case EAlarmHostRule::VideoLoss:
            return ChannelOnePictureOf(in).viLostDetection.m_bCapable;
        case EAlarmHostRule::Exception:
            return event.exceptionAlarm.m_bCapable;
        case EAlarmHostRule::RecordSchedule:
            return DocumentOr(in.record).m_bCapable;
        // A plane that is supported for logs but not for configuration is left out.
        case EAlarmHostRule::Traverse:
            return event.traversingVirtualPlane.m_bCapable && !event.traversingVirtualPlane.supportLogNotCfg;
        case EAlarmHostRule::FieldDetection:
            return event.fieldDetection.m_bCapable;
        case EAlarmHostRule::VoiceDetection:
            return event.voiceDetection.m_bCapable;
        case EAlarmHostRule::DefocusDetection:
            return event.defocusDetection.m_bCapable;
        case EAlarmHostRule::SirenControl:
            return HasOption(alarm.assistantControl, "siren");
        case EAlarmHostRule::FaultAudioWarning:
            return alarm.SubSystem.SubSystemCloseWarning.enabled || alarm.CloseOverallFaultAlarm.enabled;
        case EAlarmHostRule::Gates:
            return counts.gates != 0;
        // Looks in the list of searchable states, not in the control list SirenControl uses, so a
        // panel can satisfy one rule without the other.
        case EAlarmHostRule::SirenStatus:
            return HasOption(alarm.SearchOtherStatus.otherStatusType, "siren");
        case EAlarmHostRule::BatteryVoltage:
            return alarm.BatteryVoltage.enabled;
        case EAlarmHostRule::ExternalStatus:
            return alarm.GetExternalDeviceStatus.enabled;
    }
    // Each enumerator returns above, so only a value without a case gets here. A rule added to the
    // enum but not to the switch would therefore show its entry on any panel that has counts.
    return true;
}

}  // namespace YKConfig
