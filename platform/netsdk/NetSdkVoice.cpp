#include "xrnetsdk/NetSdkVoice.h"

#include <string>

#include "CNetSdkCall.h"
#include "CSimVoice.h"

extern "C" {

LONG NET_DVR_StartVoiceCom_V30(LONG lUserID, DWORD dwVoiceChan, BOOL bNeedCBNoEncData,
                               NET_DVR_VOICEDATA_CALLBACK fVoiceDataCallBack, void* pUser) {
    CNetSdkCall call("NET_DVR_StartVoiceCom_V30", lUserID, "channel=" + std::to_string(dwVoiceChan));
    DWORD error = call.Begin();
    LONG handle = -1;
    if (error == 0) {
        handle = kelosim::CSimVoice::Instance().StartTalk(lUserID, &error);
    }
    call.Finish(error);
    return error == 0 ? handle : -1;
}

BOOL NET_DVR_StopVoiceCom(LONG lVoiceComHandle) {
    CNetSdkCall call("NET_DVR_StopVoiceCom", -1, "handle=" + std::to_string(lVoiceComHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimVoice::Instance().StopTalk(lVoiceComHandle);
    }
    return call.Finish(error);
}

BOOL NET_DVR_ClientAudioStart_V30(NET_DVR_CLIENTAUDIO_CALLBACK fClientAudioCallBack, void* pUser) {
    CNetSdkCall call("NET_DVR_ClientAudioStart_V30", -1);
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimVoice::Instance().StartClientAudio();
    }
    return call.Finish(error);
}

BOOL NET_DVR_ClientAudioStop(void) {
    CNetSdkCall call("NET_DVR_ClientAudioStop", -1);
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimVoice::Instance().StopClientAudio();
    }
    return call.Finish(error);
}

LONG NET_DVR_AddDVR_V30(LONG lUserID, DWORD dwVoiceChan) {
    CNetSdkCall call("NET_DVR_AddDVR_V30", lUserID, "channel=" + std::to_string(dwVoiceChan));
    DWORD error = call.Begin();
    LONG index = -1;
    if (error == 0) {
        index = kelosim::CSimVoice::Instance().AddMember(lUserID, &error);
    }
    call.Finish(error);
    return error == 0 ? index : -1;
}

BOOL NET_DVR_DelDVR_V30(LONG lVoiceHandle) {
    CNetSdkCall call("NET_DVR_DelDVR_V30", -1, "member=" + std::to_string(lVoiceHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimVoice::Instance().DelMember(lVoiceHandle);
    }
    return call.Finish(error);
}

}  // extern "C"
