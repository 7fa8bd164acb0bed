/*
 * Network device SDK: file transfers to and from a device over the long
 * link (configuration files, NetSdkConfigFile.h), an alarm panel's prompt
 * voice files, disk format, the e-mail test, a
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

/* Prompt voice files of an alarm panel. The calls are named from the
 * panel's side: a file the panel "downloads" goes to it, one it "uploads"
 * comes from it. */
#define NET_DVR_VOICE_TO_DEVICE 0   /* byTransferType: the file becomes the panel's voice */
#define NET_DVR_VOICE_FROM_DEVICE 1 /* byTransferType: the panel's voice is written to the file */
#define NET_DVR_VOICE_FILE 1        /* byFileType: a prompt voice */
#define NET_DVR_VOICE_FILE_PATH_LEN 260

/* What a prompt voice transfer moves (NET_DVR_StartDownloadFile,
 * NET_DVR_StartUploadFile). */
typedef struct tagNET_DVR_VOICE_FILE_TRANSFER {
    DWORD dwSize;        /* 404 */
    BYTE byTransferType; /* NET_DVR_VOICE_TO_DEVICE or NET_DVR_VOICE_FROM_DEVICE */
    BYTE byFileType;     /* NET_DVR_VOICE_FILE */
    BYTE byVoiceNo;      /* 1..6 */
    BYTE byRes1;
    char szFileName[NET_DVR_VOICE_FILE_PATH_LEN]; /* the client's file, local code page, with terminator */
    DWORD dwRes1;
    DWORD dwRes2;
    BYTE byRes[128];
} NET_DVR_VOICE_FILE_TRANSFER, *LPNET_DVR_VOICE_FILE_TRANSFER;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_DOME_RESTORE_PARAM) == 24, "NET_DVR_DOME_RESTORE_PARAM is 24 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DOME_RESTORE_PARAM, dwChannel) == 4, "the channel follows the size word");

NET_DVR_LAYOUT(sizeof(NET_DVR_VOICE_FILE_TRANSFER) == 404, "NET_DVR_VOICE_FILE_TRANSFER is 404 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VOICE_FILE_TRANSFER, byTransferType) == 4, "voice file: direction at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VOICE_FILE_TRANSFER, byFileType) == 5, "voice file: file type at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_VOICE_FILE_TRANSFER, byVoiceNo) == 6, "voice file: voice number at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_VOICE_FILE_TRANSFER, byRes1) == 7, "voice file: byte 7 reserved");
NET_DVR_LAYOUT(offsetof(NET_DVR_VOICE_FILE_TRANSFER, szFileName) == 8, "voice file: path at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_VOICE_FILE_TRANSFER, dwRes1) == 268, "voice file: word at 268");
NET_DVR_LAYOUT(offsetof(NET_DVR_VOICE_FILE_TRANSFER, dwRes2) == 272, "voice file: word at 272");
NET_DVR_LAYOUT(offsetof(NET_DVR_VOICE_FILE_TRANSFER, byRes) == 276, "voice file: reserved from 276");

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

/* A prompt voice file sent to the panel (download-file calls) or fetched
 * from it (upload-file calls). Start: the handle, or -1 (a number outside
 * 1..6, a path without terminator, or a file that cannot be read or
 * written). Progress: percent 0..100, -1 for an unknown handle. State:
 * NET_DVR_TRANSFER_DONE, NET_DVR_TRANSFER_RUNNING or a failed state, -1
 * for an unknown handle. Stop gives the handle back. */
NET_DVR_API LONG NET_DVR_StartDownloadFile(LONG lUserID, LPNET_DVR_VOICE_FILE_TRANSFER lpTransfer);
NET_DVR_API LONG NET_DVR_GetDownloadFileProgress(LONG lHandle);
NET_DVR_API LONG NET_DVR_GetDownloadFileState(LONG lHandle);
NET_DVR_API BOOL NET_DVR_StopDownloadFile(LONG lHandle);
NET_DVR_API LONG NET_DVR_StartUploadFile(LONG lUserID, LPNET_DVR_VOICE_FILE_TRANSFER lpTransfer);
NET_DVR_API LONG NET_DVR_GetUploadFileProgress(LONG lHandle);
NET_DVR_API LONG NET_DVR_GetUploadFileState(LONG lHandle);
NET_DVR_API BOOL NET_DVR_StopUploadFile(LONG lHandle);

/* Adjusts a matrix output's picture: output, adjustment and its value. */
NET_DVR_API BOOL NET_DVR_MatrixPicAdjust(LONG lUserID, DWORD dwDispChan, DWORD dwPicAdjust, DWORD dwCmdParam);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKTRANSFER_H */
