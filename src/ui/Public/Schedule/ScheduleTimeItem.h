#ifndef KELO_UI_PUBLIC_SCHEDULE_SCHEDULETIMEITEM_H
#define KELO_UI_PUBLIC_SCHEDULE_SCHEDULETIMEITEM_H

#include "Public/GuiVariant.h"

#include <QColor>
#include <QCursor>
#include <QGraphicsObject>
#include <QPoint>
#include <QPointF>
#include <QTime>

class QGraphicsScene;

KELO_WIDGET_NS_BEGIN

// One segment of a schedule row: a span of the day drawn in the colour of
// its type. It can be moved by its middle and stretched by its edges, and
// always stays at least one pixel wide, inside the day and clear of its
// neighbours (edges may touch). Positions are whole pixels of the scene.
class ScheduleTimeItem : public QGraphicsObject {
    Q_OBJECT

public:
    // The library numbers "other events" 9 and has the analysis type; the
    // program numbers them 10 and never draws type 19.
    enum ScheduleItemType : int {
        TypeContinuous = 1,
        TypeEvent = 2,
        TypeCommand = 3,
        TypeMotion = 4,
        TypeTamper = 5,
        TypeVideoLoss = 6,
        TypeAlarm = 7,
        TypeEventCommand = 8,
        TypeOther = kKeloLibraryBuild ? 9 : 10,
        TypeVca = 19,
    };

    explicit ScheduleTimeItem(QGraphicsScene* scene);

    // Places the segment; the position passes through x - 1 so that the
    // scene always hears of a change, even when x is where it already was.
    void SetGeometry(int x, int width);
    void GetGeometry(QTime& start, QTime& end) const;
    int GetWidth() const { return m_width; }
    void SetEnableEdit(bool enable) { m_editable = enable; }
    bool GetEnableEdit() const { return m_editable; }
    void SetItemType(ScheduleItemType type);
    ScheduleItemType GetItemType() const { return m_type; }

    QRectF GetBorderRect() const;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Pixel to time of day: whole minutes, the row's end is 23:59:59.
    QTime PosToTime(int pos) const;
    // The cursor over `pos` (item coordinates); decides which edge a resize
    // drags when the pointer is on one.
    Qt::CursorShape GetMouseType(const QPointF& pos);
    QPointF GetEnableMove(const QPointF& delta) const;
    QPointF GetEnableSize(const QPointF& delta);
    int GetResizeDirection() const { return m_resizeDirection; }

    static QColor TypeColour(int type);
    static QString TypePicture(int type);
    static QCursor TypeCursor(int type);

signals:
    void TimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void TimeItemChange(QTime timeStart, QTime timeStop);
    void TimeItemModify();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void SetCursorOnViews(const QCursor* cursor) const;
    // The row's segments left and right of this one, by position.
    void Neighbours(ScheduleTimeItem*& previous, ScheduleTimeItem*& next) const;
    void RefreshTimes();

    double m_sceneX;
    double m_sceneY;
    double m_sceneWidth;
    double m_sceneHeight;
    int m_width = 0;
    bool m_moving = false;
    QPointF m_movePress;
    QPointF m_moveOffset;
    bool m_resizing = false;
    QPointF m_resizePress;
    QPointF m_resizeOffset;
    int m_resizeDirection = 0;
    QGraphicsScene* m_scene;
    QTime m_start;
    QTime m_end;
    bool m_editable = true;
    ScheduleItemType m_type = TypeContinuous;
};

// Orders segments by position, left first.
bool SortTimeItemByX(const QGraphicsItem* a, const QGraphicsItem* b);

KELO_WIDGET_NS_END

#endif
