#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Zul.h"
#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimAlarmPanelControl.h"
#include "simctl/SimDeviceControl.h"

// How the demo panel's state answers its calls and its detectors: the
// rules of a panel, one per case, on a fresh panel each.
namespace {

const char kPanel[] = "alarm-panel";

class SimAlarmPanelStateTest : public ::testing::Test {
public:
    // The delays run on a held clock, which only the test moves.
    void SetUp() override {
        ZUL_Clock_SetManual(1700000000000LL);
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override {
        simctl::Reset();
        ZUL_Clock_UseReal();
    }

    static NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL Control(int subsystem, DWORD armKind) {
        NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL control{};
        control.dwSize = sizeof(control);
        control.bySubSystemNo = static_cast<BYTE>(subsystem);
        control.dwArmType = armKind;
        return control;
    }
    bool Arm(int subsystem, DWORD armKind) {
        NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL control = Control(subsystem, armKind);
        return NET_DVR_RemoteControl(m_login, 2036, &control, sizeof(control)) != FALSE;
    }
    bool Zones(BOOL (*call)(LONG, LPNET_DVR_ALARMHOST_ZONE_SET), const std::vector<int>& zones) {
        NET_DVR_ALARMHOST_ZONE_SET set{};
        for (int zone : zones) {
            set.byIndex[zone] = 1;
        }
        return call(m_login, &set) != FALSE;
    }
    // Zone `zone` of the panel as a zone of that type linked to trigger 2
    // and siren 1.
    void MakeZone(int zone, BYTE type) {
        NET_DVR_ALARMIN_PARAM param{};
        DWORD returned = 0;
        ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, 1183, zone, &param, sizeof(param), &returned));
        param.byType = type;
        param.byAssociateAlarmOut[2] = 1;
        param.byAssociateSirenOut[0] = 1;
        ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, 1182, zone, &param, sizeof(param)));
    }
    static simctl::AlarmHostPanelState State() { return simctl::AlarmHostState(kPanel); }

    LONG m_login = -1;
};

TEST_F(SimAlarmPanelStateTest, NumbersThePanelLacksAreRefused) {
    NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL third = Control(3, 1);
    NET_DVR_AIR_CONDITION_PARAM air{};
    const struct {
        const char* call;
        bool ok;
        DWORD error;
    } cases[] = {
        {"trigger 8", NET_DVR_SetAlarmHostOut(m_login, 8, 1) != FALSE, NET_DVR_CHANNEL_ERROR},
        {"trigger -1", NET_DVR_SetAlarmHostOut(m_login, -1, 1) != FALSE, NET_DVR_CHANNEL_ERROR},
        {"siren 0", NET_DVR_AlarmHostAssistantControl(m_login, 4, 0, 1) != FALSE, NET_DVR_CHANNEL_ERROR},
        {"siren 3", NET_DVR_AlarmHostAssistantControl(m_login, 4, 3, 1) != FALSE, NET_DVR_CHANNEL_ERROR},
        {"gate 3", NET_DVR_ControlGateway(m_login, 3, 1) != FALSE, NET_DVR_CHANNEL_ERROR},
        {"subsystem 3 disarmed", NET_DVR_AlarmHostSubSystemCloseAlarmChan(m_login, 3) != FALSE, NET_DVR_CHANNEL_ERROR},
        {"subsystem 0 cleared", NET_DVR_AlarmHostClearAlarm(m_login, 0) != FALSE, NET_DVR_CHANNEL_ERROR},
        {"subsystem 3 armed", NET_DVR_RemoteControl(m_login, 2036, &third, sizeof(third)) != FALSE,
         NET_DVR_CHANNEL_ERROR},
        {"air conditioner on port 4", NET_DVR_SetAirCondition(m_login, 4, &air) != FALSE, NET_DVR_CHANNEL_ERROR},
        {"zone 16 violated", simctl::ViolateZone(kPanel, 16) == 0, NET_DVR_CHANNEL_ERROR},
    };
    const std::vector<simctl::CallRecord> log = simctl::CallLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_FALSE(c.ok);
    }
    size_t failed = 0;
    for (const simctl::CallRecord& record : log) {
        if (!record.ok) {
            EXPECT_EQ(record.error, static_cast<uint32_t>(NET_DVR_CHANNEL_ERROR)) << record.function;
            ++failed;
        }
    }
    EXPECT_EQ(failed, 9u);
    EXPECT_EQ(State().triggers, std::vector<uint8_t>(8, 0));
}

TEST_F(SimAlarmPanelStateTest, SubsystemControlTakesOnlyItsOwnBlock) {
    NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL control = Control(1, 1);
    EXPECT_FALSE(NET_DVR_RemoteControl(m_login, 2036, &control, 75));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    control.dwSize = 0;
    EXPECT_FALSE(NET_DVR_RemoteControl(m_login, 2028, &control, sizeof(control)));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_FALSE(NET_DVR_RemoteControl(m_login, 2027, nullptr, 0));
    EXPECT_FALSE(simctl::LastRemoteControl(kPanel, 2036, nullptr)) << "a refused block is not kept";
    EXPECT_EQ(State().subsystems, (std::vector<uint8_t>{0, 0}));

    ASSERT_TRUE(Arm(255, 2));
    EXPECT_EQ(State().subsystems, (std::vector<uint8_t>{2, 2})) << "255 arms every subsystem";
    EXPECT_TRUE(State().zones[13].armed);
    EXPECT_FALSE(State().zones[15].armed) << "zone 16 is in no subsystem";
}

// Each rule on a fresh panel; zone 3 (index 2) is an instant detector of
// subsystem 1 unless a case makes it another.
TEST_F(SimAlarmPanelStateTest, ZonesFollowThePanelsRules) {
    struct Case {
        const char* rule;
        std::function<void(SimAlarmPanelStateTest&)> act;
        std::function<bool(const simctl::AlarmHostPanelState&)> holds;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"arming skips bypassed zones",
         [](SimAlarmPanelStateTest& t) { t.Zones(NET_DVR_BypassAlarmChan, {2}); t.Zones(NET_DVR_AlarmHostSetupAlarmChan, {2, 3}); },
         [](const simctl::AlarmHostPanelState& s) { return !s.zones[2].armed && s.zones[3].armed; }},
        {"bytes past the panel's zones name nothing",
         [](SimAlarmPanelStateTest& t) { EXPECT_TRUE(t.Zones(NET_DVR_AlarmHostSetupAlarmChan, {16, 511})); },
         [](const simctl::AlarmHostPanelState& s) { for (const auto& z : s.zones) { if (z.armed) { return false; } } return s.zones.size() == 16; }},
        {"an unarmed instant zone raises nothing",
         [](SimAlarmPanelStateTest&) { simctl::ViolateZone(kPanel, 2); },
         [](const simctl::AlarmHostPanelState& s) { return !s.zones[2].alarm && !s.zones[2].memory; }},
        {"a 24-hour zone alarms unarmed, with its outputs and sirens",
         [](SimAlarmPanelStateTest& t) { t.MakeZone(2, 1); simctl::ViolateZone(kPanel, 2); },
         [](const simctl::AlarmHostPanelState& s) { return s.zones[2].alarm && s.zones[2].memory && s.triggers[2] == 1 && s.sirens[0] == 1; }},
        {"a silent zone switches its outputs but no siren",
         [](SimAlarmPanelStateTest& t) { t.MakeZone(2, 7); simctl::ViolateZone(kPanel, 2); },
         [](const simctl::AlarmHostPanelState& s) { return s.zones[2].alarm && s.triggers[2] == 1 && s.sirens[0] == 0; }},
        {"stay arming leaves interior zones unarmed",
         [](SimAlarmPanelStateTest& t) { t.MakeZone(2, 3); t.Arm(1, 3); },
         [](const simctl::AlarmHostPanelState& s) { return !s.zones[2].armed && s.zones[1].armed && s.subsystems[0] == 3; }},
        {"away arming arms interior zones",
         [](SimAlarmPanelStateTest& t) { t.MakeZone(2, 3); t.Arm(1, 1); },
         [](const simctl::AlarmHostPanelState& s) { return s.zones[2].armed; }},
        {"instant arming takes away the entry delay",
         [](SimAlarmPanelStateTest& t) { t.Arm(1, 2); simctl::ViolateZone(kPanel, 0); },
         [](const simctl::AlarmHostPanelState& s) { return s.zones[0].alarm && s.triggers[0] == 1; }},
        {"bypassing ends an alarm and keeps its memory",
         [](SimAlarmPanelStateTest& t) { t.Arm(1, 1); simctl::ViolateZone(kPanel, 2); t.Zones(NET_DVR_BypassAlarmChan, {2}); },
         [](const simctl::AlarmHostPanelState& s) { return !s.zones[2].alarm && s.zones[2].memory && s.zones[2].bypassed; }},
        {"zone disarm ends an alarm and keeps its memory",
         [](SimAlarmPanelStateTest& t) { t.Arm(1, 1); simctl::ViolateZone(kPanel, 2); t.Zones(NET_DVR_AlarmHostCloseAlarmChan, {2}); },
         [](const simctl::AlarmHostPanelState& s) { return !s.zones[2].alarm && !s.zones[2].armed && s.zones[2].memory && s.zones[1].armed; }},
        {"a subsystem's bypass takes its zones only",
         [](SimAlarmPanelStateTest& t) { NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL c = Control(1, 0); NET_DVR_RemoteControl(t.m_login, 2028, &c, sizeof(c)); },
         [](const simctl::AlarmHostPanelState& s) { return s.zones[7].bypassed && !s.zones[8].bypassed; }},
        {"a fault sounds until silenced",
         [](SimAlarmPanelStateTest&) { simctl::SetZoneFault(kPanel, 2, true); },
         [](const simctl::AlarmHostPanelState& s) { return s.zones[2].fault && s.faultSound; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        SetUp();
        c.act(*this);
        const simctl::AlarmHostPanelState state = State();
        ASSERT_TRUE(state.known);
        EXPECT_TRUE(c.holds(state));
    }
}

// An output and a siren with a delay switch themselves off after it; one
// without stays on until told.
TEST_F(SimAlarmPanelStateTest, DelayedOutputsAndSirensEndOnTheClock) {
    MakeZone(2, 1);
    NET_DVR_SIREN_PARAM siren{};
    DWORD returned = 0;
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, 1187, 1, &siren, sizeof(siren), &returned));
    siren.wDelay = 5;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, 1186, 1, &siren, sizeof(siren)));
    ASSERT_EQ(simctl::ViolateZone(kPanel, 2), 0u);
    // Looked at well inside the delay and well past it.
    ASSERT_TRUE(kelotest::AdvanceClock(1000));
    EXPECT_EQ(State().sirens[0], 1);
    ASSERT_TRUE(kelotest::AdvanceClock(5000));
    EXPECT_EQ(State().sirens[0], 0);
    ASSERT_TRUE(kelotest::AdvanceClock(600000));
    EXPECT_EQ(State().triggers[2], 1) << "trigger 3 has no delay";
    EXPECT_TRUE(State().zones[2].alarm);

    // A non-panel device has no such state.
    EXPECT_FALSE(simctl::AlarmHostState("no-such-device").known);
}

}  // namespace
