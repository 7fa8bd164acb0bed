/*
 * Runs the operator's numbered commands against a simulated alarm panel. Execute takes a command
 * id with either one target number or a selection of zones, and each test compares the return
 * value with the logged SDK call, the panel's state and the last error. The operator creates its
 * command objects on demand and keeps them, so login and last target carry over between calls on
 * the same operator. The last error is shared by the process, so a test that checks that it stays
 * unchanged sets it first.
 */
#include "CYKRemErrorCode.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimAlarmPanelControl.h"
#include "simctl/SimDeviceControl.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The operator's commands on the demo panel: what each sends, and what the
// panel then does.
namespace alarmdeviceoperator {
namespace {

using YKConfig::EnumOperatorCommandID;

const char kPanel[] = "alarm-panel";

// Each test gets a new login and its own operator. The helpers spare the tests the casts from
// plain numbers to command ids.
class AlarmDeviceOperatorTest : public ::testing::Test {
public:
    void SetUp() override {
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        m_operator.SetUserID(m_login);
        // Drops the calls made by the login, so the log holds only what the commands send.
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    static uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }
    static void SetLastError(int kind, int code) { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(kind, code); }
    static EnumOperatorCommandID Id(int id) { return static_cast<EnumOperatorCommandID>(id); }
    int Run(int id, int target) { return m_operator.Execute(Id(id), target, nullptr, 0); }
    int RunZones(int id, const std::vector<unsigned char>& zones) {
        // Takes one byte per zone, by index: a non-zero byte selects the zone, so {0, 0, 1} means
        // zone 2 alone.
        return m_operator.Execute(Id(id), zones, nullptr, 0);
    }
    static simctl::AlarmHostPanelState State() { return simctl::AlarmHostState(kPanel); }
    static simctl::CallRecord LastCall() {
        const std::vector<simctl::CallRecord> log = simctl::CallLog();
        // An empty log gives a blank record, so a comparison fails normally where back() would be
        // undefined.
        return log.empty() ? simctl::CallRecord() : log.back();
    }

    LONG m_login = -1;
    YKConfig::CAlarmDeviceIntegratedOperator m_operator;
};

using PanelState = simctl::AlarmHostPanelState;

// Zones 1 and 3 of the panel, by index.
const std::vector<unsigned char> kZones13 = {0, 1, 0, 1};

// Numbering differs by target. Zones and triggers are indexed as they are sent, so trigger 3 is
// triggers[3]. Subsystems, sirens and gates count from 1, so siren 2 is sirens[1]. Zone 0 belongs
// to subsystem 1 and zone 8 to subsystem 2, which lets the checks see that only the chosen
// subsystem changed.
TEST_F(AlarmDeviceOperatorTest, EachCommandSendsItsCallAndChangesThePanel) {
    NET_DVR_TIME time{};
    time.dwYear = 2026;
    time.dwMonth = 3;
    time.dwDay = 4;
    // The block reaches the call as given: its first four bytes 1, 2, 3, 0 read as a little-endian
    // number are 1 + 512 + 196608 = 197121, the size expected in the log.
    unsigned char air[16] = {1, 2, 3};
    struct Case {
        int id;
        int target;  // -2: the zone selection kZones13
        void* param;
        unsigned int length;
        // Brings the panel into the state the command has to undo, such as arming zones before
        // they are disarmed.
        std::function<void(AlarmDeviceOperatorTest&)> before;
        const char* function;
        const char* detail;  // null: not compared
        // Most checks also look at a neighbour that has to stay as it was, so a command that acts
        // on too much fails.
        std::function<bool(const PanelState&)> after;
    };
    auto none = [](AlarmDeviceOperatorTest&) {};
    // clang-format off
    const std::vector<Case> cases = {
        {1, -2, nullptr, 0, none, "NET_DVR_AlarmHostSetupAlarmChan", "zones=1,3",
         [](const PanelState& s) { return s.zones[1].armed && s.zones[3].armed && !s.zones[0].armed; }},
        {2, -2, nullptr, 0, [](AlarmDeviceOperatorTest& t) { t.RunZones(1, {1, 1, 1, 1}); },
         "NET_DVR_AlarmHostCloseAlarmChan", "zones=1,3",
         [](const PanelState& s) { return !s.zones[1].armed && !s.zones[3].armed && s.zones[0].armed; }},
        {3, -2, nullptr, 0, none, "NET_DVR_BypassAlarmChan", "zones=1,3",
         [](const PanelState& s) { return s.zones[1].bypassed && s.zones[3].bypassed && !s.zones[2].bypassed; }},
        {4, -2, nullptr, 0, [](AlarmDeviceOperatorTest& t) { t.RunZones(3, {1, 1, 1, 1}); },
         "NET_DVR_UnBypassAlarmChan", "zones=1,3",
         [](const PanelState& s) { return !s.zones[1].bypassed && s.zones[2].bypassed; }},
        {5, 3, nullptr, 0, none, "NET_DVR_SetAlarmHostOut", "number=3 value=1",
         [](const PanelState& s) { return s.triggers[3] == 1 && s.triggers[2] == 0; }},
        {6, 3, nullptr, 0, [](AlarmDeviceOperatorTest& t) { t.Run(5, 3); }, "NET_DVR_SetAlarmHostOut",
         "number=3 value=0", [](const PanelState& s) { return s.triggers[3] == 0; }},
        {7, -1, &time, sizeof(time), none, "NET_DVR_SetDVRConfig", nullptr, [](const PanelState&) { return true; }},
        {8, 1, air, sizeof(air), none, "NET_DVR_SetAirCondition", "number=1 size=197121 enable=0 mode=0 temperature=0",
         [](const PanelState&) { return true; }},
        {9, 1, nullptr, 0, none, "NET_DVR_RemoteControl", "command=2036 size=76",
         [](const PanelState& s) { return s.subsystems[0] == 1 && s.zones[0].armed && !s.zones[8].armed; }},
        {10, 2, nullptr, 0, none, "NET_DVR_RemoteControl", "command=2036 size=76",
         [](const PanelState& s) { return s.subsystems[1] == 2 && s.zones[8].armed && !s.zones[0].armed; }},
        {11, 1, nullptr, 0, none, "NET_DVR_RemoteControl", "command=2036 size=76",
         [](const PanelState& s) { return s.subsystems[0] == 3 && s.zones[0].armed; }},
        {12, 1, nullptr, 0, [](AlarmDeviceOperatorTest& t) { t.Run(9, 1); },
         "NET_DVR_AlarmHostSubSystemCloseAlarmChan", "number=1",
         [](const PanelState& s) { return s.subsystems[0] == 0 && !s.zones[0].armed; }},
        // zone 7 is a 24-hour panic button: in alarm whatever the arming
        {13, 1, nullptr, 0, [](AlarmDeviceOperatorTest&) { simctl::ViolateZone(kPanel, 6); },
         "NET_DVR_AlarmHostClearAlarm", "number=1",
         [](const PanelState& s) { return !s.zones[6].alarm && !s.zones[6].memory; }},
        {14, 2, nullptr, 0, none, "NET_DVR_RemoteControl", "command=2028 size=76",
         [](const PanelState& s) { return s.zones[8].bypassed && s.zones[13].bypassed && !s.zones[0].bypassed; }},
        {15, 2, nullptr, 0, [](AlarmDeviceOperatorTest& t) { t.Run(14, 2); }, "NET_DVR_RemoteControl",
         "command=2029 size=76", [](const PanelState& s) { return !s.zones[8].bypassed; }},
        {16, -1, nullptr, 0, [](AlarmDeviceOperatorTest&) { simctl::SetZoneFault(kPanel, 2, true); },
         "NET_DVR_RemoteControl", "command=2043 size=0",
         [](const PanelState& s) { return !s.faultSound && s.zones[2].fault; }},
        {17, 1, nullptr, 0, [](AlarmDeviceOperatorTest&) { simctl::SetZoneFault(kPanel, 2, true); },
         "NET_DVR_RemoteControl", "command=2027 size=76", [](const PanelState& s) { return !s.faultSound; }},
        {18, 2, nullptr, 0, none, "NET_DVR_AlarmHostAssistantControl", "type=4 number=2 value=1",
         [](const PanelState& s) { return s.sirens[1] == 1 && s.sirens[0] == 0; }},
        {19, 2, nullptr, 0, [](AlarmDeviceOperatorTest& t) { t.Run(18, 2); }, "NET_DVR_AlarmHostAssistantControl",
         "type=4 number=2 value=0", [](const PanelState& s) { return s.sirens[1] == 0; }},
        {20, 1, nullptr, 0, none, "NET_DVR_ControlGateway", "number=1 value=1",
         [](const PanelState& s) { return s.gates[0] == 1 && s.gates[1] == 0; }},
        {21, 1, nullptr, 0, [](AlarmDeviceOperatorTest& t) { t.Run(20, 1); }, "NET_DVR_ControlGateway",
         "number=1 value=0", [](const PanelState& s) { return s.gates[0] == 0; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.id));
        // Logs in again for every case, because the cases count on a fresh panel: command 10
        // expects zone 0 to be unarmed although command 9 has just armed it.
        SetUp();
        // A new operator has no remembered target or selection, so each case depends on its own
        // arguments alone. The preparation uses the fixture's operator instead.
        YKConfig::CAlarmDeviceIntegratedOperator op;
        op.SetUserID(m_login);
        c.before(*this);
        // Removes the calls of the preparation, so that exactly one call is left to compare.
        simctl::ClearCallLog();
        // The value -2 exists only in this table and picks the overload for zones; -1 is passed on
        // to Execute for commands without a target.
        const int result = c.target == -2 ? op.Execute(Id(c.id), kZones13, c.param, c.length)
                                          : op.Execute(Id(c.id), c.target, c.param, c.length);
        EXPECT_EQ(result, 1);
        ASSERT_EQ(simctl::CallLog().size(), 1u);
        EXPECT_EQ(LastCall().function, c.function);
        EXPECT_EQ(LastCall().login, m_login);
        if (c.detail != nullptr) {
            EXPECT_EQ(LastCall().detail, c.detail);
        }
        const PanelState state = State();
        ASSERT_TRUE(state.known);
        EXPECT_TRUE(c.after(state));
    }
}

TEST_F(AlarmDeviceOperatorTest, SubsystemControlBlocksCarryTheSubsystemAndArmKind) {
    struct Case {
        int id;
        uint32_t command;
        uint32_t armKind;
    };
    const Case cases[] = {{9, 2036, 1}, {10, 2036, 2}, {11, 2036, 3}, {14, 2028, 0}, {15, 2029, 0}, {17, 2027, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.id));
        ASSERT_EQ(Run(c.id, 2), 1);
        std::vector<uint8_t> block;
        // Commands 9, 10 and 11 share control code 2036 and differ only in the arm kind, so the
        // last block has to be checked before the next command runs.
        ASSERT_TRUE(simctl::LastRemoteControl(kPanel, c.command, &block));
        // The block is 76 bytes: its own size at offset 0, the subsystem at 38 and the arm kind at
        // 40. Comparing the whole block also proves that the rest is zero.
        std::vector<uint8_t> expected(76, 0);
        expected[0] = 76;
        expected[38] = 2;
        expected[40] = static_cast<uint8_t>(c.armKind);
        EXPECT_EQ(block, expected);
    }
    ASSERT_EQ(Run(16, -1), 1);
    // Starts with one byte, so an empty result shows that the call replaced it and that the
    // command was sent without a block.
    std::vector<uint8_t> none = {1};
    ASSERT_TRUE(simctl::LastRemoteControl(kPanel, 2043, &none));
    EXPECT_TRUE(none.empty());
}

TEST_F(AlarmDeviceOperatorTest, RefusedCallsLogTheirNameAndTarget) {
    struct Case {
        int id;
        int target;
        const char* function;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {5, 3, "NET_DVR_SetAlarmHostOut", "AlarmDevice: Call NET_DVR_SetAlarmHostOut:Open failed. Channel: 3. Last Error: 23"},
        {6, 3, "NET_DVR_SetAlarmHostOut", "AlarmDevice: Call NET_DVR_SetAlarmHostOut:Close failed. Channel: 3. Last Error: 23"},
        {16, -1, "NET_DVR_RemoteControl", "AlarmDevice: Call NET_DVR_RemoteControl:NET_DVR_CLOSE_ALARMHOST_OVERALL_FAULT_ALARM failed. Last Error: 23"},
        {15, 2, "NET_DVR_RemoteControl", "AlarmDevice: Call NET_DVR_RemoteControl:NET_DVR_SET_SUBSYSTEM_BYPASS failed. Channel: 2. Last Error: 23"},
        {18, 2, "NET_DVR_AlarmHostAssistantControl", "AlarmDevice: Call NET_DVR_AlarmHostAssistantControl failed. Last Error: 23"},
        {13, 1, "NET_DVR_AlarmHostClearAlarm", "AlarmDevice: Call NET_DVR_AlarmHostClearAlarm failed. Channel: 1. Last Error: 23"},
    };
    // clang-format on
    setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const PanelState before = State();
        // Refuses just the next call of that function, so each case sets up its own failure.
        simctl::FailNextCall(c.function, NET_DVR_NOSUPPORT);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(c.id, c.target), 0);
        const std::string debug = ::testing::internal::GetCapturedStderr();
        // Searches within the output, which may hold other lines as well. The expected lines are
        // not uniform: the siren command, for one, logs no channel although it was given target 2.
        EXPECT_NE(debug.find(c.line), std::string::npos) << debug;
        EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
        EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_NOSUPPORT);
        // A refused command must not have switched anything, so the states are compared with those
        // taken before it.
        EXPECT_EQ(State().triggers, before.triggers);
        EXPECT_EQ(State().sirens, before.sirens);
    }
    // The environment belongs to the whole process; left set, it would turn on debug output for
    // later tests.
    unsetenv("ZUL_DEBUG_OUTPUT");
}

// Nothing reaches the panel for an unknown id, an empty or oversized zone
// selection, or a time or air-conditioner block of the wrong length; only
// the first two of these are errors the page can show.
TEST_F(AlarmDeviceOperatorTest, RequestsThatCannotBeSentReachNothing) {
    unsigned char block[24] = {};
    struct Case {
        const char* name;
        std::function<int(YKConfig::CAlarmDeviceIntegratedOperator&)> run;
        int kind;  // -1: the last error is left as it was
        int code;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"id 0", [](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(0), 1, nullptr, 0); }, 0, 1},
        {"id 22", [](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(22), 1, nullptr, 0); }, 0, 1},
        {"id 22, zones", [](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(22), kZones13, nullptr, 0); }, 0, 1},
        {"empty zones", [](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(1), std::vector<unsigned char>(), nullptr, 0); }, -1, 0},
        {"513 zones", [](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(1), std::vector<unsigned char>(513, 1), nullptr, 0); }, 0, 2},
        {"time, 12 bytes", [&block](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(7), -1, block, 12); }, -1, 0},
        {"time, no block", [](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(7), -1, nullptr, 0); }, -1, 0},
        {"air, 12 bytes", [&block](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(8), 1, block, 12); }, -1, 0},
        {"air, 24 bytes", [&block](YKConfig::CAlarmDeviceIntegratedOperator& op) { return op.Execute(Id(8), 1, block, 24); }, -1, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YKConfig::CAlarmDeviceIntegratedOperator op;
        op.SetUserID(m_login);
        // A marker that none of the cases produces: finding 99 afterwards means the command
        // returned 0 without touching the last error.
        SetLastError(0, 99);
        simctl::ClearCallLog();
        EXPECT_EQ(c.run(op), 0);
        EXPECT_TRUE(simctl::CallLog().empty());
        // A kind of -1 in the table means that the marker 0 and 99 has to be found again. An
        // unknown id gives code 1 instead, and too many zones give code 2.
        EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), c.kind < 0 ? 0 : c.kind);
        EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), c.kind < 0 ? 99 : c.code);
    }
    // Ids 0 and 22 lie just outside the range 1 to 21 used above, and the factory answers both
    // with null.
    EXPECT_EQ(YKConfig::CAlarmDeviceIntegratedOperator::CreateOpeartorCommandByID(Id(0)), nullptr);
    EXPECT_EQ(YKConfig::CAlarmDeviceIntegratedOperator::CreateOpeartorCommandByID(Id(22)), nullptr);
}

TEST_F(AlarmDeviceOperatorTest, CommandsAreMadeOnceAndFollowTheLogin) {
    // The operator keeps this object and returns the same pointer later, so it is not deleted
    // here.
    YKConfig::COperatorBaseCommand* first = m_operator.GetOpeartorCommandByID(Id(9));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Run(9, 1), 1);
    EXPECT_EQ(Run(9, 1), 1);
    EXPECT_EQ(m_operator.GetOpeartorCommandByID(Id(9)), first);
    EXPECT_EQ(first->GetUserID(), m_login);

    // A new login has to reach both the commands that already exist, like 9, and those created
    // afterwards, like 12.
    m_operator.SetUserID(7);
    YKConfig::COperatorBaseCommand* later = m_operator.GetOpeartorCommandByID(Id(12));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(first->GetUserID(), 7);
    EXPECT_EQ(later->GetUserID(), 7);
    simctl::ClearCallLog();
    // The calls fail because 7 is not a valid login here, but they are still logged, which shows
    // the login they were sent with.
    EXPECT_EQ(Run(9, 1), 0);
    EXPECT_EQ(Run(12, 1), 0);
    const std::vector<simctl::CallRecord> log = simctl::CallLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].login, 7);
    EXPECT_EQ(log[1].login, 7);
}

TEST_F(AlarmDeviceOperatorTest, ATargetOfMinusOneRepeatsTheLastTarget) {
    EXPECT_EQ(Run(5, 3), 1);
    // The command object remembers target 3, so this works only on the operator that ran the
    // command before.
    EXPECT_EQ(Run(5, -1), 1);
    const std::vector<simctl::CallRecord> log = simctl::CallLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].detail, "number=3 value=1");
    EXPECT_EQ(log[1].detail, "number=3 value=1");
    EXPECT_EQ(State().triggers[3], 1);

    // The zone commands keep their selection the same way.
    EXPECT_EQ(RunZones(3, {0, 0, 1}), 1);
    // The overload with a single number reaches the same command object, and -1 makes it use the
    // stored selection, in which only index 2 is set.
    EXPECT_EQ(Run(3, -1), 1);
    EXPECT_EQ(simctl::CallLog().back().detail, "zones=2");
}

}  // namespace
}  // namespace alarmdeviceoperator
