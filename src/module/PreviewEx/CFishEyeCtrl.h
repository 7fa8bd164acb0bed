#ifndef KELO_MODULE_PREVIEWEX_CFISHEYECTRL_H
#define KELO_MODULE_PREVIEWEX_CFISHEYECTRL_H

#include "Movra.h"
#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

// The player library's fisheye calls, with the port checks that keep a
// closed or unknown port (0 included) from reaching the library. A failed
// library call keeps the port's error as (3, 5, number) and leaves a debug
// trace.
class CFishEyeCtrl : public CBaseErrorCode {
public:
    bool FishEyeEnable(int port);
    bool FishEyeDisable(int port);
    bool FishEyeGetSubPort(unsigned& subPort, int port, int mounting, int correctType);
    bool FishEyeDeleteSubPort(int port, unsigned subPort);
    bool FishEyeSetParam(int port, unsigned subPort, tagFECParam& param);
    bool FishEyeGetParam(int port, unsigned subPort, tagFECParam& param);
    bool FishEyeSetWnd(int port, unsigned subPort, MOVRA_HWND window);
    bool FishEyeScan(float& x, float& y, int port, unsigned subPort, float step, int mounting);
    bool FishEyeCapture(int port, unsigned subPort, int kind, MOVRA4_PICTURE* picture);
    bool FishEyeSetPTZOutLineShowMode(int port, int mode);
    // Coordinates are brought into the library's open range first.
    bool FishEyePTZ2WindowEx(int port, unsigned subPortA, unsigned subPortB, tagPTZParam origin, tagPTZParam start,
                             tagPTZParam current, float& x, float& y);
    bool FishEyePTZToWindow(float& x, float& y, int port, unsigned subPortA, unsigned subPortB,
                            const tagPTZParam& origin, const tagPTZParam& start, const tagPTZParam& current);
    bool FishEyeGetCurrentPTZPort(int port, float x, float y, unsigned& subPort);
    bool FishEyeSetCurrentPTZPort(int port, unsigned subPort);

private:
    bool Failed(int port, const char* operation);
};

}  // namespace Kelo7310

#endif
