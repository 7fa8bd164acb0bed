#include "alarm/CVQDManual.h"

namespace YKConfig {

CVQDManual::CVQDManual(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
