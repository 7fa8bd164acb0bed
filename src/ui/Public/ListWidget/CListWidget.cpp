#include "Public/ListWidget/CListWidget.h"

#include <QMouseEvent>

#include "Public/ListWidget/CListWidgetStyle.h"

CListWidget::CListWidget(QWidget* parent) : QListWidget(parent) {
    auto* style = new CListWidgetStyle;
    style->setParent(this);
    setStyle(style);
}

bool CListWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        return true;
    }
    return QListWidget::event(event);
}

void CListWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QListWidget::mouseReleaseEvent(event);
    }
}

bool CListWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        emit LeaveWidget();
        return true;
    }
    return QListWidget::viewportEvent(event);
}
