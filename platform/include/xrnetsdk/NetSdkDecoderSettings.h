/*
 * Network device SDK: settings blocks that only the decoder and ZHV server
 * windows move, whole and without looking inside. Each begins with its own
 * size; the rest is the device's.
 */
#ifndef XRNETSDK_NETSDKDECODERSETTINGS_H
#define XRNETSDK_NETSDKDECODERSETTINGS_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_GET_IPALARMOUTCFG 1052 /* NET_DVR_IPALARMOUTCFG, 1284, read only */
#define NET_DVR_GET_DEV_WORK_MODE 9108 /* NET_DVR_DEV_WORK_MODE, 68 */
#define NET_DVR_SET_DEV_WORK_MODE 9109

/* Ability type of the decoder's fixed record (1184 bytes); byte 1064 is
 * non-zero when the device takes an automatic reboot time. */
#define NET_DVR_DECODER_ABILITY 608
#define NET_DVR_DECODER_ABILITY_SIZE 1184
#define NET_DVR_DECODER_ABILITY_AUTO_REBOOT 1064

#pragma pack(push, 1)

/* SNMP agent of the earlier form (1112/1113). */
typedef struct tagNET_DVR_SNMPCFG {
    DWORD dwSize;
    BYTE byRes[240];
} NET_DVR_SNMPCFG, *LPNET_DVR_SNMPCFG;

/* Automatic reboot time (1710/1711). */
typedef struct tagNET_DVR_AUTO_REBOOT_CFG {
    DWORD dwSize;
    BYTE byDate; /* weekly 1-7 (Monday to Sunday), monthly 1-31 */
    BYTE byHour;
    BYTE byMinute;
    BYTE byRes1;
    BYTE byMode; /* 0 weekly, any other value monthly; the device's own */
    BYTE byRes[11];
} NET_DVR_AUTO_REBOOT_CFG, *LPNET_DVR_AUTO_REBOOT_CFG;

/* Work mode of a decoder (9108/9109). */
typedef struct tagNET_DVR_DEV_WORK_MODE {
    DWORD dwSize;
    BYTE byWorkMode;    /* 1 channel, 2 stream id, 3 national standard access */
    BYTE byDisplayMode; /* 0 normal, 1 smooth */
    BYTE byRes[62];
} NET_DVR_DEV_WORK_MODE, *LPNET_DVR_DEV_WORK_MODE;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_SNMPCFG) == 244, "NET_DVR_SNMPCFG is 244 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_AUTO_REBOOT_CFG) == 20, "NET_DVR_AUTO_REBOOT_CFG is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_AUTO_REBOOT_CFG, byDate) == 4, "reboot day at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_AUTO_REBOOT_CFG, byHour) == 5, "reboot hour at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_AUTO_REBOOT_CFG, byMinute) == 6, "reboot minute at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_AUTO_REBOOT_CFG, byMode) == 8, "reboot mode at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_DEV_WORK_MODE) == 68, "NET_DVR_DEV_WORK_MODE is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEV_WORK_MODE, byWorkMode) == 4, "work mode at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEV_WORK_MODE, byDisplayMode) == 5, "display mode at 5");

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKDECODERSETTINGS_H */
