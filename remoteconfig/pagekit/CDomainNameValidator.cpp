#include "CDomainNameValidator.h"

namespace YKConfig {

CDomainNameValidator::CDomainNameValidator(int, QObject* parent)
    : QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+\\.?"),
                               Qt::CaseSensitive, QRegExp::RegExp),
                       parent) {}

}  // namespace YKConfig
