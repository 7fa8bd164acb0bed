#ifndef KELO_UI_ELECTRONICMAP_CEMAPNODE_H
#define KELO_UI_ELECTRONICMAP_CEMAPNODE_H

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPixmap>

class CWidgetTimer;

// The map picture in a map view. The hot spots and hot regions are its
// children and keep their place as proportions of its size; they follow a
// rescale through SizeChanged. It is also where cameras dragged from the
// e-map tree are dropped, and it reports its own position once the operator
// has stopped moving it.
class CEMapNode : public QObject, public QGraphicsPixmapItem {
    Q_OBJECT

public:
    static constexpr int kSaveDelayMs = 500;

    CEMapNode(QPixmap& pixmap, QGraphicsItem* parent);
    // An empty picture, for callers that set it later.
    explicit CEMapNode(QGraphicsItem* parent = nullptr);

    // The picture drawn over a rectangle of its own size.
    void SetPixmap(const QPixmap& picture);
    // The rectangle the picture is stretched over.
    void SetMapOriginalSize(int iWidth, int iHeight);
    // False, nothing changed, for an empty or inverted range.
    bool SetMoveRange(int iLeft, int iTop, int iRight, int iBottom);
    // Moves through the range clamp; PosChanged only when `bEmit`.
    void SetNewPos(bool bEmit, double dX, double dY);
    // False, nothing changed or emitted, for a ratio of 0 or less.
    bool SetZoomRatio(double dZoomRatio);

    bool HasMoveRange() const { return m_bHasMoveRange; }
    QRect GetMoveRange() const { return QRect(QPoint(m_iMinX, m_iMinY), QPoint(m_iMaxX, m_iMaxY)); }

    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Set by the page once a map is loaded; cleared while it loads one.
    bool m_bSavePos = false;

signals:
    void PosChanged(double dX, double dY);
    void WriteMapPosToDB(double dX, double dY);
    void SizeChanged(double dZoomRatio);
    void DropSig(int iGroup, int iStream, int iPosX, int iPosY);

public slots:
    void SavePos();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void Init();

    int m_iMinX = 0;
    int m_iMaxX = 0;
    int m_iMinY = 0;
    int m_iMaxY = 0;
    bool m_bEmitPosChanged = true;
    bool m_bHasMoveRange = false;
    int m_iOriginalWidth = 0;
    int m_iOriginalHeight = 0;
    CWidgetTimer* m_pSaveTimer = nullptr;
};

#endif
