#include "devlog/CRemoteLog.h"

namespace YKConfig {

CRemoteLog::CRemoteLog(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
