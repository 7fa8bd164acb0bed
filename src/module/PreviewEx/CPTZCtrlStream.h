#ifndef KELO_MODULE_PREVIEWEX_CPTZCTRLSTREAM_H
#define KELO_MODULE_PREVIEWEX_CPTZCTRLSTREAM_H

#include "PreviewEx/CPTZCtrl.h"
#include "PreviewEx/CPTZCtrlImplStream.h"
#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

// What the PTZ panel steers: the commands of CPTZCtrl towards a camera
// stream of a group. A failure copies the sender's last error, so that one
// made while the device is logged out reports the sender's previous one.
class CPTZCtrlStream : public CBaseErrorCode {
public:
    CPTZCtrlStream();
    CPTZCtrlStream(const CPTZCtrlStream&) = delete;
    CPTZCtrlStream& operator=(const CPTZCtrlStream&) = delete;

    void SetStream(const CHandle<CStream>& stream) { m_impl.SetStream(stream); }

    bool Control(int command, int stop, int speed);
    bool Preset(int command, int preset);
    bool Cruise(int command, unsigned char route, unsigned char point, unsigned short value);
    bool Track(int command);
    bool GetCruise(NET_DVR_CRUISE_RET& result, int route);
    bool SelZoomIn(NET_DVR_POINT_FRAME* frame);

private:
    bool Result(bool ok);

    CPTZCtrl m_ctrl;
    CPTZCtrlImplStream m_impl;
};

}  // namespace Kelo7310

#endif
