#include "xrnetsdk/NetSdkStdConfig.h"

#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

// The log shows the command and the buffer sizes only: an activation record
// carries the camera's new password.
std::string StdConfigDetail(DWORD command, DWORD inSize) {
    return "command=" + std::to_string(command) + " in=" + std::to_string(inSize);
}

DWORD StdConfigLogin(LONG login) {
    kelosim::SDeviceDesc desc;
    int64_t clock = 0;
    return kelosim::CSimWorld::Instance().DescribeLogin(login, &desc, &clock);
}

DWORD StdConfigActivate(LONG login, const NET_DVR_STD_CONFIG& request) {
    if (request.lpInBuffer == nullptr || request.dwInSize != sizeof(NET_DVR_ACTIVATE_IPC_PARAM)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_ACTIVATE_IPC_PARAM activation;
    std::memcpy(&activation, request.lpInBuffer, sizeof(activation));
    DWORD error = NET_DVR_PARAMETER_ERROR;
    if (activation.dwSize == sizeof(activation) && activation.byOptionFlag == 1) {
        const std::string password = kelosim::GetText(reinterpret_cast<const uint8_t*>(activation.sPassword), 0,
                                                      sizeof(activation.sPassword));
        error = kelosim::CSimWorld::Instance().ActivateIpCamera(login, static_cast<int32_t>(activation.dwChannel),
                                                               password);
    }
    std::memset(&activation, 0, sizeof(activation));
    return error;
}

}  // namespace

extern "C" {

BOOL NET_DVR_GetSTDConfig(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONFIG lpConfigParam) {
    CNetSdkCall call("NET_DVR_GetSTDConfig", lUserID,
                     StdConfigDetail(dwCommand, lpConfigParam ? lpConfigParam->dwInSize : 0));
    DWORD error = call.Begin(dwCommand, kelosim::CSimFaults::kNone);
    if (error == 0) {
        error = StdConfigLogin(lUserID);
    }
    if (error == 0) {
        // No command of ours reads through the standard protocol.
        error = lpConfigParam == nullptr ? NET_DVR_PARAMETER_ERROR : NET_DVR_NOSUPPORT;
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetSTDConfig(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONFIG lpConfigParam) {
    CNetSdkCall call("NET_DVR_SetSTDConfig", lUserID,
                     StdConfigDetail(dwCommand, lpConfigParam ? lpConfigParam->dwInSize : 0));
    DWORD error = call.Begin(dwCommand, kelosim::CSimFaults::kNone);
    if (error == 0) {
        error = StdConfigLogin(lUserID);
    }
    if (error == 0) {
        if (lpConfigParam == nullptr) {
            error = NET_DVR_PARAMETER_ERROR;
        } else if (dwCommand == NET_DVR_ACTIVATE_IPC) {
            error = StdConfigActivate(lUserID, *lpConfigParam);
        } else {
            error = NET_DVR_NOSUPPORT;
        }
    }
    return call.Finish(error);
}

BOOL NET_DVR_STDControl(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONTROL lpControlParam) {
    CNetSdkCall call("NET_DVR_STDControl", lUserID,
                     StdConfigDetail(dwCommand, lpControlParam ? lpControlParam->dwCondSize : 0));
    DWORD error = call.Begin(dwCommand, kelosim::CSimFaults::kNone);
    if (error == 0) {
        error = StdConfigLogin(lUserID);
    }
    if (error == 0) {
        error = lpControlParam == nullptr ? NET_DVR_PARAMETER_ERROR : NET_DVR_NOSUPPORT;
    }
    return call.Finish(error);
}

}  // extern "C"
