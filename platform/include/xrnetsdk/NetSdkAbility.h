/*
 * Network device SDK: a device's capability answers. Most ability types
 * answer an XML text to an XML request; a few fill a fixed binary record.
 * An answer that does not fit the caller's buffer fails with
 * NET_DVR_NOENOUGH_BUF (43) and the caller asks again with a larger one; a
 * type the device does not know fails with NET_DVR_NOSUPPORT (23).
 */
#ifndef XRNETSDK_NETSDKABILITY_H
#define XRNETSDK_NETSDKABILITY_H

#include <stddef.h>

#include "NetSdkCapture.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_NETWORK_EXCEPTION_ABILITY 1001 /* error: the answer was cut in transfer */

/* Binary ability types. */
#define NET_DVR_COMPRESSION_LIMIT_ABILITY 1024 /* input: the channel as a 32-bit number */
#define NET_DVR_CODECARD_ABILITY 625           /* no input */
/* Standard ability query of the video-source activation. */
#define NET_DVR_STD_VIDEO_SOURCE_ACTIVATION_ABILITY 13003

/* The code card server ability of a device. */
typedef struct tagNET_DVR_CODESVR_ABILITY {
    DWORD dwSize;
    DWORD dwCodeSvrNum;
    BYTE byRes[5344];
} NET_DVR_CODESVR_ABILITY;

/* The parameters of a standard ability query; the caller fills the four
 * buffer fields and zeroes the rest. */
typedef struct tagNET_DVR_STD_ABILITY {
    void* lpCondBuffer;
    DWORD dwCondSize;
    void* lpOutBuffer;
    DWORD dwOutSize;
    void* lpStatusBuffer;
    DWORD dwStatusSize;
    DWORD dwRetSize;
    BYTE byRes[32];
} NET_DVR_STD_ABILITY, *LPNET_DVR_STD_ABILITY;

NET_DVR_LAYOUT(sizeof(NET_DVR_CODESVR_ABILITY) == 5352, "code card ability is 5352 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_STD_ABILITY, lpCondBuffer) == 0, "condition buffer first");
/* The record's size and offsets are stated for the 32-bit target only. */
#if UINTPTR_MAX == 0xFFFFFFFFu
NET_DVR_LAYOUT(sizeof(NET_DVR_STD_ABILITY) == 60, "standard ability record is 60 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_STD_ABILITY, dwCondSize) == 4, "condition size at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_STD_ABILITY, lpOutBuffer) == 8, "output buffer at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_STD_ABILITY, dwOutSize) == 12, "output size at 12");
#endif

/* NET_DVR_GetDeviceAbility and the compression limits record are in
 * NetSdkCapture.h: pInBuf is the request (dwInLength bytes, NULL and 0 for
 * none). */
/* The standard query: condition in, answer out, through the record. */
NET_DVR_API BOOL NET_DVR_GetSTDAbility(LONG lUserID, DWORD dwAbilityType, LPNET_DVR_STD_ABILITY lpAbilityParam);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKABILITY_H */
