#include "ServerManage/SettingsFields.h"

#include <QPoint>
#include <QWidget>

#include "Public/ToolTip/CToolTip.h"

void ShowSettingsFieldTip(QWidget* field, const QString& message, bool focus) {
    if (focus) {
        field->setFocus();
    }
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), message, nullptr);
}
