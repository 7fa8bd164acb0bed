#include "Public/Validator/CIntValidator.h"

KELO_WIDGET_NS_BEGIN

CIntValidator::CIntValidator(QObject* parent) : QIntValidator(parent) {}

CIntValidator::CIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

QValidator::State CIntValidator::validate(QString& text, int& pos) const {
    if constexpr (kKeloLibraryBuild) {
        if (text.length() >= 2 && text.startsWith(QLatin1String("00"))) {
            return Invalid;
        }
        if (bottom() > 0 && text.startsWith(QLatin1Char('0'))) {
            return Invalid;
        }
        if (text.contains(QLatin1Char('+')) || text.contains(QLatin1Char(','))) {
            return Invalid;
        }
        const State state = QIntValidator::validate(text, pos);
        if (m_outOfRangeStands) {
            return state;
        }
        // The toolkit lets a number above the top stand while it has no more
        // digits than the top: typed, 64 would stay in a field of 0 to 63.
        // No digit typed after it can bring it back into range, so it is
        // refused, as is a number that a sign typed last could not save.
        bool ok = false;
        const qlonglong entered = locale().toLongLong(text, &ok);
        if (state == Intermediate && ok && entered > top() && -entered < bottom()) {
            return Invalid;
        }
        return state;
    }
    if (text.contains(QLatin1Char(' '))) {
        return Invalid;
    }
    if (text.isEmpty()) {
        return Intermediate;
    }
    if (bottom() < 0 && text == QLatin1String("-")) {
        return Intermediate;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (ok && value >= bottom() && value <= top() && (value >= 0 || bottom() < 0)) {
        return Acceptable;
    }
    return Invalid;
}

void CIntValidator::fixup(QString& text) const {
    if constexpr (kKeloLibraryBuild) {
        text.remove(QLatin1Char(','));
    }
    QIntValidator::fixup(text);
}

KELO_WIDGET_NS_END
