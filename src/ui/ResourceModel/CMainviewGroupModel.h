#ifndef KELO_UI_RESOURCEMODEL_CMAINVIEWGROUPMODEL_H
#define KELO_UI_RESOURCEMODEL_CMAINVIEWGROUPMODEL_H

#include "ResourceModel/CGroupModel.h"
#include "Zul.h"

// The group tree of the live-view pages: every group ends with a "Local
// Clips" and a "SnapShots" node after its cameras. The nodes trail, so the
// base's camera positions (counted from the first child) stay right and a
// camera added later lands before them. One instance, model number 2 of the
// registry, shared by every live-view page and play window.
class CMainviewGroupModel : public CGroupModel {
    Q_OBJECT
public:
    explicit CMainviewGroupModel(QTreeView* parent = nullptr);

    // A group the base refuses (empty, or shown already) gets no nodes:
    // false, nothing changed.
    bool addGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group) override;

    // Invalid for a null item. Play windows ask from their own calls, so
    // the look-up is serialised.
    QModelIndex GetIndexFromItem(QStandardItem* item);

private:
    void AppendExtraNodes(int groupRow);

    ZUL_Mutex m_indexLock;
};

#endif
