#include "xrnetsdk/NetSdkRemoteConfig.h"
#include "xrnetsdk/NetSdkAlarmHost.h"
#include "xrnetsdk/NetSdkCore.h"

#include <cstdio>
#include <string>

#include "CNetSdkCall.h"
#include "CSimAlarmPanelState.h"
#include "CSimAudioLevels.h"
#include "CSimCodeCards.h"
#include "CSimConditionBatch.h"
#include "CSimFaults.h"
#include "CSimFishEye.h"
#include "CSimLongSessions.h"
#include "CSimPanelSessions.h"
#include "CSimQuickConfig.h"
#include "CSimStorage.h"
#include "simctl/SimDeviceControl.h"
#include "NetSdkFishEyeCalls.h"

std::string NetSdkFishEyeHex(const void* data, DWORD size) {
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

bool NetSdkIsFishEyeRemoteControl(DWORD command) {
    return command == NET_DVR_FISHEYE_PRESET_CTRL || command == NET_DVR_FISHEYE_CRUISE_CTRL;
}

bool NetSdkIsFishEyeBatch(DWORD command) {
    return command == NET_DVR_GET_FISHEYE_PRESETS || command == NET_DVR_GET_FISHEYE_CRUISES ||
           command == NET_DVR_GET_FISHEYE_PRESET_TOTAL || command == NET_DVR_GET_FISHEYE_CRUISE_TOTAL;
}

extern "C" {

BOOL NET_DVR_GetDeviceStatus(LONG lUserID, DWORD dwCommand, DWORD dwCount, LPVOID lpInBuffer, DWORD dwInBufferSize,
                             LPVOID lpStatusList, LPVOID lpOutBuffer, DWORD dwOutBufferSize) {
    CNetSdkCall call("NET_DVR_GetDeviceStatus", lUserID,
                     "command=" + std::to_string(dwCommand) + " count=" + std::to_string(dwCount) + " in=" +
                         NetSdkFishEyeHex(lpInBuffer, dwInBufferSize) + " size=" + std::to_string(dwOutBufferSize));
    DWORD error = call.Begin(dwCommand, kelosim::CSimFaults::kNone);
    if (error == 0 && dwCommand == NET_DVR_GET_ALARMHOST_EXTERNAL_DEVICE_STATE) {
        error = kelosim::CSimAlarmPanelState::Instance().ExternalDeviceState(
            lUserID, dwCount, lpInBuffer, dwInBufferSize, lpStatusList, lpOutBuffer, dwOutBufferSize);
    } else if (error == 0 && kelosim::CSimCodeCards::Takes(dwCommand)) {
        error = kelosim::CSimCodeCards::Instance().GetStatus(lUserID, dwCount, lpInBuffer, dwInBufferSize, lpStatusList,
                                                             lpOutBuffer, dwOutBufferSize);
    } else if (error == 0) {
        error = kelosim::CSimFishEye::Instance().GetStatus(lUserID, dwCommand, dwCount, lpInBuffer, dwInBufferSize,
                                                           lpStatusList, lpOutBuffer, dwOutBufferSize);
    }
    // Every status read names its items: a fault named for one lets the
    // call through with that item refused.
    if (error == 0) {
        kelosim::CSimConditionBatch::Instance().FailNamedItems(dwCount, lpStatusList, lpOutBuffer, dwOutBufferSize);
    }
    return call.Finish(error);
}

LONG NET_DVR_StartRemoteConfig(LONG lUserID, DWORD dwCommand, LPVOID lpInBuffer, DWORD dwInBufferLen,
                               NET_DVR_REMOTE_CONFIG_CALLBACK cbStateCallback, LPVOID pUserData) {
    CNetSdkCall call("NET_DVR_StartRemoteConfig", lUserID,
                     "command=" + std::to_string(dwCommand) + " in=" + NetSdkFishEyeHex(lpInBuffer, dwInBufferLen));
    DWORD error = call.Begin(dwCommand, kelosim::CSimFaults::kNone);
    int32_t handle = -1;
    if (error == 0 && kelosim::CSimQuickConfig::Takes(dwCommand)) {
        error = kelosim::CSimQuickConfig::Instance().Start(lUserID, &handle);
    } else if (error == 0 && kelosim::CSimStorage::TakesSession(dwCommand)) {
        error = kelosim::CSimStorage::Instance().StartSession(lUserID, dwCommand, lpInBuffer, dwInBufferLen, &handle);
    } else if (error == 0 && kelosim::CSimPanelSessions::Takes(dwCommand)) {
        error = kelosim::CSimPanelSessions::Instance().Start(lUserID, dwCommand, lpInBuffer, dwInBufferLen, &handle);
    } else if (error == 0 && kelosim::CSimLongSessions::Takes(dwCommand)) {
        error = kelosim::CSimLongSessions::Instance().Start(lUserID, dwCommand, lpInBuffer, dwInBufferLen,
                                                            cbStateCallback, pUserData, &handle);
    } else if (error == 0 && kelosim::CSimAudioLevels::Takes(dwCommand)) {
        error = kelosim::CSimAudioLevels::Instance().Start(lUserID, lpInBuffer, dwInBufferLen, cbStateCallback,
                                                           pUserData, &handle);
    } else if (error == 0) {
        error = kelosim::CSimFishEye::Instance().StartSession(lUserID, dwCommand, cbStateCallback, pUserData, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

BOOL NET_DVR_SendRemoteConfig(LONG lHandle, DWORD dwDataType, char* pSendBuf, DWORD dwBufSize) {
    CNetSdkCall call("NET_DVR_SendRemoteConfig", -1,
                     "handle=" + std::to_string(lHandle) + " type=" + std::to_string(dwDataType) +
                         " data=" + NetSdkFishEyeHex(pSendBuf, dwBufSize));
    DWORD error = call.Begin(dwDataType, kelosim::CSimFaults::kNone);
    if (error == 0) {
        error = kelosim::CSimFishEye::Instance().SendSession(lHandle, dwDataType, pSendBuf, dwBufSize);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetRemoteConfigState(LONG lHandle, DWORD* pState) {
    CNetSdkCall call("NET_DVR_GetRemoteConfigState", -1, "handle=" + std::to_string(lHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimQuickConfig::Instance().State(lHandle, pState);
    }
    return call.Finish(error);
}

BOOL NET_DVR_StopRemoteConfig(LONG lHandle) {
    CNetSdkCall call("NET_DVR_StopRemoteConfig", -1, "handle=" + std::to_string(lHandle));
    DWORD error = call.Begin();
    if (error == 0 && kelosim::CSimQuickConfig::Instance().Owns(lHandle)) {
        error = kelosim::CSimQuickConfig::Instance().Stop(lHandle);
    } else if (error == 0 && kelosim::CSimStorage::Instance().OwnsSession(lHandle)) {
        error = kelosim::CSimStorage::Instance().StopSession(lHandle);
    } else if (error == 0 && kelosim::CSimPanelSessions::Instance().Owns(lHandle)) {
        error = kelosim::CSimPanelSessions::Instance().Stop(lHandle);
    } else if (error == 0 && kelosim::CSimLongSessions::Instance().Owns(lHandle)) {
        error = kelosim::CSimLongSessions::Instance().Stop(lHandle);
    } else if (error == 0 && kelosim::CSimAudioLevels::Instance().Owns(lHandle)) {
        error = kelosim::CSimAudioLevels::Instance().Stop(lHandle);
    } else if (error == 0) {
        error = kelosim::CSimFishEye::Instance().StopSession(lHandle);
    }
    return call.Finish(error);
}

LONG NET_DVR_SetAccessCameraInfo(LONG lUserID, LONG lChannel, LPNET_DVR_ACCESS_CAMERA_INFO lpInfo,
                                 NET_DVR_ACCESS_CAMERA_CALLBACK cbStatus, void* pUserData) {
    CNetSdkCall call("NET_DVR_SetAccessCameraInfo", lUserID, "channel=" + std::to_string(lChannel));
    DWORD error = call.Begin(simctl::kAccessCameraSession, lChannel);
    if (error == 0 && (lpInfo == nullptr || cbStatus == nullptr)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error =
            kelosim::CSimLongSessions::Instance().StartAccessCamera(lUserID, lChannel, cbStatus, pUserData, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

BOOL NET_DVR_CloseLongCfgHandle(LONG lHandle) {
    CNetSdkCall call("NET_DVR_CloseLongCfgHandle", -1, "handle=" + std::to_string(lHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimLongSessions::Instance().Owns(lHandle)
                    ? kelosim::CSimLongSessions::Instance().Stop(lHandle)
                    : NET_DVR_PARAMETER_ERROR;
    }
    return call.Finish(error);
}

}  // extern "C"
