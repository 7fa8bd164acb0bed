#include "Public/CWidgetUpdatesSwitch.h"

#include <QWidget>

void CWidgetUpdatesSwitch::SetUpdatesEnabled(MOVRA_HWND window, bool enabled) {
    if (QWidget* widget = QWidget::find(static_cast<WId>(window))) {
        widget->setUpdatesEnabled(enabled);
    }
}

void CWidgetUpdatesSwitch::Install() {
    static CWidgetUpdatesSwitch updates;
    Kelo7310::CWindowUpdatesSwitch::Install(&updates);
}
