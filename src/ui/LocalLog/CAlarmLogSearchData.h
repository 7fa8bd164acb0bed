#ifndef KELO_UI_LOCALLOG_CALARMLOGSEARCHDATA_H
#define KELO_UI_LOCALLOG_CALARMLOGSEARCHDATA_H

#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "LocalLog/CLogSearchData.h"

class CLogNameCache;

// An alarm log row: user, device and channel named; no keys, no link.
class CAlarmLogSearchData : public CLogRecordSearchData<Kelo7310::tagALarmLog> {
public:
    CAlarmLogSearchData(const Kelo7310::tagALarmLog* log, int index);
    // Names through the run's cache.
    CAlarmLogSearchData(const Kelo7310::tagALarmLog* log, int index, CLogNameCache& names);

    unsigned GetChannelLSH() const override { return Log()->ChannelLSH; }
    std::string GetComment() const override { return Log()->Comment; }
    std::string GetAlarmDetail() const override { return Log()->Details; }
};

#endif
