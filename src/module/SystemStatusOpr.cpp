#include "SystemStatusOpr.h"

#include <climits>
#include <cstring>

#include "Log/LogText.h"
#include "Public/KeloUtility.h"

namespace {

uint64_t SystemStatusTotalTime(const ZUL_CPU_PERFORMANCE& sample) {
    return sample.time[0] + sample.time[1] + sample.time[2] + sample.time[3];
}

// A figure cut to an integer; one that cannot be an int (inconsistent
// counters, a tiny link speed) is held at the int's range instead of
// becoming undefined.
int SystemStatusCut(double value) {
    if (!(value > 0.0)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

}  // namespace

SystemStatusOpr::SystemStatusOpr() {
    ZUL_Init();
    for (std::atomic<int>& slot : m_nNetUsage) {
        slot.store(0, std::memory_order_relaxed);
    }
    m_nCpuNumber = ZUL_GetCPUNumber();
    if (m_nCpuNumber > 0) {
        m_cpuSamples.assign(2 * static_cast<size_t>(m_nCpuNumber), ZUL_CPU_PERFORMANCE());
    }
    std::memset(m_prevFlow, 0, sizeof(m_prevFlow));
}

SystemStatusOpr::~SystemStatusOpr() {
    // The worker calls Run() of this class: it must be gone before the
    // derived part is.
    EndWatch();
    ZUL_Fini();
}

bool SystemStatusOpr::BeginWatch() { return BeginThread(); }

void SystemStatusOpr::EndWatch() { EndThread(); }

int SystemStatusOpr::GetNetUsage() const {
    int busiest = 0;
    for (const std::atomic<int>& slot : m_nNetUsage) {
        const int value = slot.load(std::memory_order_relaxed);
        if (value > busiest) {
            busiest = value;
        }
    }
    return busiest;
}

int SystemStatusOpr::GetNetUsage(int slot) const {
    if (slot < 0 || slot >= kAdapterSlots) {
        return 0;
    }
    return m_nNetUsage[slot].load(std::memory_order_relaxed);
}

void SystemStatusOpr::NotifyObservers(SystemUpdateType type) {
    Kelo7310::CPublishedValue<SystemUpdateType>::Scope published(m_updateType, type);
    Kelo7310::CObservable::NotifyObservers();
}

bool SystemStatusOpr::InitInstance() {
    KELO_LOG_TEXT(INF, "[kjd][SystemStatusOpr]启动线程");
    return true;
}

void SystemStatusOpr::ExitInstance() { KELO_LOG_TEXT(INF, "[kjd][SystemStatusOpr]结束线程"); }

bool SystemStatusOpr::Run() {
    WatchCpuUsage();
    WatchMemUsage();
    WatchNetUsage();
    return WaitForPeriod(kPeriodMs);
}

void SystemStatusOpr::WatchCpuUsage() {
    if (m_nCpuNumber < 1) {
        m_nCpuUsage.store(0, std::memory_order_relaxed);
        return;
    }
    const size_t count = static_cast<size_t>(m_nCpuNumber);
    ZUL_CPU_PERFORMANCE* current = m_cpuSamples.data();
    ZUL_CPU_PERFORMANCE* previous = current + count;
    if (ZUL_GetCPUPerformance(current, static_cast<unsigned int>(count * sizeof(ZUL_CPU_PERFORMANCE))) != 0) {
        return;  // the load keeps its last value
    }

    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const uint64_t totalNow = SystemStatusTotalTime(current[i]);
        const uint64_t totalBefore = SystemStatusTotalTime(previous[i]);
        if (totalNow == totalBefore) {
            continue;  // a processor whose counters did not move adds 0
        }
        const double deltaTotal = static_cast<double>(totalNow - totalBefore);
        const double deltaIdle = static_cast<double>(current[i].idleTime - previous[i].idleTime);
        sum += (deltaTotal - deltaIdle) * 100.0 / deltaTotal;
    }
    // The sum is cut before the division: 99.9 % and 0 % give 49, not 50.
    m_nCpuUsage.store(SystemStatusCut(sum) / m_nCpuNumber, std::memory_order_relaxed);

    std::memcpy(previous, current, count * sizeof(ZUL_CPU_PERFORMANCE));
}

void SystemStatusOpr::WatchMemUsage() {
    m_llMemUsage.store(static_cast<int64_t>(Kelo7310::GetProcessPagefileUsage()), std::memory_order_relaxed);
}

void SystemStatusOpr::WatchNetUsage() {
    ZUL_ADAPTER_INFO* adapters = nullptr;
    if (ZUL_GetAdapterInfo(&adapters) != 0) {
        adapters = nullptr;
    }

    int slot = 0;
    for (ZUL_ADAPTER_INFO* adapter = adapters; adapter != nullptr && slot < kAdapterSlots;
         adapter = adapter->next, ++slot) {
        ZUL_NETFLOW_DATA flow;
        std::memset(&flow, 0, sizeof(flow));
        flow.index = adapter->index;
        if (ZUL_GetNetWorkFlowData(&flow) != 0) {
            continue;  // the slot and its previous record stay
        }

        const uint64_t linkBytesPerSecond = flow.linkSpeed / 8;
        const uint32_t elapsedMs = ZUL_GetTimeTick() - m_dwLastNetTick;
        if (linkBytesPerSecond == 0) {
            m_nNetUsage[slot].store(0, std::memory_order_relaxed);
        } else if (elapsedMs != 0) {
            // Unsigned 32-bit differences, so a counter that wrapped still
            // gives the bytes moved since the last cycle.
            const uint32_t moved =
                (flow.receivedBytes + flow.sentBytes) - (m_prevFlow[slot].receivedBytes + m_prevFlow[slot].sentBytes);
            const double load = static_cast<double>(moved) / static_cast<double>(linkBytesPerSecond) /
                                (static_cast<double>(elapsedMs) / 1000.0) * 100.0;
            m_nNetUsage[slot].store(SystemStatusCut(load), std::memory_order_relaxed);
        }
        // With no time gone by there is no rate to tell: the slot keeps its
        // value.
        m_prevFlow[slot] = flow;
    }

    ZUL_FreeAdapterInfo(adapters);
    m_dwLastNetTick = ZUL_GetTimeTick();
}
