#ifndef KELO_UI_LOCALLOG_CALARMLOGSEARCHDATA_H
#define KELO_UI_LOCALLOG_CALARMLOGSEARCHDATA_H

#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "LocalLog/CLogSearchData.h"

class CLogNameCache;

// An alarm log row: user, device and channel named; no keys, no link.
class CAlarmLogSearchData : public CLogSearchData {
public:
    CAlarmLogSearchData(const Kelo7310::tagALarmLog* log, int index);
    // Names through the run's cache.
    CAlarmLogSearchData(const Kelo7310::tagALarmLog* log, int index, CLogNameCache& names);

    int GetID() const override { return 1; }
    int GetMaxNum() const override { return m_nMaxNum; }
    long GetHappenTime() const override { return Log()->HappenTime; }
    std::string GetContent() const override { return Log()->Content; }
    unsigned GetUserLSH() const override { return Log()->CurrentUserLSH; }
    unsigned GetChannelLSH() const override { return Log()->ChannelLSH; }
    int GetLogType() const override { return Log()->enumLogType; }
    std::string GetComment() const override { return Log()->Comment; }
    std::string GetAlarmDetail() const override { return Log()->Details; }

private:
    const Kelo7310::tagALarmLog* Log() const { return static_cast<const Kelo7310::tagALarmLog*>(m_pLog); }
};

#endif
