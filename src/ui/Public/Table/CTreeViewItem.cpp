#include "Public/Table/CTreeViewItem.h"

#include <algorithm>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kFlagsRole = 31;
constexpr int kEnabledFlag = 32;

int ToStoredRole(int role) { return role == Qt::EditRole ? Qt::DisplayRole : role; }

}  // namespace

CTreeViewItem::CTreeViewItem(CTreeViewItem* parent) : m_parent(parent) {}

CTreeViewItem::~CTreeViewItem() { qDeleteAll(m_children); }

CTreeViewItem* CTreeViewItem::Child(int row) const {
    if (row < 0 || row >= m_children.size()) {
        return nullptr;
    }
    return m_children.at(row);
}

int CTreeViewItem::ChildCount() const { return m_children.size(); }

int CTreeViewItem::ChildNumber() const {
    if (m_parent == nullptr) {
        return 0;
    }
    return m_parent->m_children.indexOf(const_cast<CTreeViewItem*>(this));
}

int CTreeViewItem::ColumnCount() const { return static_cast<int>(m_headerLabels.size()); }

QVariant CTreeViewItem::HeaderData(int column, int role) const {
    if (column < 0 || column >= ColumnCount()) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        return m_headerLabels[column];
    }
    if (role == Qt::CheckStateRole) {
        return m_headerCheckStates[column];
    }
    return QVariant();
}

QVariant CTreeViewItem::data(int column, int role) const {
    if (column < 0) {
        return QVariant();
    }
    if (role == kFlagsRole) {
        for (const auto& entry : m_flags) {
            if (entry.first == column) {
                return entry.second;
            }
        }
        return QVariant();
    }
    const int stored = ToStoredRole(role);
    for (const CTreeViewItemData& entry : m_cells) {
        if (entry.column == column && entry.role == stored) {
            return entry.value;
        }
    }
    return QVariant();
}

bool CTreeViewItem::InsertColumns(int position, int count) {
    if (position < 0 || position > ColumnCount() || count < 0) {
        return false;
    }
    m_headerLabels.insert(m_headerLabels.begin() + position, count, QVariant());
    m_headerCheckStates.insert(m_headerCheckStates.begin() + position, count, QVariant());
    for (CTreeViewItem* child : qAsConst(m_children)) {
        child->InsertColumns(position, count);
    }
    return true;
}

bool CTreeViewItem::InsertChildren(int position, int count, int /*columns*/) {
    if (position < 0 || position > m_children.size()) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        m_children.insert(position, new CTreeViewItem(this));
    }
    return true;
}

bool CTreeViewItem::InsertChild(int position, CTreeViewItem* item) {
    if (position < 0 || position > m_children.size()) {
        return false;
    }
    m_children.insert(position, item);
    return true;
}

bool CTreeViewItem::InsertChilds(int position, const QList<CTreeViewItem*>& items) {
    if (position < 0 || position > m_children.size()) {
        return false;
    }
    for (int i = 0; i < items.size(); ++i) {
        items[i]->SetParent(this);
        m_children.insert(position + i, items[i]);
    }
    return true;
}

bool CTreeViewItem::RemoveChildren(int position, int count) {
    if (position < 0 || count < 0 || position + count > m_children.size()) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        delete m_children.takeAt(position);
    }
    return true;
}

bool CTreeViewItem::RemoveColumns(int position, int count) {
    if (position < 0 || count < 0 || position + count > ColumnCount()) {
        return false;
    }
    m_headerLabels.erase(m_headerLabels.begin() + position, m_headerLabels.begin() + position + count);
    m_headerCheckStates.erase(m_headerCheckStates.begin() + position, m_headerCheckStates.begin() + position + count);
    for (CTreeViewItem* child : qAsConst(m_children)) {
        child->RemoveColumns(position, count);
    }
    return true;
}

bool CTreeViewItem::SetHeaderData(int column, int role, const QVariant& value) {
    std::vector<QVariant>& target = role == Qt::CheckStateRole ? m_headerCheckStates : m_headerLabels;
    if (column < 0 || column >= static_cast<int>(target.size())) {
        return false;
    }
    target[column] = value;
    return true;
}

bool CTreeViewItem::SetData(int column, int role, const QVariant& value) {
    // The views never write a negative column; a caller's mistake stays
    // out of the cells.
    if (column < 0) {
        return false;
    }
    if (role == kFlagsRole) {
        const auto kept = std::find_if(m_flags.begin(), m_flags.end(),
                                       [column](const std::pair<int, int>& entry) { return entry.first == column; });
        if (!value.isValid()) {
            if (kept != m_flags.end()) {
                m_flags.erase(kept);
            }
        } else if (kept == m_flags.end()) {
            m_flags.emplace_back(column, value.toInt());
        } else {
            kept->second = value.toInt();
        }
        return true;
    }
    const int stored = ToStoredRole(role);
    const auto found = std::find_if(m_cells.begin(), m_cells.end(), [column, stored](const CTreeViewItemData& entry) {
        return entry.column == column && entry.role == stored;
    });
    if (found == m_cells.end()) {
        if (m_cells.empty()) {
            m_cells.reserve(8);
        }
        m_cells.push_back(CTreeViewItemData{column, stored, value});
    } else if (found->value != value) {
        found->value = value;
    }
    return true;
}

int CTreeViewItem::GetFlags(int column) const {
    for (const auto& entry : m_flags) {
        if (entry.first == column) {
            return entry.second;
        }
    }
    return kDefaultFlags;
}

void CTreeViewItem::SetFlags(int column, int flags) { SetData(column, kFlagsRole, flags); }

void CTreeViewItem::ChangeFlags(int column, bool set, int flags) {
    const int current = GetFlags(column);
    SetFlags(column, set ? (current | flags) : (current & ~flags));
}

void CTreeViewItem::SetEnabled(int column, bool enabled) { ChangeFlags(column, enabled, kEnabledFlag); }

KELO_WIDGET_NS_END
