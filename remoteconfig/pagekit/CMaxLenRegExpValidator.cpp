#include "CMaxLenRegExpValidator.h"

#include "Public/GuiTextCodec.h"

namespace YKConfig {

CMaxLenRegExpValidator::CMaxLenRegExpValidator(int maxLength, QObject* parent)
    : QRegExpValidator(parent), m_iMaxLength(maxLength) {}

QValidator::State CMaxLenRegExpValidator::validate(QString& text, int& pos) const {
    if (m_iMaxLength != -1 && ConvertFromUnicodeByteArray(text, false).size() > m_iMaxLength) {
        // The character before the cursor is the one just typed; with the
        // cursor at the start there is none, and the last one goes.
        if (pos > 0 && pos <= text.size()) {
            --pos;
            text.remove(pos, 1);
        } else {
            text.chop(1);
            if (pos > text.size()) {
                pos = text.size();
            }
        }
        return Intermediate;
    }
    return QRegExpValidator::validate(text, pos);
}

bool CMaxLenRegExpValidator::TypedAbove(const QString& text, int pos, ushort limit) {
    return pos > 0 && pos <= text.size() && text.at(pos - 1).unicode() > limit;
}

}  // namespace YKConfig
