/*
 * Replaces the native indicator with two images from the Qt resources, through a style sheet set
 * at construction.
 */
#include "CCheckBox.h"

namespace YKConfig {

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent) {
    setStyleSheet(QStringLiteral(
        "QCheckBox::indicator:unchecked {image: url(:/images/public/CheckBox/uncheckbox.png);}\t\t\t\t\t  "
        "QCheckBox::indicator:checked{image: url(:/images/public/CheckBox/checkbox.png);}"));
}

}  // namespace YKConfig
