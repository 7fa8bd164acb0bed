/*
 * Exercises long-running device sessions: their progress, their end, and how they are stopped. A
 * start returns a handle, and callbacks then arrive on another thread as the simulated clock
 * moves. A script set for a device and command replaces the built-in steps with other delays,
 * types and data. An end status does not close a session; stopping or closing its handle does, and
 * nothing may be delivered after that. TearDown checks that no session is left open.
 */
#include "sim/MediaTestStreams.h"
#include "sim/SessionReports.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace simlongsession {
namespace {

constexpr DWORD kSearch = 2041;
constexpr DWORD kRegister = 2042;
const int64_t kLongSessionHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC

using Received = simtest::SessionReports;

// The first four bytes as a number. Shorter data fills the low bytes on a little-endian machine
// and leaves the rest zero, so the single byte 1 reads as 1.
uint32_t Word(const std::vector<uint8_t>& bytes) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data(), std::min<size_t>(4, bytes.size()));
    return value;
}

// Adds an alarm panel to the base fixture's devices and logs in to it, as the recorder there does
// not take the search and register commands.
class SimLongSessionTest : public simtest::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(
            R"({"id": "panel", "address": "192.0.2.40", "password": "Pass1234", "deviceType": 143})", &error))
            << error;
        simctl::SetTime(kLongSessionHeldAt);
        NET_DVR_DEVICEINFO_V30 info{};
        m_panel = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_panel, 0);
    }
    void TearDown() override {
        EXPECT_EQ(0, simctl::OpenLongSessions());
        SimTest::TearDown();
    }

    LONG m_panel = -1;
};

TEST_F(SimLongSessionTest, ASessionReportsItsProgressOnTheClockThenItsStatus) {
    Received received;
    const LONG handle = NET_DVR_StartRemoteConfig(m_panel, kSearch, nullptr, 0, &Received::Callback, &received);
    ASSERT_GE(handle, 0);
    // Waiting for idle first makes the zero mean that nothing was sent, and not that a callback
    // was still on its way.
    simctl::WaitIdle();
    EXPECT_EQ(0u, received.Count()) << "nothing before the clock moves";
    kelotest::StepClock(1000);
    EXPECT_EQ(1u, received.Count());
    kelotest::StepClock(3000);
    // By 4000 ms the four progress reports and the status have come, so the status does not take a
    // further second after 100 percent.
    ASSERT_EQ(5u, received.Count());
    const uint32_t expected[] = {25, 50, 75, 100};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(1u, received.states[i].first);
        EXPECT_EQ(4u, received.states[i].second.size());
        EXPECT_EQ(expected[i], Word(received.states[i].second));
    }
    EXPECT_EQ(0u, received.states[4].first);
    EXPECT_EQ(1000u, Word(received.states[4].second));
    // A receiver has to lock its data, since callbacks run on a thread other than the one that
    // started the session.
    for (const std::thread::id& thread : received.threads) {
        EXPECT_NE(std::this_thread::get_id(), thread);
    }
    // Quiet after its status, and open until stopped.
    kelotest::StepClock(5000);
    EXPECT_EQ(5u, received.Count());
    EXPECT_EQ(1, simctl::OpenLongSessions());
    EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
    // The first stop used the handle up, so a second one fails.
    EXPECT_FALSE(NET_DVR_StopRemoteConfig(handle));
}

TEST_F(SimLongSessionTest, ScriptsGiveOddLengthsAFailureOrSilencePerDeviceAndCommand) {
    simctl::SetLongSessionScript("panel", kRegister,
                                 {simctl::LongSessionStep{200, 1, {7, 0, 0, 0, 9, 9}},
                                  simctl::LongSessionStep{0, 0, {1}}, simctl::LongSessionStatus(300, 1003)});
    simctl::SetLongSessionScript("panel", kSearch, {simctl::LongSessionProgress(100, 10)});
    Received registration;
    Received search;
    const LONG first = NET_DVR_StartRemoteConfig(m_panel, kRegister, nullptr, 0, &Received::Callback, &registration);
    const LONG second = NET_DVR_StartRemoteConfig(m_panel, kSearch, nullptr, 0, &Received::Callback, &search);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // Two sessions run side by side on one login, each with its own handle, script and collector.
    EXPECT_NE(first, second);
    kelotest::StepClock(1000);
    ASSERT_EQ(3u, registration.Count());
    EXPECT_EQ(6u, registration.states[0].second.size());
    EXPECT_EQ(1u, registration.states[1].second.size());
    EXPECT_EQ(1003u, Word(registration.states[2].second));
    ASSERT_EQ(1u, search.Count()) << "a script without a status goes quiet";
    EXPECT_EQ(2, simctl::OpenLongSessions());
    EXPECT_TRUE(NET_DVR_StopRemoteConfig(first));
    EXPECT_TRUE(NET_DVR_StopRemoteConfig(second));
}

TEST_F(SimLongSessionTest, OnlyAlarmPanelsTakeTheModuleSessions) {
    const LONG recorder = LoginNvr();
    ASSERT_GE(recorder, 0);
    Received received;
    for (const DWORD command : {kSearch, kRegister}) {
        EXPECT_EQ(-1, NET_DVR_StartRemoteConfig(recorder, command, nullptr, 0, &Received::Callback, &received));
        EXPECT_EQ(static_cast<DWORD>(NET_DVR_NOSUPPORT), NET_DVR_GetLastError());
    }
    // The panel does take this command, so the failure with 17 comes only from the injected fault.
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", 17, 1, kSearch);
    EXPECT_EQ(-1, NET_DVR_StartRemoteConfig(m_panel, kSearch, nullptr, 0, &Received::Callback, &received));
    EXPECT_EQ(17u, NET_DVR_GetLastError());
    EXPECT_EQ(0, simctl::OpenLongSessions());
}

// A stop waits for the callback that runs, and nothing is delivered after it.
TEST_F(SimLongSessionTest, AStopReturnsOnlyAfterTheCallbackInFlight) {
    struct Blocking {
        std::promise<void> entered;
        std::shared_future<void> release;
        std::atomic<int> calls{0};
        static void Callback(DWORD, void*, DWORD, void* user) {
            auto* self = static_cast<Blocking*>(user);
            // Only the first call signals and blocks. A later one would just be counted, since
            // setting the promise twice would throw inside the callback.
            if (self->calls.fetch_add(1) == 0) {
                self->entered.set_value();
                self->release.wait();
            }
        }
    };
    std::promise<void> release;
    Blocking blocking;
    blocking.release = release.get_future().share();
    simctl::SetLongSessionScript("panel", kSearch,
                                 {simctl::LongSessionProgress(100, 10), simctl::LongSessionProgress(100, 20)});
    const LONG handle = NET_DVR_StartRemoteConfig(m_panel, kSearch, nullptr, 0, &Blocking::Callback, &blocking);
    ASSERT_GE(handle, 0);
    // The step runs on its own thread, because the callback it triggers blocks until this test
    // releases it.
    std::thread stepper([] { kelotest::StepClock(100); });
    // From here the callback is known to be running, so the stop below meets it in flight. Until
    // both threads are joined the checks are EXPECTs: an ASSERT would return with joinable threads
    // and end the program.
    blocking.entered.get_future().wait();
    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
        stopped = true;
    });
    // The stop has begun and waits.
    for (int i = 0; i < 1000000 && simctl::CallsInProgress("NET_DVR_StopRemoteConfig") == 0; ++i) {
        std::this_thread::yield();
    }
    EXPECT_EQ(1, simctl::CallsInProgress("NET_DVR_StopRemoteConfig"));
    EXPECT_FALSE(stopped.load());
    // Lets the callback return, which in turn lets the stop finish. Joining the stopper before
    // this line would deadlock.
    release.set_value();
    stopper.join();
    stepper.join();
    EXPECT_TRUE(stopped.load());
    // The second scripted step would have been due 100 ms after the first, well within this time.
    kelotest::StepClock(500);
    EXPECT_EQ(1, blocking.calls.load()) << "the step after the stop never ran";
}

// The write of the camera behind a channel: its statuses come on the
// session's thread as the clock steps, each with the call's handle; closing
// the handle ends it with no status after.
struct AccessStatuses {
    std::mutex mutex;
    std::vector<std::pair<LONG, DWORD>> statuses;
    static void Callback(LONG handle, DWORD status, void* user) {
        auto* self = static_cast<AccessStatuses*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->statuses.emplace_back(handle, status);
    }
    // Copies the statuses without their handles under the lock, so a test can compare them while
    // the session is still open.
    std::vector<DWORD> Seen() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<DWORD> out;
        for (const auto& entry : statuses) {
            out.push_back(entry.second);
        }
        return out;
    }
};

TEST_F(SimLongSessionTest, AnAccessCameraWriteReportsRunningThenItsEnd) {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG recorder = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(recorder, 0);
    NET_DVR_ACCESS_CAMERA_INFO camera{};
    camera.dwSize = sizeof(camera);

    const struct {
        const char* what;
        LONG channel;
        bool refusedByScript;
        std::vector<DWORD> statuses;
    } cases[] = {
        {"a camera's channel", 33, false, {3, 1}},
        {"no channel", 0, false, {3, 2}},
        {"a refusal the device was told", 33, true, {3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This uses the same channel as the first case, so the script alone turns the end from 1
        // into 2.
        if (c.refusedByScript) {
            simctl::LongSessionStep running;
            running.afterMs = 200;
            running.type = 3;
            simctl::LongSessionStep refused;
            refused.afterMs = 200;
            refused.type = 2;
            // This write has no command number from the caller, so its script is filed under a
            // constant of the simulator.
            simctl::SetLongSessionScript("nvr", simctl::kAccessCameraSession, {running, refused});
        }
        AccessStatuses received;
        const LONG handle =
            NET_DVR_SetAccessCameraInfo(recorder, c.channel, &camera, &AccessStatuses::Callback, &received);
        ASSERT_GE(handle, 0);
        simctl::WaitIdle();
        EXPECT_TRUE(received.Seen().empty()) << "nothing before the clock moves";
        kelotest::StepClock(1000);
        EXPECT_EQ(c.statuses, received.Seen());
        for (const auto& entry : received.statuses) {
            EXPECT_EQ(handle, entry.first);
        }
        EXPECT_TRUE(NET_DVR_CloseLongCfgHandle(handle));
        EXPECT_FALSE(NET_DVR_CloseLongCfgHandle(handle)) << "closed once";
    }

    // Closed while running: the end never comes.
    simctl::SetLongSessionScript("nvr", simctl::kAccessCameraSession,
                                 {simctl::LongSessionStep{1000, 3, {}}, simctl::LongSessionStep{1000, 1, {}}});
    AccessStatuses early;
    const LONG running = NET_DVR_SetAccessCameraInfo(recorder, 34, &camera, &AccessStatuses::Callback, &early);
    ASSERT_GE(running, 0);
    EXPECT_EQ(1, simctl::OpenLongSessions());
    EXPECT_TRUE(NET_DVR_CloseLongCfgHandle(running));
    kelotest::StepClock(2000);
    EXPECT_TRUE(early.Seen().empty());
    // Without a camera block the call itself fails, so there is no handle to close.
    EXPECT_EQ(-1, NET_DVR_SetAccessCameraInfo(recorder, 33, nullptr, &AccessStatuses::Callback, &early));
}

TEST_F(SimLongSessionTest, RemoteControlsKeepTheirLastBlockPerCommand) {
    NET_DVR_REMOTECONTROL_ALARM_PARAM arm{};
    arm.dwSize = sizeof(arm);
    arm.dwAlarm = 1;
    arm.wDelayTime = 30;
    ASSERT_TRUE(NET_DVR_RemoteControl(m_panel, NET_DVR_REMOTECONTROL_ALARM, &arm, sizeof(arm)));
    // The delay is the only difference between the two blocks, so it shows which one was kept.
    arm.wDelayTime = 60;
    ASSERT_TRUE(NET_DVR_RemoteControl(m_panel, NET_DVR_REMOTECONTROL_ALARM, &arm, sizeof(arm)));
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::LastRemoteControl("panel", NET_DVR_REMOTECONTROL_ALARM, &block));
    ASSERT_EQ(40u, block.size());
    // The delay follows two four-byte fields, which puts its low byte at offset 8; 60 fits into
    // that byte.
    EXPECT_EQ(60, block[8]);
    // A refused block is not kept; nor is another command's.
    arm.dwSize = 12;
    EXPECT_FALSE(NET_DVR_RemoteControl(m_panel, NET_DVR_REMOTECONTROL_DISARM, &arm, sizeof(arm)));
    EXPECT_FALSE(simctl::LastRemoteControl("panel", NET_DVR_REMOTECONTROL_DISARM, &block));
    EXPECT_FALSE(simctl::LastRemoteControl("nvr", NET_DVR_REMOTECONTROL_ALARM, &block));
}

}  // namespace
}  // namespace simlongsession
