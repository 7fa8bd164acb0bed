/*
 * Network device SDK: the configuration blocks of alarm inputs, zero
 * channels and network disks.
 */
#ifndef XRNETSDK_NETSDKCHANNELCFG_H
#define XRNETSDK_NETSDKCHANNELCFG_H

#include "NetSdkTypes.h"

#define NET_DVR_GET_IPALARMINCFG 1050 /* NET_DVR_IPALARMINCFG, 2564, read only */
#define NET_DVR_SET_ZERO_ZOOM 1106    /* NET_DVR_ZERO_ZOOMCFG, 76, per zero channel */
#define NET_DVR_GET_ZERO_ZOOM 1107

/* Alarm inputs from this number on are those a recorder takes over from its
 * IP devices: number = base + index in the IP alarm input table. */
#define NET_DVR_IP_ALARMIN_BASE 32
#define NET_DVR_MAX_NET_DISK 16

#pragma pack(push, 1)

/* One alarm input (NET_DVR_GET_ALARMINCFG_V30, per alarm input number). */
typedef struct tagNET_DVR_ALARMINCFG_V30 {
    DWORD dwSize;
    BYTE sAlarmInName[32]; /* not terminated when all 32 bytes are used */
    BYTE byAlarmType;      /* 0 normally open, 1 normally closed */
    BYTE byAlarmInHandle;  /* 1: the input is handled */
    BYTE byRes1[326];      /* handling and schedule, not used by the client */
    /* 1 = the input records channel (first channel number + index). */
    BYTE byRelRecordChan[64];
    BYTE byRes2[592];
} NET_DVR_ALARMINCFG_V30, *LPNET_DVR_ALARMINCFG_V30;

/* One zero channel (NET_DVR_GET_ZEROCHANCFG, per zero channel number). */
typedef struct tagNET_DVR_ZEROCHANCFG {
    DWORD dwSize;
    BYTE byEnable; /* 1 enabled */
    BYTE byRes1[3];
    DWORD dwVideoBitrate;
    DWORD dwVideoFrameRate;
    BYTE byRes2[32];
} NET_DVR_ZEROCHANCFG, *LPNET_DVR_ZEROCHANCFG;

/* Which picture of a zero channel is zoomed (per zero channel number). */
typedef struct tagNET_DVR_ZERO_ZOOMCFG {
    DWORD dwSize;
    float fX; /* the point of the zoomed picture, 0 to 1 */
    float fY;
    BYTE byState;         /* 1: one picture fills the zero channel */
    BYTE byPreviewNumber; /* pictures shown; 0 when zoomed */
    BYTE byPreviewSeq[30];
    BYTE byRes[32];
} NET_DVR_ZERO_ZOOMCFG, *LPNET_DVR_ZERO_ZOOMCFG;

/* One network disk of a device. An entry is in use when its directory is
 * not empty; an address of "0.0.0.0" names no server. */
typedef struct tagNET_DVR_SINGLE_NET_DISK_INFO {
    BYTE byNetDiskType; /* 0 NAS, 1 IP SAN */
    BYTE byRes1[3];
    BYTE sIpV4[16]; /* the server's address as text */
    BYTE byIPv6[128];
    BYTE sDirectory[128]; /* device code page */
    BYTE byRes2[4];
    BYTE byMountType; /* 1 NFS, 2 CIFS, 0 not chosen */
    BYTE byRes3[3];
    BYTE sUserName[32]; /* CIFS only; locale code page */
    BYTE sPassword[16];
    BYTE byRes4[12];
} NET_DVR_SINGLE_NET_DISK_INFO, *LPNET_DVR_SINGLE_NET_DISK_INFO;

typedef struct tagNET_DVR_NET_DISKCFG {
    DWORD dwSize;
    NET_DVR_SINGLE_NET_DISK_INFO struNetDiskParam[NET_DVR_MAX_NET_DISK];
} NET_DVR_NET_DISKCFG, *LPNET_DVR_NET_DISKCFG;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMINCFG_V30) == 1020, "alarm input block is 1020 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V30, sAlarmInName) == 4, "alarm input: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINCFG_V30, byRelRecordChan) == 364, "alarm input: record flags at 364");
NET_DVR_LAYOUT(sizeof(NET_DVR_ZEROCHANCFG) == 48, "zero channel block is 48 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZEROCHANCFG, byEnable) == 4, "zero channel: enable at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZEROCHANCFG, dwVideoBitrate) == 8, "zero channel: bit rate code at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZEROCHANCFG, dwVideoFrameRate) == 12, "zero channel: frame rate code at 12");
NET_DVR_LAYOUT(sizeof(NET_DVR_ZERO_ZOOMCFG) == 76, "zero channel zoom block is 76 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZERO_ZOOMCFG, fX) == 4, "zero zoom: x at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZERO_ZOOMCFG, fY) == 8, "zero zoom: y at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZERO_ZOOMCFG, byState) == 12, "zero zoom: state at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZERO_ZOOMCFG, byPreviewNumber) == 13, "zero zoom: picture count at 13");
NET_DVR_LAYOUT(sizeof(NET_DVR_SINGLE_NET_DISK_INFO) == 344, "network disk entry is 344 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_NET_DISK_INFO, sIpV4) == 4, "network disk: address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_NET_DISK_INFO, byIPv6) == 20, "network disk: IPv6 part at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_NET_DISK_INFO, sDirectory) == 148, "network disk: directory at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_NET_DISK_INFO, byMountType) == 280, "network disk: mount type at 280");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_NET_DISK_INFO, sUserName) == 284, "network disk: user name at 284");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_NET_DISK_INFO, sPassword) == 316, "network disk: password at 316");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_NET_DISK_INFO, byRes4) == 332, "network disk: reserved tail at 332");
NET_DVR_LAYOUT(sizeof(NET_DVR_NET_DISKCFG) == 5508, "network disk block is 5508 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NET_DISKCFG, struNetDiskParam) == 4, "network disks at 4");

#endif /* XRNETSDK_NETSDKCHANNELCFG_H */
