#include "ResourceModel/CGroupTreeView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>

#include "BusinessRelated/CameraLookup.h"
#include "Public/Table/CTreeViewDelegate.h"

namespace {

bool IsTreeCamera(const QModelIndex& index) { return index.isValid() && index.parent().isValid(); }
bool IsTreeGroup(const QModelIndex& index) { return index.isValid() && !index.parent().isValid(); }

}  // namespace

CGroupTreeView::CGroupTreeView(QWidget* parent) : CTreeView(parent), m_strMimeType(QStringLiteral("Group/Stream")) {
    header()->hide();
    setIndentation(0);
    ShowGridLine(false);
    setItemDelegate(new CTreeViewDelegate(this));
}

void CGroupTreeView::SetViewDragEnable(bool enable) { setDragEnabled(enable); }

void CGroupTreeView::SetDragRootItemEnable(bool enable) { m_bDragRoot = enable; }

void CGroupTreeView::SetMultiSelectEnabled(bool enable) {
    setSelectionMode(enable ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CGroupTreeView::SetMimeType(const QString& mimeType) { m_strMimeType = mimeType; }

void CGroupTreeView::RememberPress(const QPoint& pos) {
    m_ptPress = pos;
    m_pressIndex = indexAt(pos);
}

void CGroupTreeView::ToggleSelected(const QModelIndex& index) {
    QItemSelectionModel* selection = selectionModel();
    if (selection->isSelected(index)) {
        selection->select(index, QItemSelectionModel::Deselect);
    } else {
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void CGroupTreeView::mousePressEvent(QMouseEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier) {
        RememberPress(event->pos());
        CTreeView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QModelIndex current = currentIndex();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    if (ctrl && !IsTreeCamera(current)) {
        RememberPress(event->pos());
        if (IsTreeCamera(m_pressIndex)) {
            selectionModel()->clear();
            ToggleSelected(current);
        }
        CTreeView::mousePressEvent(event);
        return;
    }
    if (shift) {
        if (IsTreeCamera(current)) {
            if (indexAt(event->pos()).parent() == current.parent()) {
                CTreeView::mousePressEvent(event);
            }
        } else if (IsTreeGroup(current)) {
            RememberPress(event->pos());
            const int pressedRow = m_pressIndex.row();
            for (int row = qMin(current.row(), pressedRow); row <= qMax(current.row(), pressedRow); ++row) {
                selectionModel()->select(model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        } else {
            // No current row to reach from: a plain press, so the standard
            // handling must not see Shift either.
            RememberPress(event->pos());
            QMouseEvent plain(event->type(), event->localPos(), event->windowPos(), event->screenPos(), event->button(),
                              event->buttons(), Qt::NoModifier, event->source());
            CTreeView::mousePressEvent(&plain);
            event->setAccepted(plain.isAccepted());
        }
        return;
    }
    if (!current.isValid()) {
        RememberPress(event->pos());
        CTreeView::mousePressEvent(event);
        return;
    }
    const QModelIndex under = indexAt(event->pos());
    if (selectionMode() == QAbstractItemView::ExtendedSelection && ctrl &&
        under.parent() == QModelIndex(m_pressIndex).parent()) {
        selectionModel()->setCurrentIndex(under, QItemSelectionModel::NoUpdate);
        ToggleSelected(under);
    }
}

void CGroupTreeView::mouseMoveEvent(QMouseEvent* event) {
    if (event->modifiers() != Qt::NoModifier || !dragEnabled() || !(event->buttons() & Qt::LeftButton) ||
        (event->pos() - m_ptPress).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    const QModelIndex index = indexAt(m_ptPress);
    if (!index.isValid() || !(model()->flags(index) & Qt::ItemIsDragEnabled)) {
        return;
    }
    int first = index.row();
    int second = -1;
    if (IsTreeCamera(index)) {
        first = index.parent().row();
        second = index.row();
    } else {
        if (!m_bDragRoot) {
            return;
        }
        collapseAll();
    }
    auto* data = new QMimeData;
    QByteArray payload;
    if (!model()->mimeTypes().contains(m_strMimeType)) {
        ConvertIntToArray(first, second, payload);
    }
    data->setData(m_strMimeType, payload);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
    ExecDrag(drag);
}

void CGroupTreeView::ExecDrag(QDrag* drag) { drag->exec(Qt::MoveAction); }

QObject* CGroupTreeView::DropSource(const QDropEvent* event) const { return event->source(); }

bool CGroupTreeView::InRightHalf(const QModelIndex& index, const QPoint& pos) const {
    const QRect rect = visualRect(index);
    return rect.left() + rect.width() / 2 < pos.x();
}

void CGroupTreeView::dragMoveEvent(QDragMoveEvent* event) {
    if (DropSource(event) != this) {
        event->ignore();
        return;
    }
    const QModelIndex target = indexAt(event->pos());
    const QModelIndex dragged = indexAt(m_ptPress);
    if (!IsTreeCamera(target) && target.isValid() && target.row() == 0 && IsTreeCamera(dragged)) {
        // A camera cannot go above the first group.
        return;
    }
    QPoint pos = event->pos();
    if (target.isValid()) {
        // Only above or below a row, never onto it.
        const QRect rect = visualRect(target);
        pos.setX(InRightHalf(target, pos) ? rect.right() : rect.left());
    }
    QDragMoveEvent moved(pos, event->possibleActions(), event->mimeData(), event->mouseButtons(),
                         event->keyboardModifiers(), event->type());
    moved.setDropAction(event->dropAction());
    CTreeView::dragMoveEvent(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}

void CGroupTreeView::dropEvent(QDropEvent* event) {
    if (DropSource(event) != this && !event->mimeData()->hasFormat(m_strMimeType)) {
        event->ignore();
        return;
    }
    const QModelIndex target = indexAt(event->pos());
    const QModelIndex dragged = indexAt(m_ptPress);
    const int after = target.isValid() && InRightHalf(target, event->pos()) ? 1 : 0;
    if (IsTreeCamera(dragged)) {
        if (IsTreeCamera(target)) {
            emit SignalDrop(target.row() + after, target.parent().row());
        } else if (IsTreeGroup(target)) {
            if (after != 0) {
                emit SignalDrop(isExpanded(target) ? 0 : model()->rowCount(target), target.row());
            } else if (target.row() > 0) {
                const QModelIndex above = model()->index(target.row() - 1, 0);
                emit SignalDrop(model()->rowCount(above), above.row());
            }
        }
    } else if (target.isValid()) {
        emit SignalDrop(target.row() + after, -1);
    }
    CTreeView::dropEvent(event);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* event) {
    QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        emit ItemRightClicked(index);
    }
}

void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        emit ItemDoubleClicked(index);
    }
}

void CGroupTreeView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ShiftModifier) {
        event->ignore();
        return;
    }
    CTreeView::keyPressEvent(event);
}
