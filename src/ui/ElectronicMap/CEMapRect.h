#ifndef KELO_UI_ELECTRONICMAP_CEMAPRECT_H
#define KELO_UI_ELECTRONICMAP_CEMAPRECT_H

#include <QGraphicsRectItem>
#include <QObject>
#include <QPointer>

// The rectangle over the navigation view's map picture that marks what the
// large view shows: it follows the large view, and dragging it pans the
// large view, reported as the proportion of the picture its corner marks
// (Dragged). A child of the navigation picture, which owns it.
class CEMapRect : public QObject, public QGraphicsRectItem {
    Q_OBJECT

public:
    explicit CEMapRect(QGraphicsItem* parent);

    // Wires Dragged to the page, which then shows that part of the map.
    bool SetSlotObject(QObject* page);
    // Moves without reporting when `report` is false, so following the large
    // view does not pan it again.
    void SetNewPos(bool report, double x, double y);
    // The pen's outer edge lies on the given rectangle.
    void SetNewRect(double x, double y, double width, double height);

signals:
    void Dragged(double propX, double propY);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    float m_fPenWidth = 4;
    bool m_bReport = true;
    QPointer<QObject> m_pWiredPage;
};

#endif
