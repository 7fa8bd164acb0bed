#ifndef YK_CONFIG_FRAME_CSDKPORTVALIDATOR_H
#define YK_CONFIG_FRAME_CSDKPORTVALIDATOR_H

#include "Public/Validator/CIntValidator.h"

namespace YKConfig {

// The device's SDK port: 2000 to 65535.
class CSDKPortValidator : public CIntValidator {
    Q_OBJECT

public:
    explicit CSDKPortValidator(QObject* parent);
};

}  // namespace YKConfig

#endif
