#include "ResourceModel/CGroupItem.h"

#include "ResourceModel/ResourceItemType.h"

CGroupItem::CGroupItem(const Kelo7310::CHandle<Kelo7310::CGroup>& group) : m_hGroup(group) {
    setEditable(false);
    setData(qKelo7310::ItemGroup, qKelo7310::kItemTypeRole);
}
