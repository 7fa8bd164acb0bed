#include "PreviewEx/CBroadcastCtrl.h"

namespace Kelo7310 {

CBroadcastCtrl::~CBroadcastCtrl() { StopBroadcast(); }

bool CBroadcastCtrl::StartBroadcast() {
    if (IsRunning()) {
        return true;
    }
    if (!NET_DVR_ClientAudioStart_V30(nullptr, nullptr)) {
        SetLastErrorCode(CErrorMgr::EMM_BROADCAST, CErrorMgr::EMS_NETSDK, NET_DVR_GetLastError());
        return false;
    }
    m_bRunning.store(true, std::memory_order_release);
    return true;
}

void CBroadcastCtrl::StopBroadcast() {
    if (m_bRunning.exchange(false, std::memory_order_acq_rel)) {
        NET_DVR_ClientAudioStop();
    }
}

LONG CBroadcastCtrl::BroadcastAddDevice(const CHandle<CDevice>& device, DWORD audioChannel) {
    CDevice* target = nullptr;
    try {
        target = device.CurrentLink();
    } catch (const CHandleException&) {
        return -1;
    }
    if (target->GetUserID() < 0 && !target->Login()) {
        SetLastErrorCode(target->GetLastErrorCode());
        return -1;
    }
    const LONG member = NET_DVR_AddDVR_V30(target->GetUserID(), audioChannel);
    if (member < 0) {
        SetLastErrorCode(CErrorMgr::EMM_BROADCAST, CErrorMgr::EMS_NETSDK, NET_DVR_GetLastError());
        return -1;
    }
    return member;
}

bool CBroadcastCtrl::BroadcastDelDevice(LONG memberIndex) {
    // The SDK answers TRUE or FALSE: a failure is FALSE, never a negative
    // number.
    if (!NET_DVR_DelDVR_V30(memberIndex)) {
        SetLastErrorCode(CErrorMgr::EMM_BROADCAST, CErrorMgr::EMS_NETSDK, NET_DVR_GetLastError());
        return false;
    }
    return true;
}

}  // namespace Kelo7310
