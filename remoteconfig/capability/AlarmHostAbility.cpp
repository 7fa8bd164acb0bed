#include "AlarmHostAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AlarmHostAbility::AlarmHostAbility(const std::string& xml) { Parse(xml); }

void AlarmHostAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "keyboardNo", keyboardNo);
    ReadNestedChildOf(*this, reader, "operatorUserNo", operatorUserNo);
    ReadNestedChildOf(*this, reader, "operatorPasswordLen", operatorPasswordLen);
    ReadChildOptionsOf(*this, reader, "operatorPassword", operatorPassword);
    ReadNestedChildOf(*this, reader, "installerNo", installerNo);
    ReadNestedChildOf(*this, reader, "installerPasswordLen", installerPasswordLen);
    ReadChildOptionsOf(*this, reader, "installerPassword", installerPassword);
    ReadNestedChildOf(*this, reader, "Zone", Zone);
    ReadNestedChildOf(*this, reader, "Trigger", Trigger);
    ReadNestedChildOf(*this, reader, "AutoRegisterExternalModule", AutoRegisterExternalModule);
    ReadNestedChildOf(*this, reader, "AutoSearchExternalModule", AutoSearchExternalModule);
    ReadNestedChildOf(*this, reader, "moduleNo", moduleNo);
    ReadNestedChildOf(*this, reader, "ModuleConfig", ModuleConfig);
    ReadChildOptionsOf(*this, reader, "assistantControl", assistantControl);
    ReadNestedChildOf(*this, reader, "GatewayConfig", GatewayConfig);
    ReadNestedChildOf(*this, reader, "SirenConfig", SirenConfig);
    ReadNestedChildOf(*this, reader, "SearchMainStatus", SearchMainStatus);
    ReadNestedChildOf(*this, reader, "SearchOtherStatus", SearchOtherStatus);
    ReadNestedChildOf(*this, reader, "EnableConfig", EnableConfig);
    ReadNestedChildOf(*this, reader, "TransparencySerial", TransparencySerial);
    ReadNestedChildOf(*this, reader, "Get485DeviceList", Get485DeviceList);
    ReadNestedChildOf(*this, reader, "Get485DeviceProtocolList", Get485DeviceProtocolList);
    ReadNestedChildOf(*this, reader, "RS485Config", RS485Config);
    ReadNestedChildOf(*this, reader, "AlarmhostRS485Config", AlarmhostRS485Config);
    ReadNestedChildOf(*this, reader, "RS485SlotConfig", RS485SlotConfig);
    ReadNestedChildOf(*this, reader, "UploadExternalDeviceAlarm", UploadExternalDeviceAlarm);
    ReadNestedChildOf(*this, reader, "GetExternalDeviceStatus", GetExternalDeviceStatus);
    ReadNestedChildOf(*this, reader, "ExternalDeviceLimitValueConfig", ExternalDeviceLimitValueConfig);
    ReadNestedChildOf(*this, reader, "Sensor", Sensor);
    ReadNestedChildOf(*this, reader, "SwitchAlarmUpload", SwitchAlarmUpload);
    ReadNestedChildOf(*this, reader, "SubSystem", SubSystem);
    ReadNestedChildOf(*this, reader, "telModuleNo", telModuleNo);
    ReadNestedChildOf(*this, reader, "DialConfig", DialConfig);
    ReadNestedChildOf(*this, reader, "DialMode", DialMode);
    ReadNestedChildOf(*this, reader, "GPRSModuleNo", GPRSModuleNo);
    ReadNestedChildOf(*this, reader, "3GModuleNo", threeGModuleNo);
    ReadNestedChildOf(*this, reader, "WirelessNetworkConfig", WirelessNetworkConfig);
    ReadNestedChildOf(*this, reader, "netModuleNo", netModuleNo);
    ReadNestedChildOf(*this, reader, "NetworkConfig", NetworkConfig);
    ReadNestedChildOf(*this, reader, "centerGroupNo", centerGroupNo);
    ReadNestedChildOf(*this, reader, "ReportModeConfig", ReportModeConfig);
    ReadNestedChildOf(*this, reader, "ProcessFaultConfig", ProcessFaultConfig);
    ReadNestedChildOf(*this, reader, "OverallFaultAlarmNo", OverallFaultAlarmNo);
    ReadNestedChildOf(*this, reader, "CloseOverallFaultAlarm", CloseOverallFaultAlarm);
    ReadNestedChildOf(*this, reader, "TriggerEventConfig", TriggerEventConfig);
    ReadNestedChildOf(*this, reader, "BatteryVoltage", BatteryVoltage);
    ReadNestedChildOf(*this, reader, "AlarmHostLog", AlarmHostLog);
    ReadNestedChildOf(*this, reader, "FaultAlarmUpload", FaultAlarmUpload);
    ReadNestedChildOf(*this, reader, "RemoteUpgrade", RemoteUpgrade);
    ReadNestedChildOf(*this, reader, "VoiceUpload", VoiceUpload);
    ReadNestedChildOf(*this, reader, "VoiceDownload", VoiceDownload);
    ReadNestedChildOf(*this, reader, "voiceNo", voiceNo);
    ReadNestedChildOf(*this, reader, "VoiceControl", VoiceControl);
    ReadNestedChildOf(*this, reader, "UploadSafetyCabinState", UploadSafetyCabinState);
    ReadNestedChildOf(*this, reader, "UploadAlarmoutStatus", UploadAlarmoutStatus);
    ReadNestedChildOf(*this, reader, "UploadSirenStatus", UploadSirenStatus);
    ReadNestedChildOf(*this, reader, "AudioAssociateAlarmEventConfig", AudioAssociateAlarmEventConfig);
    ReadNestedChildOf(*this, reader, "CIDReportUpload", CIDReportUpload);
    ReadNestedChildOf(*this, reader, "GetVariableList", GetVariableList);
    ReadNestedChildOf(*this, reader, "AlarmPointConfig", AlarmPointConfig);
    ReadNestedChildOf(*this, reader, "AlarmModeConfig", AlarmModeConfig);
    ReadNestedChildOf(*this, reader, "AlarmHostDataUpload", AlarmHostDataUpload);
    ReadNestedChildOf(*this, reader, "PrinterConfig", PrinterConfig);
    ReadNestedChildOf(*this, reader, "SearchHistoryData", SearchHistoryData);
    ReadNestedChildOf(*this, reader, "OutputScheduleRuleCfg", OutputScheduleRuleCfg);
    ReadNestedChildOf(*this, reader, "LED", LED);
    ReadChildOptionsOf(*this, reader, "safetyCabinWorkMode", safetyCabinWorkMode);
    ReadNestedChildOf(*this, reader, "SafetyCabinPersonSignal", SafetyCabinPersonSignal);
}

}  // namespace KELO_CORE_NS
