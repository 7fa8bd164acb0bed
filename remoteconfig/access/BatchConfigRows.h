#ifndef YK_CONFIG_ACCESS_BATCHCONFIGROWS_H
#define YK_CONFIG_ACCESS_BATCHCONFIGROWS_H

#include <cstdint>
#include <vector>

#include "BatchConfigInterface.h"

namespace YKConfig {

// The batch accessors, one row each:
//   ROW(class, record, its size, condition, its size, config id, get command, set command)
// The classes, the hub's batch factory rows and the rows the tests walk all
// come from these lists. The conditions of the channel rows carry a
// channel, which their classes read and write (BatchConfigClasses.h).
#define YK_BATCH_CONFIG_ROWS(ROW) YK_BATCH_CONFIG_PLAIN_ROWS(ROW) YK_BATCH_CONFIG_CHANNEL_ROWS(ROW)
#define YK_BATCH_CONFIG_PLAIN_ROWS(ROW)                                                                             \
    /* Its record is larger than a pool lends, so every transfer is refused before the SDK; no page uses it. */     \
    ROW(SnapshotV40Config, tagNET_DVR_JPEG_CAPTURE_CFG_V40, 100148, tagNET_DVR_CHANNEL_GROUP, 76, 8203, 6190, 6191) \
    /* Its pair runs the other way: the higher number reads. */                                                     \
    ROW(VCADetectConfig, _NET_DVR_VCA_DETION_CFG, 1468, tagNET_DVR_CHANNEL_GROUP, 76, 5041, 5041, 5040)             \
    ROW(AlarmPointParamConfig, tagNET_DVR_ALARM_POINT_CFG, 136, tagNET_DVR_INPUT_INFO, 80, 2058, 2058, 2059)        \
    ROW(ReportModeConfig, tagNET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40, 828, int, 4, 8200, 2064, 2065)                \
    ROW(GBTAlarmInConfig, tagNET_DVR_GBT28181_ALARMINCFG, 324, tagNET_DVR_ALARMIN_INFO, 108, 3253, 3253, 3254)      \
    ROW(GBTChanInfoConfig, tagNET_DVR_GBT28181_CHANINFO_CFG, 324, tagNET_DVR_STREAM_INFO, 72, 3251, 3251, 3252)     \
    ROW(SceneConfig, tagNET_DVR_SCENECHANGE_DETECTION, 956, tagNET_DVR_CHANNEL_GROUP, 76, 3356, 3356, 3357)         \
    ROW(DefocusConfig, tagNET_VCA_DEFOCUSPARAM, 364, tagNET_DVR_CHANNEL_GROUP, 76, 3364, 3364, 3365)                \
    ROW(AudioExceptionConfig, tagNET_DVR_AUDIO_EXCEPTION, 920, tagNET_DVR_CHANNEL_GROUP, 76, 3366, 3366, 3367)      \
    ROW(EnterRegionConfig, tagNET_VCA_FIELDDETECION, 1696, tagNET_DVR_CHANNEL_GROUP, 76, 3362, 3362, 3363)          \
    ROW(TraversePlaneConfig, tagNET_VCA_TRAVERSE_PLANEPARAM, 1440, tagNET_DVR_CHANNEL_GROUP, 76, 3360, 3360, 3361)  \
    ROW(FaceDetectConfig, tagNET_DVR_DETECT_FACE, 892, tagNET_DVR_CHANNEL_GROUP, 76, 3352, 3352, 3353)              \
    ROW(ROIConfig, tagNET_DVR_ROI_DETECT_CFG, 568, tagNET_DVR_ROI_DETECT_COND, 152, 3350, 3350, 3351)
#define YK_BATCH_CONFIG_CHANNEL_ROWS(ROW)                                                                            \
    ROW(MultiStreamConfig, tagNET_DVR_MULTI_STREAM_COMPRESSIONCFG, 116, tagNET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, \
        112, 3216, 3216, 3217)

struct SBatchConfigRow {
    const char* className;
    int configId;
    uint32_t recordSize;
    uint32_t conditionSize;
    int getCommand;
    int setCommand;
    // A fresh accessor with its commands set, not yet bound to a login; null
    // when memory ran out.
    BatchConfigInterface* (*create)();
};

const std::vector<SBatchConfigRow>& BatchConfigRows();
// Null for an id no row has.
const SBatchConfigRow* FindBatchConfigRow(int configId);

}  // namespace YKConfig

#endif
