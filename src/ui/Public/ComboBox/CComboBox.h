#ifndef KELO_UI_PUBLIC_COMBOBOX_CCOMBOBOX_H
#define KELO_UI_PUBLIC_COMBOBOX_CCOMBOBOX_H

#include "Public/GuiVariant.h"

#include <QComboBox>

KELO_WIDGET_NS_BEGIN

// The combo box of the pages. In the program its tool tip follows its
// current text; in the library every entry added by text shows that text as
// its tip. An editable box opens its list only from its arrow, so a press on
// the text goes to the edit's owner.
class CComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);

    // Appends an entry with its own tool tip.
    void AddItem(const QString& text, const QString& toolTip, const QVariant& data = QVariant());
    using QComboBox::addItem;
    // The library's entries carry their text as tool tip; the program's are
    // the toolkit's.
    void addItem(const QString& text, const QVariant& data = QVariant());

public slots:
    void OnTextChanged(QString strText);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

KELO_WIDGET_NS_END

#endif
