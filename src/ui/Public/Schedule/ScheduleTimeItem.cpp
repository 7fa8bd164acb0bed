/*
 * Draws one segment of a day row and lets the mouse move or resize it without leaving the row or
 * overlapping a neighbour. The x position and the width in pixels are the real data, and the times
 * are worked out from them. A press chooses between moving and resizing through GetMouseType; each
 * mouse move then asks GetEnableMove or GetEnableSize how much of the wanted shift is allowed,
 * applies it and adds it to an offset, until the release ends the drag. TimeItemChange carries the
 * times at a press and at each change, TimeItemModify follows only a real change.
 */
#include "Public/Schedule/ScheduleTimeItem.h"

#include "Public/Schedule/ScheduleDayScene.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

namespace {

// The segment that sits in the last pixel of the day can only grow left;
// the number is the standard row's, whatever the scene's width.
constexpr int kLastPixel = 575;

}  // namespace

// Two segments at the same x compare as equal, so the sort in Neighbours has to be stable to give
// a fixed order.
bool SortTimeItemByX(const QGraphicsItem* a, const QGraphicsItem* b) { return a->x() < b->x(); }

// The scene's rectangle is copied once, so it needs its final size by now. The scene must not be
// null and has to outlive the segment's use of it.
ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene* scene)
    : m_sceneX(scene->sceneRect().x()),
      m_sceneY(scene->sceneRect().y()),
      m_sceneWidth(scene->sceneRect().width()),
      m_sceneHeight(scene->sceneRect().height()),
      m_scene(scene) {
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QColor ScheduleTimeItem::TypeColour(int type) {
    switch (type) {
        case TypeContinuous:
            return QColor(103, 121, 254);
        case TypeEvent:
            return QColor(197, 113, 43);
        case TypeCommand:
            return QColor(141, 239, 41);
        case TypeEventCommand:
            return QColor(245, 150, 125);
        case TypeOther:
            return QColor(170, 111, 254);
        default:
            break;
    }
    // The library has no motion or alarm segments; its analysis type takes
    // the motion colour.
    if (kKeloLibraryBuild ? type == TypeVca : type == TypeMotion) {
        return QColor(243, 186, 112);
    }
    if (!kKeloLibraryBuild && type == TypeAlarm) {
        return QColor(187, 63, 72);
    }
    return QColor(155, 190, 255);
}

QString ScheduleTimeItem::TypePicture(int type) {
    const char* name = "OtherEvent";
    switch (type) {
        case TypeContinuous:
            name = "Continuous";
            break;
        case TypeEvent:
            name = "Event";
            break;
        case TypeCommand:
            name = "Command";
            break;
        case TypeEventCommand:
            name = "EventCommand";
            break;
        case TypeOther:
            name = "IPCOtherEvent";
            break;
        default:
            if constexpr (kKeloLibraryBuild) {
                if (type == TypeVca) {
                    name = "Motion";
                }
            } else if (type == TypeMotion) {
                name = "Motion";
            } else if (type == TypeAlarm) {
                name = "Alarm";
            }
            break;
    }
    return QStringLiteral(":images/public/Schedule/%1.png").arg(QLatin1String(name));
}

QCursor ScheduleTimeItem::TypeCursor(int type) {
    const QPixmap picture(TypePicture(type));
    // The program's motion and alarm pictures point from their middle.
    const bool centred = !kKeloLibraryBuild && (type == TypeMotion || type == TypeAlarm);
    // The hot spot is at half the picture's height, and at its left edge unless the picture is
    // centred.
    return QCursor(picture, centred ? picture.width() / 2 : 1, picture.height() / 2);
}

void ScheduleTimeItem::SetGeometry(int x, int width) {
    // Has to come before the width changes, because the scene still needs the old bounding
    // rectangle to repaint and index the segment.
    prepareGeometryChange();
    m_width = width;
    // setPos does nothing when the position is the same, so the step aside makes a position change
    // happen even if only the width is new.
    setPos(x - 1, m_sceneY);
    setPos(x, m_sceneY);
}

// On a 576 pixel row, x 48 and width 36 give 48 * 150 s = 02:00 and 84 * 150 s = 03:30.
void ScheduleTimeItem::GetGeometry(QTime& start, QTime& end) const {
    start = PosToTime(int(x()));
    end = PosToTime(int(x()) + m_width);
}

void ScheduleTimeItem::SetItemType(ScheduleItemType type) {
    m_type = type;
    update();
}

QRectF ScheduleTimeItem::GetBorderRect() const { return QRectF(0, 0, m_width, m_sceneHeight); }

// One pixel wider than the segment itself; GetBorderRect has the exact width, which the neighbours
// measure against.
QRectF ScheduleTimeItem::boundingRect() const { return QRectF(0, 0, m_width + 1, m_sceneHeight); }

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QColor fill = TypeColour(m_type);
    auto* day = qobject_cast<ScheduleDayScene*>(m_scene);
    painter->fillRect(QRectF(0, 0, m_width, m_sceneHeight), fill);
    // The frame needs both the segment and its row selected, so a selection left in another row is
    // not drawn.
    if (isSelected() && day != nullptr && day->IsSelected()) {
        QPen dashed(Qt::black, 1, Qt::DashLine);
        painter->setPen(dashed);
        painter->setBrush(Qt::NoBrush);
        // One less each way keeps the one pixel pen inside the segment.
        painter->drawRect(QRectF(0, 0, m_width - 1, m_sceneHeight - 1));
    }
}

QTime ScheduleTimeItem::PosToTime(int pos) const {
    // On a 576 pixel row a pixel is 150 seconds. The product fits an int up to position 24855.
    // Positions count from 0, so the row's rectangle has to start there.
    const int seconds = pos * 86400 / int(m_sceneWidth);
    // QTime has no 24:00, so the right edge of the row becomes the last second of the day.
    if (seconds == 86400) {
        return QTime(23, 59, 59);
    }
    // Rounds down to the minute: position 1 is 150 seconds and gives 00:02.
    return QTime(0, 0).addSecs(seconds / 60 * 60);
}

// Gives the cursor for a point and, on an edge, also sets m_resizeDirection: -1 left, 1 right, 0
// not yet known. The shape doubles as the kind of drag, as mousePressEvent moves on an open hand
// and resizes on a horizontal arrow. Changing a shape here changes what a press does.
Qt::CursorShape ScheduleTimeItem::GetMouseType(const QPointF& pos) {
    if (!m_editable) {
        return Qt::ArrowCursor;
    }
    int leftZone = 2;
    int rightZone = 2;
    if (m_width == 1) {
        const double sceneX = x();
        // A segment one pixel wide at x 0 can only grow right and at x 575 only left. Anywhere
        // else both zones cover the pixel, and the first move decides.
        leftZone = sceneX == kLastPixel || sceneX != 0 ? 1 : 0;
        rightZone = sceneX == 0 || sceneX != kLastPixel ? 1 : 0;
    }
    // Zones of no width hold no point, even on their edge.
    const bool inLeft = leftZone > 0 && QRectF(0, 0, leftZone, m_sceneHeight).contains(pos);
    const bool inRight = rightZone > 0 && QRectF(m_width - rightZone, 0, rightZone, m_sceneHeight).contains(pos);
    // Also happens at width 3, where the two zones share the middle pixel.
    if (inLeft && inRight) {
        m_resizeDirection = 0;
    } else if (inLeft) {
        m_resizeDirection = -1;
    } else if (inRight) {
        m_resizeDirection = 1;
    } else {
        return Qt::OpenHandCursor;
    }
    return Qt::SizeHorCursor;
}

// Finds the segments directly before and after this one, null at either end. The scene is read
// anew at each call, since any segment may have moved.
void ScheduleTimeItem::Neighbours(ScheduleTimeItem*& previous, ScheduleTimeItem*& next) const {
    previous = nullptr;
    next = nullptr;
    QList<ScheduleTimeItem*> items;
    for (QGraphicsItem* item : m_scene->items()) {
        if (auto* segment = dynamic_cast<ScheduleTimeItem*>(item)) {
            items << segment;
        }
    }
    std::stable_sort(items.begin(), items.end(), SortTimeItemByX);
    const int index = items.indexOf(const_cast<ScheduleTimeItem*>(this));
    if (index > 0) {
        previous = items.at(index - 1);
    }
    if (index >= 0 && index + 1 < items.size()) {
        next = items.at(index + 1);
    }
}

// Limits a shift to the row first, then to the nearest segment on that side. At x 100 and width
// 20, with the next segment at 130, a shift of 25 would end at 145 and is cut to 130 - 120 = 10.
QPointF ScheduleTimeItem::GetEnableMove(const QPointF& delta) const {
    const double x0 = x();
    const double left = m_sceneX;
    const double right = m_sceneX + m_sceneWidth;
    double dx = delta.x();
    if (left > x0 + dx) {
        dx = left - x0;
    }
    if (x0 + m_width + dx > right) {
        dx = right - (x0 + m_width);
    }
    // The fraction dropped here is not lost: the caller subtracts only what was applied, so it
    // comes back with the next move.
    dx = int(dx);
    ScheduleTimeItem* previous = nullptr;
    ScheduleTimeItem* next = nullptr;
    Neighbours(previous, next);
    if (dx < 0 && previous != nullptr) {
        const double previousRight = previous->x() + previous->GetBorderRect().width();
        if (previousRight > x0 + dx) {
            dx = int(previousRight - x0);
        }
    } else if (dx > 0 && next != nullptr && next->x() < x0 + m_width + dx) {
        dx = int(next->x() - (x0 + m_width));
    }
    return QPointF(dx, 0);
}

// Returns how far the dragged edge may go, and never lets the width fall below 1. At width 10, a
// right edge dragged by -12 gives 1 - 10 = -9, and a left edge dragged by 12 gives 10 - 1 = 9.
QPointF ScheduleTimeItem::GetEnableSize(const QPointF& delta) {
    const double x0 = x();
    const double left = m_sceneX;
    const double right = m_sceneX + m_sceneWidth;
    int b = int(delta.x());
    int result = 0;
    if (m_resizeDirection == 1) {
        if (b + x0 + m_width > right) {
            b = int(right - (x0 + m_width));
        }
        result = m_width + b < 2 ? 1 - m_width : b;
    } else if (m_resizeDirection == -1) {
        if (left > b + x0) {
            b = int(left - x0);
        }
        result = m_width - b < 2 ? m_width - 1 : b;
    } else {
        // The first move only tells which edge a press on both zones drags.
        m_resizeDirection = b < 0 ? -1 : 1;
        // Nothing is applied, so the whole shift is still there for the next move, now with a
        // known edge.
        return QPointF(0, 0);
    }
    ScheduleTimeItem* previous = nullptr;
    ScheduleTimeItem* next = nullptr;
    Neighbours(previous, next);
    // Neighbours matter only while the edge moves outward; a shrinking segment cannot meet one.
    if (b < 0 && m_resizeDirection == -1 && previous != nullptr) {
        const double previousRight = previous->x() + previous->GetBorderRect().width();
        if (previousRight > x0 + b) {
            result = int(previousRight - x0);
        }
    } else if (b > 0 && m_resizeDirection == 1 && next != nullptr && next->x() < x0 + m_width + b) {
        result = int(next->x() - (x0 + m_width));
    }
    return QPointF(result, 0);
}

// Sets the cursor only on the view under the mouse; null takes the view's own cursor away again.
void ScheduleTimeItem::SetCursorOnViews(const QCursor* cursor) const {
    for (QGraphicsView* view : m_scene->views()) {
        if (!view->underMouse()) {
            continue;
        }
        if (cursor != nullptr) {
            view->setCursor(*cursor);
        } else {
            view->unsetCursor();
        }
    }
}

void ScheduleTimeItem::RefreshTimes() { GetGeometry(m_start, m_end); }

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Also sets the edge to drag. A segment that is not editable gets the arrow, so no drag
    // starts.
    const Qt::CursorShape shape = GetMouseType(event->pos());
    if (shape == Qt::OpenHandCursor) {
        const QCursor closed(Qt::ClosedHandCursor);
        SetCursorOnViews(&closed);
        m_moving = true;
        m_movePress = event->scenePos();
        m_moveOffset = QPointF();
    } else if (shape == Qt::SizeHorCursor) {
        const QCursor closed(Qt::ClosedHandCursor);
        SetCursorOnViews(&closed);
        m_resizing = true;
        m_resizePress = event->scenePos();
        m_resizeOffset = QPointF();
    }
    // Runs for segments that are not editable too, so a press shows their times as well.
    RefreshTimes();
    emit TimeItemChange(m_start, m_end, event->screenPos());
    // The base class handles the selection.
    QGraphicsObject::mousePressEvent(event);
}

// The base class is not called: the item is movable, so it would be moved a second time without
// the limits.
void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_editable) {
        return;
    }
    const int oldX = int(x());
    const int oldWidth = m_width;
    if (m_moving) {
        // Works from the whole distance since the press less what was applied. If 10 of 25 pixels
        // were allowed and the mouse comes back to 18, 8 are still wanted and blocked, so the
        // segment waits until the mouse is back at its edge.
        const QPointF allowed = GetEnableMove(event->scenePos() - m_movePress - m_moveOffset);
        setPos(pos() + allowed);
        m_moveOffset += allowed;
    }
    if (m_resizing) {
        prepareGeometryChange();
        const QPointF allowed = GetEnableSize(event->scenePos() - m_resizePress - m_resizeOffset);
        if (m_resizeDirection == 1) {
            m_width = int(m_width + allowed.x());
            // Dragging the right edge leaves x unchanged, so the position is moved aside and back,
            // as in SetGeometry.
            setPos(x() + 1, y());
            setPos(x() - 1, y());
        } else if (m_resizeDirection == -1) {
            // Position and width change by the same amount, which holds the right edge still: x
            // 100, width 20 and a shift of -5 give x 95, width 25.
            setPos(pos() + allowed);
            m_width = int(m_width - allowed.x());
        }
        m_resizeOffset += allowed;
    }
    // A move that was blocked or below a whole pixel sends no signal, so it does not count as an
    // edit.
    if (int(x()) == oldX && m_width == oldWidth) {
        return;
    }
    RefreshTimes();
    emit TimeItemChange(m_start, m_end, event->screenPos());
    emit TimeItemModify();
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (m_moving) {
        const QCursor open(Qt::OpenHandCursor);
        SetCursorOnViews(&open);
        m_moving = false;
        m_movePress = QPointF();
        m_moveOffset = QPointF();
    }
    if (m_resizing) {
        m_resizing = false;
        m_resizePress = QPointF();
        m_resizeOffset = QPointF();
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
    const QCursor cursor(GetMouseType(event->pos()));
    SetCursorOnViews(&cursor);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    const QCursor cursor(GetMouseType(event->pos()));
    SetCursorOnViews(&cursor);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) { SetCursorOnViews(nullptr); }

KELO_WIDGET_NS_END
