#ifndef YK_CONFIG_FRAME_CPORTVALIDATOR_H
#define YK_CONFIG_FRAME_CPORTVALIDATOR_H

#include "Public/Validator/CIntValidator.h"

namespace YKConfig {

// Any network port: 1 to 65535.
class CPortValidator : public CIntValidator {
    Q_OBJECT

public:
    explicit CPortValidator(QObject* parent);
};

}  // namespace YKConfig

#endif
