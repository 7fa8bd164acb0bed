#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/SimTestFixture.h"
#include "Zul.h"
#include "simctl/SimAlarmControl.h"

namespace {

using simtest::SimTest;

// The messages the SDK delivered, with the thread each came on.
class CMessageRecorder {
public:
    struct SMessage {
        LONG command;
        std::string serial;
        LONG login;
        std::vector<uint8_t> body;
        std::thread::id thread;
    };

    static void Callback(LONG command, NET_DVR_ALARMER* sender, char* body, DWORD length, void* user) {
        auto* self = static_cast<CMessageRecorder*>(user);
        std::unique_lock<std::mutex> lock(self->m_mutex);
        self->messages.push_back(SMessage{command, reinterpret_cast<const char*>(sender->sSerialNumber),
                                          sender->lUserID, std::vector<uint8_t>(body, body + length),
                                          std::this_thread::get_id()});
        if (self->holdFirst && self->messages.size() == 1) {
            self->running = true;
            self->changed.notify_all();
            self->changed.wait(lock, [&] { return self->released; });
        }
    }

    std::mutex m_mutex;
    std::condition_variable changed;
    std::vector<SMessage> messages;
    bool holdFirst = false;
    bool running = false;
    bool released = false;
};

class NetSdkAlarmTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        ASSERT_TRUE(NET_DVR_SetDVRMessageCallBack_V30(&CMessageRecorder::Callback, &m_recorder));
    }
    void TearDown() override {
        NET_DVR_SetDVRMessageCallBack_V30(nullptr, nullptr);
        SimTest::TearDown();
    }

    static std::vector<uint8_t> Motion(int channelIndex) {
        simctl::AlarmFields fields;
        fields.type = 3;
        fields.channels = {channelIndex};
        return simctl::AlarmBodyV30(fields);
    }

    CMessageRecorder m_recorder;
};

TEST_F(NetSdkAlarmTest, ADevicePushesOnlyWhileAnAlarmChannelIsOpen) {
    EXPECT_FALSE(simctl::SendAlarm("nvr", COMM_ALARM_V30, Motion(0))) << "not logged in";
    const LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    EXPECT_FALSE(simctl::SendAlarm("nvr", COMM_ALARM_V30, Motion(0))) << "no channel";

    const LONG channel = NET_DVR_SetupAlarmChan_V30(login);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(1, simctl::OpenAlarmChannels("nvr"));
    ASSERT_TRUE(simctl::SendAlarm("nvr", COMM_ALARM_V30, Motion(2)));
    ASSERT_TRUE(simctl::SendAlarm("nvr", 0x1101, std::vector<uint8_t>(7, 1))) << "any command and length";
    ASSERT_EQ(2u, m_recorder.messages.size());
    EXPECT_EQ(COMM_ALARM_V30, m_recorder.messages[0].command);
    EXPECT_EQ("SN-NVR-1", m_recorder.messages[0].serial);
    EXPECT_EQ(login, m_recorder.messages[0].login);
    EXPECT_EQ(Motion(2), m_recorder.messages[0].body);
    EXPECT_NE(std::this_thread::get_id(), m_recorder.messages[0].thread) << "on an SDK thread";
    EXPECT_EQ(7u, m_recorder.messages[1].body.size());

    ASSERT_TRUE(simctl::DropConnection("nvr"));
    EXPECT_FALSE(simctl::SendAlarm("nvr", COMM_ALARM_V30, Motion(0))) << "dropped";
    ASSERT_TRUE(simctl::RestoreConnection("nvr"));
    EXPECT_TRUE(NET_DVR_CloseAlarmChan_V30(channel));
    EXPECT_FALSE(NET_DVR_CloseAlarmChan_V30(channel));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), NET_DVR_GetLastError());
    EXPECT_FALSE(simctl::SendAlarm("nvr", COMM_ALARM_V30, Motion(0))) << "closed";

    ASSERT_GE(NET_DVR_SetupAlarmChan_V30(login), 0);
    ASSERT_TRUE(NET_DVR_Logout_V30(login));
    EXPECT_EQ(0, simctl::OpenAlarmChannels("nvr")) << "a channel goes with its login";
    EXPECT_EQ(-1, NET_DVR_SetupAlarmChan_V30(login));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_USERNOTEXIST), NET_DVR_GetLastError());
}

TEST_F(NetSdkAlarmTest, OpeningTheChannelFailsAsAsked) {
    const LONG login = LoginNvr();
    simctl::FailNextCall("NET_DVR_SetupAlarmChan_V30", NET_DVR_ALLOC_RESOURCE_ERROR);
    EXPECT_EQ(-1, NET_DVR_SetupAlarmChan_V30(login));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_ALLOC_RESOURCE_ERROR), NET_DVR_GetLastError());
    EXPECT_GE(NET_DVR_SetupAlarmChan_V30(login), 0);
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_SetupAlarmChan_V30"));
}

TEST_F(NetSdkAlarmTest, BulkDeliveryKeepsEachDevicesOrderAndReturnsWhenAllArrived) {
    const LONG nvr = LoginNvr();
    const LONG cam = LoginCam();
    ASSERT_GE(NET_DVR_SetupAlarmChan_V30(nvr), 0);
    ASSERT_GE(NET_DVR_SetupAlarmChan_V30(cam), 0);
    std::vector<simctl::AlarmMessage> messages;
    for (int i = 0; i < 40; ++i) {
        messages.push_back({i % 2 ? "cam" : "nvr", COMM_ALARM_V30, Motion(i)});
    }
    messages.push_back({"cam-off", COMM_ALARM_V30, Motion(0)});
    EXPECT_EQ(40u, simctl::SendAlarms(messages, 4));
    ASSERT_EQ(40u, m_recorder.messages.size());
    // Message i flags channel index i, so each device's order shows.
    int expected = 0;
    for (const auto& message : m_recorder.messages) {
        if (message.serial == "SN-NVR-1") {
            const int flagged = static_cast<int>(std::find(message.body.begin() + 168, message.body.begin() + 232, 1) -
                                                 (message.body.begin() + 168));
            EXPECT_EQ(expected, flagged);
            expected += 2;
        }
    }
}

TEST_F(NetSdkAlarmTest, RemovingTheCallbackWaitsForOneInFlight) {
    const LONG login = LoginNvr();
    ASSERT_GE(NET_DVR_SetupAlarmChan_V30(login), 0);
    m_recorder.holdFirst = true;
    std::thread sender([] { simctl::SendAlarm("nvr", COMM_ALARM_V30, Motion(0)); });
    {
        std::unique_lock<std::mutex> lock(m_recorder.m_mutex);
        m_recorder.changed.wait(lock, [&] { return m_recorder.running; });
    }
    std::atomic<bool> removed{false};
    std::thread remover([&] {
        NET_DVR_SetDVRMessageCallBack_V30(nullptr, nullptr);
        removed = true;
    });
    for (int i = 0; i < 1000; ++i) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(removed.load());
    {
        std::lock_guard<std::mutex> lock(m_recorder.m_mutex);
        m_recorder.released = true;
    }
    m_recorder.changed.notify_all();
    remover.join();
    sender.join();
    EXPECT_TRUE(removed.load());
    EXPECT_FALSE(simctl::SendAlarm("nvr", COMM_ALARM_V30, Motion(0)));
}

TEST_F(NetSdkAlarmTest, AScenarioAlarmRepeatsOnTheClockWhileArmed) {
    std::string error;
    std::string scenario = std::string(simtest::Scenario());
    scenario.insert(scenario.find("\"devices\": [") + 12,
                    R"({ "id": "dvr", "address": "192.0.2.30", "password": "Pass1234", "serial": "SN-PERIODIC",
        "deviceType": 2201, "analogChannels": 4,
        "alarms": [ { "command": 16384, "type": 3, "channel": 2, "intervalSec": 30 } ] },)");
    ASSERT_TRUE(simctl::LoadScenarioText(scenario, &error)) << error;
    simctl::SetTime(1767261600000);
    ASSERT_TRUE(NET_DVR_SetDVRMessageCallBack_V30(&CMessageRecorder::Callback, &m_recorder));
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.30", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);

    simctl::AdvanceTime(30000);
    simctl::WaitIdle();
    EXPECT_TRUE(m_recorder.messages.empty()) << "not armed";
    ASSERT_GE(NET_DVR_SetupAlarmChan_V30(login), 0);
    simctl::AdvanceTime(29000);
    simctl::WaitIdle();
    EXPECT_TRUE(m_recorder.messages.empty());
    simctl::AdvanceTime(1000);
    simctl::WaitIdle();
    ASSERT_EQ(1u, m_recorder.messages.size());
    EXPECT_EQ("SN-PERIODIC", m_recorder.messages[0].serial);
    EXPECT_EQ(Motion(1), m_recorder.messages[0].body) << "channel 2 is flag 1 from channel 1";
}

}  // namespace
