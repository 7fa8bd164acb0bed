#include "SdkLog.h"

#include "XRNetSDK.h"
#include "Zul.h"

namespace YKConfig {

void SdkLog::Print(const char* text) {
    const DWORD error = NET_DVR_GetLastError();
    ZUL_Debug("%s, error code[%d].\n", text != nullptr ? text : "", static_cast<int>(error));
}

}  // namespace YKConfig
