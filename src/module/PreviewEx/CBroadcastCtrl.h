#ifndef KELO_MODULE_PREVIEWEX_CBROADCASTCTRL_H
#define KELO_MODULE_PREVIEWEX_CBROADCASTCTRL_H

#include <atomic>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CHandle.h"

namespace Kelo7310 {

// One-way audio from the client's capture to a set of devices. Reached
// through CSingleton<CBroadcastCtrl>::Instance(); used by the broadcast
// model on the GUI thread and the main window's broadcast worker, which
// keep the member index of each device.
class CBroadcastCtrl : public CBaseErrorCode {
public:
    CBroadcastCtrl() = default;
    ~CBroadcastCtrl();
    CBroadcastCtrl(const CBroadcastCtrl&) = delete;
    CBroadcastCtrl& operator=(const CBroadcastCtrl&) = delete;

    // True at once when running; a failure keeps (broadcast, SDK, error).
    bool StartBroadcast();
    void StopBroadcast();
    bool IsRunning() const { return m_bRunning.load(std::memory_order_acquire); }

    // The member index of the device, or -1: for an empty handle, and when a
    // device that is not logged in cannot log in (its last error is kept).
    LONG BroadcastAddDevice(const CHandle<CDevice>& device, DWORD audioChannel);
    bool BroadcastDelDevice(LONG memberIndex);

private:
    std::atomic<bool> m_bRunning{false};
};

}  // namespace Kelo7310

#endif
