#ifndef KELO_MODULE_INFOMGR_LOCALLOGMGR_CLOCALLOGMGR_H
#define KELO_MODULE_INFOMGR_LOCALLOGMGR_CLOCALLOGMGR_H

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/DataProcess/CSystemLogDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogCmd.h"
#include "Public/CBaseThread.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

// The local alarm, operation and system logs. Writers on any thread only
// queue a command; the manager's thread writes what was queued once a second
// in one transaction and removes expired logs once a day. Searches run on the
// caller's thread.
class CLocalLogMgr : public CSingleton<CLocalLogMgr>, public CBaseThread {
    friend class CSingleton<CLocalLogMgr>;

public:
    ~CLocalLogMgr() override;

    // Removes expired logs, then starts the writer.
    void InitLocalLogMgr();
    // Stops the writer and writes what is still queued.
    void UninitLocalLogMgr();

    void AddAlarmLog(unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH, unsigned decoderLSH, long time,
                     tagALarmLog::LogType type, const std::string& content, const std::string& details,
                     unsigned userLSH);
    void AddOperationLog(unsigned deviceLSH, unsigned groupLSH, unsigned streamLSH, long time,
                         tagOperationLog::LogType type, const std::string& content, unsigned userLSH, bool isSnapshot,
                         unsigned snapshotFileLSH, bool isClip, unsigned clipFileLSH);
    void AddSystemLog(long time, tagSystemLog::LogType type, const std::string& content, unsigned userLSH);
    void SetAlarmLogComment(const std::string& comment, unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH,
                            unsigned decoderLSH, long time, tagALarmLog::LogType type, const std::string& details,
                            unsigned userLSH);
    // Takes ownership.
    void AddLogCmd(CLocalLogCmd* cmd);

    void FindAlarmLogs(std::vector<tagALarmLog>& out, tagALarmLog::LogType type, const std::vector<unsigned>& users,
                       unsigned groupLSH, unsigned streamLSH, long from, long to, unsigned limit);
    // Appends the decoder alarms to `out` (illegal access and all types only).
    void FindDecoderAlarmLogs(std::vector<tagALarmLog>& out, tagALarmLog::LogType type,
                              const std::vector<unsigned>& users, long from, long to);
    // The group's rows, then the rows tied to no group, each at most `limit`.
    void FindOperationLogs(std::vector<tagOperationLog>& out, tagOperationLog::LogCategories category,
                           const std::vector<unsigned>& users, unsigned groupLSH, unsigned streamLSH, long from,
                           long to, unsigned limit);
    void FindSystemLogs(std::vector<tagSystemLog>& out, tagSystemLog::LogType type, const std::vector<unsigned>& users,
                        long from, long to);
    void DeleteAll();

    // Deletes the logs dated before the local midnight that starts the day
    // LogRetentionTime days back, and moves the next expiry to the coming
    // midnight.
    static void ClearExpiredLog();

    // Writes everything queued now in one transaction (the writer's pass).
    void ExecuteCmd();

protected:
    bool InitInstance() override;
    bool Run() override;
    void ExitInstance() override;

private:
    CLocalLogMgr() = default;

    void Queue(std::unique_ptr<CLocalLogCmd> cmd);

    std::mutex m_queueMutex;                           // the queue only
    std::mutex m_batchMutex;                           // one batch at a time
    std::deque<std::unique_ptr<CLocalLogCmd>> m_cmds;  // FIFO
};

}  // namespace Kelo7310

#endif
