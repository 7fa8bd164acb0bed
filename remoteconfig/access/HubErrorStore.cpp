#include "HubErrorStore.h"

#include "CYKRemErrorCode.h"
#include "XRNetSDK.h"

namespace YKConfig {

void RecordHubError(int kind, int code) { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(kind, code); }

void RecordHubSdkError() { RecordHubError(1, static_cast<int>(NET_DVR_GetLastError())); }

}  // namespace YKConfig
