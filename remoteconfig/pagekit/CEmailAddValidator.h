#ifndef YK_CONFIG_FRAME_CEMAILADDVALIDATOR_H
#define YK_CONFIG_FRAME_CEMAILADDVALIDATOR_H

#include "CMaxLenRegExpValidator.h"

namespace YKConfig {

// What may be typed into an e-mail address field: letters, digits and
// , _ . @ [ ] -. The form of the address is checked on saving.
class CEmailAddValidator : public CMaxLenRegExpValidator {
    Q_OBJECT

public:
    CEmailAddValidator(int maxLength, QObject* parent);

    static QRegExp GetReg();
};

}  // namespace YKConfig

#endif
