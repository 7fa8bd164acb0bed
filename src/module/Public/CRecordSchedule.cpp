/*
 * Holds one template in memory as two parallel vectors, where position i is the day row and the
 * periods of day i. The constructor fills both from the installed store, and reads are then
 * answered from memory. Edits go to the store first and change memory only after it has succeeded,
 * so an exception leaves the two in agreement. Compare and operator== match a given week against
 * the held periods without touching the store.
 */
#include "Public/CRecordSchedule.h"

#include <algorithm>

#include "Public/CError.h"
#include "Public/CRecordScheduleStore.h"

namespace KELO_CORE_NS {

namespace {

// "The database data are abnormal: ", in the GB2312 code page.
const char kRecordScheduleDataAbnormal[] = "\xCA\xFD\xBE\xDD\xBF\xE2\xCA\xFD\xBE\xDD\xD2\xEC\xB3\xA3\xA3\xBA";

CRecordingTime RecordScheduleToPeriod(const tagRecordingTimeData& row) {
    return CRecordingTime(row.BeginTime, row.EndTime, row.RecordType);
}

bool RecordScheduleWeekSize(const RecordingWeek& days) { return days.size() == 7 || days.size() == 8; }

}  // namespace

CRecordSchedule::CRecordSchedule(unsigned int templateNo, const std::string& name)
    : m_nTemplateNo(templateNo), m_strName(name) {
    CRecordScheduleStore& store = CRecordScheduleStore::Get();
    store.SelectByTemplateNo(m_vsSchduleDays, templateNo);
    // The library build accepts whatever number of days its store returns, which is why the code
    // below goes by the vector's size and not by DaysOfWeek.
    if constexpr (!kKeloLibraryBuild) {
        if (m_vsSchduleDays.size() != tagRecordScheduleData::DaysOfWeek) {
            throw Kelo7310::CError(4, std::string(kRecordScheduleDataAbnormal) + "m_vsSchduleDays.size() == DaysOfWeek",
                                   0);
        }
    }
    // Sized once for all days, so a day without periods still has its empty entry and both vectors
    // share their indexes.
    m_vvRecordingTimes.resize(m_vsSchduleDays.size());
    for (size_t i = 0; i < m_vsSchduleDays.size(); ++i) {
        store.SelectByScheduleLSH(m_vvRecordingTimes[i], m_vsSchduleDays[i].LSH);
    }
}

int CRecordSchedule::DayIndex(tagRecordScheduleData::Week day) const {
    const int index = static_cast<int>(day);
    // With eight day rows, 0 to 7 are returned unchanged, while -1 or 8 gives -1.
    return index >= 0 && static_cast<size_t>(index) < m_vsSchduleDays.size() ? index : -1;
}

void CRecordSchedule::GetRecordingTimes(std::vector<CRecordingTime>& out, tagRecordScheduleData::Week day) const {
    // Cleared before the day is checked, so an unknown day reads as empty, just like a day without
    // periods.
    out.clear();
    const int index = DayIndex(day);
    if (index < 0) {
        return;
    }
    for (const tagRecordingTimeData& row : m_vvRecordingTimes[static_cast<size_t>(index)]) {
        out.push_back(RecordScheduleToPeriod(row));
    }
}

void CRecordSchedule::SetRecordingTimes(const std::vector<CRecordingTime>& periods, tagRecordScheduleData::Week day) {
    const int index = DayIndex(day);
    if (index < 0) {
        return;
    }
    const unsigned int scheduleLsh = m_vsSchduleDays[static_cast<size_t>(index)].LSH;
    std::vector<tagRecordingTimeData> rows;
    for (const CRecordingTime& period : periods) {
        tagRecordingTimeData row;
        row.BeginTime = period.GetBeginTime();
        row.EndTime = period.GetEndTime();
        row.RecordType = period.GetRecordType();
        // Ties the row to its day; the keys of the periods themselves come back from the store in
        // `stored`.
        row.RecordScheduleLSH = scheduleLsh;
        rows.push_back(row);
    }
    std::vector<tagRecordingTimeData> stored;
    CRecordScheduleStore::Get().ReplaceRecordingTimes(scheduleLsh, rows, stored);
    // Memory takes what the store kept, not what was given, so refused periods do not appear here.
    // The swap comes after the store call, and an exception there leaves the held periods as they
    // were.
    m_vvRecordingTimes[static_cast<size_t>(index)].swap(stored);
}

void CRecordSchedule::DelRecordingTimes(tagRecordScheduleData::Week day) { SetRecordingTimes({}, day); }

bool CRecordSchedule::SetTemplateName(const std::string& name) {
    if (name != m_strName) {
        // Written before m_strName changes: if this throws, the old name stays and the same call
        // can be repeated.
        CRecordScheduleStore::Get().UpdateTemplate(name, m_nTemplateNo);
        m_strName = name;
    }
    return true;
}

bool CRecordSchedule::Compare(const RecordingWeek& days, int maxPeriods) const {
    if (!RecordScheduleWeekSize(days)) {
        return false;
    }
    // A limit of 0 or less compares no periods, so every day the template has would match;
    // MathRecordSchedule uses operator== in that case.
    const size_t limit = maxPeriods > 0 ? static_cast<size_t>(maxPeriods) : 0;
    for (size_t i = 0; i < days.size(); ++i) {
        // An eight-day week cannot match a seven-day template, while a seven-day week leaves the
        // template's eighth day unlooked at.
        if (i >= m_vvRecordingTimes.size()) {
            return false;
        }
        const std::vector<tagRecordingTimeData>& mine = m_vvRecordingTimes[i];
        const std::vector<CRecordingTime>& given = days[i];
        // With maxPeriods 4, a template day of 6 periods is compared on its first 4 only, and
        // further periods on either side are ignored.
        const size_t compared = std::min(mine.size(), limit);
        if (given.size() < compared) {
            return false;
        }
        for (size_t k = 0; k < compared; ++k) {
            if (RecordScheduleToPeriod(mine[k]) != given[k]) {
                return false;
            }
        }
        // With maxPeriods 4, a template day of 2 and a given day of 3, the first two may be equal,
        // yet the third has no counterpart and the day fails.
        if (mine.size() < limit && given.size() > mine.size()) {
            return false;
        }
    }
    return true;
}

bool operator==(const CRecordSchedule& schedule, const RecordingWeek& days) {
    if (!RecordScheduleWeekSize(days)) {
        return false;
    }
    for (size_t i = 0; i < days.size(); ++i) {
        if (i >= schedule.m_vvRecordingTimes.size()) {
            return false;
        }
        const std::vector<tagRecordingTimeData>& mine = schedule.m_vvRecordingTimes[i];
        // Stricter than Compare: 2 periods against 3 fail here, though Compare with maxPeriods 2
        // accepts them when the first two are equal.
        if (mine.size() != days[i].size()) {
            return false;
        }
        for (size_t k = 0; k < mine.size(); ++k) {
            if (RecordScheduleToPeriod(mine[k]) != days[i][k]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace KELO_CORE_NS
