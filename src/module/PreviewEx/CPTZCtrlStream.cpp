#include "PreviewEx/CPTZCtrlStream.h"

namespace Kelo7310 {

CPTZCtrlStream::CPTZCtrlStream() { m_ctrl.SetPTZCtrlImpl(&m_impl); }

bool CPTZCtrlStream::Result(bool ok) {
    if (!ok) {
        SetLastErrorCode(m_ctrl.GetLastErrorCode());
    }
    return ok;
}

bool CPTZCtrlStream::Control(int command, int stop, int speed) { return Result(m_ctrl.Control(command, stop, speed)); }

bool CPTZCtrlStream::Preset(int command, int preset) { return Result(m_ctrl.Preset(command, preset)); }

bool CPTZCtrlStream::Cruise(int command, unsigned char route, unsigned char point, unsigned short value) {
    return Result(m_ctrl.Cruise(command, route, point, value));
}

bool CPTZCtrlStream::Track(int command) { return Result(m_ctrl.Track(command)); }

bool CPTZCtrlStream::GetCruise(NET_DVR_CRUISE_RET& result, int route) {
    return Result(m_ctrl.GetCruise(result, route));
}

bool CPTZCtrlStream::SelZoomIn(NET_DVR_POINT_FRAME* frame) { return Result(m_ctrl.SelZoomIn(frame)); }

}  // namespace Kelo7310
