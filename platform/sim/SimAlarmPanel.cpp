#include "SimAlarmPanel.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CSimDevice.h"
#include "SimBytes.h"
#include "SimLedScreen.h"
#include "SimPanelPeripherals.h"
#include "xrnetsdk/NetSdkAlarmHost.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

int SPanelDesc::Zones() const {
    int zones = localZones;
    for (const SPanelModuleDesc& module : modules) {
        zones += module.zoneType != 0 ? module.points : 0;
    }
    return zones;
}

int SPanelDesc::Triggers() const {
    int triggers = localTriggers;
    for (const SPanelModuleDesc& module : modules) {
        triggers += module.triggerType != 0 ? module.points : 0;
    }
    return triggers;
}

const SPanelModuleDesc* SPanelDesc::FindModule(int address) const {
    for (const SPanelModuleDesc& module : modules) {
        if (module.address == address) {
            return &module;
        }
    }
    return nullptr;
}

const SPanelExternalDesc* SPanelDesc::FindExternal(int port, int slot) const {
    for (const SPanelExternalDesc& device : externalDevices) {
        if (device.port == port && device.slot == slot) {
            return &device;
        }
    }
    return nullptr;
}

SPanelDesc SimPanelOf(const SDeviceDesc& desc) {
    if (desc.panel.given) {
        return desc.panel;
    }
    SPanelDesc panel;
    panel.localZones = desc.alarmInputs;
    panel.localTriggers = desc.alarmOutputs;
    panel.sirens = 1;
    std::vector<int> every;
    for (int zone = 0; zone < panel.localZones; ++zone) {
        every.push_back(zone);
    }
    panel.subsystems.push_back(every);
    return panel;
}

uint32_t SimCheckPanelChannel(const SDeviceDesc& desc, EConfigScope scope, int32_t channel) {
    const SPanelDesc panel = SimPanelOf(desc);
    bool known = false;
    switch (scope) {
        case EConfigScope::PanelZone:
            known = channel >= 0 && channel < panel.Zones();
            break;
        case EConfigScope::PanelTrigger:
            known = channel >= 0 && channel < panel.Triggers();
            break;
        case EConfigScope::PanelSiren:
            known = channel >= 1 && channel <= panel.sirens;
            break;
        case EConfigScope::PanelSensor:
            known = channel >= 1 && channel <= panel.Sensors();
            break;
        case EConfigScope::PanelGateway:
            known = channel >= 1 && channel <= panel.gateways;
            break;
        case EConfigScope::PanelSubsystem:
            known = channel >= 1 && channel <= static_cast<int32_t>(panel.subsystems.size());
            break;
        case EConfigScope::PanelRs485Port:
            known = channel >= 1 && channel <= panel.Rs485Ports();
            break;
        case EConfigScope::PanelRs485Slot: {
            const int32_t port = channel >> 16;
            const int32_t slot = channel & 0xFFFF;
            known = port >= 1 && port <= panel.Rs485Ports() && slot >= 1 && slot <= panel.rs485Slots;
            break;
        }
        case EConfigScope::PanelModule:
            known = panel.FindModule(channel) != nullptr;
            break;
        default:
            break;
    }
    return known ? 0 : NET_DVR_CHANNEL_ERROR;
}

namespace {

constexpr uint32_t kNoModuleAddress = 0xFFFF;
constexpr uint32_t kNoModuleChannel = 255;
constexpr uint32_t kLocalModule = 1;  // the zone and trigger module type of the panel's own points

// Where a zone or trigger sits: on the panel itself, or on a module at a
// channel of it (from 1).
struct SPointPlace {
    const SPanelModuleDesc* module = nullptr;
    int channel = 0;
};

SPointPlace PlaceOf(const SPanelDesc& panel, int32_t point, bool zones) {
    SPointPlace place;
    int first = zones ? panel.localZones : panel.localTriggers;
    if (point < first) {
        return place;
    }
    for (const SPanelModuleDesc& module : panel.modules) {
        if ((zones ? module.zoneType : module.triggerType) == 0) {
            continue;
        }
        if (point < first + module.points) {
            place.module = &module;
            place.channel = point - first + 1;
            return place;
        }
        first += module.points;
    }
    return place;
}

int SubsystemOf(const SPanelDesc& panel, int32_t zone) {
    for (size_t s = 0; s < panel.subsystems.size(); ++s) {
        for (int member : panel.subsystems[s]) {
            if (member == zone) {
                return static_cast<int>(s) + 1;
            }
        }
    }
    return 0;
}

void PutName(uint8_t* block, const char* format, int number) {
    char name[33];
    std::snprintf(name, sizeof(name), format, number);
    PutText(block, 4, 32, name);
}

void PutFloat(uint8_t* block, size_t offset, float value) { std::memcpy(block + offset, &value, sizeof(value)); }

// The demo's mobile reporting: a SIM card online, the operator's access
// point, link timing inside the demo capability's ranges, and centre 1.
void PanelFillWireless(const SConfigContext&, int32_t, uint8_t* block) {
    const size_t centre = 4;
    PutText(block, centre + 4, 16, "198.51.100.20");
    PutU16(block, centre + 128, 7200);
    PutText(block, centre + 132, 64, "centre.example.net");
    PutU8(block, centre + 196, 1);  // private
    PutText(block, centre + 197, 32, "AP8Z0001");
    PutText(block, 1028, 32, "internet");
    PutU8(block, 1100, 30);
    PutU8(block, 1101, 10);
    PutU8(block, 1102, 60);
    PutText(block, 1104, 32, "13800000000");
    PutText(block, 1136, 16, "10.64.0.7");
}

// ---- points ----

// Passive infrared, instant, in the subsystem the description gives.
void PanelFillZone(const SConfigContext& ctx, int32_t zone, uint8_t* block) {
    const SPanelDesc panel = SimPanelOf(ctx.device->Desc());
    const SPointPlace place = PlaceOf(panel, zone, true);
    PutName(block, "Zone %d", zone + 1);
    PutU16(block, offsetof(NET_DVR_ALARMIN_PARAM, wDetectorType), 4);
    PutU8(block, offsetof(NET_DVR_ALARMIN_PARAM, bySubSystemNo), static_cast<uint32_t>(SubsystemOf(panel, zone)));
    PutU8(block, offsetof(NET_DVR_ALARMIN_PARAM, byModuleStatus), 1);
    PutU16(block, offsetof(NET_DVR_ALARMIN_PARAM, wModuleAddress),
           place.module != nullptr ? static_cast<uint32_t>(place.module->address) : kNoModuleAddress);
    PutU8(block, offsetof(NET_DVR_ALARMIN_PARAM, byModuleChan),
          place.module != nullptr ? static_cast<uint32_t>(place.channel) : kNoModuleChannel);
    PutU8(block, offsetof(NET_DVR_ALARMIN_PARAM, byModuleType),
          place.module != nullptr ? static_cast<uint32_t>(place.module->zoneType) : kLocalModule);
    PutU16(block, offsetof(NET_DVR_ALARMIN_PARAM, wZoneIndex), static_cast<uint32_t>(zone));
}

void PanelFillTrigger(const SConfigContext& ctx, int32_t trigger, uint8_t* block) {
    const SPanelDesc panel = SimPanelOf(ctx.device->Desc());
    const SPointPlace place = PlaceOf(panel, trigger, false);
    PutName(block, "Output %d", trigger + 1);
    PutU16(block, offsetof(NET_DVR_ALARMOUT_PARAM, wTriggerIndex), static_cast<uint32_t>(trigger));
    PutU8(block, offsetof(NET_DVR_ALARMOUT_PARAM, byModuleType),
          place.module != nullptr ? static_cast<uint32_t>(place.module->triggerType) : kLocalModule);
    PutU8(block, offsetof(NET_DVR_ALARMOUT_PARAM, byModuleStatus), 1);
    PutU16(block, offsetof(NET_DVR_ALARMOUT_PARAM, wModuleAddress),
           place.module != nullptr ? static_cast<uint32_t>(place.module->address) : kNoModuleAddress);
    PutU8(block, offsetof(NET_DVR_ALARMOUT_PARAM, byModuleChan),
          place.module != nullptr ? static_cast<uint32_t>(place.channel) : kNoModuleChannel);
}

void PanelFillSiren(const SConfigContext&, int32_t siren, uint8_t* block) {
    PutName(block, "Siren %d", siren);
    PutU16(block, offsetof(NET_DVR_SIREN_PARAM, wDelay), 180);
}

// A sensor of each common kind, with ascending alarm limits inside its
// measuring range and 0-100, so a page's checks of them pass.
void PanelFillSensor(const SConfigContext&, int32_t sensor, uint8_t* block) {
    struct SSensorKind {
        uint32_t type;  // temperature, humidity, gas, water pressure
        uint32_t standard;
        float low;
        float high;
        float alarms[4];
    };
    static const SSensorKind kKinds[] = {
        {1, 0, -20.0f, 60.0f, {0.0f, 10.0f, 40.0f, 50.0f}},
        {2, 1, 0.0f, 100.0f, {20.0f, 30.0f, 70.0f, 80.0f}},
        {4, 0, 0.0f, 100.0f, {10.0f, 20.0f, 30.0f, 40.0f}},
        {9, 0, 0.0f, 100.0f, {15.0f, 25.0f, 75.0f, 85.0f}},
    };
    const SSensorKind& kind = kKinds[(sensor - 1) % 4];
    PutName(block, "Sensor %d", sensor);
    PutU8(block, offsetof(NET_DVR_SENSOR_INFO, byEnable), 1);
    PutU8(block, offsetof(NET_DVR_SENSOR_INFO, byValid), 1);
    PutU8(block, offsetof(NET_DVR_SENSOR_INFO, byType), kind.type);
    PutU8(block, offsetof(NET_DVR_SENSOR_INFO, byAlarmMode), 15);
    PutFloat(block, offsetof(NET_DVR_SENSOR_INFO, fMeasureHigh), kind.high);
    PutFloat(block, offsetof(NET_DVR_SENSOR_INFO, fMeasureLow), kind.low);
    for (size_t k = 0; k < 4; ++k) {
        PutFloat(block, offsetof(NET_DVR_SENSOR_INFO, fAlarm1) + 4 * k, kind.alarms[k]);
    }
    PutFloat(block, offsetof(NET_DVR_SENSOR_INFO, fSensitive), 0.5f);
    PutU8(block, offsetof(NET_DVR_SENSOR_INFO, bySensorStandard), kind.standard);
}

void PanelFillGateway(const SConfigContext&, int32_t gateway, uint8_t* block) { PutName(block, "Gateway %d", gateway); }

// Duplex byte of the port record: the first ports of the bus run full duplex.
constexpr size_t kRs485Duplex = 48;

void PanelFillRs485Port(const SConfigContext& ctx, int32_t port, uint8_t* block) {
    PutU8(block, kRs485Duplex, port <= SimPanelOf(ctx.device->Desc()).fullDuplexPorts ? 1 : 0);
}

// Entry and exit delays, the siren's delay, and the keypad's report tones.
void PanelFillSubsystem(const SConfigContext&, int32_t, uint8_t* block) {
    PutU16(block, offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, wEnterDelay), 30);
    PutU16(block, offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, wExitDelay), 60);
    PutU16(block, offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, wDelayTime), 180);
    PutU8(block, offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, bySubsystemEnable), 1);
    PutU8(block, offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, byKeyToneOfArmOrDisarm), 1);
    PutU8(block, offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, byKeyToneOfManualTestReport), 1);
}

void PanelFillModule(const SConfigContext& ctx, int32_t address, uint8_t* block) {
    const SPanelDesc panel = SimPanelOf(ctx.device->Desc());
    const SPanelModuleDesc* module = panel.FindModule(address);
    if (module != nullptr) {
        PutU8(block, offsetof(NET_DVR_ALARMHOST_MODULE_CFG, byZoneType), static_cast<uint32_t>(module->zoneType));
        PutU8(block, offsetof(NET_DVR_ALARMHOST_MODULE_CFG, byTriggerType), static_cast<uint32_t>(module->triggerType));
    }
}

// Rule 1 switches the outputs on over the working day, all year.
void PanelFillOutputRules(const SConfigContext&, int32_t, uint8_t* block) {
    const size_t rule = offsetof(NET_DVR_OUTPUT_SCHEDULE_RULECFG, struOutputRule);
    PutU8(block, rule + offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byEnable), 1);
    PutU8(block, rule + offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byStartMonth), 1);
    PutU8(block, rule + offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byStartDay), 1);
    PutU8(block, rule + offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byEndMonth), 12);
    PutU8(block, rule + offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byEndDay), 31);
    const size_t segment = rule + offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, struOutputSchedule);
    PutU8(block, segment + offsetof(NET_DVR_OUTPUT_SCHEDULE, byStartHour), 8);
    PutU8(block, segment + offsetof(NET_DVR_OUTPUT_SCHEDULE, byEndHour), 18);
    PutU8(block, segment + offsetof(NET_DVR_OUTPUT_SCHEDULE, byState), 1);
}

// ---- reporting centres ----

// Two network centres on the private and the NAL2300 protocol.
void PanelFillNetCentres(const SConfigContext&, int32_t, uint8_t* block) {
    constexpr size_t first = 4;
    constexpr size_t bytes = 256;
    const struct {
        const char* address;
        uint32_t port;
        uint32_t protocol;
        const char* account;
    } centres[] = {{"198.51.100.10", 7200, 1, "0001"}, {"198.51.100.11", 7200, 2, "0002"}};
    for (size_t c = 0; c < sizeof(centres) / sizeof(centres[0]); ++c) {
        const size_t at = first + c * bytes;
        PutText(block, at + 4, 16, centres[c].address);
        PutU16(block, at + 148, centres[c].port);
        PutU8(block, at + 216, centres[c].protocol);
        PutText(block, at + 217, 6, centres[c].account);
    }
}

// A daily test report, the first half an hour after start-up, to one
// central station.
void PanelFillDialCentres(const SConfigContext&, int32_t, uint8_t* block) {
    PutU16(block, 452, 24);
    PutU16(block, 454, 30);
    PutU8(block, 456, 1);
    constexpr size_t centre = 4;
    PutText(block, centre, 32, "Central Station");
    PutText(block, centre + 32, 32, "4000123456");
    PutU8(block, centre + 64, 3);
    PutU8(block, centre + 66, 2);
    PutU8(block, centre + 67, 0);
    PutText(block, centre + 74, 6, "123456");
}

// ---- subsystem membership ----

// A zone's subsystem byte is the one record of its membership: the member
// masks are read from it and a write of a mask moves zones in it.
constexpr size_t kZoneSubsystem = offsetof(NET_DVR_ALARMIN_PARAM, bySubSystemNo);
constexpr size_t kMemberZones = offsetof(NET_DVR_SUBSYSTEM_PARAM_EX, byJointZone);

std::vector<uint8_t>& ZoneBlock(const SConfigContext& ctx, int32_t zone) {
    return ctx.device->Block(*CSimConfigRegistry::FindRead(NET_DVR_GET_ALARMIN_PARAM), zone, ctx);
}

void PanelOverlayMembers(const SConfigContext& ctx, int32_t subsystem, uint8_t* out) {
    std::memset(out + kMemberZones, 0, NET_DVR_ALARMHOST_MAX_ZONES / 8);
    const int zones = SimPanelOf(ctx.device->Desc()).Zones();
    for (int32_t zone = 0; zone < zones; ++zone) {
        if (ZoneBlock(ctx, zone)[kZoneSubsystem] == subsystem) {
            out[kMemberZones + zone / 8] |= static_cast<uint8_t>(1u << (zone % 8));
        }
    }
}

uint32_t PanelWriteMembers(SConfigContext& ctx, int32_t subsystem, const uint8_t* in) {
    std::vector<uint8_t>& kept =
        ctx.device->Block(*CSimConfigRegistry::FindRead(NET_DVR_GET_SUBSYSTEM_PARAM_EX), subsystem, ctx);
    std::memcpy(kept.data(), in, kept.size());
    const int zones = SimPanelOf(ctx.device->Desc()).Zones();
    for (int32_t zone = 0; zone < zones; ++zone) {
        uint8_t& member = ZoneBlock(ctx, zone)[kZoneSubsystem];
        if ((in[kMemberZones + zone / 8] >> (zone % 8)) & 1u) {
            member = static_cast<uint8_t>(subsystem);
        } else if (member == subsystem) {
            member = 0;
        }
    }
    return 0;
}

using Scope = EConfigScope;

}  // namespace

bool SimIsAlarmHost(uint16_t deviceType) {
    return deviceType == 121 || (deviceType >= 141 && deviceType <= 148) || (deviceType >= 601 && deviceType <= 700);
}

namespace {

// A range from `first` of `count` numbers; none when the count is 0.
std::string Range(const char* name, int first, int count) {
    if (count <= 0) {
        return std::string();
    }
    return "<" + std::string(name) + " min=\"" + std::to_string(first) + "\" max=\"" +
           std::to_string(first + count - 1) + "\"/>";
}

}  // namespace

std::string SimPanelBasicCapability(const SDeviceDesc& desc) {
    const SPanelDesc panel = SimPanelOf(desc);
    const int zones = panel.Zones();
    const int triggers = panel.Triggers();
    std::string hardware;
    hardware += "<AlarmInPortNum>" + std::to_string(zones) + "</AlarmInPortNum>";
    hardware += "<AlarmOutPortNum>" + std::to_string(triggers) + "</AlarmOutPortNum>";
    hardware += "<RS485Num>" + std::to_string(panel.localRs485) + "</RS485Num>";
    hardware += "<NetworkPortNum>1</NetworkPortNum><AnalogChannelNum>0</AnalogChannelNum>";
    hardware += "<RS485>" + Range("localRs485No", 1, panel.localRs485) +
                Range("expandRS485No", panel.localRs485 + 1, panel.extendedRs485) +
                Range("fullDuplexRS485No", 1, panel.fullDuplexPorts) + Range("RS485SlotNo", 1, panel.rs485Slots) +
                "</RS485>";
    hardware += "<ZoneNum>" + Range("localZoneNo", 1, panel.localZones) +
                Range("extendZoneNo", panel.localZones + 1, zones - panel.localZones) + "</ZoneNum>";
    // The panel's mobile network module, which every panel of the demo has.
    hardware +=
        Range("sirenNo", 1, panel.sirens) + Range("mobileGateNo", 1, panel.gateways) + "<3GModuleNo>1</3GModuleNo>";
    hardware += "<TriggerNum>" + Range("localTriggerNo", 1, panel.localTriggers) +
                Range("extendTriggerNo", panel.localTriggers + 1, triggers - panel.localTriggers) + "</TriggerNum>";
    hardware += "<Sensor>" + Range("localSensorNo", 1, panel.localSensors) +
                Range("expandSensorNo", panel.localSensors + 1, panel.extendedSensors) + "</Sensor>";
    return "<BasicCapability version=\"2.0\"><HardwareCapability>" + hardware +
           "</HardwareCapability><SoftwareCapability></SoftwareCapability></BasicCapability>";
}

const std::vector<SConfigRow>& SimAlarmPanelRows() {
    // clang-format off
    static const std::vector<SConfigRow> rows = {
    // panel-wide settings; their channel argument (-1 or 0) is ignored
    {2068, 2069, 1284, Scope::Device, true, 0, PanelFillOutputRules, nullptr, nullptr, nullptr},
    {1193, 1192, 172, Scope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {2007, 2008, 1060, Scope::Device, true, 0, PanelFillNetCentres, nullptr, nullptr, nullptr},
    {2005, 2006, 1344, Scope::Device, true, 0, PanelFillWireless, nullptr, nullptr, nullptr},
    {1198, 1199, 476, Scope::Device, true, 0, PanelFillDialCentres, nullptr, nullptr, nullptr},
    {2039, 2040, 336, Scope::Device, true, 0, PanelFillFaults, nullptr, nullptr, nullptr},
    {2021, 2022, 660, Scope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {2044, 2045, 20, Scope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {2046, 2047, 44, Scope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {2009, 2010, 112, Scope::Device, true, 0, SimFillLedScreen, nullptr, nullptr, nullptr},
    {2011, 2012, 552, Scope::Device, true, 0, SimFillLedContent, nullptr, nullptr, nullptr},
    // the screen's clock is only set, with a bare time record
    {0, 2020, 8, Scope::Device, false, 0, nullptr, nullptr, nullptr, nullptr},
    {2023, 0, 68, Scope::Device, true, 0, SimFillLedStatus, nullptr, nullptr, nullptr},
    {2015, 2016, 128, Scope::Device, true, 0, SimFillLedSwitchTimes, nullptr, nullptr, nullptr},
    {2018, 2019, 104, Scope::Device, true, 0, SimFillLedBrightness, nullptr, nullptr, nullptr},
    {2032, 2033, 276, Scope::Device, true, 0, PanelFillPrinter, nullptr, nullptr, nullptr},
    // points
    {1183, 1182, 728, Scope::PanelZone, true, 0, PanelFillZone, nullptr, nullptr, nullptr},
    {1185, 1184, 612, Scope::PanelTrigger, true, 0, PanelFillTrigger, nullptr, nullptr, nullptr},
    {2037, 2038, 396, Scope::PanelTrigger, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1187, 1186, 620, Scope::PanelSiren, true, 0, PanelFillSiren, nullptr, nullptr, nullptr},
    {1181, 1180, 188, Scope::PanelSensor, true, 0, PanelFillSensor, nullptr, nullptr, nullptr},
    {2053, 2054, 652, Scope::PanelSensor, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1196, 1197, 72, Scope::PanelGateway, true, 0, PanelFillGateway, nullptr, nullptr, nullptr},
    {1189, 1188, 88, Scope::PanelRs485Port, true, 0, PanelFillRs485Port, nullptr, nullptr, nullptr},
    {2056, 2055, 104, Scope::PanelRs485Slot, true, 0, nullptr, nullptr, nullptr, nullptr},
    {2052, 2051, 140, Scope::PanelRs485Slot, true, 0, PanelFillExternalLimits, nullptr, nullptr, nullptr},
    {2001, 2002, 664, Scope::PanelSubsystem, true, 0, PanelFillSubsystem, nullptr, nullptr, nullptr},
    {2030, 2031, 848, Scope::PanelSubsystem, true, 0, nullptr, nullptr, PanelOverlayMembers, PanelWriteMembers},
    {2048, 0, 260, Scope::PanelModule, true, 0, PanelFillModule, nullptr, nullptr, nullptr},
};
    // clang-format on
    return rows;
}

}  // namespace kelosim
