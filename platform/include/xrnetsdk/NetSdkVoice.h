/*
 * Network device SDK: voice talk with one device and broadcast of the
 * client's own capture to several devices.
 *
 * A talk is two-way audio with the device of a login; a device takes one
 * talk at a time. When a talk fails on the device's side, the exception
 * callback receives EXCEPTION_AUDIOEXCHANGE for the talk's login.
 * A broadcast sends the client's capture (NET_DVR_ClientAudioStart_V30) to
 * the member devices added while it runs; stopping it ends every member.
 */
#ifndef XRNETSDK_NETSDKVOICE_H
#define XRNETSDK_NETSDKVOICE_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Audio of a talk; byAudioFlag 0 is the client's own, 1 the device's. */
typedef void (*NET_DVR_VOICEDATA_CALLBACK)(LONG lVoiceComHandle, char* pRecvDataBuffer, DWORD dwBufSize,
                                           BYTE byAudioFlag, void* pUser);
/* The client's captured audio during a broadcast. */
typedef void (*NET_DVR_CLIENTAUDIO_CALLBACK)(char* pRecvDataBuffer, DWORD dwBufSize, void* pUser);

/* Returns the talk handle (0 or more), -1 on failure: NET_DVR_NOSUPPORT for
 * a device without audio, NET_DVR_BUSY while the device talks already. */
NET_DVR_API LONG NET_DVR_StartVoiceCom_V30(LONG lUserID, DWORD dwVoiceChan, BOOL bNeedCBNoEncData,
                                           NET_DVR_VOICEDATA_CALLBACK fVoiceDataCallBack, void* pUser);
NET_DVR_API BOOL NET_DVR_StopVoiceCom(LONG lVoiceComHandle);

/* Starts the client's capture for a broadcast; NET_DVR_ORDER_ERROR when it
 * runs already. */
NET_DVR_API BOOL NET_DVR_ClientAudioStart_V30(NET_DVR_CLIENTAUDIO_CALLBACK fClientAudioCallBack, void* pUser);
NET_DVR_API BOOL NET_DVR_ClientAudioStop(void);
/* Adds the device of a login to the broadcast: the member index (0 or
 * more), -1 on failure (NET_DVR_ORDER_ERROR while no broadcast runs). */
NET_DVR_API LONG NET_DVR_AddDVR_V30(LONG lUserID, DWORD dwVoiceChan);
NET_DVR_API BOOL NET_DVR_DelDVR_V30(LONG lVoiceHandle);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKVOICE_H */
