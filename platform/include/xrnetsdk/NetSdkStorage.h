/*
 * Network device SDK: storage. Disk arrays (RAID) and their virtual disks,
 * spare disks, the RAID adapter's firmware, network storage searches (NAS
 * and IP SAN), the spare machines of an N+1 hot-standby group, the manual
 * video quality diagnosis, and the firmware upgrade that the adapter's
 * upgrade shares its handle calls with.
 *
 * Records that lead with a size word expect the caller to fill it; the
 * device refuses a block whose size word is wrong with
 * NET_DVR_PARAMETER_ERROR.
 */
#ifndef XRNETSDK_NETSDKSTORAGE_H
#define XRNETSDK_NETSDKSTORAGE_H

#include <stddef.h>

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- configuration commands of the generic calls ---- */
#define NET_DVR_GET_HDCFG_AFTER_FORMAT 1054 /* NET_DVR_HDCFG, 4760, channel -1 */
#define NET_DVR_GET_RAID_BTS_CFG 6175       /* NET_DVR_RAID_BTS_CFG, 132 */
#define NET_DVR_SET_RAID_BTS_CFG 6176
#define NET_DVR_GET_N_PLUS_ONE_WORK_MODE 6168 /* NET_DVR_N_PLUS_ONE_WORK_MODE_CFG, 132 */
#define NET_DVR_SET_N_PLUS_ONE_WORK_MODE 6169
#define NET_DVR_GET_HD_STATUS 6170 /* NET_DVR_HD_STATUS, 132 */
#define NET_DVR_SET_HD_STATUS 6171
#define NET_DVR_GET_MACHINE_MAX_NUM 6214 /* NET_DVR_MACHINE_MAX_NUM_CFG, 40 */
#define NET_DVR_SET_MACHINE_MAX_NUM 6215
#define NET_DVR_GET_DATA_CALLBACK 6218 /* NET_DVR_DATA_CALLBACK_CFG, 36 */
#define NET_DVR_SET_DATA_CALLBACK 6219
#define NET_DVR_GET_DISK_QUOTA 1278 /* NET_DVR_DISK_QUOTA_CFG, 160, per channel */
#define NET_DVR_SET_DISK_QUOTA 1279

/* ---- remote control commands, with the size of their block ---- */
#define NET_DVR_MOUNT_DISK 6015               /* NET_DVR_INVALID_MOUNT_DISK_PARAM, 40 */
#define NET_DVR_UNMOUNT_DISK 6016             /* the same block */
#define NET_DVR_ADD_N_PLUS_ONE_DEVICE 6216    /* NET_DVR_N_PLUS_ONE_DEVICE_PARAM, 424 */
#define NET_DVR_DELETE_N_PLUS_ONE_DEVICE 6217 /* the same block */

/* ---- remote configuration sessions (NET_DVR_StartRemoteConfig) ---- */
#define NET_DVR_NET_DISK_SEARCH 6161       /* NET_DVR_NET_DISK_SERACH_PARAM in; NET_DVR_NET_DISK_SERACH_RET out */
#define NET_DVR_GET_N_PLUS_ONE_DEVICE 6222 /* nothing in; NET_DVR_N_PLUS_ONE_DEVICE_INFO out */
#define NET_DVR_MANUAL_VQD 6408            /* 4-byte channel numbers in; NET_DVR_VQD_DIAGNOSE_INFO out */
#define NET_DVR_ONE_KEY_CONFIG 6212        /* nothing in; its progress through NET_DVR_GetRemoteConfigState */

/* Status of NET_DVR_GetNextRemoteConfig. */
#define NET_SDK_GET_NEXT_STATUS_SUCCESS 1000   /* a record was filled */
#define NET_SDK_GET_NEXT_STATUS_NEED_WAIT 1001 /* nothing yet: ask again */
#define NET_SDK_GET_NEXT_STATUS_FINISH 1002    /* no more records */
#define NET_SDK_GET_NEXT_STATUS_FAILED 1003    /* the device broke the session off */

/* Status of NET_DVR_FindNextDirectory. */
#define NET_DVR_DIRECTORY_SUCCESS 1000   /* a directory was filled */
#define NET_DVR_DIRECTORY_NOMORE 1001    /* no more directories */
#define NET_DVR_DIRECTORY_SEARCHING 1002 /* nothing yet: ask again */
#define NET_DVR_DIRECTORY_NOFIND 1003    /* the target has no directory */
#define NET_DVR_DIRECTORY_EXCEPTION 1004 /* the search broke off */

/* Progress of a RAID scan or a disk pull-out, through its callback. */
#define NET_DVR_RAID_OPERATION_SUCCESS 1
#define NET_DVR_RAID_OPERATION_FAILED 2
#define NET_DVR_RAID_OPERATION_RUNNING 3
#define NET_DVR_RAID_SCAN_UNSUPPORTED 4 /* a scan on a device without RAID */
#define NET_DVR_RAID_PULL_NO_ARRAY 4    /* a pull-out from an array that does not exist */
#define NET_DVR_RAID_PULL_UNSUPPORTED 5 /* a pull-out on a device without RAID */

/* States of NET_DVR_GetUpgradeState. */
#define NET_DVR_UPGRADE_SUCCESS 1
#define NET_DVR_UPGRADE_RUNNING 2
#define NET_DVR_UPGRADE_FAILED 3
#define NET_DVR_UPGRADE_NETWORK_BROKEN 4
#define NET_DVR_UPGRADE_LANGUAGE_MISMATCH 5

/* RAID level codes of an array, a virtual disk and the capability
 * document's level list. */
#define NET_DVR_RAID0 1
#define NET_DVR_RAID1 2
#define NET_DVR_RAID10 3
#define NET_DVR_RAID1E 4
#define NET_DVR_RAID5 5
#define NET_DVR_RAID6 6
#define NET_DVR_RAID50 7
#define NET_DVR_JBOD 8
#define NET_DVR_RAID60 9

#define NET_DVR_MAX_ARRAYS 8
#define NET_DVR_MAX_VIRTUAL_DISKS 128
#define NET_DVR_MAX_PHY_DISKS 16
/* Slots of an array's members or spares, and of an array request. */
#define NET_DVR_MAX_ARRAY_SLOTS 16
#define NET_DVR_RAID_NO_ARRAY 0xFFFF
/* Physical disk types. */
#define NET_DVR_DISK_GENERAL 0
#define NET_DVR_DISK_GLOBAL_SPARE 1
#define NET_DVR_DISK_ARRAY_SPARE 2
#define NET_DVR_DISK_RAID 3
/* Background task kinds of an array (one bit each) and its task states. */
#define NET_DVR_BGA_REBUILD 0x01
#define NET_DVR_BGA_MIGRATE 0x20
#define NET_DVR_BGA_STATE_NONE 0
#define NET_DVR_BGA_STATE_RUNNING 1
/* The three RAID lists: a word of the device's own, the number of entries
 * at 4, the entries from 8 (NET_DVR_PHY_DISK_INFO, NET_DVR_ARRAY_INFO,
 * NET_DVR_VD_INFO). */
#define NET_DVR_RAID_LIST_COUNT_OFFSET 4
#define NET_DVR_RAID_LIST_ENTRIES_OFFSET 8

#pragma pack(push, 1)

/* Settings of the generic calls. */
typedef struct tagNET_DVR_RAID_BTS_CFG {
    DWORD dwSize;
    BYTE bySpeed; /* background task speed: 0 high, 1 medium, 2 low */
    BYTE byRes[127];
} NET_DVR_RAID_BTS_CFG, *LPNET_DVR_RAID_BTS_CFG;

typedef struct tagNET_DVR_N_PLUS_ONE_WORK_MODE_CFG {
    DWORD dwSize;
    BYTE byWorkMode; /* 0 working machine, 1 spare machine */
    BYTE byRes[127];
} NET_DVR_N_PLUS_ONE_WORK_MODE_CFG, *LPNET_DVR_N_PLUS_ONE_WORK_MODE_CFG;

typedef struct tagNET_DVR_HD_STATUS {
    DWORD dwSize;
    BYTE bySleep; /* 1 disk sleep on, 0 off */
    BYTE byRes[127];
} NET_DVR_HD_STATUS, *LPNET_DVR_HD_STATUS;

typedef struct tagNET_DVR_MACHINE_MAX_NUM_CFG {
    DWORD dwSize;
    DWORD dwMaxNum;
    BYTE byRes[32];
} NET_DVR_MACHINE_MAX_NUM_CFG, *LPNET_DVR_MACHINE_MAX_NUM_CFG;

typedef struct tagNET_DVR_DATA_CALLBACK_CFG {
    DWORD dwSize;
    BYTE byEnable;        /* data call-back on */
    BYTE byDelDataEnable; /* the device may delete the called-back records */
    BYTE byRes[30];
} NET_DVR_DATA_CALLBACK_CFG, *LPNET_DVR_DATA_CALLBACK_CFG;

/* Entries of the RAID lists. Capacities are counts of KiB in a high and a
 * low word. */
typedef struct tagNET_DVR_PHY_DISK_INFO {
    WORD wPhySlot;
    BYTE byType;   /* NET_DVR_DISK_* */
    BYTE byStatus; /* 0 normal, 1 demotion, 3 disk lost, ... */
    BYTE sSerialNo[40];
    DWORD dwCapacityHigh;
    DWORD dwCapacityLow;
    BYTE byArrayName[16]; /* no terminator at 16 */
    WORD wArrayID;        /* NET_DVR_RAID_NO_ARRAY: none */
    BYTE byRes[102];
} NET_DVR_PHY_DISK_INFO, *LPNET_DVR_PHY_DISK_INFO;

typedef struct tagNET_DVR_BGA_INFO {
    BYTE byBga;        /* NET_DVR_BGA_*, one bit per kind */
    BYTE byBgaState;   /* NET_DVR_BGA_STATE_* */
    WORD wBgaProgress; /* percent; 0xFFFF unknown */
} NET_DVR_BGA_INFO, *LPNET_DVR_BGA_INFO;

typedef struct tagNET_DVR_ARRAY_INFO {
    WORD wArrayID;
    BYTE byRaidType;
    BYTE byStatus; /* 0 online, 1 disk lost, 2 out of line, 3 demotion, ... */
    DWORD dwCapacityHigh;
    DWORD dwCapacityLow;
    DWORD dwFreeSpaceHigh;
    DWORD dwFreeSpaceLow;
    BYTE byArrayName[16];
    BYTE byPDCount;
    BYTE bySpareCount;
    BYTE byRes1[2];
    WORD wPDSlots[NET_DVR_MAX_ARRAY_SLOTS];
    WORD wSpareSlots[NET_DVR_MAX_ARRAY_SLOTS];
    NET_DVR_BGA_INFO struBgaInfo;
    BYTE byRes[84];
} NET_DVR_ARRAY_INFO, *LPNET_DVR_ARRAY_INFO;

typedef struct tagNET_DVR_VD_INFO {
    WORD wSlot;      /* the virtual disk's slot in its array's space */
    BYTE byStatus;   /* 0 normal, 1 damaged, 2 repairing, ... */
    BYTE byRaidType; /* the level code of its array */
    WORD wArrayID;
    BYTE byRepair; /* not 0: the virtual disk can be repaired */
    BYTE byRes1[17];
    BYTE byName[16]; /* no terminator at 16 */
    DWORD dwCapacityHigh;
    DWORD dwCapacityLow;
    BYTE byRes2[8];
    NET_DVR_BGA_INFO struBgaInfo;
    BYTE byRes[204];
} NET_DVR_VD_INFO, *LPNET_DVR_VD_INFO;

/* Request of array creation, capacity calculation, rebuild and migration. */
typedef struct tagNET_DVR_OPERATE_ARRAY_PARAM {
    BYTE byRaidType;
    BYTE byPDCount;
    WORD wArrayID;
    WORD wPDSlots[NET_DVR_MAX_ARRAY_SLOTS];
    BYTE byArrayName[16]; /* no terminator at 16 */
    BYTE byInitMode;
    BYTE byRes[19];
} NET_DVR_OPERATE_ARRAY_PARAM, *LPNET_DVR_OPERATE_ARRAY_PARAM;

typedef struct tagNET_DVR_SPARE_DISK_PARAM {
    WORD wPhySlot;
    WORD wArrayID;
    BYTE bySpareType; /* 0 no spare any more, 1 global, 2 of the array wArrayID */
    BYTE byRes[7];
} NET_DVR_SPARE_DISK_PARAM, *LPNET_DVR_SPARE_DISK_PARAM;

typedef struct tagNET_DVR_OPERATE_VD_PARAM {
    WORD wArrayID;
    BYTE bySlot;     /* a free slot of the array's space */
    BYTE byInitType; /* 0 quick, 1 foreground, 2 background */
    DWORD dwCapacityHigh;
    DWORD dwCapacityLow;
    BYTE byName[16]; /* no terminator at 16 */
    BYTE byRes[16];
} NET_DVR_OPERATE_VD_PARAM, *LPNET_DVR_OPERATE_VD_PARAM;

/* One slot of an array's space: a virtual disk's, or free. */
#define NET_DVR_MAX_SPACE_SLOTS 128
typedef struct tagNET_DVR_ARRAY_SPACE_SLOT {
    WORD wSlot;
    BYTE byAlloc; /* 1 allocated to a virtual disk, anything else free */
    BYTE byRes;
    DWORD dwCapacityHigh;
    DWORD dwCapacityLow;
} NET_DVR_ARRAY_SPACE_SLOT, *LPNET_DVR_ARRAY_SPACE_SLOT;

/* Mounting or unmounting a disk (remote control 6015, 6016). */
typedef struct tagNET_DVR_INVALID_MOUNT_DISK_PARAM {
    DWORD dwSize;
    DWORD dwDiskNo;
    BYTE byRes[32];
} NET_DVR_INVALID_MOUNT_DISK_PARAM, *LPNET_DVR_INVALID_MOUNT_DISK_PARAM;

/* Network storage searches: the storage server's IPv4 address as text,
 * NUL-padded; no size word. */
typedef struct tagNET_DVR_NET_DISK_SERACH_PARAM {
    BYTE sIpV4[16];
    BYTE byRes[140];
} NET_DVR_NET_DISK_SERACH_PARAM, *LPNET_DVR_NET_DISK_SERACH_PARAM;

typedef struct tagNET_DVR_NET_DISK_SERACH_RET {
    BYTE byDirectory[128];
    BYTE byRes[20];
} NET_DVR_NET_DISK_SERACH_RET, *LPNET_DVR_NET_DISK_SERACH_RET;

typedef struct tagNET_DVR_IPSAN_SERACH_PARAM {
    BYTE sIpV4[16];
    BYTE byRes[140];
} NET_DVR_IPSAN_SERACH_PARAM, *LPNET_DVR_IPSAN_SERACH_PARAM;

typedef struct tagNET_DVR_IPSAN_SERACH_RET {
    BYTE byDirectory[128];
    BYTE byRes[20];
} NET_DVR_IPSAN_SERACH_RET, *LPNET_DVR_IPSAN_SERACH_RET;

/* A machine of an N+1 hot-standby group, as added or deleted (remote
 * control 6216, 6217). */
typedef struct tagNET_DVR_N_PLUS_ONE_DEVICE_PARAM {
    DWORD dwSize;
    BYTE sAddress[16]; /* dotted IPv4 text, NUL-padded */
    BYTE byRes1[128];
    union {
        BYTE sPassword[16]; /* add: the standby machine's password, no terminator at 16 */
        BYTE byDelAll;      /* delete: 1 every partner, 0 the one at sAddress */
    } uAuth;
    BYTE byAddType;      /* add: 1 a working machine, 0 a standby machine */
    BYTE byBackupEnable; /* add: 0 the standby machine does not back this one up */
    BYTE byDelete;       /* 1 for a delete */
    BYTE byRes[257];
} NET_DVR_N_PLUS_ONE_DEVICE_PARAM, *LPNET_DVR_N_PLUS_ONE_DEVICE_PARAM;

/* A time of the N+1 synchronisation: local time of the device. */
typedef struct tagNET_DVR_N_PLUS_ONE_TIME {
    WORD wYear;
    BYTE byMonth;
    BYTE byDay;
    BYTE byHour;
    BYTE byMinute;
    BYTE bySecond;
    BYTE byRes;
} NET_DVR_N_PLUS_ONE_TIME, *LPNET_DVR_N_PLUS_ONE_TIME;

/* A partner of the device in its N+1 group (listing 6222). Bytes 148 to
 * 151 read by the partner's kind at 516. */
typedef struct tagNET_DVR_N_PLUS_ONE_DEVICE_INFO {
    DWORD dwSize;
    BYTE sAddress[16];
    BYTE byRes1[128];
    union {
        struct {                 /* byDeviceKind 0: a working machine */
            BYTE byLinkStatus;   /* 0 failed, else linked */
            BYTE byWorkStatus;   /* 0 normal, 1 exception */
            BYTE byBackupStatus; /* 1 backing up */
            BYTE bySyncProgress;
        } struWorking;
        struct {                 /* byDeviceKind not 0: the standby machine */
            BYTE byWorkStatus;   /* 0 normal, 1 exception */
            BYTE byBackupStatus; /* 0 not monitoring, 1 monitoring, 2 backing up, 3 synchronizing */
            WORD wPort;
        } struRedundant;
    } uStatus;
    NET_DVR_N_PLUS_ONE_TIME struSyncBeginTime;
    NET_DVR_N_PLUS_ONE_TIME struSyncEndTime;
    BYTE sSerialNumber[48];
    DWORD dwSoftwareVersion;
    BYTE byGUID[16];
    BYTE sDevTypeName[280];
    BYTE byDeviceKind;
    BYTE byRes[127];
} NET_DVR_N_PLUS_ONE_DEVICE_INFO, *LPNET_DVR_N_PLUS_ONE_DEVICE_INFO;

/* One channel's result of a manual video quality diagnosis. */
typedef struct tagNET_DVR_VQD_DIAGNOSE_INFO {
    DWORD dwSize;
    DWORD dwChannel;
    DWORD dwResult; /* exception type: 0 normal, else the one fault code found */
    /* The device's clock when it checked the channel. */
    DWORD dwYear;
    DWORD dwMonth;
    DWORD dwDay;
    DWORD dwHour;
    DWORD dwMinute;
    DWORD dwSecond;
    BYTE byRes[28];
} NET_DVR_VQD_DIAGNOSE_INFO, *LPNET_DVR_VQD_DIAGNOSE_INFO;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_RAID_BTS_CFG) == 132, "NET_DVR_RAID_BTS_CFG is 132 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_N_PLUS_ONE_WORK_MODE_CFG) == 132, "NET_DVR_N_PLUS_ONE_WORK_MODE_CFG is 132 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_HD_STATUS) == 132, "NET_DVR_HD_STATUS is 132 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HD_STATUS, bySleep) == 4, "disk sleep switch at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_MACHINE_MAX_NUM_CFG) == 40, "NET_DVR_MACHINE_MAX_NUM_CFG is 40 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_DATA_CALLBACK_CFG) == 36, "NET_DVR_DATA_CALLBACK_CFG is 36 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DATA_CALLBACK_CFG, byDelDataEnable) == 5, "data call-back: delete records at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_MACHINE_MAX_NUM_CFG, dwMaxNum) == 4, "machine number at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_WORK_MODE_CFG, byWorkMode) == 4, "N+1 work mode at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_PHY_DISK_INFO) == 172, "NET_DVR_PHY_DISK_INFO is 172 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_INFO, byType) == 2, "disk: type at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_INFO, byStatus) == 3, "disk: state at 3");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_INFO, sSerialNo) == 4, "disk: serial text at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_INFO, dwCapacityHigh) == 44, "disk: capacity high at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_INFO, dwCapacityLow) == 48, "disk: capacity low at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_INFO, byArrayName) == 52, "disk: array name at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_INFO, wArrayID) == 68, "disk: array number at 68");
NET_DVR_LAYOUT(8 + NET_DVR_MAX_PHY_DISKS * sizeof(NET_DVR_PHY_DISK_INFO) == 2760, "16 disks fill the 2760-byte list");
NET_DVR_LAYOUT(sizeof(NET_DVR_BGA_INFO) == 4, "NET_DVR_BGA_INFO is 4 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_BGA_INFO, byBgaState) == 1, "task: state at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_BGA_INFO, wBgaProgress) == 2, "task: progress at 2");
NET_DVR_LAYOUT(sizeof(NET_DVR_ARRAY_INFO) == 192, "NET_DVR_ARRAY_INFO is 192 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, byRaidType) == 2, "array: level at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, byStatus) == 3, "array: state at 3");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, dwCapacityHigh) == 4, "array: capacity high at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, dwCapacityLow) == 8, "array: capacity low at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, dwFreeSpaceHigh) == 12, "array: free space high at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, dwFreeSpaceLow) == 16, "array: free space low at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, byArrayName) == 20, "array: name at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, byPDCount) == 36, "array: member count at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, bySpareCount) == 37, "array: spare count at 37");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, wPDSlots) == 40, "array: members at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, wSpareSlots) == 72, "array: spares at 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_INFO, struBgaInfo) == 104, "array: task at 104");
NET_DVR_LAYOUT(8 + NET_DVR_MAX_ARRAYS * sizeof(NET_DVR_ARRAY_INFO) == 1544, "8 arrays fill the 1544-byte list");
NET_DVR_LAYOUT(sizeof(NET_DVR_VD_INFO) == 264, "NET_DVR_VD_INFO is 264 bytes");
NET_DVR_LAYOUT(8 + NET_DVR_MAX_VIRTUAL_DISKS * sizeof(NET_DVR_VD_INFO) == 33800,
               "128 virtual disks fill the 33800-byte list");
NET_DVR_LAYOUT(sizeof(NET_DVR_OPERATE_ARRAY_PARAM) == 72, "NET_DVR_OPERATE_ARRAY_PARAM is 72 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_ARRAY_PARAM, byPDCount) == 1, "array request: count at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_ARRAY_PARAM, wArrayID) == 2, "array request: array number at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_ARRAY_PARAM, wPDSlots) == 4, "array request: slots at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_ARRAY_PARAM, byArrayName) == 36, "array request: name at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_ARRAY_PARAM, byInitMode) == 52, "array request: initialisation at 52");
NET_DVR_LAYOUT(sizeof(NET_DVR_SPARE_DISK_PARAM) == 12, "NET_DVR_SPARE_DISK_PARAM is 12 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SPARE_DISK_PARAM, wArrayID) == 2, "spare request: array at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_SPARE_DISK_PARAM, bySpareType) == 4, "spare request: kind at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_INFO, byStatus) == 2, "virtual disk: state at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_INFO, byRaidType) == 3, "virtual disk: level at 3");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_INFO, wArrayID) == 4, "virtual disk: array at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_INFO, byRepair) == 6, "virtual disk: repairable at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_INFO, byName) == 24, "virtual disk: name at 24");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_INFO, dwCapacityHigh) == 40, "virtual disk: capacity high at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_INFO, dwCapacityLow) == 44, "virtual disk: capacity low at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_INFO, struBgaInfo) == 56, "virtual disk: task at 56");
NET_DVR_LAYOUT(sizeof(NET_DVR_OPERATE_VD_PARAM) == 44, "NET_DVR_OPERATE_VD_PARAM is 44 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_VD_PARAM, bySlot) == 2, "virtual disk request: slot at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_VD_PARAM, byInitType) == 3, "virtual disk request: initialisation at 3");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_VD_PARAM, dwCapacityHigh) == 4, "virtual disk request: capacity high at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_VD_PARAM, dwCapacityLow) == 8, "virtual disk request: capacity low at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_VD_PARAM, byName) == 12, "virtual disk request: name at 12");
NET_DVR_LAYOUT(sizeof(NET_DVR_ARRAY_SPACE_SLOT) == 12, "NET_DVR_ARRAY_SPACE_SLOT is 12 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_SPACE_SLOT, byAlloc) == 2, "space slot: allocated flag at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_SPACE_SLOT, dwCapacityHigh) == 4, "space slot: capacity high at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_SPACE_SLOT, dwCapacityLow) == 8, "space slot: capacity low at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_INVALID_MOUNT_DISK_PARAM) == 40, "NET_DVR_INVALID_MOUNT_DISK_PARAM is 40 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_NET_DISK_SERACH_PARAM) == 156, "NET_DVR_NET_DISK_SERACH_PARAM is 156 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_NET_DISK_SERACH_RET) == 148, "NET_DVR_NET_DISK_SERACH_RET is 148 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NET_DISK_SERACH_PARAM, sIpV4) == 0, "NAS search: address at 0");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPSAN_SERACH_PARAM) == 156, "NET_DVR_IPSAN_SERACH_PARAM is 156 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPSAN_SERACH_PARAM, sIpV4) == 0, "IP SAN search: address at 0");
NET_DVR_LAYOUT(sizeof(NET_DVR_IPSAN_SERACH_RET) == 148, "NET_DVR_IPSAN_SERACH_RET is 148 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_N_PLUS_ONE_DEVICE_PARAM) == 424, "NET_DVR_N_PLUS_ONE_DEVICE_PARAM is 424 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_PARAM, sAddress) == 4, "N+1 block: address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_PARAM, uAuth) == 148, "N+1 block: password or delete-all at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_PARAM, byAddType) == 164, "N+1 block: kind at 164");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_PARAM, byBackupEnable) == 165, "N+1 block: backup flag at 165");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_PARAM, byDelete) == 166, "N+1 block: delete flag at 166");
NET_DVR_LAYOUT(sizeof(NET_DVR_N_PLUS_ONE_TIME) == 8, "NET_DVR_N_PLUS_ONE_TIME is 8 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_N_PLUS_ONE_DEVICE_INFO) == 644, "NET_DVR_N_PLUS_ONE_DEVICE_INFO is 644 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, sAddress) == 4, "N+1 partner: address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, uStatus) == 148, "N+1 partner: statuses at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, uStatus.struRedundant.wPort) == 150,
               "N+1 partner: the standby machine's port at 150");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, struSyncBeginTime) == 152, "N+1 partner: begin time at 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, struSyncEndTime) == 160, "N+1 partner: end time at 160");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, sSerialNumber) == 168, "N+1 partner: serial at 168");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, dwSoftwareVersion) == 216, "N+1 partner: version at 216");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, byGUID) == 220, "N+1 partner: GUID at 220");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, sDevTypeName) == 236, "N+1 partner: type text at 236");
NET_DVR_LAYOUT(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, byDeviceKind) == 516, "N+1 partner: kind at 516");
NET_DVR_LAYOUT(sizeof(NET_DVR_VQD_DIAGNOSE_INFO) == 64, "NET_DVR_VQD_DIAGNOSE_INFO is 64 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VQD_DIAGNOSE_INFO, dwChannel) == 4, "diagnosis: channel at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VQD_DIAGNOSE_INFO, dwResult) == 8, "diagnosis: exception type at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_VQD_DIAGNOSE_INFO, dwYear) == 12, "diagnosis: year at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_VQD_DIAGNOSE_INFO, dwSecond) == 32, "diagnosis: second at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_VQD_DIAGNOSE_INFO, byRes) == 36, "diagnosis: reserved from 36");

/* Progress of a RAID scan or pull-out, on a thread of the SDK. */
typedef void (*NET_DVR_RAID_PROGRESS_CALLBACK)(LONG lHandle, DWORD dwStatus, void* pUserData);

/* ---- disk arrays: each refuses a login it does not know (47) ---- */
/* One-step configuration of every free disk into one array named pName:
 * a handle to poll, or -1. */
NET_DVR_API LONG NET_DVR_RaidFastConfig(LONG lUserID, char* pName);
/* Percent done (100 when finished), or -1 for an unknown handle. */
/* The quick configuration's state: 0 to 100 its progress, 100 done; the
 * device's own end states above (400 abnormal end, 500 failed). */
NET_DVR_API BOOL NET_DVR_FastConfigProcess(LONG lHandle, DWORD* lpState);
NET_DVR_API BOOL NET_DVR_CloseFastConfig(LONG lHandle);
NET_DVR_API BOOL NET_DVR_CreateArray(LONG lUserID, LPNET_DVR_OPERATE_ARRAY_PARAM lpParam);
NET_DVR_API BOOL NET_DVR_CalcArraySize(LONG lUserID, LPNET_DVR_OPERATE_ARRAY_PARAM lpParam, unsigned long long* lpSize);
NET_DVR_API BOOL NET_DVR_SetSpareDisk(LONG lUserID, LPNET_DVR_SPARE_DISK_PARAM lpParam);
NET_DVR_API BOOL NET_DVR_DelArray(LONG lUserID, DWORD dwArrayID);
NET_DVR_API BOOL NET_DVR_RebuildArray(LONG lUserID, LPNET_DVR_OPERATE_ARRAY_PARAM lpParam);
NET_DVR_API BOOL NET_DVR_MigrateArray(LONG lUserID, LPNET_DVR_OPERATE_ARRAY_PARAM lpParam);
NET_DVR_API BOOL NET_DVR_CreateVD(LONG lUserID, LPNET_DVR_OPERATE_VD_PARAM lpParam);
NET_DVR_API BOOL NET_DVR_DelVD(LONG lUserID, DWORD dwVDID);
NET_DVR_API BOOL NET_DVR_RepairVD(LONG lUserID, DWORD dwVDID);
/* A scan for arrays; its progress comes through the callback. A handle or -1. */
NET_DVR_API LONG NET_DVR_ScanRaidStart(LONG lUserID, NET_DVR_RAID_PROGRESS_CALLBACK fnCallback, void* pUserData);
NET_DVR_API LONG NET_DVR_RaidPullDiskStart(LONG lUserID, LONG lArrayID, NET_DVR_RAID_PROGRESS_CALLBACK fnCallback,
                                           void* pUserData);

/* ---- firmware: the device's and the RAID adapter's ---- */
/* A handle of the upgrade, or -1. */
NET_DVR_API LONG NET_DVR_Upgrade(LONG lUserID, char* sFileName);
NET_DVR_API LONG NET_DVR_AdapterUpgrade(LONG lUserID, char* sFileName);
/* NET_DVR_UPGRADE_*, or -1 for an unknown handle. */
NET_DVR_API int NET_DVR_GetUpgradeState(LONG lUpgradeHandle);
/* Percent done, or -1 for an unknown handle. */
NET_DVR_API int NET_DVR_GetUpgradeProgress(LONG lUpgradeHandle);
NET_DVR_API BOOL NET_DVR_CloseUpgradeHandle(LONG lUpgradeHandle);

/* ---- records of a remote configuration session ---- */
/* NET_SDK_GET_NEXT_STATUS_*, or -1 for an unknown handle or a buffer of
 * the wrong size. */
NET_DVR_API LONG NET_DVR_GetNextRemoteConfig(LONG lHandle, void* lpOutBuff, DWORD dwOutBuffSize);

/* ---- IP SAN directories ---- */
NET_DVR_API LONG NET_DVR_FindIpSanDirectory(LONG lUserID, LPNET_DVR_IPSAN_SERACH_PARAM lpParam);
/* NET_DVR_DIRECTORY_*, or -1 for an unknown handle. */
NET_DVR_API LONG NET_DVR_FindNextDirectory(LONG lFindHandle, LPNET_DVR_IPSAN_SERACH_RET lpResult);
NET_DVR_API BOOL NET_DVR_FindDirectoryClose(LONG lFindHandle);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKSTORAGE_H */
