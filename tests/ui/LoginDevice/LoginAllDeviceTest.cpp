/*
 * Runs the controller that logs in all registered devices against simulated ones, on a clock that
 * moves only when a test moves it. Logins take simulated time, so with the clock standing still
 * they stay in progress and can be counted, and advancing it lets them finish and later cycles
 * begin. The outcome is read from the login state of the handles, from the simulator's call log
 * and from the captured log text. Since stopping waits for logins under way, every stop has to
 * happen while the clock is being advanced.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "module/DeviceFixture.h"
#include "module/PlayerTestHelpers.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "LogCapture.h"
#include "LoginDevice/CLoginAllDevice.h"
#include "LoginDevice/CLoginDevice.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "sim/AdvanceClock.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CNVR;

// The name under which the simulator logs login calls; the latency, the number in progress, the
// peak and the counts are all asked for by it.
const char kSdkLoginCall[] = "NET_DVR_Login_V30";

// The controller as the entry holds it, stopped while the clock advances
// for the logins under way: a stop waits for them, and they wait on the
// clock.
class SteppedLogin {
public:
    // Logins begin on construction, so latencies, faults and log captures that should cover them
    // have to be set up before.
    SteppedLogin() { m_login.LoginAll(); }
    ~SteppedLogin() { Stop(); }
    // A copy would stop the logins a second time, so there is none.
    SteppedLogin(const SteppedLogin&) = delete;
    SteppedLogin& operator=(const SteppedLogin&) = delete;
    // Tests may stop early and read the results; the flag turns the destructor's later call into a
    // no-op.
    void Stop() {
        if (!m_stopped) {
            m_stopped = true;
            // StopAll() runs while the clock is advanced. Called directly on a standing clock, it
            // would wait forever for logins that can't finish.
            EXPECT_TRUE(kelotest::AdvanceClockDuring([this] { m_login.StopAll(); }));
        }
    }

private:
    CLoginAllDevice m_login;
    bool m_stopped = false;
};

// Cameras and storage servers of the simulated world besides the device
// scenario's, and the helpers to register them and read back their calls.
// The clock stands still unless a test steps it.
class LoginAllDeviceTest : public kelotest::DeviceFixture {
protected:
    // Adds cam3 to cam5 and nvr1 to nvr3. The other three addresses used by AddCameras() are not
    // added here and have to come from the base scenario.
    void SetUp() override {
        DeviceFixture::SetUp();
        ZUL_Clock_SetManual(1773144000000LL);
        for (int i = 3; i <= 5; ++i) {
            AddSimDevice("cam" + std::to_string(i), "192.0.2.2" + std::to_string(i), 31);
        }
        for (int i = 1; i <= 3; ++i) {
            AddSimDevice("nvr" + std::to_string(i), "192.0.2.5" + std::to_string(i), 202);
        }
    }
    // Creation failures, simulator faults, alarms, servers and the clock belong to the whole
    // process, so anything not reset here would carry over into the next test.
    void TearDown() override {
        ZUL_SetCreateFailures(0, 0);
        simctl::ClearFaults();
        Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->UninitAlarmMgr();
        Nvrs()->DeleteAll();
        ZUL_Clock_UseReal();
        DeviceFixture::TearDown();
    }

    static void AddSimDevice(const std::string& id, const std::string& address, int type) {
        std::string error;
        // A failed ASSERT returns from this helper only; the setup that called it goes on.
        ASSERT_TRUE(simctl::AddDevice("{ \"id\": \"" + id + "\", \"address\": \"" + address +
                                          "\", \"password\": \"Pass1234\", \"deviceType\": " + std::to_string(type) +
                                          ", \"analogChannels\": 1 }",
                                      &error))
            << error;
    }
    static Kelo7310::CNVRMgr* Nvrs() { return Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance(); }
    static Kelo7310::CAlarmMgr* Alarms() { return Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance(); }

    // Six cameras, in this order.
    static std::vector<CHandle<CDevice>> AddCameras(int count = 6) {
        const char* addresses[] = {"192.0.2.21", "192.0.2.22", "192.0.2.32", "192.0.2.23", "192.0.2.24", "192.0.2.25"};
        std::vector<CHandle<CDevice>> cameras;
        for (int i = 0; i < count; ++i) {
            cameras.push_back(AddByIP(("camera " + std::to_string(i + 1)).c_str(), addresses[i]));
            EXPECT_FALSE(cameras.back().Empty());
        }
        return cameras;
    }
    static std::vector<CHandle<CNVR>> AddServers(int count = 3) {
        std::vector<CHandle<CNVR>> servers;
        for (int i = 1; i <= count; ++i) {
            servers.push_back(Nvrs()->CreateNVRByIP("store " + std::to_string(i), "192.0.2.5" + std::to_string(i), 8000,
                                                    "admin", "Pass1234"));
            EXPECT_FALSE(servers.back().Empty());
        }
        return servers;
    }

    template <class T>
    static bool AllLoggedIn(const std::vector<CHandle<T>>& handles) {
        // True for an empty list, and so is NoneLoggedIn(). The cases with no cameras or no
        // servers rely on this when they check both lists together.
        return std::all_of(handles.begin(), handles.end(), [](const CHandle<T>& h) { return h->IsLogin(); });
    }
    template <class T>
    static bool NoneLoggedIn(const std::vector<CHandle<T>>& handles) {
        return std::none_of(handles.begin(), handles.end(), [](const CHandle<T>& h) { return h->IsLogin(); });
    }

    // The logged calls of a function whose detail holds the text, oldest
    // first.
    static std::vector<simctl::CallRecord> Calls(const std::string& function, const std::string& detail) {
        std::vector<simctl::CallRecord> found;
        for (const simctl::CallRecord& record : simctl::CallLog()) {
            // This is a substring search, so an empty detail matches every call of the function.
            if (record.function == function && record.detail.find(detail) != std::string::npos) {
                found.push_back(record);
            }
        }
        return found;
    }
    static std::vector<simctl::CallRecord> LoginsOf(const std::string& address) {
        // The trailing space ends the match at the whole address; without it an address ending in
        // 2 would also match one ending in 21.
        return Calls(kSdkLoginCall, "address=" + address + " ");
    }
    // A device refresh re-reads the IP channel parameters first.
    static std::vector<simctl::CallRecord> Refreshes() {
        // The space ends the command number in the same way. A login reads these parameters too,
        // so a test that counts refreshes has to clear the call log after the logins.
        return Calls("NET_DVR_GetDVRConfig", "command=" + std::to_string(NET_DVR_GET_IPPARACFG_V40) + " ");
    }

    // The logins under way once the login threads and their pools rest:
    // the clock stands, so every login begun waits out its latency.
    static int LoginsHeld() {
        // Threads may still be starting logins when this is called, so it lets them come to rest
        // first; otherwise the number would depend on timing.
        EXPECT_TRUE(kelotest::SettleClock());
        return simctl::CallsInProgress(kSdkLoginCall);
    }
};

// The caps are separate for each kind: three cameras and one storage server at once, which makes 3
// + 1 = 4 when both are present.
TEST_F(LoginAllDeviceTest, LoginAllReturnsWhileLoginsAreHeldAndEachKindKeepsItsCap) {
    struct Case {
        const char* what;
        int cameras;
        int servers;
        int atOnce;
    } cases[] = {
        {"recorders and cameras: three at once", 6, 0, 3},
        {"storage servers: one at once", 0, 3, 1},
        {"both kinds side by side", 6, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mgr()->DeleteAll();
        Nvrs()->DeleteAll();
        const std::vector<CHandle<CDevice>> cameras = AddCameras(c.cameras);
        const std::vector<CHandle<CNVR>> servers = AddServers(c.servers);
        // Without latency the logins could finish before they are counted.
        simctl::SetCallLatency(kSdkLoginCall, 1000);
        simctl::ClearCallLog();
        {
            SteppedLogin login;
            ASSERT_EQ(c.atOnce, LoginsHeld());
            // With the clock standing no login can have completed, so seeing this here also shows
            // that LoginAll() returned without waiting for them.
            EXPECT_TRUE(NoneLoggedIn(cameras) && NoneLoggedIn(servers));
            ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return AllLoggedIn(cameras) && AllLoggedIn(servers); }));
        }
        // The number held at the start covers only the first batch; the peak shows that the cap
        // also held while finished logins were replaced by waiting ones. The inner scope has ended
        // by now, so all workers have stopped.
        EXPECT_EQ(c.atOnce, simctl::PeakCallsInProgress(kSdkLoginCall));
        EXPECT_EQ(static_cast<size_t>(c.cameras + c.servers), simctl::CountCalls(kSdkLoginCall)) << "each device once";
    }
}

TEST_F(LoginAllDeviceTest, ADeviceDownAtStartIsInAfterTheFirstCycleBegunOnceItIsUp) {
    const std::vector<CHandle<CDevice>> cameras = AddCameras(2);
    // cam1 answers at the first address of the list, so it is cameras[0] that can't be reached.
    ASSERT_TRUE(simctl::DropConnection("cam1"));
    SteppedLogin login;
    // Waiting for the logged failure as well makes sure that the first try is over before the
    // connection is restored. Restored too early, that try might succeed and no second one would
    // be needed.
    ASSERT_TRUE(
        kelotest::AdvanceClockUntil([&]() { return cameras[1]->IsLogin() && LoginsOf("192.0.2.21").size() == 1; }));
    EXPECT_FALSE(LoginsOf("192.0.2.21")[0].ok);
    ASSERT_TRUE(simctl::RestoreConnection("cam1"));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return cameras[0]->IsLogin(); }));
    const std::vector<simctl::CallRecord> tries = LoginsOf("192.0.2.21");
    // A try of a later cycle than the first after the device came up would
    // make three.
    ASSERT_EQ(2u, tries.size()) << "one failure while down, then in at the next cycle";
    EXPECT_TRUE(tries[1].ok);
    EXPECT_GE(tries[1].time - tries[0].time, 60000) << "the next cycle starts a minute after the last one ended";
    EXPECT_EQ(1u, LoginsOf("192.0.2.22").size()) << "a device that is in is not logged in again";
}

TEST_F(LoginAllDeviceTest, LoggedInDevicesAreRefreshedOnceACycleAndArmedUntilTheirChannelIsOpen) {
    const std::vector<CHandle<CDevice>> cameras = AddCameras(2);
    for (const CHandle<CDevice>& camera : cameras) {
        // Logged in before the controller starts, the cameras take the refresh path in its cycles
        // instead of the login path.
        ASSERT_TRUE(camera->Login());
    }
    // This guard opens its channel at once, so the cycles below must leave it alone.
    ASSERT_FALSE(Alarms()->OnGuard(cameras[0]).Empty());
    // The second camera's channel fails to open when it is armed.
    simctl::FailNextCall("NET_DVR_SetupAlarmChan_V30", NET_DVR_NETWORK_FAIL_CONNECT);
    // The guard exists although its channel didn't open, and the handle is valid. The failure
    // applies to a single call, so the next attempt can succeed.
    ASSERT_FALSE(Alarms()->OnGuard(cameras[1]).Empty());
    // So does a storage server's, which is never refreshed.
    const std::vector<CHandle<CNVR>> servers = AddServers(1);
    ASSERT_TRUE(servers[0]->Login());
    simctl::FailNextCall("NET_DVR_SetupAlarmChan_V30", NET_DVR_NETWORK_FAIL_CONNECT);
    ASSERT_FALSE(Alarms()->OnGuard(servers[0]).Empty());
    // Drops the calls made while preparing, above all the parameter reads of the logins, which
    // would count as refreshes.
    simctl::ClearCallLog();

    SteppedLogin login;
    // Two cameras over three cycles make six refreshes.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Refreshes().size() >= 6; }));
    // Stopping before the log is read means no further cycle can add calls while it is evaluated.
    login.Stop();

    // Three cycles a minute apart, each refreshing each device once.
    std::vector<simctl::CallRecord> refreshes = Refreshes();
    ASSERT_EQ(6u, refreshes.size());
    std::vector<std::vector<LONG>> cycles;
    int64_t last = 0;
    for (const simctl::CallRecord& record : refreshes) {
        // A gap of at least a minute to the previous record starts a new cycle. Records at 0, 5
        // and 60010 ms would form two: 5 - 0 stays below the limit, 60010 - 5 = 60005 reaches it.
        if (cycles.empty() || record.time - last >= 60000) {
            cycles.emplace_back();
        }
        cycles.back().push_back(record.login);
        last = record.time;
    }
    ASSERT_EQ(3u, cycles.size());
    for (std::vector<LONG>& cycle : cycles) {
        // Within a cycle the refreshes run in parallel and may come in either order, so both sides
        // are sorted before they are compared.
        std::sort(cycle.begin(), cycle.end());
        std::vector<LONG> ids = {cameras[0]->GetUserID(), cameras[1]->GetUserID()};
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, cycle);
    }
    std::vector<LONG> opened;
    // An empty detail takes in every attempt to open a channel, including any second one for the
    // same device, which would lengthen the list and fail the comparison.
    for (const simctl::CallRecord& record : Calls("NET_DVR_SetupAlarmChan_V30", "")) {
        opened.push_back(record.login);
    }
    std::sort(opened.begin(), opened.end());
    std::vector<LONG> failedBefore = {cameras[1]->GetUserID(), servers[0]->GetUserID()};
    std::sort(failedBefore.begin(), failedBefore.end());
    EXPECT_EQ(failedBefore, opened) << "only the channels that had failed open, once each";
    EXPECT_EQ(0u, simctl::CountCalls(kSdkLoginCall));
}

TEST_F(LoginAllDeviceTest, ADeviceRemovedMidCycleIsSkippedAndTheCycleEnds) {
    const std::vector<CHandle<CDevice>> cameras = AddCameras(5);
    simctl::SetCallLatency(kSdkLoginCall, 1000);
    SteppedLogin login;
    // The first three cameras hold all the places, so the tasks for positions 3 and 4 are still
    // waiting when a camera is removed.
    ASSERT_EQ(3, LoginsHeld());
    // Its task waits at position 3, which now holds the fifth camera; the
    // task of position 4 finds nothing.
    CHandle<CDevice> removed = cameras[3];
    Mgr()->Delete(removed);
    ASSERT_TRUE(removed.Empty());
    // Leaves out position 3, whose device is gone.
    const std::vector<CHandle<CDevice>> kept = {cameras[0], cameras[1], cameras[2], cameras[4]};
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return AllLoggedIn(kept); }));
    EXPECT_TRUE(LoginsOf("192.0.2.23").empty());
    // The camera that moved up to position 3 is reached by the task waiting for that position, and
    // only once: four logins for four remaining cameras.
    EXPECT_EQ(1u, LoginsOf("192.0.2.24").size());
    EXPECT_EQ(4u, simctl::CountCalls(kSdkLoginCall));
    // The next cycle comes and refreshes the four: the one with the gap has
    // ended. (A login reads the channels too, hence the fresh log.)
    simctl::ClearCallLog();
    // The four kept cameras are logged in already, so four new refreshes can only come from a
    // later cycle.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Refreshes().size() >= kept.size(); }));
    EXPECT_EQ(0u, simctl::CountCalls(kSdkLoginCall));
}

TEST_F(LoginAllDeviceTest, StopAllDuringHeldLoginsReturnsAfterThemAndDropsTheRest) {
    const std::vector<CHandle<CDevice>> cameras = AddCameras(6);
    simctl::SetCallLatency(kSdkLoginCall, 1000);
    kelotest::LogCapture log;
    SteppedLogin login;
    ASSERT_EQ(3, LoginsHeld());
    login.Stop();
    // Three of six logins were in progress. Stopping waits for those, and they end successfully,
    // while the three waiting tasks are discarded: three calls, three cameras logged in.
    EXPECT_EQ(0, simctl::CallsInProgress(kSdkLoginCall)) << "the held logins returned before the stop did";
    EXPECT_EQ(3u, simctl::CountCalls(kSdkLoginCall)) << "the three tasks not started never run";
    EXPECT_EQ(3, std::count_if(cameras.begin(), cameras.end(), [](const CHandle<CDevice>& c) { return c->IsLogin(); }));
    const std::string text = log.Text();
    // The worker logs its end before the stop returns, so the line is already in the captured
    // text.
    EXPECT_EQ(1u, kelotest::LogCapture::Count(text, "[fzo][CLoginDevice::LoginAll]Stop login(DVR) thread success!"));
}

TEST_F(LoginAllDeviceTest, WorkersLogTheirStartAndStopByKindName) {
    // Capturing begins before the controller exists; otherwise the start lines would be missed.
    kelotest::LogCapture log;
    { SteppedLogin login; }
    const std::string text = log.Text();
    const char* lines[] = {
        "[fzo][CLoginDevice::LoginAll]Start login(DVR) thread success!",
        "[fzo][CLoginDevice::LoginAll]Start login(NVR) thread success!",
        "[fzo][CLoginDevice::LoginAll]Start login(Decoder) thread success!",
        "[fzo][CLoginDevice::LoginAll]Stop login(DVR) thread success!",
        "[fzo][CLoginDevice::LoginAll]Stop login(NVR) thread success!",
        "[fzo][CLoginDevice::LoginAll]Stop login(Decoder) thread success!",
    };
    // Each search begins where the previous line was found, so the lines must come in exactly this
    // order, all starts before the first stop. The six texts differ, so none can match twice.
    size_t at = 0;
    for (const char* line : lines) {
        const size_t found = text.find(line, at);
        ASSERT_NE(std::string::npos, found) << line << " in order in\n" << text;
        at = found;
    }
    // Together with the six lines found above, this rules out any further tagged line.
    EXPECT_EQ(6u, kelotest::LogCapture::Count(text, "[fzo]"));

    const struct {
        int kind;
        const char* name;
    } names[] = {{0, "DVR"}, {1, "NVR"}, {2, "Decoder"}, {3, ""}, {-1, ""}};
    // Numbers outside the three kinds give an empty name instead of an error.
    for (const auto& n : names) {
        EXPECT_EQ(QString::fromLatin1(n.name), CLoginDevice::ThreadType(static_cast<CLoginDevice::CDeviceType>(n.kind)))
            << n.kind;
    }
}

TEST_F(LoginAllDeviceTest, ACreationFailureStopsOnlyItsKindAndStopsCleanly) {
    struct Case {
        const char* what;
        unsigned int threads;
        unsigned int pools;
        // Unused places at the end are null: the first case expects five lines, because a kind
        // whose thread was never created has nothing to stop.
        const char* lines[6];
    } cases[] = {
        {"the recorders' thread",
         1,
         0,
         {"Start login(DVR) thread fail!", "Start login(NVR) thread success!", "Start login(Decoder) thread success!",
          "Stop login(NVR) thread success!", "Stop login(Decoder) thread success!", nullptr}},
        {"every pool",
         0,
         3,
         {"Start login(DVR) thread success!", "Start login(NVR) thread success!",
          "Start login(Decoder) thread success!", "Stop login(DVR) thread success!", "Stop login(NVR) thread success!",
          "Stop login(Decoder) thread success!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mgr()->DeleteAll();
        Nvrs()->DeleteAll();
        const std::vector<CHandle<CDevice>> cameras = AddCameras(1);
        const std::vector<CHandle<CNVR>> servers = AddServers(1);
        simctl::ClearCallLog();
        kelotest::LogCapture log;
        // Set after the devices are registered and right before the controller is built, so that
        // the failures hit the controller's threads and pools. One failing thread hits the
        // recorders, whose thread is created first; three failing pools hit all three kinds.
        ZUL_SetCreateFailures(c.threads, c.pools);
        {
            SteppedLogin login;
            // Only the first case has a login to wait for. Without pools no login would ever come,
            // and the wait could not succeed.
            if (c.pools == 0) {
                ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return servers[0]->IsLogin(); }));
            }
        }
        EXPECT_FALSE(cameras[0]->IsLogin());
        // Not only did the login not succeed, it was never tried.
        EXPECT_TRUE(LoginsOf("192.0.2.21").empty());
        if (c.pools != 0) {
            EXPECT_EQ(0u, simctl::CountCalls(kSdkLoginCall));
        }
        const std::string text = log.Text();
        size_t lineCount = 0;
        for (const char* line : c.lines) {
            if (line != nullptr) {
                EXPECT_EQ(1u, kelotest::LogCapture::Count(text, std::string("[fzo][CLoginDevice::LoginAll]") + line))
                    << line;
                ++lineCount;
            }
        }
        // The count is five in the first case and six in the second, where the threads start and
        // stop as usual although they have no pool.
        EXPECT_EQ(lineCount, kelotest::LogCapture::Count(text, "[fzo]")) << "nothing else, a failed pool included\n"
                                                                         << text;
        // Clears any failures left unused before the next case creates its own controller.
        ZUL_SetCreateFailures(0, 0);
    }
}

}  // namespace
