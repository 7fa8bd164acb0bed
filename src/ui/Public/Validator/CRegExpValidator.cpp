#include "Public/Validator/CRegExpValidator.h"

KELO_WIDGET_NS_BEGIN

namespace {

const QLatin1String kAnyText(".*");

// Removes the character before the cursor, or the last one when the cursor
// stands at the start, and moves the cursor back with it.
void RemoveBeforeCursor(QString& text, int& pos) {
    const int at = pos > 0 && pos <= text.length() ? pos - 1 : text.length() - 1;
    text.remove(at, 1);
    if (pos > at) {
        --pos;
    }
}

}  // namespace

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent)
    : QRegExpValidator(QRegExp(kAnyText), parent), m_maxLength(maxLength) {}

CRegExpValidator::CRegExpValidator(const QRegExp& regExp, QObject* parent)
    : QRegExpValidator(regExp, parent), m_maxLength(-1) {}

CRegExpValidator::CRegExpValidator(int maxLength, const QRegExp& regExp, QObject* parent)
    : QRegExpValidator(regExp, parent), m_maxLength(maxLength) {}

int CRegExpValidator::ByteLength(const QString& text) const {
    return KELO_GUI_NS::ConvertFromUnicodeByteArray(text, m_codec != nullptr).size();
}

QValidator::State CRegExpValidator::validate(QString& text, int& pos) const {
    bool changed = false;
    if constexpr (!kKeloLibraryBuild) {
        const QRegExp& forbidden = regExp();
        if (forbidden.pattern() != kAnyText) {
            int at = 0;
            while ((at = forbidden.indexIn(text, at)) >= 0) {
                const int length = forbidden.matchedLength();
                if (length <= 0) {
                    // A pattern that matches the empty text names no
                    // character to remove; look further along.
                    ++at;
                    continue;
                }
                text.remove(at, length);
                pos -= qBound(0, pos - at, length);
                changed = true;
            }
        }
    }
    if (m_maxLength >= 0) {
        while (!text.isEmpty() && ByteLength(text) > m_maxLength) {
            RemoveBeforeCursor(text, pos);
            changed = true;
        }
    }
    if constexpr (kKeloLibraryBuild) {
        return QRegExpValidator::validate(text, pos);
    }
    return changed ? Intermediate : Acceptable;
}

KELO_WIDGET_NS_END
