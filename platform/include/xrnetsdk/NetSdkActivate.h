/*
 * Network device SDK: activation of a device that has no administrator
 * password yet, by its address and port, without a login.
 */
#ifndef XRNETSDK_NETSDKACTIVATE_H
#define XRNETSDK_NETSDKACTIVATE_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)
typedef struct tagNET_DVR_ACTIVATECFG {
    DWORD dwSize; /* sizeof(NET_DVR_ACTIVATECFG) */
    BYTE sPassword[16];
    BYTE byRes[108];
} NET_DVR_ACTIVATECFG, *LPNET_DVR_ACTIVATECFG;
#pragma pack(pop)

NET_DVR_LAYOUT(offsetof(NET_DVR_ACTIVATECFG, sPassword) == 4, "password at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_ACTIVATECFG) == 128, "activation record of 128 bytes");

/* Sets the administrator password of the inactive device at sDVRIP:wDVRPort.
 * Fails with NET_DVR_PARAMETER_ERROR for a record of another size or an
 * empty password, NET_DVR_NETWORK_FAIL_CONNECT when no device answers there
 * and NET_DVR_DVROPRATEFAILED for a device that is active already. */
NET_DVR_API BOOL NET_DVR_ActivateDevice(const char* sDVRIP, WORD wDVRPort, LPNET_DVR_ACTIVATECFG lpActivateCfg);

#ifdef __cplusplus
}
#endif

#endif
