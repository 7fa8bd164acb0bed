#ifndef KELO_MODULE_PUBLIC_CRECORDSCHEDULEMGR_H
#define KELO_MODULE_PUBLIC_CRECORDSCHEDULEMGR_H

#include <atomic>
#include <mutex>
#include <vector>

#include "Public/CRecordSchedule.h"
#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// The 66 weekly record schedule templates, loaded from the installed store
// on first use and kept for the life of the process (the pointers it hands
// out stay valid); reached through CSingleton<CRecordScheduleMgr>::Instance().
class CRecordScheduleMgr {
public:
    static constexpr unsigned long kTemplateCount = 66;
    static constexpr unsigned int kNoMatch = 0xFFFFFFFFu;

    CRecordScheduleMgr() = default;
    virtual ~CRecordScheduleMgr();
    CRecordScheduleMgr(const CRecordScheduleMgr&) = delete;
    CRecordScheduleMgr& operator=(const CRecordScheduleMgr&) = delete;

    // Index i holds template i + 1; null from index 66 on.
    CRecordSchedule* GetRecordSchedule(unsigned long index);
    void GetRecordSchedule(std::vector<CRecordSchedule*>& out);

    // The index of the first template among first .. min(first + count, 66) - 1
    // that matches the week (Compare when maxPeriods is above 0, else
    // equality); kNoMatch when none does.
    unsigned int MathRecordSchedule(const RecordingWeek& days, unsigned long first, unsigned long count,
                                    int maxPeriods);

    // Loads once; a load that failed is tried again on the next call.
    void InitSchedules();

private:
    std::mutex m_mutex;
    std::atomic<bool> m_bLoaded{false};
    std::vector<CRecordSchedule*> m_vecSchedules;
};

}  // namespace KELO_CORE_NS

#endif
