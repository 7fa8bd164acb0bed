// An alarm panel's prompt voices: the file calls that send a voice to the
// panel or fetch one from it, and the call that plays or clears one.
#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimFaults.h"
#include "CSimTransfers.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkAlarmHost.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkTransfer.h"

namespace {

kelosim::CSimTransfers& VoiceTransfers() { return kelosim::CSimTransfers::Instance(); }

constexpr DWORD kVoicePlay = 1;
constexpr DWORD kVoiceClear = 2;

// The request's path is only taken when its field holds a terminator.
bool VoicePathTerminated(const NET_DVR_VOICE_FILE_TRANSFER& request) {
    return std::memchr(request.szFileName, '\0', sizeof(request.szFileName)) != nullptr;
}

std::string VoiceDetail(const NET_DVR_VOICE_FILE_TRANSFER* request) {
    if (request == nullptr) {
        return "request=none";
    }
    const std::string path = VoicePathTerminated(*request) ? std::string(request->szFileName) : std::string("-");
    return "voice=" + std::to_string(request->byVoiceNo) + " type=" + std::to_string(request->byTransferType) +
           " path=" + path;
}

LONG VoiceStart(const char* function, LONG login, bool toDevice, const NET_DVR_VOICE_FILE_TRANSFER* request) {
    CNetSdkCall call(function, login, VoiceDetail(request));
    DWORD error = call.Begin();
    int32_t handle = -1;
    if (error == 0 && (request == nullptr || request->dwSize != sizeof(NET_DVR_VOICE_FILE_TRANSFER) ||
                       !VoicePathTerminated(*request))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = VoiceTransfers().StartVoice(login, toDevice, request->byVoiceNo, request->szFileName, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

// The state, or the progress, of a voice transfer; -1 for a handle the
// voice calls did not hand out.
LONG VoiceQuery(const char* function, LONG handle, bool toDevice, bool progress) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, handle);
    uint32_t percent = 0;
    uint32_t reason = 0;
    int state = -1;
    if (error == 0) {
        state = VoiceTransfers().State(handle, toDevice, &percent, &reason, true);
        if (state < 0) {
            error = NET_DVR_PARAMETER_ERROR;
        }
    }
    if (!call.Finish(error)) {
        return -1;
    }
    if (reason != 0) {
        CNetSdkCall::SetReason(reason);
    }
    return progress ? static_cast<LONG>(percent) : state;
}

BOOL VoiceStop(const char* function, LONG handle, bool toDevice) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, handle);
    if (error == 0) {
        error = VoiceTransfers().Close(handle, toDevice, true);
    }
    return call.Finish(error);
}

}  // namespace

extern "C" {

LONG NET_DVR_StartDownloadFile(LONG lUserID, LPNET_DVR_VOICE_FILE_TRANSFER lpTransfer) {
    return VoiceStart("NET_DVR_StartDownloadFile", lUserID, true, lpTransfer);
}

LONG NET_DVR_GetDownloadFileProgress(LONG lHandle) {
    return VoiceQuery("NET_DVR_GetDownloadFileProgress", lHandle, true, true);
}

LONG NET_DVR_GetDownloadFileState(LONG lHandle) {
    return VoiceQuery("NET_DVR_GetDownloadFileState", lHandle, true, false);
}

BOOL NET_DVR_StopDownloadFile(LONG lHandle) { return VoiceStop("NET_DVR_StopDownloadFile", lHandle, true); }

LONG NET_DVR_StartUploadFile(LONG lUserID, LPNET_DVR_VOICE_FILE_TRANSFER lpTransfer) {
    return VoiceStart("NET_DVR_StartUploadFile", lUserID, false, lpTransfer);
}

LONG NET_DVR_GetUploadFileProgress(LONG lHandle) {
    return VoiceQuery("NET_DVR_GetUploadFileProgress", lHandle, false, true);
}

LONG NET_DVR_GetUploadFileState(LONG lHandle) {
    return VoiceQuery("NET_DVR_GetUploadFileState", lHandle, false, false);
}

BOOL NET_DVR_StopUploadFile(LONG lHandle) { return VoiceStop("NET_DVR_StopUploadFile", lHandle, false); }

BOOL NET_DVR_AudioCtrl(LONG lUserID, LONG lVoiceIndex, DWORD dwCommand) {
    CNetSdkCall call("NET_DVR_AudioCtrl", lUserID,
                     "voice=" + std::to_string(lVoiceIndex) + " command=" + std::to_string(dwCommand));
    DWORD error = call.Begin();
    if (error == 0) {
        kelosim::SDeviceDesc desc;
        int64_t clock = 0;
        error = kelosim::CSimWorld::Instance().DescribeLogin(lUserID, &desc, &clock);
    }
    if (error == 0 && (lVoiceIndex < 1 || lVoiceIndex > kelosim::CSimTransfers::kPanelVoices ||
                       (dwCommand != kVoicePlay && dwCommand != kVoiceClear))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    return call.Finish(error);
}

}  // extern "C"
