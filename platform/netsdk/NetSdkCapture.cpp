#include "xrnetsdk/NetSdkCapture.h"

#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimCapture.h"
#include "xrnetsdk/NetSdkCore.h"

extern "C" {

BOOL NET_DVR_CaptureJPEGPicture(LONG lUserID, LONG lChannel, LPNET_DVR_JPEGPARA lpJpegPara, char* sPicFileName) {
    std::string detail = "channel=" + std::to_string(lChannel);
    if (lpJpegPara) {
        detail +=
            " size=" + std::to_string(lpJpegPara->wPicSize) + " quality=" + std::to_string(lpJpegPara->wPicQuality);
    }
    CNetSdkCall call("NET_DVR_CaptureJPEGPicture", lUserID, detail);
    DWORD error = call.Begin();
    if (error == 0 && (!lpJpegPara || !sPicFileName)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = kelosim::CSimCapture::Capture(lUserID, lChannel, lpJpegPara->wPicSize, lpJpegPara->wPicQuality,
                                              sPicFileName);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetDeviceAbility(LONG lUserID, DWORD dwAbilityType, char* pInBuf, DWORD dwInLength, char* pOutBuf,
                              DWORD dwOutLength) {
    CNetSdkCall call("NET_DVR_GetDeviceAbility", lUserID,
                     "ability=" + std::to_string(dwAbilityType) + " size=" + std::to_string(dwOutLength));
    DWORD error = call.Begin();
    if (error == 0 && dwAbilityType != PIC_CAPTURE_ABILITY) {
        error = NET_DVR_NOSUPPORT;
    }
    if (error == 0 && (!pInBuf || dwInLength < sizeof(int32_t))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        int32_t channel = 0;
        std::memcpy(&channel, pInBuf, sizeof(channel));
        error = kelosim::CSimCapture::Ability(lUserID, channel, pOutBuf, dwOutLength);
    }
    return call.Finish(error);
}

}  // extern "C"
