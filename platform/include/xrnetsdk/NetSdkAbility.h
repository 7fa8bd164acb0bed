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

/* One encoder (code) card of a device. The type byte is the device's raw
 * type code; code channels are numbered byCodeStartChan + 1 onwards, display
 * channels byDispStartChan + 1 onwards. Resolution codes end at the first 0,
 * and each display channel's window counts at the first 0. */
typedef struct tagNET_DVR_CODESVR_CARD {
    BYTE byCardType;
    BYTE byCodeChanNum;
    BYTE byDispChanNum;
    BYTE byCodeStartChan;
    BYTE byDispStartChan;
    BYTE byRes1[131];
    DWORD dwResolution[32];
    BYTE byRes2[264];
    BYTE byWindowMode[11][12];
} NET_DVR_CODESVR_CARD;

/* The code card server ability of a device (type 625): up to 8 cards. */
typedef struct tagNET_DVR_CODESVR_ABILITY {
    DWORD dwSize;
    BYTE byCardNum;
    BYTE byRes1[3];
    NET_DVR_CODESVR_CARD struCard[8];
    BYTE byRes2[64];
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
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_ABILITY, byCardNum) == 4, "card count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_ABILITY, struCard) == 8, "cards from 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_ABILITY, byRes2) == 5288, "64 bytes after the cards");
NET_DVR_LAYOUT(sizeof(NET_DVR_CODESVR_CARD) == 660, "a code card is 660 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_CARD, byCodeChanNum) == 1, "code channels at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_CARD, byDispChanNum) == 2, "display channels at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_CARD, byCodeStartChan) == 3, "code channel base at 3");
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_CARD, byDispStartChan) == 4, "display channel base at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_CARD, dwResolution) == 136, "resolutions at 136");
NET_DVR_LAYOUT(offsetof(NET_DVR_CODESVR_CARD, byWindowMode) == 528, "window counts at 528");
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
