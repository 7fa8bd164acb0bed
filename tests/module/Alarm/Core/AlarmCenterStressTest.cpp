#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "AlarmCenterFixture.h"

namespace {

using Kelo7310::CAlarmInfo;
using Kelo7310::CAlarmListener;

// Follows each record from Receive to ReceiveFinishAlarm. A record's block
// is reused only after the centre has delivered its finish and let it go,
// so an address that starts again must have finished before. Calls after
// the unregistration returned are counted too.
class CountingListener : public CAlarmListener {
public:
    CountingListener(unsigned device, unsigned channel, std::atomic<int>* faults)
        : CAlarmListener(device, channel), m_faults(faults) {}
    // Unregisters before its own state goes.
    ~CountingListener() override { Leave(); }

    void Leave() {
        if (IsRegistered()) {
            Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance()->UnregisterListener(this);
        }
        m_gone = true;
    }

    void Receive(const CAlarmInfo* alarm) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        bool& active = m_active[alarm];
        Fault(m_gone || active);
        active = true;
        ++m_received;
    }
    void ReceiveFinishAlarm(const CAlarmInfo* alarm) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        bool& active = m_active[alarm];
        Fault(m_gone || !active);
        active = false;
        ++m_finished;
    }

    int Received() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    int Finished() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished;
    }

private:
    void Fault(bool fault) {
        if (fault) {
            ++*m_faults;
        }
    }

    mutable std::mutex m_mutex;
    std::map<const CAlarmInfo*, bool> m_active;
    int m_received = 0;
    int m_finished = 0;
    std::atomic<bool> m_gone{false};
    std::atomic<int>* m_faults;
};

// The feeder's progress, for the other threads to wait on without spinning.
class Progress {
public:
    void Set(int done) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = done;
        }
        m_changed.notify_all();
    }
    void Finish() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_changed.notify_all();
    }
    int Done() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_done;
    }
    void WaitFor(int done) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_finished || m_done >= done; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_done = 0;
    bool m_finished = false;
};

class AlarmCenterStressTest : public kelotest::AlarmCenterFixture {};

TEST_F(AlarmCenterStressTest, FeederClearsAndListenerChurnFinishEveryAlarmOnce) {
    constexpr int kRecords = 20000;
    constexpr int kClears = 100;
    constexpr int kListenerThreads = 4;
    constexpr int kListenersPerThread = 250;
    const std::size_t blocksBefore = kelotest::RecordBlocksOut();

    std::atomic<int> faults{0};
    CountingListener all(CAlarmListener::kAny, CAlarmListener::kAny, &faults);
    Center()->RegisterListener(&all);
    ASSERT_TRUE(Center()->StartCenter());

    Progress progress;
    Progress cleared;  // the clears made so far
    // Where the clearer makes its n-th clear (from 0).
    const auto mark = [](int n) { return (n + 1) * kRecords / (kClears + 1); };
    const unsigned device = Dvr();
    const unsigned channels[] = {Channel(0), Channel(1), Channel(2)};

    std::thread feeder([&] {
        int awaited = 0;
        for (int i = 0; i < kRecords; ++i) {
            // A few hundred alarms, each repeated now and then; every
            // seventh record is a disk alarm of the device.
            const int alarm = (i * 7919) % 400;
            std::shared_ptr<CAlarmInfo> record =
                alarm % 7 == 0 ? kelotest::DiskFull(device, "disk " + std::to_string(alarm))
                               : kelotest::Motion(device, channels[alarm % 3], "motion " + std::to_string(alarm));
            Center()->ProcessAlarm({record});
            if (i % 100 == 99) {
                ZUL_Clock_Advance(500);
            }
            if (i % 10 == 9) {
                progress.Set(i + 1);
                // Each clear runs beside the feeding up to the next clear's
                // mark, where the feeder waits for it: however the threads
                // are scheduled, the clears come while records still do,
                // never all after the last one.
                while (awaited < kClears && i + 1 >= mark(awaited + 1)) {
                    cleared.WaitFor(++awaited);
                }
            }
        }
        progress.Finish();
    });
    std::thread clearer([&] {
        for (int n = 0; n < kClears; ++n) {
            progress.WaitFor(mark(n));
            Center()->ClearAlarms();
            cleared.Set(n + 1);
        }
    });
    std::vector<std::thread> churners;
    for (int t = 0; t < kListenerThreads; ++t) {
        churners.emplace_back([&, t] {
            for (int n = 0; n < kListenersPerThread; ++n) {
                const unsigned channel = n % 3 == 0 ? channels[t % 3] : CAlarmListener::kAny;
                const unsigned deviceFilter = n % 4 == 1 ? device : CAlarmListener::kAny;
                auto listener = std::make_unique<CountingListener>(deviceFilter, channel, &faults);
                Center()->RegisterListener(listener.get());
                progress.WaitFor(progress.Done() + 20);
                if ((n + t) % 2 == 0) {
                    listener->Leave();  // unregistered, then destroyed
                }
                listener.reset();
            }
        });
    }
    feeder.join();
    clearer.join();
    for (std::thread& churner : churners) {
        churner.join();
    }
    Center()->Close();
    Center()->ClearAlarms();
    EXPECT_EQ(0, faults.load()) << "a second start or finish, a finish without start, or a late call";
    EXPECT_GT(all.Received(), 400) << "alarms ended and came back";
    EXPECT_EQ(all.Received(), all.Finished()) << "each delivered alarm finished exactly once";
    all.Leave();
    EXPECT_EQ(blocksBefore, kelotest::RecordBlocksOut()) << "every record went back to its pool";
}

TEST(AlarmCenterExitDeathTest, EndingWithAlarmsActiveExitsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* center = Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance();
            center->ProcessAlarm({kelotest::DiskFull(1, "a"), kelotest::DiskFull(2, "b")});
            if (!center->StartCenter()) {
                std::exit(2);
            }
            std::exit(center->GetActiveAlarmCount() == 2 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
