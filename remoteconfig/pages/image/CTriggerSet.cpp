#include "image/CTriggerSet.h"

namespace YKConfig {

CTriggerSet::CTriggerSet(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {}

void CTriggerSet::SetInitInfo() {}

}  // namespace YKConfig
