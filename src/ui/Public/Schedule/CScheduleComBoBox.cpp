#include "Public/Schedule/CScheduleComBoBox.h"

KELO_WIDGET_NS_BEGIN

CScheduleComBoBox::CScheduleComBoBox(QWidget* parent) : QComboBox(parent) {}

void CScheduleComBoBox::showPopup() { emit ShowDialog(); }

void CScheduleComBoBox::mousePressEvent(QMouseEvent* event) {
    if constexpr (kKeloLibraryBuild) {
        // The library's pages open the editor on the press itself; the box
        // keeps no focus, so no second press is needed after the editor.
        emit ShowDialog();
        clearFocus();
    } else {
        QComboBox::mousePressEvent(event);
    }
}

KELO_WIDGET_NS_END
