#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CALARMLOGDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CALARMLOGDATAPROCESS_H

#include <string>
#include <vector>

namespace Kelo7310 {

// One row of TLog_Alarm: an alarm that reached the client while a user was
// logged in. The source key sits in the column of its kind (device, storage
// server or decoder), -1 in the other two.
struct tagALarmLog {
    // The alarm type numbers of the alarm core.
    enum LogType : int {
        AllAlarm = -1,  // search filter only, never stored
        AlarmIn = 0,
        DiskFull = 1,
        VideoLost = 2,
        MotionDetect = 3,
        DiskUnformatted = 4,
        DiskRWError = 5,
        VideoTampering = 6,
        VideoStandardMismatch = 7,
        IllegalAccess = 8,
        VideoSignalError = 9,
        RecordError = 10,
        RaidError = 12,
        ResolutionMismatch = 13,
        VcaTraversePlane = 901,
        VcaIntrusion = 904,
        FaceDetection = 1001,
        Defocus = 1101,
        SceneChange = 1102,
        AudioException = 1201,
        AudioMutation = 1202,
    };

    unsigned int LSH = 0xFFFFFFFFu;
    unsigned int DeviceLSH = 0xFFFFFFFFu;
    unsigned int ChannelLSH = 0xFFFFFFFFu;  // -1: an alarm of the whole device
    unsigned int NVRLSH = 0xFFFFFFFFu;
    unsigned int DecoderLSH = 0xFFFFFFFFu;
    long HappenTime = 0;            // seconds since 1970; -1 for a stored "0000-00-00 00:00:00"
    LogType enumLogType = AlarmIn;  // column LogType
    char Content[257] = {0};
    char Details[257] = {0};
    unsigned int CurrentUserLSH = 0xFFFFFFFFu;
    char Comment[257] = {0};  // the operator's notation, empty when logged
};

// The local alarm log (table TLog_Alarm).
class CAlarmLogDataProcess {
public:
    CAlarmLogDataProcess() = delete;

    // Adds the row; the record's key is neither written nor read back.
    static void InsertInto(const tagALarmLog& rec);

    // The alarms of the time range (both ends included) of the type (-1: any),
    // raised while one of the users was logged in, by one of the devices, and
    // either about the whole device or about one of the channels. At most
    // `limit` rows, in the order the database gives them. An empty device or
    // channel list finds nothing without asking the database; an empty user
    // list finds nothing as well.
    static void Select(std::vector<tagALarmLog>& rows, tagALarmLog::LogType type, std::vector<unsigned> users,
                       const std::vector<unsigned>& devices, std::vector<unsigned> channels, long begin, long end,
                       unsigned limit);

    // Appends (does not empty `rows`) every decoder alarm of the time range
    // and users, whatever its stored type, when `type` is 8 or -1; for any
    // other type nothing is searched.
    static void SelectDecoderLog(std::vector<tagALarmLog>& rows, tagALarmLog::LogType type, std::vector<unsigned> users,
                                 long begin, long end);

    // Sets the notation of every alarm row with these source keys, time,
    // type, details text and user; no such row is no error.
    static void Update(const std::string& comment, unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH,
                       unsigned decoderLSH, long time, tagALarmLog::LogType type, const std::string& details,
                       unsigned userLSH);

    // Removes the alarms older than `time`; a negative time removes nothing.
    static void DeleteBefor(long time);
    static void DeleteAll();
};

}  // namespace Kelo7310

#endif
