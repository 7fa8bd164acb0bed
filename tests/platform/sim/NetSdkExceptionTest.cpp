#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "sim/SimTestFixture.h"

namespace {

using simtest::SimTest;

// Gives a call that should wait for a running callback every chance to
// overtake it if it did not: the caller is about to make the call.
void LetTheOtherThreadRun(const std::atomic<bool>& calling) {
    while (!calling) {
        std::this_thread::yield();
    }
    for (int i = 0; i < 1000; ++i) {
        std::this_thread::yield();
    }
}

// Collects exception callbacks; optionally holds the first one until
// released, to test what waits for a running callback. Without a held
// callback the test waits for the simulator to go idle instead.
class CExceptionRecorder {
public:
    struct SEvent {
        DWORD type;
        LONG login;
        LONG handle;
        std::thread::id thread;
    };

    static void Callback(DWORD type, LONG login, LONG handle, void* user) {
        static_cast<CExceptionRecorder*>(user)->Record(type, login, handle);
    }

    void HoldFirst() { m_hold = true; }

    void Record(DWORD type, LONG login, LONG handle) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_events.push_back(SEvent{type, login, handle, std::this_thread::get_id()});
        m_running = true;
        m_changed.notify_all();
        if (m_hold && m_events.size() == 1) {
            m_changed.wait(lock, [&] { return m_released; });
        }
        m_running = false;
        ++m_finished;
        m_changed.notify_all();
    }

    // Until the held callback runs.
    void WaitForTheHeldOne() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_events.empty(); });
    }

    void Release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

    std::vector<SEvent> Events() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

    int Finished() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<SEvent> m_events;
    bool m_hold = false;
    bool m_released = false;
    bool m_running = false;
    int m_finished = 0;
};

class NetSdkExceptionTest : public SimTest {
protected:
    void TearDown() override {
        m_recorder.Release();
        SimTest::TearDown();
    }

    void Register() { ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, &CExceptionRecorder::Callback, &m_recorder)); }

    // Two logins of the recorder, its connection cut, and the first of the
    // two reports held inside the callback until released.
    void DropTwoLoginsHoldingTheFirstReport(LONG* first = nullptr, LONG* second = nullptr) {
        m_recorder.HoldFirst();
        Register();
        const LONG a = LoginNvr();
        const LONG b = LoginNvr();
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        ASSERT_TRUE(simctl::DropConnection("nvr"));
        m_recorder.WaitForTheHeldOne();
        if (first != nullptr) {
            *first = a;
        }
        if (second != nullptr) {
            *second = b;
        }
    }

    CExceptionRecorder m_recorder;
};

TEST_F(NetSdkExceptionTest, DroppedConnectionReportsOncePerLoginOfThatDevice) {
    Register();
    const LONG first = LoginNvr();
    const LONG second = LoginNvr();
    const LONG camera = LoginCam();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_GE(camera, 0);

    ASSERT_TRUE(simctl::DropConnection("nvr"));
    simctl::WaitIdle();
    ASSERT_EQ(m_recorder.Events().size(), 2u);
    ASSERT_TRUE(simctl::DropConnection("nvr")) << "a second cut while cut off tells nobody again";
    simctl::WaitIdle();

    auto events = m_recorder.Events();
    ASSERT_EQ(events.size(), 2u);
    std::vector<LONG> logins;
    for (const auto& event : events) {
        EXPECT_EQ(event.type, static_cast<DWORD>(EXCEPTION_EXCHANGE));
        EXPECT_NE(event.thread, std::this_thread::get_id()) << "callbacks come on an SDK thread";
        logins.push_back(event.login);
    }
    EXPECT_THAT(logins, ::testing::UnorderedElementsAre(first, second));

    ASSERT_TRUE(simctl::RestoreConnection("nvr"));
    ASSERT_TRUE(NET_DVR_Logout_V30(first));
    ASSERT_TRUE(simctl::DropConnection("nvr"));
    simctl::WaitIdle();
    events = m_recorder.Events();
    ASSERT_EQ(events.size(), 3u) << "after a restore the next cut is reported again, for live logins";
    EXPECT_EQ(events[2].login, second);
}

TEST_F(NetSdkExceptionTest, RemovingTheCallbackWaitsForTheRunningOneAndStopsTheRest) {
    ASSERT_NO_FATAL_FAILURE(DropTwoLoginsHoldingTheFirstReport());

    int finishedAtReturn = -1;
    std::thread remover([&] {
        NET_DVR_SetExceptionCallBack_V30(0, 0, nullptr, nullptr);
        finishedAtReturn = m_recorder.Finished();
    });
    // Released only once the removal took hold: released earlier, the
    // queued report could rightly reach the callback before it was removed.
    while (simctl::HasExceptionCallback()) {
        std::this_thread::yield();
    }
    m_recorder.Release();
    remover.join();
    EXPECT_EQ(finishedAtReturn, 1) << "the removal returned while the callback still ran";

    simctl::WaitIdle();
    EXPECT_EQ(m_recorder.Events().size(), 1u) << "the second login's report came after the removal";
}

TEST_F(NetSdkExceptionTest, LogoutWaitsForItsCallbackAndDropsWhatIsQueued) {
    LONG first = -1;
    LONG second = -1;
    ASSERT_NO_FATAL_FAILURE(DropTwoLoginsHoldingTheFirstReport(&first, &second));
    const LONG running = m_recorder.Events()[0].login;
    const LONG queued = running == first ? second : first;

    EXPECT_TRUE(NET_DVR_Logout_V30(queued)) << "a queued report does not hold up the logout";
    std::atomic<bool> calling{false};
    int finishedAtReturn = -1;
    std::thread logout([&] {
        calling = true;
        NET_DVR_Logout_V30(running);
        finishedAtReturn = m_recorder.Finished();
    });
    LetTheOtherThreadRun(calling);
    m_recorder.Release();
    logout.join();
    EXPECT_EQ(finishedAtReturn, 1) << "the logout returned while its callback still ran";

    simctl::WaitIdle();
    EXPECT_EQ(m_recorder.Events().size(), 1u) << "the logged-out login was still reported";
}

TEST_F(NetSdkExceptionTest, CleanupWaitsForTheRunningCallback) {
    ASSERT_NO_FATAL_FAILURE(DropTwoLoginsHoldingTheFirstReport());

    // Released only once the cleanup took hold (its callback is gone, so its
    // logins are too): released earlier, the second login's queued report
    // could rightly reach the callback before the cleanup began. The yields
    // then give a cleanup that did not wait every chance to return first.
    std::atomic<bool> tookHold{false};
    std::thread releaser([&] {
        while (simctl::HasExceptionCallback()) {
            std::this_thread::yield();
        }
        tookHold = true;
        LetTheOtherThreadRun(tookHold);
        m_recorder.Release();
    });
    EXPECT_TRUE(NET_DVR_Cleanup());
    EXPECT_EQ(m_recorder.Finished(), 1) << "the cleanup returned while the callback still ran";
    releaser.join();
    simctl::WaitIdle();
    EXPECT_EQ(m_recorder.Events().size(), 1u);
}

TEST_F(NetSdkExceptionTest, RemovedDeviceReportsItsLoginsAndRefusesNewOnes) {
    Register();
    const LONG login = LoginCam();
    ASSERT_TRUE(simctl::RemoveDevice("cam"));
    simctl::WaitIdle();
    ASSERT_EQ(m_recorder.Events().size(), 1u);
    EXPECT_EQ(m_recorder.Events()[0].login, login);
    EXPECT_EQ(LoginCam(), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_TRUE(NET_DVR_Logout_V30(login));
}

// Callbacks that end, from inside, what they were called for; the result
// is -1 until they ran.
void ExceptionTestLogoutInside(DWORD, LONG login, LONG, void* user) {
    *static_cast<std::atomic<int>*>(user) = NET_DVR_Logout_V30(login);
}

void ExceptionTestCleanupInside(DWORD, LONG, LONG, void* user) {
    *static_cast<std::atomic<int>*>(user) = NET_DVR_Cleanup();
}

TEST_F(NetSdkExceptionTest, CallbackMayEndItsLoginOrTheSdkWithoutWaitingForItself) {
    // A callback waiting for itself would never end: the idle wait would
    // not return.
    std::atomic<int> loggedOut{-1};
    ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, ExceptionTestLogoutInside, &loggedOut));
    ASSERT_GE(LoginCam(), 0);
    ASSERT_TRUE(simctl::DropConnection("cam"));
    simctl::WaitIdle();
    EXPECT_EQ(loggedOut, TRUE);
    EXPECT_EQ(simctl::LoginCount("cam"), 0);

    std::atomic<int> cleaned{-1};
    ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, ExceptionTestCleanupInside, &cleaned));
    ASSERT_TRUE(simctl::RestoreConnection("cam"));
    ASSERT_GE(LoginCam(), 0);
    ASSERT_TRUE(simctl::DropConnection("cam"));
    simctl::WaitIdle();
    EXPECT_EQ(cleaned, TRUE);

    // The SDK starts again with a working callback thread.
    ASSERT_TRUE(ROV_OVO_Dazo());
    Register();
    ASSERT_TRUE(simctl::RestoreConnection("cam"));
    const LONG login = LoginCam();
    ASSERT_GE(login, 0);
    ASSERT_TRUE(simctl::DropConnection("cam"));
    simctl::WaitIdle();
    ASSERT_EQ(m_recorder.Events().size(), 1u);
    EXPECT_EQ(m_recorder.Events()[0].login, login);
}

}  // namespace
