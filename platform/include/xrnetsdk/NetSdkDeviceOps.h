/*
 * Network device SDK: fixed-structure settings calls, remote control,
 * batch reads and device maintenance.
 *
 * The fixed-structure calls know their record's size themselves; each
 * fails with NET_DVR_PARAMETER_ERROR for a missing buffer and with
 * NET_DVR_NOSUPPORT on a device that lacks the setting. The calls that take
 * a channel fail with NET_DVR_CHANNEL_ERROR for one the device does not
 * have (a disk array, a panel user or an operator counts from 0).
 */
#ifndef XRNETSDK_NETSDKDEVICEOPS_H
#define XRNETSDK_NETSDKDEVICEOPS_H

#include "NetSdkDeviceSettings.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- configuration commands of the generic calls ---- */
#define NET_DVR_GET_ZONEANDDST 128 /* NET_DVR_ZONEANDDST, 68 */
#define NET_DVR_SET_ZONEANDDST 129
#define NET_DVR_GET_NET_USING_INFO 6009 /* NET_DEVICE_NET_USING_INFO, 52, read only */
#define NET_DVR_GET_POE_CFG 6114        /* NET_DVR_POE_CFG, 272 */
#define NET_DVR_SET_POE_CFG 6115
#define NET_DVR_GET_CUSTOM_PRO_CFG 6116 /* NET_DVR_CUSTOM_PROTOCAL, 812, channels 1-16 */
#define NET_DVR_SET_CUSTOM_PRO_CFG 6117
#define NET_DVR_GET_SENSOR_ALARM 2063       /* NET_DVR_SENSOR_ALARM, 80, per sensor, read only */
#define NET_DVR_GET_MENU_OUTPUT_MODE 155649 /* NET_DVR_MENU_OUTPUT_MODE, 68 */
#define NET_DVR_SET_MENU_OUTPUT_MODE 155650
#define NET_DVR_GET_DEFAULT_VIDEO_EFFECT                                        \
    6105 /* batch read: NET_DVR_DEFAULT_VIDEO_COND in, NET_DVR_VIDEO_EFFECT out \
          */

/* ---- remote control commands, with the size of their block ---- */
#define NET_DVR_REMOTECONTROL_ALARM 3205     /* NET_DVR_REMOTECONTROL_ALARM_PARAM, 40: arm */
#define NET_DVR_REMOTECONTROL_DISARM 3206    /* the same block: disarm */
#define NET_DVR_REMOTECONTROL_STUDY 3207     /* NET_DVR_REMOTECONTROL_STUDY_PARAM, 24 */
#define NET_DVR_WIRELESS_ALARM_STUDY 3208    /* NET_DVR_WIRELESS_ALARM_STUDY_PARAM, 24 */
#define NET_DVR_WPS_CONNECT 3220             /* NET_DVR_WPS_CONNECT_PARAM_, 80 */
#define NET_DVR_UPDATE_PIN 3223              /* no block */
#define NET_DVR_SET_SINGLE_VIDEO_EFFECT 6106 /* NET_DVR_VIDEOPARA_V40, 24 */
#define NET_DVR_DEL_INVALID_DISK 6107        /* NET_DVR_INVALID_DISK_PARAM, 40 */

/* A control command to the device: lpInBuffer holds the command's block of
 * exactly its size (none for a command without one). A command the device
 * does not know fails with NET_DVR_NOSUPPORT, a wrong size, a missing block
 * or a block whose leading size word is not its size (for the arm and
 * study blocks) with NET_DVR_PARAMETER_ERROR. */
NET_DVR_API BOOL NET_DVR_RemoteControl(LONG lUserID, DWORD dwCommand, LPVOID lpInBuffer, DWORD dwInBufferSize);

/* A batch read: dwCount conditions of dwInSize bytes each in, one status
 * word and one value of dwOutSize bytes for each out. Succeeds when the
 * request is well formed; each status says 0 or the error of its item. */
NET_DVR_API BOOL NET_DVR_GetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount, LPVOID lpInBuffer,
                                         DWORD dwInSize, LPVOID lpStatusList, LPVOID lpOutBuffer, DWORD dwOutSize);
/* A batch write: dwCount conditions in, one status word for each out and
 * one value of dwValueSize bytes for each in. A count of 0 stands for a
 * command without conditions (one condition record of dwInSize bytes). */
NET_DVR_API BOOL NET_DVR_SetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount, LPVOID lpInBuffer,
                                         DWORD dwInSize, LPVOID lpStatusList, LPVOID lpValueBuffer, DWORD dwValueSize);

NET_DVR_API BOOL NET_DVR_RebootDVR(LONG lUserID);
/* Back to the factory settings; the device takes it at its next start. */
NET_DVR_API BOOL NET_DVR_RestoreConfig(LONG lUserID);

/* ---- fixed-structure settings ---- */
NET_DVR_API BOOL NET_DVR_GetRtspConfig(LONG lUserID, DWORD dwCommand, LPNET_DVR_RTSPCFG lpOutBuffer,
                                       DWORD dwOutBufferSize);
NET_DVR_API BOOL NET_DVR_SetRtspConfig(LONG lUserID, DWORD dwCommand, LPNET_DVR_RTSPCFG lpInBuffer,
                                       DWORD dwInBufferSize);
NET_DVR_API BOOL NET_DVR_GetScaleCFG_V30(LONG lUserID, LPNET_DVR_SCALECFG pScalecfg);
NET_DVR_API BOOL NET_DVR_SetScaleCFG_V30(LONG lUserID, LPNET_DVR_SCALECFG pScalecfg);
NET_DVR_API BOOL NET_DVR_GetAtmFrameFormat_V30(LONG lUserID, LONG lAtmChannel,
                                               LPNET_DVR_ATM_FRAMEFORMAT_V30 lpFrameFormat);
NET_DVR_API BOOL NET_DVR_SetAtmFrameFormat_V30(LONG lUserID, LONG lAtmChannel,
                                               LPNET_DVR_ATM_FRAMEFORMAT_V30 lpFrameFormat);
NET_DVR_API BOOL NET_DVR_GetAtmProtocol(LONG lUserID, LPNET_DVR_ATM_PROTOCOL lpAtmProtocol);
NET_DVR_API BOOL NET_DVR_GetIPCProtoList(LONG lUserID, LPNET_DVR_IPC_PROTO_LIST lpProtoList);
NET_DVR_API BOOL NET_DVR_GetUpnpNatState(LONG lUserID, LPNET_DVR_UPNP_NAT_STATE lpState);

/* ---- disk arrays ---- */
NET_DVR_API BOOL NET_DVR_GetPDList(LONG lUserID, LPNET_DVR_PHY_DISK_LIST lpPhyDiskList);
NET_DVR_API BOOL NET_DVR_GetArrayList(LONG lUserID, LPNET_DVR_ARRAY_LIST lpArrayList);
NET_DVR_API BOOL NET_DVR_GetVDList(LONG lUserID, LPNET_DVR_VD_LIST lpVDList);
NET_DVR_API BOOL NET_DVR_GetArraySpaceAlloc(LONG lUserID, DWORD dwSlot,
                                            LPNET_DVR_ARRAY_SPACE_ALLOC_INFO lpSpaceAllocInfo);

/* ---- a channel's picture and PTZ protocols ---- */
NET_DVR_API BOOL NET_DVR_GetVideoEffect(LONG lUserID, LONG lChannel, DWORD* pBrightValue, DWORD* pContrastValue,
                                        DWORD* pSaturationValue, DWORD* pHueValue);
/* Each value 0-255; anything else fails with NET_DVR_PARAMETER_ERROR. */
NET_DVR_API BOOL NET_DVR_SetVideoEffect(LONG lUserID, LONG lChannel, DWORD dwBrightValue, DWORD dwContrastValue,
                                        DWORD dwSaturationValue, DWORD dwHueValue);
/* The device's PTZ protocol list, and that of one channel. */
NET_DVR_API BOOL NET_DVR_GetPTZProtocol(LONG lUserID, LPNET_DVR_PTZCFG pPtzcfg);
NET_DVR_API BOOL NET_DVR_GetPTZProtocol_Ex(LONG lUserID, LONG lChannel, LPNET_DVR_PTZCFG pPtzcfg);

/* ---- alarm panel users ---- */
NET_DVR_API BOOL NET_DVR_GetAlarmDeviceUser(LONG lUserID, LONG lUserIndex, LPNET_DVR_ALARM_DEVICE_USER lpDeviceUser);
NET_DVR_API BOOL NET_DVR_SetAlarmDeviceUser(LONG lUserID, LONG lUserIndex, LPNET_DVR_ALARM_DEVICE_USER lpDeviceUser);
NET_DVR_API BOOL NET_DVR_GetOperateUser(LONG lUserID, LONG lUserIndex, LPNET_DVR_OPERATE_USER lpOperateUser);
NET_DVR_API BOOL NET_DVR_SetOperateUser(LONG lUserID, LONG lUserIndex, LPNET_DVR_OPERATE_USER lpOperateUser);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKDEVICEOPS_H */
