#include "Public/LineEdit/CValidateLineEdit.h"

#include <QStringList>

#include "Public/ToolTip/CToolTip.h"

KELO_WIDGET_NS_BEGIN

namespace {

QRegExp StandardForbiddenCharacters() {
    QStringList alternatives;
    for (const char* character : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) {
        alternatives << QRegExp::escape(QLatin1String(character));
    }
    return QRegExp(alternatives.join(QLatin1Char('|')), Qt::CaseSensitive, QRegExp::RegExp);
}

}  // namespace

CValidateLineEdit::CValidateLineEdit(QWidget* parent) : CLineEdit(parent), m_regExp(StandardForbiddenCharacters()) {
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
}

void CValidateLineEdit::SetRegExp(const QRegExp& regExp, const QString& hint) {
    m_regExp = regExp;
    m_hint = hint;
    m_customRegExp = true;
}

QString CValidateLineEdit::HintText() const {
    if (m_customRegExp) {
        return m_hint;
    }
    return tr("Input cannot contain any of the following characters:") + QStringLiteral("\n / \\ : * ? \" < > |");
}

void CValidateLineEdit::OnTextChanged(QString text) {
    if (m_regExp.indexIn(text) >= 0) {
        // Putting the old text back raises textChanged once more with an
        // accepted, unchanged text, which emits nothing.
        setText(strText);
        CToolTip::showText(mapToGlobal(QPoint(0, 0)), HintText(), nullptr);
        return;
    }
    if (text != strText) {
        strText = text;
        emit SignalTextChanged(strText);
    }
}

KELO_WIDGET_NS_END
