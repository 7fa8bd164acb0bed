#include "Public/LineEdit/CValidateLineEditEx.h"

#include <QStringList>

KELO_WIDGET_NS_BEGIN

CValidateLineEditEx::CValidateLineEditEx(QWidget* parent) : CValidateLineEdit(parent) {
    QStringList alternatives;
    for (const char* character : {"'", "\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) {
        alternatives << QRegExp::escape(QLatin1String(character));
    }
    SetRegExp(QRegExp(alternatives.join(QLatin1Char('|')), Qt::CaseSensitive, QRegExp::RegExp),
              tr("Input cannot contain any of the following characters:") + QStringLiteral("\n ' / \\ : * ? \" < > |"));
}

KELO_WIDGET_NS_END
