/*
 * Network device SDK: pictures the device takes of a channel, and the
 * capture ability that lists the picture sizes a channel takes.
 */
#ifndef XRNETSDK_NETSDKCAPTURE_H
#define XRNETSDK_NETSDKCAPTURE_H

#include <stddef.h>

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_CREATEFILE_ERROR 34 /* the picture file cannot be written */

/* Ability types of NET_DVR_GetDeviceAbility. */
#define PIC_CAPTURE_ABILITY 1026 /* input: the channel as a 32-bit number */

/* Kind of an ability list that holds picture sizes. */
#define NET_DVR_ABILITY_PIC_SIZE 1

#define NET_DVR_MAX_ABILITY_LISTS 12
#define NET_DVR_MAX_ABILITY_NODES 256

#pragma pack(push, 1)
/* Capture parameters: the picture size code (0 CIF, 1 QCIF, 2 4CIF, ...;
 * 0xFFFF the stream's own size) and the quality (0 best, 1, 2). */
typedef struct tagNET_DVR_JPEGPARA {
    WORD wPicSize;
    WORD wPicQuality;
} NET_DVR_JPEGPARA, *LPNET_DVR_JPEGPARA;

typedef struct tagNET_DVR_DESC_NODE {
    LONG iValue; /* for picture sizes: the size code */
    BYTE byDescribe[32];
    DWORD dwFreeSpace; /* for backup disks: free MB */
    BYTE byRes[12];
} NET_DVR_DESC_NODE;

typedef struct tagNET_DVR_ABILITY_LIST {
    DWORD dwAbilityType;
    BYTE byRes[32];
    DWORD dwNodeNum;
    NET_DVR_DESC_NODE struDescNode[NET_DVR_MAX_ABILITY_NODES];
} NET_DVR_ABILITY_LIST;

/* Answer of the capture ability (and of the compression ability). */
typedef struct tagNET_DVR_COMPRESSIONCFG_ABILITY {
    DWORD dwSize;
    DWORD dwAbilityNum;
    NET_DVR_ABILITY_LIST struAbilityNode[NET_DVR_MAX_ABILITY_LISTS];
} NET_DVR_COMPRESSIONCFG_ABILITY;
#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_JPEGPARA) == 4, "capture parameters are 4 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_DESC_NODE) == 52, "ability node is 52 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ABILITY_LIST) == 13352, "ability list is 13352 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ABILITY_LIST, dwNodeNum) == 36, "node count at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ABILITY_LIST, struDescNode) == 40, "nodes from 40");
NET_DVR_LAYOUT(sizeof(NET_DVR_COMPRESSIONCFG_ABILITY) == 160232, "ability answer is 160232 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSIONCFG_ABILITY, dwAbilityNum) == 4, "list count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSIONCFG_ABILITY, struAbilityNode) == 8, "lists from 8");

/* Has the device take a JPEG picture of the channel at the given size and
 * writes it to the file (created or emptied). A size the channel does not
 * take fails with NET_DVR_NOSUPPORT. */
NET_DVR_API BOOL NET_DVR_CaptureJPEGPicture(LONG lUserID, LONG lChannel, LPNET_DVR_JPEGPARA lpJpegPara,
                                            char* sPicFileName);
/* Writes the answer of an ability type into pOutBuf; an answer larger than
 * dwOutLength fails with NET_DVR_NOENOUGH_BUF, an unknown type with
 * NET_DVR_NOSUPPORT. */
NET_DVR_API BOOL NET_DVR_GetDeviceAbility(LONG lUserID, DWORD dwAbilityType, char* pInBuf, DWORD dwInLength,
                                          char* pOutBuf, DWORD dwOutLength);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKCAPTURE_H */
