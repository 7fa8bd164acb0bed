#include "AbstractSTDDeviceConfig.h"

#include "CYKRemErrorCode.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

bool StdFailed(const char* format) {
    const int code = static_cast<int>(NET_DVR_GetLastError());
    YK_REM_OutputDebug(YK_REM_LOG_ERROR, format, code);
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
    return false;
}

}  // namespace

bool AbstractSTDDeviceConfig::GetConfig(tagNET_DVR_STD_CONFIG& config) {
    if (m_lUserID < 0) {
        return false;
    }
    if (!NET_DVR_GetSTDConfig(m_lUserID, static_cast<DWORD>(m_iGetCmd), &config)) {
        return StdFailed("NET_DVR_GetSTDConfig failed! Errorcode is %d");
    }
    return true;
}

bool AbstractSTDDeviceConfig::SetConfig(const tagNET_DVR_STD_CONFIG& config) {
    if (m_lUserID < 0) {
        return false;
    }
    // The SDK may write into the record it is given; the caller's stays as it was.
    tagNET_DVR_STD_CONFIG copy = config;
    if (!NET_DVR_SetSTDConfig(m_lUserID, static_cast<DWORD>(m_iSetCmd), &copy)) {
        return StdFailed("NET_DVR_SetSTDConfig failed! Errorcode is %d");
    }
    return true;
}

bool AbstractSTDDeviceConfig::Control(const tagNET_DVR_STD_CONTROL& control) {
    if (m_lUserID < 0) {
        return false;
    }
    tagNET_DVR_STD_CONTROL copy = control;
    if (!NET_DVR_STDControl(m_lUserID, static_cast<DWORD>(m_iSetCmd), &copy)) {
        return StdFailed("NET_DVR_STDControl failed! Errorcode is %d");
    }
    return true;
}

}  // namespace YKConfig
