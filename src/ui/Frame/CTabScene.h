#ifndef KELO_UI_CTABSCENE_H
#define KELO_UI_CTABSCENE_H

#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QVariant>

class CArrowItem;
class CGraphicsItem;
class CTabItem;
class QMenu;

// The tab bar of a page frame: the tabs in display order, the current tab
// and a number of fixed tabs at the front. Tabs that do not fit are hidden
// and reached through the arrow's menu; choosing a hidden tab moves it to
// the first movable place. The operator selects by click, wheel or menu,
// asks to close through a tab's close button (the owner decides) and
// reorders by dragging a tab along the bar.
//
// Every layout ends by announcing the current index, also when it did not
// change: the owner shows the page of the current tab on each
// SignalCurrentChanged.
class CTabScene : public QGraphicsScene {
    Q_OBJECT

public:
    explicit CTabScene(QObject* parent);
    ~CTabScene() override;

    // Appends when the index is negative or not below the count; the index
    // used. The current index and the fixed count stay as they are.
    int InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data);
    int AddTab(const QString& text);
    int AddTab(const QIcon& icon, const QString& text);
    int InsertTab(int index, const QString& text);
    int InsertTab(int index, const QIcon& icon, const QString& text);
    void RemoveTab(int index);

    void SetCurrentIndex(int index);
    // Fixed tabs stand at the front and never move by dragging.
    void FixTab(int index, bool fixed);

    QVariant TabData(int index) const;
    void SetTabData(int index, const QVariant& data);
    QString TabText(int index) const;
    void SetTabText(int index, const QString& text);
    QIcon TabIcon(int index) const;
    void SetTabIcon(int index, const QIcon& icon);
    QString TabToolTip(int index) const;
    void SetTabToolTip(int index, const QString& toolTip);

    int TabCount() const { return m_tabs.size(); }
    // The tabs that fit; -1 until the first layout that had room.
    int VisibleCount() const { return m_visibleCount; }
    int CurrentIndex() const { return m_currentIndex; }
    int FixedCount() const { return m_fixedCount; }
    CTabItem* TabItem(int index) const;
    CArrowItem* Arrow() const { return m_arrow; }
    // Null until the first layout that had room.
    QMenu* OverflowMenu() const { return m_menu; }

    // A picture of the page, for the owner's own use.
    void SetDragPixmap(const QPixmap& pixmap) { m_dragPixmap = pixmap; }
    QPixmap DragPixmap() const { return m_dragPixmap; }

signals:
    void SignalCurrentChanged(int iIndex);
    void SignalTabAboutToClose(int iIndex);
    void SignalTabMoved(int iFrom, int iTo);
    void SignalMenuHide();

public slots:
    void OnItemSelected();
    void OnTabItemClosed();
    void OnArrowClicked();
    void OnMenuItemClicked();
    void OnSceneRectChanged(QRectF rectScene);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    bool InRange(int index) const { return index >= 0 && index < m_tabs.size(); }
    void Layout();
    void Select(int index);
    void MoveTab(int from, int to);
    // Brings a hidden tab to the first movable place and makes it current.
    void BringHiddenTabForward(int index);
    // The dragged tab's step; false when the drag may not go on.
    bool DragCurrentTab(qreal dx);

    QRectF m_sceneRect;
    QList<CTabItem*> m_tabs;
    QList<int> m_visibleOrder;
    int m_currentIndex = -1;
    int m_visibleCount = -1;
    int m_fixedCount = 0;
    bool m_tabPressed = false;
    bool m_moving = false;
    CGraphicsItem* m_backdrop = nullptr;
    CArrowItem* m_arrow = nullptr;
    QMenu* m_menu = nullptr;
    QPixmap m_dragPixmap;
};

#endif
