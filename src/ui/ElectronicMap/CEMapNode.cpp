/*
 * Draws the map picture and turns what the operator does with it into signals. Position changes
 * pass through itemChange, which clamps them to the move range, reports them and starts the timer
 * that leads to SavePos. Drops from the tree leave as DropSig in picture coordinates. While
 * m_bSavePos is off, a move also stops a write still waiting.
 */
#include "ElectronicMap/CEMapNode.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

#include "BusinessRelated/CameraLookup.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"

namespace {
const char* const kStreamMapFormat = "Group/StreamMap";
}  // namespace

CEMapNode::CEMapNode(QPixmap& pixmap, QGraphicsItem* parent)
    : QObject(nullptr),
      QGraphicsPixmapItem(pixmap, parent),
      m_iOriginalWidth(pixmap.width()),
      m_iOriginalHeight(pixmap.height()) {
    Init();
}

CEMapNode::CEMapNode(QGraphicsItem* parent) : QObject(nullptr), QGraphicsPixmapItem(parent) { Init(); }

void CEMapNode::Init() {
    m_pSaveTimer = CTimerFactory::Create(this);
    connect(m_pSaveTimer, &CWidgetTimer::SignalTimeout, this, &CEMapNode::SavePos);
    // Without ItemSendsGeometryChanges Qt would not tell itemChange about position changes, and
    // the clamp, PosChanged and the delayed write would all cease.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    setAcceptDrops(true);
}

// setPixmap alone would stretch the new picture over the old rectangle, since boundingRect uses
// the stored size.
void CEMapNode::SetPixmap(const QPixmap& picture) {
    setPixmap(picture);
    SetMapOriginalSize(picture.width(), picture.height());
}

void CEMapNode::SetMapOriginalSize(int iWidth, int iHeight) {
    // Must come before the sizes change, as the scene still needs the old boundingRect to repaint
    // and index the item.
    prepareGeometryChange();
    m_iOriginalWidth = iWidth;
    m_iOriginalHeight = iHeight;
    update();
}

// Equal edges are accepted and pin that axis to one value. The item is not moved here; the range
// applies from the next position change.
bool CEMapNode::SetMoveRange(int iLeft, int iTop, int iRight, int iBottom) {
    if (iLeft > iRight || iTop > iBottom) {
        return false;
    }
    m_iMinX = iLeft;
    m_iMaxX = iRight;
    m_iMinY = iTop;
    m_iMaxY = iBottom;
    m_bHasMoveRange = true;
    return true;
}

// setPos runs itemChange before it returns, so the flag silences just this move. The delayed write
// is still started when m_bSavePos is set.
void CEMapNode::SetNewPos(bool bEmit, double dX, double dY) {
    m_bEmitPosChanged = bEmit;
    setPos(dX, dY);
    m_bEmitPosChanged = true;
}

bool CEMapNode::SetZoomRatio(double dZoomRatio) {
    if (dZoomRatio <= 0) {
        return false;
    }
    setScale(dZoomRatio);
    emit SizeChanged(dZoomRatio);
    return true;
}

void CEMapNode::SavePos() {
    // Stopped first so that a direct call also cancels a write still waiting.
    m_pSaveTimer->Stop();
    if (m_bSavePos) {
        emit WriteMapPosToDB(pos().x(), pos().y());
    }
}

QVariant CEMapNode::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemPositionChange && m_bHasMoveRange) {
        // With a range of -600 to 0, a proposed x of 35 becomes 0 and -700 becomes -600.
        QPointF proposed = value.toPointF();
        proposed.setX(std::min<double>(std::max<double>(proposed.x(), m_iMinX), m_iMaxX));
        proposed.setY(std::min<double>(std::max<double>(proposed.y(), m_iMinY), m_iMaxY));
        return proposed;
    }
    if (change == ItemPositionHasChanged) {
        if (m_bEmitPosChanged) {
            emit PosChanged(pos().x(), pos().y());
        }
        // A drag of many small moves ends in one write. Moves made while the
        // page loads a map (saving off) are not written back once it is on.
        if (m_bSavePos) {
            m_pSaveTimer->Start(kSaveDelayMs);
        } else {
            m_pSaveTimer->Stop();
        }
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}

QRectF CEMapNode::boundingRect() const { return QRectF(0, 0, m_iOriginalWidth, m_iOriginalHeight); }

// The full rectangle, so transparent parts of a picture take presses and drops too.
QPainterPath CEMapNode::shape() const {
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CEMapNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QPixmap& picture = pixmap();
    if (picture.isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
    painter->drawPixmap(boundingRect().toRect(), picture, picture.rect());
}

void CEMapNode::dragEnterEvent(QGraphicsSceneDragDropEvent* event) {
    if (event->mimeData()->hasFormat(QString::fromLatin1(kStreamMapFormat))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CEMapNode::dragMoveEvent(QGraphicsSceneDragDropEvent* event) {
    if (event->mimeData()->hasFormat(QString::fromLatin1(kStreamMapFormat))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CEMapNode::dropEvent(QGraphicsSceneDragDropEvent* event) {
    // Only the program's own tree may place cameras: a drop from elsewhere
    // carries bytes nobody checked.
    if (event->source() == nullptr) {
        return;
    }
    if (event->mimeData()->hasFormat(QString::fromLatin1(kStreamMapFormat))) {
        QByteArray payload = event->mimeData()->data(QString::fromLatin1(kStreamMapFormat));
        int group = -1;
        int camera = -1;
        ConvertArrayToInt(payload, group, camera);
        // Item coordinates leave out the zoom: at a ratio of 2, a drop 300 scene units right of
        // the picture's left edge gives x 150.
        const QPointF at = event->pos();
        emit DropSig(group, camera, static_cast<int>(at.x()), static_cast<int>(at.y()));
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
