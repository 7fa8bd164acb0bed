/*
 * Network device SDK: the device's user accounts in the larger layout
 * (commands NET_DVR_GET_USER_V40 / NET_DVR_SET_USER_V40). Both layouts show
 * the same accounts: writing either changes the accounts with which the
 * device accepts logins.
 */
#ifndef XRNETSDK_NETSDKUSERV40_H
#define XRNETSDK_NETSDKUSERV40_H

#include "NetSdkIpParam.h"
#include "NetSdkTypes.h"
#include "NetSdkUser.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_GET_USER_V40 6187 /* NET_DVR_USER_V40, 536584; channel argument 0 */
#define NET_DVR_SET_USER_V40 6188

#define NET_DVR_MAX_CHANNUM_V40 512
/* Ends a list of channel numbers that is shorter than its array. */
#define NET_DVR_CHANNEL_LIST_END 0xFFFFFFFFu

#pragma pack(push, 1)

/* One account (16768 bytes). An entry whose name begins with a zero byte is
 * a free slot. The local and remote rights hold one byte per right,
 * 1 = granted; the per-channel rights list the channel numbers granted, in
 * ascending order, ended by NET_DVR_CHANNEL_LIST_END unless all 512 are
 * used. */
typedef struct tagNET_DVR_USER_INFO_V40 {
    BYTE sUserName[32];
    BYTE sPassword[16];
    BYTE byLocalRight[32];
    BYTE byRemoteRight[32];
    DWORD dwNetPreviewRight[NET_DVR_MAX_CHANNUM_V40];
    DWORD dwLocalRecordRight[NET_DVR_MAX_CHANNUM_V40];
    DWORD dwNetRecordRight[NET_DVR_MAX_CHANNUM_V40];
    DWORD dwLocalPlaybackRight[NET_DVR_MAX_CHANNUM_V40];
    DWORD dwNetPlaybackRight[NET_DVR_MAX_CHANNUM_V40];
    DWORD dwLocalPTZRight[NET_DVR_MAX_CHANNUM_V40];
    DWORD dwNetPTZRight[NET_DVR_MAX_CHANNUM_V40];
    DWORD dwLocalBackupRight[NET_DVR_MAX_CHANNUM_V40];
    NET_DVR_IPADDR struUserIP; /* bound address: IPv4 "0.0.0.0" and IPv6 "::" = none */
    BYTE byMACAddr[6];         /* bound MAC address, all zero = none */
    BYTE byPriority;           /* 0 guest, 1 operator, 2 administrator, 255 none */
    BYTE byRes[121];
} NET_DVR_USER_INFO_V40, *LPNET_DVR_USER_INFO_V40;

typedef struct tagNET_DVR_USER_V40 {
    DWORD dwSize;
    DWORD dwMaxUserNum; /* entries the device offers, at most 32 */
    NET_DVR_USER_INFO_V40 struUser[NET_DVR_MAX_USERNUM_V30];
} NET_DVR_USER_V40, *LPNET_DVR_USER_V40;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_USER_INFO_V40) == 16768, "NET_DVR_USER_INFO_V40 is 16768 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, sPassword) == 32, "V40 password at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, byLocalRight) == 48, "V40 local rights at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, byRemoteRight) == 80, "V40 remote rights at 80");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, dwNetPreviewRight) == 112, "V40 remote preview list at 112");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, dwLocalRecordRight) == 2160, "V40 local recording list at 2160");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, dwNetRecordRight) == 4208, "V40 remote recording list at 4208");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, dwLocalPlaybackRight) == 6256, "V40 local playback list at 6256");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, dwNetPlaybackRight) == 8304, "V40 remote playback list at 8304");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, dwLocalPTZRight) == 10352, "V40 local PTZ list at 10352");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, dwNetPTZRight) == 12400, "V40 remote PTZ list at 12400");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, dwLocalBackupRight) == 14448, "V40 local backup list at 14448");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, struUserIP) == 16496, "V40 bound IPv4 at 16496");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, struUserIP) + 16 == 16512, "V40 bound IPv6 at 16512");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, byMACAddr) == 16640, "V40 bound MAC at 16640");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_INFO_V40, byPriority) == 16646, "V40 level at 16646");
NET_DVR_LAYOUT(offsetof(NET_DVR_USER_V40, struUser) == 8, "V40 users from 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_USER_V40) == 536584, "NET_DVR_USER_V40 is 536584 bytes");

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKUSERV40_H */
