/*
 * Network device SDK: the main control panel of a matrix (video integrated
 * platform). It lists the subsystems in its slots, describes its boards in
 * one platform ability and keeps NAT association and alarm settings of its
 * own. Its device, network and user records are the recorders' ones, asked
 * on channel NET_DVR_MATRIX_CHANNEL.
 */
#ifndef XRNETSDK_NETSDKMATRIX_H
#define XRNETSDK_NETSDKMATRIX_H

#include <stddef.h>

#include "NetSdkChannelSettings.h"
#include "NetSdkDeviceSettings.h"
#include "NetSdkIpParam.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_MATRIX_CHANNEL 0xFFFF
#define NET_DVR_MAX_SUBSYSTEM_NUM_V40 120

#define NET_DVR_GET_NATASSOCIATECFG 1110 /* NET_DVR_NATASSOCIATECFG, 3980 */
#define NET_DVR_SET_NATASSOCIATECFG 1111
#define NET_DVR_GET_VIDEOPLATFORMALARMCFG 1130 /* NET_DVR_VIDEOPLATFORMALARMCFG, 2364 */
#define NET_DVR_SET_VIDEOPLATFORMALARMCFG 1131
#define VIDEOPLATFORM_ABILITY_V40 560 /* NET_DVR_GetDeviceAbility: NET_DVR_VIDEOPLATFORM_ABILITY_V40 */

/* Subsystem types of the first byte of an entry; 0 an empty slot. */
#define NET_DVR_SUBSYSTEM_DECODER 1
#define NET_DVR_SUBSYSTEM_ENCODER 2
#define NET_DVR_SUBSYSTEM_INPUT 4
#define NET_DVR_SUBSYSTEM_ALARM 6
#define NET_DVR_SUBSYSTEM_SERVER 12

#pragma pack(push, 1)

/* One slot's subsystem, 732 bytes: the board's kind, slot, network address
 * and the account a client logs in to it with. Every text is zero-terminated
 * inside its field; the addresses use the IPv4 text of their record. */
typedef struct tagNET_DVR_SUBSYSTEMINFO_V40 {
    BYTE bySubSystemType;
    BYTE byChan;
    BYTE byRes1;
    BYTE bySlotNum;
    BYTE byRes2[4];
    NET_DVR_IPADDR struSubSystemIP;
    NET_DVR_IPADDR struSubSystemIPMask;
    NET_DVR_IPADDR struGatewayIpAddr;
    WORD wSubSystemPort;
    BYTE byRes3[6];
    BYTE sUserName[32];
    BYTE sPassword[144];
    BYTE sSerialNumber[48];
    BYTE byRes4[60];
} NET_DVR_SUBSYSTEMINFO_V40, *LPNET_DVR_SUBSYSTEMINFO_V40;

/* Every slot's subsystem, 87852 bytes. */
typedef struct tagNET_DVR_ALLSUBSYSTEMINFO_V40 {
    DWORD dwSize;
    NET_DVR_SUBSYSTEMINFO_V40 struSubSystemInfo[NET_DVR_MAX_SUBSYSTEM_NUM_V40];
    BYTE byRes[8];
} NET_DVR_ALLSUBSYSTEMINFO_V40, *LPNET_DVR_ALLSUBSYSTEMINFO_V40;

/* The platform's boards and ports, 25624 bytes. */
typedef struct tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 {
    DWORD dwSize;
    BYTE byDecoderSubSystems;
    BYTE byEncoderSubSystems;
    BYTE bySupportNat;
    BYTE byInputSubSystems;
    BYTE byCodecSubSystems;
    BYTE byAlarmSubSystems;
    BYTE byScreenSubSystems;
    BYTE byRes1;
    BYTE byOutputSubSystems;
    BYTE bySpliceSubSystems;
    BYTE byBackupSubSystems;
    BYTE byRes2[24969];
    BYTE byRS485Num;
    BYTE byRS232Num;
    BYTE byRes3[638];
} NET_DVR_VIDEOPLATFORM_ABILITY_V40, *LPNET_DVR_VIDEOPLATFORM_ABILITY_V40;

/* NAT association of a matrix (1110): the platform's two NAT addresses,
 * each in a network-parameter block (address and mask of the first
 * interface, gateway), the internal address in the second interface of
 * both blocks, and the switch. */
typedef struct tagNET_DVR_NATASSOCIATECFG {
    DWORD dwSize; /* 3980 */
    NET_DVR_NETCFG_V30 struNatIpAddress[2];
    BYTE natEnabled; /* 1: NAT association on */
    BYTE byRes2[63];
} NET_DVR_NATASSOCIATECFG, *LPNET_DVR_NATASSOCIATECFG;

#define NET_DVR_MAX_VIDEOPLATFORM_EXCEPTION 7

/* The matrix's own alarms (1130): the temperature alarm with its limits in
 * hundredths of a degree Celsius, the hot-plug alarm, each with its
 * handling and weekly schedule, and the handling of the exception types
 * 0-6 (fan, subsystem, address conflict, network broken, illegal access,
 * optical, front panel). A schedule's stop hour of 24 ends the day. */
typedef struct tagNET_DVR_VIDEOPLATFORMALARMCFG {
    DWORD dwSize;
    BYTE byTempAlarmEnable; /* 1: on */
    BYTE byRes1[3];
    int iTemperatureUpLimited;
    int iTemperatureDownLimited;
    NET_DVR_HANDLEEXCEPTION_V30 struTempHandleType;
    NET_DVR_SCHEDTIME struTempAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    BYTE byRes2[32];
    BYTE byBoardOutAlarmEnable; /* hot plug; 1: on */
    BYTE byRes3[3];
    NET_DVR_HANDLEEXCEPTION_V30 struBoardOutHandleType;
    NET_DVR_SCHEDTIME struBoardOutAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    BYTE byRes4[32];
    NET_DVR_HANDLEEXCEPTION_V30 struHandleException[NET_DVR_MAX_VIDEOPLATFORM_EXCEPTION];
    BYTE byRes5[932];
} NET_DVR_VIDEOPLATFORMALARMCFG, *LPNET_DVR_VIDEOPLATFORMALARMCFG;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_SUBSYSTEMINFO_V40) == 732, "a subsystem entry is 732 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEMINFO_V40, bySlotNum) == 3, "slot at 3");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEMINFO_V40, struSubSystemIP) == 8, "address at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEMINFO_V40, struSubSystemIPMask) == 152, "mask at 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEMINFO_V40, struGatewayIpAddr) == 296, "gateway at 296");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEMINFO_V40, wSubSystemPort) == 440, "port at 440");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEMINFO_V40, sUserName) == 448, "user name at 448");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEMINFO_V40, sPassword) == 480, "password at 480");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEMINFO_V40, sSerialNumber) == 624, "serial number at 624");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALLSUBSYSTEMINFO_V40) == 87852, "NET_DVR_ALLSUBSYSTEMINFO_V40 is 87852 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALLSUBSYSTEMINFO_V40, struSubSystemInfo) == 4, "subsystem entries at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_NATASSOCIATECFG) == 3980, "NET_DVR_NATASSOCIATECFG is 3980 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NATASSOCIATECFG, struNatIpAddress) == 4, "NAT1 block at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_NATASSOCIATECFG, struNatIpAddress[1]) == 1960, "NAT2 block at 1960");
NET_DVR_LAYOUT(offsetof(NET_DVR_NATASSOCIATECFG, natEnabled) == 3916, "NAT switch at 3916");
NET_DVR_LAYOUT(offsetof(NET_DVR_NATASSOCIATECFG, byRes2) == 3917, "NAT reserve at 3917");
NET_DVR_LAYOUT(sizeof(NET_DVR_VIDEOPLATFORM_ABILITY_V40) == 25624, "the platform ability is 25624 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, byInputSubSystems) == 7, "input subsystems at 7");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, byOutputSubSystems) == 12, "output subsystems at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, byBackupSubSystems) == 14, "last count at 14");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, bySupportNat) == 6, "NAT support at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, byAlarmSubSystems) == 9, "alarm subsystems at 9");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, byRS485Num) == 24984, "RS-485 ports at 24984");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, byRS232Num) == 24985, "RS-232 ports at 24985");
NET_DVR_LAYOUT(sizeof(NET_DVR_VIDEOPLATFORMALARMCFG) == 2364, "NET_DVR_VIDEOPLATFORMALARMCFG is 2364 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, byTempAlarmEnable) == 4, "temperature alarm switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, iTemperatureUpLimited) == 8, "upper limit at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, iTemperatureDownLimited) == 12, "lower limit at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struTempHandleType) == 16, "temperature handling at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struTempAlarmTime) == 116, "temperature schedule at 116");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, byRes2) == 340, "reserve after the temperature schedule at 340");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, byBoardOutAlarmEnable) == 372, "hot plug switch at 372");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struBoardOutHandleType) == 376, "hot plug handling at 376");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struBoardOutAlarmTime) == 476, "hot plug schedule at 476");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, byRes4) == 700, "reserve after the hot plug schedule at 700");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struHandleException) == 732, "exception handlings at 732");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, byRes5) == 1432, "reserve after the exceptions at 1432");

/* The record's size word must be set. */
NET_DVR_API BOOL NET_DVR_MatrixGetSubSystemInfo_V40(LONG lUserID, LPNET_DVR_ALLSUBSYSTEMINFO_V40 lpInfo);
NET_DVR_API BOOL NET_DVR_MatrixSetSubSystemInfo_V40(LONG lUserID, LPNET_DVR_ALLSUBSYSTEMINFO_V40 lpInfo);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKMATRIX_H */
