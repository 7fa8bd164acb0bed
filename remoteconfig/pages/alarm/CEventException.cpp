#include "alarm/CEventException.h"

namespace YKConfig {

CEventException::CEventException(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
