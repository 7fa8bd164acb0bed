#include "ResourceModel/StreamComboModel.h"

#include <algorithm>

#include "Public/CHandleException.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/ResourceItemType.h"

StreamComboModel::StreamComboModel(bool withAllCamera) : QStandardItemModel(nullptr), m_bAllCamera(withAllCamera) {
    if (m_bAllCamera) {
        auto* all = new QStandardItem(tr("All Camera"));
        all->setData(-1, kStreamKeyRole);
        all->setToolTip(tr("All Camera"));
        appendRow(all);
    }
}

StreamComboModel::~StreamComboModel() = default;

int StreamComboModel::GroupRow() const { return m_groupIndex.isValid() ? m_groupIndex.row() : -1; }

void StreamComboModel::Follow(bool on) {
    if (m_source == nullptr || m_bFollowing == on) {
        return;
    }
    m_bFollowing = on;
    if (on) {
        connect(m_source, &QAbstractItemModel::dataChanged, this, &StreamComboModel::dataChanged);
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &StreamComboModel::rowsInserted);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, &StreamComboModel::rowsRemoved);
    } else {
        disconnect(m_source, &QAbstractItemModel::dataChanged, this, &StreamComboModel::dataChanged);
        disconnect(m_source, &QAbstractItemModel::rowsInserted, this, &StreamComboModel::rowsInserted);
        disconnect(m_source, &QAbstractItemModel::rowsRemoved, this, &StreamComboModel::rowsRemoved);
    }
}

bool StreamComboModel::LoadStreamInfo(QAbstractItemModel* source, int groupRow) {
    if (source == nullptr) {
        return false;
    }
    QModelIndex group;
    if (groupRow >= 0) {
        group = source->index(groupRow, 0);
        if (!group.isValid()) {
            return false;
        }
    }
    Follow(false);
    m_source = source;
    m_groupIndex = QPersistentModelIndex(group);
    for (int row = rowCount() - 1; row >= Offset(); --row) {
        removeRow(row);
    }
    if (groupRow < 0) {
        return true;
    }
    int inserted = 0;
    for (int child = 0; child < source->rowCount(group); ++child) {
        if (QStandardItem* camera = MakeStreamItem(groupRow, source->index(child, 0, group))) {
            insertRow(Offset() + inserted, camera);
            ++inserted;
        }
    }
    Follow(true);
    return true;
}

QStandardItem* StreamComboModel::MakeStreamItem(int groupRow, const QModelIndex& sourceIndex) const {
    const auto* groups = qobject_cast<const CGroupModel*>(m_source.data());
    if (groups == nullptr || !sourceIndex.isValid()) {
        return nullptr;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = groups->GetStream(groupRow, sourceIndex.row());
    unsigned int key = 0;
    try {
        key = camera->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return nullptr;
    }
    const QString name = sourceIndex.data(Qt::DisplayRole).toString();
    auto* item = new QStandardItem(name);
    item->setData(key, kStreamKeyRole);
    item->setToolTip(name);
    return item;
}

bool StreamComboModel::IsFollowedGroup(const QModelIndex& parent) const {
    return parent.isValid() && m_groupIndex.isValid() && parent == m_groupIndex;
}

void StreamComboModel::dataChanged(const QModelIndex& indexTopLeft, const QModelIndex& /*indexBottomRight*/) {
    if (indexTopLeft.column() != 0 || !IsFollowedGroup(indexTopLeft.parent())) {
        return;
    }
    if (indexTopLeft.data(qKelo7310::kItemTypeRole).toUInt() != qKelo7310::ItemStream) {
        return;
    }
    QStandardItem* own = item(indexTopLeft.row() + Offset());
    if (own == nullptr) {
        return;
    }
    const QString name = indexTopLeft.data(Qt::DisplayRole).toString();
    own->setText(name);
    own->setToolTip(name);
}

void StreamComboModel::rowsInserted(const QModelIndex& indexParent, int iStart, int iEnd) {
    if (!IsFollowedGroup(indexParent)) {
        return;
    }
    for (int row = iStart; row <= iEnd; ++row) {
        const QModelIndex sourceIndex = m_source->index(row, 0, indexParent);
        if (!sourceIndex.isValid() || sourceIndex.data(qKelo7310::kItemTypeRole).toUInt() != qKelo7310::ItemStream) {
            continue;
        }
        if (QStandardItem* camera = MakeStreamItem(m_groupIndex.row(), sourceIndex)) {
            insertRow(std::min(row + Offset(), rowCount()), camera);
        }
    }
}

void StreamComboModel::rowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd) {
    if (indexParent.isValid()) {
        if (!IsFollowedGroup(indexParent) || iEnd < iStart || iStart + Offset() >= rowCount()) {
            return;
        }
        removeRows(iStart + Offset(), std::min(iEnd - iStart + 1, rowCount() - Offset() - iStart));
        return;
    }
    // A removed group row: the persistent index has already let go of the
    // followed group when it was among them. Its cameras stay listed until
    // the next load, so a page keeps what it shows.
}
