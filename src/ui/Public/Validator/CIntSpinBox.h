#ifndef KELO_UI_PUBLIC_VALIDATOR_CINTSPINBOX_H
#define KELO_UI_PUBLIC_VALIDATOR_CINTSPINBOX_H

#include "Public/GuiVariant.h"

#include <QSpinBox>

KELO_WIDGET_NS_BEGIN

// An integer spin box that refuses a lone "+" and "00", which the toolkit's
// takes as unfinished input, and can keep its text from being typed into.
class CIntSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit CIntSpinBox(QWidget* parent = nullptr);

    // The arrows still step a read-only text.
    void SetInputReadOnly(bool readOnly);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
};

KELO_WIDGET_NS_END

#endif
