#ifndef KELO_MODULE_PREVIEWEX_CFISHEYEPTZCTRLSTREAM_H
#define KELO_MODULE_PREVIEWEX_CFISHEYEPTZCTRLSTREAM_H

#include "PreviewEx/CFishEyePTZCtrl.h"

namespace Kelo7310 {
namespace PreviewLogical {

// The fisheye PTZ controller with an address of its own, which the
// expansion window fills with the camera's login and channel.
class CFishEyePTZCtrlStream : public CFishEyePTZCtrl {
public:
    CFishEyePTZCtrlStream();
    CFishEyePTZCtrlStream(const CFishEyePTZCtrlStream&) = delete;
    CFishEyePTZCtrlStream& operator=(const CFishEyePTZCtrlStream&) = delete;

    void SetStream(int userID, int channel);

private:
    PTZInfo m_info;
};

}  // namespace PreviewLogical
}  // namespace Kelo7310

#endif
