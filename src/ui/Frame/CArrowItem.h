#ifndef KELO_UI_CARROWITEM_H
#define KELO_UI_CARROWITEM_H

#include <QGraphicsObject>

// The button at the right end of the tab bar that opens the menu of all
// tabs when they do not fit. A click while the menu is open only closes the
// menu: the press that closes a pop-up menu still reaches the button, and
// its flags tell that release apart from a click that should open the menu.
class CArrowItem : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr qreal kWidth = 17;
    static constexpr qreal kHeight = 39;

    explicit CArrowItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    bool IsMenuShown() const { return m_menuShown; }
    void SetMenuShown(bool shown) { m_menuShown = shown; }
    bool IsHovered() const { return m_hovered; }

signals:
    void SignalArrowClicked();

public slots:
    void OnMenuHide();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_menuShown = false;
    bool m_menuJustHidden = false;
};

#endif
