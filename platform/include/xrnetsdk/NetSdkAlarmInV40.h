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
typedef struct tagNET_DVR_ALARMINCFG_V40 {
    DWORD dwSize;
    BYTE sAlarmInName[32];
    BYTE byRes[31884];
} NET_DVR_ALARMINCFG_V40, *LPNET_DVR_ALARMINCFG_V40;
#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMINCFG_V40) == 31920, "NET_DVR_ALARMINCFG_V40 is 31920 bytes");

#endif /* XRNETSDK_NETSDKALARMINV40_H */
