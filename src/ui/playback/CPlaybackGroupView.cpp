/*
 * Turns left releases into check changes on the tree's model, after the base class has handled the
 * release and settled the selection.
 */
#include "playback/CPlaybackGroupView.h"

#include <QMouseEvent>

CPlaybackGroupView::CPlaybackGroupView(QWidget* parent) : CGroupTreeView(parent) {}

void CPlaybackGroupView::mouseReleaseEvent(QMouseEvent* event) {
    CGroupTreeView::mouseReleaseEvent(event);
    QAbstractItemModel* tree = model();
    if (event->button() != Qt::LeftButton || tree == nullptr) {
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier) {
        const QModelIndexList selected = selectedIndexes();
        bool allChecked = !selected.isEmpty();
        for (const QModelIndex& index : selected) {
            // toBool() is true for a partly checked row too, so such a row does not stop the
            // selection from being unchecked.
            allChecked = allChecked && index.data(Qt::CheckStateRole).toBool();
        }
        // One at a time, in selection order, so the model's limit runs
        // after each.
        for (const QModelIndex& index : selected) {
            tree->setData(index, allChecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        return;
    }
    // Alt or Meta without Ctrl changes nothing; Ctrl acts like a plain click.
    if (modifiers != Qt::NoModifier && !(modifiers & Qt::ControlModifier)) {
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    // Top-level rows have no parent index and are left alone.
    if (!index.isValid() || !index.parent().isValid()) {
        return;
    }
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    tree->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
