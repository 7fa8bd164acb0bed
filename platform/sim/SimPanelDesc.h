#ifndef KELOSIM_SIMPANELDESC_H
#define KELOSIM_SIMPANELDESC_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelosim {

// An expansion module on an alarm panel's bus: a zone module (its zones
// follow the local zones, module by module in the order given) or a
// trigger module (likewise after the local triggers).
struct SPanelModuleDesc {
    int address = 0;
    int zoneType = 0;     // the zone module type, 0 for none
    int triggerType = 0;  // the trigger module type, 0 for none
    int points = 0;       // zones or triggers it carries
};

// A device on one of the panel's RS-485 slots, answered as its state
// record: the type byte and the bytes behind it (record offset 8 on).
struct SPanelExternalDesc {
    int port = 0;  // from 1
    int slot = 0;  // from 1
    int type = 0;
    std::vector<uint8_t> readings;  // 544 bytes
};

// An RS-485 external device type the panel lists, with its protocols
// (value and name); names keep at most 16 bytes, as the list records do.
struct SPanelDeviceTypeDesc {
    uint32_t value = 0;
    std::string name;
    std::vector<std::pair<uint32_t, std::string>> protocols;
};

// What an alarm panel has. Zones and triggers count from 0, the other
// points from 1. A device without a panel description answers as one with
// its alarm inputs as zones, its alarm outputs as triggers, one siren and
// one subsystem holding every zone.
struct SPanelDesc {
    bool given = false;
    int localZones = 0;
    int localTriggers = 0;
    std::vector<SPanelModuleDesc> modules;
    int sirens = 1;
    int localSensors = 0;
    int extendedSensors = 0;
    int gateways = 0;
    int localRs485 = 0;
    int extendedRs485 = 0;
    int rs485Slots = 0;       // on every port
    int fullDuplexPorts = 0;  // the first ports, from port 1
    // The zones (from 0) of subsystem s + 1; a zone in none is in no
    // subsystem.
    std::vector<std::vector<int>> subsystems;
    std::vector<SPanelExternalDesc> externalDevices;
    // The type list the panel answers until a test sets its own.
    std::vector<SPanelDeviceTypeDesc> deviceTypes;

    int Zones() const;
    int Triggers() const;
    int Sensors() const { return localSensors + extendedSensors; }
    int Rs485Ports() const { return localRs485 + extendedRs485; }
    const SPanelModuleDesc* FindModule(int address) const;
    const SPanelExternalDesc* FindExternal(int port, int slot) const;
};

}  // namespace kelosim

#endif
