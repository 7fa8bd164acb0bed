/*
 * Network device SDK: per-channel settings blocks that the client moves
 * whole, through NET_DVR_GetDVRConfig / NET_DVR_SetDVRConfig, without
 * looking inside. Each begins with its own size; the rest is the device's.
 */
#ifndef XRNETSDK_NETSDKCHANNELSETTINGS_H
#define XRNETSDK_NETSDKCHANNELSETTINGS_H

#include "NetSdkTypes.h"

#pragma pack(push, 1)

/* Display output of an encoder channel (6401/6402). */
typedef struct tagNET_DVR_CODER_SERVER_OUTPUT_CFG {
    DWORD dwSize;
    BYTE byRes[76];
} NET_DVR_CODER_SERVER_OUTPUT_CFG, *LPNET_DVR_CODER_SERVER_OUTPUT_CFG;

/* PTZ timed tasks of a channel (3381/3380). */
typedef struct tagNET_DVR_TIME_TASK {
    DWORD dwSize;
    BYTE byRes[1472];
} NET_DVR_TIME_TASK, *LPNET_DVR_TIME_TASK;

/* An alarm panel's CMS centre (2070/2071). */
typedef struct tagNET_DVR_CMS_PARAM {
    DWORD dwSize;
    BYTE byRes[436];
} NET_DVR_CMS_PARAM, *LPNET_DVR_CMS_PARAM;

/* Disk groups (6192/6193). */
typedef struct tagNET_DVR_HDGROUP_CFG_V40 {
    DWORD dwSize;
    BYTE byRes[33992];
} NET_DVR_HDGROUP_CFG_V40, *LPNET_DVR_HDGROUP_CFG_V40;

/* Exception handling (6177/6178). */
typedef struct tagNET_DVR_EXCEPTION_V40 {
    DWORD dwSize;
    BYTE byRes[530820];
} NET_DVR_EXCEPTION_V40, *LPNET_DVR_EXCEPTION_V40;

/* Voice-talk binding of a channel (9118/9119). */
typedef struct tagNET_DVR_VIDEO_AUDIOIN_CFG {
    DWORD dwSize;
    BYTE byRes[36];
} NET_DVR_VIDEO_AUDIOIN_CFG, *LPNET_DVR_VIDEO_AUDIOIN_CFG;

/* An alarm panel's transparent channel (10003/10004). */
typedef struct tagNET_DVR_TRANSPARENT_CHAN_CFG {
    DWORD dwSize;
    BYTE byRes[996];
} NET_DVR_TRANSPARENT_CHAN_CFG, *LPNET_DVR_TRANSPARENT_CHAN_CFG;

/* An alarm panel's data upload mode (2061/2062). */
typedef struct tagNET_DVR_ALARMHOST_ALARM_MODE_CFG {
    DWORD dwSize;
    BYTE byRes[32];
} NET_DVR_ALARMHOST_ALARM_MODE_CFG, *LPNET_DVR_ALARMHOST_ALARM_MODE_CFG;

/* Record status of a channel group (6013/6014). */
typedef struct tagNET_DVR_CHAN_GROUP_RECORD_STATUS {
    DWORD dwSize;
    BYTE byRes[1024];
} NET_DVR_CHAN_GROUP_RECORD_STATUS, *LPNET_DVR_CHAN_GROUP_RECORD_STATUS;

/* Defocus detection of a channel (3364/3365). */
typedef struct tagNET_VCA_DEFOCUSPARAM {
    DWORD dwSize;
    BYTE byRes[360];
} NET_VCA_DEFOCUSPARAM, *LPNET_VCA_DEFOCUSPARAM;

/* Audio exception detection of a channel (3366/3367). */
typedef struct tagNET_DVR_AUDIO_EXCEPTION {
    DWORD dwSize;
    BYTE byRes[916];
} NET_DVR_AUDIO_EXCEPTION, *LPNET_DVR_AUDIO_EXCEPTION;

/* Region entrance detection of a channel (3362/3363). */
typedef struct tagNET_VCA_FIELDDETECION {
    DWORD dwSize;
    BYTE byRes[1692];
} NET_VCA_FIELDDETECION, *LPNET_VCA_FIELDDETECION;

/* Line crossing detection of a channel (3360/3361). */
typedef struct tagNET_VCA_TRAVERSE_PLANEPARAM {
    DWORD dwSize;
    BYTE byRes[1436];
} NET_VCA_TRAVERSE_PLANEPARAM, *LPNET_VCA_TRAVERSE_PLANEPARAM;

/* WD1 setting (6136/6137). */
typedef struct tagNET_DVR_WD1_CFG {
    DWORD dwSize;
    BYTE byRes[32];
} NET_DVR_WD1_CFG, *LPNET_DVR_WD1_CFG;

/* Disk quota of a channel (1278/1279). */
typedef struct tagNET_DVR_DISK_QUOTA_CFG {
    DWORD dwSize;
    BYTE byRes[156];
} NET_DVR_DISK_QUOTA_CFG, *LPNET_DVR_DISK_QUOTA_CFG;

/* Holiday handling of one alarm kind (1242-1251). */
typedef struct tagNET_DVR_HOLIDAY_HANDLE {
    DWORD dwSize;
    BYTE byRes[272];
} NET_DVR_HOLIDAY_HANDLE, *LPNET_DVR_HOLIDAY_HANDLE;

/* Snapshot parameters of a channel (1280/1281). */
typedef struct tagNET_DVR_JPEG_CAPTURE_CFG {
    DWORD dwSize;
    BYTE byRes[1836];
} NET_DVR_JPEG_CAPTURE_CFG, *LPNET_DVR_JPEG_CAPTURE_CFG;

/* Snapshot schedule of a channel (1282/1283). */
typedef struct tagNET_DVR_SCHED_CAPTURECFG {
    DWORD dwSize;
    BYTE byRes[592];
} NET_DVR_SCHED_CAPTURECFG, *LPNET_DVR_SCHED_CAPTURECFG;

/* Holiday record schedule of a channel (1252/1253). */
typedef struct tagNET_DVR_HOLIDAY_RECORD {
    DWORD dwSize;
    BYTE byRes[88];
} NET_DVR_HOLIDAY_RECORD, *LPNET_DVR_HOLIDAY_RECORD;

/* Record schedule of a channel (1004/1005). */
typedef struct tagNET_DVR_RECORD_V30 {
    DWORD dwSize;
    BYTE byRes[504];
} NET_DVR_RECORD_V30, *LPNET_DVR_RECORD_V30;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(NET_DVR_CODER_SERVER_OUTPUT_CFG) == 80, "NET_DVR_CODER_SERVER_OUTPUT_CFG is 80 bytes");
static_assert(sizeof(NET_DVR_TIME_TASK) == 1476, "NET_DVR_TIME_TASK is 1476 bytes");
static_assert(sizeof(NET_DVR_CMS_PARAM) == 440, "NET_DVR_CMS_PARAM is 440 bytes");
static_assert(sizeof(NET_DVR_HDGROUP_CFG_V40) == 33996, "NET_DVR_HDGROUP_CFG_V40 is 33996 bytes");
static_assert(sizeof(NET_DVR_EXCEPTION_V40) == 530824, "NET_DVR_EXCEPTION_V40 is 530824 bytes");
static_assert(sizeof(NET_DVR_VIDEO_AUDIOIN_CFG) == 40, "NET_DVR_VIDEO_AUDIOIN_CFG is 40 bytes");
static_assert(sizeof(NET_DVR_TRANSPARENT_CHAN_CFG) == 1000, "NET_DVR_TRANSPARENT_CHAN_CFG is 1000 bytes");
static_assert(sizeof(NET_DVR_ALARMHOST_ALARM_MODE_CFG) == 36, "NET_DVR_ALARMHOST_ALARM_MODE_CFG is 36 bytes");
static_assert(sizeof(NET_DVR_CHAN_GROUP_RECORD_STATUS) == 1028, "NET_DVR_CHAN_GROUP_RECORD_STATUS is 1028 bytes");
static_assert(sizeof(NET_VCA_DEFOCUSPARAM) == 364, "NET_VCA_DEFOCUSPARAM is 364 bytes");
static_assert(sizeof(NET_DVR_AUDIO_EXCEPTION) == 920, "NET_DVR_AUDIO_EXCEPTION is 920 bytes");
static_assert(sizeof(NET_VCA_FIELDDETECION) == 1696, "NET_VCA_FIELDDETECION is 1696 bytes");
static_assert(sizeof(NET_VCA_TRAVERSE_PLANEPARAM) == 1440, "NET_VCA_TRAVERSE_PLANEPARAM is 1440 bytes");
static_assert(sizeof(NET_DVR_WD1_CFG) == 36, "NET_DVR_WD1_CFG is 36 bytes");
static_assert(sizeof(NET_DVR_DISK_QUOTA_CFG) == 160, "NET_DVR_DISK_QUOTA_CFG is 160 bytes");
static_assert(sizeof(NET_DVR_HOLIDAY_HANDLE) == 276, "NET_DVR_HOLIDAY_HANDLE is 276 bytes");
static_assert(sizeof(NET_DVR_JPEG_CAPTURE_CFG) == 1840, "NET_DVR_JPEG_CAPTURE_CFG is 1840 bytes");
static_assert(sizeof(NET_DVR_SCHED_CAPTURECFG) == 596, "NET_DVR_SCHED_CAPTURECFG is 596 bytes");
static_assert(sizeof(NET_DVR_HOLIDAY_RECORD) == 92, "NET_DVR_HOLIDAY_RECORD is 92 bytes");
static_assert(sizeof(NET_DVR_RECORD_V30) == 508, "NET_DVR_RECORD_V30 is 508 bytes");
#endif

#endif
