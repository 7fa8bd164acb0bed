#include "CEmailAddValidator.h"

namespace YKConfig {

CEmailAddValidator::CEmailAddValidator(int maxLength, QObject* parent) : CMaxLenRegExpValidator(maxLength, parent) {
    setRegExp(GetReg());
}

QRegExp CEmailAddValidator::GetReg() {
    return QRegExp(QStringLiteral("[a-z,A-Z,0-9,_,.,@,\\[,\\],-]*"), Qt::CaseSensitive, QRegExp::RegExp);
}

}  // namespace YKConfig
