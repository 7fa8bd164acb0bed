#include "xrnetsdk/NetSdkStdConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

// The log shows the command and the buffer sizes only: an activation record
// carries the camera's new password. Of an activation it also shows whether
// the record brings a password of its own ("own=1") or asks for the
// recorder's admin password ("own=0").
std::string StdConfigDetail(DWORD command, DWORD inSize, const void* in) {
    std::string detail = "command=" + std::to_string(command) + " in=" + std::to_string(inSize);
    if (command == NET_DVR_ACTIVATE_IPC && in != nullptr && inSize == sizeof(NET_DVR_ACTIVATE_IPC_PARAM)) {
        uint8_t own = 0;
        std::memcpy(&own, static_cast<const uint8_t*>(in) + offsetof(NET_DVR_ACTIVATE_IPC_PARAM, byOptionFlag), 1);
        detail += " own=" + std::to_string(own);
    }
    return detail;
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
    if (activation.dwSize == sizeof(activation) && activation.byOptionFlag <= 1) {
        const std::string password =
            kelosim::GetText(reinterpret_cast<const uint8_t*>(activation.sPassword), 0, sizeof(activation.sPassword));
        error = kelosim::CSimWorld::Instance().ActivateIpCamera(login, static_cast<int32_t>(activation.dwChannel),
                                                                password, activation.byOptionFlag == 0);
    }
    std::memset(&activation, 0, sizeof(activation));
    return error;
}

// One standard-protocol call: the failures a test asked for, the login,
// then the command's own work on the record.
template <class Request, class Work>
BOOL StdConfigCall(const char* function, LONG login, DWORD command, Request* request, DWORD inSize, const void* in,
                   Work work) {
    CNetSdkCall call(function, login, StdConfigDetail(command, request ? inSize : 0, request ? in : nullptr));
    DWORD error = call.Begin(command, kelosim::CSimFaults::kNone);
    if (error == 0) {
        error = StdConfigLogin(login);
    }
    if (error == 0) {
        error = request == nullptr ? NET_DVR_PARAMETER_ERROR : work(*request);
    }
    return call.Finish(error);
}

}  // namespace

extern "C" {

BOOL NET_DVR_GetSTDConfig(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONFIG lpConfigParam) {
    return StdConfigCall("NET_DVR_GetSTDConfig", lUserID, dwCommand, lpConfigParam,
                         lpConfigParam ? lpConfigParam->dwInSize : 0, nullptr,
                         [](const NET_DVR_STD_CONFIG&) { return DWORD{NET_DVR_NOSUPPORT}; });
}

BOOL NET_DVR_SetSTDConfig(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONFIG lpConfigParam) {
    return StdConfigCall(
        "NET_DVR_SetSTDConfig", lUserID, dwCommand, lpConfigParam, lpConfigParam ? lpConfigParam->dwInSize : 0,
        lpConfigParam ? lpConfigParam->lpInBuffer : nullptr, [&](const NET_DVR_STD_CONFIG& request) {
            return dwCommand == NET_DVR_ACTIVATE_IPC ? StdConfigActivate(lUserID, request) : DWORD{NET_DVR_NOSUPPORT};
        });
}

BOOL NET_DVR_STDControl(LONG lUserID, DWORD dwCommand, LPNET_DVR_STD_CONTROL lpControlParam) {
    return StdConfigCall("NET_DVR_STDControl", lUserID, dwCommand, lpControlParam,
                         lpControlParam ? lpControlParam->dwCondSize : 0, nullptr,
                         [](const NET_DVR_STD_CONTROL&) { return DWORD{NET_DVR_NOSUPPORT}; });
}

}  // extern "C"
