#ifndef KELO_UI_LOCALLOG_CLOGSEARCHDATA_H
#define KELO_UI_LOCALLOG_CLOGSEARCHDATA_H

#include <string>

// One found local log record as the log search turns it into a table row:
// the record's own fields and the names of its user, device and camera,
// looked up when the row was built. Rows live only inside one search run;
// the record they point at outlives them. Texts are 8-bit, local code page.
class CLogSearchData {
public:
    static constexpr unsigned kNone = 0xFFFFFFFFu;

    virtual ~CLogSearchData() = default;

    virtual int GetID() const = 0;
    virtual int GetMaxNum() const = 0;
    virtual long GetHappenTime() const = 0;
    virtual std::string GetContent() const = 0;
    virtual unsigned GetUserLSH() const = 0;
    virtual unsigned GetDeviceLSH() const { return m_uDeviceLSH; }
    virtual unsigned GetChannelLSH() const = 0;
    virtual unsigned GetStreamLSH() const { return m_uStreamLSH; }
    virtual unsigned GetGroupLSH() const { return m_uGroupLSH; }
    virtual unsigned GetClipFileLSH() const { return m_uClipFileLSH; }
    virtual unsigned GetSnapshotLSH() const { return m_uSnapshotLSH; }
    virtual std::string GetUserName() const { return m_strUserName; }
    virtual std::string GetServerName() const { return m_strServerName; }
    virtual std::string GetChannelName() const { return m_strChannelName; }
    virtual std::string GetIconName() const { return m_strIconName; }
    virtual int GetLogType() const = 0;
    virtual std::string GetComment() const = 0;
    virtual std::string GetAlarmDetail() const { return std::string(); }

protected:
    CLogSearchData(int id, int maxNum, const void* log) : m_nID(id), m_nMaxNum(maxNum), m_pLog(log) {}

    int m_nID;
    int m_nMaxNum;
    unsigned m_uDeviceLSH = kNone;
    unsigned m_uStreamLSH = kNone;
    unsigned m_uGroupLSH = kNone;
    unsigned m_uClipFileLSH = kNone;
    unsigned m_uSnapshotLSH = kNone;
    std::string m_strChannelName;
    std::string m_strUserName;
    std::string m_strServerName;
    std::string m_strIconName;
    const void* m_pLog;
};

// What every kind of record answers alike from its own fields; a kind
// overrides what it has more of.
template <class Record>
class CLogRecordSearchData : public CLogSearchData {
public:
    int GetID() const override { return m_nID; }
    int GetMaxNum() const override { return m_nMaxNum; }
    long GetHappenTime() const override { return Log()->HappenTime; }
    std::string GetContent() const override { return Log()->Content; }
    unsigned GetUserLSH() const override { return Log()->CurrentUserLSH; }
    unsigned GetChannelLSH() const override { return kNone; }
    int GetLogType() const override { return Log()->enumLogType; }
    std::string GetComment() const override { return std::string(); }

protected:
    CLogRecordSearchData(int id, int maxNum, const Record* log) : CLogSearchData(id, maxNum, log) {}
    const Record* Log() const { return static_cast<const Record*>(m_pLog); }
};

#endif
