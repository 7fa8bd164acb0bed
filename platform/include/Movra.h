/*
 * Movra: the player library (functions Movra4_*). It decodes live and
 * recorded streams and files and draws them into render windows.
 *
 * Conventions every caller relies on:
 * - A port is reserved with Movra4_GetPort (ports are 1 or more) and
 *   returned with Movra4_FreePort; every other call takes the port.
 * - Calls return nonzero on success unless said otherwise; after a failure
 *   Movra4_GetLastError(port) tells why.
 * - Each playing port decodes on a thread of its own. Display callbacks
 *   arrive on that thread; once Movra4_Stop (or the call that replaces or
 *   removes the callback) has returned, no further callback of the port
 *   arrives and none is still running.
 * - A render window is a native window id of this process. The library
 *   attaches its own drawing surface to it on the GUI thread; the window
 *   keeps its input events. Draw callbacks run on the GUI thread after each
 *   drawn frame, with the window's OpenGL context current where the
 *   platform has OpenGL; the drawing context argument is then that
 *   QOpenGLContext, otherwise the QPainter that drew the frame.
 */
#ifndef MOVRA_H
#define MOVRA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define MOVRA_API __attribute__((visibility("default")))
#else
#define MOVRA_API
#endif

typedef uintptr_t MOVRA_HWND; /* native window id (WId-sized); 0: none */

/* ---- error numbers (Movra4_GetLastError) ---- */
#define MOVRA4_NOERROR 0
#define MOVRA4_ERR_PARAMETER 1    /* an argument is out of range */
#define MOVRA4_ERR_ORDER 2        /* the port is not in the state the call needs */
#define MOVRA4_ERR_NO_PORT 3      /* every port is in use */
#define MOVRA4_ERR_INVALID_PORT 4 /* not a reserved port */
#define MOVRA4_ERR_HEADER 5       /* the stream or file header is not understood */
#define MOVRA4_ERR_OPEN_FILE 6
#define MOVRA4_ERR_BUFFER_FULL 7 /* Movra4_InputData: no room in the source buffer */
#define MOVRA4_ERR_DECODE 8
#define MOVRA4_ERR_ENCODE 9
#define MOVRA4_ERR_MODE 10 /* a stream call on a file or the reverse */
#define MOVRA4_ERR_NOT_FOUND 11
#define MOVRA4_ERR_WRITE_FILE 12
#define MOVRA4_ERR_NO_PICTURE 13 /* no frame has been shown yet */

/* ---- stream open modes (Movra4_SetStreamOpenMode) ---- */
#define MOVRA4_STREAM_REALTIME 0 /* live: show frames as they come */
#define MOVRA4_STREAM_FILE 1     /* recorded: pace frames by their time stamps */

/* frame type of display callbacks: planar Y, V, U; chroma at half size */
#define MOVRA4_T_YV12 3

/* OSD time "unknown" (Movra4_GetSpecialData, Movra4_GetFileTimeEx) */
#define MOVRA4_OSD_UNKNOWN 0xFFFFFFFFu

typedef struct tagMOVRA4_RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} MOVRA4_RECT;

typedef void (*MOVRA4_DISPLAY_CB)(int nPort, char* pBuf, int nSize, int nWidth, int nHeight, int nStamp, int nType,
                                  int nReserved);
typedef void (*MOVRA4_DRAW_CB)(int nPort, void* pDrawContext, void* pUser);
typedef void (*MOVRA4_FILE_END_CB)(int nPort, void* pUser);

/* ---- ports and errors ---- */
MOVRA_API int Movra4_GetPort(int* pPort);
MOVRA_API int Movra4_FreePort(int nPort);
MOVRA_API unsigned Movra4_GetLastError(int nPort);

/* ---- stream input ---- */
MOVRA_API int Movra4_SetStreamOpenMode(int nPort, unsigned nMode);
/* The header is the 40-byte stream header; nBufPoolSize bounds the source
 * buffer (at least 64 KiB are kept). */
MOVRA_API int Movra4_OpenStream(int nPort, const unsigned char* pHeader, unsigned nHeadSize, unsigned nBufPoolSize);
MOVRA_API int Movra4_CloseStream(int nPort);
/* Refused (MOVRA4_ERR_BUFFER_FULL) when the block does not fit into what is
 * left of the source buffer; the caller offers it again later. */
MOVRA_API int Movra4_InputData(int nPort, const unsigned char* pBuf, unsigned nSize);
MOVRA_API int Movra4_ResetSourceBuffer(int nPort);
/* Bytes taken and not yet shown. */
MOVRA_API unsigned Movra4_GetSourceBufferRemain(int nPort);

/* ---- file input ---- */
MOVRA_API int Movra4_OpenFile(int nPort, const char* sFileName);
MOVRA_API int Movra4_CloseFile(int nPort);
/* Called once on the decoding thread after the last frame of the file. */
MOVRA_API int Movra4_SetFileEndCallback(int nPort, MOVRA4_FILE_END_CB pfnEnd, void* pUser);
/* OSD times (packed as Movra4_GetSpecialData) of the first and last frame. */
MOVRA_API int Movra4_GetFileTimeEx(int nPort, unsigned* pBegin, unsigned* pEnd, unsigned* pReserved);
/* Length of the file in seconds. */
MOVRA_API unsigned Movra4_GetFileTime(int nPort);
MOVRA_API int Movra4_SetPlayPos(int nPort, float fRelativePos);
MOVRA_API float Movra4_GetPlayPos(int nPort);

/* ---- playing ---- */
/* Starts decoding; with a window also drawing into it. On a playing port it
 * changes the window and returns to normal play (no pause, no stepping). */
MOVRA_API int Movra4_Play(int nPort, MOVRA_HWND hWnd);
MOVRA_API int Movra4_Stop(int nPort);
MOVRA_API int Movra4_Pause(int nPort, unsigned nPause);
/* One speed step each: speeds 1/16 to 16 times. */
MOVRA_API int Movra4_Fast(int nPort);
MOVRA_API int Movra4_Slow(int nPort);
/* Shows the next frame and holds; Movra4_Pause(port, 0) or Movra4_Play end
 * the stepping. */
MOVRA_API int Movra4_OneByOne(int nPort);
MOVRA_API int Movra4_ThrowBFrameNum(int nPort, unsigned nNum); /* 0, 1 or 2 */
MOVRA_API int Movra4_SetDisplayBuf(int nPort, unsigned nNum);  /* 1 to 50 frames */
MOVRA_API int Movra4_SetDisplayMode(int nPort, unsigned nMode);
/* Seconds of media played since Movra4_Play. */
MOVRA_API unsigned Movra4_GetPlayedTime(int nPort);
/* OSD time of the frame on screen: second in bits 0-5, minute 6-11, hour
 * 12-16, day 17-21, month 22-25, year - 2000 in 26-31; MOVRA4_OSD_UNKNOWN
 * before the first frame. */
MOVRA_API unsigned Movra4_GetSpecialData(int nPort);
MOVRA_API int Movra4_GetPictureSize(int nPort, int* pWidth, int* pHeight);
/* Shows only a pixel rectangle of the picture; null shows all of it. Only
 * region 0 of the port's own window is supported (hDestWnd 0). */
MOVRA_API int Movra4_SetDisplayRegion(int nPort, unsigned nRegionNum, const MOVRA4_RECT* pSrcRect, MOVRA_HWND hDestWnd,
                                      int bEnable);
/* nIntelType 1 smart-analysis marks, 2 rule marks. */
MOVRA_API int Movra4_RenderPrivateData(int nPort, int nIntelType, int bTrue);

/* ---- callbacks and pictures ---- */
/* Null removes the callback; the call waits for one in flight (unless it is
 * made from that callback). */
MOVRA_API int Movra4_SetDisplayCallBack(int nPort, MOVRA4_DISPLAY_CB pfnDisplay);
/* The user value (a window or dialog of the caller) comes back as given. */
MOVRA_API int Movra4_RegisterDrawFun(int nPort, MOVRA4_DRAW_CB pfnDraw, void* pUser);
/* Writes a frame as given to a display callback as a JPEG file. */
MOVRA_API int Movra4_ConvertToJpegFile(char* pBuf, int nSize, int nWidth, int nHeight, int nType,
                                       const char* sFileName);

/* ---- sound: one port of the process sounds at a time ---- */
MOVRA_API int Movra4_PlaySound(int nPort);
MOVRA_API int Movra4_StopSound(void);
MOVRA_API int Movra4_SetVolume(int nPort, unsigned short nVolume);
MOVRA_API unsigned short Movra4_GetVolume(int nPort);
/* The port that sounds, -1 when none. */
MOVRA_API int Movra4_GetSoundPort(void);

/* ---- fisheye: dewarped views as sub-ports of a playing port ---- */
typedef int tagFECPlaceType;   /* 1 wall, 2 floor, 3 ceiling */
typedef int tagFECCorrectType; /* 0 whole picture, 256 PTZ view, 512 panorama with offset, 768 panorama */
typedef int tagFECShowMode;    /* 0 no outlines of the PTZ views on the main picture */

#define MOVRA4_FEC_PTZ 256
#define MOVRA4_FEC_PANORAMA_OFFSET 512
#define MOVRA4_FEC_PANORAMA 768

#define MOVRA4_FEC_UPDATE_ZOOM 2
#define MOVRA4_FEC_UPDATE_WIDESCAN 4
#define MOVRA4_FEC_UPDATE_PTZ 8

#pragma pack(push, 1)
typedef struct tagFECParam {
    uint32_t nUpDateType; /* MOVRA4_FEC_UPDATE_* flags of the fields to apply */
    uint32_t nPlaceAndCorrect;
    float fPTZPositionX; /* centre of a PTZ view, 0..1 of the picture */
    float fPTZPositionY;
    uint8_t byRes1[16];
    float fZoom;           /* PTZ view zoom, 0 (widest) to 1 (closest) */
    float fWideScanOffset; /* panorama turn in radians */
    uint8_t byRes2[64];
} tagFECParam;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(tagFECParam) == 104, "tagFECParam is 104 bytes");
#else
_Static_assert(sizeof(tagFECParam) == 104, "tagFECParam is 104 bytes");
#endif

typedef struct tagPTZParam {
    float fX; /* 0..1 */
    float fY;
} tagPTZParam;

typedef struct tagMOVRA4_PICTURE {
    unsigned char* pBuf; /* caller's buffer */
    unsigned nBufSize;
    unsigned nPicSize; /* bytes written */
} MOVRA4_PICTURE;

MOVRA_API int Movra4_FEC_Enable(int nPort);
MOVRA_API int Movra4_FEC_Disable(int nPort);
MOVRA_API int Movra4_FEC_GetPort(int nPort, unsigned* pnSubPort, tagFECPlaceType emPlaceType,
                                 tagFECCorrectType emCorrectType);
MOVRA_API int Movra4_FEC_DelPort(int nPort, unsigned nSubPort);
MOVRA_API int Movra4_FEC_SetParam(int nPort, unsigned nSubPort, tagFECParam* pPara);
MOVRA_API int Movra4_FEC_GetParam(int nPort, unsigned nSubPort, tagFECParam* pPara);
MOVRA_API int Movra4_FEC_SetWnd(int nPort, unsigned nSubPort, MOVRA_HWND hWnd);
/* The next centre of an automatic scan of a PTZ view, fStep (a fraction of
 * a full turn) ahead of the current one. */
MOVRA_API int Movra4_FEC_Scan(int nPort, unsigned nSubPort, float fStep, float* pX, float* pY,
                              tagFECPlaceType emPlaceType);
/* nKind 1: a JPEG of the view into pPicture. */
MOVRA_API int Movra4_FEC_Capture(int nPort, unsigned nSubPort, int nKind, MOVRA4_PICTURE* pPicture);
MOVRA_API int Movra4_FEC_SetPTZOutLineShowMode(int nPort, tagFECShowMode emShowMode);
/* A drag across view A (origin: its centre at the press, start and current
 * points in view A) becomes a point of the fisheye picture. */
MOVRA_API int Movra4_FEC_PTZ2WindowEx(int nPort, unsigned nSubPortA, unsigned nSubPortB, const tagPTZParam* pOrigin,
                                      const tagPTZParam* pStart, const tagPTZParam* pCurrent, float* pX, float* pY);
/* The PTZ view whose outline holds a point of the fisheye picture. */
MOVRA_API int Movra4_FEC_GetCurrentPTZPort(int nPort, float fX, float fY, unsigned* pnSubPort);
MOVRA_API int Movra4_FEC_SetCurrentPTZPort(int nPort, unsigned nSubPort);

#ifdef __cplusplus
}
#endif

#endif /* MOVRA_H */
