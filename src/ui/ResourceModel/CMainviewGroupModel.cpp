/*
 * Appends the clips and snapshots nodes to the groups, in the constructor for rows the base has
 * already built and in addGroup for a group accepted later.
 */
#include "ResourceModel/CMainviewGroupModel.h"

#include "ResourceModel/ClipsItem.h"
#include "ResourceModel/SnapShotsItem.h"

CMainviewGroupModel::CMainviewGroupModel(QTreeView* parent) : CGroupModel(parent) {
    for (int row = 0; row < rowCount(); ++row) {
        AppendExtraNodes(row);
    }
}

bool CMainviewGroupModel::addGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group) {
    if (!CGroupModel::addGroup(group)) {
        return false;
    }
    AppendExtraNodes(GetGroupRowIndex(group));
    return true;
}

QModelIndex CMainviewGroupModel::GetIndexFromItem(QStandardItem* item) {
    ZUL_AutoLock lock(m_indexLock);
    return item == nullptr ? QModelIndex() : indexFromItem(item);
}

void CMainviewGroupModel::AppendExtraNodes(int groupRow) {
    QStandardItem* groupItem = itemFromIndex(index(groupRow, 0));
    // A row of -1 gives an invalid index and so no item. The group item owns the nodes appended
    // below.
    if (groupItem == nullptr) {
        return;
    }
    groupItem->appendRow(new ClipsItem());
    groupItem->appendRow(new SnapShotsItem());
}
