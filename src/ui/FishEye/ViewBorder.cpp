#include "FishEye/ViewBorder.h"

#include "ui_ViewBorder.h"

#include <QMouseEvent>

#include "FishEye/ViewWidget.h"

ViewBorder::ViewBorder(QWidget* parent) : QFrame(parent) {
    m_pUi = new Ui_ViewBorder;
    m_pUi->setupUi(this);
    setMouseTracking(true);
    for (int n = 0; n < WINDOW_COUNT; ++n) {
        auto* view = new ViewWidget(this);
        view->setObjectName(QString::number(n));
        m_views.append(view);
        view->hide();
        view->setViewBorder(this);
    }
}

ViewBorder::~ViewBorder() { delete m_pUi; }

QGridLayout* ViewBorder::getMainLayout() const { return m_pUi->main_layout; }

QPoint ViewBorder::floatPlace() const {
    return {(width() - m_pFloatView->width()) / 2, (height() - m_pFloatView->height()) / 2};
}

void ViewBorder::handleFloat(const QPoint& p) {
    if (m_pFloatView == nullptr) {
        return;
    }
    const QPoint place = floatPlace();
    const int fw = m_pFloatView->width();
    const int fh = m_pFloatView->height();
    if (place.x() < p.x() && p.x() < place.x() + fw && place.y() < p.y() && p.y() < place.y() + fh) {
        m_pFloatView->move(place);
        m_pFloatView->raise();
        m_pFloatView->show();
    }
}

void ViewBorder::mouseMoveEvent(QMouseEvent* event) {
    handleFloat(event->pos());
    QFrame::mouseMoveEvent(event);
}

void ViewBorder::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (m_pFloatView != nullptr) {
        m_pFloatView->move(floatPlace());
    }
}
