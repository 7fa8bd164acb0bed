#ifndef KELO_REMOTECONFIG_FRAME_CMEMORYRECORDSCHEDULESTORE_H
#define KELO_REMOTECONFIG_FRAME_CMEMORYRECORDSCHEDULESTORE_H

#include "Public/CRecordScheduleStore.h"

#include <mutex>
#include <string>
#include <vector>

namespace YKConfig {

// The library's schedule templates, held in memory for the life of the
// process: the 66 templates the program ships, in the same six blocks of
// eleven with the same fixed periods. Day rows carry the program's keys
// (8 * (template - 1) + day + 1).
class CMemoryRecordScheduleStore : public CRecordScheduleStore {
public:
    CMemoryRecordScheduleStore();

    void SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out) override;
    void SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) override;
    void SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh) override;
    void ReplaceRecordingTimes(unsigned int scheduleLsh, const std::vector<tagRecordingTimeData>& periods,
                               std::vector<tagRecordingTimeData>& stored) override;
    void UpdateTemplate(const std::string& name, unsigned int templateNo) override;

private:
    std::mutex m_mutex;
    std::vector<tagRecordScheduleTemplate> m_templates;
    std::vector<tagRecordScheduleData> m_days;
    std::vector<tagRecordingTimeData> m_periods;
    unsigned int m_nextPeriodKey = 1;
};

}  // namespace YKConfig

#endif
