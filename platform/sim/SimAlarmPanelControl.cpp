/*
 * Carries calls from the simctl interface to the one shared CSimAlarmPanelState. Setters pass
 * their arguments on and return its result code unchanged. Device types going in and zones coming
 * out have a separate type on each side, so they are copied field by field.
 */
#include "simctl/SimAlarmPanelControl.h"

#include <utility>

#include "CSimAlarmPanelState.h"

namespace simctl {

uint32_t ViolateZone(const std::string& device, int32_t zone) {
    return kelosim::CSimAlarmPanelState::Instance().ViolateZone(device, zone);
}

uint32_t SetZoneFault(const std::string& device, int32_t zone, bool fault) {
    return kelosim::CSimAlarmPanelState::Instance().SetZoneFault(device, zone, fault);
}

uint32_t SetBatteryVoltage(const std::string& device, float volts) {
    return kelosim::CSimAlarmPanelState::Instance().SetBatteryVoltage(device, volts);
}

uint32_t SetAlarmHostDeviceTypes(const std::string& device, const std::vector<AlarmHostDeviceType>& types) {
    // The list is rebuilt in the panel state's own type, in the caller's order; an empty list is
    // passed on as empty.
    std::vector<kelosim::CSimAlarmPanelState::SDeviceType> kept;
    for (const AlarmHostDeviceType& type : types) {
        kelosim::CSimAlarmPanelState::SDeviceType copy;
        copy.value = type.value;
        copy.name = type.name;
        copy.protocols = type.protocols;
        kept.push_back(copy);
    }
    // The local copy is not needed again, so it is moved.
    return kelosim::CSimAlarmPanelState::Instance().SetDeviceTypes(device, std::move(kept));
}

uint32_t SetAlarmHostListClaim(const std::string& device, uint32_t claimed) {
    return kelosim::CSimAlarmPanelState::Instance().SetListClaim(device, claimed);
}

// When View fails, the result goes back as constructed, without known being set here; test known
// before using the other fields.
AlarmHostPanelState AlarmHostState(const std::string& device) {
    AlarmHostPanelState state;
    kelosim::CSimAlarmPanelState::SView view;
    if (!kelosim::CSimAlarmPanelState::Instance().View(device, &view)) {
        return state;
    }
    state.known = true;
    // Zones are appended in the view's order, so a zone has the same index in both lists.
    for (const kelosim::CSimAlarmPanelState::SZone& zone : view.zones) {
        AlarmHostZoneState copy;
        copy.armed = zone.armed;
        copy.bypassed = zone.bypassed;
        copy.alarm = zone.alarm;
        copy.fault = zone.fault;
        copy.memory = zone.memory;
        state.zones.push_back(copy);
    }
    state.triggers = view.triggers;
    state.subsystems = view.subsystems;
    state.sirens = view.sirens;
    state.gates = view.gates;
    state.faultSound = view.faultSound;
    state.batteryVolts = view.batteryVolts;
    return state;
}

}  // namespace simctl
