#include "LogSDKLastError.h"

#include "HubErrorStore.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

void LogSDKLastError(const char* name, int channel) {
    const unsigned int error = NET_DVR_GetLastError();
    const char* shown = name != nullptr ? name : "";
    if (channel == -1) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "AlarmDevice: Call %s failed. Last Error: %d", shown,
                           static_cast<int>(error));
    } else {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "AlarmDevice: Call %s failed. Channel: %d. Last Error: %d", shown, channel,
                           static_cast<int>(error));
    }
    RecordHubError(1, static_cast<int>(error));
}

}  // namespace YKConfig
