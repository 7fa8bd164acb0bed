#ifndef KELO_UI_CTABITEM_H
#define KELO_UI_CTABITEM_H

#include <QFont>
#include <QGraphicsObject>
#include <QIcon>
#include <QRectF>
#include <QString>

// One tab of the tab bar: the page's icon and name on a tab picture, with a
// close button while it is selected. The scene decides everything else
// (order, selection, dragging); the tab only reports presses.
class CTabItem : public QGraphicsObject {
    Q_OBJECT

public:
    // The key of the tab's user value among the item's data.
    static constexpr int kDataKey = 32;
    static constexpr qreal kHeight = 39;

    CTabItem(const QIcon& icon, const QString& text, QGraphicsItem* parent = nullptr);

    // The font the text is drawn and measured with.
    static QFont TabFont();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    qreal Width() const { return m_width; }
    QString Text() const { return m_text; }
    void SetText(const QString& text);
    QIcon Icon() const { return m_icon; }
    void SetIcon(const QIcon& icon);
    QRectF CloseRect() const { return m_closeRect; }

    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);
    bool IsFixed() const { return m_fixed; }
    void SetFixed(bool fixed) { m_fixed = fixed; }
    bool IsCloseHover() const { return m_closeHover; }

signals:
    void SignalItemSelected();
    void SignalCloseTabItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void UpdateGeometry();
    void SetCloseHover(bool hover);

    QString m_text;
    QIcon m_icon;
    bool m_selected = false;
    bool m_closeHover = false;
    bool m_fixed = false;
    qreal m_width = 0;
    QRectF m_closeRect;
};

#endif
