#ifndef KELO_UI_LOCALLOG_CSYSTEMLOGSEARCHDATA_H
#define KELO_UI_LOCALLOG_CSYSTEMLOGSEARCHDATA_H

#include "InfoMgr/DataProcess/CSystemLogDataProcess.h"
#include "LocalLog/CLogSearchData.h"

class CLogNameCache;

// A system log row (login, logout, lock, unlock): only the user is named.
class CSystemLogSearchData : public CLogRecordSearchData<Kelo7310::tagSystemLog> {
public:
    CSystemLogSearchData(const Kelo7310::tagSystemLog* log, int index, CLogNameCache& names);
};

#endif
