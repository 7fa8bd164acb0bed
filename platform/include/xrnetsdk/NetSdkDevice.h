/*
 * Network device SDK: the device parameter records and the device clock,
 * read and written with NET_DVR_GetDVRConfig / NET_DVR_SetDVRConfig
 * (NetSdkConfig.h).
 */
#ifndef XRNETSDK_NETSDKDEVICE_H
#define XRNETSDK_NETSDKDEVICE_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* Local time of the device: six 32-bit values, year with century, month
 * 1-12. Commands NET_DVR_GET_TIMECFG / NET_DVR_SET_TIMECFG. */
typedef struct tagNET_DVR_TIME {
    DWORD dwYear;
    DWORD dwMonth;
    DWORD dwDay;
    DWORD dwHour;
    DWORD dwMinute;
    DWORD dwSecond;
} NET_DVR_TIME, *LPNET_DVR_TIME;

/* Device parameters (180 bytes). Texts are zero-padded and not terminated
 * when they fill their field. */
typedef struct tagNET_DVR_DEVICECFG_V40 {
    DWORD dwSize;
    BYTE sDVRName[32];
    DWORD dwDVRID;         /* device number */
    DWORD dwRecycleRecord; /* record replace: 0 no, 1 yes */
    BYTE sSerialNumber[48];
    DWORD dwSoftwareVersion;
    DWORD dwSoftwareBuildDate;
    DWORD dwDSPSoftwareVersion;
    DWORD dwDSPSoftwareBuildDate;
    DWORD dwPanelVersion;
    DWORD dwHardwareVersion;
    BYTE byAlarmInPortNum;  /* analog alarm inputs */
    BYTE byAlarmOutPortNum; /* analog alarm outputs */
    BYTE byRS232Num;
    BYTE byRS485Num;
    BYTE byNetworkPortNum;
    BYTE byDiskCtrlNum;
    BYTE byDiskNum;
    BYTE byDVRType;   /* one-byte device type of the older record */
    BYTE byChanNum;   /* analog channels */
    BYTE byStartChan; /* first analog channel number */
    BYTE byDecodeChans;
    BYTE byVGANum;
    BYTE byUSBNum;
    BYTE byAuxOutNum;
    BYTE byAudioNum;
    BYTE byIPChanNum; /* IP channels, low byte */
    BYTE byZeroChanNum;
    BYTE bySupport;
    BYTE byEsataUsage;
    BYTE byIPCPlug;
    BYTE byStorageMode; /* 0 disk group, 1 quota, 2 draw frame */
    BYTE bySupport1;
    WORD wDevType; /* device type code */
    BYTE byDevTypeName[24];
    BYTE bySupport2;
    BYTE byAnalogAlarmInPortNum;
    BYTE byStartAlarmInNo; /* number of the first analog alarm input */
    BYTE byStartAlarmOutNo;
    BYTE byStartIPAlarmInNo;
    BYTE byStartIPAlarmOutNo;
    BYTE byHighIPChanNum; /* IP channels, high byte */
    BYTE byRes[9];
} NET_DVR_DEVICECFG_V40, *LPNET_DVR_DEVICECFG_V40;

/* The older device parameters (132 bytes): the same fields as bytes 0 to 131
 * of NET_DVR_DEVICECFG_V40. */
typedef struct tagNET_DVR_DEVICECFG {
    DWORD dwSize;
    BYTE sDVRName[32];
    DWORD dwDVRID;
    DWORD dwRecycleRecord;
    BYTE sSerialNumber[48];
    DWORD dwSoftwareVersion;
    DWORD dwSoftwareBuildDate;
    DWORD dwDSPSoftwareVersion;
    DWORD dwDSPSoftwareBuildDate;
    DWORD dwPanelVersion;
    DWORD dwHardwareVersion;
    BYTE byAlarmInPortNum;
    BYTE byAlarmOutPortNum;
    BYTE byRS232Num;
    BYTE byRS485Num;
    BYTE byNetworkPortNum;
    BYTE byDiskCtrlNum;
    BYTE byDiskNum;
    BYTE byDVRType;
    BYTE byChanNum;
    BYTE byStartChan;
    BYTE byDecodeChans;
    BYTE byVGANum;
    BYTE byUSBNum;
    BYTE byAuxOutNum;
    BYTE byAudioNum;
    BYTE byIPChanNum;
} NET_DVR_DEVICECFG, *LPNET_DVR_DEVICECFG;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_TIME) == 24, "NET_DVR_TIME is 24 bytes");

NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICECFG_V40) == 180, "NET_DVR_DEVICECFG_V40 is 180 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, sDVRName) == 4, "device name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, dwDVRID) == 36, "device number at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, dwRecycleRecord) == 40, "record replace at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, sSerialNumber) == 44, "serial number at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, dwSoftwareVersion) == 92, "software version at 92");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, dwSoftwareBuildDate) == 96, "build date at 96");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, dwDSPSoftwareVersion) == 100, "DSP version at 100");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, dwDSPSoftwareBuildDate) == 104, "DSP date at 104");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, dwPanelVersion) == 108, "panel version at 108");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, dwHardwareVersion) == 112, "hardware version at 112");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byAlarmInPortNum) == 116, "alarm inputs at 116");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byAlarmOutPortNum) == 117, "alarm outputs at 117");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byDiskNum) == 122, "disk count at 122");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byDVRType) == 123, "one-byte type at 123");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byChanNum) == 124, "analog channels at 124");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byStartChan) == 125, "first channel at 125");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byIPChanNum) == 131, "IP channels at 131");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byStorageMode) == 136, "storage mode at 136");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, wDevType) == 138, "device type at 138");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byDevTypeName) == 140, "type name at 140");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byStartAlarmInNo) == 166, "first alarm input at 166");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG_V40, byHighIPChanNum) == 170, "IP channels high at 170");

NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICECFG) == 132, "NET_DVR_DEVICECFG is 132 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG, sSerialNumber) == 44, "serial number at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG, dwSoftwareVersion) == 92, "software version at 92");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG, byAlarmInPortNum) == 116, "alarm inputs at 116");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG, byAlarmOutPortNum) == 117, "alarm outputs at 117");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICECFG, byIPChanNum) == 131, "IP channels at 131");

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKDEVICE_H */
