#include "system/CDeviceServerConfig.h"

namespace YKConfig {

CDeviceServerConfig::CDeviceServerConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CDeviceServerConfig::ShowDevServerInfo() {}

}  // namespace YKConfig
