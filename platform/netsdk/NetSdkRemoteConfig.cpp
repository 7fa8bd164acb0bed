#include "xrnetsdk/NetSdkRemoteConfig.h"

#include <cstdio>
#include <string>

#include "CNetSdkCall.h"
#include "CSimCommandFaults.h"
#include "CSimFishEye.h"
#include "CSimWorld.h"

namespace {

// The bytes a record carried, so that a test can hold them against the
// layout; records here hold no secret.
std::string NetSdkRemoteHex(const void* data, DWORD size) {
    if (data == nullptr) {
        return "-";
    }
    std::string hex;
    hex.reserve(static_cast<size_t>(size) * 2);
    const auto* bytes = static_cast<const unsigned char*>(data);
    char pair[3];
    for (DWORD i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof(pair), "%02x", bytes[i]);
        hex += pair;
    }
    return hex;
}

std::string NetSdkRemoteDetail(DWORD command, DWORD count, const void* in, DWORD inSize, DWORD outSize) {
    return "command=" + std::to_string(command) + " count=" + std::to_string(count) +
           " in=" + NetSdkRemoteHex(in, inSize) + " size=" + std::to_string(outSize);
}

DWORD NetSdkRemoteFault(LONG login, DWORD command) {
    const std::string device = kelosim::CSimWorld::Instance().DeviceIdOfLogin(login);
    return kelosim::CSimCommandFaults::Instance().Before(device, command, -1);
}

}  // namespace

extern "C" {

BOOL NET_DVR_GetDeviceStatus(LONG lUserID, DWORD dwCommand, DWORD dwCount, LPVOID lpInBuffer, DWORD dwInBufferSize,
                             LPVOID lpStatusList, LPVOID lpOutBuffer, DWORD dwOutBufferSize) {
    CNetSdkCall call("NET_DVR_GetDeviceStatus", lUserID,
                     NetSdkRemoteDetail(dwCommand, dwCount, lpInBuffer, dwInBufferSize, dwOutBufferSize));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkRemoteFault(lUserID, dwCommand);
    }
    if (error == 0) {
        error = kelosim::CSimFishEye::Instance().GetStatus(lUserID, dwCommand, dwCount, lpInBuffer, dwInBufferSize,
                                                           lpStatusList, lpOutBuffer, dwOutBufferSize);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount, LPVOID lpInBuffer, DWORD dwInBufferSize,
                             LPVOID lpStatusList, LPVOID lpOutBuffer, DWORD dwOutBufferSize) {
    CNetSdkCall call("NET_DVR_GetDeviceConfig", lUserID,
                     NetSdkRemoteDetail(dwCommand, dwCount, lpInBuffer, dwInBufferSize, dwOutBufferSize));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkRemoteFault(lUserID, dwCommand);
    }
    if (error == 0) {
        error = kelosim::CSimFishEye::Instance().GetConfig(lUserID, dwCommand, dwCount, lpInBuffer, dwInBufferSize,
                                                           lpStatusList, lpOutBuffer, dwOutBufferSize);
    }
    return call.Finish(error);
}

BOOL NET_DVR_RemoteControl(LONG lUserID, DWORD dwCommand, LPVOID lpInBuffer, DWORD dwInBufferSize) {
    CNetSdkCall call("NET_DVR_RemoteControl", lUserID,
                     "command=" + std::to_string(dwCommand) + " in=" + NetSdkRemoteHex(lpInBuffer, dwInBufferSize));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkRemoteFault(lUserID, dwCommand);
    }
    if (error == 0) {
        error = kelosim::CSimFishEye::Instance().RemoteControl(lUserID, dwCommand, lpInBuffer, dwInBufferSize);
    }
    return call.Finish(error);
}

LONG NET_DVR_StartRemoteConfig(LONG lUserID, DWORD dwCommand, LPVOID lpInBuffer, DWORD dwInBufferLen,
                               NET_DVR_REMOTE_CONFIG_CALLBACK cbStateCallback, LPVOID pUserData) {
    CNetSdkCall call("NET_DVR_StartRemoteConfig", lUserID,
                     "command=" + std::to_string(dwCommand) + " in=" + NetSdkRemoteHex(lpInBuffer, dwInBufferLen));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkRemoteFault(lUserID, dwCommand);
    }
    int32_t handle = -1;
    if (error == 0) {
        error = kelosim::CSimFishEye::Instance().StartSession(lUserID, dwCommand, cbStateCallback, pUserData, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

BOOL NET_DVR_SendRemoteConfig(LONG lHandle, DWORD dwDataType, char* pSendBuf, DWORD dwBufSize) {
    CNetSdkCall call("NET_DVR_SendRemoteConfig", -1,
                     "handle=" + std::to_string(lHandle) + " type=" + std::to_string(dwDataType) +
                         " data=" + NetSdkRemoteHex(pSendBuf, dwBufSize));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimFishEye::Instance().SendSession(lHandle, dwDataType, pSendBuf, dwBufSize);
    }
    return call.Finish(error);
}

BOOL NET_DVR_StopRemoteConfig(LONG lHandle) {
    CNetSdkCall call("NET_DVR_StopRemoteConfig", -1, "handle=" + std::to_string(lHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimFishEye::Instance().StopSession(lHandle);
    }
    return call.Finish(error);
}

}  // extern "C"
