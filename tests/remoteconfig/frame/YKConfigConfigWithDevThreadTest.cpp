#include "CBackgroundReader.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"

#include "ZulWorkers.h"
#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace configwithdevthread {
namespace {

using YKConfig::CDevConfigUnify;
using YKConfig::ConfigWithDevThread;

constexpr const char* kNvr = "nvr";
// The recorder's WD1 setting: one block, any channel number keys it.
constexpr int kChannelStates = 6136;
constexpr uint32_t kChannelStatesRead = 6136;

using Signal = std::pair<int, int>;  // (state, channel); channel -1 for the end of a run

// Both signals in the order they came, the end of a run as (state, -1).
std::vector<Signal> Signals(const QSignalSpy& spy) {
    std::vector<Signal> seen;
    for (const QList<QVariant>& arguments : spy) {
        seen.emplace_back(arguments.at(0).toInt(), arguments.size() > 1 ? arguments.at(1).toInt() : -1);
    }
    return seen;
}

class ConfigWithDevThreadTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
        m_thread = std::make_unique<ConfigWithDevThread>();
        m_thread->SetConfigUnify(&m_hub);
        // One spy for both signals, so their order shows.
        m_spy = std::make_unique<QSignalSpy>(m_thread.get(), &ConfigWithDevThread::ConfigWithDevByChannel);
        m_ends = std::make_unique<QSignalSpy>(m_thread.get(), SIGNAL(ConfigWithDevByAll(ZUL_INT32)));
        QObject::connect(
            m_thread.get(), &ConfigWithDevThread::ConfigWithDevByAll, m_thread.get(),
            [this](ZUL_INT32 state) { m_order.emplace_back(state, -1); }, Qt::DirectConnection);
        QObject::connect(
            m_thread.get(), &ConfigWithDevThread::ConfigWithDevByChannel, m_thread.get(),
            [this](int state, int channel) { m_order.emplace_back(state, channel); }, Qt::DirectConnection);
    }
    void TearDown() override {
        m_spy.reset();
        m_ends.reset();
        m_thread.reset();
        simtest::NvrTest::TearDown();
    }

    // Blocks the next channel-state read on the clock and waits until the
    // run is held in it.
    void HoldNextRead() {
        simctl::SetTime(1700000000000);
        simctl::SetCommandDelay(kNvr, kChannelStatesRead, 1000);
    }
    static void WaitUntilHeld() {
        while (simctl::DelayedCommandsWaiting() == 0) {
            std::this_thread::yield();
        }
        // Later reads go through at once.
        simctl::SetCommandDelay(kNvr, kChannelStatesRead, 0);
    }
    // Lets the held read go once the run was asked to stop.
    std::thread ReleaseWhenStopped() {
        ConfigWithDevThread* thread = m_thread.get();
        return std::thread([thread] {
            while (!thread->isInterruptionRequested()) {
                std::this_thread::yield();
            }
            simctl::AdvanceTime(1000);
        });
    }

    CDevConfigUnify m_hub{1};
    std::unique_ptr<ConfigWithDevThread> m_thread;
    std::unique_ptr<QSignalSpy> m_spy;
    std::unique_ptr<QSignalSpy> m_ends;
    std::vector<Signal> m_order;
};

TEST_F(ConfigWithDevThreadTest, EachChannelIsReportedThenTheRun) {
    simctl::FailCommand(kNvr, kChannelStatesRead, 1, NET_DVR_NETWORK_FAIL_CONNECT);
    m_thread->GetConfig(kChannelStates, {0, 1, 2});
    ASSERT_TRUE(m_thread->wait(10000));
    EXPECT_EQ(m_order, (std::vector<Signal>{{0, 0}, {1, 1}, {0, 2}, {1, -1}}));
    EXPECT_EQ(Signals(*m_ends), (std::vector<Signal>{{1, -1}})) << "connected by the signature's type name";

    // The channels read are in the hub's cache: a page reads them at once.
    const size_t calls = simctl::CallLog().size();
    NET_DVR_WD1_CFG status{};
    EXPECT_EQ(m_hub.GetConfig(kChannelStates, 2, &status, 0), 1);
    EXPECT_EQ(simctl::CallLog().size(), calls);

    m_order.clear();
    m_thread->GetConfig(kChannelStates, {});
    ASSERT_TRUE(m_thread->wait(10000));
    EXPECT_EQ(m_order, (std::vector<Signal>{{0, -1}})) << "an empty list only ends";

    m_order.clear();
    m_thread->GetConfig(8);
    ASSERT_TRUE(m_thread->wait(10000));
    EXPECT_EQ(m_order, (std::vector<Signal>{{0, -1}})) << "a whole-device read reports only its end";
}

TEST_F(ConfigWithDevThreadTest, WithoutAHubNothingIsReported) {
    m_thread->SetConfigUnify(nullptr);
    m_thread->GetConfig(kChannelStates, {0, 1});
    ASSERT_TRUE(m_thread->wait(10000));
    m_thread->ExceptionStopByUser();
    EXPECT_TRUE(m_order.empty());
}

TEST_F(ConfigWithDevThreadTest, ANewRequestStopsTheHeldRunAndReportsItOnce) {
    HoldNextRead();
    m_thread->GetConfig(kChannelStates, {0, 1, 2});
    WaitUntilHeld();
    std::thread release = ReleaseWhenStopped();
    m_thread->GetConfig(kChannelStates, {3});
    release.join();
    ASSERT_TRUE(m_thread->wait(10000));
    // The stop first; the held read ends without a report of its own, and
    // the old run sends no end of its own.
    EXPECT_EQ(m_order, (std::vector<Signal>{{2, -1}, {0, 3}, {0, -1}}));
}

TEST_F(ConfigWithDevThreadTest, AStopByTheUserIsReportedAtOnce) {
    HoldNextRead();
    m_thread->GetConfig(kChannelStates, {0, 1});
    WaitUntilHeld();
    std::thread release = ReleaseWhenStopped();
    m_thread->ExceptionStopByUser();
    EXPECT_EQ(m_order, (std::vector<Signal>{{2, -1}}));
    m_thread->ExceptionStopByUser();
    release.join();
    ASSERT_TRUE(m_thread->wait(10000));
    EXPECT_EQ(m_order, (std::vector<Signal>{{2, -1}})) << "one report per stopped run";
}

TEST_F(ConfigWithDevThreadTest, DestructionDuringARunWaitsAndReportsNothing) {
    HoldNextRead();
    m_thread->GetConfig(kChannelStates, {0, 1, 2});
    WaitUntilHeld();
    std::thread release = ReleaseWhenStopped();
    m_thread.reset();
    release.join();
    EXPECT_TRUE(m_order.empty());
    EXPECT_TRUE(m_spy->isEmpty());
}

// The error store is one pair per thread: what the worker's failed read
// recorded reaches the GUI thread only through the thread, channel by
// channel, and a new request keeps only its own.
TEST_F(ConfigWithDevThreadTest, AFailedChannelCarriesTheWorkersErrorToTheTeller) {
    simctl::FailCommand(kNvr, kChannelStatesRead, 1, NET_DVR_NETWORK_FAIL_CONNECT);
    simctl::FailCommand(kNvr, kChannelStatesRead, 3, NET_DVR_NETWORK_RECV_TIMEOUT);
    m_thread->GetConfig(kChannelStates, {0, 1, 2, 3});
    ASSERT_TRUE(m_thread->wait(10000));
    ASSERT_EQ(m_order, (std::vector<Signal>{{0, 0}, {1, 1}, {0, 2}, {1, 3}, {1, -1}}));

    CYKRemErrorCode* store = CYKRemErrorCode::GetInstance();
    const auto pair = [store] {
        const uint64_t packed = store->GetYKRemInterLastError();
        return std::make_pair(CYKRemErrorCode::KindOf(packed), CYKRemErrorCode::CodeOf(packed));
    };
    struct SCase {
        const char* what;
        int channel;  // -2: the run's last failure
        bool adopted;
        std::pair<int, int> after;
    };
    const SCase cases[] = {
        {"a channel read", 0, false, {0, 77}},
        {"the first failure", 1, true, {1, NET_DVR_NETWORK_FAIL_CONNECT}},
        {"the second failure", 3, true, {1, NET_DVR_NETWORK_RECV_TIMEOUT}},
        {"a channel never asked", 5, false, {0, 77}},
        {"the run's last failure", -2, true, {1, NET_DVR_NETWORK_RECV_TIMEOUT}},
    };
    for (const SCase& c : cases) {
        store->SetYKRemInterLastError(0, 77);
        EXPECT_EQ(c.adopted, c.channel == -2 ? m_thread->AdoptLastFailure() : m_thread->AdoptFailureOf(c.channel))
            << c.what;
        EXPECT_EQ(c.after, pair()) << c.what;
    }

    m_thread->GetConfig(kChannelStates, {0});
    ASSERT_TRUE(m_thread->wait(10000));
    store->SetYKRemInterLastError(0, 77);
    EXPECT_FALSE(m_thread->AdoptFailureOf(1)) << "the earlier run's failures went with it";
    EXPECT_FALSE(m_thread->AdoptLastFailure());
    EXPECT_EQ(std::make_pair(0, 77), pair());
}

// The window's close stops a run as its destruction does: after the call
// in progress, with no report at all; the next request runs anew.
TEST_F(ConfigWithDevThreadTest, TheWindowsCloseStopsTheRunSilentlyAndTheNextRequestRuns) {
    HoldNextRead();
    m_thread->GetConfig(kChannelStates, {0, 1, 2});
    WaitUntilHeld();
    std::thread release = ReleaseWhenStopped();
    m_hub.Workers()->StopAll();
    release.join();
    EXPECT_FALSE(m_thread->isRunning()) << "the close waited for the run";
    EXPECT_TRUE(m_thread->StoppedWithWindow());
    EXPECT_TRUE(m_order.empty());

    m_thread->GetConfig(kChannelStates, {3});
    ASSERT_TRUE(m_thread->wait(10000));
    EXPECT_FALSE(m_thread->StoppedWithWindow());
    EXPECT_EQ(m_order, (std::vector<Signal>{{0, 3}, {0, -1}}));
}

// A run holds a report's handler off the clock (as a page's does while it
// fills its rows). Counted by the clock's accounting, it stops the verb
// from moving the clock past the work the test waits for, and a wait for
// the workers that it never ends names it.
TEST_F(ConfigWithDevThreadTest, TheClockWaitsForARunHeldOffTheClockAndAHangNamesIt) {
    constexpr uint32_t kReportGuardMs = 50;
    constexpr int64_t kBoundMs = 5000;
    constexpr int kSecondReadMs = 1000;
    simctl::SetTime(1700000000000);
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool released = false;
    const auto release = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    };
    QObject::connect(
        m_thread.get(), &ConfigWithDevThread::ConfigWithDevByChannel, m_thread.get(),
        [&](int, int channel) {
            if (channel != 0) {
                return;
            }
            std::unique_lock<std::mutex> lock(mutex);
            held = true;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
        },
        Qt::DirectConnection);
    std::thread releaser;
    const std::unique_ptr<void, std::function<void(void*)>> cleanup(this, [&](void*) {
        release();
        if (releaser.joinable()) {
            releaser.join();
        }
        // A second read left waiting on the clock ends.
        simctl::AdvanceTime(kSecondReadMs);
    });
    m_thread->GetConfig(kChannelStates, {0, 1});
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(
            changed.wait_for(lock, std::chrono::milliseconds(kelotest::kWorkerHangGuardMs), [&] { return held; }));
    }
    const auto namesTheRun = [](const std::string& report) {
        return report.find("YKConfig::ConfigWithDevThread") != std::string::npos;
    };
    std::string report;
    EXPECT_FALSE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kReportGuardMs, &report));
    EXPECT_TRUE(namesTheRun(report)) << report;

    // Let go once the verb was called and the accounting still sees the run
    // at work, or once the clock passed the bound without waiting for it.
    // The channel after it is read on the clock.
    simctl::SetCommandDelay(kNvr, kChannelStatesRead, kSecondReadMs);
    const uint64_t start = ZUL_GetTimeTick64();
    std::atomic<bool> called{false};
    releaser = std::thread([&] {
        while (ZUL_GetTimeTick64() < start + kBoundMs) {
            std::string busy;
            if (called.load() && !ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kReportGuardMs, &busy) && namesTheRun(busy)) {
                break;
            }
            std::this_thread::yield();
        }
        release();
    });
    called = true;
    const bool ended = kelotest::AdvanceClockUntil([&] { return m_ends->count() == 1; }, 40, kBoundMs);
    const uint64_t passed = ZUL_GetTimeTick64() - start;
    EXPECT_TRUE(ended) << "the clock passed " << passed << " ms without the run";
    EXPECT_EQ(m_order, (std::vector<Signal>{{0, 0}, {0, 1}, {0, -1}}));
    EXPECT_GE(passed, static_cast<uint64_t>(kSecondReadMs)) << "the second read ended on the clock";
    EXPECT_LT(passed, static_cast<uint64_t>(kBoundMs));
}

// A page's thread may go after its window's hub, and a hub may go with a
// thread still on its roster.
TEST_F(ConfigWithDevThreadTest, ThreadAndHubGoInEitherOrder) {
    auto hub = std::make_unique<CDevConfigUnify>(2);
    auto thread = std::make_unique<ConfigWithDevThread>();
    thread->SetConfigUnify(hub.get());
    hub.reset();
    thread.reset();

    hub = std::make_unique<CDevConfigUnify>(3);
    thread = std::make_unique<ConfigWithDevThread>();
    thread->SetConfigUnify(hub.get());
    thread->SetConfigUnify(&m_hub);
    thread.reset();
    hub->Workers()->StopAll();
    m_hub.Workers()->StopAll();
    EXPECT_TRUE(m_order.empty());
}

// What a page's reader tells: the text, and the calling thread's error
// pair when the box shows one.
class CPairReporter : public YKConfig::IPageReporter {
public:
    void Inform(QWidget*, const QString& text) override { told.push_back("Information: " + text.toStdString()); }
    void ShowLastError(QWidget*, const QString& prefix) override {
        const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
        told.push_back("Error: " + prefix.toStdString() + " (" + std::to_string(CYKRemErrorCode::KindOf(pair)) + "," +
                       std::to_string(CYKRemErrorCode::CodeOf(pair)) + ")");
    }
    void ShowLastErrorOf(QWidget*, const QString& name, bool) override { told.push_back("Of: " + name.toStdString()); }
    std::vector<std::string> told;
};

// A page's reader names its unread channels with the first failure's own
// error, or with none: the GUI thread's last pair (77, left by some call of
// its own) never stands for a worker's step that recorded nothing. The
// page's own read of the hub's copy, on the GUI thread, keeps that thread's
// pair, which is its failure's.
TEST_F(ConfigWithDevThreadTest, AReaderTellsEachFailureWithItsOwnErrorOrNone) {
    struct SCase {
        const char* what;
        bool loggedIn;
        int guiFails;  // the channel whose read of the hub's copy fails; -1 none
        std::string told;
    };
    const SCase cases[] = {
        {"the hub's call fails before any SDK call", false, -1, "Information: Channels unread."},
        {"the page's read of the hub's copy fails", true, 1, "Error: Channels unread. (0,3)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDevConfigUnify offline{2};
        CDevConfigUnify* hub = c.loggedIn ? &m_hub : &offline;
        auto reporter = std::make_shared<CPairReporter>();
        YKConfig::CPageContext context(hub);
        context.SetReporter(reporter);
        YKConfig::CBackgroundReader reader;
        simctl::ClearCallLog();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        bool ended = false;
        ASSERT_TRUE(reader.Read<YKConfig::WD1Config>(
            hub, {0, 1}, false,
            [&](int state, int channel) {
                if (state == 0 && channel != c.guiFails) {
                    return;
                }
                if (state == 0) {
                    context.SetLastError(0, CYKRemErrorCode::NotInitialized);
                }
                reader.NoteUnread(channel);
            },
            [&](ZUL_INT32) {
                ended = true;
                // The whole run's unread channels, the first one's error.
                if (!reader.Unread().empty()) {
                    reader.TellUnread(context, nullptr, QStringLiteral("Channels unread."));
                }
            }));
        ASSERT_TRUE(reader.Thread()->wait(10000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(ended);
        EXPECT_EQ(c.loggedIn, simctl::CountCalls("NET_DVR_GetDVRConfig") > 0);
        EXPECT_EQ(std::vector<std::string>{c.told}, reporter->told);
        reader.Drop();
    }
}

}  // namespace
}  // namespace configwithdevthread
