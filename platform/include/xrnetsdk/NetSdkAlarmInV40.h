/*
 * Network device SDK: the alarm input parameters of devices whose alarm
 * inputs outgrow the fixed 160-entry numbering, one record per input
 * (6181/6182). The channel argument is the input's number: the analog
 * inputs from the device's first alarm input number on, the IP cameras'
 * inputs from 32 on.
 */
#ifndef XRNETSDK_NETSDKALARMINV40_H
#define XRNETSDK_NETSDKALARMINV40_H

#include "NetSdkTypes.h"

#define NET_DVR_GET_ALARMINCFG_V40 6181 /* NET_DVR_ALARMINCFG_V40, 31920, per alarm input */
#define NET_DVR_SET_ALARMINCFG_V40 6182
#define NET_DVR_GET_IPALARMINCFG_V40 6183 /* NET_DVR_IPALARMINCFG_V40, 164104, channel 0 */

#pragma pack(push, 1)
/* One linked PTZ action: the channel index and the preset, patrol or
 * pattern number; an unused entry has every byte 0xFF. */
typedef struct tagNET_DVR_ALARMIN_PTZ_LINK {
    LONG lChannel;
    LONG lNumber;
} NET_DVR_ALARMIN_PTZ_LINK, *LPNET_DVR_ALARMIN_PTZ_LINK;

#define NET_DVR_MAX_ALARMIN_OUTPUTS_V40 4128
#define NET_DVR_MAX_ALARMIN_RECORDS_V40 512
#define NET_DVR_MAX_ALARMIN_PTZ_V40 512

typedef struct tagNET_DVR_ALARMINCFG_V40 {
    DWORD dwSize;
    BYTE sAlarmInName[32];
    BYTE byAlarmInStatus; /* normally open / normally closed */
    BYTE byAlarmInEnable;
    BYTE byRes1[2];
    DWORD dwHandleType; /* the linkage action set */
    DWORD dwMaxRelAlarmOutNum;
    DWORD dwRelAlarmOutNum;
    DWORD dwRelAlarmOut[NET_DVR_MAX_ALARMIN_OUTPUTS_V40]; /* output indexes, -1 ends */
    BYTE struAlarmTime[7 * 8 * 4];                        /* the arm week, 8 segments a day */
    BYTE byRes2[4];
    DWORD dwRelRecordChanNum;
    DWORD dwRelRecordChan[NET_DVR_MAX_ALARMIN_RECORDS_V40]; /* channel index + 1; 0 or -1 ends */
    BYTE byRes3[4];
    DWORD dwPresetNum;
    NET_DVR_ALARMIN_PTZ_LINK struPreset[NET_DVR_MAX_ALARMIN_PTZ_V40];
    BYTE byRes4[516];
    DWORD dwCruiseNum;
    NET_DVR_ALARMIN_PTZ_LINK struCruise[NET_DVR_MAX_ALARMIN_PTZ_V40];
    DWORD dwPtzTrackNum;
    NET_DVR_ALARMIN_PTZ_LINK struPtzTrack[NET_DVR_MAX_ALARMIN_PTZ_V40];
    BYTE byRes[256];
} NET_DVR_ALARMINCFG_V40, *LPNET_DVR_ALARMINCFG_V40;
#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMIN_PTZ_LINK) == 8, "PTZ link entry is 8 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMINCFG_V40) == 31920, "NET_DVR_ALARMINCFG_V40 is 31920 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, sAlarmInName) == 4, "alarm input V40: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, byAlarmInStatus) == 36, "alarm input V40: status at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, byAlarmInEnable) == 37, "alarm input V40: enable at 37");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, dwHandleType) == 40, "alarm input V40: handling word at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, dwRelAlarmOutNum) == 48, "alarm input V40: output count at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, dwRelAlarmOut) == 52, "alarm input V40: outputs at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, struAlarmTime) == 16564, "alarm input V40: week at 16564");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, byRes2) == 16788, "alarm input V40: padding at 16788");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, dwRelRecordChanNum) == 16792, "alarm input V40: record count at 16792");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, dwRelRecordChan) == 16796, "alarm input V40: records at 16796");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, byRes3) == 18844, "alarm input V40: padding at 18844");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, dwPresetNum) == 18848, "alarm input V40: preset count at 18848");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, struPreset) == 18852, "alarm input V40: presets at 18852");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, byRes4) == 22948, "alarm input V40: padding at 22948");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, dwCruiseNum) == 23464, "alarm input V40: patrol count at 23464");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, struCruise) == 23468, "alarm input V40: patrols at 23468");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, dwPtzTrackNum) == 27564, "alarm input V40: pattern count at 27564");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, struPtzTrack) == 27568, "alarm input V40: patterns at 27568");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V40, byRes) == 31664, "alarm input V40: 256-byte tail at 31664");

#endif /* XRNETSDK_NETSDKALARMINV40_H */
