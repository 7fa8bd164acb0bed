#include "CASSIISignValidator.h"

namespace YKConfig {

CASSIISignValidator::CASSIISignValidator(int maxLength, QObject* parent) : CMaxLenRegExpValidator(maxLength, parent) {}

QValidator::State CASSIISignValidator::validate(QString& text, int& pos) const {
    if (TypedAbove(text, pos, 255)) {
        return Invalid;
    }
    return CMaxLenRegExpValidator::validate(text, pos);
}

}  // namespace YKConfig
