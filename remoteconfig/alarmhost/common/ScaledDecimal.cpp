#include "common/ScaledDecimal.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace YKConfig {

QString ScaledDecimalText(int value, int divisor) {
    if (divisor == 0) {
        return QString::number(value);
    }
    int digits = 0;
    for (int rest = divisor < 0 ? -divisor : divisor; rest >= 10; rest /= 10) {
        ++digits;
    }
    // Wider than the value, so the magnitude of the smallest int still fits.
    const int64_t quotient = static_cast<int64_t>(value) / divisor;
    const int64_t remainder = static_cast<int64_t>(value) % divisor;
    QString text;
    if (value < 0) {
        text += QLatin1Char('-');
    }
    text += QString::number(quotient < 0 ? -quotient : quotient);
    if (digits > 0) {
        text += QLatin1Char('.');
        text += QString::number(remainder < 0 ? -remainder : remainder).rightJustified(digits, QLatin1Char('0'));
    }
    return text;
}

bool ScaledDecimalValue(const QString& text, int factor, int* value) {
    bool ok = false;
    // Double, not single precision: "1.004" must not come back as 1003.
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        return false;
    }
    const double scaled = std::round(number * factor);
    if (scaled < static_cast<double>(std::numeric_limits<int>::min()) ||
        scaled > static_cast<double>(std::numeric_limits<int>::max())) {
        return false;
    }
    if (value != nullptr) {
        *value = static_cast<int>(scaled);
    }
    return true;
}

}  // namespace YKConfig
