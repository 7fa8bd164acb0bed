#include "system/CUtf8BytesValidator.h"

namespace YKConfig {

CUtf8BytesValidator::CUtf8BytesValidator(int maxBytes, QObject* parent) : QValidator(parent), m_maxBytes(maxBytes) {}

QValidator::State CUtf8BytesValidator::validate(QString& text, int&) const {
    return text.toUtf8().size() > m_maxBytes ? Invalid : Acceptable;
}

}  // namespace YKConfig
