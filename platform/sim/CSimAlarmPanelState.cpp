/*
 * Keeps the running state of simulated alarm panels: zones, triggers, subsystems, sirens, gates,
 * fault sound and battery. The panel for a device is created on first use and shared under one
 * mutex by the SDK's commands, the test's events and the status reads. No timer runs: delayed
 * alarms and switch-off times are stored as clock times, and whoever next touches the panel first
 * settles what has come due. Zone types, delays and linked outputs are not kept here but read from
 * the device's configuration blocks when an event needs them.
 */
#include "CSimAlarmPanelState.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "CSimDevice.h"
#include "CSimWorld.h"
#include "SimAlarmPanel.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkAlarmHost.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

namespace {

// Zone types as the zone's configuration byte holds them. A type without a rule of its own in this
// code behaves like an instant zone: it needs arming and alarms at once.
constexpr int kInstantZone = 0;
constexpr int kFireZone = 5;
constexpr int k24HourZone = 1;
constexpr int kDelayZone = 2;
constexpr int kInteriorZone = 3;
constexpr int kSilentZone = 7;
constexpr int kAllSubsystems = 255;
// Also the values stored per subsystem, where 0 means disarmed. RemoteControl checks an arm type
// as a range from the first to the last, so they have to stay consecutive.
constexpr uint8_t kArmAway = 1;
constexpr uint8_t kArmInstant = 2;
constexpr uint8_t kArmStay = 3;

// One zone's configuration in the form RaiseLocked and ViolateZone need, gathered afresh for each
// event so that a changed setting counts from the next one.
struct SZoneSettings {
    int type = kInstantZone;
    int64_t delayMs = 0;
    int subsystem = 0;
    std::vector<int32_t> triggers;
    std::vector<int32_t> sirens;  // indexes, siren k is k - 1
};

const std::vector<uint8_t>& Block(const SConfigContext& ctx, uint32_t command, int32_t channel) {
    // The lookup's result is dereferenced unchecked, so `command` has to be a read command the
    // registry knows.
    return ctx.device->Block(*CSimConfigRegistry::FindRead(command), channel, ctx);
}

SZoneSettings ZoneSettings(const SConfigContext& ctx, int32_t zone) {
    const SPanelDesc desc = SimPanelOf(ctx.device->Desc());
    const std::vector<uint8_t>& block = Block(ctx, NET_DVR_GET_ALARMIN_PARAM, zone);
    SZoneSettings settings;
    settings.type = block[offsetof(NET_DVR_ALARMIN_PARAM, byType)];
    // Seconds become milliseconds, so 30 gives 30000. Widening comes before the multiplication, as
    // a 32-bit product would overflow beyond 4294967 seconds.
    settings.delayMs = static_cast<int64_t>(GetU32(block.data(), offsetof(NET_DVR_ALARMIN_PARAM, dwParam))) * 1000;
    settings.subsystem = block[offsetof(NET_DVR_ALARMIN_PARAM, bySubSystemNo)];
    // The smaller of the panel's count and the record's array length, because the loop indexes
    // that array. The sirens below are limited in the same way.
    const int triggers =
        desc.Triggers() < NET_DVR_ALARMHOST_MAX_TRIGGERS ? desc.Triggers() : NET_DVR_ALARMHOST_MAX_TRIGGERS;
    for (int32_t t = 0; t < triggers; ++t) {
        if (block[offsetof(NET_DVR_ALARMIN_PARAM, byAssociateAlarmOut) + t] == 1) {
            settings.triggers.push_back(t);
        }
    }
    // One record for the whole panel. A siren sounds only if the zone is linked to it and the
    // panel has it enabled, so both bytes must be 1.
    const std::vector<uint8_t>& enable = Block(ctx, NET_DVR_GET_ALARMHOST_ENABLECFG, 0);
    const int sirens = desc.sirens < NET_DVR_ALARMHOST_MAX_SIRENS ? desc.sirens : NET_DVR_ALARMHOST_MAX_SIRENS;
    for (int32_t k = 0; k < sirens; ++k) {
        if (block[offsetof(NET_DVR_ALARMIN_PARAM, byAssociateSirenOut) + k] == 1 &&
            enable[offsetof(NET_DVR_ALARMHOST_ENABLECFG, bySirenEnable) + k] == 1) {
            settings.sirens.push_back(k);
        }
    }
    return settings;
}

int64_t TriggerDelayMs(const SConfigContext& ctx, int32_t trigger) {
    return static_cast<int64_t>(GetU16(Block(ctx, NET_DVR_GET_ALARMOUT_PARAM, trigger).data(),
                                       offsetof(NET_DVR_ALARMOUT_PARAM, wDelay))) *
           1000;
}

// Siren configuration is numbered from 1 while the state counts from 0, so index 0 reads the
// record of siren 1.
int64_t SirenDelayMs(const SConfigContext& ctx, int32_t index) {
    return static_cast<int64_t>(
               GetU16(Block(ctx, NET_DVR_GET_SIREN_PARAM, index + 1).data(), offsetof(NET_DVR_SIREN_PARAM, wDelay))) *
           1000;
}

// These types alarm even when the zone is disarmed; a bypass still silences them.
bool Is24Hour(int type) { return type == k24HourZone || type == kFireZone || type == kSilentZone; }

uint8_t Flag(bool value) { return value ? 1 : 0; }

}  // namespace

CSimAlarmPanelState& CSimAlarmPanelState::Instance() {
    static CSimAlarmPanelState* state = new CSimAlarmPanelState();
    return *state;
}

bool CSimAlarmPanelState::TakesRemoteControl(uint32_t command) {
    // RemoteControl takes whatever command it does not compare by name as lifting a bypass. Ask
    // here first, and give a command added to this list its own branch there.
    return command == NET_DVR_ARM_ALARMHOST_SUBSYSTEM || command == NET_DVR_CLOSE_SUBSYSTEM_FAULT_ALARM ||
           command == NET_DVR_SET_SUBSYSTEM_BYPASS || command == NET_DVR_CANCEL_SUBSYSTEM_BYPASS ||
           command == NET_DVR_CLOSE_ALARMHOST_OVERALL_FAULT_ALARM;
}

void CSimAlarmPanelState::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A panel dropped here is built again at its next use, with nothing armed, no alarm and no
    // pending times.
    m_panels.clear();
    m_deviceTypes.clear();
    m_listClaims.clear();
}

uint32_t CSimAlarmPanelState::SetDeviceTypes(const std::string& device, std::vector<SDeviceType> types) {
    SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    // The world is asked before m_mutex is taken. ChangeOfDevice takes m_mutex inside a call to
    // the world, so the opposite order here could end in a deadlock.
    if (!CSimWorld::Instance().DescribeDevice(device, &desc, &online, &clock)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (!SimIsAlarmHost(desc.deviceType)) {
        return NET_DVR_NOSUPPORT;
    }
    // What one list record holds.
    if (types.size() > NET_DVR_ALARMHOST_LIST_ENTRIES) {
        return NET_DVR_PARAMETER_ERROR;
    }
    for (const SDeviceType& type : types) {
        if (type.protocols.size() > NET_DVR_ALARMHOST_LIST_ENTRIES) {
            return NET_DVR_PARAMETER_ERROR;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces the whole list. An empty one counts as well: DeviceTypes then reports no types
    // instead of the scenario's.
    m_deviceTypes[device] = std::move(types);
    return 0;
}

std::vector<CSimAlarmPanelState::SDeviceType> CSimAlarmPanelState::DeviceTypes(int32_t login) {
    const std::string device = CSimWorld::Instance().DeviceIdOfLogin(login);
    {
        // Held just for the lookup and released before the world is asked again, for the lock
        // order that ChangeOfDevice sets.
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_deviceTypes.find(device);
        if (found != m_deviceTypes.end()) {
            return found->second;
        }
    }
    SDeviceDesc desc;
    int64_t clock = 0;
    std::vector<SDeviceType> described;
    // A login that cannot be described gives an empty list, which the caller cannot tell from a
    // panel without types.
    if (CSimWorld::Instance().DescribeLogin(login, &desc, &clock) != 0) {
        return described;
    }
    for (const SPanelDeviceTypeDesc& type : desc.panel.deviceTypes) {
        SDeviceType copy;
        copy.value = type.value;
        copy.name = type.name;
        copy.protocols = type.protocols;
        described.push_back(copy);
    }
    return described;
}

uint32_t CSimAlarmPanelState::SetListClaim(const std::string& device, uint32_t claimed) {
    SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!CSimWorld::Instance().DescribeDevice(device, &desc, &online, &clock)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (!SimIsAlarmHost(desc.deviceType)) {
        return NET_DVR_NOSUPPORT;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // A claim of 0 puts the true count back, as ClaimedCount ignores it.
    m_listClaims[device] = claimed;
    return 0;
}

uint32_t CSimAlarmPanelState::ClaimedCount(int32_t login, uint32_t held) {
    const std::string device = CSimWorld::Instance().DeviceIdOfLogin(login);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_listClaims.find(device);
    // With 3 entries held, a claim of 10 reports 10; a claim of 0, or none, reports 3.
    return found != m_listClaims.end() && found->second != 0 ? found->second : held;
}

CSimAlarmPanelState::SPanel& CSimAlarmPanelState::PanelLocked(CSimDevice& device) {
    // The caller holds m_mutex. The returned reference stays valid while other panels are added,
    // since a map does not move its entries, but not past Clear.
    auto found = m_panels.find(device.Desc().id);
    if (found != m_panels.end()) {
        return found->second;
    }
    const SPanelDesc desc = SimPanelOf(device.Desc());
    SPanel panel;
    // Sizes are fixed from the description at first use. Code that takes an index from a command
    // or a configuration block checks it against these vectors.
    panel.zones.resize(static_cast<size_t>(desc.Zones()));
    panel.triggers.assign(static_cast<size_t>(desc.Triggers()), 0);
    panel.subsystems.assign(desc.subsystems.size(), 0);
    panel.sirens.assign(static_cast<size_t>(desc.sirens), 0);
    panel.gates.assign(static_cast<size_t>(desc.gateways), 0);
    return m_panels.emplace(device.Desc().id, std::move(panel)).first->second;
}

void CSimAlarmPanelState::RaiseLocked(const SConfigContext& ctx, SPanel& panel, int32_t zone, int64_t at) {
    // `at` is the time of the event, which may lie before ctx.now. An alarm due at 5000 with a
    // trigger delay of 10 seconds sets the switch-off to 15000, even when it is settled at 20000.
    // The zone has to be in range already.
    const SZoneSettings settings = ZoneSettings(ctx, zone);
    SZone& state = panel.zones[static_cast<size_t>(zone)];
    state.alarm = true;
    // Outlasts the alarm itself: disarming or bypassing ends `alarm` but leaves this set until
    // ClearAlarm.
    state.memory = true;
    for (int32_t t : settings.triggers) {
        if (static_cast<size_t>(t) >= panel.triggers.size()) {
            continue;
        }
        panel.triggers[static_cast<size_t>(t)] = 1;
        const int64_t delay = TriggerDelayMs(ctx, t);
        // A delay of 0 stores no switch-off time. Otherwise a new alarm overwrites an earlier
        // time, so the output's time on starts again.
        if (delay > 0) {
            panel.triggersOffAt[t] = at + delay;
        }
    }
    // A silent zone still switches its triggers but no siren, so this has to stand between the two
    // loops.
    if (settings.type == kSilentZone) {
        return;
    }
    for (int32_t k : settings.sirens) {
        if (static_cast<size_t>(k) >= panel.sirens.size()) {
            continue;
        }
        panel.sirens[static_cast<size_t>(k)] = 1;
        const int64_t delay = SirenDelayMs(ctx, k);
        if (delay > 0) {
            panel.sirensOffAt[k] = at + delay;
        }
    }
}

// Events happen in the order of their times, so an output that a delay
// zone switches on after another's went off stays on.
void CSimAlarmPanelState::SettleLocked(const SConfigContext& ctx, SPanel& panel) {
    // One event per round, as an alarm can add switch-off times that are due as well. With an
    // alarm pending for 1000, a trigger delay of 2 seconds and the clock at 5000, the first round
    // raises the alarm and stores 3000, the second switches the trigger off, and the third finds
    // nothing and returns.
    for (;;) {
        int kind = -1;
        int32_t which = 0;
        // One past now, so that the strict comparison below still takes an event due exactly now.
        int64_t earliest = ctx.now + 1;
        const std::map<int32_t, int64_t>* lists[] = {&panel.pendingAlarms, &panel.triggersOffAt, &panel.sirensOffAt};
        for (int k = 0; k < 3; ++k) {
            for (const auto& entry : *lists[k]) {
                // At equal times the earlier list wins, so an alarm comes before a switch-off. An
                // alarm with a trigger delay then moves that trigger's switch-off time instead of
                // being cut short by it.
                if (entry.second < earliest) {
                    earliest = entry.second;
                    kind = k;
                    which = entry.first;
                }
            }
        }
        if (kind < 0) {
            return;
        }
        if (kind == 0) {
            // Every branch removes the entry it handles; without that the loop would find the same
            // event for ever.
            panel.pendingAlarms.erase(which);
            RaiseLocked(ctx, panel, which, earliest);
        } else if (kind == 1) {
            panel.triggersOffAt.erase(which);
            panel.triggers[static_cast<size_t>(which)] = 0;
        } else {
            panel.sirensOffAt.erase(which);
            panel.sirens[static_cast<size_t>(which)] = 0;
        }
    }
}

uint32_t CSimAlarmPanelState::ChangeOfDevice(const std::string& device,
                                             const std::function<uint32_t(const SConfigContext&, SPanel&)>& change) {
    CSimWorld& world = CSimWorld::Instance();
    // The change runs inside the world's call, which hands over the device; an unknown id gives
    // the error named here.
    return world.ChangeDevice(device, NET_DVR_USERNOTEXIST, [&](CSimDevice& simDevice) -> uint32_t {
        // Refused before PanelLocked, so no panel state is made for a device that is no alarm
        // host.
        if (!SimIsAlarmHost(simDevice.Desc().deviceType)) {
            return NET_DVR_NOSUPPORT;
        }
        SConfigContext ctx;
        ctx.device = &simDevice;
        ctx.world = &world;
        ctx.now = world.Clock().Now();
        std::lock_guard<std::mutex> lock(m_mutex);
        SPanel& panel = PanelLocked(simDevice);
        // What came due before this moment must happen first. Otherwise disarming a zone after its
        // entry delay had run out would erase the pending alarm, and the alarm and its outputs
        // would never show.
        SettleLocked(ctx, panel);
        return change(ctx, panel);
    });
}

uint32_t CSimAlarmPanelState::ChangeOfLogin(int32_t login,
                                            const std::function<uint32_t(const SConfigContext&, SPanel&)>& change) {
    const std::string device = CSimWorld::Instance().DeviceIdOfLogin(login);
    if (device.empty()) {
        return NET_DVR_USERNOTEXIST;
    }
    return ChangeOfDevice(device, change);
}

uint32_t CSimAlarmPanelState::SubsystemZones(const SConfigContext& ctx, int32_t subsystem,
                                             std::vector<int32_t>* zones) const {
    // 255 skips the check because it stands for all subsystems and is not the number of one.
    if (subsystem != kAllSubsystems &&
        SimCheckPanelChannel(ctx.device->Desc(), EConfigScope::PanelSubsystem, subsystem) != 0) {
        return NET_DVR_CHANNEL_ERROR;
    }
    const int count = SimPanelOf(ctx.device->Desc()).Zones();
    for (int32_t zone = 0; zone < count; ++zone) {
        const int member = Block(ctx, NET_DVR_GET_ALARMIN_PARAM, zone)[offsetof(NET_DVR_ALARMIN_PARAM, bySubSystemNo)];
        // A zone with subsystem 0 belongs to none, so even a command for all subsystems leaves it
        // out. With zones in subsystems 0, 1 and 2, the number 255 picks the last two and the
        // number 1 just the middle one.
        if (subsystem == kAllSubsystems ? member != 0 : member == subsystem) {
            zones->push_back(zone);
        }
    }
    return 0;
}

uint32_t CSimAlarmPanelState::ZoneCommand(int32_t login, EZoneAction action, const uint8_t* zoneSet) {
    return ChangeOfLogin(login, [&](const SConfigContext&, SPanel& panel) -> uint32_t {
        // Bytes past the panel's zones name nothing it has.
        const size_t zones =
            panel.zones.size() < NET_DVR_ALARMHOST_MAX_ZONES ? panel.zones.size() : NET_DVR_ALARMHOST_MAX_ZONES;
        for (size_t i = 0; i < zones; ++i) {
            // A zone is picked by exactly 1; any other byte leaves it as it is.
            if (zoneSet[i] != 1) {
                continue;
            }
            SZone& zone = panel.zones[i];
            const int32_t index = static_cast<int32_t>(i);
            switch (action) {
                case EZoneAction::Arm:
                    // Arming a bypassed zone leaves it disarmed, and lifting the bypass later does
                    // not arm it.
                    zone.armed = !zone.bypassed;
                    break;
                case EZoneAction::Disarm:
                    // Ends the alarm and a running entry delay. Outputs that are already on stay
                    // on until their switch-off time or a command.
                    zone.armed = false;
                    zone.alarm = false;
                    panel.pendingAlarms.erase(index);
                    break;
                case EZoneAction::Bypass:
                    // `armed` is left alone, so a zone bypassed while armed is on guard again once
                    // the bypass is lifted. Until then ViolateZone ignores it.
                    zone.bypassed = true;
                    zone.alarm = false;
                    panel.pendingAlarms.erase(index);
                    break;
                case EZoneAction::Unbypass:
                    zone.bypassed = false;
                    break;
            }
        }
        return 0;
    });
}

uint32_t CSimAlarmPanelState::SetTrigger(int32_t login, int32_t trigger, int32_t on) {
    return ChangeOfLogin(login, [&](const SConfigContext& ctx, SPanel& panel) -> uint32_t {
        // The number has to pass both the description's check and the size of the stored state, as
        // it indexes that vector below.
        if (SimCheckPanelChannel(ctx.device->Desc(), EConfigScope::PanelTrigger, trigger) != 0 ||
            static_cast<size_t>(trigger) >= panel.triggers.size()) {
            return NET_DVR_CHANNEL_ERROR;
        }
        if (on != 0 && on != 1) {
            return NET_DVR_PARAMETER_ERROR;
        }
        panel.triggers[static_cast<size_t>(trigger)] = static_cast<uint8_t>(on);
        // A trigger switched by hand no longer follows an earlier alarm; with the old time left in
        // place, a trigger just switched on would go off again at that moment.
        panel.triggersOffAt.erase(trigger);
        return 0;
    });
}

uint32_t CSimAlarmPanelState::SetSiren(int32_t login, uint32_t type, uint32_t siren, uint32_t on) {
    return ChangeOfLogin(login, [&](const SConfigContext&, SPanel& panel) -> uint32_t {
        if (type != NET_DVR_ALARMHOST_ASSISTANT_SIREN) {
            return NET_DVR_NOSUPPORT;
        }
        // Sirens are numbered from 1 here, so siren 1 is slot 0. The switch-off times use the slot
        // as well, hence the same subtraction for both.
        if (siren < 1 || siren > panel.sirens.size()) {
            return NET_DVR_CHANNEL_ERROR;
        }
        if (on > 1) {
            return NET_DVR_PARAMETER_ERROR;
        }
        panel.sirens[siren - 1] = static_cast<uint8_t>(on);
        panel.sirensOffAt.erase(static_cast<int32_t>(siren - 1));
        return 0;
    });
}

uint32_t CSimAlarmPanelState::SetGate(int32_t login, int32_t gate, uint32_t on) {
    return ChangeOfLogin(login, [&](const SConfigContext&, SPanel& panel) -> uint32_t {
        // Testing for less than 1 first keeps 0 and negative numbers from reaching the conversion
        // to an unsigned size. Gates count from 1 and have no switch-off time.
        if (gate < 1 || static_cast<size_t>(gate) > panel.gates.size()) {
            return NET_DVR_CHANNEL_ERROR;
        }
        if (on > 1) {
            return NET_DVR_PARAMETER_ERROR;
        }
        panel.gates[static_cast<size_t>(gate - 1)] = static_cast<uint8_t>(on);
        return 0;
    });
}

// An air conditioner is told through the RS-485 port it hangs on; the
// panel keeps nothing of what it was told.
uint32_t CSimAlarmPanelState::AirCondition(int32_t login, int32_t port) {
    return ChangeOfLogin(login, [&](const SConfigContext& ctx, SPanel&) -> uint32_t {
        return SimCheckPanelChannel(ctx.device->Desc(), EConfigScope::PanelRs485Port, port);
    });
}

uint32_t CSimAlarmPanelState::DisarmSubsystem(int32_t login, int32_t subsystem) {
    return ChangeOfLogin(login, [&](const SConfigContext& ctx, SPanel& panel) -> uint32_t {
        std::vector<int32_t> zones;
        // Collected before anything changes, so a wrong subsystem number leaves the panel as it
        // was.
        if (const uint32_t error = SubsystemZones(ctx, subsystem, &zones)) {
            return error;
        }
        for (size_t s = 0; s < panel.subsystems.size(); ++s) {
            // Subsystem numbers start at 1: slot 0 is subsystem 1.
            if (subsystem == kAllSubsystems || static_cast<int32_t>(s) + 1 == subsystem) {
                panel.subsystems[s] = 0;
            }
        }
        for (int32_t zone : zones) {
            panel.zones[static_cast<size_t>(zone)].armed = false;
            panel.zones[static_cast<size_t>(zone)].alarm = false;
            // Without this an entry delay already running would still end in an alarm, although
            // the zone is now disarmed.
            panel.pendingAlarms.erase(zone);
        }
        return 0;
    });
}

uint32_t CSimAlarmPanelState::ClearAlarm(int32_t login, int32_t subsystem) {
    return ChangeOfLogin(login, [&](const SConfigContext& ctx, SPanel& panel) -> uint32_t {
        std::vector<int32_t> zones;
        if (const uint32_t error = SubsystemZones(ctx, subsystem, &zones)) {
            return error;
        }
        for (int32_t zone : zones) {
            // The zone stays armed, and neither a running entry delay nor an output that is on is
            // touched, so a pending alarm can still follow.
            panel.zones[static_cast<size_t>(zone)].alarm = false;
            panel.zones[static_cast<size_t>(zone)].memory = false;
        }
        return 0;
    });
}

uint32_t CSimAlarmPanelState::Battery(int32_t login, float* volts) {
    return ChangeOfLogin(login, [&](const SConfigContext&, SPanel& panel) -> uint32_t {
        if (volts == nullptr) {
            return NET_DVR_PARAMETER_ERROR;
        }
        *volts = panel.batteryVolts;
        return 0;
    });
}

uint32_t CSimAlarmPanelState::RemoteControl(int32_t login, uint32_t command, const void* block, uint32_t size) {
    // Concerns the whole panel and needs no subsystem, so it is handled before the block is
    // checked; the block may be null here.
    if (command == NET_DVR_CLOSE_ALARMHOST_OVERALL_FAULT_ALARM) {
        return ChangeOfLogin(login, [&](const SConfigContext&, SPanel& panel) -> uint32_t {
            panel.faultSound = false;
            return 0;
        });
    }
    NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL control;
    if (block == nullptr || size != sizeof(control)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // Copied instead of cast, as the caller's pointer need not be aligned for the structure. The
    // size has to match twice: as the argument and in the record's own field.
    std::memcpy(&control, block, sizeof(control));
    if (control.dwSize != sizeof(control)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const int32_t subsystem = control.bySubSystemNo;
    return ChangeOfLogin(login, [&](const SConfigContext& ctx, SPanel& panel) -> uint32_t {
        std::vector<int32_t> zones;
        if (const uint32_t error = SubsystemZones(ctx, subsystem, &zones)) {
            return error;
        }
        // The panel has a single fault sound, so closing it for one subsystem closes it
        // altogether. The number still has to name a subsystem, as checked above.
        if (command == NET_DVR_CLOSE_SUBSYSTEM_FAULT_ALARM) {
            panel.faultSound = false;
            return 0;
        }
        if (command == NET_DVR_ARM_ALARMHOST_SUBSYSTEM) {
            // Refused before the loops below, so a wrong arm type changes neither subsystems nor
            // zones.
            if (control.dwArmType < kArmAway || control.dwArmType > kArmStay) {
                return NET_DVR_PARAMETER_ERROR;
            }
            for (size_t s = 0; s < panel.subsystems.size(); ++s) {
                if (subsystem == kAllSubsystems || static_cast<int32_t>(s) + 1 == subsystem) {
                    panel.subsystems[s] = static_cast<uint8_t>(control.dwArmType);
                }
            }
        }
        for (int32_t zone : zones) {
            SZone& state = panel.zones[static_cast<size_t>(zone)];
            if (command == NET_DVR_ARM_ALARMHOST_SUBSYSTEM) {
                // Stay mode leaves the interior zones to the people inside.
                const bool interior = ZoneSettings(ctx, zone).type == kInteriorZone;
                // Assigned in both directions: changing from away to stay disarms an interior zone
                // that was armed. A bypassed zone ends disarmed in every mode.
                state.armed = !state.bypassed && !(control.dwArmType == kArmStay && interior);
            } else if (command == NET_DVR_SET_SUBSYSTEM_BYPASS) {
                state.bypassed = true;
                state.alarm = false;
                panel.pendingAlarms.erase(zone);
            } else {
                // The one command left is lifting the bypass. It does not arm the zone.
                state.bypassed = false;
            }
        }
        return 0;
    });
}

uint32_t CSimAlarmPanelState::ExternalDeviceState(int32_t login, uint32_t count, const void* in, uint32_t inSize,
                                                  void* statusList, void* out, uint32_t outSize) {
    return ChangeOfLogin(login, [&](const SConfigContext& ctx, SPanel&) -> uint32_t {
        // Exactly one slot per call: a 4-byte slot number in and one state record out, both with
        // their exact sizes.
        if (count != 1 || in == nullptr || inSize != sizeof(uint32_t) || out == nullptr ||
            outSize != sizeof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        uint32_t slot = 0;
        std::memcpy(&slot, in, sizeof(slot));
        if (SimCheckPanelChannel(ctx.device->Desc(), EConfigScope::PanelRs485Slot, static_cast<int32_t>(slot)) != 0) {
            return NET_DVR_CHANNEL_ERROR;
        }
        // An empty slot answers as the panel does when nothing replies there.
        const SPanelDesc desc = SimPanelOf(ctx.device->Desc());
        // The number packs two values, the first in its upper 16 bits and the second in its lower
        // 16: 0x00020005 looks for 2 and 5.
        const SPanelExternalDesc* device =
            desc.FindExternal(static_cast<int>(slot >> 16), static_cast<int>(slot & 0xFFFFu));
        if (device == nullptr) {
            return NET_DVR_CHANNEL_ERROR;
        }
        NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE state;
        // Cleared first, so that readings shorter than the record leave zeros behind them; longer
        // readings are cut to its size below.
        std::memset(&state, 0, sizeof(state));
        state.dwSize = sizeof(state);
        state.byDevType = static_cast<BYTE>(device->type);
        std::memcpy(&state.struDevState, device->readings.data(),
                    std::min(device->readings.size(), sizeof(state.struDevState)));
        std::memcpy(out, &state, sizeof(state));
        // The status list is optional and is written on success alone; on an error it keeps what
        // the caller put there.
        if (statusList != nullptr) {
            const uint32_t ok = 0;
            std::memcpy(statusList, &ok, sizeof(ok));
        }
        return 0;
    });
}

uint32_t CSimAlarmPanelState::ViolateZone(const std::string& device, int32_t zone) {
    return ChangeOfDevice(device, [&](const SConfigContext& ctx, SPanel& panel) -> uint32_t {
        if (zone < 0 || static_cast<size_t>(zone) >= panel.zones.size()) {
            return NET_DVR_CHANNEL_ERROR;
        }
        const SZone& state = panel.zones[static_cast<size_t>(zone)];
        const SZoneSettings settings = ZoneSettings(ctx, zone);
        // An ignored violation is still a success, so 0 does not tell whether an alarm was raised.
        if (state.bypassed || (!state.armed && !Is24Hour(settings.type))) {
            return 0;
        }
        // Arming a subsystem as instant cancels the entry delay of its zones. A zone with
        // subsystem 0 fails the first test and keeps its delay.
        const bool instant = settings.subsystem >= 1 &&
                             static_cast<size_t>(settings.subsystem) <= panel.subsystems.size() &&
                             panel.subsystems[static_cast<size_t>(settings.subsystem - 1)] == kArmInstant;
        // With a delay of 30 seconds and the clock at 1000, the alarm is stored for 31000 and
        // raised by the first access at or after that time, unless the zone is disarmed or
        // bypassed before.
        if (settings.type == kDelayZone && settings.delayMs > 0 && !instant) {
            // A second violation during the delay does not restart it.
            panel.pendingAlarms.emplace(zone, ctx.now + settings.delayMs);
            return 0;
        }
        RaiseLocked(ctx, panel, zone, ctx.now);
        return 0;
    });
}

uint32_t CSimAlarmPanelState::SetZoneFault(const std::string& device, int32_t zone, bool fault) {
    return ChangeOfDevice(device, [&](const SConfigContext&, SPanel& panel) -> uint32_t {
        if (zone < 0 || static_cast<size_t>(zone) >= panel.zones.size()) {
            return NET_DVR_CHANNEL_ERROR;
        }
        panel.zones[static_cast<size_t>(zone)].fault = fault;
        // Clearing the fault does not end the sound; that takes one of the fault commands in
        // RemoteControl. A fault reported again starts it anew.
        if (fault) {
            panel.faultSound = true;
        }
        return 0;
    });
}

uint32_t CSimAlarmPanelState::SetBatteryVoltage(const std::string& device, float volts) {
    return ChangeOfDevice(device, [&](const SConfigContext&, SPanel& panel) -> uint32_t {
        panel.batteryVolts = volts;
        return 0;
    });
}

bool CSimAlarmPanelState::View(const std::string& device, SView* view) {
    // The copy is taken after settling, so it shows the panel as of now. When the result is false,
    // `view` is unchanged.
    return ChangeOfDevice(device, [&](const SConfigContext&, SPanel& panel) -> uint32_t {
               view->zones = panel.zones;
               view->triggers = panel.triggers;
               view->subsystems = panel.subsystems;
               view->sirens = panel.sirens;
               view->gates = panel.gates;
               view->faultSound = panel.faultSound;
               view->batteryVolts = panel.batteryVolts;
               return 0;
           }) == 0;
}

void CSimAlarmPanelState::ReadMainStatus(SConfigContext& ctx, int32_t, uint8_t* out) {
    NET_DVR_ALARMHOST_MAIN_STATUS_V40 status;
    std::memset(&status, 0, sizeof(status));
    status.dwSize = sizeof(status);
    // Any other device gets a record of zeros with its size filled in, not an error.
    if (SimIsAlarmHost(ctx.device->Desc().deviceType)) {
        CSimAlarmPanelState& self = Instance();
        std::lock_guard<std::mutex> lock(self.m_mutex);
        // Goes to the panel directly rather than through ChangeOfDevice, as `ctx` already brings
        // the device and the time. It therefore has to take the lock and settle by itself, or the
        // record would show alarms and outputs as they were at the last access.
        SPanel& panel = self.PanelLocked(*ctx.device);
        self.SettleLocked(ctx, panel);
        // Bounded by the panel and by the record's array; entries past the panel's last zone stay
        // 0.
        for (size_t z = 0; z < panel.zones.size() && z < NET_DVR_ALARMHOST_MAX_ZONES; ++z) {
            status.bySetupAlarmStatus[z] = Flag(panel.zones[z].armed);
            status.byAlarmInStatus[z] = Flag(panel.zones[z].alarm);
            status.byBypassStatus[z] = Flag(panel.zones[z].bypassed);
            status.byAlarmInFaultStatus[z] = Flag(panel.zones[z].fault);
            status.byAlarmInMemoryStatus[z] = Flag(panel.zones[z].memory);
        }
        for (size_t t = 0; t < panel.triggers.size() && t < NET_DVR_ALARMHOST_MAX_TRIGGERS; ++t) {
            status.byAlarmOutStatus[t] = panel.triggers[t];
        }
        for (size_t s = 0; s < panel.subsystems.size() && s < NET_DVR_ALARMHOST_MAX_SUBSYSTEMS; ++s) {
            // The record tells only armed or not; which of the arm modes is set can be seen
            // through View.
            status.bySubSystemGuardStatus[s] = Flag(panel.subsystems[s] != 0);
        }
    }
    std::memcpy(out, &status, sizeof(status));
}

void CSimAlarmPanelState::ReadOtherStatus(SConfigContext& ctx, int32_t, uint8_t* out) {
    NET_DVR_ALARMHOST_OTHER_STATUS status;
    std::memset(&status, 0, sizeof(status));
    status.dwSize = sizeof(status);
    if (SimIsAlarmHost(ctx.device->Desc().deviceType)) {
        CSimAlarmPanelState& self = Instance();
        std::lock_guard<std::mutex> lock(self.m_mutex);
        SPanel& panel = self.PanelLocked(*ctx.device);
        // Needed for the sirens too: one whose time has run out would otherwise still be reported
        // as sounding.
        self.SettleLocked(ctx, panel);
        for (size_t k = 0; k < panel.sirens.size() && k < NET_DVR_ALARMHOST_MAX_SIRENS; ++k) {
            status.bySirenStatus[k] = panel.sirens[k];
        }
    }
    std::memcpy(out, &status, sizeof(status));
}

// The table is built at the first call and lives as long as the process, so callers may keep the
// reference.
const std::vector<SConfigRow>& SimAlarmPanelStatusRows() {
    // clang-format off
    static const std::vector<SConfigRow> rows = {
    // read only, derived from the panel's state on every read
    {NET_DVR_GET_ALARMHOST_MAIN_STATUS_V40, 0, 4132, EConfigScope::Device, true, 0, nullptr, CSimAlarmPanelState::ReadMainStatus, nullptr, nullptr},
    {NET_DVR_GET_ALARMHOST_OTHER_STATUS, 0, 104, EConfigScope::Device, true, 0, nullptr, CSimAlarmPanelState::ReadOtherStatus, nullptr, nullptr},
};
    // clang-format on
    return rows;
}

}  // namespace kelosim
