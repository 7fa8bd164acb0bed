#include <cstdio>
#include <string>
#include <vector>

#include "CJpegCodec.h"
#include "CMovraPortPool.h"
#include "Movra.h"

namespace {

using movra::CMovraPort;
using movra::CMovraPortPool;

// The error of calls that had no port to keep it in.
thread_local unsigned t_movraApiError = MOVRA4_NOERROR;

std::shared_ptr<CMovraPort> MovraApiPort(int port) {
    std::shared_ptr<CMovraPort> p = CMovraPortPool::Instance().Find(port);
    if (!p) {
        t_movraApiError = MOVRA4_ERR_INVALID_PORT;
    }
    return p;
}

int MovraApiResult(bool ok) { return ok ? 1 : 0; }

}  // namespace

extern "C" {

MOVRA_API int Movra4_GetPort(int* pPort) {
    if (!pPort) {
        t_movraApiError = MOVRA4_ERR_PARAMETER;
        return 0;
    }
    if (!CMovraPortPool::Instance().Reserve(pPort)) {
        t_movraApiError = MOVRA4_ERR_NO_PORT;
        return 0;
    }
    return 1;
}

MOVRA_API int Movra4_FreePort(int nPort) {
    if (!CMovraPortPool::Instance().Free(nPort)) {
        t_movraApiError = MOVRA4_ERR_INVALID_PORT;
        return 0;
    }
    return 1;
}

MOVRA_API unsigned Movra4_GetLastError(int nPort) {
    std::shared_ptr<CMovraPort> p = CMovraPortPool::Instance().Find(nPort);
    if (p) {
        return p->LastError();
    }
    return t_movraApiError != MOVRA4_NOERROR ? t_movraApiError : MOVRA4_ERR_INVALID_PORT;
}

MOVRA_API int Movra4_SetStreamOpenMode(int nPort, unsigned nMode) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->SetStreamOpenMode(nMode));
}

MOVRA_API int Movra4_OpenStream(int nPort, const unsigned char* pHeader, unsigned nHeadSize, unsigned nBufPoolSize) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->OpenStream(pHeader, nHeadSize, nBufPoolSize));
}

MOVRA_API int Movra4_CloseStream(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->CloseStream());
}

MOVRA_API int Movra4_InputData(int nPort, const unsigned char* pBuf, unsigned nSize) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->InputData(pBuf, nSize));
}

MOVRA_API int Movra4_ResetSourceBuffer(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->ResetSourceBuffer());
}

MOVRA_API unsigned Movra4_GetSourceBufferRemain(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->SourceBufferRemain() : 0;
}

MOVRA_API int Movra4_OpenFile(int nPort, const char* sFileName) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->OpenFile(sFileName ? sFileName : ""));
}

MOVRA_API int Movra4_CloseFile(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->CloseFile());
}

MOVRA_API int Movra4_SetFileEndCallback(int nPort, MOVRA4_FILE_END_CB pfnEnd, void* pUser) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->SetFileEndCallback(pfnEnd, pUser));
}

MOVRA_API int Movra4_GetFileTimeEx(int nPort, unsigned* pBegin, unsigned* pEnd, unsigned* pReserved) {
    auto p = MovraApiPort(nPort);
    if (pReserved) {
        *pReserved = 0;
    }
    return MovraApiResult(p && p->GetFileTimeEx(pBegin, pEnd));
}

MOVRA_API unsigned Movra4_GetFileTime(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->FileTimeSeconds() : 0;
}

MOVRA_API int Movra4_SetPlayPos(int nPort, float fRelativePos) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->SetPlayPos(fRelativePos));
}

MOVRA_API float Movra4_GetPlayPos(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->PlayPos() : 0.0f;
}

MOVRA_API int Movra4_Play(int nPort, MOVRA_HWND hWnd) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->Play(hWnd));
}

MOVRA_API int Movra4_Stop(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->Stop());
}

MOVRA_API int Movra4_Pause(int nPort, unsigned nPause) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->Pause(nPause != 0));
}

MOVRA_API int Movra4_Fast(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->Fast());
}

MOVRA_API int Movra4_Slow(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->Slow());
}

MOVRA_API int Movra4_OneByOne(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->OneByOne());
}

MOVRA_API int Movra4_ThrowBFrameNum(int nPort, unsigned nNum) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->ThrowBFrameNum(nNum));
}

MOVRA_API int Movra4_SetDisplayBuf(int nPort, unsigned nNum) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->SetDisplayBuf(nNum));
}

MOVRA_API int Movra4_SetDisplayMode(int nPort, unsigned nMode) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->SetDisplayMode(nMode));
}

MOVRA_API unsigned Movra4_GetPlayedTime(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->PlayedSeconds() : 0;
}

MOVRA_API unsigned Movra4_GetSpecialData(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->OsdTime() : MOVRA4_OSD_UNKNOWN;
}

MOVRA_API int Movra4_GetPictureSize(int nPort, int* pWidth, int* pHeight) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->PictureSize(pWidth, pHeight));
}

MOVRA_API int Movra4_SetDisplayRegion(int nPort, unsigned nRegionNum, const MOVRA4_RECT* pSrcRect, MOVRA_HWND hDestWnd,
                                      int bEnable) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->SetDisplayRegion(nRegionNum, pSrcRect, hDestWnd, bEnable));
}

MOVRA_API int Movra4_RenderPrivateData(int nPort, int nIntelType, int bTrue) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->RenderPrivateData(nIntelType, bTrue));
}

MOVRA_API int Movra4_SetDisplayCallBack(int nPort, MOVRA4_DISPLAY_CB pfnDisplay) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->SetDisplayCallBack(pfnDisplay));
}

MOVRA_API int Movra4_RegisterDrawFun(int nPort, MOVRA4_DRAW_CB pfnDraw, void* pUser) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->RegisterDrawFun(pfnDraw, pUser));
}

MOVRA_API int Movra4_ConvertToJpegFile(char* pBuf, int nSize, int nWidth, int nHeight, int nType,
                                       const char* sFileName) {
    if (!pBuf || !sFileName || !*sFileName || nWidth <= 0 || nHeight <= 0 || nType != MOVRA4_T_YV12 ||
        static_cast<size_t>(nSize) < kelomedia::CJpegCodec::Yv12Size(nWidth, nHeight)) {
        t_movraApiError = MOVRA4_ERR_PARAMETER;
        return 0;
    }
    static thread_local kelomedia::CJpegCodec codec;
    std::vector<uint8_t> jpeg;
    if (!codec.EncodeYv12(reinterpret_cast<const uint8_t*>(pBuf), nWidth, nHeight, 90, &jpeg)) {
        t_movraApiError = MOVRA4_ERR_ENCODE;
        return 0;
    }
    std::FILE* file = std::fopen(sFileName, "wb");
    if (!file) {
        t_movraApiError = MOVRA4_ERR_WRITE_FILE;
        return 0;
    }
    const bool written = std::fwrite(jpeg.data(), 1, jpeg.size(), file) == jpeg.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(sFileName);
        t_movraApiError = MOVRA4_ERR_WRITE_FILE;
        return 0;
    }
    return 1;
}

MOVRA_API int Movra4_PlaySound(int nPort) {
    auto p = MovraApiPort(nPort);
    if (!p) {
        return 0;
    }
    if (!p->IsOpen()) {
        p->SetLastError(MOVRA4_ERR_ORDER);
        return 0;
    }
    return MovraApiResult(CMovraPortPool::Instance().PlaySound(nPort));
}

MOVRA_API int Movra4_StopSound(void) {
    CMovraPortPool::Instance().StopSound();
    return 1;
}

MOVRA_API int Movra4_SetVolume(int nPort, unsigned short nVolume) {
    auto p = MovraApiPort(nPort);
    if (!p) {
        return 0;
    }
    p->SetVolume(nVolume);
    return 1;
}

MOVRA_API unsigned short Movra4_GetVolume(int nPort) {
    auto p = MovraApiPort(nPort);
    return p ? p->Volume() : 0;
}

MOVRA_API int Movra4_GetSoundPort(void) { return CMovraPortPool::Instance().SoundPort(); }

MOVRA_API int Movra4_FEC_Enable(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecEnable(true));
}

MOVRA_API int Movra4_FEC_Disable(int nPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecEnable(false));
}

MOVRA_API int Movra4_FEC_GetPort(int nPort, unsigned* pnSubPort, tagFECPlaceType emPlaceType,
                                 tagFECCorrectType emCorrectType) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecGetPort(pnSubPort, emPlaceType, emCorrectType));
}

MOVRA_API int Movra4_FEC_DelPort(int nPort, unsigned nSubPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecDelPort(nSubPort));
}

MOVRA_API int Movra4_FEC_SetParam(int nPort, unsigned nSubPort, tagFECParam* pPara) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecSetParam(nSubPort, pPara));
}

MOVRA_API int Movra4_FEC_GetParam(int nPort, unsigned nSubPort, tagFECParam* pPara) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecGetParam(nSubPort, pPara));
}

MOVRA_API int Movra4_FEC_SetWnd(int nPort, unsigned nSubPort, MOVRA_HWND hWnd) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecSetWnd(nSubPort, hWnd));
}

MOVRA_API int Movra4_FEC_Scan(int nPort, unsigned nSubPort, int nStep, float* pX, float* pY,
                              tagFECPlaceType emPlaceType) {
    (void)emPlaceType;
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecScan(nSubPort, nStep, pX, pY));
}

MOVRA_API int Movra4_FEC_Capture(int nPort, unsigned nSubPort, int nKind, MOVRA4_PICTURE* pPicture) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecCapture(nSubPort, nKind, pPicture));
}

MOVRA_API int Movra4_FEC_SetPTZOutLineShowMode(int nPort, tagFECShowMode emShowMode) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecSetOutlineMode(emShowMode));
}

MOVRA_API int Movra4_FEC_PTZ2WindowEx(int nPort, unsigned nSubPortA, unsigned nSubPortB, const tagPTZParam* pOrigin,
                                      const tagPTZParam* pStart, const tagPTZParam* pCurrent, float* pX, float* pY) {
    (void)nSubPortB;
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecPtzToWindow(nSubPortA, pOrigin, pStart, pCurrent, pX, pY));
}

MOVRA_API int Movra4_FEC_GetCurrentPTZPort(int nPort, float fX, float fY, unsigned* pnSubPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecGetCurrentPtzPort(fX, fY, pnSubPort));
}

MOVRA_API int Movra4_FEC_SetCurrentPTZPort(int nPort, unsigned nSubPort) {
    auto p = MovraApiPort(nPort);
    return MovraApiResult(p && p->FecSetCurrentPtzPort(nSubPort));
}

}  // extern "C"
