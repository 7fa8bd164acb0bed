#include "ViewWidget.h"

#include "ui_ViewWidget.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

#include "FishEye/CutModeWidget.h"
#include "FishEye/PtzScanObject.h"
#include "FishEye/ViewBorder.h"
#include "FishEye/ViewController.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"

int ViewWidget::m_mainPort = -1;
int ViewWidget::m_cameraID = 65535;
int ViewWidget::m_selected = -1;
unsigned ViewWidget::m_channel = 0xFFFFFFFFu;
QList<ViewWidget*> ViewWidget::m_viewList;
QString ViewWidget::m_viewMode;
CutModeWidget* ViewWidget::m_pCutModeWidget = nullptr;

ViewWidget::ViewWidget(QWidget* parent) : QWidget(parent) {
    m_pScanObject = new PtzScanObject(this);
    m_pController = new Kelo7310::CFishEyeControllerSoft(this);
    m_viewList.append(this);
    m_pUi = new Ui_ViewWidget;
    m_pUi->setupUi(this);
    // The player library draws into the render widget by its window handle.
    m_pUi->showWidget->setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_MouseTracking);
    m_pUi->showWidget->setAttribute(Qt::WA_MouseTracking);
    setProperty("FLOAT", false);
    setProperty("isPressed", false);
    m_pOutlineTimer = CTimerFactory::Create(this);
    connect(m_pOutlineTimer, &CWidgetTimer::SignalTimeout, this, &ViewWidget::onExpandGraphicsTimeout);
}

ViewWidget::~ViewWidget() {
    m_pController->StopPlay();
    delete m_pUi;
}

QWidget* ViewWidget::showWidget() const { return m_pUi->showWidget; }

void ViewWidget::startFishEye(tagFECCorrectType type, tagFECPlaceType place) {
    if (m_mainPort < 0) {
        return;
    }
    m_correctType = type;
    m_placeType = place;
    m_pController->SetParam(type, place, static_cast<MOVRA_HWND>(m_pUi->showWidget->winId()), m_mainPort);
    m_pController->SetPlaceType(place, true);
}

void ViewWidget::stopFishEye() {
    if (m_pController->IsValid()) {
        m_pController->StopPlay();
    }
}

void ViewWidget::setFloat(bool floating) {
    setProperty("FLOAT", floating);
    if (!floating) {
        return;
    }
    hide();
    for (ViewWidget* view : m_viewList) {
        if (view != this) {
            view->setProperty("FLOAT", false);
        }
    }
}

void ViewWidget::setSelected(int view) {
    m_selected = view;
    for (ViewWidget* each : m_viewList) {
        each->update();
    }
}

bool ViewWidget::FishModuleEnable() { return Kelo7310::CFishEyeCtrl().FishEyeEnable(m_mainPort); }

bool ViewWidget::FishModuleDisable() { return Kelo7310::CFishEyeCtrl().FishEyeDisable(m_mainPort); }

void ViewWidget::stopAllView() {
    for (ViewWidget* view : m_viewList) {
        view->stopFishEye();
    }
}

void ViewWidget::startAllView() {
    for (ViewWidget* view : m_viewList) {
        if (view->property("isDisplay").toBool()) {
            view->startFishEye(view->m_correctType, view->m_placeType);
            view->initPtzData();
        }
    }
}

void ViewWidget::initPtzData() {
    ViewController::PTZ_DATA data;
    ViewController::getPtzDataFromConfig(cameraID(), property("KEY_DATA").toString(), data);
    const int type = property("FECCORRECTTYPE").toInt();
    if (type == 0 || type == MOVRA4_FEC_PANORAMA) {
        data = ViewController::PTZ_DATA();
    }
    m_pController->SetPTZPosition(data.x, data.y);
    m_pController->SetPTZZoom(data.zoom);
    m_pController->SetWideScanOffset(data.offset);
}

bool ViewWidget::outlinesShown() const { return m_pOutlineTimer->IsActive(); }

void ViewWidget::startExpandGraphics() {
    const int type = property("FECCORRECTTYPE").toInt();
    if (type != 0 && type != MOVRA4_FEC_PANORAMA) {
        return;
    }
    m_pOutlineTimer->Start(kOutlineMs);
    m_pController->getFishEyeCtrl()->FishEyeSetPTZOutLineShowMode(m_mainPort, property("FECSHOWMODE").toInt());
    qDebug() << "startExpandGraphics" << " refresh RECT_MODE";
    qDebug() << "startExpandGraphics" << " ptz is show RECT_MODE";
}

void ViewWidget::onExpandGraphicsTimeout() {
    m_pOutlineTimer->Stop();
    m_pController->getFishEyeCtrl()->FishEyeSetPTZOutLineShowMode(m_mainPort, 0);
    qDebug() << "onExpandGraphicsTimeout" << " hide RECT_MODE";
}

void ViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), QColor(QStringLiteral("#313131")));
    auto frame = [&](const QColor& colour) {
        painter.setPen(colour);
        painter.drawLine(0, 0, w, 0);
        painter.drawLine(0, 0, 0, h);
        painter.drawLine(w - 1, 0, w - 1, h);
        painter.drawLine(0, h - 1, w, h - 1);
    };
    frame(QColor(QStringLiteral("#232323")));
    if (property("FLOAT").toBool()) {
        qDebug() << "paintEvent" << "draw FLOAT";
        frame(Qt::gray);
    } else if (m_selected >= 0 && m_selected == number()) {
        frame(Qt::red);
    }
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_pBorder != nullptr) {
        m_pBorder->handleFloat(mapTo(m_pBorder, event->pos()));
    }
    QWidget::mouseMoveEvent(event);
}

void ViewWidget::leaveEvent(QEvent* event) {
    // The floating view shows only while the pointer is over it.
    if (property("FLOAT").toBool()) {
        hide();
    }
    QWidget::leaveEvent(event);
}

void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    enlargeOrRestore();
    QWidget::mouseDoubleClickEvent(event);
}

void ViewWidget::enlargeOrRestore() {
    if (property("FLOAT").toBool()) {
        return;
    }
    QList<ViewWidget*> displayed;
    int visible = 0;
    for (ViewWidget* view : m_viewList) {
        if (view->property("isDisplay").toBool()) {
            displayed.append(view);
            visible += view->isVisible() ? 1 : 0;
        }
    }
    if (visible < 2) {
        if (displayed.size() < 2) {
            return;
        }
        if (visible == 1) {
            ViewController* controller = m_pCutModeWidget != nullptr ? m_pCutModeWidget->viewController() : nullptr;
            if (controller != nullptr) {
                controller->setCutMode(property("CUT_MODE").toInt(), -1, true);
            }
            return;
        }
    }
    for (ViewWidget* view : displayed) {
        if (view != this) {
            view->hide();
        }
    }
    if (m_pBorder != nullptr && m_pBorder->getMainLayout() != nullptr) {
        ViewController::clearBorder(m_pBorder->getMainLayout());
        m_pBorder->getMainLayout()->addWidget(this, 0, 0);
    }
    show();
}
