#include "xrnetsdk/NetSdkEventSearch.h"

#include <cstring>
#include <ctime>
#include <string>

#include "CNetSdkCall.h"
#include "CSimEventSearch.h"
#include "NetSdkTime.h"
#include "xrnetsdk/NetSdkCore.h"

LONG NET_DVR_FindFileByEvent(LONG lUserID, LPNET_DVR_SEARCH_EVENT_PARAM lpSearchEventParam) {
    std::string detail("condition missing");
    if (lpSearchEventParam != nullptr) {
        const bool motion = lpSearchEventParam->wMajorType == NET_DVR_EVENT_MAJOR_MOTION;
        const BYTE* bytes = motion ? lpSearchEventParam->uSeniorParam.struMotionParam.byMotDetChanNo
                                   : lpSearchEventParam->uSeniorParam.struAlarmParam.byAlarmInNo;
        const size_t count = motion ? NET_DVR_EVENT_MAX_CHANNELS : NET_DVR_EVENT_MAX_ALARMIN;
        std::string picked;
        for (size_t i = 0; i < count; ++i) {
            if (bytes[i] == 1) {
                picked += (picked.empty() ? "" : ",") + std::to_string(i);
            }
        }
        // The span as seconds of local time, so that a pass's start can be
        // compared with a record's end.
        time_t from = -1, to = -1;
        NetSdkTimeToLocal(&lpSearchEventParam->struStartTime, &from);
        NetSdkTimeToLocal(&lpSearchEventParam->struEndTime, &to);
        detail = "major=" + std::to_string(lpSearchEventParam->wMajorType) +
                 " minor=" + std::to_string(lpSearchEventParam->wMinorType) + " selected=" + picked +
                 " from=" + std::to_string(static_cast<long long>(from)) +
                 " to=" + std::to_string(static_cast<long long>(to));
    }
    CNetSdkCall call("NET_DVR_FindFileByEvent", lUserID, detail);
    DWORD error = call.Begin();
    if (error == 0 && (lpSearchEventParam == nullptr || lpSearchEventParam->wMinorType != NET_DVR_EVENT_MINOR_ALL)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    time_t from = 0, to = 0;
    if (error == 0 &&
        !NetSdkSpanToLocal(&lpSearchEventParam->struStartTime, &lpSearchEventParam->struEndTime, &from, &to)) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        const bool motion = lpSearchEventParam->wMajorType == NET_DVR_EVENT_MAJOR_MOTION;
        error = kelosim::CSimEventSearch::Instance().Open(
            lUserID, lpSearchEventParam->wMajorType, from, to,
            motion ? lpSearchEventParam->uSeniorParam.struMotionParam.byMotDetChanNo
                   : lpSearchEventParam->uSeniorParam.struAlarmParam.byAlarmInNo,
            motion ? NET_DVR_EVENT_MAX_CHANNELS : NET_DVR_EVENT_MAX_ALARMIN, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

LONG NET_DVR_FindNextEvent(LONG lSearchHandle, LPNET_DVR_SEARCH_EVENT_RET lpSearchEventRet) {
    CNetSdkCall call("NET_DVR_FindNextEvent", -1, "handle=" + std::to_string(lSearchHandle));
    LONG refused = -1;
    if (!call.BeginNext(lpSearchEventRet, &refused)) {
        return refused;
    }
    kelosim::CSimEventSearch::SEvent event;
    uint32_t searchError = 0;
    const int status = kelosim::CSimEventSearch::Instance().Next(lSearchHandle, &event, &searchError);
    if (status == NET_DVR_FILE_SUCCESS) {
        std::memset(lpSearchEventRet, 0, sizeof(*lpSearchEventRet));
        lpSearchEventRet->wMajorType = static_cast<WORD>(event.majorType);
        lpSearchEventRet->wMinorType = NET_DVR_EVENT_MINOR_ALL;
        NetSdkLocalToTime(event.begin, &lpSearchEventRet->struStartTime);
        NetSdkLocalToTime(event.end, &lpSearchEventRet->struEndTime);
        for (int channel : event.channels) {
            const int index = channel - event.firstChannel;
            if (index >= 0 && index < NET_DVR_EVENT_MAX_CHANNELS) {
                lpSearchEventRet->byChan[index] = 1;
            }
        }
    }
    call.Finish(searchError);
    return status;
}
