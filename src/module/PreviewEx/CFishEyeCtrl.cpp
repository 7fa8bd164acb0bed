#include "PreviewEx/CFishEyeCtrl.h"

#include "Zul.h"

namespace Kelo7310 {

namespace {

bool FishEyePortsUsable(int port, unsigned subPort) { return port > 0 && subPort != 0; }

float FishEyeClamp(float value) {
    if (value < 1e-6f) {
        return 1e-6f;
    }
    if (static_cast<double>(value) > 0.9999999999) {
        return 1.0f;
    }
    return value;
}

tagPTZParam FishEyeClamp(const tagPTZParam& point) { return {FishEyeClamp(point.fX), FishEyeClamp(point.fY)}; }

}  // namespace

bool CFishEyeCtrl::Failed(int port, const char* operation) {
    const unsigned int error = static_cast<unsigned int>(Movra4_GetLastError(port));
    SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_PLAYER, error);
    ZUL_OutputDebug("[tq][CFishEyeCtrl]%s failed, error: %u", operation, error);
    return false;
}

bool CFishEyeCtrl::FishEyeEnable(int port) { return Movra4_FEC_Enable(port) != 0; }

bool CFishEyeCtrl::FishEyeDisable(int port) { return Movra4_FEC_Disable(port) != 0; }

bool CFishEyeCtrl::FishEyeGetSubPort(unsigned& subPort, int port, int mounting, int correctType) {
    if (port <= 0) {
        return false;
    }
    if (!Movra4_FEC_GetPort(port, &subPort, mounting, correctType)) {
        return Failed(port, "Movra4_FEC_GetPort");
    }
    return true;
}

bool CFishEyeCtrl::FishEyeDeleteSubPort(int port, unsigned subPort) {
    return FishEyePortsUsable(port, subPort) && Movra4_FEC_DelPort(port, subPort) != 0;
}

bool CFishEyeCtrl::FishEyeSetParam(int port, unsigned subPort, tagFECParam& param) {
    if (!FishEyePortsUsable(port, subPort)) {
        return false;
    }
    ZUL_OutputDebug("[tq][CFishEyeCtrl]FishEyeSetParam port: %d, sub-port: %u, zoom: %f", port, subPort,
                    static_cast<double>(param.fZoom));
    if (!Movra4_FEC_SetParam(port, subPort, &param)) {
        return Failed(port, "Movra4_FEC_SetParam");
    }
    return true;
}

bool CFishEyeCtrl::FishEyeGetParam(int port, unsigned subPort, tagFECParam& param) {
    if (!FishEyePortsUsable(port, subPort)) {
        return false;
    }
    if (!Movra4_FEC_GetParam(port, subPort, &param)) {
        return Failed(port, "Movra4_FEC_GetParam");
    }
    return true;
}

bool CFishEyeCtrl::FishEyeSetWnd(int port, unsigned subPort, MOVRA_HWND window) {
    if (!FishEyePortsUsable(port, subPort)) {
        return false;
    }
    if (!Movra4_FEC_SetWnd(port, subPort, window)) {
        return Failed(port, "Movra4_FEC_SetWnd");
    }
    return true;
}

bool CFishEyeCtrl::FishEyeScan(float& x, float& y, int port, unsigned subPort, float step, int mounting) {
    if (!FishEyePortsUsable(port, subPort)) {
        return false;
    }
    if (!Movra4_FEC_Scan(port, subPort, step, &x, &y, mounting)) {
        return Failed(port, "Movra4_FEC_Scan");
    }
    return true;
}

bool CFishEyeCtrl::FishEyeCapture(int port, unsigned subPort, int kind, MOVRA4_PICTURE* picture) {
    if (!FishEyePortsUsable(port, subPort)) {
        return false;
    }
    if (!Movra4_FEC_Capture(port, subPort, kind, picture)) {
        return Failed(port, "Movra4_FEC_Capture");
    }
    return true;
}

bool CFishEyeCtrl::FishEyeSetPTZOutLineShowMode(int port, int mode) {
    if (port <= 0) {
        ZUL_OutputDebug("[tq][CFishEyeCtrl]FishEyeSetPTZOutLineShowMode failure, port: %d", port);
        return false;
    }
    if (!Movra4_FEC_SetPTZOutLineShowMode(port, mode)) {
        return Failed(port, "Movra4_FEC_SetPTZOutLineShowMode");
    }
    return true;
}

bool CFishEyeCtrl::FishEyePTZ2WindowEx(int port, unsigned subPortA, unsigned subPortB, tagPTZParam origin,
                                       tagPTZParam start, tagPTZParam current, float& x, float& y) {
    if (port <= 0) {
        return false;
    }
    origin = FishEyeClamp(origin);
    start = FishEyeClamp(start);
    current = FishEyeClamp(current);
    if (!Movra4_FEC_PTZ2WindowEx(port, subPortA, subPortB, &origin, &start, &current, &x, &y)) {
        return Failed(port, "Movra4_FEC_PTZ2WindowEx");
    }
    return true;
}

bool CFishEyeCtrl::FishEyePTZToWindow(float& x, float& y, int port, unsigned subPortA, unsigned subPortB,
                                      const tagPTZParam& origin, const tagPTZParam& start, const tagPTZParam& current) {
    if (!Movra4_FEC_PTZ2WindowEx(port, subPortA, subPortB, &origin, &start, &current, &x, &y)) {
        return Failed(port, "Movra4_FEC_PTZ2WindowEx");
    }
    return true;
}

bool CFishEyeCtrl::FishEyeGetCurrentPTZPort(int port, float x, float y, unsigned& subPort) {
    ZUL_OutputDebug("[tq][CFishEyeCtrl]FishEyeGetCurrentPTZPort x: %f, y: %f", static_cast<double>(x),
                    static_cast<double>(y));
    if (!Movra4_FEC_GetCurrentPTZPort(port, x, y, &subPort)) {
        return Failed(port, "Movra4_FEC_GetCurrentPTZPort");
    }
    return true;
}

bool CFishEyeCtrl::FishEyeSetCurrentPTZPort(int port, unsigned subPort) {
    if (!Movra4_FEC_SetCurrentPTZPort(port, subPort)) {
        return Failed(port, "Movra4_FEC_SetCurrentPTZPort");
    }
    return true;
}

}  // namespace Kelo7310
