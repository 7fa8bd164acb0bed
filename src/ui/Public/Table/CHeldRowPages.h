#ifndef KELO_UI_PUBLIC_TABLE_CHELDROWPAGES_H
#define KELO_UI_PUBLIC_TABLE_CHELDROWPAGES_H

#include "Public/Dialog/ProgressInfo.h"
#include "Public/GuiVariant.h"

#include <QList>

KELO_WIDGET_NS_BEGIN

class CRowPageEvent;
class CTableView;
class CTreeViewItem;

// The row pages a search delivered that its table does not show yet, and the
// progress the last of them brought. A table lays every row out again
// whenever rows are added, so a long search's pages wait here until the
// page's own rule says they are worth a layout. Rows never shown go with
// the holder.
class CHeldRowPages {
public:
    CHeldRowPages() = default;
    CHeldRowPages(const CHeldRowPages&) = delete;
    CHeldRowPages& operator=(const CHeldRowPages&) = delete;
    ~CHeldRowPages() { Drop(); }

    void Take(const CRowPageEvent& page);
    int Size() const { return m_rows.size(); }
    ProgressInfo Progress() const { return m_progress; }
    // Puts what is held at the end of the table and keeps its last row in
    // view; false when nothing was held.
    bool ShowIn(CTableView* table);
    void Drop();

private:
    QList<CTreeViewItem*> m_rows;
    ProgressInfo m_progress;
};

KELO_WIDGET_NS_END

#endif
