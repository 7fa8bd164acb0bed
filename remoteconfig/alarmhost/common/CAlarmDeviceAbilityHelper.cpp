/*
 * Turns the number ranges and option lists of a panel's capability documents into counts that
 * pages can size lists and loops by. `Stated` is the one place that knows where a count comes from
 * and what bounds it: it pairs the stated number with the bound for an `ECount` value. The getters
 * pass that pair through `Bounded`, which cuts the number to the bound, while `Overstated` walks
 * the whole enumeration and keeps the pairs that exceed theirs. Numbers stay in 64 bits until they
 * are cut, so no stated value can wrap on the way.
 */
#include "CAlarmDeviceAbilityHelper.h"

#include <algorithm>
#include <climits>

#include "CDevConfigUnify.h"

namespace YKConfig {

namespace {

// The minimum is taken in 64 bits and narrowed after: casting 2^32 to int first would lose the
// high bit and leave 0.
int Saturated(uint64_t count) { return static_cast<int>(std::min<uint64_t>(count, INT_MAX)); }

// The numbers a range names, counted wide: the whole 32-bit span is 2^32.
uint64_t Numbers(const MinMaxAttributeElement& range) {
    // Both ends are unsigned, so a range of 5 to 3 let through here would wrap in the subtraction
    // below to a huge count.
    if (!range.m_bCapable || range.m_nMax < range.m_nMin) {
        return 0;
    }
    // Both ends count: 1 to 8 gives 8, and 5 to 5 gives 1. The maximum is widened before the
    // subtraction, so adding 1 cannot overflow.
    return uint64_t{range.m_nMax} - range.m_nMin + 1;
}

uint64_t Subsystems(const OptElement& subSystemNo) {
    if (!subSystemNo.m_bCapable) {
        return 0;
    }
    const std::vector<std::string>& options = subSystemNo.m_options;
    // The options "1", "2" and "0xffffffff" give 2. The entry is taken off only when it was found,
    // so an empty list stays at 0 and the unsigned size cannot drop below it.
    const bool all = std::find(options.begin(), options.end(), "0xffffffff") != options.end();
    return options.size() - (all ? 1 : 0);
}

// `bound` must not be negative: converted to unsigned it would become huge and bound nothing. With
// 600 stated and a bound of 512 the result is 512, which always fits an int.
int Within(uint64_t stated, int bound) { return static_cast<int>(std::min<uint64_t>(stated, uint64_t(bound))); }

// The counts, in the order of the getters.
enum ECount {
    kLocalZones,
    kExtendZones,
    kLocalTriggers,
    kExtendTriggers,
    kSirens,
    kLocalSensors,
    kExtendSensors,
    kLocalRS485,
    kExtendRS485,
    kFullDuplexRS485,
    kRS485Slots,
    kGates,
    kAnalogChannels,
    kRS232,
    kKeyboards,
    kOperators,
    kInstallers,
    kNetCentres,
    kTelCentres,
    k3GCentres,
    kGPRSCentres,
    kCentreGroups,
    kSensorName,
    kOverallFaults,
    kSubsystems,
    kPublicSubsystems,
    kNetUsers,
    // Not a count but the number of them, and the end of the loop in `Overstated`. A new count
    // goes before it and needs its own case in `Stated`; without one it falls to the default there
    // and reads as 0.
    kCounts
};

}  // namespace

// The hub may be null, and then each count is 0. Otherwise it must outlive this object, which
// keeps the bare pointer and goes through it on every call.
CAlarmDeviceAbilityHelper::CAlarmDeviceAbilityHelper(CDevConfigUnify* hub) : m_pDevConfigUnify(hub) {}

CAlarmDeviceAbilityHelper::~CAlarmDeviceAbilityHelper() { m_pDevConfigUnify = nullptr; }

int CAlarmDeviceAbilityHelper::Count(const MinMaxAttributeElement& range) { return Saturated(Numbers(range)); }

int CAlarmDeviceAbilityHelper::CountSubsystems(const OptElement& subSystemNo) {
    return Saturated(Subsystems(subSystemNo));
}

// For a range the caller has read itself, so it works without a hub. It uses the same bound as
// `kNetUsers`, and the two must change together.
int CAlarmDeviceAbilityHelper::CountNetUsers(const MinMaxAttributeElement& netUserNo) {
    return Within(Numbers(netUserNo), kMaxNetUsers);
}

CAlarmDeviceAbilityHelper::SOverstated CAlarmDeviceAbilityHelper::Stated(int count) const {
    // A stated 0 with a bound of 0 makes `Bounded` give 0 and is never greater than its bound, so
    // `Overstated` stays empty too.
    if (m_pDevConfigUnify == nullptr) {
        return {"", 0, 0};
    }
    const HardwareCapability& hardware = m_pDevConfigUnify->GetBasicAbility().m_hardware;
    const AlarmHostAbility& host = m_pDevConfigUnify->GetAlarmHostAbility();
    // An extended count shares its record with the local one.
    const auto extended = [](const char* element, const MinMaxAttributeElement& local,
                             const MinMaxAttributeElement& extend, int bound) {
        // With 500 local zones and 100 extended ones, 512 - 500 leaves a bound of 12: the getter
        // gives 12, and `Overstated` reports 100 against 12. The local count is cut before the
        // subtraction, so 600 local zones leave 0 and not a negative bound.
        return SOverstated{element, Numbers(extend), bound - Within(Numbers(local), bound)};
    };
    switch (count) {
        case kLocalZones:
            return {"ZoneNum/localZoneNo", Numbers(hardware.ZoneNum.localZoneNo), kMaxZones};
        case kExtendZones:
            return extended("ZoneNum/extendZoneNo", hardware.ZoneNum.localZoneNo, hardware.ZoneNum.extendZoneNo,
                            kMaxZones);
        case kLocalTriggers:
            return {"TriggerNum/localTriggerNo", Numbers(hardware.TriggerNum.localTriggerNo), kMaxTriggers};
        case kExtendTriggers:
            return extended("TriggerNum/extendTriggerNo", hardware.TriggerNum.localTriggerNo,
                            hardware.TriggerNum.extendTriggerNo, kMaxTriggers);
        case kSirens:
            return {"sirenNo", Numbers(hardware.sirenNo), kMaxSirens};
        case kLocalSensors:
            return {"Sensor/localSensorNo", Numbers(hardware.Sensor.localSensorNo), kMaxSensors};
        case kExtendSensors:
            return extended("Sensor/expandSensorNo", hardware.Sensor.localSensorNo, hardware.Sensor.expandSensorNo,
                            kMaxSensors);
        case kLocalRS485:
            return {"RS485/localRs485No", Numbers(hardware.RS485.localRs485No), kMaxRS485Ports};
        case kExtendRS485:
            return extended("RS485/expandRS485No", hardware.RS485.localRs485No, hardware.RS485.expandRS485No,
                            kMaxRS485Ports);
        case kFullDuplexRS485:
            return {"RS485/fullDuplexRS485No", Numbers(hardware.RS485.fullDuplexRS485No), kMaxRS485Ports};
        case kRS485Slots:
            return {"RS485/RS485SlotNo", Numbers(hardware.RS485.RS485SlotNo), kMaxRS485Slots};
        case kGates:
            return {"mobileGateNo", Numbers(hardware.mobileGateNo), kMaxGates};
        case kAnalogChannels:
            // The document states this count as a plain number and not as a range, so it is not
            // passed through `Numbers`.
            return {"AnalogChannelNum", hardware.AnalogChannelNum, kMaxAnalogChannels};
        case kRS232:
            return {"RS232/RS232Num", m_pDevConfigUnify->GetSerialAbility().rs232.rs232Num, kMaxRS232Ports};
        case kKeyboards:
            return {"keyboardNo", Numbers(host.keyboardNo), kMaxKeyboards};
        case kOperators:
            return {"operatorUserNo", Numbers(host.operatorUserNo), kMaxKeypadUsers};
        case kInstallers:
            return {"installerNo", Numbers(host.installerNo), kMaxKeypadUsers};
        case kNetCentres:
            return {"netModuleNo", Numbers(host.netModuleNo), kMaxCentres};
        case kTelCentres:
            return {"telModuleNo", Numbers(host.telModuleNo), kMaxCentres};
        case k3GCentres:
            return {"3GModuleNo", Numbers(host.threeGModuleNo), kMaxCentres};
        case kGPRSCentres:
            return {"GPRSModuleNo", Numbers(host.GPRSModuleNo), kMaxCentres};
        case kCentreGroups:
            return {"centerGroupNo", Numbers(host.centerGroupNo), kMaxCentreGroups};
        case kSensorName:
            return {"SensorConfig/sensorNameLength", Numbers(host.Sensor.SensorConfig.sensorNameLength),
                    kMaxSensorNameBytes};
        case kOverallFaults:
            // These share the keyboards' bound but come from a range of their own, so the two
            // counts may differ.
            return {"OverallFaultAlarmNo", Numbers(host.OverallFaultAlarmNo), kMaxKeyboards};
        case kSubsystems:
            // The option for all subsystems is already taken off, so a list of 32 subsystems plus
            // that option is not reported as overstated.
            return {"SubSystem/subSystemNo", Subsystems(host.SubSystem.subSystemNo), kMaxSubsystems};
        case kPublicSubsystems:
            return {"Part1Config/publicSubSystemNum", host.SubSystem.SubSystemConfig.Part1Config.publicSubSystemNum,
                    kMaxSubsystems};
        case kNetUsers:
            return {"AlarmhostPermission/netUserNo",
                    Numbers(m_pDevConfigUnify->GetUserAbility().alarmhostPermission.netUserNo), kMaxNetUsers};
        // Reached by a value without a case; the zero pair keeps it from being counted or
        // reported.
        default:
            return {"", 0, 0};
    }
}

int CAlarmDeviceAbilityHelper::Bounded(int count) const {
    const SOverstated stated = Stated(count);
    return Within(stated.stated, stated.bound);
}

// The entries are copies whose `element` points to string literals, so the list stays usable after
// the documents change or the hub is gone.
std::vector<CAlarmDeviceAbilityHelper::SOverstated> CAlarmDeviceAbilityHelper::Overstated() const {
    std::vector<SOverstated> overstated;
    for (int count = 0; count < kCounts; ++count) {
        const SOverstated stated = Stated(count);
        // A count equal to its bound is in order; only more is reported. The cast is sound because
        // `Stated` gives no negative bound.
        if (stated.stated > uint64_t(stated.bound)) {
            overstated.push_back(stated);
        }
    }
    return overstated;
}

// clang-format off
int CAlarmDeviceAbilityHelper::GetLocalDefenceAreaNum() const { return Bounded(kLocalZones); }
int CAlarmDeviceAbilityHelper::GetExtendDefenceAreaNum() const { return Bounded(kExtendZones); }
int CAlarmDeviceAbilityHelper::GetLocalTriggerNum() const { return Bounded(kLocalTriggers); }
int CAlarmDeviceAbilityHelper::GetExtendTriggerNum() const { return Bounded(kExtendTriggers); }
int CAlarmDeviceAbilityHelper::GetSirenNum() const { return Bounded(kSirens); }
int CAlarmDeviceAbilityHelper::GetLocalSensorNum() const { return Bounded(kLocalSensors); }
int CAlarmDeviceAbilityHelper::GetExtendSensorNum() const { return Bounded(kExtendSensors); }
int CAlarmDeviceAbilityHelper::GetLocalRS485Num() const { return Bounded(kLocalRS485); }
int CAlarmDeviceAbilityHelper::GetExtendRS485Num() const { return Bounded(kExtendRS485); }
int CAlarmDeviceAbilityHelper::GetFullDuplex485Num() const { return Bounded(kFullDuplexRS485); }
int CAlarmDeviceAbilityHelper::GetRS485SlotNum() const { return Bounded(kRS485Slots); }
int CAlarmDeviceAbilityHelper::GetAccessNum() const { return Bounded(kGates); }
int CAlarmDeviceAbilityHelper::GetAnalogChannelNum() const { return Bounded(kAnalogChannels); }
int CAlarmDeviceAbilityHelper::GetLocalRS232Num() const { return Bounded(kRS232); }
int CAlarmDeviceAbilityHelper::GetKeyboardNum() const { return Bounded(kKeyboards); }
int CAlarmDeviceAbilityHelper::GetOperatorUserNum() const { return Bounded(kOperators); }
int CAlarmDeviceAbilityHelper::GetInstallUserNum() const { return Bounded(kInstallers); }
int CAlarmDeviceAbilityHelper::GetNetCenterNum() const { return Bounded(kNetCentres); }
int CAlarmDeviceAbilityHelper::GetTelCenterNum() const { return Bounded(kTelCentres); }
int CAlarmDeviceAbilityHelper::Get3GCenterNum() const { return Bounded(k3GCentres); }
int CAlarmDeviceAbilityHelper::GetGPRSCenterNum() const { return Bounded(kGPRSCentres); }
int CAlarmDeviceAbilityHelper::GetCenterGroupNum() const { return Bounded(kCentreGroups); }
int CAlarmDeviceAbilityHelper::GetSensorNameLen() const { return Bounded(kSensorName); }
// Counts the OverallFaultAlarmNo range, unlike `GetKeyboardNum`, which counts keyboardNo.
int CAlarmDeviceAbilityHelper::GetOverallKeyboardNum() const { return Bounded(kOverallFaults); }
int CAlarmDeviceAbilityHelper::GetSubsysyemNum() const { return Bounded(kSubsystems); }
int CAlarmDeviceAbilityHelper::GetPublicSubsystem() const { return Bounded(kPublicSubsystems); }
int CAlarmDeviceAbilityHelper::GetNetUserNum() const { return Bounded(kNetUsers); }
// clang-format on

// Each part is within what the other left of their record: the sums cannot
// pass it.
int CAlarmDeviceAbilityHelper::GetTotalDefenceAreaNum() const {
    // 400 local and 200 extended zones give 400 + 112 = 512. The two calls read the documents
    // separately, so the sum holds to the bound only if these do not change in between.
    return GetLocalDefenceAreaNum() + GetExtendDefenceAreaNum();
}

int CAlarmDeviceAbilityHelper::GetTotalTriggerNum() const { return GetLocalTriggerNum() + GetExtendTriggerNum(); }

int CAlarmDeviceAbilityHelper::GetTotalSensorNum() const { return GetLocalSensorNum() + GetExtendSensorNum(); }

int CAlarmDeviceAbilityHelper::GetTotalRS485Num() const { return GetLocalRS485Num() + GetExtendRS485Num(); }

}  // namespace YKConfig
