#include "decoder/CCodeDisplay.h"

namespace YKConfig {

CCodeDisplay::CCodeDisplay(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
