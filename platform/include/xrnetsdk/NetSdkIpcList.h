/*
 * Network device SDK: a recorder's IP camera list as a file, and the long
 * configurations that work on its IP cameras.
 *
 * The import runs as a remote configuration session (NET_DVR_StartRemoteConfig,
 * NetSdkRemoteConfig.h) that reports its states through the session's
 * callback; the export is a download (NET_DVR_StartDownload,
 * NetSdkTransfer.h) into the named local file. The recorder reads and
 * writes the file's content; the client only names the file.
 *
 * Callers that use these records include this header themselves.
 */
#ifndef XRNETSDK_NETSDKIPCLIST_H
#define XRNETSDK_NETSDKIPCLIST_H

#include <stddef.h>

#include "NetSdkTypes.h"

/* Remote configuration commands. */
#define NET_DVR_IPC_CFG_FILE_IMPORT 6172 /* in: NET_DVR_IPC_CFG_FILE_IMPORT_COND, 292 */
#define NET_DVR_IPC_UPGRADE 6174         /* the IP cameras' firmware upgrade, 4868-byte request */

/* Download type of the IP camera list (NET_DVR_StartDownload, no input). */
#define NET_DVR_DOWNLOAD_IPC_CFG_FILE 1

/* States of an import session, the first argument of its callback. */
#define NET_DVR_IPC_CFG_IMPORT_SUCCESS 1000
#define NET_DVR_IPC_CFG_IMPORT_RUNNING 1001
#define NET_DVR_IPC_CFG_IMPORT_ROW_ERROR 1002 /* data: NET_DVR_IPC_CFG_FILE_ERR_INFO */
#define NET_DVR_IPC_CFG_IMPORT_EXCEPTION 1003
#define NET_DVR_IPC_CFG_IMPORT_LANGUAGE 1004
#define NET_DVR_IPC_CFG_IMPORT_DEVICE_TYPE 1005

#define NET_DVR_IPC_CFG_FILE_PATH_LEN 256
#define NET_DVR_IPC_CFG_FILE_ERR_NUM 64

#pragma pack(push, 1)

/* The import's request: the local path in the device code page, at most
 * 255 bytes and zero-terminated, then reserved zeros. */
typedef struct tagNET_DVR_IPC_CFG_FILE_IMPORT_COND {
    char szFileName[NET_DVR_IPC_CFG_FILE_PATH_LEN];
    BYTE byRes[36];
} NET_DVR_IPC_CFG_FILE_IMPORT_COND, *LPNET_DVR_IPC_CFG_FILE_IMPORT_COND;

/* One row of the file that the recorder rejected; row 0 marks an empty
 * entry. */
typedef struct tagNET_DVR_IPC_CFG_FILE_ERR_ROW {
    WORD wRow;
    WORD wReason;
    BYTE byRes[32];
} NET_DVR_IPC_CFG_FILE_ERR_ROW, *LPNET_DVR_IPC_CFG_FILE_ERR_ROW;

/* The data of state 1002: up to 64 rejected rows. */
typedef struct tagNET_DVR_IPC_CFG_FILE_ERR_INFO {
    NET_DVR_IPC_CFG_FILE_ERR_ROW struRow[NET_DVR_IPC_CFG_FILE_ERR_NUM];
} NET_DVR_IPC_CFG_FILE_ERR_INFO, *LPNET_DVR_IPC_CFG_FILE_ERR_INFO;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_CFG_FILE_IMPORT_COND) == 292, "import request is 292 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_CFG_FILE_IMPORT_COND, byRes) == 256, "import request: reserve at 256");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_CFG_FILE_ERR_ROW) == 36, "rejected row is 36 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_CFG_FILE_ERR_ROW, wReason) == 2, "rejected row: reason at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_CFG_FILE_ERR_ROW, byRes) == 4, "rejected row: reserve at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_CFG_FILE_ERR_INFO) == 2304, "error record is 64 x 36 bytes");

#endif /* XRNETSDK_NETSDKIPCLIST_H */
