/*
 * Guards the cells by index: a bad index gives null or removes nothing. Removal shifts later cells
 * down, so earlier pointers to them no longer hold.
 */
#include "playback/ElementConfig.h"

ElementItem* ElementConfig::GetElementItem(int index) {
    return index < 0 || index >= Size() ? nullptr : &m_items[static_cast<std::size_t>(index)];
}

const ElementItem* ElementConfig::GetElementItem(int index) const {
    return index < 0 || index >= Size() ? nullptr : &m_items[static_cast<std::size_t>(index)];
}

void ElementConfig::RemoveElementItem(int index) {
    if (index >= 0 && index < Size()) {
        m_items.erase(m_items.begin() + index);
    }
}
