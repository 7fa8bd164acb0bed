#ifndef YK_CONFIG_ALARMHOST_COMMON_CALARMDEVICEABILITYHELPER_H
#define YK_CONFIG_ALARMHOST_COMMON_CALARMDEVICEABILITYHELPER_H

#include "MinMaxAttributeElement.h"
#include "OptElement.h"

namespace YKConfig {

class CDevConfigUnify;

// The counts an alarm panel's windows and pages take from its hub's
// capability documents. It reads the documents on every call, so it is
// right as soon as the hub's ability thread has parsed them; before that,
// and without a hub, every count is 0.
class CAlarmDeviceAbilityHelper {
public:
    explicit CAlarmDeviceAbilityHelper(CDevConfigUnify* hub);
    ~CAlarmDeviceAbilityHelper();
    CAlarmDeviceAbilityHelper(const CAlarmDeviceAbilityHelper&) = delete;
    CAlarmDeviceAbilityHelper& operator=(const CAlarmDeviceAbilityHelper&) = delete;

    // The numbers a range names: 0 when absent or when its maximum is below
    // its minimum. A range of the whole 32-bit span would wrap to 0 in 32
    // bits; counted wider, it saturates at INT_MAX, and the pages cap a
    // count at the record they size anyway.
    static int Count(const MinMaxAttributeElement& range);
    // The subsystems an option list offers; the option "0xffffffff" stands
    // for all of them and is no subsystem.
    static int CountSubsystems(const OptElement& subSystemNo);

    // From the basic capability's hardware part.
    int GetLocalDefenceAreaNum() const;
    int GetExtendDefenceAreaNum() const;
    int GetTotalDefenceAreaNum() const;
    int GetLocalTriggerNum() const;
    int GetExtendTriggerNum() const;
    int GetTotalTriggerNum() const;
    int GetSirenNum() const;
    int GetLocalSensorNum() const;
    int GetExtendSensorNum() const;
    int GetTotalSensorNum() const;
    int GetLocalRS485Num() const;
    int GetExtendRS485Num() const;
    int GetTotalRS485Num() const;
    int GetFullDuplex485Num() const;
    int GetRS485SlotNum() const;
    int GetAccessNum() const;
    int GetAnalogChannelNum() const;
    // From the serial capability.
    int GetLocalRS232Num() const;
    // From the alarm-host capability.
    int GetKeyboardNum() const;
    int GetOperatorUserNum() const;
    int GetInstallUserNum() const;
    int GetNetCenterNum() const;
    int GetTelCenterNum() const;
    int Get3GCenterNum() const;
    int GetGPRSCenterNum() const;
    int GetCenterGroupNum() const;
    int GetSensorNameLen() const;
    int GetOverallKeyboardNum() const;
    int GetSubsysyemNum() const;
    int GetPublicSubsystem() const;

private:
    CDevConfigUnify* m_pDevConfigUnify;  // not owned
};

}  // namespace YKConfig

#endif
