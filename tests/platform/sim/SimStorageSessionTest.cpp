// The record-by-record sessions of the simulated recorder as a script makes
// them answer, and the diagnosis results it hands out.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "simctl/SimRaidControl.h"

namespace simstoragesession {
namespace {

constexpr DWORD kDiagnosis = 6408;
constexpr DWORD kNasSearch = 6161;
const int64_t kSessionHeldAt = 1425719100000;  // 2015-03-07 09:05:00 UTC

class SimStorageSessionTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        simctl::SetTime(kSessionHeldAt);
    }

    LONG StartDiagnosis(std::vector<uint32_t> channels) {
        return NET_DVR_StartRemoteConfig(m_login, kDiagnosis, channels.data(),
                                         static_cast<DWORD>(channels.size() * sizeof(uint32_t)), nullptr, nullptr);
    }
    // The statuses of `fetches` fetches, with the SDK's error after a -1.
    static std::vector<long> Fetch(LONG handle, int fetches,
                                   std::vector<NET_DVR_VQD_DIAGNOSE_INFO>* records = nullptr) {
        std::vector<long> statuses;
        for (int i = 0; i < fetches; ++i) {
            NET_DVR_VQD_DIAGNOSE_INFO info{};
            const long status = NET_DVR_GetNextRemoteConfig(handle, &info, sizeof(info));
            statuses.push_back(status);
            if (status == -1) {
                statuses.push_back(static_cast<long>(NET_DVR_GetLastError()));
            }
            if (status == 1000 && records != nullptr) {
                records->push_back(info);
            }
        }
        return statuses;
    }
};

TEST_F(SimStorageSessionTest, AScriptAnswersTheFetchesOfSessionsStartedAfterIt) {
    const struct {
        const char* name;
        std::vector<int32_t> answers;
        bool holdLast;
        std::vector<long> statuses;
        std::vector<uint32_t> channels;
    } cases[] = {
        {"unscripted", {}, false, {1001, 1000, 1000, 1002, 1002}, {1, 2}},
        {"waits, breaks off, then goes on",
         {1001, 1001, 1000, 1003},
         false,
         {1001, 1001, 1000, 1003, 1000, 1002},
         {1, 2}},
        {"records past the last end it", {1000, 1000, 1000}, false, {1000, 1000, 1002, 1002}, {1, 2}},
        {"a failed fetch", {-1, 1000}, false, {-1, NET_DVR_NETWORK_ERRORDATA, 1000, 1000, 1002}, {1, 2}},
        {"any other status", {7, 1001}, false, {7, 1001, 1000, 1000, 1002}, {1, 2}},
        {"the last answer held", {1000, 1001}, true, {1000, 1001, 1001, 1001, 1001}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::SetSessionAnswers("nvr", kDiagnosis, c.answers, c.holdLast);
        const LONG handle = StartDiagnosis({1, 2});
        ASSERT_GE(handle, 0);
        std::vector<NET_DVR_VQD_DIAGNOSE_INFO> records;
        // A failed fetch is followed by its error in the list.
        const int fetches = static_cast<int>(c.statuses.size() - std::count(c.statuses.begin(), c.statuses.end(), -1));
        EXPECT_EQ(c.statuses, Fetch(handle, fetches, &records));
        std::vector<uint32_t> channels;
        for (const NET_DVR_VQD_DIAGNOSE_INFO& record : records) {
            channels.push_back(record.dwChannel);
        }
        EXPECT_EQ(c.channels, channels);
        EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
    }
}

TEST_F(SimStorageSessionTest, AScriptKeepsToItsDeviceAndCommandAndLeavesRunningSessionsAlone) {
    const LONG before = StartDiagnosis({1});
    simctl::SetSessionAnswers("nvr", kDiagnosis, {1003});
    simctl::SetSessionAnswers("nvr", kNasSearch, {1001, 1001});
    EXPECT_EQ((std::vector<long>{1001, 1000, 1002}), Fetch(before, 3));

    NET_DVR_NET_DISK_SERACH_PARAM nas{};
    const LONG search = NET_DVR_StartRemoteConfig(m_login, kNasSearch, &nas, sizeof(nas), nullptr, nullptr);
    ASSERT_GE(search, 0);
    std::vector<long> statuses;
    for (int i = 0; i < 3; ++i) {
        NET_DVR_NET_DISK_SERACH_RET result{};
        statuses.push_back(NET_DVR_GetNextRemoteConfig(search, &result, sizeof(result)));
    }
    EXPECT_EQ((std::vector<long>{1001, 1001, 1002}), statuses) << "no storage server in this world";
    EXPECT_EQ((std::vector<long>{1003}), Fetch(StartDiagnosis({1}), 1));

    // An empty list takes the script away.
    simctl::SetSessionAnswers("nvr", kDiagnosis, {});
    EXPECT_EQ((std::vector<long>{1001, 1000, 1002}), Fetch(StartDiagnosis({1}), 3));
}

TEST_F(SimStorageSessionTest, DiagnosisResultsCarryTheSetFaultAndTheDevicesClock) {
    ASSERT_TRUE(simctl::SetDeviceClock("nvr", kSessionHeldAt + 90 * 1000));
    simctl::SetDiagnosisResult("nvr", 2, 32);
    std::vector<NET_DVR_VQD_DIAGNOSE_INFO> records;
    Fetch(StartDiagnosis({2, 1}), 4, &records);
    ASSERT_EQ(2u, records.size());
    const NET_DVR_TIME clock = simtest::LocalSdkTime(static_cast<time_t>(kSessionHeldAt / 1000 + 90));
    const uint32_t expected[][2] = {{2, 32}, {1, 0}};
    for (size_t i = 0; i < records.size(); ++i) {
        const NET_DVR_VQD_DIAGNOSE_INFO& record = records[i];
        EXPECT_EQ(sizeof(record), record.dwSize);
        EXPECT_EQ(expected[i][0], record.dwChannel);
        EXPECT_EQ(expected[i][1], record.dwResult);
        EXPECT_EQ(clock.dwYear, record.dwYear);
        EXPECT_EQ(clock.dwMonth, record.dwMonth);
        EXPECT_EQ(clock.dwDay, record.dwDay);
        EXPECT_EQ(clock.dwHour, record.dwHour);
        EXPECT_EQ(clock.dwMinute, record.dwMinute);
        EXPECT_EQ(clock.dwSecond, record.dwSecond);
    }
    // A channel the device lacks refuses the whole diagnosis.
    EXPECT_EQ(-1, StartDiagnosis({1, 77}));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_CHANNEL_ERROR), NET_DVR_GetLastError());
}

}  // namespace
}  // namespace simstoragesession
