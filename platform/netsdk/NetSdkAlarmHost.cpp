#include "xrnetsdk/NetSdkAlarmHost.h"

#include <cstring>
#include <string>
#include <utility>

#include "CNetSdkCall.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

DWORD AlarmHostCheckLogin(LONG login) {
    kelosim::SDeviceDesc desc;
    int64_t clock = 0;
    return kelosim::CSimWorld::Instance().DescribeLogin(login, &desc, &clock);
}

}  // namespace

extern "C" {

// The panels know no RS-485 device types yet: the type list comes back
// empty, and so every type's protocol list is unknown.
BOOL NET_DVR_GetDeviceTypeList(LONG lUserID, LPNET_DVR_DEVICE_TYPE_LIST lpDeviceTypeList) {
    CNetSdkCall call("NET_DVR_GetDeviceTypeList", lUserID);
    DWORD error = call.Begin();
    if (error == 0) {
        error = AlarmHostCheckLogin(lUserID);
    }
    if (error == 0 && (lpDeviceTypeList == nullptr || lpDeviceTypeList->dwSize != sizeof(*lpDeviceTypeList))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        std::memset(lpDeviceTypeList, 0, sizeof(*lpDeviceTypeList));
        lpDeviceTypeList->dwSize = sizeof(*lpDeviceTypeList);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetDeviceProtoList(LONG lUserID, LONG lDeviceType, LPNET_DVR_DEVICE_PROTO_LIST lpProtoList) {
    CNetSdkCall call("NET_DVR_GetDeviceProtoList", lUserID, "type=" + std::to_string(lDeviceType));
    DWORD error = call.Begin();
    if (error == 0) {
        error = AlarmHostCheckLogin(lUserID);
    }
    if (error == 0 && (lpProtoList == nullptr || lpProtoList->dwSize != sizeof(*lpProtoList))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = NET_DVR_NOSUPPORT;
    }
    return call.Finish(error);
}

}  // extern "C"
