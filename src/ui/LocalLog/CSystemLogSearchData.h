#ifndef KELO_UI_LOCALLOG_CSYSTEMLOGSEARCHDATA_H
#define KELO_UI_LOCALLOG_CSYSTEMLOGSEARCHDATA_H

#include "InfoMgr/DataProcess/CSystemLogDataProcess.h"
#include "LocalLog/CLogSearchData.h"

class CLogNameCache;

// A system log row (login, logout, lock, unlock): only the user is named.
class CSystemLogSearchData : public CLogSearchData {
public:
    CSystemLogSearchData(const Kelo7310::tagSystemLog* log, int index, CLogNameCache& names);

    int GetID() const override { return 0; }
    int GetMaxNum() const override { return m_nMaxNum; }
    long GetHappenTime() const override { return Log()->HappenTime; }
    std::string GetContent() const override { return Log()->Content; }
    unsigned GetUserLSH() const override { return Log()->CurrentUserLSH; }
    unsigned GetChannelLSH() const override { return kNone; }
    int GetLogType() const override { return Log()->enumLogType; }
    std::string GetComment() const override { return std::string(); }

private:
    const Kelo7310::tagSystemLog* Log() const { return static_cast<const Kelo7310::tagSystemLog*>(m_pLog); }
};

#endif
