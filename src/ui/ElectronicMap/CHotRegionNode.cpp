/*
 * Draws a clickable map link and turns mouse and menu input into signals for the page. A move
 * passes through itemChange, which keeps it on the picture, records the centre as a fraction of
 * the parent item and starts a delay that ends in SavePos. ParentItemSizeChanged goes the other
 * way and computes the position from the stored fraction. Alarms are held twice, as names by key
 * and as a list of keys in arrival order, and the menu entries are refilled from both. Moves are
 * reported only while m_bSaveEnabled is set, and SetSlotObject must wire a page before the menu
 * requests reach its slots.
 */
#include "ElectronicMap/CHotRegionNode.h"

#include "ElectronicMap/EMapItemLook.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>

#include <algorithm>

#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/IEMapItemPage.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"

namespace {

const char* const kHotRegionSpaces = "               ";

// An index missing from the table, such as the initial 0, gets the default link icon; index 4
// gives modify_map.png.
struct HotRegionIcon {
    int index;
    const char* path;
};
// clang-format off
const HotRegionIcon kHotRegionIcons[] = {
    {1, ":/images/eMap/map_edit.png"},    {2, ":/images/eMap/map_add.png"},   {3, ":/images/eMap/map_delete.png"},
    {4, ":/images/eMap/modify_map.png"}, {5, ":/images/eMap/Remove_Map.png"},
};
// clang-format on
const char* const kHotRegionDefaultIcon = ":/images/eMap/map-link.png";

}  // namespace

CHotRegionNode::CHotRegionNode(QWidget* mapView, QGraphicsItem* parent)
    : QGraphicsObject(parent),
      m_strText(tr("HotRegion") + QStringLiteral(" 01")),
      m_color(146, 189, 86),
      m_strIconPath(QString::fromLatin1(kHotRegionDefaultIcon)),
      m_pAlarmMenu(std::make_unique<QMenu>()),
      m_pMapView(mapView) {
    m_pBlinkTimer = CTimerFactory::Create(this);
    connect(m_pBlinkTimer, &CWidgetTimer::SignalTimeout, this, &CHotRegionNode::HotRegionAlarmOnTimer);
    m_pSaveTimer = CTimerFactory::Create(this);
    connect(m_pSaveTimer, &CWidgetTimer::SignalTimeout, this, &CHotRegionNode::SavePos);
    // The alarm menu owns these three actions and the list only points to them. They are created
    // once and afterwards only relabelled, so their number sets how many alarms the menu can show.
    m_alarmActions.append(m_pAlarmMenu->addAction(QString::fromLatin1(kHotRegionSpaces)));
    m_alarmActions.append(m_pAlarmMenu->addAction(QString()));
    m_alarmActions.append(m_pAlarmMenu->addAction(QString()));
    // Without ItemSendsGeometryChanges, Qt would not pass position changes to itemChange, and
    // neither the limits nor the saving would work. ItemIgnoresTransformations keeps the size in
    // screen pixels, which is why the position arithmetic below divides width and height by the
    // scale.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIgnoresTransformations);
    setCacheMode(DeviceCoordinateCache);
}

// Defined here because the header only forward-declares QMenu, and the unique_ptr members need the
// complete type to delete it.
CHotRegionNode::~CHotRegionNode() = default;

// The alarm mark is painted in view mode only, so a mode change needs a repaint; the cached image
// is reused until update() is called.
void CHotRegionNode::SetEditable(bool editable) {
    m_bEditable = editable;
    update();
}

void CHotRegionNode::SetSelected(bool selected) {
    m_bSelected = selected;
    update();
}

void CHotRegionNode::SetHotRegionText(QString text) {
    m_strText = text;
    setToolTip(text);
}

void CHotRegionNode::SetHotRegionIcon(int index) {
    m_iIconIndex = index;
    GetIconPath(index);
}

// Besides returning the path, this stores it as the icon that paint uses; SetHotRegionIcon relies
// on that side effect and ignores the result.
QString CHotRegionNode::GetIconPath(int index) {
    const auto* found = std::find_if(std::begin(kHotRegionIcons), std::end(kHotRegionIcons),
                                     [index](const HotRegionIcon& icon) { return icon.index == index; });
    m_strIconPath = QString::fromLatin1(found != std::end(kHotRegionIcons) ? found->path : kHotRegionDefaultIcon);
    return m_strIconPath;
}

// A negative number leaves the stored one unchanged but is still returned, so the return value
// does not tell whether it was taken.
int CHotRegionNode::SetHotRegionListNO(int number) {
    if (number >= 0) {
        m_iListNO = number;
    }
    return number;
}

// Returns 0 when there is no zone or reading it throws, so callers need no handler of their own.
int CHotRegionNode::GetHotRegionLSH() const {
    try {
        return m_hHotZone.Empty() ? 0 : static_cast<int>(m_hHotZone->GetHotZoneData().LSH);
    } catch (const Kelo7310::CHandleException&) {
        return 0;
    }
}

int CHotRegionNode::GetAssociatedEMapLSH() const {
    try {
        return m_hHotZone.Empty() ? 0 : static_cast<int>(m_hHotZone->GetHotZoneData().AssociatedEMapLSH);
    } catch (const Kelo7310::CHandleException&) {
        return 0;
    }
}

// Returns true even when the page is null or does not implement IEMapItemPage; in that case the
// old wiring is removed and nothing new is connected.
bool CHotRegionNode::SetSlotObject(QObject* page) {
    if (m_pWiredPage != nullptr) {
        // Removes all connections from this item to the earlier page, whoever made them. Without
        // this, wiring the same page twice would run its slots twice for one request.
        disconnect(this, nullptr, m_pWiredPage, nullptr);
    }
    auto* map = dynamic_cast<IEMapItemPage*>(page);
    m_pWiredPage = map != nullptr ? page : nullptr;
    if (map != nullptr) {
        // The page is passed as the context object, so Qt drops the connection when the page is
        // destroyed and the captured pointer is not used after that.
        connect(this, &CHotRegionNode::ModifyAsked, page, [map] { map->OnClickModHotRegion(); });
        connect(this, &CHotRegionNode::DeleteAsked, page, [map] { map->OnClickDeleteHotRegion(); });
        connect(this, &CHotRegionNode::LinkMapAsked, page, [map] { map->OnGotoLinkMap(); });
        connect(this, &CHotRegionNode::AlarmClearAsked, page,
                [map](unsigned int mapKey) { map->ClearHotRegionAlarm(mapKey); });
    }
    return true;
}

bool CHotRegionNode::IsBlinking() const { return m_pBlinkTimer->IsActive(); }

void CHotRegionNode::EnterAlarm() {
    m_bAlarm = true;
    // A further alarm during blinking must not start the timer again, or the blink would lose its
    // even rhythm.
    if (!m_pBlinkTimer->IsActive()) {
        m_pBlinkTimer->Start(kBlinkMs);
    }
}

void CHotRegionNode::LeaveAlarm() {
    m_bAlarm = false;
    m_pBlinkTimer->Stop();
}

// Reads the arrival list from its end. With four keys, entries 0, 1 and 2 take positions 3, 2 and
// 1, and the oldest key is not listed but stays in the map. An entry without an alarm gets data
// -1.
void CHotRegionNode::FillNewestActions() {
    for (int i = 0; i < m_alarmActions.size(); ++i) {
        QAction* action = m_alarmActions[i];
        const int arrival = m_vecArrival.size() - 1 - i;
        if (arrival >= 0) {
            const unsigned int key = m_vecArrival[arrival];
            action->setText(m_mapAlarmed.value(key) + QStringLiteral("  ") + tr("Alarm"));
            action->setData(key);
        } else {
            action->setText(QString());
            action->setData(-1);
        }
    }
}

// Replaces the alarm state with what the store holds for the linked map, not for the map this item
// lies on. A null store returns early and leaves the present alarms as they are.
void CHotRegionNode::SetAlarmCenterHotRegion(CEMapStreamAlarm* store) {
    m_pAlarmStore = store;
    if (store == nullptr) {
        return;
    }
    QMap<unsigned int, QString> alarmed;
    store->GetAlarmInfoHotRegion(static_cast<unsigned int>(GetAssociatedEMapLSH()), alarmed);
    m_mapAlarmed = alarmed;
    // The loaded alarms carry no arrival order, so ascending key order stands in for it. If 3 and
    // 7 are loaded and 5 arrives later, the list is 3, 7, 5 and the refilled menu shows 5, 7, 3.
    m_vecArrival = QVector<unsigned int>::fromList(alarmed.keys());
    for (int i = 0; i < m_alarmActions.size(); ++i) {
        QAction* action = m_alarmActions[i];
        if (i < m_vecArrival.size()) {
            const unsigned int key = m_vecArrival[i];
            action->setText(m_mapAlarmed.value(key) + QStringLiteral("  ") + tr("Alarm"));
            action->setData(key);
        } else {
            action->setText(QString::fromLatin1(kHotRegionSpaces));
            action->setData(-1);
        }
    }
    if (m_mapAlarmed.isEmpty()) {
        LeaveAlarm();
    } else {
        EnterAlarm();
    }
    update();
}

void CHotRegionNode::SetAlarm(unsigned int key, QString name) {
    // Checked against every alarmed hot spot, not only the three listed: one
    // pushed out of the menu would otherwise enter twice.
    if (m_mapAlarmed.contains(key)) {
        return;
    }
    m_mapAlarmed.insert(key, name);
    m_vecArrival.append(key);
    FillNewestActions();
    EnterAlarm();
    update();
}

// An unknown key changes neither container. Since SetAlarm refuses duplicates, removing one
// position is enough to keep list and map in step. The blinking ends only with the last alarm.
void CHotRegionNode::StopAlarm(unsigned int key, QString) {
    const int arrival = m_vecArrival.indexOf(key);
    if (arrival >= 0) {
        m_vecArrival.remove(arrival);
    }
    m_mapAlarmed.remove(key);
    FillNewestActions();
    if (m_mapAlarmed.isEmpty()) {
        LeaveAlarm();
        // The menu may be open when the last alarm ends, and would then offer nothing but blank
        // entries.
        m_pAlarmMenu->hide();
    }
    update();
}

void CHotRegionNode::HotRegionAlarmOnTimer() {
    m_bBlinkPhase = !m_bBlinkPhase;
    update();
}

void CHotRegionNode::Clear() {
    setVisible(false);
    m_bSelected = false;
    update();
    m_hHotZone = Kelo7310::CHandle<Kelo7310::CHotZone>();
    for (QAction* action : m_alarmActions) {
        action->setText(QString());
        action->setData(0);
    }
}

QRectF CHotRegionNode::boundingRect() const { return QRectF(0, 0, m_iWidth, m_iHeight); }

QPainterPath CHotRegionNode::shape() const { return EMapItemLook::Shape(m_iWidth, m_iHeight, m_iTextHeight, m_bAlarm); }

void CHotRegionNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    EMapItemLook::Look look;
    look.width = m_iWidth;
    look.height = m_iHeight;
    look.textHeight = m_iTextHeight;
    look.alarmBadge = m_bAlarm && !m_bEditable;
    look.blinkOn = m_bBlinkPhase;
    look.selected = m_bSelected;
    look.colour = m_color;
    look.iconPath = m_strIconPath;
    look.text = m_strText;
    EMapItemLook::Paint(painter, look);
}

// The result is used as a divisor, so a missing parent or a scale that is not positive counts as
// 1.
double CHotRegionNode::ParentScale() const {
    const double scale = parentItem() != nullptr ? parentItem()->scale() : 1.0;
    return scale > 0 ? scale : 1.0;
}

// Qt calls this before a move, when the returned point replaces the proposed one, and again after
// it. At scale 2 the 90 pixel width covers 45 picture units, so on a picture 1000 wide x is held
// between -22.5 and 977.5.
QVariant CHotRegionNode::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemPositionChange && parentItem() != nullptr) {
        const double s = ParentScale();
        const QRectF picture = parentItem()->boundingRect();
        QPointF proposed = value.toPointF();
        // The centre stays on the picture.
        proposed.setX(qBound(-m_iWidth / (2 * s), proposed.x(), picture.width() - m_iWidth / (2 * s)));
        proposed.setY(qBound(-m_iHeight / (2 * s), proposed.y(), picture.height() - m_iHeight / (2 * s)));
        return proposed;
    }
    if (change == ItemPositionHasChanged) {
        // Positions set by ParentItemSizeChanged are derived from the fraction, so reading the
        // fraction back from them could let it drift with each zoom.
        if (parentItem() != nullptr && m_bRecordProportion) {
            const double s = ParentScale();
            const QRectF picture = parentItem()->boundingRect();
            if (picture.width() > 0 && picture.height() > 0) {
                m_dPropX = (pos().x() + m_iWidth / (2 * s)) / picture.width();
                m_dPropY = (pos().y() + m_iHeight / (2 * s)) / picture.height();
            }
        }
        // A drag ends in one report; a zoom's relayout is written by the
        // page for all items together, and placing the item while the page
        // loads (saving off) writes nothing back afterwards.
        if (!m_bSaveEnabled) {
            m_pSaveTimer->Stop();
        } else if (m_bRecordProportion) {
            m_pSaveTimer->Start(kSaveDelayMs);
        }
    }
    return QGraphicsObject::itemChange(change, value);
}

// Stopping the timer first keeps one move from being reported again at the next timeout.
void CHotRegionNode::SavePos() {
    m_pSaveTimer->Stop();
    // Saving may have been switched off after the timer was started, so the flag is checked again
    // here.
    if (m_bSaveEnabled) {
        emit WriteHotRegionPosToDB(m_iListNO, pos().x(), pos().y());
    }
}

// Puts the centre back at its stored fraction. With a fraction of 0.5 on a picture 1000 wide, x is
// 500 - 45 = 455 at zoom 1 and 500 - 22.5 = 477.5 at zoom 2. A zoom of zero or less is ignored, as
// it would break the division.
void CHotRegionNode::ParentItemSizeChanged(double dZoomRatio) {
    if (parentItem() == nullptr || dZoomRatio <= 0) {
        return;
    }
    const QRectF picture = parentItem()->boundingRect();
    m_bRecordProportion = false;
    setPos(picture.width() * m_dPropX - m_iWidth / dZoomRatio / 2,
           picture.height() * m_dPropY - m_iHeight / dZoomRatio / 2);
    m_bRecordProportion = true;
}

bool CHotRegionNode::ScreenCorner(QPoint& corner) const {
    auto* view = qobject_cast<QGraphicsView*>(m_pMapView);
    if (parentItem() == nullptr || view == nullptr) {
        return false;
    }
    QPointF scenePoint = parentItem()->mapToScene(pos());
    // The width is added after mapping to the scene because it does not grow with the picture;
    // added before, a parent scale of 2 would shift the corner by 180 instead of 90.
    scenePoint.rx() += m_iWidth;
    corner = view->mapToGlobal(view->mapFromScene(scenePoint));
    return true;
}

// Returns 0 and leaves the outputs alone without a parent item. Without a map view the size is
// still filled in, but the corner keeps the caller's value.
int CHotRegionNode::GetHotRegionRect(QPointF& corner, int& width, int& height) {
    if (parentItem() == nullptr) {
        return 0;
    }
    QPoint screen;
    if (ScreenCorner(screen)) {
        corner = screen;
    }
    width = m_iWidth;
    height = m_iHeight;
    return m_iHeight;
}

void CHotRegionNode::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        // Ctrl counts only in edit mode and only as the sole modifier; Ctrl with Shift is reported
        // as a plain click.
        const bool ctrl = m_bEditable && event->modifiers() == Qt::ControlModifier;
        emit SingleClickHotRegion(m_iListNO, ctrl);
    }
    QGraphicsObject::mousePressEvent(event);
}

void CHotRegionNode::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // Only edit mode drags.
    if (m_bEditable) {
        QGraphicsObject::mouseMoveEvent(event);
    }
}

void CHotRegionNode::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    // The signal waits for the button release. The base handler called next runs mousePressEvent
    // again, so the click is reported before the double click.
    m_bDoubleClickPending = m_bEditable;
    QGraphicsObject::mouseDoubleClickEvent(event);
}

void CHotRegionNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !m_bEditable) {
        const QPoint at(static_cast<int>(event->pos().x()), static_cast<int>(event->pos().y()));
        // The mark's area is the top right corner: for 90 by 80 it covers x 67 to 88 and y 0 to
        // 19. During an alarm a release at (70, 10) opens the alarm list, while one at (70, 30)
        // follows the link.
        const QRect alarmArea(3 * m_iWidth / 4, 0, m_iWidth / 4, m_iHeight / 4);
        QPoint corner;
        if (m_bAlarm && alarmArea.contains(at)) {
            if (ScreenCorner(corner)) {
                CModalSeam::ExecMenu(*m_pAlarmMenu, corner);
            }
        } else if (boundingRect().contains(event->pos())) {
            // The item also receives releases after the pointer has left it, so the bounds check
            // lets the user cancel by dragging away.
            emit SingleGotoLinkMap();
        }
    }
    if (m_bDoubleClickPending) {
        m_bDoubleClickPending = false;
        if (event->modifiers() != Qt::ControlModifier) {
            emit SignalDBClicked();
        }
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

// Chooses one of three menus, each built on first use and then kept, so its actions are connected
// once. In edit mode an item that is not selected shows no menu.
void CHotRegionNode::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    if (m_pMapView == nullptr) {
        return;
    }
    QMenu* menu = nullptr;
    if (!m_bEditable) {
        if (!m_pViewMenu) {
            m_pViewMenu = std::make_unique<QMenu>();
            connect(m_pViewMenu->addAction(tr("Go to map")), &QAction::triggered, this, &CHotRegionNode::OnGotoMap);
            m_pClearAlarmAction = m_pViewMenu->addAction(tr("Clear Alarm"));
            connect(m_pClearAlarmAction, &QAction::triggered, this, &CHotRegionNode::OnClearHotRegionAlarm);
        }
        // The menu is reused, so this entry must be brought up to date with the alarm state each
        // time it opens.
        m_pClearAlarmAction->setEnabled(m_bAlarm);
        menu = m_pViewMenu.get();
    } else if (m_bSelected && m_bMulti) {
        if (!m_pMultiMenu) {
            m_pMultiMenu = std::make_unique<QMenu>();
            connect(m_pMultiMenu->addAction(tr("Delete")), &QAction::triggered, this, &CHotRegionNode::DeleteHotRegion);
        }
        menu = m_pMultiMenu.get();
    } else if (m_bSelected) {
        if (!m_pEditMenu) {
            m_pEditMenu = std::make_unique<QMenu>();
            connect(m_pEditMenu->addAction(tr("Modify")), &QAction::triggered, this, &CHotRegionNode::ModifyHotRegion);
            connect(m_pEditMenu->addAction(tr("Delete")), &QAction::triggered, this, &CHotRegionNode::DeleteHotRegion);
        }
        menu = m_pEditMenu.get();
    }
    if (menu != nullptr) {
        CModalSeam::ExecMenu(*menu, event->screenPos());
    }
}

void CHotRegionNode::ModifyHotRegion() { emit ModifyAsked(); }

void CHotRegionNode::DeleteHotRegion() { emit DeleteAsked(); }

void CHotRegionNode::OnGotoMap() { emit LinkMapAsked(); }

void CHotRegionNode::OnClearHotRegionAlarm() {
    // Without a page to end the alarms in, the mark stays too.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CHotRegionNode::AlarmClearAsked))) {
        return;
    }
    emit AlarmClearAsked(static_cast<unsigned int>(GetAssociatedEMapLSH()));
    // The alarmed hot spots stay listed until their alarms finish; only the
    // mark goes, with the next blink.
    m_bAlarm = false;
}
