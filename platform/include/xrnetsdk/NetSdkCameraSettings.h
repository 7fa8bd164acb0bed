/*
 * Network device SDK: per-channel camera settings in the newer layouts and
 * the blocks of the camera pages (picture, fisheye preview, logo, audio
 * output volume). Each block is read and written by command number through
 * NET_DVR_GetDVRConfig / NET_DVR_SetDVRConfig.
 */
#ifndef XRNETSDK_NETSDKCAMERASETTINGS_H
#define XRNETSDK_NETSDKCAMERASETTINGS_H

#include "NetSdkDeviceSettings.h"
#include "NetSdkTypes.h"

#define NET_DVR_GET_COMPRESSCFG_AUD 1058 /* NET_DVR_COMPRESSION_AUDIO, 8, per channel */
#define NET_DVR_SET_COMPRESSCFG_AUD 1059
#define NET_DVR_GET_SHOWSTRING_V30 1030 /* NET_DVR_SHOWSTRING_V30, 420, per channel */
#define NET_DVR_SET_SHOWSTRING_V30 1031
#define NET_DVR_GET_PREVIEW_DISPLAYCFG 3211 /* NET_DVR_PREVIEW_DISPLAYCFG, 68, per channel */
#define NET_DVR_SET_PREVIEW_DISPLAYCFG 3212
#define NET_DVR_FISHEYE_MOUNT_CEILING 0
#define NET_DVR_FISHEYE_MOUNT_FLOOR 1
#define NET_DVR_FISHEYE_MOUNT_WALL 2
#define NET_DVR_GET_AUDIOOUT_VOLUME 3237 /* NET_DVR_AUDIOOUT_VOLUME, 68, per channel */
#define NET_DVR_SET_AUDIOOUT_VOLUME 3238
#define NET_DVR_GET_PICCFG_V40 6179 /* NET_DVR_PICCFG_V40, 77140, per channel */
#define NET_DVR_SET_PICCFG_V40 6180
#define NET_DVR_SET_IPC_PASSWD 6008 /* NET_DVR_IPC_PASSWD, 68, per IP channel, write only */
#define NET_DVR_SET_IPC_NETCFG 6012 /* NET_DVR_IPC_NETCFG, 276, per IP channel, write only */

#pragma pack(push, 1)

/* Picture of a channel in the newer layout (6179/6180): the same name and
 * display fields as NET_DVR_PICCFG_V30, the privacy masks and date display
 * moved up, then the video loss, motion and tamper settings with their
 * schedules and linkages. */
typedef struct tagNET_DVR_PICCFG_V40 {
    DWORD dwSize;
    BYTE sChanName[32];
    DWORD dwVideoFormat;
    BYTE byVideoParam[64];
    DWORD dwShowChanName;
    WORD wShowNameTopLeftX;
    WORD wShowNameTopLeftY;
    DWORD dwEnableHide;
    NET_DVR_SHELTER struShelter[NET_DVR_MAX_SHELTERNUM];
    DWORD dwShowOsd;
    WORD wOSDTopLeftX;
    WORD wOSDTopLeftY;
    BYTE byOSDType; /* date format */
    BYTE byDispWeek;
    BYTE byOSDAttrib;   /* transparent or not, flashing or not */
    BYTE byHourOSDType; /* 24 or 12 hour */
    BYTE byFontSize;
    BYTE byOSDColorType;
    BYTE byAlignment;
    BYTE byOSDMilliSecondEnable;
    BYTE byDetection[76976];
} NET_DVR_PICCFG_V40, *LPNET_DVR_PICCFG_V40;

/* Preview display of a fisheye camera (3211/3212). A new display mode
 * takes effect when the camera restarts. */
typedef struct tagNET_DVR_PREVIEW_DISPLAYCFG {
    DWORD dwSize;
    BYTE byCorrectMode;
    BYTE byMountType;   /* ceiling, table, wall: NET_DVR_FISHEYE_MOUNT_* */
    BYTE byDisplayMode; /* the preview modes the page offers, from 1 */
    BYTE byRes[61];
} NET_DVR_PREVIEW_DISPLAYCFG, *LPNET_DVR_PREVIEW_DISPLAYCFG;

/* Logo overlay of a channel (3234/3235). */
typedef struct tagNET_DVR_LOGO_OVERLAYCFG {
    DWORD dwSize;
    BYTE byRes[32];
} NET_DVR_LOGO_OVERLAYCFG, *LPNET_DVR_LOGO_OVERLAYCFG;

/* Audio output volume of a channel (3237/3238). */
typedef struct tagNET_DVR_AUDIOOUT_VOLUME {
    DWORD dwSize;
    BYTE byAudioOutVolume;
    BYTE byRes[63];
} NET_DVR_AUDIOOUT_VOLUME, *LPNET_DVR_AUDIOOUT_VOLUME;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_PICCFG_V40) == 77140, "NET_DVR_PICCFG_V40 is 77140 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, sChanName) == 4, "V40 name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, dwShowChanName) == 104, "V40 show name at 104");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, wShowNameTopLeftX) == 108, "V40 name x at 108");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, wShowNameTopLeftY) == 110, "V40 name y at 110");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, dwEnableHide) == 112, "V40 mask switch at 112");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, struShelter) == 116, "V40 mask rectangles at 116");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, dwShowOsd) == 148, "V40 OSD switch at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, wOSDTopLeftX) == 152, "V40 OSD x at 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, wOSDTopLeftY) == 154, "V40 OSD y at 154");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, byOSDType) == 156, "V40 date format at 156");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, byDispWeek) == 157, "V40 week day at 157");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, byOSDAttrib) == 158, "V40 OSD attribute at 158");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, byHourOSDType) == 159, "V40 hour format at 159");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, byFontSize) == 160, "V40 font size at 160");
NET_DVR_LAYOUT(sizeof(NET_DVR_PREVIEW_DISPLAYCFG) == 68, "NET_DVR_PREVIEW_DISPLAYCFG is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEW_DISPLAYCFG, byMountType) == 5, "mount type at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEW_DISPLAYCFG, byDisplayMode) == 6, "display mode at 6");
NET_DVR_LAYOUT(sizeof(NET_DVR_LOGO_OVERLAYCFG) == 36, "NET_DVR_LOGO_OVERLAYCFG is 36 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_AUDIOOUT_VOLUME) == 68, "NET_DVR_AUDIOOUT_VOLUME is 68 bytes");

#endif /* XRNETSDK_NETSDKCAMERASETTINGS_H */
