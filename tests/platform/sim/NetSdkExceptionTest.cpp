#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "SimTestFixture.h"

namespace {

using simtest::SimTest;
using namespace std::chrono_literals;

// Collects exception callbacks; optionally holds the first one until
// released, to test what waits for a running callback.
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
            m_changed.wait_for(lock, 2s, [&] { return m_released; });
            // Stay a little longer, so a caller that does not wait would be seen.
            lock.unlock();
            std::this_thread::sleep_for(50ms);
            lock.lock();
        }
        m_running = false;
        ++m_finished;
        m_changed.notify_all();
    }

    bool WaitForEvents(size_t count, std::chrono::milliseconds timeout = 2s) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_events.size() >= count; });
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
        ASSERT_TRUE(m_recorder.WaitForEvents(1));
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
    ASSERT_TRUE(m_recorder.WaitForEvents(2));
    ASSERT_TRUE(simctl::DropConnection("nvr")) << "a second cut while cut off tells nobody again";
    std::this_thread::sleep_for(100ms);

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
    ASSERT_TRUE(m_recorder.WaitForEvents(3));
    std::this_thread::sleep_for(100ms);
    events = m_recorder.Events();
    ASSERT_EQ(events.size(), 3u) << "after a restore the next cut is reported again, for live logins";
    EXPECT_EQ(events[2].login, second);
}

TEST_F(NetSdkExceptionTest, RemovingTheCallbackWaitsForTheRunningOneAndStopsTheRest) {
    ASSERT_NO_FATAL_FAILURE(DropTwoLoginsHoldingTheFirstReport());

    std::atomic<bool> removed{false};
    std::thread remover([&] {
        NET_DVR_SetExceptionCallBack_V30(0, 0, nullptr, nullptr);
        removed = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(removed) << "returned while the callback still ran";
    m_recorder.Release();
    remover.join();
    EXPECT_EQ(m_recorder.Finished(), 1) << "the running callback ended before the removal returned";

    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(m_recorder.Events().size(), 1u) << "the second login's report came after the removal";
}

TEST_F(NetSdkExceptionTest, LogoutWaitsForItsCallbackAndDropsWhatIsQueued) {
    LONG first = -1;
    LONG second = -1;
    ASSERT_NO_FATAL_FAILURE(DropTwoLoginsHoldingTheFirstReport(&first, &second));
    const LONG running = m_recorder.Events()[0].login;
    const LONG queued = running == first ? second : first;

    EXPECT_TRUE(NET_DVR_Logout_V30(queued)) << "a queued report does not hold up the logout";
    std::atomic<bool> loggedOut{false};
    std::thread logout([&] {
        NET_DVR_Logout_V30(running);
        loggedOut = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(loggedOut);
    m_recorder.Release();
    logout.join();
    EXPECT_EQ(m_recorder.Finished(), 1);

    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(m_recorder.Events().size(), 1u) << "the logged-out login was still reported";
}

TEST_F(NetSdkExceptionTest, CleanupWaitsForTheRunningCallback) {
    ASSERT_NO_FATAL_FAILURE(DropTwoLoginsHoldingTheFirstReport());

    std::thread releaser([&] {
        std::this_thread::sleep_for(100ms);
        m_recorder.Release();
    });
    EXPECT_TRUE(NET_DVR_Cleanup());
    EXPECT_EQ(m_recorder.Finished(), 1);
    releaser.join();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(m_recorder.Events().size(), 1u);
}

TEST_F(NetSdkExceptionTest, RemovedDeviceReportsItsLoginsAndRefusesNewOnes) {
    Register();
    const LONG login = LoginCam();
    ASSERT_TRUE(simctl::RemoveDevice("cam"));
    ASSERT_TRUE(m_recorder.WaitForEvents(1));
    EXPECT_EQ(m_recorder.Events()[0].login, login);
    EXPECT_EQ(LoginCam(), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_TRUE(NET_DVR_Logout_V30(login));
}

// Callbacks that end, from inside, what they were called for.
void ExceptionTestLogoutInside(DWORD, LONG login, LONG, void* user) {
    static_cast<std::promise<BOOL>*>(user)->set_value(NET_DVR_Logout_V30(login));
}

void ExceptionTestCleanupInside(DWORD, LONG, LONG, void* user) {
    static_cast<std::promise<BOOL>*>(user)->set_value(NET_DVR_Cleanup());
}

TEST_F(NetSdkExceptionTest, CallbackMayEndItsLoginOrTheSdkWithoutWaitingForItself) {
    std::promise<BOOL> loggedOut;
    ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, ExceptionTestLogoutInside, &loggedOut));
    ASSERT_GE(LoginCam(), 0);
    ASSERT_TRUE(simctl::DropConnection("cam"));
    auto result = loggedOut.get_future();
    ASSERT_EQ(result.wait_for(2s), std::future_status::ready) << "the logout waited for its own callback";
    EXPECT_TRUE(result.get());
    EXPECT_EQ(simctl::LoginCount("cam"), 0);

    std::promise<BOOL> cleaned;
    ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, ExceptionTestCleanupInside, &cleaned));
    ASSERT_TRUE(simctl::RestoreConnection("cam"));
    ASSERT_GE(LoginCam(), 0);
    ASSERT_TRUE(simctl::DropConnection("cam"));
    auto cleanup = cleaned.get_future();
    ASSERT_EQ(cleanup.wait_for(2s), std::future_status::ready) << "the cleanup waited for its own callback";
    EXPECT_TRUE(cleanup.get());

    // The SDK starts again with a working callback thread.
    ASSERT_TRUE(ROV_OVO_Dazo());
    Register();
    ASSERT_TRUE(simctl::RestoreConnection("cam"));
    const LONG login = LoginCam();
    ASSERT_GE(login, 0);
    ASSERT_TRUE(simctl::DropConnection("cam"));
    ASSERT_TRUE(m_recorder.WaitForEvents(1));
    EXPECT_EQ(m_recorder.Events()[0].login, login);
}

}  // namespace
