/*
 * Network device SDK: the device's own user accounts (commands
 * NET_DVR_GET_USERCFG_V30 / NET_DVR_SET_USERCFG_V30). Writing the table
 * changes the accounts with which the device accepts logins.
 */
#ifndef XRNETSDK_NETSDKUSER_H
#define XRNETSDK_NETSDKUSER_H

#include "NetSdkIpParam.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_MAX_USERNUM_V30 32

#pragma pack(push, 1)

/* One account (792 bytes). An entry whose name begins with a zero byte is a
 * free slot. Right arrays hold one byte per right or channel, 1 = granted. */
typedef struct tagNET_DVR_USER_INFO_V30 {
    BYTE sUserName[32];
    BYTE sPassword[16];
    BYTE byLocalRight[32];
    BYTE byRemoteRight[32];
    BYTE byNetPreviewRight[64];
    BYTE byLocalPlaybackRight[64];
    BYTE byNetPlaybackRight[64];
    BYTE byLocalRecordRight[64];
    BYTE byNetRecordRight[64];
    BYTE byLocalPTZRight[64];
    BYTE byNetPTZRight[64];
    BYTE byLocalBackupRight[64];
    NET_DVR_IPADDR struUserIP; /* bound address ("0.0.0.0" = none) */
    BYTE byMACAddr[6];         /* bound MAC address, all zero = none */
    BYTE byPriority;           /* 0 guest, 1 operator, 2 administrator, 255 none */
    BYTE byRes[17];
} NET_DVR_USER_INFO_V30, *LPNET_DVR_USER_INFO_V30;

typedef struct tagNET_DVR_USER_V30 {
    DWORD dwSize;
    NET_DVR_USER_INFO_V30 struUser[NET_DVR_MAX_USERNUM_V30];
} NET_DVR_USER_V30, *LPNET_DVR_USER_V30;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_USER_INFO_V30) == 792, "NET_DVR_USER_INFO_V30 is 792 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, sPassword) == 32, "password at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byLocalRight) == 48, "local rights at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byRemoteRight) == 80, "remote rights at 80");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byNetPreviewRight) == 112, "preview rights at 112");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byLocalPlaybackRight) == 176, "at 176");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byNetPlaybackRight) == 240, "at 240");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byLocalRecordRight) == 304, "at 304");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byNetRecordRight) == 368, "at 368");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byLocalPTZRight) == 432, "at 432");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byNetPTZRight) == 496, "at 496");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byLocalBackupRight) == 560, "at 560");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, struUserIP) == 624, "bound IPv4 at 624");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, struUserIP) + 16 == 640, "bound IPv6 at 640");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byMACAddr) == 768, "bound MAC at 768");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V30, byPriority) == 774, "level at 774");
NET_DVR_LAYOUT(sizeof(NET_DVR_USER_V30) == 25348, "NET_DVR_USER_V30 is 25348 bytes");

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKUSER_H */
