#ifndef KELO_UI_CGRAPHICSITEM_H
#define KELO_UI_CGRAPHICSITEM_H

#include <QGraphicsObject>

class QGraphicsScene;

// The invisible backdrop that spans the tab bar behind its tabs, so a press
// on the bar between or beside the tabs has an item to land on.
class CGraphicsItem : public QGraphicsObject {
    Q_OBJECT

public:
    CGraphicsItem(qreal width, qreal height, QGraphicsScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetWidth(qreal width);

private:
    qreal m_width;
    qreal m_height;
};

#endif
