/*
 * Network device SDK: settings kept per condition and moved in batches
 * through NET_DVR_GetDeviceConfig / NET_DVR_SetDeviceConfig. A batch
 * carries an array of conditions (which item), an array of records (its
 * settings) and one status word per item.
 *
 * The records are moved whole; only their size word is ours to read. The
 * conditions are compared byte for byte by the client, so a caller zeroes
 * one before filling it. Where the SDK leaves the position of a
 * condition's channel open, this header fixes it (marked "fixed here") so
 * that the simulated devices can find the channel an item names.
 */
#ifndef XRNETSDK_NETSDKBATCHCONFIG_H
#define XRNETSDK_NETSDKBATCHCONFIG_H

#include <stddef.h>

#include "NetSdkChannelSettings.h"
#include "NetSdkCompression.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- commands: get / set ---- */
#define NET_DVR_GET_JPEG_CAPTURE_CFG_V40 6190 /* tagNET_DVR_JPEG_CAPTURE_CFG_V40 per channel group */
#define NET_DVR_SET_JPEG_CAPTURE_CFG_V40 6191
#define NET_DVR_GET_VCA_DETION_CFG 5041 /* the set command is the lower number */
#define NET_DVR_SET_VCA_DETION_CFG 5040
#define NET_DVR_GET_ALARM_POINT_CFG 2058 /* alarm panel: one point per input */
#define NET_DVR_SET_ALARM_POINT_CFG 2059
#define NET_DVR_GET_ALARMHOST_REPORT_CENTER_V40 2064 /* alarm panel: per report-centre group */
#define NET_DVR_SET_ALARMHOST_REPORT_CENTER_V40 2065
#define NET_DVR_GET_GBT28181_ALARMINCFG 3253
#define NET_DVR_SET_GBT28181_ALARMINCFG 3254
#define NET_DVR_GET_GBT28181_CHANINFO_CFG 3251
#define NET_DVR_SET_GBT28181_CHANINFO_CFG 3252
#define NET_DVR_GET_SCENECHANGE_DETECTIONCFG 3356
#define NET_DVR_SET_SCENECHANGE_DETECTIONCFG 3357
#define NET_DVR_GET_DEFOCUSCFG 3364
#define NET_DVR_SET_DEFOCUSCFG 3365
#define NET_DVR_GET_AUDIOEXCEPTIONCFG 3366
#define NET_DVR_SET_AUDIOEXCEPTIONCFG 3367
#define NET_DVR_GET_FIELD_DETECTION 3362
#define NET_DVR_SET_FIELD_DETECTION 3363
#define NET_DVR_GET_TRAVERSE_PLANE_DETECTION 3360
#define NET_DVR_SET_TRAVERSE_PLANE_DETECTION 3361
#define NET_DVR_GET_FACE_DETECT 3352
#define NET_DVR_SET_FACE_DETECT 3353
#define NET_DVR_GET_MULTI_STREAM_COMPRESSIONCFG 3216
#define NET_DVR_SET_MULTI_STREAM_COMPRESSIONCFG 3217
#define NET_DVR_GET_ROI_DETECT 3350
#define NET_DVR_SET_ROI_DETECT 3351

/* Streams of a channel that a stream condition may name: main, sub,
 * third, and two event streams. */
#define NET_DVR_MAX_STREAM_TYPE 4

#pragma pack(push, 1)

/* ---- conditions ---- */

/* A channel and its group: channel at 4, fixed here. */
typedef struct tagNET_DVR_CHANNEL_GROUP {
    DWORD dwSize;
    DWORD dwChannel;
    DWORD dwGroup;
    BYTE byRes[64];
} NET_DVR_CHANNEL_GROUP, *LPNET_DVR_CHANNEL_GROUP;

/* A channel of an alarm panel, or one of its variables (a point): what
 * the channel is (1 local sensor, 2 local switch, 3 RS-485 device), its
 * number and its RS-485 slot (both from 1), and the variable (0 when the
 * channel's variable list is asked for). */
typedef struct tagNET_DVR_INPUT_INFO {
    DWORD dwSize;
    BYTE byChannelType;
    BYTE byRes1[3];
    DWORD dwChannel;
    DWORD dwSlot;
    DWORD dwVariableNo;
    BYTE byRes[60];
} NET_DVR_INPUT_INFO, *LPNET_DVR_INPUT_INFO;

/* A channel addressed by device id and number: channel at 36, fixed here
 * (so that it lands at 40 inside the stream conditions below). */
typedef struct tagNET_DVR_STREAM_INFO {
    DWORD dwSize;
    BYTE byID[32];
    DWORD dwChannel;
    BYTE byRes[32];
} NET_DVR_STREAM_INFO, *LPNET_DVR_STREAM_INFO;

/* An alarm input of a channel's device: the stream information (size 72,
 * the channel), then the alarm input's number at 72, counted from 1 (the
 * analog inputs 1 to 32, IP alarm input k as 32 + k). */
typedef struct tagNET_DVR_ALARMIN_INFO {
    NET_DVR_STREAM_INFO struStreamInfo;
    DWORD dwAlarmInNum;
    BYTE byRes[32];
} NET_DVR_ALARMIN_INFO, *LPNET_DVR_ALARMIN_INFO;

/* One stream of a channel: the channel word at 40, the stream type at 76. */
typedef struct tagNET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND {
    DWORD dwSize;
    NET_DVR_STREAM_INFO struStreamInfo;
    DWORD dwStreamType;
    BYTE byRes[32];
} NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, *LPNET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND;

/* One region of interest of a stream: channel at 40, stream type at 76,
 * region number at 80, then the detection type (0 fixed, 1 tracking) and
 * the tracking mode (all but fixed here). */
typedef struct tagNET_DVR_ROI_DETECT_COND {
    DWORD dwSize;
    NET_DVR_STREAM_INFO struStreamInfo;
    DWORD dwStreamType;
    DWORD dwRoiID;
    BYTE byDetectType;
    BYTE byTrackMode;
    BYTE byRes[66];
} NET_DVR_ROI_DETECT_COND, *LPNET_DVR_ROI_DETECT_COND;

/* ---- records (moved whole; each begins with its size) ---- */

typedef struct tagNET_DVR_JPEG_CAPTURE_CFG_V40 {
    DWORD dwSize;
    BYTE byRes[100144];
} NET_DVR_JPEG_CAPTURE_CFG_V40, *LPNET_DVR_JPEG_CAPTURE_CFG_V40;

#define NET_DVR_VCA_DETION_CHANNELS 64

typedef struct _NET_DVR_VCA_DETION_CFG {
    DWORD dwSize;
    BYTE byEnable;
    BYTE byRes1[3];
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30]; /* the arm week */
    DWORD dwHandleType;                                                             /* the linkage action set */
    BYTE byRes2[4];
    DWORD dwRelAlarmOutNum;
    DWORD dwRelAlarmOut[NET_DVR_VCA_DETION_CHANNELS]; /* output indexes, -1 ends */
    BYTE byRes3[68];
    DWORD dwRelRecordChanNum;
    DWORD dwRelRecordChan[NET_DVR_VCA_DETION_CHANNELS]; /* channel index + 1, -1 ends */
    /* PTZ linkage by channel index */
    BYTE byEnablePreset[NET_DVR_VCA_DETION_CHANNELS];
    BYTE byPresetNo[NET_DVR_VCA_DETION_CHANNELS];
    BYTE byEnableCruise[NET_DVR_VCA_DETION_CHANNELS];
    BYTE byCruiseNo[NET_DVR_VCA_DETION_CHANNELS];
    BYTE byEnablePtzTrack[NET_DVR_VCA_DETION_CHANNELS];
    BYTE byPtzTrack[NET_DVR_VCA_DETION_CHANNELS];
    BYTE byRes[256];
} NET_DVR_VCA_DETION_CFG, *LPNET_DVR_VCA_DETION_CFG;

/* One point of an alarm panel: the measured values in thousandths (the
 * range's upper end before its lower one), the alarm mode (four bits, the
 * first limit the highest, set for a limit that alarms upwards), one bit
 * per OSD item and the sensitivity in tenths of a percent. A switch point
 * uses none of 40-103. */
typedef struct tagNET_DVR_ALARM_POINT_CFG {
    DWORD dwSize;
    DWORD dwPointNo;
    BYTE byPointDescribe[32];
    int iMeasureHigh;
    int iMeasureLow;
    BYTE byAlarmMode;
    BYTE byRes1[3];
    int iAlarmLimit[4];
    DWORD dwOsdMask;
    DWORD dwSensitivity;
    BYTE byRes2[28];
    BYTE byVariableType; /* 1 sensor, 2 switch */
    BYTE byRes3[31];
} NET_DVR_ALARM_POINT_CFG, *LPNET_DVR_ALARM_POINT_CFG;

/* How a panel reports to one centre group: the channels in priority order
 * (0 closed, 1-2 telephone, 3-4 network, 5-6 mobile), the groups a failed
 * report goes on to, and one flag per zone and per non-zone report kind. */
typedef struct tagNET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40 {
    DWORD dwSize;
    BYTE byValid;
    BYTE byDataType;
    BYTE byRes[2];
    BYTE byChanAlarmMode[4];
    BYTE byDealFailCenter[16];
    BYTE byZoneReport[512];
    BYTE byNonZoneReport[32];
    BYTE byRes2[256];
} NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40, *LPNET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40;

/* The platform id of an alarm input and of a video channel; unterminated
 * when it fills its field. */
typedef struct tagNET_DVR_GBT28181_ALARMINCFG {
    DWORD dwSize;
    BYTE alarmInId[64];
    BYTE byRes[256];
} NET_DVR_GBT28181_ALARMINCFG, *LPNET_DVR_GBT28181_ALARMINCFG;

typedef struct tagNET_DVR_GBT28181_CHANINFO_CFG {
    DWORD dwSize;
    BYTE channelId[64];
    BYTE byRes[256];
} NET_DVR_GBT28181_CHANINFO_CFG, *LPNET_DVR_GBT28181_CHANINFO_CFG;

/* Scene change detection of one channel and group of 64 linked outputs and
 * recording channels. Outputs are stored as their number + 1, recording
 * channels as device channel numbers; both lists end at 0xFFFFFFFF. */
typedef struct tagNET_DVR_SCENECHANGE_DETECTION {
    DWORD dwSize;
    BYTE byEnable;
    BYTE bySensitiveLevel;
    BYTE byRes1[2];
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    DWORD dwHandleType;
    BYTE byRes2[4];
    DWORD dwRelAlarmOutNum;
    DWORD dwRelAlarmOut[64];
    BYTE byRes3[68];
    DWORD dwRelRecordChanNum;
    DWORD dwRelRecordChan[64];
    BYTE byRes4[128];
} NET_DVR_SCENECHANGE_DETECTION, *LPNET_DVR_SCENECHANGE_DETECTION;

/* Face detection of one channel and group, with the lists of the scene
 * change record at other places. */
typedef struct tagNET_DVR_DETECT_FACE {
    DWORD dwSize;
    BYTE byEnableDetectFace;
    BYTE byDetectSensitive;
    BYTE byEnableDisplay;
    BYTE byRes1;
    DWORD dwHandleType;
    BYTE byRes2[4];
    DWORD dwRelAlarmOutNum;
    DWORD dwRelAlarmOut[64];
    BYTE byRes3[64];
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    BYTE byRes4[4];
    DWORD dwRelRecordChanNum;
    DWORD dwRelRecordChan[64];
    BYTE byRes5[64];
} NET_DVR_DETECT_FACE, *LPNET_DVR_DETECT_FACE;

/* One stream's encoding: the stream type the device answers for, then the
 * encoding block of the compression parameters. */
typedef struct tagNET_DVR_MULTI_STREAM_COMPRESSIONCFG {
    DWORD dwSize;
    DWORD dwStreamType;
    NET_DVR_COMPRESSION_INFO_V30 struStreamPara;
    BYTE byRes[80];
} NET_DVR_MULTI_STREAM_COMPRESSIONCFG, *LPNET_DVR_MULTI_STREAM_COMPRESSIONCFG;

/* The fixed part of a region of interest: its name and its rectangle as
 * fractions (0-1) of the picture. */
typedef struct tagNET_DVR_ROI_FIX_RECT_CFG {
    BYTE sROIName[32];
    float fX;
    float fY;
    float fWidth;
    float fHeight;
} NET_DVR_ROI_FIX_RECT_CFG, *LPNET_DVR_ROI_FIX_RECT_CFG;

/* A region of interest: its stream and kind, whether it is on, how much
 * its quality is promoted, a tracking region's mode and a fixed region's
 * name and rectangle (our layout within the record's size). */
typedef struct tagNET_DVR_ROI_DETECT_CFG {
    DWORD dwSize;
    DWORD dwStreamType;
    BYTE byDetectType;
    BYTE byEnable;
    BYTE byImageQualityLevel;
    BYTE byMode;
    NET_DVR_ROI_FIX_RECT_CFG struFixRect;
    BYTE byRes[508];
} NET_DVR_ROI_DETECT_CFG, *LPNET_DVR_ROI_DETECT_CFG;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_CHANNEL_GROUP) == 76, "channel group condition is 76 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CHANNEL_GROUP, dwChannel) == 4, "channel group: channel at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_INPUT_INFO) == 80, "input condition is 80 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_INPUT_INFO, byChannelType) == 4, "input condition: channel type at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_INPUT_INFO, dwChannel) == 8, "input condition: channel at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_INPUT_INFO, dwSlot) == 12, "input condition: slot at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_INPUT_INFO, dwVariableNo) == 16, "input condition: variable at 16");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMIN_INFO) == 108, "alarm input condition is 108 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_INFO, struStreamInfo) + offsetof(NET_DVR_STREAM_INFO, dwChannel) == 36,
               "alarm input condition: channel at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_INFO, dwAlarmInNum) == 72, "alarm input condition: input at 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_INFO, byRes) == 76, "alarm input condition: reserved from 76");
NET_DVR_LAYOUT(sizeof(NET_DVR_STREAM_INFO) == 72, "stream information is 72 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_STREAM_INFO, dwChannel) == 36, "stream information: channel at 36");
NET_DVR_LAYOUT(sizeof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND) == 112, "stream condition is 112 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, struStreamInfo) +
                       offsetof(NET_DVR_STREAM_INFO, dwChannel) ==
                   40,
               "stream condition: channel at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, dwStreamType) == 76, "stream condition: type at 76");
NET_DVR_LAYOUT(sizeof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG) == 116, "stream encoding record is 116 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG, dwStreamType) == 4, "stream encoding: type at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG, struStreamPara) == 8, "stream encoding: block at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_ROI_DETECT_COND) == 152, "region condition is 152 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_COND, dwStreamType) == 76, "region condition: stream type at 76");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_COND, dwRoiID) == 80, "region condition: region at 80");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_COND, byDetectType) == 84, "region condition: detection type at 84");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_COND, byTrackMode) == 85, "region condition: tracking mode at 85");

NET_DVR_LAYOUT(sizeof(NET_DVR_JPEG_CAPTURE_CFG_V40) == 100148, "JPEG capture V40 is 100148 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_VCA_DETION_CFG) == 1468, "smart detection is 1468 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, byEnable) == 4, "smart detection: enable at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, struAlarmTime) == 8, "smart detection: week at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, dwHandleType) == 232, "smart detection: handling word at 232");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, dwRelAlarmOutNum) == 240, "smart detection: output count at 240");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, dwRelAlarmOut) == 244, "smart detection: outputs at 244");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, dwRelRecordChanNum) == 568, "smart detection: record count at 568");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, dwRelRecordChan) == 572, "smart detection: records at 572");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, byEnablePreset) == 828, "smart detection: PTZ arrays at 828");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, byPtzTrack) == 1148, "smart detection: pattern numbers at 1148");
NET_DVR_LAYOUT(offsetof(NET_DVR_VCA_DETION_CFG, byRes) == 1212, "smart detection: tail at 1212");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARM_POINT_CFG) == 136, "alarm point is 136 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, dwPointNo) == 4, "alarm point: number at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, byPointDescribe) == 8, "alarm point: description at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, iMeasureHigh) == 40, "alarm point: range upper at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, iMeasureLow) == 44, "alarm point: range lower at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, byAlarmMode) == 48, "alarm point: alarm mode at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, iAlarmLimit) == 52, "alarm point: limit 1 at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, iAlarmLimit) + 3 * sizeof(int) == 64, "alarm point: limit 4 at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, dwOsdMask) == 68, "alarm point: OSD mask at 68");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, dwSensitivity) == 72, "alarm point: sensitivity at 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, byRes2) == 76, "alarm point: unused from 76");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_POINT_CFG, byVariableType) == 104, "alarm point: variable type at 104");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40) == 828, "report centre is 828 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40, byValid) == 4, "report centre: enable at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40, byDataType) == 5, "report centre: data type at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40, byChanAlarmMode) == 8, "report centre: channels at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40, byDealFailCenter) == 12,
               "report centre: send flags at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40, byZoneReport) == 28, "report centre: zones at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40, byNonZoneReport) == 540,
               "report centre: non-zone reports at 540");
NET_DVR_LAYOUT(sizeof(NET_DVR_GBT28181_ALARMINCFG) == 324, "GB/T 28181 alarm input is 324 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_GBT28181_CHANINFO_CFG) == 324, "GB/T 28181 channel is 324 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ALARMINCFG, alarmInId) == 4, "alarm input id at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_CHANINFO_CFG, channelId) == 4, "channel id at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_SCENECHANGE_DETECTION) == 956, "scene change is 956 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_DETECT_FACE) == 892, "face detection is 892 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION, bySensitiveLevel) == 5, "scene change: sensitivity at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION, struAlarmTime) == 8, "scene change: week at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION, dwHandleType) == 232, "scene change: handling at 232");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION, dwRelAlarmOutNum) == 240, "scene change: output count at 240");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION, dwRelAlarmOut) == 244, "scene change: outputs at 244");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION, dwRelRecordChanNum) == 568, "scene change: record count at 568");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION, dwRelRecordChan) == 572, "scene change: records at 572");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION, byRes4) == 828, "scene change: tail at 828");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, byDetectSensitive) == 5, "face detection: sensitivity at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, byEnableDisplay) == 6, "face detection: display at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, dwHandleType) == 8, "face detection: handling at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, dwRelAlarmOutNum) == 16, "face detection: output count at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, dwRelAlarmOut) == 20, "face detection: outputs at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, struAlarmTime) == 340, "face detection: week at 340");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, dwRelRecordChanNum) == 568, "face detection: record count at 568");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, dwRelRecordChan) == 572, "face detection: records at 572");
NET_DVR_LAYOUT(offsetof(NET_DVR_DETECT_FACE, byRes5) == 828, "face detection: tail at 828");
NET_DVR_LAYOUT(sizeof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG) == 116, "stream compression is 116 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ROI_DETECT_CFG) == 568, "region of interest is 568 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_CFG, dwStreamType) == 4, "region of interest: stream type at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_CFG, byDetectType) == 8, "region of interest: detection type at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_CFG, byEnable) == 9, "region of interest: enable at 9");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_CFG, byImageQualityLevel) == 10, "region of interest: level at 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_CFG, byMode) == 11, "region of interest: mode at 11");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_DETECT_CFG, struFixRect) == 12, "region of interest: fixed part at 12");
NET_DVR_LAYOUT(sizeof(NET_DVR_ROI_FIX_RECT_CFG) == 48, "fixed region is 48 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_FIX_RECT_CFG, fX) == 32, "fixed region: x at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_FIX_RECT_CFG, fY) == 36, "fixed region: y at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_FIX_RECT_CFG, fWidth) == 40, "fixed region: width at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_ROI_FIX_RECT_CFG, fHeight) == 44, "fixed region: height at 44");

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKBATCHCONFIG_H */
