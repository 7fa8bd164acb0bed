/*
 * Network device SDK: configuration blocks read and written by command
 * number.
 *
 * Each command has one fixed record size. The channel argument means, by
 * command: nothing (device-wide blocks; callers pass -1, 0 or 0xFFFF), a
 * channel number, an alarm input or output number, a zero-channel number or
 * the group of 64 IP channels. Failures: NET_DVR_NOSUPPORT for a command the
 * device does not know, NET_DVR_PARAMETER_ERROR for a size other than the
 * record's or a missing buffer, NET_DVR_CHANNEL_ERROR for a channel the
 * device does not have (NET_DVR_ERRORALARMPORT for an alarm port).
 */
#ifndef XRNETSDK_NETSDKCONFIG_H
#define XRNETSDK_NETSDKCONFIG_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- command numbers (read / write) ---- */
#define NET_DVR_GET_DEVICECFG 100 /* NET_DVR_DEVICECFG, 132 */
#define NET_DVR_SET_DEVICECFG 101
#define NET_DVR_GET_TIMECFG 118 /* NET_DVR_TIME, 24 */
#define NET_DVR_SET_TIMECFG 119
#define NET_DVR_GET_FTPCFG 134 /* 108 */
#define NET_DVR_SET_FTPCFG 135
#define NET_DVR_GET_NTPCFG 224 /* 80 */
#define NET_DVR_SET_NTPCFG 225
#define NET_DVR_GET_NFSCFG 230 /* 1156 */
#define NET_DVR_SET_NFSCFG 231
#define NET_DVR_GET_AP_INFO_LIST 305 /* 1048, read only */
#define NET_DVR_SET_WIFI_CFG 306     /* 296 */
#define NET_DVR_GET_WIFI_CFG 307
#define NET_DVR_SET_WIFI_WORKMODE 308 /* 8 */
#define NET_DVR_GET_WIFI_WORKMODE 309
#define NET_DVR_GET_NETCFG_V30 1000 /* 1956 */
#define NET_DVR_SET_NETCFG_V30 1001
#define NET_DVR_GET_PICCFG_V30 1002 /* 7752, per channel */
#define NET_DVR_SET_PICCFG_V30 1003
#define NET_DVR_GET_USERCFG_V30 1006 /* NET_DVR_USER_V30, 25348 */
#define NET_DVR_SET_USERCFG_V30 1007
#define NET_DVR_GET_DDNSCFG_V30 1010 /* 1900 */
#define NET_DVR_SET_DDNSCFG_V30 1011
#define NET_DVR_GET_EMAILCFG_V30 1012 /* 564 */
#define NET_DVR_SET_EMAILCFG_V30 1013
#define NET_DVR_GET_ALARMINCFG_V30 1024 /* 1020, per alarm input */
#define NET_DVR_SET_ALARMINCFG_V30 1025
#define NET_DVR_GET_ALARMOUTCFG_V30 1026 /* 280, per alarm output */
#define NET_DVR_SET_ALARMOUTCFG_V30 1027
#define NET_DVR_GET_VIDEOOUTCFG_V30 1028  /* 1372, read only */
#define NET_DVR_GET_EXCEPTIONCFG_V30 1034 /* 3204 */
#define NET_DVR_SET_EXCEPTIONCFG_V30 1035
#define NET_DVR_GET_RS232CFG_V30 1036 /* 492 */
#define NET_DVR_SET_RS232CFG_V30 1037
#define NET_DVR_GET_NET_DISKCFG 1038 /* 5508 */
#define NET_DVR_SET_NET_DISKCFG 1039
#define NET_DVR_GET_COMPRESSCFG_V30 1040 /* NET_DVR_COMPRESSIONCFG_V30, 116, per channel */
#define NET_DVR_SET_COMPRESSCFG_V30 1041
#define NET_DVR_GET_DECODERCFG_V30 1042 /* 784, per channel */
#define NET_DVR_SET_DECODERCFG_V30 1043
#define NET_DVR_GET_HDCFG 1054 /* 4760 */
#define NET_DVR_SET_HDCFG 1055
#define NET_DVR_GET_HDGROUP_CFG 1056 /* 1224 */
#define NET_DVR_SET_HDGROUP_CFG 1057
#define NET_DVR_GET_IPPARACFG_V31 1060 /* 10660 */
#define NET_DVR_SET_IPPARACFG_V31 1061
#define NET_DVR_GET_IPPARACFG_V40 1062 /* 50792, per group of 64 IP channels */
#define NET_DVR_SET_IPPARACFG_V40 1063
#define NET_DVR_GET_DEVICECFG_V40 1100 /* NET_DVR_DEVICECFG_V40, 180 */
#define NET_DVR_SET_DEVICECFG_V40 1101
#define NET_DVR_GET_ZEROCHANCFG 1102 /* 48, per zero channel */
#define NET_DVR_SET_ZEROCHANCFG 1103
#define NET_DVR_GET_ZERO_PREVIEWCFG_V30 1104 /* 288 */
#define NET_DVR_SET_ZERO_PREVIEWCFG_V30 1105
#define NET_DVR_GET_SNMPCFG 1112 /* 244 */
#define NET_DVR_SET_SNMPCFG 1113
#define NET_DVR_GET_RAID_ADAPTER_INFO 1134 /* 48 */
#define NET_DVR_SET_RAID_ADAPTER_INFO 1135
#define NET_DVR_GET_NETCFG_MULTI 1161 /* 3848 */
#define NET_DVR_SET_NETCFG_MULTI 1162
#define NET_DVR_GET_HOLIDAY_PARAM_CFG 1240 /* 2340 */
#define NET_DVR_SET_HOLIDAY_PARAM_CFG 1241
#define NET_DVR_GET_ALARMIN_HOLIDAY_HANDLE 1248 /* 276, per alarm input */
#define NET_DVR_SET_ALARMIN_HOLIDAY_HANDLE 1249
#define NET_DVR_GET_ALARMOUT_HOLIDAY_HANDLE 1250 /* 276, per alarm output */
#define NET_DVR_SET_ALARMOUT_HOLIDAY_HANDLE 1251
#define NET_DVR_GET_NETWORK_BONDING 1254 /* 1000 */
#define NET_DVR_SET_NETWORK_BONDING 1255
#define NET_DVR_GET_AUTO_REBOOT_CFG 1710 /* 20 */
#define NET_DVR_SET_AUTO_REBOOT_CFG 1711
#define NET_DVR_GET_LOGO_OVERLAYCFG 3234 /* 36, per channel */
#define NET_DVR_SET_LOGO_OVERLAYCFG 3235

/* Reads the block of dwCommand into lpOutBuffer, which must be exactly the
 * command's record size; *lpBytesReturned (may be null) gets that size. */
NET_DVR_API BOOL NET_DVR_GetDVRConfig(LONG lUserID, DWORD dwCommand, LONG lChannel, LPVOID lpOutBuffer,
                                      DWORD dwOutBufferSize, LPDWORD lpBytesReturned);
/* Writes one block; the device keeps it. */
NET_DVR_API BOOL NET_DVR_SetDVRConfig(LONG lUserID, DWORD dwCommand, LONG lChannel, const void* lpInBuffer,
                                      DWORD dwInBufferSize);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKCONFIG_H */
