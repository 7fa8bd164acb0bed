#include "CASCIISpecSignValidator.h"

namespace YKConfig {

CASCIISpecSignValidator::CASCIISpecSignValidator(int maxLength, QObject* parent)
    : CSpecialSignValidator(maxLength, parent) {}

QValidator::State CASCIISpecSignValidator::validate(QString& text, int& pos) const {
    // Only the character just typed is looked at.
    if (pos != 0 && pos <= text.size() && text.at(pos - 1).unicode() > 127) {
        return Invalid;
    }
    return CMaxLenRegExpValidator::validate(text, pos);
}

}  // namespace YKConfig
