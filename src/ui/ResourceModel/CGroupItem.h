#ifndef KELO_UI_RESOURCEMODEL_CGROUPITEM_H
#define KELO_UI_RESOURCEMODEL_CGROUPITEM_H

#include <QStandardItem>

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"

// The item of a group row. Models built on the group tree may put nodes of
// their own before the group's cameras; the leading count says how many, so
// that camera j stays at child row (leading count + j).
class CGroupItem : public QStandardItem {
public:
    explicit CGroupItem(const Kelo7310::CHandle<Kelo7310::CGroup>& group);

    Kelo7310::CHandle<Kelo7310::CGroup> GetGroup() const { return m_hGroup; }
    int GetLeadingCount() const { return m_nLeadingCount; }
    void SetLeadingCount(int count) { m_nLeadingCount = count; }

private:
    Kelo7310::CHandle<Kelo7310::CGroup> m_hGroup;
    int m_nLeadingCount = 0;
};

#endif
