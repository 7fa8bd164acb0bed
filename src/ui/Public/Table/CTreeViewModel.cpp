#include "Public/Table/CTreeViewModel.h"

KELO_WIDGET_NS_BEGIN

namespace {

// Left and vertically centred, for every header section.
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

CTreeViewModel::CTreeViewModel(QTreeView* view) : QAbstractItemModel(view), m_root(new CTreeViewItem()), m_view(view) {}

CTreeViewModel::~CTreeViewModel() { delete m_root; }

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const {
    if (index.isValid()) {
        if (auto* item = static_cast<CTreeViewItem*>(index.internalPointer())) {
            return item;
        }
    }
    return m_root;
}

void CTreeViewModel::Clear() {
    removeRows(0, m_root->ChildCount(), QModelIndex());
    beginResetModel();
    endResetModel();
}

void CTreeViewModel::ExpandNewRow(int position, const QModelIndex& parent) {
    if (m_view) {
        m_view->expand(index(position, 0, parent));
    }
}

bool CTreeViewModel::insertRow(CTreeViewItem* item, int position, const QModelIndex& parent) {
    CTreeViewItem* parentItem = GetItem(parent);
    if (item == nullptr || position < 0 || position > parentItem->ChildCount()) {
        delete item;
        return false;
    }
    beginInsertRows(parent, position, position);
    item->SetParent(parentItem);
    const bool inserted = parentItem->InsertChild(position, item);
    endInsertRows();
    ExpandNewRow(position, parent);
    return inserted;
}

bool CTreeViewModel::insertRows(int position, const QList<CTreeViewItem*>& items, const QModelIndex& parent) {
    CTreeViewItem* parentItem = GetItem(parent);
    if (items.isEmpty() || position < 0 || position > parentItem->ChildCount()) {
        qDeleteAll(items);
        return false;
    }
    beginInsertRows(parent, position, position + items.size() - 1);
    const bool inserted = parentItem->InsertChilds(position, items);
    endInsertRows();
    return inserted;
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0) {
        return QModelIndex();
    }
    CTreeViewItem* child = GetItem(parent)->Child(row);
    return child != nullptr ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CTreeViewModel::parent(const QModelIndex& index) const {
    if (!index.isValid()) {
        return QModelIndex();
    }
    CTreeViewItem* parentItem = GetItem(index)->parent();
    if (parentItem == nullptr || parentItem == m_root) {
        return QModelIndex();
    }
    return createIndex(parentItem->ChildNumber(), 0, parentItem);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const {
    // Children hang under column 0 only, as index() answers.
    if (parent.isValid() && parent.column() != 0) {
        return 0;
    }
    return GetItem(parent)->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex& /*parent*/) const { return m_root->ColumnCount(); }

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return QVariant();
    }
    return GetItem(index)->data(index.column(), role);
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) {
        return false;
    }
    GetItem(index)->SetData(index.column(), role, value);
    // Also for an unchanged value: views and pages take the signal as "the
    // user touched this cell".
    emit dataChanged(index, index);
    return true;
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) {
        return kHeaderAlignment;
    }
    if (orientation != Qt::Horizontal) {
        return QVariant();
    }
    return m_root->HeaderData(section, role);
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (!m_root->SetHeaderData(section, role, value)) {
        return false;
    }
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool CTreeViewModel::insertRows(int position, int count, const QModelIndex& parent) {
    CTreeViewItem* parentItem = GetItem(parent);
    if (count <= 0 || position < 0 || position > parentItem->ChildCount()) {
        return false;
    }
    beginInsertRows(parent, position, position + count - 1);
    const bool inserted = parentItem->InsertChildren(position, count, m_root->ColumnCount());
    endInsertRows();
    ExpandNewRow(position, parent);
    return inserted;
}

bool CTreeViewModel::insertColumns(int position, int count, const QModelIndex& parent) {
    if (count <= 0 || position < 0 || position > m_root->ColumnCount()) {
        return false;
    }
    beginInsertColumns(parent, position, position + count - 1);
    const bool inserted = m_root->InsertColumns(position, count);
    endInsertColumns();
    return inserted;
}

bool CTreeViewModel::removeRows(int position, int count, const QModelIndex& parent) {
    if (count <= 0 || position < 0 || rowCount(parent) < position + count) {
        return false;
    }
    beginRemoveRows(parent, position, position + count - 1);
    const bool removed = GetItem(parent)->RemoveChildren(position, count);
    endRemoveRows();
    return removed;
}

bool CTreeViewModel::removeColumns(int position, int count, const QModelIndex& parent) {
    if (count <= 0 || position < 0 || position + count > m_root->ColumnCount()) {
        return false;
    }
    beginRemoveColumns(parent, position, position + count - 1);
    const bool removed = m_root->RemoveColumns(position, count);
    endRemoveColumns();
    if (m_root->ColumnCount() == 0) {
        removeRows(0, rowCount(QModelIndex()), QModelIndex());
    }
    return removed;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const {
    // The root takes drops only: views ask it whether the empty area
    // below the rows accepts them.
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemFlags(GetItem(index)->GetFlags(index.column()));
}

KELO_WIDGET_NS_END
