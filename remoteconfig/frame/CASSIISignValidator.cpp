#include "CASSIISignValidator.h"

namespace YKConfig {

CASSIISignValidator::CASSIISignValidator(int maxLength, QObject* parent) : CMaxLenRegExpValidator(maxLength, parent) {}

QValidator::State CASSIISignValidator::validate(QString& text, int& pos) const {
    // Only the character just typed is looked at.
    if (pos != 0 && pos <= text.size() && text.at(pos - 1).unicode() > 255) {
        return Invalid;
    }
    return CMaxLenRegExpValidator::validate(text, pos);
}

}  // namespace YKConfig
