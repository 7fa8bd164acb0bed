#include "xrnetsdk/NetSdkPtz.h"

#include <string>

#include "CNetSdkCall.h"
#include "CSimPtz.h"

namespace {
std::string NetSdkPtzDetail(LONG channel, const std::string& rest) {
    return "channel=" + std::to_string(channel) + " " + rest;
}
}  // namespace

extern "C" {

BOOL NET_DVR_PTZControlWithSpeed_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand, DWORD dwStop, DWORD dwSpeed) {
    CNetSdkCall call("NET_DVR_PTZControlWithSpeed_Other", lUserID,
                     NetSdkPtzDetail(lChannel, "command=" + std::to_string(dwPTZCommand) + " stop=" +
                                                   std::to_string(dwStop) + " speed=" + std::to_string(dwSpeed)));
    DWORD error = call.Begin(dwPTZCommand, lChannel);
    if (error == 0) {
        error = kelosim::CSimPtz::Instance().Control(lUserID, lChannel, dwPTZCommand, dwStop, dwSpeed);
    }
    return call.Finish(error);
}

BOOL NET_DVR_PTZPreset_Other(LONG lUserID, LONG lChannel, DWORD dwPTZPresetCmd, DWORD dwPresetIndex) {
    CNetSdkCall call("NET_DVR_PTZPreset_Other", lUserID,
                     NetSdkPtzDetail(lChannel, "command=" + std::to_string(dwPTZPresetCmd) +
                                                   " preset=" + std::to_string(dwPresetIndex)));
    DWORD error = call.Begin(dwPTZPresetCmd, lChannel);
    if (error == 0) {
        error = kelosim::CSimPtz::Instance().Preset(lUserID, lChannel, dwPTZPresetCmd, dwPresetIndex);
    }
    return call.Finish(error);
}

BOOL NET_DVR_PTZCruise_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCruiseCmd, BYTE byCruiseRoute, BYTE byCruisePoint,
                             WORD wInput) {
    CNetSdkCall call("NET_DVR_PTZCruise_Other", lUserID,
                     NetSdkPtzDetail(lChannel, "command=" + std::to_string(dwPTZCruiseCmd) +
                                                   " route=" + std::to_string(byCruiseRoute) + " point=" +
                                                   std::to_string(byCruisePoint) + " value=" + std::to_string(wInput)));
    DWORD error = call.Begin(dwPTZCruiseCmd, lChannel);
    if (error == 0) {
        error = kelosim::CSimPtz::Instance().Cruise(lUserID, lChannel, dwPTZCruiseCmd, byCruiseRoute, byCruisePoint,
                                                    wInput);
    }
    return call.Finish(error);
}

BOOL NET_DVR_PTZTrack_Other(LONG lUserID, LONG lChannel, DWORD dwPTZTrackCmd) {
    CNetSdkCall call("NET_DVR_PTZTrack_Other", lUserID,
                     NetSdkPtzDetail(lChannel, "command=" + std::to_string(dwPTZTrackCmd)));
    DWORD error = call.Begin(dwPTZTrackCmd, lChannel);
    if (error == 0) {
        error = kelosim::CSimPtz::Instance().Track(lUserID, lChannel, dwPTZTrackCmd);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetPTZCruise(LONG lUserID, LONG lChannel, LONG lCruiseRoute, LPNET_DVR_CRUISE_RET lpCruiseRet) {
    CNetSdkCall call("NET_DVR_GetPTZCruise", lUserID,
                     NetSdkPtzDetail(lChannel, "route=" + std::to_string(lCruiseRoute)));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimPtz::Instance().GetCruise(lUserID, lChannel, lCruiseRoute, lpCruiseRet);
    }
    return call.Finish(error);
}

BOOL NET_DVR_PTZSelZoomIn_EX(LONG lUserID, LONG lChannel, LPNET_DVR_POINT_FRAME pStruPointFrame) {
    std::string rect = "frame=none";
    if (pStruPointFrame) {
        rect = "frame=" + std::to_string(pStruPointFrame->xTop) + "," + std::to_string(pStruPointFrame->yTop) + "," +
               std::to_string(pStruPointFrame->xBottom) + "," + std::to_string(pStruPointFrame->yBottom);
    }
    CNetSdkCall call("NET_DVR_PTZSelZoomIn_EX", lUserID, NetSdkPtzDetail(lChannel, rect));
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimPtz::Instance().SelZoomIn(lUserID, lChannel, pStruPointFrame);
    }
    return call.Finish(error);
}

}  // extern "C"
