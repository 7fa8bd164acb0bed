#ifndef KELO_UI_LOCALLOG_COPERATORLOGSEARCHDATA_H
#define KELO_UI_LOCALLOG_COPERATORLOGSEARCHDATA_H

#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "LocalLog/CLogSearchData.h"

class CLogNameCache;

// An operation log row: the record's keys, the camera's channel and device
// named, and the icon of a linked clip (preferred) or snapshot.
class COperatorLogSearchData : public CLogSearchData {
public:
    static const char* const kClipIcon;
    static const char* const kSnapshotIcon;

    COperatorLogSearchData(const Kelo7310::tagOperationLog* log, int index);
    COperatorLogSearchData(const Kelo7310::tagOperationLog* log, int index, CLogNameCache& names);

    int GetID() const override { return 0; }
    int GetMaxNum() const override { return m_nMaxNum; }
    long GetHappenTime() const override { return Log()->HappenTime; }
    std::string GetContent() const override { return Log()->Content; }
    unsigned GetUserLSH() const override { return Log()->CurrentUserLSH; }
    unsigned GetChannelLSH() const override { return kNone; }
    int GetLogType() const override { return Log()->enumLogType; }
    std::string GetComment() const override { return std::string(); }

private:
    const Kelo7310::tagOperationLog* Log() const { return static_cast<const Kelo7310::tagOperationLog*>(m_pLog); }
};

#endif
