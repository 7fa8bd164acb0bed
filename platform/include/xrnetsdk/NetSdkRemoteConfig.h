/*
 * Network device SDK: commands addressed by number with records of their
 * own (device status, batch reads of lists, remote control) and long-lived
 * remote configuration sessions that take data and report status on the
 * SDK's callback thread. Fisheye cameras answer these for their own PTZ
 * functions; other channels fail with NET_DVR_NOSUPPORT.
 */
#ifndef XRNETSDK_NETSDKREMOTECONFIG_H
#define XRNETSDK_NETSDKREMOTECONFIG_H

#include <stddef.h>

#include "NetSdkDeviceSettings.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- fisheye camera commands ---- */
#define NET_DVR_GET_FISHEYE_STREAM_STATUS 3248 /* status: 4-byte channel in, 68-byte result, mode at 4 */
#define NET_DVR_FISHEYE_REGISTER_STATUS 3244   /* remote configuration: status messages of the camera */
#define NET_DVR_FISHEYE_DRAG 51                /* data of a 3244 session: an 80-byte drag */
#define NET_DVR_FISHEYE_PRESET_CTRL 3214       /* remote control: 56-byte preset record */
#define NET_DVR_FISHEYE_CRUISE_CTRL 3215       /* remote control: 60-byte patrol record */
#define NET_DVR_GET_FISHEYE_PRESETS 3224       /* batch: 48-byte preset entries */
#define NET_DVR_GET_FISHEYE_CRUISES 3225       /* batch: 1,576-byte patrol path entries */
#define NET_DVR_GET_FISHEYE_PRESET_TOTAL 3226  /* 4-byte channel in, 20-byte totals */
#define NET_DVR_GET_FISHEYE_CRUISE_TOTAL 3227
#define NET_DVR_GET_FISHEYE_PTZ_POS 3245 /* configuration: 8-byte PTZ point */
#define NET_DVR_SET_FISHEYE_PTZ_POS 3246

/* ---- windows of an encoder card's display channel ---- */
#define NET_DVR_START_DISPLAY_WINDOW 6403      /* remote control: 48-byte start record */
#define NET_DVR_STOP_DISPLAY_WINDOW 6404       /* remote control: 28-byte window condition */
#define NET_DVR_GET_DISPLAY_WINDOW_STATUS 6405 /* status: 28-byte condition in, 40-byte status out */

#pragma pack(push, 1)
/* One window of a display channel; windows count from 1. */
typedef struct tagDisplayWindowCond {
    DWORD dwSize;
    DWORD dwDisplayChan;
    DWORD dwWindowNo;
    BYTE byRes[16];
} DisplayWindowCond;

/* Shows a code channel in a window of a display channel; audio 0 off, 1 on. */
typedef struct tagDisplayWindowStartParam {
    DWORD dwSize;
    DWORD dwDisplayChan;
    DWORD dwCodeChan;
    DWORD dwWindowNo;
    BYTE byAudio;
    BYTE byRes[31];
} DisplayWindowStartParam;

/* What a window shows; output state and audio 0 off, 1 on. */
typedef struct tagDisplayWindowStatus {
    DWORD dwSize;
    DWORD dwCodeChan;
    BYTE byOutputState;
    BYTE byAudio;
    BYTE byRes[30];
} DisplayWindowStatus;
#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(DisplayWindowCond) == 28, "window condition is 28 bytes");
NET_DVR_LAYOUT(offsetof(DisplayWindowCond, dwDisplayChan) == 4, "display channel at 4");
NET_DVR_LAYOUT(offsetof(DisplayWindowCond, dwWindowNo) == 8, "window at 8");
NET_DVR_LAYOUT(sizeof(DisplayWindowStartParam) == 48, "window start record is 48 bytes");
NET_DVR_LAYOUT(offsetof(DisplayWindowStartParam, dwCodeChan) == 8, "code channel at 8");
NET_DVR_LAYOUT(offsetof(DisplayWindowStartParam, dwWindowNo) == 12, "window at 12");
NET_DVR_LAYOUT(offsetof(DisplayWindowStartParam, byAudio) == 16, "audio at 16");
NET_DVR_LAYOUT(sizeof(DisplayWindowStatus) == 40, "window status is 40 bytes");
NET_DVR_LAYOUT(offsetof(DisplayWindowStatus, dwCodeChan) == 4, "shown code channel at 4");
NET_DVR_LAYOUT(offsetof(DisplayWindowStatus, byOutputState) == 8, "output state at 8");
NET_DVR_LAYOUT(offsetof(DisplayWindowStatus, byAudio) == 9, "audio at 9");

#pragma pack(push, 1)
/* A point of the picture, each coordinate 0 to 1 of its width or height. */
typedef struct tagNET_VCA_POINT {
    float fX;
    float fY;
} NET_VCA_POINT, *LPNET_VCA_POINT;
#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_VCA_POINT) == 8, "picture point is 8 bytes");

/* Called on the SDK's thread with each status message of a session. */
typedef void (*NET_DVR_REMOTE_CONFIG_CALLBACK)(DWORD dwType, void* lpBuffer, DWORD dwBufLen, void* pUserData);

/* dwCount records in, one 4-byte status per record into lpStatusList (0:
 * answered), the results into lpOutBuffer one after the other. */
NET_DVR_API BOOL NET_DVR_GetDeviceStatus(LONG lUserID, DWORD dwCommand, DWORD dwCount, LPVOID lpInBuffer,
                                         DWORD dwInBufferSize, LPVOID lpStatusList, LPVOID lpOutBuffer,
                                         DWORD dwOutBufferSize);
/* The preset and patrol records go through NET_DVR_RemoteControl, the
 * batch reads and totals through NET_DVR_GetDeviceConfig
 * (NetSdkDeviceOps.h): a batch read takes the 20-byte condition with the
 * number of entries asked as dwCount, one 4-byte status per entry (0: the
 * entry is filled) and the entries; the totals (3226, 3227) take the
 * 4-byte channel and a count of 1. */
/* A session's handle, or -1. */
NET_DVR_API LONG NET_DVR_StartRemoteConfig(LONG lUserID, DWORD dwCommand, LPVOID lpInBuffer, DWORD dwInBufferLen,
                                           NET_DVR_REMOTE_CONFIG_CALLBACK cbStateCallback, LPVOID pUserData);
NET_DVR_API BOOL NET_DVR_SendRemoteConfig(LONG lHandle, DWORD dwDataType, char* pSendBuf, DWORD dwBufSize);
/* The state of a session that reports a state rather than records (the
 * one-key storage configuration, NET_DVR_ONE_KEY_CONFIG). */
NET_DVR_API BOOL NET_DVR_GetRemoteConfigState(LONG lHandle, DWORD* pState);
/* Ends the session; a status callback in flight has returned when it returns. */
NET_DVR_API BOOL NET_DVR_StopRemoteConfig(LONG lHandle);

/* The write of the camera behind a channel: the statuses (3 running, 1 done,
 * 2 refused) come on the SDK's thread with the handle the call returned. */
typedef void (*NET_DVR_ACCESS_CAMERA_CALLBACK)(LONG lHandle, DWORD dwStatus, void* pUserData);
/* The handle of the running write, or -1. */
NET_DVR_API LONG NET_DVR_SetAccessCameraInfo(LONG lUserID, LONG lChannel, LPNET_DVR_ACCESS_CAMERA_INFO lpInfo,
                                             NET_DVR_ACCESS_CAMERA_CALLBACK cbStatus, void* pUserData);
/* Ends a long configuration such as that write; no status comes after it
 * returned. */
NET_DVR_API BOOL NET_DVR_CloseLongCfgHandle(LONG lHandle);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKREMOTECONFIG_H */
