#ifndef KELO_MODULE_PREVIEWEX_CFISHEYECONTROLLERSOFT_H
#define KELO_MODULE_PREVIEWEX_CFISHEYECONTROLLERSOFT_H

#include <QObject>

#include <cstdint>
#include <memory>

#include "Movra.h"
#include "PreviewEx/CFishEyeCtrl.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// A mouse drag across a dewarped view, as the view reports it.
#pragma pack(push, 1)
struct DragParam {
    int32_t nValue;  // the view's own, not read here
    tagPTZParam struOrigin;
    tagPTZParam struStart;
    tagPTZParam struCurrent;
};
#pragma pack(pop)
static_assert(sizeof(DragParam) == 28, "drag parameters are 28 bytes");

// One dewarped view of a fisheye camera: a sub-port of the decoder's main
// port with its own correction, drawn by the player library into the view's
// native window. While the sub-port exists the window does not paint itself
// (through the installed CWindowUpdatesSwitch).
//
// Everything runs on the GUI thread of the expansion window; nothing locks.
class CFishEyeControllerSoft : public QObject {
public:
    static constexpr int kPTZView = MOVRA4_FEC_PTZ;
    static constexpr int kPanorama = MOVRA4_FEC_PANORAMA_OFFSET;
    static constexpr unsigned kNoSubPort = 0xFFFF;

    explicit CFishEyeControllerSoft(QObject* parent = nullptr);
    ~CFishEyeControllerSoft() override;

    // A window of 0 or a negative port is ignored.
    void SetParam(int correctType, int mounting, MOVRA_HWND window, int mainPort);
    void SetPlaceType(int mounting, bool restart);
    bool StartPlay();
    bool StopPlay();
    bool IsValid() const { return m_iSubPort > 0; }

    bool FishEyeEnable();
    bool FishEyeDisable();

    bool SetPTZPosition(float x, float y);
    bool GetPTZPosition(float& x, float& y);
    bool SetPTZZoom(float zoom);
    bool GetPTZZoom(float& zoom);
    bool SetWideScanOffset(float offset);
    bool GetWideScanOffset(float& offset);
    bool ScanPTZPos(float step, float& x, float& y);
    bool SetPTZOutLineShowMode(int mode);
    bool PTZPos2WindowPosEx(unsigned subPortA, unsigned subPortB, const tagPTZParam& origin, const tagPTZParam& start,
                            const tagPTZParam& current, float& x, float& y);
    bool PTZPos2WindowPos(const tagPTZParam& origin, const tagPTZParam& start, const tagPTZParam& current, float& x,
                          float& y);
    bool Drag(const DragParam& drag);
    bool setFishDragParam(float x, float y, int port, unsigned subPort);
    // The PTZ view under a point of the fisheye picture becomes the current
    // one; its sub-port, or kNoSubPort.
    unsigned setUnSubPortFromScreen(float x, float y);
    bool commitPTZControlPort();
    bool Capture(MOVRA4_PICTURE* picture);
    CFishEyeCtrl* getFishEyeCtrl() { return m_pCtrl.get(); }

    static tagPTZParam NetPosToPlayPos(const tagNET_VCA_POINT& point) { return {point.fX, point.fY}; }

    int GetSubPort() const { return m_iSubPort; }
    int GetPlaceType() const { return m_iPlaceType; }

private:
    bool SetOneField(uint32_t flag, float tagFECParam::*field, float value, int correctType);
    bool GetOneField(float tagFECParam::*field, float& value, int correctType);
    // Deletes the sub-port; on success the window paints itself again.
    bool DeleteSubPort();
    void SetWindowUpdates(bool enabled);

    int m_iCorrectType = kPTZView;
    int m_iPlaceType = 1;
    int m_iPort = -1;
    int m_iSubPort = -1;
    std::unique_ptr<CFishEyeCtrl> m_pCtrl;
    bool m_bSetup = false;
    MOVRA_HWND m_hWindow = 0;
};

}  // namespace Kelo7310

#endif
