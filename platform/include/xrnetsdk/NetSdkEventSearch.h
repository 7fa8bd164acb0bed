/*
 * Network device SDK: the event search. A device lists the recordings that
 * its events triggered (motion detection of channels, or alarm inputs):
 * each result is one event with its times and the channels that recorded
 * it. Like the record search of NetSdkStream.h, NET_DVR_FindNextEvent hands
 * out one result per call: 1000 one result written, 1002 still searching
 * (ask again shortly), 1004 failed (NET_DVR_GetLastError tells why), any
 * other answer the end; a pass gives at most NET_DVR_FIND_PASS_LIMIT
 * results. NET_DVR_FindClose_V30 ends the search.
 */
#ifndef XRNETSDK_NETSDKEVENTSEARCH_H
#define XRNETSDK_NETSDKEVENTSEARCH_H

#include "NetSdkStream.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_EVENT_MAJOR_MOTION 0   /* motion detection of channels */
#define NET_DVR_EVENT_MAJOR_ALARMIN 1  /* alarm inputs */
#define NET_DVR_EVENT_MINOR_ALL 0xFFFF /* every kind of the major type */
#define NET_DVR_EVENT_MAX_CHANNELS 64  /* channels a condition or result names */
#define NET_DVR_EVENT_MAX_ALARMIN 128  /* alarm inputs a condition names */

#pragma pack(push, 1)

/* Search condition, 484 bytes. The selection bytes count from the device's
 * first channel (motion) or from alarm input 0 (alarm inputs); 1 selects. */
typedef struct tagNET_DVR_SEARCH_EVENT_PARAM {
    WORD wMajorType; /* NET_DVR_EVENT_MAJOR_* */
    WORD wMinorType; /* NET_DVR_EVENT_MINOR_ALL */
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struEndTime;
    BYTE byRes1[132];
    union {
        BYTE byLen[300];
        struct {
            BYTE byAlarmInNo[NET_DVR_EVENT_MAX_ALARMIN];
            BYTE byRes[172];
        } struAlarmParam;
        struct {
            BYTE byMotDetChanNo[NET_DVR_EVENT_MAX_CHANNELS];
            BYTE byRes[236];
        } struMotionParam;
    } uSeniorParam;
} NET_DVR_SEARCH_EVENT_PARAM, *LPNET_DVR_SEARCH_EVENT_PARAM;

/* One event, 152 bytes: byChan[i] is 1 when channel (first channel + i)
 * recorded it. */
typedef struct tagNET_DVR_SEARCH_EVENT_RET {
    WORD wMajorType;
    WORD wMinorType;
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struEndTime;
    BYTE byChan[NET_DVR_EVENT_MAX_CHANNELS];
    BYTE byRes[36];
} NET_DVR_SEARCH_EVENT_RET, *LPNET_DVR_SEARCH_EVENT_RET;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_SEARCH_EVENT_PARAM) == 484, "NET_DVR_SEARCH_EVENT_PARAM is 484 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_EVENT_PARAM, wMinorType) == 2, "minor type at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_EVENT_PARAM, struStartTime) == 4, "event search start at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_EVENT_PARAM, struEndTime) == 28, "event search end at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_EVENT_PARAM, uSeniorParam) == 184, "selection at 184");
NET_DVR_LAYOUT(sizeof(NET_DVR_SEARCH_EVENT_RET) == 152, "NET_DVR_SEARCH_EVENT_RET is 152 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_EVENT_RET, struStartTime) == 4, "event start at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_EVENT_RET, struEndTime) == 28, "event end at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_EVENT_RET, byChan) == 52, "event channels at 52");

/* The search handle, -1 on failure. */
NET_DVR_API LONG NET_DVR_FindFileByEvent(LONG lUserID, LPNET_DVR_SEARCH_EVENT_PARAM lpSearchEventParam);
NET_DVR_API LONG NET_DVR_FindNextEvent(LONG lSearchHandle, LPNET_DVR_SEARCH_EVENT_RET lpSearchEventRet);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKEVENTSEARCH_H */
