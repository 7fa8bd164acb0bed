#ifndef KELO_UI_PUBLIC_SCHEDULE_SCHEDULEDAYSCENE_H
#define KELO_UI_PUBLIC_SCHEDULE_SCHEDULEDAYSCENE_H

#include "Public/GuiVariant.h"
#include "Public/Schedule/ScheduleTimeItem.h"

#include <QGraphicsScene>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QTime>

KELO_WIDGET_NS_BEGIN

// One day of the weekly schedule: a strip of 24 hours on which segments are
// drawn by dragging over empty space. It keeps the number of segments the
// operator may draw, but AddTimeItem checks neither that number nor
// overlaps: whoever loads a day keeps those rules.
class ScheduleDayScene : public QGraphicsScene {
    Q_OBJECT

public:
    ScheduleDayScene(double x, double y, double width, double height, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    void AddTimeItem(const QTime& start, const QTime& end, ScheduleTimeItem::ScheduleItemType type);
    int TimeToPos(const QTime& time) const;
    void SetModify(bool modified);
    bool HasModify() const { return m_modified; }
    void SetEnableEdit(bool enable);
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);
    void SetMaxItemNum(int count);
    int GetMaxItemNum() const { return m_maxItems; }
    void SetSelectTimeItemType(ScheduleTimeItem::ScheduleItemType type);
    ScheduleTimeItem::ScheduleItemType GetCurrentType() const { return m_currentType; }
    // The segments of the row, left first.
    QList<ScheduleTimeItem*> TimeItems() const;
    // Clamps the pointer of a drawing to the day and to the new segment's
    // neighbours.
    QPointF GetRealMoveSize(QPointF pos) const;

signals:
    void TimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void TimeItemChange(QTime timeStart, QTime timeStop);
    void TimeItemSelectChange(QTime timeStart, QTime timeStop);
    void TimeItemDeleteSelect();
    void SceneSelectChaned();
    void SetSaveBtnEnable(bool bEnabled);
    void SignalScenceSelect(bool bSelected);

public slots:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void OnTimeItemModify();
    void DeleteSelectItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ScheduleTimeItem* CreateTimeItem(ScheduleTimeItem::ScheduleItemType type);

    bool m_drawing = false;
    bool m_editable = true;
    double m_x;
    double m_y;
    double m_width;
    double m_height;
    ScheduleTimeItem* m_newItem = nullptr;
    QPointF m_pressPos;
    ScheduleTimeItem::ScheduleItemType m_currentType = ScheduleTimeItem::TypeContinuous;
    bool m_selected = false;
    bool m_modified = false;
    int m_maxItems = 8;
};

// Orders segments by position, left first.
bool SortItemByX(const QGraphicsItem* a, const QGraphicsItem* b);

KELO_WIDGET_NS_END

#endif
