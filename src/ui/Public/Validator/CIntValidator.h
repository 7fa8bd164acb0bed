#ifndef KELO_UI_PUBLIC_VALIDATOR_CINTVALIDATOR_H
#define KELO_UI_PUBLIC_VALIDATOR_CINTVALIDATOR_H

#include "Public/GuiVariant.h"

#include <QIntValidator>

KELO_WIDGET_NS_BEGIN

// Decimal integers in a range, stricter than the toolkit's validator. The
// program takes only a complete value in range (so with a bottom of 10 the
// text "1" cannot be typed); the library refuses "00...", a leading zero
// above a positive bottom, "+" and ",", and leaves the rest to the toolkit;
// a number above the top that no digit typed after it could bring back is
// refused too, unless the field's page refuses it at Apply itself.
class CIntValidator : public QIntValidator {
    Q_OBJECT

public:
    explicit CIntValidator(QObject* parent);
    CIntValidator(int bottom, int top, QObject* parent);

    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

    // The library's: a number above the top stands as the toolkit lets it
    // (Intermediate), for a page whose Apply refuses a field that holds no
    // value of its range and names the range. Off by default, as a page
    // that saves what it reads would save a number out of range.
    void SetOutOfRangeStands(bool stands) { m_outOfRangeStands = stands; }
    bool OutOfRangeStands() const { return m_outOfRangeStands; }

private:
    bool m_outOfRangeStands = false;
};

KELO_WIDGET_NS_END

#endif
