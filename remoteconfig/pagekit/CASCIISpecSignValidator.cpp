#include "CASCIISpecSignValidator.h"

namespace YKConfig {

CASCIISpecSignValidator::CASCIISpecSignValidator(int maxLength, QObject* parent)
    : CSpecialSignValidator(maxLength, parent) {}

QValidator::State CASCIISpecSignValidator::validate(QString& text, int& pos) const {
    if (TypedAbove(text, pos, 127)) {
        return Invalid;
    }
    return CMaxLenRegExpValidator::validate(text, pos);
}

}  // namespace YKConfig
