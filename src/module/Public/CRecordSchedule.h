#ifndef KELO_MODULE_PUBLIC_CRECORDSCHEDULE_H
#define KELO_MODULE_PUBLIC_CRECORDSCHEDULE_H

#include <string>
#include <vector>

#include "Public/CRecordingTime.h"
#include "Public/GuiVariant.h"
#include "Public/RecordScheduleData.h"

namespace KELO_CORE_NS {

// A week: one vector of periods per day, 7 or 8 days.
typedef std::vector<std::vector<CRecordingTime>> RecordingWeek;

// One weekly record schedule template: its number and name, its day rows in
// day order and each day's periods by begin time. Edits write through to the
// store at once. Used on the GUI thread only.
class CRecordSchedule {
public:
    // Loads the template's days and periods from the installed store. The
    // program refuses (CError 4) a template without exactly eight days.
    CRecordSchedule(unsigned int templateNo, const std::string& name);

    unsigned int GetTemplateNo() const { return m_nTemplateNo; }
    const std::string& GetTemplateName() const { return m_strName; }

    void GetRecordingTimes(std::vector<CRecordingTime>& out, tagRecordScheduleData::Week day) const;
    // Replaces the day's periods as one change; on a failure (an exception)
    // the day keeps its periods, stored and held.
    void SetRecordingTimes(const std::vector<CRecordingTime>& periods, tagRecordScheduleData::Week day);
    void DelRecordingTimes(tagRecordScheduleData::Week day);
    bool SetTemplateName(const std::string& name);

    // Day by day, the first min(template's count, maxPeriods) periods must be
    // equal; a template day below maxPeriods must not be exceeded. False
    // unless the week has 7 or 8 days.
    bool Compare(const RecordingWeek& days, int maxPeriods) const;

private:
    friend bool operator==(const CRecordSchedule& schedule, const RecordingWeek& days);

    // The day's position, or -1 when the template has no such day.
    int DayIndex(tagRecordScheduleData::Week day) const;

    unsigned int m_nTemplateNo;
    std::string m_strName;
    std::vector<tagRecordScheduleData> m_vsSchduleDays;
    std::vector<std::vector<tagRecordingTimeData>> m_vvRecordingTimes;
};

// Every given day has as many periods as the template's day, pairwise equal;
// a 7-day week ignores the eighth day. False unless 7 or 8 days.
bool operator==(const CRecordSchedule& schedule, const RecordingWeek& days);

}  // namespace KELO_CORE_NS

#endif
