#include "Playback/CRemoteFindFileDatas.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/NetSdkConvention.h"

namespace Kelo7310 {

namespace {

constexpr long kFindDaySeconds = 86400;

long FindLocalMidnight(long t, int addDays) {
    const std::time_t value = static_cast<std::time_t>(t);
    struct tm local {};
    localtime_r(&value, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_mday += addDays;
    local.tm_isdst = -1;
    return static_cast<long>(mktime(&local));
}

}  // namespace

long CRemoteFindFileDatas::DayStart(long t) { return FindLocalMidnight(t, 0); }

long CRemoteFindFileDatas::NextDayStart(long t) { return FindLocalMidnight(t, 1); }

bool CRemoteFindFileDatas::IsFilesExisted(int loginId, unsigned channel, long day, int recordType,
                                          LockedType::Type locked, const std::string& cardNumber) {
    if (loginId < 0) {
        return false;
    }
    const bool withCard = !cardNumber.empty();
    if (!IsKnownRecordType(recordType, withCard)) {
        throw CError(2, withCard ? "CRemoteFindFileDatas::IsFilesExisted, the alarm type is unknown"
                                 : "CRemoteFindFileDatas::IsFilesExisted, the record file type is unknown");
    }
    SSearch search;
    MakeCondition(search, DayStart(day), NextDayStart(day) - 1, recordType, locked, cardNumber);
    search.deviceCond.lChannel = static_cast<LONG>(channel);
    const LONG handle = NET_DVR_FindFile_V30(loginId, &search.deviceCond);
    if (handle < 0) {
        KELO_LOG(DBG, "[tq]CRemoteFindFileDatas::IsFilesExisted, NET_DVR_FindFile_V30 error, %d",
                 static_cast<int>(NET_DVR_GetLastError()));
        return false;
    }
    bool found = false;
    NET_DVR_FINDDATA_V30 data;
    NetSdkFindLoop(
        [&]() {
            std::memset(&data, 0, sizeof(data));
            return NET_DVR_FindNextFile_V30(handle, &data);
        },
        [&]() { found = NetSdkTimeToLocal(data.struStartTime) < NetSdkTimeToLocal(data.struStopTime); },
        [&]() { return found; });
    NET_DVR_FindClose_V30(handle);
    return found;
}

bool CRemoteFindFileDatas::FindFileExistedDates(std::vector<long>& days, int loginId, unsigned channel, long begin,
                                                long end, int recordType, LockedType::Type locked,
                                                const std::string& cardNumber) {
    if (loginId < 0 || channel == 0xFFFFFFFFu || begin < 0 || end < begin) {
        return false;
    }
    std::vector<CPlaybackFile*> files;
    const bool found = FindRocordFiles(files, loginId, channel, std::map<unsigned, tagNET_DVR_SINGLE_NET_DISK_INFO>(),
                                       true, DayStart(begin), NextDayStart(end) - 1, recordType, locked, cardNumber);
    CollectDays(days, files);
    return found;
}

bool CRemoteFindFileDatas::FindFileExistedDates(std::vector<long>& days, int loginId, unsigned channel, long begin,
                                                long end, int recordType, LockedType::Type locked,
                                                const std::string& cardNumber, const tagDeviceData& device) {
    if (loginId < 0 || channel == 0xFFFFFFFFu || begin < 0 || end < begin) {
        return false;
    }
    std::vector<CPlaybackFile*> files;
    const bool found = FindRocordFiles(files, loginId, channel, DayStart(begin), NextDayStart(end) - 1, recordType,
                                       locked, cardNumber, device);
    CollectDays(days, files);
    return found;
}

void CRemoteFindFileDatas::CollectDays(std::vector<long>& days, const std::vector<CPlaybackFile*>& files) {
    for (const CPlaybackFile* file : files) {
        const long first = DayStart(file->GetBegTime());
        const long last = DayStart(file->GetEndTime());
        if (days.empty() || first > days.back()) {
            days.push_back(first);
        }
        for (long next = days.back() + kFindDaySeconds; next < last; next += kFindDaySeconds) {
            days.push_back(next);
        }
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    Clear();
}

}  // namespace Kelo7310
