#ifndef KELO_TESTS_REMOTECONFIG_CAPABILITY_ALARMHOST_ALARMHOSTDESCRIBE_H
#define KELO_TESTS_REMOTECONFIG_CAPABILITY_ALARMHOST_ALARMHOSTDESCRIBE_H

// Every alarm panel capability object written as its capable flag and
// the members that differ from a fresh one, nested objects in braces, so
// a value that lands in the wrong member shows in a row's expectation.

#include "alarmhost/AlarmFlagAbilities.h"
#include "alarmhost/AlarmVariableChannel.h"
#include "alarmhost/AlarmZoon.h"
#include "alarmhost/AlarmZoneConfig.h"
#include "alarmhost/AlarmTrigger.h"
#include "alarmhost/AlarmTriggerConfig.h"
#include "alarmhost/AlarmGatewayConfig.h"
#include "alarmhost/AlarmSirenConfig.h"
#include "alarmhost/AlarmSearchMainStatus.h"
#include "alarmhost/AlarmSearchOtherStatus.h"
#include "alarmhost/AlarmEnableConfig.h"
#include "alarmhost/AlarmSubSystem.h"
#include "alarmhost/AlarmSubSystemConfig.h"
#include "alarmhost/AlarmSubSystemPart1Config.h"
#include "alarmhost/AlarmSubSystemPart2Config.h"
#include "alarmhost/AlarmSensor.h"
#include "alarmhost/AlarmSensorConfig.h"
#include "alarmhost/AlarmGetSensorValue.h"
#include "alarmhost/AlarmSensorJointConfig.h"
#include "alarmhost/AlarmGetVaribleList.h"
#include "alarmhost/AlarmVariableConfig.h"
#include "alarmhost/AlarmPointConfig.h"
#include "alarmhost/AlarmPointParam.h"
#include "alarmhost/AlarmSensorPoint.h"
#include "alarmhost/AlarmModeConfig.h"
#include "alarmhost/AlarmDialConfig.h"
#include "alarmhost/AlarmPhoneCenterParameter.h"
#include "alarmhost/AlarmWirelessNetworkConfig.h"
#include "alarmhost/AlarmNetParameter.h"
#include "alarmhost/AlarmNetworkConfig.h"
#include "alarmhost/AlarmReportModeConfig.h"
#include "alarmhost/AlarmProcessFaultConfig.h"
#include "alarmhost/AlarmTriggerEventConfig.h"
#include "alarmhost/AlarmPrinterConfig.h"
#include "alarmhost/SafetyCabinPersonSigAbility.h"
#include "alarmhost/AlarmSearchHistoryData.h"
#include "alarmhost/AlarmSearchCondition.h"
#include "alarmhost/AlarmRs485Chan.h"
#include "alarmhost/AlarmHistoryData.h"
#include "alarmhost/LEDAbility.h"
#include "alarmhost/LEDScreenAbility.h"
#include "alarmhost/LEDContentAbility.h"
#include "alarmhost/LEDSwitchAbility.h"
#include "alarmhost/LEDSwitchAutoAbility.h"
#include "alarmhost/LEDAutoSwitchTime.h"
#include "alarmhost/LEDBrightnessAbility.h"
#include "alarmhost/LEDBrightnessAuto.h"
#include "alarmhost/LEDBrightnessStep.h"
#include "alarmhost/LEDStatusAbility.h"
#include "alarmhost/OutputScheduleRuleCfg.h"
#include "alarmhost/OutputScheduleRuleList.h"
#include "alarmhost/OutputScheduleRule.h"
#include "alarmhost/OutputScheduleList.h"
#include "alarmhost/OutputSchedule.h"
#include "AlarmHostAbility.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace alarmhostcaps {

std::string Describe(const YKConfig::AlarmEnabledAbility& o);
std::string Describe(const YKConfig::AlarmHostDataUpload& o);
std::string Describe(const YKConfig::AlarmSwitchPoint& o);
std::string Describe(const YKConfig::AlarmVariableChannel& o);
std::string Describe(const YKConfig::AlarmZoon& o);
std::string Describe(const YKConfig::AlarmZoneConfig& o);
std::string Describe(const YKConfig::AlarmTrigger& o);
std::string Describe(const YKConfig::AlarmTriggerConfig& o);
std::string Describe(const YKConfig::AlarmGatewayConfig& o);
std::string Describe(const YKConfig::AlarmSirenConfig& o);
std::string Describe(const YKConfig::AlarmSearchMainStatus& o);
std::string Describe(const YKConfig::AlarmSearchOtherStatus& o);
std::string Describe(const YKConfig::AlarmEnableConfig& o);
std::string Describe(const YKConfig::AlarmSubSystem& o);
std::string Describe(const YKConfig::AlarmSubSystemConfig& o);
std::string Describe(const YKConfig::AlarmSubSystemPart1Config& o);
std::string Describe(const YKConfig::AlarmSubSystemPart2Config& o);
std::string Describe(const YKConfig::AlarmSensor& o);
std::string Describe(const YKConfig::AlarmSensorConfig& o);
std::string Describe(const YKConfig::AlarmGetSensorValue& o);
std::string Describe(const YKConfig::AlarmSensorJointConfig& o);
std::string Describe(const YKConfig::AlarmGetVaribleList& o);
std::string Describe(const YKConfig::AlarmVariableConfig& o);
std::string Describe(const YKConfig::AlarmPointConfig& o);
std::string Describe(const YKConfig::AlarmPointParam& o);
std::string Describe(const YKConfig::AlarmSensorPoint& o);
std::string Describe(const YKConfig::AlarmModeConfig& o);
std::string Describe(const YKConfig::AlarmPhoneCenterParameter& o);
std::string Describe(const YKConfig::AlarmDialConfig& o);
std::string Describe(const YKConfig::AlarmNetParameter& o);
std::string Describe(const YKConfig::AlarmWirelessNetworkConfig& o);
std::string Describe(const YKConfig::AlarmNetworkConfig& o);
std::string Describe(const YKConfig::AlarmReportModeConfig& o);
std::string Describe(const YKConfig::AlarmProcessFaultConfig& o);
std::string Describe(const YKConfig::AlarmTriggerEventConfig& o);
std::string Describe(const YKConfig::AlarmPrinterConfig& o);
std::string Describe(const YKConfig::SafetyCabinPersonSigAbility& o);
std::string Describe(const YKConfig::AlarmRs485Chan& o);
std::string Describe(const YKConfig::AlarmSearchCondition& o);
std::string Describe(const YKConfig::AlarmHistoryData& o);
std::string Describe(const YKConfig::AlarmSearchHistoryData& o);
std::string Describe(const YKConfig::LEDScreenAbility& o);
std::string Describe(const YKConfig::LEDContentAbility& o);
std::string Describe(const YKConfig::LEDAutoSwitchTime& o);
std::string Describe(const YKConfig::LEDSwitchAutoAbility& o);
std::string Describe(const YKConfig::LEDSwitchAbility& o);
std::string Describe(const YKConfig::LEDBrightnessStep& o);
std::string Describe(const YKConfig::LEDBrightnessAuto& o);
std::string Describe(const YKConfig::LEDBrightnessAbility& o);
std::string Describe(const YKConfig::LEDStatusAbility& o);
std::string Describe(const YKConfig::LEDAbility& o);
std::string Describe(const YKConfig::OutputSchedule& o);
std::string Describe(const YKConfig::OutputScheduleList& o);
std::string Describe(const YKConfig::OutputScheduleRule& o);
std::string Describe(const YKConfig::OutputScheduleRuleList& o);
std::string Describe(const YKConfig::OutputScheduleRuleCfg& o);
std::string Describe(const YKConfig::AlarmHostAbility& o);

inline std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Appends " name=value" for a member that differs from a fresh one.
struct SOut {
    explicit SOut(const YKConfig::CBaseCapability& object) : text(object.m_bCapable ? "C" : "-") {}

    void Add(const char* name, bool value) {
        if (value) {
            text += std::string(" ") + name;
        }
    }
    void Add(const char* name, unsigned int value) {
        if (value != 0) {
            text += std::string(" ") + name + "=" + std::to_string(value);
        }
    }
    void Add(const char* name, double value) {
        if (value != 0.0) {
            text += std::string(" ") + name + "=" + Number(value);
        }
    }
    void Add(const char* name, const YKConfig::OptElement& options) {
        if (options.m_bCapable || !options.m_options.empty()) {
            text += std::string(" ") + name + "=" + (options.m_bCapable ? "C" : "-") + "[";
            for (std::size_t i = 0; i < options.m_options.size(); ++i) {
                text += (i > 0 ? "," : "") + options.m_options[i];
            }
            text += "]";
        }
    }
    void Add(const char* name, const YKConfig::AttrubiteElement& attribute) {
        if (attribute.m_bCapable || !attribute.m_strValue.empty()) {
            text +=
                std::string(" ") + name + "=" + (attribute.m_bCapable ? "C" : "-") + "'" + attribute.m_strValue + "'";
        }
    }
    void Add(const char* name, const YKConfig::MinMaxAttributeElement& limits) {
        if (limits.m_bCapable || limits.m_nMin != 0 || limits.m_nMax != 0) {
            text += std::string(" ") + name + "=" + (limits.m_bCapable ? "C" : "-") + std::to_string(limits.m_nMin) +
                    ".." + std::to_string(limits.m_nMax);
        }
    }
    void Add(const char* name, const YKConfig::MinMaxAttributeElementF& limits) {
        if (limits.m_bCapable || limits.m_fMin != 0.0f || limits.m_fMax != 0.0f) {
            text += std::string(" ") + name + "=" + (limits.m_bCapable ? "C" : "-") + Number(limits.m_fMin) + ".." +
                    Number(limits.m_fMax);
        }
    }
    template <typename Nested>
    void Add(const char* name, const Nested& nested) {
        const std::string inner = Describe(nested);
        if (inner != "-") {
            text += std::string(" ") + name + "{" + inner + "}";
        }
    }

    std::string text;
};

inline std::string Describe(const YKConfig::AlarmEnabledAbility& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmHostDataUpload& o) {
    SOut out(o);
    out.Add("enable", o.enable);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSwitchPoint& o) {
    SOut out(o);
    out.Add("osd", o.osd);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmVariableChannel& o) {
    SOut out(o);
    out.Add("enable", o.enable);
    out.Add("channel", o.channel);
    out.Add("subChannel", o.subChannel);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmZoon& o) {
    SOut out(o);
    out.Add("ZoneConfig", o.ZoneConfig);
    out.Add("GetZoneList", o.GetZoneList);
    out.Add("ZoneArmDisarm", o.ZoneArmDisarm);
    out.Add("ZoneGroupBypass", o.ZoneGroupBypass);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmZoneConfig& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("delayInParam", o.delayInParam);
    out.Add("detectorType", o.detectorType);
    out.Add("zoneType", o.zoneType);
    out.Add("uploadAlarmRecoveryReport", o.uploadAlarmRecoveryReport);
    out.Add("zoneDelayTime", o.zoneDelayTime);
    out.Add("sensitivity", o.sensitivity);
    out.Add("arrayBypass", o.arrayBypass);
    out.Add("moduleStatusAttri", o.moduleStatusAttri);
    out.Add("moduleStatusOpt", o.moduleStatusOpt);
    out.Add("moduleAddress", o.moduleAddress);
    out.Add("moduleType", o.moduleType);
    out.Add("zoneNoAttri", o.zoneNoAttri);
    out.Add("zoneNoOpt", o.zoneNoOpt);
    out.Add("subsystemNo", o.subsystemNo);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmTrigger& o) {
    SOut out(o);
    out.Add("TriggerConfig", o.TriggerConfig);
    out.Add("TriggerControl", o.TriggerControl);
    out.Add("GetTriggerList", o.GetTriggerList);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmTriggerConfig& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("outputDelay", o.outputDelay);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmGatewayConfig& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("delayTime", o.delayTime);
    out.Add("nameLen", o.nameLen);
    out.Add("enabledConfig", o.enabledConfig);
    out.Add("enabledLocal", o.enabledLocal);
    out.Add("lockWorkMode", o.lockWorkMode);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSirenConfig& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("outputDelay", o.outputDelay);
    out.Add("sirenName", o.sirenName);
    out.Add("overallEventTriggerSirenOn", o.overallEventTriggerSirenOn);
    out.Add("overallEventTriggerSirenOff", o.overallEventTriggerSirenOff);
    out.Add("subsystemEventTriggerSirenOn", o.subsystemEventTriggerSirenOn);
    out.Add("subsystemEventTriggerSirenOff", o.subsystemEventTriggerSirenOff);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSearchMainStatus& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("mainStatusType", o.mainStatusType);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSearchOtherStatus& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("otherStatusType", o.otherStatusType);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmEnableConfig& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("enableType", o.enableType);
    out.Add("serialPurpose", o.serialPurpose);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSubSystem& o) {
    SOut out(o);
    out.Add("subSystemNo", o.subSystemNo);
    out.Add("SubSystemConfig", o.SubSystemConfig);
    out.Add("subSystemArmType", o.subSystemArmType);
    out.Add("SubSystemDisarm", o.SubSystemDisarm);
    out.Add("SubSystemClearAlarm", o.SubSystemClearAlarm);
    out.Add("SubSystemCloseWarning", o.SubSystemCloseWarning);
    out.Add("SubSystemGroupBypass", o.SubSystemGroupBypass);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSubSystemConfig& o) {
    SOut out(o);
    out.Add("Part1Config", o.Part1Config);
    out.Add("Part2Config", o.Part2Config);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSubSystemPart1Config& o) {
    SOut out(o);
    out.Add("enterDelayTime", o.enterDelayTime);
    out.Add("exitDelayTime", o.exitDelayTime);
    out.Add("hostageReportEnable", o.hostageReportEnable);
    out.Add("keyboardWarmingOfArmDisarmReport", o.keyboardWarmingOfArmDisarmReport);
    out.Add("keyboardWarmingOfTestReport", o.keyboardWarmingOfTestReport);
    out.Add("sirenDelayTime", o.sirenDelayTime);
    out.Add("publicSubSystemNum", o.publicSubSystemNum);
    out.Add("keySwitchZoneArm", o.keySwitchZoneArm);
    out.Add("keySwitchZoneArmReport", o.keySwitchZoneArmReport);
    out.Add("keySwitchZoneDisarm", o.keySwitchZoneDisarm);
    out.Add("keySwitchZoneDisarmReport", o.keySwitchZoneDisarmReport);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSubSystemPart2Config& o) {
    SOut out(o);
    out.Add("armTime", o.armTime);
    out.Add("alarmInAdvance", o.alarmInAdvance);
    out.Add("jointZone", o.jointZone);
    out.Add("jointKeyboard", o.jointKeyboard);
    out.Add("jointOperaterUser", o.jointOperaterUser);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSensor& o) {
    SOut out(o);
    out.Add("SensorConfig", o.SensorConfig);
    out.Add("SensorValueUpload", o.SensorValueUpload);
    out.Add("GetSensorValue", o.GetSensorValue);
    out.Add("SensorAlarmUpload", o.SensorAlarmUpload);
    out.Add("SensorJointConfig", o.SensorJointConfig);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSensorConfig& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("sensorNameLength", o.sensorNameLength);
    out.Add("enabledSensor", o.enabledSensor);
    out.Add("normalWork", o.normalWork);
    out.Add("alarmMode", o.alarmMode);
    out.Add("sensorType", o.sensorType);
    out.Add("measureHighMin", o.measureHighMin);
    out.Add("measureHighMax", o.measureHighMax);
    out.Add("measureLowMin", o.measureLowMin);
    out.Add("measureLowMax", o.measureLowMax);
    out.Add("alarmLimitValue1", o.alarmLimitValue1);
    out.Add("alarmLimitValue2", o.alarmLimitValue2);
    out.Add("alarmLimitValue3", o.alarmLimitValue3);
    out.Add("alarmLimitValue4", o.alarmLimitValue4);
    out.Add("sensitive", o.sensitive);
    out.Add("osd", o.osd);
    out.Add("sensorStandard", o.sensorStandard);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmGetSensorValue& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("absTime", o.absTime);
    out.Add("sensorName", o.sensorName);
    out.Add("sensorChannel", o.sensorChannel);
    out.Add("sensorType", o.sensorType);
    out.Add("alarmType", o.alarmType);
    out.Add("alarmMode", o.alarmMode);
    out.Add("value", o.value);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSensorJointConfig& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("sensorJointAlarmout", o.sensorJointAlarmout);
    out.Add("sensorJointSiren", o.sensorJointSiren);
    out.Add("sensorAlarmTypeJointAlarmOut", o.sensorAlarmTypeJointAlarmOut);
    out.Add("sensorAlarmTypeJointSiren", o.sensorAlarmTypeJointSiren);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmGetVaribleList& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("LocalSensorChannel", o.LocalSensorChannel);
    out.Add("LocalSwitchChannel", o.LocalSwitchChannel);
    out.Add("RS485Channel", o.RS485Channel);
    out.Add("AlarmVariableConfig", o.AlarmVariableConfig);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmVariableConfig& o) {
    SOut out(o);
    out.Add("variableIndex", o.variableIndex);
    out.Add("variableTypeAttri", o.variableTypeAttri);
    out.Add("variableTypeOpt", o.variableTypeOpt);
    out.Add("variableDescribe", o.variableDescribe);
    out.Add("limitLineTypeAttri", o.limitLineTypeAttri);
    out.Add("limitLineTypeOpt", o.limitLineTypeOpt);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmPointConfig& o) {
    SOut out(o);
    out.Add("enable", o.enable);
    out.Add("pointNo", o.pointNo);
    out.Add("pointDescribe", o.pointDescribe);
    out.Add("pointType", o.pointType);
    out.Add("PointParam", o.PointParam);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmPointParam& o) {
    SOut out(o);
    out.Add("enable", o.enable);
    out.Add("SensorPoint", o.SensorPoint);
    out.Add("SwitchPoint", o.SwitchPoint);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSensorPoint& o) {
    SOut out(o);
    out.Add("measureHigh", o.measureHigh);
    out.Add("measureLow", o.measureLow);
    out.Add("alarmMode", o.alarmMode);
    out.Add("alarmLimitValue1", o.alarmLimitValue1);
    out.Add("alarmLimitValue2", o.alarmLimitValue2);
    out.Add("alarmLimitValue3", o.alarmLimitValue3);
    out.Add("alarmLimitValue4", o.alarmLimitValue4);
    out.Add("osd", o.osd);
    out.Add("sensitive", o.sensitive);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmModeConfig& o) {
    SOut out(o);
    out.Add("enable", o.enable);
    out.Add("dataUploadMode", o.dataUploadMode);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmPhoneCenterParameter& o) {
    SOut out(o);
    out.Add("centerPhoneNumberLength", o.centerPhoneNumberLength);
    out.Add("centerPhoneNumber", o.centerPhoneNumber);
    out.Add("repeatCall", o.repeatCall);
    out.Add("dialDelay", o.dialDelay);
    out.Add("pstnTransMode", o.pstnTransMode);
    out.Add("receiveID", o.receiveID);
    out.Add("receiveIDLength", o.receiveIDLength);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmDialConfig& o) {
    SOut out(o);
    out.Add("PhoneCenterParameter", o.PhoneCenterParameter);
    out.Add("reportPeried", o.reportPeried);
    out.Add("firstReportTime", o.firstReportTime);
    out.Add("reportEnable", o.reportEnable);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmNetParameter& o) {
    SOut out(o);
    out.Add("domainName", o.domainName);
    out.Add("reportProtocol", o.reportProtocol);
    out.Add("deviceIDLength", o.deviceIDLength);
    out.Add("deviceID", o.deviceID);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmWirelessNetworkConfig& o) {
    SOut out(o);
    out.Add("NetParameter", o.NetParameter);
    out.Add("APNName", o.APNName);
    out.Add("APNUserName", o.APNUserName);
    out.Add("APNPassword", o.APNPassword);
    out.Add("reconnectTime", o.reconnectTime);
    out.Add("overTime", o.overTime);
    out.Add("detectLinkTime", o.detectLinkTime);
    out.Add("SIMNumberLength", o.SIMNumberLength);
    out.Add("SIMIP", o.SIMIP);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmNetworkConfig& o) {
    SOut out(o);
    out.Add("NetParameter", o.NetParameter);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmReportModeConfig& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("valid", o.valid);
    out.Add("dataType", o.dataType);
    out.Add("alarmChannelMode", o.alarmChannelMode);
    out.Add("dealFailCenter", o.dealFailCenter);
    out.Add("uploadZoneReport", o.uploadZoneReport);
    out.Add("uploadNonZoneReport", o.uploadNonZoneReport);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmProcessFaultConfig& o) {
    SOut out(o);
    out.Add("supportFaultType", o.supportFaultType);
    out.Add("checkFault", o.checkFault);
    out.Add("overallFaultJointLED", o.overallFaultJointLED);
    out.Add("overallFaultJointSound", o.overallFaultJointSound);
    out.Add("subsystemFaultJointLED", o.subsystemFaultJointLED);
    out.Add("subsystemFaultJointSound", o.subsystemFaultJointSound);
    out.Add("faultJointFaultLight", o.faultJointFaultLight);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmTriggerEventConfig& o) {
    SOut out(o);
    out.Add("supportOverallEvent", o.supportOverallEvent);
    out.Add("supportSubsystemEvent", o.supportSubsystemEvent);
    out.Add("overallEventTriggerAlarmoutOn", o.overallEventTriggerAlarmoutOn);
    out.Add("overallEventTriggerAlarmoutOff", o.overallEventTriggerAlarmoutOff);
    out.Add("subsystemEventTriggerAlarmoutOn", o.subsystemEventTriggerAlarmoutOn);
    out.Add("subsystemEventTriggerAlarmoutOff", o.subsystemEventTriggerAlarmoutOff);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmPrinterConfig& o) {
    SOut out(o);
    out.Add("enablePrinter", o.enablePrinter);
    out.Add("printTime", o.printTime);
    out.Add("faultDetect", o.faultDetect);
    out.Add("alarmInfo", o.alarmInfo);
    out.Add("deviceInfo", o.deviceInfo);
    out.Add("operateInfo", o.operateInfo);
    return out.text;
}

inline std::string Describe(const YKConfig::SafetyCabinPersonSigAbility& o) {
    SOut out(o);
    out.Add("sensorType", o.sensorType);
    out.Add("sensorSensitivity", o.sensorSensitivity);
    out.Add("devUseTimeOut", o.devUseTimeOut);
    out.Add("curtainDelayTime", o.curtainDelayTime);
    out.Add("curtainResponseTime", o.curtainResponseTime);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmRs485Chan& o) {
    SOut out(o);
    out.Add("chanNo", o.chanNo);
    out.Add("subChanNo", o.subChanNo);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSearchCondition& o) {
    SOut out(o);
    out.Add("majorType", o.majorType);
    out.Add("minorType", o.minorType);
    out.Add("startTime", o.startTime);
    out.Add("stopTime", o.stopTime);
    out.Add("chanType", o.chanType);
    out.Add("sensorChan", o.sensorChan);
    out.Add("RS485Chan", o.RS485Chan);
    out.Add("variableNo", o.variableNo);
    out.Add("pointNo", o.pointNo);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmHistoryData& o) {
    SOut out(o);
    out.Add("time", o.time);
    out.Add("chanType", o.chanType);
    out.Add("chanNo", o.chanNo);
    out.Add("subChanNo", o.subChanNo);
    out.Add("variableNo", o.variableNo);
    out.Add("pointNo", o.pointNo);
    out.Add("data", o.data);
    return out.text;
}

inline std::string Describe(const YKConfig::AlarmSearchHistoryData& o) {
    SOut out(o);
    out.Add("SearchCondition", o.SearchCondition);
    out.Add("HistoryData", o.HistoryData);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDScreenAbility& o) {
    SOut out(o);
    out.Add("nameLength", o.nameLength);
    out.Add("alarmInfo", o.alarmInfo);
    out.Add("color", o.color);
    out.Add("dataPolarity", o.dataPolarity);
    out.Add("OEPolarity", o.OEPolarity);
    out.Add("scanMode", o.scanMode);
    out.Add("width", o.width);
    out.Add("height", o.height);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDContentAbility& o) {
    SOut out(o);
    out.Add("contentLength", o.contentLength);
    out.Add("contentAct", o.contentAct);
    out.Add("contentSpeed", o.contentSpeed);
    out.Add("contentStayTime", o.contentStayTime);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDAutoSwitchTime& o) {
    SOut out(o);
    out.Add("valid", o.valid);
    out.Add("onTime", o.onTime);
    out.Add("offTime", o.offTime);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDSwitchAutoAbility& o) {
    SOut out(o);
    out.Add("switchTimeNum", o.switchTimeNum);
    out.Add("SwitchTime", o.SwitchTime);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDSwitchAbility& o) {
    SOut out(o);
    out.Add("manual", o.manual);
    out.Add("Auto", o.Auto);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDBrightnessStep& o) {
    SOut out(o);
    out.Add("valid", o.valid);
    out.Add("timeSegNum", o.timeSegNum);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDBrightnessAuto& o) {
    SOut out(o);
    out.Add("BrightnessStep", o.BrightnessStep);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDBrightnessAbility& o) {
    SOut out(o);
    out.Add("manual", o.manual);
    out.Add("Auto", o.Auto);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDStatusAbility& o) {
    SOut out(o);
    out.Add("switchState", o.switchState);
    out.Add("brightNess", o.brightNess);
    return out.text;
}

inline std::string Describe(const YKConfig::LEDAbility& o) {
    SOut out(o);
    out.Add("LEDScreen", o.LEDScreen);
    out.Add("LEDContent", o.LEDContent);
    out.Add("LEDSwitch", o.LEDSwitch);
    out.Add("LEDTimeAdjustment", o.LEDTimeAdjustment);
    out.Add("LEDBrightnessAdjustment", o.LEDBrightnessAdjustment);
    out.Add("LEDStatus", o.LEDStatus);
    return out.text;
}

inline std::string Describe(const YKConfig::OutputSchedule& o) {
    SOut out(o);
    out.Add("scheduleTime", o.scheduleTime);
    out.Add("state", o.state);
    return out.text;
}

inline std::string Describe(const YKConfig::OutputScheduleList& o) {
    SOut out(o);
    out.Add("scheduleNum", o.scheduleNum);
    out.Add("OutputSchedule", o.OutputSchedule);
    return out.text;
}

inline std::string Describe(const YKConfig::OutputScheduleRule& o) {
    SOut out(o);
    out.Add("enabled", o.enabled);
    out.Add("scheduleDate", o.scheduleDate);
    out.Add("OutputScheduleList", o.OutputScheduleList);
    return out.text;
}

inline std::string Describe(const YKConfig::OutputScheduleRuleList& o) {
    SOut out(o);
    out.Add("ruleNum", o.ruleNum);
    out.Add("OutputScheduleRule", o.OutputScheduleRule);
    return out.text;
}

inline std::string Describe(const YKConfig::OutputScheduleRuleCfg& o) {
    SOut out(o);
    out.Add("OutputScheduleRuleList", o.OutputScheduleRuleList);
    return out.text;
}
inline std::string Describe(const YKConfig::AlarmHostAbility& o) {
    SOut out(o);
    out.Add("keyboardNo", o.keyboardNo);
    out.Add("operatorUserNo", o.operatorUserNo);
    out.Add("operatorPasswordLen", o.operatorPasswordLen);
    out.Add("operatorPassword", o.operatorPassword);
    out.Add("installerNo", o.installerNo);
    out.Add("installerPasswordLen", o.installerPasswordLen);
    out.Add("installerPassword", o.installerPassword);
    out.Add("Zone", o.Zone);
    out.Add("Trigger", o.Trigger);
    out.Add("AutoRegisterExternalModule", o.AutoRegisterExternalModule);
    out.Add("AutoSearchExternalModule", o.AutoSearchExternalModule);
    out.Add("moduleNo", o.moduleNo);
    out.Add("ModuleConfig", o.ModuleConfig);
    out.Add("assistantControl", o.assistantControl);
    out.Add("GatewayConfig", o.GatewayConfig);
    out.Add("SirenConfig", o.SirenConfig);
    out.Add("SearchMainStatus", o.SearchMainStatus);
    out.Add("SearchOtherStatus", o.SearchOtherStatus);
    out.Add("EnableConfig", o.EnableConfig);
    out.Add("TransparencySerial", o.TransparencySerial);
    out.Add("Get485DeviceList", o.Get485DeviceList);
    out.Add("Get485DeviceProtocolList", o.Get485DeviceProtocolList);
    out.Add("RS485Config", o.RS485Config);
    out.Add("AlarmhostRS485Config", o.AlarmhostRS485Config);
    out.Add("RS485SlotConfig", o.RS485SlotConfig);
    out.Add("UploadExternalDeviceAlarm", o.UploadExternalDeviceAlarm);
    out.Add("GetExternalDeviceStatus", o.GetExternalDeviceStatus);
    out.Add("ExternalDeviceLimitValueConfig", o.ExternalDeviceLimitValueConfig);
    out.Add("Sensor", o.Sensor);
    out.Add("SwitchAlarmUpload", o.SwitchAlarmUpload);
    out.Add("SubSystem", o.SubSystem);
    out.Add("telModuleNo", o.telModuleNo);
    out.Add("DialConfig", o.DialConfig);
    out.Add("DialMode", o.DialMode);
    out.Add("GPRSModuleNo", o.GPRSModuleNo);
    out.Add("threeGModuleNo", o.threeGModuleNo);
    out.Add("WirelessNetworkConfig", o.WirelessNetworkConfig);
    out.Add("netModuleNo", o.netModuleNo);
    out.Add("NetworkConfig", o.NetworkConfig);
    out.Add("centerGroupNo", o.centerGroupNo);
    out.Add("ReportModeConfig", o.ReportModeConfig);
    out.Add("ProcessFaultConfig", o.ProcessFaultConfig);
    out.Add("OverallFaultAlarmNo", o.OverallFaultAlarmNo);
    out.Add("CloseOverallFaultAlarm", o.CloseOverallFaultAlarm);
    out.Add("TriggerEventConfig", o.TriggerEventConfig);
    out.Add("BatteryVoltage", o.BatteryVoltage);
    out.Add("AlarmHostLog", o.AlarmHostLog);
    out.Add("FaultAlarmUpload", o.FaultAlarmUpload);
    out.Add("RemoteUpgrade", o.RemoteUpgrade);
    out.Add("VoiceUpload", o.VoiceUpload);
    out.Add("VoiceDownload", o.VoiceDownload);
    out.Add("voiceNo", o.voiceNo);
    out.Add("VoiceControl", o.VoiceControl);
    out.Add("UploadSafetyCabinState", o.UploadSafetyCabinState);
    out.Add("UploadAlarmoutStatus", o.UploadAlarmoutStatus);
    out.Add("UploadSirenStatus", o.UploadSirenStatus);
    out.Add("AudioAssociateAlarmEventConfig", o.AudioAssociateAlarmEventConfig);
    out.Add("CIDReportUpload", o.CIDReportUpload);
    out.Add("GetVariableList", o.GetVariableList);
    out.Add("AlarmPointConfig", o.AlarmPointConfig);
    out.Add("AlarmModeConfig", o.AlarmModeConfig);
    out.Add("AlarmHostDataUpload", o.AlarmHostDataUpload);
    out.Add("PrinterConfig", o.PrinterConfig);
    out.Add("SearchHistoryData", o.SearchHistoryData);
    out.Add("OutputScheduleRuleCfg", o.OutputScheduleRuleCfg);
    out.Add("LED", o.LED);
    out.Add("safetyCabinWorkMode", o.safetyCabinWorkMode);
    out.Add("SafetyCabinPersonSignal", o.SafetyCabinPersonSignal);
    return out.text;
}

template <typename T>
std::string Read(const std::string& xml) {
    return Describe(T(xml));
}

// A row of a case table: a text read by one class and what it yields.
struct SRow {
    const char* what;
    std::string (*read)(const std::string&);
    const char* xml;
    const char* expected;
};

inline void CheckRows(const std::vector<SRow>& rows) {
    for (const auto& row : rows) {
        EXPECT_EQ(row.read(row.xml), row.expected) << row.what << ": " << row.xml;
    }
}

struct SClassReader {
    const char* name;
    std::string (*read)(const std::string&);
    // A text whose first looked-up child makes the class capable.
    const char* capable;
};

// Every class, each reading a text as a fresh object would.
inline const std::vector<SClassReader>& EveryClass() {
    static const std::vector<SClassReader> classes = {
        {"AlarmAutoRegisterExternalModule", &Read<YKConfig::AlarmAutoRegisterExternalModule>,
         "<R><enabled>true</enabled></R>"},
        {"AlarmAutoSearchExternalModule", &Read<YKConfig::AlarmAutoSearchExternalModule>,
         "<R><enabled>true</enabled></R>"},
        {"AlarmModuleConfig", &Read<YKConfig::AlarmModuleConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmTransparencySerial", &Read<YKConfig::AlarmTransparencySerial>, "<R><enabled>true</enabled></R>"},
        {"AlarmGet485DeviceList", &Read<YKConfig::AlarmGet485DeviceList>, "<R><enabled>true</enabled></R>"},
        {"AlarmGet485DeviceProtocolList", &Read<YKConfig::AlarmGet485DeviceProtocolList>,
         "<R><enabled>true</enabled></R>"},
        {"AlarmRS485Config", &Read<YKConfig::AlarmRS485Config>, "<R><enabled>true</enabled></R>"},
        {"AlarmAlarmhostRS485Config", &Read<YKConfig::AlarmAlarmhostRS485Config>, "<R><enabled>true</enabled></R>"},
        {"Alarm485SlotConfig", &Read<YKConfig::Alarm485SlotConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmUploadExternalDeviceAlarm", &Read<YKConfig::AlarmUploadExternalDeviceAlarm>,
         "<R><enabled>true</enabled></R>"},
        {"AlarmGetExternalDeviceStatus", &Read<YKConfig::AlarmGetExternalDeviceStatus>,
         "<R><enabled>true</enabled></R>"},
        {"AlarmExternalDeviceLimitValueConfig", &Read<YKConfig::AlarmExternalDeviceLimitValueConfig>,
         "<R><enabled>true</enabled></R>"},
        {"AlarmSwitchAlarmUpload", &Read<YKConfig::AlarmSwitchAlarmUpload>, "<R><enabled>true</enabled></R>"},
        {"AlarmDialMode", &Read<YKConfig::AlarmDialMode>, "<R><enabled>true</enabled></R>"},
        {"AlarmCloseOverallFaultAlarm", &Read<YKConfig::AlarmCloseOverallFaultAlarm>, "<R><enabled>true</enabled></R>"},
        {"AlarmBatteryVoltage", &Read<YKConfig::AlarmBatteryVoltage>, "<R><enabled>true</enabled></R>"},
        {"AlarmAlarmHostLog", &Read<YKConfig::AlarmAlarmHostLog>, "<R><enabled>true</enabled></R>"},
        {"AlarmFaultAlarmUpload", &Read<YKConfig::AlarmFaultAlarmUpload>, "<R><enabled>true</enabled></R>"},
        {"AlarmRemoteUpgrade", &Read<YKConfig::AlarmRemoteUpgrade>, "<R><enabled>true</enabled></R>"},
        {"AlarmVoiceUpload", &Read<YKConfig::AlarmVoiceUpload>, "<R><enabled>true</enabled></R>"},
        {"AlarmVoiceDownload", &Read<YKConfig::AlarmVoiceDownload>, "<R><enabled>true</enabled></R>"},
        {"AlarmVoiceControl", &Read<YKConfig::AlarmVoiceControl>, "<R><enabled>true</enabled></R>"},
        {"AlarmUploadSafetyCabinState", &Read<YKConfig::AlarmUploadSafetyCabinState>, "<R><enabled>true</enabled></R>"},
        {"AlarmUploadAlarmoutStatus", &Read<YKConfig::AlarmUploadAlarmoutStatus>, "<R><enabled>true</enabled></R>"},
        {"AlarmUploadSirenStatus", &Read<YKConfig::AlarmUploadSirenStatus>, "<R><enabled>true</enabled></R>"},
        {"AlarmAudioAssociateAlarmEventConfig", &Read<YKConfig::AlarmAudioAssociateAlarmEventConfig>,
         "<R><enabled>true</enabled></R>"},
        {"AlarmCIDReportUpload", &Read<YKConfig::AlarmCIDReportUpload>, "<R><enabled>true</enabled></R>"},
        {"AlarmGetZoneList", &Read<YKConfig::AlarmGetZoneList>, "<R><enabled>true</enabled></R>"},
        {"AlarmZoneArmDisarm", &Read<YKConfig::AlarmZoneArmDisarm>, "<R><enabled>true</enabled></R>"},
        {"AlarmZoneGroupBypass", &Read<YKConfig::AlarmZoneGroupBypass>, "<R><enabled>true</enabled></R>"},
        {"AlarmTriggerControl", &Read<YKConfig::AlarmTriggerControl>, "<R><enabled>true</enabled></R>"},
        {"AlarmGetTriggerList", &Read<YKConfig::AlarmGetTriggerList>, "<R><enabled>true</enabled></R>"},
        {"AlarmSensorValueUpload", &Read<YKConfig::AlarmSensorValueUpload>, "<R><enabled>true</enabled></R>"},
        {"AlarmSensorAlarmUpload", &Read<YKConfig::AlarmSensorAlarmUpload>, "<R><enabled>true</enabled></R>"},
        {"AlarmSubSystemDisarm", &Read<YKConfig::AlarmSubSystemDisarm>, "<R><enabled>true</enabled></R>"},
        {"AlarmSubSystemClearAlarm", &Read<YKConfig::AlarmSubSystemClearAlarm>, "<R><enabled>true</enabled></R>"},
        {"AlarmSubSystemCloseWarming", &Read<YKConfig::AlarmSubSystemCloseWarming>, "<R><enabled>true</enabled></R>"},
        {"AlarmSubSystemGroupBypass", &Read<YKConfig::AlarmSubSystemGroupBypass>, "<R><enabled>true</enabled></R>"},
        {"AlarmHostDataUpload", &Read<YKConfig::AlarmHostDataUpload>, "<R><enable>true</enable></R>"},
        {"AlarmSwitchPoint", &Read<YKConfig::AlarmSwitchPoint>, "<R><osd>true</osd></R>"},
        {"AlarmLocalSensor", &Read<YKConfig::AlarmLocalSensor>, "<R><enable>true</enable></R>"},
        {"AlarmLocalSwitch", &Read<YKConfig::AlarmLocalSwitch>, "<R><enable>true</enable></R>"},
        {"AlarmRs485", &Read<YKConfig::AlarmRs485>, "<R><enable>true</enable></R>"},
        {"AlarmZoon", &Read<YKConfig::AlarmZoon>, "<R><ZoneConfig><enabled>true</enabled></ZoneConfig></R>"},
        {"AlarmZoneConfig", &Read<YKConfig::AlarmZoneConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmTrigger", &Read<YKConfig::AlarmTrigger>,
         "<R><TriggerConfig><enabled>true</enabled></TriggerConfig></R>"},
        {"AlarmTriggerConfig", &Read<YKConfig::AlarmTriggerConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmGatewayConfig", &Read<YKConfig::AlarmGatewayConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmSirenConfig", &Read<YKConfig::AlarmSirenConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmSearchMainStatus", &Read<YKConfig::AlarmSearchMainStatus>, "<R><enabled>true</enabled></R>"},
        {"AlarmSearchOtherStatus", &Read<YKConfig::AlarmSearchOtherStatus>, "<R><enabled>true</enabled></R>"},
        {"AlarmEnableConfig", &Read<YKConfig::AlarmEnableConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmSubSystem", &Read<YKConfig::AlarmSubSystem>, "<R><subSystemNo opt=\"a\"/></R>"},
        {"AlarmSubSystemConfig", &Read<YKConfig::AlarmSubSystemConfig>,
         "<R><Part1Config><enterDelayTime min=\"1\" max=\"2\"/></Part1Config></R>"},
        {"AlarmSubSystemPart1Config", &Read<YKConfig::AlarmSubSystemPart1Config>,
         "<R><enterDelayTime min=\"1\" max=\"2\"/></R>"},
        {"AlarmSubSystemPart2Config", &Read<YKConfig::AlarmSubSystemPart2Config>, "<R><armTime>true</armTime></R>"},
        {"AlarmSensor", &Read<YKConfig::AlarmSensor>, "<R><SensorConfig><enabled>true</enabled></SensorConfig></R>"},
        {"AlarmSensorConfig", &Read<YKConfig::AlarmSensorConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmGetSensorValue", &Read<YKConfig::AlarmGetSensorValue>, "<R><enabled>true</enabled></R>"},
        {"AlarmSensorJointConfig", &Read<YKConfig::AlarmSensorJointConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmGetVaribleList", &Read<YKConfig::AlarmGetVaribleList>, "<R><enabled>true</enabled></R>"},
        {"AlarmVariableConfig", &Read<YKConfig::AlarmVariableConfig>, "<R><variableIndex attri=\"a\"/></R>"},
        {"AlarmPointConfig", &Read<YKConfig::AlarmPointConfig>, "<R><enable>true</enable></R>"},
        {"AlarmPointParam", &Read<YKConfig::AlarmPointParam>, "<R><enable>true</enable></R>"},
        {"AlarmSensorPoint", &Read<YKConfig::AlarmSensorPoint>, "<R><measureHigh min=\"1\" max=\"2\"/></R>"},
        {"AlarmModeConfig", &Read<YKConfig::AlarmModeConfig>, "<R><enable>true</enable></R>"},
        {"AlarmPhoneCenterParameter", &Read<YKConfig::AlarmPhoneCenterParameter>,
         "<R><centerPhoneNumberLength min=\"1\" max=\"2\"/></R>"},
        {"AlarmDialConfig", &Read<YKConfig::AlarmDialConfig>,
         "<R><PhoneCenterParameter><centerPhoneNumberLength min=\"1\" max=\"2\"/></PhoneCenterParameter></R>"},
        {"AlarmNetParameter", &Read<YKConfig::AlarmNetParameter>, "<R><domainName>true</domainName></R>"},
        {"AlarmWirelessNetworkConfig", &Read<YKConfig::AlarmWirelessNetworkConfig>,
         "<R><NetParameter><domainName>true</domainName></NetParameter></R>"},
        {"AlarmNetworkConfig", &Read<YKConfig::AlarmNetworkConfig>,
         "<R><NetParameter><domainName>true</domainName></NetParameter></R>"},
        {"AlarmReportModeConfig", &Read<YKConfig::AlarmReportModeConfig>, "<R><enabled>true</enabled></R>"},
        {"AlarmProcessFaultConfig", &Read<YKConfig::AlarmProcessFaultConfig>, "<R><supportFaultType opt=\"a\"/></R>"},
        {"AlarmTriggerEventConfig", &Read<YKConfig::AlarmTriggerEventConfig>,
         "<R><supportOverallEvent opt=\"a\"/></R>"},
        {"AlarmPrinterConfig", &Read<YKConfig::AlarmPrinterConfig>, "<R><enablePrinter>true</enablePrinter></R>"},
        {"SafetyCabinPersonSigAbility", &Read<YKConfig::SafetyCabinPersonSigAbility>, "<R><sensorType opt=\"a\"/></R>"},
        {"AlarmRs485Chan", &Read<YKConfig::AlarmRs485Chan>, "<R><chanNo min=\"1\" max=\"2\"/></R>"},
        {"AlarmSearchCondition", &Read<YKConfig::AlarmSearchCondition>, "<R><majorType opt=\"a\"/></R>"},
        {"AlarmHistoryData", &Read<YKConfig::AlarmHistoryData>, "<R><time>true</time></R>"},
        {"AlarmSearchHistoryData", &Read<YKConfig::AlarmSearchHistoryData>,
         "<R><SearchCondition><majorType opt=\"a\"/></SearchCondition></R>"},
        {"LEDScreenAbility", &Read<YKConfig::LEDScreenAbility>, "<R><nameLength min=\"1\" max=\"2\"/></R>"},
        {"LEDContentAbility", &Read<YKConfig::LEDContentAbility>, "<R><contentLength min=\"1\" max=\"2\"/></R>"},
        {"LEDAutoSwitchTime", &Read<YKConfig::LEDAutoSwitchTime>, "<R><valid>true</valid></R>"},
        {"LEDSwitchAutoAbility", &Read<YKConfig::LEDSwitchAutoAbility>, "<R><switchTimeNum>1</switchTimeNum></R>"},
        {"LEDSwitchAbility", &Read<YKConfig::LEDSwitchAbility>, "<R><manual>true</manual></R>"},
        {"LEDBrightnessStep", &Read<YKConfig::LEDBrightnessStep>, "<R><valid>true</valid></R>"},
        {"LEDBrightnessAuto", &Read<YKConfig::LEDBrightnessAuto>,
         "<R><BrightnessStep><valid>true</valid></BrightnessStep></R>"},
        {"LEDBrightnessAbility", &Read<YKConfig::LEDBrightnessAbility>, "<R><manual>true</manual></R>"},
        {"LEDStatusAbility", &Read<YKConfig::LEDStatusAbility>, "<R><switchState opt=\"a\"/></R>"},
        {"LEDAbility", &Read<YKConfig::LEDAbility>, "<R><LEDScreen><nameLength min=\"1\" max=\"2\"/></LEDScreen></R>"},
        {"OutputSchedule", &Read<YKConfig::OutputSchedule>,
         "<OutputSchedule><scheduleTime>true</scheduleTime></OutputSchedule>"},
        {"OutputScheduleList", &Read<YKConfig::OutputScheduleList>,
         "<OutputScheduleList><scheduleNum>1</scheduleNum></OutputScheduleList>"},
        {"OutputScheduleRule", &Read<YKConfig::OutputScheduleRule>,
         "<OutputScheduleRule><enabled>true</enabled></OutputScheduleRule>"},
        {"OutputScheduleRuleList", &Read<YKConfig::OutputScheduleRuleList>,
         "<OutputScheduleRuleList><ruleNum>1</ruleNum></OutputScheduleRuleList>"},
        {"OutputScheduleRuleCfg", &Read<YKConfig::OutputScheduleRuleCfg>,
         "<OutputScheduleRuleCfg><OutputScheduleRuleList><ruleNum>1</ruleNum></OutputScheduleRuleList>"
         "</OutputScheduleRuleCfg>"},
        {"AlarmHostAbility", &Read<YKConfig::AlarmHostAbility>, "<R><keyboardNo min=\"1\" max=\"2\"/></R>"},
    };
    return classes;
}

}  // namespace alarmhostcaps

#endif
