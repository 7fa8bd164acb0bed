#ifndef KELO_MODULE_SYSTEMSTATUSOPR_H
#define KELO_MODULE_SYSTEMSTATUSOPR_H

#include <atomic>
#include <cstdint>
#include <vector>

#include "Public/CBaseThread.h"
#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"
#include "Zul.h"

// Watches how busy the computer is: the average processor load, a memory
// value and the load of up to eight network adapters as a share of their
// link speed. A worker thread measures about every 500 ms; the user interface
// polls the latest figures. All figures come from the portable runtime.
class SystemStatusOpr : public Kelo7310::CObservable, public Kelo7310::CBaseThread {
public:
    // Nothing publishes an update type yet; 0 is "no notification".
    enum SystemUpdateType : int {
        SYSTEM_UPDATE_NONE = 0,
    };

    static constexpr int kAdapterSlots = 8;
    static constexpr unsigned int kPeriodMs = 500;

    SystemStatusOpr();
    // Stops a running watch before anything of the watcher goes.
    ~SystemStatusOpr() override;

    bool BeginWatch();
    void EndWatch();

    // Percent 0 to 100, averaged over all processors.
    int GetCpuUsage() const { return m_nCpuUsage.load(std::memory_order_relaxed); }
    // Always 0 on this platform.
    int64_t GetMemUsage() const { return m_llMemUsage.load(std::memory_order_relaxed); }
    // The busiest adapter in percent of its link speed; 0 when none is busy.
    int GetNetUsage() const;
    // One adapter slot's last measured load; 0 for a slot out of range.
    int GetNetUsage(int slot) const;

    // Publishes the type to the observers for the duration of the call.
    void NotifyObservers(SystemUpdateType type);
    SystemUpdateType GetUpdateType() const { return m_updateType.Get(); }

protected:
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

    void WatchCpuUsage();
    void WatchMemUsage();
    void WatchNetUsage();

private:
    Kelo7310::CPublishedValue<SystemUpdateType> m_updateType{SYSTEM_UPDATE_NONE};
    std::atomic<int> m_nCpuUsage{0};
    std::atomic<int64_t> m_llMemUsage{0};
    std::atomic<int> m_nNetUsage[kAdapterSlots];
    // The N current samples, then the N previous ones; allocated once.
    std::vector<ZUL_CPU_PERFORMANCE> m_cpuSamples;
    int m_nCpuNumber = 0;
    ZUL_NETFLOW_DATA m_prevFlow[kAdapterSlots];
    uint32_t m_dwLastNetTick = 0;
};

#endif
