#ifndef KELO_UI_CPTZCONTROLWND_H
#define KELO_UI_CPTZCONTROLWND_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CPTZCtrlStream.h"
#include "Public/CHandle.h"
#include "XRNetSDK.h"

#include <QFrame>

namespace Kelo7310 {
class CPreviewStream;
}

// The PTZ panel that every live-view play window shares. It steers the
// camera of the one preview it is bound to; binding checks the PTZ right
// on that camera, and a panel without the right stays bound but refuses
// every command. So far the panel has no controls of its own: windows
// reach the camera through it.
class CPTZControlWnd : public QFrame {
    Q_OBJECT

public:
    // Speed used when a command asks for none (the panel's slider value).
    static constexpr int kDefaultSpeed = 4;

    CPTZControlWnd(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Null releases the camera.
    void SetControlHandle(Kelo7310::CPreviewStream* preview);
    Kelo7310::CPreviewStream* GetControlHandle() const { return m_pPreview; }
    Kelo7310::CHandle<Kelo7310::CStream> GetStream() const { return m_hStream; }

    void SetEnableControl(bool enable);
    bool IsEnableControl() const { return m_bEnableControl; }

    // stop 0 starts a movement, 1 ends it; speed 0 takes the panel's.
    bool PTZControl(int command, int stop, int speed);
    bool PTZSelZoomIn(NET_DVR_POINT_FRAME* frame);
    void StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D);
    // Hides the panel and lets the camera go.
    void ClosePtzWnd();

    // The speed a command without one uses.
    int GetSpeed() const { return m_iSpeed; }

signals:
    void SignalOpen3DPos();
    void SignalPTZWndClosed();

private:
    Kelo7310::CPreviewStream* m_pPreview = nullptr;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    Kelo7310::CPTZCtrlStream m_ptzCtrl;
    bool m_bEnableControl = false;
    bool m_bHasRight = false;
    int m_iSpeed = kDefaultSpeed;
};

#endif
