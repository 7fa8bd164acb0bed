#ifndef YK_CONFIG_ACCESS_STREAMCONFIGROWS_H
#define YK_CONFIG_ACCESS_STREAMCONFIGROWS_H

#include <cstdint>
#include <vector>

#include "StreamConfigInterface.h"

namespace YKConfig {

// What the channel argument of an accessor's SDK calls addresses.
enum class EStreamChannel {
    Channel,    // a video channel number
    Device,     // nothing: the device keeps one block, the number only keys the cache
    AlarmIn,    // an alarm input, counted from 0
    AlarmOut,   // an alarm output, counted from 0
    PanelItem,  // an alarm panel's item (centre, port...), counted from 0
};

// The per-channel accessors that move their structure with the generic
// configuration calls, one row each:
//   ROW(class, config id, structure, its size, get command, set command, channel meaning)
// The classes, the hub's per-channel factory rows and the rows the tests walk
// all come from this list. A get or set command of -999 is a direction the
// device lacks.
#define YK_STREAM_CONFIG_SAME_GET_ROWS(ROW)                                                       \
    ROW(RecorConfig, 8199, NET_DVR_RECORD_V30, 508, 1004, 1005, Channel)                          \
    ROW(RecordHolidayConfig, 8200, NET_DVR_HOLIDAY_RECORD, 92, 1252, 1253, Channel)               \
    ROW(SnapshotSchedConfig, 8201, NET_DVR_SCHED_CAPTURECFG, 596, 1282, 1283, Channel)            \
    ROW(SnapshotConfig, 8202, NET_DVR_JPEG_CAPTURE_CFG, 1840, 1280, 1281, Channel)                \
    ROW(MotionHolidayConfig, 8207, NET_DVR_HOLIDAY_HANDLE, 276, 1242, 1243, Channel)              \
    ROW(VideoLostHolidayConfig, 8208, NET_DVR_HOLIDAY_HANDLE, 276, 1244, 1245, Channel)           \
    ROW(VideoHideHolidayConfig, 8209, NET_DVR_HOLIDAY_HANDLE, 276, 1246, 1247, Channel)           \
    ROW(AlarmInHolidayConfig, 8210, NET_DVR_HOLIDAY_HANDLE, 276, 1248, 1249, AlarmIn)             \
    ROW(AlarmOutHolidayConfig, 8211, NET_DVR_HOLIDAY_HANDLE, 276, 1250, 1251, AlarmOut)           \
    ROW(DiskQuotaConfig, 8212, NET_DVR_DISK_QUOTA_CFG, 160, 1278, 1279, Channel)                  \
    ROW(WD1Config, 6136, NET_DVR_WD1_CFG, 36, 6136, 6137, Device)                                 \
    ROW(TraversingPlane, 8225, NET_VCA_TRAVERSE_PLANEPARAM, 1440, 3360, 3361, Channel)            \
    ROW(EnterRegion, 8226, NET_VCA_FIELDDETECION, 1696, 3362, 3363, Channel)                      \
    ROW(AudioException, 8227, NET_DVR_AUDIO_EXCEPTION, 920, 3366, 3367, Channel)                  \
    ROW(DefoucsExecption, 8228, NET_VCA_DEFOCUSPARAM, 364, 3364, 3365, Channel)                   \
    ROW(ChannelStatusConfig, 77, NET_DVR_CHAN_GROUP_RECORD_STATUS, 1028, 6013, 6014, Device)      \
    ROW(DataUploadModeConfig, 12306, NET_DVR_ALARMHOST_ALARM_MODE_CFG, 36, 2061, 2062, PanelItem) \
    ROW(TransParentConfig, 12308, NET_DVR_TRANSPARENT_CHAN_CFG, 1000, 10003, 10004, PanelItem)    \
    ROW(VoiceTalkBindConfig, 8230, NET_DVR_VIDEO_AUDIOIN_CFG, 40, 9118, 9119, Channel)            \
    ROW(ExceptionV40Config, 88, NET_DVR_EXCEPTION_V40, 530824, 6177, 6178, Device)                \
    ROW(HDGroupV40Config, 89, NET_DVR_HDGROUP_CFG_V40, 33996, 6192, 6193, Device)                 \
    ROW(CMSParamConfig, 12309, NET_DVR_CMS_PARAM, 440, 2070, 2071, PanelItem)                     \
    /* Its pair runs the other way: the higher number reads. */                                   \
    ROW(ScheduleTaskConfig, 8229, NET_DVR_TIME_TASK, 1476, 3381, 3380, Channel)                   \
    ROW(ENCDisplayInfoConfig, 8232, NET_DVR_CODER_SERVER_OUTPUT_CFG, 80, 6401, 6402, Device)

// The per-channel accessors with device calls of their own, each class in
// its own files: ROW(class, config id, structure, its size, get command,
// set command, channel meaning, read call, write call). The commands are
// those of the generic calls where a class uses them, else -999; a write
// call of null marks a read-only class, whose writes send nothing and fail.
#define YK_STREAM_CONFIG_OWN_ROWS(ROW)                                                                             \
    ROW(PTZProtolConfig, 8218, NET_DVR_PTZCFG, 4016, -999, -999, Device, "NET_DVR_GetPTZProtocol", nullptr)        \
    ROW(PTZProtolExConfig, 8219, NET_DVR_PTZCFG, 4016, -999, -999, Channel, "NET_DVR_GetPTZProtocol_Ex", nullptr)  \
    ROW(ArraySpaceAllocConfig, 8222, NET_DVR_ARRAY_SPACE_ALLOC_INFO, 2052, -999, -999, PanelItem,                  \
        "NET_DVR_GetArraySpaceAlloc", nullptr)                                                                     \
    ROW(PictureColorConfig, 8193, _tagPictureColor, 24, -999, -999, Channel, "NET_DVR_GetVideoEffect",             \
        "NET_DVR_SetVideoEffect")                                                                                  \
    ROW(NetUserConfig, 12295, NET_DVR_ALARM_DEVICE_USER, 440, -999, -999, PanelItem, "NET_DVR_GetAlarmDeviceUser", \
        "NET_DVR_SetAlarmDeviceUser")                                                                              \
    ROW(OperateUserConfig, 12296, NET_DVR_OPERATE_USER, 116, -999, -999, PanelItem, "NET_DVR_GetOperateUser",      \
        "NET_DVR_SetOperateUser")                                                                                  \
    ROW(AnalogRealDataConfig, 12305, NET_DVR_SENSOR_ALARM, 80, 2063, -999, PanelItem, "NET_DVR_GetDVRConfig", nullptr)

struct SStreamConfigRow {
    const char* className;
    int configId;
    uint32_t size;  // of the structure
    int getCommand;
    int setCommand;
    EStreamChannel channel;
    // A fresh accessor with its commands set, not yet bound to a login; null
    // when memory ran out.
    StreamConfigInterface* (*create)();
    // The SDK functions that move the structure; null for a direction the
    // accessor lacks.
    const char* readCall;
    const char* writeCall;
    bool ownTransfer;  // a class of its own files rather than the generic pair
};

const std::vector<SStreamConfigRow>& StreamConfigRows();
// Null for an id no row has.
const SStreamConfigRow* FindStreamConfigRow(int configId);

}  // namespace YKConfig

#endif
