/*
 * Network device SDK: live view, record search, playback and download.
 *
 * Stream data is delivered in blocks to a data callback on an SDK thread:
 * first the 40-byte stream header (NET_DVR_SYSHEAD), then stream packets
 * (NET_DVR_STREAMDATA), ready for the player library. Once a stop call has
 * returned, or a call that replaces or removes a data callback, no further
 * block of that stream arrives and none is still being delivered (a stop
 * made from the stream's own callback takes effect when it returns).
 */
#ifndef XRNETSDK_NETSDKSTREAM_H
#define XRNETSDK_NETSDKSTREAM_H

#include "NetSdkDevice.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- error numbers of these calls, beside those of NetSdkCore.h ---- */
#define NET_DVR_TIME_INPUT_ERROR 32  /* a time is not a valid date, or the span is empty */
#define NET_DVR_NO_SUCH_FILE 33      /* nothing recorded there, or no file of that name */
#define NET_DVR_CREATE_FILE_ERROR 34 /* the local file of a download cannot be made */
#define NET_DVR_WRITE_FILE_ERROR 77

/* ---- data callback block types ---- */
#define NET_DVR_SYSHEAD 1
#define NET_DVR_STREAMDATA 2

typedef void (*NET_DVR_REALDATA_CALLBACK)(LONG lRealHandle, DWORD dwDataType, BYTE* pBuffer, DWORD dwBufSize,
                                          void* pUser);
typedef void (*NET_DVR_PLAYDATA_CALLBACK)(LONG lPlayHandle, DWORD dwDataType, BYTE* pBuffer, DWORD dwBufSize,
                                          void* pUser);

/* ---- live view ---- */

/* What a live view asks for. Not a fixed-size record: it carries a window
 * id and a pointer. */
typedef struct tagNET_DVR_CLIENTINFO {
    LONG lChannel;      /* channel number; for the zero channel calls its number from 1 */
    LONG lLinkMode;     /* transport in the low bits; bit 31 set asks for the sub stream */
    HWND hPlayWnd;      /* 0: data to the callback only; else the SDK also plays it there */
    char* sMultiCastIP; /* not used: no multicast */
    BYTE byProtoType;
    BYTE byRes[3];
} NET_DVR_CLIENTINFO, *LPNET_DVR_CLIENTINFO;

/* Returns the live handle (0 or more), -1 on failure. */
NET_DVR_API LONG NET_DVR_RealPlay_V30(LONG lUserID, LPNET_DVR_CLIENTINFO lpClientInfo,
                                      NET_DVR_REALDATA_CALLBACK fRealDataCallBack, void* pUser, BOOL bBlocked);
NET_DVR_API BOOL NET_DVR_StopRealPlay(LONG lRealHandle);
/* Called on the GUI thread after each frame the SDK shows in the live view's
 * window; the context is the player's drawing context. */
typedef void (*NET_DVR_DRAWFUN_CALLBACK)(LONG lRealHandle, void* hDc, DWORD dwUser);
/* Draws over the window of a live view that was given one (a view without a
 * window refuses); a null function removes it. Once this call, or
 * NET_DVR_StopRealPlay, has returned, no draw call of the view runs. */
NET_DVR_API BOOL NET_DVR_RigisterDrawFun(LONG lRealHandle, NET_DVR_DRAWFUN_CALLBACK fDrawFun, DWORD dwUser);
/* The frames the player of a live view holds before it shows them. */
NET_DVR_API BOOL NET_DVR_SetPlayerBufNumber(LONG lRealHandle, DWORD dwBufNum);
/* The key the login's encrypted streams are opened with: 32 bytes, zero
 * padded. */
NET_DVR_API BOOL NET_DVR_SetSDKSecretKey(LONG lUserID, char* sSecretKey);
/* The next frame of the channel's main (sub) stream is a key frame. */
NET_DVR_API BOOL NET_DVR_MakeKeyFrame(LONG lUserID, LONG lChannel);
NET_DVR_API BOOL NET_DVR_MakeKeyFrameSub(LONG lUserID, LONG lChannel);
/* The zero channel: a picture of all of the device's cameras. */
NET_DVR_API LONG NET_DVR_ZeroStartPlay(LONG lUserID, LPNET_DVR_CLIENTINFO lpClientInfo,
                                       NET_DVR_REALDATA_CALLBACK fRealDataCallBack, void* pUser, BOOL bBlocked);
NET_DVR_API BOOL NET_DVR_ZeroStopPlay(LONG lRealHandle);
NET_DVR_API BOOL NET_DVR_ZeroMakeKeyFrame(LONG lUserID, LONG lZeroChan);
/* Picture adjustment of a live view, each value 1 to 10. */
NET_DVR_API BOOL NET_DVR_ClientGetVideoEffect(LONG lRealHandle, DWORD* pBrightValue, DWORD* pContrastValue,
                                              DWORD* pSaturationValue, DWORD* pHueValue);
NET_DVR_API BOOL NET_DVR_ClientSetVideoEffect(LONG lRealHandle, DWORD dwBrightValue, DWORD dwContrastValue,
                                              DWORD dwSaturationValue, DWORD dwHueValue);

/* ---- pushed live view ----
 * The client asks for a channel with a preview request; the device answers
 * on an SDK thread through the preview response callback with the handle of
 * the stream it pushes, and the data flows once a data callback is set on
 * that handle (NET_DVR_SetRealDataCallBack; the stream header comes first).
 * A response callback that returns -1 refuses the stream: the device stops
 * it. NET_DVR_StopRealPlay ends a pushed stream like any other. */

#pragma pack(push, 1)

/* The preview request, 160 bytes, every byte not named zero. */
typedef struct tagNET_DVR_PREVIEW_REQUEST {
    BYTE byStreamType; /* 0 main, 1 sub */
    BYTE byLinkMode;
    BYTE byRes1[144];
    WORD wPushCode; /* the device's own values, sent as the client was told */
    WORD wPushReply;
    BYTE byPushMode;
    BYTE byRes2;
    BYTE byRes3[8];
} NET_DVR_PREVIEW_REQUEST, *LPNET_DVR_PREVIEW_REQUEST;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_PREVIEW_REQUEST) == 160, "NET_DVR_PREVIEW_REQUEST is 160 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEW_REQUEST, byLinkMode) == 1, "preview link mode at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEW_REQUEST, wPushCode) == 146, "preview push code at 146");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEW_REQUEST, wPushReply) == 148, "preview push reply at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEW_REQUEST, byPushMode) == 150, "preview push mode at 150");

/* The device's answer: the login that asked, the handle of the pushed
 * stream and the response (0: accepted). Returns 0 to take the stream, -1
 * to refuse it. */
typedef LONG (*NET_DVR_PREVIEW_RESPONSE_CALLBACK)(LONG lUserID, LONG lPreviewHandle, DWORD dwResponse, void* pUser);

/* One callback for the process; null removes it. */
NET_DVR_API BOOL NET_DVR_SetPreviewResponseCallBack(NET_DVR_PREVIEW_RESPONSE_CALLBACK fResponseCallBack, void* pUser);
/* TRUE once the request was sent; the answer comes later. */
NET_DVR_API BOOL NET_DVR_PreviewRequest(LONG lUserID, LONG lChannel, LPNET_DVR_PREVIEW_REQUEST lpRequest,
                                        DWORD dwReserved);
/* Sets (or, with null, removes) the data callback of a pushed stream. */
NET_DVR_API BOOL NET_DVR_SetRealDataCallBack(LONG lRealHandle, NET_DVR_REALDATA_CALLBACK fRealDataCallBack,
                                             void* pUser);

/* ---- record search ---- */

/* Answers of NET_DVR_FindNextFile_V30. */
#define NET_DVR_FILE_SUCCESS 1000   /* one record written */
#define NET_DVR_FILE_NOFIND 1001    /* the search found nothing */
#define NET_DVR_ISFINDING 1002      /* still searching: ask again shortly */
#define NET_DVR_NOMOREFILE 1003     /* every record has been given */
#define NET_DVR_FILE_EXCEPTION 1004 /* the search failed; NET_DVR_GetLastError tells why */

/* A search pass gives at most this many records; the caller starts another
 * pass where the last record ended. */
#define NET_DVR_FIND_PASS_LIMIT 4000

#define NET_DVR_RECORD_ALL 0xFF /* dwFileType / dwIsLocked: any */

#pragma pack(push, 1)

/* Search condition, 96 bytes. Record types: 0 continuous, 1 motion, 2 alarm. */
typedef struct tagNET_DVR_FILECOND {
    LONG lChannel;
    DWORD dwFileType;
    DWORD dwIsLocked;
    DWORD dwUseCardNo;
    BYTE sCardNumber[32];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
} NET_DVR_FILECOND, *LPNET_DVR_FILECOND;

/* One found record, 188 bytes. */
typedef struct tagNET_DVR_FINDDATA_V30 {
    char sFileName[100];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    DWORD dwFileSize;
    char sCardNum[32];
    BYTE byLocked;
    BYTE byFileType; /* the record type */
    BYTE byRes[2];
} NET_DVR_FINDDATA_V30, *LPNET_DVR_FINDDATA_V30;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_FILECOND) == 96, "NET_DVR_FILECOND is 96 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FILECOND, struStartTime) == 48, "search start time at 48");
NET_DVR_LAYOUT(sizeof(NET_DVR_FINDDATA_V30) == 188, "NET_DVR_FINDDATA_V30 is 188 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_V30, dwFileSize) == 148, "file size at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_V30, sCardNum) == 152, "card number at 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_V30, byFileType) == 185, "record type at 185");

/* Returns the search handle, -1 on failure. */
NET_DVR_API LONG NET_DVR_FindFile_V30(LONG lUserID, LPNET_DVR_FILECOND pFindCond);
NET_DVR_API LONG NET_DVR_FindNextFile_V30(LONG lFindHandle, LPNET_DVR_FINDDATA_V30 lpFindData);
NET_DVR_API BOOL NET_DVR_FindClose_V30(LONG lFindHandle);

/* ---- pictures stored on the device ---- */

#pragma pack(push, 1)

/* Picture search condition, 140 bytes. */
typedef struct tagNET_DVR_FIND_PICTURE_PARAM {
    DWORD dwSize; /* 140 */
    LONG lChannel;
    BYTE byFileType;
    BYTE byNeedCard; /* 1: only pictures with the card number */
    BYTE byRes1[2];
    char sCardNum[40];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    BYTE byRes2[40];
} NET_DVR_FIND_PICTURE_PARAM, *LPNET_DVR_FIND_PICTURE_PARAM;

/* One found picture, 164 bytes: a picture backup carries it whole. */
typedef struct tagNET_DVR_FIND_PICTURE {
    char sFileName[64];
    NET_DVR_TIME struTime;
    DWORD dwFileSize;
    char sCardNum[40];
    BYTE byRes[32];
} NET_DVR_FIND_PICTURE, *LPNET_DVR_FIND_PICTURE;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_FIND_PICTURE_PARAM) == 140, "NET_DVR_FIND_PICTURE_PARAM is 140 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_PICTURE_PARAM, sCardNum) == 12, "card number at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_PICTURE_PARAM, struStartTime) == 52, "picture search start at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_PICTURE_PARAM, struStopTime) == 76, "picture search end at 76");
NET_DVR_LAYOUT(sizeof(NET_DVR_FIND_PICTURE) == 164, "NET_DVR_FIND_PICTURE is 164 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_PICTURE, struTime) == 64, "picture time at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_PICTURE, dwFileSize) == 88, "picture size at 88");
NET_DVR_LAYOUT(offsetof(NET_DVR_FIND_PICTURE, sCardNum) == 92, "picture card number at 92");

/* Like the record search: the handle, then 1000/1002/1004 or the end; a
 * pass gives at most NET_DVR_FIND_PASS_LIMIT pictures. */
NET_DVR_API LONG NET_DVR_FindPicture(LONG lUserID, LPNET_DVR_FIND_PICTURE_PARAM pFindParam);
NET_DVR_API LONG NET_DVR_FindNextPicture(LONG lFindHandle, LPNET_DVR_FIND_PICTURE lpFindData);
NET_DVR_API BOOL NET_DVR_CloseFindPicture(LONG lFindHandle);
/* The picture of that name into the buffer; *lpRetLen its size. */
NET_DVR_API BOOL NET_DVR_GetPicture_V30(LONG lUserID, const char* sDVRFileName, char* sSavedFileBuf, DWORD dwBufLen,
                                        DWORD* lpRetLen);

/* ---- playback and download ---- */

/* Control codes of NET_DVR_PlayBackControl(_V40). */
#define NET_DVR_PLAYSTART 1 /* start the flow (playbacks and downloads) */
#define NET_DVR_PLAYPAUSE 3
#define NET_DVR_PLAYRESTART 4 /* resume after a pause */
#define NET_DVR_PLAYFAST 5
#define NET_DVR_PLAYSLOW 6
#define NET_DVR_PLAYNORMAL 7
#define NET_DVR_PLAYGETPOS 13  /* position in percent: 100 once everything was sent */
#define NET_DVR_PLAYSETRATE 24 /* transfer limit in kbit/s, a 32-bit value; 0: none */

/* Returns the play handle, -1 on failure. Data flows once the flow is
 * started (NET_DVR_PLAYSTART) to the data callback, or into hWnd. */
NET_DVR_API LONG NET_DVR_PlayBackByTime(LONG lUserID, LONG lChannel, LPNET_DVR_TIME lpStartTime,
                                        LPNET_DVR_TIME lpStopTime, HWND hWnd);
NET_DVR_API BOOL NET_DVR_SetPlayDataCallBack(LONG lPlayHandle, NET_DVR_PLAYDATA_CALLBACK fPlayDataCallBack,
                                             void* pUser);
NET_DVR_API BOOL NET_DVR_PlayBackControl(LONG lPlayHandle, DWORD dwControlCode, DWORD dwInValue, DWORD* lpOutValue);
NET_DVR_API BOOL NET_DVR_PlayBackControl_V40(LONG lPlayHandle, DWORD dwControlCode, void* lpInBuffer, DWORD dwInLen,
                                             void* lpOutBuffer, DWORD* lpOutLen);
NET_DVR_API BOOL NET_DVR_StopPlayBack(LONG lPlayHandle);

#pragma pack(push, 1)

/* A camera's recording on a storage server, asked by the address, port and
 * serial number of the device whose channel the server recorded; 320
 * bytes, every byte not named zero. */
typedef struct tagNET_DVR_PLAYCOND_PCNVR {
    DWORD dwSize; /* 320 */
    char sDeviceIP[16];
    BYTE byRes1[128];
    WORD wDevicePort;
    BYTE byRes2[66];
    char sSerialNumber[48];
    DWORD dwChannel; /* channel number on the device */
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    BYTE byRes3[4];
} NET_DVR_PLAYCOND_PCNVR, *LPNET_DVR_PLAYCOND_PCNVR;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_PLAYCOND_PCNVR) == 320, "NET_DVR_PLAYCOND_PCNVR is 320 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PLAYCOND_PCNVR, sDeviceIP) == 4, "device address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PLAYCOND_PCNVR, wDevicePort) == 148, "device port at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_PLAYCOND_PCNVR, sSerialNumber) == 216, "serial number at 216");
NET_DVR_LAYOUT(offsetof(NET_DVR_PLAYCOND_PCNVR, dwChannel) == 264, "channel at 264");
NET_DVR_LAYOUT(offsetof(NET_DVR_PLAYCOND_PCNVR, struStartTime) == 268, "begin time at 268");
NET_DVR_LAYOUT(offsetof(NET_DVR_PLAYCOND_PCNVR, struStopTime) == 292, "end time at 292");

/* Playback from a storage server (login of the server) by the recorded
 * device; the play handle as NET_DVR_PlayBackByTime gives it, -1 on
 * failure. */
NET_DVR_API LONG NET_DVR_PlayBackByTime_PCNVR(LONG lUserID, LPNET_DVR_PLAYCOND_PCNVR pCond);

/* Copies a recorded file (by the name a search gave) into a local file as
 * the stream format: the stream header and then the packets. Returns the
 * transfer handle; the copy begins with NET_DVR_PlayBackControl(handle,
 * NET_DVR_PLAYSTART, 0, 0). */
NET_DVR_API LONG NET_DVR_GetFileByName(LONG lUserID, const char* sDVRFileName, const char* sSavedFileName);
/* 0 to 99 while copying, 100 when the local file is complete and closed,
 * 200 when the transfer broke (also when this query fails); -1 for an
 * unknown handle. */
NET_DVR_API int NET_DVR_GetDownloadPos(LONG lFileHandle);
/* Ends the transfer; what was copied stays in the local file. */
NET_DVR_API BOOL NET_DVR_StopGetFile(LONG lFileHandle);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKSTREAM_H */
