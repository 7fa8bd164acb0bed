#ifndef KELO_MODULE_PREVIEWEX_CPTZCTRL_H
#define KELO_MODULE_PREVIEWEX_CPTZCTRL_H

#include "PreviewEx/CPTZCtrlImpl.h"
#include "Public/CBaseErrorCode.h"
#include "XRNetSDK.h"
#include "Zul.h"

namespace Kelo7310 {

// Sends PTZ commands to wherever its implementation points. The command
// numbers are the SDK's and pass through unchanged. While the device is
// not logged in nothing is sent and the last error stays as it was.
class CPTZCtrl : public CBaseErrorCode {
public:
    // Not owned.
    void SetPTZCtrlImpl(CPTZCtrlImpl* impl);

    // stop: 0 start, 1 stop; speed is brought into 1-7.
    bool Control(int command, int stop, int speed);
    bool Preset(int command, int preset);
    bool Cruise(int command, unsigned char route, unsigned char point, unsigned short value);
    bool Track(int command);
    bool GetCruise(NET_DVR_CRUISE_RET& result, int route);
    bool SelZoomIn(NET_DVR_POINT_FRAME* frame);

private:
    // False when the device is not logged in.
    bool Address(int& userID, int& channel) const;
    // Keeps the SDK's error of the failed call.
    void Failed(const char* debugFormat);

    CPTZCtrlImpl* m_pImpl = nullptr;
    mutable ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
