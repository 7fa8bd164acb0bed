#include "CDoubleValidator.h"

namespace YKConfig {

CDoubleValidator::CDoubleValidator(QObject* parent) : QDoubleValidator(parent) { setNotation(StandardNotation); }

CDoubleValidator::CDoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent) {
    setNotation(StandardNotation);
}

QValidator::State CDoubleValidator::validate(QString& text, int& pos) const {
    if ((text.size() >= 2 && text.startsWith(QLatin1String("00"))) ||
        (text.size() >= 3 && text.startsWith(QLatin1String("-00"))) || text.contains(QLatin1Char('+')) ||
        text.contains(QLatin1Char(','))) {
        return Invalid;
    }
    return QDoubleValidator::validate(text, pos);
}

void CDoubleValidator::fixup(QString& text) const {
    text.remove(QLatin1Char(','));
    QDoubleValidator::fixup(text);
}

}  // namespace YKConfig
