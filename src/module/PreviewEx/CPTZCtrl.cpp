#include "PreviewEx/CPTZCtrl.h"

namespace Kelo7310 {

namespace {

constexpr int kPTZMinSpeed = 1;
constexpr int kPTZMaxSpeed = 7;

}  // namespace

void CPTZCtrl::SetPTZCtrlImpl(CPTZCtrlImpl* impl) {
    ZUL_AutoLock lock(m_mutex);
    m_pImpl = impl;
}

bool CPTZCtrl::Address(int& userID, int& channel) const {
    ZUL_AutoLock lock(m_mutex);
    if (!m_pImpl) {
        return false;
    }
    userID = m_pImpl->GetUserID();
    channel = m_pImpl->GetChannelNo();
    return userID != -1;
}

void CPTZCtrl::Failed(const char* debugFormat) {
    const DWORD error = NET_DVR_GetLastError();
    SetLastErrorCode(CErrorMgr::EMM_PREVIEW, CErrorMgr::EMS_NETSDK, error);
    if (debugFormat) {
        ZUL_OutputDebug(debugFormat, static_cast<int>(error));
    }
}

bool CPTZCtrl::Control(int command, int stop, int speed) {
    int userID = -1;
    int channel = -1;
    if (!Address(userID, channel)) {
        return false;
    }
    const int clamped = speed < kPTZMinSpeed ? kPTZMinSpeed : (speed > kPTZMaxSpeed ? kPTZMaxSpeed : speed);
    if (NET_DVR_PTZControlWithSpeed_Other(userID, channel, static_cast<DWORD>(command), static_cast<DWORD>(stop),
                                          static_cast<DWORD>(clamped))) {
        return true;
    }
    Failed(nullptr);
    return false;
}

bool CPTZCtrl::Preset(int command, int preset) {
    int userID = -1;
    int channel = -1;
    if (!Address(userID, channel)) {
        return false;
    }
    if (NET_DVR_PTZPreset_Other(userID, channel, static_cast<DWORD>(command), static_cast<DWORD>(preset))) {
        return true;
    }
    Failed("[tq]CPTZCtrl::Preset, NET_DVR_PTZPreset error code [%d].");
    return false;
}

bool CPTZCtrl::Cruise(int command, unsigned char route, unsigned char point, unsigned short value) {
    int userID = -1;
    int channel = -1;
    if (!Address(userID, channel)) {
        return false;
    }
    if (NET_DVR_PTZCruise_Other(userID, channel, static_cast<DWORD>(command), route, point, value)) {
        return true;
    }
    Failed("[tq]CPTZCtrl::Cruise, NET_DVR_PTZCruise, error code [%d]");
    return false;
}

bool CPTZCtrl::Track(int command) {
    int userID = -1;
    int channel = -1;
    if (!Address(userID, channel)) {
        return false;
    }
    if (NET_DVR_PTZTrack_Other(userID, channel, static_cast<DWORD>(command))) {
        return true;
    }
    Failed("[tq]CPTZCtrl::Track, NET_DVR_PTZTrack error code [%d].");
    return false;
}

bool CPTZCtrl::GetCruise(NET_DVR_CRUISE_RET& result, int route) {
    int userID = -1;
    int channel = -1;
    if (!Address(userID, channel)) {
        return false;
    }
    if (NET_DVR_GetPTZCruise(userID, channel, route, &result)) {
        return true;
    }
    Failed("[tq]CPTZCtrl::GetCruise, NET_DVR_GetPTZCruise error code [%d].");
    return false;
}

bool CPTZCtrl::SelZoomIn(NET_DVR_POINT_FRAME* frame) {
    int userID = -1;
    int channel = -1;
    if (!Address(userID, channel)) {
        return false;
    }
    if (NET_DVR_PTZSelZoomIn_EX(userID, channel, frame)) {
        return true;
    }
    Failed("[tq]CPTZCtrl::SelZoomIn, NET_DVR_PTZSelZoomIn error code [%d].");
    return false;
}

}  // namespace Kelo7310
