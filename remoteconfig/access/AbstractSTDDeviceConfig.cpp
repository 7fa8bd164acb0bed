#include "AbstractSTDDeviceConfig.h"

#include "CYKRemErrorCode.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

// Without a login nothing is called or recorded; a failed call logs its
// line with the SDK's number and records it. The SDK may write into the
// request it is given, so it gets a copy of the caller's.
template <class Request, class Call>
bool StdRun(int login, int command, Request request, const char* failure, Call call) {
    if (login < 0) {
        return false;
    }
    if (!call(login, static_cast<DWORD>(command), &request)) {
        const int code = static_cast<int>(NET_DVR_GetLastError());
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, failure, code);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
        return false;
    }
    return true;
}

}  // namespace

bool AbstractSTDDeviceConfig::GetConfig(tagNET_DVR_STD_CONFIG& config) {
    // The answer goes where the caller's request points, so the request
    // itself is passed as it is.
    return StdRun(m_lUserID, m_iGetCmd, &config, "NET_DVR_GetSTDConfig failed! Errorcode is %d",
                  [](LONG login, DWORD command, tagNET_DVR_STD_CONFIG** request) {
                      return NET_DVR_GetSTDConfig(login, command, *request);
                  });
}

bool AbstractSTDDeviceConfig::SetConfig(const tagNET_DVR_STD_CONFIG& config) {
    return StdRun(m_lUserID, m_iSetCmd, config, "NET_DVR_SetSTDConfig failed! Errorcode is %d", NET_DVR_SetSTDConfig);
}

bool AbstractSTDDeviceConfig::Control(const tagNET_DVR_STD_CONTROL& control) {
    return StdRun(m_lUserID, m_iSetCmd, control, "NET_DVR_STDControl failed! Errorcode is %d", NET_DVR_STDControl);
}

}  // namespace YKConfig
