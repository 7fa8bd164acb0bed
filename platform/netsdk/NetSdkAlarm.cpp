#include "xrnetsdk/NetSdkAlarm.h"

#include <string>

#include "CNetSdkCall.h"
#include "CSimAlarms.h"

extern "C" {

BOOL NET_DVR_SetDVRMessageCallBack_V30(NET_DVR_MESSAGE_CALLBACK fMessageCallBack, void* pUser) {
    CNetSdkCall call("NET_DVR_SetDVRMessageCallBack_V30", -1, fMessageCallBack != nullptr ? "set" : "removed");
    const DWORD error = call.Begin();
    if (error == 0) {
        kelosim::CSimAlarms::Instance().SetCallback(fMessageCallBack, pUser);
    }
    return call.Finish(error);
}

LONG NET_DVR_SetupAlarmChan_V30(LONG lUserID) {
    CNetSdkCall call("NET_DVR_SetupAlarmChan_V30", lUserID);
    DWORD error = call.Begin();
    LONG handle = -1;
    if (error == 0) {
        uint32_t openError = 0;
        handle = kelosim::CSimAlarms::Instance().OpenChannel(lUserID, &openError);
        error = openError;
    }
    call.Finish(error);
    return error == 0 ? handle : -1;
}

BOOL NET_DVR_CloseAlarmChan_V30(LONG lAlarmHandle) {
    CNetSdkCall call("NET_DVR_CloseAlarmChan_V30", -1, "handle=" + std::to_string(lAlarmHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimAlarms::Instance().CloseChannel(lAlarmHandle);
    }
    return call.Finish(error);
}

}  // extern "C"
