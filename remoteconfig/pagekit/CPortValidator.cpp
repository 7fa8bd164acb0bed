#include "CPortValidator.h"

namespace YKConfig {

CPortValidator::CPortValidator(QObject* parent) : CIntValidator(1, 65535, parent) {}

}  // namespace YKConfig
