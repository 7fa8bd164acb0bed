#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

// The lists the demo alarm panel hands out record by record: what each
// session lists, the conditions it refuses, and the answers a script gives.
namespace {

constexpr DWORD kZoneList = NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM;
constexpr DWORD kTriggerList = NET_DVR_GET_ALARMHOST_TRIGGER_LIST;
constexpr DWORD kVariableList = NET_DVR_GET_ALARMHOST_VARIABLE_LIST;
constexpr DWORD kHistorySearch = NET_DVR_SEARCH_ALARMHOST_HISTORY_DATA;

// What one session answered: each fetch's status (-1 a failed fetch) and
// the records it handed out.
struct SFetched {
    std::vector<LONG> statuses;
    std::vector<std::vector<uint8_t>> records;
    DWORD error = 0;  // of the last failed fetch
};

class SimPanelSessionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    static NET_DVR_ZONE_LIST_COND ZoneCondition(int subsystem) {
        NET_DVR_ZONE_LIST_COND condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.dwSize = sizeof(condition);
        condition.bySubSystemNo = static_cast<BYTE>(subsystem);
        return condition;
    }
    static NET_DVR_INPUT_INFO ChannelCondition(int channelType) {
        NET_DVR_INPUT_INFO condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.dwSize = sizeof(condition);
        reinterpret_cast<uint8_t*>(&condition)[4] = static_cast<uint8_t>(channelType);
        return condition;
    }
    static NET_DVR_SEARCH_CONDITION SearchCondition() {
        NET_DVR_SEARCH_CONDITION condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.dwSize = sizeof(condition);
        condition.byMajorType = 1;
        return condition;
    }

    // Fetches until the session ends (at most `limit` fetches), then stops it.
    SFetched Fetch(DWORD command, void* condition, DWORD conditionSize, size_t recordSize, size_t limit = 40) {
        SFetched fetched;
        const LONG handle = NET_DVR_StartRemoteConfig(m_login, command, condition, conditionSize, nullptr, nullptr);
        EXPECT_GE(handle, 0) << "error " << NET_DVR_GetLastError();
        if (handle < 0) {
            return fetched;
        }
        for (size_t i = 0; i < limit; ++i) {
            std::vector<uint8_t> record(recordSize, 0xEE);
            const LONG status = NET_DVR_GetNextRemoteConfig(handle, record.data(), static_cast<DWORD>(recordSize));
            fetched.statuses.push_back(status);
            if (status == NET_SDK_GET_NEXT_STATUS_SUCCESS) {
                fetched.records.push_back(record);
                continue;
            }
            if (status == -1) {
                fetched.error = NET_DVR_GetLastError();
            }
            if (status != NET_SDK_GET_NEXT_STATUS_NEED_WAIT && fetched.statuses.size() >= 2 &&
                fetched.statuses[fetched.statuses.size() - 2] == status) {
                break;  // the end stands
            }
        }
        EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
        return fetched;
    }
    SFetched Zones(int subsystem) {
        NET_DVR_ZONE_LIST_COND condition = ZoneCondition(subsystem);
        return Fetch(kZoneList, &condition, sizeof(condition), sizeof(NET_DVR_ALARMIN_PARAM));
    }
    static std::vector<int> ZoneNumbers(const SFetched& fetched) {
        std::vector<int> numbers;
        for (const std::vector<uint8_t>& record : fetched.records) {
            NET_DVR_ALARMIN_PARAM zone;
            std::memcpy(&zone, record.data(), sizeof(zone));
            EXPECT_EQ(zone.dwSize, sizeof(zone));
            numbers.push_back(zone.wZoneIndex);
        }
        return numbers;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> numbers;
        for (int n = first; n <= last; ++n) {
            numbers.push_back(n);
        }
        return numbers;
    }

    LONG m_login = -1;
};

std::vector<LONG> EndsAfter(size_t records) {
    std::vector<LONG> statuses(records, NET_SDK_GET_NEXT_STATUS_SUCCESS);
    statuses.push_back(NET_SDK_GET_NEXT_STATUS_FINISH);
    statuses.push_back(NET_SDK_GET_NEXT_STATUS_FINISH);
    return statuses;
}

TEST_F(SimPanelSessionsTest, ZoneListsHoldTheSubsystemsZonesInOrder) {
    const struct {
        int subsystem;
        std::vector<int> zones;
    } cases[] = {
        {1, Range(0, 7)}, {2, Range(8, 13)}, {255, Range(0, 13)},  // zones 14 and 15 are in no subsystem
        {9, {}},                                                   // a subsystem the panel lacks
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subsystem);
        const SFetched fetched = Zones(c.subsystem);
        EXPECT_EQ(fetched.statuses, EndsAfter(c.zones.size()));
        EXPECT_EQ(ZoneNumbers(fetched), c.zones);
    }

    // The list follows the zones as the panel keeps them now.
    NET_DVR_ALARMIN_PARAM moved{};
    DWORD returned = 0;
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMIN_PARAM, 15, &moved, sizeof(moved), &returned));
    moved.bySubSystemNo = 1;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, NET_DVR_SET_ALARMIN_PARAM, 15, &moved, sizeof(moved)));
    std::vector<int> first = Range(0, 7);
    first.push_back(15);
    EXPECT_EQ(ZoneNumbers(Zones(1)), first);
    const SFetched one = Zones(1);
    ASSERT_EQ(one.records.size(), 9u);
    EXPECT_EQ(std::memcmp(one.records.back().data(), &moved, sizeof(moved)), 0) << "the record as a read gives it";
}

TEST_F(SimPanelSessionsTest, TriggerAndVariableListsAndTheHistory) {
    const SFetched triggers = Fetch(kTriggerList, nullptr, 0, sizeof(NET_DVR_ALARMOUT_PARAM));
    EXPECT_EQ(triggers.statuses, EndsAfter(8));
    for (size_t i = 0; i < triggers.records.size(); ++i) {
        NET_DVR_ALARMOUT_PARAM trigger;
        std::memcpy(&trigger, triggers.records[i].data(), sizeof(trigger));
        EXPECT_EQ(trigger.dwSize, sizeof(trigger));
        EXPECT_EQ(trigger.wTriggerIndex, i);
    }

    const struct {
        int channelType;
        std::vector<std::string> names;
        std::vector<int> types;
        std::vector<int> limitLines;
    } channels[] = {
        {1, {"Temperature", "Humidity"}, {1, 1}, {2, 1}},
        {2, {"Switch State"}, {2}, {0}},
        {3, {"Reading"}, {1}, {2}},
        {0, {}, {}, {}},
        {4, {}, {}, {}},
    };
    for (const auto& c : channels) {
        SCOPED_TRACE(c.channelType);
        NET_DVR_INPUT_INFO condition = ChannelCondition(c.channelType);
        const SFetched fetched =
            Fetch(kVariableList, &condition, sizeof(condition), sizeof(NET_DVR_ALARM_VARIABLE_CFG));
        EXPECT_EQ(fetched.statuses, EndsAfter(c.names.size()));
        std::vector<std::string> names;
        std::vector<int> numbers;
        std::vector<int> types;
        std::vector<int> limitLines;
        for (const std::vector<uint8_t>& record : fetched.records) {
            NET_DVR_ALARM_VARIABLE_CFG variable;
            std::memcpy(&variable, record.data(), sizeof(variable));
            EXPECT_EQ(variable.dwSize, sizeof(variable));
            names.emplace_back(reinterpret_cast<const char*>(variable.byVariableName),
                               strnlen(reinterpret_cast<const char*>(variable.byVariableName), 32));
            numbers.push_back(variable.wVariableIndex);
            types.push_back(variable.wVariableType);
            limitLines.push_back(variable.byLimitLineType);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(numbers, Range(1, static_cast<int>(c.names.size())));
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(limitLines, c.limitLines);
    }

    // Sensor 1 over the device's day, in thousandths of a degree.
    ASSERT_TRUE(simctl::SetDeviceClock("alarm-panel", 1425719100000));  // 2015-03-07 09:05 UTC
    const NET_DVR_TIME today = simtest::LocalSdkTime(1425719100);
    NET_DVR_SEARCH_CONDITION search = SearchCondition();
    const SFetched history = Fetch(kHistorySearch, &search, sizeof(search), sizeof(NET_DVR_HISTORY_DATA));
    EXPECT_EQ(history.statuses, EndsAfter(3));
    const int hours[] = {6, 12, 18};
    const LONG values[] = {18250, 23500, 20750};
    ASSERT_EQ(history.records.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        NET_DVR_HISTORY_DATA record;
        std::memcpy(&record, history.records[i].data(), sizeof(record));
        EXPECT_EQ(record.dwSize, sizeof(record));
        EXPECT_EQ(record.struTime.dwYear, today.dwYear);
        EXPECT_EQ(record.struTime.dwMonth, today.dwMonth);
        EXPECT_EQ(record.struTime.dwDay, today.dwDay);
        EXPECT_EQ(record.struTime.dwHour, static_cast<DWORD>(hours[i]));
        EXPECT_EQ(record.byChanType, 1);
        EXPECT_EQ(record.lChanNo, 1);
        EXPECT_EQ(record.lSubChanNo, -1);
        EXPECT_EQ(record.lVariableNo, 1);
        EXPECT_EQ(record.lPointNo, -1);
        EXPECT_EQ(record.lData, values[i]);
    }
}

TEST_F(SimPanelSessionsTest, StartsAndFetchesRefuseWhatDoesNotFit) {
    NET_DVR_ZONE_LIST_COND zone = ZoneCondition(1);
    NET_DVR_ZONE_LIST_COND unsized = ZoneCondition(1);
    unsized.dwSize = 64;
    NET_DVR_INPUT_INFO channel = ChannelCondition(1);
    NET_DVR_SEARCH_CONDITION search = SearchCondition();
    const struct {
        const char* what;
        DWORD command;
        void* condition;
        DWORD size;
    } refused[] = {
        {"zone condition without its size", kZoneList, &unsized, sizeof(unsized)},
        {"zone condition cut short", kZoneList, &zone, sizeof(zone) - 1},
        {"no zone condition", kZoneList, nullptr, 0},
        {"variable condition cut short", kVariableList, &channel, sizeof(channel) - 4},
        {"no search condition", kHistorySearch, nullptr, 0},
        {"search condition cut short", kHistorySearch, &search, sizeof(search) - 4},
        {"search condition as a zone's", kHistorySearch, &zone, sizeof(zone)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NET_DVR_StartRemoteConfig(m_login, c.command, c.condition, c.size, nullptr, nullptr), -1);
        EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    }
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);

    // Only alarm panels keep these lists.
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG recorder = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(recorder, 0);
    EXPECT_EQ(NET_DVR_StartRemoteConfig(recorder, kZoneList, &zone, sizeof(zone), nullptr, nullptr), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));

    // A fetch into a buffer of another size, and a handle stopped already.
    const LONG handle = NET_DVR_StartRemoteConfig(m_login, kZoneList, &zone, sizeof(zone), nullptr, nullptr);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 1);
    std::vector<uint8_t> record(sizeof(NET_DVR_ALARMOUT_PARAM));
    EXPECT_EQ(NET_DVR_GetNextRemoteConfig(handle, record.data(), static_cast<DWORD>(record.size())), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
    EXPECT_FALSE(NET_DVR_StopRemoteConfig(handle));
    record.resize(sizeof(NET_DVR_ALARMIN_PARAM));
    EXPECT_EQ(NET_DVR_GetNextRemoteConfig(handle, record.data(), static_cast<DWORD>(record.size())), -1);
}

TEST_F(SimPanelSessionsTest, ScriptsGiveTheAnswersAsTheyStand) {
    const LONG item = NET_SDK_GET_NEXT_STATUS_SUCCESS;
    const struct {
        const char* script;
        std::vector<LONG> statuses;
        std::vector<int> zones;  // 99: a blank record
        DWORD error;
    } cases[] = {
        {"1001,item,item,1003", {1001, item, item, 1003, 1003}, {0, 1}, 0},
        {"item, item ,item,1002", {item, item, item, 1002, 1002}, {0, 1, 2}, 0},
        {"item,-1", {item, -1, -1}, {0}, NET_DVR_NETWORK_ERRORDATA},
        {"1001,1001", {1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001}, {}, 0},
        {"item,7,item", {item, 7, item, 1002, 1002}, {0, 1}, 0},
        // More items than the subsystem's eight zones: blank ones past them.
        {"item,item,item,item,item,item,item,item,item,1002", EndsAfter(9), {0, 1, 2, 3, 4, 5, 6, 7, 99}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kZoneList, c.script));
        NET_DVR_ZONE_LIST_COND condition = ZoneCondition(1);
        const SFetched fetched =
            Fetch(kZoneList, &condition, sizeof(condition), sizeof(NET_DVR_ALARMIN_PARAM), c.statuses.size());
        EXPECT_EQ(fetched.statuses, c.statuses);
        EXPECT_EQ(fetched.error, c.error);
        std::vector<int> zones;
        for (const std::vector<uint8_t>& record : fetched.records) {
            NET_DVR_ALARMIN_PARAM zone;
            std::memcpy(&zone, record.data(), sizeof(zone));
            EXPECT_EQ(zone.dwSize, sizeof(zone));
            const bool blank = std::all_of(record.begin() + 4, record.end(), [](uint8_t b) { return b == 0; });
            zones.push_back(blank ? 99 : zone.wZoneIndex);
        }
        EXPECT_EQ(zones, c.zones);
    }

    // Scripts are the device's and the command's; an empty one goes, and
    // a text that is no script changes nothing.
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kZoneList, "1003"));
    EXPECT_EQ(Fetch(kTriggerList, nullptr, 0, sizeof(NET_DVR_ALARMOUT_PARAM)).statuses, EndsAfter(8));
    EXPECT_EQ(Zones(1).statuses, (std::vector<LONG>{1003, 1003}));
    for (const char* wrong : {"1001,x", "item,,1002", "-2", "1002 1003"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(simctl::SetRemoteConfigScript("alarm-panel", kZoneList, wrong));
    }
    EXPECT_EQ(Zones(1).statuses, (std::vector<LONG>{1003, 1003}));
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kZoneList, ""));
    EXPECT_EQ(Zones(1).statuses, EndsAfter(8));
    ASSERT_TRUE(simctl::SetRemoteConfigScript("", kZoneList, "1002"));
    EXPECT_EQ(Zones(1).statuses, (std::vector<LONG>{1002, 1002})) << "every device's";
}

}  // namespace
