#include "Public/DateTimeEdit/DropDownArrow.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace KELO_GUI_NS {

namespace {

QStyleOptionComboBox ArrowOption(const QWidget* edit) {
    QStyleOptionComboBox option;
    option.initFrom(edit);
    return option;
}

}  // namespace

QRect DropDownArrowRect(const QWidget* edit) {
    const QStyleOptionComboBox option = ArrowOption(edit);
    return edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
}

bool IsOnDropDownArrow(const QWidget* edit, const QPoint& pos) {
    const QStyleOptionComboBox option = ArrowOption(edit);
    return edit->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, edit) == QStyle::SC_ComboBoxArrow;
}

}  // namespace KELO_GUI_NS
