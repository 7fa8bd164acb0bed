#ifndef KELO_UI_ELECTRONICMAP_CEMAPRECT_H
#define KELO_UI_ELECTRONICMAP_CEMAPRECT_H

#include <QGraphicsRectItem>

class CElectronicMap;
class QObject;

// The rectangle over the navigation view's map picture that marks what the
// large view shows: it follows the large view, and dragging it pans the
// large view. A child of the navigation picture, which owns it.
class CEMapRect : public QGraphicsRectItem {
public:
    explicit CEMapRect(QGraphicsItem* parent);

    bool SetSlotObject(QObject* page);
    // Moves without reporting when `report` is false, so following the large
    // view does not pan it again.
    void SetNewPos(bool report, double x, double y);
    // The pen's outer edge lies on the given rectangle.
    void SetNewRect(double x, double y, double width, double height);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    float m_fPenWidth = 4;
    bool m_bReport = true;
    CElectronicMap* m_pPage = nullptr;
};

#endif
