/*
 * Network device SDK: per-channel settings blocks that the client moves
 * whole, through NET_DVR_GetDVRConfig / NET_DVR_SetDVRConfig, mostly without
 * looking inside. Each begins with its own size; the rest is the device's,
 * except where a page edits fields of it (the record schedule's week).
 */
#ifndef XRNETSDK_NETSDKCHANNELSETTINGS_H
#define XRNETSDK_NETSDKCHANNELSETTINGS_H

#include <stddef.h>

#include "NetSdkTypes.h"

#pragma pack(push, 1)

/* Output of one display channel of an encoder card (6401/6402, the channel
 * the display channel number). Video format 1 NTSC, 2 PAL, 0 none; the window
 * mode is the number of windows the output is divided into. */
typedef struct tagNET_DVR_CODER_SERVER_OUTPUT_CFG {
    DWORD dwSize;
    BYTE byRes1;
    BYTE byVideoFormat;
    BYTE byRes2[2];
    DWORD dwResolution;
    DWORD dwWindowMode;
    BYTE byRes3[64];
} NET_DVR_CODER_SERVER_OUTPUT_CFG, *LPNET_DVR_CODER_SERVER_OUTPUT_CFG;

/* One period of a PTZ timed task: 00:00-00:00 is no period; an end hour of
 * 24 is the end of the day. */
typedef struct tagNET_DVR_TIME_TASK_UNIT {
    BYTE byStartHour;
    BYTE byStartMin;
    BYTE byStopHour;
    BYTE byStopMin;
    WORD wActionType; /* 0 close ... 11 aux output */
    WORD wActionNum;  /* the preset, patrol, pattern or output */
    BYTE byRes[12];
} NET_DVR_TIME_TASK_UNIT, *LPNET_DVR_TIME_TASK_UNIT;

/* PTZ timed tasks of a channel (3381/3380): Monday to Sunday, ten periods
 * a day; a day whose first period runs 00:00-24:00 is one all-day task. */
typedef struct tagNET_DVR_TIME_TASK {
    DWORD dwSize;
    BYTE byTaskEnable;
    BYTE byRes1[3];
    NET_DVR_TIME_TASK_UNIT struTask[7][10];
    DWORD dwParkTime; /* seconds */
    BYTE byRes[64];
} NET_DVR_TIME_TASK, *LPNET_DVR_TIME_TASK;

/* An alarm panel's CMS centre (2070/2071). */
typedef struct tagNET_DVR_CMS_PARAM {
    DWORD dwSize;
    BYTE byRes[436];
} NET_DVR_CMS_PARAM, *LPNET_DVR_CMS_PARAM;

/* One disk group of the larger group block: number 0 is a free entry, 1 to
 * 16 a group; the channel bytes name the group's cameras. */
typedef struct tagNET_DVR_SINGLE_HDGROUP_V40 {
    DWORD dwHDGroupNo;
    BYTE byHDGroupChans[2048];
    BYTE byRes[64];
} NET_DVR_SINGLE_HDGROUP_V40, *LPNET_DVR_SINGLE_HDGROUP_V40;

/* Disk groups (6192/6193). */
typedef struct tagNET_DVR_HDGROUP_CFG_V40 {
    DWORD dwSize;
    DWORD dwMaxHDGroupNum;
    DWORD dwHDGroupCount;
    NET_DVR_SINGLE_HDGROUP_V40 struHDGroupAttr[16];
    BYTE byRes[128];
} NET_DVR_HDGROUP_CFG_V40, *LPNET_DVR_HDGROUP_CFG_V40;

#define NET_DVR_MAX_EXCEPTIONNUM_V40 32
#define NET_DVR_MAX_EXCEPTION_ALARMOUT 4128

/* What the device does on one kind of exception: the linkage word and the
 * alarm outputs it triggers (output indexes, unused slots -1). The device
 * says how many of the slots it reads; the client never writes that. */
typedef struct tagNET_DVR_HANDLEEXCEPTION_V41 {
    DWORD dwHandleType;
    DWORD dwMaxRelAlarmOutChanNum;
    DWORD dwRelAlarmOut[NET_DVR_MAX_EXCEPTION_ALARMOUT];
    BYTE byRes[64];
} NET_DVR_HANDLEEXCEPTION_V41, *LPNET_DVR_HANDLEEXCEPTION_V41;

/* Exception handling (6177/6178), one entry per exception kind. */
typedef struct tagNET_DVR_EXCEPTION_V40 {
    DWORD dwSize;
    DWORD dwMaxGroupNum;
    NET_DVR_HANDLEEXCEPTION_V41 struExceptionHandle[NET_DVR_MAX_EXCEPTIONNUM_V40];
    BYTE byRes[128];
} NET_DVR_EXCEPTION_V40, *LPNET_DVR_EXCEPTION_V40;

/* Voice-talk binding of a voice-talk channel (9118/9119): whether the
 * two-way audio is recorded with a camera, and the analog camera's channel. */
typedef struct tagNET_DVR_VIDEO_AUDIOIN_CFG {
    DWORD dwSize;
    DWORD dwChanNo;
    BYTE bEnable;
    BYTE byRes[31];
} NET_DVR_VIDEO_AUDIOIN_CFG, *LPNET_DVR_VIDEO_AUDIOIN_CFG;

/* The transparent channels of an alarm panel's serial port (10003/10004;
 * channel: RS-485 port n as n, RS-232 port n as n | 0x80000000). The work
 * mode (1 client, 2 server) chooses which layout follows it: as a client
 * each channel names the host it connects to, as a server the port listens
 * on one local port and each channel names the host it takes. Addresses are
 * dotted IPv4 text, NUL-padded. */
#define NET_DVR_TRANSPARENT_CHANNELS 5
typedef struct tagNET_DVR_TRANSPARENT_CLIENT_CHAN {
    BYTE byEnable;
    BYTE byRes1[3];
    char sIpAddress[16];
    BYTE byRes2[128];
    WORD wRemotePort;
    BYTE byRes3[18];
} NET_DVR_TRANSPARENT_CLIENT_CHAN, *LPNET_DVR_TRANSPARENT_CLIENT_CHAN;
typedef struct tagNET_DVR_TRANSPARENT_SERVER_CHAN {
    BYTE byEnable;
    BYTE byRes1[3];
    char sIpAddress[16];
    BYTE byRes2[144];
} NET_DVR_TRANSPARENT_SERVER_CHAN, *LPNET_DVR_TRANSPARENT_SERVER_CHAN;
typedef struct tagNET_DVR_TRANSPARENT_SERVER_CFG {
    WORD wLocalPort;
    BYTE byRes[2];
    NET_DVR_TRANSPARENT_SERVER_CHAN struChan[NET_DVR_TRANSPARENT_CHANNELS];
} NET_DVR_TRANSPARENT_SERVER_CFG, *LPNET_DVR_TRANSPARENT_SERVER_CFG;
typedef struct tagNET_DVR_TRANSPARENT_CHAN_CFG {
    DWORD dwSize;
    BYTE byWorkMode;
    BYTE byRes1[3];
    union {
        NET_DVR_TRANSPARENT_CLIENT_CHAN struClient[NET_DVR_TRANSPARENT_CHANNELS];
        NET_DVR_TRANSPARENT_SERVER_CFG struServer;
    };
    BYTE byRes2[152];
} NET_DVR_TRANSPARENT_CHAN_CFG, *LPNET_DVR_TRANSPARENT_CHAN_CFG;

/* An alarm panel's data upload mode (2061/2062). */
typedef struct tagNET_DVR_ALARMHOST_ALARM_MODE_CFG {
    DWORD dwSize;
    BYTE byDataUploadMode; /* 1 by channel, 2 by point */
    BYTE byRes[31];
} NET_DVR_ALARMHOST_ALARM_MODE_CFG, *LPNET_DVR_ALARMHOST_ALARM_MODE_CFG;

/* How one channel of a group records now. */
typedef struct tagNET_DVR_CHAN_RECORD_STATUS {
    BYTE byValid;
    BYTE byRecord; /* 0 not recording, 1 recording, 2 idle, 3 no connection, ... 11 */
    WORD wChannelNO;
    DWORD dwRelatedHD;    /* the disk the channel records to */
    BYTE byOffLineRecord; /* 1 while the camera records on its own, offline */
    BYTE byRes[7];
} NET_DVR_CHAN_RECORD_STATUS, *LPNET_DVR_CHAN_RECORD_STATUS;

/* Record status of a group of 64 channels (6013/6014; the group number as channel). */
typedef struct tagNET_DVR_CHAN_GROUP_RECORD_STATUS {
    DWORD dwSize;
    NET_DVR_CHAN_RECORD_STATUS struChanStatus[64];
} NET_DVR_CHAN_GROUP_RECORD_STATUS, *LPNET_DVR_CHAN_GROUP_RECORD_STATUS;

/* Defocus detection of a channel (3364/3365). The output list holds output
   numbers plus 1; unused entries are 0xFFFFFFFF. */
typedef struct tagNET_VCA_DEFOCUSPARAM {
    DWORD dwSize;
    BYTE byEnable;
    BYTE byRes1[3];
    DWORD dwHandleType;
    DWORD dwMaxRelAlarmOutChanNum; /* read only */
    DWORD dwRelAlarmOutChanNum;
    DWORD dwRelAlarmOut[64];
    BYTE byRes[88];
} NET_VCA_DEFOCUSPARAM, *LPNET_VCA_DEFOCUSPARAM;

#define NET_VCA_MAX_INTRUSION_REGIONS 8
#define NET_VCA_MAX_REGION_POINTS 10
#define NET_VCA_MAX_ALERT_LINES 8

/* One intrusion region of a channel: a polygon of the picture (corners 0
 * to 1 of its width and height) and when an object inside it is an alarm. */
typedef struct tagNET_VCA_INTRUSION_REGION {
    BYTE byEnable;
    BYTE byPointNum;    /* corners in use, 3 to NET_VCA_MAX_REGION_POINTS */
    BYTE byDuration;    /* seconds an object stays inside first, 0 to 10 */
    BYTE bySensitivity; /* 1 to 100 */
    BYTE byRate;        /* share of the region the object covers, 0 to 100 */
    BYTE byRes1[3];
    float fPoint[NET_VCA_MAX_REGION_POINTS][2];
    BYTE byRes[8];
} NET_VCA_INTRUSION_REGION, *LPNET_VCA_INTRUSION_REGION;

/* Region entrance detection of a channel (3362/3363). */
typedef struct tagNET_VCA_FIELDDETECION {
    DWORD dwSize;
    BYTE byEnable;
    BYTE byRes1[3];
    NET_VCA_INTRUSION_REGION struRegion[NET_VCA_MAX_INTRUSION_REGIONS];
    BYTE byRes[920];
} NET_VCA_FIELDDETECION, *LPNET_VCA_FIELDDETECION;

/* One alert line of a channel, from its start to its end point (0 to 1 of
 * the picture's width and height). */
typedef struct tagNET_VCA_ALERT_LINE {
    BYTE byEnable;
    BYTE byCrossDirection; /* 0 both ways, 1 left to right, 2 right to left */
    BYTE bySensitivity;    /* 1 to 100 */
    BYTE byRes1;
    float fStart[2];
    float fEnd[2];
    BYTE byRes[12];
} NET_VCA_ALERT_LINE, *LPNET_VCA_ALERT_LINE;

/* Line crossing detection of a channel (3360/3361). */
typedef struct tagNET_VCA_TRAVERSE_PLANEPARAM {
    DWORD dwSize;
    BYTE byEnable;
    BYTE byRes1[3];
    NET_VCA_ALERT_LINE struAlertLine[NET_VCA_MAX_ALERT_LINES];
    BYTE byRes[1176];
} NET_VCA_TRAVERSE_PLANEPARAM, *LPNET_VCA_TRAVERSE_PLANEPARAM;

/* WD1 setting (6136/6137). */
typedef struct tagNET_DVR_WD1_CFG {
    DWORD dwSize;
    BYTE byRes[32];
} NET_DVR_WD1_CFG, *LPNET_DVR_WD1_CFG;

/* Disk quota of a channel (1278/1279). Sizes in MB are 64-bit values kept
 * as a high word followed by a low word; the ratios are percentages, used
 * by devices that give quotas as shares of the disks. */
typedef struct tagNET_DVR_DISK_QUOTA_CFG {
    DWORD dwSize;
    BYTE byRes1[8];
    DWORD dwHighPictureQuota;
    DWORD dwLowPictureQuota;
    BYTE byRes2[8];
    BYTE byPicQuotaRatio;
    BYTE byRes3[31];
    DWORD dwHighRecordQuota;
    DWORD dwLowRecordQuota;
    BYTE byRes4[8];
    BYTE byRecordQuotaRatio;
    BYTE byRes[83];
} NET_DVR_DISK_QUOTA_CFG, *LPNET_DVR_DISK_QUOTA_CFG;

/* Snapshot parameters of a channel (1280/1281): continuous capture at a
 * fixed interval and capture when an event fires. An interval of 0 turns
 * that capture off; size and quality codes as NET_DVR_JPEGPARA's. */
typedef struct tagNET_DVR_JPEG_CAPTURE_CFG {
    DWORD dwSize;
    WORD wTimingPicSize;
    WORD wTimingPicQuality;
    DWORD dwTimingInterval;
    BYTE byRes1[12];
    WORD wEventPicSize;
    WORD wEventPicQuality;
    DWORD dwEventInterval;
    BYTE byRes2[1728];
    BYTE byEventCapTimes; /* pictures per event */
    BYTE byRes3[79];
} NET_DVR_JPEG_CAPTURE_CFG, *LPNET_DVR_JPEG_CAPTURE_CFG;

#define NET_DVR_MAX_DAYS 7
#define NET_DVR_MAX_TIMESEGMENT_V30 8

/* One time segment of a day; a stop of 24:00 is the end of the day. */
typedef struct tagNET_DVR_SCHEDTIME {
    BYTE byStartHour;
    BYTE byStartMin;
    BYTE byStopHour;
    BYTE byStopMin;
} NET_DVR_SCHEDTIME, *LPNET_DVR_SCHEDTIME;

/* Audio exception detection of a channel (3366/3367): the audio input
   exception and abnormal audio share one arm schedule and one handling. */
typedef struct tagNET_DVR_AUDIO_EXCEPTION {
    DWORD dwSize;
    BYTE byEnableAudioInException;
    BYTE byRes1[5];
    BYTE byAudioAbnormalSensitivity;
    BYTE byRes2;
    BYTE byEnableAudioAbnormal;
    BYTE byAudioAbnormalThreshold;
    BYTE byRes3[54];
    NET_DVR_SCHEDTIME struAlarmSched[7][8];
    DWORD dwHandleType;
    DWORD dwMaxRelAlarmOutChanNum; /* read only */
    DWORD dwRelAlarmOutChanNum;
    DWORD dwRelAlarmOut[64]; /* output numbers plus 1; unused 0xFFFFFFFF */
    BYTE byRes4[68];
    DWORD dwRelRecordChanNum;
    DWORD dwRelRecordChan[64]; /* channel numbers; unused 0xFFFFFFFF */
    BYTE byRes[32];
} NET_DVR_AUDIO_EXCEPTION, *LPNET_DVR_AUDIO_EXCEPTION;

/* Holiday handling of one alarm kind (1242-1251): the arm schedule of the
 * holiday day, eight segments as a day of the weekly schedule; the rest
 * passes through. */
typedef struct tagNET_DVR_HOLIDAY_HANDLE {
    DWORD dwSize;
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_TIMESEGMENT_V30];
    BYTE byRes[240];
} NET_DVR_HOLIDAY_HANDLE, *LPNET_DVR_HOLIDAY_HANDLE;

/* A whole day recorded with one record type. */
typedef struct tagNET_DVR_RECORDDAY {
    WORD wAllDayRecord; /* non-zero: the whole day */
    BYTE byRecordType;
    BYTE byRes;
} NET_DVR_RECORDDAY, *LPNET_DVR_RECORDDAY;

/* One recorded segment of a day and its record type. */
typedef struct tagNET_DVR_RECORDSCHED {
    NET_DVR_SCHEDTIME struRecordTime;
    BYTE byRecordType;
    BYTE byRes[3];
} NET_DVR_RECORDSCHED, *LPNET_DVR_RECORDSCHED;

/* Record schedule of a channel (1004/1005): the week laid out for the
 * pages that edit it, the record options after it. */
typedef struct tagNET_DVR_RECORD_V30 {
    DWORD dwSize;
    DWORD dwRecord; /* record enabled */
    NET_DVR_RECORDDAY struRecAllDay[NET_DVR_MAX_DAYS];
    NET_DVR_RECORDSCHED struRecordSched[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    DWORD dwRecordTime;    /* post-record time code */
    DWORD dwPreRecordTime; /* pre-record time code */
    DWORD dwRecorderDuration;
    BYTE byRedundancyRec;
    BYTE byAudioRec;
    BYTE byStreamType;
    BYTE byPassbackRecord;
    WORD wLockDuration;
    BYTE byRecordBackup;
    BYTE byRes[5];
} NET_DVR_RECORD_V30, *LPNET_DVR_RECORD_V30;

/* All-day capture of one day of the snapshot schedule. */
typedef struct tagNET_DVR_CAPTURE_DAY {
    BYTE byAllDayCapture; /* non-zero: the whole day */
    BYTE byCaptureType;
    BYTE byRes[2];
} NET_DVR_CAPTURE_DAY, *LPNET_DVR_CAPTURE_DAY;

/* Snapshot schedule of a channel (1282/1283): the week, then the holiday
 * day; a capture segment is laid out as a record segment, its type byte
 * a capture type. */
typedef struct tagNET_DVR_SCHED_CAPTURECFG {
    DWORD dwSize;
    BYTE byEnable;
    BYTE byRes1[3];
    NET_DVR_CAPTURE_DAY struAllDayCapture[NET_DVR_MAX_DAYS];
    NET_DVR_RECORDSCHED struCaptureSched[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    NET_DVR_CAPTURE_DAY struCaptureHoliday;
    NET_DVR_RECORDSCHED struHolidaySched[NET_DVR_MAX_TIMESEGMENT_V30];
    BYTE byRes[44];
} NET_DVR_SCHED_CAPTURECFG, *LPNET_DVR_SCHED_CAPTURECFG;

/* Holiday record schedule of a channel (1252/1253): one day as a record day. */
typedef struct tagNET_DVR_HOLIDAY_RECORD {
    DWORD dwSize;
    NET_DVR_RECORDDAY struRecDay;
    NET_DVR_RECORDSCHED struRecordSched[NET_DVR_MAX_TIMESEGMENT_V30];
    BYTE byRes[20];
} NET_DVR_HOLIDAY_RECORD, *LPNET_DVR_HOLIDAY_RECORD;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(NET_DVR_CODER_SERVER_OUTPUT_CFG) == 80, "NET_DVR_CODER_SERVER_OUTPUT_CFG is 80 bytes");
static_assert(offsetof(NET_DVR_CODER_SERVER_OUTPUT_CFG, byVideoFormat) == 5, "video format at 5");
static_assert(offsetof(NET_DVR_CODER_SERVER_OUTPUT_CFG, dwResolution) == 8, "resolution at 8");
static_assert(offsetof(NET_DVR_CODER_SERVER_OUTPUT_CFG, dwWindowMode) == 12, "window mode at 12");
static_assert(sizeof(NET_DVR_TIME_TASK_UNIT) == 20, "a timed task unit is 20 bytes");
static_assert(offsetof(NET_DVR_TIME_TASK_UNIT, wActionType) == 4, "the action after the four time bytes");
static_assert(sizeof(NET_DVR_TIME_TASK) == 1476, "NET_DVR_TIME_TASK is 1476 bytes");
static_assert(offsetof(NET_DVR_TIME_TASK, byTaskEnable) == 4, "the task enable at 4");
static_assert(offsetof(NET_DVR_TIME_TASK, struTask) == 8, "the week from 8, 200 bytes a day");
static_assert(offsetof(NET_DVR_TIME_TASK, dwParkTime) == 1408, "the park time after the week");
static_assert(offsetof(NET_DVR_TIME_TASK, byRes) == 1412, "64 bytes last");
static_assert(sizeof(NET_DVR_CMS_PARAM) == 440, "NET_DVR_CMS_PARAM is 440 bytes");
static_assert(sizeof(NET_DVR_HDGROUP_CFG_V40) == 33996, "NET_DVR_HDGROUP_CFG_V40 is 33996 bytes");
static_assert(sizeof(NET_DVR_SINGLE_HDGROUP_V40) == 2116, "NET_DVR_SINGLE_HDGROUP_V40 is 2116 bytes");
static_assert(offsetof(NET_DVR_SINGLE_HDGROUP_V40, byHDGroupChans) == 4, "disk group channels at 4");
static_assert(offsetof(NET_DVR_HDGROUP_CFG_V40, dwHDGroupCount) == 8, "disk groups in use at 8");
static_assert(offsetof(NET_DVR_HDGROUP_CFG_V40, struHDGroupAttr) == 12, "disk group entries at 12");
static_assert(sizeof(NET_DVR_EXCEPTION_V40) == 530824, "NET_DVR_EXCEPTION_V40 is 530824 bytes");
static_assert(sizeof(NET_DVR_HANDLEEXCEPTION_V41) == 16584, "NET_DVR_HANDLEEXCEPTION_V41 is 16584 bytes");
static_assert(offsetof(NET_DVR_HANDLEEXCEPTION_V41, dwMaxRelAlarmOutChanNum) == 4, "exception entry: list bound at 4");
static_assert(offsetof(NET_DVR_HANDLEEXCEPTION_V41, dwRelAlarmOut) == 8, "exception entry: outputs at 8");
static_assert(offsetof(NET_DVR_HANDLEEXCEPTION_V41, byRes) == 16520, "exception entry: reserved at 16520");
static_assert(offsetof(NET_DVR_EXCEPTION_V40, struExceptionHandle) == 8, "exception handling: entries at 8");
static_assert(offsetof(NET_DVR_EXCEPTION_V40, byRes) == 530696, "exception handling: reserved at 530696");
static_assert(sizeof(NET_DVR_VIDEO_AUDIOIN_CFG) == 40, "NET_DVR_VIDEO_AUDIOIN_CFG is 40 bytes");
static_assert(offsetof(NET_DVR_VIDEO_AUDIOIN_CFG, dwChanNo) == 4, "the bound camera at 4");
static_assert(offsetof(NET_DVR_VIDEO_AUDIOIN_CFG, bEnable) == 8, "the enable byte at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_TRANSPARENT_CHAN_CFG) == 1000, "NET_DVR_TRANSPARENT_CHAN_CFG is 1000 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRANSPARENT_CHAN_CFG, byWorkMode) == 4, "transparent: work mode at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRANSPARENT_CHAN_CFG, struClient) == 8, "transparent: client channels at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRANSPARENT_CHAN_CFG, struServer) == 8, "transparent: server layout at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_TRANSPARENT_CLIENT_CHAN) == 168, "a client channel is 168 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRANSPARENT_CLIENT_CHAN, sIpAddress) == 4, "client channel: address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRANSPARENT_CLIENT_CHAN, wRemotePort) == 148, "client channel: remote port at 148");
NET_DVR_LAYOUT(sizeof(NET_DVR_TRANSPARENT_SERVER_CHAN) == 164, "a server channel is 164 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRANSPARENT_SERVER_CHAN, sIpAddress) == 4, "server channel: address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRANSPARENT_SERVER_CFG, wLocalPort) == 0, "server: local port at 8 of the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRANSPARENT_SERVER_CFG, struChan) == 4, "server: channels at 12 of the record");
static_assert(sizeof(NET_DVR_ALARMHOST_ALARM_MODE_CFG) == 36, "NET_DVR_ALARMHOST_ALARM_MODE_CFG is 36 bytes");
static_assert(offsetof(NET_DVR_ALARMHOST_ALARM_MODE_CFG, byDataUploadMode) == 4, "data upload mode at 4");
static_assert(sizeof(NET_DVR_CHAN_RECORD_STATUS) == 16, "NET_DVR_CHAN_RECORD_STATUS is 16 bytes");
static_assert(offsetof(NET_DVR_CHAN_RECORD_STATUS, byRecord) == 1, "record status: recording state at 1");
static_assert(offsetof(NET_DVR_CHAN_RECORD_STATUS, wChannelNO) == 2, "record status: channel number at 2");
static_assert(offsetof(NET_DVR_CHAN_RECORD_STATUS, dwRelatedHD) == 4, "record status: related disk at 4");
static_assert(offsetof(NET_DVR_CHAN_RECORD_STATUS, byOffLineRecord) == 8, "record status: offline recording at 8");
static_assert(sizeof(NET_DVR_CHAN_GROUP_RECORD_STATUS) == 1028, "NET_DVR_CHAN_GROUP_RECORD_STATUS is 1028 bytes");
static_assert(offsetof(NET_DVR_CHAN_GROUP_RECORD_STATUS, struChanStatus) == 4, "group record status: entries at 4");
static_assert(sizeof(NET_VCA_DEFOCUSPARAM) == 364, "NET_VCA_DEFOCUSPARAM is 364 bytes");
static_assert(sizeof(NET_DVR_AUDIO_EXCEPTION) == 920, "NET_DVR_AUDIO_EXCEPTION is 920 bytes");
static_assert(offsetof(NET_VCA_DEFOCUSPARAM, byEnable) == 4, "defocus: enable at 4");
static_assert(offsetof(NET_VCA_DEFOCUSPARAM, dwHandleType) == 8, "defocus: handling at 8");
static_assert(offsetof(NET_VCA_DEFOCUSPARAM, dwRelAlarmOutChanNum) == 16, "defocus: output count at 16");
static_assert(offsetof(NET_VCA_DEFOCUSPARAM, dwRelAlarmOut) == 20, "defocus: outputs at 20");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, byEnableAudioInException) == 4, "audio: input exception at 4");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, byAudioAbnormalSensitivity) == 10, "audio: sensitivity at 10");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, byEnableAudioAbnormal) == 12, "audio: abnormal at 12");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, byAudioAbnormalThreshold) == 13, "audio: threshold at 13");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, struAlarmSched) == 68, "audio: schedule at 68");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, dwHandleType) == 292, "audio: handling at 292");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, dwRelAlarmOutChanNum) == 300, "audio: output count at 300");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, dwRelAlarmOut) == 304, "audio: outputs at 304");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, dwRelRecordChanNum) == 628, "audio: record count at 628");
static_assert(offsetof(NET_DVR_AUDIO_EXCEPTION, dwRelRecordChan) == 632, "audio: records at 632");
static_assert(sizeof(NET_VCA_FIELDDETECION) == 1696, "NET_VCA_FIELDDETECION is 1696 bytes");
static_assert(sizeof(NET_VCA_TRAVERSE_PLANEPARAM) == 1440, "NET_VCA_TRAVERSE_PLANEPARAM is 1440 bytes");
static_assert(sizeof(NET_VCA_INTRUSION_REGION) == 96, "NET_VCA_INTRUSION_REGION is 96 bytes");
static_assert(offsetof(NET_VCA_FIELDDETECION, struRegion) == 8, "field detection: regions at 8");
static_assert(sizeof(NET_VCA_ALERT_LINE) == 32, "NET_VCA_ALERT_LINE is 32 bytes");
static_assert(offsetof(NET_VCA_TRAVERSE_PLANEPARAM, struAlertLine) == 8, "line crossing: lines at 8");
static_assert(sizeof(NET_DVR_WD1_CFG) == 36, "NET_DVR_WD1_CFG is 36 bytes");
static_assert(sizeof(NET_DVR_DISK_QUOTA_CFG) == 160, "NET_DVR_DISK_QUOTA_CFG is 160 bytes");
static_assert(offsetof(NET_DVR_DISK_QUOTA_CFG, dwHighPictureQuota) == 12, "quota: picture MB high word at 12");
static_assert(offsetof(NET_DVR_DISK_QUOTA_CFG, dwLowPictureQuota) == 16, "quota: picture MB low word at 16");
static_assert(offsetof(NET_DVR_DISK_QUOTA_CFG, byPicQuotaRatio) == 28, "quota: picture ratio at 28");
static_assert(offsetof(NET_DVR_DISK_QUOTA_CFG, dwHighRecordQuota) == 60, "quota: record MB high word at 60");
static_assert(offsetof(NET_DVR_DISK_QUOTA_CFG, dwLowRecordQuota) == 64, "quota: record MB low word at 64");
static_assert(offsetof(NET_DVR_DISK_QUOTA_CFG, byRecordQuotaRatio) == 76, "quota: record ratio at 76");
static_assert(sizeof(NET_DVR_HOLIDAY_HANDLE) == 276, "NET_DVR_HOLIDAY_HANDLE is 276 bytes");
static_assert(offsetof(NET_DVR_HOLIDAY_HANDLE, struAlarmTime) == 4, "holiday handling: segments at 4");
static_assert(offsetof(NET_DVR_HOLIDAY_HANDLE, byRes) == 36, "holiday handling: rest at 36");
static_assert(sizeof(NET_DVR_JPEG_CAPTURE_CFG) == 1840, "NET_DVR_JPEG_CAPTURE_CFG is 1840 bytes");
static_assert(offsetof(NET_DVR_JPEG_CAPTURE_CFG, wTimingPicSize) == 4, "continuous picture size at 4");
static_assert(offsetof(NET_DVR_JPEG_CAPTURE_CFG, wTimingPicQuality) == 6, "continuous quality at 6");
static_assert(offsetof(NET_DVR_JPEG_CAPTURE_CFG, dwTimingInterval) == 8, "continuous interval at 8");
static_assert(offsetof(NET_DVR_JPEG_CAPTURE_CFG, wEventPicSize) == 24, "event picture size at 24");
static_assert(offsetof(NET_DVR_JPEG_CAPTURE_CFG, wEventPicQuality) == 26, "event quality at 26");
static_assert(offsetof(NET_DVR_JPEG_CAPTURE_CFG, dwEventInterval) == 28, "event interval at 28");
static_assert(offsetof(NET_DVR_JPEG_CAPTURE_CFG, byEventCapTimes) == 1760, "pictures per event at 1760");
static_assert(sizeof(NET_DVR_SCHED_CAPTURECFG) == 596, "NET_DVR_SCHED_CAPTURECFG is 596 bytes");
static_assert(sizeof(NET_DVR_HOLIDAY_RECORD) == 92, "NET_DVR_HOLIDAY_RECORD is 92 bytes");
static_assert(offsetof(NET_DVR_HOLIDAY_RECORD, struRecDay) == 4, "holiday all-day at 4, its type at 6");
static_assert(offsetof(NET_DVR_HOLIDAY_RECORD, struRecordSched) == 8, "holiday segment s at 8 + 8s");
static_assert(sizeof(NET_DVR_CAPTURE_DAY) == 4, "NET_DVR_CAPTURE_DAY is 4 bytes");
static_assert(offsetof(NET_DVR_SCHED_CAPTURECFG, byEnable) == 4, "scheduled capture enabled at 4");
static_assert(offsetof(NET_DVR_SCHED_CAPTURECFG, struAllDayCapture) == 8, "all-day capture of day d at 8 + 4d");
static_assert(offsetof(NET_DVR_CAPTURE_DAY, byCaptureType) == 1, "all-day capture type of day d at 9 + 4d");
static_assert(offsetof(NET_DVR_SCHED_CAPTURECFG, struCaptureSched) == 36,
              "capture segment s of day d at 36 + 64d + 8s");
static_assert(offsetof(NET_DVR_SCHED_CAPTURECFG, struCaptureHoliday) == 484,
              "holiday all-day capture at 484, type 485");
static_assert(offsetof(NET_DVR_SCHED_CAPTURECFG, struHolidaySched) == 488, "holiday capture segment s at 488 + 8s");
static_assert(sizeof(NET_DVR_RECORD_V30) == 508, "NET_DVR_RECORD_V30 is 508 bytes");
static_assert(sizeof(NET_DVR_SCHEDTIME) == 4, "NET_DVR_SCHEDTIME is 4 bytes");
static_assert(sizeof(NET_DVR_RECORDDAY) == 4, "NET_DVR_RECORDDAY is 4 bytes");
static_assert(sizeof(NET_DVR_RECORDSCHED) == 8, "NET_DVR_RECORDSCHED is 8 bytes");
static_assert(offsetof(NET_DVR_RECORD_V30, dwRecord) == 4, "record enabled at 4");
static_assert(offsetof(NET_DVR_RECORD_V30, struRecAllDay) == 8, "all-day day d at 8 + 4d");
static_assert(offsetof(NET_DVR_RECORDDAY, byRecordType) == 2, "all-day type of day d at 10 + 4d");
static_assert(offsetof(NET_DVR_RECORD_V30, struRecordSched) == 36, "segment s of day d at 36 + 64d + 8s");
static_assert(sizeof(NET_DVR_RECORDSCHED) * NET_DVR_MAX_TIMESEGMENT_V30 == 64, "a day's segments are 64 bytes");
static_assert(offsetof(NET_DVR_RECORD_V30, dwRecordTime) == 484, "record options at 484");
static_assert(offsetof(NET_DVR_RECORD_V30, byRedundancyRec) == 496, "redundant recording at 496");
static_assert(offsetof(NET_DVR_RECORD_V30, byStreamType) == 498, "recorded stream at 498");
static_assert(offsetof(NET_DVR_RECORD_V30, wLockDuration) == 500, "lock duration at 500");
static_assert(offsetof(NET_DVR_RECORD_V30, byRecordBackup) == 502, "record backup at 502");
#endif

#endif
