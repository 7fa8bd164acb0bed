#ifndef KELO_UI_PTZ_CPTZCONTROL_H
#define KELO_UI_PTZ_CPTZCONTROL_H

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "XRNetSDK.h"

#include <QCoreApplication>

class QWidget;

namespace Kelo7310 {
class CPTZCtrlStream;
}

// The PTZ kind of a panel and its wrapper; only the PTZ of a camera stream
// is made.
enum PTZType { PTZTYPE_STREAM = 0 };

// The one road by which a PTZ panel steers its camera. Around the sender it
// adds what every panel needs: nothing goes out unbound, a held direction is
// not sent again, a refusal is reported with the camera's name and an
// accepted command is logged. The panel's modes live on the channel, so all
// panels of one camera read the same. GUI thread only.
class CPTZControl {
    Q_DECLARE_TR_FUNCTIONS(CPTZControl)

public:
    CPTZControl(QWidget* parent, PTZType kind);
    ~CPTZControl();
    CPTZControl(const CPTZControl&) = delete;
    CPTZControl& operator=(const CPTZControl&) = delete;

    // An empty handle unbinds; a zero channel is never steered, so binding
    // to one leaves the wrapper unbound. False only for another kind.
    bool SetControlHandle(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    bool IsValid() const;
    Kelo7310::CHandle<Kelo7310::CStream> GetHStream() const;
    // Shares the link of every other handle of the channel.
    Kelo7310::CHandle<Kelo7310::CChannel> GetHChannel() const;

    // The channel's modes: false without a channel; setters answer true.
    bool Is3DPosition() const;
    bool Set3DPosition(bool on);
    bool IsLight() const;
    bool SetLight(bool on);
    bool IsWiper() const;
    bool SetWiper(bool on);
    bool IsAutoTurn() const;
    bool SetAutoTurn(bool on);
    bool IsRecordPattern() const;
    bool SetRecordPattern(bool on);
    bool IsRunPattern() const;
    bool SetRunPattern(bool on);

    // stop 0 starts, 1 stops; speeds outside 1-7 are brought into range.
    bool PTZControl(unsigned int command, unsigned int stop, int speed);
    // True when this start repeats the direction already running at the same
    // speed; remembers it otherwise.
    bool IsSamePtzDirectionControl(unsigned int command, bool stop, int speed);
    bool PTZPreset(unsigned int command, unsigned int preset);
    bool PTZTrack(unsigned int command);
    bool PTZCruise(unsigned int command, unsigned char route, unsigned char point, unsigned short value);
    bool GetPTZCruise(long route, NET_DVR_CRUISE_RET& result);
    // A refused rectangle is neither shown nor logged: the operator sees the
    // picture not move.
    bool PTZSelZoomIn(NET_DVR_POINT_FRAME* frame);

private:
    bool GetFlag(std::atomic<bool> Kelo7310::CChannel::*flag) const;
    bool SetFlag(std::atomic<bool> Kelo7310::CChannel::*flag, bool on);
    void ReportFailure();
    void ClearDirection();

    PTZType m_ePTZType;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    QWidget* m_pParent;
    Kelo7310::CPTZCtrlStream* m_pPTZCtrl;
    unsigned int m_uLastDirection = 0;
    int m_iLastSpeed = -1;
};

#endif
