/*
 * Network device SDK: the channels of a camera device as a recorder finds
 * them (NET_DVR_GetDeviceConfig with command 6165, count 0, no status list).
 * The recorder logs in to the device the request names and answers one page
 * of 64 of its channels per call; the page number is one byte, as a channel
 * number on a device is.
 */
#ifndef XRNETSDK_NETSDKDEVICECHANNELS_H
#define XRNETSDK_NETSDKDEVICECHANNELS_H

#include "NetSdkIpParam.h"

#define NET_DVR_GET_DEVICE_CHANNELS 6165
#define NET_DVR_DEVICE_CHANNEL_PAGE 64  /* channels of one answer */
#define NET_DVR_DEVICE_CHANNEL_LISTED 0 /* a state byte that lists its channel */

#pragma pack(push, 1)

typedef struct tagNET_DVR_DEVICE_CHANNEL_COND {
    DWORD dwSize;        /* 300 */
    BYTE byPage;         /* 0: channels 1 to 64 of the device, 1: the next 64, ... */
    BYTE byProtocolType; /* a type id of the recorder's protocol list */
    BYTE byAddressType;  /* 0 IP address, 1 domain name */
    BYTE byRes1;
    char sUserName[NET_DVR_NAME_LEN];
    char sPassword[NET_DVR_PASSWD_LEN];
    char sDomain[NET_DVR_DOMAIN_LEN];
    NET_DVR_IPADDR struIP;
    WORD wPort;
    BYTE byRes2[34];
} NET_DVR_DEVICE_CHANNEL_COND, *LPNET_DVR_DEVICE_CHANNEL_COND;

typedef struct tagNET_DVR_DEVICE_CHANNEL_LIST {
    DWORD dwSize;         /* 104 */
    DWORD dwChannelCount; /* of the whole device, not of the page */
    BYTE byChannelState[NET_DVR_DEVICE_CHANNEL_PAGE];
    BYTE byRes[32];
} NET_DVR_DEVICE_CHANNEL_LIST, *LPNET_DVR_DEVICE_CHANNEL_LIST;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICE_CHANNEL_COND) == 300, "device channel request is 300 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, byPage) == 4, "device channel request: page at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, byProtocolType) == 5, "device channel request: protocol at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, byAddressType) == 6, "device channel request: address kind at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, byRes1) == 7, "device channel request: zero at 7");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, sUserName) == 8, "device channel request: user name at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, sPassword) == 40, "device channel request: password at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, sDomain) == 56, "device channel request: domain at 56");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, struIP) == 120, "device channel request: IPv4 text at 120");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, struIP) + NET_DVR_IPV4_ADDR_LEN == 136,
               "device channel request: IPv6 text at 136");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, wPort) == 264, "device channel request: port at 264");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_COND, byRes2) == 266, "device channel request: zeros from 266");

NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICE_CHANNEL_LIST) == 104, "device channel answer is 104 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_LIST, dwChannelCount) == 4, "device channel answer: count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_LIST, byChannelState) == 8, "device channel answer: states at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_CHANNEL_LIST, byRes) == 72, "device channel answer: the rest from 72");

#endif /* XRNETSDK_NETSDKDEVICECHANNELS_H */
