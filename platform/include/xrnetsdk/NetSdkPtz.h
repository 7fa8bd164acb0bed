/*
 * Network device SDK: PTZ commands to a channel of a logged-in device.
 *
 * Only PTZ cameras take them; another channel fails with NET_DVR_NOSUPPORT.
 * Commands the channel does not know, speeds outside 1-7 and presets,
 * routes or points outside their ranges fail with NET_DVR_PARAMETER_ERROR.
 */
#ifndef XRNETSDK_NETSDKPTZ_H
#define XRNETSDK_NETSDKPTZ_H

#include <stddef.h>

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- commands ---- */
#define LIGHT_PWRON 2
#define WIPER_PWRON 3
#define ZOOM_IN 11
#define ZOOM_OUT 12
#define FOCUS_NEAR 13
#define FOCUS_FAR 14
#define IRIS_OPEN 15
#define IRIS_CLOSE 16
#define TILT_UP 21
#define TILT_DOWN 22
#define PAN_LEFT 23
#define PAN_RIGHT 24
#define UP_LEFT 25
#define UP_RIGHT 26
#define DOWN_LEFT 27
#define DOWN_RIGHT 28
#define PAN_AUTO 29
#define FILL_PRE_SEQ 30 /* patrol point: its preset */
#define SET_SEQ_DWELL 31
#define SET_SEQ_SPEED 32
#define CLE_PRE_SEQ 33 /* deletes a patrol point */
#define STA_MEM_CRUISE 34
#define STO_MEM_CRUISE 35
#define RUN_CRU 36
#define RUN_SEQ 37
#define STOP_SEQ 38
#define GOTO_PRESET 39
#define SET_PRESET 8
#define CLE_PRESET 9
#define STOP_CRU 44
#define SEQ_EDIT_BEGIN 41
#define SEQ_EDIT_END 42

#define NET_DVR_MAX_PRESET 255
#define NET_DVR_MAX_CRUISE_ROUTE 32
#define NET_DVR_MAX_CRUISE_POINT 32

#pragma pack(push, 1)
/* One point of a patrol route; a point without preset is unused. */
typedef struct tagNET_DVR_CRUISE_POINT {
    BYTE PresetNum;
    BYTE Dwell; /* seconds */
    BYTE Speed;
    BYTE Reserve;
} NET_DVR_CRUISE_POINT, *LPNET_DVR_CRUISE_POINT;

typedef struct tagNET_DVR_CRUISE_RET {
    NET_DVR_CRUISE_POINT struCruisePoint[NET_DVR_MAX_CRUISE_POINT];
} NET_DVR_CRUISE_RET, *LPNET_DVR_CRUISE_RET;

/* A rectangle drawn on the picture, each coordinate scaled to 0-255 of the
 * picture's width or height. The camera centres on it and zooms so that it
 * fills the picture; drawn from bottom right to top left, it zooms out. */
typedef struct tagNET_DVR_POINT_FRAME {
    int xTop;
    int yTop;
    int xBottom;
    int yBottom;
    int bCounter;
} NET_DVR_POINT_FRAME, *LPNET_DVR_POINT_FRAME;
#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_CRUISE_POINT) == 4, "patrol point is 4 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_CRUISE_RET) == 128, "patrol route is 128 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_POINT_FRAME) == 20, "point frame is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_POINT_FRAME, bCounter) == 16, "bCounter at 16");

/* dwStop 0 starts the movement, 1 stops it; dwSpeed 1 (slow) to 7. */
NET_DVR_API BOOL NET_DVR_PTZControlWithSpeed_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand, DWORD dwStop,
                                                   DWORD dwSpeed);
/* SET_PRESET, CLE_PRESET or GOTO_PRESET of preset 1-255; going to a preset
 * that is not set fails with NET_DVR_PARAMETER_ERROR. */
NET_DVR_API BOOL NET_DVR_PTZPreset_Other(LONG lUserID, LONG lChannel, DWORD dwPTZPresetCmd, DWORD dwPresetIndex);
/* Patrol commands of route 1-32 and point 1-32; wInput is the preset,
 * dwell or speed of FILL_PRE_SEQ, SET_SEQ_DWELL and SET_SEQ_SPEED. */
NET_DVR_API BOOL NET_DVR_PTZCruise_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCruiseCmd, BYTE byCruiseRoute,
                                         BYTE byCruisePoint, WORD wInput);
/* Pattern commands: STA_MEM_CRUISE, STO_MEM_CRUISE, RUN_CRU, STOP_CRU. */
NET_DVR_API BOOL NET_DVR_PTZTrack_Other(LONG lUserID, LONG lChannel, DWORD dwPTZTrackCmd);
NET_DVR_API BOOL NET_DVR_GetPTZCruise(LONG lUserID, LONG lChannel, LONG lCruiseRoute, LPNET_DVR_CRUISE_RET lpCruiseRet);
NET_DVR_API BOOL NET_DVR_PTZSelZoomIn_EX(LONG lUserID, LONG lChannel, LPNET_DVR_POINT_FRAME pStruPointFrame);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKPTZ_H */
