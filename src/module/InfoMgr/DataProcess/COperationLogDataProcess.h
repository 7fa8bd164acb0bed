#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_COPERATIONLOGDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_COPERATIONLOGDATAPROCESS_H

#include <vector>

namespace Kelo7310 {

// One row of TLog_Operation: one action of the operator.
struct tagOperationLog {
    // The categories the log search offers. An operation type is 100 times
    // its category plus a running number.
    enum LogCategories : int {
        AllCategories = -1,
        DeviceManage = 0,
        GroupManage = 1,
        NetworkPreview = 2,
        PTZ = 3,
        VoiceTalk = 4,
        Synchronization = 5,
        ChannelParamSettings = 6,
        Playback = 8,
        PreviewSnapshotFile = 9,
        LocalPlayback = 10,
        LocalFileBackup = 11,
        DeviceParamSettings = 12,
        LogSearch = 13,
        LogBackup = 14,
        EmapManage = 15,
        SendEmail = 16,
        LocalParamSettings = 18,
        UserManage = 19,
        Broadcast = 20,
        DeviceSetAlarm = 21,
    };

    // The operation types; every number of the categories above is valid,
    // the names cover the ones writers commonly use.
    enum LogType : int {
        StartPreview = 200,
        StopPreview = 201,
        PreviewSnapshot = 204,
        StartPreviewRecord = 205,
        StopPreviewRecord = 206,
        PTZControl = 300,
        StartVoiceTalk = 400,
        StopVoiceTalk = 401,
        SyncTime = 500,
        // What the camera settings view saves, one type per kind of setting.
        StreamPictureQuality = 600,
        StreamSchedule = 601,
        StreamOSD = 602,
        StreamShowString = 603,
        StreamPrivacy = 604,
        StreamMotion = 605,
        StreamTampering = 606,
        StreamVideoLoss = 607,
        StreamPTZ = 608,
        StreamConnection = 609,
        StartRemotePlayback = 800,
        StopRemotePlayback = 801,
        StartPlayback = 802,
        StopPlayback = 803,
        StartPlaybackDownload = 804,
        StopPlaybackDownload = 805,
        PlaybackSnapshot = 806,
        AddEmap = 1500,
        ModifyEmap = 1501,
        DeleteEmap = 1502,
        AddHotSpot = 1503,
        ModifyHotSpot = 1504,
        DeleteHotSpot = 1505,
        AddHotZone = 1506,
        ModifyHotZone = 1507,
        DeleteHotZone = 1508,
    };

    unsigned int LSH = 0xFFFFFFFFu;
    unsigned int DeviceLSH = 0xFFFFFFFFu;
    unsigned int GroupLSH = 0xFFFFFFFFu;  // -1: an action tied to no group
    unsigned int StreamLSH = 0xFFFFFFFFu;
    long HappenTime = 0;               // seconds since 1970
    LogType enumLogType = LogType(0);  // column LogType
    char Content[257] = {0};
    unsigned int CurrentUserLSH = 0xFFFFFFFFu;
    bool IsSnapshot = false;
    unsigned int SnapShotFileLSH = 0xFFFFFFFFu;
    bool IsClip = false;
    unsigned int ClipFileLSH = 0xFFFFFFFFu;
};

// The local operation log (table TLog_Operation).
class COperationLogDataProcess {
public:
    COperationLogDataProcess() = delete;

    // Adds the row; the record's key is neither written nor read back.
    static void InsertInto(const tagOperationLog& rec);

    // The actions of the time range (both ends included) whose type belongs
    // to the category (-1: any), done by one of the users, and, when
    // `groupLSH` is not -1, tied to that group (and to that camera of it when
    // `streamLSH` is not -1; a camera without a group is ignored). At most
    // `limit` rows. A category without types throws CError 2 before anything
    // runs.
    static void Select(std::vector<tagOperationLog>& rows, tagOperationLog::LogCategories category,
                       std::vector<unsigned> users, unsigned groupLSH, unsigned streamLSH, long begin, long end,
                       unsigned limit);
    // The same search over the actions tied to no group.
    static void SelectWithoutGroup(std::vector<tagOperationLog>& rows, tagOperationLog::LogCategories category,
                                   std::vector<unsigned> users, long begin, long end, unsigned limit);

    // Removes the actions older than `time`; a negative time removes nothing.
    static void DeleteBefor(long time);
    static void DeleteAll();

    // The operation types of a category in ascending order; empty for -1.
    // Throws CError 2 for category 7 and every value outside -1 to 21.
    static std::vector<int> MappingOperatorLogType(tagOperationLog::LogCategories category);
};

}  // namespace Kelo7310

#endif
