#include "xrnetsdk/NetSdkAlarmHost.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CNetSdkCall.h"
#include "CSimAlarmPanelState.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

DWORD AlarmHostCheckLogin(LONG login) {
    kelosim::SDeviceDesc desc;
    int64_t clock = 0;
    return kelosim::CSimWorld::Instance().DescribeLogin(login, &desc, &clock);
}

void AlarmHostListEntry(NET_DVR_DEVICE_LIST_ENTRY& entry, uint32_t value, const std::string& name) {
    entry.dwValue = value;
    std::memset(entry.byName, 0, sizeof(entry.byName));
    std::memcpy(entry.byName, name.data(), std::min(name.size(), sizeof(entry.byName)));
}

}  // namespace

extern "C" {

// The RS-485 device types a test gave the panel, else those of its
// description, else none; a type not listed has no protocol list. The count
// word may claim more entries than the record holds when a test says so.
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
        const std::vector<kelosim::CSimAlarmPanelState::SDeviceType> types =
            kelosim::CSimAlarmPanelState::Instance().DeviceTypes(lUserID);
        for (const kelosim::CSimAlarmPanelState::SDeviceType& type : types) {
            AlarmHostListEntry(lpDeviceTypeList->struDeviceType[lpDeviceTypeList->dwTypeNum++], type.value, type.name);
        }
        lpDeviceTypeList->dwTypeNum =
            kelosim::CSimAlarmPanelState::Instance().ClaimedCount(lUserID, lpDeviceTypeList->dwTypeNum);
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
        for (const kelosim::CSimAlarmPanelState::SDeviceType& type :
             kelosim::CSimAlarmPanelState::Instance().DeviceTypes(lUserID)) {
            if (static_cast<LONG>(type.value) != lDeviceType) {
                continue;
            }
            std::memset(lpProtoList, 0, sizeof(*lpProtoList));
            lpProtoList->dwSize = sizeof(*lpProtoList);
            for (const std::pair<uint32_t, std::string>& protocol : type.protocols) {
                AlarmHostListEntry(lpProtoList->struProtoType[lpProtoList->dwProtoNum++], protocol.first,
                                   protocol.second);
            }
            lpProtoList->dwProtoNum =
                kelosim::CSimAlarmPanelState::Instance().ClaimedCount(lUserID, lpProtoList->dwProtoNum);
            error = 0;
            break;
        }
    }
    return call.Finish(error);
}

}  // extern "C"
