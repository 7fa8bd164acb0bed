#include "common/AlarmHostSdkError.h"

#include "CYKRemErrorCode.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "XRNetSDK.h"

namespace YKConfig {

QString ShowSdkLastError(QWidget* page, const QString& prefix, bool show) {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(NET_DVR_GetLastError()));
    CBusinessInterfaceMgr* messages = CBusinessInterfaceMgr::Instance();
    return messages != nullptr ? messages->ShowLastErrorInfo(page, prefix, show) : QString();
}

}  // namespace YKConfig
