/*
 * IP channel records of the network device SDK: how a recorder reaches the
 * IP devices behind its digital channels, and the alarm inputs and outputs it
 * takes over from them.
 *
 * Every record is packed to the byte layout that devices and callers share;
 * the NET_DVR_LAYOUT lines pin each size and each offset that callers read,
 * so a field change that moves one of them does not compile. Reserved arrays
 * fill the bytes that no caller names; they travel unchanged.
 *
 * Numbering used throughout: an IP device number (IP device id) is 1-based,
 * 0 meaning "no device"; in the 64-channel group records its 16-bit value is
 * split into a low byte (byIPID) and a high byte (byIPIDHigh).
 */
#ifndef XRNETSDK_NETSDKIPPARAM_H
#define XRNETSDK_NETSDKIPPARAM_H

#include "NetSdkTypes.h"

#define NET_DVR_MAX_IP_DEVICE 32      /* IP devices of the older record */
#define NET_DVR_MAX_IP_CHANNEL 32     /* IP channels of the older record */
#define NET_DVR_MAX_ANALOG_CHANNEL 32 /* analog enable bytes of the older record */
#define NET_DVR_MAX_IP_DEVICE_V40 64  /* IP devices of one group record */
#define NET_DVR_MAX_CHANNUM_V30 64    /* analog enable bytes, channels per group */
#define NET_DVR_MAX_IP_ALARMIN 128
#define NET_DVR_MAX_IP_ALARMOUT 64
#define NET_DVR_MAX_IP_ALARMIN_V40 4096
#define NET_DVR_MAX_IP_ALARMOUT_V40 4096

#define NET_DVR_IPV4_ADDR_LEN 16
#define NET_DVR_IPV6_ADDR_LEN 128
#define NET_DVR_NAME_LEN 32
#define NET_DVR_PASSWD_LEN 16
#define NET_DVR_DOMAIN_LEN 64
#define NET_DVR_SERIALNO_LEN 48

/* Stream source kinds of a stream-mode entry (its first byte). */
#define NET_DVR_STREAM_FROM_DEVICE 0       /* straight from an entry of the IP device table */
#define NET_DVR_STREAM_FROM_MEDIA_SERVER 1 /* from the device through a stream media server */
#define NET_DVR_STREAM_FROM_IP_SERVER 2    /* from a device found through an IP Server */
#define NET_DVR_STREAM_FROM_DDNS 5         /* from a device found through dynamic DNS */

#pragma pack(push, 1)

/* An address as texts: IPv4 dotted text, then IPv6 text; zero-terminated. */
typedef struct tagNET_DVR_IPADDR {
    char sIpV4[NET_DVR_IPV4_ADDR_LEN];
    char sIpV6[NET_DVR_IPV6_ADDR_LEN];
} NET_DVR_IPADDR, *LPNET_DVR_IPADDR;

/* One IP device (camera or encoder) that a recorder logs in to. */
typedef struct tagNET_DVR_IPDEVINFO {
    BYTE byEnable;       /* 0 free, 1 in use */
    BYTE byProtocolType; /* a type id of the recorder's protocol list */
    BYTE byQuickAdd;
    BYTE byRes1;
    char sUserName[NET_DVR_NAME_LEN];
    char sPassword[NET_DVR_PASSWD_LEN];
    char sDomain[NET_DVR_DOMAIN_LEN]; /* empty when the device is given by address */
    NET_DVR_IPADDR struIP;
    WORD wPort;
    BYTE byRes2[34];
} NET_DVR_IPDEVINFO, *LPNET_DVR_IPDEVINFO;

/* A digital channel taken straight from an IP device. */
typedef struct tagNET_DVR_IPCHANINFO {
    BYTE byEnable;   /* online flag */
    BYTE byIPID;     /* IP device number, low byte; 0 = no device */
    BYTE byChannel;  /* channel number on that device */
    BYTE byIPIDHigh; /* IP device number, high byte */
    BYTE byTransProtocol;
    BYTE byRes[31];
} NET_DVR_IPCHANINFO, *LPNET_DVR_IPCHANINFO;

/* Kind 1: the device's stream relayed by a stream media server. */
typedef struct tagNET_DVR_STREAM_SERVER_SOURCE {
    BYTE byRes1[4];
    BYTE byServerValid; /* 0 = slot free */
    BYTE byRes2[3];
    NET_DVR_IPADDR struServerIP;
    WORD wServerPort;
    BYTE byServerTransmitType;
    BYTE byRes3[69];
    NET_DVR_IPADDR struDevIP;
    WORD wDevPort;
    BYTE byChannel;
    BYTE byTransProtocol;
    BYTE byStreamType; /* 0 main stream, 1 sub stream */
    BYTE byMakerCode;
    BYTE byRes4[6];
    char sDomain[NET_DVR_DOMAIN_LEN];
    char sUserName[NET_DVR_NAME_LEN];
    char sPassword[NET_DVR_PASSWD_LEN];
} NET_DVR_STREAM_SERVER_SOURCE, *LPNET_DVR_STREAM_SERVER_SOURCE;

/* Kind 2: a device found by name through an IP Server. */
typedef struct tagNET_DVR_IPSERVER_SOURCE {
    BYTE byEnable; /* 0 = slot free */
    BYTE byRes1[3];
    NET_DVR_IPADDR struServerIP;
    WORD wServerPort;
    WORD wDevNameLen;
    char sDevName[NET_DVR_NAME_LEN];
    WORD wSerialNumberLen;
    BYTE byRes2[4];
    char sSerialNumber[NET_DVR_SERIALNO_LEN];
    char sUserName[NET_DVR_NAME_LEN];
    char sPassword[NET_DVR_PASSWD_LEN];
    BYTE byChannel;
    BYTE byRes3[11];
} NET_DVR_IPSERVER_SOURCE, *LPNET_DVR_IPSERVER_SOURCE;

/* Kind 5: a device found by alias through a dynamic DNS server. */
typedef struct tagNET_DVR_DDNS_SOURCE {
    BYTE byEnable; /* 0 = slot free */
    BYTE byRes1[3];
    char sServerAddress[NET_DVR_DOMAIN_LEN];
    WORD wServerPort;
    WORD wAliasLen;
    char sAlias[NET_DVR_NAME_LEN];
    WORD wSerialNumberLen;
    BYTE byRes2[2];
    char sSerialNumber[NET_DVR_SERIALNO_LEN];
    char sUserName[NET_DVR_NAME_LEN];
    char sPassword[NET_DVR_PASSWD_LEN];
    BYTE byChannel;
    BYTE byRes3[11];
} NET_DVR_DDNS_SOURCE, *LPNET_DVR_DDNS_SOURCE;

/* The kind-dependent part of a stream-mode entry, chosen by byGetStreamType. */
typedef union tagNET_DVR_STREAM_SOURCE {
    BYTE byUnion[492];
    NET_DVR_IPCHANINFO struChanInfo;               /* kind 0 */
    NET_DVR_STREAM_SERVER_SOURCE struServerSource; /* kind 1 */
    NET_DVR_IPSERVER_SOURCE struIPServerSource;    /* kind 2 */
    NET_DVR_DDNS_SOURCE struDDNSSource;            /* kind 5 */
} NET_DVR_STREAM_SOURCE;

/* Where one digital channel takes its stream from. */
typedef struct tagNET_DVR_STREAM_MODE {
    BYTE byGetStreamType; /* NET_DVR_STREAM_FROM_* */
    BYTE byRes[3];
    NET_DVR_STREAM_SOURCE uGetStream;
} NET_DVR_STREAM_MODE, *LPNET_DVR_STREAM_MODE;

/* IP channels of a recorder with at most 32 of them. */
typedef struct tagNET_DVR_IPPARACFG_V31 {
    DWORD dwSize;
    BYTE byAnalogChanEnable[NET_DVR_MAX_ANALOG_CHANNEL];
    NET_DVR_IPDEVINFO struIPDevInfo[NET_DVR_MAX_IP_DEVICE];
    NET_DVR_IPCHANINFO struIPChanInfo[NET_DVR_MAX_IP_CHANNEL];
} NET_DVR_IPPARACFG_V31, *LPNET_DVR_IPPARACFG_V31;

/*
 * IP channels of one group of 64; a recorder with more keeps one record per
 * group. Group count and start channel are meaningful in group 0's record.
 */
typedef struct tagNET_DVR_IPPARACFG_V40 {
    DWORD dwSize;
    LONG lGroupNum; /* number of 64-channel groups */
    DWORD dwAnalogChanNum;
    DWORD dwDigitalChanNum;
    LONG lStartDigitalChan; /* channel number of the first IP channel */
    BYTE byAnalogChanEnable[NET_DVR_MAX_CHANNUM_V30];
    NET_DVR_IPDEVINFO struIPDevInfo[NET_DVR_MAX_IP_DEVICE_V40];
    NET_DVR_STREAM_MODE struStreamMode[NET_DVR_MAX_CHANNUM_V30];
    BYTE byRes[20];
} NET_DVR_IPPARACFG_V40, *LPNET_DVR_IPPARACFG_V40;

/* An alarm input a recorder takes over from one of its IP devices. */
typedef struct tagNET_DVR_IPALARMININFO {
    BYTE byIPID;    /* IP device number; 0 = unused entry */
    BYTE byAlarmIn; /* input number on that device */
    BYTE byRes[18];
} NET_DVR_IPALARMININFO, *LPNET_DVR_IPALARMININFO;

typedef struct tagNET_DVR_IPALARMOUTINFO {
    BYTE byIPID;
    BYTE byAlarmOut;
    BYTE byRes[18];
} NET_DVR_IPALARMOUTINFO, *LPNET_DVR_IPALARMOUTINFO;

typedef struct tagNET_DVR_IPALARMININFO_V40 {
    DWORD dwIPID;
    DWORD dwAlarmIn;
    BYTE byRes[32];
} NET_DVR_IPALARMININFO_V40, *LPNET_DVR_IPALARMININFO_V40;

typedef struct tagNET_DVR_IPALARMOUTINFO_V40 {
    DWORD dwIPID;
    DWORD dwAlarmOut;
    BYTE byRes[32];
} NET_DVR_IPALARMOUTINFO_V40, *LPNET_DVR_IPALARMOUTINFO_V40;

typedef struct tagNET_DVR_IPALARMINCFG {
    DWORD dwSize;
    NET_DVR_IPALARMININFO struIPAlarmInInfo[NET_DVR_MAX_IP_ALARMIN];
} NET_DVR_IPALARMINCFG, *LPNET_DVR_IPALARMINCFG;

typedef struct tagNET_DVR_IPALARMOUTCFG {
    DWORD dwSize;
    NET_DVR_IPALARMOUTINFO struIPAlarmOutInfo[NET_DVR_MAX_IP_ALARMOUT];
} NET_DVR_IPALARMOUTCFG, *LPNET_DVR_IPALARMOUTCFG;

typedef struct tagNET_DVR_IPALARMINCFG_V40 {
    DWORD dwSize;
    DWORD dwCurIPAlarmInNum;
    NET_DVR_IPALARMININFO_V40 struIPAlarmInInfo[NET_DVR_MAX_IP_ALARMIN_V40];
    BYTE byRes[256];
} NET_DVR_IPALARMINCFG_V40, *LPNET_DVR_IPALARMINCFG_V40;

typedef struct tagNET_DVR_IPALARMOUTCFG_V40 {
    DWORD dwSize;
    DWORD dwCurIPAlarmOutNum;
    NET_DVR_IPALARMOUTINFO_V40 struIPAlarmOutInfo[NET_DVR_MAX_IP_ALARMOUT_V40];
    BYTE byRes[256];
} NET_DVR_IPALARMOUTCFG_V40, *LPNET_DVR_IPALARMOUTCFG_V40;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_IPADDR) == 144, "address texts are 16 + 128 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPADDR, sIpV6) == 16, "IPv6 text at 16");

NET_DVR_LAYOUT(sizeof(NET_DVR_IPDEVINFO) == 296, "IP device entry is 296 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPDEVINFO, byProtocolType) == 1, "device entry: protocol at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPDEVINFO, byQuickAdd) == 2, "device entry: quick-add flag at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPDEVINFO, sUserName) == 4, "device entry: user name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPDEVINFO, sPassword) == 36, "device entry: password at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPDEVINFO, sDomain) == 52, "device entry: domain at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPDEVINFO, struIP) == 116, "device entry: IPv4 text at 116");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPDEVINFO, struIP) + NET_DVR_IPV4_ADDR_LEN == 132, "device entry: IPv6 text at 132");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPDEVINFO, wPort) == 260, "device entry: port at 260");

NET_DVR_LAYOUT(sizeof(NET_DVR_IPCHANINFO) == 36, "IP channel entry is 36 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPCHANINFO, byIPID) == 1, "IP channel: device id at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPCHANINFO, byChannel) == 2, "IP channel: channel at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPCHANINFO, byIPIDHigh) == 3, "IP channel: device id high byte at 3");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPCHANINFO, byTransProtocol) == 4, "IP channel: transport at 4");

/* Offsets of the kind-dependent parts, counted from the start of the entry (4 + member). */
NET_DVR_LAYOUT(sizeof(NET_DVR_STREAM_SERVER_SOURCE) == 492, "media server source is 492 bytes");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, byServerValid) == 8, "kind 1: valid at 8");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, struServerIP) == 12, "kind 1: server IPv4 at 12");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, wServerPort) == 156, "kind 1: server port at 156");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, byServerTransmitType) == 158, "kind 1: transmit type at 158");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, struDevIP) == 228, "kind 1: device IPv4 at 228");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, struDevIP) + NET_DVR_IPV4_ADDR_LEN == 244,
               "kind 1: device IPv6 at 244");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, wDevPort) == 372, "kind 1: device port at 372");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, byChannel) == 374, "kind 1: channel at 374");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, byTransProtocol) == 375, "kind 1: transport at 375");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, byStreamType) == 376, "kind 1: stream type at 376");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, byMakerCode) == 377, "kind 1: maker code at 377");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, sDomain) == 384, "kind 1: domain at 384");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, sUserName) == 448, "kind 1: user name at 448");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_STREAM_SERVER_SOURCE, sPassword) == 480, "kind 1: password at 480");

NET_DVR_LAYOUT(sizeof(NET_DVR_IPSERVER_SOURCE) == 298, "IP Server source is 298 bytes");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, struServerIP) == 8, "kind 2: server IPv4 at 8");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, wServerPort) == 152, "kind 2: port at 152");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, wDevNameLen) == 154, "kind 2: name length at 154");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, sDevName) == 156, "kind 2: name at 156");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, wSerialNumberLen) == 188, "kind 2: serial length at 188");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, sSerialNumber) == 194, "kind 2: serial at 194");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, sUserName) == 242, "kind 2: user name at 242");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, sPassword) == 274, "kind 2: password at 274");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_IPSERVER_SOURCE, byChannel) == 290, "kind 2: channel at 290");

NET_DVR_LAYOUT(sizeof(NET_DVR_DDNS_SOURCE) == 216, "dynamic DNS source is 216 bytes");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, sServerAddress) == 8, "kind 5: server address at 8");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, wServerPort) == 72, "kind 5: port at 72");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, wAliasLen) == 74, "kind 5: alias length at 74");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, sAlias) == 76, "kind 5: alias at 76");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, wSerialNumberLen) == 108, "kind 5: serial length at 108");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, sSerialNumber) == 112, "kind 5: serial at 112");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, sUserName) == 160, "kind 5: user name at 160");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, sPassword) == 192, "kind 5: password at 192");
NET_DVR_LAYOUT(4 + offsetof(NET_DVR_DDNS_SOURCE, byChannel) == 208, "kind 5: channel at 208");

NET_DVR_LAYOUT(sizeof(NET_DVR_STREAM_SOURCE) == 492, "kind-dependent part is 492 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_STREAM_MODE) == 496, "stream-mode entry is 496 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_STREAM_MODE, uGetStream) == 4, "stream-mode entry: kind part at 4");
/* Entry bytes 4, 5, 6, 7 and 8 of a kind-0 entry. */
NET_DVR_LAYOUT(offsetof(NET_DVR_STREAM_MODE, uGetStream) + offsetof(NET_DVR_IPCHANINFO, byIPID) == 5,
               "stream-mode entry: device id at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_STREAM_MODE, uGetStream) + offsetof(NET_DVR_IPCHANINFO, byIPIDHigh) == 7,
               "stream-mode entry: device id high byte at 7");

NET_DVR_LAYOUT(sizeof(NET_DVR_IPPARACFG_V31) == 10660, "older IP parameter record is 10660 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V31, byAnalogChanEnable) == 4, "V31: analog enables at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V31, struIPDevInfo) == 36, "V31: device table at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V31, struIPChanInfo) == 9508, "V31: channel entries at 9508");

NET_DVR_LAYOUT(sizeof(NET_DVR_IPPARACFG_V40) == 50792, "IP parameter group record is 50792 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V40, lGroupNum) == 4, "V40: group count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V40, dwAnalogChanNum) == 8, "V40: analog count at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V40, dwDigitalChanNum) == 12, "V40: digital count at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V40, lStartDigitalChan) == 16, "V40: start channel at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V40, byAnalogChanEnable) == 20, "V40: analog enables at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V40, struIPDevInfo) == 84, "V40: device table at 84");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V40, struStreamMode) == 19028, "V40: stream entries at 19028");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPPARACFG_V40, byRes) == 50772, "V40: reserved tail at 50772");

NET_DVR_LAYOUT(sizeof(NET_DVR_IPALARMININFO) == 20, "IP alarm input entry is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMININFO, byAlarmIn) == 1, "IP alarm input: number at 1");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPALARMOUTINFO) == 20, "IP alarm output entry is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMOUTINFO, byAlarmOut) == 1, "IP alarm output: number at 1");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPALARMININFO_V40) == 40, "large IP alarm input entry is 40 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMININFO_V40, dwAlarmIn) == 4, "large IP alarm input: number at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPALARMOUTINFO_V40) == 40, "large IP alarm output entry is 40 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMOUTINFO_V40, dwAlarmOut) == 4, "large IP alarm output: number at 4");

NET_DVR_LAYOUT(sizeof(NET_DVR_IPALARMINCFG) == 2564, "IP alarm input table is 2564 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMINCFG, struIPAlarmInInfo) == 4, "IP alarm input table: entries at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPALARMOUTCFG) == 1284, "IP alarm output table is 1284 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMOUTCFG, struIPAlarmOutInfo) == 4, "IP alarm output table: entries at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPALARMINCFG_V40) == 164104, "large IP alarm input table is 164104 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMINCFG_V40, dwCurIPAlarmInNum) == 4, "large input table: count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMINCFG_V40, struIPAlarmInInfo) == 8, "large input table: entries at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPALARMOUTCFG_V40) == 164104, "large IP alarm output table is 164104 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPALARMOUTCFG_V40, struIPAlarmOutInfo) == 8, "large output table: entries at 8");

#endif /* XRNETSDK_NETSDKIPPARAM_H */
