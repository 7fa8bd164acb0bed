/*
 * Network device SDK: device logs. Recorders and encoders answer with
 * NET_DVR_LOG_V30, a matrix and the boards behind it with
 * NET_DVR_LOG_MATRIX, an alarm host with NET_DVR_ALARMHOST_LOG_RET. A
 * search gives a handle; each fetch answers NET_DVR_ISFINDING while the
 * device still looks, NET_DVR_FILE_SUCCESS with one entry, then
 * NET_DVR_NOMOREFILE (NET_DVR_FILE_NOFIND when nothing matched).
 */
#ifndef XRNETSDK_NETSDKLOG_H
#define XRNETSDK_NETSDKLOG_H

#include <stddef.h>

#include "NetSdkDevice.h"
#include "NetSdkIpParam.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_LOG_INFO_LEN 11840        /* free text of a recorder or alarm-host entry */
#define NET_DVR_MATRIX_LOG_INFO_LEN 11785 /* free text of a matrix entry */

/* Search modes. */
#define NET_DVR_LOG_MODE_ALL 0
#define NET_DVR_LOG_MODE_TYPE 1
#define NET_DVR_LOG_MODE_TIME 2
#define NET_DVR_LOG_MODE_TYPE_TIME 3

#pragma pack(push, 1)

/* One recorder entry, 12072 bytes. Operator names are not terminated when
 * they fill their field. */
typedef struct tagNET_DVR_LOG_V30 {
    NET_DVR_TIME strLogTime;
    DWORD dwMajorType;
    DWORD dwMinorType;
    BYTE sPanelUser[16];
    BYTE sNetUser[16];
    NET_DVR_IPADDR struRemoteHostAddr;
    DWORD dwParaType;
    DWORD dwChannel;
    DWORD dwDiskNumber;
    DWORD dwAlarmInPort;
    DWORD dwAlarmOutPort;
    DWORD dwInfoLen;
    char sInfo[NET_DVR_LOG_INFO_LEN];
} NET_DVR_LOG_V30, *LPNET_DVR_LOG_V30;

/* One entry of a matrix or a board behind it, 12072 bytes: the recorder
 * layout up to the info length, then the board's own bytes. */
typedef struct tagNET_DVR_LOG_MATRIX {
    NET_DVR_TIME strLogTime;
    DWORD dwMajorType;
    DWORD dwMinorType;
    BYTE sPanelUser[16];
    BYTE sNetUser[16];
    NET_DVR_IPADDR struRemoteHostAddr;
    DWORD dwParaType;
    DWORD dwChannel;
    DWORD dwDiskNumber;
    DWORD dwAlarmInPort;
    DWORD dwAlarmOutPort;
    DWORD dwInfoLen;
    BYTE byBoard[55];
    char sInfo[NET_DVR_MATRIX_LOG_INFO_LEN];
} NET_DVR_LOG_MATRIX, *LPNET_DVR_LOG_MATRIX;

/* Which board of a matrix a search reads (56 bytes): byte 1 is the slot,
 * 254 the main control panel itself. */
typedef struct tagVEDIOPLATLOG {
    BYTE bySearchCondition;
    BYTE byDevSequence;
    BYTE byRes[54];
} VEDIOPLATLOG, *LPVEDIOPLATLOG;

/* An alarm host's search condition, 60 bytes; types 0 match every type. */
typedef struct tagNET_DVR_ALARMHOST_SEARCH_LOG_PARAM {
    WORD wMajorType;
    WORD wMinorType;
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struEndTime;
    BYTE byRes[8];
} NET_DVR_ALARMHOST_SEARCH_LOG_PARAM, *LPNET_DVR_ALARMHOST_SEARCH_LOG_PARAM;

/* One alarm-host entry, 12060 bytes. */
typedef struct tagNET_DVR_ALARMHOST_LOG_RET {
    NET_DVR_TIME struLogTime;
    BYTE sUserName[32];
    NET_DVR_IPADDR struIPAddr;
    WORD wMajorType;
    WORD wMinorType;
    WORD wParam;
    BYTE byRes[10];
    DWORD dwInfoLen;
    char sInfo[NET_DVR_LOG_INFO_LEN];
} NET_DVR_ALARMHOST_LOG_RET, *LPNET_DVR_ALARMHOST_LOG_RET;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_LOG_V30) == 12072, "NET_DVR_LOG_V30 is 12072 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, dwMajorType) == 24, "log major type at 24");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, dwMinorType) == 28, "log minor type at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, sPanelUser) == 32, "log local user at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, sNetUser) == 48, "log network user at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, struRemoteHostAddr) == 64, "log host address at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, dwParaType) == 208, "log parameter word at 208");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, dwChannel) == 212, "log channel at 212");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, dwInfoLen) == 228, "log info length at 228");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_V30, sInfo) == 232, "log info at 232");
NET_DVR_LAYOUT(sizeof(NET_DVR_LOG_MATRIX) == 12072, "NET_DVR_LOG_MATRIX is 12072 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_MATRIX, sNetUser) == 48, "matrix log network user at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_MATRIX, dwParaType) == 208, "matrix log parameter word at 208");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_MATRIX, dwChannel) == 212, "matrix log channel at 212");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_MATRIX, dwAlarmInPort) == 220, "matrix log alarm input at 220");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_MATRIX, dwAlarmOutPort) == 224, "matrix log alarm output at 224");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_MATRIX, dwInfoLen) == 228, "matrix log info length at 228");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOG_MATRIX, sInfo) == 287, "matrix log info at 287");
NET_DVR_LAYOUT(sizeof(VEDIOPLATLOG) == 56, "VEDIOPLATLOG is 56 bytes");
NET_DVR_LAYOUT(offsetof(VEDIOPLATLOG, byDevSequence) == 1, "board slot at 1");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_SEARCH_LOG_PARAM) == 60, "alarm-host log condition is 60 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SEARCH_LOG_PARAM, wMinorType) == 2, "condition minor type at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SEARCH_LOG_PARAM, struStartTime) == 4, "condition start at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SEARCH_LOG_PARAM, struEndTime) == 28, "condition end at 28");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_LOG_RET) == 12060, "NET_DVR_ALARMHOST_LOG_RET is 12060 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_LOG_RET, sUserName) == 24, "alarm-host log user at 24");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_LOG_RET, struIPAddr) == 56, "alarm-host log address at 56");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_LOG_RET, wMajorType) == 200, "alarm-host log major type at 200");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_LOG_RET, wMinorType) == 202, "alarm-host log minor type at 202");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_LOG_RET, wParam) == 204, "alarm-host log channel at 204");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_LOG_RET, dwInfoLen) == 216, "alarm-host log info length at 216");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_LOG_RET, sInfo) == 220, "alarm-host log info at 220");

/* Types 0 match every type; times are read for modes 2 and 3. A smart-only
 * search gives the entries of smart information alone. */
NET_DVR_API LONG NET_DVR_FindDVRLog_V30(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                                        LPNET_DVR_TIME lpStartTime, LPNET_DVR_TIME lpStopTime, BOOL bOnlySmart);
NET_DVR_API LONG NET_DVR_FindNextLog_V30(LONG lLogHandle, LPNET_DVR_LOG_V30 lpLogData);
/* Ends a recorder or a matrix search. */
NET_DVR_API BOOL NET_DVR_FindLogClose_V30(LONG lLogHandle);
NET_DVR_API LONG NET_DVR_FindDVRLog_Matrix(LONG lUserID, LONG lSelectMode, DWORD dwMajorType, DWORD dwMinorType,
                                           LPVEDIOPLATLOG lpVedioPlatLog, LPNET_DVR_TIME lpStartTime,
                                           LPNET_DVR_TIME lpStopTime);
NET_DVR_API LONG NET_DVR_FindNextLog_MATRIX(LONG lLogHandle, LPNET_DVR_LOG_MATRIX lpLogData);
NET_DVR_API LONG NET_DVR_FindAlarmHostLog(LONG lUserID, LONG lSelectMode,
                                          LPNET_DVR_ALARMHOST_SEARCH_LOG_PARAM lpSearchParam);
NET_DVR_API LONG NET_DVR_FindNextAlarmHostLog(LONG lFindHandle, LPNET_DVR_ALARMHOST_LOG_RET lpLogData);
NET_DVR_API BOOL NET_DVR_FindAlarmHostLogClose(LONG lFindHandle);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKLOG_H */
