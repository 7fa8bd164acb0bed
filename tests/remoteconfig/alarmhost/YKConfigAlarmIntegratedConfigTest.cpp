#include "CYKRemErrorCode.h"
#include "integrated/CAlarmIntegratedConfig.h"

#include "MarkedRecord.h"
#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

// The panel-wide reads of the integrated configuration on the demo panel:
// the caller's record changes only when the panel answered.
namespace alarmintegratedconfig {
namespace {

size_t LogSDKLines(const std::string& lines) {
    size_t count = 0;
    for (size_t at = lines.find("AlarmDevice: Call"); at != std::string::npos;
         at = lines.find("AlarmDevice: Call", at + 1)) {
        ++count;
    }
    return count;
}

class AlarmIntegratedConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        const LONG login = simtest::LoginDemoPanel();
        ASSERT_GE(login, 0);
        m_config.SetUserID(login);
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    static uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }

    // The library's debug lines a call writes, and its result; the list
    // reads wait on the clock between their polls.
    template <class Call>
    static auto Logged(Call call, std::string* lines) {
        setenv("ZUL_DEBUG_OUTPUT", "1", 1);
        ::testing::internal::CaptureStderr();
        const auto result = kelotest::AdvanceClockDuringCall(call);
        *lines = ::testing::internal::GetCapturedStderr();
        unsetenv("ZUL_DEBUG_OUTPUT");
        return result;
    }
    int ZoneList(int subsystem, std::vector<int>* zones, std::string* lines) {
        return Logged([&] { return m_config.GetSubsystemZoneList(subsystem, *zones); }, lines);
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> numbers;
        for (int n = first; n <= last; ++n) {
            numbers.push_back(n);
        }
        return numbers;
    }

    YKConfig::CAlarmIntegratedConfig m_config;
};

// A list counts as whole only once the panel finished it: one it broke
// off would pass for the subsystem's zones, and the zones left out would
// be shown among those of no subsystem.
TEST_F(AlarmIntegratedConfigTest, ZoneListIsWholeOnlyOnceThePanelFinishedIt) {
    const struct {
        const char* script;  // null: as the panel lists
        int subsystem;
        int result;
        std::vector<int> zones;
        const char* line;  // logged, null: nothing
    } cases[] = {
        {nullptr, 1, 1, Range(0, 7), nullptr},
        {nullptr, 255, 1, Range(0, 13), nullptr},
        {nullptr, 9, 1, {}, nullptr},
        {"1001,item,item,item,1002", 1, 1, {0, 1, 2}, nullptr},
        {"item,item,1003",
         2,
         0,
         {8, 9},
         "NET_DVR_GetNextRemoteConfig:NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM failed. Channel: 2."},
        {"item,-1",
         1,
         0,
         {0},
         "NET_DVR_GetNextRemoteConfig:NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM failed. Channel: 1. Last Error: 11"},
        {"item,1007", 1, 0, {0}, "NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM failed. Channel: 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.script != nullptr ? c.script : "unscripted") + ", subsystem " +
                     std::to_string(c.subsystem));
        ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", 2034, c.script != nullptr ? c.script : ""));
        simctl::ClearCallLog();
        std::vector<int> zones = {42};
        std::string lines;
        EXPECT_EQ(ZoneList(c.subsystem, &zones, &lines), c.result);
        EXPECT_EQ(zones, c.zones);
        if (c.line != nullptr) {
            EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
            EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
        } else {
            EXPECT_EQ(lines.find("AlarmDevice"), std::string::npos) << lines;
        }
        EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);

        // The condition names the subsystem; each poll waits 5 ms of the
        // program's clock after the one before it, the stop 5 ms after the
        // last.
        std::vector<int64_t> polls;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_StartRemoteConfig") {
                EXPECT_EQ(call.detail.substr(0, 24), "command=2034 in=44000000");
                EXPECT_EQ(call.detail.substr(24, 2), c.subsystem == 255 ? "ff" : "0" + std::to_string(c.subsystem));
            } else if (call.function != "NET_DVR_GetLastError") {
                polls.push_back(call.time);
            }
        }
        ASSERT_GE(polls.size(), 2u);
        for (size_t i = 1; i < polls.size(); ++i) {
            EXPECT_GE(polls[i] - polls[i - 1], 5) << "call " << i;
        }
    }
}

TEST_F(AlarmIntegratedConfigTest, ZoneListKeepsTheVectorWhenItCannotStartAndFailsWhenItCannotStop) {
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NOSUPPORT, 1, 2034);
    std::vector<int> zones = {42, 43};
    std::string lines;
    EXPECT_EQ(ZoneList(1, &zones, &lines), 0);
    EXPECT_EQ(zones, (std::vector<int>{42, 43}));
    EXPECT_NE(lines.find("AlarmDevice: Call NET_DVR_StartRemoteConfig:NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM "
                         "failed. Channel: 1. Last Error: 23"),
              std::string::npos)
        << lines;
    EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_NOSUPPORT);

    simctl::FailNextCall("NET_DVR_StopRemoteConfig", NET_DVR_NETWORK_ERRORDATA);
    EXPECT_EQ(ZoneList(1, &zones, &lines), 0);
    EXPECT_EQ(zones, Range(0, 7)) << "what was collected stays";
    EXPECT_NE(lines.find("AlarmDevice: Call NET_DVR_StopRemoteConfig failed. Last Error: 11"), std::string::npos)
        << lines;
}

// A panel that lists more zones or triggers than any panel has holds the
// GUI thread one poll per item: the list is broken off after the most a
// panel can have, and counts as failed.
TEST_F(AlarmIntegratedConfigTest, ListsLongerThanAnyPanelsAreBrokenOff) {
    std::string endless = "item";
    for (int i = 0; i < 600; ++i) {
        endless += ",item";
    }
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", 2034, endless));
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", 2035, endless));
    std::vector<int> zones;
    std::string lines;
    EXPECT_EQ(ZoneList(255, &zones, &lines), 0);
    EXPECT_EQ(zones.size(), 512u);
    EXPECT_EQ(LogSDKLines(lines), 1u) << lines;
    EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_NETWORK_ERRORDATA);

    std::map<int, NET_DVR_ALARMOUT_PARAM> triggers;
    EXPECT_EQ(Logged([&] { return m_config.GetTriggerList(triggers); }, &lines), 0);
    EXPECT_EQ(triggers.size(), 8u) << "the blank records say they are trigger 0, which came first";
    EXPECT_EQ(LogSDKLines(lines), 1u) << lines;
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetNextRemoteConfig"), 2u * 513u);
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
}

TEST_F(AlarmIntegratedConfigTest, TriggerListKeepsTheFirstRecordOfANumber) {
    std::map<int, NET_DVR_ALARMOUT_PARAM> triggers;
    std::string lines;
    ASSERT_EQ(Logged([&] { return m_config.GetTriggerList(triggers); }, &lines), 1);
    ASSERT_EQ(triggers.size(), 8u);
    for (const auto& entry : triggers) {
        EXPECT_EQ(entry.second.wTriggerIndex, entry.first);
        EXPECT_EQ(entry.second.dwSize, 612u);
    }

    // Trigger 1's record says it is trigger 0 too.
    NET_DVR_ALARMOUT_PARAM second = triggers.at(1);
    second.wTriggerIndex = 0;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_config.GetUserID(), NET_DVR_SET_ALARMOUT_PARAM, 1, &second, sizeof(second)));
    triggers = {{99, second}};
    ASSERT_EQ(Logged([&] { return m_config.GetTriggerList(triggers); }, &lines), 1);
    EXPECT_EQ(triggers.size(), 7u);
    EXPECT_EQ(triggers.count(99), 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(triggers.at(0).byName), "Hall Light") << "the first of number 0";

    // Broken off: what came is kept, and the list is not whole.
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", 2035, "1001,item,1003"));
    EXPECT_EQ(Logged([&] { return m_config.GetTriggerList(triggers); }, &lines), 0);
    EXPECT_EQ(triggers.size(), 1u);
    EXPECT_NE(lines.find("AlarmDevice: Call NET_DVR_GetNextRemoteConfig:NET_DVR_GET_ALARMHOST_TRIGGER_LIST failed. "
                         "Last Error:"),
              std::string::npos)
        << lines;

    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NOSUPPORT, 1, 2035);
    EXPECT_EQ(Logged([&] { return m_config.GetTriggerList(triggers); }, &lines), 0);
    EXPECT_EQ(triggers.size(), 1u);
    EXPECT_NE(lines.find("AlarmDevice: Call NET_DVR_StartRemoteConfig:NET_DVR_GET_ALARMHOST_TRIGGER_LIST failed. "
                         "Last Error: 23"),
              std::string::npos)
        << lines;
    simctl::FailNextCall("NET_DVR_StopRemoteConfig", NET_DVR_NETWORK_ERRORDATA);
    EXPECT_EQ(Logged([&] { return m_config.GetTriggerList(triggers); }, &lines), 0);
}

TEST_F(AlarmIntegratedConfigTest, BinaryAbilityFillsTheCallersRecord) {
    NET_DVR_ALARMHOST_ABILITY ability = kelotest::Marked<NET_DVR_ALARMHOST_ABILITY>();
    ASSERT_EQ(m_config.GetAlarmHostStruAbility(ability), 1);
    EXPECT_EQ(ability.dwSize, 220u);
    EXPECT_EQ(ability.wTotalAlarmInNum, 8);
    EXPECT_EQ(ability.wTotalSensorNum, 4);
    EXPECT_EQ(ability.byDevType, 0);
    EXPECT_EQ(ability.byTotalRs485Slot, 4);

    const NET_DVR_ALARMHOST_ABILITY marked = kelotest::Marked<NET_DVR_ALARMHOST_ABILITY>();
    NET_DVR_ALARMHOST_ABILITY refused = marked;
    simctl::FailNextCall("NET_DVR_GetDeviceAbility", NET_DVR_NOSUPPORT);
    std::string lines;
    EXPECT_EQ(Logged([&] { return m_config.GetAlarmHostStruAbility(refused); }, &lines), 0);
    EXPECT_EQ(lines.find("AlarmDevice"), std::string::npos) << "an old panel's answer, not worth a line: " << lines;
    EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_NOSUPPORT);
    EXPECT_EQ(kelotest::ChangedBytes(refused, marked), (std::set<size_t>{0, 1, 2, 3})) << "only the size word is set";
    EXPECT_EQ(refused.dwSize, 220u);
}

TEST_F(AlarmIntegratedConfigTest, DeviceListsReplaceTheCallersOnlyWhenRead) {
    NET_DVR_DEVICE_TYPE_LIST types = kelotest::Marked<NET_DVR_DEVICE_TYPE_LIST>();
    ASSERT_EQ(m_config.GetDeviceTypeList(types), 1);
    EXPECT_EQ(types.dwSize, 5140u);
    EXPECT_EQ(types.dwTypeNum, 3u) << "the demo panel's UPS, climate sensor and card reader";

    const NET_DVR_DEVICE_PROTO_LIST marked = kelotest::Marked<NET_DVR_DEVICE_PROTO_LIST>();
    NET_DVR_DEVICE_PROTO_LIST protocols = marked;
    std::string lines;
    EXPECT_EQ(Logged([&] { return m_config.GetDeviceProtoList(7, protocols); }, &lines), 0);
    EXPECT_NE(lines.find("AlarmDevice: Call NET_DVR_GetDeviceProtoList failed. Channel: 7. Last Error: 23"),
              std::string::npos)
        << lines;
    EXPECT_EQ(std::memcmp(&protocols, &marked, sizeof(marked)), 0);
    EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_NOSUPPORT);
    ASSERT_FALSE(simctl::CallLog().empty());
    EXPECT_EQ(simctl::CallLog().back().detail, "type=7");

    YKConfig::CAlarmIntegratedConfig unbound;
    NET_DVR_DEVICE_TYPE_LIST kept = kelotest::Marked<NET_DVR_DEVICE_TYPE_LIST>();
    const NET_DVR_DEVICE_TYPE_LIST before = kept;
    EXPECT_EQ(unbound.GetDeviceTypeList(kept), 0);
    EXPECT_EQ(std::memcmp(&kept, &before, sizeof(kept)), 0);
}

// A progress message's value is its first 4 bytes, a shorter one fills the
// low bytes; a status message carries none.
TEST_F(AlarmIntegratedConfigTest, ModuleSessionsKeepTheirCallbacksValue) {
    const struct {
        const char* what;
        uint32_t command;
        uint32_t type;
        std::vector<uint8_t> data;
        int state;
    } cases[] = {
        {"search, 8 bytes", 2041, 1, {1, 2, 3, 4, 5, 6, 7, 8}, 0x04030201},
        {"search, 2 bytes", 2041, 1, {0x34, 0x12}, 0x1234},
        {"register, 8 bytes", 2042, 1, {8, 7, 6, 5, 4, 3, 2, 1}, 0x05060708},
        {"register, a status", 2042, 0, {0xE8, 0x03, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simctl::LongSessionStep step;
        step.afterMs = 10;
        step.type = c.type;
        step.data = c.data;
        simctl::SetLongSessionScript("alarm-panel", c.command, {step});
        YKConfig::CAlarmIntegratedConfig config;
        config.SetUserID(m_config.GetUserID());
        const bool search = c.command == 2041;
        ASSERT_EQ(search ? config.StartAutoSearchExternalMoudle() >= 0 : config.StartAutoRegisterExternalMoudle() == 1,
                  true);
        const auto state = [&] { return search ? config.GetSearchState() : config.GetRegisterState(); };
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return state() != -1; }));
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(search ? config.StopAutoSearchExternalMoudle() : config.StopAutoRegisterExternalMoudle(), 1);
        EXPECT_EQ(simctl::OpenLongSessions(), 0);
    }
}

// A stop of a session never started asks the SDK nothing, whatever the
// other session does; an object that goes stops what it started, since
// the callbacks would write into it afterwards.
TEST_F(AlarmIntegratedConfigTest, SessionsStopOnlyWhatTheyStarted) {
    simctl::SetLongSessionScript("alarm-panel", 2041, {simctl::LongSessionProgress(1000, 10)});
    ASSERT_GE(m_config.StartAutoSearchExternalMoudle(), 0);
    const size_t stops = simctl::CountCalls("NET_DVR_StopRemoteConfig");
    EXPECT_EQ(m_config.StopAutoRegisterExternalMoudle(), 0);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopRemoteConfig"), stops);
    EXPECT_EQ(simctl::OpenLongSessions(), 1);
    {
        YKConfig::CAlarmIntegratedConfig leaving;
        leaving.SetUserID(m_config.GetUserID());
        ASSERT_EQ(leaving.StartAutoRegisterExternalMoudle(), 1);
        EXPECT_EQ(simctl::OpenLongSessions(), 2);
    }
    EXPECT_EQ(simctl::OpenLongSessions(), 1);
    EXPECT_EQ(m_config.StopAutoSearchExternalMoudle(), 1);
    EXPECT_EQ(m_config.StopAutoSearchExternalMoudle(), 0) << "stopped already";
    EXPECT_EQ(simctl::OpenLongSessions(), 0);
}

}  // namespace
}  // namespace alarmintegratedconfig
