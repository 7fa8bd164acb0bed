#ifndef KELO_UI_LOCALLOG_TRANSFORMLOGS_H
#define KELO_UI_LOCALLOG_TRANSFORMLOGS_H

#include <vector>

#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/DataProcess/CSystemLogDataProcess.h"

class CLogSearchData;

// One row per record: the alarms, then the operations, then the system
// events, each list in its own order; a row's number is its position. Names
// are looked up once per key for the whole call. The caller owns the rows;
// they point into the lists, which must outlive them.
std::vector<CLogSearchData*> TransformLogs(const std::vector<Kelo7310::tagALarmLog>& alarms,
                                           const std::vector<Kelo7310::tagOperationLog>& operations,
                                           const std::vector<Kelo7310::tagSystemLog>& systems);

#endif
