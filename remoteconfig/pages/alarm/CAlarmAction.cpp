#include "alarm/CAlarmAction.h"

namespace YKConfig {

CAlarmAction::CAlarmAction(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CAlarmAction::ShowAlarmActionInfo(const EventAbility&, const BasicCapability&) {}

}  // namespace YKConfig
