#include "xrnetsdk/NetSdkLens.h"

#include <string>

#include "CNetSdkCall.h"
#include "CSimPtz.h"

extern "C" {

BOOL NET_DVR_FocusOnePush(LONG lUserID, LONG lChannel) {
    CNetSdkCall call("NET_DVR_FocusOnePush", lUserID, "channel=" + std::to_string(lChannel));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimPtz::Instance().Lens(lUserID, lChannel);
    }
    return call.Finish(error);
}

BOOL NET_DVR_ResetLens(LONG lUserID, LONG lChannel) {
    CNetSdkCall call("NET_DVR_ResetLens", lUserID, "channel=" + std::to_string(lChannel));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimPtz::Instance().Lens(lUserID, lChannel);
    }
    return call.Finish(error);
}

}  // extern "C"
