#include "CAlarmDeviceAbilityHelper.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "CDevConfigUnify.h"

namespace YKConfig {

namespace {

int Saturated(uint64_t count) { return static_cast<int>(std::min<uint64_t>(count, INT_MAX)); }

}  // namespace

CAlarmDeviceAbilityHelper::CAlarmDeviceAbilityHelper(CDevConfigUnify* hub) : m_pDevConfigUnify(hub) {}

CAlarmDeviceAbilityHelper::~CAlarmDeviceAbilityHelper() { m_pDevConfigUnify = nullptr; }

int CAlarmDeviceAbilityHelper::Count(const MinMaxAttributeElement& range) {
    if (!range.m_bCapable || range.m_nMax < range.m_nMin) {
        return 0;
    }
    return Saturated(uint64_t{range.m_nMax} - range.m_nMin + 1);
}

int CAlarmDeviceAbilityHelper::CountSubsystems(const OptElement& subSystemNo) {
    if (!subSystemNo.m_bCapable) {
        return 0;
    }
    const std::vector<std::string>& options = subSystemNo.m_options;
    const bool all = std::find(options.begin(), options.end(), "0xffffffff") != options.end();
    return Saturated(options.size() - (all ? 1 : 0));
}

// The documents are the hub's; a helper without one counts nothing.
#define YK_ALARM_ABILITY_COUNT(Getter, document, expression) \
    int CAlarmDeviceAbilityHelper::Getter() const {          \
        if (m_pDevConfigUnify == nullptr) {                  \
            return 0;                                        \
        }                                                    \
        const auto& doc = m_pDevConfigUnify->document();     \
        return expression;                                   \
    }

// clang-format off
YK_ALARM_ABILITY_COUNT(GetLocalDefenceAreaNum, GetBasicAbility, Count(doc.m_hardware.ZoneNum.localZoneNo))
YK_ALARM_ABILITY_COUNT(GetExtendDefenceAreaNum, GetBasicAbility, Count(doc.m_hardware.ZoneNum.extendZoneNo))
YK_ALARM_ABILITY_COUNT(GetLocalTriggerNum, GetBasicAbility, Count(doc.m_hardware.TriggerNum.localTriggerNo))
YK_ALARM_ABILITY_COUNT(GetExtendTriggerNum, GetBasicAbility, Count(doc.m_hardware.TriggerNum.extendTriggerNo))
YK_ALARM_ABILITY_COUNT(GetSirenNum, GetBasicAbility, Count(doc.m_hardware.sirenNo))
YK_ALARM_ABILITY_COUNT(GetLocalSensorNum, GetBasicAbility, Count(doc.m_hardware.Sensor.localSensorNo))
YK_ALARM_ABILITY_COUNT(GetExtendSensorNum, GetBasicAbility, Count(doc.m_hardware.Sensor.expandSensorNo))
YK_ALARM_ABILITY_COUNT(GetLocalRS485Num, GetBasicAbility, Count(doc.m_hardware.RS485.localRs485No))
YK_ALARM_ABILITY_COUNT(GetExtendRS485Num, GetBasicAbility, Count(doc.m_hardware.RS485.expandRS485No))
YK_ALARM_ABILITY_COUNT(GetFullDuplex485Num, GetBasicAbility, Count(doc.m_hardware.RS485.fullDuplexRS485No))
YK_ALARM_ABILITY_COUNT(GetRS485SlotNum, GetBasicAbility, Count(doc.m_hardware.RS485.RS485SlotNo))
YK_ALARM_ABILITY_COUNT(GetAccessNum, GetBasicAbility, Count(doc.m_hardware.mobileGateNo))
YK_ALARM_ABILITY_COUNT(GetAnalogChannelNum, GetBasicAbility, Saturated(doc.m_hardware.AnalogChannelNum))
YK_ALARM_ABILITY_COUNT(GetLocalRS232Num, GetSerialAbility, Saturated(doc.rs232.rs232Num))
YK_ALARM_ABILITY_COUNT(GetKeyboardNum, GetAlarmHostAbility, Count(doc.keyboardNo))
YK_ALARM_ABILITY_COUNT(GetOperatorUserNum, GetAlarmHostAbility, Count(doc.operatorUserNo))
YK_ALARM_ABILITY_COUNT(GetInstallUserNum, GetAlarmHostAbility, Count(doc.installerNo))
YK_ALARM_ABILITY_COUNT(GetNetCenterNum, GetAlarmHostAbility, Count(doc.netModuleNo))
YK_ALARM_ABILITY_COUNT(GetTelCenterNum, GetAlarmHostAbility, Count(doc.telModuleNo))
YK_ALARM_ABILITY_COUNT(Get3GCenterNum, GetAlarmHostAbility, Count(doc.threeGModuleNo))
YK_ALARM_ABILITY_COUNT(GetGPRSCenterNum, GetAlarmHostAbility, Count(doc.GPRSModuleNo))
YK_ALARM_ABILITY_COUNT(GetCenterGroupNum, GetAlarmHostAbility, Count(doc.centerGroupNo))
YK_ALARM_ABILITY_COUNT(GetSensorNameLen, GetAlarmHostAbility, Count(doc.Sensor.SensorConfig.sensorNameLength))
YK_ALARM_ABILITY_COUNT(GetOverallKeyboardNum, GetAlarmHostAbility, Count(doc.OverallFaultAlarmNo))
YK_ALARM_ABILITY_COUNT(GetSubsysyemNum, GetAlarmHostAbility, CountSubsystems(doc.SubSystem.subSystemNo))
YK_ALARM_ABILITY_COUNT(GetPublicSubsystem, GetAlarmHostAbility, Saturated(doc.SubSystem.SubSystemConfig.Part1Config.publicSubSystemNum))
// clang-format on
#undef YK_ALARM_ABILITY_COUNT

// The sums saturate like each count: a wide range on both sides is still a
// count a page can cap.
int CAlarmDeviceAbilityHelper::GetTotalDefenceAreaNum() const {
    return Saturated(uint64_t(GetLocalDefenceAreaNum()) + uint64_t(GetExtendDefenceAreaNum()));
}

int CAlarmDeviceAbilityHelper::GetTotalTriggerNum() const {
    return Saturated(uint64_t(GetLocalTriggerNum()) + uint64_t(GetExtendTriggerNum()));
}

int CAlarmDeviceAbilityHelper::GetTotalSensorNum() const {
    return Saturated(uint64_t(GetLocalSensorNum()) + uint64_t(GetExtendSensorNum()));
}

int CAlarmDeviceAbilityHelper::GetTotalRS485Num() const {
    return Saturated(uint64_t(GetLocalRS485Num()) + uint64_t(GetExtendRS485Num()));
}

}  // namespace YKConfig
