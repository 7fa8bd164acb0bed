#ifndef YK_CONFIG_FRAME_CASCIISPECSIGNVALIDATOR_H
#define YK_CONFIG_FRAME_CASCIISPECSIGNVALIDATOR_H

#include "CSpecialSignValidator.h"

namespace YKConfig {

// CSpecialSignValidator for fields a device keeps in ASCII: a typed
// character above 127 is refused.
class CASCIISpecSignValidator : public CSpecialSignValidator {
    Q_OBJECT

public:
    CASCIISpecSignValidator(int maxLength, QObject* parent);

    State validate(QString& text, int& pos) const override;
};

}  // namespace YKConfig

#endif
