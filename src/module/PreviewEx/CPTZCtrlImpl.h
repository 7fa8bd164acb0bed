#ifndef KELO_MODULE_PREVIEWEX_CPTZCTRLIMPL_H
#define KELO_MODULE_PREVIEWEX_CPTZCTRLIMPL_H

namespace Kelo7310 {

// Where PTZ commands go: the login of the camera's device and the channel's
// number there. Camera streams of groups and live-view objects answer it.
class CPTZCtrlImpl {
public:
    virtual ~CPTZCtrlImpl() = default;
    // -1 when the device is not logged in or the camera is unknown.
    virtual int GetUserID() const = 0;
    // -1 when unknown.
    virtual int GetChannelNo() const = 0;
};

}  // namespace Kelo7310

#endif
