#ifndef YK_CONFIG_ALARMHOST_COMMON_CALARMDEVICEABILITYHELPER_H
#define YK_CONFIG_ALARMHOST_COMMON_CALARMDEVICEABILITYHELPER_H

#include <cstdint>
#include <vector>

#include "MinMaxAttributeElement.h"
#include "OptElement.h"

namespace YKConfig {

class CDevConfigUnify;

// The counts an alarm panel's windows and pages take from its hub's
// capability documents. It reads the documents on every call, so it is
// right as soon as the hub's ability thread has parsed them; before that,
// and without a hub, every count is 0.
//
// Every count a getter gives is bounded by what the records that carry it
// can hold: a page sizes a list, a selector or a loop of reads by it, and a
// document may state any 32-bit number. A document that states more is in
// error; `Overstated` names each such count, for the window to tell once.
class CAlarmDeviceAbilityHelper {
public:
    // The bounds, each by the record that carries its count.
    // Zones: the zone set of the zone commands, one byte per zone; the zone
    // status lists and the upload mode's zone list hold as many.
    static constexpr int kMaxZones = 512;
    // Triggers: a sensor's and a zone's output field, one byte per trigger.
    static constexpr int kMaxTriggers = 512;
    // Sirens: a sensor's and a zone's siren field.
    static constexpr int kMaxSirens = 8;
    // Analog sensors: the panel's own ability record counts them in 16 bits.
    static constexpr int kMaxSensors = 65535;
    // RS-485 ports, local and extended: a slot's channel carries its port
    // in 16 bits.
    static constexpr int kMaxRS485Ports = 65535;
    // RS-485 slots of a port: the panel's own ability record counts them
    // in 8 bits.
    static constexpr int kMaxRS485Slots = 255;
    // Access gates: the prompt audio's door lists.
    static constexpr int kMaxGates = 8;
    // Analog video channels: a panel user's channel list.
    static constexpr int kMaxAnalogChannels = 64;
    // RS-232 ports: the serial record's port list.
    static constexpr int kMaxRS232Ports = 8;
    // Keyboards: a subsystem's keyboard mask of 8 bytes.
    static constexpr int kMaxKeyboards = 64;
    // Keypad users, operators and installers numbered alike: a subsystem's
    // operator mask of 32 bytes.
    static constexpr int kMaxKeypadUsers = 256;
    // Network, telephone, 3G and GPRS centres: each centre record holds 4.
    static constexpr int kMaxCentres = 4;
    // Centre groups: the upload mode record's group list.
    static constexpr int kMaxCentreGroups = 16;
    // A sensor's name: the sensor record's name field.
    static constexpr int kMaxSensorNameBytes = 32;
    // Subsystems, and the public ones among them: the subsystem status
    // list and a trigger's subsystem event lists.
    static constexpr int kMaxSubsystems = 32;
    // Network users: the device's user record, which lists the accounts
    // that log in over the network, holds 32.
    static constexpr int kMaxNetUsers = 32;

    // A count its document states beyond its bound: the element that
    // states it, the number stated and the number the pages take.
    struct SOverstated {
        const char* element;
        uint64_t stated;
        int bound;
    };

    explicit CAlarmDeviceAbilityHelper(CDevConfigUnify* hub);
    ~CAlarmDeviceAbilityHelper();
    CAlarmDeviceAbilityHelper(const CAlarmDeviceAbilityHelper&) = delete;
    CAlarmDeviceAbilityHelper& operator=(const CAlarmDeviceAbilityHelper&) = delete;

    // The numbers a range names: 0 when absent or when its maximum is below
    // its minimum. A range of the whole 32-bit span would wrap to 0 in 32
    // bits; counted wider, it saturates at INT_MAX. Unbounded: the getters
    // bound it by its record.
    static int Count(const MinMaxAttributeElement& range);
    // The subsystems an option list offers; the option "0xffffffff" stands
    // for all of them and is no subsystem.
    static int CountSubsystems(const OptElement& subSystemNo);
    // The network users of a user capability's range, bounded as the
    // getters bound theirs: the users page reads its own copy of the
    // document, not the hub's.
    static int CountNetUsers(const MinMaxAttributeElement& netUserNo);

    // From the basic capability's hardware part. An extended count is
    // bounded by what its record leaves beside the local one, so a total is
    // always the sum of its two parts.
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
    // From the user capability.
    int GetNetUserNum() const;

    // The counts the documents state beyond their bounds, in the order of
    // the getters; empty for a sound panel and without a hub.
    std::vector<SOverstated> Overstated() const;

private:
    // Count `count` (the source's list of them) as its document states
    // it, with its bound: an extended count's is what the local count left
    // of their record.
    SOverstated Stated(int count) const;
    int Bounded(int count) const;

    CDevConfigUnify* m_pDevConfigUnify;  // not owned
};

}  // namespace YKConfig

#endif
