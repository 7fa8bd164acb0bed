#include "FishEye/ViewWidget.h"

#include "ui_ViewWidget.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPointF>
#include <QVariant>
#include <QWheelEvent>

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
    qDebug() << "startExpandGraphics"
             << " refresh RECT_MODE";
    qDebug() << "startExpandGraphics"
             << " ptz is show RECT_MODE";
}

void ViewWidget::onExpandGraphicsTimeout() {
    m_pOutlineTimer->Stop();
    m_pController->getFishEyeCtrl()->FishEyeSetPTZOutLineShowMode(m_mainPort, 0);
    qDebug() << "onExpandGraphicsTimeout"
             << " hide RECT_MODE";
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
        qDebug() << "paintEvent"
                 << "draw FLOAT";
        frame(Qt::gray);
    } else if (m_selected >= 0 && m_selected == number()) {
        frame(Qt::red);
    }
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    const bool floating = property("FLOAT").toBool();
    if (!floating) {
        m_selected = number();
        for (ViewWidget* view : m_viewList) {
            view->repaint();
        }
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        setProperty("isPressed", false);
        return;
    }
    if (m_pCutModeWidget != nullptr && !floating) {
        m_pCutModeWidget->setViewWidget(this);
    }
    if (isPtzSlot()) {
        DRAG_NM::dragPTZPress(this, event);
    } else {
        DRAG_NM::doDragFunc(this, event);
    }
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!isPtzSlot()) {
        startExpandGraphics();
    }
    if (m_pBorder != nullptr) {
        m_pBorder->handleFloat(mapTo(m_pBorder, event->pos()));
    }
    if (event->buttons() & Qt::LeftButton) {
        if (isPtzSlot()) {
            DRAG_NM::dragPTZMove(this, event);
            DRAG_NM::toShowExpandRect();
        } else {
            DRAG_NM::doDragFunc(this, event);
        }
    } else {
        setProperty("isPressed", false);
    }
    QWidget::mouseMoveEvent(event);
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    setProperty("isPressed", false);
    const int n = number();
    if (n == 0 || n == 2) {
        // The picked PTZ view is the one that moved.
        if (m_subPort != kNoSubPort) {
            for (ViewWidget* view : m_viewList) {
                if (view->property("isDisplay").toBool() &&
                    static_cast<unsigned>(view->getFishControlSoft()->GetSubPort()) == m_subPort) {
                    DRAG_NM::updatePtzData(view);
                    break;
                }
            }
        }
    } else {
        DRAG_NM::updatePtzData(this);
    }
    QWidget::mouseReleaseEvent(event);
}

void ViewWidget::wheelEvent(QWheelEvent* event) {
    if (isPtzSlot()) {
        updateZoom(event->angleDelta().y());
        DRAG_NM::updatePtzData(this);
    }
    QWidget::wheelEvent(event);
}

void ViewWidget::updateZoom(int delta) {
    DRAG_NM::toShowExpandRect();
    float zoom = 0.0f;
    if (!m_pController->GetPTZZoom(zoom)) {
        zoom = 0.0f;
    }
    qDebug() << "updateZoom"
             << "get ptz zoom " << zoom;
    zoom += delta < 0 ? -0.05f : 0.05f;
    zoom = qBound(0.0f, zoom, 1.0f);
    m_pController->SetPTZZoom(zoom);
    qDebug() << "updateZoom"
             << "set ptz zoom " << zoom;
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

namespace DRAG_NM {

namespace {

constexpr double kPi = 3.1415926;

QPointF Normalised(ViewWidget* view, QMouseEvent* event) {
    const double w = view->width() > 0 ? view->width() : 1;
    const double h = view->height() > 0 ? view->height() : 1;
    return QPointF(event->pos().x() / w, event->pos().y() / h);
}

tagPTZParam Param(const QPointF& point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }

// A view centred exactly on the picture drags from a point above it, where
// the library can tell a direction.
QPointF DragOrigin(float x, float y) {
    if (x == 0.5f && y == 0.5f) {
        return QPointF(0.5, 0.2);
    }
    return QPointF(x, y);
}

void RememberPanoramaPress(ViewWidget* view, QMouseEvent* event) {
    view->setProperty("pressPoint", event->pos());
    float offset = 0.0f;
    if (!view->getFishControlSoft()->GetWideScanOffset(offset)) {
        offset = 0.0f;
    }
    view->setProperty("wideScanOffset", offset);
}

struct Handler {
    const char* name;
    DragFunc press;
    DragFunc move;
};

const Handler kHandlers[] = {
    {"CPreviewFishEyeDelegate", &CPreviewFishEyeDelegate_press, &CPreviewFishEyeDelegate_move},
    {"CPreview180PanoramaWnd", &CPreview180PanoramaWnd_press, &CPreview180PanoramaWnd_move},
    {"CPreviewPanoramaPtzWnd", &CPreviewPanoramaPtzWnd_press, &CPreviewPanoramaPtzWnd_move},
    {"CPreviewFishEyePanoramaDelegate", &CPreviewFishEyePanoramaDelegate_press, &CPreviewFishEyePanoramaDelegate_move},
};

}  // namespace

DragFunc getDragFunc(const QString& name, QMouseEvent* event) {
    if (event == nullptr) {
        return nullptr;
    }
    for (const Handler& handler : kHandlers) {
        if (name != QLatin1String(handler.name)) {
            continue;
        }
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                return handler.press;
            case QEvent::MouseMove:
                return handler.move;
            default:
                return nullptr;
        }
    }
    return nullptr;
}

void doDragFunc(ViewWidget* view, QMouseEvent* event) {
    const QString names =
        CutModeWidget::m_allConfigMap.value(QStringLiteral("DRAG_MODE/") + view->property("KEY_DATA").toString());
    if (names.isEmpty()) {
        return;
    }
    for (const QString& name : names.split(QLatin1Char(' '))) {
        if (DragFunc handler = getDragFunc(name, event)) {
            handler(view, event);
        }
    }
}

void CPreviewFishEyeDelegate_press(ViewWidget* view, QMouseEvent* event) {
    qDebug() << "CPreviewFishEyeDelegate_press";
    const QPointF point = Normalised(view, event);
    const unsigned sub = view->getFishControlSoft()->setUnSubPortFromScreen(static_cast<float>(point.x()),
                                                                            static_cast<float>(point.y()));
    if (sub < ViewWidget::kNoSubPort) {
        view->setSubPort(sub);
        view->setProperty("isPressed", true);
    } else {
        view->setSubPort(ViewWidget::kNoSubPort);
        view->setProperty("isPressed", false);
    }
}

void CPreviewFishEyeDelegate_move(ViewWidget* view, QMouseEvent* event) {
    qDebug() << "CPreviewFishEyeDelegate_move";
    if (!view->property("isPressed").toBool()) {
        return;
    }
    const QPointF point = Normalised(view, event);
    view->getFishControlSoft()->setFishDragParam(static_cast<float>(point.x()), static_cast<float>(point.y()),
                                                 ViewWidget::mainPort(), view->nSubPort());
}

void CPreview180PanoramaWnd_press(ViewWidget* view, QMouseEvent* event) {
    qDebug() << "CPreview180PanoramaWnd_press";
    RememberPanoramaPress(view, event);
}

void CPreview180PanoramaWnd_move(ViewWidget* view, QMouseEvent* event) {
    qDebug() << "CPreview180PanoramaWnd_move";
    const QPoint press = view->property("pressPoint").toPoint();
    if (press.x() < 0 && press.y() < 0) {
        return;
    }
    const float moved = static_cast<float>(event->pos().x() - press.x());
    const double w = view->width() > 0 ? view->width() : 1;
    const float offset = static_cast<float>(view->property("wideScanOffset").toFloat() + moved * kPi * 2 / w);
    view->getFishControlSoft()->SetWideScanOffset(offset);
}

void CPreviewPanoramaPtzWnd_press(ViewWidget* view, QMouseEvent* event) {
    qDebug() << "CPreviewPanoramaPtzWnd_press";
    RememberPanoramaPress(view, event);
}

void CPreviewPanoramaPtzWnd_move(ViewWidget*, QMouseEvent*) {}

void CPreviewFishEyePanoramaDelegate_press(ViewWidget* view, QMouseEvent* event) {
    qDebug() << "CPreviewFishEyePanoramaDelegate_press";
    const QPointF point = Normalised(view, event);
    Kelo7310::CFishEyeControllerSoft* controller = view->getFishControlSoft();
    const unsigned sub =
        controller->setUnSubPortFromScreen(static_cast<float>(point.x()), static_cast<float>(point.y()));
    view->setSubPort(sub);
    if (sub == ViewWidget::kNoSubPort) {
        return;
    }
    tagFECParam param{};
    if (!controller->getFishEyeCtrl()->FishEyeGetParam(ViewWidget::mainPort(), sub, param)) {
        return;
    }
    view->setProperty("originPoint", DragOrigin(param.fPTZPositionX, param.fPTZPositionY));
    view->setProperty("dragPos", point);
    view->setProperty("isPressed", true);
}

void CPreviewFishEyePanoramaDelegate_move(ViewWidget* view, QMouseEvent* event) {
    if (!view->property("isPressed").toBool()) {
        return;
    }
    Kelo7310::CFishEyeControllerSoft* controller = view->getFishControlSoft();
    float x = 0.0f;
    float y = 0.0f;
    if (controller->PTZPos2WindowPosEx(view->nSubPort(), static_cast<unsigned>(controller->GetSubPort()),
                                       Param(view->property("originPoint").toPointF()),
                                       Param(view->property("dragPos").toPointF()), Param(Normalised(view, event)), x,
                                       y)) {
        controller->setFishDragParam(x, y, ViewWidget::mainPort(), view->nSubPort());
    }
}

void dragPTZPress(ViewWidget* view, QMouseEvent* event) {
    Kelo7310::CFishEyeControllerSoft* controller = view->getFishControlSoft();
    float x = 0.0f;
    float y = 0.0f;
    if (!controller->GetPTZPosition(x, y) || !controller->commitPTZControlPort()) {
        view->setProperty("isPressed", false);
        return;
    }
    view->setProperty("originPoint", DragOrigin(x, y));
    view->setProperty("dragPos", Normalised(view, event));
    view->setProperty("isPressed", true);
}

void dragPTZMove(ViewWidget* view, QMouseEvent* event) {
    Kelo7310::DragParam drag{};
    drag.nValue = 0;
    drag.struOrigin = Param(view->property("originPoint").toPointF());
    drag.struStart = Param(view->property("dragPos").toPointF());
    drag.struCurrent = Param(Normalised(view, event));
    view->getFishControlSoft()->Drag(drag);
}

void updatePtzData(ViewWidget* view) {
    Kelo7310::CFishEyeControllerSoft* controller = view->getFishControlSoft();
    ViewController::PTZ_DATA data;
    data.type = view->property("FECCORRECTTYPE").toInt();
    if (!controller->GetPTZPosition(data.x, data.y)) {
        data.x = 0.0f;
        data.y = 0.0f;
    }
    if (!controller->GetPTZZoom(data.zoom)) {
        data.zoom = 0.0f;
    }
    if (!controller->GetWideScanOffset(data.offset)) {
        data.offset = 0.0f;
    }
    ViewController::setPTZData(ViewWidget::cameraID(), view->property("KEY_DATA").toString(), data);
}

void toShowExpandRect() {
    for (ViewWidget* view : ViewWidget::viewList()) {
        const int n = view->number();
        if (view->property("isDisplay").toBool() && (n == 0 || n == 2)) {
            view->startExpandGraphics();
            return;
        }
    }
}

}  // namespace DRAG_NM
