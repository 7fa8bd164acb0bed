/*
 * Lays tabs out from left to right, hides those that do not fit and turns clicks, wheel, menu and
 * drags into a new current index or order. m_tabs holds the display order, and the indices in the
 * signals and menu entries refer to it. Layout decides how many tabs fit, rebuilds the menu and
 * ends in Select, which marks the current tab and announces it. A drag only reorders
 * m_visibleOrder, and the release carries that order over to m_tabs. SignalTabMoved goes out
 * before the layout that follows, so the owner can reorder its own data before it hears the
 * current index.
 */
#include "Frame/CTabScene.h"

#include "Frame/CArrowItem.h"
#include "Frame/CGraphicsItem.h"
#include "Frame/CTabItem.h"

#include <QAction>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMenu>

namespace {

constexpr qreal kFirstTabX = 5;
constexpr qreal kTabY = 2;
constexpr qreal kBarHeight = 39;
// The arrow's place at the right end: the bar keeps this much free of tabs.
constexpr qreal kArrowRoom = 22;
constexpr qreal kTabRoomMargin = 17 + 15;
// A dragged tab stacks above every other one.
constexpr qreal kDraggedZ = 65535;

}  // namespace

CTabScene::CTabScene(QObject* parent) : QGraphicsScene(parent) {
    setBackgroundBrush(QBrush(QPixmap(QStringLiteral(":/images/Tab/tab_bg.png"))));
    // Added first, so every tab stacks above it.
    m_backdrop = new CGraphicsItem(m_sceneRect.width(), kBarHeight, this);
    m_arrow = new CArrowItem;
    m_arrow->setAcceptHoverEvents(true);
    addItem(m_arrow);
    m_arrow->hide();
    connect(this, &CTabScene::SignalMenuHide, m_arrow, &CArrowItem::OnMenuHide);
    connect(m_arrow, &CArrowItem::SignalArrowClicked, this, &CTabScene::OnArrowClicked);
    // The real rectangle comes with the view's first resize; until then no
    // layout takes place.
    setSceneRect(0, 0, 1, 1);
    // Connected only now, so that the call above does not reach the slot and m_sceneRect stays
    // empty.
    connect(this, &QGraphicsScene::sceneRectChanged, this, &CTabScene::OnSceneRectChanged);
}

// The menu is built without a parent, so nothing else deletes it; the items belong to the scene.
CTabScene::~CTabScene() { delete m_menu; }

CTabItem* CTabScene::TabItem(int index) const { return InRange(index) ? m_tabs.at(index) : nullptr; }

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data) {
    auto* tab = new CTabItem(icon, text);
    addItem(tab);
    tab->setData(CTabItem::kDataKey, data);
    connect(tab, &CTabItem::SignalItemSelected, this, &CTabScene::OnItemSelected);
    connect(tab, &CTabItem::SignalCloseTabItem, this, &CTabScene::OnTabItemClosed);
    if (index < 0 || index >= m_tabs.size()) {
        index = m_tabs.size();
    }
    m_tabs.insert(index, tab);
    // The layout selects m_currentIndex again, so a tab inserted at or before the current one
    // shifts the selection to whichever tab now holds that index. While the index is still -1,
    // nothing is selected.
    Layout();
    return index;
}

int CTabScene::AddTab(const QString& text) { return InsertTab(-1, QIcon(), text, QVariant()); }

int CTabScene::AddTab(const QIcon& icon, const QString& text) { return InsertTab(-1, icon, text, QVariant()); }

int CTabScene::InsertTab(int index, const QString& text) { return InsertTab(index, QIcon(), text, QVariant()); }

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text) {
    return InsertTab(index, icon, text, QVariant());
}

void CTabScene::RemoveTab(int index) {
    if (!InRange(index)) {
        return;
    }
    CTabItem* tab = m_tabs.takeAt(index);
    if (index < m_fixedCount) {
        --m_fixedCount;
    }
    delete tab;
    int newCurrent = m_currentIndex;
    // With tabs 0 to 2 and current 2, removing 1 gives 1, the same tab as before; removing the
    // current tab selects the one before it, and index 0 stays 0.
    if (m_currentIndex >= index) {
        newCurrent = qMax(m_currentIndex - 1, 0);
    }
    // The layout announces whichever tab now stands at the old current
    // index; the owner then hears of the tab before it.
    Layout();
    Select(newCurrent);
}

void CTabScene::SetCurrentIndex(int index) {
    if (index == m_currentIndex || !InRange(index)) {
        return;
    }
    // A hidden tab cannot be selected where it stands. With 3 of 5 tabs visible and 1 fixed,
    // asking for index 4 moves that tab to index 1, and 1 becomes the current index.
    if (m_visibleCount > 0 && m_visibleCount < m_tabs.size() && index >= m_visibleCount) {
        BringHiddenTabForward(index);
        return;
    }
    Select(index);
}

void CTabScene::FixTab(int index, bool fixed) {
    if (!InRange(index) || m_tabs.at(index)->IsFixed() == fixed) {
        return;
    }
    m_tabs.at(index)->SetFixed(fixed);
    if (!fixed) {
        --m_fixedCount;
        return;
    }
    // The newly fixed tab joins the end of the fixed front: with one fixed tab already there,
    // fixing index 3 raises the count to 2 and moves the tab to index 1.
    ++m_fixedCount;
    const int target = m_fixedCount - 1;
    if (index != target) {
        MoveTab(index, target);
        emit SignalTabMoved(index, target);
        Layout();
    }
}

QVariant CTabScene::TabData(int index) const {
    return InRange(index) ? m_tabs.at(index)->data(CTabItem::kDataKey) : QVariant();
}

void CTabScene::SetTabData(int index, const QVariant& data) {
    if (InRange(index)) {
        m_tabs.at(index)->setData(CTabItem::kDataKey, data);
    }
}

QString CTabScene::TabText(int index) const { return InRange(index) ? m_tabs.at(index)->Text() : QString(); }

void CTabScene::SetTabText(int index, const QString& text) {
    if (InRange(index) && m_tabs.at(index)->Text() != text) {
        m_tabs.at(index)->SetText(text);
        // The width follows the text, and with it what fits.
        Layout();
    }
}

QIcon CTabScene::TabIcon(int index) const { return InRange(index) ? m_tabs.at(index)->Icon() : QIcon(); }

void CTabScene::SetTabIcon(int index, const QIcon& icon) {
    if (!InRange(index)) {
        return;
    }
    m_tabs.at(index)->SetIcon(icon);
    // The menu entries hold the icon as well, so they are updated too. An icon does not change the
    // width, which spares a full layout.
    if (m_menu != nullptr) {
        for (QAction* action : m_menu->actions()) {
            if (action->data().toInt() == index) {
                action->setIcon(icon);
            }
        }
    }
}

QString CTabScene::TabToolTip(int index) const { return InRange(index) ? m_tabs.at(index)->toolTip() : QString(); }

void CTabScene::SetTabToolTip(int index, const QString& toolTip) {
    if (InRange(index)) {
        m_tabs.at(index)->setToolTip(toolTip);
    }
}

void CTabScene::MoveTab(int from, int to) { m_tabs.move(from, to); }

void CTabScene::BringHiddenTabForward(int index) {
    const int target = m_fixedCount;
    MoveTab(index, target);
    // Set before Layout, whose closing Select announces this index.
    m_currentIndex = target;
    emit SignalTabMoved(index, target);
    Layout();
}

void CTabScene::Layout() {
    int room = static_cast<int>(m_sceneRect.width() - kTabRoomMargin);
    // Too narrow a bar, or one without a rectangle yet, leaves menu, positions and counts
    // untouched.
    if (room < 0) {
        return;
    }
    if (m_menu == nullptr) {
        m_menu = new QMenu;
        connect(m_menu, &QMenu::aboutToHide, this, &CTabScene::SignalMenuHide);
    } else {
        // A layout may run from an entry's own triggered signal: the old
        // entries go once that signal is done with them.
        for (QAction* action : m_menu->actions()) {
            m_menu->removeAction(action);
            action->deleteLater();
        }
    }
    m_visibleOrder.clear();
    qreal x = kFirstTabX;
    int firstHidden = m_tabs.size();
    for (int i = 0; i < m_tabs.size(); ++i) {
        CTabItem* tab = m_tabs.at(i);
        // Tabs are placed until the first that does not fit; later ones are hidden even if
        // narrower. A bar 432 wide has room for 400: three tabs of 150 leave 250, then 100, then
        // -50, so two are shown, at x 5 and 155, and m_visibleCount becomes 2.
        if (firstHidden == m_tabs.size()) {
            room = static_cast<int>(room - tab->Width());
            if (room >= 0) {
                tab->setZValue(0);
                tab->setVisible(true);
                tab->setPos(x, kTabY);
                m_visibleOrder.append(i);
                x = static_cast<int>(x + tab->Width());
            } else {
                firstHidden = i;
            }
        }
        if (i >= firstHidden) {
            tab->setVisible(false);
        }
        // Visible tabs get an entry as well; the index stored in it is what OnMenuItemClicked
        // reads.
        QAction* action = m_menu->addAction(tab->Icon(), tab->Text());
        action->setData(i);
        connect(action, &QAction::triggered, this, &CTabScene::OnMenuItemClicked);
    }
    m_visibleCount = firstHidden;
    if (firstHidden < m_tabs.size()) {
        m_arrow->setPos(m_sceneRect.width() - kArrowRoom, kTabY);
        m_arrow->show();
    } else {
        m_arrow->hide();
    }
    Select(m_currentIndex);
}

void CTabScene::Select(int index) {
    if (!InRange(index)) {
        return;
    }
    m_currentIndex = index;
    // A current tab that no longer fits gives way to the last visible one: with 3 visible, index 5
    // becomes 2.
    if (m_visibleCount > 0 && index >= m_visibleCount) {
        m_currentIndex = m_visibleCount - 1;
    }
    for (int i = 0; i < m_tabs.size() && i < m_visibleCount; ++i) {
        m_tabs.at(i)->SetSelected(i == m_currentIndex);
    }
    emit SignalCurrentChanged(m_currentIndex);
}

void CTabScene::OnItemSelected() {
    const int index = m_tabs.indexOf(qobject_cast<CTabItem*>(sender()));
    if (index >= 0 && index != m_currentIndex) {
        Select(index);
    }
}

void CTabScene::OnTabItemClosed() {
    const int index = m_tabs.indexOf(qobject_cast<CTabItem*>(sender()));
    if (index >= 0) {
        emit SignalTabAboutToClose(index);
    }
}

void CTabScene::OnArrowClicked() {
    if (m_menu == nullptr || views().size() != 1) {
        return;
    }
    QGraphicsView* view = views().first();
    const QPointF at = m_arrow->scenePos() + QPointF(2, 41);
    m_menu->popup(view->viewport()->mapToGlobal(view->mapFromScene(at)));
}

void CTabScene::OnMenuItemClicked() {
    m_arrow->SetMenuShown(false);
    auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr) {
        return;
    }
    const int index = action->data().toInt();
    if (!InRange(index)) {
        return;
    }
    if (index < m_visibleCount) {
        Select(index);
    } else {
        BringHiddenTabForward(index);
    }
}

void CTabScene::OnSceneRectChanged(QRectF rectScene) {
    m_sceneRect = rectScene;
    m_backdrop->SetWidth(rectScene.width());
    Layout();
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsItem* item = itemAt(event->scenePos(), QTransform());
    if (item != m_backdrop && item != m_arrow) {
        // A right press still selects (or asks to close) but never drags.
        m_tabPressed = (event->buttons() & Qt::LeftButton) != 0;
    }
    // The base class hands the press to the tab, which selects itself outside its close area, so
    // the drag that follows moves the pressed tab.
    QGraphicsScene::mousePressEvent(event);
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        if (!m_tabPressed || m_tabs.isEmpty() || !InRange(m_currentIndex) || m_currentIndex < m_fixedCount) {
            return;
        }
        if (!DragCurrentTab(static_cast<int>(event->scenePos().x() - event->lastScenePos().x()))) {
            return;
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

// Moves the current tab by dx and, once it has come close enough, swaps it with its neighbour in
// m_visibleOrder. That list maps a place on screen to an index in m_tabs, which stays unchanged
// until the release.
bool CTabScene::DragCurrentTab(qreal dx) {
    CTabItem* current = m_tabs.at(m_currentIndex);
    m_moving = true;
    current->setZValue(kDraggedZ);
    const QPointF proposed(current->x() + dx, current->y());
    // The dragged tab never covers the arrow's place.
    const QRectF tabRoom(m_sceneRect.x(), m_sceneRect.y(), m_sceneRect.width() - kArrowRoom, m_sceneRect.height());
    if (m_sceneRect.contains(proposed) && tabRoom.contains(QPointF(proposed.x() + current->Width(), proposed.y()))) {
        current->setPos(proposed);
    }
    const int position = m_visibleOrder.indexOf(m_currentIndex);
    if (position < 0) {
        return false;
    }
    const int neighbourPosition = dx < 0 ? position - 1 : position + 1;
    // Fixed tabs keep the front, and nothing passes behind the last tab that
    // fits.
    if (neighbourPosition < m_fixedCount || neighbourPosition >= m_visibleCount ||
        neighbourPosition >= m_visibleOrder.size()) {
        return false;
    }
    CTabItem* neighbour = m_tabs.at(m_visibleOrder.at(neighbourPosition));
    // The swap comes when the left edges are less than half the neighbour's width apart. Dragging
    // a 100-wide tab right from x 5 past a 120-wide one at 105 swaps them beyond x 45, and the
    // neighbour jumps to 5.
    if (neighbour->Width() / 2 > qAbs(current->x() - neighbour->x())) {
        const int step = static_cast<int>(current->Width());
        neighbour->setX(neighbour->x() + (dx >= 0 ? -step : step));
        m_visibleOrder.swapItemsAt(position, neighbourPosition);
    }
    return true;
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // Replays the drag on m_tabs. If tab 0 was dragged two places right, the order reads 1, 2, 0:
    // the moves are 1 to 0 and 2 to 1, and the current index becomes 2. Layout then puts the tabs
    // on exact positions and resets the stacking.
    if (m_moving) {
        for (int i = 0; i < m_visibleOrder.size(); ++i) {
            const int j = m_visibleOrder.at(i);
            if (j > i) {
                MoveTab(j, i);
                emit SignalTabMoved(j, i);
            }
        }
        m_currentIndex = m_visibleOrder.indexOf(m_currentIndex);
        m_moving = false;
        Layout();
    }
    m_tabPressed = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent* event) {
    // Turning up goes one tab left, down one right, held at the last visible tab. At index 0 a
    // step left gives -1, which Select ignores.
    int target = event->delta() > 0 ? m_currentIndex - 1 : m_currentIndex + 1;
    target = qMin(target, m_visibleCount - 1);
    Select(target);
    event->accept();
}
