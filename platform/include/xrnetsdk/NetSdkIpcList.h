/*
 * Network device SDK: a recorder's IP camera list as a file, and the long
 * configurations that work on its IP cameras.
 *
 * The import runs as a remote configuration session (NET_DVR_StartRemoteConfig,
 * NetSdkRemoteConfig.h) that reports its states through the session's
 * callback; the export is a download (NET_DVR_StartDownload,
 * NetSdkTransfer.h) into the named local file. The firmware upgrade of
 * the IP cameras (6174) is another such session. The recorder reads and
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

/* States of an upgrade session, the first argument of its callback. */
#define NET_DVR_IPC_UPGRADE_SUCCESS 1000
#define NET_DVR_IPC_UPGRADE_RUNNING 1001
#define NET_DVR_IPC_UPGRADE_FAILED 1002 /* data: NET_DVR_UPGRADE_IPC_ERR_INFO */
#define NET_DVR_IPC_UPGRADE_EXCEPTION 1003

#define NET_DVR_IPC_UPGRADE_CHANNELS 64
#define NET_DVR_IPC_UPGRADE_PATH_LEN 260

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

/* One IP channel of an upgrade; channel 0 marks an empty block. */
typedef struct tagNET_DVR_IPC_UPGRADE_CHANNEL {
    BYTE byRes1[36];
    LONG lChannel;
    BYTE byRes2[32];
} NET_DVR_IPC_UPGRADE_CHANNEL, *LPNET_DVR_IPC_UPGRADE_CHANNEL;

/* The upgrade's request: the channels from the top, then the firmware's
 * local path in the local code page, at most 259 bytes, zero-terminated. */
typedef struct tagNET_DVR_IPC_UPGRADE_COND {
    NET_DVR_IPC_UPGRADE_CHANNEL struChannel[NET_DVR_IPC_UPGRADE_CHANNELS];
    char szFileName[NET_DVR_IPC_UPGRADE_PATH_LEN];
} NET_DVR_IPC_UPGRADE_COND, *LPNET_DVR_IPC_UPGRADE_COND;

/* The result of one channel of the upgrade. */
typedef struct tagNET_DVR_UPGRADE_IPC_ERR_ENTRY {
    NET_DVR_IPC_UPGRADE_CHANNEL struChannel;
    WORD wResult;
    BYTE byRes[30];
} NET_DVR_UPGRADE_IPC_ERR_ENTRY, *LPNET_DVR_UPGRADE_IPC_ERR_ENTRY;

/* The data of upgrade state 1002. */
typedef struct tagNET_DVR_UPGRADE_IPC_ERR_INFO {
    NET_DVR_UPGRADE_IPC_ERR_ENTRY struErrInfo[NET_DVR_IPC_UPGRADE_CHANNELS];
} NET_DVR_UPGRADE_IPC_ERR_INFO, *LPNET_DVR_UPGRADE_IPC_ERR_INFO;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_CFG_FILE_IMPORT_COND) == 292, "import request is 292 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_CFG_FILE_IMPORT_COND, byRes) == 256, "import request: reserve at 256");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_CFG_FILE_ERR_ROW) == 36, "rejected row is 36 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_CFG_FILE_ERR_ROW, wReason) == 2, "rejected row: reason at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_CFG_FILE_ERR_ROW, byRes) == 4, "rejected row: reserve at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_CFG_FILE_ERR_INFO) == 2304, "error record is 64 x 36 bytes");

NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_UPGRADE_CHANNEL) == 72, "upgrade channel block is 72 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_UPGRADE_CHANNEL, lChannel) == 36, "upgrade channel block: channel at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_UPGRADE_CHANNEL, byRes2) == 40, "upgrade channel block: reserve at 40");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_UPGRADE_COND) == 4868, "upgrade request is 4868 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_UPGRADE_COND, szFileName) == 4608, "upgrade request: path at 4608");
NET_DVR_LAYOUT(sizeof(NET_DVR_UPGRADE_IPC_ERR_ENTRY) == 104, "upgrade result entry is 104 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPGRADE_IPC_ERR_ENTRY, wResult) == 72, "upgrade result entry: code at 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPGRADE_IPC_ERR_ENTRY, byRes) == 74, "upgrade result entry: reserve at 74");
NET_DVR_LAYOUT(sizeof(NET_DVR_UPGRADE_IPC_ERR_INFO) == 6656, "upgrade result record is 64 x 104 bytes");

#endif /* XRNETSDK_NETSDKIPCLIST_H */
