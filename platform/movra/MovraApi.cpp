/*
 * Exposes the ports held by CMovraPortPool as flat C functions that name a port by number and
 * answer with 1 or 0, or with a plain value. Most entry points hand MovraPortCall a text
 * describing their arguments and a lambda; it finds the port, lets an injected failure end the
 * call early, and otherwise runs the lambda on the port. A few getters and Movra4_InputData look
 * the port up directly instead. Errors live in two places, in the port itself or, when there is
 * none to hold them, in a per-thread variable, and Movra4_GetLastError picks between the two.
 * Movra4_GetPort has to reserve a number before the port functions can find anything under it.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "CJpegCodec.h"
#include "CMovraCall.h"
#include "CMovraPortPool.h"
#include "Movra.h"

namespace {

using movra::CMovraPort;
using movra::CMovraPortPool;

// The error of calls that had no port to keep it in.
thread_local unsigned t_movraApiError = MOVRA4_NOERROR;

// Gives an empty pointer for a number that is not reserved and notes that in the thread's error,
// so callers need only test the pointer. Success leaves the thread's error as it was. The shared
// pointer keeps the port object alive for the whole call, even if another thread frees the number
// meanwhile.
std::shared_ptr<CMovraPort> MovraApiPort(int port) {
    std::shared_ptr<CMovraPort> p = CMovraPortPool::Instance().Find(port);
    if (!p) {
        t_movraApiError = MOVRA4_ERR_INVALID_PORT;
    }
    return p;
}

// For the functions that skip CMovraCall and so have no Finish to turn a bool into the C result.
int MovraApiResult(bool ok) { return ok ? 1 : 0; }

// A call on a port through the simulated world: an injected failure becomes
// the port's last error (or the thread's, for a port that is not reserved).
template <class Body>
int MovraPortCall(const char* function, int port, std::string detail, Body body) {
    // The detail text is moved into the call record before anything is looked up, so a call on an
    // unreserved port is described too.
    movra::CMovraCall call(function, port, std::move(detail));
    std::shared_ptr<CMovraPort> p = MovraApiPort(port);
    // The lookup above comes first because the injected error needs to know where to go. With no
    // port, it also replaces the invalid-port error that MovraApiPort has just stored, so the
    // caller reads the injected one.
    if (const unsigned injected = call.Begin()) {
        if (p) {
            p->SetLastError(injected);
        } else {
            t_movraApiError = injected;
        }
        return 0;
    }
    // The thread's error was already set by MovraApiPort; here the same number only goes into the
    // call record.
    if (!p) {
        return call.Finish(false, MOVRA4_ERR_INVALID_PORT);
    }
    // The body runs before this function returns and is not kept, which is why the lambdas below
    // can capture their arguments by reference.
    const bool ok = body(*p);
    // A body that returns false must have left its reason in the port, since that is the number
    // reported here. On success the port's last error is not touched, so an older one can still be
    // read afterwards.
    return call.Finish(ok, ok ? MOVRA4_NOERROR : p->LastError());
}

// Writes a frame as a display callback gets it; the error number, 0 when written.
unsigned MovraWriteJpeg(char* buffer, int size, int width, int height, int type, const char* path) {
    // The buffer may be larger than the picture needs but not smaller. YV12 takes one and a half
    // bytes a pixel, so 640x480 needs 460800 bytes. The size is compared last, after width and
    // height are known to be positive.
    if (!buffer || !path || !*path || width <= 0 || height <= 0 || type != MOVRA4_T_YV12 ||
        static_cast<size_t>(size) < kelomedia::CJpegCodec::Yv12Size(width, height)) {
        return MOVRA4_ERR_PARAMETER;
    }
    // One codec per thread is kept between calls, so threads saving pictures at the same time need
    // no lock and do not share encoder state.
    static thread_local kelomedia::CJpegCodec codec;
    std::vector<uint8_t> jpeg;
    // Encoding finishes in memory before the file is opened, because opening with "wb" empties an
    // existing file; a picture that cannot be encoded leaves the old file as it was.
    if (!codec.EncodeYv12(reinterpret_cast<const uint8_t*>(buffer), width, height, 90, &jpeg)) {
        return MOVRA4_ERR_ENCODE;
    }
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        return MOVRA4_ERR_WRITE_FILE;
    }
    const bool written = std::fwrite(jpeg.data(), 1, jpeg.size(), file) == jpeg.size();
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here
    // although fwrite reported success. Closing is a statement of its own so that it also happens
    // after a short write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // A partly written JPEG is removed, so a file left at this path after a write error cannot
        // be mistaken for a whole picture. Whatever stood there before is gone by then.
        std::remove(path);
        return MOVRA4_ERR_WRITE_FILE;
    }
    return MOVRA4_NOERROR;
}

// Only for the call's description. The form of %p depends on the C library; on a 64-bit system it
// is commonly "0x" and up to 16 digits, which fits the buffer.
std::string MovraPointerText(const void* pointer) {
    char text[32];
    std::snprintf(text, sizeof(text), "%p", pointer);
    return text;
}

// Region 1, enabled, with a rectangle from 10,20 to 110,220 becomes "region=1 enable=1
// rect=10,20,110,220". A null rectangle is legal here and reads "rect=none"; the port gets the
// pointer itself and decides what null means.
std::string MovraRegionDetail(unsigned region, const MOVRA4_RECT* rect, int enable) {
    std::string detail = "region=" + std::to_string(region) + " enable=" + std::to_string(enable);
    if (!rect) {
        return detail + " rect=none";
    }
    return detail + " rect=" + std::to_string(rect->left) + "," + std::to_string(rect->top) + "," +
           std::to_string(rect->right) + "," + std::to_string(rect->bottom);
}

}  // namespace

extern "C" {

// Every failure goes to the thread's error, as the caller has no port yet to ask. An injected
// failure returns before the pool is touched, so nothing is reserved and *pPort is not written.
MOVRA_API int Movra4_GetPort(int* pPort) {
    movra::CMovraCall call("Movra4_GetPort", -1);
    if (const unsigned injected = call.Begin()) {
        t_movraApiError = injected;
        return 0;
    }
    if (!pPort) {
        t_movraApiError = MOVRA4_ERR_PARAMETER;
        return call.Finish(false, MOVRA4_ERR_PARAMETER);
    }
    if (!CMovraPortPool::Instance().Reserve(pPort)) {
        t_movraApiError = MOVRA4_ERR_NO_PORT;
        return call.Finish(false, MOVRA4_ERR_NO_PORT);
    }
    return call.Finish(true, MOVRA4_NOERROR);
}

// Works on the pool rather than on a port, so its errors are the thread's. After an injected
// failure the number is still reserved, and the caller still has to free it.
MOVRA_API int Movra4_FreePort(int nPort) {
    movra::CMovraCall call("Movra4_FreePort", nPort);
    if (const unsigned injected = call.Begin()) {
        t_movraApiError = injected;
        return 0;
    }
    if (!CMovraPortPool::Instance().Free(nPort)) {
        t_movraApiError = MOVRA4_ERR_INVALID_PORT;
        return call.Finish(false, MOVRA4_ERR_INVALID_PORT);
    }
    return call.Finish(true, MOVRA4_NOERROR);
}

// A reserved port answers with its own error, even if that is MOVRA4_NOERROR. Errors kept for the
// thread are therefore seen only by asking with a number that is not reserved, and on the thread
// that made the failed call. After Movra4_GetPort failed for want of ports, such a number yields
// MOVRA4_ERR_NO_PORT; with nothing stored it yields MOVRA4_ERR_INVALID_PORT. Reading does not
// clear the value.
MOVRA_API unsigned Movra4_GetLastError(int nPort) {
    std::shared_ptr<CMovraPort> p = CMovraPortPool::Instance().Find(nPort);
    if (p) {
        return p->LastError();
    }
    return t_movraApiError != MOVRA4_NOERROR ? t_movraApiError : MOVRA4_ERR_INVALID_PORT;
}

MOVRA_API int Movra4_SetStreamOpenMode(int nPort, unsigned nMode) {
    return MovraPortCall("Movra4_SetStreamOpenMode", nPort, "mode=" + std::to_string(nMode),
                         [&](CMovraPort& port) { return port.SetStreamOpenMode(nMode); });
}

MOVRA_API int Movra4_OpenStream(int nPort, const unsigned char* pHeader, unsigned nHeadSize, unsigned nBufPoolSize) {
    return MovraPortCall("Movra4_OpenStream", nPort,
                         "head=" + std::to_string(nHeadSize) + " buffer=" + std::to_string(nBufPoolSize),
                         [&](CMovraPort& port) { return port.OpenStream(pHeader, nHeadSize, nBufPoolSize); });
}

MOVRA_API int Movra4_CloseStream(int nPort) {
    return MovraPortCall("Movra4_CloseStream", nPort, std::string(),
                         [&](CMovraPort& port) { return port.CloseStream(); });
}

// Goes straight to the port with no CMovraCall, so stream data is neither described nor subject to
// injected failures. The result is 0 both for an unreserved port and for data the port refuses.
MOVRA_API int Movra4_InputData(int nPort, const unsigned char* pBuf, unsigned nSize) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->InputData(pBuf, nSize));
}

MOVRA_API int Movra4_ResetSourceBuffer(int nPort) {
    return MovraPortCall("Movra4_ResetSourceBuffer", nPort, std::string(),
                         [&](CMovraPort& port) { return port.ResetSourceBuffer(); });
}

// 0 stands for an unreserved port as well as for an empty buffer; only the thread's error tells
// that the lookup failed.
MOVRA_API unsigned Movra4_GetSourceBufferRemain(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->SourceBufferRemain() : 0;
}

// A null name becomes an empty one in both places, since building a std::string from null is
// undefined. The port then decides how an empty name fails.
MOVRA_API int Movra4_OpenFile(int nPort, const char* sFileName) {
    return MovraPortCall("Movra4_OpenFile", nPort, std::string("file=") + (sFileName ? sFileName : ""),
                         [&](CMovraPort& port) { return port.OpenFile(sFileName ? sFileName : ""); });
}

MOVRA_API int Movra4_CloseFile(int nPort) {
    return MovraPortCall("Movra4_CloseFile", nPort, std::string(), [&](CMovraPort& port) { return port.CloseFile(); });
}

MOVRA_API int Movra4_SetFileEndCallback(int nPort, MOVRA4_FILE_END_CB pfnEnd, void* pUser) {
    return MovraPortCall("Movra4_SetFileEndCallback", nPort,
                         std::string(pfnEnd ? "callback" : "none") + " user=" + MovraPointerText(pUser),
                         [&](CMovraPort& port) { return port.SetFileEndCallback(pfnEnd, pUser); });
}

// The reserved value is cleared before the call, so it reads 0 even when the call fails; the begin
// and end are left to the port.
MOVRA_API int Movra4_GetFileTimeEx(int nPort, unsigned* pBegin, unsigned* pEnd, unsigned* pReserved) {
    if (pReserved) {
        *pReserved = 0;
    }
    return MovraPortCall("Movra4_GetFileTimeEx", nPort, std::string(),
                         [&](CMovraPort& port) { return port.GetFileTimeEx(pBegin, pEnd); });
}

// The result is a time, not a success flag, so the lambda carries it out through a captured
// variable. That stays 0 when the port is not reserved or a failure is injected, and the lambda
// then never runs.
MOVRA_API unsigned Movra4_GetFileTime(int nPort) {
    unsigned seconds = 0;
    MovraPortCall("Movra4_GetFileTime", nPort, std::string(), [&](CMovraPort& port) {
        seconds = port.FileTimeSeconds();
        return true;
    });
    return seconds;
}

MOVRA_API int Movra4_SetPlayPos(int nPort, float fRelativePos) {
    return MovraPortCall("Movra4_SetPlayPos", nPort, "pos=" + std::to_string(fRelativePos),
                         [&](CMovraPort& port) { return port.SetPlayPos(fRelativePos); });
}

// An unreserved port reads as 0, the same as a position at the very start.
MOVRA_API float Movra4_GetPlayPos(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->PlayPos() : 0.0f;
}

MOVRA_API int Movra4_Play(int nPort, MOVRA_HWND hWnd) {
    return MovraPortCall("Movra4_Play", nPort, "window=" + std::to_string(hWnd),
                         [&](CMovraPort& port) { return port.Play(hWnd); });
}

MOVRA_API int Movra4_Stop(int nPort) {
    return MovraPortCall("Movra4_Stop", nPort, std::string(), [&](CMovraPort& port) { return port.Stop(); });
}

// Any value other than 0 pauses and 0 resumes; the description keeps the number as given, so 2 is
// recorded as "pause=2" but reaches the port as true.
MOVRA_API int Movra4_Pause(int nPort, unsigned nPause) {
    return MovraPortCall("Movra4_Pause", nPort, "pause=" + std::to_string(nPause),
                         [&](CMovraPort& port) { return port.Pause(nPause != 0); });
}

MOVRA_API int Movra4_Fast(int nPort) {
    return MovraPortCall("Movra4_Fast", nPort, std::string(), [&](CMovraPort& port) { return port.Fast(); });
}

MOVRA_API int Movra4_Slow(int nPort) {
    return MovraPortCall("Movra4_Slow", nPort, std::string(), [&](CMovraPort& port) { return port.Slow(); });
}

MOVRA_API int Movra4_OneByOne(int nPort) {
    return MovraPortCall("Movra4_OneByOne", nPort, std::string(), [&](CMovraPort& port) { return port.OneByOne(); });
}

MOVRA_API int Movra4_ThrowBFrameNum(int nPort, unsigned nNum) {
    return MovraPortCall("Movra4_ThrowBFrameNum", nPort, "num=" + std::to_string(nNum),
                         [&](CMovraPort& port) { return port.ThrowBFrameNum(nNum); });
}

MOVRA_API int Movra4_SetDisplayBuf(int nPort, unsigned nNum) {
    return MovraPortCall("Movra4_SetDisplayBuf", nPort, "frames=" + std::to_string(nNum),
                         [&](CMovraPort& port) { return port.SetDisplayBuf(nNum); });
}

MOVRA_API int Movra4_SetDisplayMode(int nPort, unsigned nMode) {
    return MovraPortCall("Movra4_SetDisplayMode", nPort, "mode=" + std::to_string(nMode),
                         [&](CMovraPort& port) { return port.SetDisplayMode(nMode); });
}

MOVRA_API unsigned Movra4_GetPlayedTime(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->PlayedSeconds() : 0;
}

// The unknown marker is returned for an unreserved port, not 0, so that a caller unpacking a time
// does not take a failed lookup for one.
MOVRA_API unsigned Movra4_GetSpecialData(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->OsdTime() : MOVRA4_OSD_UNKNOWN;
}

MOVRA_API int Movra4_GetPictureSize(int nPort, int* pWidth, int* pHeight) {
    return MovraPortCall("Movra4_GetPictureSize", nPort, std::string(),
                         [&](CMovraPort& port) { return port.PictureSize(pWidth, pHeight); });
}

MOVRA_API int Movra4_SetDisplayRegion(int nPort, unsigned nRegionNum, const MOVRA4_RECT* pSrcRect, MOVRA_HWND hDestWnd,
                                      int bEnable) {
    return MovraPortCall(
        "Movra4_SetDisplayRegion", nPort, MovraRegionDetail(nRegionNum, pSrcRect, bEnable),
        [&](CMovraPort& port) { return port.SetDisplayRegion(nRegionNum, pSrcRect, hDestWnd, bEnable); });
}

MOVRA_API int Movra4_RenderPrivateData(int nPort, int nIntelType, int bTrue) {
    return MovraPortCall("Movra4_RenderPrivateData", nPort,
                         "type=" + std::to_string(nIntelType) + " on=" + std::to_string(bTrue),
                         [&](CMovraPort& port) { return port.RenderPrivateData(nIntelType, bTrue); });
}

MOVRA_API int Movra4_SetDisplayCallBack(int nPort, MOVRA4_DISPLAY_CB pfnDisplay) {
    return MovraPortCall("Movra4_SetDisplayCallBack", nPort, pfnDisplay ? "callback" : "none",
                         [&](CMovraPort& port) { return port.SetDisplayCallBack(pfnDisplay); });
}

MOVRA_API int Movra4_RegisterDrawFun(int nPort, MOVRA4_DRAW_CB pfnDraw, void* pUser) {
    return MovraPortCall("Movra4_RegisterDrawFun", nPort,
                         std::string(pfnDraw ? "callback" : "none") + " user=" + MovraPointerText(pUser),
                         [&](CMovraPort& port) { return port.RegisterDrawFun(pfnDraw, pUser); });
}

// Needs no port, so the call is described with -1 and its error is kept for the thread. A later
// success does not reset that error, so read it only after a result of 0.
MOVRA_API int Movra4_ConvertToJpegFile(char* pBuf, int nSize, int nWidth, int nHeight, int nType,
                                       const char* sFileName) {
    movra::CMovraCall call(
        "Movra4_ConvertToJpegFile", -1,
        std::to_string(nWidth) + "x" + std::to_string(nHeight) + " file=" + (sFileName ? sFileName : ""));
    if (const unsigned injected = call.Begin()) {
        t_movraApiError = injected;
        return 0;
    }
    const unsigned error = MovraWriteJpeg(pBuf, nSize, nWidth, nHeight, nType, sFileName);
    if (error != MOVRA4_NOERROR) {
        t_movraApiError = error;
    }
    return call.Finish(error == MOVRA4_NOERROR, error);
}

MOVRA_API int Movra4_PlaySound(int nPort) {
    return MovraPortCall("Movra4_PlaySound", nPort, std::string(), [&](CMovraPort& port) {
        // A reserved port with nothing open is refused before the pool hears of it. The error is
        // set by hand because MovraPortCall reports whatever the port's last error is when the
        // body returns false.
        if (!port.IsOpen()) {
            port.SetLastError(MOVRA4_ERR_ORDER);
            return false;
        }
        // Sound goes through the pool, not the port, since the pool is what keeps track of which
        // port is the sound port.
        return CMovraPortPool::Instance().PlaySound(nPort);
    });
}

// Takes no port: it stops whichever one has the sound. Apart from an injected failure it reports
// success, also when no sound was on.
MOVRA_API int Movra4_StopSound(void) {
    movra::CMovraCall call("Movra4_StopSound", -1);
    if (const unsigned injected = call.Begin()) {
        t_movraApiError = injected;
        return 0;
    }
    CMovraPortPool::Instance().StopSound();
    return call.Finish(true, MOVRA4_NOERROR);
}

// The body cannot fail, so 0 comes only from an unreserved port or an injected failure.
MOVRA_API int Movra4_SetVolume(int nPort, unsigned short nVolume) {
    return MovraPortCall("Movra4_SetVolume", nPort, "volume=" + std::to_string(nVolume), [&](CMovraPort& port) {
        port.SetVolume(nVolume);
        return true;
    });
}

// As with Movra4_GetFileTime, 0 is both a real value and the answer when the lambda did not run.
MOVRA_API unsigned short Movra4_GetVolume(int nPort) {
    unsigned short volume = 0;
    MovraPortCall("Movra4_GetVolume", nPort, std::string(), [&](CMovraPort& port) {
        volume = port.Volume();
        return true;
    });
    return volume;
}

// Returns the pool's port number, not a success flag, so the result of Finish is dropped.
MOVRA_API int Movra4_GetSoundPort(void) {
    movra::CMovraCall call("Movra4_GetSoundPort", -1);
    call.Finish(true, MOVRA4_NOERROR);
    return CMovraPortPool::Instance().SoundPort();
}

// Enabling and disabling are one port method with a flag, so both share its checks and its errors.
MOVRA_API int Movra4_FEC_Enable(int nPort) {
    return MovraPortCall("Movra4_FEC_Enable", nPort, std::string(),
                         [&](CMovraPort& port) { return port.FecEnable(true); });
}

MOVRA_API int Movra4_FEC_Disable(int nPort) {
    return MovraPortCall("Movra4_FEC_Disable", nPort, std::string(),
                         [&](CMovraPort& port) { return port.FecEnable(false); });
}

// The enums are described by their numbers. The new sub-port's number comes back through
// pnSubPort; the other fisheye functions take it beside the main port, which stays the one looked
// up and the one holding the errors.
MOVRA_API int Movra4_FEC_GetPort(int nPort, unsigned* pnSubPort, tagFECPlaceType emPlaceType,
                                 tagFECCorrectType emCorrectType) {
    return MovraPortCall("Movra4_FEC_GetPort", nPort,
                         "place=" + std::to_string(emPlaceType) + " correct=" + std::to_string(emCorrectType),
                         [&](CMovraPort& port) { return port.FecGetPort(pnSubPort, emPlaceType, emCorrectType); });
}

MOVRA_API int Movra4_FEC_DelPort(int nPort, unsigned nSubPort) {
    return MovraPortCall("Movra4_FEC_DelPort", nPort, "sub=" + std::to_string(nSubPort),
                         [&](CMovraPort& port) { return port.FecDelPort(nSubPort); });
}

MOVRA_API int Movra4_FEC_SetParam(int nPort, unsigned nSubPort, tagFECParam* pPara) {
    return MovraPortCall("Movra4_FEC_SetParam", nPort, "sub=" + std::to_string(nSubPort),
                         [&](CMovraPort& port) { return port.FecSetParam(nSubPort, pPara); });
}

MOVRA_API int Movra4_FEC_GetParam(int nPort, unsigned nSubPort, tagFECParam* pPara) {
    return MovraPortCall("Movra4_FEC_GetParam", nPort, "sub=" + std::to_string(nSubPort),
                         [&](CMovraPort& port) { return port.FecGetParam(nSubPort, pPara); });
}

MOVRA_API int Movra4_FEC_SetWnd(int nPort, unsigned nSubPort, MOVRA_HWND hWnd) {
    return MovraPortCall("Movra4_FEC_SetWnd", nPort,
                         "sub=" + std::to_string(nSubPort) + " window=" + std::to_string(hWnd),
                         [&](CMovraPort& port) { return port.FecSetWnd(nSubPort, hWnd); });
}

MOVRA_API int Movra4_FEC_Scan(int nPort, unsigned nSubPort, float fStep, float* pX, float* pY,
                              tagFECPlaceType emPlaceType) {
    (void)emPlaceType;
    return MovraPortCall("Movra4_FEC_Scan", nPort, "sub=" + std::to_string(nSubPort) + " step=" + std::to_string(fStep),
                         [&](CMovraPort& port) { return port.FecScan(nSubPort, fStep, pX, pY); });
}

MOVRA_API int Movra4_FEC_Capture(int nPort, unsigned nSubPort, int nKind, MOVRA4_PICTURE* pPicture) {
    return MovraPortCall("Movra4_FEC_Capture", nPort,
                         "sub=" + std::to_string(nSubPort) + " kind=" + std::to_string(nKind),
                         [&](CMovraPort& port) { return port.FecCapture(nSubPort, nKind, pPicture); });
}

MOVRA_API int Movra4_FEC_SetPTZOutLineShowMode(int nPort, tagFECShowMode emShowMode) {
    return MovraPortCall("Movra4_FEC_SetPTZOutLineShowMode", nPort, "mode=" + std::to_string(emShowMode),
                         [&](CMovraPort& port) { return port.FecSetOutlineMode(emShowMode); });
}

MOVRA_API int Movra4_FEC_PTZ2WindowEx(int nPort, unsigned nSubPortA, unsigned nSubPortB, const tagPTZParam* pOrigin,
                                      const tagPTZParam* pStart, const tagPTZParam* pCurrent, float* pX, float* pY) {
    (void)nSubPortB;
    // The points as given, so that a caller's range checks can be seen.
    std::string detail = "sub=" + std::to_string(nSubPortA);
    // The names and points are matched by index, so both arrays must keep the same order.
    const char* names[] = {" origin=", " start=", " current="};
    const tagPTZParam* points[] = {pOrigin, pStart, pCurrent};
    for (int i = 0; i < 3; ++i) {
        detail += names[i];
        // A null point is written as "-" instead of being read. With only an origin of 0.5,0.25 on
        // sub-port 2 the text is "sub=2 origin=0.500000,0.250000 start=- current=-". The pointers
        // go on to the port unchanged, nulls included.
        detail += points[i] ? std::to_string(points[i]->fX) + "," + std::to_string(points[i]->fY) : "-";
    }
    return MovraPortCall("Movra4_FEC_PTZ2WindowEx", nPort, detail, [&](CMovraPort& port) {
        return port.FecPtzToWindow(nSubPortA, pOrigin, pStart, pCurrent, pX, pY);
    });
}

MOVRA_API int Movra4_FEC_GetCurrentPTZPort(int nPort, float fX, float fY, unsigned* pnSubPort) {
    return MovraPortCall("Movra4_FEC_GetCurrentPTZPort", nPort, std::string(),
                         [&](CMovraPort& port) { return port.FecGetCurrentPtzPort(fX, fY, pnSubPort); });
}

MOVRA_API int Movra4_FEC_SetCurrentPTZPort(int nPort, unsigned nSubPort) {
    return MovraPortCall("Movra4_FEC_SetCurrentPTZPort", nPort, "sub=" + std::to_string(nSubPort),
                         [&](CMovraPort& port) { return port.FecSetCurrentPtzPort(nSubPort); });
}

}  // extern "C"
