/*
 * Stovane: the local storage library. It writes live streams into record
 * files in the folders it is given: one folder per recording key, files
 * named after the key and the time they began, a new file at a key frame
 * once a file has grown past its size or length, and, when the disk runs
 * short, the oldest of its own files deleted (or recording held).
 *
 * The storage object is made with NewStovaneClass and released with
 * DelStovaneClass. Its operations return 0 on success and a negative
 * STOVANE_ERR_* number otherwise (also kept for GetLastError). Writing
 * happens on the library's own thread, which also calls the message
 * callback; no message arrives after DelStovaneClass has returned.
 */
#ifndef STOVANE_H
#define STOVANE_H

#include <stdint.h>

#if defined(__GNUC__)
#define STOVANE_API __attribute__((visibility("default")))
#else
#define STOVANE_API
#endif

/* Error numbers. */
#define STOVANE_ERR_CREATE_INDEX (-1)
#define STOVANE_ERR_INDEX_INIT (-2)
#define STOVANE_ERR_REPAIR_INDEX (-3)
#define STOVANE_ERR_DISK_THREAD (-4)
#define STOVANE_ERR_DISK_FULL (-10)
#define STOVANE_ERR_NOT_INITIALISED (-11)
#define STOVANE_ERR_ANALYSIS (-12)
#define STOVANE_ERR_RECORDING (-13) /* the key is already recording */
#define STOVANE_ERR_FILE (-14)      /* a record folder or file cannot be made or written */
#define STOVANE_ERR_PARAMETER (-20)

/* Messages (first argument of the message callback). */
#define STOVANE_MSG_DISK_FULL 1    /* data: the record folder, 260 bytes */
#define STOVANE_MSG_FILE_OPENED 3  /* data: tagStoreFileMsg */
#define STOVANE_MSG_FILE_DELETED 4 /* data: the deleted file's path, 260 bytes */
#define STOVANE_MSG_FILE_CLOSED 5  /* data: tagStoreFileMsg */

/* Data types of InputData. */
#define STOVANE_DATA_HEADER 1 /* the 40-byte stream header */
#define STOVANE_DATA_STREAM 2

/* The message callback; user is the pointer given to StartRecord of the
 * recording whose writing raised the message (for disk messages, the one
 * that ran short or made room). Returns 1. */
typedef int (*STOVANE_MSG_CALLBACK)(int nMsgType, void* pData, int nDataLen, void* pUser);

/* One record folder: a node of a circular doubly linked list with a head
 * node that holds no folder. */
typedef struct tagStoreDirNode {
    char szPath[260];
    struct tagStoreDirNode* pNext;
    struct tagStoreDirNode* pPrev;
} tagStoreDirNode;

/* Settings of the storage object, given once to Init. */
typedef struct tagStoreInfo {
    uint32_t dwMaxRecordings; /* recordings at once; 0: 64 */
    uint32_t dwReserveMB;     /* free space to keep on the disk; 0: 256 MiB */
    uint8_t byOverwrite;      /* 1: delete the oldest own files when the disk runs short */
    uint8_t byRes1;
    STOVANE_MSG_CALLBACK pfnMessage;
    tagStoreDirNode* pDirList; /* the list's head node */
    uint32_t dwDirCount;
    uint32_t dwFileHours;  /* a file covers at most this many hours; 0: 1 */
    uint32_t dwFileSizeMB; /* a file is closed at a key frame past this size; 0: 1024 */
    uint8_t byRes2;
} tagStoreInfo;

/* Per-call file settings, 24 bytes: 16 zero bytes, the stream format (1:
 * the cameras' stream format, the only one) and a zero byte. */
#pragma pack(push, 1)
typedef struct tagRecFileInfo {
    uint8_t byRes[16];
    uint32_t dwStreamFormat;
    uint8_t byRes2;
    uint8_t byRes3[3];
} tagRecFileInfo;
#pragma pack(pop)

/* Data of the file messages. */
typedef struct tagStoreFileMsg {
    char szKey[128];
    char szPath[260];
    uint64_t ullSize;
    int64_t llBeginTime; /* seconds since the epoch */
    int64_t llEndTime;
} tagStoreFileMsg;

#ifdef __cplusplus
static_assert(sizeof(tagRecFileInfo) == 24, "tagRecFileInfo is 24 bytes");

class StovaneClass {
public:
    virtual int Init(const tagStoreInfo* pInfo) = 0;
    /* pUser is handed to the messages of this recording. */
    virtual int StartRecord(const char* szKey, void* pUser, const tagRecFileInfo* pFileInfo) = 0;
    virtual int StopRecord(const char* szKey, const tagRecFileInfo* pFileInfo) = 0;
    virtual int InputData(const char* szKey, const unsigned char* pData, unsigned nSize, int nDataType,
                          const tagRecFileInfo* pFileInfo) = 0;
    virtual int GetLastError() = 0;

protected:
    virtual ~StovaneClass() {}
};

extern "C" {
/* 0 and the new object, or a negative error number. */
STOVANE_API int NewStovaneClass(StovaneClass** ppStorage);
/* Stops writing, closes the files and waits for the library's thread. */
STOVANE_API void DelStovaneClass(StovaneClass* pStorage);
}
#endif

#endif /* STOVANE_H */
