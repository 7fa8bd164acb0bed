#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <map>

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CAlarmLogInsertCmd.h"
#include "InfoMgr/LocalLogMgr/CAlarmLogUpdateCommentCmd.h"
#include "InfoMgr/LocalLogMgr/COperationLogInsertCmd.h"
#include "InfoMgr/LocalLogMgr/CSystemLogInsertCmd.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Log/LogText.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

// The local midnight after which the next expiry runs; 0 (long past) until
// the first one.
std::atomic<long> tmNextClearDay{0};

const unsigned kLocalLogPeriodMs = 1000;

long LocalLogNow() { return static_cast<long>(ZUL_GetWallTime() / 1000); }

// The local midnight that starts the day of `time`.
long LocalLogMidnight(long time) {
    const time_t t = static_cast<time_t>(time);
    struct tm day {};
    localtime_r(&t, &day);
    day.tm_sec = 0;
    day.tm_min = 0;
    day.tm_hour = 0;
    day.tm_isdst = -1;
    return static_cast<long>(mktime(&day));
}

// The alarm fields that an insert and a comment update share.
tagALarmLog LocalLogAlarm(unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH, unsigned decoderLSH, long time,
                          tagALarmLog::LogType type, const std::string& details, unsigned userLSH) {
    tagALarmLog rec;
    rec.DeviceLSH = deviceLSH;
    rec.ChannelLSH = channelLSH;
    rec.NVRLSH = nvrLSH;
    rec.DecoderLSH = decoderLSH;
    rec.HappenTime = time;
    rec.enumLogType = type;
    CopyFieldText(rec.Details, details);
    rec.CurrentUserLSH = userLSH;
    return rec;
}

}  // namespace

CLocalLogMgr::~CLocalLogMgr() { EndThread(); }

void CLocalLogMgr::InitLocalLogMgr() {
    ClearExpiredLog();
    BeginThread();
}

void CLocalLogMgr::UninitLocalLogMgr() {
    EndThread();
    ExecuteCmd();
}

bool CLocalLogMgr::InitInstance() {
    KELO_LOG_TEXT(INF, "[tq][CLocalLogMgr::InitInstance]本地日志线程启动");
    return true;
}

void CLocalLogMgr::ExitInstance() { KELO_LOG_TEXT(INF, "[tq][CLocalLogMgr::ExitInstance]本地日志线程结束"); }

bool CLocalLogMgr::Run() {
    ExecuteCmd();
    WaitForPeriod(kLocalLogPeriodMs);
    return true;
}

void CLocalLogMgr::Queue(std::unique_ptr<CLocalLogCmd> cmd) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_cmds.push_back(std::move(cmd));
}

void CLocalLogMgr::AddLogCmd(CLocalLogCmd* cmd) {
    if (cmd != nullptr) {
        Queue(std::unique_ptr<CLocalLogCmd>(cmd));
    }
}

void CLocalLogMgr::AddAlarmLog(unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH, unsigned decoderLSH, long time,
                               tagALarmLog::LogType type, const std::string& content, const std::string& details,
                               unsigned userLSH) {
    tagALarmLog rec = LocalLogAlarm(deviceLSH, channelLSH, nvrLSH, decoderLSH, time, type, details, userLSH);
    CopyFieldText(rec.Content, content);
    Queue(std::unique_ptr<CLocalLogCmd>(new CAlarmLogInsertCmd(rec)));
}

void CLocalLogMgr::AddOperationLog(unsigned deviceLSH, unsigned groupLSH, unsigned streamLSH, long time,
                                   tagOperationLog::LogType type, const std::string& content, unsigned userLSH,
                                   bool isSnapshot, unsigned snapshotFileLSH, bool isClip, unsigned clipFileLSH) {
    tagOperationLog rec;
    rec.DeviceLSH = deviceLSH;
    rec.GroupLSH = groupLSH;
    rec.StreamLSH = streamLSH;
    rec.HappenTime = time;
    rec.enumLogType = type;
    CopyFieldText(rec.Content, content);
    rec.CurrentUserLSH = userLSH;
    rec.IsSnapshot = isSnapshot;
    rec.SnapShotFileLSH = snapshotFileLSH;
    rec.IsClip = isClip;
    rec.ClipFileLSH = clipFileLSH;
    Queue(std::unique_ptr<CLocalLogCmd>(new COperationLogInsertCmd(rec)));
}

void CLocalLogMgr::AddSystemLog(long time, tagSystemLog::LogType type, const std::string& content, unsigned userLSH) {
    tagSystemLog rec;
    rec.HappenTime = time;
    rec.enumLogType = type;
    CopyFieldText(rec.Content, content);
    rec.CurrentUserLSH = userLSH;
    Queue(std::unique_ptr<CLocalLogCmd>(new CSystemLogInsertCmd(rec)));
}

void CLocalLogMgr::SetAlarmLogComment(const std::string& comment, unsigned deviceLSH, unsigned channelLSH,
                                      unsigned nvrLSH, unsigned decoderLSH, long time, tagALarmLog::LogType type,
                                      const std::string& details, unsigned userLSH) {
    tagALarmLog rec = LocalLogAlarm(deviceLSH, channelLSH, nvrLSH, decoderLSH, time, type, details, userLSH);
    CopyFieldText(rec.Comment, comment);
    Queue(std::unique_ptr<CLocalLogCmd>(new CAlarmLogUpdateCommentCmd(rec)));
}

void CLocalLogMgr::ExecuteCmd() {
    std::lock_guard<std::mutex> batchLock(m_batchMutex);
    // The queue is taken whole, so writers wait only for the swap, never for
    // the database; commands keep their order because only one batch runs.
    std::deque<std::unique_ptr<CLocalLogCmd>> batch;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        batch.swap(m_cmds);
    }
    const bool expire = LocalLogNow() >= tmNextClearDay.load();
    if (batch.empty() && !expire) {
        return;
    }
    CDBTransaction transaction;
    // A command that fails is logged and dropped: retrying it would block
    // every later log behind it for good.
    for (std::unique_ptr<CLocalLogCmd>& cmd : batch) {
        try {
            cmd->Execute();
        } catch (const CError& error) {
            KELO_LOG(ERR, "[tq][CLocalLogMgr::ExecuteCmd]A log command failed and was dropped: %s",
                     error.GetMessage().c_str());
        } catch (const std::exception& error) {
            KELO_LOG(ERR, "[tq][CLocalLogMgr::ExecuteCmd]A log command failed and was dropped: %s", error.what());
        }
        cmd.reset();
    }
    if (expire) {
        try {
            ClearExpiredLog();
        } catch (const std::exception& error) {
            KELO_LOG(ERR, "[tq][CLocalLogMgr::ExecuteCmd]Deleting expired logs failed: %s", error.what());
        }
    }
    if (!transaction.Commit()) {
        KELO_LOG(ERR, "[tq][CLocalLogMgr::ExecuteCmd]The log batch could not be committed and was rolled back");
    }
}

void CLocalLogMgr::ClearExpiredLog() {
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    const long now = LocalLogNow();
    if (cfg != nullptr) {
        const long days = static_cast<long>(cfg->GetLogRetentionTime());
        const long before = LocalLogMidnight(now - days * 86400L);
        CAlarmLogDataProcess::DeleteBefor(before);
        COperationLogDataProcess::DeleteBefor(before);
        CSystemLogDataProcess::DeleteBefor(before);
    }
    tmNextClearDay.store(LocalLogMidnight(now + 86400L));
}

void CLocalLogMgr::FindAlarmLogs(std::vector<tagALarmLog>& out, tagALarmLog::LogType type,
                                 const std::vector<unsigned>& users, unsigned groupLSH, unsigned streamLSH, long from,
                                 long to, unsigned limit) {
    out.clear();
    std::vector<unsigned> devices;
    std::vector<unsigned> channels;
    CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
    // Every device and channel of the group, or only the camera's channel
    // and its host device.
    const auto collect = [&](const CHandle<CGroup>& group, unsigned onlyChannel) {
        std::map<unsigned int, std::vector<unsigned int>> byDevice;
        group->GetDevicesAndChannels(byDevice);
        for (const auto& device : byDevice) {
            const bool hosts =
                std::find(device.second.begin(), device.second.end(), onlyChannel) != device.second.end();
            if (onlyChannel == 0xFFFFFFFFu) {
                devices.push_back(device.first);
                channels.insert(channels.end(), device.second.begin(), device.second.end());
            } else if (hosts) {
                devices.push_back(device.first);
                channels.push_back(onlyChannel);
            }
        }
    };
    if (groupLSH == 0xFFFFFFFFu) {
        std::vector<CHandle<CGroup>> all;
        groups->GetAllGroups(all);
        for (const CHandle<CGroup>& group : all) {
            collect(group, 0xFFFFFFFFu);
        }
    } else {
        const CHandle<CGroup> group = groups->FindGroup(groupLSH);
        if (group.Empty()) {
            return;
        }
        if (streamLSH == 0xFFFFFFFFu) {
            collect(group, 0xFFFFFFFFu);
        } else {
            const CHandle<CStream> stream = group->FindStream(streamLSH);
            if (stream.Empty()) {
                return;
            }
            collect(group, stream->GetChannelLSH());
        }
    }
    std::sort(devices.begin(), devices.end());
    devices.erase(std::unique(devices.begin(), devices.end()), devices.end());
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    CAlarmLogDataProcess::Select(out, type, users, devices, channels, from, to, limit);
}

void CLocalLogMgr::FindDecoderAlarmLogs(std::vector<tagALarmLog>& out, tagALarmLog::LogType type,
                                        const std::vector<unsigned>& users, long from, long to) {
    // Appends: the log search adds these to the alarms it found already.
    CAlarmLogDataProcess::SelectDecoderLog(out, type, users, from, to);
}

void CLocalLogMgr::FindOperationLogs(std::vector<tagOperationLog>& out, tagOperationLog::LogCategories category,
                                     const std::vector<unsigned>& users, unsigned groupLSH, unsigned streamLSH,
                                     long from, long to, unsigned limit) {
    out.clear();
    COperationLogDataProcess::Select(out, category, users, groupLSH, streamLSH, from, to, limit);
    if (groupLSH != 0xFFFFFFFFu) {
        std::vector<tagOperationLog> extra;
        COperationLogDataProcess::SelectWithoutGroup(extra, category, users, from, to, limit);
        out.insert(out.end(), extra.begin(), extra.end());
    }
}

void CLocalLogMgr::FindSystemLogs(std::vector<tagSystemLog>& out, tagSystemLog::LogType type,
                                  const std::vector<unsigned>& users, long from, long to) {
    out.clear();
    CSystemLogDataProcess::Select(out, type, users, from, to);
}

void CLocalLogMgr::DeleteAll() {
    CAlarmLogDataProcess::DeleteAll();
    COperationLogDataProcess::DeleteAll();
    CSystemLogDataProcess::DeleteAll();
}

}  // namespace Kelo7310
