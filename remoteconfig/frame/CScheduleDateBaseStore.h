#ifndef KELO_REMOTECONFIG_FRAME_CSCHEDULEDATEBASESTORE_H
#define KELO_REMOTECONFIG_FRAME_CSCHEDULEDATEBASESTORE_H

#include "Public/CRecordScheduleStore.h"

#include <mutex>
#include <string>
#include <vector>

namespace YKConfig {

class ScheduleDateBase;

// The library's schedule templates as the schedule manager asks for them,
// kept in the library's template file. The library installs one over its
// process-wide file when it is loaded; the file is opened on first use.
class CScheduleDateBaseStore : public CRecordScheduleStore {
public:
    // Over `file` (not owned; it must outlive the store), or over the
    // process-wide one when null.
    explicit CScheduleDateBaseStore(ScheduleDateBase* file = nullptr);

    void SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out) override;
    void SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) override;
    void SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh) override;
    void ReplaceRecordingTimes(unsigned int scheduleLsh, const std::vector<tagRecordingTimeData>& periods,
                               std::vector<tagRecordingTimeData>& stored) override;
    void UpdateTemplate(const std::string& name, unsigned int templateNo) override;

private:
    ScheduleDateBase& File();

    std::mutex m_mutex;
    ScheduleDateBase* m_pFile;
};

}  // namespace YKConfig

#endif
