/*
 * Network device SDK: per-channel camera settings in the newer layouts and
 * the blocks of the camera pages (picture, fisheye preview, logo, audio
 * output volume). Each block is read and written by command number through
 * NET_DVR_GetDVRConfig / NET_DVR_SetDVRConfig.
 */
#ifndef XRNETSDK_NETSDKCAMERASETTINGS_H
#define XRNETSDK_NETSDKCAMERASETTINGS_H

#include "NetSdkChannelSettings.h"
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

#define NET_DVR_MAX_ALARMOUT_V40 4128
#define NET_DVR_MAX_RECORDCHAN_V40 512
#define NET_DVR_MAX_MOTION_AREA 24

/* Video loss detection of a channel: on/off word, linkage, the outputs it
 * triggers (packed from the front, unused entries 0xFFFFFFFF) and the week. */
typedef struct tagNET_DVR_VILOST_V40 {
    DWORD dwEnableVILostAlarm;
    DWORD dwHandleType;
    DWORD dwRelAlarmOutNum; /* read only */
    DWORD dwRelAlarmOut[NET_DVR_MAX_ALARMOUT_V40];
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
} NET_DVR_VILOST_V40, *LPNET_DVR_VILOST_V40;

/* One expert motion area: a rectangle as fractions (0-1) of the preview,
 * then object proportion and sensitivity with day/night switching off, by
 * day and by night. */
typedef struct tagNET_DVR_MOTION_AREA_V40 {
    float fX;
    float fY;
    float fWidth;
    float fHeight;
    BYTE byObjectSize;
    BYTE bySensitivity;
    BYTE byDayObjectSize;
    BYTE byDaySensitivity;
    BYTE byNightObjectSize;
    BYTE byNightSensitivity;
    BYTE byRes[30];
} NET_DVR_MOTION_AREA_V40, *LPNET_DVR_MOTION_AREA_V40;

/* Motion detection of a channel: the grid (one byte a cell, the preview uses
 * 22 cells of 15 or 18 rows), the expert areas, then the linkage. */
typedef struct tagNET_DVR_MOTION_V40 {
    BYTE byMotionScope[64][96];
    BYTE byMotionSensitive; /* 0-5, 0xFF off */
    BYTE byDayNightCtrl;    /* 0 off, 1 automatic, 2 scheduled */
    BYTE byBeginHour;
    BYTE byBeginMin;
    BYTE byEndHour;
    BYTE byEndMin;
    NET_DVR_MOTION_AREA_V40 struMotionArea[NET_DVR_MAX_MOTION_AREA];
    BYTE byEnableHandleMotion;
    BYTE byEnableDisplay;     /* dynamic analysis */
    BYTE byConfigurationMode; /* 0 grid, 1 areas */
    BYTE byRes1[3];
    DWORD dwHandleType;
    DWORD dwRelAlarmOutNum; /* read only */
    DWORD dwRelAlarmOut[NET_DVR_MAX_ALARMOUT_V40];
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    DWORD dwRelRecordChanNum; /* read only */
    DWORD dwRelRecordChan[NET_DVR_MAX_RECORDCHAN_V40];
} NET_DVR_MOTION_V40, *LPNET_DVR_MOTION_V40;

/* Tamper detection of a channel: sensitivity (0 off, 1-3), the area in
 * device coordinates, then the linkage. */
typedef struct tagNET_DVR_HIDEALARM_V40 {
    DWORD dwEnableHideAlarm;
    WORD wHideAlarmAreaTopLeftX;
    WORD wHideAlarmAreaTopLeftY;
    WORD wHideAlarmAreaWidth;
    WORD wHideAlarmAreaHeight;
    DWORD dwHandleType;
    DWORD dwRelAlarmOutNum; /* read only */
    DWORD dwRelAlarmOut[NET_DVR_MAX_ALARMOUT_V40];
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
} NET_DVR_HIDEALARM_V40, *LPNET_DVR_HIDEALARM_V40;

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
    /* The detection settings, 76,976 bytes from 164. */
    NET_DVR_VILOST_V40 struVILost;
    NET_DVR_MOTION_V40 struMotion;
    NET_DVR_HIDEALARM_V40 struHideAlarm;
    BYTE byRes[17272];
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

/* Logo overlay of a channel (3234/3235); the position in device
 * coordinates. */
typedef struct tagNET_DVR_LOGO_OVERLAYCFG {
    DWORD dwSize;
    BYTE byEnable;
    BYTE byRes1[3];
    DWORD dwCoordinateX;
    DWORD dwCoordinateY;
    WORD wPicWidth;
    WORD wPicHeight;
    BYTE byRes[16];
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
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, struVILost) == 164, "V40 video loss at 164");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, struMotion) == 16912, "V40 motion at 16912");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, struHideAlarm) == 43112, "V40 tamper at 43112");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V40, byRes) == 59868, "V40 reserve at 59868");
NET_DVR_LAYOUT(sizeof(NET_DVR_VILOST_V40) == 16748, "NET_DVR_VILOST_V40 is 16748 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VILOST_V40, dwHandleType) == 4, "video loss handling at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VILOST_V40, dwRelAlarmOutNum) == 8, "video loss output count at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_VILOST_V40, dwRelAlarmOut) == 12, "video loss outputs at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_VILOST_V40, struAlarmTime) == 16524, "video loss week at 16524");
NET_DVR_LAYOUT(sizeof(NET_DVR_MOTION_AREA_V40) == 52, "NET_DVR_MOTION_AREA_V40 is 52 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_AREA_V40, fHeight) == 12, "motion area height at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_AREA_V40, byObjectSize) == 16, "motion area proportion at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_AREA_V40, byDayObjectSize) == 18, "motion area day at 18");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_AREA_V40, byNightObjectSize) == 20, "motion area night at 20");
NET_DVR_LAYOUT(sizeof(NET_DVR_MOTION_V40) == 26200, "NET_DVR_MOTION_V40 is 26200 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, byMotionSensitive) == 6144, "motion sensitivity at 6144");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, byDayNightCtrl) == 6145, "motion day/night at 6145");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, byBeginHour) == 6146, "motion switch times at 6146");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, struMotionArea) == 6150, "motion areas at 6150");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, byEnableHandleMotion) == 7398, "motion enable at 7398");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, byEnableDisplay) == 7399, "motion dynamic analysis at 7399");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, byConfigurationMode) == 7400, "motion setting at 7400");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, dwHandleType) == 7404, "motion handling at 7404");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, dwRelAlarmOutNum) == 7408, "motion output count at 7408");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, dwRelAlarmOut) == 7412, "motion outputs at 7412");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, struAlarmTime) == 23924, "motion week at 23924");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, dwRelRecordChanNum) == 24148, "motion record count at 24148");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V40, dwRelRecordChan) == 24152, "motion record list at 24152");
NET_DVR_LAYOUT(sizeof(NET_DVR_HIDEALARM_V40) == 16756, "NET_DVR_HIDEALARM_V40 is 16756 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V40, wHideAlarmAreaTopLeftX) == 4, "tamper area at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V40, wHideAlarmAreaHeight) == 10, "tamper height at 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V40, dwHandleType) == 12, "tamper handling at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V40, dwRelAlarmOut) == 20, "tamper outputs at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V40, struAlarmTime) == 16532, "tamper week at 16532");
NET_DVR_LAYOUT(sizeof(NET_DVR_PREVIEW_DISPLAYCFG) == 68, "NET_DVR_PREVIEW_DISPLAYCFG is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEW_DISPLAYCFG, byMountType) == 5, "mount type at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEW_DISPLAYCFG, byDisplayMode) == 6, "display mode at 6");
NET_DVR_LAYOUT(sizeof(NET_DVR_LOGO_OVERLAYCFG) == 36, "NET_DVR_LOGO_OVERLAYCFG is 36 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_OVERLAYCFG, byEnable) == 4, "logo enable at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_OVERLAYCFG, dwCoordinateX) == 8, "logo x at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_OVERLAYCFG, dwCoordinateY) == 12, "logo y at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_OVERLAYCFG, wPicWidth) == 16, "logo width at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOGO_OVERLAYCFG, wPicHeight) == 18, "logo height at 18");
NET_DVR_LAYOUT(sizeof(NET_DVR_AUDIOOUT_VOLUME) == 68, "NET_DVR_AUDIOOUT_VOLUME is 68 bytes");

#endif /* XRNETSDK_NETSDKCAMERASETTINGS_H */
