#include <cstring>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "simctl/SimAlarmPanelControl.h"
#include "simctl/SimDeviceControl.h"

// The demo alarm panel: its points as its description has them, and the
// subsystem membership that the zones and the member masks share.
namespace {

constexpr size_t kZoneSubsystem = offsetof(NET_DVR_ALARMIN_PARAM, bySubSystemNo);
constexpr size_t kMemberZones = offsetof(NET_DVR_SUBSYSTEM_PARAM_EX, byJointZone);

class SimAlarmPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    template <class T>
    T Read(DWORD command, LONG channel) {
        T record{};
        DWORD returned = 0;
        EXPECT_TRUE(NET_DVR_GetDVRConfig(m_login, command, channel, &record, sizeof(record), &returned))
            << command << " channel " << channel << " error " << NET_DVR_GetLastError();
        return record;
    }
    template <class T>
    bool Write(DWORD command, LONG channel, const T& record) {
        return NET_DVR_SetDVRConfig(m_login, command, channel, &record, sizeof(record)) != FALSE;
    }
    int SubsystemOfZone(int zone) { return Read<NET_DVR_ALARMIN_PARAM>(1183, zone).bySubSystemNo; }
    bool InMask(const NET_DVR_SUBSYSTEM_PARAM_EX& members, int zone) {
        return ((members.byJointZone[zone / 8] >> (zone % 8)) & 1) != 0;
    }

    LONG m_login = -1;
};

// Each point kind answers for the points the panel has, counted as the
// panel counts them, and refuses the first one past them with the channel
// error.
TEST_F(SimAlarmPanelTest, PointsAnswerWithinTheDescription) {
    const struct {
        DWORD command;
        uint32_t size;
        LONG last;   // the last point the panel has
        LONG first;  // and the first
        LONG past;   // one it lacks
    } cases[] = {
        {1183, 728, 15, 0, 16},                                    // zones: 8 local, 8 on module 1
        {1185, 612, 7, 0, 8},                                      // triggers: 4 local, 4 on module 2
        {1187, 620, 2, 1, 3},                                      // sirens
        {1181, 188, 4, 1, 5},                                      // analog sensors
        {1196, 72, 2, 1, 3},                                       // gateways
        {2001, 664, 2, 1, 3},                                      // subsystems
        {2030, 848, 2, 1, 0},                                      // from 1: 0 is none
        {1189, 88, 3, 1, 4},                                       // RS-485 ports: 2 local, 1 extended
        {2056, 104, (3 << 16) | 4, (1 << 16) | 1, (1 << 16) | 5},  // port 1 slot 5
        {2056, 104, (3 << 16) | 4, (1 << 16) | 1, (4 << 16) | 1},  // port 4 slot 1
        {2048, 260, 2, 1, 3},                                      // module addresses
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " past " + std::to_string(c.past));
        std::vector<uint8_t> block(c.size, 0);
        DWORD returned = 0;
        for (const LONG point : {c.first, c.last}) {
            EXPECT_TRUE(NET_DVR_GetDVRConfig(m_login, c.command, point, block.data(), c.size, &returned)) << point;
        }
        EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, c.command, c.past, block.data(), c.size, &returned));
        EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_CHANNEL_ERROR));
    }
}

// The zones of a module say where they sit; the local ones name no module.
TEST_F(SimAlarmPanelTest, ZonesAndTriggersCarryTheirModules) {
    const NET_DVR_ALARMIN_PARAM local = Read<NET_DVR_ALARMIN_PARAM>(1183, 7);
    EXPECT_EQ(local.wModuleAddress, 0xFFFF);
    EXPECT_EQ(local.byModuleChan, 255);
    EXPECT_EQ(local.wZoneIndex, 7);
    const NET_DVR_ALARMIN_PARAM extended = Read<NET_DVR_ALARMIN_PARAM>(1183, 9);
    EXPECT_EQ(extended.wModuleAddress, 1);
    EXPECT_EQ(extended.byModuleChan, 2);
    EXPECT_EQ(extended.byModuleType, 4);
    EXPECT_EQ(extended.wZoneIndex, 9);
    const NET_DVR_ALARMOUT_PARAM trigger = Read<NET_DVR_ALARMOUT_PARAM>(1185, 4);
    EXPECT_EQ(trigger.wModuleAddress, 2);
    EXPECT_EQ(trigger.byModuleChan, 1);
    EXPECT_EQ(trigger.byModuleType, 2);
    EXPECT_EQ(trigger.wTriggerIndex, 4);
    EXPECT_EQ(Read<NET_DVR_ALARMHOST_MODULE_CFG>(2048, 1).byZoneType, 4);
    EXPECT_EQ(Read<NET_DVR_ALARMHOST_MODULE_CFG>(2048, 2).byTriggerType, 2);
    // The device parameters count the panel's own RS-485 ports.
    EXPECT_EQ(Read<NET_DVR_DEVICECFG_V40>(1100, -1).byRS485Num, 2);
}

// Subsystem 1 holds zones 1-8 and subsystem 2 zones 9-14; a member mask
// written moves the zones it names and leaves the ones it dropped in none.
TEST_F(SimAlarmPanelTest, MemberMasksAndZonesAgree) {
    NET_DVR_SUBSYSTEM_PARAM_EX second = Read<NET_DVR_SUBSYSTEM_PARAM_EX>(2030, 2);
    for (int zone = 0; zone < 16; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(InMask(second, zone), zone >= 8 && zone < 14);
        EXPECT_EQ(SubsystemOfZone(zone), zone < 8 ? 1 : zone < 14 ? 2 : 0);
    }
    second.byJointZone[0] |= 1 << 2;                 // zone 3 joins
    second.byJointZone[1] &= static_cast<BYTE>(~1);  // zone 9 leaves
    ASSERT_TRUE(Write(2031, 2, second));

    EXPECT_EQ(SubsystemOfZone(2), 2);
    EXPECT_EQ(SubsystemOfZone(8), 0);
    const NET_DVR_SUBSYSTEM_PARAM_EX first = Read<NET_DVR_SUBSYSTEM_PARAM_EX>(2030, 1);
    EXPECT_FALSE(InMask(first, 2));
    EXPECT_TRUE(InMask(first, 3));
    std::vector<uint8_t> kept;
    ASSERT_TRUE(simctl::ReadDeviceConfig("alarm-panel", 2030, 2, &kept));
    NET_DVR_SUBSYSTEM_PARAM_EX seen{};
    std::memcpy(&seen, kept.data(), sizeof(seen));
    EXPECT_TRUE(InMask(seen, 2));
    EXPECT_FALSE(InMask(seen, 8));

    // A zone's own subsystem byte moves it as well.
    NET_DVR_ALARMIN_PARAM zone = Read<NET_DVR_ALARMIN_PARAM>(1183, 15);
    zone.bySubSystemNo = 1;
    ASSERT_TRUE(Write(1182, 15, zone));
    EXPECT_TRUE(InMask(Read<NET_DVR_SUBSYSTEM_PARAM_EX>(2030, 1), 15));
    EXPECT_FALSE(InMask(Read<NET_DVR_SUBSYSTEM_PARAM_EX>(2030, 2), 15));
}

// The demo panel's settings as its pages show them.
TEST_F(SimAlarmPanelTest, DemoPanelKeepsBelievableSettings) {
    const NET_DVR_ALARMIN_PARAM door = Read<NET_DVR_ALARMIN_PARAM>(1183, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(door.byName), "Entry Door");
    EXPECT_EQ(door.byType, 2);
    EXPECT_EQ(door.dwParam, 30u);
    EXPECT_EQ(door.byAssociateAlarmOut[0], 1);
    EXPECT_EQ(door.byAssociateSirenOut[0], 1);
    EXPECT_EQ(Read<NET_DVR_ALARMIN_PARAM>(1183, 6).byType, 1);  // panic: 24 hours
    EXPECT_EQ(Read<NET_DVR_ALARMIN_PARAM>(1183, 7).byType, 5);  // smoke: fire
    EXPECT_EQ(Read<NET_DVR_TRIGGER_EVENT>(2037, 0).dwSubSystemEventJointTriggerOn[0], 1u << 4);
    const NET_DVR_ALARMHOST_ENABLECFG enable = Read<NET_DVR_ALARMHOST_ENABLECFG>(1193, -1);
    EXPECT_EQ(enable.bySirenEnable[0], 1);
    EXPECT_EQ(enable.bySirenEnable[1], 0);
    EXPECT_EQ(Read<NET_DVR_SIREN_PARAM>(1187, 2).wDelay, 180);
    for (LONG sensor = 1; sensor <= 4; ++sensor) {
        SCOPED_TRACE(sensor);
        const NET_DVR_SENSOR_INFO info = Read<NET_DVR_SENSOR_INFO>(1181, sensor);
        const float limits[] = {info.fAlarm1, info.fAlarm2, info.fAlarm3, info.fAlarm4};
        for (int k = 0; k < 4; ++k) {
            EXPECT_GE(limits[k], 0.0f);
            EXPECT_LE(limits[k], 100.0f);
            EXPECT_GE(limits[k], info.fMeasureLow);
            EXPECT_LE(limits[k], info.fMeasureHigh);
            if (k > 0) {
                EXPECT_LT(limits[k - 1], limits[k]);
            }
        }
        EXPECT_FLOAT_EQ(info.fSensitive, 0.5f);
    }
    EXPECT_STREQ(reinterpret_cast<const char*>(Read<NET_DVR_SENSOR_INFO>(1181, 1).byName), "Boiler Room");
    const NET_DVR_OUTPUT_SCHEDULE_RULECFG rules = Read<NET_DVR_OUTPUT_SCHEDULE_RULECFG>(2068, -1);
    EXPECT_EQ(rules.struOutputRule[0].byEnable, 1);
    EXPECT_EQ(rules.struOutputRule[0].struOutputSchedule[0].byStartHour, 8);
    EXPECT_EQ(rules.struOutputRule[0].struOutputSchedule[0].byEndHour, 18);
    const NET_DVR_ALARMSUBSYSTEMPARAM subsystem = Read<NET_DVR_ALARMSUBSYSTEMPARAM>(2001, 1);
    EXPECT_EQ(subsystem.wEnterDelay, 30);
    EXPECT_EQ(subsystem.wExitDelay, 60);
    EXPECT_EQ(subsystem.wDelayTime, 180);
}

// The panel's calls are in the call log; without a record, or a list
// without its size, they fail as a bad parameter, and a list the panel
// does not have fails as unsupported.
TEST_F(SimAlarmPanelTest, PanelCallsRefuseWhatTheyCannotTake) {
    NET_DVR_ALARMHOST_ZONE_SET zones{};
    NET_DVR_DEVICE_TYPE_LIST types{};  // without its size word
    NET_DVR_DEVICE_PROTO_LIST protocols{};
    protocols.dwSize = sizeof(protocols);  // of a type the panel does not know
    float volts = 0;
    const struct {
        const char* function;
        bool ok;
        DWORD error;
    } cases[] = {
        {"NET_DVR_GetDeviceTypeList", NET_DVR_GetDeviceTypeList(m_login, &types) != FALSE, NET_DVR_PARAMETER_ERROR},
        {"NET_DVR_GetDeviceProtoList", NET_DVR_GetDeviceProtoList(m_login, 2, &protocols) != FALSE, NET_DVR_NOSUPPORT},
        {"NET_DVR_AlarmHostSetupAlarmChan", NET_DVR_AlarmHostSetupAlarmChan(m_login, &zones) != FALSE, 0},
        {"NET_DVR_BypassAlarmChan", NET_DVR_BypassAlarmChan(m_login, nullptr) != FALSE, NET_DVR_PARAMETER_ERROR},
        {"NET_DVR_SetAlarmHostOut", NET_DVR_SetAlarmHostOut(m_login, 0, 1) != FALSE, 0},
        {"NET_DVR_GetBatteryVoltage", NET_DVR_GetBatteryVoltage(m_login, nullptr) != FALSE, NET_DVR_PARAMETER_ERROR},
        {"NET_DVR_GetBatteryVoltage", NET_DVR_GetBatteryVoltage(m_login, &volts) != FALSE, 0},
    };
    const std::vector<simctl::CallRecord> log = simctl::CallLog();
    ASSERT_EQ(log.size(), sizeof(cases) / sizeof(cases[0]));
    for (size_t k = 0; k < log.size(); ++k) {
        SCOPED_TRACE(cases[k].function);
        EXPECT_EQ(cases[k].ok, cases[k].error == 0);
        EXPECT_EQ(log[k].function, cases[k].function);
        EXPECT_EQ(log[k].error, cases[k].error);
    }
}

// The RS-485 device types a test gives the panel are what it lists, each
// with its protocols; a type it was not given stays unknown.
TEST_F(SimAlarmPanelTest, DeviceListsAreTheTypesItWasGiven) {
    const std::vector<simctl::AlarmHostDeviceType> given = {
        {3, "Air conditioner", {{1, "Modbus"}, {2, "A protocol named too long"}}},
        {9, "Meter", {}},
    };
    ASSERT_EQ(simctl::SetAlarmHostDeviceTypes("alarm-panel", given), 0u);
    NET_DVR_DEVICE_TYPE_LIST types{};
    types.dwSize = sizeof(types);
    ASSERT_TRUE(NET_DVR_GetDeviceTypeList(m_login, &types));
    ASSERT_EQ(types.dwTypeNum, 2u);
    EXPECT_EQ(types.struDeviceType[0].dwValue, 3u);
    EXPECT_STREQ(reinterpret_cast<const char*>(types.struDeviceType[0].byName), "Air conditioner");
    EXPECT_EQ(types.struDeviceType[1].dwValue, 9u);
    EXPECT_EQ(types.struDeviceType[2].dwValue, 0u);

    const struct {
        LONG type;
        DWORD error;
        std::vector<std::string> names;
    } cases[] = {
        {3, 0, {"Modbus", "A protocol named"}},  // a name keeps its 16 bytes
        {9, 0, {}},
        {4, NET_DVR_NOSUPPORT, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        NET_DVR_DEVICE_PROTO_LIST protocols;
        std::memset(&protocols, 0xA5, sizeof(protocols));
        protocols.dwSize = sizeof(protocols);
        EXPECT_EQ(NET_DVR_GetDeviceProtoList(m_login, c.type, &protocols) != FALSE, c.error == 0);
        if (c.error != 0) {
            EXPECT_EQ(NET_DVR_GetLastError(), c.error);
            continue;
        }
        ASSERT_EQ(protocols.dwProtoNum, c.names.size());
        for (size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_EQ(protocols.struProtoType[k].dwValue, k + 1);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(protocols.struProtoType[k].byName),
                                  strnlen(reinterpret_cast<const char*>(protocols.struProtoType[k].byName), 16)),
                      c.names[k]);
        }
        EXPECT_EQ(protocols.struProtoType[c.names.size()].dwValue, 0u) << "the rest is cleared";
    }

    EXPECT_EQ(simctl::SetAlarmHostDeviceTypes("recorder", given), static_cast<uint32_t>(NET_DVR_NOSUPPORT));
    EXPECT_EQ(simctl::SetAlarmHostDeviceTypes("nobody", given), static_cast<uint32_t>(NET_DVR_PARAMETER_ERROR));
    EXPECT_EQ(simctl::SetAlarmHostDeviceTypes("alarm-panel", std::vector<simctl::AlarmHostDeviceType>(257)),
              static_cast<uint32_t>(NET_DVR_PARAMETER_ERROR));
}

// The demo panel's RS-485 bus as its records hold it: port 1 with its line
// settings, the devices on port 1's first two slots, the type list of its
// description, and the transparent channels of RS-485 port 1 and RS-232
// port 1 kept as two records.
TEST_F(SimAlarmPanelTest, TheDemoBusHoldsItsPortsSlotsTypesAndChannels) {
    const auto text = [](const BYTE* field, size_t width) {
        return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), width));
    };
    const NET_DVR_ALARM_RS485CFG port = Read<NET_DVR_ALARM_RS485CFG>(1189, 1);
    EXPECT_EQ(text(port.sDeviceName, 32), "Bus 1");
    EXPECT_EQ(port.dwBaudRate, 9u);
    EXPECT_EQ(port.byDataBit, 3);
    EXPECT_EQ(port.byStopBit, 0);
    EXPECT_EQ(port.byParity, 0);
    EXPECT_EQ(port.byFlowcontrol, 0);
    EXPECT_EQ(port.byDuplex, 0);
    EXPECT_EQ(port.byWorkMode, 0);
    EXPECT_EQ(Read<NET_DVR_ALARM_RS485CFG>(1189, 2).byDuplex, 0) << "only port 1 runs full duplex";

    const struct {
        LONG channel;
        const char* name;
        WORD type;
        WORD protocol;
        WORD address;
    } busSlots[] = {
        {(1 << 16) | 1, "UPS Hall", 1, 1, 1},
        {(1 << 16) | 2, "Climate Hall", 4, 1, 2},
        {(1 << 16) | 3, "", 0, 0, 0},
    };
    for (const auto& c : busSlots) {
        SCOPED_TRACE(c.channel);
        const NET_DVR_ALARMHOST_RS485_SLOT_CFG slot = Read<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, c.channel);
        EXPECT_EQ(text(slot.sDeviceName, 32), c.name);
        EXPECT_EQ(slot.wDeviceType, c.type);
        EXPECT_EQ(slot.wDeviceProtocol, c.protocol);
        EXPECT_EQ(slot.wAddress, c.address);
    }

    NET_DVR_DEVICE_TYPE_LIST types{};
    types.dwSize = sizeof(types);
    ASSERT_TRUE(NET_DVR_GetDeviceTypeList(m_login, &types));
    ASSERT_EQ(types.dwTypeNum, 3u);
    EXPECT_EQ(text(types.struDeviceType[1].byName, 16), "Temp Humidity");
    EXPECT_EQ(types.struDeviceType[2].dwValue, 8u);
    NET_DVR_DEVICE_PROTO_LIST protocols{};
    protocols.dwSize = sizeof(protocols);
    ASSERT_TRUE(NET_DVR_GetDeviceProtoList(m_login, 8, &protocols));
    EXPECT_EQ(protocols.dwProtoNum, 2u);
    ASSERT_EQ(simctl::SetAlarmHostListClaim("alarm-panel", 300), 0u);
    ASSERT_TRUE(NET_DVR_GetDeviceTypeList(m_login, &types));
    EXPECT_EQ(types.dwTypeNum, 300u) << "the count word claims what the record cannot hold";
    EXPECT_EQ(types.struDeviceType[3].dwValue, 0u);
    EXPECT_EQ(simctl::SetAlarmHostListClaim("recorder", 300), static_cast<uint32_t>(NET_DVR_NOSUPPORT));

    NET_DVR_TRANSPARENT_CHAN_CFG rs485 = Read<NET_DVR_TRANSPARENT_CHAN_CFG>(10003, 1);
    EXPECT_EQ(rs485.byWorkMode, 1);
    EXPECT_EQ(rs485.struClient[0].byEnable, 1);
    EXPECT_EQ(text(reinterpret_cast<const BYTE*>(rs485.struClient[0].sIpAddress), 16), "198.51.100.40");
    EXPECT_EQ(rs485.struClient[0].wRemotePort, 9000);
    const LONG rs232Port1 = static_cast<LONG>(0x80000001u);
    NET_DVR_TRANSPARENT_CHAN_CFG rs232 = Read<NET_DVR_TRANSPARENT_CHAN_CFG>(10003, rs232Port1);
    EXPECT_EQ(rs232.byWorkMode, 2);
    EXPECT_EQ(rs232.struServer.wLocalPort, 9100);
    rs232.struServer.wLocalPort = 9200;
    ASSERT_TRUE(Write(10004, rs232Port1, rs232));
    EXPECT_EQ(Read<NET_DVR_TRANSPARENT_CHAN_CFG>(10003, rs232Port1).struServer.wLocalPort, 9200);
    EXPECT_EQ(Read<NET_DVR_TRANSPARENT_CHAN_CFG>(10003, 1).struClient[0].wRemotePort, 9000) << "a block of its own";
}

// A panel description that could not be a panel is refused with the field
// that is wrong.
TEST(SimAlarmPanelScenarioTest, ImpossiblePanelsAreRefused) {
    const struct {
        const char* panel;
        const char* field;
    } cases[] = {
        {R"({"zones": 4, "subsystems": [[1, 2], [2]]})", "panel.subsystems[1]"},
        {R"({"zones": 4, "subsystems": [[5]]})", "panel.subsystems[0]"},
        {R"({"zones": 600})", "panel.zones"},
        {R"({"modules": [{"address": 1, "zoneType": 4, "zones": 8, "triggers": 4}]})", "panel.modules[0]"},
        {R"({"modules": [{"address": 1, "zoneType": 4, "zones": 8}, {"address": 1, "triggerType": 2, "triggers": 4}]})",
         "panel.modules[1]"},
        {R"({"rs485": {"local": 1, "fullDuplex": 2}})", "panel.rs485.fullDuplex"},
        {R"({"gate": 1})", "panel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        const std::string scenario =
            std::string(
                R"({"devices": [{"id": "p", "address": "192.0.2.40", "password": "Pass1234", "deviceType": 143, "panel": )") +
            c.panel + "}]}";
        std::string error;
        EXPECT_FALSE(simctl::LoadScenarioText(scenario, &error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    simctl::Reset();
}

}  // namespace
