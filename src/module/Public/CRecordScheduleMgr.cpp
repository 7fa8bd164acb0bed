/*
 * Loads the templates once and then serves them by index or by matching a week. Each public lookup
 * starts with InitSchedules, which costs one atomic read after the first success. The list does
 * not change once m_bLoaded is set, so lookups read it without the mutex. The manager owns the
 * schedules and hands out plain pointers that callers must not delete.
 */
#include "Public/CRecordScheduleMgr.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Public/CError.h"
#include "Public/CRecordScheduleStore.h"

namespace KELO_CORE_NS {

CRecordScheduleMgr::~CRecordScheduleMgr() {
    for (CRecordSchedule* schedule : m_vecSchedules) {
        delete schedule;
    }
}

void CRecordScheduleMgr::InitSchedules() {
    if (m_bLoaded.load(std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked again under the mutex, since another thread may have finished the load while this
    // one waited.
    if (m_bLoaded.load(std::memory_order_relaxed)) {
        return;
    }
    std::vector<tagRecordScheduleTemplate> templates;
    CRecordScheduleStore::Get().SelectAllTemplate(templates);
    if (templates.size() < kTemplateCount) {
        const char* message = "fewer than 66 record schedule templates";
        if constexpr (kKeloLibraryBuild) {
            throw std::runtime_error(message);
        } else {
            throw Kelo7310::CError(4, message, 0);
        }
    }
    // Built aside and published whole: a load that throws half way leaves
    // nothing behind, and the next call tries again.
    std::vector<std::unique_ptr<CRecordSchedule>> loaded;
    loaded.reserve(kTemplateCount);
    for (unsigned long i = 0; i < kTemplateCount; ++i) {
        // The name is a fixed array that may arrive full; ending it here keeps the conversion to a
        // string within its bounds.
        templates[i].Name[sizeof(templates[i].Name) - 1] = '\0';
        // The number comes from the position, so the store's ascending order decides which name
        // belongs to which template.
        loaded.emplace_back(new CRecordSchedule(static_cast<unsigned int>(i + 1), templates[i].Name));
    }
    // Reserved before any release(), so push_back cannot throw and lose a schedule that nobody
    // owns any more.
    m_vecSchedules.reserve(kTemplateCount);
    for (std::unique_ptr<CRecordSchedule>& schedule : loaded) {
        m_vecSchedules.push_back(schedule.release());
    }
    // Set last: a thread that reads true with acquire also sees the filled list.
    m_bLoaded.store(true, std::memory_order_release);
}

CRecordSchedule* CRecordScheduleMgr::GetRecordSchedule(unsigned long index) {
    InitSchedules();
    return index < m_vecSchedules.size() ? m_vecSchedules[index] : nullptr;
}

void CRecordScheduleMgr::GetRecordSchedule(std::vector<CRecordSchedule*>& out) {
    InitSchedules();
    out = m_vecSchedules;
}

unsigned int CRecordScheduleMgr::MathRecordSchedule(const RecordingWeek& days, unsigned long first, unsigned long count,
                                                    int maxPeriods) {
    InitSchedules();
    // The count is cut to 66 before the addition, so a huge count means "to the end" without
    // overflowing. First 60 and count 10 give min(70, 66) = 66, which tries 60 to 65.
    const unsigned long end = std::min<unsigned long>(first + std::min(count, kTemplateCount), kTemplateCount);
    for (unsigned long i = first; i < end; ++i) {
        const CRecordSchedule& schedule = *m_vecSchedules[i];
        if (maxPeriods > 0 ? schedule.Compare(days, maxPeriods) : schedule == days) {
            return static_cast<unsigned int>(i);
        }
    }
    return kNoMatch;
}

}  // namespace KELO_CORE_NS
