#include "Public/Schedule/ScheduleDayScene.h"

#include <QGraphicsSceneMouseEvent>

#include <algorithm>
#include <cmath>

KELO_WIDGET_NS_BEGIN

bool SortItemByX(const QGraphicsItem* a, const QGraphicsItem* b) { return a->x() < b->x(); }

ScheduleDayScene::ScheduleDayScene(double x, double y, double width, double height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent), m_x(x), m_y(y), m_width(width), m_height(height) {
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene() {
    // The base destructor drops the segments after this part is gone; the
    // selection change that causes must not reach this class's slot.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
    clear();
}

int ScheduleDayScene::TimeToPos(const QTime& time) const {
    return int(std::lround((time.hour() * 60 + time.minute()) * m_width / 1440.0));
}

ScheduleTimeItem* ScheduleDayScene::CreateTimeItem(ScheduleTimeItem::ScheduleItemType type) {
    auto* item = new ScheduleTimeItem(this);
    item->SetEnableEdit(m_editable);
    item->SetItemType(type);
    addItem(item);
    connect(item, qOverload<QTime, QTime, QPoint>(&ScheduleTimeItem::TimeItemChange), this,
            qOverload<QTime, QTime, QPoint>(&ScheduleDayScene::TimeItemChange));
    connect(item, &ScheduleTimeItem::TimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

void ScheduleDayScene::AddTimeItem(const QTime& start, const QTime& end, ScheduleTimeItem::ScheduleItemType type) {
    const int x = TimeToPos(start);
    const int width = TimeToPos(end) - x;
    if (width <= 0) {
        return;
    }
    CreateTimeItem(type)->SetGeometry(x, width);
}

QList<ScheduleTimeItem*> ScheduleDayScene::TimeItems() const {
    QList<ScheduleTimeItem*> segments;
    for (QGraphicsItem* item : items()) {
        if (auto* segment = dynamic_cast<ScheduleTimeItem*>(item)) {
            segments << segment;
        }
    }
    std::stable_sort(segments.begin(), segments.end(), SortItemByX);
    return segments;
}

void ScheduleDayScene::OnTimeItemModify() {
    if (!m_modified) {
        emit SetSaveBtnEnable(true);
        m_modified = true;
    }
}

void ScheduleDayScene::SetModify(bool modified) {
    if (modified != m_modified) {
        emit SetSaveBtnEnable(modified);
        m_modified = modified;
    }
}

void ScheduleDayScene::OnTimeItemSelectChange() { emit SignalScenceSelect(!selectedItems().isEmpty()); }

void ScheduleDayScene::OnTypeChange(ScheduleTimeItem::ScheduleItemType type) { m_currentType = type; }

void ScheduleDayScene::SetEnableEdit(bool enable) {
    m_editable = enable;
    for (ScheduleTimeItem* segment : TimeItems()) {
        segment->SetEnableEdit(enable);
    }
}

void ScheduleDayScene::DeleteSelectItem() {
    if (!m_selected) {
        return;
    }
    for (QGraphicsItem* item : selectedItems()) {
        if (auto* segment = dynamic_cast<ScheduleTimeItem*>(item)) {
            removeItem(segment);
            delete segment;
        }
    }
    OnTimeItemModify();
    emit TimeItemDeleteSelect();
}

void ScheduleDayScene::SetSelected(bool selected) {
    if (selected == m_selected) {
        return;
    }
    emit SceneSelectChaned();
    m_selected = selected;
    update();
}

void ScheduleDayScene::SetMaxItemNum(int count) {
    if (count >= 0 && count <= 8) {
        m_maxItems = count;
    }
}

void ScheduleDayScene::SetSelectTimeItemType(ScheduleTimeItem::ScheduleItemType type) {
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* segment = dynamic_cast<ScheduleTimeItem*>(item)) {
            segment->SetItemType(type);
            return;
        }
    }
}

QPointF ScheduleDayScene::GetRealMoveSize(QPointF pos) const {
    const QList<ScheduleTimeItem*> segments = TimeItems();
    const int index = segments.indexOf(m_newItem);
    if (index > 0) {
        const ScheduleTimeItem* previous = segments.at(index - 1);
        const double previousRight = previous->x() + previous->GetBorderRect().width();
        if (pos.x() < previousRight) {
            pos.setX(previousRight);
        }
    }
    if (index >= 0 && index + 1 < segments.size() && pos.x() > segments.at(index + 1)->x()) {
        pos.setX(segments.at(index + 1)->x());
    }
    pos.setX(std::clamp(pos.x(), m_x, m_x + m_width));
    return pos;
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsScene::mousePressEvent(event);
    if (selectedItems().isEmpty() && !m_drawing && TimeItems().size() < m_maxItems) {
        m_drawing = true;
        m_pressPos = event->scenePos();
    }
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_drawing) {
        return;
    }
    if (m_newItem == nullptr) {
        m_newItem = CreateTimeItem(m_currentType);
        m_newItem->SetGeometry(int(m_pressPos.x()), 1);
    }
    const QPointF clamped = GetRealMoveSize(event->scenePos());
    int distance = int(clamped.x() - m_pressPos.x());
    int start = int(m_pressPos.x());
    if (distance < 0) {
        start += distance;
        distance = -distance;
    }
    m_newItem->SetGeometry(start, std::max(distance, 1));
    OnTimeItemModify();
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsScene::mouseReleaseEvent(event);
    m_drawing = false;
    m_newItem = nullptr;
}

KELO_WIDGET_NS_END
