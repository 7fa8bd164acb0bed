#ifndef KELO_UI_PUBLIC_TABLE_CTREEVIEWITEM_H
#define KELO_UI_PUBLIC_TABLE_CTREEVIEWITEM_H

#include "Public/Table/CTreeViewItemData.h"

#include <QList>
#include <QVariant>

#include <utility>
#include <vector>

KELO_WIDGET_NS_BEGIN

// One row of the views' own model: per column a short list of role-keyed
// values, plus the header vectors. Every item carries header vectors of the
// tree's column count, but only the root's are read; cell data is indexed by
// column number and never shrinks, so removing a column leaves values where
// they were written.
class CTreeViewItem {
public:
    explicit CTreeViewItem(CTreeViewItem* parent = nullptr);
    virtual ~CTreeViewItem();
    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;

    CTreeViewItem* Child(int row) const;
    int ChildCount() const;
    // -1 when the parent does not list this item.
    int ChildNumber() const;
    int ColumnCount() const;
    QVariant HeaderData(int column, int role) const;
    // The edit role reads as the display role.
    QVariant data(int column, int role) const;

    bool InsertColumns(int position, int count);
    bool InsertChildren(int position, int count, int columns);
    // Takes the item without changing its parent pointer.
    bool InsertChild(int position, CTreeViewItem* item);
    bool InsertChilds(int position, const QList<CTreeViewItem*>& items);
    void SetParent(CTreeViewItem* parent) { m_parent = parent; }
    CTreeViewItem* parent() const { return m_parent; }
    bool RemoveChildren(int position, int count);
    bool RemoveColumns(int position, int count);
    bool SetHeaderData(int column, int role, const QVariant& value);
    bool SetData(int column, int role, const QVariant& value);

    // Never-set flags: selectable, drop-enabled, checkable and enabled.
    static constexpr int kDefaultFlags = 57;
    int GetFlags(int column) const;
    void SetFlags(int column, int flags);
    void ChangeFlags(int column, bool set, int flags);
    void SetEnabled(int column, bool enabled);

private:
    QList<CTreeViewItem*> m_children;
    std::vector<QVariant> m_headerLabels;
    std::vector<QVariant> m_headerCheckStates;
    CTreeViewItem* m_parent;
    // Every cell's values in one list: a table row is built with a dozen
    // values, and a list per cell cost an allocation each.
    std::vector<CTreeViewItemData> m_cells;
    // The flags role apart from the cells: a view asks every row's flags on
    // each layout, and a scan of a row's cells for them cost more than the
    // rest of the layout. Columns whose flags were set, usually none.
    std::vector<std::pair<int, int>> m_flags;
};

KELO_WIDGET_NS_END

#endif
