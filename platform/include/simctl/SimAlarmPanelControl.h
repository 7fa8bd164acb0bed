/*
 * An alarm panel's live state for tests: what its zones sense and how its
 * battery stands, and a copy of what it is doing. Zones and triggers count
 * from 0, as in the panel's records; subsystems, sirens and gates from 1.
 * The state stays until Reset().
 */
#ifndef SIMCTL_SIMALARMPANELCONTROL_H
#define SIMCTL_SIMALARMPANELCONTROL_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "simctl/SimControl.h"

namespace simctl {

struct AlarmHostZoneState {
    bool armed = false;
    bool bypassed = false;
    bool alarm = false;
    bool fault = false;
    bool memory = false;
};

struct AlarmHostPanelState {
    bool known = false;  // false for an unknown device or one that is no alarm panel
    std::vector<AlarmHostZoneState> zones;
    std::vector<uint8_t> triggers;    // by trigger: 1 switched on
    std::vector<uint8_t> subsystems;  // subsystem s at s - 1: 0 disarmed, 1 away, 2 instant, 3 stay
    std::vector<uint8_t> sirens;      // siren k at k - 1: 1 sounding
    std::vector<uint8_t> gates;       // gate g at g - 1: 1 open
    bool faultSound = false;
    float batteryVolts = 0.0f;
};

// The zone's detector trips: an armed, unbypassed zone, or a 24-hour zone
// at any time, goes into alarm (a delay zone once its delay has passed on
// the clock, unless disarmed meanwhile) and switches its linked outputs and
// sirens on. 0, or the error (4 for a zone the panel does not have).
SIMCTL_API uint32_t ViolateZone(const std::string& device, int32_t zone);
SIMCTL_API uint32_t SetZoneFault(const std::string& device, int32_t zone, bool fault);
SIMCTL_API uint32_t SetBatteryVoltage(const std::string& device, float volts);
SIMCTL_API AlarmHostPanelState AlarmHostState(const std::string& device);

// An RS-485 external device type a panel knows, with its protocols (value
// and name, at most 16 bytes of each name kept).
struct AlarmHostDeviceType {
    uint32_t value = 0;
    std::string name;
    std::vector<std::pair<uint32_t, std::string>> protocols;
};
// The types the panel lists (NET_DVR_GetDeviceTypeList) and each type's
// protocols (NET_DVR_GetDeviceProtoList) from now on; until set the list is
// the description's ("deviceTypes" of its "panel" block), else empty, and a
// type not listed unknown (23). 0, or the error: 17 for an unknown
// device or more than 256 types or protocols of one type, 23 for a device
// that is no alarm panel.
SIMCTL_API uint32_t SetAlarmHostDeviceTypes(const std::string& device, const std::vector<AlarmHostDeviceType>& types);
// The count word those lists report from now on, whatever entries they
// hold (a panel claiming more than its record's 256); 0 reports the true
// count. 0, or the error as above.
SIMCTL_API uint32_t SetAlarmHostListClaim(const std::string& device, uint32_t claimed);

}  // namespace simctl

#endif
