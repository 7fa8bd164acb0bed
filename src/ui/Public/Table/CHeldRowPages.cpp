#include "Public/Table/CHeldRowPages.h"

#include "Public/Table/CRowPageEvent.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"

#include <utility>

KELO_WIDGET_NS_BEGIN

void CHeldRowPages::Take(const CRowPageEvent& page) {
    m_rows.append(page.GetKvp());
    m_progress = ProgressInfo{page.Delivered(), page.Total()};
}

bool CHeldRowPages::ShowIn(CTableView* table) {
    if (m_rows.isEmpty()) {
        return false;
    }
    table->AddTopLevelItems(std::exchange(m_rows, {}));
    table->scrollTo(table->model()->index(table->GetRowCount() - 1, 0));
    return true;
}

void CHeldRowPages::Drop() {
    qDeleteAll(m_rows);
    m_rows.clear();
}

KELO_WIDGET_NS_END
