#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMFLAGABILITIES_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMFLAGABILITIES_H

// The yes-or-no answers of an alarm panel: each an element whose one boolean
// child answers it. The whole family lives in this file pair on purpose:
// they share one reading, and forty copies of it would be forty places to
// mend.

#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The answer in the element's enabled child. The types below differ only so
// that each element keeps a type of its own.
class AlarmEnabledAbility : public CBaseCapability {
public:
    explicit AlarmEnabledAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; the first direct
    // child named enabled is read, capable whatever it says.
    void Parse(const std::string& xml);

    bool enabled = false;
};

// clang-format off
struct AlarmAutoRegisterExternalModule : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmAutoSearchExternalModule : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmModuleConfig : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmTransparencySerial : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmGet485DeviceList : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmGet485DeviceProtocolList : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmRS485Config : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmAlarmhostRS485Config : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct Alarm485SlotConfig : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmUploadExternalDeviceAlarm : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmGetExternalDeviceStatus : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmExternalDeviceLimitValueConfig : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmSwitchAlarmUpload : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmDialMode : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmCloseOverallFaultAlarm : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmBatteryVoltage : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmAlarmHostLog : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmFaultAlarmUpload : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmRemoteUpgrade : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmVoiceUpload : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmVoiceDownload : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmVoiceControl : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmUploadSafetyCabinState : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmUploadAlarmoutStatus : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmUploadSirenStatus : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmAudioAssociateAlarmEventConfig : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmCIDReportUpload : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmGetZoneList : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmZoneArmDisarm : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmZoneGroupBypass : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmTriggerControl : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmGetTriggerList : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmSensorValueUpload : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmSensorAlarmUpload : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmSubSystemDisarm : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmSubSystemClearAlarm : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmSubSystemCloseWarming : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
struct AlarmSubSystemGroupBypass : AlarmEnabledAbility { using AlarmEnabledAbility::AlarmEnabledAbility; };
// clang-format on

// The data upload answer, in a child named enable.
class AlarmHostDataUpload : public CBaseCapability {
public:
    explicit AlarmHostDataUpload(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    bool enable = false;
};

// A switch point: whether its value can be shown on screen, in a child
// named osd.
class AlarmSwitchPoint : public CBaseCapability {
public:
    explicit AlarmSwitchPoint(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    bool osd = false;
};

}  // namespace YKConfig

#endif
