#ifndef YK_CONFIG_CAPABILITY_ALARMHOSTABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOSTABILITY_H

#include "CBaseCapability.h"
#include "alarmhost/AlarmDialConfig.h"
#include "alarmhost/AlarmEnableConfig.h"
#include "alarmhost/AlarmFlagAbilities.h"
#include "alarmhost/AlarmGatewayConfig.h"
#include "alarmhost/AlarmGetVaribleList.h"
#include "alarmhost/AlarmModeConfig.h"
#include "alarmhost/AlarmNetworkConfig.h"
#include "alarmhost/AlarmPointConfig.h"
#include "alarmhost/AlarmPrinterConfig.h"
#include "alarmhost/AlarmProcessFaultConfig.h"
#include "alarmhost/AlarmReportModeConfig.h"
#include "alarmhost/AlarmSearchHistoryData.h"
#include "alarmhost/AlarmSearchMainStatus.h"
#include "alarmhost/AlarmSearchOtherStatus.h"
#include "alarmhost/AlarmSensor.h"
#include "alarmhost/AlarmSirenConfig.h"
#include "alarmhost/AlarmSubSystem.h"
#include "alarmhost/AlarmTrigger.h"
#include "alarmhost/AlarmTriggerEventConfig.h"
#include "alarmhost/AlarmWirelessNetworkConfig.h"
#include "alarmhost/AlarmZoon.h"
#include "alarmhost/LEDAbility.h"
#include "alarmhost/OutputScheduleRuleCfg.h"
#include "alarmhost/SafetyCabinPersonSigAbility.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace KELO_CORE_NS {

// An alarm panel's capability document: the ranges of its keyboards, users,
// modules and centres, its option lists, the operations and uploads it
// supports, and the sections of zones, triggers, sirens, subsystems, sensors,
// communication, faults, points, printer, history search, LED screen, output
// schedules and safety cabin. The alarm-host pages choose what they offer
// from it. Members in the order the root's children are looked up.
class AlarmHostAbility : public CBaseCapability {
public:
    explicit AlarmHostAbility(const std::string& xml = std::string());

    // xml: the document, whatever its root's name. It only adds to what was
    // read: a holder that reads a new text assigns a document built from the
    // empty text first.
    void Parse(const std::string& xml);

    MinMaxAttributeElement keyboardNo;
    MinMaxAttributeElement operatorUserNo;
    MinMaxAttributeElement operatorPasswordLen;
    OptElement operatorPassword;
    MinMaxAttributeElement installerNo;
    MinMaxAttributeElement installerPasswordLen;
    OptElement installerPassword;
    YKConfig::AlarmZoon Zone;
    YKConfig::AlarmTrigger Trigger;
    YKConfig::AlarmAutoRegisterExternalModule AutoRegisterExternalModule;
    YKConfig::AlarmAutoSearchExternalModule AutoSearchExternalModule;
    MinMaxAttributeElement moduleNo;
    YKConfig::AlarmModuleConfig ModuleConfig;
    OptElement assistantControl;
    YKConfig::AlarmGatewayConfig GatewayConfig;
    YKConfig::AlarmSirenConfig SirenConfig;
    YKConfig::AlarmSearchMainStatus SearchMainStatus;
    YKConfig::AlarmSearchOtherStatus SearchOtherStatus;
    YKConfig::AlarmEnableConfig EnableConfig;
    YKConfig::AlarmTransparencySerial TransparencySerial;
    YKConfig::AlarmGet485DeviceList Get485DeviceList;
    YKConfig::AlarmGet485DeviceProtocolList Get485DeviceProtocolList;
    YKConfig::AlarmRS485Config RS485Config;
    YKConfig::AlarmAlarmhostRS485Config AlarmhostRS485Config;
    YKConfig::Alarm485SlotConfig RS485SlotConfig;
    YKConfig::AlarmUploadExternalDeviceAlarm UploadExternalDeviceAlarm;
    YKConfig::AlarmGetExternalDeviceStatus GetExternalDeviceStatus;
    YKConfig::AlarmExternalDeviceLimitValueConfig ExternalDeviceLimitValueConfig;
    YKConfig::AlarmSensor Sensor;
    YKConfig::AlarmSwitchAlarmUpload SwitchAlarmUpload;
    YKConfig::AlarmSubSystem SubSystem;
    MinMaxAttributeElement telModuleNo;
    YKConfig::AlarmDialConfig DialConfig;
    YKConfig::AlarmDialMode DialMode;
    MinMaxAttributeElement GPRSModuleNo;
    MinMaxAttributeElement threeGModuleNo;
    YKConfig::AlarmWirelessNetworkConfig WirelessNetworkConfig;
    MinMaxAttributeElement netModuleNo;
    YKConfig::AlarmNetworkConfig NetworkConfig;
    MinMaxAttributeElement centerGroupNo;
    YKConfig::AlarmReportModeConfig ReportModeConfig;
    YKConfig::AlarmProcessFaultConfig ProcessFaultConfig;
    MinMaxAttributeElement OverallFaultAlarmNo;
    YKConfig::AlarmCloseOverallFaultAlarm CloseOverallFaultAlarm;
    YKConfig::AlarmTriggerEventConfig TriggerEventConfig;
    YKConfig::AlarmBatteryVoltage BatteryVoltage;
    YKConfig::AlarmAlarmHostLog AlarmHostLog;
    YKConfig::AlarmFaultAlarmUpload FaultAlarmUpload;
    YKConfig::AlarmRemoteUpgrade RemoteUpgrade;
    YKConfig::AlarmVoiceUpload VoiceUpload;
    YKConfig::AlarmVoiceDownload VoiceDownload;
    MinMaxAttributeElement voiceNo;
    YKConfig::AlarmVoiceControl VoiceControl;
    YKConfig::AlarmUploadSafetyCabinState UploadSafetyCabinState;
    YKConfig::AlarmUploadAlarmoutStatus UploadAlarmoutStatus;
    YKConfig::AlarmUploadSirenStatus UploadSirenStatus;
    YKConfig::AlarmAudioAssociateAlarmEventConfig AudioAssociateAlarmEventConfig;
    YKConfig::AlarmCIDReportUpload CIDReportUpload;
    YKConfig::AlarmGetVaribleList GetVariableList;
    YKConfig::AlarmPointConfig AlarmPointConfig;
    YKConfig::AlarmModeConfig AlarmModeConfig;
    YKConfig::AlarmHostDataUpload AlarmHostDataUpload;
    YKConfig::AlarmPrinterConfig PrinterConfig;
    YKConfig::AlarmSearchHistoryData SearchHistoryData;
    YKConfig::OutputScheduleRuleCfg OutputScheduleRuleCfg;
    YKConfig::LEDAbility LED;
    OptElement safetyCabinWorkMode;
    YKConfig::SafetyCabinPersonSigAbility SafetyCabinPersonSignal;
};

}  // namespace KELO_CORE_NS

#endif
