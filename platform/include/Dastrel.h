/*
 * Dastrel: the stream analysis library. It cuts stream data, given in
 * blocks of any size and from any point of a stream or file, into the
 * stream's packets, tells their kind and time, and hands back the data from
 * a packet on, so that a file can be cut or continued at a key frame.
 *
 * Handles come from a small pool: DastrelGetSafeHandle gives a free one
 * (-1 when none is left) and DastrelClose returns it. Calls return 0 on
 * success and a negative DASTREL_ERR_* number otherwise. Each handle is
 * used by one thread at a time; different handles may be used at once.
 */
#ifndef DASTREL_H
#define DASTREL_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define DASTREL_API __attribute__((visibility("default")))
#else
#define DASTREL_API
#endif

#define DASTREL_OK 0
#define DASTREL_ERR_PARAMETER (-1)
#define DASTREL_ERR_HANDLE (-2)    /* not a handle that is in use */
#define DASTREL_ERR_HEADER (-3)    /* DastrelOpenStreamEx: not a stream header */
#define DASTREL_ERR_FULL (-4)      /* DastrelInputData: more data held than the handle keeps */
#define DASTREL_ERR_NEED_MORE (-5) /* DastrelGetPacketEx: no whole packet left */
#define DASTREL_ERR_NO_TAIL (-6)   /* DastrelGetTail: no packet was given yet */

/* Packet kinds. */
#define DASTREL_PACKET_HEADER 0 /* a stream header inside the data */
#define DASTREL_PACKET_KEY 1    /* a key frame: decoding can start here */
#define DASTREL_PACKET_P 2
#define DASTREL_PACKET_AUDIO 4
#define DASTREL_PACKET_PRIVATE 10

/* Most data a handle holds before DastrelInputData refuses more. */
#define DASTREL_MAX_HELD (16u * 1024u * 1024u)

typedef struct tagDASTREL_PACKET {
    unsigned char* pPacketBuffer; /* the whole packet as it stands in the data */
    unsigned dwPacketSize;
    unsigned dwPacketType; /* DASTREL_PACKET_* */
    unsigned dwTimeStamp;  /* ms */
    unsigned dwFrameNum;
    /* OSD time of the packet; all 0 when it carries none */
    unsigned dwYear;
    unsigned dwMonth;
    unsigned dwDay;
    unsigned dwHour;
    unsigned dwMinute;
    unsigned dwSecond;
} DASTREL_PACKET;

DASTREL_API int DastrelGetSafeHandle(void);
/* The 40-byte stream header of what follows. */
DASTREL_API int DastrelOpenStreamEx(int nHandle, const unsigned char* pHeader, unsigned nSize);
DASTREL_API int DastrelInputData(int nHandle, const unsigned char* pData, unsigned nSize);
/* The next whole packet; its buffer stays valid until the next call on the
 * handle. Bytes that are no packet are skipped. */
DASTREL_API int DastrelGetPacketEx(int nHandle, DASTREL_PACKET* pPacket);
/* The data held from the start of the packet last given on (that packet
 * included); valid until the next call on the handle. */
DASTREL_API int DastrelGetTail(int nHandle, unsigned char** ppData, unsigned* pSize);
DASTREL_API int DastrelClose(int nHandle);

#ifdef __cplusplus
}
#endif

#endif /* DASTREL_H */
