/*
 * Network device SDK: file transfers to and from a device over the long
 * link (configuration files, NetSdkConfigFile.h), disk format, the e-mail test, a
 * matrix's picture adjustment and the remote control commands of the
 * configuration hub.
 *
 * The transfer handles count from 0; a handle the SDK does not know fails
 * with NET_DVR_PARAMETER_ERROR. The state calls answer the transfer's
 * state as their result (NET_DVR_TRANSFER_* below) and its progress in
 * percent through their second argument.
 */
#ifndef XRNETSDK_NETSDKTRANSFER_H
#define XRNETSDK_NETSDKTRANSFER_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* States of an upload or download. */
#define NET_DVR_TRANSFER_DONE 1
#define NET_DVR_TRANSFER_RUNNING 2
#define NET_DVR_TRANSFER_FAILED 3
#define NET_DVR_TRANSFER_NETWORK_BROKEN 4

/* Upload and download types. */
#define NET_DVR_UPLOAD_CONFIG_FILE 3   /* a configuration file, over the long link */
#define NET_DVR_DOWNLOAD_CONFIG_FILE 4 /* the configuration file, over the long link */

/* Remote control commands of the configuration hub. */
#define NET_DVR_REBOOT_DEVICE_EX 6213          /* no block */
#define NET_DVR_DOME_RESTORE_CAMERA_PARAM 3311 /* NET_DVR_DOME_RESTORE_PARAM, 24 */

#pragma pack(push, 1)

/* Restores a dome camera's image settings to their defaults (3311). */
typedef struct tagNET_DVR_DOME_RESTORE_PARAM {
    DWORD dwSize;
    DWORD dwChannel;
    BYTE byRes[16];
} NET_DVR_DOME_RESTORE_PARAM, *LPNET_DVR_DOME_RESTORE_PARAM;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_DOME_RESTORE_PARAM) == 24, "NET_DVR_DOME_RESTORE_PARAM is 24 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DOME_RESTORE_PARAM, dwChannel) == 4, "the channel follows the size word");

/* An upload to the device: the data in lpInBuffer or, without it, the file
 * at sFileName. The handle, or -1. */
NET_DVR_API LONG NET_DVR_UploadFile(LONG lUserID, DWORD dwUploadType, LPVOID lpInBuffer, DWORD dwInBufferSize,
                                    char* sFileName);
NET_DVR_API LONG NET_DVR_GetUploadState(LONG lUploadHandle, DWORD* pProgress);
NET_DVR_API BOOL NET_DVR_UploadClose(LONG lUploadHandle);

/* A download from the device into the file at sFileName. */
NET_DVR_API LONG NET_DVR_StartDownload(LONG lUserID, DWORD dwDownloadType, LPVOID lpInBuffer, DWORD dwInBufferSize,
                                       char* sFileName);
NET_DVR_API LONG NET_DVR_GetDownloadState(LONG lDownloadHandle, DWORD* pProgress);
NET_DVR_API BOOL NET_DVR_StopDownload(LONG lDownloadHandle);

/* Formats disk lDiskNumber (0xFF: all disks). The handle, or -1. The
 * progress call answers the disk being formatted, its progress in percent
 * and the format's state (0 running, 1 done, 2 failed). */
NET_DVR_API LONG NET_DVR_FormatDisk(LONG lUserID, LONG lDiskNumber);
NET_DVR_API BOOL NET_DVR_GetFormatProgress(LONG lFormatHandle, LONG* pCurrentFormatDisk, LONG* pCurrentDiskPos,
                                           LONG* pFormatStatic);
/* Gives a format handle back; the handle is unknown afterwards. */
NET_DVR_API BOOL NET_DVR_CloseFormatHandle(LONG lFormatHandle);

/* Sends a test mail with the device's e-mail settings. The handle, or -1. */
NET_DVR_API LONG NET_DVR_StartEmailTest(LONG lUserID);
/* The state of a mail test: 0 still sending, 100 sent, any other value
 * failed (NET_DVR_GetLastError tells why when the device said). */
NET_DVR_API BOOL NET_DVR_GetEmailTestProgress(LONG lEmailTestHandle, DWORD* pState);
/* Ends a mail test and gives its handle back. */
NET_DVR_API BOOL NET_DVR_StopEmailTest(LONG lEmailTestHandle);

/* Adjusts a matrix output's picture: output, adjustment and its value. */
NET_DVR_API BOOL NET_DVR_MatrixPicAdjust(LONG lUserID, DWORD dwDispChan, DWORD dwPicAdjust, DWORD dwCmdParam);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKTRANSFER_H */
