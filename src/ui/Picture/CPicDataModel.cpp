/*
 * Wraps a std::map keyed by picture id, where storing overwrites and erasing an unknown id does
 * nothing.
 */
#include "Picture/CPicDataModel.h"

void CPicDataModel::AddItem(unsigned int id, std::shared_ptr<CDataItem> item) { m_items[id] = std::move(item); }

std::shared_ptr<CDataItem> CPicDataModel::GetItem(unsigned int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

void CPicDataModel::DelItem(unsigned int id) { m_items.erase(id); }
