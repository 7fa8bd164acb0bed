#ifndef YK_CONFIG_FRAME_CASSIISIGNVALIDATOR_H
#define YK_CONFIG_FRAME_CASSIISIGNVALIDATOR_H

#include "CMaxLenRegExpValidator.h"

namespace YKConfig {

// Text a device keeps in Latin-1: a typed character above 255 is refused.
// Any pattern is the caller's (setRegExp); without one every text passes.
class CASSIISignValidator : public CMaxLenRegExpValidator {
    Q_OBJECT

public:
    CASSIISignValidator(int maxLength, QObject* parent);

    State validate(QString& text, int& pos) const override;
};

}  // namespace YKConfig

#endif
