/*
 * Network device SDK: backups a recorder makes of its own recordings and
 * pictures onto a disk attached to it, the list of those disks, and the
 * larger record search whose records a backup by name carries.
 */
#ifndef XRNETSDK_NETSDKBACKUP_H
#define XRNETSDK_NETSDKBACKUP_H

#include <stddef.h>

#include "NetSdkCapture.h"
#include "NetSdkDevice.h"
#include "NetSdkStream.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_BACKUP_MAX_FILES 20
#define NET_DVR_BACKUP_MAX_PICTURES 50
#define NET_DVR_MAX_DISK_NODES 256

/* Progress of NET_DVR_GetBackupProgress: below 100 the percentage of the
 * item being copied, 100 the item is done; the rest are exceptions. */
#define NET_DVR_BACKUP_DONE 100
#define NET_DVR_BACKUP_NO_SPACE 101  /* no space left on the backup disk */
#define NET_DVR_BACKUP_EXCEPTION 400 /* the copy broke off */
#define NET_DVR_BACKUP_FAILED 500    /* and above: the backup failed */

#pragma pack(push, 1)

/* Record search condition of the larger search, 160 bytes. */
typedef struct tagNET_DVR_FILECOND_V40 {
    LONG lChannel;
    DWORD dwFileType; /* NET_DVR_RECORD_ALL: any */
    DWORD dwIsLocked; /* 0 unlocked, 1 locked, NET_DVR_RECORD_ALL any */
    DWORD dwUseCardNo;
    BYTE sCardNumber[32];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    BYTE byRes[64];
} NET_DVR_FILECOND_V40, *LPNET_DVR_FILECOND_V40;

/* One found record of the larger search, 320 bytes. */
typedef struct tagNET_DVR_FINDDATA_V40 {
    char sFileName[100];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    DWORD dwFileSize;
    char sCardNum[32];
    BYTE byLocked;
    BYTE byFileType;
    BYTE byRes[134];
} NET_DVR_FINDDATA_V40, *LPNET_DVR_FINDDATA_V40;

/* Record files backed up by name, 3832 bytes. */
typedef struct tagNET_DVR_BACKUP_NAME_PARAM {
    DWORD dwFileNum;
    NET_DVR_FINDDATA_V30 struFileList[NET_DVR_BACKUP_MAX_FILES];
    BYTE byDiskDes[32]; /* the backup disk, as its list describes it */
    BYTE byWithPlayer;
    BYTE byContinue;
    BYTE byRes[34];
} NET_DVR_BACKUP_NAME_PARAM, *LPNET_DVR_BACKUP_NAME_PARAM;

/* One channel's recordings of a span, backed up, 120 bytes. */
typedef struct tagNET_DVR_BACKUP_TIME_PARAM {
    LONG lChannel;
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    BYTE byDiskDes[32];
    BYTE byWithPlayer;
    BYTE byContinue;
    BYTE byRes[34];
} NET_DVR_BACKUP_TIME_PARAM, *LPNET_DVR_BACKUP_TIME_PARAM;

/* Pictures backed up, 8276 bytes. */
typedef struct tagNET_DVR_BACKUP_PICTURE_PARAM {
    DWORD dwSize;
    DWORD dwPicNum;
    NET_DVR_FIND_PICTURE struPicture[NET_DVR_BACKUP_MAX_PICTURES];
    BYTE byDiskDes[32];
    BYTE byWithPlayer;
    BYTE byContinue;
    BYTE byRes[34];
} NET_DVR_BACKUP_PICTURE_PARAM, *LPNET_DVR_BACKUP_PICTURE_PARAM;

/* The device log backed up from the listed source disks onto a backup
 * disk, 196 bytes (NET_DVR_Backup type NET_DVR_BACKUP_LOG). */
#define NET_DVR_BACKUP_LOG 5
#define NET_DVR_BACKUP_LOG_DISKS 128
typedef struct tagNET_DVR_BACKUP_LOG_PARAM {
    DWORD dwSize;
    BYTE byDiskDes[32];                        /* the backup disk, as its list describes it; need not end in a zero */
    BYTE byHardDisk[NET_DVR_BACKUP_LOG_DISKS]; /* source disk numbers, from 0 */
    BYTE byHardDiskNum;                        /* how many of byHardDisk are used */
    BYTE byRes[31];
} NET_DVR_BACKUP_LOG_PARAM, *LPNET_DVR_BACKUP_LOG_PARAM;

/* The disks a backup can go to, 13320 bytes; a node's place in the list
 * is its disk index. */
typedef struct tagNET_DVR_DISKABILITY_LIST {
    DWORD dwSize;
    DWORD dwNodeNum;
    NET_DVR_DESC_NODE struDescNode[NET_DVR_MAX_DISK_NODES];
} NET_DVR_DISKABILITY_LIST, *LPNET_DVR_DISKABILITY_LIST;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_FILECOND_V40) == 160, "NET_DVR_FILECOND_V40 is 160 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FILECOND_V40, dwIsLocked) == 8, "lock filter at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_FILECOND_V40, struStartTime) == 48, "larger search start at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_FILECOND_V40, struStopTime) == 72, "larger search stop at 72");
NET_DVR_LAYOUT(sizeof(NET_DVR_FINDDATA_V40) == 320, "NET_DVR_FINDDATA_V40 is 320 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_V40, struStartTime) == 100, "found start at 100");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_V40, struStopTime) == 124, "found stop at 124");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_V40, dwFileSize) == 148, "found size at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_FINDDATA_V40, byLocked) == 184, "found lock flag at 184");
NET_DVR_LAYOUT(sizeof(NET_DVR_BACKUP_NAME_PARAM) == 3832, "NET_DVR_BACKUP_NAME_PARAM is 3832 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKUP_NAME_PARAM, byDiskDes) == 3764, "name backup disk at 3764");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKUP_NAME_PARAM, byWithPlayer) == 3796, "name backup flag at 3796");
NET_DVR_LAYOUT(sizeof(NET_DVR_BACKUP_TIME_PARAM) == 120, "NET_DVR_BACKUP_TIME_PARAM is 120 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_BACKUP_PICTURE_PARAM) == 8276, "NET_DVR_BACKUP_PICTURE_PARAM is 8276 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKUP_PICTURE_PARAM, byDiskDes) == 8208, "picture backup disk at 8208");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKUP_PICTURE_PARAM, byWithPlayer) == 8240, "picture backup flag at 8240");
NET_DVR_LAYOUT(sizeof(NET_DVR_DISKABILITY_LIST) == 13320, "NET_DVR_DISKABILITY_LIST is 13320 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_BACKUP_LOG_PARAM) == 196, "NET_DVR_BACKUP_LOG_PARAM is 196 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKUP_LOG_PARAM, byDiskDes) == 4, "log backup disk at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKUP_LOG_PARAM, byHardDisk) == 36, "log backup sources at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKUP_LOG_PARAM, byHardDiskNum) == 164, "log backup source count at 164");

/* A backup gives a handle, -1 on failure; one runs per device at a time. */
NET_DVR_API LONG NET_DVR_BackupByName(LONG lUserID, LPNET_DVR_BACKUP_NAME_PARAM lpBackupByName);
NET_DVR_API LONG NET_DVR_BackupByTime(LONG lUserID, LPNET_DVR_BACKUP_TIME_PARAM lpBackupByTime);
NET_DVR_API LONG NET_DVR_BackupPicture(LONG lUserID, LPNET_DVR_BACKUP_PICTURE_PARAM lpBackupPicture);
/* A backup of the given type with its parameter block of dwSize bytes
 * (NET_DVR_BACKUP_LOG: NET_DVR_BACKUP_LOG_PARAM). */
NET_DVR_API LONG NET_DVR_Backup(LONG lUserID, DWORD dwBackupType, void* lpParam, DWORD dwSize);
NET_DVR_API BOOL NET_DVR_GetBackupProgress(LONG lHandle, DWORD* pState);
NET_DVR_API BOOL NET_DVR_StopBackup(LONG lHandle);
NET_DVR_API BOOL NET_DVR_GetDiskList(LONG lUserID, LPNET_DVR_DISKABILITY_LIST lpDiskList);

/* The larger record search: closed with NET_DVR_FindClose_V30. */
NET_DVR_API LONG NET_DVR_FindFile_V40(LONG lUserID, LPNET_DVR_FILECOND_V40 pFindCond);
NET_DVR_API LONG NET_DVR_FindNextFile_V40(LONG lFindHandle, LPNET_DVR_FINDDATA_V40 lpFindData);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKBACKUP_H */
