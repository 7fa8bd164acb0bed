#include "CPTZControlWnd.h"

#include "BusinessRelated/PrivilegeCheck.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandleException.h"

using Kelo7310::CChannel;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// The channel of a camera, or null when the camera or its channel is gone.
CChannel* PtzChannelOf(const CHandle<CStream>& stream) {
    try {
        if (stream.Empty()) {
            return nullptr;
        }
        CHandle<CChannel> channel = stream->GetChannelHandle();
        return channel.Empty() ? nullptr : channel.operator->();
    } catch (const Kelo7310::CHandleException&) {
        return nullptr;
    }
}

}  // namespace

CPTZControlWnd::CPTZControlWnd(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags) {
    setObjectName(QStringLiteral("CPTZControlWnd"));
}

void CPTZControlWnd::SetControlHandle(Kelo7310::CPreviewStream* preview) {
    m_pPreview = preview;
    m_hStream = preview != nullptr ? preview->m_hStream : CHandle<CStream>();
    m_ptzCtrl.SetStream(m_hStream);
    m_bHasRight = !m_hStream.Empty() &&
                  g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::PTZControl, m_hStream);
}

void CPTZControlWnd::SetEnableControl(bool enable) { m_bEnableControl = enable; }

bool CPTZControlWnd::PTZControl(int command, int stop, int speed) {
    if (m_pPreview == nullptr || m_hStream.Empty() || !m_bHasRight || !m_bEnableControl) {
        return false;
    }
    return m_ptzCtrl.Control(command, stop, speed == 0 ? m_iSpeed : speed);
}

bool CPTZControlWnd::PTZSelZoomIn(NET_DVR_POINT_FRAME* frame) {
    if (frame == nullptr || m_pPreview == nullptr || m_hStream.Empty() || !m_bHasRight) {
        return false;
    }
    return m_ptzCtrl.SelZoomIn(frame);
}

void CPTZControlWnd::StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D) {
    CChannel* channel = PtzChannelOf(m_hStream);
    if (channel == nullptr) {
        return;
    }
    if (autoPan && channel->m_bAutoTurn.exchange(false)) {
        m_ptzCtrl.Control(PAN_AUTO, 1, m_iSpeed);
    }
    if (pattern && channel->m_bRunPattern.exchange(false)) {
        m_ptzCtrl.Track(STOP_CRU);
    }
    if (position3D) {
        channel->m_b3DPosition = false;
    }
}

void CPTZControlWnd::ClosePtzWnd() {
    CChannel* channel = PtzChannelOf(m_hStream);
    if (channel != nullptr && channel->m_b3DPosition) {
        emit SignalPTZWndClosed();
    }
    hide();
    SetControlHandle(nullptr);
}
