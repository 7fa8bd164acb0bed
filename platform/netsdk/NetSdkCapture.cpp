/*
 * Takes a still picture from a channel: the request is opened as a CNetSdkCall, checked and handed
 * to CSimCapture, whose error code becomes the result.
 */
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
    // Tested after Begin, so an error from there outranks a missing argument; the check also
    // protects the reads of lpJpegPara below.
    if (error == 0 && (!lpJpegPara || !sPicFileName)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = kelosim::CSimCapture::Capture(lUserID, lChannel, lpJpegPara->wPicSize, lpJpegPara->wPicQuality,
                                              sPicFileName);
    }
    return call.Finish(error);
}

}  // extern "C"
