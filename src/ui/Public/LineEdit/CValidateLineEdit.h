#ifndef KELO_UI_PUBLIC_LINEEDIT_CVALIDATELINEEDIT_H
#define KELO_UI_PUBLIC_LINEEDIT_CVALIDATELINEEDIT_H

#include "Public/LineEdit/CLineEdit.h"

#include <QRegExp>

KELO_WIDGET_NS_BEGIN

// The edit of name fields: a text in which the forbidden-character
// expression matches anywhere (by default one of \ / : * ? " < > |) is
// refused, whether typed, pasted or set by the program; the last accepted
// text comes back and a tool tip at the edit's corner says why.
class CValidateLineEdit : public CLineEdit {
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);

    // Replaces the expression; `hint` is then shown instead of the standard
    // one.
    void SetRegExp(const QRegExp& regExp, const QString& hint);

signals:
    // An accepted text that differs from the one before.
    void SignalTextChanged(QString strText);

public slots:
    void OnTextChanged(QString text);

private:
    QString HintText() const;

    QRegExp m_regExp;
    QString strText;
    QString m_hint;
    bool m_customRegExp = false;
};

KELO_WIDGET_NS_END

#endif
