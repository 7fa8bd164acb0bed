/*
 * Sends PTZ commands for one bound stream and keeps the panel modes as atomic flags on that
 * stream's channel. Commands, presets, patterns and cruises share one path: check the binding,
 * hand the command to m_pPTZCtrl, then log it against the stream or pass the refusal to
 * ReportFailure. SetControlHandle has to bind a stream before a command can go out. The mode
 * setters store a flag and send nothing, so the caller sends the matching command itself.
 */
#include "PTZ/CPTZControl.h"

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "PreviewEx/CPTZCtrlStream.h"
#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"

using Kelo7310::CChannel;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// The range test holds as long as the SDK header keeps the directions together between these two
// codes.
bool PtzIsDirectionCommand(unsigned int command) { return command >= TILT_UP && command <= DOWN_RIGHT; }

}  // namespace

CPTZControl::CPTZControl(QWidget* parent, PTZType kind)
    : m_ePTZType(kind), m_pParent(parent), m_pPTZCtrl(new Kelo7310::CPTZCtrlStream) {}

// The sender is made in the constructor and owned here; the deleted copy operations keep it from
// being deleted twice.
CPTZControl::~CPTZControl() { delete m_pPTZCtrl; }

bool CPTZControl::SetControlHandle(const CHandle<CStream>& stream) {
    if (m_ePTZType != PTZTYPE_STREAM) {
        return false;
    }
    if (stream == m_hStream) {
        return true;
    }
    // The empty test comes first, so StreamIsZeroChannel is asked only about a bound stream. A
    // zero channel is stored as an empty handle, which makes IsValid false.
    m_hStream = !stream.Empty() && StreamIsZeroChannel(stream) ? CHandle<CStream>() : stream;
    m_pPTZCtrl->SetStream(m_hStream);
    // Without this the new camera would miss its first start if that matched the last one sent to
    // the old camera, say PAN_LEFT at speed 4 on both.
    ClearDirection();
    return true;
}

bool CPTZControl::IsValid() const { return m_ePTZType == PTZTYPE_STREAM && !m_hStream.Empty(); }

CHandle<CStream> CPTZControl::GetHStream() const {
    return m_ePTZType == PTZTYPE_STREAM ? m_hStream : CHandle<CStream>();
}

CHandle<CChannel> CPTZControl::GetHChannel() const {
    try {
        return m_hStream.Empty() ? CHandle<CChannel>() : m_hStream->GetChannelHandle();
    } catch (const Kelo7310::CHandleException&) {
        // A handle that throws reads as no channel, so callers need only test Empty().
        return CHandle<CChannel>();
    }
}

bool CPTZControl::GetFlag(std::atomic<bool> CChannel::*flag) const {
    try {
        CHandle<CChannel> channel = GetHChannel();
        // The handle's own arrow is called by name to get the plain pointer, because ->* needs one
        // on its left.
        return !channel.Empty() && (channel.operator->()->*flag).load();
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool CPTZControl::SetFlag(std::atomic<bool> CChannel::*flag, bool on) {
    try {
        CHandle<CChannel> channel = GetHChannel();
        if (!channel.Empty()) {
            (channel.operator->()->*flag).store(on);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return true;
}

bool CPTZControl::Is3DPosition() const { return GetFlag(&CChannel::m_b3DPosition); }
bool CPTZControl::Set3DPosition(bool on) { return SetFlag(&CChannel::m_b3DPosition, on); }
bool CPTZControl::IsLight() const { return GetFlag(&CChannel::m_bLight); }
bool CPTZControl::SetLight(bool on) { return SetFlag(&CChannel::m_bLight, on); }
bool CPTZControl::IsWiper() const { return GetFlag(&CChannel::m_bWiper); }
bool CPTZControl::SetWiper(bool on) { return SetFlag(&CChannel::m_bWiper, on); }
bool CPTZControl::IsAutoTurn() const { return GetFlag(&CChannel::m_bAutoTurn); }
bool CPTZControl::SetAutoTurn(bool on) { return SetFlag(&CChannel::m_bAutoTurn, on); }
bool CPTZControl::IsRecordPattern() const { return GetFlag(&CChannel::m_bRecordPattern); }
bool CPTZControl::SetRecordPattern(bool on) { return SetFlag(&CChannel::m_bRecordPattern, on); }
bool CPTZControl::IsRunPattern() const { return GetFlag(&CChannel::m_bRunPattern); }
bool CPTZControl::SetRunPattern(bool on) { return SetFlag(&CChannel::m_bRunPattern, on); }

void CPTZControl::ClearDirection() {
    m_uLastDirection = 0;
    m_iLastSpeed = -1;
}

// A stop or a non-direction command clears the memory, so the same direction pressed again
// afterwards is sent. A new speed counts as a new start: PAN_LEFT at speeds 4, 4 and 6 answers
// false, true, false.
bool CPTZControl::IsSamePtzDirectionControl(unsigned int command, bool stop, int speed) {
    if (stop || !PtzIsDirectionCommand(command)) {
        ClearDirection();
        return false;
    }
    if (command == m_uLastDirection && speed == m_iLastSpeed) {
        return true;
    }
    m_uLastDirection = command;
    m_iLastSpeed = speed;
    return false;
}

bool CPTZControl::PTZControl(unsigned int command, unsigned int stop, int speed) {
    if (!IsValid()) {
        return false;
    }
    // A held button or key repeats its start; the camera is already moving.
    if (IsSamePtzDirectionControl(command, stop == 1, speed)) {
        // A repeat answers true like an accepted start, but is neither sent nor logged again.
        return true;
    }
    if (!m_pPTZCtrl->Control(static_cast<int>(command), stop == 1 ? 1 : 0, speed)) {
        ReportFailure();
        return false;
    }
    g_WriteUserLog_PTZControl(m_hStream, command, stop == 0);
    return true;
}

bool CPTZControl::PTZPreset(unsigned int command, unsigned int preset) {
    if (!IsValid()) {
        return false;
    }
    if (!m_pPTZCtrl->Preset(static_cast<int>(command), static_cast<int>(preset))) {
        ReportFailure();
        return false;
    }
    g_WriteUserLog_PTZPreset(m_hStream, command);
    return true;
}

bool CPTZControl::PTZTrack(unsigned int command) {
    if (!IsValid()) {
        return false;
    }
    if (!m_pPTZCtrl->Track(static_cast<int>(command))) {
        ReportFailure();
        return false;
    }
    g_WriteUserLog_PTZTrack(m_hStream, command);
    return true;
}

bool CPTZControl::PTZCruise(unsigned int command, unsigned char route, unsigned char point, unsigned short value) {
    if (!IsValid()) {
        return false;
    }
    if (!m_pPTZCtrl->Cruise(static_cast<int>(command), route, point, value)) {
        ReportFailure();
        return false;
    }
    g_WriteUserLog_PTZCruise(m_hStream, command);
    return true;
}

bool CPTZControl::GetPTZCruise(long route, NET_DVR_CRUISE_RET& result) {
    if (!IsValid()) {
        return false;
    }
    if (!m_pPTZCtrl->GetCruise(result, static_cast<int>(route))) {
        ReportFailure();
        return false;
    }
    return true;
}

bool CPTZControl::PTZSelZoomIn(NET_DVR_POINT_FRAME* frame) {
    return IsValid() && frame != nullptr && m_pPTZCtrl->SelZoomIn(frame);
}

void CPTZControl::ReportFailure() {
    // The name is read before the message is built; an empty or throwing handle ends the report
    // without one.
    QString name;
    try {
        if (m_hStream.Empty()) {
            return;
        }
        name = qKelo7310::ConvertToUnicode(m_hStream->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(m_pPTZCtrl, name, tr("controls PTZ failed."), m_pParent);
    }
}
