#ifndef YK_CONFIG_FRAME_CSPECIALSIGNVALIDATOR_H
#define YK_CONFIG_FRAME_CSPECIALSIGNVALIDATOR_H

#include "CMaxLenRegExpValidator.h"

namespace YKConfig {

// Free text without the signs a device rejects: < > ' " & (and , and ^).
class CSpecialSignValidator : public CMaxLenRegExpValidator {
    Q_OBJECT

public:
    CSpecialSignValidator(int maxLength, QObject* parent);

    // The same rule for places without a validator, a table column's input
    // pattern for instance.
    static QRegExp GetReg();
};

}  // namespace YKConfig

#endif
