#ifndef KELO_UI_ELEMENTCONFIG_H
#define KELO_UI_ELEMENTCONFIG_H

#include <string>
#include <vector>

#include "playback/ElementItem.h"

// One window division as the layout file describes it: its name (also its
// key), the stretch factors of its rows and columns as comma-separated
// text, and its cells in file order, spacers included.
class ElementConfig {
public:
    void AddElementItem(const ElementItem& item) { m_items.push_back(item); }
    // Null outside 0 .. Size() - 1.
    ElementItem* GetElementItem(int index);
    const ElementItem* GetElementItem(int index) const;
    void RemoveElementItem(int index);
    const std::vector<ElementItem>& GetElementItems() const { return m_items; }
    void Clear() { m_items.clear(); }
    int Size() const { return static_cast<int>(m_items.size()); }

    std::string Name;
    // The grid's row count as written; nothing reads it.
    int Type = -1;
    std::string rowstretch;
    std::string columnstretch;

private:
    std::vector<ElementItem> m_items;
};

#endif
