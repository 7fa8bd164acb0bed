/*
 * Network device SDK: the standard-protocol calls. One generic request
 * record names the caller's buffers (condition, input, output, status)
 * with their sizes; the command number says what they hold.
 *
 * The request records carry pointers, so their sizes and offsets are those
 * of the 32-bit target; they are asserted there only.
 */
#ifndef XRNETSDK_NETSDKSTDCONFIG_H
#define XRNETSDK_NETSDKSTDCONFIG_H

#include <stddef.h>
#include <stdint.h>

#include "NetSdkIpParam.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Activates the camera behind an IP channel: input NET_DVR_ACTIVATE_IPC_PARAM. */
#define NET_DVR_ACTIVATE_IPC 13000

typedef struct tagNET_DVR_STD_CONFIG {
    void* lpCondBuffer;
    DWORD dwCondSize;
    void* lpInBuffer;
    DWORD dwInSize;
    void* lpOutBuffer;
    DWORD dwOutSize;
    void* lpStatusBuffer;
    DWORD dwStatusSize;
    void* lpXmlBuffer;
    DWORD dwXmlSize;
    BYTE byDataType;
    BYTE byRes[23];
} NET_DVR_STD_CONFIG, *LPNET_DVR_STD_CONFIG;

typedef struct tagNET_DVR_STD_CONTROL {
    void* lpCondBuffer;
    DWORD dwCondSize;
    void* lpStatusBuffer;
    DWORD dwStatusSize;
    void* lpXmlBuffer;
    DWORD dwXmlSize;
    BYTE byDataType;
    BYTE byRes[55];
} NET_DVR_STD_CONTROL, *LPNET_DVR_STD_CONTROL;

#pragma pack(push, 1)
/* The activation of an IP channel's camera: its size, the option flag
 * (1: the password below is to be set, 0: the recorder's own admin
 * password is), the password, the camera's user name and the recorder's
 * channel number. */
typedef struct tagNET_DVR_ACTIVATE_IPC_PARAM {
    DWORD dwSize;
    BYTE byRes0;
    BYTE byOptionFlag;
    char sPassword[NET_DVR_PASSWD_LEN];
    char sUserName[NET_DVR_NAME_LEN];
    BYTE byRes1[78];
    DWORD dwChannel;
    BYTE byRes[508];
} NET_DVR_ACTIVATE_IPC_PARAM, *LPNET_DVR_ACTIVATE_IPC_PARAM;
#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_ACTIVATE_IPC_PARAM) == 644, "activation record is 644 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ACTIVATE_IPC_PARAM, byOptionFlag) == 5, "activation: option flag at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_ACTIVATE_IPC_PARAM, sPassword) == 6, "activation: password at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_ACTIVATE_IPC_PARAM, sUserName) == 22, "activation: user name at 22");
NET_DVR_LAYOUT(offsetof(NET_DVR_ACTIVATE_IPC_PARAM, dwChannel) == 132, "activation: channel at 132");
NET_DVR_LAYOUT(offsetof(NET_DVR_STD_CONFIG, lpCondBuffer) == 0, "condition buffer first");
#if UINTPTR_MAX == 0xFFFFFFFFu
NET_DVR_LAYOUT(sizeof(NET_DVR_STD_CONFIG) == 64, "standard configuration record is 64 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_STD_CONFIG, lpInBuffer) == 8, "input buffer at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_STD_CONFIG, dwInSize) == 12, "input size at 12");
NET_DVR_LAYOUT(sizeof(NET_DVR_STD_CONTROL) == 80, "standard control record is 80 bytes");
#endif

/* The device writes its answer into the buffers the record names. */
NET_DVR_API BOOL NET_DVR_GetSTDConfig(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONFIG lpConfigParam);
/* The device takes the input buffer; status and output may be filled. */
NET_DVR_API BOOL NET_DVR_SetSTDConfig(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONFIG lpConfigParam);
NET_DVR_API BOOL NET_DVR_STDControl(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONTROL lpControlParam);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKSTDCONFIG_H */
