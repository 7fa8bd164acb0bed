#ifndef KELO_UI_PUBLIC_LINEEDIT_CPASSWORDLINEEDIT_H
#define KELO_UI_PUBLIC_LINEEDIT_CPASSWORDLINEEDIT_H

#include "Public/GuiVariant.h"

#include <QLineEdit>

KELO_WIDGET_NS_BEGIN

// A password field whose content cannot be cut, copied or pasted with the
// keys. The library's context menu has no Cut, Copy and Paste either.
class CPasswordLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

KELO_WIDGET_NS_END

#endif
