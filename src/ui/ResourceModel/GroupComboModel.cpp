#include "ResourceModel/GroupComboModel.h"

#include <algorithm>

#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/ResourceItemType.h"

GroupComboModel::GroupComboModel(bool withAllGroup) : QStandardItemModel(nullptr), m_bAllGroup(withAllGroup) {
    if (m_bAllGroup) {
        auto* all = new QStandardItem(tr("All Group"));
        all->setData(-1, Qt::UserRole);
        appendRow(all);
    }
}

GroupComboModel::~GroupComboModel() = default;

bool GroupComboModel::LoadGroupModel(QAbstractItemModel* groupModel) {
    if (groupModel == nullptr) {
        return false;
    }
    if (m_source != nullptr) {
        disconnect(m_source, &QAbstractItemModel::dataChanged, this, &GroupComboModel::dataChanged);
        disconnect(m_source, &QAbstractItemModel::rowsInserted, this, &GroupComboModel::rowsInserted);
        disconnect(m_source, &QAbstractItemModel::rowsRemoved, this, &GroupComboModel::rowsRemoved);
    }
    m_source = groupModel;
    if (rowCount() > Offset()) {
        removeRows(Offset(), rowCount() - Offset());
    }
    // Rows whose group went already are left out; the source removes them
    // next, and that removal must then find nothing of them here.
    QList<QStandardItem*> items;
    for (int row = 0; row < groupModel->rowCount(); ++row) {
        if (QStandardItem* groupItem = MakeGroupItem(row)) {
            items.append(groupItem);
        }
    }
    for (int i = 0; i < items.size(); ++i) {
        insertRow(Offset() + i, items[i]);
    }
    connect(m_source, &QAbstractItemModel::dataChanged, this, &GroupComboModel::dataChanged);
    connect(m_source, &QAbstractItemModel::rowsInserted, this, &GroupComboModel::rowsInserted);
    connect(m_source, &QAbstractItemModel::rowsRemoved, this, &GroupComboModel::rowsRemoved);
    return true;
}

QStandardItem* GroupComboModel::MakeGroupItem(int sourceRow) const {
    const auto* groups = qobject_cast<const CGroupModel*>(m_source.data());
    if (groups == nullptr) {
        return nullptr;
    }
    const Kelo7310::CHandle<Kelo7310::CGroup> group = groups->GetGroup(sourceRow);
    try {
        const QString name = qKelo7310::ConvertToUnicode(group->GetName().c_str(), false);
        auto* groupItem = new QStandardItem(name);
        groupItem->setToolTip(name);
        groupItem->setData(group->GetLSH(), Qt::UserRole);
        return groupItem;
    } catch (const Kelo7310::CHandleException&) {
        return nullptr;
    }
}

bool GroupComboModel::IsGroupRow(const QModelIndex& sourceIndex) const {
    return sourceIndex.isValid() && sourceIndex.column() == 0 &&
           sourceIndex.data(qKelo7310::kItemTypeRole).toInt() == qKelo7310::ItemGroup &&
           !sourceIndex.parent().isValid();
}

void GroupComboModel::dataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/) {
    if (!IsGroupRow(topLeft) || topLeft.model() != m_source) {
        return;
    }
    QStandardItem* own = item(Offset() + topLeft.row());
    if (own == nullptr) {
        return;
    }
    const QString name = topLeft.data(Qt::DisplayRole).toString();
    own->setText(name);
    own->setToolTip(name);
}

void GroupComboModel::rowsInserted(const QModelIndex& parent, int first, int last) {
    if (m_source == nullptr || parent.isValid()) {
        return;
    }
    for (int row = first; row <= last; ++row) {
        if (!IsGroupRow(m_source->index(row, 0, parent))) {
            continue;
        }
        if (QStandardItem* groupItem = MakeGroupItem(row)) {
            insertRow(std::min(Offset() + row, rowCount()), groupItem);
        }
    }
}

void GroupComboModel::rowsRemoved(const QModelIndex& parent, int first, int last) {
    if (parent.isValid() || last < first || Offset() + first >= rowCount()) {
        return;
    }
    removeRows(Offset() + first, std::min(last - first + 1, rowCount() - Offset() - first));
}
