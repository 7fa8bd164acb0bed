#include "PreviewEx/CFishEyeControllerSoft.h"

#include "PreviewEx/CWindowUpdatesSwitch.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

constexpr float kFishEyeStartZoom = 0.005f;
constexpr int kFishEyeOutlineMode = 2;
constexpr int kFishEyeCaptureJpeg = 1;

}  // namespace

CFishEyeControllerSoft::CFishEyeControllerSoft(QObject* parent) : QObject(parent), m_pCtrl(new CFishEyeCtrl) {}

CFishEyeControllerSoft::~CFishEyeControllerSoft() = default;

void CFishEyeControllerSoft::SetParam(int correctType, int mounting, MOVRA_HWND window, int mainPort) {
    if (window == 0 || mainPort < 0) {
        return;
    }
    m_iCorrectType = correctType;
    m_iPlaceType = mounting;
    m_hWindow = window;
    m_iPort = mainPort;
    m_bSetup = true;
}

void CFishEyeControllerSoft::SetWindowUpdates(bool enabled) {
    if (CWindowUpdatesSwitch* updates = CWindowUpdatesSwitch::Installed()) {
        updates->SetUpdatesEnabled(m_hWindow, enabled);
    }
}

bool CFishEyeControllerSoft::DeleteSubPort() {
    if (!m_pCtrl->FishEyeDeleteSubPort(m_iPort, static_cast<unsigned>(m_iSubPort))) {
        return false;
    }
    SetWindowUpdates(true);
    m_iSubPort = -1;
    return true;
}

void CFishEyeControllerSoft::SetPlaceType(int mounting, bool restart) {
    m_iPlaceType = mounting;
    if (!restart || !m_bSetup) {
        return;
    }
    if (m_iSubPort > 0) {
        DeleteSubPort();
    }
    StartPlay();
}

bool CFishEyeControllerSoft::StartPlay() {
    if (!m_bSetup) {
        return false;
    }
    unsigned subPort = 0;
    if (!m_pCtrl->FishEyeGetSubPort(subPort, m_iPort, m_iPlaceType, m_iCorrectType)) {
        return false;
    }
    m_iSubPort = static_cast<int>(subPort);
    m_pCtrl->FishEyeSetPTZOutLineShowMode(m_iPort, kFishEyeOutlineMode);
    if (m_iSubPort <= 0) {
        return false;
    }
    tagFECParam param{};
    param.nUpDateType = 0;
    param.fZoom = kFishEyeStartZoom;
    if (!m_pCtrl->FishEyeSetParam(m_iPort, subPort, param)) {
        return false;
    }
    ZUL_OutputDebug("[tq][CFishEyeControllerSoft]StartPlay");
    ZUL_OutputDebug("[tq][CFishEyeControllerSoft]call FishEyeSetWnd ");
    if (!m_pCtrl->FishEyeSetWnd(m_iPort, subPort, m_hWindow)) {
        return false;
    }
    // The library draws into the window now; its own painting would
    // overwrite the picture.
    SetWindowUpdates(false);
    return true;
}

bool CFishEyeControllerSoft::StopPlay() { return m_bSetup && DeleteSubPort(); }

bool CFishEyeControllerSoft::FishEyeEnable() { return m_pCtrl->FishEyeEnable(m_iPort); }

bool CFishEyeControllerSoft::FishEyeDisable() { return m_pCtrl->FishEyeDisable(m_iPort); }

bool CFishEyeControllerSoft::SetOneField(uint32_t flag, float tagFECParam::*field, float value, int correctType) {
    if (!IsValid() || m_iCorrectType != correctType) {
        return false;
    }
    tagFECParam param{};
    param.nUpDateType = flag;
    param.*field = value;
    return m_pCtrl->FishEyeSetParam(m_iPort, static_cast<unsigned>(m_iSubPort), param);
}

bool CFishEyeControllerSoft::GetOneField(float tagFECParam::*field, float& value, int correctType) {
    if (!IsValid() || m_iCorrectType != correctType) {
        return false;
    }
    tagFECParam param{};
    if (!m_pCtrl->FishEyeGetParam(m_iPort, static_cast<unsigned>(m_iSubPort), param)) {
        return false;
    }
    value = param.*field;
    return true;
}

bool CFishEyeControllerSoft::SetPTZPosition(float x, float y) {
    if (!IsValid() || m_iCorrectType != kPTZView) {
        return false;
    }
    return setFishDragParam(x, y, m_iPort, static_cast<unsigned>(m_iSubPort));
}

bool CFishEyeControllerSoft::GetPTZPosition(float& x, float& y) {
    if (!IsValid() || m_iCorrectType != kPTZView) {
        return false;
    }
    tagFECParam param{};
    if (!m_pCtrl->FishEyeGetParam(m_iPort, static_cast<unsigned>(m_iSubPort), param)) {
        return false;
    }
    x = param.fPTZPositionX;
    y = param.fPTZPositionY;
    return true;
}

bool CFishEyeControllerSoft::SetPTZZoom(float zoom) {
    return SetOneField(MOVRA4_FEC_UPDATE_ZOOM, &tagFECParam::fZoom, zoom, kPTZView);
}

bool CFishEyeControllerSoft::GetPTZZoom(float& zoom) { return GetOneField(&tagFECParam::fZoom, zoom, kPTZView); }

bool CFishEyeControllerSoft::SetWideScanOffset(float offset) {
    return SetOneField(MOVRA4_FEC_UPDATE_WIDESCAN, &tagFECParam::fWideScanOffset, offset, kPanorama);
}

bool CFishEyeControllerSoft::GetWideScanOffset(float& offset) {
    return GetOneField(&tagFECParam::fWideScanOffset, offset, kPanorama);
}

bool CFishEyeControllerSoft::ScanPTZPos(float step, float& x, float& y) {
    return IsValid() && m_pCtrl->FishEyeScan(x, y, m_iPort, static_cast<unsigned>(m_iSubPort), step, m_iPlaceType);
}

bool CFishEyeControllerSoft::SetPTZOutLineShowMode(int mode) {
    return IsValid() && m_pCtrl->FishEyeSetPTZOutLineShowMode(m_iPort, mode);
}

bool CFishEyeControllerSoft::PTZPos2WindowPosEx(unsigned subPortA, unsigned subPortB, const tagPTZParam& origin,
                                                const tagPTZParam& start, const tagPTZParam& current, float& x,
                                                float& y) {
    return IsValid() && m_pCtrl->FishEyePTZ2WindowEx(m_iPort, subPortA, subPortB, origin, start, current, x, y);
}

bool CFishEyeControllerSoft::PTZPos2WindowPos(const tagPTZParam& origin, const tagPTZParam& start,
                                              const tagPTZParam& current, float& x, float& y) {
    const unsigned sub = static_cast<unsigned>(m_iSubPort);
    return IsValid() && m_pCtrl->FishEyePTZToWindow(x, y, m_iPort, sub, sub, origin, start, current);
}

bool CFishEyeControllerSoft::Drag(const DragParam& drag) {
    if (!IsValid() || !m_bSetup) {
        return false;
    }
    float x = 0.0f;
    float y = 0.0f;
    const unsigned sub = static_cast<unsigned>(m_iSubPort);
    if (!m_pCtrl->FishEyePTZToWindow(x, y, m_iPort, sub, sub, drag.struOrigin, drag.struStart, drag.struCurrent)) {
        return false;
    }
    return m_iCorrectType == kPTZView && setFishDragParam(x, y, m_iPort, sub);
}

bool CFishEyeControllerSoft::setFishDragParam(float x, float y, int port, unsigned subPort) {
    tagFECParam param{};
    param.nUpDateType = MOVRA4_FEC_UPDATE_PTZ;
    param.fPTZPositionX = x;
    param.fPTZPositionY = y;
    return m_pCtrl->FishEyeSetParam(port, subPort, param);
}

unsigned CFishEyeControllerSoft::setUnSubPortFromScreen(float x, float y) {
    unsigned subPort = 0;
    if (!m_pCtrl->FishEyeGetCurrentPTZPort(m_iPort, x, y, subPort) ||
        !m_pCtrl->FishEyeSetCurrentPTZPort(m_iPort, subPort)) {
        return kNoSubPort;
    }
    return subPort;
}

bool CFishEyeControllerSoft::commitPTZControlPort() {
    return m_pCtrl->FishEyeSetCurrentPTZPort(m_iPort, static_cast<unsigned>(m_iSubPort));
}

bool CFishEyeControllerSoft::Capture(MOVRA4_PICTURE* picture) {
    return IsValid() &&
           m_pCtrl->FishEyeCapture(m_iPort, static_cast<unsigned>(m_iSubPort), kFishEyeCaptureJpeg, picture);
}

}  // namespace Kelo7310
