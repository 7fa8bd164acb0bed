#include "xrnetsdk/NetSdkStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CNetSdkCall.h"
#include "CNetSdkWindowPlayer.h"
#include "CSimBackup.h"
#include "CSimEventSearch.h"
#include "CSimMedia.h"
#include "CSimPictures.h"
#include "CSimWorld.h"
#include "NetSdkFields.h"
#include "NetSdkRecordFind.h"
#include "NetSdkTime.h"
#include "SimBytes.h"
#include "SimStorageServer.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

kelosim::CSimMedia& NetSdkMedia() { return kelosim::CSimMedia::Instance(); }

// The window players of live views and playbacks that were given a window.
// The stream's data sink owns its player, so the player goes with the
// stream however it ends (a stop, a logout, the SDK's cleanup); this map
// only finds it for the control calls.
std::mutex g_netSdkWindowMutex;
std::map<LONG, std::weak_ptr<CNetSdkWindowPlayer>> g_netSdkWindows;

void NetSdkKeepWindow(LONG handle, const std::shared_ptr<CNetSdkWindowPlayer>& player) {
    std::lock_guard<std::mutex> lock(g_netSdkWindowMutex);
    for (auto it = g_netSdkWindows.begin(); it != g_netSdkWindows.end();) {
        it = it->second.expired() ? g_netSdkWindows.erase(it) : std::next(it);
    }
    g_netSdkWindows[handle] = player;
}

std::shared_ptr<CNetSdkWindowPlayer> NetSdkWindowOf(LONG handle) {
    std::lock_guard<std::mutex> lock(g_netSdkWindowMutex);
    auto it = g_netSdkWindows.find(handle);
    return it == g_netSdkWindows.end() ? nullptr : it->second.lock();
}

LONG NetSdkStartLive(const char* function, LONG lUserID, LPNET_DVR_CLIENTINFO info, NET_DVR_REALDATA_CALLBACK callback,
                     void* user, bool zero) {
    const bool sub = info != nullptr && (static_cast<DWORD>(info->lLinkMode) & 0x80000000u) != 0;
    CNetSdkCall call(function, lUserID,
                     info != nullptr ? "channel=" + std::to_string(info->lChannel) + (sub ? " sub" : " main") : "");
    DWORD error = call.Begin();
    if (error == 0 && info == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error != 0) {
        call.Finish(error);
        return -1;
    }
    std::shared_ptr<CNetSdkWindowPlayer> player;
    if (info->hPlayWnd != 0) {
        player = std::make_shared<CNetSdkWindowPlayer>(info->hPlayWnd, true);
    }
    auto sink = [callback, user, player](int32_t handle, uint32_t type, const uint8_t* data, uint32_t length) {
        if (player) {
            player->Feed(type, data, length, []() { return true; });
        }
        if (callback != nullptr) {
            callback(handle, type, const_cast<BYTE*>(data), length, user);
        }
    };
    int32_t handle = -1;
    error = NetSdkMedia().StartLive(lUserID, info->lChannel, sub ? 1 : 0, zero, sink, &handle);
    if (error == 0 && player) {
        NetSdkKeepWindow(handle, player);
    }
    return call.Finish(error) ? handle : -1;
}

BOOL NetSdkStopLive(const char* function, LONG handle) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin();
    if (error == 0) {
        // The stream's sink may hold its player a moment longer; drawing
        // ends with this call all the same.
        if (std::shared_ptr<CNetSdkWindowPlayer> player = NetSdkWindowOf(handle)) {
            player->SetDraw(handle, nullptr, 0);
        }
        error = NetSdkMedia().StopLive(handle);
    }
    return call.Finish(error);
}

BOOL NetSdkKeyFrame(const char* function, LONG lUserID, LONG lChannel, kelosim::CSimMedia::EKeyFrame kind) {
    CNetSdkCall call(function, lUserID, "channel=" + std::to_string(lChannel));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkMedia().MakeKeyFrame(lUserID, lChannel, kind);
    }
    return call.Finish(error);
}

}  // namespace

extern "C" {

LONG NET_DVR_RealPlay_V30(LONG lUserID, LPNET_DVR_CLIENTINFO lpClientInfo, NET_DVR_REALDATA_CALLBACK fRealDataCallBack,
                          void* pUser, BOOL bBlocked) {
    (void)bBlocked;
    return NetSdkStartLive("NET_DVR_RealPlay_V30", lUserID, lpClientInfo, fRealDataCallBack, pUser, false);
}

BOOL NET_DVR_StopRealPlay(LONG lRealHandle) { return NetSdkStopLive("NET_DVR_StopRealPlay", lRealHandle); }

BOOL NET_DVR_RigisterDrawFun(LONG lRealHandle, NET_DVR_DRAWFUN_CALLBACK fDrawFun, DWORD dwUser) {
    CNetSdkCall call("NET_DVR_RigisterDrawFun", -1,
                     "handle=" + std::to_string(lRealHandle) + (fDrawFun != nullptr ? " set" : " removed"));
    DWORD error = call.Begin();
    if (error == 0 && !NetSdkMedia().HasSession(lRealHandle)) {
        error = NET_DVR_ORDER_ERROR;
    }
    std::shared_ptr<CNetSdkWindowPlayer> player;
    if (error == 0) {
        player = NetSdkWindowOf(lRealHandle);
        if (!player) {
            error = NET_DVR_PARAMETER_ERROR;  // a view without a window has nothing to draw on
        }
    }
    if (error == 0 && !player->SetDraw(lRealHandle, fDrawFun, dwUser)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetPlayerBufNumber(LONG lRealHandle, DWORD dwBufNum) {
    CNetSdkCall call("NET_DVR_SetPlayerBufNumber", -1,
                     "handle=" + std::to_string(lRealHandle) + " frames=" + std::to_string(dwBufNum));
    DWORD error = call.Begin();
    if (error == 0 && !NetSdkMedia().HasSession(lRealHandle)) {
        error = NET_DVR_ORDER_ERROR;
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetSDKSecretKey(LONG lUserID, char* sSecretKey) {
    // The key itself is a secret of the device: the log shows its length.
    const size_t length = sSecretKey != nullptr ? strnlen(sSecretKey, 32) : 0;
    CNetSdkCall call("NET_DVR_SetSDKSecretKey", lUserID,
                     sSecretKey != nullptr ? "length=" + std::to_string(length) : std::string("key missing"));
    DWORD error = call.Begin();
    if (error == 0 && sSecretKey == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0 && !kelosim::CSimWorld::Instance().SetSdkSecretKey(lUserID, std::string(sSecretKey, length))) {
        error = NET_DVR_USERNOTEXIST;
    }
    return call.Finish(error);
}

BOOL NET_DVR_MakeKeyFrame(LONG lUserID, LONG lChannel) {
    return NetSdkKeyFrame("NET_DVR_MakeKeyFrame", lUserID, lChannel, kelosim::CSimMedia::KeyMain);
}

BOOL NET_DVR_MakeKeyFrameSub(LONG lUserID, LONG lChannel) {
    return NetSdkKeyFrame("NET_DVR_MakeKeyFrameSub", lUserID, lChannel, kelosim::CSimMedia::KeySub);
}

LONG NET_DVR_ZeroStartPlay(LONG lUserID, LPNET_DVR_CLIENTINFO lpClientInfo, NET_DVR_REALDATA_CALLBACK fRealDataCallBack,
                           void* pUser, BOOL bBlocked) {
    (void)bBlocked;
    return NetSdkStartLive("NET_DVR_ZeroStartPlay", lUserID, lpClientInfo, fRealDataCallBack, pUser, true);
}

BOOL NET_DVR_ZeroStopPlay(LONG lRealHandle) { return NetSdkStopLive("NET_DVR_ZeroStopPlay", lRealHandle); }

BOOL NET_DVR_ZeroMakeKeyFrame(LONG lUserID, LONG lZeroChan) {
    return NetSdkKeyFrame("NET_DVR_ZeroMakeKeyFrame", lUserID, lZeroChan, kelosim::CSimMedia::KeyZero);
}

BOOL NET_DVR_ClientGetVideoEffect(LONG lRealHandle, DWORD* pBrightValue, DWORD* pContrastValue, DWORD* pSaturationValue,
                                  DWORD* pHueValue) {
    CNetSdkCall call("NET_DVR_ClientGetVideoEffect", -1, "handle=" + std::to_string(lRealHandle));
    DWORD error = call.Begin();
    if (error == 0 && (!pBrightValue || !pContrastValue || !pSaturationValue || !pHueValue)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    uint32_t values[4] = {0, 0, 0, 0};
    if (error == 0) {
        error = NetSdkMedia().VideoEffect(lRealHandle, values, false);
    }
    if (error == 0) {
        *pBrightValue = values[0];
        *pContrastValue = values[1];
        *pSaturationValue = values[2];
        *pHueValue = values[3];
    }
    return call.Finish(error);
}

BOOL NET_DVR_ClientSetVideoEffect(LONG lRealHandle, DWORD dwBrightValue, DWORD dwContrastValue, DWORD dwSaturationValue,
                                  DWORD dwHueValue) {
    CNetSdkCall call("NET_DVR_ClientSetVideoEffect", -1, "handle=" + std::to_string(lRealHandle));
    DWORD error = call.Begin();
    uint32_t values[4] = {dwBrightValue, dwContrastValue, dwSaturationValue, dwHueValue};
    if (error == 0) {
        error = NetSdkMedia().VideoEffect(lRealHandle, values, true);
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetPreviewResponseCallBack(NET_DVR_PREVIEW_RESPONSE_CALLBACK fResponseCallBack, void* pUser) {
    CNetSdkCall call("NET_DVR_SetPreviewResponseCallBack", -1, fResponseCallBack != nullptr ? "set" : "removed");
    const DWORD error = call.Begin();
    if (error == 0) {
        kelosim::CSimWorld::Instance().SetPreviewResponseCallback(fResponseCallBack, pUser);
    }
    return call.Finish(error);
}

BOOL NET_DVR_PreviewRequest(LONG lUserID, LONG lChannel, LPNET_DVR_PREVIEW_REQUEST lpRequest, DWORD dwReserved) {
    (void)dwReserved;
    CNetSdkCall call("NET_DVR_PreviewRequest", lUserID,
                     "channel=" + std::to_string(lChannel) +
                         (lpRequest != nullptr && lpRequest->byStreamType == 1 ? " sub" : " main"));
    DWORD error = call.Begin();
    if (error == 0 && (lpRequest == nullptr || lpRequest->byStreamType > 1)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = NetSdkMedia().StartPushLive(lUserID, lChannel, lpRequest->byStreamType, &handle);
    }
    if (error == 0 && !kelosim::CSimWorld::Instance().PreviewWithheld()) {
        // A refused answer makes the device give the stream up.
        kelosim::CSimWorld::Instance().PostPreviewResponse(lUserID, handle, [handle](LONG result) {
            if (result != 0) {
                NetSdkMedia().StopLive(handle);
            }
        });
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetRealDataCallBack(LONG lRealHandle, NET_DVR_REALDATA_CALLBACK fRealDataCallBack, void* pUser) {
    CNetSdkCall call("NET_DVR_SetRealDataCallBack", -1, "handle=" + std::to_string(lRealHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        kelosim::CSimMedia::DataSink sink;
        if (fRealDataCallBack != nullptr) {
            sink = [fRealDataCallBack, pUser](int32_t handle, uint32_t type, const uint8_t* data, uint32_t length) {
                fRealDataCallBack(handle, type, const_cast<BYTE*>(data), length, pUser);
            };
        }
        error = NetSdkMedia().SetLiveSink(lRealHandle, std::move(sink));
    }
    return call.Finish(error);
}

LONG NET_DVR_FindFile_V30(LONG lUserID, LPNET_DVR_FILECOND pFindCond) {
    return NetSdkFindRecords("NET_DVR_FindFile_V30", lUserID, pFindCond);
}

LONG NET_DVR_FindNextFile_V30(LONG lFindHandle, LPNET_DVR_FINDDATA_V30 lpFindData) {
    return NetSdkFindNextRecord("NET_DVR_FindNextFile_V30", lFindHandle, lpFindData);
}

BOOL NET_DVR_FindClose_V30(LONG lFindHandle) {
    CNetSdkCall call("NET_DVR_FindClose_V30", -1, "handle=" + std::to_string(lFindHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        // Record and event searches share this close; their handles never meet.
        error = kelosim::CSimEventSearch::Instance().Has(lFindHandle)
                    ? kelosim::CSimEventSearch::Instance().Close(lFindHandle)
                    : NetSdkMedia().FindClose(lFindHandle);
    }
    return call.Finish(error);
}

LONG NET_DVR_FindPicture(LONG lUserID, LPNET_DVR_FIND_PICTURE_PARAM pFindParam) {
    CNetSdkCall call("NET_DVR_FindPicture", lUserID,
                     pFindParam ? "channel=" + std::to_string(pFindParam->lChannel) +
                                      " type=" + std::to_string(pFindParam->byFileType)
                                : std::string("condition missing"));
    DWORD error = call.Begin();
    const std::string device = kelosim::CSimWorld::Instance().DeviceIdOfLogin(lUserID);
    if (error == 0 && device.empty()) {
        error = NET_DVR_USERNOTEXIST;
    }
    if (error == 0 && (pFindParam == nullptr || pFindParam->dwSize != sizeof(NET_DVR_FIND_PICTURE_PARAM))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    time_t from = 0, to = 0;
    if (error == 0 && (!NetSdkSpanToLocal(&pFindParam->struStartTime, &pFindParam->struStopTime, &from, &to))) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    LONG handle = -1;
    if (error == 0) {
        const std::string card =
            pFindParam->byNeedCard
                ? std::string(pFindParam->sCardNum, strnlen(pFindParam->sCardNum, sizeof(pFindParam->sCardNum)))
                : std::string();
        handle = kelosim::CSimPictures::Instance().Open(device, pFindParam->lChannel, from, to, card,
                                                        pFindParam->byFileType);
    }
    return call.Finish(error) ? handle : -1;
}

LONG NET_DVR_FindNextPicture(LONG lFindHandle, LPNET_DVR_FIND_PICTURE lpFindData) {
    CNetSdkCall call("NET_DVR_FindNextPicture", -1, "handle=" + std::to_string(lFindHandle));
    DWORD error = call.Begin();
    if (error == 0 && lpFindData == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    simctl::DevicePicture picture;
    int status = -1;
    if (error == 0 && kelosim::CSimPictures::Instance().Finding(lFindHandle)) {
        // The device takes a moment before its first answer; a broken search
        // counts only the answers that follow.
        call.Finish(0);
        return NET_DVR_ISFINDING;
    }
    if (error == 0) {
        bool refuse = false;
        if (const uint32_t broken = kelosim::CSimBackup::Instance().TakePictureBreak(&refuse)) {
            // The device gave the search up: the answer says so, the error tells why.
            call.Finish(broken);
            return refuse ? -1 : NET_DVR_FILE_EXCEPTION;
        }
        status = kelosim::CSimPictures::Instance().Next(lFindHandle, &picture);
        if (status < 0) {
            error = NET_DVR_PARAMETER_ERROR;
        }
    }
    if (!call.Finish(error)) {
        return -1;
    }
    if (status == NET_DVR_FILE_SUCCESS) {
        std::memset(lpFindData, 0, sizeof(*lpFindData));
        std::memcpy(lpFindData->sFileName, picture.name.data(),
                    std::min(picture.name.size(), sizeof(lpFindData->sFileName)));
        const time_t t = static_cast<time_t>(picture.time);
        struct tm local {};
        localtime_r(&t, &local);
        lpFindData->struTime.dwYear = static_cast<DWORD>(local.tm_year + 1900);
        lpFindData->struTime.dwMonth = static_cast<DWORD>(local.tm_mon + 1);
        lpFindData->struTime.dwDay = static_cast<DWORD>(local.tm_mday);
        lpFindData->struTime.dwHour = static_cast<DWORD>(local.tm_hour);
        lpFindData->struTime.dwMinute = static_cast<DWORD>(local.tm_min);
        lpFindData->struTime.dwSecond = static_cast<DWORD>(local.tm_sec);
        lpFindData->dwFileSize = static_cast<DWORD>(picture.data.size());
        std::memcpy(lpFindData->sCardNum, picture.cardNo.data(),
                    std::min(picture.cardNo.size(), sizeof(lpFindData->sCardNum)));
    }
    return status;
}

BOOL NET_DVR_CloseFindPicture(LONG lFindHandle) {
    CNetSdkCall call("NET_DVR_CloseFindPicture", -1, "handle=" + std::to_string(lFindHandle));
    DWORD error = call.Begin();
    if (error == 0 && !kelosim::CSimPictures::Instance().Close(lFindHandle)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetPicture_V30(LONG lUserID, const char* sDVRFileName, char* sSavedFileBuf, DWORD dwBufLen,
                            DWORD* lpRetLen) {
    CNetSdkCall call("NET_DVR_GetPicture_V30", lUserID, sDVRFileName ? sDVRFileName : "");
    DWORD error = call.Begin();
    const std::string device = kelosim::CSimWorld::Instance().DeviceIdOfLogin(lUserID);
    std::vector<uint8_t> data;
    if (error == 0 && device.empty()) {
        error = NET_DVR_USERNOTEXIST;
    }
    if (error == 0 && (sDVRFileName == nullptr || sSavedFileBuf == nullptr)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0 && !kelosim::CSimPictures::Instance().Get(device, sDVRFileName, &data)) {
        error = NET_DVR_NO_SUCH_FILE;
    }
    if (error == 0 && data.size() > dwBufLen) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        std::memcpy(sSavedFileBuf, data.data(), data.size());
        if (lpRetLen != nullptr) {
            *lpRetLen = static_cast<DWORD>(data.size());
        }
    }
    return call.Finish(error);
}

LONG NET_DVR_PlayBackByTime(LONG lUserID, LONG lChannel, LPNET_DVR_TIME lpStartTime, LPNET_DVR_TIME lpStopTime,
                            HWND hWnd) {
    CNetSdkCall call("NET_DVR_PlayBackByTime", lUserID,
                     "channel=" + std::to_string(lChannel) + " from=" + NetSdkTimeText(lpStartTime) +
                         " to=" + NetSdkTimeText(lpStopTime));
    DWORD error = call.Begin();
    time_t from = 0, to = 0;
    if (error == 0 && (!NetSdkTimeToLocal(lpStartTime, &from) || !NetSdkTimeToLocal(lpStopTime, &to))) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = NetSdkMedia().StartPlayback(lUserID, lChannel, from, to, &handle);
    }
    if (error == 0 && hWnd != 0) {
        auto player = std::make_shared<CNetSdkWindowPlayer>(hWnd, false);
        NetSdkKeepWindow(handle, player);
        NetSdkMedia().SetPlaybackSink(
            handle, [player](int32_t id, uint32_t type, const uint8_t* data, uint32_t length) {
                player->Feed(type, data, length, [id]() { return NetSdkMedia().HasSession(id); });
            });
    }
    return call.Finish(error) ? handle : -1;
}

LONG NET_DVR_PlayBackByTime_PCNVR(LONG lUserID, LPNET_DVR_PLAYCOND_PCNVR pCond) {
    std::string detail = "condition missing";
    if (pCond != nullptr) {
        detail = "device=" + FieldText(pCond->sDeviceIP) + ":" + std::to_string(pCond->wDevicePort) +
                 " serial=" + FieldText(pCond->sSerialNumber) + " channel=" + std::to_string(pCond->dwChannel);
    }
    CNetSdkCall call("NET_DVR_PlayBackByTime_PCNVR", lUserID, detail);
    DWORD error = call.Begin();
    if (error == 0 && (pCond == nullptr || pCond->dwSize != sizeof(NET_DVR_PLAYCOND_PCNVR))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    time_t from = 0, to = 0;
    if (error == 0 && (!NetSdkSpanToLocal(&pCond->struStartTime, &pCond->struStopTime, &from, &to))) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = kelosim::SimStoragePlayback(lUserID, FieldText(pCond->sDeviceIP), pCond->wDevicePort,
                                            FieldText(pCond->sSerialNumber), static_cast<int>(pCond->dwChannel), from,
                                            to, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

BOOL NET_DVR_SetPlayDataCallBack(LONG lPlayHandle, NET_DVR_PLAYDATA_CALLBACK fPlayDataCallBack, void* pUser) {
    CNetSdkCall call("NET_DVR_SetPlayDataCallBack", -1,
                     "handle=" + std::to_string(lPlayHandle) + (fPlayDataCallBack ? " set" : " removed"));
    DWORD error = call.Begin();
    if (error == 0) {
        std::shared_ptr<CNetSdkWindowPlayer> player = NetSdkWindowOf(lPlayHandle);
        kelosim::CSimMedia::DataSink sink;
        if (fPlayDataCallBack != nullptr || player) {
            sink = [fPlayDataCallBack, pUser, player](int32_t handle, uint32_t type, const uint8_t* data,
                                                      uint32_t length) {
                if (player) {
                    // Stops and the SDK's cleanup end the session first, so
                    // a feed waiting for room lets go of the stream.
                    player->Feed(type, data, length, [handle]() { return NetSdkMedia().HasSession(handle); });
                }
                if (fPlayDataCallBack != nullptr) {
                    fPlayDataCallBack(handle, type, const_cast<BYTE*>(data), length, pUser);
                }
            };
        }
        error = NetSdkMedia().SetPlaybackSink(lPlayHandle, sink);
    }
    return call.Finish(error);
}

BOOL NET_DVR_PlayBackControl(LONG lPlayHandle, DWORD dwControlCode, DWORD dwInValue, DWORD* lpOutValue) {
    CNetSdkCall call("NET_DVR_PlayBackControl", -1,
                     "handle=" + std::to_string(lPlayHandle) + " command=" + std::to_string(dwControlCode));
    DWORD error = call.Begin();
    if (error == 0) {
        uint32_t out = 0;
        error = NetSdkMedia().PlaybackControl(lPlayHandle, dwControlCode, dwInValue, &out);
        if (error == 0 && lpOutValue != nullptr) {
            *lpOutValue = out;
        }
    }
    if (error == 0) {
        if (std::shared_ptr<CNetSdkWindowPlayer> player = NetSdkWindowOf(lPlayHandle)) {
            player->Control(dwControlCode);
        }
    }
    return call.Finish(error);
}

BOOL NET_DVR_PlayBackControl_V40(LONG lPlayHandle, DWORD dwControlCode, void* lpInBuffer, DWORD dwInLen,
                                 void* lpOutBuffer, DWORD* lpOutLen) {
    std::string detail = "handle=" + std::to_string(lPlayHandle) + " command=" + std::to_string(dwControlCode);
    if (dwControlCode == NET_DVR_PLAYSETRATE && lpInBuffer != nullptr && dwInLen >= 4) {
        uint32_t rate = 0;
        std::memcpy(&rate, lpInBuffer, 4);
        detail += " rate=" + std::to_string(rate);
    }
    CNetSdkCall call("NET_DVR_PlayBackControl_V40", -1, detail);
    DWORD error = call.Begin();
    uint32_t in = 0;
    if (error == 0 && dwControlCode == NET_DVR_PLAYSETRATE) {
        if (lpInBuffer == nullptr || dwInLen < 4) {
            error = NET_DVR_PARAMETER_ERROR;
        } else {
            std::memcpy(&in, lpInBuffer, 4);
        }
    }
    if (error == 0 && dwControlCode == NET_DVR_PLAYGETPOS && lpOutBuffer == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        uint32_t out = 0;
        error = NetSdkMedia().PlaybackControl(lPlayHandle, dwControlCode, in, &out);
        if (error == 0 && dwControlCode == NET_DVR_PLAYGETPOS) {
            std::memcpy(lpOutBuffer, &out, 4);
            if (lpOutLen != nullptr) {
                *lpOutLen = 4;
            }
        }
    }
    if (error == 0) {
        if (std::shared_ptr<CNetSdkWindowPlayer> player = NetSdkWindowOf(lPlayHandle)) {
            player->Control(dwControlCode);
        }
    }
    return call.Finish(error);
}

BOOL NET_DVR_StopPlayBack(LONG lPlayHandle) {
    CNetSdkCall call("NET_DVR_StopPlayBack", -1, "handle=" + std::to_string(lPlayHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkMedia().StopPlayback(lPlayHandle);
    }
    return call.Finish(error);
}

LONG NET_DVR_GetFileByName(LONG lUserID, const char* sDVRFileName, const char* sSavedFileName) {
    CNetSdkCall call("NET_DVR_GetFileByName", lUserID,
                     "file=" + std::string(sDVRFileName != nullptr ? sDVRFileName : "(null)"));
    DWORD error = call.Begin();
    if (error == 0 && (sDVRFileName == nullptr || sSavedFileName == nullptr)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = NetSdkMedia().StartDownload(lUserID, sDVRFileName, sSavedFileName, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

int NET_DVR_GetDownloadPos(LONG lFileHandle) {
    CNetSdkCall call("NET_DVR_GetDownloadPos", -1, "handle=" + std::to_string(lFileHandle));
    DWORD error = call.Begin();
    if (error == NET_DVR_NOINIT) {
        call.Finish(error);
        return -1;
    }
    if (error != 0) {
        // An injected failure breaks the transfer the way a device fault
        // does; callers stop at a value above 100.
        call.Finish(error);
        return 200;
    }
    uint32_t posError = 0;
    const int position = NetSdkMedia().DownloadPos(lFileHandle, &posError);
    call.Finish(posError);
    return posError == 0 ? position : -1;
}

BOOL NET_DVR_StopGetFile(LONG lFileHandle) {
    CNetSdkCall call("NET_DVR_StopGetFile", -1, "handle=" + std::to_string(lFileHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkMedia().StopDownload(lFileHandle);
    }
    return call.Finish(error);
}

}  // extern "C"
