#include "SystemStatusOpr.h"

#include "LogCapture.h"
#include "Public/CObserver.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Processor and traffic counters that the runtime hands to the watcher
// instead of the machine's own.
struct SystemStatusFakeFigures {
    std::mutex mutex;
    int cpuNumber = 0;
    std::vector<ZUL_CPU_PERFORMANCE> cpu;  // the next answer
    bool cpuFails = false;
    int adapters = 0;
    std::map<int, ZUL_NETFLOW_DATA> flows;  // by adapter index
    std::map<int, int> flowQueries;
    std::atomic<int> cpuQueries{0};

    static ZUL_CPU_PERFORMANCE Sample(uint64_t idle, uint64_t total) {
        ZUL_CPU_PERFORMANCE sample;
        std::memset(&sample, 0, sizeof(sample));
        sample.idleTime = idle;
        // Spread over the four counters: only their sum counts.
        sample.time[0] = total / 4;
        sample.time[1] = total / 4;
        sample.time[2] = total / 4;
        sample.time[3] = total - 3 * (total / 4);
        return sample;
    }

    void SetFlow(int index, uint64_t linkSpeed, uint32_t received, uint32_t sent) {
        std::lock_guard<std::mutex> lock(mutex);
        ZUL_NETFLOW_DATA& flow = flows[index];
        flow.linkSpeed = linkSpeed;
        flow.receivedBytes = received;
        flow.sentBytes = sent;
    }

    static int CpuNumber(void* user) {
        auto* self = static_cast<SystemStatusFakeFigures*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        return self->cpuNumber;
    }

    static int CpuPerformance(void* user, ZUL_CPU_PERFORMANCE* records, unsigned int count) {
        auto* self = static_cast<SystemStatusFakeFigures*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        ++self->cpuQueries;
        if (self->cpuFails || count < self->cpu.size()) {
            return -1;
        }
        std::copy(self->cpu.begin(), self->cpu.end(), records);
        return 0;
    }

    static int AdapterCount(void* user) {
        auto* self = static_cast<SystemStatusFakeFigures*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        return self->adapters;
    }

    static int NetFlow(void* user, int index, ZUL_NETFLOW_DATA* data) {
        auto* self = static_cast<SystemStatusFakeFigures*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        ++self->flowQueries[index];
        const auto found = self->flows.find(index);
        if (found == self->flows.end()) {
            return -1;
        }
        data->linkSpeed = found->second.linkSpeed;
        data->receivedBytes = found->second.receivedBytes;
        data->sentBytes = found->second.sentBytes;
        return 0;
    }
};

// Runs one measurement at a time on the test's thread.
class SystemStatusProbe : public SystemStatusOpr {
public:
    using SystemStatusOpr::WatchCpuUsage;
    using SystemStatusOpr::WatchNetUsage;
};

class SystemStatusOprTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ZUL_FIGURE_SOURCE source = {&SystemStatusFakeFigures::CpuNumber, &SystemStatusFakeFigures::CpuPerformance,
                                          &SystemStatusFakeFigures::AdapterCount, &SystemStatusFakeFigures::NetFlow,
                                          &m_figures};
        ZUL_SetFigureSource(&source);
        // Rates are bytes over the clock's time: the tests step it.
        ZUL_Clock_SetManual(1700000000000LL);
    }
    void TearDown() override {
        ZUL_SetFigureSource(nullptr);
        ZUL_Clock_UseReal();
        m_log.Text();  // every line of the test's log is GBK
    }

    SystemStatusFakeFigures m_figures;
    kelotest::LogCapture m_log;
};

TEST_F(SystemStatusOprTest, ProcessorLoadFollowsTheCounters) {
    using S = SystemStatusFakeFigures;
    const struct {
        const char* what;
        std::vector<ZUL_CPU_PERFORMANCE> sample;
        bool fails;
        int load;
    } cycles[] = {
        // The first cycle compares with the counters since start-up.
        {"first cycle", {S::Sample(0, 1000), S::Sample(1000, 1000)}, false, 50},
        {"99.9 % and idle", {S::Sample(1, 2000), S::Sample(2000, 2000)}, false, 49},
        {"counters did not move", {S::Sample(1, 2000), S::Sample(2000, 2000)}, false, 0},
        {"one moved, one did not", {S::Sample(1, 3000), S::Sample(2000, 2000)}, false, 50},
        {"query fails: last value kept", {}, true, 50},
        {"both busy", {S::Sample(1, 4000), S::Sample(2000, 3000)}, false, 100},
    };
    m_figures.cpuNumber = 2;
    SystemStatusProbe watcher;
    for (const auto& cycle : cycles) {
        {
            std::lock_guard<std::mutex> lock(m_figures.mutex);
            m_figures.cpu = cycle.sample;
            m_figures.cpuFails = cycle.fails;
        }
        watcher.WatchCpuUsage();
        EXPECT_EQ(watcher.GetCpuUsage(), cycle.load) << cycle.what;
    }
}

TEST_F(SystemStatusOprTest, NoProcessorsGiveNoLoad) {
    m_figures.cpuNumber = 0;
    SystemStatusProbe watcher;
    watcher.WatchCpuUsage();
    EXPECT_EQ(watcher.GetCpuUsage(), 0);
    EXPECT_EQ(m_figures.cpuQueries.load(), 0);
}

TEST_F(SystemStatusOprTest, OnlyTheFirstEightAdaptersAreMeasured) {
    m_figures.adapters = 10;
    for (int index = 1; index <= 10; ++index) {
        m_figures.SetFlow(index, 8000, 0, 0);  // 1000 bytes per second
    }
    SystemStatusProbe watcher;
    watcher.WatchNetUsage();

    ZUL_Clock_Advance(1000);
    m_figures.SetFlow(3, 8000, 500000, 500000);           // far beyond the link
    m_figures.SetFlow(9, 8000, 4000000000u, 200000000u);  // busier, but not watched
    m_figures.SetFlow(10, 8000, 4000000000u, 200000000u);
    watcher.WatchNetUsage();

    EXPECT_GT(watcher.GetNetUsage(2), 100);
    EXPECT_EQ(watcher.GetNetUsage(), watcher.GetNetUsage(2));
    for (int slot : {0, 1, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(watcher.GetNetUsage(slot), 0) << slot;
    }
    EXPECT_EQ(m_figures.flowQueries[8], 2);
    EXPECT_EQ(m_figures.flowQueries.count(9), 0u);
    EXPECT_EQ(m_figures.flowQueries.count(10), 0u);
}

TEST_F(SystemStatusOprTest, SlowLinksFailedQueriesAndIdleLinks) {
    m_figures.adapters = 3;
    m_figures.SetFlow(1, 7, 0, 0);  // below one byte per second
    m_figures.SetFlow(2, 8000, 0, 0);
    m_figures.SetFlow(3, 8000, 0, 0);
    SystemStatusProbe watcher;
    watcher.WatchNetUsage();

    ZUL_Clock_Advance(1000);
    m_figures.SetFlow(1, 7, 4000000000u, 4000000000u);
    m_figures.SetFlow(2, 8000, 100000, 0);
    watcher.WatchNetUsage();
    EXPECT_EQ(watcher.GetNetUsage(0), 0);  // a link under 8 bit/s shows 0
    const int busy = watcher.GetNetUsage(1);
    EXPECT_GT(busy, 0);
    EXPECT_EQ(watcher.GetNetUsage(2), 0);

    // A failing query keeps the slot's value and its previous counters.
    ZUL_Clock_Advance(1000);
    {
        std::lock_guard<std::mutex> lock(m_figures.mutex);
        m_figures.flows.erase(2);
    }
    watcher.WatchNetUsage();
    EXPECT_EQ(watcher.GetNetUsage(1), busy);

    // Counters that wrapped still count the bytes moved since last time.
    m_figures.SetFlow(2, 8000, 99999, 0);
    ZUL_Clock_Advance(1000);
    watcher.WatchNetUsage();
    EXPECT_GT(watcher.GetNetUsage(1), 1000);
}

TEST_F(SystemStatusOprTest, NoAdapterBusyGivesZero) {
    m_figures.adapters = 0;
    SystemStatusProbe watcher;
    watcher.WatchNetUsage();
    EXPECT_EQ(watcher.GetNetUsage(), 0);
    EXPECT_EQ(watcher.GetMemUsage(), 0);
}

class SystemStatusTypeProbe : public Kelo7310::CObserver {
public:
    explicit SystemStatusTypeProbe(SystemStatusOpr& watcher) : m_watcher(watcher) { RegisterWith(&m_watcher); }
    ~SystemStatusTypeProbe() override { UnregisterWith(&m_watcher); }
    void Update() override { m_seen = static_cast<int>(m_watcher.GetUpdateType()); }

    SystemStatusOpr& m_watcher;
    int m_seen = -1;
};

TEST_F(SystemStatusOprTest, UpdateTypeIsPublishedOnlyDuringTheNotification) {
    SystemStatusOpr watcher;
    SystemStatusTypeProbe probe(watcher);
    watcher.NotifyObservers(static_cast<SystemStatusOpr::SystemUpdateType>(7));
    EXPECT_EQ(probe.m_seen, 7);
    EXPECT_EQ(watcher.GetUpdateType(), SystemStatusOpr::SYSTEM_UPDATE_NONE);
}

TEST_F(SystemStatusOprTest, WatchRunsOnItsThreadAndStopsWithTheWatcher) {
    m_figures.cpuNumber = 1;
    m_figures.cpu = {SystemStatusFakeFigures::Sample(250, 1000)};
    m_figures.adapters = 1;
    m_figures.SetFlow(1, 8000, 0, 0);
    auto watcher = std::make_unique<SystemStatusOpr>();
    ASSERT_TRUE(watcher->BeginWatch());
    EXPECT_FALSE(watcher->BeginWatch());  // one worker only

    // The measurement comes from the worker's passes, one per period.
    for (int step = 0; step < 100000 && watcher->GetCpuUsage() != 75; ++step) {
        ZUL_Clock_Advance(500);
        std::this_thread::yield();
    }
    EXPECT_EQ(watcher->GetCpuUsage(), 75);

    // Destroyed in its pause with the clock standing still: the stop ends the
    // pause, and the worker is gone before the memory goes.
    const uint64_t tick = ZUL_GetTimeTick64();
    watcher.reset();
    EXPECT_EQ(ZUL_GetTimeTick64(), tick);
}

TEST_F(SystemStatusOprTest, TheWorkerSaysWhenItStartsAndEndsInTheLogsCodePage) {
    {
        SystemStatusOpr watcher;
        ASSERT_TRUE(watcher.BeginWatch());
        watcher.EndWatch();
    }
    const std::string text = m_log.Text();
    EXPECT_EQ(1u, kelotest::LogCapture::Count(text, "[INF] [kjd][SystemStatusOpr]启动线程\r\n")) << text;
    EXPECT_EQ(1u, kelotest::LogCapture::Count(text, "[INF] [kjd][SystemStatusOpr]结束线程\r\n")) << text;
    // The bytes the watcher has always written.
    const std::string bytes = m_log.Bytes();
    EXPECT_NE(std::string::npos, bytes.find("[kjd][SystemStatusOpr]\xC6\xF4\xB6\xAF\xCF\xDF\xB3\xCC\r\n"));
    EXPECT_NE(std::string::npos, bytes.find("[kjd][SystemStatusOpr]\xBD\xE1\xCA\xF8\xCF\xDF\xB3\xCC\r\n"));
}

TEST_F(SystemStatusOprTest, EndWatchWithoutAWorkerReturnsAtOnce) {
    SystemStatusOpr watcher;
    watcher.EndWatch();
    ASSERT_TRUE(watcher.BeginWatch());
    watcher.EndWatch();
    ASSERT_TRUE(watcher.BeginWatch());  // a fresh worker after a stop
    watcher.EndWatch();
}

}  // namespace
