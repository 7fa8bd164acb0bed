#include "ElectronicMap/CCameraNode.h"

#include "ElectronicMap/EMapItemLook.h"

#include <QAction>
#include <QDebug>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "BusinessRelated/CameraLookup.h"
#include "ElectronicMap/CEMapPreviewMgr.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/IEMapItemPage.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CModalSeam.h"

namespace {

const char* const kCameraNodeSpaces = "               ";
const QColor kCameraNodeGreen(146, 189, 86, 255);

struct CameraNodeIcon {
    int number;
    const char* path;
};
// clang-format off
const CameraNodeIcon kCameraNodeIcons[] = {
    {1, ":/images/eMap/camera_bg.png"},     {2, ":/images/eMap/camera_red.png"},
    {3, ":/images/eMap/camera_blue.png"},   {4, ":/images/eMap/camera_yellow.png"},
    {5, ":/images/eMap/camera_gray.png"},
};
// clang-format on
const char* const kCameraNodeDefaultIcon = ":/images/eMap/camera.png";

}  // namespace

CCameraNode::CCameraNode(QWidget* pView, QGraphicsItem* parent)
    : QGraphicsObject(parent),
      m_pView(pView),
      m_strCameraText(QObject::tr("Camera01")),
      m_pAlarmMenu(new QMenu),
      m_colorBk(kCameraNodeGreen),
      m_strIconPath(QString::fromLatin1(kCameraNodeDefaultIcon)) {
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIgnoresTransformations);
    setCacheMode(DeviceCoordinateCache);
    setToolTip(m_strCameraText);
    m_pSaveTimer = CTimerFactory::Create(this);
    connect(m_pSaveTimer, &CWidgetTimer::SignalTimeout, this, &CCameraNode::SavePos);
    m_pBlinkTimer = CTimerFactory::Create(this);
    connect(m_pBlinkTimer, &CWidgetTimer::SignalTimeout, this, &CCameraNode::AlarmOnTimer);
    m_pAlarmMenu->addAction(QString::fromLatin1(kCameraNodeSpaces));
    m_pAlarmMenu->addAction(QString());
    m_pAlarmMenu->addAction(QString());
}

CCameraNode::CCameraNode(const Kelo7310::CHandle<Kelo7310::CStream>& camera, const QString& caption,
                         QGraphicsItem* parent)
    : CCameraNode(static_cast<QWidget*>(nullptr), parent) {
    m_hStream = camera;
    SetCameraText(caption);
}

CCameraNode::~CCameraNode() {
    // The menus have no parent widget: they would outlive the item.
    delete m_pAlarmMenu;
    delete m_pViewMenu;
    delete m_pEditMenu;
    delete m_pMultiEditMenu;
}

void CCameraNode::SetCameraText(QString text) {
    m_strCameraText = text;
    setToolTip(text);
}

void CCameraNode::SetHotspotListNO(int number) {
    if (number >= 0) {
        m_iHotspotListNO = number;
    }
}

QString CCameraNode::GetIconPath(int icon) {
    const auto* found = std::find_if(std::begin(kCameraNodeIcons), std::end(kCameraNodeIcons),
                                     [icon](const CameraNodeIcon& entry) { return entry.number == icon; });
    m_strIconPath = QString::fromLatin1(found != std::end(kCameraNodeIcons) ? found->path : kCameraNodeDefaultIcon);
    return m_strIconPath;
}

void CCameraNode::SetHotspotIcon(int icon) {
    m_iHotspotIcon = icon;
    GetIconPath(icon);
}

bool CCameraNode::SetSlotObject(QObject* page) {
    if (m_pWiredPage != nullptr) {
        disconnect(this, nullptr, m_pWiredPage, nullptr);
    }
    auto* map = dynamic_cast<IEMapItemPage*>(page);
    m_pWiredPage = map != nullptr ? page : nullptr;
    if (map != nullptr) {
        connect(this, &CCameraNode::ClearAlarmAsked, page, [map] { map->ClearHotspotAlarm(); });
        connect(this, &CCameraNode::ModifyAsked, page, [map] { map->on_m_pBtnModifyCamera_clicked(); });
        connect(this, &CCameraNode::DeleteAsked, page, [map] { map->on_m_pRemoveHotspot_clicked(); });
    }
    return true;
}

void CCameraNode::SetSelected(bool selected) {
    m_bSelected = selected;
    update();
}

void CCameraNode::SetEditable(bool editable) {
    m_bEditable = editable;
    update();
}

void CCameraNode::SetPreviewMgr(CEMapPreviewMgr* manager) {
    if (manager != nullptr) {
        m_pPreviewMgr = manager;
    }
}

bool CCameraNode::GetScreenPos(QPointF& pt) const {
    if (parentItem() == nullptr || m_pView == nullptr) {
        return false;
    }
    QPointF corner = parentItem()->mapToScene(pos());
    corner.rx() += m_iWidth;
    auto* view = qobject_cast<QGraphicsView*>(m_pView);
    if (view == nullptr) {
        pt = m_pView->mapToGlobal(corner.toPoint());
        return true;
    }
    // The view's own pixels start inside its frame.
    pt = view->viewport()->mapToGlobal(view->mapFromScene(corner));
    return true;
}

void CCameraNode::GetHotspotRect(QPointF& pt, int& iWidth, int& iHeight) const {
    if (parentItem() == nullptr) {
        return;
    }
    QPointF corner;
    if (GetScreenPos(corner)) {
        pt = corner;
    }
    iWidth = m_iWidth;
    iHeight = m_iHeight;
}

void CCameraNode::Clear() {
    m_pPreviewMgr = nullptr;
    setVisible(false);
    m_bSelected = false;
    m_bMulti = false;
    update();
    m_iCameraRow = -1;
    m_hStream = Kelo7310::CHandle<Kelo7310::CStream>();
    m_hHotspot = Kelo7310::CHandle<Kelo7310::CHotSpot>();
    for (QAction* action : m_pAlarmMenu->actions()) {
        action->setText(QString());
    }
    m_bAlarm = false;
    m_pBlinkTimer->Stop();
    update();
}

void CCameraNode::ClearAlarm() {
    m_bAlarm = false;
    m_pBlinkTimer->Stop();
    if (m_pStreamAlarm != nullptr) {
        m_pStreamAlarm->ClearAlarm(m_hStream);
    }
    update();
}

void CCameraNode::FillAlarmActions(const QList<QString>& texts, const QString& filler) {
    const QList<QAction*> actions = m_pAlarmMenu->actions();
    const int n = texts.size();
    for (int i = 0; i < actions.size(); ++i) {
        actions[i]->setText(i < n ? texts[n - 1 - i] : filler);
    }
}

void CCameraNode::StartBlinking() {
    m_bAlarm = true;
    if (!m_pBlinkTimer->IsActive()) {
        m_pBlinkTimer->Start(kBlinkMs);
    }
}

void CCameraNode::SetAlarmCenterPtr(CEMapStreamAlarm* store) {
    m_pStreamAlarm = store;
    if (store == nullptr) {
        return;
    }
    QList<QString> texts;
    store->GetAlarmInfo(m_hStream, texts);
    FillAlarmActions(texts, QString::fromLatin1(kCameraNodeSpaces));
    if (!texts.isEmpty()) {
        StartBlinking();
        update();
    }
}

void CCameraNode::SetAlarmInfo(QList<QString>& texts) {
    FillAlarmActions(texts, QString());
    if (!texts.isEmpty()) {
        StartBlinking();
    } else {
        m_bAlarm = false;
        m_pBlinkTimer->Stop();
        m_pAlarmMenu->hide();
    }
    update();
}

void CCameraNode::ProcessAlarm(EMAP_AlARM_INFO struAlarmInfo) {
    int device = -1;
    int channel = -1;
    if (!GetDeviceInfoByHStream(device, channel, m_hStream) || device != struAlarmInfo.iDeviceLSH ||
        channel != struAlarmInfo.iChannelLSH) {
        return;
    }
    StartBlinking();
    const QList<QAction*> actions = m_pAlarmMenu->actions();
    for (int i = actions.size() - 1; i > 0; --i) {
        actions[i]->setText(actions[i - 1]->text());
    }
    if (!actions.isEmpty()) {
        actions[0]->setText(struAlarmInfo.strAlarmInfo);
    }
    update();
}

bool CCameraNode::IsBlinking() const { return m_pBlinkTimer->IsActive(); }

QList<QString> CCameraNode::GetAlarmMenuTexts() const {
    QList<QString> texts;
    for (const QAction* action : m_pAlarmMenu->actions()) {
        texts.append(action->text());
    }
    return texts;
}

void CCameraNode::AlarmOnTimer() {
    m_bBlinkOn = !m_bBlinkOn;
    update();
}

void CCameraNode::ShowAlarm() {
    if (m_pStreamAlarm == nullptr) {
        return;
    }
    QList<QString> texts;
    m_pStreamAlarm->GetAlarmInfo(m_hStream, texts);
    if (texts.isEmpty()) {
        return;
    }
    FillAlarmActions(texts, QString::fromLatin1(kCameraNodeSpaces));
    QPointF corner;
    if (m_pPreviewMgr != nullptr && GetScreenPos(corner)) {
        CModalSeam::ExecMenu(*m_pAlarmMenu, corner.toPoint());
    }
}

void CCameraNode::ShowVideo() {
    QPointF corner;
    if (m_pPreviewMgr == nullptr || !GetScreenPos(corner)) {
        return;
    }
    m_pPreviewMgr->StartToPreview(this, corner.toPoint());
}

void CCameraNode::OnClearAlarm() { emit ClearAlarmAsked(); }

void CCameraNode::ModifyHotSpot() { emit ModifyAsked(); }

void CCameraNode::DeleteHotSpot() { emit DeleteAsked(); }

double CCameraNode::ParentScale() const {
    const double scale = parentItem() != nullptr ? parentItem()->scale() : 1.0;
    return scale > 0 ? scale : 1.0;
}

QVariant CCameraNode::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemPositionChange && parentItem() != nullptr) {
        const double s = ParentScale();
        const QRectF picture = parentItem()->boundingRect();
        const double hw = m_iWidth / s / 2;
        const double hh = m_iHeight / s / 2;
        QPointF proposed = value.toPointF();
        // Raised first, then lowered: the centre never leaves the picture.
        proposed.setX(std::min(std::max(proposed.x(), -hw), picture.width() - hw));
        proposed.setY(std::min(std::max(proposed.y(), -hh), picture.height() - hh));
        return proposed;
    }
    if (change == ItemPositionHasChanged) {
        // An empty picture has no proportions: the ones held stay, so a
        // later zoom puts the item back rather than writing NaN.
        if (parentItem() != nullptr && m_bTrackProportion) {
            const double s = ParentScale();
            const QRectF picture = parentItem()->boundingRect();
            if (picture.width() > 0 && picture.height() > 0) {
                m_dPropX = (m_iWidth / s / 2 + pos().x()) / picture.width();
                m_dPropY = (m_iHeight / s / 2 + pos().y()) / picture.height();
            }
        }
        // Placing the item while the page loads (saving off) writes nothing
        // back afterwards. A zoom moves every item at once: the page writes
        // those in one batch, so the relayout leaves this item's own report
        // (a drag still pending) as it is.
        if (!m_bSavePos) {
            m_pSaveTimer->Stop();
        } else if (m_bTrackProportion) {
            m_pSaveTimer->Start(kSaveDelayMs);
        }
    }
    return QGraphicsObject::itemChange(change, value);
}

void CCameraNode::ParentItemSizeChanged(double dZoomRatio) {
    if (parentItem() == nullptr || dZoomRatio <= 0) {
        return;
    }
    const QRectF picture = parentItem()->boundingRect();
    const double x = picture.width() * m_dPropX - m_iWidth / dZoomRatio / 2;
    const double y = picture.height() * m_dPropY - m_iHeight / dZoomRatio / 2;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    m_bTrackProportion = false;
    setPos(x, y);
    m_bTrackProportion = true;
}

void CCameraNode::SavePos() {
    m_pSaveTimer->Stop();
    if (m_bSavePos && std::isfinite(pos().x()) && std::isfinite(pos().y())) {
        emit WriteCameraPosToDB(m_iHotspotListNO, pos().x(), pos().y());
    }
}

QRectF CCameraNode::boundingRect() const { return QRectF(0, 0, m_iWidth, m_iHeight); }

QPainterPath CCameraNode::shape() const { return EMapItemLook::Shape(m_iWidth, m_iHeight, m_iTextHeight, m_bAlarm); }

void CCameraNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    EMapItemLook::Look look;
    look.width = m_iWidth;
    look.height = m_iHeight;
    look.textHeight = m_iTextHeight;
    look.alarmBadge = !m_bEditable && m_bAlarm;
    look.blinkOn = m_bBlinkOn;
    look.selected = m_bSelected;
    look.colour = m_colorBk;
    look.iconPath = m_strIconPath;
    look.text = m_strCameraText;
    EMapItemLook::Paint(painter, look);
}

void CCameraNode::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        emit SingleClicked(m_iHotspotListNO, m_bEditable && event->modifiers() == Qt::ControlModifier);
    }
    QGraphicsObject::mousePressEvent(event);
}

void CCameraNode::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // The map is locked in view mode.
    if (m_bEditable) {
        QGraphicsObject::mouseMoveEvent(event);
    }
}

void CCameraNode::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_bEditable) {
        ShowVideo();
    }
    m_bDblClickPending = m_bEditable;
    QGraphicsObject::mouseDoubleClickEvent(event);
}

void CCameraNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !m_bEditable && m_bAlarm) {
        const QPoint at(static_cast<int>(event->pos().x()), static_cast<int>(event->pos().y()));
        const QRect badge(3 * m_iWidth / 4, 0, m_iWidth / 4, m_iHeight / 4);
        QPointF corner;
        if (badge.contains(at) && GetScreenPos(corner)) {
            CModalSeam::ExecMenu(*m_pAlarmMenu, corner.toPoint());
        }
    }
    if (m_bDblClickPending) {
        m_bDblClickPending = false;
        if (event->modifiers() != Qt::ControlModifier) {
            qDebug("==qvx== CCameraNode::SignalDBClicked()");
            emit SignalDBClicked();
        }
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

void CCameraNode::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    if (m_pView == nullptr) {
        return;
    }
    QMenu* menu = nullptr;
    if (!m_bEditable) {
        if (m_pViewMenu == nullptr) {
            m_pViewMenu = new QMenu;
            connect(m_pViewMenu->addAction(QObject::tr("Preview")), &QAction::triggered, this, &CCameraNode::ShowVideo);
            connect(m_pViewMenu->addAction(QObject::tr("Show Alarm History")), &QAction::triggered, this,
                    &CCameraNode::ShowAlarm);
            connect(m_pViewMenu->addAction(QObject::tr("Clear Alarm")), &QAction::triggered, this,
                    &CCameraNode::OnClearAlarm);
        }
        const QList<QAction*> actions = m_pViewMenu->actions();
        actions[1]->setEnabled(m_bAlarm);
        actions[2]->setEnabled(m_bAlarm);
        menu = m_pViewMenu;
    } else if (m_bSelected && m_bMulti) {
        if (m_pMultiEditMenu == nullptr) {
            m_pMultiEditMenu = new QMenu;
            connect(m_pMultiEditMenu->addAction(QObject::tr("Delete")), &QAction::triggered, this,
                    &CCameraNode::DeleteHotSpot);
        }
        menu = m_pMultiEditMenu;
    } else if (m_bSelected) {
        if (m_pEditMenu == nullptr) {
            m_pEditMenu = new QMenu;
            connect(m_pEditMenu->addAction(QObject::tr("Modify")), &QAction::triggered, this,
                    &CCameraNode::ModifyHotSpot);
            connect(m_pEditMenu->addAction(QObject::tr("Delete")), &QAction::triggered, this,
                    &CCameraNode::DeleteHotSpot);
        }
        menu = m_pEditMenu;
    }
    if (menu != nullptr) {
        CModalSeam::ExecMenu(*menu, event->screenPos());
    }
}
