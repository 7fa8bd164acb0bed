#include "Public/Table/CTreeView.h"

#include "Public/Table/CTreeViewModel.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

namespace {

// The expand arrow's band at the right of a row, as the side-panel look
// draws it.
constexpr int kArrowBandFromRight = 25;
constexpr int kArrowBandEndFromRight = 2;

bool HasCheckState(const QModelIndex& index) { return index.data(Qt::CheckStateRole).isValid(); }

uint StateOf(const QModelIndex& index) { return index.data(Qt::CheckStateRole).toUInt(); }

}  // namespace

CTreeView::CTreeView(QWidget* parent) : CTableView(parent) {
    setIndentation(16);
    setRootIsDecorated(true);
    connect(model(), &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
}

void CTreeView::setModel(QAbstractItemModel* newModel) {
    if (newModel != nullptr) {
        connect(newModel, &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged, Qt::UniqueConnection);
    }
    CTableView::setModel(newModel);
}

void CTreeView::updateGeometries() {
    QHeaderView* columns = header();
    if (m_ownMinimumSection < 0) {
        m_ownMinimumSection = columns->minimumSectionSize();
    }
    const bool single = model() != nullptr && model()->columnCount() == 1 && columns->stretchLastSection() &&
                        horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int least = single ? std::max(m_ownMinimumSection, sizeHintForColumn(0)) : m_ownMinimumSection;
    if (least != columns->minimumSectionSize()) {
        columns->setMinimumSectionSize(least);
    }
    CTableView::updateGeometries();
}

QModelIndex CTreeView::InsertRow(const QModelIndex& after, const QString& /*text*/, const QIcon& /*icon*/) {
    QAbstractItemModel* target = model();
    if (target == nullptr) {
        return QModelIndex();
    }
    QModelIndex base = after;
    if (!base.isValid()) {
        if (target->columnCount() == 0) {
            target->insertColumns(0, 1);
        }
        base = target->index(target->rowCount() - 1, 0);
    }
    const QModelIndex parent = base.parent();
    const int row = base.isValid() ? base.row() + 1 : 0;
    if (!target->insertRows(row, 1, parent)) {
        return QModelIndex();
    }
    return target->index(row, 0, parent);
}

void CTreeView::RemoveRow(const QModelIndex& index) {
    if (index.isValid() && model() != nullptr) {
        model()->removeRows(index.row(), 1, index.parent());
    }
}

QModelIndex CTreeView::SelectedModeIndex() const {
    return selectionModel() != nullptr ? selectionModel()->currentIndex() : QModelIndex();
}

void CTreeView::SetCellRoles(const QModelIndex& index, const QList<QPair<int, QVariant>>& values) {
    QAbstractItemModel* target = model();
    if (!index.isValid() || target == nullptr) {
        return;
    }
    if (index.column() >= target->columnCount()) {
        target->insertColumns(index.column(), 1);
    }
    const QModelIndex cell = target->index(index.row(), index.column(), index.parent());
    if (!cell.isValid()) {
        return;
    }
    for (const auto& value : values) {
        target->setData(cell, value.second, value.first);
    }
}

void CTreeView::SetText(const QModelIndex& index, const QString& text) {
    if constexpr (kKeloLibraryBuild) {
        SetCellRoles(index, {{Qt::EditRole, text}, {Qt::ToolTipRole, text}});
    } else {
        SetCellRoles(index, {{Qt::EditRole, text}});
    }
}

void CTreeView::SetCheckState(const QModelIndex& index, bool checked) {
    SetCellRoles(index, {{Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked}});
}

int CTreeView::GetExpandState() const {
    if (model() == nullptr) {
        return 1;
    }
    const int rows = model()->rowCount();
    int expanded = 0;
    for (int row = 0; row < rows; ++row) {
        expanded += isExpanded(model()->index(row, 0)) ? 1 : 0;
    }
    if (expanded == 0) {
        return 0;
    }
    return expanded == rows ? 2 : 1;
}

void CTreeView::SetChildrenState(const QModelIndex& item, uint state, bool onlyDiffering) {
    QAbstractItemModel* target = const_cast<QAbstractItemModel*>(item.model());
    const int rows = target->rowCount(item);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = target->index(row, 0, item);
        if (HasCheckState(child) && (!onlyDiffering || StateOf(child) != state)) {
            target->setData(child, state, Qt::CheckStateRole);
        }
    }
}

void CTreeView::OnDataChanged(const QModelIndex& index) {
    if (!HasCheckState(index)) {
        return;
    }
    QAbstractItemModel* target = const_cast<QAbstractItemModel*>(index.model());
    const uint state = StateOf(index);
    const QModelIndex parent = index.parent();
    if (!parent.isValid()) {
        if (state == Qt::Checked || state == Qt::Unchecked) {
            SetChildrenState(index, state, true);
        }
    } else {
        const bool parentHasState = HasCheckState(parent);
        const uint parentState = StateOf(parent);
        const int siblings = target->rowCount(parent);
        if (state == Qt::Checked && parentHasState) {
            if (parentState != Qt::Checked) {
                int checked = 0;
                for (int row = 0; row < siblings; ++row) {
                    checked += StateOf(target->index(row, 0, parent)) == Qt::Checked ? 1 : 0;
                }
                const uint recomputed = checked == siblings ? Qt::Checked
                                        : checked > 0       ? Qt::PartiallyChecked
                                                            : Qt::Unchecked;
                target->setData(parent, recomputed, Qt::CheckStateRole);
            }
            // Equal children are set again, so their own subtrees follow too.
            SetChildrenState(index, Qt::Checked, false);
        } else if (state == Qt::Unchecked) {
            if (parentHasState && parentState != Qt::Unchecked) {
                bool anyChecked = false;
                for (int row = 0; row < siblings && !anyChecked; ++row) {
                    anyChecked = StateOf(target->index(row, 0, parent)) == Qt::Checked;
                }
                target->setData(parent, anyChecked ? Qt::PartiallyChecked : Qt::Unchecked, Qt::CheckStateRole);
            }
            SetChildrenState(index, Qt::Unchecked, false);
        }
    }
    viewport()->update();
}

void CTreeView::mouseReleaseEvent(QMouseEvent* event) {
    // The tree's own release handling: a tree reports no button clicks.
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return;
    }
    const QRect rect = visualRect(current);
    QRect band = rect;
    band.setLeft(rect.right() - kArrowBandFromRight);
    band.setRight(rect.right() - kArrowBandEndFromRight);
    if (band.contains(event->pos())) {
        setExpanded(current, !isExpanded(current));
    }
}

KELO_WIDGET_NS_END
