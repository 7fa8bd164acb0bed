/*
 * Carries the SDK's general calls: start and cleanup, logging, connect time, error lookup, login,
 * logout and the exception callback. Each call that does work opens a CNetSdkCall and ends it with
 * Finish, while the two error functions only read what CNetSdkCall holds as the last error and
 * open no call of their own. Calls that belong to no login pass -1 in its place.
 */
#include "xrnetsdk/NetSdkCore.h"

#include <string>

#include "CNetSdkCall.h"
#include "CNetSdkLog.h"
#include "CSimWorld.h"
#include "NetSdkErrorText.h"

namespace {
kelosim::CSimWorld& NetSdkWorld() { return kelosim::CSimWorld::Instance(); }
}  // namespace

extern "C" {

BOOL ROV_OVO_Dazo(void) {
    CNetSdkCall call("ROV_OVO_Dazo", -1);
    // Asks for a planned failure directly instead of through Begin, which the other calls here
    // use.
    DWORD error = NetSdkWorld().Faults().TakeFailure("ROV_OVO_Dazo");
    std::string why;
    if (error == 0) {
        error = NetSdkWorld().InitSdk(&why);
    }
    return call.Finish(error, why);
}

BOOL NET_DVR_Cleanup(void) {
    CNetSdkCall call("NET_DVR_Cleanup", -1);
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkWorld().CleanupSdk();
    }
    // The log is closed after Finish and only on success, so the cleanup call itself is ended
    // while the log is still open.
    const BOOL ok = call.Finish(error);
    if (ok) {
        CNetSdkLog::Instance().Close();
    }
    return ok;
}

BOOL NET_DVR_SetLogToFile(DWORD dwLogLevel, const char* strLogDir, BOOL bAutoDel) {
    CNetSdkCall call("NET_DVR_SetLogToFile", -1,
                     "level=" + std::to_string(dwLogLevel) + " dir=" + (strLogDir != nullptr ? strLogDir : "-"));
    DWORD error = call.Begin();
    // Level 0 needs no directory: it passes with a null one, which becomes an empty string below.
    // From level 1 on, a directory must be named.
    if (error == 0 && dwLogLevel > 0 && (strLogDir == nullptr || strLogDir[0] == '\0')) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0 &&
        !CNetSdkLog::Instance().SetTarget(dwLogLevel, strLogDir != nullptr ? strLogDir : "", bAutoDel != FALSE)) {
        error = NET_DVR_LOGFILE_ERROR;
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetConnectTime(DWORD dwWaitTime, DWORD dwTryTimes) {
    CNetSdkCall call("NET_DVR_SetConnectTime", -1,
                     "wait=" + std::to_string(dwWaitTime) + " tries=" + std::to_string(dwTryTimes));
    const DWORD error = call.Begin();
    if (error == 0) {
        // Only the wait time reaches the world; the number of tries appears in the call's detail
        // alone.
        NetSdkWorld().SetConnectTime(dwWaitTime);
    }
    return call.Finish(error);
}

DWORD NET_DVR_GetLastError(void) { return CNetSdkCall::LastError(); }

// For the thread's last error, a call that knew why it failed beyond its
// number (a refused ROV_OVO_Dazo names the scenario file and field it could
// not load) gives those words instead of the number's text.
const char* NET_DVR_GetErrorMsg(LONG* pErrorNo) {
    if (pErrorNo == nullptr) {
        if (const char* why = CNetSdkCall::LastErrorText()) {
            return why;
        }
    }
    // A given pErrorNo is read and not written: it names the number to put into words. Without it,
    // the number is the last error.
    const DWORD number = pErrorNo != nullptr ? static_cast<DWORD>(*pErrorNo) : CNetSdkCall::LastError();
    return NetSdkErrorText(number);
}

LONG NET_DVR_Login_V30(const char* sDVRIP, WORD wDVRPort, const char* sUserName, const char* sPassword,
                       LPNET_DVR_DEVICEINFO_V30 lpDeviceInfo) {
    // The password stays out of the call record and the log.
    std::string detail = "address=" + std::string(sDVRIP != nullptr ? sDVRIP : "(null)") +
                         " port=" + std::to_string(wDVRPort) +
                         " user=" + std::string(sUserName != nullptr ? sUserName : "(null)");
    CNetSdkCall call("NET_DVR_Login_V30", -1, detail);
    DWORD error = call.Begin();
    if (error == 0 && (sDVRIP == nullptr || sUserName == nullptr || sPassword == nullptr)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    LONG login = -1;
    if (error == 0) {
        uint32_t loginError = 0;
        login = NetSdkWorld().Login(sDVRIP, wDVRPort, sUserName, sPassword, lpDeviceInfo, &loginError);
        error = loginError;
    }
    // Set before Finish, so the call carries its new login when it ends; it was opened with -1
    // because none existed yet. After a failure the caller gets -1, whatever Login returned.
    call.SetLogin(login);
    return call.Finish(error) ? login : -1;
}

BOOL NET_DVR_Logout_V30(LONG lUserID) {
    CNetSdkCall call("NET_DVR_Logout_V30", lUserID);
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkWorld().Logout(lUserID);
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetExceptionCallBack_V30(UINT nMessage, HWND hWnd, NET_DVR_EXCEPTION_CALLBACK fExceptionCallBack,
                                      void* pUser) {
    CNetSdkCall call("NET_DVR_SetExceptionCallBack_V30", -1, fExceptionCallBack != nullptr ? "set" : "removed");
    const DWORD error = call.Begin();
    if (error == 0) {
        // A null callback is passed on as well, which the detail above calls removed.
        NetSdkWorld().SetExceptionCallback(fExceptionCallBack, pUser);
    }
    return call.Finish(error);
}

}  // extern "C"
