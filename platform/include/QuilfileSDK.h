/*
 * QuilfileSDK: the recorded-file SDK. It reads, by time, the recordings
 * that a device keeps on network storage, through a local folder on which
 * the storage's share is mounted (the utility library mounts it).
 *
 * Data arrives on a library thread in the blocks of the network device
 * SDK's playback: first the 40-byte stream header (type 1), then packets
 * (type 2). Once QUIL_FILE_Stop has returned, no block of that stream
 * arrives and none is still being delivered.
 */
#ifndef QUILFILESDK_H
#define QUILFILESDK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define QUIL_FILE_API __attribute__((visibility("default")))
#else
#define QUIL_FILE_API
#endif

/* Error numbers (QUIL_FILE_GetLastError). */
#define QUIL_FILE_ERR_PARAMETER 1
#define QUIL_FILE_ERR_NO_FILE 10 /* nothing recorded in the span */
#define QUIL_FILE_ERR_FOLDER 14  /* no share is mounted on the folder */

#define QUIL_FILE_DATA_HEADER 1
#define QUIL_FILE_DATA_STREAM 2

/* Where to read: the local folder of the mounted share. */
typedef struct tagQUIL_FILE_SOURCE {
    const char* szLocalPath;
    uint32_t dwRes[3];
} QUIL_FILE_SOURCE;

/* Local time: year with century, month 1-12, day, hour, minute, second. */
typedef struct tagQUIL_FILE_TIME {
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
} QUIL_FILE_TIME;

typedef void (*QUIL_FILE_DATA_CALLBACK)(int nHandle, unsigned nDataType, unsigned char* pBuffer, unsigned nSize,
                                        void* pUser);

/* The recordings of disk nDiskNo between the two times; the stream starts
 * at once. nBlockKB is the preferred block size (16). Returns the handle,
 * -1 on failure. */
QUIL_FILE_API int QUIL_FILE_GetStreamByTimeEx(const QUIL_FILE_SOURCE* pSource, const QUIL_FILE_TIME* pBegin,
                                              const QUIL_FILE_TIME* pEnd, int nDiskNo, int nBlockKB,
                                              QUIL_FILE_DATA_CALLBACK fnData, void* pUser);
/* Percent of the span sent; 100 when all of it was; 200 when the position
 * cannot be read (an unknown handle). */
QUIL_FILE_API int QUIL_FILE_GetPos(int nHandle);
/* 0, or -1 for an unknown handle. */
QUIL_FILE_API int QUIL_FILE_Stop(int nHandle);
/* The error of the calling thread's last failed call. */
QUIL_FILE_API int QUIL_FILE_GetLastError(void);

#ifdef __cplusplus
}
#endif

#endif /* QUILFILESDK_H */
