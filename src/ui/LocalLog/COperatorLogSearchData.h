#ifndef KELO_UI_LOCALLOG_COPERATORLOGSEARCHDATA_H
#define KELO_UI_LOCALLOG_COPERATORLOGSEARCHDATA_H

#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "LocalLog/CLogSearchData.h"

class CLogNameCache;

// An operation log row: the record's keys, the camera's channel and device
// named, and the icon of a linked clip (preferred) or snapshot.
class COperatorLogSearchData : public CLogRecordSearchData<Kelo7310::tagOperationLog> {
public:
    static const char* const kClipIcon;
    static const char* const kSnapshotIcon;

    COperatorLogSearchData(const Kelo7310::tagOperationLog* log, int index);
    COperatorLogSearchData(const Kelo7310::tagOperationLog* log, int index, CLogNameCache& names);
};

#endif
