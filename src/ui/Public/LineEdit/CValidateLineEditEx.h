#ifndef KELO_UI_PUBLIC_LINEEDIT_CVALIDATELINEEDITEX_H
#define KELO_UI_PUBLIC_LINEEDIT_CVALIDATELINEEDITEX_H

#include "Public/LineEdit/CValidateLineEdit.h"

KELO_WIDGET_NS_BEGIN

// A validating edit that also refuses the apostrophe.
class CValidateLineEditEx : public CValidateLineEdit {
    Q_OBJECT

public:
    explicit CValidateLineEditEx(QWidget* parent = nullptr);
};

KELO_WIDGET_NS_END

#endif
