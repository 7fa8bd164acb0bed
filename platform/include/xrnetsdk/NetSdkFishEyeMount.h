#ifndef XRNETSDK_NETSDKFISHEYEMOUNT_H
#define XRNETSDK_NETSDKFISHEYEMOUNT_H

#include "NetSdkTypes.h"

/* A fisheye camera's own configuration, read and written per channel; the
 * client touches only the mounting. */
#define NET_DVR_GET_FISHEYE_CFG 3211
#define NET_DVR_SET_FISHEYE_CFG 3212

/* byMountType */
#define NET_DVR_FISHEYE_MOUNT_CEILING 0
#define NET_DVR_FISHEYE_MOUNT_FLOOR 1
#define NET_DVR_FISHEYE_MOUNT_WALL 2

#pragma pack(push, 1)
typedef struct tagNET_DVR_FISHEYE_CFG {
    DWORD dwSize;
    BYTE byRes1;
    BYTE byMountType;
    BYTE byRes[62];
} NET_DVR_FISHEYE_CFG, *LPNET_DVR_FISHEYE_CFG;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(NET_DVR_FISHEYE_CFG) == 68, "fisheye configuration is 68 bytes");
static_assert(offsetof(NET_DVR_FISHEYE_CFG, byMountType) == 5, "mounting in byte 5");
#endif

#endif
