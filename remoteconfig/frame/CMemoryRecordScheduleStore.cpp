#include "CMemoryRecordScheduleStore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace YKConfig {

namespace {

constexpr unsigned int kTemplates = 66;
constexpr unsigned int kBlock = 11;

// A clock time as the program's store reads it back: on 1970-01-04, local
// time (a day late enough that no time zone makes it negative).
long StoredTimeOfDay(int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = 70;
    parts.tm_mon = 0;
    parts.tm_mday = 4;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return static_cast<long>(std::mktime(&parts));
}

std::string ShippedName(unsigned int no) {
    const unsigned int block = (no - 1) / kBlock;
    const unsigned int slot = (no - 1) % kBlock;
    const bool recordOrCapture = block == 0 || block == 5;
    if (slot == 0) {
        return "Day Template";
    }
    if (slot == 1) {
        return "Business Day";
    }
    if (recordOrCapture && slot == 2) {
        return "Alarm Template";
    }
    char name[16];
    std::snprintf(name, sizeof(name), "Template%02u", recordOrCapture ? slot - 2 : slot - 1);
    return name;
}

}  // namespace

CMemoryRecordScheduleStore::CMemoryRecordScheduleStore() {
    // The record type each block draws with: record, motion, tampering,
    // video loss, alarm, capture.
    const enum tagRecordingTimeData::RecordType blockTypes[] = {
        tagRecordingTimeData::Continuous, tagRecordingTimeData::Motion, tagRecordingTimeData::Tampering,
        tagRecordingTimeData::VideoLoss,  tagRecordingTimeData::Alarm,  tagRecordingTimeData::Continuous};
    const long dayStart = StoredTimeOfDay(0, 0, 0);
    const long dayEnd = StoredTimeOfDay(23, 59, 59);
    for (unsigned int no = 1; no <= kTemplates; ++no) {
        tagRecordScheduleTemplate entry;
        entry.No = no;
        std::strncpy(entry.Name, ShippedName(no).c_str(), sizeof(entry.Name) - 1);
        m_templates.push_back(entry);
        const unsigned int block = (no - 1) / kBlock;
        const unsigned int slot = (no - 1) % kBlock;
        for (int d = 0; d < tagRecordScheduleData::DaysOfWeek; ++d) {
            tagRecordScheduleData day;
            day.LSH = 8 * (no - 1) + static_cast<unsigned int>(d) + 1;
            day.DayOfWeek = static_cast<tagRecordScheduleData::Week>(d);
            day.TemplateNo = no;
            m_days.push_back(day);
            tagRecordingTimeData period;
            period.RecordScheduleLSH = day.LSH;
            period.RecordType = blockTypes[block];
            if (slot == 0) {
                period.BeginTime = dayStart;
                period.EndTime = dayEnd;
            } else if (slot == 1 && d < 5) {
                period.BeginTime = StoredTimeOfDay(8, 0, 0);
                period.EndTime = StoredTimeOfDay(17, 59, 59);
            } else if (slot == 2 && (block == 0 || block == 5)) {
                period.BeginTime = dayStart;
                period.EndTime = dayEnd;
                period.RecordType = tagRecordingTimeData::Event;
            } else {
                continue;
            }
            period.LSH = m_nextPeriodKey++;
            m_periods.push_back(period);
        }
    }
}

void CMemoryRecordScheduleStore::SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    out = m_templates;
}

void CMemoryRecordScheduleStore::SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    out.clear();
    for (const tagRecordScheduleData& day : m_days) {
        if (day.TemplateNo == templateNo) {
            out.push_back(day);
        }
    }
}

void CMemoryRecordScheduleStore::SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh) {
    std::lock_guard<std::mutex> lock(m_mutex);
    out.clear();
    for (const tagRecordingTimeData& period : m_periods) {
        if (period.RecordScheduleLSH == scheduleLsh) {
            out.push_back(period);
        }
    }
    // Ordered by clock time, as the program's store reads its rows.
    std::stable_sort(out.begin(), out.end(), [](const tagRecordingTimeData& a, const tagRecordingTimeData& b) {
        std::tm ta{};
        std::tm tb{};
        const std::time_t a0 = a.BeginTime;
        const std::time_t b0 = b.BeginTime;
        localtime_r(&a0, &ta);
        localtime_r(&b0, &tb);
        return ta.tm_hour * 3600 + ta.tm_min * 60 + ta.tm_sec < tb.tm_hour * 3600 + tb.tm_min * 60 + tb.tm_sec;
    });
}

void CMemoryRecordScheduleStore::ReplaceRecordingTimes(unsigned int scheduleLsh,
                                                       const std::vector<tagRecordingTimeData>& periods,
                                                       std::vector<tagRecordingTimeData>& stored) {
    std::lock_guard<std::mutex> lock(m_mutex);
    stored.clear();
    m_periods.erase(std::remove_if(m_periods.begin(), m_periods.end(),
                                   [scheduleLsh](const tagRecordingTimeData& period) {
                                       return period.RecordScheduleLSH == scheduleLsh;
                                   }),
                    m_periods.end());
    for (tagRecordingTimeData period : periods) {
        period.LSH = m_nextPeriodKey++;
        period.RecordScheduleLSH = scheduleLsh;
        m_periods.push_back(period);
        stored.push_back(period);
    }
}

void CMemoryRecordScheduleStore::UpdateTemplate(const std::string& name, unsigned int templateNo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (tagRecordScheduleTemplate& entry : m_templates) {
        if (entry.No == templateNo) {
            std::memset(entry.Name, 0, sizeof(entry.Name));
            std::strncpy(entry.Name, name.c_str(), sizeof(entry.Name) - 1);
        }
    }
}

namespace {

// The library has no start call before a page first asks for a template.
const bool g_memoryScheduleStoreInstalled = [] {
    static CMemoryRecordScheduleStore store;
    CRecordScheduleStore::Install(&store);
    return true;
}();

}  // namespace

}  // namespace YKConfig
