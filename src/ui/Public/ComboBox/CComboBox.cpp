#include "Public/ComboBox/CComboBox.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

KELO_WIDGET_NS_BEGIN

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) {
    if constexpr (!kKeloLibraryBuild) {
        connect(this, &QComboBox::editTextChanged, this, &CComboBox::OnTextChanged);
        connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int index) { OnTextChanged(itemText(index)); });
    }
}

void CComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& data) {
    QComboBox::addItem(text, data);
    setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

void CComboBox::addItem(const QString& text, const QVariant& data) {
    if constexpr (kKeloLibraryBuild) {
        AddItem(text, text, data);
    } else {
        QComboBox::addItem(text, data);
    }
}

void CComboBox::OnTextChanged(QString strText) { setToolTip(strText); }

void CComboBox::mousePressEvent(QMouseEvent* event) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this);
    const bool handled = isEditable() ? hit == QStyle::SC_ComboBoxArrow : rect().contains(event->pos());
    if (handled) {
        QComboBox::mousePressEvent(event);
    } else {
        event->ignore();
    }
}

KELO_WIDGET_NS_END
