/*
 * Network device SDK: initialisation, SDK log, errors, login and logout,
 * and the exception callback.
 *
 * Conventions every caller relies on:
 * - A failed call returns FALSE (or -1 for ids and handles); the reason is
 *   read right after it, on the same thread, with NET_DVR_GetLastError().
 *   Each thread keeps its own last error.
 * - Every call but NET_DVR_GetLastError and NET_DVR_GetErrorMsg fails with
 *   NET_DVR_NOINIT until ROV_OVO_Dazo() has succeeded.
 * - Callbacks arrive on SDK threads. Once a call that replaces or removes a
 *   callback, logs out or cleans up has returned, no further callback of
 *   what it ended arrives, and none is still running.
 */
#ifndef XRNETSDK_NETSDKCORE_H
#define XRNETSDK_NETSDKCORE_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- error numbers (NET_DVR_GetLastError) ---- */
#define NET_DVR_NOERROR 0
#define NET_DVR_PASSWORD_ERROR 1
#define NET_DVR_NOENOUGHPRI 2
#define NET_DVR_NOINIT 3
#define NET_DVR_CHANNEL_ERROR 4
#define NET_DVR_OVER_MAXLINK 5
#define NET_DVR_VERSIONNOMATCH 6
#define NET_DVR_NETWORK_FAIL_CONNECT 7
#define NET_DVR_NETWORK_SEND_ERROR 8
#define NET_DVR_NETWORK_RECV_ERROR 9
#define NET_DVR_NETWORK_RECV_TIMEOUT 10
#define NET_DVR_NETWORK_ERRORDATA 11
#define NET_DVR_ORDER_ERROR 12
#define NET_DVR_OPERNOPERMIT 13
#define NET_DVR_COMMANDTIMEOUT 14
#define NET_DVR_ERRORSERIALPORT 15
#define NET_DVR_ERRORALARMPORT 16
#define NET_DVR_PARAMETER_ERROR 17
#define NET_DVR_CHAN_EXCEPTION 18
#define NET_DVR_NODISK 19
#define NET_DVR_ERRORDISKNUM 20
#define NET_DVR_DISK_FULL 21
#define NET_DVR_DISK_ERROR 22
#define NET_DVR_NOSUPPORT 23
#define NET_DVR_BUSY 24
#define NET_DVR_MODIFY_FAIL 25
#define NET_DVR_PASSWORD_FORMAT_ERROR 26
#define NET_DVR_DISK_FORMATING 27
#define NET_DVR_DVRNORESOURCE 28
#define NET_DVR_DVROPRATEFAILED 29
#define NET_DVR_ALLOC_RESOURCE_ERROR 41
#define NET_DVR_NOENOUGH_BUF 43
#define NET_DVR_MAX_NUM 46
#define NET_DVR_USERNOTEXIST 47
#define NET_DVR_MAX_USERNUM 52
#define NET_DVR_LOGFILE_ERROR 71
#define NET_DVR_PROGRAM_EXCEPTION 76
#define NET_DVR_IPCHAN_NOTALIVE 83
#define NET_DVR_RESOLVE_NOTREGISTERED 91 /* the address server does not know the device */
#define NET_DVR_DEVICE_NOT_ACTIVATED 250

/* ---- exception types (first argument of the exception callback) ---- */
#define EXCEPTION_EXCHANGE 0x8000      /* the connection of a login was lost */
#define EXCEPTION_AUDIOEXCHANGE 0x8001 /* voice talk failed */

/* ---- login: the 80-byte device information block ---- */
#pragma pack(push, 1)
typedef struct tagNET_DVR_DEVICEINFO_V30 {
    BYTE sSerialNumber[48]; /* not terminated when all 48 bytes are used */
    BYTE byAlarmInPortNum;
    BYTE byAlarmOutPortNum;
    BYTE byDiskNum;
    BYTE byDVRType;   /* low byte of the device type code */
    BYTE byChanNum;   /* analog channels */
    BYTE byStartChan; /* first analog channel number */
    BYTE byAudioChanNum;
    BYTE byIPChanNum; /* IP channels, low byte */
    BYTE byZeroChanNum;
    BYTE byMainProto;
    BYTE bySubProto;
    BYTE bySupport; /* bit 0: smart (motion in an area) search */
    BYTE bySupport1;
    BYTE bySupport2;
    WORD wDevType; /* device type code */
    BYTE bySupport3;
    BYTE byMultiStreamProto;
    BYTE byStartDChan; /* first IP channel number, low byte */
    BYTE byStartDTalkChan;
    BYTE byHighDChanNum; /* IP channels, high byte */
    BYTE bySupport4;
    BYTE byRes[10];
} NET_DVR_DEVICEINFO_V30, *LPNET_DVR_DEVICEINFO_V30;
#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICEINFO_V30) == 80, "NET_DVR_DEVICEINFO_V30 is 80 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICEINFO_V30, sSerialNumber) == 0, "serial number at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICEINFO_V30, byChanNum) == 52, "analog channel count at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICEINFO_V30, byStartChan) == 53, "first channel number at 53");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICEINFO_V30, byIPChanNum) == 55, "IP channel count at 55");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICEINFO_V30, byZeroChanNum) == 56, "zero channel count at 56");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICEINFO_V30, bySupport) == 59, "support flags at 59");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICEINFO_V30, wDevType) == 62, "device type at 62");

/* dwType is one of the EXCEPTION_* values; lHandle is the handle of the
 * session concerned (0 for a login's connection). */
typedef void (*NET_DVR_EXCEPTION_CALLBACK)(DWORD dwType, LONG lUserID, LONG lHandle, void* pUser);

/* ---- initialisation and SDK log ---- */
NET_DVR_API BOOL ROV_OVO_Dazo(void);
/* Ends every login, stops the SDK's threads and forgets the callbacks. */
NET_DVR_API BOOL NET_DVR_Cleanup(void);
/* Level 0 no log, 1 errors, 2 and information, 3 every call. The folder must
 * exist; bAutoDel starts a fresh file instead of appending. */
NET_DVR_API BOOL NET_DVR_SetLogToFile(DWORD dwLogLevel, const char* strLogDir, BOOL bAutoDel);
/* How long a connection attempt waits before it gives up, in ms. */
NET_DVR_API BOOL NET_DVR_SetConnectTime(DWORD dwWaitTime, DWORD dwTryTimes);

/* ---- errors ---- */
NET_DVR_API DWORD NET_DVR_GetLastError(void);
/* The text of *pErrorNo, or of the calling thread's last error when pErrorNo
 * is null. The text is static and never freed. */
NET_DVR_API const char* NET_DVR_GetErrorMsg(LONG* pErrorNo);

/* ---- login and logout ---- */
/* Returns the login id (0 or more), -1 on failure. */
NET_DVR_API LONG NET_DVR_Login_V30(const char* sDVRIP, WORD wDVRPort, const char* sUserName, const char* sPassword,
                                   LPNET_DVR_DEVICEINFO_V30 lpDeviceInfo);
NET_DVR_API BOOL NET_DVR_Logout_V30(LONG lUserID);

/* ---- address servers ----
 * An address server tells where a registered device answers now. It is
 * asked by the device's registered name (sDVRName, wDVRNameLen bytes) and/or
 * its serial number (sDVRSerialNumber, wDVRSerialLen bytes); a key of length
 * 0 is not asked for, at least one must be given, and every given key must
 * match. The key ends early at a zero byte. sGetIP receives the device's
 * address as zero-terminated text and must hold NET_DVR_RESOLVE_ADDR_LEN
 * bytes. A key the server does not know fails with
 * NET_DVR_RESOLVE_NOTREGISTERED; when no address server answers at
 * sServerIP and wServerPort, the call fails with NET_DVR_NETWORK_FAIL_CONNECT
 * once the connect time (NET_DVR_SetConnectTime) has passed. */
#define NET_DVR_RESOLVE_ADDR_LEN 64
NET_DVR_API BOOL NET_DVR_GetDVRIPByResolveSvr(const char* sServerIP, WORD wServerPort, const BYTE* sDVRName,
                                              WORD wDVRNameLen, const BYTE* sDVRSerialNumber, WORD wDVRSerialLen,
                                              char* sGetIP);
/* The same, and *pPort receives the port at which the device answers. */
NET_DVR_API BOOL NET_DVR_GetDVRIPByResolveSvr_EX(const char* sServerIP, WORD wServerPort, const BYTE* sDVRName,
                                                 WORD wDVRNameLen, const BYTE* sDVRSerialNumber, WORD wDVRSerialLen,
                                                 char* sGetIP, DWORD* pPort);

/* ---- exceptions ---- */
/* A null callback removes the current one; the call returns only when no
 * callback is running any more. */
NET_DVR_API BOOL NET_DVR_SetExceptionCallBack_V30(UINT nMessage, HWND hWnd,
                                                  NET_DVR_EXCEPTION_CALLBACK fExceptionCallBack, void* pUser);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKCORE_H */
