#include "CSpecialSignValidator.h"

namespace YKConfig {

CSpecialSignValidator::CSpecialSignValidator(int maxLength, QObject* parent)
    : CMaxLenRegExpValidator(maxLength, parent) {
    setRegExp(GetReg());
}

QRegExp CSpecialSignValidator::GetReg() {
    return QRegExp(QStringLiteral("[^<,^>,^',^\",^&]*"), Qt::CaseSensitive, QRegExp::RegExp);
}

}  // namespace YKConfig
