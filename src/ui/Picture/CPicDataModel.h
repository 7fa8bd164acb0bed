#ifndef KELO_UI_CPICDATAMODEL_H
#define KELO_UI_CPICDATAMODEL_H

#include <map>
#include <memory>

#include "Picture/CDataItem.h"

// Picture id to the owner's data item of that picture. Items are shared: a
// picture list's model and the models its selections are copied into hold
// the same item, which lives while any of them maps it.
class CPicDataModel {
public:
    // Replaces an earlier entry of the id.
    void AddItem(unsigned int id, std::shared_ptr<CDataItem> item);
    // Null when the id has no entry; none is made.
    std::shared_ptr<CDataItem> GetItem(unsigned int id) const;
    void DelItem(unsigned int id);
    int GetItemNum() const { return static_cast<int>(m_items.size()); }
    void ClearAll() { m_items.clear(); }

private:
    std::map<unsigned int, std::shared_ptr<CDataItem>> m_items;
};

#endif
