#include "sim/MediaTestStreams.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace simaudiolevel {
namespace {

constexpr DWORD kLevels = 3370;
const int64_t kAudioLevelHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC

struct Levels {
    std::mutex mutex;
    std::vector<int32_t> values;
    std::vector<std::thread::id> threads;

    static void Callback(DWORD /*type*/, void* buffer, DWORD length, void* user) {
        auto* self = static_cast<Levels*>(user);
        int32_t level = 0;
        std::memcpy(&level, buffer, std::min<size_t>(4, length));
        std::lock_guard<std::mutex> lock(self->mutex);
        self->values.push_back(level);
        self->threads.push_back(std::this_thread::get_id());
    }
    std::vector<int32_t> Values() {
        std::lock_guard<std::mutex> lock(mutex);
        return values;
    }
};

std::vector<uint8_t> LevelCondition(uint32_t size, uint8_t channel) {
    std::vector<uint8_t> condition(68, 0);
    std::memcpy(condition.data(), &size, 4);
    condition[4] = channel;
    return condition;
}

class SimAudioLevelTest : public simtest::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        simctl::SetTime(kAudioLevelHeldAt);
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Cam12345", &info);
        ASSERT_GE(m_login, 0);
    }

    LONG m_login = -1;
};

TEST_F(SimAudioLevelTest, AChannelsLevelsComeOnTheClockAsAWaveAcrossTheMiddle) {
    Levels levels;
    std::vector<uint8_t> condition = LevelCondition(68, 1);
    const LONG handle = NET_DVR_StartRemoteConfig(m_login, kLevels, condition.data(), 68, &Levels::Callback, &levels);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(1, simctl::OpenAudioLevelSessions());
    simctl::WaitIdle();
    EXPECT_TRUE(levels.Values().empty()) << "nothing before the clock moves";
    kelotest::StepClockBy(25, 100);
    const std::vector<int32_t> got = levels.Values();
    ASSERT_EQ(25u, got.size());
    const std::vector<int32_t> wave = {0,   15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 135, 120,
                                       105, 90, 75, 60, 45, 30, 15, 0,   15,  30,  45,  60};
    EXPECT_EQ(wave, got);
    for (const std::thread::id& thread : levels.threads) {
        EXPECT_NE(std::this_thread::get_id(), thread) << "on the SDK's thread";
    }
    ASSERT_TRUE(NET_DVR_StopRemoteConfig(handle));
    kelotest::StepClockBy(5, 100);
    EXPECT_EQ(25u, levels.Values().size()) << "nothing after the stop returned";
    EXPECT_EQ(0, simctl::OpenAudioLevelSessions());
    EXPECT_FALSE(NET_DVR_StopRemoteConfig(handle)) << "ended once";
}

TEST_F(SimAudioLevelTest, AConditionMustNameAChannelOfTheDevice) {
    Levels levels;
    struct Case {
        uint32_t size;
        DWORD length;
        uint8_t channel;
        DWORD error;
    };
    for (const Case& c : {Case{68, 64, 1, NET_DVR_PARAMETER_ERROR}, Case{76, 68, 1, NET_DVR_PARAMETER_ERROR},
                          Case{68, 68, 2, NET_DVR_CHANNEL_ERROR}}) {
        std::vector<uint8_t> condition = LevelCondition(c.size, c.channel);
        condition.resize(std::max<size_t>(condition.size(), c.length));
        EXPECT_EQ(-1,
                  NET_DVR_StartRemoteConfig(m_login, kLevels, condition.data(), c.length, &Levels::Callback, &levels));
        EXPECT_EQ(c.error, NET_DVR_GetLastError()) << c.size << "/" << c.length << "/" << int(c.channel);
    }
    EXPECT_EQ(0, simctl::OpenAudioLevelSessions());
}

TEST_F(SimAudioLevelTest, ARefusedStopLeavesTheLevelsComingUntilTheLoginGoes) {
    Levels levels;
    std::vector<uint8_t> condition = LevelCondition(68, 1);
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(-1, NET_DVR_StartRemoteConfig(m_login, kLevels, condition.data(), 68, &Levels::Callback, &levels));
    const LONG handle = NET_DVR_StartRemoteConfig(m_login, kLevels, condition.data(), 68, &Levels::Callback, &levels);
    ASSERT_GE(handle, 0);
    simctl::FailNextCall("NET_DVR_StopRemoteConfig", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_FALSE(NET_DVR_StopRemoteConfig(handle));
    kelotest::StepClockBy(3, 100);
    EXPECT_EQ(3u, levels.Values().size());
    ASSERT_TRUE(NET_DVR_Logout_V30(m_login));
    kelotest::StepClockBy(3, 100);
    EXPECT_EQ(3u, levels.Values().size());
    EXPECT_EQ(0, simctl::OpenAudioLevelSessions());
}

}  // namespace
}  // namespace simaudiolevel
