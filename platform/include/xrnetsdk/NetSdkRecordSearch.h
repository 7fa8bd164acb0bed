/*
 * Network device SDK: a storage server's record search for a camera of
 * another device, tags (record labels) and the smart (motion in an area)
 * search. Like the record search of NetSdkStream.h, every search hands out
 * one result per next call: 1000 one result written, 1002 still searching
 * (ask again shortly), 1004 failed (NET_DVR_GetLastError tells why), any
 * other answer the end; a pass gives at most NET_DVR_FIND_PASS_LIMIT
 * results.
 */
#ifndef XRNETSDK_NETSDKRECORDSEARCH_H
#define XRNETSDK_NETSDKRECORDSEARCH_H

#include "NetSdkStream.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* ---- a storage server's search for a camera of another device ---- */

/* The camera is named by the device it was registered from: address, port
 * and serial number, and that device's channel. 368 bytes. */
typedef struct tagNET_DVR_FIND_FILE_PCNVR {
    DWORD dwSize; /* 368 */
    char sDeviceIP[16];
    BYTE byRes1[128];
    WORD wDevicePort;
    BYTE byRes2[66];
    char sSerialNumber[48];
    LONG lChannel;
    DWORD dwFileType;
    DWORD dwIsLocked;
    DWORD dwUseCardNo;
    BYTE sCardNumber[40];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
} NET_DVR_FIND_FILE_PCNVR, *LPNET_DVR_FIND_FILE_PCNVR;

/* One record it found, 196 bytes: the layout of NET_DVR_FINDDATA_V30 up to
 * the size, with a 40-character card number. */
typedef struct tagNET_DVR_FINDDATA_PCNVR {
    char sFileName[100];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    DWORD dwFileSize;
    char sCardNum[40];
    BYTE byLocked;
    BYTE byFileType;
    BYTE byRes[2];
} NET_DVR_FINDDATA_PCNVR, *LPNET_DVR_FINDDATA_PCNVR;

/* ---- tags ---- */

/* Tag search condition, 136 bytes; an empty name finds every tag. */
typedef struct tagNET_DVR_FIND_LABEL {
    DWORD dwSize; /* 136 */
    LONG lChannel;
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    char sLabelName[40];
    BYTE byRes[40];
} NET_DVR_FIND_LABEL, *LPNET_DVR_FIND_LABEL;

/* A tag's identifier, unique on the device. */
typedef struct tagNET_DVR_LABEL_IDENTIFY {
    BYTE sLabelIdentify[64];
} NET_DVR_LABEL_IDENTIFY, *LPNET_DVR_LABEL_IDENTIFY;

/* One found tag, 160 bytes. */
typedef struct tagNET_DVR_FINDLABEL_DATA {
    char sLabelName[40];
    NET_DVR_TIME struTimeLabel;
    NET_DVR_LABEL_IDENTIFY struLabelIdentify;
    BYTE byRes[32];
} NET_DVR_FINDLABEL_DATA, *LPNET_DVR_FINDLABEL_DATA;

/* A new tag, 112 bytes. With byQuickAdd 1 the device names it itself. */
typedef struct tagNET_DVR_RECORD_LABEL {
    DWORD dwSize; /* 112 */
    NET_DVR_TIME struTimeLabel;
    BYTE byQuickAdd;
    BYTE byRes1[3];
    char sLabelName[40];
    BYTE byRes[40];
} NET_DVR_RECORD_LABEL, *LPNET_DVR_RECORD_LABEL;

/* A tag's new name, 176 bytes. */
typedef struct tagNET_DVR_MOD_RECORD_LABEL {
    NET_DVR_LABEL_IDENTIFY struIdentify;
    BYTE byRes1[32];
    char sLabelName[40];
    BYTE byRes[40];
} NET_DVR_MOD_RECORD_LABEL, *LPNET_DVR_MOD_RECORD_LABEL;

#define NET_DVR_LABEL_DEL_BY_IDENTIFY 1
#define NET_DVR_MAX_DEL_LABEL_IDENTIFY 25

/* Tags to delete, 1608 bytes. */
typedef struct tagNET_DVR_DEL_LABEL_PARAM {
    DWORD dwSize; /* 1608 */
    BYTE byMode;  /* NET_DVR_LABEL_DEL_BY_IDENTIFY */
    BYTE byRes1;
    WORD wLabelNum;
    NET_DVR_LABEL_IDENTIFY struIndentify[NET_DVR_MAX_DEL_LABEL_IDENTIFY];
} NET_DVR_DEL_LABEL_PARAM, *LPNET_DVR_DEL_LABEL_PARAM;

/* ---- smart search ---- */

#define NET_DVR_SMART_GRID_ROWS 64
#define NET_DVR_SMART_GRID_COLUMNS 96

/* Motion inside the cells marked non-zero, 6208 bytes. Sensitivity 1..3. */
typedef struct tagNET_DVR_SMART_SEARCH_PARAM {
    BYTE byChan;
    BYTE byRes1[3];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struEndTime;
    BYTE byMotionScope[NET_DVR_SMART_GRID_ROWS][NET_DVR_SMART_GRID_COLUMNS];
    BYTE bySensitivity;
    BYTE byRes2[11];
} NET_DVR_SMART_SEARCH_PARAM, *LPNET_DVR_SMART_SEARCH_PARAM;

/* One hit, 112 bytes. */
typedef struct tagNET_DVR_SMART_SEARCH_RET {
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struEndTime;
    BYTE byRes[64];
} NET_DVR_SMART_SEARCH_RET, *LPNET_DVR_SMART_SEARCH_RET;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_FIND_FILE_PCNVR) == 368, "NET_DVR_FIND_FILE_PCNVR is 368 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_FILE_PCNVR, sDeviceIP) == 4, "device address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_FILE_PCNVR, wDevicePort) == 148, "device port at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_FILE_PCNVR, sSerialNumber) == 216, "serial number at 216");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_FILE_PCNVR, lChannel) == 264, "channel at 264");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_FILE_PCNVR, sCardNumber) == 280, "card number at 280");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_FILE_PCNVR, struStartTime) == 320, "search start at 320");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_FILE_PCNVR, struStopTime) == 344, "search stop at 344");
NET_DVR_LAYOUT(sizeof(NET_DVR_FINDDATA_PCNVR) == 196, "NET_DVR_FINDDATA_PCNVR is 196 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_PCNVR, dwFileSize) == 148, "file size at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_PCNVR, sCardNum) == 152, "card number at 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_PCNVR, byFileType) == 193, "record type at 193");
NET_DVR_LAYOUT(sizeof(NET_DVR_FIND_LABEL) == 136, "NET_DVR_FIND_LABEL is 136 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_LABEL, sLabelName) == 56, "tag name filter at 56");
NET_DVR_LAYOUT(sizeof(NET_DVR_FINDLABEL_DATA) == 160, "NET_DVR_FINDLABEL_DATA is 160 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDLABEL_DATA, struTimeLabel) == 40, "tag time at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDLABEL_DATA, struLabelIdentify) == 64, "tag identifier at 64");
NET_DVR_LAYOUT(sizeof(NET_DVR_RECORD_LABEL) == 112, "NET_DVR_RECORD_LABEL is 112 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_RECORD_LABEL, byQuickAdd) == 28, "quick-add flag at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_RECORD_LABEL, sLabelName) == 32, "tag name at 32");
NET_DVR_LAYOUT(sizeof(NET_DVR_MOD_RECORD_LABEL) == 176, "NET_DVR_MOD_RECORD_LABEL is 176 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOD_RECORD_LABEL, sLabelName) == 96, "new tag name at 96");
NET_DVR_LAYOUT(sizeof(NET_DVR_DEL_LABEL_PARAM) == 1608, "NET_DVR_DEL_LABEL_PARAM is 1608 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEL_LABEL_PARAM, byMode) == 4, "deletion mode at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEL_LABEL_PARAM, wLabelNum) == 6, "identifier count at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEL_LABEL_PARAM, struIndentify) == 8, "identifiers at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_SMART_SEARCH_PARAM) == 6208, "NET_DVR_SMART_SEARCH_PARAM is 6208 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SMART_SEARCH_PARAM, struStartTime) == 4, "smart search start at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SMART_SEARCH_PARAM, struEndTime) == 28, "smart search end at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_SMART_SEARCH_PARAM, byMotionScope) == 52, "motion grid at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_SMART_SEARCH_PARAM, bySensitivity) == 6196, "sensitivity at 6196");
NET_DVR_LAYOUT(sizeof(NET_DVR_SMART_SEARCH_RET) == 112, "NET_DVR_SMART_SEARCH_RET is 112 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SMART_SEARCH_RET, struEndTime) == 24, "hit end at 24");

/* The storage server of lUserID searches the camera's recordings; the
 * search handle, -1 on failure. The next call fills a
 * NET_DVR_FINDDATA_PCNVR; NET_DVR_FindClose_PCNVR ends the search. */
NET_DVR_API LONG NET_DVR_FindFile_PCNVR(LONG lUserID, LPNET_DVR_FIND_FILE_PCNVR pFindCond);
NET_DVR_API LONG NET_DVR_FindNextFile_PCNVR(LONG lFindHandle, LPNET_DVR_FINDDATA_PCNVR lpFindData);
NET_DVR_API BOOL NET_DVR_FindClose_PCNVR(LONG lFindHandle);

NET_DVR_API LONG NET_DVR_FindRecordLabel(LONG lUserID, LPNET_DVR_FIND_LABEL lpFindLabel);
NET_DVR_API LONG NET_DVR_FindNextLabel(LONG lFindHandle, LPNET_DVR_FINDLABEL_DATA lpFindData);
NET_DVR_API BOOL NET_DVR_StopFindLabel(LONG lFindHandle);
/* A tag on the channel and at the time of the playback of lPlayHandle;
 * its identifier comes back in lpIdentify. */
NET_DVR_API BOOL NET_DVR_InsertRecordLabel(LONG lPlayHandle, LPNET_DVR_RECORD_LABEL lpRecordLabel,
                                           LPNET_DVR_LABEL_IDENTIFY lpIdentify);
NET_DVR_API BOOL NET_DVR_ModifyRecordLabel(LONG lUserID, LPNET_DVR_MOD_RECORD_LABEL lpModLabel);
NET_DVR_API BOOL NET_DVR_DelRecordLabel(LONG lUserID, LPNET_DVR_DEL_LABEL_PARAM lpDelLabel);

NET_DVR_API LONG NET_DVR_SmartSearch(LONG lUserID, LPNET_DVR_SMART_SEARCH_PARAM lpSearchParam);
NET_DVR_API LONG NET_DVR_SearchNextInfo(LONG lSearchHandle, LPNET_DVR_SMART_SEARCH_RET lpSearchInfo);
NET_DVR_API BOOL NET_DVR_StopSearch(LONG lSearchHandle);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKRECORDSEARCH_H */
