#ifndef KELO_UI_PUBLIC_VALIDATOR_CINTVALIDATOR_H
#define KELO_UI_PUBLIC_VALIDATOR_CINTVALIDATOR_H

#include "Public/GuiVariant.h"

#include <QIntValidator>

KELO_WIDGET_NS_BEGIN

// Decimal integers in a range, stricter than the toolkit's validator. The
// program takes only a complete value in range (so with a bottom of 10 the
// text "1" cannot be typed); the library refuses "00...", a leading zero
// above a positive bottom, "+" and ",", and leaves the rest to the toolkit,
// so a number out of range stands in the field for the page to refuse.
class CIntValidator : public QIntValidator {
    Q_OBJECT

public:
    explicit CIntValidator(QObject* parent);
    CIntValidator(int bottom, int top, QObject* parent);

    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

KELO_WIDGET_NS_END

#endif
