#include "CSDKPortValidator.h"

namespace YKConfig {

CSDKPortValidator::CSDKPortValidator(QObject* parent) : CIntValidator(2000, 65535, parent) {}

}  // namespace YKConfig
