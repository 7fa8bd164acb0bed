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
    PanelItem,  // an alarm panel's item (centre, port, zone, trigger...), counted from 0
    // An alarm panel's siren, sensor, gateway, subsystem, RS-485 port or
    // module, counted from 1.
    PanelNumber,
    PanelSlot,  // an RS-485 port in the high 16 bits and its slot in the low, each from 1
    IpGroup,    // a group of 64 IP channels, counted from 0
};

// An alarm panel's points, in the form of the list below, which takes them
// in: zones and triggers by index, the others by number; its modules are
// only read.
#define YK_STREAM_CONFIG_ALARM_HOST_ROWS(ROW)                                                       \
    ROW(ZoneConfig, 12289, NET_DVR_ALARMIN_PARAM, 728, 1183, 1182, PanelItem)                       \
    ROW(TriggerConfig, 12290, NET_DVR_ALARMOUT_PARAM, 612, 1185, 1184, PanelItem)                   \
    ROW(SirenConfig, 12291, NET_DVR_SIREN_PARAM, 620, 1187, 1186, PanelNumber)                      \
    ROW(SensorJointConfig, 12293, NET_DVR_ALARMHOST_SENSOR_JOINT_CFG, 652, 2053, 2054, PanelNumber) \
    ROW(GatewayConfig, 12294, NET_DVR_GATEWAY_CFG, 72, 1196, 1197, PanelNumber)                     \
    ROW(RS485Config, 12297, NET_DVR_ALARM_RS485CFG, 88, 1189, 1188, PanelNumber)                    \
    ROW(RS485SlotConfig, 12298, NET_DVR_ALARMHOST_RS485_SLOT_CFG, 104, 2056, 2055, PanelSlot)       \
    ROW(SubsystemConfig, 12299, NET_DVR_ALARMSUBSYSTEMPARAM, 664, 2001, 2002, PanelNumber)          \
    ROW(SubsystemExConfig, 12300, NET_DVR_SUBSYSTEM_PARAM_EX, 848, 2030, 2031, PanelNumber)         \
    ROW(EventTrigTriggerOut, 12301, NET_DVR_TRIGGER_EVENT, 396, 2037, 2038, PanelItem)              \
    ROW(ModuleConfig, 12302, NET_DVR_ALARMHOST_MODULE_CFG, 260, 2048, -999, PanelNumber)            \
    ROW(ExternalDeviceLimitConfig, 12303, NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE, 140, 2052, 2051, PanelSlot)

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
    ROW(ChannelStatusConfig, 77, NET_DVR_CHAN_GROUP_RECORD_STATUS, 1028, 6013, 6014, IpGroup)     \
    ROW(DataUploadModeConfig, 12306, NET_DVR_ALARMHOST_ALARM_MODE_CFG, 36, 2061, 2062, PanelItem) \
    ROW(TransParentConfig, 12308, NET_DVR_TRANSPARENT_CHAN_CFG, 1000, 10003, 10004, PanelItem)    \
    ROW(VoiceTalkBindConfig, 8230, NET_DVR_VIDEO_AUDIOIN_CFG, 40, 9118, 9119, Channel)            \
    ROW(ExceptionV40Config, 88, NET_DVR_EXCEPTION_V40, 530824, 6177, 6178, Device)                \
    ROW(HDGroupV40Config, 89, NET_DVR_HDGROUP_CFG_V40, 33996, 6192, 6193, Device)                 \
    ROW(CMSParamConfig, 12309, NET_DVR_CMS_PARAM, 440, 2070, 2071, PanelItem)                     \
    /* Its pair runs the other way: the higher number reads. */                                   \
    ROW(ScheduleTaskConfig, 8229, NET_DVR_TIME_TASK, 1476, 3381, 3380, Channel)                   \
    ROW(ENCDisplayInfoConfig, 8232, NET_DVR_CODER_SERVER_OUTPUT_CFG, 80, 6401, 6402, Device)      \
    ROW(AudioInputConfig, 8197, NET_DVR_AUDIO_INPUT_PARAM, 8, 3201, 3202, Channel)                \
    ROW(AudioOutputConfig, 8198, NET_DVR_AUDIOOUT_VOLUME, 68, 3237, 3238, Channel)                \
    ROW(ShowStringConfig, 8206, NET_DVR_SHOWSTRING_V30, 420, 1030, 1031, Channel)                 \
    ROW(AccessCameraConfig, 8213, NET_DVR_ACCESS_CAMERA_INFO, 68, 6201, -999, Channel)            \
    ROW(StreamCabacConfig, 8214, NET_DVR_STREAM_CABAC, 36, 6118, 6119, Channel)                   \
    ROW(POEAdapterTypeConfig, 8215, NET_DVR_POE_CHANNEL_ADD_MODE, 132, 6124, 6125, Channel)       \
    ROW(VideoOutConfig, 8216, NET_DVR_VIDEOOUT_V30, 1372, 1028, -999, Device)                     \
    ROW(PTZConfig, 8217, NET_DVR_DECODERCFG_V30, 784, 1042, 1043, Channel)                        \
    /* An IP camera's password and network can be set, never read. */                             \
    ROW(IPCPassWordConfig, 8220, NET_DVR_IPC_PASSWD, 68, -999, 6008, Channel)                     \
    ROW(IPCNetConfig, 8221, NET_DVR_IPC_NETCFG, 276, -999, 6012, Channel)                         \
    ROW(IPPramWithGroupConfig, 8223, NET_DVR_IPPARACFG_V40, 50792, 1062, 1063, IpGroup)           \
    ROW(CLogoOverLayConfig, 8224, NET_DVR_LOGO_OVERLAYCFG, 36, 3234, 3235, Channel)               \
    YK_STREAM_CONFIG_ALARM_HOST_ROWS(ROW)

// Per-channel accessors of the generic calls whose classes add hooks of a
// base of their own files (a reboot rule, a capability request, a copy to
// other channels that carries only part of the record):
//   ROW(class, config id, structure, its size, get command, set command,
//       channel meaning, base)
// The base stands on AbsStreamConfigWithSameGet<structure> and takes the
// two commands.
#define YK_STREAM_CONFIG_HOOKED_ROWS(ROW)                                                                              \
    ROW(AudioConfig, 8196, NET_DVR_COMPRESSION_AUDIO, 8, 1058, 1059, Channel,                                          \
        StreamConfigWithRebootRule<NET_DVR_COMPRESSION_AUDIO>)                                                         \
    ROW(CompressionConfig, 8195, NET_DVR_COMPRESSIONCFG_V30, 116, 1040, 1041, Channel, CompressionConfigBase)          \
    ROW(FisheyeDisplayConfig, 8231, NET_DVR_PREVIEW_DISPLAYCFG, 68, 3211, 3212, Channel,                               \
        StreamConfigWithRebootRule<NET_DVR_PREVIEW_DISPLAYCFG>)                                                        \
    ROW(PictureV30Config, 8204, NET_DVR_PICCFG_V30, 7752, 1002, 1003, Channel, PictureDisplayCopy<NET_DVR_PICCFG_V30>) \
    ROW(PictureV40Config, 8205, NET_DVR_PICCFG_V40, 77140, 6179, 6180, Channel,                                        \
        PictureDisplayCopy<NET_DVR_PICCFG_V40>)                                                                        \
    ROW(VideoInputConfig, 8194, NET_DVR_VIDEO_INPUT_EFFECT, 248, 1286, 1287, Channel, VideoInputConfigBase)            \
    /* An alarm panel's analog sensor: a copy leaves each target its name. */                                          \
    ROW(SensorConfig, 12292, NET_DVR_SENSOR_INFO, 188, 1181, 1180, PanelNumber, SensorInfoCopy)

// The per-channel accessors with device calls of their own, each class in
// its own files: ROW(class, config id, structure, its size, get command,
// set command, channel meaning, read call, write call). The commands are
// those of the generic calls where a class uses them, else -999; a write
// call of null marks a read-only class, whose writes send nothing and fail.
#define YK_STREAM_CONFIG_OWN_ROWS(ROW)                                                                                 \
    ROW(PTZProtolConfig, 8218, NET_DVR_PTZCFG, 4016, -999, -999, Device, "NET_DVR_GetPTZProtocol", nullptr)            \
    ROW(PTZProtolExConfig, 8219, NET_DVR_PTZCFG, 4016, -999, -999, Channel, "NET_DVR_GetPTZProtocol_Ex", nullptr)      \
    ROW(ArraySpaceAllocConfig, 8222, NET_DVR_ARRAY_SPACE_ALLOC_INFO, 2052, -999, -999, PanelItem,                      \
        "NET_DVR_GetArraySpaceAlloc", nullptr)                                                                         \
    ROW(PictureColorConfig, 8193, _tagPictureColor, 24, -999, -999, Channel, "NET_DVR_GetVideoEffect",                 \
        "NET_DVR_SetVideoEffect")                                                                                      \
    ROW(NetUserConfig, 12295, NET_DVR_ALARM_DEVICE_USER, 440, -999, -999, PanelItem, "NET_DVR_GetAlarmDeviceUser",     \
        "NET_DVR_SetAlarmDeviceUser")                                                                                  \
    ROW(OperateUserConfig, 12296, NET_DVR_OPERATE_USER, 116, -999, -999, PanelItem, "NET_DVR_GetOperateUser",          \
        "NET_DVR_SetOperateUser")                                                                                      \
    ROW(AnalogRealDataConfig, 12305, NET_DVR_SENSOR_ALARM, 80, 2063, -999, PanelItem, "NET_DVR_GetDVRConfig", nullptr) \
    /* The device's accounts; it keeps one table, which the pages ask as 0. */                                         \
    ROW(UserRightV40, 11, NET_DVR_USER_V40, 536584, 6187, 6188, Device, "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig")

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
