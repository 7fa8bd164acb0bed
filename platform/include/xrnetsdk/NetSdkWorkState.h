/*
 * Network device SDK: the device work state (NET_DVR_GetDVRWorkState_V30).
 */
#ifndef XRNETSDK_NETSDKWORKSTATE_H
#define XRNETSDK_NETSDKWORKSTATE_H

#include "NetSdkIpParam.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

typedef struct tagNET_DVR_DISKSTATE {
    DWORD dwVolume;         /* capacity in MB; 0 = no disk */
    DWORD dwFreeSpace;      /* MB */
    DWORD dwHardDiskStatic; /* disk state */
} NET_DVR_DISKSTATE, *LPNET_DVR_DISKSTATE;

/* State of one channel (892 bytes). */
typedef struct tagNET_DVR_CHANNELSTATE_V30 {
    BYTE byRecordStatic;   /* 1 while recording */
    BYTE bySignalStatic;   /* 0 signal, 1 signal lost */
    BYTE byHardwareStatic; /* 0 normal */
    BYTE byRes1;
    DWORD dwBitRate;                /* current bitrate */
    DWORD dwLinkNum;                /* clients connected to the channel */
    NET_DVR_IPADDR struClientIP[6]; /* addresses of the connected clients */
    DWORD dwIPLinkNum;              /* connected IP cameras */
    BYTE byRes[12];
} NET_DVR_CHANNELSTATE_V30, *LPNET_DVR_CHANNELSTATE_V30;

typedef struct tagNET_DVR_WORKSTATE_V30 {
    DWORD dwDeviceStatic; /* 0 normal */
    NET_DVR_DISKSTATE struHardDiskStatic[33];
    /* Index = channel number - first channel number. */
    NET_DVR_CHANNELSTATE_V30 struChanStatic[64];
    BYTE byAlarmInStatic[160];
    BYTE byAlarmOutStatic[96];
    DWORD dwLocalDisplay;
    BYTE byAudioChanStatus[2];
    BYTE byRes[10];
} NET_DVR_WORKSTATE_V30, *LPNET_DVR_WORKSTATE_V30;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_DISKSTATE) == 12, "NET_DVR_DISKSTATE is 12 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_CHANNELSTATE_V30) == 892, "NET_DVR_CHANNELSTATE_V30 is 892 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CHANNELSTATE_V30, bySignalStatic) == 1, "signal at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_CHANNELSTATE_V30, byHardwareStatic) == 2, "hardware at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_CHANNELSTATE_V30, dwBitRate) == 4, "bitrate at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_CHANNELSTATE_V30, dwLinkNum) == 8, "connections at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_CHANNELSTATE_V30, dwIPLinkNum) == 876, "IP links at 876");
NET_DVR_LAYOUT(sizeof(NET_DVR_WORKSTATE_V30) == 57760, "NET_DVR_WORKSTATE_V30 is 57760 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WORKSTATE_V30, struHardDiskStatic) == 4, "disk states at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_WORKSTATE_V30, struChanStatic) == 400, "channel states at 400");

/* Fills the whole record; FALSE on failure. */
NET_DVR_API BOOL NET_DVR_GetDVRWorkState_V30(LONG lUserID, LPNET_DVR_WORKSTATE_V30 lpWorkState);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKWORKSTATE_H */
