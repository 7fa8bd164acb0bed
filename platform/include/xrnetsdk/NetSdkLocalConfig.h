#ifndef XRNETSDK_NETSDKLOCALCONFIG_H
#define XRNETSDK_NETSDKLOCALCONFIG_H

#include "xrnetsdk/NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- the SDK's local configuration ---- */

#pragma pack(push, 1)

/* How the SDK itself behaves in this process, 512 bytes, all zero until a
 * client sets it. */
typedef struct tagNET_DVR_SDKLOCAL_CFG {
    BYTE byEnableAbilityParse; /* 1: the SDK parses capability answers itself */
    BYTE byRes[511];
} NET_DVR_SDKLOCAL_CFG, *LPNET_DVR_SDKLOCAL_CFG;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_SDKLOCAL_CFG) == 512, "512-byte local configuration");

/* Copies the block out or in; one block per process, kept across SDK
 * initialisations. FALSE with NET_DVR_PARAMETER_ERROR for a null buffer. */
NET_DVR_API BOOL NET_DVR_GetSDKLocalConfig(void* lpOutBuff);
NET_DVR_API BOOL NET_DVR_SetSDKLocalConfig(void* lpInBuff);

/* The computer's own addresses: at most 16 texts of 16 bytes each, zero
 * padded, and their count; *pEnableBind tells whether the SDK binds to one
 * of them (never, here). FALSE with NET_DVR_PARAMETER_ERROR for a null
 * argument. */
NET_DVR_API BOOL NET_DVR_GetLocalIP(char strIP[16][16], DWORD* pValidNum, BOOL* pEnableBind);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKLOCALCONFIG_H */
