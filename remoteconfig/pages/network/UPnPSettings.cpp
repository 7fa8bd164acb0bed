#include "network/UPnPSettings.h"

namespace YKConfig {

UPnPSettings::UPnPSettings(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void UPnPSettings::ShowUPnPInfo() {}

}  // namespace YKConfig
