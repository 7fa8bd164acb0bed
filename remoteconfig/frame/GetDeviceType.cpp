#include "GetDeviceType.h"

#include <cstring>

#include "CYKRemErrorCode.h"
#include "RecordAnswer.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

bool ReadDeviceParameters(int loginId, NET_DVR_DEVICECFG_V40& parameters) {
    std::memset(&parameters, 0, sizeof(parameters));
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(loginId, NET_DVR_GET_DEVICECFG_V40, -1, &parameters, sizeof(parameters), &returned)) {
        const DWORD error = NET_DVR_GetLastError();
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetDVRConfig failed! Errorcode is %d", static_cast<int>(error));
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(error));
        return false;
    }
    // Part of the record would give a device type of its zeros.
    if (!RecordAnswer::Take(parameters, returned)) {
        RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(parameters), sizeof(parameters));
        return false;
    }
    return true;
}

int GetDeviceType(int loginId) {
    NET_DVR_DEVICECFG_V40 parameters;
    if (!ReadDeviceParameters(loginId, parameters)) {
        return -1;
    }
    return parameters.wDevType;
}

}  // namespace YKConfig
