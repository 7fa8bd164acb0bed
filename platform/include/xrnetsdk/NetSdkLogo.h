/*
 * Network device SDK: upload of a channel's logo picture.
 *
 * The picture goes whole; its length is the descriptor's size field. The
 * device takes a BMP picture of at most 128 x 128 and keeps its width and
 * height in the channel's logo overlay (NET_DVR_GET_LOGO_OVERLAYCFG);
 * anything else fails with NET_DVR_PARAMETER_ERROR.
 */
#ifndef XRNETSDK_NETSDKLOGO_H
#define XRNETSDK_NETSDKLOGO_H

#include <stddef.h>

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* Where the logo goes and how long the picture is. */
typedef struct tagNET_DVR_LOGO_UPLOAD_DESC {
    DWORD dwCoordinateX;
    DWORD dwCoordinateY;
    WORD wPicWidth;
    WORD wPicHeight;
    BYTE byRes1[4];
    BYTE byOption1; /* 0: plain */
    BYTE byOption2; /* 0: plain */
    BYTE byRes2[6];
    DWORD dwLogoSize;
} NET_DVR_LOGO_UPLOAD_DESC, *LPNET_DVR_LOGO_UPLOAD_DESC;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_LOGO_UPLOAD_DESC) == 28, "logo upload descriptor is 28 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_UPLOAD_DESC, dwCoordinateY) == 4, "logo upload: y at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_UPLOAD_DESC, wPicWidth) == 8, "logo upload: width at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_UPLOAD_DESC, wPicHeight) == 10, "logo upload: height at 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_UPLOAD_DESC, byOption1) == 16, "logo upload: byte 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_UPLOAD_DESC, byOption2) == 17, "logo upload: byte 17");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_UPLOAD_DESC, dwLogoSize) == 24, "logo upload: size at 24");

NET_DVR_API BOOL NET_DVR_UploadLogo(LONG lUserID, DWORD dwChannel, LPNET_DVR_LOGO_UPLOAD_DESC lpDesc, char* sPicture);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKLOGO_H */
