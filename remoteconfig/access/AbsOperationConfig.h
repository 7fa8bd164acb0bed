#ifndef YK_CONFIG_ACCESS_ABSOPERATIONCONFIG_H
#define YK_CONFIG_ACCESS_ABSOPERATIONCONFIG_H

#include <cstdint>

#include "CYKRemErrorCode.h"
#include "XRNetSDK.h"

namespace YKConfig {

// Base of the long-running operation objects (upgrade, log search, resource
// usage, remote backup, RAID). Pages reach their operations by the concrete
// types; the hub only binds them to its login, by assigning m_lUserID.
class AbsOperationConfig {
public:
    virtual ~AbsOperationConfig() = default;

    // The login the operations act on; negative while there is none.
    int32_t m_lUserID = -1;

    // The SDK's error of the call that just failed, as the thread's error.
    static void RecordSdkError() {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(NET_DVR_GetLastError()));
    }
};

}  // namespace YKConfig

#endif
