#include "network/CNetWorkGeneral.h"

namespace YKConfig {

CNetWorkGeneral::CNetWorkGeneral(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
