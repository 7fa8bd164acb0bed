#include "xrnetsdk/NetSdkRecordSearch.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

#include "CNetSdkCall.h"
#include "CSimMedia.h"
#include "CSimSearchExtras.h"
#include "NetSdkFields.h"
#include "NetSdkTime.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

kelosim::CSimSearchExtras& NetSdkSearches() { return kelosim::CSimSearchExtras::Instance(); }

template <size_t N>
void PutField(char (&field)[N], const std::string& text) {
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// The next call of every search here: an injected failure breaks the
// search the way a device fault does.
LONG SearchNext(const char* function, LONG handle, kelosim::CSimSearchExtras::SItem* item) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin();
    if (error == NET_DVR_NOINIT) {
        call.Finish(error);
        return -1;
    }
    if (error != 0) {
        call.Finish(error);
        return NET_DVR_FILE_EXCEPTION;
    }
    uint32_t searchError = 0;
    const int status = NetSdkSearches().Next(handle, item, &searchError);
    call.Finish(searchError);
    return status;
}

BOOL SearchClose(const char* function, LONG handle) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkSearches().Close(handle);
    }
    return call.Finish(error);
}

}  // namespace

LONG NET_DVR_FindFile_PCNVR(LONG lUserID, LPNET_DVR_FIND_FILE_PCNVR pFindCond) {
    CNetSdkCall call("NET_DVR_FindFile_PCNVR", lUserID,
                     pFindCond != nullptr
                         ? "device=" + FieldText(pFindCond->sDeviceIP) + ":" + std::to_string(pFindCond->wDevicePort) +
                               " serial=" + FieldText(pFindCond->sSerialNumber) + " channel=" +
                               std::to_string(pFindCond->lChannel) + " type=" + std::to_string(pFindCond->dwFileType)
                         : std::string("condition missing"));
    DWORD error = call.Begin();
    if (error == 0 && (pFindCond == nullptr || pFindCond->dwSize != sizeof(NET_DVR_FIND_FILE_PCNVR))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    time_t from = 0, to = 0;
    if (error == 0 && (!NetSdkSpanToLocal(&pFindCond->struStartTime, &pFindCond->struStopTime, &from, &to))) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = NetSdkSearches().OpenRecords(lUserID, FieldText(pFindCond->sDeviceIP), pFindCond->wDevicePort,
                                             FieldText(pFindCond->sSerialNumber), pFindCond->lChannel,
                                             pFindCond->dwFileType, from, to, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

LONG NET_DVR_FindNextFile_PCNVR(LONG lFindHandle, LPNET_DVR_FINDDATA_PCNVR lpFindData) {
    if (lpFindData == nullptr) {
        CNetSdkCall call("NET_DVR_FindNextFile_PCNVR", -1, "handle=" + std::to_string(lFindHandle));
        call.Finish(NET_DVR_PARAMETER_ERROR);
        return -1;
    }
    kelosim::CSimSearchExtras::SItem item;
    const LONG status = SearchNext("NET_DVR_FindNextFile_PCNVR", lFindHandle, &item);
    if (status == NET_DVR_FILE_SUCCESS) {
        std::memset(lpFindData, 0, sizeof(*lpFindData));
        PutField(lpFindData->sFileName, item.name);
        NetSdkLocalToTime(item.begin, &lpFindData->struStartTime);
        NetSdkLocalToTime(item.end, &lpFindData->struStopTime);
        lpFindData->dwFileSize = item.size;
        PutField(lpFindData->sCardNum, item.card);
        lpFindData->byFileType = static_cast<BYTE>(item.type);
    }
    return status;
}

BOOL NET_DVR_FindClose_PCNVR(LONG lFindHandle) { return SearchClose("NET_DVR_FindClose_PCNVR", lFindHandle); }

LONG NET_DVR_FindRecordLabel(LONG lUserID, LPNET_DVR_FIND_LABEL lpFindLabel) {
    CNetSdkCall call("NET_DVR_FindRecordLabel", lUserID,
                     lpFindLabel != nullptr ? "channel=" + std::to_string(lpFindLabel->lChannel) +
                                                  " name=" + FieldText(lpFindLabel->sLabelName)
                                            : std::string("condition missing"));
    DWORD error = call.Begin();
    if (error == 0 && (lpFindLabel == nullptr || lpFindLabel->dwSize != sizeof(NET_DVR_FIND_LABEL))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    time_t from = 0, to = 0;
    if (error == 0 && (!NetSdkSpanToLocal(&lpFindLabel->struStartTime, &lpFindLabel->struStopTime, &from, &to))) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = NetSdkSearches().OpenTags(lUserID, lpFindLabel->lChannel, from, to, FieldText(lpFindLabel->sLabelName),
                                          &handle);
    }
    return call.Finish(error) ? handle : -1;
}

LONG NET_DVR_FindNextLabel(LONG lFindHandle, LPNET_DVR_FINDLABEL_DATA lpFindData) {
    if (lpFindData == nullptr) {
        CNetSdkCall call("NET_DVR_FindNextLabel", -1, "handle=" + std::to_string(lFindHandle));
        call.Finish(NET_DVR_PARAMETER_ERROR);
        return -1;
    }
    kelosim::CSimSearchExtras::SItem item;
    const LONG status = SearchNext("NET_DVR_FindNextLabel", lFindHandle, &item);
    if (status == NET_DVR_FILE_SUCCESS) {
        std::memset(lpFindData, 0, sizeof(*lpFindData));
        PutField(lpFindData->sLabelName, item.name);
        NetSdkLocalToTime(item.begin, &lpFindData->struTimeLabel);
        std::memcpy(lpFindData->struLabelIdentify.sLabelIdentify, item.identifier.data(),
                    std::min(item.identifier.size(), sizeof(lpFindData->struLabelIdentify.sLabelIdentify)));
    }
    return status;
}

BOOL NET_DVR_StopFindLabel(LONG lFindHandle) { return SearchClose("NET_DVR_StopFindLabel", lFindHandle); }

BOOL NET_DVR_InsertRecordLabel(LONG lPlayHandle, LPNET_DVR_RECORD_LABEL lpRecordLabel,
                               LPNET_DVR_LABEL_IDENTIFY lpIdentify) {
    CNetSdkCall call("NET_DVR_InsertRecordLabel", -1,
                     lpRecordLabel != nullptr ? "handle=" + std::to_string(lPlayHandle) +
                                                    " quick=" + std::to_string(lpRecordLabel->byQuickAdd) +
                                                    " name=" + FieldText(lpRecordLabel->sLabelName)
                                              : std::string("label missing"));
    DWORD error = call.Begin();
    if (error == 0 &&
        (lpRecordLabel == nullptr || lpIdentify == nullptr || lpRecordLabel->dwSize != sizeof(NET_DVR_RECORD_LABEL))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    time_t at = 0;
    if (error == 0 && !NetSdkTimeToLocal(&lpRecordLabel->struTimeLabel, &at)) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    std::string identifier;
    if (error == 0) {
        const std::string name = lpRecordLabel->byQuickAdd ? std::string() : FieldText(lpRecordLabel->sLabelName);
        error = NetSdkSearches().InsertTag(lPlayHandle, at, name, &identifier);
    }
    if (error == 0) {
        std::memset(lpIdentify, 0, sizeof(*lpIdentify));
        std::memcpy(lpIdentify->sLabelIdentify, identifier.data(),
                    std::min(identifier.size(), sizeof(lpIdentify->sLabelIdentify)));
    }
    return call.Finish(error);
}

BOOL NET_DVR_ModifyRecordLabel(LONG lUserID, LPNET_DVR_MOD_RECORD_LABEL lpModLabel) {
    CNetSdkCall call("NET_DVR_ModifyRecordLabel", lUserID,
                     lpModLabel != nullptr ? "name=" + FieldText(lpModLabel->sLabelName) : std::string());
    DWORD error = call.Begin();
    if (error == 0 && lpModLabel == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        const auto* id = reinterpret_cast<const char*>(lpModLabel->struIdentify.sLabelIdentify);
        error =
            NetSdkSearches().RenameTag(lUserID, std::string(id, strnlen(id, 64)), FieldText(lpModLabel->sLabelName));
    }
    return call.Finish(error);
}

BOOL NET_DVR_DelRecordLabel(LONG lUserID, LPNET_DVR_DEL_LABEL_PARAM lpDelLabel) {
    CNetSdkCall call("NET_DVR_DelRecordLabel", lUserID,
                     lpDelLabel != nullptr ? "count=" + std::to_string(lpDelLabel->wLabelNum) : std::string());
    DWORD error = call.Begin();
    if (error == 0 && (lpDelLabel == nullptr || lpDelLabel->dwSize != sizeof(NET_DVR_DEL_LABEL_PARAM) ||
                       lpDelLabel->byMode != NET_DVR_LABEL_DEL_BY_IDENTIFY ||
                       lpDelLabel->wLabelNum > NET_DVR_MAX_DEL_LABEL_IDENTIFY)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    for (WORD i = 0; error == 0 && i < lpDelLabel->wLabelNum; ++i) {
        const auto* id = reinterpret_cast<const char*>(lpDelLabel->struIndentify[i].sLabelIdentify);
        error = NetSdkSearches().DeleteTag(lUserID, std::string(id, strnlen(id, 64)));
    }
    return call.Finish(error);
}

LONG NET_DVR_SmartSearch(LONG lUserID, LPNET_DVR_SMART_SEARCH_PARAM lpSearchParam) {
    std::string detail("condition missing");
    if (lpSearchParam != nullptr) {
        unsigned cells = 0;
        // The marked cells' bounding rows and columns: with the count, a
        // test sees which rectangle of the grid went out.
        int top = -1, bottom = -1, left = -1, right = -1;
        int r = 0;
        for (const auto& row : lpSearchParam->byMotionScope) {
            int c = 0;
            for (BYTE cell : row) {
                if (cell != 0) {
                    ++cells;
                    top = top < 0 ? r : top;
                    bottom = r;
                    left = left < 0 || c < left ? c : left;
                    right = c > right ? c : right;
                }
                ++c;
            }
            ++r;
        }
        const std::string box = cells == 0 ? std::string("none")
                                           : "r" + std::to_string(top) + "-" + std::to_string(bottom) + ",c" +
                                                 std::to_string(left) + "-" + std::to_string(right);
        detail = "channel=" + std::to_string(lpSearchParam->byChan) + " cells=" + std::to_string(cells) +
                 " box=" + box + " sensitivity=" + std::to_string(lpSearchParam->bySensitivity);
    }
    CNetSdkCall call("NET_DVR_SmartSearch", lUserID, detail);
    DWORD error = call.Begin();
    if (error == 0 &&
        (lpSearchParam == nullptr || lpSearchParam->bySensitivity < 1 || lpSearchParam->bySensitivity > 3)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    time_t from = 0, to = 0;
    if (error == 0 && (!NetSdkSpanToLocal(&lpSearchParam->struStartTime, &lpSearchParam->struEndTime, &from, &to))) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = NetSdkSearches().OpenSmart(lUserID, lpSearchParam->byChan, from, to, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

LONG NET_DVR_SearchNextInfo(LONG lSearchHandle, LPNET_DVR_SMART_SEARCH_RET lpSearchInfo) {
    if (lpSearchInfo == nullptr) {
        CNetSdkCall call("NET_DVR_SearchNextInfo", -1, "handle=" + std::to_string(lSearchHandle));
        call.Finish(NET_DVR_PARAMETER_ERROR);
        return -1;
    }
    kelosim::CSimSearchExtras::SItem item;
    const LONG status = SearchNext("NET_DVR_SearchNextInfo", lSearchHandle, &item);
    if (status == NET_DVR_FILE_SUCCESS) {
        std::memset(lpSearchInfo, 0, sizeof(*lpSearchInfo));
        NetSdkLocalToTime(item.begin, &lpSearchInfo->struStartTime);
        NetSdkLocalToTime(item.end, &lpSearchInfo->struEndTime);
    }
    return status;
}

BOOL NET_DVR_StopSearch(LONG lSearchHandle) { return SearchClose("NET_DVR_StopSearch", lSearchHandle); }
