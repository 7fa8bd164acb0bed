/*
 * Caps the label's width in the library build; in the program's it emits the double-click signal
 * before QLabel handles the event.
 */
#include "Public/Overlay/CLabel.h"

KELO_WIDGET_NS_BEGIN

CLabel::CLabel(QWidget* parent) : QLabel(parent) {
    if constexpr (kKeloLibraryBuild) {
        setMaximumWidth(150);
    }
}

void CLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if constexpr (!kKeloLibraryBuild) {
        emit SignalDoubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

KELO_WIDGET_NS_END
