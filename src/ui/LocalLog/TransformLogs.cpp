/*
 * Wraps the records of three log lists in display rows, collected in one vector that is numbered
 * throughout.
 */
#include "LocalLog/TransformLogs.h"

#include "LocalLog/CAlarmLogSearchData.h"
#include "LocalLog/CLogNameCache.h"
#include "LocalLog/COperatorLogSearchData.h"
#include "LocalLog/CSystemLogSearchData.h"

std::vector<CLogSearchData*> TransformLogs(const std::vector<Kelo7310::tagALarmLog>& alarms,
                                           const std::vector<Kelo7310::tagOperationLog>& operations,
                                           const std::vector<Kelo7310::tagSystemLog>& systems) {
    std::vector<CLogSearchData*> rows;
    rows.reserve(alarms.size() + operations.size() + systems.size());
    CLogNameCache names;
    for (const Kelo7310::tagALarmLog& log : alarms) {
        // The number is the size before the append, so after two alarms the first operation gets
        // 2. The loop variable is a reference, so the address passed is that of the list's own
        // record.
        rows.push_back(new CAlarmLogSearchData(&log, static_cast<int>(rows.size()), names));
    }
    for (const Kelo7310::tagOperationLog& log : operations) {
        rows.push_back(new COperatorLogSearchData(&log, static_cast<int>(rows.size()), names));
    }
    for (const Kelo7310::tagSystemLog& log : systems) {
        rows.push_back(new CSystemLogSearchData(&log, static_cast<int>(rows.size()), names));
    }
    return rows;
}
