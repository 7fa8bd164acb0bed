#ifndef KELO_UI_ELECTRONICMAP_CEMAPNODE_H
#define KELO_UI_ELECTRONICMAP_CEMAPNODE_H

#include <QGraphicsObject>
#include <QPixmap>

// The map picture in a map view. The hot spots and hot regions are its
// children and keep their place as proportions of its size; they follow a
// rescale through SizeChanged.
class CEMapNode : public QGraphicsObject {
    Q_OBJECT

public:
    explicit CEMapNode(QGraphicsItem* parent = nullptr);

    void SetPixmap(const QPixmap& picture);
    const QPixmap& GetPixmap() const { return m_picture; }
    // Rescales the picture and tells the children.
    void SetZoom(double zoom);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void SizeChanged(double zoom);

private:
    QPixmap m_picture;
};

#endif
