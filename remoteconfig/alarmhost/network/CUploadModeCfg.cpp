#include "network/CUploadModeCfg.h"

namespace YKConfig {

CUploadModeCfg::CUploadModeCfg(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CUploadModeCfg::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
