#include "IPProtolConfig.h"

namespace YKConfig {

int IPProtolConfig::GetStruFromDev() {
    return ReadRecord([this](NET_DVR_IPC_PROTO_LIST& scratch) {
        if (NET_DVR_GetIPCProtoList(m_lUserID, &scratch)) {
            return true;
        }
        const int code = static_cast<int>(NET_DVR_GetLastError());
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetIPCProtoLis Error.");
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
        return false;
    });
}

// Read only: nothing is sent and no error is recorded.
int IPProtolConfig::SaveStruToDev() { return 0; }

}  // namespace YKConfig
